// The Word command of Qex's calculation windows, from the frame's menu and
// toolbar to the saved file: one report per window kind, opened by
// LibreOffice; the save dialog's name, the question before a file is
// replaced, and every failure path.
#include "checks.h"
#include "report_view.h"

#include "common/aggiorna_dati.h"
#include "common/traduzioni_qt.h"
#include "common/zumarocommonmodule.h"
#include "platform/office/package.h"
#include "platform/runtime/numbers.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/toolbar.h"
#include "qex/window/formcalcolo.h"
#include "qex/window/mdiformmain.h"
#include "righe/qex.h"
#include "tests/support/fake_mdi_services.h"
#include "tests/support/first_run.h"
#include "tests/support/pagine.h"
#include "tests/support/testi_piattaforma.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>

#include "platform/ui/mnemonics.h"

#include "tests/support/sotto_lang.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
QT_END_NAMESPACE

using namespace qex::window;

namespace {

namespace Z = ZumaroCommonModule;

// The page checks' faults, but a line of a label and its value ("Distanza r sorgente – punto a 2 m
// [m]: 10,86") taken for a heading: the last row of a table in bold, whose light rule the check
// does not see at its resolution.
std::vector<std::string> guastiPagine(const std::filesystem::path& pdf) {
    std::vector<std::string> guasti;
    for (const std::string& g : pagine::guastiPagine(pdf)) {
        const auto virgolette = g.rfind('"');
        const bool valore = g.find("ends with the heading") != std::string::npos &&
                            virgolette != std::string::npos && virgolette > 0 &&
                            std::isdigit(static_cast<unsigned char>(g[virgolette - 1]));
        if (!valore)
            guasti.push_back(g);
    }
    return guasti;
}

std::string leggiTutto(const QString& path) {
    std::ifstream in(path.toStdString(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class Word : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(uscita.isValid());
        Z::ImpostaCartellaProgramma(prima.programFolder());
        f = makeMdiFormMain(servizi);
        f->resize(1500, 950);
        f->show();
    }
    void TearDown() override {
        f.reset();
        Z::ImpostaCartellaProgramma(QString());
    }
    QString M(int n) const { return f->Messaggi(n); }
    QString modello() const {
        return prima.dataFolder() + QStringLiteral("/Templates/Template_calcolo_qex.docx");
    }
    QString uscitaFile(const QString& nome) const { return uscita.filePath(nome); }

    // A window of the kind with plausible inputs, calculated; its save dialog answers `nome`.
    FormCalcolo* calcolato(int tipo, bool potenza) {
        auto* w = f->ApriNuovoCalcolo(tipo, potenza);
        auto colonna = [](ui::ControlArray<QLineEdit>& c, auto valore) {
            for (const auto& [b, box] : c)
                box->setText(valore(b));
        };
        auto numero = [](double v) { return QString::number(v); };
        if (tipo == 0) {
            w->TextRw->setText(QStringLiteral("52"));
            w->TextTdr1->setText(QStringLiteral("0.5"));
            w->TextRumoreFondo1->setText(QStringLiteral("25"));
            w->TextLpA->setText(QStringLiteral("85"));
        } else if (tipo == 2) {
            w->TextD2mntw->setText(QStringLiteral("40"));
            w->TextCorrezione[0]->setText(QStringLiteral("-1"));
            w->TextCorrezione[1]->setText(QStringLiteral("-4"));
            w->TextTdr1->setText(QStringLiteral("0.5"));
            w->TextRumoreFondo1->setText(QStringLiteral("20"));
            w->TextLpA->setText(potenza ? QStringLiteral("100") : QStringLiteral("70"));
        } else {
            // Insulation rising with frequency, a flat source, quiet background.
            colonna(w->TextRi, [&](int b) { return numero(30 + 1.5 * b); });
            colonna(w->TextRumoreFondo, [&](int b) { return numero(std::max(5, 40 - 2 * b)); });
            w->TextTdr[10]->setText(QStringLiteral("0.5"));
            if (tipo == 4)
                w->TextLpA->setText(potenza ? QStringLiteral("100") : QStringLiteral("70"));
            else
                colonna(w->TextLp, [&](int b) { return numero(potenza ? 95 : tipo == 1 ? 85 : 70); });
        }
        w->Set_InfoProgetto(0, QStringLiteral("A-12"));
        w->Set_InfoProgetto(1, QStringLiteral("Impianto di ventilazione"));
        w->Set_InfoProgetto(2, QStringLiteral("Camera da letto, piano secondo"));
        w->Set_InfoProgetto(3, QStringLiteral("Locale tecnico"));
        f->EseguiCalcolo();
        EXPECT_TRUE(w->B_CALCOLO_VALIDO) << "Tag " << w->Tag.toStdString();
        return w;
    }
    void rispondi(FormCalcolo* w, const QString& nome) {
        servizi->onSaveFile = [this, nome](const QString& titolo, const QString&) {
            ++dialoghi;
            titoloDialogo = titolo;
            return nome;
        };
    }

    QTemporaryDir uscita;
    FirstRun prima{qEnvironmentVariable("SUITE_DATA_DIR")};
    std::unique_ptr<MDIFormMain> f;
    FakeMdiServices* servizi = nullptr;
    int dialoghi = 0;
    QString titoloDialogo;
};

TEST_F(Word, EveryWindowKindSavesItsReport) {
    const auto chiavi = qextest::chiaviModello();
    ASSERT_FALSE(chiavi.empty());
    const std::pair<int, bool> finestre[] = {{0, false}, {1, false}, {2, false}, {2, true},
                                             {3, false}, {3, true},  {4, false}, {4, true}};
    bool menu = true;
    for (const auto& [tipo, potenza] : finestre) {
        auto* w = calcolato(tipo, potenza);
        const QString tag = w->Tag;
        SCOPED_TRACE("Tag " + tag.toStdString());
        // No extension typed: ".docx" is added. The reports stay for the office check at the end of the run.
        const QString nome =
            QString::fromStdString((officetest::outputDir() / "relazione_tag").string()) + tag;
        rispondi(w, nome);
        ui::ScopedMsgResponder risposte;
        // The menu item and toolbar button 6 take turns.
        if (menu)
            f->mnuFileWord->trigger();
        else
            f->ToolbarMain->button(6)->trigger();
        menu = !menu;
        EXPECT_EQ(titoloDialogo, M(qex::riga::kSalvaRelazioneCalcolo) + QLatin1Char(' '));
        ASSERT_EQ(risposte.requests().size(), 1u);
        EXPECT_EQ(risposte.requests()[0].text, M(qex::riga::kRelazioneCalcoloSalvata));
        EXPECT_EQ(risposte.requests()[0].icon, ui::MsgIcon::Information);

        const QString salvato = nome + QStringLiteral(".docx");
        ASSERT_TRUE(QFile::exists(salvato));
        const auto problemi = officetest::packageProblems(salvato.toStdString());
        EXPECT_TRUE(problemi.empty()) << problemi.front();
        const auto v = qextest::leggiFile(salvato.toStdString());
        EXPECT_EQ(qextest::chiaviRimaste(v, chiavi), std::vector<std::string>{});
        const bool bande = tipo == 1 || tipo >= 3;
        EXPECT_EQ(v.tabelle.size(), bande ? 5u : 3u);
        EXPECT_EQ(v.immagini.size(), bande ? 2u : 1u);
        if (bande) {
            // The legend names the level let in L'2 as such.
            EXPECT_EQ(M(qex::riga::kN2DB), QStringLiteral("L'2 [dB]"));
            const auto voci = w->PictureCopiaGrafico->findChildren<QLabel*>();
            EXPECT_TRUE(std::any_of(voci.begin(), voci.end(), [](const QLabel* l) {
                return l->text().contains(QStringLiteral("L'2 [dB]"));
            }));
            // The chart drawn at 300 dpi for print: 160 x 85 mm on the page, not a screen grab.
            ASSERT_FALSE(v.immagini.empty());
            EXPECT_NEAR(static_cast<double>(v.immagini[0].first), 160 / 25.4 * 914400, 914400 / 100.0);
            EXPECT_NEAR(static_cast<double>(v.immagini[0].second), 85 / 25.4 * 914400, 914400 / 100.0);
        }
        // What the window shows is what the report says.
        std::vector<std::string> attesi = {"A-12", "Camera da letto, piano secondo",
                                           " (Impianto di ventilazione)"};
        // Calculated values with one decimal when any of them has one, as the report writes them.
        QStringList calcolati;
        if (tipo == 0)
            calcolati << w->TextRisultato->text() << w->TextRisultatoFondo->text();
        else if (tipo == 2)
            for (int i = 0; i < 4; ++i)
                calcolati << w->TextRisulLivello[i]->text();
        else {
            calcolati << w->TextRisulLivello[0]->text() << w->TextRisulLivelloFondo->text();
            for (int r = 0; r < w->MSFlexGridRisultati->rowCount(); ++r)
                calcolati << w->MSFlexGridRisultati->item(r, 1)->text()
                          << w->MSFlexGridRisultati->item(r, 2)->text();
        }
        const bool decimali = calcolati.join(QString()).contains(QLatin1Char('.'));
        auto comeRelazione = [decimali](const QString& t) {
            const auto numero = runtime::parseNumber(t.toStdString());
            return decimali && numero
                       ? runtime::formatNumber(*numero, "0.0", runtime::NumberLocale::english())
                       : t.toStdString();
        };
        if (tipo == 0) {
            attesi.push_back(comeRelazione(w->TextRisultato->text()) + " dB(A)");
            attesi.push_back(comeRelazione(w->TextRisultatoFondo->text()) + " dB(A)");
        } else if (tipo == 2) {
            for (int i = 0; i < 4; ++i)
                attesi.push_back(comeRelazione(w->TextRisulLivello[i]->text()) + " dB(A)");
        } else {
            attesi.push_back(comeRelazione(w->TextRisulLivello[0]->text()) + " dB(A)");
            const int righe = w->MSFlexGridRisultati->rowCount();
            EXPECT_EQ(v.tabelle[2].size(), static_cast<std::size_t>(righe + 1));
            for (int r = 0; r < righe; ++r) {
                EXPECT_EQ(qextest::cella(v, 3, r + 2, 1),
                          w->MSFlexGridRisultati->item(r, 0)->text().toStdString());
                // The grid's levels, each with one decimal.
                for (int c : {1, 2}) {
                    const std::string griglia = w->MSFlexGridRisultati->item(r, c)->text().toStdString();
                    const std::string relazione = qextest::cella(v, 3, r + 2, c + 2);
                    const auto valore = runtime::parseNumber(griglia);
                    ASSERT_TRUE(valore) << griglia;
                    const auto locale = relazione.find(',') != std::string::npos
                                            ? runtime::NumberLocale::italian()
                                            : runtime::NumberLocale::english();
                    EXPECT_EQ(relazione, runtime::formatNumber(*valore, "0.0", locale)) << griglia;
                }
            }
        }
        for (const auto& a : attesi)
            EXPECT_NE(v.testo.find(a), std::string::npos) << a;
        if (tipo <= 1) {
            EXPECT_NE(v.testo.find("Locale tecnico"), std::string::npos);
            EXPECT_NE(v.testo.find("\t10,00 m²"), std::string::npos);
            EXPECT_NE(v.testo.find("\t40,00 m³"), std::string::npos);
        }
        if (tipo == 4 && !potenza) {                        // 1000 Hz: 70 dB(A) and the road-traffic term -8
            EXPECT_EQ(qextest::cella(v, 3, 12, 2), "62,0"); // calculated: one decimal, as its column
        }
        std::vector<std::string> pdf(attesi.begin(), attesi.end());
        pdf.push_back(M(tipo == 0   ? 111
                        : tipo == 1 ? 93
                        : tipo == 2 ? 155
                        : tipo == 3 ? 128
                                    : 141)
                          .toStdString());
        officetest::expectInPdf(salvato.toStdString(), pdf,
                                {"[RI", "[CODICE", "[Posizione", "[LW_LP]", "[DBA]"});
        // Pages a reader can use: none under a third full but the last, no heading or lone table at a
        // page's foot; every picture (the chart, the 3D view) fine enough to print.
        officetest::checkPdf(salvato.toStdString(), guastiPagine);
        EXPECT_EQ(pagine::elenco(pagine::guastiImmagini(salvato.toStdString())), "");
    }
}

TEST_F(Word, NamesAndTheQuestionBeforeAFileIsReplaced) {
    auto* w = calcolato(0, false);
    // An upper-case extension is the extension: nothing is appended.
    rispondi(w, uscitaFile(QStringLiteral("MAIUSCOLO.DOCX")));
    {
        ui::ScopedMsgResponder risposte;
        f->EsportaWordFormCorrente();
        ASSERT_EQ(risposte.requests().size(), 1u);
        EXPECT_EQ(risposte.requests()[0].text, M(qex::riga::kRelazioneCalcoloSalvata));
    }
    EXPECT_TRUE(QFile::exists(uscitaFile(QStringLiteral("MAIUSCOLO.DOCX"))));
    EXPECT_FALSE(QFile::exists(uscitaFile(QStringLiteral("MAIUSCOLO.DOCX.docx"))));
    // ".doc" is another type: ".docx" follows it.
    rispondi(w, uscitaFile(QStringLiteral("vecchio.doc")));
    {
        ui::ScopedMsgResponder risposte;
        f->EsportaWordFormCorrente();
    }
    EXPECT_TRUE(QFile::exists(uscitaFile(QStringLiteral("vecchio.doc.docx"))));

    // An existing file is replaced only when the user says so.
    const QString esistente = uscitaFile(QStringLiteral("esistente.docx"));
    {
        QFile file(esistente);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("lavoro dell'utente");
    }
    rispondi(w, uscitaFile(QStringLiteral("esistente")));
    {
        ui::ScopedMsgResponder risposte({ui::MsgResult::No});
        f->EsportaWordFormCorrente();
        ASSERT_EQ(risposte.requests().size(), 1u);
        EXPECT_EQ(risposte.requests()[0].text,
                  M(qex::riga::kFileEsisteGiaSostituirlo).arg(QDir::toNativeSeparators(esistente)));
        EXPECT_EQ(risposte.requests()[0].buttons, ui::MsgButtons::YesNo);
        EXPECT_EQ(risposte.requests()[0].icon, ui::MsgIcon::Question);
    }
    EXPECT_EQ(leggiTutto(esistente), "lavoro dell'utente");
    {
        ui::ScopedMsgResponder risposte({ui::MsgResult::Yes});
        f->EsportaWordFormCorrente();
        ASSERT_EQ(risposte.requests().size(), 2u);
        EXPECT_EQ(risposte.requests()[1].text, M(qex::riga::kRelazioneCalcoloSalvata));
    }
    EXPECT_TRUE(officetest::packageProblems(esistente.toStdString()).empty());

    // Cancel writes nothing and says nothing.
    rispondi(w, QString());
    const auto fileIniziali = QDir(uscita.path()).entryList(QDir::Files).size();
    {
        ui::ScopedMsgResponder risposte;
        f->EsportaWordFormCorrente();
        EXPECT_TRUE(risposte.requests().empty());
    }
    EXPECT_EQ(QDir(uscita.path()).entryList(QDir::Files).size(), fileIniziali);

    // A folder that cannot be written: the failure is reported, not a success.
    rispondi(w, uscitaFile(QStringLiteral("manca/relazione")));
    {
        ui::ScopedMsgResponder risposte;
        f->EsportaWordFormCorrente();
        ASSERT_EQ(risposte.requests().size(), 1u);
        EXPECT_TRUE(risposte.requests()[0].text.startsWith(M(qex::riga::kImpossibileCreareRelazioneCalcolo) +
                                                           QStringLiteral("\r\n")));
        EXPECT_EQ(risposte.requests()[0].icon, ui::MsgIcon::Critical);
    }
    EXPECT_EQ(QDir(uscita.path()).entryList(QDir::Files).size(), fileIniziali);

    // A save that fails after the question leaves what was there: here a
    // folder of that name, with a file in it.
    ASSERT_TRUE(QDir(uscita.path()).mkpath(QStringLiteral("occupato.docx")));
    {
        QFile file(uscitaFile(QStringLiteral("occupato.docx/tenere.txt")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("tenere");
    }
    rispondi(w, uscitaFile(QStringLiteral("occupato.docx")));
    {
        ui::ScopedMsgResponder risposte({ui::MsgResult::Yes});
        f->EsportaWordFormCorrente();
        ASSERT_EQ(risposte.requests().size(), 2u);
        EXPECT_TRUE(risposte.requests()[1].text.startsWith(M(qex::riga::kImpossibileCreareRelazioneCalcolo) +
                                                           QStringLiteral("\r\n")));
    }
    EXPECT_EQ(leggiTutto(uscitaFile(QStringLiteral("occupato.docx/tenere.txt"))), "tenere");
}

TEST_F(Word, MissingOrBrokenTemplate) {
    auto* w0 = calcolato(0, false);
    rispondi(w0, uscitaFile(QStringLiteral("r0")));
    // A template without the sections of the adaptation term Ctr.
    {
        auto documento = office::WordDocument::open(modello().toStdString());
        ASSERT_TRUE(documento);
        ASSERT_TRUE(documento->deleteBookmarkRange("RISULTATO_CTR_START", "RISULTATO_CTR_END"));
        QFile::setPermissions(modello(), QFile::ReadOwner | QFile::WriteOwner);
        ASSERT_TRUE(QFile::remove(modello()));
        ASSERT_TRUE(documento->saveAs(modello().toStdString()));
    }
    {
        // Window "0": its results step has no warning of its own.
        ui::ScopedMsgResponder risposte;
        f->EsportaWordFormCorrente();
        ASSERT_EQ(risposte.requests().size(), 1u);
        EXPECT_TRUE(risposte.requests()[0].text.startsWith(M(qex::riga::kImpossibileCreareRelazioneCalcolo) +
                                                           QStringLiteral("\r\n")));
        EXPECT_TRUE(risposte.requests()[0].text.contains(QStringLiteral("RISULTATO_CTR_START")));
    }
    auto* w1 = calcolato(1, false);
    rispondi(w1, uscitaFile(QStringLiteral("r1")));
    {
        ui::ScopedMsgResponder risposte;
        f->EsportaWordFormCorrente();
        ASSERT_EQ(risposte.requests().size(), 1u);
        EXPECT_TRUE(risposte.requests()[0].text.startsWith(M(qex::riga::kErroreCompilazioneRelazioneCalcolo) +
                                                           QStringLiteral(" 2:\r\n")));
        EXPECT_EQ(risposte.requests()[0].icon, ui::MsgIcon::Exclamation);
    }
    EXPECT_EQ(dialoghi, 0); // a failed step asks for no file name
    // The template itself is never written by a report.
    auto dopo = office::WordDocument::open(modello().toStdString());
    ASSERT_TRUE(dopo);
    EXPECT_EQ(qextest::leggi(*dopo).segnalibri.size(), 16u); // the shipped 18 but the two taken out

    // No template at all: message 89, nothing else.
    ASSERT_TRUE(QFile::remove(modello()));
    {
        ui::ScopedMsgResponder risposte;
        f->EsportaWordFormCorrente();
        ASSERT_EQ(risposte.requests().size(), 1u);
        EXPECT_EQ(risposte.requests()[0].text, M(qex::riga::kModelloRelazioneNonTrovato));
        EXPECT_EQ(risposte.requests()[0].icon, ui::MsgIcon::Critical);
    }
    // A file that is not a Word document.
    {
        QFile file(modello());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a zip");
    }
    {
        ui::ScopedMsgResponder risposte;
        f->EsportaWordFormCorrente();
        ASSERT_EQ(risposte.requests().size(), 1u);
        EXPECT_TRUE(risposte.requests()[0].text.startsWith(M(qex::riga::kImpossibileCreareRelazioneCalcolo) +
                                                           QStringLiteral("\r\n")));
    }
    EXPECT_EQ(dialoghi, 0);
    EXPECT_TRUE(QDir(uscita.path()).entryList(QDir::Files).isEmpty());
}

// A template the user edited for an earlier release, with the source's name
// typed in over its key: filled as it is, the report would lose the name the
// window holds. The shipped template is filled instead, the user told once
// per run with the file named, and the user's file kept as it is.
TEST_F(Word, AnEditedTemplateThatWouldLoseTextGivesWayToTheShippedOne) {
    // The shipped templates beside the program, as an installation has them.
    QDir().mkpath(prima.programFolder() + QStringLiteral("/../share"));
    ASSERT_TRUE(QFile::link(qEnvironmentVariable("SUITE_DATA_DIR"),
                            prima.programFolder() + QStringLiteral("/../share/ZUMAROpro")));
    {
        QFile::setPermissions(modello(), QFile::ReadOwner | QFile::WriteOwner);
        auto pacchetto = office::Package::fromFile(modello().toStdString());
        ASSERT_TRUE(pacchetto);
        std::string xml = *pacchetto->rawBytes("word/document.xml");
        const auto dove = xml.find("[NOME_SORGENTE_SONORA]");
        ASSERT_NE(dove, std::string::npos);
        xml.replace(dove, 22, " (sorgente dello studio)");
        pacchetto->putBytes("word/document.xml", xml);
        ASSERT_TRUE(pacchetto->save(modello().toStdString()));
    }
    const std::string miei = leggiTutto(modello());
    Z::AzzeraModelliSegnalati();
    auto* w = calcolato(0, false);
    for (int volta = 0; volta < 2; ++volta) {
        const QString nome = uscitaFile(QStringLiteral("modificato%1").arg(volta));
        rispondi(w, nome);
        ui::ScopedMsgResponder risposte;
        f->EsportaWordFormCorrente();
        ASSERT_EQ(risposte.requests().size(), volta == 0 ? 2u : 1u);
        if (volta == 0) {
            EXPECT_TRUE(risposte.requests()[0].text.contains(QDir::toNativeSeparators(modello())))
                << risposte.requests()[0].text.toStdString();
        }
        EXPECT_EQ(risposte.requests().back().text, M(qex::riga::kRelazioneCalcoloSalvata));
        const auto v = qextest::leggiFile(QString(nome + QStringLiteral(".docx")).toStdString());
        EXPECT_NE(v.testo.find("(Impianto di ventilazione)"), std::string::npos);
        EXPECT_EQ(v.testo.find("sorgente dello studio"), std::string::npos);
    }
    EXPECT_EQ(leggiTutto(modello()), miei);
}

TEST_F(Word, TheUsersClipboardIsLeftAlone) {
    auto* w = calcolato(3, false);
    rispondi(w, uscitaFile(QStringLiteral("appunti")));
    QApplication::clipboard()->setText(QStringLiteral("testo dell'utente"));
    ui::ScopedMsgResponder risposte;
    f->EsportaWordFormCorrente();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("testo dell'utente"));
    EXPECT_TRUE(QFile::exists(uscitaFile(QStringLiteral("appunti.docx"))));
}

TEST_F(Word, CommandTextsAndAvailability) {
    EXPECT_EQ(ui::plainCaption(f->mnuFileWord->text()), M(qex::riga::kEsportaWord));
    EXPECT_EQ(f->ToolbarMain->button(6)->toolTip(), M(qex::riga::kEsportaRelazioneCalcoloFormato));
    EXPECT_FALSE(f->mnuFileWord->isEnabled());
    {
        // Without a calculation window the command does nothing.
        ui::ScopedMsgResponder risposte;
        f->EsportaWordFormCorrente();
        EXPECT_TRUE(risposte.requests().empty());
    }
    auto* w = calcolato(2, true);
    EXPECT_TRUE(f->mnuFileWord->isEnabled());
    EXPECT_TRUE(f->ToolbarMain->button(6)->isEnabled());
    rispondi(w, QString());
    ui::ScopedMsgResponder risposte;
    f->mnuFileWord->trigger();
    EXPECT_EQ(dialoghi, 1);
    EXPECT_TRUE(risposte.requests().empty()); // cancelled: no "not available yet" either
}

} // namespace

namespace {

// Under English the report of a facade window speaks English: its geometry
// heading, the template's fixed texts and the captions; no Italian of the
// program's own is left.
TEST_F(Word, AnEnglishReportHasNoItalianHeading) {
    const testsupport::TestiPiattaforma ripristino;
    f.reset();
    {
        QFile ini(prima.programFolder() + QStringLiteral("/Zumaro.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(QStringLiteral("[Configurazione]\r\nLingua=English\r\nCartellaDati=%1\r\n")
                      .arg(prima.dataFolder())
                      .toUtf8());
    }
    Z::ImpostaCartellaProgramma(prima.programFolder()); // the settings read anew
    ASSERT_TRUE(Z::CaricaTestiPiattaforma(Z::PercorsoMessaggi(), QStringLiteral("English")));
    f = makeMdiFormMain(servizi);
    f->resize(1500, 950);
    f->show();
    auto* w = calcolato(3, false);
    const QString nome =
        QString::fromStdString((officetest::outputDir() / "relazione_english_tag3").string());
    rispondi(w, nome);
    {
        ui::ScopedMsgResponder risposte;
        f->mnuFileWord->trigger();
    }
    const std::string salvato = QString(nome + QStringLiteral(".docx")).toStdString();
    const auto v = qextest::leggiFile(salvato);
    EXPECT_EQ(qextest::cella(v, 4, 1, 2), "Building size");
    for (const char* italiano : {"Dimensioni", "Frequenza", "Progetto", "Cliente", "Tecnico"})
        EXPECT_EQ(v.testo.find(italiano), std::string::npos) << italiano;
    officetest::expectInPdf(salvato, {"Building size", "Time term 10 lg(T / 0.5 s): 0.0 dB"}, {"Dimensioni"});
    officetest::checkPdf(salvato, guastiPagine);
    EXPECT_EQ(pagine::elenco(pagine::guastiImmagini(salvato)), "");
}

} // namespace

namespace {

// What a child run writes for each window: its Word report and the texts of its result boxes and grid.
constexpr const char* kCartellaFiglio = "QEX_VISTE_OUT";

const std::pair<int, bool> kFinestre[] = {{0, false}, {1, false}, {2, false}, {2, true},
                                          {3, false}, {3, true},  {4, false}, {4, true}};

QStringList testiRisultati(const FormCalcolo& w) {
    QStringList t;
    for (QLineEdit* box : {w.TextRisultato, w.TextRisultatoFondo, w.TextRisulLivelloFondo})
        if (box)
            t << box->text();
    for (const auto& [i, box] : w.TextRisulLivello)
        t << box->text();
    if (w.MSFlexGridRisultati)
        for (int r = 0; r < w.MSFlexGridRisultati->rowCount(); ++r)
            for (int c : {1, 2})
                t << w.MSFlexGridRisultati->item(r, c)->text();
    return t;
}

} // namespace

// Run by the test below in a child process under a given LANG; skipped on its own.
TEST_F(Word, ChildRunWritesEveryWindowsViews) {
    const QString cartella = qEnvironmentVariable(kCartellaFiglio);
    if (cartella.isEmpty())
        GTEST_SKIP() << "made by SameReportsUnderEverySystemLocale";
    for (const auto& [tipo, potenza] : kFinestre) {
        auto* w = calcolato(tipo, potenza);
        const QString nome = cartella + QStringLiteral("/tag") + w->Tag;
        rispondi(w, nome);
        ui::ScopedMsgResponder risposte;
        f->EsportaWordFormCorrente();
        ASSERT_TRUE(QFile::exists(nome + QStringLiteral(".docx"))) << nome.toStdString();
        QFile testi(nome + QStringLiteral(".txt"));
        ASSERT_TRUE(testi.open(QIODevice::WriteOnly));
        testi.write(testiRisultati(*w).join(u'\n').toUtf8());
    }
}

// One project's window results and Word reports, made under three system locales in child
// processes (Qt reads LANG itself): the same texts under each, Italian as the message table,
// the window's numbers in the report as LibreOffice reads it, and the single-number results
// worked out here from the inputs.
TEST_F(Word, SameReportsUnderEverySystemLocale) {
    if (!qEnvironmentVariable(kCartellaFiglio).isEmpty())
        GTEST_SKIP();
    const QStringList lingue = testsupport::langDiProva();
    // Kept to the end of the run, when LibreOffice reads the reports.
    const QString base = QString::fromStdString((officetest::outputDir() / "lang").string());
    for (const QString& lang : lingue) {
        const QString cartella = base + QLatin1Char('/') + lang;
        ASSERT_TRUE(QDir().mkpath(cartella));
        const auto figlio = testsupport::casoSottoLang(
            lang, QStringLiteral("Word.ChildRunWritesEveryWindowsViews"), kCartellaFiglio, cartella);
        ASSERT_TRUE(figlio.finito);
        ASSERT_EQ(figlio.codice, 0) << lang.toStdString() << "\n" << figlio.uscita.toStdString();
    }
    auto leggiTesto = [](const QString& p) {
        QFile file(p);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll())
                                              : QStringLiteral("<missing>");
    };
    const QString primo = base + QLatin1Char('/') + lingue[0];
    for (const auto& [tipo, potenza] : kFinestre) {
        const QString tag = QString::number(potenza ? -tipo : tipo);
        SCOPED_TRACE("Tag " + tag.toStdString());
        const QString nome = QStringLiteral("/tag") + tag;
        const auto riferimento =
            qextest::leggiFile(QString(primo + nome + QStringLiteral(".docx")).toStdString());
        const QString finestra = leggiTesto(primo + nome + QStringLiteral(".txt"));
        // Italian: a decimal comma, never a point, in the window's results.
        EXPECT_FALSE(finestra.contains(QLatin1Char('.'))) << finestra.toStdString();
        for (qsizetype k = 1; k < lingue.size(); ++k) {
            const QString altra = base + QLatin1Char('/') + lingue[k];
            const auto v = qextest::leggiFile(QString(altra + nome + QStringLiteral(".docx")).toStdString());
            EXPECT_EQ(v.testo, riferimento.testo) << lingue[k].toStdString();
            EXPECT_EQ(v.tabelle, riferimento.tabelle) << lingue[k].toStdString();
            EXPECT_EQ(leggiTesto(altra + nome + QStringLiteral(".txt")), finestra) << lingue[k].toStdString();
        }
        // Every number the window shows is in the report as LibreOffice reads it.
        std::vector<std::string> numeri;
        for (const QString& t : finestra.split(u'\n'))
            if (!t.isEmpty())
                numeri.push_back(t.toStdString());
        // Worked out here: A = 0.16 x 40 / 0.5 = 12.8 m²; L'2 = 85 - 52 + 10 lg(10 / 12.8) = 31.93,
        // with 25 dB(A) of background 10 lg(10^3.193 + 10^2.5) = 32.73. The facade: 70 - (40 - 1) = 31.0
        // and 70 - (40 - 4) = 34.0, with 20 dB(A) 31.33 and 34.18.
        if (tipo == 0) {
            const double L2 = 85 - 52 + 10 * std::log10(10 / (0.16 * 40 / 0.5));
            const double fondo = 10 * std::log10(std::pow(10, L2 / 10) + std::pow(10, 2.5));
            for (double v : {L2, fondo})
                numeri.push_back(runtime::formatValue(v, 1, runtime::NumberLanguage::Italian) + " dB(A)");
            EXPECT_EQ(numeri[0], "31,9");
            EXPECT_EQ(numeri[1], "32,7");
        } else if (tipo == 2 && !potenza) {
            for (const char* v : {"31,0", "34,0", "31,3", "34,2"})
                numeri.push_back(std::string(v) + " dB(A)");
            EXPECT_EQ(finestra.split(u'\n').mid(0, 4), QStringList({"31,0", "34,0", "31,3", "34,2"}));
        }
        // The terms a reader redoes the level with: A = 0.16 x 40 / 0.5 = 12.80 m² beside the rooms;
        // 10 lg(0.5 / 0.5) = 0.0 dB beside the building; the distance the sound power spreads over.
        if (tipo <= 1) {
            numeri.emplace_back("Assorbimento A = 0,16 V / T:");
            numeri.emplace_back("12,80 m²");
        } else {
            numeri.emplace_back("Termine del tempo 10 lg(T / 0,5 s): 0,0 dB");
        }
        // Source 2 m high, 5 m before the facade; the point 5 m high, 10 m aside:
        // r = √((2 - 5)² + 10² + (5 - 2)²) = √118 = 10.86 m.
        if (potenza) {
            numeri.emplace_back("Distanza r sorgente – punto a 2 m [m]:");
            numeri.emplace_back("10,86");
        }
        officetest::expectInPdf(QString(primo + nome + QStringLiteral(".docx")).toStdString(), numeri);
    }
}
