#pragma once
// What Pirn's secondary windows (the pickers and the dimension dialogs) share
// with the main window: the calculation state, the message table and the
// working table the grid shows, and the few things they ask of the window or
// tell it when they change the state. They never see the main window itself.

#include "pirn/engine/stato_calcolo.h"
#include "platform/dao/messages.h"

#include <QString>

class QDialog;
class QWidget;

namespace pirn::window {

// What a secondary window asks of the main window.
class WindowHost {
public:
    WindowHost() = default;
    WindowHost(const WindowHost&) = delete;
    WindowHost& operator=(const WindowHost&) = delete;
    virtual ~WindowHost() = default;

    // The window the pickers open over.
    virtual QWidget* owner() = 0;
    // A line on the window's status bar; "" clears it.
    virtual void showStatus(const QString& text) = 0;
    // The working table changed: the element grid reads it again.
    virtual void workingTableChanged() = 0;
    // The input changed: the shown results are stale and the project has unsaved changes.
    virtual void inputChanged() = 0;
    // A modal window over a secondary one (the offset picture, an opening); its result code.
    virtual int runModal(QDialog& dialog) = 0;
    // Whether the views draw their grid (the main window's check box).
    virtual bool gridShown() = 0;
    // The geometry changed: the views are drawn again, the facade boxes show it.
    virtual void geometryChanged() = 0;
    // The facade changed: the 3D scene is built again, nothing highlighted.
    virtual void facadeSceneChanged() = 0;
    // The window picker for facade opening n (AzioneApertura says new or
    // changed); true when it stored a window.
    virtual bool pickWindow(int n) = 0;
};

struct DocumentoPirn {
    engine::StatoCalcolo& st;
    const dao::MessageTable& Messaggi;
    const QString& percorsoRisultati; // the working table of the grid
    WindowHost& finestra;
};

} // namespace pirn::window
