/*
 * Drives the main frame of Qex as a user would, through its commands, toolbar, project files,
 * imports and dialogs, and checks windows, files and message boxes against expected values. The
 * fixture writes a configuration file into a temporary program folder, starts a frame on fake
 * services and answers its file dialogs from two strings that a test may change at any moment.
 * Modal dialogs are played by callbacks, and message boxes are recorded by a responder that a test
 * creates before the action it watches. Many checks rest on the active window, since calculating,
 * saving and importing act on the window opened last. Two tests near the end cover the start that
 * waits for the first paint, and one checks the 3D view's wheel and label placing without a frame.
 */
#include "common/moduletoolbarcolor.h"
#include "common/traduzioni_qt.h"
#include "common/zumarocommonmodule.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/mnemonics.h"
#include "platform/ui/numbers.h"
#include "platform/ui/toolbar.h"
#include "qex/window/dialoghi.h"
#include "qex/window/formcalcolo.h"
#include "qex/window/mdiformmain.h"
#include "qex/window/vistastanza.h"
#include "righe/qex.h"
#include "tests/qex_window/formcalcolo_page.h"
#include "tests/support/fake_mdi_services.h"
#include "tests/support/lingua.h"
#include "tests/support/usability.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolBar>

#include <gtest/gtest.h>

// GoogleTest finds PrintTo by the namespace of its argument, so the function must stand in the
// same one as QString, which these macros open when Qt is built inside a namespace. Without it a
// failed comparison would not show the text in readable form.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
QT_END_NAMESPACE

using namespace qex::window;

namespace {

namespace Z = ZumaroCommonModule;

// Every test gets new temporary folders and a new configuration. The frame is not started in
// SetUp, so a test can first change the language, the data folder or the files that the start will
// find.
class Frame : public ::testing::Test {
protected:
    // Opening with WriteOnly empties the file, so a test may call this again before avvia() to
    // replace what SetUp wrote. A failed ASSERT in here leaves this function only, not the test
    // that called it.
    void configura(const QString& lingua, const QString& cartellaDati) {
        QFile ini(programma.filePath(QStringLiteral("Zumaro.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(QStringLiteral("[Configurazione]\r\nLingua=%1\r\nCartellaDati=%2\r\n")
                      .arg(lingua, cartellaDati)
                      .toUtf8());
        // Closed before the program folder is set, so that the text has left the buffer and
        // whoever reads the file finds it whole.
        ini.close();
        Z::ImpostaCartellaProgramma(programma.path());
    }
    void SetUp() override { configura(QStringLiteral("Italiano"), qEnvironmentVariable("SUITE_DATA_DIR")); }
    // The program folder outlives the fixture, while the temporary folder it points to is deleted
    // with it, so it is reset.
    void TearDown() override { Z::ImpostaCartellaProgramma(QString()); }

    // Starts a frame with the configuration in force. Message boxes can appear during the start
    // itself, so a test that counts them creates its responder before this call.
    std::unique_ptr<MDIFormMain> avvia() {
        auto f = makeMdiFormMain(servizi);
        // The callbacks hold the fixture and read salvaCome and apri when a dialog is asked for,
        // not now. A test can therefore change the answer between two commands.
        servizi->onSaveFile = [this](const QString&, const QString&) { return salvaCome; };
        servizi->onOpenFile = [this](const QString&) { return apri; };
        f->resize(1000, 700);
        f->show();
        return f;
    }
    // Gives an empty string for a line past the end, so a file that came out too short fails a
    // comparison instead of reading outside the vector.
    static std::string riga(const std::vector<std::string>& r, std::size_t i) {
        return i < r.size() ? r[i] : "";
    }
    // Writes a small input file into the data folder of the test and returns its full path. A
    // failed write is reported at once and not later as a puzzling refusal by the program.
    QString file(const QString& nome, const std::vector<std::string>& righe) {
        const QString p = dati.filePath(nome);
        EXPECT_TRUE(runtime::writeTextLines(p.toStdString(), righe));
        return p;
    }

    // Two folders on purpose: programma holds the configuration, dati the files a test saves or
    // opens. Both are removed with the fixture.
    QTemporaryDir programma, dati;
    // Empty stands for a cancelled file dialog, which is also the state at the start of each test.
    QString salvaCome, apri;
    FakeMdiServices* servizi = nullptr;
};

TEST_F(Frame, StartsWithItsTextsAndCommandsOff) {
    ui::ScopedMsgResponder risposte;
    auto f = avvia();
    EXPECT_TRUE(risposte.requests().empty()); // the source database ships with its catalogue
    EXPECT_TRUE(f->DatabaseSorgentiPresente);
    EXPECT_TRUE(f->DatabaseSorgenti.Aperto());
    EXPECT_GE(f->ListaSorgenti.Count(), 1);
    EXPECT_EQ(f->windowTitle(), "ZUMAROpro - Calcolo attenuazione spettri");
    EXPECT_EQ(ui::plainCaption(f->mnuFileImportaRisultato->text()), "Importa risultati di calcolo");
    EXPECT_EQ(f->ToolbarMain->button(9)->toolTip(), "Inserisci sorgente sonora");
    // With no calculation window open there is nothing for these commands to act on. Buttons are
    // numbered from 1, and separators count, as number 5 shows.
    for (int b : {4, 6, 9, 11})
        EXPECT_FALSE(f->ToolbarMain->button(b)->isEnabled()) << b;
    for (int b : {1, 2, 3, 8})
        EXPECT_TRUE(f->ToolbarMain->button(b)->isEnabled()) << b;
    EXPECT_FALSE(f->mnuFileInfoProgetto->isEnabled());
    EXPECT_FALSE(f->mnuFileWord->isEnabled());
    EXPECT_EQ(f->ToolbarMain->style(5), ui::ButtonStyle::Separator);
    EXPECT_EQ(f->ToolbarMain->count(), 11);
}

TEST_F(Frame, ToolbarWearsThePatternOfItsPicture) {
    // The folders have to be made first, because saving an image does not create them, and the
    // picture has to be there before the frame starts.
    QDir(programma.path()).mkpath(QStringLiteral("immagine/icone"));
    QImage motivo(8, 40, QImage::Format_RGB32);
    // One colour over the whole picture, stored without loss as a bitmap, so that any pixel of the
    // brush can be compared exactly.
    motivo.fill(QColor(20, 60, 120));
    ASSERT_TRUE(motivo.save(programma.filePath(QStringLiteral("immagine/icone/Sfondo_toolbar.bmp"))));
    ui::ScopedMsgResponder risposte;
    auto f = avvia();
    const QImage trama = ModuleToolbarColor::PennelloCorrente(f->ToolbarMain->bar()).textureImage();
    // A brush without a texture gives a null image, from which no pixel may be read.
    ASSERT_FALSE(trama.isNull());
    EXPECT_EQ(trama.pixelColor(2, 2), QColor(20, 60, 120));
}

TEST_F(Frame, EnglishTextsFromTheTable) {
    // Replaces the Italian configuration of SetUp. It must come before avvia(), since the frame
    // takes its texts as it starts.
    configura(QStringLiteral("English"), qEnvironmentVariable("SUITE_DATA_DIR"));
    ui::ScopedMsgResponder risposte;
    auto f = avvia();
    EXPECT_EQ(ui::plainCaption(f->mnuFileNuovo->text()), "New");
    EXPECT_EQ(ui::plainCaption(f->mnuFileEsci->text()), "Exit");
    EXPECT_EQ(f->ToolbarMain->button(11)->toolTip(), "Run the calculation");
    EXPECT_EQ(f->ToolbarMain->button(4)->toolTip(), "Project information");
}

TEST_F(Frame, MissingMessageDatabase) {
    // The data folder is the test's own empty one, so neither the messages nor the sources are
    // found there.
    configura(QStringLiteral("Italiano"), dati.path());
    ui::ScopedMsgResponder risposte;
    auto f = avvia();
    ASSERT_EQ(risposte.requests().size(), 1u); // no source warning after it
    EXPECT_EQ(risposte.requests()[0].text, "Critical error: unable to locate messages file");
    // With no table to read from, the menus still have to carry a caption.
    EXPECT_EQ(ui::plainCaption(f->mnuFileNuovo->text()), "Nuovo");
    EXPECT_FALSE(f->DatabaseSorgentiPresente);
    // Commands still work with empty texts.
    auto* w = f->ApriNuovoCalcolo(0, false);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->NomeProgetto, "Progetto 1");
}

TEST_F(Frame, NewWindowsTypeTagNameAndSourceButton) {
    ui::ScopedMsgResponder risposte;
    auto f = avvia();
    // What ApriNuovoCalcolo is given, then what the window must show for it: its object name, its
    // tag and whether the command that inserts a source is available.
    struct Caso {
        int tipo;
        bool potenza;
        const char* classe;
        const char* tag;
        bool pulsante9;
    };
    // The tag is the type, with a minus sign when the calculation starts from the sound power:
    // type 3 gives "3" or "-3". Type 0 has no negative, so it stays "0" even when potenza is true.
    // Button 9 is off for the windows with a negative tag and for type 4 in both forms.
    const std::vector<Caso> casi{
        {1, false, "FormCalcoloAmbientiAdiacenti", "1", true},
        {0, true, "FormCalcoloAmbientiAdiacenti_Unico", "0", true},
        {2, true, "FormCalcoloFacciataIndiceUnico", "-2", false},
        {2, false, "FormCalcoloFacciataIndiceUnico", "2", true},
        {3, true, "FormCalcoloFacciataFrequenza", "-3", false},
        {3, false, "FormCalcoloFacciataFrequenza", "3", true},
        {4, true, "FormCalcoloFacciataFrequenza_Unico", "-4", false},
        {4, false, "FormCalcoloFacciataFrequenza_Unico", "4", false},
    };
    // Proposed names count the windows in the order they are opened, whatever their type, so the
    // third row must be "Progetto 3".
    int n = 1;
    for (const auto& c : casi) {
        auto* w = f->ApriNuovoCalcolo(c.tipo, c.potenza);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->objectName(), QString::fromUtf8(c.classe));
        EXPECT_EQ(w->Tag, QString::fromUtf8(c.tag));
        EXPECT_EQ(w->NomeProgetto, QStringLiteral("Progetto %1").arg(n));
        EXPECT_EQ(w->windowTitle(), QStringLiteral("ZUMAROpro - Progetto %1").arg(n));
        EXPECT_EQ(f->ToolbarMain->button(9)->isEnabled(), c.pulsante9) << c.tag;
        EXPECT_TRUE(f->ToolbarMain->button(11)->isEnabled());
        EXPECT_TRUE(f->mnuFileImportaRisultato->isEnabled());
        // A new window becomes the active one. The button checks above depend on it, because the
        // toolbar follows the active window.
        EXPECT_EQ(f->FinestraAttiva(), w);
        ++n;
    }
    // 255 is the value the type dialog leaves when it is cancelled. It must give no window and no
    // message, so the count below stays at the eight rows of the table.
    EXPECT_EQ(f->ApriNuovoCalcolo(255, false), nullptr); // a cancelled choice
    EXPECT_EQ(f->Finestre().size(), 8);
    EXPECT_TRUE(risposte.requests().empty());
}

TEST_F(Frame, SaveAndOpenRoundTrip) {
    ui::ScopedMsgResponder risposte;
    auto f = avvia();
    auto* w = f->ApriNuovoCalcolo(3, true);
    w->Set_InfoProgetto(0, QStringLiteral("All. 2"));
    w->Set_InfoProgetto(1, QStringLiteral("Ferrovia"));
    w->Set_InfoProgetto(2, QStringLiteral("Camera è nord"));
    // No extension is given here; the file read back below is prova.qexf, so the save has added
    // it.
    salvaCome = dati.filePath(QStringLiteral("prova"));
    ASSERT_TRUE(f->SalvaProgettoCorrente());
    EXPECT_TRUE(w->B_AGGIORNATO);
    EXPECT_EQ(w->parentWidget()->windowTitle(), "ZUMAROpro - prova");
    EXPECT_EQ(w->NomeProgetto, "Progetto 1"); // saving keeps the proposed name
    const auto righe = runtime::readTextLines(dati.filePath(QStringLiteral("prova.qexf")).toStdString());
    ASSERT_TRUE(righe);
    EXPECT_EQ(riga(*righe, 1), "-3");
    // Capitals are not the extension: it is added after them.
    salvaCome = dati.filePath(QStringLiteral("ALTRO.QEXF"));
    ASSERT_TRUE(f->SalvaProgettoCorrente());
    EXPECT_TRUE(QFile::exists(dati.filePath(QStringLiteral("ALTRO.QEXF.qexf"))));

    auto* letto = f->ApriProgetto(dati.filePath(QStringLiteral("prova.qexf")));
    ASSERT_NE(letto, nullptr);
    EXPECT_EQ(letto->Tag, "-3");
    // An opened project is named after its file without the extension, unlike the window that
    // saved it, which keeps its proposed name.
    EXPECT_EQ(letto->NomeProgetto, "prova");
    // A reopened window is captioned like a new one.
    EXPECT_EQ(letto->windowTitle(), "ZUMAROpro - prova");
    EXPECT_EQ(letto->parentWidget()->windowTitle(), "ZUMAROpro - prova");
    // The accented letter shows that the text passes through the file's encoding and back
    // unchanged.
    EXPECT_EQ(letto->Get_InfoProgetto(2), "Camera è nord");
    EXPECT_EQ(letto->DatiProgetto().geometria, w->DatiProgetto().geometria);
    auto* ancora = f->ApriProgetto(dati.filePath(QStringLiteral("prova.qexf")));
    ASSERT_NE(ancora, nullptr); // the same file twice: two windows
    EXPECT_EQ(ancora->NomeProgetto, "prova");
    EXPECT_TRUE(risposte.requests().empty());
}

// An area or volume typed in the window is what the calculation and the report
// use, so it is what the file keeps and what comes back on reopening, not the
// value the room drawing was last built from.
TEST_F(Frame, TypedAreaAndVolumeAreSavedAsComputed) {
    // One row: the texts typed, the numbers expected in the file and the result expected on
    // screen, which uses the Italian decimal comma.
    struct Caso {
        const char* area;
        const char* volume;
        float areaSalvata, volumeSalvato;
        const char* risultato; // 90 - 50 + 10 lg(S / (0.16 V / 0.5 s))
    };
    const Caso casi[] = {
        {"10", "5", 10, 5, "48,0"},      // A = 1.6 m²: 47.96 dB
        {"2,5", "40", 2.5f, 40, "32,9"}, // A = 12.8 m²: 32.91 dB
        {"10", "40", 10, 40, "38,9"},    // A = 12.8 m²: 38.93 dB
    };
    ui::ScopedMsgResponder risposte;
    auto f = avvia();
    int n = 0;
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.area) + " m², " + c.volume + " m³");
        auto* w = f->ApriNuovoCalcolo(0, false);
        // Bound to the window just opened. The same window is the active one, so EseguiCalcolo and
        // SalvaProgettoCorrente act on the boxes filled here.
        fixture::FormCalcoloPage pagina(*w);
        pagina.typeRw(QStringLiteral("50"));
        pagina.typeReverberationTime(QStringLiteral("0.5"));
        pagina.typeSourceLevelA(QStringLiteral("90"));
        pagina.typeBackgroundLevel(QStringLiteral("30"));
        pagina.typeArea(QString::fromLatin1(c.area));
        pagina.typeVolume(QString::fromLatin1(c.volume));
        f->EseguiCalcolo();
        ASSERT_EQ(pagina.result(), QString::fromLatin1(c.risultato));
        // A separate file for each row, so no save has to replace the file of the row before.
        salvaCome = dati.filePath(QStringLiteral("volume%1").arg(++n));
        const QString percorso = salvaCome + QStringLiteral(".qexf");
        ASSERT_TRUE(f->SalvaProgettoCorrente());
        const auto righe = runtime::readTextLines(percorso.toStdString());
        ASSERT_TRUE(righe);
        // Area and volume are the 9th and 10th numbers after "GEOM".
        EXPECT_FLOAT_EQ(std::stof(riga(*righe, 11)), c.areaSalvata);
        EXPECT_FLOAT_EQ(std::stof(riga(*righe, 12)), c.volumeSalvato);

        auto* letto = f->ApriProgetto(percorso);
        ASSERT_NE(letto, nullptr);
        fixture::FormCalcoloPage riaperta(*letto);
        // A box left empty or unreadable becomes -1, which no expected area or volume equals.
        EXPECT_FLOAT_EQ(runtime::parseSingle(riaperta.area().toStdString()).value_or(-1), c.areaSalvata);
        EXPECT_FLOAT_EQ(runtime::parseSingle(riaperta.volume().toStdString()).value_or(-1), c.volumeSalvato);
        // The reopened window is now the active one. Calculating again shows that the file holds
        // enough to give the same result, and not just the same two boxes.
        f->EseguiCalcolo();
        EXPECT_EQ(riaperta.result(), QString::fromLatin1(c.risultato));
    }
    EXPECT_TRUE(risposte.requests().empty());
}

TEST_F(Frame, FailedSaveReportsAndStaysUnsaved) {
    auto f = avvia();
    auto* w = f->ApriNuovoCalcolo(0, false);
    // A change by the user, so that the window has something unsaved before the save is tried.
    w->TextRw->setText(QStringLiteral("50"));
    // A file next to the target. It is read again at the end to show that a failed save leaves its
    // neighbours alone.
    const QString vecchio = file(QStringLiteral("vecchio.qexf"), {"contenuto precedente"});
    // A folder where the file should be: the write fails.
    QDir(dati.path()).mkdir(QStringLiteral("cartella.qexf"));
    // A folder cannot be opened as a file for writing, so the save fails without any need for a
    // full disk or special access rights.
    salvaCome = dati.filePath(QStringLiteral("cartella.qexf"));
    ui::ScopedMsgResponder risposte;
    EXPECT_FALSE(f->SalvaProgettoCorrente());
    ASSERT_EQ(risposte.requests().size(), 1u);
    EXPECT_EQ(risposte.requests()[0].icon, ui::MsgIcon::Critical);
    // A folder is no earlier file: nothing was created.
    EXPECT_TRUE(
        risposte.requests()[0].text.startsWith(f->Messaggi(qex::riga::kImpossibileSalvareProgettoNuovo)));
    // The window must still count as changed. If the flag were set here, closing it would ask
    // nothing and the work would be lost.
    EXPECT_FALSE(w->B_AGGIORNATO);
    salvaCome.clear(); // cancelled dialog
    EXPECT_FALSE(f->SalvaProgettoCorrente());
    // writeTextLines ends each line with a carriage return and a line feed, hence the ending
    // compared here.
    EXPECT_EQ(runtime::readTextFile(vecchio.toStdString()).value(), "contenuto precedente\r\n");
}

// A save that fails says that an earlier file is unchanged only when there was
// one: a new file (a missing folder, a full disk) was just not created.
TEST_F(Frame, AFailedSaveOfANewFileDoesNotSpeakOfAnEarlierOne) {
    auto f = avvia();
    auto* w = f->ApriNuovoCalcolo(0, false);
    w->TextRw->setText(QStringLiteral("50"));
    // The folder in this path does not exist and the save is not expected to create it, so the
    // write fails before any file is made.
    salvaCome = dati.filePath(QStringLiteral("assente/nuovo.qexf"));
    {
        ui::ScopedMsgResponder risposte;
        EXPECT_FALSE(f->SalvaProgettoCorrente());
        ASSERT_EQ(risposte.requests().size(), 1u);
        EXPECT_TRUE(
            risposte.requests()[0].text.startsWith(f->Messaggi(qex::riga::kImpossibileSalvareProgettoNuovo)));
        // The text about an earlier file must not appear anywhere in the message, not merely be
        // absent from its beginning.
        EXPECT_FALSE(
            risposte.requests()[0].text.contains(f->Messaggi(qex::riga::kImpossibileSalvareProgettoFile)));
    }
    EXPECT_FALSE(QFileInfo::exists(salvaCome));
}

// In each language the frame, its menus and toolbar tips and a window of
// every calculation type hold no word of the other language.
TEST_F(Frame, EveryWindowSpeaksOneLanguage) {
    for (const char* lingua : {"Italiano", "English"}) {
        // Each round rewrites the configuration and starts its own frame, which is destroyed at
        // the end of the round, before the next language is set.
        configura(QString::fromLatin1(lingua), qEnvironmentVariable("SUITE_DATA_DIR"));
        Z::CaricaTraduzioniQt(QString::fromLatin1(lingua)); // as the program's start does
        ui::ScopedMsgResponder risposte;
        auto f = avvia();
        QStringList testi = testsupport::testiVisibili(f.get());
        for (int tipo = 0; tipo <= 4; ++tipo)
            for (bool potenza : {false, true}) {
                // Types 0 and 1 are opened once, since the start from the sound power is a variant
                // of the facade types. That gives 2 + 3 x 2 = 8 windows for each language.
                if (potenza && tipo <= 1)
                    continue;
                auto* w = f->ApriNuovoCalcolo(tipo, potenza);
                ASSERT_NE(w, nullptr);
                testi << testsupport::testiVisibili(w);
            }
        // Read a second time because opening windows changes the frame's title, commands and
        // menus; the first reading had no window open.
        testi << testsupport::testiVisibili(f.get());
        testsupport::fotografaLingua(f.get(), QStringLiteral("qex_%1.png").arg(QString::fromLatin1(lingua)));
        // Message boxes are texts of the program too, so those shown meanwhile go through the same
        // check.
        for (const auto& r : risposte.requests())
            testi << QStringLiteral("box: ") + r.text;
        const QStringList altre = testsupport::testiDellAltraLingua(testi, QString::fromLatin1(lingua));
        EXPECT_TRUE(altre.isEmpty()) << lingua << ":\n" << altre.join(u'\n').toStdString();
    }
}

TEST_F(Frame, DamagedProjectOpensNothing) {
    auto f = avvia();
    // Keywords are matched with their capitals, so "geom" in place of "GEOM" on the third line is
    // enough for a refusal.
    const QString geom = file(QStringLiteral("geom.qexf"), {"TIPO_CALCOLO", "0", "geom"});
    const QString corto = file(QStringLiteral("corto.qexf"), {"TIPO_CALCOLO", "0", "GEOM", " 1 "});
    ui::ScopedMsgResponder risposte;
    EXPECT_EQ(f->ApriProgetto(geom), nullptr);
    EXPECT_EQ(f->ApriProgetto(corto), nullptr);
    EXPECT_EQ(f->ApriProgetto(dati.filePath(QStringLiteral("assente.qexf"))), nullptr);
    // One message for each file and no more. A count that is off would also shift the indices used
    // below.
    ASSERT_EQ(risposte.requests().size(), 3u);
    EXPECT_TRUE(risposte.requests()[0].text.startsWith(f->Messaggi(qex::riga::kFileNonProgettoValido)));
    EXPECT_TRUE(risposte.requests()[0].text.contains(QStringLiteral("3")));
    EXPECT_TRUE(
        risposte.requests()[1].text.startsWith(f->Messaggi(qex::riga::kFileProgettoDanneggiatoNessun)));
    // The reasons in the window's language, with the line they quote.
    EXPECT_TRUE(
        risposte.requests()[0].text.endsWith(QStringLiteral("Riga 3: atteso \"GEOM\", trovato \"geom\"")))
        << risposte.requests()[0].text.toStdString();
    EXPECT_TRUE(
        risposte.requests()[1].text.endsWith(QStringLiteral("Riga 5: il file finisce prima del previsto")))
        << risposte.requests()[1].text.toStdString();
    for (const auto& r : risposte.requests())
        EXPECT_EQ(r.icon, ui::MsgIcon::Critical);
    // A refused file must not leave an empty or half-filled window behind.
    EXPECT_TRUE(f->Finestre().isEmpty());
}

TEST_F(Frame, CommandLineAndDroppedFiles) {
    ui::ScopedMsgResponder risposte;
    auto f = avvia();
    // One window saved under two names gives two valid projects. It is closed afterwards, so that
    // the counts below concern just the windows opened by the drop.
    auto* modello = f->ApriNuovoCalcolo(2, false);
    salvaCome = dati.filePath(QStringLiteral("b 10.qexf"));
    ASSERT_TRUE(f->SalvaProgettoCorrente());
    salvaCome = dati.filePath(QStringLiteral("b 9.qexf"));
    ASSERT_TRUE(f->SalvaProgettoCorrente());
    modello->parentWidget()->close();
    file(QStringLiteral("nota.txt"), {"testo"});
    // Dropped as 10, a text file, 9. The windows must open as 9 and then 10, in the order of their
    // numbers; compared letter by letter, "b 10" would come first because 1 sorts before 9. The
    // text file is passed over without a message.
    f->MDIForm_OLEDragDrop({dati.filePath(QStringLiteral("b 10.qexf")),
                            dati.filePath(QStringLiteral("nota.txt")),
                            dati.filePath(QStringLiteral("b 9.qexf"))});
    auto finestre = f->Finestre();
    ASSERT_EQ(finestre.size(), 2);
    EXPECT_EQ(finestre[0]->NomeProgetto, "b 9");
    EXPECT_EQ(finestre[1]->NomeProgetto, "b 10");
    f->MDIForm_OLEDragDrop({dati.filePath(QStringLiteral("nota.txt"))});
    EXPECT_EQ(f->Finestre().size(), 2);
    // The quotes keep the space in the name from splitting the path, and what follows the tab is
    // ignored. This file is already open in a window, and still a further one is opened.
    f->LeggiRigaComando(QStringLiteral("\"") + dati.filePath(QStringLiteral("b 9.qexf")) +
                        QStringLiteral("\"\taltro"));
    EXPECT_EQ(f->Finestre().size(), 3);
    f->LeggiRigaComando(dati.filePath(QStringLiteral("nota.txt")));
    EXPECT_EQ(f->Finestre().size(), 3);
    EXPECT_TRUE(risposte.requests().empty());
}

// Builds the lines of a results file between rooms, with or without bands: three lines of heading,
// two rooms with three sizes each, the partition, Rw, the frequency mark and the three project
// texts. Most values stand on the line after their label.
std::vector<std::string> fileAmb(bool bande) {
    std::vector<std::string> r{"ZUMARO 1.0", "amb", "0"};
    for (int i = 1; i <= 2; ++i)
        for (const char* k : {"LARGHEZZA", "LUNGHEZZA", "ALTEZZA"}) {
            // Room 1 measures 3 in all directions and room 2 measures 4, so the volume taken over
            // tells which room was used: 27 or 64.
            r.push_back(k + std::to_string(i));
            r.push_back(i == 1 ? " 3 " : " 4 ");
        }
    r.insert(r.end(), {"SCOSTAMENTO_PIANTA", " 0 ", "SCOSTAMENTO_LATERALE", " 0 ", "AREA_DIVISORIO", " 10 ",
                       "Rw", " 50 "});
    r.push_back(bande ? "FreqOn" : "FreqOff");
    // 21 bands with values from 40 to 60 rising by one, so that the first and the last value show
    // whether the whole list was taken in the right order.
    if (bande) {
        for (int i = 0; i < 21; ++i) {
            r.push_back("Rwi" + std::to_string(i));
            r.push_back(std::to_string(40 + i));
        }
        r.insert(r.end(), {"C", "-1", "Ctr", "-4"});
    }
    r.insert(r.end(), {"INFOPROGETTO", "Tav. 1", "Camera", "Soggiorno"});
    return r;
}

TEST_F(Frame, ImportOfBuildingResults) {
    auto f = avvia();
    // Type 1 works by bands, which is why the file without them has to be refused. The imports
    // below go to this window while it is the active one.
    auto* w = f->ApriNuovoCalcolo(1, false);
    w->Set_InfoProgetto(0, QStringLiteral("prima"));
    // A copy of the window's data, to be compared after the three refusals.
    const auto prima = w->DatiProgetto();
    const QString senza = file(QStringLiteral("senza.pqx"), fileAmb(false));
    const QString con = file(QStringLiteral("con.pqx"), fileAmb(true));
    const QString impatto =
        file(QStringLiteral("cal.pqx"), {"ZUMARO 1.0", "cal", "INFOPROGETTO", "a", "b", "c"});
    auto corto = fileAmb(true);
    corto.resize(50);
    const QString rotto = file(QStringLiteral("rotto.pqx"), corto);
    {
        ui::ScopedMsgResponder risposte;
        f->ApriRisultati(senza);
        f->ApriRisultati(impatto);
        f->ApriRisultati(rotto);
        // One message for each refused file, in the order of the calls: no bands, wrong kind of
        // calculation, file cut short.
        ASSERT_EQ(risposte.requests().size(), 3u);
        EXPECT_EQ(risposte.requests()[0].text,
                  f->Messaggi(qex::riga::kFileNonContieneRisultatiBandeFrequenzaNonPuo));
        EXPECT_TRUE(
            risposte.requests()[1].text.startsWith(f->Messaggi(qex::riga::kFileContieneCalcoloCalpestio)));
        EXPECT_TRUE(risposte.requests()[2].text.startsWith(
            f->Messaggi(qex::riga::kFileRisultatiIncompletoDanneggiato)));
        EXPECT_TRUE(
            risposte.requests()[2].text.contains(QStringLiteral("il file finisce prima del previsto")))
            << risposte.requests()[2].text.toStdString();
        EXPECT_EQ(w->Get_InfoProgetto(0), "prima"); // nothing was taken
        // The cut file contains 13 good bands before its end. None of them may have reached the
        // window: a file is taken whole or not at all.
        EXPECT_EQ(w->DatiProgetto().blocchi[0].valori, prima.blocchi[0].valori);
    }
    ui::ScopedMsgResponder risposte;
    f->ApriRisultati(con);
    EXPECT_TRUE(risposte.requests().empty());
    const auto dopo = w->DatiProgetto();
    EXPECT_EQ(dopo.blocchi[0].valori.front(), "40.0"); // one decimal, as taken over
    EXPECT_EQ(dopo.blocchi[0].valori.back(), "60.0");
    EXPECT_FLOAT_EQ(dopo.geometria[9], 64.0f); // receiving volume from room 2: 4 x 4 x 4
    EXPECT_TRUE(dopo.affiancati);
    EXPECT_EQ(w->Get_InfoProgetto(0), "Tav. 1");
    // The file carries three texts for the window's four. They go to places 0, 2 and 3, and place
    // 1 is left empty.
    EXPECT_EQ(w->Get_InfoProgetto(1), "");
    EXPECT_EQ(w->Get_InfoProgetto(2), "Camera");
    EXPECT_EQ(w->Get_InfoProgetto(3), "Soggiorno");
    // An import is a change like one made by hand, so the window must ask to be saved on closing.
    EXPECT_FALSE(w->B_AGGIORNATO);
    // A facade window refuses a file between rooms.
    f->ApriNuovoCalcolo(3, false);
    f->ApriRisultati(con);
    ASSERT_EQ(risposte.requests().size(), 1u);
    EXPECT_EQ(risposte.requests()[0].text, f->Messaggi(qex::riga::kFileContieneCalcoloAmbienti));
}

// Fault mended: a facade calculated by single numbers carries no C and Ctr, which
// were taken as 0, so the level "with Ctr" of a 4-20-4 window (Ctr -4) came out
// equal to the one "with C", about 4 dB low. They show as unknown, and the
// calculation asks for them by name; typed, they give levels 3 dB apart (C -1, Ctr -4).
TEST_F(Frame, AFacadeBySingleNumbersLeavesItsAdaptationTermsUnknown) {
    auto f = avvia();
    auto* w = f->ApriNuovoCalcolo(2, false);
    fixture::FormCalcoloPage p(*w);
    p.typeReverberationTime(QStringLiteral("0.5"));
    p.typeBackgroundLevel(QStringLiteral("20"));
    p.typeSourceLevelA(QStringLiteral("70"));
    // A facade file with a single index and no bands. It has no lines for the two adaptation
    // terms, which is the case under test.
    const QString indici =
        file(QStringLiteral("indici.pqx"), {"ZUMARO 1.0", "fac", "D2mntw", " 41 ", "FreqOff", "INFOPROGETTO",
                                            "Tav. 2", "Camera", "Strada"});
    ui::ScopedMsgResponder risposte;
    f->ApriRisultati(indici);
    ASSERT_TRUE(risposte.requests().empty()) << risposte.requests().front().text.toStdString();
    EXPECT_EQ(w->TextD2mntw->text(), "41");
    for (int i = 0; i < 2; ++i) {
        // The box itself stays empty and the words are its placeholder, so nothing that reads the
        // box can take them for a value.
        EXPECT_EQ(w->TextCorrezione[i]->text(), "") << i;
        EXPECT_EQ(w->TextCorrezione[i]->placeholderText(), f->Messaggi(qex::riga::kTermineNonNoto)) << i;
    }
    f->EseguiCalcolo();
    // Both missing terms are named in a single message, so the user does not have to calculate
    // twice to learn of the second.
    ASSERT_EQ(risposte.requests().size(), 1u);
    EXPECT_TRUE(risposte.requests()[0].text.contains(f->Messaggi(qex::riga::kAdattamentoCNonNoto)))
        << risposte.requests()[0].text.toStdString();
    EXPECT_TRUE(risposte.requests()[0].text.contains(f->Messaggi(qex::riga::kAdattamentoCtrNonNoto)))
        << risposte.requests()[0].text.toStdString();
    // A refused calculation leaves no level on show, neither with C nor with Ctr.
    EXPECT_EQ(p.level(0), "");
    EXPECT_EQ(p.level(1), "");
    w->TextCorrezione[0]->setText(QStringLiteral("-1"));
    w->TextCorrezione[1]->setText(QStringLiteral("-4"));
    f->EseguiCalcolo();
    // Still the one message from before: with both terms typed, the second calculation asks for
    // nothing.
    ASSERT_EQ(risposte.requests().size(), 1u) << risposte.requests().back().text.toStdString();
    const auto conC = runtime::parseNumber(p.level(0).toStdString()),
               conCtr = runtime::parseNumber(p.level(1).toStdString());
    ASSERT_TRUE(conC && conCtr) << p.level(0).toStdString() << " " << p.level(1).toStdString();
    // A lower term means less insulation and so a higher level inside: -1 - (-4) = 3 dB in favour
    // of the level with Ctr. Both levels are read back from their displayed text, hence the
    // tolerance.
    EXPECT_NEAR(*conCtr - *conC, 3.0, 0.051);
}

TEST_F(Frame, ExitWithCancelKeepsTheProgram) {
    auto f = avvia();
    auto* w = f->ApriNuovoCalcolo(0, false);
    // Makes the window unsaved, which is what brings up the question on leaving.
    w->TextRw->setText(QStringLiteral("50"));
    {
        // The responder is given its answer in advance. Cancel has to stop the whole exit, so the
        // frame and its window are checked after it.
        ui::ScopedMsgResponder risposte(std::vector<ui::MsgResult>{ui::MsgResult::Cancel});
        f->mnuFileEsci_Click();
        ASSERT_EQ(risposte.requests().size(), 1u);
        EXPECT_EQ(risposte.requests()[0].buttons, ui::MsgButtons::YesNoCancel);
        EXPECT_TRUE(risposte.requests()[0].text.startsWith(QStringLiteral("Progetto 1 - ")));
    }
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->Finestre().size(), 1);
    {
        ui::ScopedMsgResponder risposte(std::vector<ui::MsgResult>{ui::MsgResult::No});
        f->mnuFileEsci_Click();
    }
    // Qt puts off the deletion of closed windows until the event loop returns, and no loop runs
    // here. Sending these events by hand completes it before the list of windows is read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(f->Finestre().isEmpty());
    // With the last window gone, the commands that need one are off again, as at the start.
    EXPECT_FALSE(f->ToolbarMain->button(11)->isEnabled());
    EXPECT_FALSE(f->mnuFileImportaRisultato->isEnabled());
}

// As the program starts: the frame shown maximised, a project named on the
// command line, then the event loop. Nothing was changed: closing asks nothing.
TEST_F(Frame, AProjectOpenedFromTheCommandLineClosesWithoutAQuestion) {
    // A room window, a facade window and a facade window from the sound power: the sign gives
    // potenza and the rest the type.
    for (int tag : {0, 2, -2}) {
        SCOPED_TRACE(tag);
        // Adding 10 gives the names "avvio 10", "avvio 12" and "avvio 8", all different and
        // without a minus sign.
        salvaCome = dati.filePath(QStringLiteral("avvio %1").arg(tag + 10));
        {
            ui::ScopedMsgResponder risposte;
            // This frame lives only inside the block, so the project is opened below by a program
            // that shares no window with the one that saved it.
            auto modello = avvia();
            auto* w = modello->ApriNuovoCalcolo(tag < 0 ? -tag : tag, tag < 0);
            ASSERT_NE(w, nullptr);
            // Values of the user's, not the new window's own: reading them fills the boxes.
            (tag == 0 ? w->TextRw : w->TextD2mntw)->setText(QStringLiteral("47"));
            w->TextLpA->setText(QStringLiteral("71"));
            ASSERT_TRUE(modello->SalvaProgettoCorrente());
        }
        FakeMdiServices* altri = nullptr;
        auto f = makeMdiFormMain(altri);
        f->showMaximized();
        f->LeggiRigaComando(salvaCome + QStringLiteral(".qexf"));
        // Opening and maximising leave events waiting in the queue. They are let through before
        // the check, because a late one could mark the window as changed.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        ASSERT_EQ(f->Finestre().size(), 1);
        // Filling the boxes from the file must not count as typing.
        EXPECT_TRUE(f->Finestre()[0]->B_AGGIORNATO);
        // "No" to a save question, should one come: nothing is written.
        ui::ScopedMsgResponder risposte(std::vector<ui::MsgResult>{ui::MsgResult::No});
        f->mnuFileEsci_Click();
        EXPECT_TRUE(risposte.requests().empty()) << risposte.requests()[0].text.toStdString();
    }
}

TEST_F(Frame, ProjectInformationOfAFacadeWindowHasThreeTexts) {
    ui::ScopedMsgResponder risposte;
    auto f = avvia();
    auto* w = f->ApriNuovoCalcolo(2, false);
    w->Set_InfoProgetto(3, QStringLiteral("resta"));
    // The second argument says whether the fourth text is in use; a facade has three. The first is
    // the source of the dialog's messages.
    FormInfoProgetto d([&](int n) { return f->Messaggi(n); }, false, f.get());
    EXPECT_TRUE(d.TextInfoProgetto[3]->isHidden());
    EXPECT_FALSE(d.TextInfoProgetto[3]->isEnabled());
    // Writes into the fourth box as well, although it is hidden. The saved texts must have it
    // empty all the same.
    for (int i = 0; i < 4; ++i)
        d.TextInfoProgetto[i]->setText(QString::number(i));
    d.SalvaInfoProgetto();
    EXPECT_EQ(d.TestiSalvati, (std::array<QString, 4>{"0", "1", "2", ""}));
    EXPECT_TRUE(d.confermato);
}

// The project-information dialog runs through the frame's services: the texts
// confirmed go to the active window, a cancel after Enter changes nothing.
TEST_F(Frame, ProjectInformationGoesToTheActiveWindowOnlyWhenConfirmed) {
    ui::ScopedMsgResponder risposte;
    auto f = avvia();
    auto* w = f->ApriNuovoCalcolo(0, false);
    ASSERT_NE(w, nullptr);
    const std::array<const char*, 4> testi{"A-12", "Impianto", "Camera", "Locale tecnico"};
    // Takes the place of running the dialog: the frame hands it over, the callback acts as the
    // user and returns, and the frame then goes on with what the dialog holds.
    servizi->onModal = [&](QDialog& d) {
        auto* info = dynamic_cast<FormInfoProgetto*>(&d);
        EXPECT_NE(info, nullptr);
        // ASSERT cannot be used here, since it returns without a value and this function must
        // return a number. The expectation reports the failure and this line avoids the null
        // pointer.
        if (!info)
            return 0;
        for (int i = 0; i < 4; ++i)
            info->TextInfoProgetto[i]->setText(QString::fromUtf8(testi[static_cast<std::size_t>(i)]));
        info->CommandOk->click();
        return 0;
    };
    f->mnuFileInfoProgetto->trigger();
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(w->Get_InfoProgetto(i), QString::fromUtf8(testi[static_cast<std::size_t>(i)])) << i;
    // Records that the last dialog was confirmed. The second half of the test expects it to go
    // back to false after a cancel.
    EXPECT_TRUE(f->B_CambiaInfoProgetto);
    // Enter stores, Annulla then drops the change.
    servizi->onModal = [&](QDialog& d) {
        auto* info = dynamic_cast<FormInfoProgetto*>(&d);
        EXPECT_EQ(info->TextInfoProgetto[0]->text(), "A-12"); // filled from the window
        info->TextInfoProgetto[0]->setText(QStringLiteral("B-7"));
        // The key event goes straight to the dialog and not to a box, so the result does not
        // depend on which control has the focus.
        QKeyEvent invio(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(info, &invio);
        info->CommandAnnulla->click();
        return 0;
    };
    f->mnuFileInfoProgetto->trigger();
    // "B-7" was stored inside the dialog by Enter, but the cancel that came last decides, so the
    // window keeps its text.
    EXPECT_EQ(w->Get_InfoProgetto(0), "A-12");
    EXPECT_FALSE(f->B_CambiaInfoProgetto);
    EXPECT_TRUE(risposte.requests().empty());
}

// "Nuovo" asks the type through the frame's services and opens that window.
TEST_F(Frame, NewCalculationOpensTheTypeChosen) {
    ui::ScopedMsgResponder risposte;
    auto f = avvia();
    servizi->onModal = [](QDialog& d) {
        auto* scelta = dynamic_cast<FormSceltaCalcolo*>(&d);
        EXPECT_NE(scelta, nullptr);
        if (!scelta)
            return 0;
        // Chooses type 3 and then presses button 0, which confirms. The type must arrive both in
        // the frame's own record and in the window that opens.
        scelta->OptionTipoAttenuazione_Click(3);
        scelta->CommandScelta_Click(0);
        return 0;
    };
    f->mnuFileNuovo->trigger();
    ASSERT_NE(f->FinestraAttiva(), nullptr);
    EXPECT_EQ(f->FinestraAttiva()->Tipo(), 3);
    EXPECT_EQ(f->Input_Tipocalcolo, 3);
    EXPECT_TRUE(risposte.requests().empty());
}

TEST_F(Frame, TypeDialogChoices) {
    ui::ScopedMsgResponder risposte;
    auto f = avvia();
    FormSceltaCalcolo d([&](int n) { return f->Messaggi(n); }, f.get());
    EXPECT_EQ(d.windowTitle(), "ZUMAROpro - Scelta tipo di calcolo");
    // The tick for the sound power belongs to the facade types, so it is off until one of them is
    // chosen: type 3 turns it on and type 0 turns it off again.
    EXPECT_FALSE(d.CheckCalcoloL1->isEnabled());
    d.OptionTipoAttenuazione_Click(3);
    EXPECT_TRUE(d.CheckCalcoloL1->isEnabled());
    d.CheckCalcoloL1->setChecked(true);
    d.OptionTipoAttenuazione_Click(0);
    EXPECT_FALSE(d.CheckCalcoloL1->isEnabled());
    EXPECT_TRUE(d.CheckCalcoloL1->isChecked()); // disabling keeps the tick
    d.CommandScelta_Click(0);
    EXPECT_EQ(d.scelta, 0);
    // The kept tick is passed on even with type 0. It does no harm there: the window for type 0
    // opens with the tag "0" whether potenza is true or false.
    EXPECT_TRUE(d.potenza);
    FormSceltaCalcolo annullato([&](int n) { return f->Messaggi(n); }, f.get());
    // Button 1 cancels and leaves 255, the value for which ApriNuovoCalcolo opens nothing.
    annullato.CommandScelta_Click(1);
    EXPECT_EQ(annullato.scelta, 255);
}

TEST_F(Frame, Screenshots) {
    ui::ScopedMsgResponder risposte;
    auto f = avvia();
    f->ApriNuovoCalcolo(1, false);
    f->ApriNuovoCalcolo(3, true);
    // Tiled so that both windows can be seen in the picture instead of one covering the other.
    f->Area->tileSubWindows();
    // Pictures go next to the test program and not into the temporary folders, which are deleted
    // when the test ends.
    const QString uscita = QCoreApplication::applicationDirPath();
    EXPECT_TRUE(f->grab().save(uscita + QStringLiteral("/qex_frame.png")));
    FormSceltaCalcolo scelta([&](int n) { return f->Messaggi(n); }, f.get());
    scelta.adjustSize();
    EXPECT_TRUE(scelta.grab().save(uscita + QStringLiteral("/qex_scelta_calcolo.png")));
    FormInfoProgetto info([&](int n) { return f->Messaggi(n); }, true, f.get());
    info.adjustSize();
    EXPECT_TRUE(info.grab().save(uscita + QStringLiteral("/qex_info_progetto.png")));
}

// Tab walks the type and project-information dialogs in screen order.
TEST_F(Frame, TabMovesThroughTheDialogsInScreenOrder) {
    ui::ordinaTabDeiDialoghi(); // as the program's start does
    ui::ScopedMsgResponder risposte;
    auto f = avvia();
    // Project information is disabled without a calculation window, and its dialog would then not
    // open.
    ASSERT_NE(f->ApriNuovoCalcolo(0, false), nullptr);
    // The order is checked inside the callback, so a dialog that never opened would check nothing
    // and still pass. The count of two at the end rules that out.
    int aperti = 0;
    servizi->onModal = [&aperti](QDialog& d) {
        ++aperti;
        usability::expectTabInScreenOrder(&d, QString::fromLatin1(d.metaObject()->className()));
        return 0;
    };
    f->mnuFileNuovo->trigger();
    f->mnuFileInfoProgetto->trigger();
    EXPECT_EQ(aperti, 2);
}

} // namespace

// Runs once per language because the menu texts, and with them their mnemonic letters, come from
// the table of that language.
TEST_F(Frame, EveryMenuHasAMnemonicInBothLanguages) {
    for (const QString& lingua : {QStringLiteral("Italiano"), QStringLiteral("English")}) {
        SCOPED_TRACE(lingua.toStdString());
        configura(lingua, qEnvironmentVariable("SUITE_DATA_DIR"));
        ui::ScopedMsgResponder risposte;
        auto f = avvia();
        usability::expectMnemonics(f->menuBar());
        // The shortcuts are compared with Qt's standard keys and not with fixed letters, because
        // those keys depend on the platform.
        EXPECT_EQ(f->mnuFileApri->shortcut(), QKeySequence(QKeySequence::Open));
        EXPECT_EQ(f->mnuFleSalva->shortcut(), QKeySequence(QKeySequence::Save));
        EXPECT_EQ(f->mnuHelpTutorial->shortcut(), QKeySequence(QKeySequence::HelpContents));
        // The tooltip copied from a menu entry shows no mnemonic sign.
        EXPECT_FALSE(f->ToolbarMain->button(4)->toolTip().contains(u'&'));
    }
}

TEST_F(Frame, NewCalculationWindowsOpenInsideTheVisibleArea) {
    ui::ScopedMsgResponder risposte;
    auto f = avvia();
    f->resize(800, 600);
    QApplication::processEvents();
    // The windows stay open and types 0 and 1 come twice, so the later ones are placed in a small
    // frame that already holds several others.
    for (int tipo : {0, 1, 2, 3, 4, 0, 1}) {
        FormCalcolo* c = f->ApriNuovoCalcolo(tipo, false);
        ASSERT_NE(c, nullptr);
        QApplication::processEvents();
        auto* sub = qobject_cast<QMdiSubWindow*>(c->parentWidget());
        ASSERT_NE(sub, nullptr);
        // The geometry of a child window is given in the coordinates of this viewport, so the two
        // rectangles can be compared directly.
        const QRect area = f->Area->viewport()->rect();
        // Its top left corner is always in view; when it fits, all of it is.
        EXPECT_TRUE(area.contains(sub->geometry().topLeft())) << tipo;
        // A window larger than the area cannot be wholly in view, so for it just the corner is
        // required.
        if (sub->width() <= area.width() && sub->height() <= area.height()) {
            EXPECT_TRUE(area.contains(sub->geometry())) << tipo;
        }
    }
    usability::screenshot(f.get(), QStringLiteral("qex_main_800x600.png"));
    f->resize(1920, 1080);
    QApplication::processEvents();
    usability::screenshot(f.get(), QStringLiteral("qex_main_1920x1080.png"));
}

TEST(Vista3dQex, WheelDolliesAndLabelsDoNotOverlap) {
    qex::Vista3d v;
    v.OrbitRadius = 150;
    // Each step of the wheel changes the radius by 10: one step forward gives 150 - 10 = 140 and
    // two steps back give 160. Fifty forward would give 160 - 500, which is held at 0, so the
    // radius does not become negative.
    v.Rotella(1);
    EXPECT_FLOAT_EQ(v.OrbitRadius, 140);
    v.Rotella(-2);
    EXPECT_FLOAT_EQ(v.OrbitRadius, 160);
    v.Rotella(50);
    EXPECT_FLOAT_EQ(v.OrbitRadius, 0);

    // "10 m" anchored on "Sorgente" goes below it; one near the bottom goes above.
    std::vector<QRect> occupati;
    const QSize area(300, 200);
    const QRect sorgente = PostoLibero(QRect(100, 80, 60, 14), occupati, area);
    EXPECT_EQ(sorgente, QRect(100, 80, 60, 14));
    const QRect misura = PostoLibero(QRect(110, 85, 30, 14), occupati, area);
    EXPECT_FALSE(misura.intersects(sorgente));
    // A label is moved up or down only; its left edge stays where it was asked for.
    EXPECT_EQ(misura.left(), 110);
    // This label ends at 186 + 14 = 200, the height of the area. The second one has no line left
    // below it and must go above.
    const QRect basso1 = PostoLibero(QRect(10, 186, 40, 14), occupati, area);
    const QRect basso2 = PostoLibero(QRect(20, 186, 40, 14), occupati, area);
    EXPECT_FALSE(basso2.intersects(basso1));
    EXPECT_LT(basso2.top(), basso1.top());

    // Fault mended: the building's width ("20 m") stood over the building. A label over the drawing
    // goes to the nearest line clear of it, below before above.
    const QRect edificio(50, 40, 150, 100);
    const auto suEdificio = [&](const QRect& r) { return r.intersects(edificio); };
    std::vector<QRect> nessuno;
    // The building covers the heights 40 to 139. A label at 30 reaches down to 43 and touches it;
    // one line of 14 up, at 16, it ends at 29 and is clear, while the first clear line below is
    // much farther.
    EXPECT_EQ(PostoLibero(QRect(100, 30, 30, 14), nessuno, area, suEdificio), QRect(100, 16, 30, 14));
    // From 130 to 143 the label overlaps the lower edge; one line down, at 144, it is clear.
    EXPECT_EQ(PostoLibero(QRect(100, 130, 30, 14), nessuno, area, suEdificio), QRect(100, 144, 30, 14));
    // It ends at x = 39 and the building starts at 50, so the label is already clear and stays.
    EXPECT_EQ(PostoLibero(QRect(10, 60, 30, 14), nessuno, area, suEdificio), QRect(10, 60, 30, 14));
}

// The program's start reads the library of noise sources once the window is
// painted, then opens the project of its command line: before the paint neither
// is there; after it the window is the one the start at once makes.
TEST_F(Frame, StartReadsTheSourcesAndTheCommandLineAfterThePaint) {
    ui::ScopedMsgResponder risposte;
    // Describes the frame as lines of text, the title first and then each command with its enabled
    // and visible state, so that two ways of starting can be compared in one step.
    const auto comandi = [](const MDIFormMain& f) {
        QStringList righe{f.windowTitle()};
        for (const QAction* a : f.findChildren<QAction*>()) {
            // The frame's own commands, not those of a calculation window on its way out.
            bool finestra = false;
            // Climbs from the action's parent towards the frame. Meeting a child window on the way
            // means that the action belongs to that window and is left out.
            for (const QObject* o = a->parent(); o && o != &f; o = o->parent())
                finestra = finestra || qobject_cast<const QMdiSubWindow*>(o);
            if (!finestra)
                righe << a->text() + u' ' + (a->isEnabled() ? u'e' : u'd') + (a->isVisible() ? u'v' : u'h');
        }
        return righe;
    };
    QStringList subito;
    int sorgenti = 0;
    {
        auto f = avvia();
        // Lets the waiting events through before the description is taken, so that it shows the
        // frame at rest.
        QApplication::processEvents();
        subito = comandi(*f);
        sorgenti = f->ListaSorgenti.Count();
        f->ApriNuovoCalcolo(2, false);
        // The space in the name makes the quotes of the command line below necessary.
        salvaCome = dati.filePath(QStringLiteral("avvio 1.qexf"));
        ASSERT_TRUE(f->SalvaProgettoCorrente());
    }
    ASSERT_GE(sorgenti, 1);

    auto services = std::make_unique<FakeMdiServices>();
    // Built directly and not through avvia(), which shows the frame at once and so leaves no
    // moment to look at it before the paint.
    auto f =
        std::make_unique<MDIFormMain>(std::move(services), nullptr, MDIFormMain::Sorgenti::DopoLaPittura);
    f->resize(1000, 700);
    // Called before show(): it passes on the command line for later. The events processed next
    // bring no paint, as the frame is still hidden, so the library must remain unread.
    f->AvviaDopoLaPittura(QStringLiteral("\"") + salvaCome + QStringLiteral("\"\taltro"));
    QApplication::processEvents();
    EXPECT_EQ(f->ListaSorgenti.Count(), 0);
    EXPECT_FALSE(f->DatabaseSorgenti.Aperto());
    f->show();
    QApplication::processEvents();
    // A second round, for work that the paint itself has put in the queue.
    QApplication::processEvents();
    EXPECT_TRUE(f->DatabaseSorgentiPresente);
    EXPECT_EQ(f->ListaSorgenti.Count(), sorgenti);
    ASSERT_EQ(f->Finestre().size(), 1);
    EXPECT_EQ(f->Finestre()[0]->NomeProgetto, "avvio 1");
    // The first description was taken with no calculation window open, so this one is closed
    // before the comparison.
    f->Finestre()[0]->parentWidget()->close();
    QApplication::processEvents();
    EXPECT_EQ(comandi(*f), subito);
    EXPECT_TRUE(risposte.requests().empty());
}

// A start stopped by its message table reads no library after the paint either.
TEST_F(Frame, AStartWithoutMessagesReadsNoSourcesAfterThePaint) {
    // An empty data folder, so the start finds no message table.
    QTemporaryDir vuota;
    configura(QStringLiteral("Italiano"), vuota.path());
    ui::ScopedMsgResponder risposte;
    auto f = std::make_unique<MDIFormMain>(std::make_unique<FakeMdiServices>(), nullptr,
                                           MDIFormMain::Sorgenti::DopoLaPittura);
    // An empty command line, so there is no project to open and one message is all that may
    // appear.
    f->AvviaDopoLaPittura(QString());
    f->show();
    // Two rounds again, as in the test above, so that a reading put off until after the paint
    // would have had its chance to run.
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_FALSE(f->DatabaseSorgenti.Aperto());
    EXPECT_EQ(risposte.requests().size(), 1u); // the missing table's, no word of the library
}
