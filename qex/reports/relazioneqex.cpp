#include "qex/reports/relazioneqex.h"
#include "righe/qex.h"

#include "qex/reports/moduleesporta.h"

#include "platform/office/bandchart.h"

#include <cstdlib>
#include <optional>

namespace qex::relazione {

namespace {

using office::ReplaceMode;

// One fill step: its operations run in order until one fails; the ones after
// it are skipped and the step reports that failure.
class Passo {
public:
    explicit Passo(office::WordDocument& documento) : doc_(documento) {}

    void chiave(std::string_view k, const QString& valore, ReplaceMode modo = ReplaceMode::One) {
        fai([&] { return ModuleEsporta::SostituisciTesto(doc_, k, valore, modo); });
    }
    void banda(std::string_view prefisso, int i, const QString& valore) {
        chiave(ModuleEsporta::ChiaveBanda(prefisso, i), valore);
    }
    void sezione(std::string_view inizio, std::string_view fine) {
        fai([&] { return ModuleEsporta::EliminaSezione(doc_, inizio, fine); });
    }
    // The row of table t that holds key k.
    void eliminaRigaCon(int t, std::string_view k) {
        fai([&] { return doc_.deleteRowHolding(t, k); });
    }
    void eliminaTabella(int t) {
        fai([&] { return doc_.deleteTable(t); });
    }
    // Row r of table t, `volte` times: the rows below move up each time.
    void eliminaRiga(int t, int r, int volte = 1) {
        for (int k = 0; k < volte; ++k)
            fai([&] { return doc_.deleteRow(t, r); });
    }
    void cella(int t, int r, int c, const QString& testo) {
        fai([&] { return doc_.setCellText(t, r, c, testo.toStdString()); });
    }
    void centra(int t, int r, int c) {
        fai([&] { return doc_.centreCellVertically(t, r, c); });
    }
    void immagine(int t, int r, int c, const QImage& img, double percentuale) {
        fai([&] { return ModuleEsporta::InserisciImmagine(doc_, t, r, c, img, percentuale); });
    }
    [[nodiscard]] office::Result<void> esito() const {
        if (errore_)
            return std::unexpected(*errore_);
        return {};
    }

private:
    template <class F> void fai(F operazione) {
        if (errore_)
            return;
        if (auto r = operazione(); !r)
            errore_ = r.error();
    }

    office::WordDocument& doc_;
    std::optional<office::Error> errore_;
};

QString M(const DatiRelazione& d, int n) {
    return d.messaggi ? d.messaggi(n) : QString();
}

int tipo(const DatiRelazione& d) {
    return std::abs(d.tag);
}

bool dueAmbienti(const DatiRelazione& d) {
    return tipo(d) <= 1;
}

// First band of the band keys: Tags ±4 report 100 Hz to 5000 Hz.
int primaBanda(const DatiRelazione& d) {
    return tipo(d) == 4 ? 3 : 0;
}

using foglio::Unita;

// A number of the sheet in the report's language with its unit's decimals; "" when empty.
QString N(const DatiRelazione& d, const foglio::Forse& v, Unita u = Unita::Decibel) {
    return QString::fromStdString(foglio::Testo(v, u, d.lingua));
}

} // namespace

office::Result<void> ControllaModello(office::WordDocument& documento) {
    return documento.requireKeys({"[CODICE_ALLEGATO]", "[TIPO_CALCOLO_LIVELLO]", "[NUMERO_AMBIENTI]",
                                  "[TIPO_SORGENTE_SONORA]", "[NOME_SORGENTE_SONORA]", "[RISULTATO_CALCOLO]"});
}

office::Result<void> CompilaDatiGenerali(office::WordDocument& documento, const DatiRelazione& d) {
    Passo p(documento);
    const int t = tipo(d);
    const int tipoCalcolo = t == 0   ? riga::kCalcoloLivelloPressioneSonoraComplessivoNell
                            : t == 1 ? riga::kCalcoloSpettroPressioneSonoraNellAmbienteRicevente
                            : t == 2 ? riga::kCalcoloLivelloPressioneSonoraComplessivoModello
                            : t == 3 ? riga::kCalcoloSpettroPressioneSonoraNellAmbienteRiceventeSpettro
                                     : riga::kCalcoloSpettroPressioneSonoraNellAmbienteRiceventeValore;
    // A line or row with nothing typed into it is left out, not printed with its label alone.
    if (d.info[0].trimmed().isEmpty())
        p.sezione("ALLEGATO_START", "ALLEGATO_END");
    else
        p.chiave("[CODICE_ALLEGATO]", d.info[0]);
    p.chiave("[TIPO_CALCOLO_LIVELLO]", M(d, tipoCalcolo));
    p.chiave("[NUMERO_AMBIENTI]", M(d, dueAmbienti(d) ? riga::kDueAmbientiAdiacentiEmittente
                                                      : riga::kAmbienteRiceventeDietroFacciata));
    if (t == 4)
        p.chiave("[NUMERO_AMBIENTI]", M(d, riga::kAmbienteRiceventeDietroFacciata));
    if (d.info[2].trimmed().isEmpty())
        p.eliminaRigaCon(1, "[AMB1DESCR]");
    else
        p.chiave("[AMB1DESCR]", d.info[2]);
    if (!dueAmbienti(d) || d.info[3].trimmed().isEmpty())
        p.eliminaRigaCon(1, "[AMB2DESCR]"); // no source room behind a facade
    else
        p.chiave("[AMB2DESCR]", d.info[3]);
    p.chiave("[TIPO_SORGENTE_SONORA]",
             M(d, dueAmbienti(d) ? riga::kSorgenteSonoraNellAmbiente : riga::kSorgenteSonoraAllEsterno));
    p.chiave("[NOME_SORGENTE_SONORA]",
             d.info[1].isEmpty() ? QString() : QStringLiteral(" (") + d.info[1] + QLatin1Char(')'));
    p.chiave("[FACCIATA_POTENZA]", d.tag < 0 ? M(d, riga::kLivelloEsternoFacciataCalcolato) : QString());
    return p.esito();
}

office::Result<void> CompilaRisultati(office::WordDocument& documento, const DatiRelazione& d) {
    Passo p(documento);
    const int t = tipo(d);
    const auto& f = d.foglio;
    if (t == 2) {
        p.chiave("[DBA]", QStringLiteral("(A)"), ReplaceMode::All);
        p.chiave("[ADATTAMENTO]", M(d, riga::kD2mNTWC));
        p.chiave("[ADATTAMENTO_FONDO]", M(d, riga::kD2mNTWC));
        p.chiave("[RISULTATO_CALCOLO]", N(d, f.L2C));
        p.chiave("[RISULTATO_CALCOLO_2]", N(d, f.L2Ctr));
        p.chiave("[RISULTATO_CALCOLO_FONDO]", N(d, f.L2FondoC));
        p.chiave("[RISULTATO_CALCOLO_2_FONDO]", N(d, f.L2FondoCtr));
    } else {
        p.chiave("[RISULTATO_CALCOLO]", N(d, f.L2));
        p.chiave("[RISULTATO_CALCOLO_FONDO]", N(d, f.L2Fondo));
        p.sezione("RISULTATO_CTR_START", "RISULTATO_CTR_END");
        p.sezione("RISULTATO_CTR_START_FONDO", "RISULTATO_CTR_END_FONDO");
        p.chiave("[ADATTAMENTO]", QString());
        p.chiave("[ADATTAMENTO_FONDO]", QString());
    }
    if (t == 0 || t == 2) {
        // No chart and no band table: tables 2 and 3 go.
        p.eliminaTabella(2);
        p.eliminaTabella(2);
        p.sezione("INDICE_UNICO_START", "INDICE_UNICO_END");
        p.sezione("INDICE_UNICO_BREAK_START", "INDICE_UNICO_BREAK_END");
        return p.esito();
    }
    if (t == 4)
        p.eliminaRiga(3, 2, 3); // 50, 63 and 80 Hz
    // The source column is the level the calculation used: the outdoor level at 2 m
    // where it comes from the sound power or the overall level.
    for (int i = primaBanda(d); i < 21; ++i) {
        const auto b = static_cast<std::size_t>(i);
        p.banda("[RIF", i, N(d, f.L1Bande[b]));
        p.banda("[RI", i, N(d, f.L2Bande[b]));
        p.banda("[RIS_FONDO", i, N(d, f.L2FondoBande[b]));
    }
    p.immagine(2, 1, 1, d.grafico, 104);
    return p.esito();
}

office::Result<void> CompilaGeometria(office::WordDocument& documento, const DatiRelazione& d) {
    Passo p(documento);
    const int t = tipo(d);
    const bool bandeIntere = t == 1 || t == 3; // every band from 50 Hz
    // The geometry and input tables, after the results step's deletions.
    const int G = t == 0 || t == 2 ? 2 : 4;
    const int D = G + 1;
    const auto& f = d.foglio;
    auto bande = [&] {
        for (int i = 0; i < 21; ++i) {
            const auto b = static_cast<std::size_t>(i);
            p.banda("[RI_S", i, N(d, f.ri[b]));
            p.banda("[RIV", i, N(d, f.tdrBande[b], Unita::Secondi));
            p.banda("[L1I_S", i, N(d, f.sorgenteBande[b]));
            p.banda("[RI_FONDO", i, N(d, f.fondoBande[b]));
        }
    };

    if (dueAmbienti(d)) {
        if (t == 1)
            p.sezione("FREQUENZA_BREAK_START", "FREQUENZA_BREAK_END");
        // Each window keeps the header and its own row of the input table.
        if (t == 0) {
            p.eliminaRiga(D, 3, 4);
        } else {
            p.eliminaRiga(D, 2);
            p.eliminaRiga(D, 3, 3);
        }
        p.immagine(G, 2, 1, d.vista3d, 80);
        p.cella(G, 1, 2, M(d, riga::kDimensioniAmbienti));
        p.chiave("[Area_elemento]", M(d, riga::kAreaDellElementoSeparazione) + QStringLiteral(": "));
        p.chiave("[Area_elemento_val]", N(d, f.area, Unita::MetriQuadri) + QStringLiteral(" m²"));
        p.chiave("[Volume_ric]", M(d, riga::kVolumeDellAmbienteRicevente) + QStringLiteral(": "));
        // The absorption area the level was worked out with, below the sizes it comes from.
        QString volume = N(d, f.volume, Unita::MetriCubi) + QStringLiteral(" m³");
        if (f.assorbimento)
            volume += QStringLiteral("\r\n") + M(d, riga::kAreaAssorbimentoEquivalente) +
                      QStringLiteral(":\t") + N(d, f.assorbimento, Unita::MetriQuadri) +
                      QStringLiteral(" m²");
        p.chiave("[Volume_ric_val]", volume + QStringLiteral("\r\n"));
        p.sezione("GEOM_DATI_START", "GEOM_DATI_END");
        p.centra(G, 2, 2);
        if (t == 0) {
            p.chiave("[CAR_ACUS_VAL]", N(d, f.rw));
            p.chiave("[RIVERBERO_VAL]", N(d, f.tdr, Unita::Secondi));
            p.chiave("[LPA_VAL]", N(d, f.sorgente));
            p.chiave("[RUMORE_FONDO]", N(d, f.fondo));
        } else {
            bande();
        }
        return p.esito();
    }

    if (t == 2) {
        p.eliminaRiga(D, 2, 2);
        p.eliminaRiga(D, 3, 2);
    } else if (t == 3) {
        p.eliminaRiga(D, 2, 3);
        p.eliminaRiga(D, 3);
    } else {
        p.eliminaRiga(D, 2, 4);
    }
    p.immagine(G, 2, 1, d.vista3d, 80);
    p.sezione("GEOM_DATI_INT_START", "GEOM_DATI_INT_END");
    p.chiave("[Dimensioni_edificio]", M(d, riga::kDimensioniEdificioAltezzaX));
    p.chiave("[ALT_ED]", N(d, f.edificio[0], Unita::Metri) + QStringLiteral(" x "));
    p.chiave("[LARG_ED]", N(d, f.edificio[1], Unita::Metri) + QStringLiteral(" x "));
    // The reverberation time's term of the level, below the building it stands for.
    QString profondita = N(d, f.edificio[2], Unita::Metri);
    if (f.termineTempo)
        profondita += QStringLiteral("\r\n") + M(d, riga::kTermineTempoRiverbero) + QStringLiteral(": ") +
                      N(d, f.termineTempo) + QStringLiteral(" dB");
    p.chiave("[PROF_ED]", profondita);
    if (d.tag > 0) {
        p.cella(G, 1, 2, M(d, riga::kDimensioniEdificio));
        p.chiave("[POSIZIONE_SORGENTE]", M(d, riga::kLivelloEsternoL12m));
        p.sezione("GEOM_DATI_SORGENTE_START", "GEOM_DATI_SORGENTE_END");
    } else {
        p.cella(G, 1, 2, M(d, riga::kDimensioniEdificioPosizioneSorgente));
        p.chiave("[POSIZIONE_SORGENTE]", M(d, riga::kPosizioneSorgentePuntoFacciata));
        // The heading of the source's position stands in every window that
        // has one, not only in Tag -3's: no key is left unfilled.
        p.chiave("[Posizione_sorgente]", M(d, riga::kPosizioneSorgenteSonora));
        const QString m = QStringLiteral(" [m]:");
        const QString spazio = t == 3 ? QString() : QStringLiteral(" ");
        const int scostamento = t == 3 ? riga::kScostamentoLateraleDallEdificio : riga::kScostamentoLaterale;
        p.chiave("[Altezza_sorgente]", M(d, riga::kAltezzaTerreno) + m + spazio);
        p.chiave("[Altezza_sorgente_val]", N(d, f.posSorgente[0], Unita::Metri));
        p.chiave("[Distanza_sorgente]", M(d, riga::kDistanzaEdificio) + m + spazio);
        p.chiave("[Distanza_sorgente_val]", N(d, f.posSorgente[1], Unita::Metri));
        p.chiave("[Scostamento_sorgente]", M(d, scostamento) + m + spazio);
        p.chiave("[Scostamento_sorgente_val]", N(d, f.posSorgente[2], Unita::Metri));
        p.chiave("[Posizione_facciata]", M(d, riga::kPosizioneFacciata));
        p.chiave("[Altezza_facciata]", M(d, riga::kAltezzaTerreno) + m);
        p.chiave("[Altezza_facciata_val]", N(d, f.posRicevitore[0], Unita::Metri));
        p.chiave("[Scostamento_edificio]", M(d, scostamento) + m);
        // The distance the sound power's spreading is worked out over.
        QString laterale = N(d, f.posRicevitore[1], Unita::Metri);
        if (f.distanza)
            laterale += QStringLiteral("\r\n") + M(d, riga::kDistanzaSorgentePunto2m) + m +
                        QStringLiteral("\t") + N(d, f.distanza, Unita::Metri);
        p.chiave("[Scostamento_edificio_val]", laterale);
    }
    p.centra(G, 2, 2);
    const QString lwLp = d.tag < 0 ? QStringLiteral("Lw") : QStringLiteral("L1,2m");
    if (t == 2) {
        p.chiave("[CAR_ACUS_VAL]", N(d, f.d2mntw));
        p.chiave("[C_VAL]", N(d, f.c));
        p.chiave("[Ctr_VAL]", N(d, f.ctr));
        p.chiave("[RUMORE_FONDO]", N(d, f.fondo));
        p.chiave("[RIVERBERO_VAL]", N(d, f.tdr, Unita::Secondi));
        p.chiave("[LW_LP]", lwLp);
        p.chiave("[LPA_VAL]", N(d, f.sorgente));
    } else if (bandeIntere) {
        bande();
        p.chiave("[LW_LP]", lwLp);
    } else {
        for (int i = 3; i < 21; ++i) {
            const auto b = static_cast<std::size_t>(i);
            p.banda("[RI_S", i, N(d, f.ri[b]));
            p.banda("[RIV", i, N(d, f.tdrBande[b], Unita::Secondi));
            p.banda("[RIS_FONDO", i, N(d, f.fondoBande[b]));
        }
        p.chiave("[LW_LP]", lwLp);
        p.chiave("[LPA_VAL]", N(d, f.sorgente));
        p.chiave("[Tipo_ponderazione]", d.ponderazione);
    }
    return p.esito();
}

QImage GraficoBande(const std::array<CurvaBande, 3>& curve, const std::array<QString, 3>& voci,
                    const QString& didascalia) {
    // The colours of the window's graph: L1, L'2, L2 with background.
    const QColor colori[3] = {QColor(169, 3, 132), QColor(231, 116, 39), QColor(0, 192, 0)};
    office::BandChart g;
    for (std::size_t c = 0; c < 3; ++c) {
        office::ChartCurve k;
        k.label = voci[c];
        k.colour = colori[c];
        k.values = curve[c];
        g.curves.push_back(k);
    }
    g.xTitle = didascalia;
    g.yTitle = QStringLiteral("dB");
    g.widthMm = 160 / 1.04;
    g.heightMm = 85 / 1.04;
    // Fine enough at the report's 104 %: 320 dpi drawn, over 300 ppi on the page.
    g.dpi = 320;
    return office::drawBandChart(g);
}

QString NomeFileRelazione(const QString& scelto) {
    qsizetype inizio = 0, fine = scelto.size();
    while (inizio < fine && scelto.at(inizio) == QLatin1Char(' '))
        ++inizio;
    while (fine > inizio && scelto.at(fine - 1) == QLatin1Char(' '))
        --fine;
    QString nome = scelto.mid(inizio, fine - inizio);
    while (!nome.isEmpty() && nome.back() == QChar(0))
        nome.chop(1);
    if (nome.isEmpty())
        return {};
    if (!nome.endsWith(QLatin1String(".docx"), Qt::CaseInsensitive))
        nome += QStringLiteral(".docx");
    return nome;
}

} // namespace qex::relazione
