// The yardstick of Vorn's start: a bare Qt main window with a menu bar,
// started, shown and painted the way Vorn's main() does it, in a program that
// links Qt Widgets alone. Given a descriptor, it writes there the clock
// (CLOCK_MONOTONIC, ms) at which its window was painted.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

#include <time.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QMainWindow w;
    QMenu* file = w.menuBar()->addMenu(QStringLiteral("File"));
    file->addAction(QStringLiteral("Apri progetto"));
    file->addAction(QStringLiteral("Esci"));
    w.menuBar()->addMenu(QStringLiteral("Help"))->addAction(QStringLiteral("Tutorial"));
    w.resize(1160, 760);
    w.show();
    QApplication::processEvents();
    if (argc > 1) {
        timespec t{};
        clock_gettime(CLOCK_MONOTONIC, &t);
        const std::string ora =
            std::to_string(static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6);
        if (write(std::atoi(argv[1]), ora.data(), ora.size()) != static_cast<ssize_t>(ora.size()))
            return 1;
    }
    return 0;
}
