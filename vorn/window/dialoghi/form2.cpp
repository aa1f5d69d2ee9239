/*
 * Lists the materials of one family from the materials database and lets the user pick, add, edit
 * or delete one. The shared slot name DestinazioneMateriale decides the family. BindGrid opens the
 * database read-only and fills the grid, and ClearGridDataSource releases model and connection
 * before an editor opens or a record is deleted. Text1 holds the chosen name, the hidden Text2 its
 * thickness as text and the hidden Text3 the row the material is meant for. apriPerSlot prepares
 * the window for such a row, apriDalMenu for browsing, and CmdSeleziona_Click copies the chosen
 * record into the row.
 */
#include "vorn/window/dialoghi/form2.h"
#include "righe/vorn.h"

#include "vorn/rules/material_store.h"
#include "vorn/window/comuni/controlli_form1.h"
#include "vorn/window/comuni/finestra_principale.h"
#include "vorn/window/comuni/material_lists.h"
#include "vorn/window/comuni/services.h"
#include "vorn/window/dialoghi/form5.h"
#include "vorn/window/dialoghi/form6.h"

#include "common/pictures.h"
#include "platform/dao/dao.h"
#include "platform/ui/events.h"
#include "platform/ui/hourglass.h"
#include "platform/ui/messagebox.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMenu>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>

namespace vorn::window {

using namespace services;
using namespace materiali;

namespace {

const QColor kBluScuro(22, 37, 75);

// Takes position and size in twips, so the layout below can be written in one unit throughout.
void geometria(QWidget* w, int x, int y, int width, int height) {
    w->setGeometry(twips(x), twips(y), twips(width), twips(height));
}

} // namespace

// Builds the widgets only; no table is read until Form_Load or one of the opening methods binds
// the grid.
Form2::Form2(FinestraPrincipale& principale) : QWidget(principale.finestra(), Qt::Window), f_(principale) {
    setObjectName(QStringLiteral("Form2"));
    // No close box: the window is left through "Annulla" or "Seleziona".
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QStringLiteral("ZUMAROpro - Materiali"));
    setFixedSize(twips(10935), twips(7575));
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0xF0, 0xF0, 0xF0));
    setPalette(p);
    setAutoFillBackground(true);

    QFont bold(QStringLiteral("Verdana"));
    bold.setPointSizeF(8.25);
    bold.setBold(true);
    QFont normal(QStringLiteral("Verdana"));
    normal.setPointSizeF(8.25);
    QPalette blu = palette();
    blu.setColor(QPalette::WindowText, kBluScuro);
    blu.setColor(QPalette::Text, kBluScuro);

    const std::array<int, 3> x{120, 3720, 7440};
    const std::array<const char*, 3> design{"Elementi", "Mat. resiliente", "Intercapedine"};
    for (std::size_t i = 0; i < 3; ++i) {
        Option1[i] =
            nomina(new QRadioButton(QString::fromUtf8(design[i]), this), "Option1", static_cast<int>(i));
        geometria(Option1[i], x[i], 120, 3375, 255);
        Option1[i]->setFont(bold);
        Option1[i]->setPalette(blu);
        // The options start locked. apriDalMenu unlocks them, while apriPerSlot locks them again,
        // because a row's slot already fixes the family.
        Option1[i]->setEnabled(false);
    }
    // Design state: the structural option selected, before the handlers are connected.
    Option1[0]->setChecked(true);
    for (std::size_t i = 0; i < 3; ++i)
        ui::onClick(Option1[i], [this, i] { Option1_Click(static_cast<int>(i)); });

    DataGrid1 = nomina(new QTableView(this), "DataGrid1");
    geometria(DataGrid1, 120, 480, 10695, 5295);
    // Read-only in place: the window writes only through its editors and the delete.
    DataGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DataGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DataGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DataGrid1->verticalHeader()->setDefaultSectionSize(DataGrid1->fontMetrics().height() + 6);
    model_ = new QSqlQueryModel(this);

    Label1 = nomina(new QLabel(QStringLiteral("Materiale selezionato:"), this), "Label1");
    geometria(Label1, 240, 5880, 6000, 240);
    Label1->setFont(bold);
    Label1->setPalette(blu);
    Text1 = nomina(new QLineEdit(this), "Text1");
    geometria(Text1, 240, 6120, 10575, 765);
    Text1->setReadOnly(true);
    Text1->setFrame(false);
    Text1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSizeF(8.25);
    Text1->setFont(arial);
    QPalette sfondo = blu;
    sfondo.setColor(QPalette::Base, QColor(0xF0, 0xF0, 0xF0));
    Text1->setPalette(sfondo);
    Text2 = nomina(new QLineEdit(this), "Text2");
    Text2->hide();
    Text3 = nomina(new QLineEdit(this), "Text3");
    Text3->hide();

    // The buttons made here share their top and height. The handler is a pointer to a member
    // function, so each call below names the method its click runs. The captions are provisional:
    // ImpostaTesti sets them from the message table.
    auto bottone = [this, &normal](const char* nome, const char* testo, int x0, int w, auto handler) {
        auto* b = nomina(new QPushButton(QString::fromUtf8(testo), this), nome);
        geometria(b, x0, 7080, w, 375);
        b->setFont(normal);
        ui::onClick(b, [this, handler] { (this->*handler)(); });
        return b;
    };
    Command3 = bottone("Command3", "Nuovo materiale", 240, 1695, &Form2::Command3_Click);
    CommandModifica = bottone("CommandModifica", "Modifica", 2160, 1095, &Form2::CommandModifica_Click);
    Command4 = bottone("Command4", "Cancella", 3480, 1095, &Form2::Command4_Click);
    CmdSeleziona = bottone("CmdSeleziona", "Seleziona", 8280, 1095, &Form2::CmdSeleziona_Click);
    Command1 = bottone("Command1", "Annulla", 9600, 1215, &Form2::Command1_Click);
    Menumateriali = nomina(new QMenu(this), "Menumateriali");
    seleziona = nomina(Menumateriali->addAction(QStringLiteral("Seleziona")), "seleziona");
    connect(seleziona, &QAction::triggered, this, [this] { CmdSeleziona_Click(); });
    DataGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(DataGrid1, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        // The menu entry copies the button's state each time the menu opens, so code that turns
        // "Seleziona" on or off has to change the button alone.
        seleziona->setEnabled(CmdSeleziona->isEnabled());
        Menumateriali->popup(DataGrid1->viewport()->mapToGlobal(at));
    });
    // Enter presses "Cancella", which asks before anything is deleted.
    Command4->setDefault(true);
    Command4->setAutoDefault(true);
}

Form5* Form2::Form5_() const {
    return form5_;
}

Form6* Form2::Form6_() const {
    return form6_;
}

// The members are destroyed before the QWidget base deletes its children. Without this call the
// connection in db_ would go while model_, a child of the window, still held a result from it.
Form2::~Form2() {
    ClearGridDataSource();
}

void Form2::ImpostaTesti() {
    const MessageTable& m = f_.stato().Messaggi;
    CmdSeleziona->setText(m(riga::kSeleziona));
    seleziona->setText(m(riga::kSeleziona));
    Command1->setText(m(riga::kAnnulla));
    Command3->setText(m(riga::kNuovoMateriale2));
    CommandModifica->setText(m(riga::kModifica));
    Command4->setText(m(riga::kCancella));
    Label1->setText(m(riga::kMaterialeSelezionato));
    Option1[0]->setText(m(riga::kMaterialiStrutturali));
    Option1[1]->setText(m(riga::kMaterialiResilienti));
    Option1[2]->setText(m(riga::kMaterialiFibrosi));
    setWindowTitle(QStringLiteral("ZUMAROpro - ") + m(riga::kTitoloMateriali));
}

// Binds the grid for the current slot. The name "menu" stands for no row: it is replaced in the
// shared state by the slot of the checked option, so that later commands can look up a family from
// it. `slot` is a reference, so assigning to it changes that state at once.
void Form2::Form_Load() {
    ImpostaTesti();
    QString& slot = f_.stato().DestinazioneMateriale;
    if (const auto fam = famigliaDelSlot(slot)) {
        BindGrid(tabella(*fam));
    } else if (slot == u"menu") {
        if (Option1[0]->isChecked()) {
            BindGrid(QStringLiteral("Modulo_A1"));
            slot = QStringLiteral("Parete 1");
        }
        if (Option1[1]->isChecked()) {
            BindGrid(QStringLiteral("Modulo_A3"));
            slot = QStringLiteral("Mat. resiliente");
        }
        CmdSeleziona->setEnabled(false);
    }
}

// Prepares the window for the row slot already stored in the shared state; a slot without a family
// changes nothing. A table that is bound and has rows is kept. righe() is also 0 after
// ClearGridDataSource, so a window closed through unload gets its rows back here.
void Form2::apriPerSlot() {
    const auto fam = famigliaDelSlot(f_.stato().DestinazioneMateriale);
    if (!fam)
        return;
    // The structural family gives option 0, the resilient one 1, and whatever remains 2.
    const int option = *fam == Famiglia::Strutturale ? 0 : *fam == Famiglia::Resiliente ? 1 : 2;
    for (auto* o : Option1) {
        o->setEnabled(false);
        // Setting the choice from code must not act as a click: Option1_Click would replace the
        // row's slot name with the option's default one.
        const QSignalBlocker quiet(o);
        o->setChecked(o == Option1[static_cast<std::size_t>(option)]);
    }
    CmdSeleziona->setEnabled(true);
    // The grid always shows the table of the slot the window now serves.
    if (tabella_ != tabella(*fam) || righe() == 0)
        BindGrid(tabella(*fam));
}

void Form2::apriDalMenu(bool giaAperta) {
    for (auto* o : Option1)
        o->setEnabled(true);
    // A window just loaded bound its option's table and turned "Seleziona" off in Form_Load.
    if (giaAperta) {
        // An open window may still carry the slot of a row it served before. Option1_Click binds
        // the table again and also writes the slot name that goes with the checked option.
        CmdSeleziona->setEnabled(false);
        Option1_Click(Option1[1]->isChecked() ? 1 : Option1[2]->isChecked() ? 2 : 0);
    }
}

// Text3 must be set first, because materiale_selezionato reads the row number back from it. If the
// grid has no such material, Text1 keeps the name given here.
void Form2::mostraMaterialeDellaRiga(int riga, const QString& materiale) {
    Text3->setText(QString::number(riga));
    Text1->setText(materiale);
    materiale_selezionato();
}

QString Form2::materialeMostrato() const {
    return Text1->text();
}

int Form2::righe() const {
    // BindGrid attaches model_ once its rows are loaded and ClearGridDataSource detaches it, so
    // this comparison tells whether the grid is bound. The same test guards the methods that read
    // the current row.
    return DataGrid1->model() == model_ ? model_->rowCount() : 0;
}

// Finds a column by name in the current result, and returns -1 if it is absent or nothing has been
// queried. Callers must check for -1 before they use the index.
int Form2::colonna(const QString& name) const {
    const QSqlRecord r = model_->record();
    for (int i = 0; i < r.count(); ++i)
        if (dao::sameName(r.fieldName(i), name))
            return i;
    return -1;
}

// Reads a whole table into the grid, sorted by name without regard to case. The old source is
// dropped first, even for the same table, so a repeated call shows records added, changed or
// deleted since. On a database error the grid stays empty, tabella_ is cleared and the user sees a
// message.
void Form2::BindGrid(const QString& table) {
    ClearGridDataSource();
    try {
        auto db = std::make_unique<dao::Database>(
            dao::Database::open(PercorsoMateriali(), dao::OpenMode::ReadOnly));
        const auto stored = db->findTable(table);
        if (!stored)
            throw dao::DaoError(PercorsoMateriali(), table, dao::Reason::NoTable,
                                QStringLiteral("no such table"));
        QSqlQuery q(db->sqlDatabase());
        // Identifiers come from the database's own list and are quoted.
        if (!q.exec(QStringLiteral("SELECT * FROM %1 ORDER BY %2 COLLATE NOCASE")
                        .arg(dao::quoteIdentifier(*stored), dao::quoteIdentifier(col::Materiale))))
            throw dao::DaoError(PercorsoMateriali(), table, dao::Reason::Engine, q.lastError().text());
        model_->setQuery(std::move(q));
        // The model may fetch its rows in portions. All are loaded here, since rowCount() and the
        // search in LocateRowInTheGrid see just the rows already fetched.
        while (model_->canFetchMore())
            model_->fetchMore();
        // Stored once the query has succeeded. The connection has to live as long as the model
        // that reads through it.
        db_ = std::move(db);
        tabella_ = table;
    } catch (const dao::DaoError& e) {
        ClearGridDataSource();
        showCritical(testoErroreDatabase(f_.stato().Messaggi, e.text()));
        return;
    }
    // The grid's headings in the table's language, not the database's field names.
    const MessageTable& m = f_.stato().Messaggi;
    // The first text also serves as a label, so its colon is removed: "Materiale:" becomes
    // "Materiale". A missing column or an empty message leaves the field name as the heading.
    const std::pair<QString, QString> intestazioni[] = {
        {col::Materiale, m(riga::kMateriale).remove(u':').trimmed()},
        {col::DescrizioneMateriale, m(riga::kDescrizioneMateriale)},
        {col::ParolaChiave, m(riga::kParolaChiave)},
    };
    for (const auto& [campo, testo] : intestazioni)
        if (const int c = colonna(campo); c >= 0 && !testo.isEmpty())
            model_->setHeaderData(c, Qt::Horizontal, testo);
    DataGrid1->setModel(model_);
    DataGrid1->resizeColumnsToContents();
    // setModel gives the view a new selection model, so this connection must follow it and be made
    // again at every bind.
    connect(DataGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { DataGrid1_RowColChange(); });
}

void Form2::ClearGridDataSource() {
    // The view lets go of the model before it is deleted. The method may also run when nothing is
    // bound: it then just replaces an idle model.
    if (DataGrid1->model() == model_)
        DataGrid1->setModel(nullptr);
    // A cleared query model keeps a result of its connection's driver: the model
    // goes before the connection, and a fresh one waits for the next bind.
    delete model_;
    model_ = new QSqlQueryModel(this);
    db_.reset();
    tabella_.clear();
}

// Selects the first row whose name matches, scrolls to it and refreshes the text boxes. An empty
// name or one not found leaves the grid without a current row, and Text1 and Text2 as they were.
void Form2::LocateRowInTheGrid(const QString& name) {
    if (DataGrid1->model() != model_)
        return;
    DataGrid1->clearSelection();
    // An exact search of the names in memory: no text of the user reaches SQL.
    const int c = colonna(col::Materiale);
    int found = -1;
    for (int r = 0; c >= 0 && r < model_->rowCount() && !name.isEmpty(); ++r)
        if (dao::sameName(model_->data(model_->index(r, c)).toString(), name)) {
            found = r;
            break;
        }
    if (found < 0) {
        DataGrid1->setCurrentIndex(QModelIndex());
        return;
    }
    const QModelIndex i = model_->index(found, 0);
    DataGrid1->setCurrentIndex(i);
    DataGrid1->selectionModel()->select(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    DataGrid1->scrollTo(i);
    // Called directly because the selection model sends no row change when the row found was
    // already current, and the text boxes must be refreshed in that case too.
    DataGrid1_RowColChange();
}

void Form2::DataGrid1_RowColChange() {
    if (DataGrid1->model() != model_)
        return;
    const QModelIndex current = DataGrid1->currentIndex();
    if (!current.isValid())
        return;
    const int r = current.row();
    if (famigliaDelSlot(f_.stato().DestinazioneMateriale)) {
        const int s = colonna(col::Spessore);
        const QVariant v = s >= 0 ? model_->data(model_->index(r, s)) : QVariant();
        bool ok = false;
        const double d = v.toDouble(&ok);
        // The null test comes first, since a null has no number to show: it gives an empty text. A
        // number such as 12.5 goes through formatGeneral, and a text that is not a number is kept
        // as it stands.
        Text2->setText(v.isNull() ? QString() : ok ? formatGeneral(d) : v.toString());
    }
    const int n = colonna(col::Materiale);
    // Without a name column the first column is used instead.
    Text1->setText(model_->data(model_->index(r, n >= 0 ? n : 0)).toString());
}

// Looks up the material held by the row whose number is in Text3 and selects it in the grid. A
// text that is not a number leaves the selection alone, while a valid number with no material
// behind it passes an empty name and so clears it.
void Form2::materiale_selezionato() {
    bool ok = false;
    const int r = Text3->text().trimmed().toInt(&ok);
    QString name;
    if (ok)
        name = f_.materialeNellaRiga(f_.stato().DestinazioneMateriale, r).value_or(QString());
    if (!ok)
        return;
    LocateRowInTheGrid(name);
}

// Switches table and slot name together, so that later commands work on the family the grid shows.
// For index 0 a SEA calculation gives "Parete 1 normale SEA" and others "Parete 1"; index 1 has
// the same slot in both cases.
void Form2::Option1_Click(int index) {
    const bool sea = tipoCalcolo(f_.documento().tipo()) == kinds::TipoCalcolo::Sea;
    QString& slot = f_.stato().DestinazioneMateriale;
    switch (index) {
    case 0:
        BindGrid(QStringLiteral("Modulo_A1"));
        slot = sea ? QStringLiteral("Parete 1 normale SEA") : QStringLiteral("Parete 1");
        break;
    case 1:
        BindGrid(QStringLiteral("Modulo_A3"));
        slot = QStringLiteral("Mat. resiliente");
        break;
    case 2:
        BindGrid(QStringLiteral("Modulo_A2"));
        slot = sea ? QStringLiteral("Intercapedine fibra SEA") : QStringLiteral("Intercapedine");
        break;
    default:
        break;
    }
}

// ---- editors ----

void Form2::restituisci() {
    // Undoes the disabling and hiding done by Command3_Click and CommandModifica_Click before they
    // open an editor.
    setEnabled(true);
    show();
    raise();
}

// The table is read again before the window reappears, so a record the editor has saved is in the
// grid and can be selected by name. An empty name selects nothing.
void Form2::ritornoDallEditor(const QString& table, const QString& name) {
    BindGrid(table);
    if (!name.isEmpty())
        LocateRowInTheGrid(name);
    restituisci();
}

void Form2::Command3_Click() {
    const auto fam = famigliaDelSlot(f_.stato().DestinazioneMateriale);
    if (!fam)
        return;
    ui::HourglassGuard hourglass;
    // The grid's connection is released before the editor takes over; ritornoDallEditor opens a
    // new one.
    ClearGridDataSource();
    setEnabled(false);
    hide();
    AzioneMateriale = QStringLiteral("Nuovo");
    if (*fam == Famiglia::Strutturale) {
        // The previous editor is deleted rather than reused, so nothing typed into it carries over
        // to the new material.
        delete form5_;
        form5_ = new Form5(*this);
        form5_->prepara(Azione::Nuovo, nullptr);
        form5_->show();
        form5_->fuocoSulNome();
    } else {
        delete form6_;
        form6_ = new Form6(*this, *fam);
        form6_->prepara(Azione::Nuovo, nullptr);
        form6_->show();
        form6_->fuocoSulNome();
    }
}

void Form2::CommandModifica_Click() {
    const auto fam = famigliaDelSlot(f_.stato().DestinazioneMateriale);
    if (!fam)
        return;
    ui::HourglassGuard hourglass;
    const QString name = Text1->text();
    // The record is read while the grid is still bound and the window enabled, so a failed read
    // can return with the window just as it was.
    const Lettura l = leggiMateriale(PercorsoMateriali(), *fam, name);
    if (!l.record) {
        // Restores the pointer before the message box, which waits for the user.
        hourglass.release();
        // Nothing to edit: said plainly, instead of an editor that cannot save.
        showCritical(l.errore.isEmpty() ? testoNonTrovato(f_.stato().Messaggi, name, *fam)
                                        : testoErroreDatabase(f_.stato().Messaggi, l.errore));
        return;
    }
    ClearGridDataSource();
    setEnabled(false);
    hide();
    AzioneMateriale = QStringLiteral("Modifica");
    MaterialeLetto = l.letto;
    if (*fam == Famiglia::Strutturale) {
        delete form5_;
        form5_ = new Form5(*this);
        // The pointer leads into the local l, which ends with this method: prepara must take what
        // it needs before it returns.
        form5_->prepara(Azione::Modifica, &*l.record);
        form5_->show();
    } else {
        delete form6_;
        form6_ = new Form6(*this, *fam);
        form6_->prepara(Azione::Modifica, &*l.record);
        form6_->show();
    }
}

// ---- delete ----

void Form2::Command4_Click() {
    const auto fam = famigliaDelSlot(f_.stato().DestinazioneMateriale);
    if (!fam)
        return;
    const QString name = Text1->text();
    const auto answer = ui::msgBox(f_.stato().Messaggi(riga::kCancellareMateriale) + QStringLiteral(" \"") +
                                       name + QStringLiteral("\"?"),
                                   ui::MsgButtons::YesNo, ui::MsgIcon::Exclamation, ui::kProductTitle, this);
    // Any answer but Yes cancels. Reading the table again drops the grid's selection, while Text1
    // keeps the name.
    if (answer != ui::MsgResult::Yes) {
        BindGrid(tabella(*fam));
        return;
    }
    ui::HourglassGuard hourglass;
    // The window's own reader is closed before the deletion, since an open read on the same
    // database can hold up a write.
    ClearGridDataSource();
    // The record is found first; the lists are cleaned only once it is gone.
    const EsitoDb esito = cancellaMateriale(PercorsoMateriali(), *fam, name);
    if (esito.esito == Esito::Fatto)
        f_.materialiCambiati(*fam, name, std::nullopt);
    // The list is read again whatever the outcome, and before a message appears, so the grid
    // behind it shows what the table now holds.
    BindGrid(tabella(*fam));
    hourglass.release();
    if (esito.esito == Esito::NonTrovato)
        showCritical(testoNonTrovato(f_.stato().Messaggi, name, *fam));
    else if (esito.esito == Esito::Errore)
        showCritical(f_.stato().Messaggi(riga::kCancella) + QStringLiteral(": ") +
                     esito.errore); // names the file and the reason
}

// ---- pick and cancel ----

void Form2::unload() {
    // The common ending of "Seleziona" and "Annulla": the database is released before the main
    // window is told that this one is closed.
    ClearGridDataSource();
    hide();
    f_.chiudiFinestraMateriali();
}

// Copies the chosen material into the row and closes. The copy needs a slot with a family, a
// number in Text3 and an existing row; if one of them is missing, the window closes without
// copying. A record that cannot be read keeps the window open instead.
void Form2::CmdSeleziona_Click() {
    f_.finestra()->setEnabled(true);
    // The choice survives this because its name and thickness are held in Text1 and Text2, not in
    // the grid.
    ClearGridDataSource();
    bool ok = false;
    const int r = Text3->text().trimmed().toInt(&ok);
    const QString slot = f_.stato().DestinazioneMateriale;
    const auto fam = famigliaDelSlot(slot);
    if (fam && ok && f_.materialeNellaRiga(slot, r)) {
        const QString name = Text1->text();
        // The record is read afresh by name, so the row gets the values stored now and not those
        // loaded when the grid was bound.
        const Lettura l = leggiMateriale(PercorsoMateriali(), *fam, name);
        if (!l.record) {
            // The row keeps its material and properties; the user may pick again.
            showCritical(l.errore.isEmpty() ? testoNonTrovato(f_.stato().Messaggi, name, *fam)
                                            : testoErroreDatabase(f_.stato().Messaggi, l.errore));
            BindGrid(tabella(*fam));
            LocateRowInTheGrid(name);
            return;
        }
        // The thickness travels separately, as the text in Text2.
        f_.copiaNellaRiga(slot, r, *l.record, Text2->text());
    }
    // Runs after the copy, so the totals take the new material into account.
    f_.ricalcolaTotali();
    unload();
    f_.finestra()->show();
    f_.finestra()->raise();
}

// Leaves the rows as they are, so unlike "Seleziona" it has no totals to work out again.
void Form2::Command1_Click() {
    f_.finestra()->setEnabled(true);
    unload();
    f_.finestra()->show();
    f_.finestra()->raise();
}

} // namespace vorn::window
