#include "common/anticipo_avvio.h"
#include "common/avvio.h"
#include "common/istanza_unica.h"
#include "common/pictures.h"
#include "common/stile_avvio.h"
#include "common/zumarocommonmodule.h"
#include "pirn/window/torbin.h"
#include "righe/pirn.h"

#include "platform/dao/messages.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/scroll.h"
#include "platform/ui/tab_order.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    ZumaroCommonModule::AnticipoAvvio anticipo;
    QApplication app(argc, argv);
    ui::ordinaTabDeiDialoghi();
    QApplication::setApplicationName(QStringLiteral("Pirn"));
    ZumaroCommonModule::InstallaStileAvvio();
    if (!ZumaroCommonModule::PreparaAvvio())
        return 1;
    anticipo.attendi();
    // One copy per user and data folder: a second start brings the running
    // window forward, or says that Pirn is open when that window does not answer.
    ZumaroCommonModule::IstanzaUnica istanza(QStringLiteral("pirn"), ZumaroCommonModule::LeggiCartellaDati());
    if (!istanza.prima()) {
        // A copy on another computer sharing the folder is named: its window cannot be asked for from here.
        const QString altrove = istanza.computerDelTitolare();
        if (!altrove.isEmpty() || !istanza.chiediPrimoPiano()) {
            const auto m = dao::loadMessages(ZumaroCommonModule::PercorsoMessaggi(), QStringLiteral("PIRN"),
                                             ZumaroCommonModule::LeggiLingua());
            const QString testo = !m ? QStringLiteral("Pirn")
                                  : altrove.isEmpty()
                                      ? (*m)(541)
                                      : (*m)(pirn::riga::kPirnApertoAltroComputer).arg(altrove);
            ui::msgBox(testo, ui::MsgButtons::OkOnly, ui::MsgIcon::Exclamation, ui::kProductTitle);
        }
        return 0;
    }
    // The window's icon and the facade shape a new project shows are read on a second thread while
    // the window makes its controls.
    ZumaroCommonModule::AnticipaImmagini(
        {QStringLiteral("icone/Zumaro_ico.ico"), QStringLiteral("Forma facciata/Facciata piatta.jpg")});
    pirn::window::TORBIN window;
    QApplication::setWindowIcon(ZumaroCommonModule::CaricaIcona(QStringLiteral("icone/Zumaro_ico.ico")));
    istanza.allaRichiesta([&window] {
        window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
        window.show();
        window.raise();
        window.activateWindow();
    });
    // What the first window shows; its grid and drawing once it is painted.
    window.Form_LoadDopoLaPittura();
    ui::openAtContentSize(&window);
    window.show();
    return QApplication::exec();
}
