#include "platform/ui/prima_pittura.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <utility>

namespace ui {

namespace {

// Watches the application's events, as a window covered by its children
// gets no paint event of its own; owned by the window, so it goes with it.
class Attesa : public QObject {
public:
    Attesa(QWidget* finestra, std::function<void()> azione)
        : QObject(finestra), finestra_(finestra), azione_(std::move(azione)) {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        if (fatto_)
            return false;
        if (evento->type() == QEvent::Paint && oggetto->isWidgetType()) {
            if (static_cast<QWidget*>(oggetto)->window() == finestra_) {
                dipinta_ = true;
                prova();
            }
        } else if (evento->type() == QEvent::Expose && dipinta_ && oggetto == finestra_->windowHandle()) {
            prova();
        }
        return false;
    }

private:
    // After the event at hand: the paint is done, and flushed if the window is mapped.
    void prova() {
        QTimer::singleShot(0, this, [this] {
            if (fatto_ || !finestra_->isVisible() || !finestra_->windowHandle() ||
                !finestra_->windowHandle()->isExposed())
                return;
            fatto_ = true;
            QCoreApplication::instance()->removeEventFilter(this);
            const auto azione = std::move(azione_);
            deleteLater();
            azione();
        });
    }

    QWidget* finestra_;
    std::function<void()> azione_;
    bool dipinta_ = false;
    bool fatto_ = false;
};

} // namespace

void dopoLaPrimaPittura(QWidget* finestra, std::function<void()> azione) {
    new Attesa(finestra, std::move(azione));
}

} // namespace ui
