#pragma once
// One page of layer rows on SSTab1: "Parete 1", "Parete 2" or "Tab 3" (the
// resilient layers). The panel owns the page's controls, keeps the document's
// rows of its group in step with them, and hands the user's edits to the
// window's handlers through `Azioni`. The controls are made when the page is
// first shown or first asked for; until then the document holds the rows.

#include "vorn/documento/documento.h"
#include "vorn/window/comuni/pagina_differita.h"

#include "platform/runtime/numbers.h"

#include <QObject>
#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace ui {
class LegacyCombo;
}

namespace vorn::window {

class PannelloStrati : public QObject, public PaginaDifferita<PannelloStrati> {
public:
    static constexpr int kRighe = documento::GruppoStrati::kRighe;

    // What the window does on the user's edits; each runs after the document took the edit.
    struct Azioni {
        std::function<void()> righeCambiate;       // Combo1_Change / Combo5_Change / Combo12_Change
        std::function<void()> righeScelte;         // Combo1_Click ...
        std::function<void(int)> materialeScelto;  // Combo3_Click / Combo4_Click / Combo11_Click
        std::function<void(int)> numeroCambiato;   // Combo2_Change / Combo6_Change / Combo13_Change
        std::function<void(int)> numeroScelto;     // Combo2_Click ...
        std::function<void(int)> spessoreCambiato; // Text5_Change / Text6_Change / Text10_Change
        std::function<void(int)> sceltaMateriale;  // Command1_Click / Command7_Click / Command9_Click
        std::function<void()> parolaScelta;        // Combo7_Click / Combo8_Click
        std::function<void()> tastoNelloSpessore;  // a key in a thickness box, before its filter
    };

    // The panel of group `gruppo` (documento::kParete1, kParete2, kResilienti) on `pagina`;
    // the document takes the rows a new page shows.
    PannelloStrati(QWidget* pagina, int gruppo, documento::DocumentoElemento& documento);

    // Makes the page's controls, once, showing the rows the page shows.
    void costruisci();
    [[nodiscard]] bool costruito() const { return righe_ != nullptr; }

    // The handlers, the numeric filters of the thickness boxes and the key watch.
    void collega(Azioni azioni);

    [[nodiscard]] int gruppo() const { return gruppo_; }
    [[nodiscard]] const documento::GruppoStrati& righe() const { return documento_.strati(gruppo_); }

    // The language the boxes show the document's numbers in.
    void lingua(runtime::NumberLanguage l) { lingua_ = l; }

    // ---- what the user typed, as the document holds it ----
    // The count's text as the combo shows it (the document's count until the page is made).
    [[nodiscard]] QString testoRighe() const;
    [[nodiscard]] QString materiale(int i) const;
    [[nodiscard]] documento::Numero spessore(int i) const; // mm
    [[nodiscard]] std::optional<int> numero(int i) const;
    [[nodiscard]] QString parola() const;

    // ---- written as a user's edit: the handlers run ----
    void scriviRighe(const QString& t);
    void scegliRighe(int voce);
    void scriviMateriale(int i, const QString& t);
    void scegliMateriale(int i, int voce);
    // A text typed into the thickness box.
    void scriviSpessore(int i, const QString& t);
    // A thickness from elsewhere (a picked material), mm: the box shows it in the window's
    // language, and is left as it is when it already holds that number.
    void scriviSpessore(int i, const documento::Numero& mm);
    void scriviNumero(int i, int n);
    void scriviParola(const QString& t);
    // The row's tip: its material's full name.
    void suggerimentoMateriale(int i);
    void suggerimentoMateriale(int i, const QString& t);

    // Shows the rows the count asks for (0..10), their headings with them; returns how many.
    int mostraRighe();
    [[nodiscard]] bool rigaMostrata(int i) const;

    // The built-in texts in the configured language: headings, count, keyword caption.
    void testi(const QString& materiale, const QString& numeroMateriali, const QString& tipologia,
               const QString& spessore, const QString& strati);
    [[nodiscard]] QString didascaliaSpessore() const;

    // ---- the material lists, filled across the panels by the material loads ----
    [[nodiscard]] ui::LegacyCombo* listaMateriali(int i) const;
    // The keyword list of the group (Combo7(0..1), Combo8).
    [[nodiscard]] ui::LegacyCombo* listaParole() const;
    // The thickness box of row i, for the rules of the numeric boxes.
    [[nodiscard]] QLineEdit* casellaSpessore(int i) const;
    // The combos the page's tab clears the keyboard focus of (SSTab1_Click).
    [[nodiscard]] std::vector<QComboBox*> elenchi() const;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void leggi();
    void mostraDocumento(int gruppo);
    void collegaControlli();
    void cambiaRiga(int i, const std::function<void(documento::RigaStrato&)>& cambia);
    [[nodiscard]] QString testo(const documento::Numero& n) const {
        return documento::testoDelNumero(n, lingua_);
    }

    int gruppo_;
    documento::DocumentoElemento& documento_;
    QWidget* pagina_;
    Azioni azioni_;
    runtime::NumberLanguage lingua_ = runtime::NumberLanguage::Italian;

    ui::LegacyCombo* righe_ = nullptr;                 // Combo1 / Combo5 / Combo12
    std::array<ui::LegacyCombo*, kRighe> materiale_{}; // Combo3 / Combo4 / Combo11
    std::array<QPushButton*, kRighe> pulsante_{};      // Command1 / Command7 / Command9
    std::array<QLineEdit*, kRighe> spessore_{};        // Text5 / Text6 / Text10
    std::array<ui::LegacyCombo*, kRighe> numero_{};    // Combo2 / Combo6 / Combo13
    ui::LegacyCombo* parola_ = nullptr;                // Combo7(0..1) / Combo8
    QLabel* didascaliaRighe_ = nullptr;                // Label2(gruppo)
    QLabel* didascaliaParola_ = nullptr;               // Label22(gruppo)
    std::array<QLabel*, 3> intestazioni_{};            // material, thickness, count headings

    // Until the controls are made: their texts, tips and the work waiting for them.
    bool collegato_ = false;
    documento::GruppoStrati vista_; // the rows the page shows
    int righeMostrate_ = 1;         // rows laid out, the first ones: the document's rows in use
    std::array<QString, 5> testi_{QStringLiteral("Materiale:"), QStringLiteral("N° materiali"),
                                  QStringLiteral("Tipologia materiale"), QStringLiteral("Spessore (mm)"),
                                  QStringLiteral("N° strati")};
    std::array<QString, kRighe> suggerimenti_{};
};

} // namespace vorn::window
