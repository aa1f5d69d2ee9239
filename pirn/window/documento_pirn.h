#pragma once
// What Pirn's pickers and dialogs share with the main window: the calculation
// state, the message table and the working table the grid shows, and the few
// things they tell the window when they change the state. They never see the
// main window itself.

#include "pirn/engine/stato_calcolo.h"
#include "platform/dao/messages.h"

#include <QString>

class QWidget;

namespace pirn::window {

// What a picker asks of the window it opens over.
class PickerHost {
public:
    PickerHost() = default;
    PickerHost(const PickerHost&) = delete;
    PickerHost& operator=(const PickerHost&) = delete;
    virtual ~PickerHost() = default;

    // The window the pickers open over.
    virtual QWidget* owner() = 0;
    // A line on the window's status bar; "" clears it.
    virtual void showStatus(const QString& text) = 0;
    // The working table changed: the element grid reads it again.
    virtual void workingTableChanged() = 0;
    // The input changed: the shown results are stale and the project has unsaved changes.
    virtual void inputChanged() = 0;
};

struct DocumentoPirn {
    engine::StatoCalcolo& st;
    const dao::MessageTable& Messaggi;
    const QString& percorsoRisultati; // the working table of the grid
    PickerHost& finestra;
};

} // namespace pirn::window
