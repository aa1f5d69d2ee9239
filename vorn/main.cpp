#include "vorn/window/form1.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vorn"));
    vorn::window::Form1 window;
    window.Form_Load();
    window.show();
    return QApplication::exec();
}
