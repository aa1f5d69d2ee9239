#include "common/traduzioni_qt.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Dimensioni"));
    // Fixed Italian texts: Qt's own in Italian too.
    ZumaroCommonModule::CaricaTraduzioniQt(QStringLiteral("Italiano"));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Dimensioni"));
    window.resize(800, 600);
    window.show();
    return QApplication::exec();
}
