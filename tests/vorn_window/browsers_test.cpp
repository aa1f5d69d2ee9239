// The stored results browser (Form7), the comparison window (Form8), the
// experimental database browser (Form9) and its additional information
// (Form10), on temporary databases built from the shipped schemas.

#include "controllo_per_nome.h"
#include "fixture.h"
#include "form1_page.h"

#include "platform/ui/legacycombo.h"
#include "righe/vorn.h"
#include "vorn/rules/stored_results.h"
#include "vorn/window/dialoghi/form10.h"
#include "vorn/window/dialoghi/form7.h"
#include "vorn/window/dialoghi/form8.h"
#include "vorn/window/dialoghi/form9.h"

#include "common/zumarocommonmodule.h"
#include "platform/ui/canvas.h"
#include "platform/ui/numbers.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStyle>
#include <QTableWidget>
#include <QTreeWidget>
#include <QUuid>

#include <array>
#include <cstdlib>
#include <stdexcept>

namespace vorn::window {
namespace {

using rules::bandField;

// The element's kind alone, its model and structure kept.
void impostaCalcolo(Form1& f, const QString& calcolo) {
    // The kind is changed on a copy of the whole type and written back through impostaTipo, so the
    // other parts of the type go back in unchanged. A test that runs this while a comparison
    // window is open still has that window's old lists; the tests below call it before they open
    // Form8.
    TipoElemento t = f.documentoElemento.tipo();
    t.calcolo = calcolo;
    f.documentoElemento.impostaTipo(std::move(t));
}

// The folder where SetUp writes its two databases and where single tests reopen or add files.
// Builder and tests share this one path, so a record inserted here is the one the windows read.
QString databases() {
    return ZumaroCommonModule::PercorsoDatabases() + QStringLiteral("/Database");
}

// Runs `sql` statements (schema files hold one statement per ";" line end) and inserts.
void build(const QString& path, const QString& schemaFile, const std::function<void(QSqlDatabase&)>& fill) {
    // A leftover file goes first, because the schema's CREATE statements need an empty database.
    // The result is ignored: on a first run there is nothing to remove.
    QFile::remove(path);
    // A fresh connection name for each call, since Qt replaces an existing connection when the
    // same name is added again.
    const QString name = QUuid::createUuid().toString();
    {
        // The inner block ends the life of `db` and of the queries before removeDatabase below. Qt
        // warns that a connection is still in use, and its queries stop working, when it is
        // removed while such objects exist.
        auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (!db.open())
            throw std::runtime_error("cannot create database");
        // With an empty schema path the file starts without tables and `fill` creates what it
        // needs, as the collection test does.
        if (!schemaFile.isEmpty()) {
            // The schema comes from the source tree named by the environment. If the variable is
            // unset the path starts at "/data" and the missing file ends the set-up with "no
            // schema".
            QFile f(qEnvironmentVariable("SUITE_SOURCE_DIR") + schemaFile);
            if (!f.open(QIODevice::ReadOnly))
                throw std::runtime_error("no schema");
            QString text;
            // Comment lines are dropped before the text is split, so a semicolon ending a comment
            // cannot cut a statement in two. Each kept line gets its line end back, the last one
            // too, so the final statement also ends in ";" plus line end.
            for (const QString& line : QString::fromUtf8(f.readAll()).split(u'\n'))
                if (!line.trimmed().startsWith(QStringLiteral("--")))
                    text += line + u'\n';
            // The SQLite driver runs one statement per exec, hence the split. Only a semicolon at
            // the end of a line separates; one inside a line stays in its statement. The blank
            // remainder after the last statement is skipped.
            for (const QString& statement : text.split(QStringLiteral(";\n")))
                if (!statement.trimmed().isEmpty()) {
                    QSqlQuery q(db);
                    if (!q.exec(statement))
                        throw std::runtime_error(q.lastError().text().toStdString());
                }
        }
        // Runs once the tables exist and while the connection is still open. An exception thrown
        // by an insert passes through to the caller, so a broken record stops the test's set-up.
        fill(db);
        db.close();
    }
    // Must stay outside the block above, where no copy of the connection is left.
    QSqlDatabase::removeDatabase(name);
}

// Inserts one record and leaves the columns not named in `values` to the table's default. Columns,
// marks and bound values are filled in one pass over the map and so agree in order: Nome and
// Descrizione give ("Descrizione","Nome") VALUES (?,?).
void insert(QSqlDatabase& db, const QString& table, const std::map<QString, QVariant>& values) {
    QStringList columns, marks;
    QVariantList bound;
    for (const auto& [c, v] : values) {
        // The column names carry spaces, brackets and even an apostrophe, as in "m' (kg/m²)", so
        // they have to be quoted identifiers.
        columns << u'"' + c + u'"';
        marks << QStringLiteral("?");
        bound << v;
    }
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3)")
                  .arg(table, columns.join(u','), marks.join(u',')));
    // Binding is by position, so this loop has to follow the order in which the columns were
    // collected.
    for (const QVariant& v : bound)
        q.addBindValue(v);
    if (!q.exec())
        throw std::runtime_error(q.lastError().text().toStdString());
}

// Fills the 21 band columns with values rising by one, so that a value tells its band: bands("R",
// 40) gives 40 for band 0 (50 Hz), 43 for band 3 (100 Hz) and 60 for band 20 (5000 Hz).
std::map<QString, QVariant> bands(const char* prefix, double first) {
    std::map<QString, QVariant> m;
    for (int i = 0; i < 21; ++i)
        m[bandField(QString::fromLatin1(prefix), i)] = first + i;
    return m;
}

// Joins band columns and the other fields into one record. Map insertion does not overwrite: for a
// column present in both, the value from `a` stays.
std::map<QString, QVariant> with(std::map<QString, QVariant> a, const std::map<QString, QVariant>& b) {
    a.insert(b.begin(), b.end());
    return a;
}

// The controls of the comparison window, the browser and its information window by
// their control names: "List1", "Text1(3)" as Text1 with index 3.
QTreeWidget* albero(const QWidget* w, std::string_view nome = "TreeView1") {
    return fixture::controlloDi<QTreeWidget>(*w, nome);
}
QListWidget* elenco(const QWidget* w, std::string_view nome = "List1") {
    return fixture::controlloDi<QListWidget>(*w, nome);
}
QComboBox* parole(const QWidget* w) {
    return fixture::controlloDi<QComboBox>(*w, "Combo1");
}
// The index -1 is passed on for a control that belongs to no array, such as "Label7"; an array
// member needs its own index, as in "Label33" with 3.
QLabel* etichetta(const QWidget* w, std::string_view nome, int indice = -1) {
    return fixture::controlloDi<QLabel>(*w, nome, indice);
}
QLineEdit* casella(const QWidget* w, std::string_view nome, int indice = -1) {
    return fixture::controlloDi<QLineEdit>(*w, nome, indice);
}
QPushButton* pulsante(const QWidget* w, std::string_view nome) {
    return fixture::controlloDi<QPushButton>(*w, nome);
}
QCheckBox* spunta(const QWidget* w, std::string_view nome) {
    return fixture::controlloDi<QCheckBox>(*w, nome);
}

// Gives each test freshly built databases with a few known records, and helpers that act on the
// lists as a user would. The expected texts and numbers in the tests come from the records
// inserted in SetUp, so changing a value there means changing the checks that name it.
class BrowsersTest : public fixture::LoadedForm1 {
protected:
    void SetUp() override {
        // The base set-up has to come first: `services` is used further down in this function.
        LoadedForm1::SetUp();
        build(databases() + QStringLiteral("/Database_teorico.db"),
              QStringLiteral("/data/databases/Database_teorico/schema.sql"), [](QSqlDatabase& db) {
                  // The full wall of the calculated results: bands 30 to 50, so the first band
                  // line copied by Form7 reads 30.
                  insert(db, "Potere_fonoisolante",
                         with(bands("R", 30), {{"Nome", "Parete A"},
                                               {"Descrizione", "mattone pieno"},
                                               {"Rw (dB)", 52.0},
                                               {"Area (m²)", 10.0},
                                               {"C (dB)", -1.0},
                                               {"Ctr (dB)", -4.0}}));
                  // Only name and description; the rating, the area and the bands are left unset.
                  // The comparison test picks it to show that a record without a curve still
                  // counts as found.
                  insert(db, "Potere_fonoisolante", {{"Nome", "Parete B"}, {"Descrizione", "forato"}});
                  // A floor without a Ci value; the copied text therefore ends its Ci line right
                  // after the tab.
                  insert(db, "Livello_calpestio",
                         with(bands("Ln", 70),
                              {{"Nome", "Solaio 1"}, {"Descrizione", "laterocemento"}, {"Lnw (dB)", 63.0}}));
              });
        build(
            databases() + QStringLiteral("/Database_sperimentale.db"),
            QStringLiteral("/data/databases/Database_sperimentale/schema.sql"), [](QSqlDatabase& db) {
                // The full laboratory wall, with bands 40 to 60. Its values are chosen to differ
                // from one another (area 10, mass 200, thickness 120, C -2, Ctr -6), so a field
                // that lands in the wrong box is noticed.
                insert(db, "Rw_laboratorio",
                       with(bands("R", 40), {{"Nome", "A pieno"},
                                             {"Descrizione", "laterizio"},
                                             {"Parola chiave", "muro"},
                                             {"Rw (dB)", 50.0},
                                             {"C (dB)", -2.0},
                                             {"Ctr (dB)", -6.0},
                                             {"Area (m²)", 10.0},
                                             {"m' (kg/m²)", 200.0},
                                             {"s (mm)", 120.0},
                                             {"Certificato", "C-1"},
                                             {"Immagine", "senza"}}));
                // Has no rating, mass, thickness, keyword or bands. Tests move to it from "A
                // pieno" to see every box emptied, and the base element refuses it for its missing
                // mass.
                insert(db, "Rw_laboratorio", {{"Nome", "B vuoto"}, {"Immagine", "../../fuori.png"}});
                // A small element: neither area nor m' is set. The test for component four relies
                // on both gaps.
                insert(db, "Dnew_laboratorio",
                       with(bands("Dn", 20), {{"Nome", "Bocchetta"},
                                              {"Dnew (dB)", 45.0},
                                              {"C (dB)", -1.0},
                                              {"Ctr (dB)", -2.0},
                                              {"s (mm)", 10.0}}));
                // No Ci here either, which gives the empty brackets in "Lnw(Ci)= 58() dB".
                insert(db, "Lnw_laboratorio",
                       with(bands("Ln", 60), {{"Nome", "Solaio lab"}, {"Lnw (dB)", 58.0}}));
                insert(db, "Rw_in_opera", with(bands("R", 35), {{"Nome", "Cantiere 1"}, {"Rw (dB)", 48.0}}));
                insert(db, "Lnw_in_opera",
                       with(bands("Ln", 62), {{"Nome", "Cantiere 2"}, {"Lnw (dB)", 61.0}}));
            });
        // The handler reads `modal` when a dialog opens, not now, so a test can set it later.
        // Calling an empty std::function would throw, hence the check. Without a callback the
        // handler returns at once and the window stays for the test to drive.
        services->onModal = [this](QDialog& d) {
            if (modal)
                modal(d);
        };
        // Drops messages gathered during set-up, so a test that expects one box counts only its
        // own.
        boxes.clear();
    }

    // Selects the row whose first column reads `name`. Moving the current cell sends the signals a
    // user's selection would send. FAIL leaves only this helper: the test goes on after a missing
    // row, with the failure recorded.
    static void pick(QTableWidget* grid, const QString& name) {
        for (int r = 0; r < grid->rowCount(); ++r)
            if (grid->item(r, 0)->text() == name) {
                grid->setCurrentCell(r, 0);
                return;
            }
        FAIL() << "no row " << name.toStdString();
    }
    static void pick(QListWidget* list, const QString& name) {
        // An exact match that must be unique: two entries of one name fail here instead of the
        // first being taken.
        const auto items = list->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << name.toStdString();
        list->setCurrentItem(items[0]);
    }
    static void click(QTreeWidget* tree, const QString& text) {
        // The search goes through all levels, because collections and tables sit below the top
        // nodes. With several hits the first one is used.
        const auto items = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_FALSE(items.isEmpty()) << text.toStdString();
        // Sends the signal itself, without a mouse event or a visible tree. It is sent even if the
        // node is already the current one, so a second click on the same node still reaches the
        // window.
        Q_EMIT tree->itemClicked(items[0], 0);
    }

    // What a test does with the next modal window. It runs inside the call that opens the window,
    // so it normally ends by clicking a button that closes it.
    std::function<void(QDialog&)> modal;
};

TEST_F(BrowsersTest, StoredResultsBrowseListsCopiesAndIsReadOnly) {
    Form1& f = *form;
    f.DB_risultati_Click();
    ASSERT_NE(f.form7(), nullptr);
    Form7& w = *f.form7();
    auto* griglia = fixture::controlloDi<QTableWidget>(w, "DBGrid1");
    auto* nome = fixture::controlloDi<QLineEdit>(w, "Text2");
    auto* descrizione = fixture::controlloDi<QPlainTextEdit>(w, "Text1");
    auto* copia = fixture::controlloDi<QAction>(w, "Copia");
    EXPECT_EQ(w.windowTitle(), f.st.Messaggi(vorn::riga::kRisultatiSalvati));
    EXPECT_TRUE(fixture::controlloDi<QRadioButton>(w, "Option1", 0)->isEnabled());
    // Option1(1) stands for the walls and Option1(0) for the floors: the two rows below are the
    // two walls, and switching to index 0 leaves the single floor.
    EXPECT_TRUE(fixture::controlloDi<QRadioButton>(w, "Option1", 1)->isChecked());
    EXPECT_FALSE(fixture::controlloDi<QPushButton>(w, "Command2")->isEnabled());
    EXPECT_FALSE(fixture::controlloDi<QAction>(w, "seleziona")->isEnabled());
    EXPECT_EQ(griglia->editTriggers(), QAbstractItemView::NoEditTriggers);
    ASSERT_EQ(griglia->rowCount(), 2);
    EXPECT_EQ(griglia->horizontalHeaderItem(0)->text(), "Nome");
    EXPECT_EQ(griglia->horizontalHeaderItem(1)->text(), "Descrizione");
    pick(griglia, "Parete A");
    EXPECT_EQ(nome->text(), "Parete A");
    EXPECT_EQ(descrizione->toPlainText(), "mattone pieno");
    EXPECT_TRUE(descrizione->isReadOnly());
    fixture::screenshot(&w, QStringLiteral("form7.png"));

    // A known text is placed first, so that what is read afterwards can only come from the copy.
    QGuiApplication::clipboard()->setText(QStringLiteral("prima"));
    copia->trigger();
    const QStringList lines = QGuiApplication::clipboard()->text().split(u'\n');
    ASSERT_EQ(lines.size(), 28);
    EXPECT_EQ(lines[0], f.st.Messaggi(vorn::riga::kNome) + QStringLiteral("\tParete A"));
    EXPECT_EQ(lines[5], QStringLiteral("50\t30"));
    // A name no record carries leaves the clipboard as it was.
    nome->setText(QStringLiteral("Nessuno"));
    QGuiApplication::clipboard()->setText(QStringLiteral("prima"));
    copia->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "prima");

    // Changing the option reloads the grid from the other table.
    fixture::controlloDi<QRadioButton>(w, "Option1", 0)->setChecked(true);
    ASSERT_EQ(griglia->rowCount(), 1);
    pick(griglia, "Solaio 1");
    copia->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text().split(u'\n').at(26), QStringLiteral("Ci [dB]\t"));
    // Browsing does not block the main window.
    EXPECT_TRUE(f.isEnabled());
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(u'|').toStdString();
}

TEST_F(BrowsersTest, StoredResultsDeleteAsksAndCleansTheLists) {
    Form1& f = *form;
    fixture::Form1Page page(f);
    // The lists of the main window must offer the wall before the deletion, otherwise its absence
    // afterwards would prove nothing.
    ASSERT_TRUE(page.baseOffers("Parete A"));
    for (int k : {1, 9})
        ASSERT_TRUE(page.componentNames(k).contains("Parete A"));
    // Kept to show that a deletion takes the name out of the offers but leaves the text a
    // component already shows.
    const QString shown = page.componentNameShown(1);
    f.DB_risultati_Click();
    Form7& w = *f.form7();
    auto* griglia = fixture::controlloDi<QTableWidget>(w, "DBGrid1");
    auto* elimina = fixture::controlloDi<QAction>(w, "Elimina");
    pick(griglia, "Parete A");
    // `answer` is the reply given to the next message box. With No the record stays, and exactly
    // one question, naming the wall in quotes, has been asked.
    answer = ui::MsgResult::No;
    elimina->trigger();
    EXPECT_EQ(griglia->rowCount(), 2);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0], f.st.Messaggi(vorn::riga::kEliminareStruttura) + QStringLiteral(" \"Parete A\"?"));
    answer = ui::MsgResult::Yes;
    pick(griglia, "Parete A");
    elimina->trigger();
    EXPECT_EQ(griglia->rowCount(), 1);
    EXPECT_FALSE(page.baseOffers("Parete A"));
    EXPECT_FALSE(page.componentNames(9).contains("Parete A"));
    EXPECT_TRUE(page.baseOffers("Parete B"));
    EXPECT_EQ(page.componentNameShown(1), shown);
    EXPECT_NE(f.form7(), nullptr); // stays open
    // A floor is in no list.
    fixture::controlloDi<QRadioButton>(w, "Option1", 0)->setChecked(true);
    pick(griglia, "Solaio 1");
    // The answer is still Yes, so the floor really goes. Since the main lists hold walls only,
    // their number must not move.
    const int count = page.baseOfferCount();
    elimina->trigger();
    // "Solaio 1" was the only floor, so the grid ends up empty.
    EXPECT_EQ(griglia->rowCount(), 0);
    EXPECT_EQ(page.baseOfferCount(), count);
}

TEST_F(BrowsersTest, StoredResultsUnknownNameDeletesNothingAndBrowseCannotPick) {
    Form1& f = *form;
    fixture::Form1Page page(f);
    f.DB_risultati_Click();
    Form7& w = *f.form7();
    auto* griglia = fixture::controlloDi<QTableWidget>(w, "DBGrid1");
    // Deletion goes by the name in the text box, not by the selected row, and the comparison minds
    // upper and lower case: "parete a" matches no record although "Parete A" exists.
    fixture::controlloDi<QLineEdit>(w, "Text2")
        ->setText(QStringLiteral("parete a")); // typed: not exactly a stored name
    fixture::controlloDi<QAction>(w, "Elimina")->trigger();
    EXPECT_EQ(griglia->rowCount(), 2);
    EXPECT_TRUE(page.baseOffers("Parete A"));
    // Browsing: neither the button nor the pop-up item picks.
    const QString base = page.baseNameShown();
    pick(griglia, "Parete A");
    // Both controls are disabled while browsing, and Qt ignores trigger() and click() on disabled
    // ones. The check is that no other path lets the pick through.
    fixture::controlloDi<QAction>(w, "seleziona")->trigger();
    fixture::controlloDi<QPushButton>(w, "Command2")->click();
    EXPECT_EQ(page.baseNameShown(), base);
    EXPECT_NE(f.form7(), nullptr);
    int popups = 0;
    auto* menuRisultati = fixture::controlloDi<QMenu>(w, "menuDBrisultati");
    // Takes the place of showing the menu, so the test can count the requests and check which menu
    // was asked for.
    services->onPopupMenu = [&](QMenu& menu, const QPoint&) {
        EXPECT_EQ(&menu, menuRisultati);
        ++popups;
    };
    // While browsing, a double click on a row opens the pop-up menu instead of picking.
    Q_EMIT griglia->cellDoubleClicked(0, 0);
    EXPECT_EQ(popups, 1);
    fixture::controlloDi<QPushButton>(w, "Command1")->click();
    // A closed window is deleted later, through a posted event. No event loop runs here, so the
    // pending deletions are sent by hand; until then form7() could still return the old window.
    // The same line follows closings throughout these tests.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(f.form7(), nullptr);
    EXPECT_TRUE(f.isEnabled());
}

// A picture added in the database program lives in the data folder's
// picture folder; the browser finds it there.
// Fault mended: stored elements whose names begin and end alike were cut to one text
// ("ZUMAROpro - Parete in ca…2,5 mm con lana minerale" twice) in the saved-results browser
// and in the base element's list: a user tells two records apart without hovering.
TEST_F(BrowsersTest, NamesThatBeginAndEndAlikeAreShownApart) {
    // The two names differ only in 200 against 250, far from both ends, which is where a shortened
    // text loses the difference.
    const QStringList nomi{
        QStringLiteral(
            "ZUMAROpro - Parete in calcestruzzo 200 mm, lastra in gesso 12,5 mm con lana minerale"),
        QStringLiteral(
            "ZUMAROpro - Parete in calcestruzzo 250 mm, lastra in gesso 12,5 mm con lana minerale")};
    {
        // Added before the browser opens, so that its grid reads them along with the walls from
        // SetUp. The connection is again held in an inner block so that it can be removed.
        const QString conn = QUuid::createUuid().toString();
        {
            auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), conn);
            db.setDatabaseName(databases() + QStringLiteral("/Database_teorico.db"));
            ASSERT_TRUE(db.open());
            for (const QString& n : nomi)
                insert(db, "Potere_fonoisolante", {{"Nome", n}, {"Descrizione", "x"}});
            db.close();
        }
        QSqlDatabase::removeDatabase(conn);
    }
    Form1& f = *form;
    f.DB_risultati_Click();
    ASSERT_NE(f.form7(), nullptr);
    auto* griglia = fixture::controlloDi<QTableWidget>(*f.form7(), "DBGrid1");
    // Shown first, because column widths are settled only once the window has been laid out.
    f.form7()->show();
    // The text a cell shows: its name elided to the column as the table draws it.
    const int margine =
        2 * (griglia->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, griglia) + 1);
    QStringList mostrati;
    for (int r = 0; r < griglia->rowCount(); ++r)
        if (nomi.contains(griglia->item(r, 0)->text()))
            mostrati << griglia->fontMetrics().elidedText(
                griglia->item(r, 0)->text(), griglia->textElideMode(), griglia->columnWidth(0) - margine);
    ASSERT_EQ(mostrati.size(), 2);
    EXPECT_NE(mostrati[0], mostrati[1]) << mostrati[0].toStdString();
    fixture::screenshot(f.form7(), QStringLiteral("form7_nomi_lunghi.png"));
    f.form7()->close();

    // The lining's base element list opens wide enough for each name whole.
    f.mnuCalcoloControplaccaggiScelta_Click(0);
    auto* base = fixture::controlloDi<ui::LegacyCombo>(f, "Combo14");
    for (const QString& n : nomi)
        base->addKeepingText(n);
    f.show();
    // The list must be open before its cells are measured, since the pop-up gets its width when it
    // is shown.
    base->showPopup();
    QAbstractItemView* v = base->view();
    for (int i = 0; i < base->count(); ++i) {
        const QRect cella = v->visualRect(base->model()->index(i, 0));
        // Every entry is checked, not just the two long ones: a cell at least as wide as its text
        // has no reason to shorten it.
        EXPECT_GE(cella.width(), v->fontMetrics().horizontalAdvance(base->itemText(i)))
            << base->itemText(i).toStdString();
    }
    fixture::screenshot(v->window(), QStringLiteral("vorn_base_elenco_nomi_lunghi.png"));
    base->hidePopup();
}

TEST_F(BrowsersTest, RecordPictureIsFoundInTheDataFolder) {
    const QString cartella =
        ZumaroCommonModule::LeggiCartellaDati() + QStringLiteral("/immagine/Partizioni verticali (Rw)");
    ASSERT_TRUE(QDir().mkpath(cartella));
    // Size and colour identify the picture: an image from elsewhere, or a scaled one, would not be
    // 40 by 30 and red. PNG keeps the colour exact.
    QImage rosso(40, 30, QImage::Format_RGB32);
    rosso.fill(Qt::red);
    ASSERT_TRUE(rosso.save(cartella + QStringLiteral("/muro.png")));
    {
        // The record has to point at the picture before the browser opens, because "A pieno" is
        // the entry shown on opening.
        auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("immagine"));
        db.setDatabaseName(databases() + QStringLiteral("/Database_sperimentale.db"));
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        // An UPDATE that matches no record also succeeds; it is the picture check at the end that
        // shows the record was really changed.
        EXPECT_TRUE(q.exec(QStringLiteral(
            "UPDATE \"Rw_laboratorio\" SET \"Immagine\" = 'muro.png' WHERE \"Nome\" = 'A pieno'")));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("immagine"));
    Form1& f = *form;
    // Index 0 opens the browser for the base element, an index such as 4 for that component.
    f.Command12_Click(0);
    Form9* w = f.form9();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(elenco(w)->currentItem()->text(), "A pieno");
    const QImage mostrata = etichetta(w, "Image1")->pixmap().toImage();
    ASSERT_EQ(mostrata.size(), QSize(40, 30));
    EXPECT_EQ(mostrata.pixelColor(5, 5), QColor(Qt::red));
}

TEST_F(BrowsersTest, KeywordFilterListsItsRecordsAndDropsTheInformationWindow) {
    Form1& f = *form;
    f.Dati_Rw_Click();
    Form9* w = f.form9();
    // "B vuoto" has no keyword and adds no entry, so the list holds the entry for all records and
    // "muro".
    ASSERT_EQ(parole(w)->count(), 2);
    EXPECT_EQ(parole(w)->itemText(0), f.st.Messaggi(vorn::riga::kTutti));
    EXPECT_EQ(parole(w)->itemText(1), "muro");
    ASSERT_NE(w->form10(), nullptr);
    parole(w)->setCurrentIndex(1);
    // Lets the old information window go before the list is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(elenco(w)->count(), 1);
    EXPECT_EQ(elenco(w)->item(0)->text(), "A pieno");
    // The first entry is shown again, which brings the information window back.
    EXPECT_EQ(casella(w, "Text5")->text(), "-2");
    // Entry 0 lifts the filter, and the record without a keyword is listed again.
    parole(w)->setCurrentIndex(0);
    EXPECT_EQ(elenco(w)->count(), 2);
}

TEST_F(BrowsersTest, StoredResultsPickForComponentThree) {
    Form1& f = *form;
    fixture::Form1Page page(f);
    bool loaded = false;
    // The load behind the pick is replaced by a check of the name, so the test sees that the pick
    // arrives without depending on what the load does.
    page.replaceComponentPick(3, [&](const QString& nome) { loaded = nome == "Parete A"; });
    // The component starts out as a small element, with the "Dn" caption and a project marked as
    // saved. Picking a wall has to undo each of these, as the checks after the click show.
    page.showComponentAsSmall(3);
    page.showComponentBandCaption(3, "Dn [dB]");
    f.st.ProgettoSalvato = true;
    // Runs while the window is open, inside clickComponentStored. The cast holds because that
    // click opens a Form7 and nothing else.
    modal = [&](QDialog& d) {
        auto& w = static_cast<Form7&>(d);
        EXPECT_EQ(w.windowTitle(), QStringLiteral("3° componente"));
        // A component takes walls only: the choice is fixed on Option1(1) and both options are
        // locked.
        EXPECT_FALSE(fixture::controlloDi<QRadioButton>(w, "Option1", 0)->isEnabled());
        EXPECT_FALSE(fixture::controlloDi<QRadioButton>(w, "Option1", 1)->isEnabled());
        EXPECT_TRUE(fixture::controlloDi<QRadioButton>(w, "Option1", 1)->isChecked());
        EXPECT_TRUE(fixture::controlloDi<QPushButton>(w, "Command2")->isEnabled());
        pick(fixture::controlloDi<QTableWidget>(w, "DBGrid1"), "Parete A");
        fixture::controlloDi<QPushButton>(w, "Command2")->click();
    };
    page.clickComponentStored(3);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(loaded);
    EXPECT_EQ(page.componentNameShown(3), "Parete A");
    EXPECT_TRUE(page.componentAreaEditable(3));
    EXPECT_TRUE(page.componentPanelShown(3));
    for (const QString& caption : page.componentBandCaptions(3))
        EXPECT_EQ(caption, "Ri [dB]");
    EXPECT_EQ(page.componentRatingCaption(3), "Rw (dB)");
    // A pick changes the input, so the project counts as unsaved and the data as modified.
    EXPECT_FALSE(f.st.ProgettoSalvato);
    EXPECT_TRUE(f.st.DatiModificati);
    EXPECT_EQ(f.form7(), nullptr);
}

TEST_F(BrowsersTest, StoredResultsBasePickNeedsAnEntryAndDecidesByItsSetUp) {
    Form1& f = *form;
    fixture::Form1Page page(f);
    int loads = 0;
    // Counts the loads, so the two picks below can be told apart: the first adds one, the second
    // none.
    page.replaceBasePick([&] { ++loads; });
    page.clickBaseStored();
    ASSERT_NE(f.form7(), nullptr);
    Form7* w = f.form7();
    // A translated caption does not change where the pick goes.
    w->setWindowTitle(QStringLiteral("Opaque part"));
    pick(fixture::controlloDi<QTableWidget>(*w, "DBGrid1"), "Parete B");
    fixture::controlloDi<QPushButton>(*w, "Command2")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(page.baseNameShown(), "Parete B");

    // With the list emptied, the wall picked next is in the grid but has no entry to select in the
    // base list.
    page.emptyBaseList();
    page.typeBaseName(QStringLiteral("prima"));
    f.st.ProgettoSalvato = true;
    page.clickBaseStored();
    pick(fixture::controlloDi<QTableWidget>(*f.form7(), "DBGrid1"), "Parete A");
    fixture::controlloDi<QAction>(*f.form7(), "seleziona")->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // No load and no new name, yet the project is marked unsaved and the window closes: these two
    // follow from the pick itself, not from finding the entry.
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(page.baseNameShown(), "prima");
    EXPECT_FALSE(f.st.ProgettoSalvato);
    EXPECT_EQ(f.form7(), nullptr);
}

TEST_F(BrowsersTest, MeasuredRecordWithNullsAfterAFullOneShowsNothingStale) {
    Form1& f = *form;
    fixture::Form1Page page(f);
    f.Command12_Click(0);
    Form9* w = f.form9();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(etichetta(w, "Label7")->text(), f.st.Messaggi(vorn::riga::kDatabase3) + QStringLiteral(": ") +
                                                  f.st.Messaggi(vorn::riga::kDatiPersonalizzati) +
                                                  QStringLiteral(": Rw"));
    ASSERT_EQ(elenco(w)->count(), 2);
    EXPECT_EQ(elenco(w)->currentItem()->text(), "A pieno");
    // Text5 holds C and Text3 the area; both are checked again after the change to the empty
    // record.
    EXPECT_EQ(casella(w, "Text5")->text(), "-2");
    EXPECT_EQ(casella(w, "Text3")->text(), "10");
    EXPECT_EQ(etichetta(w, "Label3")->text(), "Rw(C,Ctr)= 50(-2, -6) dB");
    EXPECT_EQ(casella(w, "Text1", 0)->text(), "40");
    ASSERT_NE(w->form10(), nullptr);
    // Field 7 is the thickness, 120 mm. The information window is filled before Command3 is
    // clicked.
    EXPECT_EQ(w->form10()->testo(7), "120");
    EXPECT_TRUE(pulsante(w, "Command3")->isEnabled());
    // The curve's axes say what it plots: the record's band values, its three lines at
    // the largest (60), middle (50.5) and smallest value of bands 63..5000 Hz (41, by hand),
    // and the frequencies under the 100 Hz and 3150 Hz lines.
    EXPECT_EQ(etichetta(w, "LabelAsseValori")->text(), etichetta(w, "Label33", 3)->text());
    EXPECT_EQ(etichetta(w, "LabelAsseValori")->text(), "Ri [dB]");
    EXPECT_EQ(etichetta(w, "LabelValori", 0)->text(), ui::valueText(60));
    // The middle of 60 and 41. Band 0 with its 40 stays out of the scale; counting it would give
    // 50 here and 40 at the bottom.
    EXPECT_EQ(etichetta(w, "LabelValori", 1)->text(), ui::valueText(50.5));
    EXPECT_EQ(etichetta(w, "LabelValori", 2)->text(), ui::valueText(41));
    const auto* curva = fixture::controlloDi<ui::Canvas>(*w, "Picture1");
    for (auto [frequenza, banda] :
         {std::pair{etichetta(w, "Label4", 0), 3}, std::pair{etichetta(w, "Label4", 1), 18}}) {
        // 21 bands make 20 intervals across the curve. On a canvas 400 wide, band 3 lies at 400 *
        // 3 / 20 = 60 and band 18 at 360. The tolerance of two pixels absorbs the integer
        // divisions.
        const int linea = curva->x() + curva->width() * banda / 20;
        EXPECT_LE(std::abs(frequenza->geometry().center().x() - linea), 2) << frequenza->text().toStdString();
        EXPECT_EQ(frequenza->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    }
    // The vertical scale has 90 units counted from below, with the lines at 80, 45 and 10. At a
    // height of 180 they lie 20, 90 and 160 pixels from the top, so label 0, the largest value, is
    // the highest.
    for (int i = 0; i < 3; ++i) {
        const int livello =
            curva->y() + curva->height() * (90 - std::array{80, 45, 10}[static_cast<std::size_t>(i)]) / 90;
        EXPECT_LE(std::abs(etichetta(w, "LabelValori", i)->geometry().center().y() - livello), 2) << i;
        EXPECT_GT(etichetta(w, "LabelValori", i)->x(), curva->geometry().right());
    }
    w->resize(1000, 700);
    fixture::screenshot(w, QStringLiteral("form9.png"));
    pulsante(w, "Command3")->click();
    fixture::screenshot(w->form10(), QStringLiteral("form10.png"));

    // From the full record to the empty one: whatever is not cleared now would still show the
    // values of "A pieno".
    pick(elenco(w), "B vuoto");
    for (QLineEdit* t : {casella(w, "Text3"), casella(w, "Text4"), casella(w, "Text5"), casella(w, "Text6")})
        EXPECT_EQ(t->text(), "");
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(etichetta(w, "LabelValori", i)->text(), "");
    EXPECT_EQ(fixture::controlloDi<QPlainTextEdit>(*w, "Text2")->toPlainText(), "");
    // The caption keeps its form around the missing numbers; no zero takes their place.
    EXPECT_EQ(etichetta(w, "Label3")->text(), "Rw(C,Ctr)= (, ) dB");
    EXPECT_EQ(w->form10()->testo(0), "");
    EXPECT_EQ(w->form10()->testo(6), "-");
    EXPECT_EQ(w->form10()->testo(7), "");
    // The stored curve is reset too, not just the boxes, so that a later drawing or pick cannot
    // use the 40 to 60 of the previous record.
    EXPECT_EQ(w->SpettroSperimentale, models::Spectrum21{});
    // No m': the base element refuses it, nothing is copied and the browser stays.
    const QString before = page.baseRwShown();
    pulsante(w, "Command2")->click();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0], f.st.Messaggi(vorn::riga::kStrutturaSceltaNonHa));
    EXPECT_EQ(page.baseRwShown(), before);
    EXPECT_NE(f.form9(), nullptr);

    pick(elenco(w), "A pieno");
    // Set to zero so that the 120 found at the end can only come from this pick.
    f.st.SpessoreParteBase = 0;
    pulsante(w, "Command2")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(f.form9(), nullptr);
    // The pick is in the document, and the window shows it.
    EXPECT_EQ(page.base().nome, "A pieno");
    EXPECT_EQ(page.base().descrizione, "laterizio");
    // Rating and band values are compared as Numero, the document's own number type, which can
    // also be empty; the text shown is checked separately below.
    EXPECT_EQ(page.base().indice, vorn::documento::Numero(50));
    EXPECT_EQ(page.base().c, vorn::documento::Numero(-2));
    EXPECT_EQ(page.base().ctr, vorn::documento::Numero(-6));
    EXPECT_EQ(page.base().bande[20], vorn::documento::Numero(60));
    EXPECT_EQ(page.baseNameShown(), "A pieno");
    EXPECT_EQ(page.baseRwShown(), "50");
    EXPECT_EQ(page.baseBandShown(20), "60");
    // Slot 0 of the masses belongs to the base element, the other slots to the components; the 200
    // is the record's m'.
    EXPECT_FLOAT_EQ(f.st.MassaComponenti[0], 200.f);
    EXPECT_DOUBLE_EQ(f.st.SpessoreParteBase, 120);
}

TEST_F(BrowsersTest, SmallElementIntoComponentFourThenAWall) {
    Form1& f = *form;
    // A value no record carries. "Bocchetta" has no m', so the 7 must still be there after the
    // pick.
    f.st.MassaComponenti[4] = 7.f;
    f.Command12_Click(4);
    Form9* w = f.form9();
    ASSERT_NE(w, nullptr);
    click(albero(w), f.st.Messaggi(vorn::riga::kPiccoliElementi));
    EXPECT_EQ(etichetta(w, "Label33", 3)->text(), "Dn [dB]");
    pick(elenco(w), "Bocchetta");
    EXPECT_EQ(etichetta(w, "Label3")->text(), "Dnew(C,Ctr)= 45(-1, -2) dB");
    // isVisibleTo asks whether the field would show together with its window, so the check also
    // holds if the window has not been opened.
    EXPECT_FALSE(fixture::controlloDi<QWidget>(*w->form10(), "Text1", 6)->isVisibleTo(w->form10()));
    // For a component a double click picks and closes; in the browsing test below the same call
    // leaves the window open.
    w->List1_DblClick();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(f.form9(), nullptr);
    fixture::Form1Page page(f);
    EXPECT_EQ(page.component(4).nome, "Bocchetta");
    // Having no area is a state of its own: the flag is set and the number is empty, not zero. The
    // page shows it as "-" and locks the box.
    EXPECT_TRUE(page.component(4).senzaArea);
    EXPECT_EQ(page.component(4).area, vorn::documento::Numero());
    EXPECT_EQ(page.component(4).indice, vorn::documento::Numero(45));
    EXPECT_EQ(page.component(4).bande[0], vorn::documento::Numero(20));
    EXPECT_EQ(page.componentNameShown(4), "Bocchetta");
    EXPECT_EQ(page.componentAreaShown(4), "-");
    EXPECT_FALSE(page.componentAreaEditable(4));
    EXPECT_FALSE(page.componentPanelShown(4));
    EXPECT_EQ(page.componentRatingCaption(4), "Dnew (dB)");
    for (const QString& caption : page.componentBandCaptions(4))
        EXPECT_EQ(caption, "Dn [dB]");
    EXPECT_FLOAT_EQ(f.st.MassaComponenti[4], 7.f);
    EXPECT_EQ(page.componentBandShown(4, 0), "20");
    // The other slots are untouched.
    EXPECT_NE(page.component(3).nome, "Bocchetta");
    EXPECT_NE(page.component(5).nome, "Bocchetta");

    // The previous window has been deleted, so `w` must be taken anew. Picking a wall into the
    // same slot checks that everything the small element switched off comes back.
    w = page.openMeasuredPicker(4);
    pick(elenco(w), "A pieno");
    pulsante(w, "Command2")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(page.component(4).area, vorn::documento::Numero(10));
    EXPECT_FALSE(page.component(4).senzaArea);
    EXPECT_EQ(page.componentAreaShown(4), "10");
    EXPECT_TRUE(page.componentAreaEditable(4));
    EXPECT_TRUE(page.componentPanelShown(4));
    EXPECT_EQ(page.componentRatingCaption(4), "Rw (dB)");
    EXPECT_EQ(page.componentBandCaption(4), "Ri [dB]");
    // This record has a mass, so now the 7 is replaced.
    EXPECT_FLOAT_EQ(f.st.MassaComponenti[4], 200.f);
}

TEST_F(BrowsersTest, BrowsingPurposesOnlyClose) {
    Form1& f = *form;
    fixture::Form1Page page(f);
    f.Dati_Rw_Click();
    Form9* w = f.form9();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(pulsante(w, "Command2")->text(), f.st.Messaggi(vorn::riga::kOk));
    EXPECT_EQ(albero(w)->topLevelItemCount(), 2);
    const QString base = page.baseNameShown();
    // With a browsing purpose there is no target for a pick, so the double click does nothing.
    w->List1_DblClick();
    EXPECT_NE(f.form9(), nullptr);
    // Whatever the caption reads, the purpose decides.
    pulsante(w, "Command2")->setText(QStringLiteral("ok"));
    // The button closes the browser, and the base element keeps its name.
    pulsante(w, "Command2")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(f.form9(), nullptr);
    EXPECT_EQ(page.baseNameShown(), base);

    // "Dati di Lnw" shows the floors.
    f.Dati_Lnw_Click();
    // The earlier pointer is dead after the deletion above; the second menu entry makes a new
    // window.
    w = f.form9();
    ASSERT_EQ(albero(w)->topLevelItemCount(), 2);
    EXPECT_EQ(albero(w)->topLevelItem(1)->text(0), f.st.Messaggi(vorn::riga::kPartizioniOrizzontali));
    EXPECT_EQ(w->scelta().table, "Lnw_laboratorio");
    ASSERT_EQ(elenco(w)->count(), 1);
    EXPECT_EQ(etichetta(w, "Label33", 3)->text(), "Ln [dB]");
    // The caption follows the table: floors have one term, Ci, in place of C and Ctr, and here it
    // is empty.
    EXPECT_EQ(etichetta(w, "Label3")->text(), "Lnw(Ci)= 58() dB");
    pulsante(w, "Command1")->click();
}

TEST_F(BrowsersTest, CollectionWhoseTableIsNotItsFileNameIsReported) {
    Form1& f = *form;
    // A folder named after the category holds further collections, one database per file, and a
    // collection's table is expected to bear the file's name.
    QDir(databases()).mkpath(QStringLiteral("Partizioni verticali (Rw)"));
    // No schema: the file gets a single table "Altro", so the table "Muri" that the name promises
    // does not exist.
    build(databases() + QStringLiteral("/Partizioni verticali (Rw)/Muri.db"), QString(),
          [](QSqlDatabase& db) {
              QSqlQuery(db).exec(QStringLiteral("CREATE TABLE \"Altro\" (\"Nome\" TEXT)"));
          });
    // The file name contains a quote and SQL text. It has to be handled as a plain name, with the
    // same outcome as above: a message and an empty list.
    build(databases() + QStringLiteral("/Partizioni verticali (Rw)/Muri\"; DROP TABLE x; --.db"), QString(),
          [](QSqlDatabase& db) {
              QSqlQuery(db).exec(QStringLiteral("CREATE TABLE \"Altro\" (\"Nome\" TEXT)"));
          });
    f.Dati_Rw_Click();
    Form9* w = f.form9();
    // Clicking the category opens one collection, so there is one message. The other file is
    // reported only when its own node is clicked.
    click(albero(w), f.st.Messaggi(vorn::riga::kPartizioniVerticali));
    EXPECT_EQ(w->scelta().folder, "Partizioni verticali (Rw)");
    EXPECT_EQ(elenco(w)->count(), 0);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].contains(QStringLiteral("Muri"))) << boxes[0].toStdString();
    click(albero(w), QStringLiteral("Muri\"; DROP TABLE x; --"));
    EXPECT_EQ(boxes.size(), 2);
    EXPECT_EQ(elenco(w)->count(), 0);
}

// Adds a finished calculation to the databases, so that the comparison window has a curve to set
// the records against. The axis limits expected in the tests follow from the numbers given here.
class ComparisonTest : public BrowsersTest {
protected:
    void SetUp() override {
        BrowsersTest::SetUp();
        Form1& f = *form;
        impostaCalcolo(f, QStringLiteral("SINGOLA"));
        // A straight curve from 30 to 60 in steps of 1.5: band 20 gives 30 + 20 * 1.5 = 60.
        for (int i = 0; i < 21; ++i)
            f.documentoElemento.risultati().SpettroRisultato[i] = 30 + i * 1.5;
        // Sixteen values, one for each rated band from 3 to 18, relative to the shift set below:
        // with 52 the curve runs from 52 - 23 = 29 up to 52.
        f.documentoElemento.risultati().CurvaRiferimento = {-23, -20, -17, -14, -11, -8, -5, -4,
                                                            -3,  -2,  -1,  0,   0,   0,  0,  0};
        f.documentoElemento.risultati().TraslazioneRiferimento = 52;
        // The axis labels are checked, so the scale has to follow the curves instead of limits
        // kept from before.
        fixture::Form1Page(f).useAutoScale(true);
    }
};

TEST_F(ComparisonTest, PickingARecordDrawsItAndRecordsItsName) {
    Form1& f = *form;
    fixture::Form1Page page(f);
    f.confronta_risultati_Click();
    Form8* w = f.form8();
    ASSERT_NE(w, nullptr);
    // The laboratory tree also offers the calculated results, the on-site tree has its own smaller
    // choice; each half keeps its own table.
    EXPECT_EQ(albero(w)->topLevelItemCount(), 4);
    EXPECT_EQ(albero(w, "TreeView2")->topLevelItemCount(), 2);
    EXPECT_EQ(w->sceltaLaboratorio.table, "Rw_laboratorio");
    EXPECT_EQ(w->sceltaInOpera.table, "Rw_in_opera");
    ASSERT_EQ(elenco(w)->count(), 2);
    // Names are never shortened out of sight: the whole name scrolls and is the item's tip.
    EXPECT_EQ(elenco(w)->textElideMode(), Qt::ElideNone);
    for (int i = 0; i < elenco(w)->count(); ++i)
        EXPECT_EQ(elenco(w)->item(i)->toolTip(), elenco(w)->item(i)->text());
    // Nothing is picked yet, so the captions end after the equals sign.
    EXPECT_EQ(etichetta(w, "Label2")->text(), "Rw= ");
    EXPECT_EQ(etichetta(w, "Label5")->text(), "R'w= ");
    EXPECT_EQ(parole(w)->count(), 2); // "tutti" and "muro"
    // One selection does it all: ticks the box, stores the name for the report, shows the rating,
    // loads the spectrum and brings up the legend.
    pick(elenco(w), "A pieno");
    EXPECT_TRUE(spunta(w, "Check1")->isChecked());
    EXPECT_EQ(f.st.STRING_NomePareteLab, "A pieno");
    EXPECT_EQ(etichetta(w, "Label2")->text(), "Rw= 50dB");
    EXPECT_DOUBLE_EQ(w->SpettroSperimentale[20], 60);
    EXPECT_FALSE(fixture::Form1Page(f).legendSwatch(3)->isHidden());
    EXPECT_FALSE(fixture::Form1Page(f).legendCaption(2)->isHidden());
    // Calculated 30..60, laboratory 40..60, the reference 29..52: from 25 in steps of 5 to 60.
    EXPECT_EQ(page.axisLabel(0), "25");
    EXPECT_EQ(page.axisLabel(7), "60");
    // The second half works in the same way, but with its own name and caption; the laboratory's
    // data must stay as they are.
    pick(elenco(w, "List2"), "Cantiere 1");
    EXPECT_EQ(f.st.STRING_NomePareteOpera, "Cantiere 1");
    EXPECT_EQ(etichetta(w, "Label5")->text(), "Rw= 48dB");
    EXPECT_DOUBLE_EQ(w->SpettroSperimentale[20], 60); // the other half's spectrum stays
    fixture::screenshot(w, QStringLiteral("form8.png"));
    f.resize(1280, 900);
    fixture::screenshot(&f, QStringLiteral("form1_confronto.png"));

    // Unticking removes the curve and the name but not the selection in the list, which is why
    // ticking again finds "A pieno".
    spunta(w, "Check1")->setChecked(false);
    EXPECT_EQ(f.st.STRING_NomePareteLab, "");
    EXPECT_TRUE(fixture::Form1Page(f).legendSwatch(3)->isHidden());
    spunta(w, "Check1")->setChecked(true);
    EXPECT_EQ(f.st.STRING_NomePareteLab, "A pieno");

    // A name the table does not hold: off, and no name for the report.
    elenco(w)->addItem(QStringLiteral("Fantasma"));
    pick(elenco(w), "Fantasma");
    EXPECT_FALSE(spunta(w, "Check1")->isChecked());
    EXPECT_EQ(f.st.STRING_NomePareteLab, "");

    // Each window keeps its own choice of database.
    f.Dati_Rw_Click();
    // Both windows are open and are clicked in turn; a choice kept in common would show up as the
    // wrong table in the other one.
    click(albero(f.form9()), f.st.Messaggi(vorn::riga::kDatiPersonalizzati));
    click(albero(w), f.st.Messaggi(vorn::riga::kRisultatiCalcolati));
    EXPECT_EQ(w->sceltaLaboratorio.table, "Potere_fonoisolante");
    EXPECT_EQ(f.form9()->scelta().table, "Rw_laboratorio");
    click(albero(f.form9()), f.st.Messaggi(vorn::riga::kDatiPersonalizzati));
    EXPECT_EQ(w->sceltaLaboratorio.table, "Potere_fonoisolante");
    // The table of calculated results has no keyword column, so only the entry for all records is
    // left.
    EXPECT_EQ(parole(w)->count(), 1); // no keyword field
    // "Parete B" has no band values, but the record exists, so its name is kept, unlike that of
    // "Fantasma".
    pick(elenco(w), "Parete B");
    EXPECT_EQ(f.st.STRING_NomePareteLab, "Parete B");

    // An input change unloads the window; the names stay for the report.
    f.Nuovo_modifica(1);
    // After this the pointer `w` is no longer valid, and form8() returns null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(f.form8(), nullptr);
    EXPECT_EQ(f.st.STRING_NomePareteOpera, "Cantiere 1");
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(u'|').toStdString();
}

TEST_F(ComparisonTest, LiningsCompareOverTheRatedBandsWithTheBaseElement) {
    Form1& f = *form;
    fixture::Form1Page page(f);
    impostaCalcolo(f, QStringLiteral("CONTROPLACCAGGIO"));
    // Typed as text, 20 to 40, because the comparison takes the base element from the page. Band 3
    // becomes 23.
    for (int i = 0; i < 21; ++i)
        page.typeBaseBand(i, QString::number(20 + i));
    page.typeBaseBand(10, QString()); // emptied after the calculation: no value
    f.mostraConfronto(false);
    Form8* w = f.form8();
    pick(elenco(w), "A pieno"); // read as an airborne record
    EXPECT_EQ(etichetta(w, "Label2")->text(), "Rw= 50dB");
    // The inputs are read straight from the window, to check the numbers before they are turned
    // into a drawing.
    const rules::ComparisonInputs in = w->datiConfronto();
    EXPECT_EQ(in.prima, 3);
    EXPECT_EQ(in.ultima, 18);
    // Stops the test before the optional is dereferenced below.
    ASSERT_TRUE(in.base);
    EXPECT_DOUBLE_EQ((*in.base)[3], 23);
    // Band 10 was emptied and band 0 lies outside the rated range 3 to 18, although 20 was typed
    // there; both arrive as 0. The zero in band 10 does not pull the axis down, as the limits
    // below show.
    EXPECT_DOUBLE_EQ((*in.base)[10], 0);
    EXPECT_DOUBLE_EQ((*in.base)[0], 0);
    // The base element from 23 at 100 Hz, the laboratory's 58 at the top: 23..58 needs steps of
    // 10 from 20 (5 reach only 55), three steps left above, one moved below: 10..80.
    EXPECT_EQ(page.axisLabel(0), "10");
    EXPECT_EQ(page.axisLabel(7), "80");
}

TEST_F(ComparisonTest, LettersTypedInTheLaboratoryListPickNothing) {
    Form1& f = *form;
    f.confronta_risultati_Click();
    Form8* w = f.form8();
    ASSERT_EQ(elenco(w)->count(), 2);
    // Clears the selection first, so that a row chosen by the key would be noticed.
    elenco(w)->setCurrentRow(-1);
    // By default a Qt list jumps to the entry that begins with the typed letter, here "B vuoto".
    // That would count as a pick and draw a curve, so the list must ignore the key.
    QKeyEvent key(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier, QStringLiteral("b"));
    QCoreApplication::sendEvent(elenco(w), &key);
    EXPECT_EQ(elenco(w)->currentRow(), -1);
    EXPECT_FALSE(spunta(w, "Check1")->isChecked());
}

TEST_F(ComparisonTest, ReopeningTicksTheShownCurvesWithoutRedrawing) {
    Form1& f = *form;
    fixture::Form1Page page(f);
    // A visible swatch 3 means that the laboratory curve is drawn. The window reads this on
    // opening: Check1 comes up ticked and Check2 does not.
    fixture::Form1Page(f).legendSwatch(3)->show();
    f.st.STRING_NomePareteLab = QStringLiteral("prima");
    // The name "prima" and the label "x" would both be overwritten by a redraw; finding them at
    // the end proves there was none.
    page.markAxisLabel(0, QStringLiteral("x"));
    int shown = 0;
    modal = [&](QDialog& d) {
        auto& w = static_cast<Form8&>(d);
        EXPECT_TRUE(spunta(&w, "Check1")->isChecked());
        EXPECT_FALSE(spunta(&w, "Check2")->isChecked());
        ++shown;
        pulsante(&w, "Command1")->click();
    };
    // The comparison is opened from the toolbar this time. The action is enabled first, as Qt
    // ignores trigger() on a disabled one.
    f.barra()[13]->setEnabled(true);
    f.barra()[13]->trigger();
    // The checks inside the callback count only if the window was opened, and it must be opened
    // just once.
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(f.st.STRING_NomePareteLab, "prima");
    EXPECT_EQ(page.axisLabel(0), "x");
}

TEST_F(ComparisonTest, FloorTypeListsFloorsAndNoOtherTypeListsNothing) {
    Form1& f = *form;
    impostaCalcolo(f, QStringLiteral("CALPESTIO"));
    f.mostraConfronto(false);
    Form8* w = f.form8();
    EXPECT_EQ(w->sceltaLaboratorio.table, "Lnw_laboratorio");
    // Before a pick the caption names the calculated quantity; once a record is chosen it changes
    // to the record's own, "Lnw= 58dB".
    EXPECT_EQ(etichetta(w, "Label2")->text(), "DLnw= ");
    EXPECT_EQ(etichetta(w, "Label5")->text(), "L'nw= ");
    pick(elenco(w), "Solaio lab");
    EXPECT_EQ(etichetta(w, "Label2")->text(), "Lnw= 58dB");
    // The window chooses its tables when it opens, so it has to be closed and really deleted
    // before the kind is changed.
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // An empty kind matches no category: the tree and the list stay empty, and opening the window
    // must still work.
    impostaCalcolo(f, {});
    f.mostraConfronto(false);
    EXPECT_EQ(albero(f.form8())->topLevelItemCount(), 0);
    EXPECT_EQ(elenco(f.form8())->count(), 0);
}

} // namespace
} // namespace vorn::window
