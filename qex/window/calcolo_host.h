#pragma once
// What a calculation window asks of the frame that holds it: the message
// table, the frame's Word commands following its valid result, and the
// desktop's services for its file dialogs.
#include "platform/runtime/numbers.h"

#include <QString>

namespace qex::window {

class MdiServices;

class CalcoloHost {
public:
    CalcoloHost() = default;
    CalcoloHost(const CalcoloHost&) = delete;
    CalcoloHost& operator=(const CalcoloHost&) = delete;
    virtual ~CalcoloHost() = default;

    // Text n of the message table ("" when the table or the row is missing).
    [[nodiscard]] virtual QString Messaggi(int n) const = 0;
    // The language of that table, which sets how the window writes its numbers.
    [[nodiscard]] virtual runtime::NumberLanguage LinguaNumeri() const = 0;
    // The window's result became valid (`attiva`) or stopped being so.
    virtual void Esportazione(bool attiva) = 0;
    [[nodiscard]] virtual MdiServices& Servizi() = 0;
};

} // namespace qex::window
