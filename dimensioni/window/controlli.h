#pragma once
// Dimensioni's controls by their control names, window by window. Each window
// owns its widgets privately and gives each one its name (`ui::nomina`); the
// main window's arrays hold indexes 1 (source room) and 2 (receiving room).

#include "platform/ui/controlli.h"

namespace dimensioni {

inline constexpr ui::VoceControllo kControlliDimensioni2[] = {
    {"Label1", 0, "Dimensioni2"},   {"Label2", 0, "Dimensioni2"},   {"Label3", 0, "Dimensioni2"},
    {"Label4", 0, "Dimensioni2"},   {"Label5", 0, "Dimensioni2"},   {"Label6", 0, "Dimensioni2"},
    {"Label7", 0, "Dimensioni2"},   {"Label8", 0, "Dimensioni2"},   {"Text1", 2, "Dimensioni2"},
    {"Text2", 2, "Dimensioni2"},    {"Text3", 2, "Dimensioni2"},    {"Text4", 2, "Dimensioni2"},
    {"Command2", 2, "Dimensioni2"}, {"Command1", 0, "Dimensioni2"}, {"Command3", 0, "Dimensioni2"},
    {"Command4", 0, "Dimensioni2"}, {"Command5", 0, "Dimensioni2"}, {"Disegno1", 0, "Dimensioni2"},
    {"Disegno2", 0, "Dimensioni2"},
};

inline constexpr ui::VoceControllo kControlliDimensioni3[] = {
    {"Disegno1", 0, "Dimensioni3"}, {"Label1", 0, "Dimensioni3"},   {"Label2", 0, "Dimensioni3"},
    {"Label3", 0, "Dimensioni3"},   {"Command1", 0, "Dimensioni3"}, {"Command2", 0, "Dimensioni3"},
    {"Command3", 0, "Dimensioni3"},
};

inline constexpr ui::VoceControllo kControlliDimensioni4[] = {
    {"Label1", 0, "Dimensioni4"},   {"Label2", 0, "Dimensioni4"},   {"Label3", 0, "Dimensioni4"},
    {"Label4", 0, "Dimensioni4"},   {"Text1", 0, "Dimensioni4"},    {"Text2", 0, "Dimensioni4"},
    {"Text3", 0, "Dimensioni4"},    {"Text4", 0, "Dimensioni4"},    {"Frame1", 0, "Dimensioni4"},
    {"Command1", 0, "Dimensioni4"}, {"Command2", 0, "Dimensioni4"},
};

inline constexpr ui::VoceControllo kControlliScostamento[] = {
    {"Picture1", 0, "Scostamento"},
    {"Label1", 0, "Scostamento"},
    {"Command1", 0, "Scostamento"},
};

} // namespace dimensioni
