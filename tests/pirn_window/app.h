#pragma once
// One QApplication for the window tests of this executable.

#include <QApplication>

inline QApplication& app() {
    static int argc = 1;
    static char name[] = "test_pirn_window";
    static char* argv[] = {name, nullptr};
    static QApplication* a = QApplication::instance() ? nullptr : new QApplication(argc, argv);
    return a ? *a : *qApp;
}
