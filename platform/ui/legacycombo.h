#pragma once
// A combo with the rules of an editable combo: typing or writing its text
// by code runs its change handler (nested, only on a change); picking an entry or
// selecting one by code runs its selection handler and not its change handler.

#include <QComboBox>
#include <QLineEdit>
#include <QObject>

#include <functional>

namespace ui {

class LegacyCombo : public QComboBox {
public:
    explicit LegacyCombo(QWidget* parent = nullptr);

    std::function<void()> onChange; // text changed (typed or written by code)
    std::function<void()> onClick;  // entry selected (picked or selected by code)

    [[nodiscard]] QString text() const { return currentText(); }
    // Writes the text; runs onChange when it differs. Never runs onClick.
    void setText(const QString& text);
    // Selects entry i and runs onClick.
    void setListIndex(int i);
    // Keeps every key out of the text (lists picked only).
    void dropAllKeys();
    // Digits and backspace only.
    void digitsOnly();
    // Adds an item at its alphabetical place (ignoring case) without touching the text.
    void addSorted(const QString& item);
    // The same for each of `items` in turn, with one insertion into an empty box.
    void addSorted(const QStringList& items);
    // Adds an item at the end without touching the text.
    void addKeepingText(const QString& item);
    void clearKeepingText();

    // The list opens wide enough for its longest entry (up to the screen's width): entries
    // that begin alike ("ZUMAROpro - Parete ...") stay apart, each read whole.
    void showPopup() override;

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // Qt's completer of an editable combo, built when the box is first used.
    void completeOnFirstUse(QEvent* e);
};

} // namespace ui
