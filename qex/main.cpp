#include "common/avvio.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Qex"));
    ZumaroCommonModule::PreparaAvvio();
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Qex"));
    window.resize(800, 600);
    window.show();
    return QApplication::exec();
}
