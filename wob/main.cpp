#include "common/traduzioni_qt.h"
#include "common/zumarocommonmodule.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Wob"));
    ZumaroCommonModule::CaricaTraduzioniQt(ZumaroCommonModule::LeggiLingua());
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Wob"));
    window.resize(800, 600);
    window.show();
    return QApplication::exec();
}
