#include "common/avvio.h"
#include "ondaret/window/form1.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ondaret"));
    if (!ZumaroCommonModule::PreparaAvvio())
        return 1;
    ondaret::window::Form1 form;
    form.Form_Load();
    form.show();
    return QApplication::exec();
}
