#include "common/anticipo_avvio.h"
#include "common/avvio.h"
#include "common/pictures.h"
#include "common/stile_avvio.h"
#include "platform/ui/tab_order.h"
#include "qex/window/mdiformmain.h"

#include <QApplication>
#include <QStringList>

int main(int argc, char* argv[]) {
    ZumaroCommonModule::AnticipoAvvio anticipo;
    QApplication app(argc, argv);
    ui::ordinaTabDeiDialoghi();
    QApplication::setApplicationName(QStringLiteral("Qex"));
    ZumaroCommonModule::InstallaStileAvvio();
    if (!ZumaroCommonModule::PreparaAvvio())
        return 1;
    anticipo.attendi();
    // The window's icon and the toolbar's background are read on a second thread while the window
    // makes its controls.
    ZumaroCommonModule::AnticipaImmagini(
        {QStringLiteral("icone/Zumaro_ico.ico"), QStringLiteral("icone/Sfondo_toolbar.bmp")});
    // The library of noise sources, and the project of the command line, once the window is painted.
    qex::window::MDIFormMain window(nullptr, nullptr, qex::window::MDIFormMain::Sorgenti::DopoLaPittura);
    QApplication::setWindowIcon(ZumaroCommonModule::CaricaIcona(QStringLiteral("icone/Zumaro_ico.ico")));
    window.showMaximized();
    // The arguments as one line separated by tabs, as the program reads them.
    window.AvviaDopoLaPittura(QApplication::arguments().mid(1).join(QLatin1Char('\t')));
    return QApplication::exec();
}
