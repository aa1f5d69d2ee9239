// The noise-source manager, picker and editor in the frame, on a data folder
// of their own seeded from the built defaults.
#include "common/traduzioni_qt.h"
#include "common/zumarocommonmodule.h"
#include "platform/ui/inputs.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/numbers.h"
#include "platform/ui/toolbar.h"
#include "qex/window/formcalcolo.h"
#include "qex/window/formsorgente.h"
#include "qex/window/mdiformmain.h"
#include "qex/window/moduleutility_finestre.h"
#include "qex/window/pannellosorgente.h"
#include "qex/window/zumarocommonqex.h"
#include "tests/qex_window/sorgente_page.h"
#include "tests/support/fake_mdi_services.h"
#include "tests/support/first_run.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <optional>

// GoogleTest finds PrintTo by argument-dependent lookup, so the overload has to sit in the
// namespace of QString. These macros open that namespace when Qt is built inside one and expand to
// nothing otherwise. Without the overload a failed comparison would not show the string as plain
// quoted text.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
QT_END_NAMESPACE

using namespace qex::window;

namespace {

namespace Z = ZumaroCommonModule;

// Each test gets a fresh fixture, hence its own program folder, data folder and queue of modal
// steps. Nothing a test saves or deletes reaches the next one through the disk.
class Sorgenti : public ::testing::Test {
protected:
    // The folders are seeded first, then the program folder is set, and the texts are loaded last,
    // once the path of the messages is asked for with that folder in place. A fatal assertion here
    // leaves SetUp at once, and GoogleTest then skips the test body but still runs TearDown.
    void SetUp() override {
        const auto semina =
            seedFirstRun(qEnvironmentVariable("SUITE_DATA_DIR"), programma.path(), dati.path());
        ASSERT_TRUE(semina.errori.isEmpty());
        // QFile::copy does not create missing folders, so the path must exist before the
        // placeholder picture is copied. EditorPictureIsCopiedIntoTheDataFolder later counts on
        // this being the one file in the folder.
        QDir().mkpath(programma.filePath(QStringLiteral("immagine/sorgenti_rumore")));
        QFile::copy(qEnvironmentVariable("SUITE_BIN_DIR") +
                        QStringLiteral("/immagine/sorgenti_rumore/nondisponibile.gif"),
                    programma.filePath(QStringLiteral("immagine/sorgenti_rumore/nondisponibile.gif")));
        Z::ImpostaCartellaProgramma(programma.path());
        Z::CaricaTestiPiattaforma(Z::PercorsoMessaggi(), QStringLiteral("Italiano")); // as the start does
    }
    // Both settings are made through free functions and outlive the fixture object. Resetting them
    // keeps the next test from starting with a path to a temporary folder that is removed as soon
    // as this fixture is destroyed.
    void TearDown() override {
        ui::setInputTexts({});
        Z::ImpostaCartellaProgramma(QString());
    }

    // Builds and shows the main window on fake services, and routes each modal window to the next
    // entry of passi. Tests that change the disk before start-up, such as removing the database,
    // must do so before calling this; steps may be queued afterwards, up to the moment a window is
    // opened.
    std::unique_ptr<MDIFormMain> avvia() {
        auto f = makeMdiFormMain(servizi);
        f->resize(1000, 700);
        f->show();
        servizi->onModal = [this](QDialog& d) {
            if (!passi.empty()) {
                // The step is moved out and erased before it runs, because a step may itself open
                // a modal window and re-enter this handler. With manager, add editor and modify
                // editor queued, the manager's step is still running when the editor's step has to
                // be found at the front. Erasing afterwards would remove the wrong entry.
                auto passo = std::move(passi.front());
                passi.erase(passi.begin());
                passo(d);
            }
            // The fake always answers 0, the value of QDialog::Rejected, whatever the step did.
            // Tests that care whether an editor was accepted therefore read result() from the
            // dialog itself. A window that opens with the queue empty is simply answered with 0.
            return 0;
        };
        return f;
    }
    // Null until avvia() has run; makeMdiFormMain fills it in. Tests use it later to replace
    // onOpenFile, the answer of the file dialog.
    FakeMdiServices* servizi = nullptr;
    // What the test does in each modal window, in the order they open.
    std::vector<std::function<void(QDialog&)>> passi;

    // Texts of the first column, in the order shown, so that a test can compare both the content
    // and the order of a list at once.
    static QStringList voci(const QTreeWidget* l) {
        QStringList out;
        for (int i = 0; i < l->topLevelItemCount(); ++i)
            out << l->topLevelItem(i)->text(0);
        return out;
    }
    // Fills the whole editor from one number: band k gets livello + k and the A-weighted level
    // gets livello + 10. With 40 the bands run from 40 to 60 and the A level is 50. Different
    // values per band let a test notice bands that are swapped or shifted.
    static void riempi(FormSorgente& editor, const QString& nome, float livello, bool interna) {
        fixture::SourceEditorPage e(editor);
        e.typeName(nome);
        e.pickInside(interna);
        for (int k = 0; k <= 20; ++k)
            e.typeLevel(k, ui::singleText(livello + static_cast<float>(k)));
        e.typeLevelA(ui::singleText(livello + 10));
    }
    // The picture is written beside the test executable, and a failed write counts as a test
    // failure. The widget is resized to its contents first, so the image shows its full layout.
    void salvaPng(QWidget& w, const char* nome) {
        w.adjustSize();
        EXPECT_TRUE(
            w.grab().save(QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(nome)));
    }

    // QTemporaryDir deletes its folder when destroyed, so paths taken from these two are valid
    // only during the test.
    QTemporaryDir programma, dati;
};

TEST_F(Sorgenti, PathsOfTheCommonModule) {
    EXPECT_EQ(Z::PercorsoSorgenti(), dati.path() + QStringLiteral("/Databases/Database/DatabaseSorgenti.db"));
    EXPECT_EQ(Z::PercorsoSperimentale(),
              dati.path() + QStringLiteral("/Databases/Database/Database_sperimentale.db"));
    EXPECT_EQ(Z::TroncaAlNul(QStringLiteral("senza")), QString()); // no NUL: empty, not the text
    // The text is cut at the first NUL and what follows is dropped. Comparing with QString()
    // accepts a null and an empty string alike, since Qt treats the two as equal.
    EXPECT_EQ(Z::TroncaAlNul(QStringLiteral("abc") + QChar(0) + QStringLiteral("def")),
              QStringLiteral("abc"));
    EXPECT_EQ(Z::TroncaAlNul(QString(QChar(0))), QString());
}

TEST_F(Sorgenti, ManagerOpensOnTheFirstSourceFromToolbarButton8) {
    ui::ScopedMsgResponder risposte;
    auto f = avvia();
    ASSERT_GE(f->ListaSorgenti.Count(), 1);
    // A copy, so the expected values stay fixed whatever the windows do to the library. The
    // library counts from 1 while the tree counts from 0: Item(1) corresponds to topLevelItem(0).
    const ClassSorgente primo = *f->ListaSorgenti.Item(1);
    // Proves that the step ran. If the button opened nothing, none of the checks in the step would
    // execute and the test would otherwise pass. A fatal assertion inside the step leaves only the
    // lambda, so the flag also stays false when the window is of the wrong type.
    bool aperto = false;
    passi.push_back([&](QDialog& d) {
        auto* g = dynamic_cast<FormGestioneSorgente*>(&d);
        ASSERT_NE(g, nullptr);
        aperto = true;
        EXPECT_EQ(g->windowTitle(), "ZUMAROpro - Gestione sorgenti di rumore");
        EXPECT_EQ(g->ListViewSorgenti->topLevelItemCount(), f->ListaSorgenti.Count());
        EXPECT_EQ(g->ListViewSorgenti->currentItem(), g->ListViewSorgenti->topLevelItem(0));
        const fixture::SourcePanelPage mostrata(*g);
        EXPECT_EQ(mostrata.name(), primo.GetNomeSorgente());
        EXPECT_EQ(mostrata.kind(), primo.GetSorgenteInterna() ? "Sorgente interna" : "Sorgente esterna");
        EXPECT_EQ(mostrata.levelA(), ui::singleText(primo.GetLpA()));
        for (int k = 0; k <= 20; ++k)
            EXPECT_EQ(mostrata.level(k), ui::singleText(primo.GetLp(k))) << k;
        EXPECT_TRUE(mostrata.graphDrawn());
        EXPECT_FALSE(g->ImageSorgente->pixmap().isNull()); // the placeholder
        // A delivered source cannot be modified or deleted.
        EXPECT_FALSE(g->CommandScelta[1]->isEnabled());
        EXPECT_FALSE(g->CommandScelta[2]->isEnabled());
        EXPECT_EQ(g->CommandScelta[3]->text(), "Chiudi");
        EXPECT_TRUE(ModuleUtility::FormCaricato(g));
        salvaPng(*g, "qex_gestione_sorgenti.png");
    });
    // The trigger returns only after the modal step has finished, which is why the step may
    // capture local variables by reference.
    f->ToolbarMain->button(8)->trigger();
    EXPECT_TRUE(aperto);
    EXPECT_TRUE(risposte.requests().empty()); // no "not available yet"
}

TEST_F(Sorgenti, AddModifyAndDeleteThroughTheManager) {
    // A single Yes is scripted, meant for the one question this test expects, the confirmation of
    // the delete.
    ui::ScopedMsgResponder risposte(std::vector<ui::MsgResult>{ui::MsgResult::Yes});
    auto f = avvia();
    // The number of delivered sources is also the tree index of the source added next: with 12
    // delivered they occupy rows 0 to 11 and the new one is row 12.
    const int consegnate = f->ListaSorgenti.Count();
    FormGestioneSorgente* g = nullptr;
    // The manager: add a source.
    passi.push_back([&](QDialog& d) {
        g = dynamic_cast<FormGestioneSorgente*>(&d);
        // Opens the editor and blocks until it closes, so the second queued step runs inside this
        // call. The same happens with button 1, which uses up the third step. The queue order must
        // follow this nesting.
        g->CommandScelta_Click(0);
        // Back in the manager once the editor has saved: the new source is last, in list and library; the
        // manager still shows the source it showed.
        EXPECT_EQ(voci(g->ListViewSorgenti).last(), "Condizionatore");
        EXPECT_EQ(fixture::SourcePanelPage(*g).name(), f->ListaSorgenti.Item(1)->GetNomeSorgente());
        g->ListViewSorgenti->setCurrentItem(g->ListViewSorgenti->topLevelItem(consegnate));
        EXPECT_EQ(fixture::SourcePanelPage(*g).name(), "Condizionatore");
        EXPECT_EQ(fixture::SourcePanelPage(*g).kind(), "Sorgente interna");
        EXPECT_TRUE(g->CommandScelta[1]->isEnabled());
        EXPECT_TRUE(g->CommandScelta[2]->isEnabled());
        g->CommandScelta_Click(1);
        EXPECT_EQ(voci(g->ListViewSorgenti).last(), "Condizionatore esterno");
        // The changed name replaces the old row instead of adding another, so the count is still
        // one above the delivered ones.
        EXPECT_EQ(g->ListViewSorgenti->topLevelItemCount(), consegnate + 1);
        g->ListViewSorgenti->setCurrentItem(g->ListViewSorgenti->topLevelItem(consegnate));
        g->CommandScelta_Click(2);
        EXPECT_EQ(g->ListViewSorgenti->topLevelItemCount(), consegnate);
    });
    // The editor the add opens, filled and saved.
    passi.push_back([&](QDialog& d) {
        auto* e = dynamic_cast<FormSorgente*>(&d);
        ASSERT_NE(e, nullptr);
        // The editor's Tag tells its mode: "0" when it adds, "1" when it modifies.
        EXPECT_EQ(e->Tag, "0");
        EXPECT_EQ(fixture::SourceEditorPage(*e).level(0),
                  ui::formatNumber(0.0, "###0.0")); // "0,0" where the separator is a comma
        // These values come back in the next editor: band 3 is 40 + 3 = 43, shown with one
        // decimal, and the A level is 40 + 10 = 50, shown with two.
        riempi(*e, QStringLiteral("Condizionatore"), 40, true);
        e->CommandScelta_Click(0);
        EXPECT_EQ(e->result(), QDialog::Accepted);
    });
    // The editor, modifying: it comes filled, one decimal per band.
    passi.push_back([&](QDialog& d) {
        auto* e = dynamic_cast<FormSorgente*>(&d);
        EXPECT_EQ(e->Tag, "1");
        const fixture::SourceEditorPage pagina(*e);
        EXPECT_EQ(pagina.name(), "Condizionatore");
        EXPECT_TRUE(pagina.inside());
        EXPECT_EQ(pagina.level(3), ui::formatNumber(43.0, "###0.0"));
        EXPECT_EQ(pagina.levelA(), ui::formatNumber(50.0, "###0.00"));
        salvaPng(*e, "qex_sorgente_editor.png");
        riempi(*e, QStringLiteral("Condizionatore esterno"), 50, false);
        e->CommandScelta_Click(0);
        EXPECT_EQ(e->result(), QDialog::Accepted);
    });
    f->ApriGestioneSorgenti();
    // The pointer is only compared here, to show that the manager did open. The dialog it pointed
    // to must not be used after ApriGestioneSorgenti has returned.
    ASSERT_NE(g, nullptr);
    // The delete asked, with the source's name.
    ASSERT_EQ(risposte.requests().size(), 1u);
    // Exactly one request was recorded, so neither the add nor the modification showed a message.
    // The text carries the new name, which shows that the delete worked on the modified source.
    EXPECT_EQ(risposte.requests()[0].text, "Eliminare la sorgente Condizionatore esterno ?");
    EXPECT_EQ(f->ListaSorgenti.Count(), consegnate);
    // The database went through the same steps.
    auto nomi = f->DatabaseSorgenti.Nomi();
    ASSERT_TRUE(nomi);
    EXPECT_EQ(nomi->size(), consegnate);
}

TEST_F(Sorgenti, DeletingSelectsTheItemThatTookItsPlaceOrTheFirst) {
    // Each of the three cases asks for confirmation, so the answer comes from a function that can
    // be called repeatedly rather than from a list with a fixed number of replies.
    ui::ScopedMsgResponder risposte([](const ui::MsgRequest&) { return ui::MsgResult::Yes; });
    auto f = avvia();
    // Three user sources only.
    for (const auto& [chiave, s] : ClassSorgentiLista(f->ListaSorgenti))
        (void)f->DatabaseSorgenti.Elimina(s.GetNomeSorgente());
    // The database and the library in memory are separate stores. Emptying one leaves the other
    // untouched, so the test clears both and later fills both.
    f->ListaSorgenti = ClassSorgentiLista();
    for (const char* nome : {"A", "B", "C"}) {
        TestiSorgente t;
        t.nome = QString::fromLatin1(nome);
        for (auto& b : t.bande)
            b = QStringLiteral("50");
        t.lpa = QStringLiteral("60");
        // Saving writes to the database and returns the stored source; the insert that follows
        // puts it into the library, which the save alone is not given.
        auto s = SalvaSorgente(f->DatabaseSorgenti, t, true, {}, dati.filePath(QStringLiteral("img")));
        ASSERT_TRUE(s);
        f->InsertSorgenteSelezionata(s->GetNomeSorgente(), *s);
    }
    struct Caso {
        int cancellato;
        const char* mostrato;
        QStringList resto;
    };
    // Starting from A, B, C each time: deleting row 2 leaves A, B with A current; deleting row 1
    // leaves A, C with A current; deleting row 0 leaves B, C with B current. In all three cases
    // the current item is the first of the remaining rows.
    const std::vector<Caso> casi{{2, "A", {"A", "B"}}, {1, "A", {"A", "C"}}, {0, "B", {"B", "C"}}};
    for (const auto& c : casi) {
        passi.push_back([&](QDialog& d) {
            auto* g = dynamic_cast<FormGestioneSorgente*>(&d);
            g->ListViewSorgenti->setCurrentItem(g->ListViewSorgenti->topLevelItem(c.cancellato));
            g->EliminaSorgente();
            EXPECT_EQ(voci(g->ListViewSorgenti), c.resto) << c.cancellato;
            EXPECT_EQ(g->ListViewSorgenti->currentItem()->text(0), QString::fromUtf8(c.mostrato))
                << c.cancellato;
            EXPECT_EQ(fixture::SourcePanelPage(*g).name(), QString::fromUtf8(c.mostrato)) << c.cancellato;
        });
        // The step queued just above runs inside this call, while the case it refers to is still
        // the current one of the loop.
        f->ApriGestioneSorgenti();
        // Put the deleted one back for the next case.
        TestiSorgente t;
        t.nome = QStringList{"A", "B", "C"}.at(c.cancellato);
        for (auto& b : t.bande)
            b = QStringLiteral("50");
        t.lpa = QStringLiteral("60");
        auto s = SalvaSorgente(f->DatabaseSorgenti, t, true, {}, dati.filePath(QStringLiteral("img")));
        ASSERT_TRUE(s);
        // Rebuild the library in the order A, B, C.
        f->ListaSorgenti = ClassSorgentiLista();
        for (const char* nome : {"A", "B", "C"}) {
            // The three entries are copies of the source just saved and differ only in name. That
            // is enough, because the checks compare nothing but names.
            ClassSorgente x = *s;
            x.SetNomeSorgente(QString::fromLatin1(nome));
            f->InsertSorgenteSelezionata(x.GetNomeSorgente(), x);
        }
    }
}

// Each call to InserisciSorgente meets a different fault, and the previous one is repaired first.
// Four refusals must therefore give exactly four messages, in the order of the calls.
TEST_F(Sorgenti, EditorRefusesBadNumbersAndEmptyFieldsWithAMessage) {
    ui::ScopedMsgResponder risposte;
    auto f = avvia();
    const int prima = f->ListaSorgenti.Count();
    FormSorgente e(*f, nullptr);
    riempi(e, QStringLiteral("Voce"), 50, true);
    fixture::SourceEditorPage pagina(e);
    // The second character is the letter O. Band 0 is the 50 Hz box and the bands go up in third
    // octaves (50, 63, 80, 100, 125, 160), so band 5 is the one the message calls 160 Hz.
    pagina.typeLevel(5, QStringLiteral("5O")); // typed elsewhere and pasted past the filter
    EXPECT_FALSE(e.InserisciSorgente());
    pagina.typeLevel(5, QStringLiteral("50"));
    // Two boxes are emptied but one message is expected, for 50 Hz: the check stops at the first
    // bad box in band order.
    pagina.clearLevel(0);
    pagina.clearLevel(20);
    EXPECT_FALSE(e.InserisciSorgente());
    pagina.typeLevel(0, QStringLiteral("50"));
    pagina.typeLevel(20, QStringLiteral("50"));
    // An existing name in capitals must still count as a duplicate, so names are compared without
    // regard to case.
    pagina.typeName(f->ListaSorgenti.Item(1)->GetNomeSorgente().toUpper());
    EXPECT_FALSE(e.InserisciSorgente());
    pagina.typeName(QString());
    EXPECT_FALSE(e.InserisciSorgente());
    QStringList testi;
    for (const auto& r : risposte.requests()) {
        testi << r.text;
        EXPECT_EQ(r.title, "ZUMAROpro");
    }
    // A level is refused by its box's rule, naming the box and its text; the name by the editor.
    EXPECT_EQ(testi,
              (QStringList{"Lp [dB], 160 Hz: \"5O\" non è un numero (valori ammessi: da 0 a 200).",
                           "Lp [dB], 50 Hz: manca il valore (valori ammessi: da 0 a 200).",
                           "Esiste già una sorgente con questo nome.", "Inserire un nome per la sorgente"}));
    ASSERT_EQ(risposte.requests().size(), 4u);
    EXPECT_EQ(risposte.requests()[0].icon, ui::MsgIcon::Exclamation);
    EXPECT_EQ(risposte.requests()[3].icon, ui::MsgIcon::Critical);
    // A refused save must leave both stores alone, the library in memory and the database.
    EXPECT_EQ(f->ListaSorgenti.Count(), prima);
    EXPECT_EQ(f->DatabaseSorgenti.Nomi()->size(), prima);
}

TEST_F(Sorgenti, EditorPictureIsCopiedIntoTheDataFolder) {
    ui::ScopedMsgResponder risposte;
    auto f = avvia();
    QTemporaryDir altrove;
    QImage img(40, 30, QImage::Format_RGB32);
    img.fill(Qt::darkGreen);
    // Same base name as the placeholder but another extension, so the two pictures are distinct
    // files and the stored name must keep its .jpg.
    const QString scelta = altrove.filePath(QStringLiteral("nondisponibile.jpg"));
    ASSERT_TRUE(img.save(scelta, "JPG"));
    FormSorgente e(*f, nullptr);
    riempi(e, QStringLiteral("Musica"), 60, true);
    // The trailing spaces are deliberate: the editor must trim the path the dialog returns, as the
    // next check compares it with the bare path.
    servizi->onOpenFile = [&](const QString&) -> QString { return scelta + QStringLiteral("  "); };
    e.CommandImmagine_Click(0);
    EXPECT_EQ(e.FileImmagine, scelta);
    ASSERT_TRUE(e.InserisciSorgente())
        << (risposte.requests().empty() ? "" : risposte.requests()[0].text.toStdString());
    // The source was saved as "Musica" and is looked up in lower case, so the lookup ignores case
    // too.
    const ClassSorgente* s = f->GetSorgenteSelezionata(QStringLiteral("musica"));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->GetImmagineNome(), "nondisponibile.jpg");
    EXPECT_TRUE(QFile::exists(dati.filePath(QStringLiteral("immagine/sorgenti_rumore/nondisponibile.jpg"))));
    // The program folder is never written.
    EXPECT_EQ(
        QDir(programma.filePath(QStringLiteral("immagine/sorgenti_rumore"))).entryList(QDir::Files).size(),
        1);
    // Opened again, the editor shows and keeps that picture; "Inserisci" then
    // a cancelled dialog removes it.
    FormSorgente m(*f, nullptr);
    // A second editor in modify mode, given the saved source. It must turn the stored bare file
    // name back into a full path in the data folder.
    m.Tag = QStringLiteral("1");
    m.SetClassSorgenteCorrente(*s);
    EXPECT_EQ(m.FileImmagine, dati.filePath(QStringLiteral("immagine/sorgenti_rumore/nondisponibile.jpg")));
    // An empty path is how the file dialog reports that it was cancelled.
    servizi->onOpenFile = [](const QString&) { return QString(); };
    m.CommandImmagine_Click(0);
    EXPECT_TRUE(m.FileImmagine.isEmpty());
    EXPECT_FALSE(m.ImageSorgente->pixmap().isNull()); // the placeholder
    // A file that is no picture is said and not taken.
    const QString testo = altrove.filePath(QStringLiteral("note.jpg"));
    {
        // The inner scope closes the file, and so flushes it, before the editor tries to read it.
        // The name ends in .jpg but the content is text, so the extension alone must not be enough
        // to have it accepted.
        QFile t(testo);
        ASSERT_TRUE(t.open(QIODevice::WriteOnly));
        t.write("non un'immagine");
    }
    // NOLINTNEXTLINE(performance-no-automatic-move): captured by reference, there is nothing to move
    servizi->onOpenFile = [&](const QString&) { return testo; };
    // Counted beforehand so that the check concerns only the message from the next click, whatever
    // was recorded earlier.
    const auto prima = risposte.requests().size();
    m.CommandImmagine_Click(0);
    EXPECT_TRUE(m.FileImmagine.isEmpty());
    ASSERT_EQ(risposte.requests().size(), prima + 1);
    EXPECT_TRUE(risposte.requests().back().text.startsWith(
        QStringLiteral("Il file scelto non è un'immagine leggibile:")));
}

TEST_F(Sorgenti, FormCaricatoKnowsLiveWindowsOnly) {
    auto f = avvia();
    // A plain widget that is never shown: being loaded here means that the object exists, not that
    // it is visible or is one of the program's own windows.
    auto* w = new QWidget;
    EXPECT_TRUE(ModuleUtility::FormCaricato(w));
    EXPECT_TRUE(ModuleUtility::FormCaricato(f.get()));
    delete w;
    EXPECT_FALSE(ModuleUtility::FormCaricato(w)); // compared by identity, never dereferenced
    EXPECT_FALSE(ModuleUtility::FormCaricato(nullptr));
}

TEST_F(Sorgenti, EditorArrowKeysWrapAround) {
    auto f = avvia();
    FormSorgente e(*f, nullptr);
    e.show();
    // Gives the focus to band k, delivers the key directly to its box and returns the band that
    // has the focus afterwards. sendEvent is synchronous, so the result can be read at once. The
    // window's own focusWidget() is used because it does not need the window to be active on the
    // desktop.
    auto premi = [&](int k, int tasto) {
        e.casellaBanda(k)->setFocus();
        QKeyEvent ev(QEvent::KeyPress, tasto, Qt::NoModifier);
        QCoreApplication::sendEvent(e.casellaBanda(k), &ev);
        return e.bandaDi(e.focusWidget());
    };
    // The 21 boxes form a ring: Down from 20 goes to 0 and Up from 0 goes to 20. Return moves
    // forward, from 4 to 5.
    EXPECT_EQ(premi(20, Qt::Key_Down), 0);
    EXPECT_EQ(premi(0, Qt::Key_Up), 20);
    EXPECT_EQ(premi(4, Qt::Key_Return), 5);
    EXPECT_EQ(premi(7, Qt::Key_Up), 6);
}

TEST_F(Sorgenti, PickerListsBySideAndWritesWhatTheWindowTakes) {
    ui::ScopedMsgResponder risposte;
    auto f = avvia();
    TestiSorgente t;
    t.nome = QStringLiteral("Televisore");
    // The levels are typed with a decimal comma, from "30,5" for band 0 to "50,5" for band 20, so
    // the save must accept that form.
    for (int k = 0; k <= 20; ++k)
        t.bande[static_cast<std::size_t>(k)] = QString::number(30 + k) + QStringLiteral(",5");
    t.lpa = QStringLiteral("55,5");
    auto interna = SalvaSorgente(f->DatabaseSorgenti, t, true, {}, dati.filePath(QStringLiteral("img")));
    ASSERT_TRUE(interna);
    f->InsertSorgenteSelezionata(interna->GetNomeSorgente(), *interna);
    // The outdoor cases expect the first source of the library, so the test requires that one to
    // be outdoor. If the seeded defaults began with an indoor source, the assertion would stop the
    // test here.
    const ClassSorgente esterna = *f->ListaSorgenti.Item(1);
    ASSERT_FALSE(esterna.GetSorgenteInterna());
    // The picker opens on the first source of its side: a delivered indoor
    // source when there is one, else the one just saved.
    std::optional<ClassSorgente> primaInterna;
    for (int i = 1; i <= f->ListaSorgenti.Count() && !primaInterna; ++i)
        if (f->ListaSorgenti.Item(i)->GetSorgenteInterna())
            primaInterna = *f->ListaSorgenti.Item(i);
    ASSERT_TRUE(primaInterna.has_value());

    // One calculation window to open, with the side the picker must list and the boxes it must
    // fill there.
    struct Caso {
        int tipo;
        bool potenza;
        bool interne;
        bool bande;   // TextLp written
        bool livello; // TextLpA written
    };
    // Types 0 and 1 list indoor sources, types 2, 3 and 4 outdoor ones. Without potenza, types 1
    // and 3 take the bands and types 0, 2 and 4 take the A level. With potenza the picker still
    // opens and lists its side, but nothing is written to the window.
    const std::vector<Caso> casi{
        {0, false, true, false, true},  {1, false, true, true, false},  {2, false, false, false, true},
        {3, false, false, true, false}, {4, false, false, false, true}, {2, true, false, false, false},
        {3, true, false, false, false},
    };
    for (const auto& c : casi) {
        // A new window is opened for each case and is the one the picker must write to; windows
        // from earlier cases are not closed by the loop.
        auto* w = f->ApriNuovoCalcolo(c.tipo, c.potenza);
        ASSERT_NE(w, nullptr);
        const ClassSorgente& attesa = c.interne ? *primaInterna : esterna;
        passi.push_back([&](QDialog& d) {
            auto* p = dynamic_cast<FormSceltaSorgente*>(&d);
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(p->windowTitle(), "ZUMAROpro - Scelta sorgente di rumore");
            // The rows are identified by name, so the side of each one is looked up in the
            // library.
            for (int i = 0; i < p->ListViewSorgenti->topLevelItemCount(); ++i)
                EXPECT_EQ(f->GetSorgenteSelezionata(p->ListViewSorgenti->topLevelItem(i)->text(0))
                              ->GetSorgenteInterna(),
                          c.interne)
                    << w->Tag.toStdString();
            EXPECT_EQ(p->LabelNomeSorgente->text(), attesa.GetNomeSorgente());
            // isHidden() reads the label's own state, whereas isVisible() would also be false
            // merely because a parent is not shown.
            EXPECT_TRUE(p->LabelTipoSorgente->isHidden());
            if (c.tipo == 3 && !c.potenza)
                salvaPng(*p, "qex_scelta_sorgente.png");
            p->CommandScelta_Click(0);
        });
        f->ApriSceltaSorgente();
        // Not every window has all 21 boxes. The loop starts at the first band the window declares
        // and ends at the first index without a box, so TextLp is never read with a missing key.
        for (int k = w->PrimaBanda(); k <= 20 && w->TextLp.contains(k); ++k)
            EXPECT_EQ(w->TextLp[k]->text(), c.bande ? ui::singleText(attesa.GetLp(k)) : QString())
                << w->Tag.toStdString() << k;
        if (w->TextLpA) {
            EXPECT_EQ(w->TextLpA->text().isEmpty() ? QString() : w->TextLpA->text(),
                      c.livello ? ui::singleText(attesa.GetLpA()) : w->TextLpA->text())
                << w->Tag.toStdString();
        }
        if (w->TextLpA && c.livello) {
            EXPECT_EQ(w->TextLpA->text(), ui::singleText(attesa.GetLpA()));
        }
    }
    EXPECT_TRUE(risposte.requests().empty());
}

TEST_F(Sorgenti, WithoutTheDatabaseTheWindowsOpenEmptyAndSayWhy) {
    // Removed before avvia(), so that the main window already finds the database missing when it
    // starts.
    QFile::remove(dati.filePath(QStringLiteral("Databases/Database/DatabaseSorgenti.db")));
    ui::ScopedMsgResponder risposte;
    auto f = avvia();
    ASSERT_EQ(risposte.requests().size(), 1u); // the start-up warning
    EXPECT_EQ(risposte.requests()[0].icon, ui::MsgIcon::Exclamation);
    EXPECT_FALSE(f->DatabaseSorgentiPresente);
    passi.push_back([&](QDialog& d) {
        auto* g = dynamic_cast<FormGestioneSorgente*>(&d);
        EXPECT_EQ(g->ListViewSorgenti->topLevelItemCount(), 0);
        g->EliminaSorgente();
        g->CommandScelta_Click(0);
    });
    passi.push_back([&](QDialog& d) {
        auto* e = dynamic_cast<FormSorgente*>(&d);
        riempi(*e, QStringLiteral("Nuova"), 40, true);
        EXPECT_FALSE(e->InserisciSorgente());
    });
    // Runs both steps, the editor's nested in the manager's. Together with the start-up warning,
    // three messages must be on record afterwards.
    f->ApriGestioneSorgenti();
    ASSERT_EQ(risposte.requests().size(), 3u);
    EXPECT_EQ(risposte.requests()[1].text, "Database delle sorgenti sonore non disponibile.");
    EXPECT_EQ(risposte.requests()[2].text, "Database delle sorgenti sonore non disponibile.");
    // "Modifica" on an empty list opens the editor on an empty source.
    passi.push_back([&](QDialog& d) { dynamic_cast<FormGestioneSorgente*>(&d)->CommandScelta_Click(1); });
    passi.push_back(
        [&](QDialog& d) { EXPECT_TRUE(dynamic_cast<FormSorgente*>(&d)->TextNome->text().isEmpty()); });
    // The first run used up its steps, so the queue holds just the two new ones, again manager
    // first and editor second.
    f->ApriGestioneSorgenti();
}

// In modify mode the record to change is found by the name of the source the editor was given, not
// by the one typed. An empty source has no name to match, so the save must be refused with a
// message instead of turning into an insertion under "Nuovo nome".
TEST_F(Sorgenti, AnEmptyNameSavedAsAModificationIsNotFound) {
    ui::ScopedMsgResponder risposte;
    auto f = avvia();
    FormSorgente e(*f, nullptr);
    e.Tag = QStringLiteral("1");
    e.SetClassSorgenteCorrente(ClassSorgente());
    riempi(e, QStringLiteral("Nuovo nome"), 40, true);
    EXPECT_FALSE(e.InserisciSorgente());
    ASSERT_EQ(risposte.requests().size(), 1u);
    EXPECT_EQ(risposte.requests()[0].text,
              "Sorgente da modificare non trovata nel database: nulla è stato salvato.");
}

} // namespace
