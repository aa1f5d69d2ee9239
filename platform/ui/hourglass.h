#pragma once
// The hourglass pointer for the length of a scope: set on construction,
// restored on destruction whatever way the scope is left (return, error).

namespace ui {

class HourglassGuard {
public:
    HourglassGuard();
    ~HourglassGuard();
    HourglassGuard(const HourglassGuard&) = delete;
    HourglassGuard& operator=(const HourglassGuard&) = delete;

    // Restores the pointer early (before a modal dialog, say); idempotent.
    void release();

    // True while any guard holds the hourglass.
    [[nodiscard]] static bool active();

private:
    bool held_ = true;
};

} // namespace ui
