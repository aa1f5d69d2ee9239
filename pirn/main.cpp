#include "common/avvio.h"
#include "common/pictures.h"
#include "pirn/window/torbin.h"

#include <QApplication>
#include <QDir>
#include <QLockFile>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pirn"));
    // One copy at a time: a second start ends silently.
    QLockFile istanza(
        QDir::temp().filePath(QStringLiteral("zumaro-pirn-%1.lock").arg(qEnvironmentVariable("USER"))));
    if (!istanza.tryLock(0))
        return 0;
    if (!ZumaroCommonModule::PreparaAvvio())
        return 1;
    QApplication::setWindowIcon(ZumaroCommonModule::CaricaIcona(QStringLiteral("icone/Zumaro_ico.ico")));
    pirn::window::TORBIN window;
    window.Form_Load();
    window.show();
    return QApplication::exec();
}
