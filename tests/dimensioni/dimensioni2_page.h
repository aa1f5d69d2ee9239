#pragma once
// What the tests drive and read of Dimensioni's main window and of the wall and
// opening windows it opens, named by what they are rather than by control
// number. The rooms and openings themselves are read in the state
// (`stato()`); the tests of a control's own look (captions, tips, the focus
// walk's highlight) still name the control.

#include "dimensioni/window/dimensioni2.h"
#include "dimensioni/window/dimensioni3.h"
#include "dimensioni/window/scostamento.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QToolButton>

#include <vector>

namespace dimensionitest {

// Room 1 is the source room, 2 the receiving room.
class Dimensioni2Page {
public:
    explicit Dimensioni2Page(dimensioni::Dimensioni2& w) : w_(w) {}

    [[nodiscard]] QLineEdit* lengthBox(int room) const {
        return w_.controllo<QLineEdit>(ui::nomeControllo("Text1", room));
    }
    [[nodiscard]] QLineEdit* widthBox(int room) const {
        return w_.controllo<QLineEdit>(ui::nomeControllo("Text2", room));
    }
    [[nodiscard]] QLineEdit* heightBox(int room) const {
        return w_.controllo<QLineEdit>(ui::nomeControllo("Text3", room));
    }
    // Offset 1 sideways, 2 in height, of the receiving room against the source room.
    [[nodiscard]] QLineEdit* offsetBox(int which) const {
        return w_.controllo<QLineEdit>(ui::nomeControllo("Text4", which));
    }
    void typeLength(int room, const QString& t) { lengthBox(room)->setText(t); }
    void typeWidth(int room, const QString& t) { widthBox(room)->setText(t); }
    void typeHeight(int room, const QString& t) { heightBox(room)->setText(t); }
    void typeOffset(int which, const QString& t) { offsetBox(which)->setText(t); }
    [[nodiscard]] QString height(int room) const { return heightBox(room)->text(); }
    // Every numeric box: length, width and height of each room, then the two offsets.
    [[nodiscard]] std::vector<QLineEdit*> numberBoxes() const {
        return {lengthBox(1), widthBox(1),  heightBox(1), lengthBox(2),
                widthBox(2),  heightBox(2), offsetBox(1), offsetBox(2)};
    }
    // The size of the wall the two rooms share, as the last drawing left it (m).
    [[nodiscard]] double wallWidth() const { return w_.stato().LarghezzaDivisorio; }
    [[nodiscard]] double wallHeight() const { return w_.stato().AltezzaDivisorio; }

    // The buttons, as a click on them.
    void pressDrawViews() { w_.controllo<QToolButton>(QStringLiteral("Command1"))->click(); }
    void pressOpenings() { w_.controllo<QToolButton>(QStringLiteral("Command4"))->click(); }
    // The "?" beside offset 1 or 2.
    void pressOffsetHelp(int which) {
        w_.controllo<QPushButton>(ui::nomeControllo("Command2", which))->click();
    }

private:
    dimensioni::Dimensioni2& w_;
};

// The common wall with its openings.
class WallPage {
public:
    explicit WallPage(dimensioni::Dimensioni3& d) : d_(d) {}

    // "Dimensions of the common wall: ... m [width] x ... m [height]".
    [[nodiscard]] QString sizeCaption() const {
        return d_.controllo<QLabel>(QStringLiteral("Label3"))->text();
    }
    void pressAddOpening() { d_.controllo<QToolButton>(QStringLiteral("Command1"))->click(); }
    void pressBack() { d_.controllo<QToolButton>(QStringLiteral("Command2"))->click(); }

private:
    dimensioni::Dimensioni3& d_;
};

// The dialog of a new opening: its size and where it lies on the wall.
class OpeningPage {
public:
    explicit OpeningPage(dimensioni::Dimensioni4& d) : d_(d) {}

    [[nodiscard]] QString width() const { return d_.controllo<QLineEdit>(QStringLiteral("Text1"))->text(); }
    [[nodiscard]] QString height() const { return d_.controllo<QLineEdit>(QStringLiteral("Text2"))->text(); }
    [[nodiscard]] QLineEdit* xBox() const { return d_.controllo<QLineEdit>(QStringLiteral("Text3")); }
    void typeX(const QString& t) { xBox()->setText(t); }
    [[nodiscard]] QString x() const { return xBox()->text(); }
    [[nodiscard]] QPushButton* okButton() const {
        return d_.controllo<QPushButton>(QStringLiteral("Command1"));
    }
    // Width, height, X and Y.
    [[nodiscard]] std::vector<QLineEdit*> numberBoxes() const {
        return {d_.controllo<QLineEdit>(QStringLiteral("Text1")),
                d_.controllo<QLineEdit>(QStringLiteral("Text2")),
                d_.controllo<QLineEdit>(QStringLiteral("Text3")),
                d_.controllo<QLineEdit>(QStringLiteral("Text4"))};
    }
    void pressOk() { d_.controllo<QPushButton>(QStringLiteral("Command1"))->click(); }
    void pressCancel() { d_.controllo<QPushButton>(QStringLiteral("Command2"))->click(); }

private:
    dimensioni::Dimensioni4& d_;
};

// The explanation of the offsets; only its button closes it.
inline void pressClose(dimensioni::Scostamento& s) {
    s.controllo<QPushButton>(QStringLiteral("Command1"))->click();
}

} // namespace dimensionitest
