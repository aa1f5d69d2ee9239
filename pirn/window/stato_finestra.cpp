/*
 * Resets, invalidates, lists, clears and checks the calculation state through free functions that
 * keep nothing between calls but constant tables. Clearing an element goes by steps:
 * CaptionCellaCancella gives a cell's caption and kind, ChiaveDaCaption makes a key of the
 * caption, and the key selects the table fields in CampiCancellazione and the state entries in
 * SvuotaElementoStato. The Italian captions therefore act as identifiers, and TestoCaption derives
 * the display text from them. In Elementi, D is entry 0, F1 to F4 are 1 to 4, f1 to f4 are 5 to 8,
 * and the layers of d or dr are entry 9.
 */
#include "pirn/window/stato_finestra.h"
#include "pirn/engine/calcolo_percorso.h"
#include "pirn/window/progetto_pirn.h"
#include "righe/pirn.h"

#include "pirn/engine/scheda_risultati.h"
#include "platform/runtime/rounding.h"
#include "platform/ui/numbers.h"

#include <QRegularExpression>

#include <algorithm>

namespace pirn::window {

using engine::StatoCalcolo;

// Fixes the category at A, so that the mode alone decides the requirement. NuovoCalcoloStato takes
// only the limit from it and leaves the text.
Requisito RequisitoCategoriaA(engine::Modo modo) {
    return RequisitoCategoria(QStringLiteral("A"), modo);
}

// Reads the mode and the room arrangement from the state, so both must be set before the call.
// Unlike AzzeraRisultatiStato it also drops the input: elements, layers, openings and their
// spectra. The message table serves only for the junction description.
void NuovoCalcoloStato(StatoCalcolo& s, const dao::MessageTable& m) {
    static constexpr std::array<double, engine::kPercorsi> kQuote = {1.3, 3.4, 6.7,  10.7, 13.4, 9.4, 6.7,
                                                                     6.7, 9.4, 13.4, 9.4,  4,    5.4};
    // Names and values are paired by index, so kQuote must keep the order of NomiPercorsi. If
    // kPercorsi grew without new values here, the added paths would silently start at 0.
    for (int p = 0; p < engine::kPercorsi; ++p)
        s.GraficoPercorsi[p] = {engine::NomiPercorsi[p], kQuote[p]};

    const engine::Modo modo = s.ModoCalcolo;
    // The description depends on the mode, corner for the facade and cross otherwise, and goes
    // into the junction rows as finished text in the language the table has at this moment.
    const std::string descrizione =
        m(modo == engine::Modo::Facciata ? riga::kGiuntoRigidoAngolo : riga::kGiuntoRigidoCroce)
            .toStdString();
    for (auto& g : s.TabellaGiunti)
        g = {1, 0, 0, 0, 0, descrizione};

    for (auto& el : s.Elementi)
        el.Valori = {};
    s.SpettroLn.fill(0);
    s.SpettroGrafico.fill(0);
    s.SpettroDeltaL.fill(0);
    for (auto& el : s.Elementi) {
        el.SpettroR.fill(0);
        el.SpettroDeltaR.fill(0);
    }
    s.SpettroDd.fill(0);
    s.SpettroDf.fill(0);
    s.SpettroFd.fill(0);
    s.SpettroFf.fill(0);
    s.SpettroRisultato.fill(0);
    s.CurvaRiferimento.fill(0);
    for (auto& riga : s.TabellaPercorsi)
        riga.fill(0);

    // Openings are numbered from 1, so the loop runs up to and including kMaxAperture and the
    // arrays need one slot more than that; slot 0 is left alone.
    for (int k = 1; k <= engine::kMaxAperture; ++k) {
        s.LarghezzaApertura[k] = s.AltezzaApertura[k] = 0;
        s.DistanzaXApertura[k] = s.DistanzaYApertura[k] = 0;
        s.TestiAperture[k][0] = "0";
        s.CorrezioneTenutaAria[k] = 0;
        // The band checks below look at flag [1] only where flag [0] is set, so an old value in
        // [1] has no effect on them.
        s.FlagAperture[k][0] = false;
        for (int c = 0; c <= 3; ++c)
            s.TabellaAperture[k][c] = 0;
    }
    s.DeltaLfs = 0;
    s.NumeroAperture = 0;

    for (engine::DatiElemento& el : s.Elementi) {
        // The label stays.
        el.NomeBase.clear();
        el.NomeStrato.clear();
        el.InfoBase.clear();
        el.InfoStrato.clear();
        el.BaseScelta = el.BaseConSpettro = el.StratoScelto = el.StratoConSpettro = false;
    }

    s.D2mnTw = 0;
    s.LnwPrimo = 0;
    s.RwPrimo = 0;
    s.SommaTau = 0;
    s.TraslazioneRiferimento = 0;

    // Arrangement 1, the stacked rooms, exchanges length and height of arrangement 0: 5 x 4 x 2.7
    // becomes 2.7 x 4 x 5, the same volume of 54. Both rooms get equal sizes and no offset. With
    // any other value the previous sizes and offsets stay.
    if (s.TipologiaAmbienti == 0) {
        s.LunghezzaAmbiente[1] = s.LunghezzaAmbiente[2] = 5;
        s.LarghezzaAmbiente[1] = s.LarghezzaAmbiente[2] = 4;
        s.AltezzaAmbiente[1] = s.AltezzaAmbiente[2] = 2.7;
        s.ScostamentoPianta = s.ScostamentoLaterale = 0;
    } else if (s.TipologiaAmbienti == 1) {
        s.LunghezzaAmbiente[1] = s.LunghezzaAmbiente[2] = 2.7;
        s.LarghezzaAmbiente[1] = s.LarghezzaAmbiente[2] = 4;
        s.AltezzaAmbiente[1] = s.AltezzaAmbiente[2] = 5;
        s.ScostamentoPianta = s.ScostamentoLaterale = 0;
    }

    // Category and limit belong together: whoever changes one must set the other, or results are
    // judged against the wrong limit.
    s.CategoriaEdificio = "A";
    s.LIMITE = RequisitoCategoriaA(modo).limite;

    s.PuntiPiantaX.fill(0);
    s.PuntiPiantaY.fill(0);
    s.PuntiLateraleX.fill(0);
    s.PuntiLateraleY.fill(0);
    s.InfoProgetto = {};
    s.LarghezzaDivisorio = 4;
    s.AltezzaDivisorio = 2.7;
    s.ProfonditaAmbiente = 5;
    s.ImmagineFormaFacciata = "Facciata piatta.jpg";
    // An empty calculation counts as saved and has no file name. AzzeraRisultatiStato lowers this
    // flag, so calling it after this function would mark the new project as changed.
    s.ProgettoSalvato = true;
    s.NomeFileCorrente.clear();
}

// Clears what a calculation produces and keeps what goes into it: the spectra of the elements,
// SpettroLn, SpettroDeltaL, the openings and the room sizes stay, so the same input can be
// calculated again.
void AzzeraRisultatiStato(StatoCalcolo& s) {
    s.SpettroGrafico.fill(0);
    s.SpettroDd.fill(0);
    s.SpettroDf.fill(0);
    s.SpettroFd.fill(0);
    s.SpettroFf.fill(0);
    s.SpettroRisultato.fill(0);
    s.CurvaRiferimento.fill(0);
    for (auto& riga : s.TabellaPercorsi)
        riga.fill(0);
    s.D2mnTw = 0;
    s.LnwPrimo = 0;
    s.RwPrimo = 0;
    s.SommaTau = 0;
    s.TraslazioneRiferimento = 0;
    s.ProgettoSalvato = false;
}

runtime::NumberLanguage LinguaNumeri(const dao::MessageTable& m) {
    return runtime::numberLanguageOf(m.language().toStdString());
}

// The flag alone decides whether there is a note; the list of missing elements only fills its
// place marker, joined by commas.
QString TestoLateraliNonModellati(const engine::SchedaRisultati& k, const dao::MessageTable& m) {
    if (!k.lateraliNonModellati)
        return {};
    QStringList nomi;
    for (const std::string& e : k.elementiMancanti)
        nomi << QString::fromStdString(e);
    return m(riga::kLateraliNonModellati).arg(nomi.join(QStringLiteral(", ")));
}

// Builds the sheet anew from the state with the single-number method, whatever method was used
// last. Two modes fill the list; in the remaining ones it goes back without columns or lines,
// which a caller must be ready for.
ListaPercorsi CompilaListaPercorsi(const StatoCalcolo& s, const dao::MessageTable& m) {
    ListaPercorsi l;
    const engine::SchedaRisultati k = engine::SchedaDi(s, engine::Metodo::IndiceUnico);
    const runtime::NumberLanguage lingua = LinguaNumeri(m);
    auto t = [lingua](const engine::Numero& n) {
        return QString::fromStdString(engine::TestoNumero(n, lingua));
    };
    if (s.ModoCalcolo == engine::Modo::Ambienti) {
        // The heads of the reports' path table.
        l.intestazioni = {m(riga::kPercorso).isEmpty() ? QStringLiteral("Percorso") : m(riga::kPercorso),
                          QStringLiteral("Kij [dB]"),
                          QStringLiteral("10 lg(S/l0 lf) [dB]"),
                          QString::fromUtf8("ΔRij [dB]"),
                          QStringLiteral("(Ri+Rj)/2 [dB]"),
                          QStringLiteral("Rij [dB]"),
                          QStringLiteral("%")};
        // Headers, widths, alignment flags and the cells of each line are matched by position, so
        // a new column means a change in all four. The widths add up to 750 + 6 x 640 = 4590,
        // close to the 1000 + 4 x 900 = 4600 of the facade list.
        l.larghezze = {750, 640, 640, 640, 640, 640, 640};
        l.centrate = {false, true, true, true, true, true, true};
        for (const engine::RigaPercorso& r : k.percorsi) {
            // An excluded path keeps its line and its other figures; only the percentage gives way
            // to the message.
            const QString quota = r.escluso ? m(riga::kPercorsoEscluso) : t(r.quota);
            l.righe << QStringList{QString::fromStdString(r.nome),
                                   t(r.kij),
                                   t(r.termineGiunto),
                                   t(r.deltaR),
                                   t(r.rMedio),
                                   t(r.rij),
                                   quota};
        }
        // The total stands in the sixth column, under Rij, and the empty cells bring the line to
        // the seven columns of the header.
        l.righe << QStringList{QStringLiteral("R'w"), QString(), QString(), QString(), QString(),
                               t(k.indice),           QString()};
    } else if (s.ModoCalcolo == engine::Modo::Facciata) {
        l.intestazioni = {m(riga::kElemento), QStringLiteral("R [dB]"), QStringLiteral("%"),
                          m(riga::kAreaM22), m(riga::kArea)};
        l.larghezze = {1000, 900, 900, 900, 900};
        l.centrate = {false, true, true, true, true};
        // Component 0 is the wall itself. The others are openings and carry their own number, so
        // component 2 reads as the opening label followed by 2.
        for (const engine::RigaComponente& c : k.componenti)
            l.righe << QStringList{c.indice == 0
                                       ? m(riga::kParete)
                                       : m(riga::kApertura) + QStringLiteral(" ") + QString::number(c.indice),
                                   t(c.r), t(c.quotaEnergia), t(c.area), t(c.quotaArea)};
    }
    return l;
}

// The column gives the kind first, base structure for 1 and 4, layers for 2 and 5; the caption
// then comes from mode, arrangement and row. Between rooms, column 4 with row 4 gives the
// receiving floor for arrangement 0, but flanking element f3 for arrangement 1, where the rooms
// are stacked.
CellaElemento CaptionCellaCancella(engine::Modo modo, int tipologia, int colonna, int riga) {
    const bool amb = modo == engine::Modo::Ambienti, fac = modo == engine::Modo::Facciata;
    engine::Selezione tipo = engine::Selezione::Nessuna;
    if (colonna == 1 || colonna == 4)
        tipo = engine::Selezione::MatBase;
    else if (colonna == 2 || colonna == 5)
        tipo = engine::Selezione::StratiAdd;
    else
        return {};

    const bool sovrapposti = tipologia == 1;
    // The receiving-room captions of rows 2 to 5, shared by the receiving
    // columns between rooms and the element columns of the facade.
    auto ricevente = [&](int r, bool pavimentoSolaio) -> QString {
        // Rows outside 2 to 5 give an empty caption, which the end of the function turns into a
        // cell without an element.
        switch (r) {
        case 2:
            return QStringLiteral("Elemento laterale f1, camera ricevente");
        case 3:
            return QStringLiteral("Elemento laterale f2, camera ricevente");
        case 4:
            return pavimentoSolaio ? QStringLiteral("Pavimento, camera ricevente")
                                   : QStringLiteral("Elemento laterale f3, camera ricevente");
        case 5:
            return pavimentoSolaio ? QStringLiteral("Solaio, camera ricevente")
                                   : QStringLiteral("Elemento laterale f4, camera ricevente");
        default:
            return QString();
        }
    };

    QString caption;
    // Rows 1 and 6 are settled before the mode is looked at, so they mean the separating element
    // everywhere. Row 6 counts only in the layer column. For rows 2 to 5 these columns are the
    // source room between rooms and the receiving room in other modes.
    if (colonna == 1 || colonna == 2) {
        if (riga == 1)
            caption = QStringLiteral("Elemento divisorio");
        else if (riga == 6 && colonna == 2)
            caption = QStringLiteral("Elemento divisorio ric");
        else if (amb) {
            switch (riga) {
            case 2:
                caption = QStringLiteral("Elemento laterale F1, camera emittente");
                break;
            case 3:
                caption = QStringLiteral("Elemento laterale F2, camera emittente");
                break;
            case 4:
                caption = sovrapposti ? QStringLiteral("Elemento laterale F3, camera emittente")
                                      : QStringLiteral("Pavimento, camera emittente");
                break;
            case 5:
                caption = sovrapposti ? QStringLiteral("Elemento laterale F4, camera emittente")
                                      : QStringLiteral("Solaio, camera emittente");
                break;
            default:
                break;
            }
        } else
            caption = ricevente(riga, fac);
    } else if (amb) {
        // The receiving side of the separating element has layers only: row 1 of column 4 falls
        // through to an empty caption.
        if (riga == 1 && colonna == 5)
            caption = QStringLiteral("Elemento divisorio ric");
        else
            caption = ricevente(riga, !sovrapposti);
    }
    // The kind is dropped along with the caption, so a caller never gets a kind without an
    // element.
    if (caption.isEmpty())
        return {};
    return {caption, tipo};
}

// For display only. ChiaveDaCaption expects the caption as it came in, so the translated text must
// not be passed on to it.
QString TestoCaption(const QString& caption, const dao::MessageTable& m) {
    static const std::map<QString, int> kRighe = {
        {QStringLiteral("Elemento divisorio"), riga::kCaptionElementoDivisorio},
        {QStringLiteral("Elemento divisorio ric"), riga::kCaptionElementoDivisorioRicevente},
        {QStringLiteral("Pavimento, camera emittente"), riga::kCaptionPavimentoEmittente},
        {QStringLiteral("Solaio, camera emittente"), riga::kCaptionSolaioEmittente},
        {QStringLiteral("Pavimento, camera ricevente"), riga::kCaptionPavimentoRicevente},
        {QStringLiteral("Solaio, camera ricevente"), riga::kCaptionSolaioRicevente},
    };
    // An empty message row counts as missing; a caption of this table then matches nothing further
    // down and is returned unchanged.
    if (const auto it = kRighe.find(caption); it != kRighe.end() && !m(it->second).isEmpty())
        return m(it->second);
    static const QRegularExpression laterale(
        QStringLiteral("^Elemento laterale ([Ff][1-4]), camera (emittente|ricevente)$"));
    // One message per room side serves all four elements. "Elemento laterale f2, camera ricevente"
    // yields "f2" and "ricevente", so the receiving text is used with f2 in its place marker.
    if (const auto x = laterale.match(caption); x.hasMatch()) {
        const QString testo =
            m(x.captured(2) == QLatin1String("emittente") ? riga::kCaptionLateraleEmittente
                                                          : riga::kCaptionLateraleRicevente);
        // A text without the marker could not say which element is meant, so the untranslated
        // caption is preferred.
        if (testo.contains(QLatin1String("%1")))
            return testo.arg(x.captured(1));
    }
    return caption;
}

// Floor and ceiling share the keys of flanking elements 3 and 4, since they fill the same rows of
// the grid: both "Pavimento, camera emittente" and flanking element F3 give "F3". The case of the
// letter separates source from receiving room.
QString ChiaveDaCaption(const QString& caption, engine::Modo modo) {
    static const std::map<QString, QString> kChiavi = {
        {QStringLiteral("Elemento divisorio"), QStringLiteral("D")},
        {QStringLiteral("Elemento laterale F1, camera emittente"), QStringLiteral("F1")},
        {QStringLiteral("Elemento laterale F2, camera emittente"), QStringLiteral("F2")},
        {QStringLiteral("Elemento laterale F3, camera emittente"), QStringLiteral("F3")},
        {QStringLiteral("Elemento laterale F4, camera emittente"), QStringLiteral("F4")},
        {QStringLiteral("Pavimento, camera emittente"), QStringLiteral("F3")},
        {QStringLiteral("Solaio, camera emittente"), QStringLiteral("F4")},
        {QStringLiteral("Elemento laterale f1, camera ricevente"), QStringLiteral("f1")},
        {QStringLiteral("Elemento laterale f2, camera ricevente"), QStringLiteral("f2")},
        {QStringLiteral("Elemento laterale f3, camera ricevente"), QStringLiteral("f3")},
        {QStringLiteral("Elemento laterale f4, camera ricevente"), QStringLiteral("f4")},
        {QStringLiteral("Pavimento, camera ricevente"), QStringLiteral("f3")},
        {QStringLiteral("Solaio, camera ricevente"), QStringLiteral("f4")},
    };
    // The only caption whose key depends on the mode, hence handled outside the table.
    if (caption == QLatin1String("Elemento divisorio ric"))
        return modo == engine::Modo::Calpestio ? QStringLiteral("dr") : QStringLiteral("d");
    const auto it = kChiavi.find(caption);
    return it == kChiavi.end() ? QString() : it->second;
}

// Gives column names with the values that blank them. The key matters between rooms, where it
// selects the source or receiving column, and for impact, where D has one column more. An unlisted
// mode gives no fields, so nothing is to be written.
std::map<QString, QVariant> CampiCancellazione(engine::Modo modo, engine::Selezione tipo,
                                               const QString& chiave) {
    const bool base = tipo == engine::Selezione::MatBase;
    const QString vuoto = QStringLiteral("");
    if (modo == engine::Modo::Ambienti) {
        // Exact comparison: "f1" is the receiving side of the row stored as "F1".
        static const QStringList kEmittente = {QStringLiteral("D"), QStringLiteral("F1"),
                                               QStringLiteral("F2"), QStringLiteral("F3"),
                                               QStringLiteral("F4")};
        // Whatever is not listed counts as receiving. The key "d" therefore blanks "Strati
        // addizionali ric", while "D" blanks "Strati addizionali emitt".
        const bool emittente = kEmittente.contains(chiave, Qt::CaseSensitive);
        if (base)
            return {
                {emittente ? QStringLiteral("Camera emittente") : QStringLiteral("Camera ricevente"), vuoto}};
        return {{emittente ? QStringLiteral("Strati addizionali emitt")
                           : QStringLiteral("Strati addizionali ric"),
                 vuoto}};
    }
    if (modo == engine::Modo::Facciata)
        return {{base ? QStringLiteral("Camera ricevente") : QStringLiteral("Strati addizionali"), vuoto},
                {QStringLiteral("Rwi"), 0}};
    if (modo == engine::Modo::Calpestio) {
        if (!base)
            return {{QStringLiteral("Strati addizionali"), vuoto}};
        std::map<QString, QVariant> c = {{QStringLiteral("Camera ricevente"), vuoto},
                                         {QStringLiteral("m' (kg/m²)"), 0}};
        // Only the separating element carries an impact level; flanking rows keep just the two
        // fields above.
        if (chiave == QLatin1String("D"))
            c[QStringLiteral("Lni (dB)")] = 0;
        return c;
    }
    return {};
}

namespace {

// Leaves the spectrum alone, so callers pair it with svuotaR. Lowering both flags keeps
// InputBandeIncompleto from reporting a base that is gone.
void svuotaBase(StatoCalcolo& s, int e) {
    engine::GrandezzeElemento& v = s.Elementi[e].Valori;
    v.MassaBase = v.RwBase = v.FrequenzaCritica = v.FattorePerdita = v.SpessoreBase = 0;
    s.Elementi[e].NomeBase.clear();
    s.Elementi[e].InfoBase.clear();
    s.Elementi[e].BaseScelta = s.Elementi[e].BaseConSpettro = false;
}

// Touches only the layer fields, so a base chosen for the same element survives; svuotaDeltaR
// clears the matching spectrum.
void svuotaStrato(StatoCalcolo& s, int e) {
    engine::GrandezzeElemento& v = s.Elementi[e].Valori;
    v.DeltaRwStrato = v.MassaStrato = v.SpessoreStrato = 0;
    s.Elementi[e].NomeStrato.clear();
    s.Elementi[e].InfoStrato.clear();
    s.Elementi[e].StratoScelto = s.Elementi[e].StratoConSpettro = false;
}

void svuotaR(StatoCalcolo& s, int e) {
    s.Elementi[e].SpettroR.fill(0);
}

void svuotaDeltaR(StatoCalcolo& s, int e) {
    s.Elementi[e].SpettroDeltaR.fill(0);
}

// 1..4 for "F1".."F4" (maiuscola) or "f1".."f4"; 0 otherwise.
int numeroChiave(const QString& chiave, QChar lettera) {
    // The length check comes first, so an empty key is never indexed. "F3" with u'F' gives 3, but
    // with u'f' gives 0, so at most one of the two numbers in SvuotaElementoStato is nonzero.
    if (chiave.size() == 2 && chiave[0] == lettera && chiave[1] >= u'1' && chiave[1] <= u'4')
        return chiave[1].unicode() - u'0';
    return 0;
}

} // namespace

// Reads the mode from the state, so it must run before any change of mode. Keys not handled for a
// mode and kind change nothing. Results are not touched here; dropping them is the work of
// AzzeraRisultatiStato.
void SvuotaElementoStato(StatoCalcolo& s, const QString& chiave, engine::Selezione tipo) {
    const bool base = tipo == engine::Selezione::MatBase;
    const engine::Modo modo = s.ModoCalcolo;
    const int F = numeroChiave(chiave, u'F');
    const int f = numeroChiave(chiave, u'f');
    const bool D = chiave == QLatin1String("D");

    if (modo == engine::Modo::Ambienti || modo == engine::Modo::Facciata) {
        const bool fac = modo == engine::Modo::Facciata;
        if (base) {
            if (D) {
                svuotaBase(s, 0);
                svuotaR(s, 0);
                svuotaR(s, engine::Eld);
                // InputBandeIncompleto goes through every entry, so a flag left up here could
                // still report a base as missing its bands.
                s.Elementi[9].BaseScelta = s.Elementi[9].BaseConSpettro = false;
            } else if (F) {
                svuotaBase(s, F);
                svuotaR(s, F);
            } else if (f) {
                svuotaBase(s, f + 4);
                svuotaR(s, f + 4);
                // On the facade a flanking element occupies both entries: f3 clears 7 and then 3.
                // Between rooms entry 3 is F3, an element of its own, and must stay.
                if (fac) {
                    svuotaBase(s, f);
                    svuotaR(s, f);
                }
            }
        } else {
            if (D) {
                svuotaStrato(s, 0);
                svuotaDeltaR(s, 0);
                // Between rooms the layer on the receiving side has its own key "d" and survives
                // the clearing of D; on the facade it goes with it.
                if (fac) {
                    svuotaStrato(s, 9);
                    svuotaDeltaR(s, engine::Eld);
                }
            } else if (F) {
                svuotaStrato(s, F);
                svuotaDeltaR(s, F);
            } else if (f) {
                svuotaStrato(s, f + 4);
                svuotaDeltaR(s, f + 4);
                if (fac) {
                    svuotaStrato(s, f);
                    svuotaDeltaR(s, f);
                }
            } else if (chiave == QLatin1String("d")) {
                svuotaStrato(s, 9);
                svuotaDeltaR(s, engine::Eld);
            }
        }
    } else if (modo == engine::Modo::Calpestio) {
        if (base) {
            if (D) {
                svuotaBase(s, 0);
                // In impact mode D has spectra outside Elementi: SpettroLn goes with its base and
                // SpettroDeltaL with its layer.
                s.SpettroLn.fill(0);
                svuotaR(s, 0);
                svuotaR(s, engine::Eld);
            } else if (f) {
                svuotaBase(s, f + 4);
                engine::GrandezzeElemento& v = s.Elementi[f].Valori;
                v.MassaBase = v.RwBase = v.SpessoreBase = 0;
                s.Elementi[f].NomeBase.clear();
                s.Elementi[f].InfoBase.clear();
                s.Elementi[f].BaseScelta = s.Elementi[f].BaseConSpettro = false;
                svuotaR(s, f + 4);
            }
        } else {
            if (D) {
                svuotaStrato(s, 0);
                s.SpettroDeltaL.fill(0);
            } else if (f) {
                svuotaStrato(s, f + 4);
                svuotaStrato(s, f);
                svuotaDeltaR(s, f + 4);
            } else if (chiave == QLatin1String("dr")) {
                svuotaStrato(s, 9);
                svuotaDeltaR(s, engine::Eld);
            }
        }
    }
}

// Having chosen nothing is not incomplete; only a choice without its spectrum counts. Base and
// layer are judged separately, so a base with bands does not make up for a layer without them.
bool InputBandeIncompleto(const StatoCalcolo& s) {
    for (const auto& el : s.Elementi)
        if ((el.BaseScelta && !el.BaseConSpettro) || (el.StratoScelto && !el.StratoConSpettro))
            return true;
    if (s.ModoCalcolo == engine::Modo::Facciata) {
        // The clamp keeps a negative or too large count from leading the loop outside the opening
        // arrays; with 0 no opening is looked at.
        const int n = std::clamp<int>(s.NumeroAperture, 0, engine::kMaxAperture);
        for (int k = 1; k <= n; ++k)
            if (s.FlagAperture[k][0] && !s.FlagAperture[k][1])
                return true;
    }
    return false;
}

// Uses the same conditions as InputBandeIncompleto, so the list is empty exactly when that returns
// false; a change to one must be made in the other. One element can give two lines, for base and
// layer.
QStringList InputSenzaBande(const StatoCalcolo& s, const dao::MessageTable& m) {
    const bool facciata = s.ModoCalcolo == engine::Modo::Facciata;
    QStringList righe;
    for (int e = 0; e < static_cast<int>(s.Elementi.size()); ++e) {
        const auto& el = s.Elementi[e];
        const QString nome = QString::fromStdString(engine::Calcolo_percorso::NomeElemento(e, facciata));
        // Both texts go into a single arg call, so a "%1" or "%2" inside a record name is not
        // taken for a place marker.
        if (el.BaseScelta && !el.BaseConSpettro)
            righe << m(riga::kBandeMancantiElemento).arg(nome, QString::fromStdString(el.NomeBase));
        if (el.StratoScelto && !el.StratoConSpettro)
            righe << m(riga::kBandeMancantiStrato).arg(nome, QString::fromStdString(el.NomeStrato));
    }
    if (facciata) {
        const int n = std::clamp<int>(s.NumeroAperture, 0, engine::kMaxAperture);
        for (int k = 1; k <= n; ++k)
            if (s.FlagAperture[k][0] && !s.FlagAperture[k][1])
                righe << m(riga::kBandeMancantiApertura)
                             .arg(QString::number(k), QString::fromStdString(s.TestiAperture[k][0]));
    }
    return righe;
}

// The line breaks are added whatever the rows hold, so an empty message leaves a blank line
// instead of joining its neighbours.
QString TestoDomandaSalvataggio(const dao::MessageTable& m) {
    return m(riga::kProgettoCorrenteStatoModificato) + QStringLiteral("\r\n") +
           m(riga::kModificheNonSalvateAndranno) + QStringLiteral("\r\n") +
           m(riga::kSalvareProgettoPrimaContinuare) + QStringLiteral("\r\n") + m(riga::kSalvaNoContinuaSenza);
}

} // namespace pirn::window
