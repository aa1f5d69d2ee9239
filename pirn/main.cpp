#include "common/avvio.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pirn"));
    ZumaroCommonModule::PreparaAvvio();
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Pirn"));
    window.resize(800, 600);
    window.show();
    return QApplication::exec();
}
