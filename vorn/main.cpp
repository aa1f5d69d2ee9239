#include "common/anticipo_avvio.h"
#include "common/avvio.h"
#include "common/startup_heap.h"
#include "common/stile_avvio.h"
#include "vorn/window/finestra/form1.h"

#include "common/pictures.h"
#include "platform/ui/scroll.h"
#include "platform/ui/tab_order.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    ZumaroCommonModule::prepareStartupHeap();
    ZumaroCommonModule::AnticipoAvvio anticipo;
    QApplication app(argc, argv);
    ui::ordinaTabDeiDialoghi();
    QApplication::setApplicationName(QStringLiteral("Vorn"));
    ZumaroCommonModule::InstallaStileAvvio();
    if (!ZumaroCommonModule::PreparaAvvio())
        return 1;
    anticipo.attendi();
    // The window's icon is read on a second thread while the window makes its controls.
    ZumaroCommonModule::AnticipaImmagini({QStringLiteral("icone/Zumaro_ico.ico")});
    vorn::window::Form1 window;
    QApplication::setWindowIcon(ZumaroCommonModule::CaricaIcona(QStringLiteral("icone/Zumaro_ico.ico")));
    // The lists of materials and stored elements are filled once the window is up.
    window.Form_LoadDopoLaPittura();
    ui::openAtContentSize(&window);
    window.show();
    return QApplication::exec();
}
