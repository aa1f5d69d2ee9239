#include "platform/ui/events.h"

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QtDebug>

#include <memory>

namespace ui {

namespace {

// Remembers the last value seen by one connection and fires the handler only
// when a new value arrives. The value is stored before the handler runs, so a
// handler that writes its own control sees the nested write compared against
// what it is handling.
template <class V> struct ChangeGate {
    V last;
    Handler handler;
    int depth = 0;

    void offer(const V& value) {
        if (value == last)
            return;
        last = value;
        fire();
    }
    void fire() {
        if (depth >= kMaxHandlerNesting) {
            qWarning("event handler nested %d deep; further changes are not handled", depth);
            return;
        }
        ++depth;
        struct Leave {
            int& d;
            ~Leave() { --d; }
        } leave{depth};
        handler();
    }
};

template <class V> std::shared_ptr<ChangeGate<V>> makeGate(V initial, Handler handler) {
    auto gate = std::make_shared<ChangeGate<V>>();
    gate->last = std::move(initial);
    gate->handler = std::move(handler);
    return gate;
}

} // namespace

void onChange(QLineEdit* box, Handler handler) {
    auto gate = makeGate(box->text(), std::move(handler));
    QObject::connect(box, &QLineEdit::textChanged, box, [gate](const QString& text) { gate->offer(text); });
}

void onChange(QPlainTextEdit* box, Handler handler) {
    auto gate = makeGate(box->toPlainText(), std::move(handler));
    QObject::connect(box, &QPlainTextEdit::textChanged, box,
                     [gate, box] { gate->offer(box->toPlainText()); });
}

namespace {

// Index changes of one combo, and how many there had been when the user's
// current action on it began (a key or the wheel on the box, a click or a
// key in its list); -1 when no action was seen.
struct ComboActions {
    int changes = 0;
    int atActionStart = -1;
};

class ActionStartWatcher : public QObject {
public:
    ActionStartWatcher(QObject* parent, std::shared_ptr<ComboActions> actions)
        : QObject(parent), actions_(std::move(actions)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::Wheel:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
            actions_->atActionStart = actions_->changes;
            break;
        default:
            break;
        }
        return false;
    }

private:
    std::shared_ptr<ComboActions> actions_;
};

} // namespace

void onClick(QComboBox* combo, Handler handler) {
    // Qt selects the first item of an empty list that gets filled; the handlers
    // expect the list without a selection. A blank placeholder keeps it so.
    if (combo->placeholderText().isEmpty())
        combo->setPlaceholderText(QStringLiteral(" "));
    auto gate = makeGate(combo->currentIndex(), std::move(handler));
    auto actions = std::make_shared<ComboActions>();
    auto* watcher = new ActionStartWatcher(combo, actions);
    combo->installEventFilter(watcher);
    combo->view()->installEventFilter(watcher);
    combo->view()->viewport()->installEventFilter(watcher);
    QObject::connect(combo, &QComboBox::currentIndexChanged, combo, [gate, combo, actions](int index) {
        ++actions->changes;
        if (index < 0 && combo->count() == 0)
            gate->last = index; // emptied by code: no Click
        else
            gate->offer(index);
    });
    // The user picking the item already shown: no index change, still a Click.
    // A pick that changed the index has had its Click from the change.
    QObject::connect(combo, &QComboBox::activated, combo, [gate, actions](int index) {
        const bool noChange = actions->atActionStart < 0 || actions->changes == actions->atActionStart;
        actions->atActionStart = -1;
        if (noChange && index == gate->last)
            gate->fire();
    });
}

void onClick(QCheckBox* box, Handler handler) {
    auto gate = makeGate(static_cast<int>(box->checkState()), std::move(handler));
    QObject::connect(box, &QCheckBox::stateChanged, box, [gate](int state) { gate->offer(state); });
}

void onClick(QRadioButton* option, Handler handler) {
    auto gate = makeGate(option->isChecked(), std::move(handler));
    QObject::connect(option, &QRadioButton::toggled, option, [gate](bool checked) {
        if (checked)
            gate->offer(true);
        else
            gate->last = false;
    });
}

void onClick(QAbstractButton* button, Handler handler) {
    QObject::connect(button, &QAbstractButton::clicked, button,
                     [handler = std::move(handler)] { handler(); });
}

void onClick(QListWidget* list, Handler handler) {
    auto gate = makeGate(list->currentRow(), std::move(handler));
    QObject::connect(list, &QListWidget::currentRowChanged, list, [gate, list](int row) {
        if (row < 0 && list->count() == 0)
            gate->last = row; // emptied by code: no Click
        else
            gate->offer(row);
    });
}

void onChange(QAbstractSlider* bar, Handler handler) {
    auto gate = makeGate(bar->value(), std::move(handler));
    QObject::connect(bar, &QAbstractSlider::valueChanged, bar, [gate](int value) { gate->offer(value); });
}

void onClick(QTabWidget* tabs, std::function<void(int previousTab)> handler) {
    auto previous = std::make_shared<int>(tabs->currentIndex());
    auto gate = makeGate(tabs->currentIndex(), Handler{});
    gate->handler = [handler = std::move(handler), previous] { handler(*previous); };
    QObject::connect(tabs, &QTabWidget::currentChanged, tabs, [gate, previous](int index) {
        *previous = gate->last;
        gate->offer(index);
    });
}

namespace {

class FocusWatcher : public QObject {
public:
    FocusWatcher(QWidget* control, QEvent::Type type, Handler handler)
        : QObject(control), type_(type), handler_(std::move(handler)) {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // Focus moving to a popup (a combo's list, a menu) is no focus change.
        if (event->type() == type_ && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
            handler_();
        return false;
    }

private:
    QEvent::Type type_;
    Handler handler_;
};

} // namespace

void onGotFocus(QWidget* control, Handler handler) {
    new FocusWatcher(control, QEvent::FocusIn, std::move(handler));
}

void onLostFocus(QWidget* control, Handler handler) {
    new FocusWatcher(control, QEvent::FocusOut, std::move(handler));
}

} // namespace ui
