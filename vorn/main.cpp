#include "common/traduzioni_qt.h"
#include "common/zumarocommonmodule.h"
#include "vorn/window/form1.h"

#include "common/pictures.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vorn"));
    // The data folder gets what it lacks from the shipped defaults; what
    // cannot be copied shows later as the file the program misses.
    for (const QString& errore : ZumaroCommonModule::PreparaCartellaDati().errori)
        qWarning("%s", qUtf8Printable(errore));
    ZumaroCommonModule::CaricaTraduzioniQt(ZumaroCommonModule::LeggiLingua());
    QApplication::setWindowIcon(ZumaroCommonModule::CaricaIcona(QStringLiteral("icone/Zumaro_ico.ico")));
    vorn::window::Form1 window;
    window.Form_Load();
    window.show();
    return QApplication::exec();
}
