#include "wob/esporta.h"
#include "platform/runtime/numbers.h"
#include "righe/wob.h"

#include "common/aggiorna_dati.h"
#include "common/excel_export.h"
#include "common/zumarocommonmodule.h"
#include "platform/office/excel.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/numbers.h"

#include <QRegularExpression>

#include <algorithm>
#include <optional>

namespace wob {

namespace {

office::FontChange subscriptFont() {
    office::FontChange f;
    f.subscript = true;
    return f;
}

std::string u8(const QString& s) {
    return s.toStdString();
}

// Runs each step until the first failure, keeping its message.
class StepRunner {
public:
    template <class R> StepRunner& operator<<(R&& r) {
        if (ok_ && !r) {
            ok_ = false;
            error_ = QString::fromStdString(r.error().message);
        }
        return *this;
    }
    [[nodiscard]] std::expected<void, QString> outcome() const {
        if (ok_)
            return {};
        return std::unexpected(error_);
    }

private:
    bool ok_ = true;
    QString error_;
};

// A cell's number as the sheet shows it: rounded to its shown decimals by the one
// formatter, so no binary tail (35.7040596008301) is left beyond them.
double mostrato(double v, int decimali) {
    const auto n = runtime::parseNumber(runtime::formatValue(v, decimali, runtime::NumberLanguage::English));
    return n ? *n : v;
}

// A typed size (area, volume) into its cell as typed: the number of its shortest
// Single text, shown with as many decimals as that text has (one at least, as the
// template's own format), never rounded to the template's one decimal.
void scriviMisura(StepRunner& p, office::Workbook& wb, int foglio, const char* cella, float v) {
    const QString testo = ui::singleText(v);
    const auto numero = runtime::parseNumber(testo.toStdString());
    const qsizetype separatore = testo.indexOf(QRegularExpression(QStringLiteral("[.,]")));
    const qsizetype decimali = separatore < 0 ? 0 : testo.size() - separatore - 1;
    p << wb.setNumber(foglio, cella, numero ? *numero : static_cast<double>(v));
    if (testo.contains(u'E'))
        p << wb.setNumberFormat(foglio, cella, "General");
    else if (decimali > 1)
        p << wb.setNumberFormat(foglio, cella, "0." + std::string(static_cast<std::size_t>(decimali), '0'));
}

} // namespace

std::expected<void, QString> RiempiCartella(office::Workbook& wb, const Module1& m) {
    const auto& M = m.Messaggi;
    const TipoIndice tipo = indexTypeFromText(m.TipoIndice.toStdString());
    const bool facciata = tipo == TipoIndice::D2mntw;
    const bool impatto = tipo == TipoIndice::Lnw;
    if (wb.sheetCount() < 1)
        return std::unexpected(QString::fromStdString(
            office::makeError(office::Reason::MissingSheet, "the workbook has no worksheet", {"1"}).message));
    StepRunner p;
    const int foglio = 1;
    p << wb.setText(foglio, "B1", u8(M(impatto ? 49 : facciata ? 46 : 39)));
    p << wb.setText(foglio, "C2", u8(M(impatto ? 50 : facciata ? 47 : 40)));
    p << wb.setText(foglio, "H12",
                    u8(M(impatto ? riga::kVVolumeCameraRicevente2 : riga::kSAreaDellElemento)));
    p << wb.setText(foglio, "H13",
                    u8(M(impatto ? riga::kTTempoRiverberoCamera : riga::kVVolumeCameraRicevente)));
    if (facciata) {
        p << wb.setText(foglio, "H14", u8(M(riga::kIsolamentoStandardizzatoD2mNT)));
        p << wb.formatCharacters(foglio, "H14", 29, 5, subscriptFont());
    } else {
        p << wb.setText(foglio, "H14", u8(M(impatto ? riga::kNL210Lg : riga::kRL1L210)));
    }
    p << wb.setText(
        foglio, "B43",
        u8(M(impatto ? riga::kValutazioneSecondoUNIENISO7172 : riga::kValutazioneSecondoUNIENISO7171)));

    // Axis title: the type's message, ", dB " and an arrow in a font every
    // office program has.
    const QString messaggio = M(impatto    ? riga::kLivelloCalpestioN
                                : facciata ? riga::kIsolamentoFacciataD2mNT
                                           : riga::kPotereFonoisolanteApparenteR);
    std::vector<office::TextRun> titolo;
    const int n = static_cast<int>(messaggio.size());
    const int inPedice = facciata ? 5 : impatto ? 2 : 0;
    titolo.push_back({u8(messaggio.left(std::max(0, n - inPedice))), {}});
    if (inPedice > 0)
        titolo.push_back({u8(messaggio.right(std::min(n, inPedice))), subscriptFont()});
    titolo.push_back({", dB ", {}});
    office::FontChange freccia;
    freccia.name = "Arial";
    titolo.push_back({"\u2192", freccia});
    p << wb.setChartAxisTitle(foglio, 1, office::ChartAxis::Value, titolo);

    double minimo = 1000, massimo = -1000;
    for (int b = 0; b < kBande; ++b) {
        const double v = m.SpettroIndice[static_cast<std::size_t>(b)];
        if (v == 0)
            continue;
        p << wb.setNumber(foglio, "C" + std::to_string(17 + b), mostrato(v, 1));
        minimo = std::min(minimo, v);
        massimo = std::max(massimo, v);
    }
    // The reference curve beside the band values, 100..3150 Hz.
    for (int i = 0; i < kBandeValutate; ++i)
        p << wb.setNumber(foglio, "D" + std::to_string(20 + i),
                          mostrato(m.CurvaValutazione[static_cast<std::size_t>(i)] +
                                       static_cast<double>(m.TraslazioneCurva),
                                   1));
    // Bands corrected for the background carry the window's mark, and the
    // sheet says below the chart what each mark means.
    bool segnate[3] = {};
    for (int b = 0; b < kBande; ++b) {
        const Marcatore mk = m.Marcatori[static_cast<std::size_t>(b)];
        if (mk == Marcatore::Nessuno)
            continue;
        segnate[static_cast<int>(mk)] = true;
        p << wb.setText(foglio, "E" + std::to_string(17 + b), mk == Marcatore::Stella ? "*" : "**");
    }
    int rigaLegenda = 40;
    for (Marcatore mk : {Marcatore::Stella, Marcatore::DueStelle})
        if (segnate[static_cast<int>(mk)])
            p << wb.setText(foglio, "B" + std::to_string(rigaLegenda++),
                            u8(M(mk == Marcatore::Stella ? riga::kLivelloCameraRicevente6DB
                                                         : riga::kLivelloCameraRicevente610)));
    // With no band value the template keeps its own axis scale.
    if (minimo <= massimo)
        p << wb.setChartAxisScale(foglio, 1, office::ChartAxis::Value, minimo - 20, massimo + 10);

    if (!facciata)
        p << wb.setText(foglio, "C15", u8(M(impatto ? riga::kNDB : riga::kRDB)));
    p << wb.setText(foglio, "B45", u8(M(impatto ? 60 : facciata ? 58 : 57)));
    if (impatto) {
        p << wb.formatCharacters(foglio, "B45", 3, 3, subscriptFont());
        p << wb.formatCharacters(foglio, "B45", 9, 1, subscriptFont());
    } else if (facciata) {
        p << wb.formatCharacters(foglio, "B45", 2, 7, subscriptFont());
    } else {
        p << wb.formatCharacters(foglio, "B45", 3, 1, subscriptFont());
        p << wb.formatCharacters(foglio, "B45", 9, 2, subscriptFont());
    }
    // The index and its terms are whole decibels (ISO 717), written in the table's language.
    const auto intero = [&m](double v) { return ui::formatValue(v, 0, m.Lingua()); };
    const QString indice = intero(m.indice());
    const QString risultato =
        impatto ? QString(indice + QStringLiteral(" (") + intero(m.TermineCi) + QStringLiteral(") dB"))
                : QString(indice + QStringLiteral(" (") + intero(m.TermineC) + QStringLiteral("; ") +
                          intero(m.TermineCtr) + QStringLiteral(") dB"));
    p << wb.setText(foglio, "D45", u8(risultato));
    // The impact window shows Ci,50-2500 beside Ci: so does the line below.
    if (impatto) {
        // In the result's own font (Arial 12, bold), under it.
        office::FontChange risultatoFont;
        risultatoFont.name = "Arial";
        risultatoFont.size = 12;
        risultatoFont.bold = true;
        if (m.TermineCi50_2500) {
            p << wb.setText(foglio, "B46", "Ci,50-2500 =");
            p << wb.setText(foglio, "D46", u8(intero(*m.TermineCi50_2500) + QStringLiteral(" dB")));
            p << wb.setFont(foglio, "B46:D46", risultatoFont);
            p << wb.formatCharacters(foglio, "B46", 2, 9, subscriptFont());
        } else {
            p << wb.setText(foglio, "B46", u8(M(riga::kCi50NonCalcolato)));
            risultatoFont.bold = false;
            risultatoFont.size = 10;
            p << wb.setFont(foglio, "B46", risultatoFont);
        }
    }
    if (tipo == TipoIndice::Rw)
        scriviMisura(p, wb, foglio, "E12", m.AreaDivisoria);
    if (!facciata)
        scriviMisura(p, wb, foglio, "E13", m.VolumeRicevente);
    if (facciata || impatto)
        p << wb.clearContents(foglio, "B12");
    if (facciata)
        p << wb.clearContents(foglio, "B13");
    return p.outcome();
}

std::expected<void, QString> ControllaModello(office::Workbook& cartella) {
    if (auto esito = cartella.requireChartSeries(1, 1, {"$C$17:$C$37", "$D$17:$D$37"}); !esito)
        return std::unexpected(QString::fromStdString(esito.error().message));
    return {};
}

std::expected<void, QString> EsportaSu(const Module1& m, const QString& modello,
                                       const QString& destinazione) {
    auto wb = office::Workbook::open(modello.toStdString());
    if (!wb)
        return std::unexpected(QString::fromStdString(wb.error().message));
    if (auto r = ControllaModello(*wb); !r)
        return r;
    if (auto r = RiempiCartella(*wb, m); !r)
        return r;
    if (auto s = wb->saveAs(destinazione.toStdString()); !s)
        return std::unexpected(QString::fromStdString(s.error().message));
    return {};
}

void EsportaRisultatiExcel(const Module1& m, ZumaroCommonModule::ExportServices& servizi, QWidget* owner) {
    // Only a result computed from the levels now entered is exported as the result.
    if (!m.RisultatoCorrente) {
        ui::msgCritical(m.Messaggi(riga::kNessunRisultatoCorrente), owner);
        return;
    }
    // The text says what failed; the title is the product's, as every other box of the suite.
    auto errore = [&](const QString& testo) {
        ui::msgCritical(m.Messaggi(riga::kErroreNellEsportazioneDati) + QStringLiteral(" ") + testo, owner);
    };
    // The workbook is filled before the dialog, so a broken template is told at
    // once; one edited for an earlier release that the chart no longer fits
    // gives way to the shipped one (said once).
    std::optional<office::Workbook> wb;
    QString perche;
    const auto riempi = [&](const QString& modello) {
        using ZumaroCommonModule::EsitoModello;
        wb.reset();
        auto aperto = office::Workbook::open(modello.toStdString());
        if (!aperto) {
            perche = QString::fromStdString(aperto.error().message);
            return office::templateUnfit(aperto.error()) ? EsitoModello::Inadatto : EsitoModello::Fallito;
        }
        wb = std::move(*aperto);
        if (auto r = ControllaModello(*wb); !r) {
            perche = r.error();
            return EsitoModello::Inadatto;
        }
        if (auto r = RiempiCartella(*wb, m); !r) {
            perche = r.error();
            return EsitoModello::Fallito;
        }
        return EsitoModello::Fatto;
    };
    if (ZumaroCommonModule::RiempiModello(QStringLiteral("Formato_Wob.xlsx"), riempi, owner) !=
            ZumaroCommonModule::EsitoModello::Fatto ||
        !wb) {
        errore(perche);
        return;
    }
    // A name the user picks replaces that file without a question, where Vorn asks first.
    if (auto s = ZumaroCommonModule::saveExcelExport(*wb, servizi, owner,
                                                     m.Messaggi(riga::kSalvaRisultatiFormatoExcel));
        !s)
        errore(s.error());
}

} // namespace wob
