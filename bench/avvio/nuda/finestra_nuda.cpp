// The yardstick of the programs' start: a bare Qt main window with a menu bar,
// started, shown and painted the way the programs' main() does it, in a program
// that links Qt Widgets alone.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow w;
    QMenu* file = w.menuBar()->addMenu(QStringLiteral("File"));
    file->addAction(QStringLiteral("Apri progetto"));
    file->addAction(QStringLiteral("Esci"));
    w.menuBar()->addMenu(QStringLiteral("Help"))->addAction(QStringLiteral("Tutorial"));
    w.resize(1160, 760);
    w.show();
    return QApplication::exec();
}
