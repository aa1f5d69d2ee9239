#pragma once
// What the wall and offset windows ask of the window that opened them: to
// take the user back when they close. They see this, never the main window.

namespace dimensioni {

class Ritorno {
public:
    Ritorno() = default;
    Ritorno(const Ritorno&) = delete;
    Ritorno& operator=(const Ritorno&) = delete;
    virtual ~Ritorno() = default;

    // Gives the window back after a child window closes.
    virtual void Riattiva() = 0;
};

} // namespace dimensioni
