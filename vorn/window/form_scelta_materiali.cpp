#include "vorn/window/form_scelta_materiali.h"

#include "vorn/window/services.h"

#include <QVBoxLayout>

namespace vorn::window {

using services::twips;

namespace {
QColor fromWindowsColour(int c) {
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}
constexpr int kKeyRole = Qt::UserRole + 1;
} // namespace

FormSceltaMateriali::FormSceltaMateriali(QWidget* parent)
    : QWidget(parent,
              Qt::Window | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowMinimizeButtonHint) {
    setWindowTitle(QStringLiteral("Lista materiali"));
    resize(twips(5640), twips(4785));
    Frame1 = new QGroupBox(QStringLiteral("Lista materiali"), this);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(Frame1);
    auto* inner = new QVBoxLayout(Frame1);
    TreeView1 = new QTreeWidget(Frame1);
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView1->setHeaderHidden(true);
    TreeView1->setDragEnabled(true);
    inner->addWidget(TreeView1);
}

void FormSceltaMateriali::Form_Load(const MessageTable& messaggi) {
    Frame1->setTitle(messaggi(393));
}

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

} // namespace vorn::window
