#pragma once
// Form1's frame outside the tabs: "Caratteristiche parete" (the totals, and the
// sides in hidden boxes), "Teoria applicata" and the connection frame. The panel
// owns their controls, shows the document's totals, sides and connection in them
// and writes the user's edits back; what an edit means for the element (the
// invalidation) Form1's handlers do.

#include "vorn/documento/documento.h"
#include "vorn/rules/message_table.h"

#include "platform/runtime/numbers.h"

#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QObject;
class QWidget;

namespace ui {
class LegacyCombo;
}

namespace vorn::window {

class PannelloGeometria {
public:
    // Form1's handlers of the panel's controls, under their control names.
    struct Gestori {
        std::function<void()> Text8_Change, ComboTipoAppendino_Click;
    };

    // Builds the totals, the sides' boxes and "Teoria applicata" on `frame`.
    PannelloGeometria(QWidget* frame, documento::DocumentoElemento& documento);
    ~PannelloGeometria() = default;
    PannelloGeometria(const PannelloGeometria&) = delete;
    PannelloGeometria& operator=(const PannelloGeometria&) = delete;

    // The connection frame, made after the drawing that stands between them.
    void costruisciCollegamento();
    // The document's link both ways, then the handlers; `filtro` sees the spacing box's keys
    // after its numeric key filter was put on it.
    void collega(Gestori g, QObject* filtro);
    // The configured language's texts.
    void testi(const rules::MessageTable& m);

    // ---- "Caratteristiche parete" ----
    // The heading, the totals and their captions, shown and hidden as one.
    void mostraTotali(bool shown);
    // The width and height boxes, which the calculation's rules name and range.
    [[nodiscard]] std::array<QLineEdit*, 2> caselleLati() const { return {Text1, Text2}; }
    // The element's size as the calculation takes it, shown where it enters the
    // calculation (the kind decides); "" where it does not.
    [[nodiscard]] QString latiMostrati() const;
    // A type `tipo` just set the sides, which were `larghezza` x `altezza` (m): while
    // they stay as it set them, the size shown says so.
    void latiDalTipo(const QString& tipo, const documento::Numero& larghezza,
                     const documento::Numero& altezza);

    // ---- "Teoria applicata" ----
    void teoria(const QString& tipo, const QString& teoria);
    [[nodiscard]] QString tipoParete() const;
    [[nodiscard]] QString tipoTeoria() const;

    // ---- the connection frame ----
    void mostraCollegamento(bool shown);
    void titoloCollegamento(const QString& t);
    // The spacing box and its caption, shown and hidden as one.
    void mostraDistanza(bool shown);
    void didascaliaDistanza(const QString& t);
    [[nodiscard]] QString didascaliaDistanza() const;
    // The spacing box, which the calculation's rules name and range.
    [[nodiscard]] QLineEdit* casellaDistanza() const { return Text8; }
    [[nodiscard]] bool eCasellaDistanza(const QObject* o) const;
    // Whole numbers only in the spacing box (the SEA plasterboard walls), or any number.
    void distanzaIntera(bool intera);
    void mostraAppendino(bool shown);
    // Picks hanger type i; its handler runs.
    void scegliAppendino(int i);
    void mostraDesolidarizza(bool shown);

private:
    // The sides and the connection between the controls and the document, both ways.
    void leggiMisure();
    void mostraMisure();
    void mostraTotaliDocumento();
    void mostraLati();

    [[nodiscard]] QString testo(const documento::Numero& n) const {
        return documento::testoDelNumero(n, lingua_);
    }

    documento::DocumentoElemento& documento_;
    QWidget* frame_;
    bool mostrandoMisure_ = false;
    runtime::NumberLanguage lingua_ = runtime::NumberLanguage::Italian; // the configured language's

    // "Caratteristiche parete"
    std::array<QLabel*, 2> LabelIntestazioneCaratParete{};
    QLabel* didascaliaSpessore_ = nullptr; // "S (mm):"
    QLabel* didascaliaMassa_ = nullptr;    // "m' (Kg/m²):"
    QLineEdit* Text3 = nullptr;            // total thickness, mm
    QLineEdit* Text4 = nullptr;            // surface mass, kg/m2
    QLineEdit* Text1 = nullptr;            // width, m
    QLineEdit* Text2 = nullptr;            // height, m
    QLabel* lati_ = nullptr;               // the size the calculation takes
    QString testoLati_, testoDalTipo_;     // the captions, in the configured language
    // What a type set the sides to, and the note that says so.
    std::optional<std::pair<documento::Numero, documento::Numero>> latiDelTipo_;
    QString notaLati_;
    // "Teoria applicata"
    std::array<QLabel*, 2> LabelTeoriaApplicata{};
    // The connection frame
    QGroupBox* Frame3 = nullptr;
    std::array<QLabel*, 2> LabelTipoCollegamento{};
    QLineEdit* Text8 = nullptr;
    ui::LegacyCombo* ComboTipoAppendino = nullptr;
    QCheckBox* CheckDesolidarizza = nullptr;
};

} // namespace vorn::window
