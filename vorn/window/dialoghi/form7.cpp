/*
 * Shows one stored table of calculated elements in a read-only grid and acts on the element whose
 * name stands in Text2. The constructor builds the controls, applies the set-up and ends in
 * Form_Load, which puts in the texts and reads the table through caricaGriglia; a click on an
 * option or a finished deletion reads it again. Moving to another grid row copies its name and
 * description into the two boxes. Seleziona, Copia and Elimina then work from that name, not from
 * the current row. Copia and Elimina go back to the database, because the grid holds display text
 * and not the records.
 */
#include "vorn/window/dialoghi/form7.h"
#include "righe/vorn.h"

#include "vorn/window/comuni/controlli_form1.h"
#include "vorn/window/comuni/finestra_principale.h"
#include "vorn/window/comuni/form7_services.h"
#include "vorn/window/comuni/services.h"

#include "platform/dao/dao.h"
#include "platform/ui/events.h"
#include "platform/ui/hourglass.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/twips.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableWidget>

#include <algorithm>

namespace vorn::window {

using rules::StoredTable;

Form7::Form7(FinestraPrincipale& principale, Form7Services& servizi, rules::Form7Setup setup)
    : QDialog(principale.finestra()), f_(principale), servizi_(servizi), setup_(setup) {
    // Qt deletes the closed dialog later, from the event loop, so the window must live on the heap
    // and its handlers may still use members after close().
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("ZUMAROpro - Database risultati"));
    setFixedSize(ui::twipsToPixels(10905), ui::twipsToPixels(7935));
    Option1[0] = new QRadioButton(QStringLiteral("Calpestio"), this);
    Option1[1] = new QRadioButton(QStringLiteral("Potere fonoisolante"), this);
    ui::placeTwips(Option1[0], 240, 120, 2400, 300);
    ui::placeTwips(Option1[1], 2760, 120, 3000, 300);
    // Airborne is the table shown first. The check is set before the click handlers are connected
    // and before Form_Load, whose first read asks shownTable which option is on.
    Option1[1]->setChecked(true);
    DBGrid1 = new QTableWidget(this);
    ui::placeTwips(DBGrid1, 240, 480, 10305, 4800);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->verticalHeader()->setDefaultSectionSize(ui::twipsToPixels(285));
    Label1 = new QLabel(QStringLiteral("Materiale selezionato:"), this);
    ui::placeTwips(Label1, 240, 5400, 3500, 255);
    Text2 = new QLineEdit(this);
    ui::placeTwips(Text2, 240, 5660, 5000, 315);
    Label2 = new QLabel(QStringLiteral("Descrizione:"), this);
    ui::placeTwips(Label2, 5520, 5400, 3500, 255);
    Text1 = new QPlainTextEdit(this);
    Text1->setReadOnly(true); // copied from, never typed into
    ui::placeTwips(Text1, 5520, 5660, 5025, 1035);
    Command2 = new QPushButton(QStringLiteral("Seleziona"), this);
    Command1 = new QPushButton(QStringLiteral("Annulla"), this);
    ui::placeTwips(Command2, 7920, 6960, 1215, 375);
    ui::placeTwips(Command1, 9330, 6960, 1215, 375);
    Command2->setDefault(true);
    menuDBrisultati = new QMenu(QStringLiteral("Menu DBrisultati"), this);
    seleziona = menuDBrisultati->addAction(QStringLiteral("Seleziona materiale"));
    Copia = menuDBrisultati->addAction(QStringLiteral("Copia dati in clipboard"));
    Elimina = menuDBrisultati->addAction(QStringLiteral("Elimina materiale"));
    nominaControlli();

    ui::onClick(Option1[0], [this] { Option1_Click(0); });
    ui::onClick(Option1[1], [this] { Option1_Click(1); });
    // The signal also comes with row -1 when the grid is emptied, which DBGrid1_RowColChange
    // ignores.
    connect(DBGrid1, &QTableWidget::currentCellChanged, this, [this] { DBGrid1_RowColChange(); });
    connect(DBGrid1, &QTableWidget::cellDoubleClicked, this, [this] { DBGrid1_DblClick(QCursor::pos()); });
    ui::onClick(Command2, [this] { seleziona_Click(); });
    ui::onClick(Command1, [this] { Command1_Click(); });
    connect(seleziona, &QAction::triggered, this, [this] { seleziona_Click(); });
    connect(Copia, &QAction::triggered, this, [this] { Copia_Click(); });
    connect(Elimina, &QAction::triggered, this, [this] { Elimina_Click(); });

    // The set-up: options and the Seleziona commands.
    const rules::Form7Controls c = rules::form7Controls(setup_);
    Option1[0]->setEnabled(c.floorsEnabled);
    Option1[1]->setEnabled(c.airborneEnabled);
    // The menu entry and the button lead to the same handler, so they are enabled together; a
    // disabled button also gives up its role as default.
    seleziona->setEnabled(c.selectEnabled);
    Command2->setEnabled(c.selectEnabled);
    Command2->setDefault(c.selectEnabled);
    setModal(c.modal);
    // Comes last: it writes texts into the controls and reads the checked option, so all of them
    // must exist, and the handlers must be connected for the grid to report row changes.
    Form_Load();
}

void Form7::nominaControlli() {
    for (std::size_t i = 0; i < Option1.size(); ++i)
        nomina(Option1[i], "Option1", static_cast<int>(i));
    nomina(DBGrid1, "DBGrid1");
    nomina(Label1, "Label1");
    nomina(Label2, "Label2");
    nomina(Text2, "Text2");
    nomina(Text1, "Text1");
    nomina(Command2, "Command2");
    nomina(Command1, "Command1");
    nomina(menuDBrisultati, "menuDBrisultati");
    nomina(seleziona, "seleziona");
    nomina(Copia, "Copia");
    nomina(Elimina, "Elimina");
}

// Follows the first option alone: anything but a checked Calpestio means the airborne table.
StoredTable Form7::shownTable() const {
    return Option1[0]->isChecked() ? StoredTable::Floors : StoredTable::Airborne;
}

// Replaces the Italian texts of the constructor with the rows of Messaggi. The colon is added per
// label: "Descrizione" becomes "Descrizione:", while "Descrizione:" stays as it is.
void Form7::impostaTesti() {
    const auto& m = f_.stato().Messaggi;
    Option1[0]->setText(m(riga::kCalpestio));
    Option1[1]->setText(m(riga::kPotereFonoisolante3));
    // A row that already ends with the colon does not get a second one.
    auto colon = [](const QString& t) { return t.endsWith(u':') ? t : t + u':'; };
    Label1->setText(colon(m(riga::kMaterialeSelezionato)));
    Label2->setText(colon(m(riga::kDescrizioneMateriale)));
    Command2->setText(m(riga::kSeleziona));
    Command1->setText(m(riga::kAnnulla));
    seleziona->setText(m(riga::kSeleziona));
    Copia->setText(m(riga::kCopiaDati));
    Elimina->setText(m(riga::kCancella));
    setWindowTitle(QStringLiteral("ZUMAROpro - ") + m(riga::kRisultatiSalvati));
}

void Form7::Form_Load() {
    impostaTesti();
    caricaGriglia();
    // The dialog's own half size is taken from the centre of the free screen area, so the two
    // centres meet. Without a screen the position is left alone.
    if (const QScreen* s = QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - rect().center());
}

// Empties everything before it reads, so a failed read leaves an empty grid and empty boxes behind
// the error message. The old colonne_ then stays, but with no row in the grid nothing looks it up.
void Form7::caricaGriglia() {
    // clear() drops items and headers but keeps the dimensions, hence the two counts set to zero
    // after it.
    DBGrid1->clear();
    DBGrid1->setRowCount(0);
    DBGrid1->setColumnCount(0);
    Text1->clear();
    Text2->clear();
    const services::DbResult r =
        services::readTable(services::PercorsoTeorico(), rules::storedTableName(shownTable()));
    if (!r) {
        ui::msgCritical(r.error(), this);
        return;
    }
    // Kept as field names in grid order, because DBGrid1_RowColChange finds its cells by them;
    // only the headers below are translated, so the lookup works in any language.
    colonne_ = rules::gridColumns(r->columns);
    const auto& m = f_.stato().Messaggi;
    // The table's field names, but its two of text in the window's language.
    QStringList intestazioni;
    // Four known fields get a translated header and the others show their field name. "Rw parete
    // base (dB)" becomes the translated words with " (dB)" put back behind them.
    for (const QString& c : colonne_)
        intestazioni << (c == u"Nome"                  ? m(riga::kNome)
                         : c == u"Descrizione"         ? m(riga::kDescrizione)
                         : c == u"Immagine"            ? m(riga::kImmagine)
                         : c == u"Rw parete base (dB)" ? m(riga::kRwPareteBase) + QStringLiteral(" (dB)")
                                                       : c);
    DBGrid1->setColumnCount(static_cast<int>(colonne_.size()));
    DBGrid1->setHorizontalHeaderLabels(intestazioni);
    DBGrid1->setRowCount(static_cast<int>(r->rows.size()));
    for (int row = 0; row < DBGrid1->rowCount(); ++row)
        for (int col = 0; col < colonne_.size(); ++col) {
            auto* item =
                new QTableWidgetItem(rules::fieldText(r->rows[static_cast<std::size_t>(row)], colonne_[col]));
            // The tip holds the whole text, which an elided cell cannot show. setItem then hands
            // the item over to the grid, which deletes it.
            item->setToolTip(item->text());
            DBGrid1->setItem(row, col, item);
        }
    // Names often share a long beginning ("ZUMAROpro - Parete ..."): the name column takes its
    // longest name, up to most of the table, and elides in the middle where it must.
    DBGrid1->setWordWrap(false); // a wrapped cell elides its last line at the right
    DBGrid1->setTextElideMode(Qt::ElideMiddle);
    if (const int nome = static_cast<int>(colonne_.indexOf(QStringLiteral("Nome"))); nome >= 0) {
        // Measures the cells, so it has to follow the filling. The cap is three quarters of the
        // grid: at 600 pixels a name needing 520 gets 450, one needing 300 keeps 300.
        DBGrid1->resizeColumnToContents(nome);
        const int massimo = DBGrid1->width() * 3 / 4;
        DBGrid1->setColumnWidth(nome, std::min(DBGrid1->columnWidth(nome), massimo));
    }
    if (const int d = static_cast<int>(colonne_.indexOf(QStringLiteral("Descrizione"))); d >= 0)
        DBGrid1->setColumnWidth(d, ui::twipsToPixels(3600));
}

// The index is not needed, since caricaGriglia asks shownTable which option is checked.
void Form7::Option1_Click(int) {
    caricaGriglia();
}

void Form7::DBGrid1_RowColChange() {
    const int row = DBGrid1->currentRow();
    if (row < 0)
        return;
    // Gives an empty string when the table has no such column or the cell has no item, so a box is
    // emptied rather than left with the previous row's text.
    auto cell = [this, row](const char* column) {
        const auto c = colonne_.indexOf(QLatin1String(column));
        if (const QTableWidgetItem* it = c >= 0 ? DBGrid1->item(row, static_cast<int>(c)) : nullptr)
            return it->text();
        return QString();
    };
    Text1->setPlainText(cell("Descrizione"));
    Text2->setText(cell("Nome"));
}

void Form7::DBGrid1_DblClick(const QPoint& globalPos) {
    servizi_.popupMenu(*menuDBrisultati, globalPos);
}

void Form7::seleziona_Click() {
    // The button's state stands for the set-up's permission, so a call that does not come from the
    // button obeys it too.
    if (!Command2->isEnabled())
        return;
    // An empty table takes nothing over and changes nothing.
    if (DBGrid1->rowCount() == 0) {
        close();
        return;
    }
    const QString name = Text2->text();
    // The rules choose where the name goes from the set-up, the table shown and the main window's
    // answer. Kind::None or an empty name hands nothing over, and the window closes all the same.
    const rules::PickDestination d =
        rules::pickDestination(setup_, shownTable(), f_.elementiMemorizzatiInElenco());
    if (d.kind != rules::PickDestination::Kind::None && !name.isEmpty())
        f_.prendiElementoSalvato(d, name);
    f_.stato().ProgettoSalvato = false;
    close();
}

void Form7::Copia_Click() {
    const QString name = Text2->text();
    const services::DbResult r =
        services::readTable(services::PercorsoTeorico(), rules::storedTableName(shownTable()));
    if (!r) {
        ui::msgCritical(r.error(), this);
        return;
    }
    // Exact name, as the window shows it; an empty table or an unknown name leaves the clipboard as it was.
    for (const auto& row : r->rows)
        if (rules::fieldText(row, QStringLiteral("Nome")) == name && !name.isEmpty()) {
            QClipboard* cb = QGuiApplication::clipboard();
            cb->clear();
            cb->setText(rules::clipboardText(row, shownTable(), f_.stato().Messaggi));
            return;
        }
}

void Form7::Elimina_Click() {
    const QString name = Text2->text();
    const auto& m = f_.stato().Messaggi;
    if (ui::msgBox(m(riga::kEliminareStruttura) + QStringLiteral(" \"") + name + QStringLiteral("\"?"),
                   ui::MsgButtons::YesNo, ui::MsgIcon::Exclamation, ui::kProductTitle,
                   this) != ui::MsgResult::Yes)
        return;
    // Held for the rest of the method, so the deletion and the update of the main window speak of
    // the same table.
    const StoredTable table = shownTable();
    bool deleted = false;
    {
        // The guard lives in its own block, so the hourglass ends before the grid is read again;
        // on an error it is released first, so the message does not appear under it.
        ui::HourglassGuard hourglass;
        try {
            dao::Database db = dao::Database::open(services::PercorsoTeorico(), dao::OpenMode::ReadWrite);
            dao::Recordset rs = db.openTable(rules::storedTableName(table));
            // The first record whose name is exactly the one shown; none, nothing is deleted.
            for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
                const QVariant v = rs.field(QStringLiteral("Nome"));
                if (!v.isNull() && v.toString() == name) {
                    rs.deleteCurrent();
                    // Set only after deleteCurrent has returned. An error before that leaves it
                    // false and the main window keeps its element; an error from close() comes too
                    // late to undo it.
                    deleted = true;
                    // One record goes per confirmation: a second one with the same name stays and
                    // shows up again after the reload.
                    break;
                }
            }
            db.close();
        } catch (const dao::DaoError& e) {
            hourglass.release();
            ui::msgCritical(e.text(), this);
        }
    }
    // Only airborne elements are withdrawn from the main window; a deleted floor needs no such
    // step here.
    if (deleted && table == StoredTable::Airborne)
        f_.rimuoviElementoSalvato(name);
    // Runs after a failure as well, so the grid shows what the database really holds and the boxes
    // lose the old name.
    caricaGriglia();
}

// Gives the main window back to the user: it is enabled, raised and activated. f_ is still valid
// after close(), as the deletion is deferred.
void Form7::Command1_Click() {
    close();
    f_.finestra()->setEnabled(true);
    f_.finestra()->raise();
    f_.finestra()->activateWindow();
}

} // namespace vorn::window
