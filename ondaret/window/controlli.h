/*
 * Constant tables, one for each window, pair a control's name with its index count and its window.
 * They hold no widgets, so a control added or renamed in a window has to be changed here by hand
 * too. Names repeat between windows: Label1 stands alone in Form1 but counts 12 in Form2, so a
 * name identifies a control only together with its window.
 */
#pragma once
// Ondaret's controls by their control names, window by window. Each window
// owns its widgets privately and gives each one its name (`ui::nomina`); an
// indexed control counts its indexes, which may have gaps (Label32 3 .. 5).

#include "platform/ui/controlli.h"

namespace ondaret::window {

// The number is a count, not the highest index: Line1 has 5 because costruisci() makes indexes 0,
// 2, 3, 4 and 5. Label36 and Text1 have 21, three rows of seven bands.
inline constexpr ui::VoceControllo kControlliForm1[] = {
    {"Toolbar1", 0, "Form1"}, {"TreeView1", 0, "Form1"}, {"Label7", 0, "Form1"},
    {"Label1", 0, "Form1"},   {"Combo1", 0, "Form1"},    {"List1", 0, "Form1"},
    {"Label5", 0, "Form1"},   {"Image1", 0, "Form1"},    {"CommandInfoAgg", 0, "Form1"},
    {"Label2", 0, "Form1"},   {"Text2", 0, "Form1"},     {"Label3", 0, "Form1"},
    {"Frame1", 0, "Form1"},   {"Label36", 21, "Form1"},  {"Text1", 21, "Form1"},
    {"Label32", 3, "Form1"},  {"Label33", 3, "Form1"},   {"Picture1", 0, "Form1"},
    {"Label4", 6, "Form1"},   {"Label6", 0, "Form1"},    {"Line1", 5, "Form1"},
    {"Command1", 0, "Form1"}, {"Command2", 0, "Form1"},
};

inline constexpr ui::VoceControllo kControlliForm2[] = {
    {"Label4", 0, "Form2"}, {"Label5", 0, "Form2"},     {"Label1", 12, "Form2"},
    {"Text1", 12, "Form2"}, {"MonthView1", 0, "Form2"}, {"Command2", 0, "Form2"},
};

// Text2 counts 24: the bands 0 to 20 and the indices 21 to 23, the size of DatiEditor::valori.
inline constexpr ui::VoceControllo kControlliForm3[] = {
    {"Label1", 16, "Form3"},
    {"Label2", 0, "Form3"},
    {"Label3", 0, "Form3"},
    {"Label4", 0, "Form3"},
    {"Label5", 0, "Form3"},
    {"Label6", 0, "Form3"},
    {"FrameInfogenerali", 0, "Form3"},
    {"FrameCertificato", 0, "Form3"},
    {"Frame1", 0, "Form3"},
    {"FrameMateriale", 0, "Form3"},
    {"Text15", 0, "Form3"},
    {"Text3", 0, "Form3"},
    {"Text8", 0, "Form3"},
    {"Text9", 0, "Form3"},
    {"Text16", 0, "Form3"},
    {"Combo1", 0, "Form3"},
    {"Command1", 0, "Form3"},
    {"Text4", 0, "Form3"},
    {"Text6", 0, "Form3"},
    {"Text7", 0, "Form3"},
    {"MonthView1", 0, "Form3"},
    {"Text10", 0, "Form3"},
    {"Text11", 0, "Form3"},
    {"Text12", 0, "Form3"},
    {"Text13", 0, "Form3"},
    {"Text14", 0, "Form3"},
    {"Text1", 24, "Form3"},
    {"Text2", 24, "Form3"},
    {"Command2", 0, "Form3"},
    {"Command3", 0, "Form3"},
};

inline constexpr ui::VoceControllo kControlliForm4[] = {
    {"Image1", 0, "Form4"},
};

} // namespace ondaret::window
