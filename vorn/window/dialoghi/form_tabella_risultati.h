#pragma once
// Form4, "Risultati calcolo": the result table, band by band with the
// single-number ratings under the bands, and its copy to the clipboard.

#include "vorn/documento/risultati.h"
#include "vorn/models/rating.h"
#include "vorn/rules/message_table.h"
#include "vorn/window/comuni/rules_names.h"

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

    // Rows 0..20 are the bands, 21..23 the single numbers; a row keeps its texts until set again.
    static constexpr int kRighe = 24;
    // The heading of the value column ("Ri [dB]", "Li [dB]").
    void impostaIntestazioneValori(const QString& testo);
    // Row i's caption and value.
    void impostaRiga(int i, const QString& etichetta, const QString& valore);
    // Row i's caption alone; its value stays.
    void impostaEtichetta(int i, const QString& etichetta);
    void mostraRiga(int i, bool visibile);

    // Run by the close button: toolbar button 12 of the main window enabled again.
    std::function<void()> onClose;

    void Command1_Click(int index);
    void Text2_Change(int index);

private:
    void InitMess(const MessageTable& m);

    std::unique_ptr<FonteRiferimento> fonte_;
    std::array<QLineEdit*, kRighe> etichette_{}; // Text1(0..23)
    std::array<QLineEdit*, kRighe> valori_{};    // Text2(0..23)
    QLabel* intestazioneFrequenze_ = nullptr;    // Label1
    QLabel* intestazioneValori_ = nullptr;       // Label2
    QGroupBox* riquadro_ = nullptr;              // Frame1
    std::array<QPushButton*, 2> pulsanti_{};     // Command1: (0) "Chiudi", (1) "Copia i dati"
};

} // namespace vorn::window
