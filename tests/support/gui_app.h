#pragma once
// The GUI application of a test program that draws text or pictures without a
// window: made on first use, never destroyed (tearing Qt down among the static
// destructors is not safe).

#include <QCoreApplication>
#include <QGuiApplication>

#include <string>

namespace testsupport {

inline void guiApplication(const char* program) {
    static std::string name = program;
    static int argc = 1;
    static char* argv[] = {name.data(), nullptr};
    if (!QCoreApplication::instance())
        new QGuiApplication(argc, argv);
}

} // namespace testsupport
