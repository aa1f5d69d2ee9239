#pragma once
// What Pirn's secondary windows ask of the main window, answered by a test:
// the calls are counted, a modal window is handed to `onModal` (or not shown),
// and the window picker answers through `onPickWindow` (no answer: nothing
// stored).

#include "pirn/window/documento_pirn.h"

#include <QDialog>
#include <QString>

#include <functional>
#include <vector>

namespace pirn::window {

class FakeWindowHost : public WindowHost {
public:
    QWidget* owner() override { return nullptr; }
    void showStatus(const QString& text) override { stato = text; }
    void workingTableChanged() override { ++tabelle; }
    void inputChanged() override { ++ingressi; }
    int runModal(QDialog& dialog) override {
        ++modali;
        if (onModal)
            onModal(dialog);
        return dialog.result();
    }
    bool gridShown() override { return griglia; }
    void geometryChanged() override { ++geometrie; }
    void facadeSceneChanged() override { ++scene; }
    bool pickWindow(int n) override {
        finestre.push_back(n);
        return onPickWindow && onPickWindow(n);
    }

    // The state and messages a secondary window is given, on this host.
    DocumentoPirn documento(engine::StatoCalcolo& st, const dao::MessageTable& m) {
        return {st, m, percorsoRisultati, *this};
    }

    std::function<void(QDialog&)> onModal;
    std::function<bool(int)> onPickWindow;
    bool griglia = false;
    QString percorsoRisultati, stato;
    int tabelle = 0, ingressi = 0, modali = 0, geometrie = 0, scene = 0;
    std::vector<int> finestre; // the openings the picker was asked for
};

} // namespace pirn::window
