#pragma once
// Start-up work that needs neither the window nor the data folder, done on a
// second core while the application object connects to the display.

#include <thread>

namespace ZumaroCommonModule {

// Made first in main(), before the application object: reads the system's font
// configuration and loads the SQLite driver, which the first window and the
// message tables would otherwise wait for one after the other. attendi() before
// the window is built; the destructor waits too, for the paths that end early.
class AnticipoAvvio {
public:
    AnticipoAvvio();
    ~AnticipoAvvio();
    AnticipoAvvio(const AnticipoAvvio&) = delete;
    AnticipoAvvio& operator=(const AnticipoAvvio&) = delete;

    void attendi();

private:
    std::thread lavoro_;
};

} // namespace ZumaroCommonModule
