#pragma once
// Form10: the additional test information of the record shown in the
// experimental database browser. Read-only; "Chiudi" hides it.

#include "vorn/rules/message_table.h"
#include "vorn/rules/reference_records.h"
#include "vorn/window/comuni/rules_names.h"

#include <QDialog>

#include <array>
#include <functional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace vorn::window {

class Form10 : public QDialog {
public:
    explicit Form10(const MessageTable& messaggi, QWidget* parent = nullptr);

    // The text of box i.
    [[nodiscard]] QString testo(int i) const;
    // Fills the boxes from a shown record, clearing every value of the one before.
    void riempi(const rules::RecordView& v);
    void Command2_Click();
    // Run by "Chiudi" before the window hides (enables the browser).
    std::function<void()> onChiudi;

private:
    void imposta(int i, const QString& text);

    std::array<QWidget*, 12> caselle_{};  // Text1(0..11): boxes 4 and 11 are multi-line
    std::array<QLabel*, 13> etichette_{}; // Label1(0..12)
    QPushButton* sfoglia_ = nullptr;      // Command1: "...", without action
    QPushButton* chiudi_ = nullptr;       // Command2: "Chiudi"
};

} // namespace vorn::window
