#pragma once
// Form4, "Risultati calcolo": the result table, band by band with the
// single-number ratings under the bands, and its copy to the clipboard.

#include "vorn/models/rating.h"
#include "vorn/rules/message_table.h"
#include "vorn/documento/risultati.h"
#include "vorn/window/rules_names.h"

#include <QDialog>

#include <array>
#include <functional>
#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vorn::window {

// The tab-separated copy: 25 lines of three cells, every cell followed by a
// tab, lines joined by a line feed alone, no line feed at the end. The third
// cell of rows 3..18 is the shifted reference curve, unless `conRiferimento`
// is false (then every third cell is empty).
[[nodiscard]] QString TestoCopiaRisultati(const QString& label1, const QString& label2,
                                          const std::array<QString, 24>& colonna1,
                                          const std::array<QString, 24>& colonna2,
                                          const std::array<int, models::kRatedBandCount>& CurvaRiferimento,
                                          double TraslazioneRiferimento, bool conRiferimento);

// What the copy reads of the main window at the time of the copy.
class FonteRiferimento {
public:
    FonteRiferimento() = default;
    FonteRiferimento(const FonteRiferimento&) = delete;
    FonteRiferimento& operator=(const FonteRiferimento&) = delete;
    virtual ~FonteRiferimento() = default;

    // The results whose reference curve and shift the copy writes.
    [[nodiscard]] virtual const StatoRisultati& risultati() const = 0;
    // False when the shown results have no rating: the reference column stays empty.
    [[nodiscard]] virtual bool colonnaRiferimento() const = 0;
};

class FormTabellaRisultati : public QDialog {
public:
    FormTabellaRisultati(const MessageTable& messaggi, std::unique_ptr<FonteRiferimento> fonte,
                         QWidget* parent = nullptr);

    std::array<QLineEdit*, 24> Text1{};
    std::array<QLineEdit*, 24> Text2{};
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QGroupBox* Frame1 = nullptr;
    std::array<QPushButton*, 2> Command1{};

    // Run by the close button: toolbar button 12 of the main window enabled again.
    std::function<void()> onClose;

    void Command1_Click(int index);
    void Text2_Change(int index);

private:
    void InitMess(const MessageTable& m);

    std::unique_ptr<FonteRiferimento> fonte_;
};

} // namespace vorn::window
