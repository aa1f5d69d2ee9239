#include "common/anticipo_avvio.h"
#include "common/avvio.h"
#include "common/stile_avvio.h"
#include "dimensioni/window/aspetto.h"
#include "dimensioni/window/dimensioni2.h"
#include "platform/ui/scroll.h"
#include "platform/ui/tab_order.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    ZumaroCommonModule::AnticipoAvvio anticipo;
    QApplication app(argc, argv);
    ui::ordinaTabDeiDialoghi();
    QApplication::setApplicationName(QStringLiteral("Dimensioni"));
    ZumaroCommonModule::InstallaStileAvvio();
    // The data folder holds the message table; Qt's own texts take its language.
    if (!ZumaroCommonModule::PreparaAvvio())
        return 1;
    anticipo.attendi();
    // The pictures of the drawings sit in the program's own folder.
    dimensioni::Dimensioni2 window(QCoreApplication::applicationDirPath());
    ui::openAtContentSize(&window);
    dimensioni::CentraSulloSchermo(&window);
    window.show();
    return QApplication::exec();
}
