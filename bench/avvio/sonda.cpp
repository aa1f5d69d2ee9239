// Loaded into a launched program (LD_PRELOAD) by bench_avvio: once the
// program's main window is painted and on the screen, it writes the clock (CLOCK_MONOTONIC, ms)
// to the descriptor named by BENCH_AVVIO_FD and ends the event loop. The
// programs and the bare window are measured by this same probe, so neither
// carries code of the benchmark's own.
#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <time.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace {

class Sonda : public QObject {
public:
    explicit Sonda(int fd) : fd_(fd) {}

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        if (fatto_)
            return false;
        switch (evento->type()) {
        case QEvent::Paint:
            if (oggetto->isWidgetType()) {
                // Any widget of a main window, neither the loader nor a message box: a
                // window covered by its children gets no paint of its own.
                QWidget* finestra = static_cast<QWidget*>(oggetto)->window();
                if (finestra->windowType() == Qt::Window && finestra->isVisible()) {
                    finestra_ = finestra;
                    if (esposta())
                        pronta();
                }
            }
            break;
        case QEvent::Expose:
            // A window painted before it was mapped (xcb) is only flushed at its expose.
            if (finestra_ && oggetto == finestra_->windowHandle() && esposta())
                pronta();
            break;
        case QEvent::MetaCall:
        case QEvent::Timer:
            // The first queued call or timer after that paint or expose: the event that
            // painted and flushed the window is done. Work a program queued for after
            // its first paint is not counted, whether its filter saw the paint first or not.
            if (pronta_)
                dipinto();
            break;
        default:
            break;
        }
        return false;
    }

private:
    bool esposta() const { return finestra_->windowHandle() && finestra_->windowHandle()->isExposed(); }

    void pronta() {
        if (pronta_)
            return;
        pronta_ = true;
        // A queued call of its own, in case the program queues none.
        QMetaObject::invokeMethod(
            this, [] {}, Qt::QueuedConnection);
    }

    void dipinto() {
        fatto_ = true;
        timespec t{};
        clock_gettime(CLOCK_MONOTONIC, &t);
        const std::string ora =
            std::to_string(static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6);
        if (write(fd_, ora.data(), ora.size()) != static_cast<ssize_t>(ora.size()))
            std::_Exit(3);
        close(fd_);
        QCoreApplication::exit(0);
    }

    int fd_;
    QPointer<QWidget> finestra_;
    bool pronta_ = false;
    bool fatto_ = false;
};

void installa() {
    const char* fd = std::getenv("BENCH_AVVIO_FD");
    if (!fd)
        return;
    auto* app = QCoreApplication::instance();
    app->installEventFilter(new Sonda(std::atoi(fd)));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installa)
