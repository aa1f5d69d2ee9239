#include "common/anticipo_avvio.h"

#include <QLibraryInfo>

#if __has_include(<fontconfig/fontconfig.h>)
#include <fontconfig/fontconfig.h>
#define ZUMARO_FONTCONFIG 1
#endif
#if defined(__linux__)
#include <dlfcn.h>
#endif

#include <string>
#include <system_error>

namespace ZumaroCommonModule {

namespace {

void anticipa(const std::string& driver) {
#if defined(ZUMARO_FONTCONFIG)
    // Thread-safe: the toolkit's own call later finds the configuration made.
    FcInit();
#endif
#if defined(__linux__)
    // Mapped and relocated now, the toolkit's own load of the plugin finds it
    // loaded. The handle is kept: closing it would unload what was warmed.
    if (!driver.empty())
        (void)dlopen(driver.c_str(), RTLD_LAZY | RTLD_LOCAL);
#else
    (void)driver;
#endif
}

} // namespace

AnticipoAvvio::AnticipoAvvio() {
    std::string driver;
#if defined(__linux__)
    driver = QLibraryInfo::path(QLibraryInfo::PluginsPath).toStdString() + "/sqldrivers/libqsqlite.so";
#endif
    // With no second thread the same work is done later, where it is first needed.
    try {
        lavoro_ = std::thread(anticipa, std::move(driver));
    } catch (const std::system_error&) { // NOLINT(bugprone-empty-catch)
    }
}

AnticipoAvvio::~AnticipoAvvio() {
    attendi();
}

void AnticipoAvvio::attendi() {
    if (lavoro_.joinable())
        lavoro_.join();
}

} // namespace ZumaroCommonModule
