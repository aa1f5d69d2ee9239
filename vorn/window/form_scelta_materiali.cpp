/*
 * Shows the materials as a tree of roots and children, with a frame above it for the values of the
 * clicked material. Each node carries a text key, which is also its entry in nodes_, so both must
 * change together; a root has to exist before its children are added. A click turns the parent's
 * key into a material family, fetches the record through catalogo and fills the value labels,
 * while a drag carries the node's key as MIME data. The window refuses to close while visible
 * unless it is marked as unloading.
 */
#include "vorn/window/form_scelta_materiali.h"

#include "vorn/rules/layer_records.h"
#include "vorn/window/place.h"
#include "vorn/window/services.h"

#include "platform/ui/numbers.h"

#include <QCloseEvent>
#include <QMimeData>
#include <QResizeEvent>

namespace vorn::window {

using services::twips;

namespace {
// Red sits in the lowest byte: 0x4B2516 gives red 22, green 37 and blue 75.
QColor fromWindowsColour(int c) {
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}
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
    setDragDropMode(QAbstractItemView::DragOnly);
    // Copy is the default action because Qt's item views remove the dragged rows after a move.
    setDefaultDropAction(Qt::CopyAction);
}

QStringList MaterialTree::mimeTypes() const {
    return {kMaterialNodeMime};
}

// Only the first item's key is carried, as UTF-8; an empty list gives an empty payload. The caller
// takes ownership of the returned object.
QMimeData* MaterialTree::mimeData(const QList<QTreeWidgetItem*>& items) const {
    auto* mime = new QMimeData;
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
    // The "#" selector in the style sheet above matches this object name, so the two must stay
    // equal.
    setObjectName(QStringLiteral("FormSceltaMateriali"));
    // Qt holds back the resize event of a hidden widget until it is shown, so resizeEvent does not
    // run before the children below exist.
    resize(twips(5640), twips(4785));
    Frame1 = place(new QGroupBox(QStringLiteral("Caratteristiche materiale"), this), 120, 0, 5415, 1815);
    Frame1->setStyleSheet(
        QStringLiteral("QGroupBox { color: rgb(22,37,75); font-family: Verdana; font-size: 7pt; }"));
    struct Row {
        int l, t, w;        // caption label
        int vl, vt, vw, vh; // value label
        const char* text;
    };
    // Positions and sizes are in twips. The row index is shared with the message numbers in
    // Form_Load and the field list in TreeView1_NodeClick, so reordering rows means changing all
    // three.
    const std::array<Row, 6> rows{
        {{120, 240, 975, 720, 240, 4455, 615, "Nome:"},
         {120, 840, 1455, 1560, 840, 735, 255, "Spessore [mm]:"},
         {2760, 840, 1575, 4440, 840, 735, 255, "Densità [kg/m³]:"},
         {120, 1080, 1935, 2040, 1080, 735, 255, "Modulo di Young [GPa]:"},
         {120, 1320, 2895, 3720, 1320, 735, 255, "Rigidità dinamica s' [MN/m³]:"},
         {120, 1560, 3495, 3720, 1560, 735, 255, "Resistenza specifica al flusso [Pa s/m]:"}}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& r = rows[i];
        LabelCarattMat[i] = place(new QLabel(QString::fromUtf8(r.text), Frame1), r.l, r.t, r.w, 255);
        LabelCarattMat[i]->setStyleSheet(
            QStringLiteral("color: rgb(22,37,91); font-weight: bold; font-family: Verdana; font-size: 7pt;"));
        ValMateriale[i] = place(new QLabel(Frame1), r.vl, r.vt, r.vw, r.vh);
        ValMateriale[i]->setStyleSheet(
            QStringLiteral("color: rgb(97,82,75); font-family: Verdana; font-size: 7pt;"));
        const Qt::Alignment v = i == 0 ? Qt::AlignTop : Qt::AlignVCenter;
        LabelCarattMat[i]->setAlignment(Qt::AlignLeft | v);
        ValMateriale[i]->setAlignment(Qt::AlignLeft | v);
        // Only the name may wrap; its label is taller and aligned to the top for that reason.
        ValMateriale[i]->setWordWrap(i == 0);
    }
    TreeView1 = place(new MaterialTree(this), 120, 1920, 5415, 2655);
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(8.25);
    TreeView1->setFont(f);
    connect(TreeView1, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item, int) { TreeView1_NodeClick(item); });
}

void FormSceltaMateriali::Form_Load(const MessageTable& messaggi) {
    Frame1->setTitle(messaggi(393));
    // One message number for each caption row, in the same order; row 4 takes its text without an
    // added colon.
    const std::array<int, 6> rows{371, 85, 342, 344, 357, 365};
    for (std::size_t i = 0; i < rows.size(); ++i)
        LabelCarattMat[i]->setText(messaggi(rows[i]) + (i == 4 ? QString() : QStringLiteral(":")));
}

QString FormSceltaMateriali::keyOf(const QTreeWidgetItem* item) {
    return item ? item->data(0, kKeyRole).toString() : QString();
}

// Roots appear in the order they are added. The key must be new, because a repeated one would add
// a second node and redirect the nodes_ entry to it.
QTreeWidgetItem* FormSceltaMateriali::addRoot(const QString& key, const QString& text, int colour) {
    auto* item = new QTreeWidgetItem(TreeView1, QStringList{text});
    item->setData(0, kKeyRole, key);
    QFont f = item->font(0);
    f.setBold(true);
    item->setFont(0, f);
    item->setForeground(0, fromWindowsColour(colour));
    nodes_[key] = item;
    return item;
}

// Returns null when the root is missing or the key is taken. Keys share one map, so a key used
// under another root is refused too.
QTreeWidgetItem* FormSceltaMateriali::addChild(const QString& parentKey, const QString& key,
                                               const QString& text) {
    auto it = nodes_.find(parentKey);
    if (it == nodes_.end())
        return nullptr;
    // Keys are unique: a second material of the same name is not added twice.
    if (nodes_.contains(key))
        return nullptr;
    QTreeWidgetItem* parent = it->second;
    int pos = 0;
    // Finds the sorted place, ignoring case: with "Calcare" and "gesso" present, "Cemento" stops
    // at position 1. Equal texts go after those already there.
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
    // Deleting the item also detaches it from its parent; the map entry must go with it, or node()
    // would return a dangling pointer.
    delete it->second;
    nodes_.erase(it);
}

// A click on a root leaves the shown values alone. For a material the labels are cleared first, so
// an unknown root, a missing table or a missing record leaves them blank.
void FormSceltaMateriali::TreeView1_NodeClick(QTreeWidgetItem* item) {
    if (!item || !item->parent())
        return;
    for (auto* v : ValMateriale)
        v->clear();
    const QString root = keyOf(item->parent());
    materiali::Famiglia table{};
    // Each pair is a ValMateriale row and its database column. Thickness and density apply to
    // every family; rows a family does not add, such as row 4 for fibrous materials, stay empty.
    std::vector<std::pair<int, QString>> fields{{1, col::Spessore}, {2, col::Densita}};
    // These literals must match the keys given to addRoot.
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
    // The lookup uses the visible text, not the key, so a child's text must equal the stored
    // material name.
    const services::DbRecord* rec = t ? t->seek(col::Materiale, item->text(0)) : nullptr;
    if (!rec)
        return;
    ValMateriale[0]->setText(textField(*rec, col::Materiale).value_or(QString()));
    for (const auto& [row, column] : fields)
        if (const auto v = numberField(*rec, column))
            ValMateriale[static_cast<std::size_t>(row)]->setText(oneDecimal(*v));
}

void FormSceltaMateriali::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Outer size in twips; the frame adds nothing here, so the client size stands for it.
    const int W = event->size().width() * 15 + 210;
    const int H = event->size().height() * 15 + 510;
    const int d = W > 5850 ? W - 5850 : 0;
    TreeView1->resize(twips(5415 + d), twips(H > 5295 ? 2655 + (H - 5295) : 2655));
    Frame1->resize(twips(5415 + d), Frame1->height());
    ValMateriale[0]->resize(twips(4455 + d), ValMateriale[0]->height());
}

void FormSceltaMateriali::closeEvent(QCloseEvent* event) {
    // The window lives until the program ends: its close box does nothing.
    if (isVisible() && !property("unloading").toBool()) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

} // namespace vorn::window
