/*
 * Starts the desktop program, loads its main window before showing it, and returns the event
 * loop's exit code, or 1 when the preparation fails.
 */
#include "common/anticipo_avvio.h"
#include "common/avvio.h"
#include "common/stile_avvio.h"
#include "ondaret/window/form1.h"
#include "platform/ui/scroll.h"
#include "platform/ui/tab_order.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    ZumaroCommonModule::AnticipoAvvio anticipo;
    QApplication app(argc, argv);
    ui::ordinaTabDeiDialoghi();
    QApplication::setApplicationName(QStringLiteral("Ondaret"));
    ZumaroCommonModule::InstallaStileAvvio();
    if (!ZumaroCommonModule::PreparaAvvio())
        return 1;
    anticipo.attendi();
    ondaret::window::Form1 form;
    // The constructor leaves the captions and the tree empty; this call fills them.
    form.Form_Load();
    ui::openAtContentSize(&form);
    form.show();
    return QApplication::exec();
}
