#include "common/traduzioni_qt.h"
#include "common/zumarocommonmodule.h"
#include "ondaret/window/form1.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ondaret"));
    ZumaroCommonModule::CaricaTraduzioniQt(ZumaroCommonModule::LeggiLingua());
    ondaret::window::Form1 form;
    form.Form_Load();
    form.show();
    return QApplication::exec();
}
