#pragma once
// What the record editor asks of the browser: the program's state (messages,
// the tree's category, the shown record's values), what the record view
// shows of the record, what the information window shows and a reload of the
// list after a save. The editor sees this, never the browser.

#include "ondaret/window/scheda.h"
#include "ondaret/window/stato.h"

#include <QString>
#include <QStringList>

class QWidget;

namespace ondaret::window {

class EditorHost {
public:
    EditorHost() = default;
    EditorHost(const EditorHost&) = delete;
    EditorHost& operator=(const EditorHost&) = delete;
    virtual ~EditorHost() = default;

    // The window the editor opens over.
    [[nodiscard]] virtual QWidget* finestraEditor() = 0;
    [[nodiscard]] virtual const StatoOndaret& statoEditor() const = 0;
    // The keyword filter's entries after its "all records" entry.
    [[nodiscard]] virtual QStringList paroleChiave() const = 0;
    // The shown record: its name in the list ("" when none is selected), its
    // description and the text of band value i.
    [[nodiscard]] virtual QString nomeRecord() const = 0;
    [[nodiscard]] virtual QString descrizioneRecord() const = 0;
    [[nodiscard]] virtual QString valoreBanda(int i) const = 0;
    // What the information window shows of the record, whether the window was made or not.
    [[nodiscard]] virtual const SchedaInformazioni& informazioni() const = 0;
    // A record was saved: the list is read again.
    virtual void recordSalvato() = 0;
};

} // namespace ondaret::window
