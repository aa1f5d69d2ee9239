#pragma once
// Form11: the project information, eight label/value pairs of InfoProgetto.
// The window keeps no copy of its own: it loads the pairs when it opens and
// writes them back only on "Ok".

#include "vorn/rules/message_table.h"
#include "vorn/window/comuni/rules_names.h"

#include <QWidget>

#include <array>
#include <functional>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace vorn::window {

using InfoCoppie = std::array<std::array<QString, 8>, 2>; // [0] labels, [1] values

class Form11 : public QWidget {
public:
    Form11(const MessageTable& messaggi, InfoCoppie& info, QWidget* parent = nullptr);

    // Runs after "Ok" has written the pairs (the main window marks the project modified).
    std::function<void()> onOk;

    void Form_Load();
    void Command1_Click(int index);

private:
    // Whether a key typed into label box `index` is kept.
    [[nodiscard]] static bool Text2_KeyPress(int index);

    InfoCoppie& info_;
    // Label i, value i; the value of pair 5 (the note) is several lines long.
    std::array<QLineEdit*, 8> etichette_{};  // Text2(0..7)
    std::array<QLineEdit*, 8> valori_{};     // Text1(0..7), element 5 unused: see nota_
    QPlainTextEdit* nota_ = nullptr;         // Text1(5)
    std::array<QPushButton*, 2> pulsanti_{}; // Command1: (0) "Annulla", (1) "Ok"
};

} // namespace vorn::window
