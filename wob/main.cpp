/*
 * Runs the start-up steps in order, then shows the main window; if preparation fails, the process
 * exits with code 1 before any window is built.
 */
#include "common/anticipo_avvio.h"
#include "common/avvio.h"
#include "common/stile_avvio.h"
#include "platform/ui/scroll.h"
#include "platform/ui/tab_order.h"
#include "wob/form1.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    ZumaroCommonModule::AnticipoAvvio anticipo;
    QApplication app(argc, argv);
    ui::ordinaTabDeiDialoghi();
    QApplication::setApplicationName(QStringLiteral("Wob"));
    ZumaroCommonModule::InstallaStileAvvio();
    if (!ZumaroCommonModule::PreparaAvvio())
        return 1;
    anticipo.attendi();
    // Declared after app, so it is destroyed first: a widget must not outlive the QApplication.
    wob::Form1 finestra;
    ui::openAtContentSize(&finestra);
    finestra.show();
    return QApplication::exec();
}
