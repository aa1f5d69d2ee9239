#pragma once
// Captions of Wob's window that wrap only where the screen is narrow.
#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>

#include <algorithm>

namespace wob {

// A caption that asks for one line where the window has the room and wraps where it has not
// (a plain wrapping label asks for several short lines even on a wide screen).
class Didascalia : public QLabel {
public:
    using QLabel::QLabel;
    [[nodiscard]] QSize sizeHint() const override {
        const QMargins m = contentsMargins();
        const int largo = std::max(QLabel::sizeHint().width(), fontMetrics().size(0, text()).width() +
                                                                   m.left() + m.right() + 2 * margin());
        return {largo, std::max(heightForWidth(largo), minimumHeight())};
    }
};

// A check box's caption does not wrap: this one, beside its box, does; a click on it
// toggles the box as a click on the box's own caption would.
class DidascaliaCasella : public Didascalia {
public:
    DidascaliaCasella(QCheckBox* casella, QWidget* parent) : Didascalia(parent), casella_(casella) {
        setWordWrap(true);
        setBuddy(casella);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton && casella_->isEnabled() &&
            rect().contains(e->position().toPoint()))
            casella_->toggle();
        QLabel::mouseReleaseEvent(e);
    }

private:
    QCheckBox* casella_;
};

} // namespace wob
