#pragma once
// Numeric key filters for text boxes: only characters that can form a number
// reach the box (digits, either decimal separator typed as the locale's, signs,
// the exponent mark typed as "E"), wherever they are typed; any other letter is
// refused where the user sees it. Whether
// the text is a number the box takes is the box's check (platform/ui/inputs.h). The rule is a pure function
// of the box's text, caret and selection; NumericKeyFilter applies it to a QLineEdit for typed keys and,
// character by character, for pasted or dropped text.

#include <QObject>
#include <QString>

class QLineEdit;

namespace Module4 {

// What the rule looks at in the box.
struct StatoCasella {
    QString testo;     // T
    int cursore = 0;   // p: caret position, 0 = before the first character
    QString selezione; // S: the selected text
};

// Decimal and thousands separators of the user's locale, one character each.
void GetSeparatori(QString& decimale, QString& migliaia);

// The key code to keep ("e" as "E", either separator as `separatore`), or 0.
[[nodiscard]] int FilterNumericKey(int key, bool negativiAmmessi, const StatoCasella& casella,
                                   QChar separatore);
[[nodiscard]] int FilterNumericKey(int key, bool negativiAmmessi, const StatoCasella& casella);
// The same characters for a whole number, separators as typed; or 0.
[[nodiscard]] int FilterIntegerKey(int key, bool negativiAmmessi, const StatoCasella& casella);

inline constexpr int kBackspace = 8;

} // namespace Module4

// Applies one of the two filters to a text box. Typed keys go through the
// rule; the clipboard's paste (keys, context menu) and dropped text are
// accepted only when every character would have been accepted typed at that
// place. Owned by the box.
class NumericKeyFilter : public QObject {
public:
    enum class Tipo { Numerico, Intero };

    static NumericKeyFilter* install(QLineEdit* box, Tipo tipo, bool negativiAmmessi);
    // The filter installed on a box, or nullptr.
    static NumericKeyFilter* of(QLineEdit* box);

    // Some boxes switch rule with the calculation type.
    void setTipo(Tipo tipo) { tipo_ = tipo; }
    [[nodiscard]] Tipo tipo() const { return tipo_; }
    void setNegativiAmmessi(bool ammessi) { negativi_ = ammessi; }
    // Separator for tests; by default the user's locale at each key.
    void setSeparatore(QChar separatore) { separatore_ = separatore; }

    // The text a paste of `text` would insert (after the rule's upper-casing),
    // or a null string when the filter refuses it.
    [[nodiscard]] QString filtraIncolla(const QString& text) const;
    // Pastes `text` when the filter accepts it; true when pasted.
    bool incolla(const QString& text);
    // What the box last said of a refused key or paste ("" before any).
    [[nodiscard]] const QString& ultimoRifiuto() const { return rifiuto_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    NumericKeyFilter(QLineEdit* box, Tipo tipo, bool negativiAmmessi);
    [[nodiscard]] int filtra(int key, const Module4::StatoCasella& casella) const;
    [[nodiscard]] Module4::StatoCasella stato() const;
    void mostraMenu(const QPoint& globalPos);
    void rifiuta(const QString& text);

    QLineEdit* box_;
    Tipo tipo_;
    bool negativi_;
    QChar separatore_;
    bool inoltro_ = false; // a key re-sent upper-cased
    QString rifiuto_;
};
