// The Word and Excel commands of Pirn's main window driven as a user would:
// the report-information window (defaults, tick rules, Ok and Annulla, the
// layout on resize, a screenshot), and the exports from an opened project
// fixture through the menus and the toolbar, with the overwrite question.

#include "common/aggiorna_dati.h"
#include "common/zumarocommonmodule.h"
#include "pirn/window/esportazioni_finestra.h"
#include "pirn/window/form_informazioni_relazione.h"
#include "pirn/window/torbin.h"
#include "platform/office/excel.h"
#include "platform/office/package.h"
#include "platform/office/word.h"
#include "platform/ui/controlli.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/twips.h"
#include "righe/pirn.h"
#include "tests/pirn_window/app.h"
#include "tests/pirn_window/cartelle.h"
#include "tests/pirn_window/pagina_dialoghi.h"
#include "tests/pirn_window/pagina_torbin.h"
#include "tests/support/fake_export_services.h"
#include "tests/support/fake_torbin_services.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using pirn::engine::Modo;
using pirn::engine::Selezione;
using pirn::engine::TestoModo;

using namespace pirn::window;

namespace {

// The boxes a test did not look for: all but the one a Word export shows when
// its document is saved ("Documento Word creato: <file>").
std::vector<ui::MsgRequest> altre(const ui::ScopedMsgResponder& r, const dao::MessageTable& m) {
    // Only the text before the %1 placeholder is compared, so the match holds for any file name:
    // "Documento Word creato: %1" is cut to "Documento Word creato: ".
    const QString fatto = m(pirn::riga::kDocumentoWordCreato).section(QStringLiteral("%1"), 0, 0);
    std::vector<ui::MsgRequest> v;
    // Both the icon and the opening words must match before a box is dropped. A critical box is
    // therefore kept even if its text starts the same way, and a test that expects an empty list
    // still fails on it.
    for (const auto& q : r.requests())
        if (!(q.icon == ui::MsgIcon::Information && q.text.startsWith(fatto)))
            v.push_back(q);
    return v;
}

// The window is shown and pending events are run before the grab, so the picture has the final
// layout. The folder is made on demand, and a failed save fails the test that asked for the
// picture.
void salvaSchermata(QWidget& w, const QString& nome) {
    w.show();
    QApplication::processEvents();
    const QString dir = qEnvironmentVariable("SUITE_BIN_DIR") + QStringLiteral("/../screenshots");
    QDir().mkpath(dir);
    EXPECT_TRUE(w.grab().save(QDir(dir).filePath(nome)));
}

// Members are destroyed in reverse order, so the window goes before the folders it works in. The
// dialogs the tests build are locals with this window as parent, and they are gone before it is.
class InformazioniRelazione : public ::testing::Test {
protected:
    // app() comes first because Qt cannot construct a widget before the application object exists.
    void SetUp() override {
        app();
        w = std::make_unique<TORBIN>();
        w->Form_Load();
    }
    Cartelle cartelle;
    std::unique_ptr<TORBIN> w;
};

TEST_F(InformazioniRelazione, OpensOnTheDefaultsAndShowsThePairsInScreenOrder) {
    FormInformazioniGeneraliRelazione f(w->Messaggi, w->documento().st, w.get());
    EXPECT_EQ(f.windowTitle(), "ZUMAROpro - Informazioni generali relazione");
    EXPECT_EQ(ui::controlloDi<QGroupBox>(f, QStringLiteral("FrameImpianti"))->title(),
              "Interventi eseguiti sugli impianti");
    EXPECT_EQ(ui::controlloDi<QPushButton>(f, ui::nomeControllo("Command1", 0))->text(), "Annulla");
    EXPECT_EQ(ui::controlloDi<QPushButton>(f, ui::nomeControllo("Command1", 1))->text(), "Ok");
    // The captions are listed by stored pair number, not by position on screen. "Cantiere" is pair
    // 1 and "Progettista" pair 2, although pair 2 stands higher in the window.
    const std::array<const char*, 6> etichette = {
        "Committente", "Cantiere", "Progettista", "Tecnico competente in acustica", "Località", "Data"};
    const PaginaInformazioniRelazione p(f);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(p.etichetta(i), QString::fromUtf8(etichette[static_cast<std::size_t>(i)]));
        EXPECT_TRUE(p.valore(i).isEmpty());
    }
    // Pair 2 is shown second, pair 1 third.
    EXPECT_EQ(ui::controlloDi<QLineEdit>(f, ui::nomeControllo("Text2", 2))->y(), ui::twipsToPixels(1200));
    EXPECT_EQ(ui::controlloDi<QLineEdit>(f, ui::nomeControllo("Text2", 1))->y(), ui::twipsToPixels(2160));
    ASSERT_EQ(p.categorie(), 6);
    // The number of works in each category, 33 in all. Other tests index works directly, such as
    // child 4 of category 2, and rely on these counts.
    const std::array<int, 6> lavori = {5, 7, 5, 11, 3, 2};
    for (int c = 0; c < 6; ++c) {
        QTreeWidgetItem* r = p.categoria(c);
        EXPECT_EQ(r->childCount(), lavori[static_cast<std::size_t>(c)]);
        EXPECT_EQ(r->checkState(0), Qt::Unchecked);
        EXPECT_TRUE(r->font(0).bold());
        EXPECT_FALSE(r->isExpanded());
    }
    // From here on the window is only prepared for its picture: one category opened, with one of
    // its eleven works ticked.
    p.categoria(3)->setExpanded(true);
    p.categoria(3)->child(1)->setCheckState(0, Qt::Checked);
    salvaSchermata(f, QStringLiteral("pirn_informazioni_relazione.png"));
}

TEST_F(InformazioniRelazione, CaptionsTakeNoFocusNorTypingAndBrokenOnesStillOpen) {
    // A project saved with captions typed over ("x-P") opens as it is.
    w->documento().st.InfoRelazione[0][2] = "x-P";
    // The window is built after the caption is changed in the state, because the test checks what
    // it shows on opening. Row 0 of InfoRelazione holds the captions and row 1 the values, both
    // indexed by pair.
    FormInformazioniGeneraliRelazione f(w->Messaggi, w->documento().st, w.get());
    const PaginaInformazioniRelazione p(f);
    EXPECT_EQ(p.etichetta(2), QStringLiteral("x-P"));
    // The window must be visible for the Tab check below, which skips every widget that is not.
    f.show();
    std::vector<QLineEdit*> didascalie;
    didascalie.reserve(6);
    for (int i = 0; i < 6; ++i)
        didascalie.push_back(ui::controlloDi<QLineEdit>(f, ui::nomeControllo("Text2", i)));
    for (QLineEdit* c : didascalie) {
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->focusPolicy(), Qt::NoFocus);
        const QString prima = c->text();
        for (QChar k : QStringLiteral("abc")) {
            // The event carries only a character, with key code 0, and goes straight to the
            // caption without needing focus. Having no focus policy would not stop it, so this
            // tests that the field itself refuses typing.
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(k));
            QApplication::sendEvent(c, &press);
        }
        EXPECT_EQ(c->text(), prima);
    }
    // Tab goes from one value to the next, never through a caption.
    QWidget* primo = ui::controlloDi<QLineEdit>(f, ui::nomeControllo("Text1", 0));
    // Qt's focus chain is a ring, so the walk ends when it comes back to the first value. The
    // filter leaves the widgets that the Tab key would really stop at: those that accept Tab, are
    // enabled and are visible.
    for (QWidget* v = primo->nextInFocusChain(); v != primo; v = v->nextInFocusChain())
        if ((v->focusPolicy() & Qt::TabFocus) != 0 && v->isEnabled() && v->isVisible()) {
            EXPECT_EQ(std::find(didascalie.begin(), didascalie.end(), v), didascalie.end());
        }
}

TEST_F(InformazioniRelazione, CategoryAndWorkTicksFollowEachOther) {
    FormInformazioniGeneraliRelazione f(w->Messaggi, w->documento().st, w.get());
    // The page object is a temporary, but the item it returns belongs to the tree in the window
    // and stays valid as long as f does.
    QTreeWidgetItem* cat = PaginaInformazioniRelazione(f).categoria(2);
    cat->setCheckState(0, Qt::Checked);
    for (int i = 0; i < cat->childCount(); ++i)
        EXPECT_EQ(cat->child(i)->checkState(0), Qt::Checked);
    cat->setCheckState(0, Qt::Unchecked);
    for (int i = 0; i < cat->childCount(); ++i)
        EXPECT_EQ(cat->child(i)->checkState(0), Qt::Unchecked);
    // One by one: the last tick ticks the category; one untick unticks it only.
    for (int i = 0; i < cat->childCount(); ++i) {
        // The check comes before each tick, so with five works it runs with none to four of them
        // ticked. Four out of five must still leave the category unticked.
        EXPECT_EQ(cat->checkState(0), Qt::Unchecked);
        cat->child(i)->setCheckState(0, Qt::Checked);
    }
    EXPECT_EQ(cat->checkState(0), Qt::Checked);
    // Here the category loses its tick because of one work, and that change must not run back down
    // to the others. Works 0 and 4, on either side of the unticked one, are checked for this.
    cat->child(2)->setCheckState(0, Qt::Unchecked);
    EXPECT_EQ(cat->checkState(0), Qt::Unchecked);
    EXPECT_EQ(cat->child(0)->checkState(0), Qt::Checked);
    EXPECT_EQ(cat->child(4)->checkState(0), Qt::Checked);
}

TEST_F(InformazioniRelazione, OkStoresAndMarksTheProjectChangedAnnullaKeepsTheOldState) {
    w->documento().st.ProgettoSalvato = true;
    {
        // The inner scope closes the dialog before the state is read, so the checks after it see
        // what Ok stored in the project and not the contents of live controls.
        ui::ScopedMsgResponder nessuna;
        FormInformazioniGeneraliRelazione f(w->Messaggi, w->documento().st, w.get());
        PaginaInformazioniRelazione p(f);
        p.scriviEtichetta(0, QStringLiteral("Proprietario"));
        // An emptied caption is a valid choice: it is stored as an empty string and the default
        // "Località" does not come back.
        p.cancellaEtichetta(4);
        p.scriviValore(1, QStringLiteral("Via Roma 1"));
        // The notes share the value row, in slot 5, after the five single-line values 0 to 4.
        // Their line break is typed as a bare newline, but is stored and read back as carriage
        // return plus newline.
        p.scriviNote(QStringLiteral("prima\nseconda"));
        QTreeWidgetItem* cat = p.categoria(1);
        cat->child(0)->setCheckState(0, Qt::Checked);
        cat->child(2)->setCheckState(0, Qt::Checked);
        p.categoria(5)->setCheckState(0, Qt::Checked);
        p.ok();
        EXPECT_EQ(f.result(), QDialog::Accepted);
    }
    EXPECT_EQ(w->stato().InfoRelazione[0][0], "Proprietario");
    EXPECT_EQ(w->stato().InfoRelazione[0][4], "");
    EXPECT_EQ(w->stato().InfoRelazione[1][1], "Via Roma 1");
    EXPECT_EQ(w->stato().InfoRelazione[1][5], "prima\r\nseconda");
    const auto& c1 = w->stato().CategorieInterventi[1].Interventi;
    EXPECT_TRUE(c1[0].Selezionato && c1[2].Selezionato);
    EXPECT_FALSE(c1[1].Selezionato);
    for (const auto& i : w->stato().CategorieInterventi[5].Interventi)
        EXPECT_TRUE(i.Selezionato);

    // Reopening shows the stored ticks; Annulla then changes nothing.
    FormInformazioniGeneraliRelazione g(w->Messaggi, w->documento().st, w.get());
    PaginaInformazioniRelazione q(g);
    // On reopening, the category ticks agree with the stored works: category 5 has all of its two
    // ticked and shows a tick, while category 1 has two of seven and does not.
    EXPECT_EQ(q.categoria(5)->checkState(0), Qt::Checked);
    EXPECT_EQ(q.categoria(1)->checkState(0), Qt::Unchecked);
    EXPECT_EQ(q.valore(5), "prima\r\nseconda");
    q.scriviValore(1, QStringLiteral("altro"));
    // Ticking the category would select all seven of its works. Work 1, which was not selected
    // before, therefore shows whether anything got through after Annulla.
    q.categoria(1)->setCheckState(0, Qt::Checked);
    q.annulla();
    EXPECT_EQ(g.result(), QDialog::Rejected);
    EXPECT_EQ(w->stato().InfoRelazione[1][1], "Via Roma 1");
    EXPECT_FALSE(w->stato().CategorieInterventi[1].Interventi[1].Selezionato);

    // Through the menu, Ok marks the project changed.
    w->documento().st.ProgettoSalvato = true;
    // The timer is queued before the command because trigger() does not return until the window is
    // closed. The window's own event loop runs the timer, which finds the form among the top-level
    // widgets and presses Ok.
    QTimer::singleShot(0, [] {
        for (QWidget* t : QApplication::topLevelWidgets())
            if (auto* f = dynamic_cast<FormInformazioniGeneraliRelazione*>(t))
                PaginaInformazioniRelazione(*f).ok();
    });
    w->comando(QStringLiteral("menuInfoRelazione"))->trigger();
    EXPECT_FALSE(w->stato().ProgettoSalvato);
}

TEST_F(InformazioniRelazione, ResizingGrowsTheTreeAndMovesTheButtons) {
    FormInformazioniGeneraliRelazione f(w->Messaggi, w->documento().st, w.get());
    f.show();
    // 13245 twips outer width: 15 more than designed, 16 after rounding the half to even.
    f.resize(ui::twipsToPixels(13110 + 15), ui::twipsToPixels(8715));
    QApplication::processEvents();
    // The same 16 twips go to the frame's width, the tree's width and the left edge of both
    // buttons. The tree keeps its margins inside the frame, and the buttons stay 1200 twips apart
    // (11880 - 10680). The left frame, FrameInfo, does not widen.
    EXPECT_EQ(ui::controlloDi<QGroupBox>(f, QStringLiteral("FrameImpianti"))->width(),
              ui::twipsToPixels(6735 + 16));
    EXPECT_EQ(ui::controlloDi<QTreeWidget>(f, QStringLiteral("TreeViewImpianti"))->width(),
              ui::twipsToPixels(6375 + 16));
    EXPECT_EQ(ui::controlloDi<QPushButton>(f, ui::nomeControllo("Command1", 1))->x(),
              ui::twipsToPixels(10680 + 16));
    EXPECT_EQ(ui::controlloDi<QPushButton>(f, ui::nomeControllo("Command1", 0))->x(),
              ui::twipsToPixels(11880 + 16));
    EXPECT_EQ(ui::controlloDi<QGroupBox>(f, QStringLiteral("FrameInfo"))->width(), ui::twipsToPixels(6015));
    f.resize(ui::twipsToPixels(13110 + 1500), ui::twipsToPixels(8715 + 1500));
    QApplication::processEvents();
    // Extra height goes in full to both frames and to the tree, and the buttons move down by the
    // same amount. With 1500 twips more, the frames go from 7935 to 9435, the tree from 7335 to
    // 8835 and the buttons from 8160 to 9660.
    EXPECT_EQ(ui::controlloDi<QGroupBox>(f, QStringLiteral("FrameInfo"))->height(),
              ui::twipsToPixels(7935 + 1500));
    EXPECT_EQ(ui::controlloDi<QGroupBox>(f, QStringLiteral("FrameImpianti"))->height(),
              ui::controlloDi<QGroupBox>(f, QStringLiteral("FrameInfo"))->height());
    EXPECT_EQ(ui::controlloDi<QTreeWidget>(f, QStringLiteral("TreeViewImpianti"))->height(),
              ui::twipsToPixels(7335 + 1500));
    EXPECT_EQ(ui::controlloDi<QPushButton>(f, ui::nomeControllo("Command1", 1))->y(),
              ui::twipsToPixels(8160 + 1500));
    // Smaller than designed: the design sizes and places.
    f.resize(ui::twipsToPixels(9000), ui::twipsToPixels(6000));
    QApplication::processEvents();
    EXPECT_EQ(ui::controlloDi<QGroupBox>(f, QStringLiteral("FrameImpianti"))->width(),
              ui::twipsToPixels(6735));
    EXPECT_EQ(ui::controlloDi<QGroupBox>(f, QStringLiteral("FrameInfo"))->height(), ui::twipsToPixels(7935));
    EXPECT_EQ(ui::controlloDi<QPushButton>(f, ui::nomeControllo("Command1", 0))->pos(),
              QPoint(ui::twipsToPixels(11880), ui::twipsToPixels(8160)));
}

// ---- Exports from the main window -------------------------------------------------

class Esportazioni : public ::testing::Test {
protected:
    // The order matters: the templates are in place before the window is made, and the fake
    // services have their answers before Form_Load runs.
    void SetUp() override {
        app();
        // The default locale belongs to the whole process. With the Italian one, numbers formatted
        // through it use a decimal comma, and TearDown puts the C locale back for the tests that
        // follow.
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        // The templates of the data folder, as a first start seeds them.
        const QString modelli = ZumaroCommonModule::PercorsoTemplates();
        QDir().mkpath(modelli);
        // QFile::copy does not replace an existing file, so a template already in the folder would
        // stay as it is.
        for (const char* n :
             {"Formato_pirn.xlsx", "Template_calcolo_pirn.docx", "Template_relazione_word_pirn.docx"})
            QFile::copy(qEnvironmentVariable("SUITE_DATA_DIR") + QStringLiteral("/Templates/") +
                            QString::fromLatin1(n),
                        QDir(modelli).filePath(QString::fromLatin1(n)));
        // makeTorbin also sets fake, which is null until this call, so the answers below can only
        // be given after it.
        w = makeTorbin(fake);
        fake->onArrangement = [] { return 0; };
        // Stands in for the save dialog: it records the title and filter and answers with nome.
        // The member is read at the time of each call, so a test sets it before each command.
        fake->onExportFile = [this](const QString& titolo, const QString& filtro) {
            titoli << titolo;
            filtri << filtro;
            return nome;
        };
        fake->onOpenDocument = [this](const QString& p) {
            aperti << p;
            return apre;
        };
        w->Form_Load();
    }
    void TearDown() override {
        // The window is destroyed here and not left to the member order. The fake's answers
        // capture this fixture and use nome and the lists, which are declared after w and would
        // otherwise be destroyed before it.
        w.reset();
        QLocale::setDefault(QLocale::c());
    }
    // Loads the stored project named after the mode, runs the calculation and requires the Excel
    // command to be enabled afterwards. A failed ASSERT leaves only this helper, and the calling
    // test goes on.
    void apriECalcola(Modo modo) {
        ui::ScopedMsgResponder risposte;
        ASSERT_TRUE(w->CaricaProgetto(QStringLiteral(PIRN_GOLDEN_DIR "/") + QLatin1String(TestoModo(modo)) +
                                      QStringLiteral(".pirn")));
        w->Toolbar1_ButtonClick(BtnEsegui);
        ASSERT_TRUE(w->comando(QStringLiteral("Esporte_Excel"))->isEnabled());
    }
    // Tells whether any recorded box says that a command is not yet available.
    static bool nonDisponibile(const ui::ScopedMsgResponder& r) {
        for (const auto& q : r.requests())
            if (q.text.contains(QStringLiteral("non ancora disponibile")))
                return true;
        return false;
    }

    Cartelle cartelle;
    QTemporaryDir uscita;
    FakeTorbinServices* fake = nullptr;
    std::unique_ptr<TORBIN> w;
    // The path the fake save dialog returns, usually without extension. Left empty, it stands for
    // Cancel.
    QString nome;
    bool apre = true; // what the desktop's viewer answers
    // These lists grow over the whole test and are not emptied between commands, so their first
    // entries belong to the first export.
    QStringList titoli, filtri, aperti;
};

TEST_F(Esportazioni, ExcelFromTheMenuAndTheToolbarAsksBeforeReplacing) {
    apriECalcola(Modo::Ambienti);
    nome = uscita.filePath(QStringLiteral("calcolo")); // the extension is added
    const QString file = nome + QStringLiteral(".xlsx");
    {
        ui::ScopedMsgResponder risposte;
        w->comando(QStringLiteral("Esporte_Excel"))->trigger();
        // A new file that the viewer accepts needs no box at all: no question, and no notice of
        // success as there is for Word.
        EXPECT_TRUE(risposte.requests().empty());
    }
    ASSERT_TRUE(QFileInfo::exists(file));
    EXPECT_EQ(titoli.value(0), "Salva con nome ");
    EXPECT_EQ(filtri.value(0), "Excel (*.xlsx)");
    EXPECT_EQ(aperti, QStringList{file});
    auto wb = office::Workbook::open(file.toStdString());
    ASSERT_TRUE(wb);
    EXPECT_EQ(wb->value(1, "A1")->text, "Calcolo previsionale secondo EN 12354-1");

    // An existing file: No keeps it as it was, Yes replaces it.
    QFile f(file);
    // Opening for writing empties the file, which then holds only the seven bytes of "vecchio".
    // That is no workbook, so a later successful open proves that the file was really replaced.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("vecchio");
    f.close();
    {
        // The list given to the responder holds the answers to the boxes, here a single No. The
        // question must name the file in the platform's own path style.
        ui::ScopedMsgResponder risposte({ui::MsgResult::No});
        w->Toolbar1_ButtonClick(BtnExcel);
        ASSERT_EQ(risposte.requests().size(), 1u);
        EXPECT_EQ(risposte.requests()[0].icon, ui::MsgIcon::Question);
        EXPECT_TRUE(risposte.requests()[0].text.contains(QDir::toNativeSeparators(file)));
    }
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "vecchio");
    f.close();
    {
        ui::ScopedMsgResponder risposte({ui::MsgResult::Yes});
        w->Toolbar1_ButtonClick(BtnExcel);
        EXPECT_FALSE(nonDisponibile(risposte));
    }
    EXPECT_TRUE(office::Workbook::open(file.toStdString()));

    // A saved workbook the desktop cannot show stays saved: where it is, as information.
    nome = uscita.filePath(QStringLiteral("altro"));
    // From here the viewer refuses every file. Another name is used so that no overwrite question
    // mixes with the box under test.
    apre = false;
    {
        ui::ScopedMsgResponder risposte;
        w->Toolbar1_ButtonClick(BtnExcel);
        ASSERT_EQ(risposte.requests().size(), 1u);
        EXPECT_EQ(risposte.requests()[0].icon, ui::MsgIcon::Information);
        EXPECT_FALSE(
            risposte.requests()[0].text.startsWith(w->Messaggi(pirn::riga::kImpossibileAprireFileSalvato)));
        EXPECT_TRUE(
            risposte.requests()[0].text.contains(QDir::toNativeSeparators(nome + QStringLiteral(".xlsx"))));
    }
    EXPECT_TRUE(QFileInfo::exists(nome + QStringLiteral(".xlsx")));

    // Cancel writes nothing and says nothing.
    nome.clear();
    ui::ScopedMsgResponder risposte;
    w->Toolbar1_ButtonClick(BtnExcel);
    EXPECT_TRUE(risposte.requests().empty());
}

TEST_F(Esportazioni, CalculationReportRunsInItsProgressWindow) {
    // All three modes run in the same window, each loading its own project over the last. The mode
    // is part of the file name, so no pass meets the file of an earlier one.
    for (const Modo modo : {Modo::Ambienti, Modo::Facciata, Modo::Calpestio}) {
        SCOPED_TRACE(TestoModo(modo));
        apriECalcola(modo);
        nome = uscita.filePath(QStringLiteral("relazione_%1.DOCX").arg(QLatin1String(TestoModo(modo))));
        ui::ScopedMsgResponder risposte;
        w->Toolbar1_ButtonClick(BtnWord);
        // The extension test minds the letter case.
        const QString file = nome + QStringLiteral(".docx");
        // Done, and said so with the file's name (it said nothing).
        ASSERT_EQ(risposte.requests().size(), 1u);
        EXPECT_EQ(risposte.requests()[0].icon, ui::MsgIcon::Information);
        EXPECT_EQ(risposte.requests()[0].text,
                  w->Messaggi(pirn::riga::kDocumentoWordCreato).arg(QDir::toNativeSeparators(file)));
        ASSERT_TRUE(QFileInfo::exists(file));
        auto doc = office::WordDocument::open(file.toStdString());
        ASSERT_TRUE(doc);
        // replace returns how many places it changed, so zero means that the placeholder was
        // filled in. The fallback of -1 keeps a failed search from passing as zero.
        EXPECT_EQ(doc->replace("[RISULTATO_CALCOLO]", "x").value_or(-1), 0);
        // Unlike the workbook, a finished Word document is not handed to the viewer.
        EXPECT_TRUE(aperti.isEmpty());
    }
}

TEST_F(Esportazioni, TheVerdictIsWorkedOutAgainForTheCategoryInForce) {
    apriECalcola(Modo::Ambienti);
    // A result that passes for residences but not for hospitals (55 dB).
    w->documento().st.RwPrimo = 52;
    w->documento().st.CategoriaEdificio = "A";
    auto d = w->datiEsportazione();
    // The export data points at the window's own state and is not a copy of it. It must not
    // outlive the window, and it sees later changes to the project.
    EXPECT_EQ(d.st, &w->stato());
    EXPECT_EQ(d.valoreRichiesto, ">= 50 dB");
    EXPECT_TRUE(d.verificato);
    w->documento().st.CategoriaEdificio = "D";
    d = w->datiEsportazione();
    EXPECT_EQ(d.valoreRichiesto, ">= 55 dB");
    EXPECT_FALSE(d.verificato);
    // For impact noise the limit is a maximum, so lower is better. Category D is still set from
    // above, and 58 against a limit of 58 is accepted.
    w->documento().st.ModoCalcolo = Modo::Calpestio;
    w->documento().st.LnwPrimo = 58; // equal to the limit of D passes
    EXPECT_TRUE(w->datiEsportazione().verificato);
}

TEST_F(Esportazioni, WhatTheWindowShowsIsWhatTheExportsRead) {
    apriECalcola(Modo::Ambienti);
    const auto d = w->datiEsportazione();
    const PaginaTorbin pagina(*w);
    EXPECT_EQ(d.risultato, pagina.risultato());
    // Without this check, the comparison above would also pass if the label and the export text
    // were both empty.
    EXPECT_FALSE(d.risultato.isEmpty());
    EXPECT_EQ(d.categoria, pagina.categoria());
    EXPECT_EQ(d.titoloPianta, pagina.titoloVistaPianta());
    EXPECT_EQ(d.titoloFacciata, pagina.titoloFacciata());
    EXPECT_EQ(d.frequenza, w->comando(QStringLiteral("Mod_appro"))->isChecked());
    EXPECT_FALSE(d.pianta.isNull());
    EXPECT_FALSE(d.laterale.isNull());
    EXPECT_FALSE(d.vista3d.isNull());
}

// The exports take the data and the services they are handed, with no main
// window: the dialogs go to those services and to no other.
TEST_F(Esportazioni, ExportsRunOnTheirDataAndServicesAlone) {
    apriECalcola(Modo::Ambienti);
    const auto dati = w->datiEsportazione();
    ZumaroCommonModule::FakeExportServices servizi;
    QStringList chiesti, mostrati;
    servizi.onExportFile = [&](const QString& titolo, const QString& filtro) {
        chiesti << titolo + QStringLiteral("|") + filtro;
        // The request is recorded before the name is built, so the count starts at 1: the workbook
        // becomes solo1 and the two Word documents solo2 and solo3, in the order of the calls
        // below.
        return uscita.filePath(QStringLiteral("solo%1").arg(chiesti.size()));
    };
    servizi.onOpenDocument = [&](const QString& p) {
        mostrati << p;
        return true;
    };
    ui::ScopedMsgResponder risposte;
    EsportaExcel(dati, w->Messaggi, servizi, nullptr);
    EsportaCalcoloWord(dati, w->Messaggi, servizi, nullptr, nullptr);
    const pirn::engine::StatoCalcolo vuoto; // the descriptive report needs no calculation
    EsportaRelazioneWord(vuoto, w->Messaggi, servizi, nullptr);
    // No box is left once the "created" notices are taken out, and the total of two then means
    // exactly one notice for each Word document.
    EXPECT_TRUE(altre(risposte, w->Messaggi).empty());
    EXPECT_EQ(risposte.requests().size(), 2u); // each Word document said done
    EXPECT_EQ(chiesti, (QStringList{QStringLiteral("Salva con nome |Excel (*.xlsx)"),
                                    QStringLiteral("Salva con nome |Documento Word (*.docx)"),
                                    QStringLiteral("Salva con nome |Documento Word (*.docx)")}));
    const QString foglio = uscita.filePath(QStringLiteral("solo1.xlsx"));
    // Only the workbook went to the viewer.
    EXPECT_EQ(mostrati, QStringList{foglio});
    EXPECT_TRUE(office::Workbook::open(foglio.toStdString()));
    for (const char* n : {"solo2.docx", "solo3.docx"})
        EXPECT_TRUE(office::WordDocument::open(uscita.filePath(QString::fromLatin1(n)).toStdString())) << n;
    // The window's own services were not asked.
    EXPECT_TRUE(titoli.isEmpty());
    EXPECT_TRUE(aperti.isEmpty());
}

TEST_F(Esportazioni, ProgressWindowLooksAsDesigned) {
    ZumaroCommonModule::FakeExportServices servizi;
    DialogCompletamento d(w->datiEsportazione(), w->Messaggi, servizi, w.get());
    EXPECT_EQ(d.size(), QSize(ui::twipsToPixels(6285), ui::twipsToPixels(1050)));
    // The caption and the bar are set by hand, at 3 of 5 steps, so the picture shows a report half
    // way without running one.
    ui::controlloDi<QLabel>(d, QStringLiteral("Label1"))
        ->setText(w->Messaggi(pirn::riga::kGenerazioneRelazioneCalcoloCorso));
    ui::controlloDi<QProgressBar>(d, QStringLiteral("ProgressBar1"))->setMaximum(5);
    ui::controlloDi<QProgressBar>(d, QStringLiteral("ProgressBar1"))->setValue(3);
    const QString dir = qEnvironmentVariable("SUITE_BIN_DIR") + QStringLiteral("/../screenshots");
    QDir().mkpath(dir);
    EXPECT_TRUE(d.grab().save(QDir(dir).filePath(QStringLiteral("pirn_dialog_completamento.png"))));
}

TEST_F(Esportazioni, DescriptiveReportNeedsNoCalculation) {
    nome = uscita.filePath(QStringLiteral("generale"));
    // One work is enough to bring its category into the report. No project is opened and no
    // calculation is run in this test.
    w->documento().st.CategorieInterventi[0].Interventi[1].Selezionato = true;
    ui::ScopedMsgResponder risposte;
    w->comando(QStringLiteral("mnuFileEsportaRelazione"))->trigger();
    EXPECT_TRUE(altre(risposte, w->Messaggi).empty());
    auto doc = office::WordDocument::open(uscita.filePath(QStringLiteral("generale.docx")).toStdString());
    ASSERT_TRUE(doc);
    // Title, standards, requirements, method and the one category ticked: no
    // report information typed, so no general data.
    EXPECT_EQ(doc->tableCount(), 5);
}

TEST_F(Esportazioni, MissingTemplatesAreReportedAndNothingIsWritten) {
    apriECalcola(Modo::Ambienti);
    // The folder is removed after the calculation, so that only the exports meet the missing
    // templates.
    QDir(ZumaroCommonModule::PercorsoTemplates()).removeRecursively();
    nome = uscita.filePath(QStringLiteral("x"));
    ui::ScopedMsgResponder risposte;
    w->Toolbar1_ButtonClick(BtnExcel);
    w->Toolbar1_ButtonClick(BtnWord);
    w->comando(QStringLiteral("mnuFileEsportaRelazione"))->trigger();
    // One box for each command, in the order they were given, which is why the checks below can go
    // by index. The Excel text carries more after its fixed opening, so only the start is
    // compared.
    ASSERT_EQ(risposte.requests().size(), 3u);
    EXPECT_TRUE(
        risposte.requests()[0].text.startsWith(w->Messaggi(pirn::riga::kErroreDuranteEsportazioneExcel)));
    EXPECT_EQ(risposte.requests()[1].text, w->Messaggi(pirn::riga::kModelloDocumentoNonTrovato));
    EXPECT_EQ(risposte.requests()[2].text, w->Messaggi(pirn::riga::kModelloDocumentoNonTrovato));
    for (const auto& r : risposte.requests())
        EXPECT_EQ(r.icon, ui::MsgIcon::Critical);
    EXPECT_TRUE(QDir(uscita.path()).isEmpty());
    // The save dialog was never asked for: a missing template is found before the user has to
    // choose a name.
    EXPECT_TRUE(titoli.isEmpty());
}

// Templates edited for an earlier release: the calculation report's has no
// place for the report information, the workbook's chart reads a column the
// sheet no longer writes. Each gives way to the shipped one, the user told
// once per run with the file named, and the user's files kept as they are.
TEST_F(Esportazioni, EditedTemplatesThatCannotBeFilledWholeGiveWayToTheShippedOnes) {
    // The shipped templates beside the program, as an installation has them.
    const QString condivisi =
        QDir::cleanPath(ZumaroCommonModule::CartellaProgramma() + QStringLiteral("/../share"));
    QDir().mkpath(condivisi);
    // The link makes the data folder appear as ZUMAROpro under the program's share folder, which
    // is where the shipped templates are looked for.
    QFile::link(qEnvironmentVariable("SUITE_DATA_DIR"), condivisi + QStringLiteral("/ZUMAROpro"));
    apriECalcola(Modo::Ambienti);
    // By bands: the workbook charts them.
    w->comando(QStringLiteral("Mod_appro"))->trigger();
    ASSERT_TRUE(w->comando(QStringLiteral("Mod_appro"))->isChecked());
    {
        ui::ScopedMsgResponder risposte;
        // The calculation is run again because the method was changed after the first run.
        w->Toolbar1_ButtonClick(BtnEsegui);
    }
    // This text serves as a marker: it can reach the document only through a template that has a
    // place for the report information.
    w->documento().st.InfoRelazione[1][0] = "Studio di prova";
    const QString parola = ZumaroCommonModule::ModelloUtente(QStringLiteral("Template_calcolo_pirn.docx"));
    const QString foglio = ZumaroCommonModule::ModelloUtente(QStringLiteral("Formato_pirn.xlsx"));
    // Changes a template in place: it takes one part out of the package, replaces every occurrence
    // of a text and saves the package over the same file.
    const auto modifica = [](const QString& file, const char* parte, const std::string& da,
                             const std::string& a) {
        auto pacchetto = office::Package::fromFile(file.toStdString());
        ASSERT_TRUE(pacchetto);
        std::string xml = *pacchetto->rawBytes(parte);
        // The search starts from the beginning after each replacement, so the loop ends only if
        // the new text does not contain the old one. Both calls below keep to that.
        for (std::size_t at; (at = xml.find(da)) != std::string::npos;)
            xml.replace(at, da.size(), a);
        pacchetto->putBytes(parte, xml);
        ASSERT_TRUE(pacchetto->save(file.toStdString()));
    };
    modifica(parola, "word/document.xml", "[INFO_RELAZIONE]", "Note dello studio");
    modifica(foglio, "xl/charts/chart1.xml", "$D$37:$D$57", "$H$37:$H$57");
    const auto leggi = [](const QString& file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    // The bytes are read after the edits, so the comparison at the end shows that the exports left
    // the user's own versions untouched.
    const QByteArray mieiParola = leggi(parola);
    const QByteArray mieiFoglio = leggi(foglio);
    // The notice is given once per run of the program. Clearing the record makes the first pass
    // below count as a fresh run, whatever ran before in this process.
    ZumaroCommonModule::AzzeraModelliSegnalati();
    // The first pass expects one notice for each template and the second none, yet both must
    // produce complete files. The pass number in the names avoids the overwrite question.
    for (int volta = 0; volta < 2; ++volta) {
        ui::ScopedMsgResponder risposte;
        nome = uscita.filePath(QStringLiteral("relazione%1").arg(volta));
        w->Toolbar1_ButtonClick(BtnWord);
        nome = uscita.filePath(QStringLiteral("foglio%1").arg(volta));
        w->Toolbar1_ButtonClick(BtnExcel);
        // The notice that the Word document was created appears in both passes and is filtered
        // out, which leaves only the notices about templates.
        const auto dette = altre(risposte, w->Messaggi);
        if (volta == 0) {
            ASSERT_EQ(dette.size(), 2u);
            EXPECT_TRUE(dette[0].text.contains(QDir::toNativeSeparators(parola)));
            EXPECT_TRUE(dette[1].text.contains(QDir::toNativeSeparators(foglio)));
        } else {
            // The message after << is evaluated only when the check fails, so front() is not
            // called on an empty list.
            EXPECT_TRUE(dette.empty()) << dette.front().text.toStdString();
        }
        auto doc = office::WordDocument::open(
            uscita.filePath(QStringLiteral("relazione%1.docx").arg(volta)).toStdString());
        ASSERT_TRUE(doc);
        // The marker is there once and the text of the edited template is not, so the document was
        // built from the shipped one.
        EXPECT_EQ(doc->replace("Studio di prova", "x").value_or(0), 1);
        EXPECT_EQ(doc->replace("Note dello studio", "x").value_or(-1), 0);
        auto wb =
            office::Workbook::open(uscita.filePath(QStringLiteral("foglio%1.xlsx").arg(volta)).toStdString());
        ASSERT_TRUE(wb);
        const auto serie = wb->chartReferences(1, 1);
        ASSERT_TRUE(serie);
        // A chart reference starts with the sheet's name, so only its end is compared. Column D
        // here, and not the H written by the edit, shows that the shipped workbook was used.
        EXPECT_TRUE(
            std::ranges::any_of(*serie, [](const std::string& r) { return r.ends_with("$D$37:$D$57"); }));
    }
    EXPECT_EQ(leggi(parola), mieiParola);
    EXPECT_EQ(leggi(foglio), mieiFoglio);
}

} // namespace

// The ticked works and the band method go into the project file: another
// window that opens it shows the same choices, and its descriptive report
// keeps the section of the works.
TEST_F(Esportazioni, TheTickedWorksAndTheMethodComeBackWithTheProject) {
    apriECalcola(Modo::Ambienti);
    w->documento().st.CategorieInterventi[1].Interventi[2].Selezionato = true;
    w->documento().st.CategorieInterventi[3].Interventi[0].Selezionato = true;
    w->comando(QStringLiteral("Mod_appro"))->trigger();
    ASSERT_TRUE(w->comando(QStringLiteral("Mod_appro"))->isChecked());
    const QString progetto = uscita.filePath(QStringLiteral("scelte.pirn"));
    {
        ui::ScopedMsgResponder risposte;
        ASSERT_TRUE(w->SalvaProgettoConNome(progetto));
    }
    // The name of a ticked work is kept so that it can be looked for in both reports.
    const std::string lavoro = w->stato().CategorieInterventi[1].Interventi[2].Nome;
    nome = uscita.filePath(QStringLiteral("generale_prima"));
    {
        ui::ScopedMsgResponder risposte;
        w->comando(QStringLiteral("mnuFileEsportaRelazione"))->trigger();
    }
    auto prima =
        office::WordDocument::open(uscita.filePath(QStringLiteral("generale_prima.docx")).toStdString());
    ASSERT_TRUE(prima);

    // The second window has its own fake services. Its save dialog also answers with this
    // fixture's nome, so setting nome further down applies to it as well.
    FakeTorbinServices* altro = nullptr;
    auto w2 = makeTorbin(altro);
    altro->onArrangement = [] { return 0; };
    altro->onExportFile = [this](const QString&, const QString&) { return nome; };
    altro->onOpenDocument = [](const QString&) { return true; };
    w2->Form_Load();
    {
        ui::ScopedMsgResponder risposte;
        ASSERT_TRUE(w2->CaricaProgetto(progetto));
    }
    EXPECT_TRUE(w2->comando(QStringLiteral("Mod_appro"))->isChecked());
    // The two methods exclude each other: restoring one must also clear the other.
    EXPECT_FALSE(w2->comando(QStringLiteral("Mod_semp"))->isChecked());
    // Every work is compared, not just the two ticked ones, so a tick that moved to a neighbour or
    // spread over its category would be caught. The expected value comes from the indexes set
    // above.
    for (std::size_t c = 0; c < w->stato().CategorieInterventi.size(); ++c)
        for (std::size_t i = 0; i < w->stato().CategorieInterventi[c].Interventi.size(); ++i)
            EXPECT_EQ(w2->stato().CategorieInterventi[c].Interventi[i].Selezionato,
                      (c == 1 && i == 2) || (c == 3 && i == 0))
                << c << " " << i;

    nome = uscita.filePath(QStringLiteral("generale"));
    {
        ui::ScopedMsgResponder risposte;
        w2->comando(QStringLiteral("mnuFileEsportaRelazione"))->trigger();
        EXPECT_TRUE(altre(risposte, w2->Messaggi).empty());
    }
    auto doc = office::WordDocument::open(uscita.filePath(QStringLiteral("generale.docx")).toStdString());
    ASSERT_TRUE(doc);
    // The same report as before the save: the two ticked categories' tables in it.
    EXPECT_EQ(doc->tableCount(), prima->tableCount());
    // Replacing a text with itself leaves the document unchanged and gives the number of times it
    // occurs. The name must be there exactly once, before and after the save.
    EXPECT_EQ(prima->replace(lavoro, lavoro).value_or(0), 1);
    EXPECT_EQ(doc->replace(lavoro, lavoro).value_or(0), 1);
    EXPECT_GE(doc->replace("Interventi eseguiti", "Interventi eseguiti").value_or(0), 1);
}

// A value no element can have (here a damaged stored Rw of -1e308 taken into
// the project) gives no result: the run says which element, the label and the
// exports stay empty, and no report is written or announced.
TEST_F(Esportazioni, AnImpossibleValueGivesNoResultAndNoReport) {
    apriECalcola(Modo::Ambienti);
    // The value goes in after a good calculation, so the checks below also show that the earlier
    // result and its enabled commands do not survive the failed run.
    w->documento().st.Elementi[pirn::engine::ElD].Valori.RwBase = -1e308;
    {
        ui::ScopedMsgResponder risposte;
        w->Toolbar1_ButtonClick(BtnEsegui);
        ASSERT_EQ(risposte.requests().size(), 1u);
        EXPECT_TRUE(risposte.requests()[0].text.contains(QStringLiteral("elemento D")))
            << risposte.requests()[0].text.toStdString();
    }
    EXPECT_FALSE(w->controllo<QLabel>(QStringLiteral("Label1"))->text().contains(QStringLiteral("Inf")));
    EXPECT_TRUE(w->controllo<QLabel>(QStringLiteral("Label1"))->text().isEmpty());
    EXPECT_FALSE(w->comando(QStringLiteral("mnuFileEsportaWord"))->isEnabled());
    EXPECT_FALSE(w->comando(QStringLiteral("Esporte_Excel"))->isEnabled());
    nome = uscita.filePath(QStringLiteral("impossibile"));
    {
        ui::ScopedMsgResponder risposte;
        // Triggering a disabled QAction does nothing, so the report does not start and no box
        // appears.
        w->comando(QStringLiteral("mnuFileEsportaWord"))->trigger();
        EXPECT_TRUE(risposte.requests().empty());
    }
    EXPECT_FALSE(QFileInfo::exists(nome + QStringLiteral(".docx")));
    EXPECT_TRUE(aperti.isEmpty());
}
