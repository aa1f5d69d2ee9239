/*
 * Lists materials in a tree under their family roots and shows the properties of the clicked one.
 * The tree is filled through addRoot and then addChild; each item carries a key, and nodes_ maps
 * that key back to the item for lookup and removal. A click picks the table from the parent's key,
 * gets it through catalogo and seeks the record by the item's text. Dragging an item hands its key
 * to the drop target.
 */
#include "vorn/window/dialoghi/form_scelta_materiali.h"

#include "vorn/rules/layer_records.h"
#include "vorn/window/comuni/controlli_form1.h"
#include "vorn/window/comuni/place.h"
#include "vorn/window/comuni/services.h"

#include "platform/ui/numbers.h"

#include <QCloseEvent>
#include <QMimeData>
#include <QResizeEvent>

namespace vorn::window {

using services::twips;

namespace {
// Red is in the lowest byte, then green, then blue: 0x4B2516 gives rgb(22, 37, 75).
QColor fromWindowsColour(int c) {
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}
// The key is stored apart from the visible text, under a role of its own.
constexpr int kKeyRole = Qt::UserRole + 1;

// One decimal with digit groups, in the user's locale (1.800,0 under Italian settings).
QString oneDecimal(double v) {
    return ui::formatNumber(v, runtime::kGroupedOneDecimal);
}
} // namespace

MaterialTree::MaterialTree(QWidget* parent) : QTreeWidget(parent) {
    setObjectName(QStringLiteral("TreeView1"));
    setHeaderHidden(true);
    setDragEnabled(true);
    // Drags can start here but nothing can be dropped back. The copy action below keeps the
    // dragged item in the tree.
    setDragDropMode(QAbstractItemView::DragOnly);
    setDefaultDropAction(Qt::CopyAction);
}

QStringList MaterialTree::mimeTypes() const {
    return {kMaterialNodeMime};
}

QMimeData* MaterialTree::mimeData(const QList<QTreeWidgetItem*>& items) const {
    auto* mime = new QMimeData;
    // Only the first item travels, as its key in UTF-8; an empty list gives empty data.
    mime->setData(kMaterialNodeMime,
                  items.isEmpty() ? QByteArray() : FormSceltaMateriali::keyOf(items.front()).toUtf8());
    return mime;
}

FormSceltaMateriali::FormSceltaMateriali(QWidget* parent)
    : QWidget(parent,
              Qt::Window | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowMinimizeButtonHint) {
    setWindowTitle(QStringLiteral("Lista materiali"));
    setStyleSheet(
        QStringLiteral("FormSceltaMateriali, QWidget#FormSceltaMateriali { background: rgb(240,240,240); }"));
    setObjectName(QStringLiteral("FormSceltaMateriali"));
    resize(twips(5640), twips(4785));
    riquadro_ = place(nomina(new QGroupBox(QStringLiteral("Caratteristiche materiale"), this), "Frame1"), 120,
                      0, 5415, 1815);
    riquadro_->setStyleSheet(
        QStringLiteral("QGroupBox { color: rgb(22,37,75); font-family: Verdana; font-size: 7pt; }"));
    struct Row {
        int l, t, w;        // caption label
        int vl, vt, vw, vh; // value label
        const char* text;
    };
    // The row index is shared: Form_Load sets the captions and TreeView1_NodeClick the values by
    // the same 0 to 5, so reordering rows here means changing both.
    const std::array<Row, 6> rows{
        {{120, 240, 975, 720, 240, 4455, 615, "Nome:"},
         {120, 840, 1455, 1560, 840, 735, 255, "Spessore [mm]:"},
         {2760, 840, 1575, 4440, 840, 735, 255, "Densità [kg/m³]:"},
         {120, 1080, 1935, 2040, 1080, 735, 255, "Modulo di Young [GPa]:"},
         {120, 1320, 2895, 3720, 1320, 735, 255, "Rigidità dinamica s' [MN/m³]:"},
         {120, 1560, 3495, 3720, 1560, 735, 255, "Resistenza specifica al flusso [Pa s/m]:"}}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& r = rows[i];
        const int indice = static_cast<int>(i);
        didascalie_[i] =
            place(nomina(new QLabel(QString::fromUtf8(r.text), riquadro_), "LabelCarattMat", indice), r.l,
                  r.t, r.w, 255);
        didascalie_[i]->setStyleSheet(
            QStringLiteral("color: rgb(22,37,91); font-weight: bold; font-family: Verdana; font-size: 7pt;"));
        caratteristiche_[i] =
            place(nomina(new QLabel(riquadro_), "ValMateriale", indice), r.vl, r.vt, r.vw, r.vh);
        caratteristiche_[i]->setStyleSheet(
            QStringLiteral("color: rgb(97,82,75); font-family: Verdana; font-size: 7pt;"));
        // The name in row 0 may wrap over its taller label, so it starts at the top; the one-line
        // rows are centred vertically.
        const Qt::Alignment v = i == 0 ? Qt::AlignTop : Qt::AlignVCenter;
        didascalie_[i]->setAlignment(Qt::AlignLeft | v);
        caratteristiche_[i]->setAlignment(Qt::AlignLeft | v);
        caratteristiche_[i]->setWordWrap(i == 0);
    }
    albero_ = place(new MaterialTree(this), 120, 1920, 5415, 2655);
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(8.25);
    albero_->setFont(f);
    connect(albero_, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item, int) { TreeView1_NodeClick(item); });
}

void FormSceltaMateriali::Form_Load(const MessageTable& messaggi) {
    riquadro_->setTitle(messaggi(393));
    // Message numbers in caption order. Row 4 takes its message as it stands, the others get a
    // colon.
    const std::array<int, 6> rows{371, 85, 342, 344, 357, 365};
    for (std::size_t i = 0; i < rows.size(); ++i)
        didascalie_[i]->setText(messaggi(rows[i]) + (i == 4 ? QString() : QStringLiteral(":")));
}

// A null item gives an empty string, so callers need no test of their own.
QString FormSceltaMateriali::keyOf(const QTreeWidgetItem* item) {
    return item ? item->data(0, kKeyRole).toString() : QString();
}

QTreeWidgetItem* FormSceltaMateriali::nodoSelezionato() const {
    const auto selezionati = albero_->selectedItems();
    return selezionati.isEmpty() ? nullptr : selezionati.front();
}

// Roots keep the order of the calls. The key must be one of those compared in TreeView1_NodeClick,
// or clicks on its children show no values. Unlike addChild, this does not test for an existing
// key, so call it once per key.
QTreeWidgetItem* FormSceltaMateriali::addRoot(const QString& key, const QString& text, int colour) {
    auto* item = new QTreeWidgetItem(albero_, QStringList{text});
    item->setData(0, kKeyRole, key);
    QFont f = item->font(0);
    f.setBold(true);
    item->setFont(0, f);
    item->setForeground(0, fromWindowsColour(colour));
    nodes_[key] = item;
    return item;
}

// Returns null when the parent key is unknown or the key is already taken, so the result needs a
// test before use.
QTreeWidgetItem* FormSceltaMateriali::addChild(const QString& parentKey, const QString& key,
                                               const QString& text) {
    auto it = nodes_.find(parentKey);
    if (it == nodes_.end())
        return nullptr;
    // Keys are unique: a second material of the same name is not added twice.
    if (nodes_.contains(key))
        return nullptr;
    QTreeWidgetItem* parent = it->second;
    // Finds the place that keeps siblings sorted without regard to case; equal texts go after
    // those present. Adding "gesso" to "Cemento" and "Legno" passes the first, stops at the second
    // and inserts at 1.
    int pos = 0;
    while (pos < parent->childCount() &&
           QString::compare(parent->child(pos)->text(0), text, Qt::CaseInsensitive) <= 0)
        ++pos;
    auto* item = new QTreeWidgetItem(QStringList{text});
    item->setData(0, kKeyRole, key);
    parent->insertChild(pos, item);
    nodes_[key] = item;
    return item;
}

QTreeWidgetItem* FormSceltaMateriali::node(const QString& key) const {
    auto it = nodes_.find(key);
    return it == nodes_.end() ? nullptr : it->second;
}

void FormSceltaMateriali::removeNode(const QString& key) {
    auto it = nodes_.find(key);
    // Roots stay: only a material's node goes.
    if (it == nodes_.end() || !it->second->parent())
        return;
    // Deleting the item also takes it out of the tree. The map entry must go with it, or node()
    // would return a dangling pointer.
    delete it->second;
    nodes_.erase(it);
}

void FormSceltaMateriali::TreeView1_NodeClick(QTreeWidgetItem* item) {
    if (!item || !item->parent())
        return;
    // Cleared before the lookup, so a material without a record, or a field without a number,
    // shows blank and not the previous value. A click on a root returns earlier and leaves the
    // values as they are.
    for (auto* v : caratteristiche_)
        v->clear();
    const QString root = keyOf(item->parent());
    materiali::Famiglia table{};
    // Pairs of value row and column; these two apply to each family. A fibrous material ends with
    // rows 1, 2, 3 and 5, and row 4 stays blank.
    std::vector<std::pair<int, QString>> fields{{1, col::Spessore}, {2, col::Densita}};
    if (root == u"Materiali strutturali") {
        table = materiali::Famiglia::Strutturale;
        fields.emplace_back(3, col::ModuloYoung);
    } else if (root == u"Materiali fibrosi") {
        table = materiali::Famiglia::Fibrosa;
        fields.emplace_back(3, col::ModuloYoung);
        fields.emplace_back(5, col::ResistivitaFlusso);
    } else if (root == u"Materiali resilienti") {
        table = materiali::Famiglia::Resiliente;
        fields.emplace_back(4, col::RigidezzaDinamica);
    } else {
        return;
    }
    const services::DbTable* t = catalogo ? catalogo(table) : nullptr;
    // The seek uses the visible text, not the key, so the item's text must match the material name
    // in the table.
    const services::DbRecord* rec = t ? t->seek(col::Materiale, item->text(0)) : nullptr;
    if (!rec)
        return;
    caratteristiche_[0]->setText(textField(*rec, col::Materiale).value_or(QString()));
    for (const auto& [row, column] : fields)
        if (const auto v = numberField(*rec, column))
            caratteristiche_[static_cast<std::size_t>(row)]->setText(oneDecimal(*v));
}

void FormSceltaMateriali::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Outer size in twips; the frame adds nothing here, so the client size stands for it.
    const int W = event->size().width() * 15 + 210;
    // The added 210 and 510 turn the starting client size, 5640 x 4785, into the 5850 x 5295
    // compared below, so the layout starts with no extra. At 15 twips to the pixel, widening by
    // 100 pixels gives d = 1500 and a tree 6915 wide. Below the starting size the controls keep
    // their size.
    const int H = event->size().height() * 15 + 510;
    const int d = W > 5850 ? W - 5850 : 0;
    albero_->resize(twips(5415 + d), twips(H > 5295 ? 2655 + (H - 5295) : 2655));
    riquadro_->resize(twips(5415 + d), riquadro_->height());
    caratteristiche_[0]->resize(twips(4455 + d), caratteristiche_[0]->height());
}

// To close the window while it is visible, the dynamic property "unloading" must first be set to
// true; unset, it reads as false and the event is ignored. A hidden window closes without it.
void FormSceltaMateriali::closeEvent(QCloseEvent* event) {
    // The window lives until the program ends: its close box does nothing.
    if (isVisible() && !property("unloading").toBool()) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

} // namespace vorn::window
