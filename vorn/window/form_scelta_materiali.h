#pragma once
// FormSceltaMateriali: the material tree window ("Lista materiali"). Loaded hidden
// at start-up; the start-up adds its three roots and the database load one child
// per material.

#include "vorn/window/message_table.h"

#include <QGroupBox>
#include <QLabel>
#include <QTreeWidget>
#include <QWidget>

namespace vorn::window {

class FormSceltaMateriali : public QWidget {
public:
    explicit FormSceltaMateriali(QWidget* parent = nullptr);
    // Load: the frame's text from the message table (the table must be loaded).
    void Form_Load(const MessageTable& messaggi);

    // Adds a top-level node: bold, children sorted, text colour (0xBBGGRR).
    QTreeWidgetItem* addRoot(const QString& key, const QString& text, int colour);
    // Adds a child under the root with `parentKey`; nothing when the root is missing.
    QTreeWidgetItem* addChild(const QString& parentKey, const QString& key, const QString& text);
    [[nodiscard]] QTreeWidgetItem* node(const QString& key) const;
    void ForzaUnload() {}

    QTreeWidget* TreeView1 = nullptr;
    QGroupBox* Frame1 = nullptr;

private:
    std::map<QString, QTreeWidgetItem*> nodes_;
};

} // namespace vorn::window
