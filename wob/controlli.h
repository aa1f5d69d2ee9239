#pragma once
// Wob's controls by their control names, window by window. Each window owns
// its widgets privately and gives each one its name (`ui::nomina`); Toolbar1
// names the tool bar.

#include "platform/ui/controlli.h"

namespace wob {

inline constexpr ui::VoceControllo kControlliForm1[] = {
    {"Toolbar1", 0, "Form1"},
    {"Frame1", 0, "Form1"},
    {"Frame2", 0, "Form1"},
    {"Frame3", 0, "Form1"},
    {"Frame4", 0, "Form1"},
    {"Frame5", 0, "Form1"},
    {"Text1", 21, "Form1"},
    {"Text3", 21, "Form1"},
    {"Text5", 21, "Form1"},
    {"TextRumoreFondo", 21, "Form1"},
    {"Label3", 3, "Form1"},
    {"LabelWarning", 0, "Form1"},
    {"Label_TipoWarning", 2, "Form1"},
    {"Image1", 3, "Form1"},
    {"Text2", 0, "Form1"},
    {"Text4", 0, "Form1"},
    {"Text6", 0, "Form1"},
    {"Text7", 0, "Form1"},
    {"Text8", 0, "Form1"},
    {"HScroll1", 0, "Form1"},
    {"HScroll2", 0, "Form1"},
    {"HScroll3", 0, "Form1"},
    {"Command3", 0, "Form1"},
    {"Command4", 0, "Form1"},
    {"Command5", 0, "Form1"},
    {"CheckRumoreFondo", 0, "Form1"},
    {"Label1", 0, "Form1"},
    {"Label2", 0, "Form1"},
    {"Label4", 0, "Form1"},
    {"Label5", 0, "Form1"},
    {"Label6", 0, "Form1"},
    {"Label7", 0, "Form1"},
    {"Label8", 0, "Form1"},
    {"Label9", 0, "Form1"},
    {"Label10", 0, "Form1"},
    {"Label11", 0, "Form1"},
    {"Label12", 0, "Form1"},
    {"Line100", 0, "Form1"},
    {"Line101", 0, "Form1"},
};

inline constexpr ui::VoceControllo kControlliForm2[] = {
    {"Toolbar1", 0, "Form2"}, {"Frame1", 0, "Form2"},  {"Frame5", 0, "Form2"}, {"Label3", 21, "Form2"},
    {"Label16", 8, "Form2"},  {"Label17", 7, "Form2"}, {"Image1", 3, "Form2"}, {"Text1", 21, "Form2"},
    {"Picture1", 0, "Form2"}, {"Check1", 0, "Form2"},  {"Label1", 0, "Form2"}, {"Label2", 0, "Form2"},
    {"Label4", 0, "Form2"},   {"Label6", 0, "Form2"},  {"Label7", 0, "Form2"}, {"Label11", 0, "Form2"},
    {"Label12", 0, "Form2"},  {"Label18", 0, "Form2"},
};

} // namespace wob
