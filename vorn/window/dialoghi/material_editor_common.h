#pragma once
// What the two material editors (Form5, Form6) do alike: their window frame,
// labels and boxes, the reading of a stored record into the boxes, the triple
// of boxes kept consistent as the focus leaves one, and the refusal or save
// that OK ends in.

#include "vorn/rules/material_editor.h"
#include "vorn/window/comuni/rules_names.h"

#include "platform/ui/inputs.h"

#include <QString>

#include <array>
#include <initializer_list>
#include <utility>

class QEvent;
class QFont;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QObject;
class QPushButton;
class QWidget;

namespace vorn::window {

class Form2;

namespace materiali {

// A label text with the colon the layout puts after it, once.
[[nodiscard]] QString withColon(const QString& s);

// The editor's frame: closed only through its two buttons, typed text in dark blue.
void setUpEditorWindow(QWidget& editor, const QString& nome, const QString& titolo);

// A label in the editor's bold font, and a box with its start text and length limit.
[[nodiscard]] QLabel* boldLabel(const char* testo, QWidget* parent, const QFont& grassetto);
[[nodiscard]] QLineEdit* textBox(QWidget* parent, int maxLength, const char* testo = "");

// Each label and its box on one row of `griglia` from `riga` on; a `larghezza`
// (pixels) above 0 fixes the boxes' width. Returns the row after the last.
int addLabelledRows(QGridLayout* griglia, int riga,
                    std::initializer_list<std::pair<QLabel*, QLineEdit*>> coppie, int larghezza = 0);

// A number box's rule: named by its caption (without a leading "* " mark), what it takes.
struct RegolaNumero {
    QLineEdit* casella;
    const QLabel* didascalia;
    ui::NumberRange intervallo;
};
void regoleNumeri(std::initializer_list<RegolaNumero> regole);

// OK and Annulla at the right.
[[nodiscard]] QHBoxLayout* buttonRow(QPushButton* ok, QPushButton* annulla);

// A record's field as a box shows it: empty for Null or missing, numbers in the
// general format, texts as they are.
[[nodiscard]] QString fieldText(const DbRecord& record, const QString& colonna);
// A zero or a text that is no number shows as an empty box.
void clearZeroBoxes(std::initializer_list<QLineEdit*> caselle);

// The box of the triple (0, 1, 2) that `event` takes the focus from, or -1.
[[nodiscard]] int leftTripleBox(const QObject* watched, const QEvent* event,
                                const std::array<QLineEdit*, 3>& terna);
// The triple completed by `relazione` after box `lasciata` was left; only the
// boxes whose text changes are written. Nothing is done when the box left holds
// a number its rule does not take.
void applyTripleRule(const std::array<QLineEdit*, 3>& terna, int lasciata, Terna (*relazione)(int, Terna));

// The box an editor numbers `numero` (Rifiuto::casella), from its table of numbered boxes; nullptr if none.
[[nodiscard]] QLineEdit* numberedBox(int numero, std::initializer_list<std::pair<int, QLineEdit*>> caselle);

// The refusal's message, with the missing values listed or the detail below it.
[[nodiscard]] QString refusalText(const MessageTable& m, const Rifiuto& r);
// The refused box (if any) takes the focus, then the message shows.
void showRefusal(QWidget* editor, const MessageTable& m, const Rifiuto& r, QLineEdit* casella);

// Adds or changes the record in the family's table. On success the element
// window's lists follow, the material window shows `nome` and true comes back;
// on a refusal the editor shows why and stays open.
bool saveMaterial(Form2& f2, const MessageTable& m, QWidget* editor, QLineEdit* casellaNome,
                  Famiglia famiglia, Azione azione, const Campi& campi);

// Back to the material window on the row it showed.
void returnWithoutSaving(Form2& f2, Famiglia famiglia);

} // namespace materiali
} // namespace vorn::window
