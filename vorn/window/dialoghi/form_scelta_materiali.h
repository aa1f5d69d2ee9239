#pragma once
// FormSceltaMateriali: the material tree window ("Lista materiali"). Loaded hidden
// at start-up; the start-up adds its three roots and the database load one child
// per material. Its tree is the drag source of the materials.

#include "vorn/rules/material_catalogue.h"
#include "vorn/rules/message_table.h"
#include "vorn/window/comuni/rules_names.h"

#include <QGroupBox>
#include <QLabel>
#include <QTreeWidget>
#include <QWidget>

#include <array>
#include <functional>
#include <map>

class QMimeData;

namespace vorn::window {

// Drag format of the material tree: only drops carrying it come from the tree.
inline const QString kMaterialNodeMime = QStringLiteral("application/x-zumaro-vorn-material-node");

// The material tree: a drag carries the internal format and the node's key;
// the targets read the tree's selected node, the node the drag started from.
class MaterialTree : public QTreeWidget {
public:
    explicit MaterialTree(QWidget* parent = nullptr);
    [[nodiscard]] QStringList mimeTypes() const override;

protected:
    [[nodiscard]] QMimeData* mimeData(const QList<QTreeWidgetItem*>& items) const override;
};

class FormSceltaMateriali : public QWidget {
public:
    explicit FormSceltaMateriali(QWidget* parent = nullptr);
    // Load: the frame's and labels' texts from the message table (the table must be loaded).
    void Form_Load(const MessageTable& messaggi);

    // Adds a top-level node: bold, children sorted, text colour (0xBBGGRR).
    QTreeWidgetItem* addRoot(const QString& key, const QString& text, int colour);
    // Adds a child under the root with `parentKey`; nothing when the root is missing.
    QTreeWidgetItem* addChild(const QString& parentKey, const QString& key, const QString& text);
    [[nodiscard]] QTreeWidgetItem* node(const QString& key) const;
    // Removes a child node by its key; nothing when there is none.
    void removeNode(const QString& key);
    // Key of a node ("Materiali strutturali", "MS" + name ...).
    [[nodiscard]] static QString keyOf(const QTreeWidgetItem* item);
    // The tree's selected node, the one a drag started from; nullptr when none is.
    [[nodiscard]] QTreeWidgetItem* nodoSelezionato() const;
    void ForzaUnload() {}

    // Shows the main properties of the clicked material.
    void TreeView1_NodeClick(QTreeWidgetItem* node);
    // The material catalogue's table of a family; nullptr when it cannot be read.
    std::function<const rules::services::DbTable*(materiali::Famiglia)> catalogo;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    std::map<QString, QTreeWidgetItem*> nodes_;
    MaterialTree* albero_ = nullptr;           // TreeView1
    QGroupBox* riquadro_ = nullptr;            // Frame1
    std::array<QLabel*, 6> didascalie_{};      // LabelCarattMat(0..5)
    std::array<QLabel*, 6> caratteristiche_{}; // ValMateriale(0..5)
};

} // namespace vorn::window
