#pragma once
// The SEA pages of SSTab1: "Parete 1 SEA" and "Parete 2 SEA" (`PannelloSEA`,
// one per leaf) and "Intercapedine SEA" (`PannelloIntercapedineSEA`). Each
// panel owns its page's controls, keeps its part of the document in step with
// them, shows and lays out its rows, and hands the user's edits that concern
// the element's records or totals to the window through `Azioni`. The controls
// are made when the page is first shown or first asked for; until then the
// document holds what the page shows.

#include "platform/runtime/numbers.h"
#include "vorn/documento/intercapedini.h"
#include "vorn/window/comuni/pagina_differita.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace ui {
class LegacyCombo;
}

namespace vorn::window {

// A thickness box the calculation reads, with the caption that names it and its row (0: none).
struct CasellaSEA {
    QLineEdit* casella;
    QString didascalia;
    int riga;
};

// One SEA leaf: up to three layers, each with two damping layers (2k and 2k + 1 on layer k).
class PannelloSEA : public QObject, public PaginaDifferita<PannelloSEA> {
public:
    static constexpr int kStrati = 3;
    static constexpr int kSmorzanti = 6;
    enum class Fila { Strato, Smorzante };

    // What the window does on the user's edits; each runs after the document took the edit.
    struct Azioni {
        std::function<void()> modificato;               // an input changed, also while typed
        std::function<void(int)> stratiMostrati;        // layers 0 .. n - 1 shown: their records again
        std::function<void(Fila, int)> materialeScelto; // ComboMatNormaleSEA / ComboMatSmorzanteSEA
        std::function<void(Fila, int)> spessoreCambiato;
        std::function<void()> smorzanteSpuntato;        // a damping layer taken or left
        std::function<void(Fila, int)> sceltaMateriale; // the row's "..."
    };

    // The panel of leaf `foglia` (1 or 2) on `pagina`; the document takes what a new page shows.
    PannelloSEA(QWidget* pagina, int foglia, documento::DocumentoIntercapedini& documento);

    // Makes the page's controls, once, showing what the document holds.
    void costruisci();
    [[nodiscard]] bool costruito() const { return numero_ != nullptr; }

    // The initial values, before the handlers are connected.
    void impostaPredefiniti();
    // The handlers and the numeric filters of the thickness boxes.
    void collega(Azioni azioni);

    [[nodiscard]] int foglia() const { return foglia_; }
    [[nodiscard]] const documento::PareteSEA& parete() const { return documento_.pareteSEA(foglia_); }
    // Destination of the material window for a row ("Parete 1 normale SEA").
    [[nodiscard]] QString destinazione(Fila fila) const;

    // The built-in texts in the configured language.
    void testi(const QString& numeroMateriali, const QString& materiale, const QString& spessore);
    // The window's language: how a number from elsewhere is shown.
    void lingua(runtime::NumberLanguage l) { lingua_ = l; }
    // The damping layers' captions by the element's kind: first and second of each layer.
    void didascalieSmorzanti(const QString& primo, const QString& secondo);
    [[nodiscard]] QString didascaliaSmorzante(int j) const;

    // ---- a row written by code, as into its controls: a thickness runs its handler ----
    void scriviMateriale(Fila fila, int i, const QString& t);
    void suggerimentoMateriale(Fila fila, int i, const QString& t);
    void scriviSpessore(Fila fila, int i, const QString& t);

    // ---- the rows, for the lists filled across the panels, the material window and the drops ----
    [[nodiscard]] ui::LegacyCombo* listaMateriali(Fila fila, int i) const;
    [[nodiscard]] QLineEdit* casellaSpessore(Fila fila, int i) const;
    // The thickness boxes the calculation reads, with the captions that name them.
    [[nodiscard]] std::vector<CasellaSEA> caselleRegolate() const;
    // The combos the page's tab clears the selection of.
    [[nodiscard]] std::vector<QComboBox*> elenchi() const;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Layers laid out, the first ones: the document's layers in use, each with its damping layers.
    std::size_t stratiMostrati_ = 1;
    void creaControlli(QWidget* p);
    void collegaControlli();
    // The row's texts in `vista_`: material and thickness; nullptr out of range.
    [[nodiscard]] std::pair<QString*, documento::Numero*> rigaVista(Fila fila, int i);
    void leggi();
    void mostraDocumento();
    void mostraConteggio(const documento::Conteggio& n);
    void numeroCambiato();
    void mostraStrati();
    void smorzanteSpuntato(int j);
    [[nodiscard]] std::vector<QWidget*> riga(std::size_t k) const;

    int foglia_;
    documento::DocumentoIntercapedini& documento_;
    QWidget* pagina_;
    Azioni azioni_;

    // Until the controls are made: what they show, their texts and the work waiting for them.
    bool collegato_ = false;
    bool predefiniti_ = false;
    documento::PareteSEA vista_;
    runtime::NumberLanguage lingua_ = runtime::NumberLanguage::Italian;
    std::optional<std::array<QString, 3>> testi_;
    std::array<QString, kSmorzanti> didascalieSmorzanti_{};
    std::array<std::array<QString, kSmorzanti>, 2> suggerimenti_{}; // by Fila

    QLabel* didascaliaNumero_ = nullptr;   // LabelMaterialiSEA
    QLabel* didascaliaSpessore_ = nullptr; // LabelSpessoreMatSEA1
    ui::LegacyCombo* numero_ = nullptr;    // ComboMatSEA, layers in use "1" to "3"
    std::array<QLabel*, kStrati> didascalieStrati_{};
    std::array<ui::LegacyCombo*, kStrati> materiali_{};
    std::array<QPushButton*, kStrati> pulsanti_{};
    std::array<QLineEdit*, kStrati> spessori_{};
    std::array<QCheckBox*, kSmorzanti> spunte_{};
    std::array<ui::LegacyCombo*, kSmorzanti> materialiSmorzanti_{};
    std::array<QPushButton*, kSmorzanti> pulsantiSmorzanti_{};
    std::array<QLineEdit*, kSmorzanti> spessoriSmorzanti_{};
};

// "Intercapedine SEA": the cavity's kind and depth, two mass layers each with a
// damping layer, three fibrous layers, placed by the kind.
class PannelloIntercapedineSEA : public QObject, public PaginaDifferita<PannelloIntercapedineSEA> {
public:
    static constexpr int kMasse = 2;
    static constexpr int kFibre = 3;
    enum class Fila { Massa, Smorzante, Fibra };

    struct Azioni {
        std::function<void()> modificato;     // an input changed, also while typed
        std::function<bool()> datiModificati; // whether an input was changed
        std::function<void(Fila, int)> materialeScelto;
        std::function<void(Fila, int)> spessoreCambiato; // before the depth follows the layers
        std::function<void(Fila, int)> sceltaMateriale;
        std::function<void()> ricalcola;          // the totals again
        std::function<void()> profonditaCambiata; // the project changed and the totals again
    };

    // The panel on `pagina`; the document takes what a new page shows.
    PannelloIntercapedineSEA(QWidget* pagina, documento::DocumentoIntercapedini& documento);

    // Makes the page's controls, once, showing what the document holds.
    void costruisci();
    [[nodiscard]] bool costruito() const { return tipo_ != nullptr; }

    void impostaPredefiniti();
    void collega(Azioni azioni);

    [[nodiscard]] const documento::IntercapedineSEA& intercapedine() const {
        return documento_.intercapedineSEA();
    }
    // Destination of the material window for a row ("Intercapedine massa SEA").
    [[nodiscard]] static QString destinazione(Fila fila);

    // The kinds the element offers, `scelto` chosen (its rows laid out).
    void mostraTipi(const QStringList& tipi, int scelto);
    // The kind picked as the user picks it: its rows laid out again even when it stays.
    void scegliTipo(int tipo);
    // The depth box, for the message that refuses what it holds.
    [[nodiscard]] QLineEdit* casellaProfondita() const;
    // Thickness of the layers in use in whole mm; -1 with an empty box, nothing
    // when a counted box is not a number.
    [[nodiscard]] std::optional<int> spessoreStrati() const;
    // The depth follows the layers; false when a counted box is not a number.
    bool seguiStrati();
    // The depth box left: an empty depth takes the layers' sum.
    void profonditaLasciata();

    void testi(const QString& stratigrafia, const QString& spessore, const QString& massa,
               const QString& smorzante, const QString& fibra);
    void lingua(runtime::NumberLanguage l) { lingua_ = l; }
    [[nodiscard]] QString didascaliaSmorzante(int i) const;

    // A row written by code, as into its controls: a thickness runs its handler.
    void scriviMateriale(Fila fila, int i, const QString& t);
    void suggerimentoMateriale(Fila fila, int i, const QString& t);
    void scriviSpessore(Fila fila, int i, const QString& t);

    [[nodiscard]] ui::LegacyCombo* listaMateriali(Fila fila, int i) const;
    [[nodiscard]] QLineEdit* casellaSpessore(Fila fila, int i) const;
    [[nodiscard]] std::vector<CasellaSEA> caselleRegolate() const;
    [[nodiscard]] std::vector<QComboBox*> elenchi() const;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The rows the cavity's kind lays out (all until it is first laid out): the document's rows in use.
    std::array<bool, 2> masseMostrate_{true, true};
    std::array<bool, 3> fibreMostrate_{true, true, true};
    void creaControlli(QWidget* p);
    void collegaControlli();
    [[nodiscard]] std::pair<QString*, documento::Numero*> rigaVista(Fila fila, int i);
    // The depth as the box holds it, made or not.
    [[nodiscard]] QString profondita() const;
    void scriviProfonditaInterna(const QString& testo);
    // The kinds offered and the thickness heading's place.
    void predefinitiDeiControlli();
    void leggi();
    void mostraDocumento();
    void tipoScelto();
    void configura(int tipo);
    void spessoreCambiato(Fila fila, int i);
    void smorzanteSpuntato(int i);
    void profonditaCambiata();
    [[nodiscard]] std::array<QWidget*, 4> rigaMassa(std::size_t m) const;
    [[nodiscard]] std::array<QWidget*, 4> rigaSmorzante(std::size_t m) const;
    [[nodiscard]] std::array<QWidget*, 4> rigaFibra(std::size_t k) const;

    documento::DocumentoIntercapedini& documento_;
    QWidget* pagina_;
    Azioni azioni_;

    // Until the controls are made: what they show, their texts and the work waiting for them.
    bool collegato_ = false;
    bool predefiniti_ = false;
    documento::IntercapedineSEA vista_;
    runtime::NumberLanguage lingua_ = runtime::NumberLanguage::Italian;
    std::optional<std::array<QString, 5>> testi_;
    std::array<QString, kMasse> didascalieSmorzanti_{};
    std::array<std::array<QString, kFibre>, 3> suggerimenti_{}; // by Fila

    std::array<QLabel*, 2> didascalieTipo_{}; // LabelTipoIntSEA: kind, depth
    ui::LegacyCombo* tipo_ = nullptr;
    QLineEdit* profondita_ = nullptr;
    QLabel* didascaliaSpessore_ = nullptr; // LabelSpessoreMatSEA1(2)
    std::array<QLabel*, kMasse> didascalieMasse_{};
    std::array<ui::LegacyCombo*, kMasse> materialiMasse_{};
    std::array<QPushButton*, kMasse> pulsantiMasse_{};
    std::array<QLineEdit*, kMasse> spessoriMasse_{};
    std::array<QCheckBox*, kMasse> spunte_{};
    std::array<ui::LegacyCombo*, kMasse> materialiSmorzanti_{};
    std::array<QPushButton*, kMasse> pulsantiSmorzanti_{};
    std::array<QLineEdit*, kMasse> spessoriSmorzanti_{};
    std::array<QLabel*, kFibre> didascalieFibre_{};
    std::array<ui::LegacyCombo*, kFibre> materialiFibre_{};
    std::array<QPushButton*, kFibre> pulsantiFibre_{};
    std::array<QLineEdit*, kFibre> spessoriFibre_{};
    std::array<QFrame*, 6> parentesi_{}; // brackets of mass row 0 (0..2) and 1 (3..5)
};

} // namespace vorn::window
