#pragma once
// "Intercapedine" of Form1: the depth and fill of a double wall's cavity. The
// panel owns the page's controls, keeps the document's cavity in step with them
// both ways, and handles what an edit means on the page itself (rows shown, the
// depth raised to the fill); what it means for the element (recount,
// invalidation, a material read from the catalogue) it asks of the window
// through `Azioni`. The controls are made when the page is first shown or
// first asked for; until then the document holds the cavity.

#include "platform/runtime/numbers.h"
#include "vorn/documento/documento.h"
#include "vorn/rules/layer_records.h"
#include "vorn/rules/message_table.h"
#include "vorn/window/comuni/pagina_differita.h"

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
class QRadioButton;
class QWidget;

namespace ui {
class LegacyCombo;
}

namespace vorn::window {

class PannelloIntercapedine : public QObject, public PaginaDifferita<PannelloIntercapedine> {
public:
    static constexpr int kRighe = documento::Intercapedine::kRighe;
    using Strati = rules::LayerSet<rules::StratoFibroso, kRighe>;

    // What the window does for the page's edits.
    struct Azioni {
        std::function<void()> modificato;    // an input of the element changed since the last result
        std::function<bool()> daRicalcolare; // whether one did
        std::function<void()> daSalvare;     // the project differs from its file
        std::function<void()> ricalcola;     // totals, drawing and result again
        // The catalogue's fibrous material of that name; null when there is none (the catalogue said why).
        std::function<const rules::DbRecord*(const QString&)> materialeFibroso;
        std::function<void(int)> sceltaMateriale; // the material window for row i ("...")
        std::function<void()> parolaScelta;       // the keyword filter of the rows
    };

    // The panel on `pagina`; the document takes what a new page shows. `strati`
    // are the rows' material records, which the calculation reads with the document.
    PannelloIntercapedine(QWidget* pagina, documento::DocumentoElemento& documento, Strati& strati);

    // Makes the page's controls, once, showing what the page shows.
    void costruisci();
    [[nodiscard]] bool costruito() const { return Text9 != nullptr; }

    // The handlers, the numeric filters and the focus watch of the boxes.
    void collega(Azioni azioni);

    [[nodiscard]] const documento::Intercapedine& intercapedine() const {
        return documento_.intercapedini().intercapedine();
    }

    // ---- what the element's type shows of the page ----
    // The option of a fill (documento::Intercapedine::Riempimento) and its caption.
    void mostraScelta(int riempimento, bool shown);
    // The caption of the generic fill alone; its option stays as it is.
    void nascondiDidascaliaGenerico();
    void didascaliaFibroso(const QString& testo);
    [[nodiscard]] QString didascaliaFibroso() const;
    // The fibrous fill's thickness box, for the types that read it.
    void mostraSpessoreRiempimento(bool shown);
    // It takes a value with the fibrous fill chosen only.
    void abilitaSpessoreRiempimento();
    // The heading of the generic fill's material column.
    void mostraIntestazioneMateriale(bool shown);
    // A fill chosen as the user's click: its handling runs.
    void scegli(int riempimento);
    // The generic fill chosen becomes the fibrous one (its handling runs); false when it was not chosen.
    bool genericoAlFibroso();

    // ---- the depth, settled before a double wall is calculated ----
    // An empty box takes the default, 10 mm or the fill where thicker. A typed
    // depth thinner than its fill is refused: the refusal, naming the box, is
    // returned (`sottile` says why, %1 the fill); otherwise the box is left as on
    // leaving it.
    [[nodiscard]] std::optional<QString> assestaProfondita(const QString& sottile);
    void fuocoSullaProfondita();

    // ---- a row's pick, as the user's: the material's record and thickness taken ----
    void prendiMateriale(int i);

    // ---- the texts and lists filled across the panels ----
    void testi(const rules::MessageTable& m);
    void scriviMateriale(int i, const QString& t);
    void suggerimentoMateriale(int i, const QString& t);
    void scriviSpessore(int i, const QString& t);
    [[nodiscard]] ui::LegacyCombo* listaMateriali(int i) const;
    [[nodiscard]] QLineEdit* casellaSpessore(int i) const;
    // The keyword list of the rows (Combo19).
    [[nodiscard]] ui::LegacyCombo* listaParole() const;
    // The combos the page's tab clears the keyboard focus of.
    [[nodiscard]] std::vector<QComboBox*> elenchi() const;

    // ---- the boxes the calculation reads, with their captions ----
    [[nodiscard]] QLineEdit* casellaProfondita() const;
    [[nodiscard]] QString didascaliaProfondita() const;
    [[nodiscard]] QLineEdit* casellaRiempimento() const;
    [[nodiscard]] QLineEdit* casellaRighe() const;
    [[nodiscard]] QString didascaliaRighe() const;
    [[nodiscard]] QLineEdit* casellaLastre(int i) const;
    [[nodiscard]] QString didascaliaLastre() const;
    [[nodiscard]] QString didascaliaSpessore() const;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The built-in texts, as the page is made with them until the configured language's come.
    struct Testi {
        QString profondita = QStringLiteral("Spessore intercapedine (mm):");
        QString tipologia = QStringLiteral("Tipologia di intercapedine:");
        std::array<QString, 3> scelte{QStringLiteral("Vuota"),
                                      QStringLiteral("Mat. fibroso / poroso max. 80 kg/m³ - s(mm):"),
                                      QStringLiteral("Materiale generico")};
        QString righe = QStringLiteral("N° Materiali");
        QString parola = QStringLiteral("Parola chiave");
        QString materiale = QStringLiteral("Materiale:");
        QString spessore = QStringLiteral("Spes. (mm)");
        QString lastre = QStringLiteral("N° strati");
    };

    void creaControlli();
    void collegaDocumento();
    void collegaControlli();
    // What the unmade page shows, into the document as the page would put it.
    void aggiornaVista();
    void leggi();
    void mostraDocumento();
    [[nodiscard]] documento::Intercapedine vista() const;
    void mostraRighe(int n);
    void mostraIntestazioni(bool shown) const;
    [[nodiscard]] int righeInUso() const;
    [[nodiscard]] std::vector<std::pair<int, double>> righeRiempite() const;
    [[nodiscard]] float spessoreRiempito() const;
    [[nodiscard]] double spessoreRiempitoDoppio() const;
    void alzaProfondita(double minimo);
    [[nodiscard]] QString testoSingolo(double v) const;

    // The handlers of the page's controls.
    void sceltoRiempimento();
    void righeCambiate();
    void righeScelte();
    void lastreScelte(int i);
    void spessoreCambiato(int i);
    void profonditaCambiata();
    void profonditaLasciata();
    void riempimentoCambiato();
    void riempimentoLasciato();

    documento::DocumentoElemento& documento_;
    Strati& strati_;
    QWidget* pagina_;
    Azioni azioni_;

    // Until the controls are made: what they show, their tips and texts, the work waiting for them.
    bool collegato_ = false;
    documento::Intercapedine vista_;
    std::array<QString, kRighe> suggerimenti_{};
    bool riempimentoAbilitato_ = false; // Text31 takes a value
    // What the page lays out, which the document takes as the rows and the fill in use.
    int righeMostrate_ = 0;
    bool riempimentoMostrato_ = false;
    Testi testi_;
    // The window's language: how a number from elsewhere is shown.
    runtime::NumberLanguage lingua_ = runtime::NumberLanguage::Italian;

    std::array<QRadioButton*, 3> Option2{};
    std::array<QLabel*, 3> LabelItercapedine{};
    QLineEdit* Text9 = nullptr;         // depth, mm
    QLineEdit* Text31 = nullptr;        // fibrous fill, mm
    ui::LegacyCombo* Combo18 = nullptr; // rows of the generic fill
    ui::LegacyCombo* Combo19 = nullptr; // keyword filter of the rows
    QLabel *Label25 = nullptr, *Label21 = nullptr, *Label35 = nullptr, *Label37 = nullptr, *Label45 = nullptr,
           *Label46 = nullptr;
    // "Materiale generico": up to seven rows.
    QLabel* LabelMateriale = nullptr; // `LabelMatNormaleSEA1`(3), heading of the material column
    std::array<ui::LegacyCombo*, kRighe> Combo9{};
    std::array<QPushButton*, kRighe> Command13{};
    std::array<QLineEdit*, kRighe> Text26{};
    std::array<ui::LegacyCombo*, kRighe> Combo17{}; // sheets of each row
};

} // namespace vorn::window
