// Loaded into a launched program (LD_PRELOAD) by bench_avvio: once the
// program's main window is painted and on the screen, it writes the clock (CLOCK_MONOTONIC, ms)
// to the descriptor named by BENCH_AVVIO_FD and ends the event loop. The
// programs and the bare window are measured by this same probe, so neither
// carries code of the benchmark's own.
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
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
        if (evento->type() == QEvent::Paint && oggetto->isWidgetType()) {
            // Any widget of a main window, neither the loader nor a message box: a
            // window covered by its children gets no paint of its own.
            QWidget* finestra = static_cast<QWidget*>(oggetto)->window();
            if (finestra->windowType() == Qt::Window && finestra->isVisible()) {
                finestra_ = finestra;
                prova();
            }
        } else if (evento->type() == QEvent::Expose && finestra_ && oggetto == finestra_->windowHandle()) {
            // A window painted before it was mapped (xcb) is only flushed at its expose.
            prova();
        }
        return false;
    }

private:
    // After the event at hand, once the painted window is on the screen.
    void prova() {
        QTimer::singleShot(0, this, [this] {
            if (!fatto_ && finestra_ && finestra_->windowHandle() && finestra_->windowHandle()->isExposed()) {
                fatto_ = true;
                dipinto();
            }
        });
    }

    void dipinto() {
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
