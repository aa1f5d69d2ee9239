#pragma once
// "Parete base" and "Componenti" of Form1: the base element and the composite
// wall's components. The panel owns their controls, shows the document's
// values in them and writes the user's edits back; what an edit means for the
// element (recount, invalidation, a stored element read) Form1's handlers do.

#include "vorn/documento/documento.h"
#include "vorn/rules/message_table.h"

#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QObject;
class QPushButton;
class QTabWidget;
class QWidget;

namespace vorn::rules {
struct ComponentPick;
}
namespace ui {
class LegacyCombo;
}

namespace vorn::window {

class PannelloComponenti {
public:
    // Form1's handlers of the panel's controls, under their control names.
    struct Gestori {
        std::function<void()> Combo15_Change, Combo15_Click, Text7_Change, Check1_Click, Check2_Click,
            Combo14_Click, Command3_Click;
        std::function<void(int)> Text23_Change, Command12_Click, Combo16_Click, Command10_Click,
            ComboTenutaAria_Click;
    };

    // Builds the base element's page, its name `baseIniziale`, and the components' page (their tabs empty).
    PannelloComponenti(QWidget* paginaBase, QWidget* paginaComponenti,
                       documento::DocumentoElemento& documento, const QString& baseIniziale);
    ~PannelloComponenti();
    PannelloComponenti(const PannelloComponenti&) = delete;
    PannelloComponenti& operator=(const PannelloComponenti&) = delete;

    // The design's example wall and the boxes' key filters, before `collega`.
    void impostaPredefiniti();
    // The document's link, then the handlers.
    void collega(Gestori g);
    // The configured language's texts; `traduci` gives the fixed captions under a widget theirs.
    void testi(const rules::MessageTable& m, std::function<void(QWidget*)> traduci);
    // The example wall's names in the language; what the user typed stays.
    void esempioNellaLingua(const rules::MessageTable& m);
    // Whether the base element's boxes still hold the example wall's values (in any language).
    [[nodiscard]] bool baseDiEsempio() const;
    // The example wall's description as the boxes show it.
    [[nodiscard]] const QString& descrizioneEsempio() const { return esempioBase_; }

    // ---- the component tabs, built when first needed ----
    void costruisciSchede();
    [[nodiscard]] bool schedeCostruite() const { return schede_ != nullptr; }
    // The page whose first showing builds the tabs.
    [[nodiscard]] bool paginaSchede(const QObject* o) const;
    [[nodiscard]] bool schedeVisibili() const;
    // Tabs 1..n shown, the others hidden.
    void mostraSchede(int n);
    [[nodiscard]] QString nomeScheda(int k) const;

    // ---- choices ----
    // Number of components as the document holds it, 0..9; nothing when the box holds no whole number.
    [[nodiscard]] std::optional<int> numeroComponenti() const;
    // Check1 clicked: Check2 takes its state; false when it had it already (its handler did not run).
    bool seguiNumeriUniciComponenti();
    // Check2's state laid out: Check1 in step, single numbers or spectra shown.
    void mostraModoNumeriUnici();
    // The single-number switch and the area of the base element, shown for a composite wall only.
    void mostraSceltaFacciata(bool shown);
    // Air-tightness class (list index) of component k, 1..9; -1 none.
    [[nodiscard]] int classeTenutaAria(int k) const;
    void impostaClasseTenutaAria(int k, int classe);
    // Every component's class, each pick handled as the combo's; tabs not built take it when they are.
    void impostaTenutaTutte(int classe);
    // The tab control's look, as Form1's.
    void stileSchede(const std::function<void(QTabWidget*)>& stile) { stile(SSTab2); }

    // ---- the base element ----
    // The area box's refusal of a total the first `componenti` components fill, naming their
    // area boxes too, with its focus; false without a range.
    bool rifiutaAreaBase(const QString& motivo, int componenti, QWidget* parent);
    // Tips of the name and the description as they show.
    void suggerimentiBase();

    // ---- the stored elements' names ----
    [[nodiscard]] int elementiInElenco() const;
    void aggiungiElemento(const QString& nome);
    void togliElemento(const QString& nome);
    // A stored element's name into the base element (0) or component k, then
    // its combo's own pick handling; false with nothing taken (the base list empty).
    bool scegliElemento(int slot, const QString& nome);

    // ---- a component's picks ----
    // A stored or measured record picked for component k: its area box, panel and captions.
    void mostraSceltaComponente(int k, const rules::ComponentPick& cp);
    // Component k rated by Rw over an area again.
    void componenteConArea(int k);
    // Component k read back from a project: area "-" marks a small element.
    void statoComponente(int k, bool piccolo);
    void suggerimentiComponente(int k);
    // The spectrum captions of the base element (k = 0) or of component k.
    void didascaliaBande(int k, const QString& testo);
    // The boxes the calculation reads, with their captions: the count, the base
    // area, the components' areas once built (their tabs named by `schede`).
    struct CasellaRegolata {
        enum class Tipo { Numero, AreaBase, AreaComponente };
        QLineEdit* casella;
        QString didascalia;
        Tipo tipo;
        const QTabWidget* schede; // null: on Form1's tabs
    };
    [[nodiscard]] std::vector<CasellaRegolata> caselleRegolate() const;

private:
    QString esempioBase_ = QStringLiteral("Mattone 200 mm.");
    struct Schede;
    struct ControlliSlot;
    void costruisciPaginaBase(QWidget* p);
    void costruisciPaginaComponenti(QWidget* p);
    void costruisciControlliSchede();
    void testiSchede(bool conTestiFissi);
    void modoSchede(bool simple);
    [[nodiscard]] std::optional<ControlliSlot> controlli(int slot);
    void collegaSlot(int slot);
    void leggiSlot(int slot);
    void mostraSlot(int slot);
    bool scriviSlot(int slot);
    void collegaScheda(int i);
    // The choices between the controls and the document, both ways.
    void leggiScelte();
    void mostraScelte();
    void tenutaNonCostruita(int classe);
    // The language document numbers are shown in: the message table's.
    [[nodiscard]] runtime::NumberLanguage lingua() const;
    void mostraNumeriNellaLingua();

    documento::DocumentoElemento& documento_;
    Gestori gestori_;
    bool collegato_ = false;
    bool mostrandoDocumento_ = false;
    const rules::MessageTable* messaggi_ = nullptr; // set by `testi`
    std::function<void(QWidget*)> traduci_;

    // "Parete base"
    QCheckBox* Check2 = nullptr;
    std::array<QLabel*, 3> LabelComponenti{};
    QLabel* Label67 = nullptr;
    ui::LegacyCombo* Combo14 = nullptr;
    QPushButton* Command3 = nullptr;
    std::array<QPushButton*, 10> Command12{};
    QLabel* Label12 = nullptr;
    QLineEdit* Text11 = nullptr;
    QLabel* Label40 = nullptr;
    QLineEdit* Text25 = nullptr;
    QLineEdit* Text7 = nullptr;
    std::array<QLabel*, 10> Label38{};
    std::array<QLabel*, 30> Label32{};
    std::array<QLabel*, 30> Label33{}; // value-row captions of the band grids
    QGroupBox* Frame4 = nullptr;
    QGroupBox* Frame10 = nullptr;
    std::array<QLineEdit*, 21> Text13{};
    QLineEdit* Text27 = nullptr;
    QLineEdit* Text28 = nullptr;
    // "Componenti"
    ui::LegacyCombo* Combo15 = nullptr;
    QCheckBox* Check1 = nullptr;
    QTabWidget* SSTab2 = nullptr;
    std::unique_ptr<Schede> schede_;
};

} // namespace vorn::window
