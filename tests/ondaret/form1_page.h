#pragma once
// What the tests drive and read of Ondaret's browser and of the record editor
// it opens, named by what it is rather than by control number. What a record
// holds is read in the state (`st`) or the database; the tests of a control's
// own look (captions, tab walk, key filters) still name the control.

#include "ondaret/window/form1.h"
#include "ondaret/window/form2.h"
#include "ondaret/window/form3.h"
#include "platform/ui/toolbar.h"
#include "tests/support/fake_ondaret_services.h"

#include <QAction>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDate>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <vector>

namespace ondaret::fixture {

class Form1Page {
public:
    explicit Form1Page(window::Form1& f) : f_(f) {}

    // ---- the tree's choice ----
    // "Database: <root>: <table>" above the list.
    [[nodiscard]] QString selectionCaption() const {
        return f_.controllo<QLabel>(QStringLiteral("Label7"))->text();
    }

    // ---- the record list and its keyword filter ----
    [[nodiscard]] QStringList records() const {
        QStringList r;
        for (int i = 0; i < f_.controllo<QListWidget>(QStringLiteral("List1"))->count(); ++i)
            r << f_.controllo<QListWidget>(QStringLiteral("List1"))->item(i)->text();
        return r;
    }
    [[nodiscard]] int recordCount() const {
        return f_.controllo<QListWidget>(QStringLiteral("List1"))->count();
    }
    // Selects the record of that name; false when the list has not exactly one.
    [[nodiscard]] bool pickRecord(const QString& name) {
        const auto found =
            f_.controllo<QListWidget>(QStringLiteral("List1"))->findItems(name, Qt::MatchExactly);
        if (found.size() != 1)
            return false;
        f_.controllo<QListWidget>(QStringLiteral("List1"))->setCurrentItem(found.first());
        return true;
    }
    void pickRow(int row) { f_.controllo<QListWidget>(QStringLiteral("List1"))->setCurrentRow(row); }
    void clearSelection() { f_.controllo<QListWidget>(QStringLiteral("List1"))->clearSelection(); }
    [[nodiscard]] QStringList keywords() const {
        QStringList r;
        for (int i = 0; i < f_.controllo<QComboBox>(QStringLiteral("Combo1"))->count(); ++i)
            r << f_.controllo<QComboBox>(QStringLiteral("Combo1"))->itemText(i);
        return r;
    }
    // Entry 0 is "all"; the others are the keywords in the order shown.
    void filterByKeyword(int entry) {
        f_.controllo<QComboBox>(QStringLiteral("Combo1"))->setCurrentIndex(entry);
        f_.Combo1_Click();
    }

    // ---- the shown record ----
    // "Rw(C,Ctr)= ..." under the picture.
    [[nodiscard]] QString ratingLine() const {
        return f_.controllo<QLabel>(QStringLiteral("Label3"))->text();
    }
    [[nodiscard]] QString description() const {
        return f_.controllo<QPlainTextEdit>(QStringLiteral("Text2"))->toPlainText();
    }
    // Band 0 (50 Hz) .. 20 (5000 Hz).
    [[nodiscard]] QString band(int b) const {
        return f_.controllo<QLineEdit>(ui::nomeControllo("Text1", b))->text();
    }
    // The head of band row 0 (50 .. 160 Hz), 1 or 2: the quantity the rows hold.
    [[nodiscard]] QString bandRowHeading(int row) const {
        return f_.controllo<QLabel>(ui::nomeControllo("Label33", 5 - row))->text();
    }
    // The curve's scale: its top ("max" with nothing shown) and bottom.
    [[nodiscard]] QString graphTop() const {
        return f_.controllo<QLabel>(ui::nomeControllo("Label4", 3))->text();
    }
    [[nodiscard]] QString graphBottom() const {
        return f_.controllo<QLabel>(ui::nomeControllo("Label4", 4))->text();
    }

    // ---- the information window, field k in its own order ----
    // (0 certificate, 1 test date, 8 partition area, 9 volume or fc)
    [[nodiscard]] QString info(int k) {
        return f_.form2().controllo<QLineEdit>(ui::nomeControllo("Text1", k))->text();
    }
    [[nodiscard]] QString infoCaption(int k) {
        return f_.form2().controllo<QLabel>(ui::nomeControllo("Label1", k))->text();
    }
    [[nodiscard]] bool infoEditable(int k) {
        return f_.form2().controllo<QLineEdit>(ui::nomeControllo("Text1", k))->isEnabled();
    }
    [[nodiscard]] bool infoShown(int k) {
        return !f_.form2().controllo<QLineEdit>(ui::nomeControllo("Text1", k))->isHidden();
    }
    [[nodiscard]] bool infoCalendarEditable() {
        return f_.form2().controllo<QCalendarWidget>(QStringLiteral("MonthView1"))->isEnabled();
    }

    // ---- commands: 1 new, 2 modify, 3 delete ----
    void press(int button) { f_.Toolbar1_ButtonClick(button); }
    [[nodiscard]] bool canPress(int button) const { return f_.pulsanti->button(button)->isEnabled(); }
    [[nodiscard]] QString commandTip(int button) const { return f_.pulsanti->button(button)->toolTip(); }
    // How much of the button's icon is drawn, dark and opaque counting most: 0 .. 1.
    [[nodiscard]] double commandInk(int button, QIcon::Mode mode) const {
        const QImage i = f_.pulsanti->button(button)->icon().pixmap(QSize(20, 20), mode).toImage();
        double ink = 0;
        for (int y = 0; y < i.height(); ++y)
            for (int x = 0; x < i.width(); ++x) {
                const QColor c = i.pixelColor(x, y);
                ink += c.alphaF() * (1.0 - c.valueF() * 0.5);
            }
        return ink / std::max(1, i.width() * i.height());
    }
    // What the record list tells on hovering: how to modify a record, or why it cannot be.
    [[nodiscard]] QString recordListTip() const {
        return f_.controllo<QListWidget>(QStringLiteral("List1"))->toolTip();
    }
    // The hidden modify button's state, which a double click follows.
    [[nodiscard]] bool modifyButtonEnabled() const {
        return f_.controllo<QPushButton>(QStringLiteral("Command2"))->isEnabled();
    }

private:
    window::Form1& f_;
};

// The record editor, as a user fills it; `servizi` are the editor's.
class EditorPage {
public:
    EditorPage(window::Form3& e, window::FakeForm1Services& servizi) : e_(e), servizi_(servizi) {}

    void typeName(const QString& t) { e_.controllo<QLineEdit>(QStringLiteral("Text15"))->setText(t); }
    [[nodiscard]] QString name() const { return e_.controllo<QLineEdit>(QStringLiteral("Text15"))->text(); }
    void typeKeyword(const QString& t) { e_.controllo<QComboBox>(QStringLiteral("Combo1"))->setEditText(t); }
    [[nodiscard]] QString keyword() const {
        return e_.controllo<QComboBox>(QStringLiteral("Combo1"))->currentText();
    }
    void typeDescription(const QString& t) { e_.controllo<QLineEdit>(QStringLiteral("Text3"))->setText(t); }
    void typeCertificate(const QString& t) { e_.controllo<QLineEdit>(QStringLiteral("Text4"))->setText(t); }
    void typeLaboratory(const QString& t) { e_.controllo<QLineEdit>(QStringLiteral("Text6"))->setText(t); }
    void typeNotes(const QString& t) { e_.controllo<QLineEdit>(QStringLiteral("Text8"))->setText(t); }
    void pickTestDate(const QDate& d) {
        e_.controllo<QCalendarWidget>(QStringLiteral("MonthView1"))->setSelectedDate(d);
    }
    [[nodiscard]] QDate testDate() const {
        return e_.controllo<QCalendarWidget>(QStringLiteral("MonthView1"))->selectedDate();
    }
    // Value k: bands 0 .. 20, then the three indices 21 .. 23.
    void typeValue(int k, const QString& t) {
        e_.controllo<QLineEdit>(ui::nomeControllo("Text2", k))->setText(t);
    }
    // The number boxes a user types in: values 0 .. 23, then the structure data shown.
    [[nodiscard]] std::vector<QLineEdit*> numberBoxes() const {
        std::vector<QLineEdit*> out;
        out.reserve(29);
        for (int k = 0; k < 24; ++k)
            out.push_back(e_.controllo<QLineEdit>(ui::nomeControllo("Text2", k)));
        for (int i = 10; i <= 14; ++i)
            if (!e_.struttura(i)->isHidden())
                out.push_back(e_.struttura(i));
        return out;
    }
    void clearValue(int k) { e_.controllo<QLineEdit>(ui::nomeControllo("Text2", k))->clear(); }
    [[nodiscard]] QString value(int k) const {
        return e_.controllo<QLineEdit>(ui::nomeControllo("Text2", k))->text();
    }
    // A value's caption turns red when the save refuses that value.
    [[nodiscard]] QColor valueCaptionColour(int k) const {
        return e_.controllo<QLineEdit>(ui::nomeControllo("Text1", k))->palette().color(QPalette::Text);
    }
    // The structure data 10 .. 14; what each holds follows the category.
    void typeStructure(int i, const QString& t) { e_.struttura(i)->setText(t); }
    [[nodiscard]] QString structure(int i) const { return e_.struttura(i)->text(); }
    [[nodiscard]] QString pictureName() const {
        return e_.controllo<QLineEdit>(QStringLiteral("Text9"))->text();
    }

    // The picture chooser answers with `path` ("" for a cancelled choice).
    void answerPictureChoice(const QString& path) {
        servizi_.onPictureFile = [path](const QString&) { return path; };
    }
    void choosePicture() { e_.Command1_Click(); }
    // The picture this opening chose, "" when none: only it is copied.
    [[nodiscard]] QString chosenPicture() const { return e_.PercorsoImmagineScelta; }
    void save() { e_.Command2_Click(); }
    void cancel() { e_.Command3_Click(); }
    // A successful save closes the editor; a refused one keeps it open.
    [[nodiscard]] bool closedBySave() const { return e_.result() == QDialog::Accepted; }
    // The field a refusal named.
    [[nodiscard]] QString refusedField() const { return e_.CampoCorrente; }
    // A record without test date, and no date picked yet.
    [[nodiscard]] bool withoutDate() const { return e_.senzaData(); }
    // The window itself, for its screenshots and tab walk.
    [[nodiscard]] window::Form3& dialog() { return e_; }

private:
    window::Form3& e_;
    window::FakeForm1Services& servizi_;
};

} // namespace ondaret::fixture
