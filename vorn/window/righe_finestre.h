#pragma once
// Rows of Vorn's message table (VORN) that the main window reads for its help, start and file
// messages.

namespace vorn::window {

inline constexpr int kMsgContatti = 512;             // Help menu: where to find help
inline constexpr int kMsgOndaretAssente = 513;       // followed by the program folder
inline constexpr int kMsgOndaretNonAvviato = 514;    // followed by the program's path
inline constexpr int kMsgManualeAssente = 515;       // followed by the manual's path
inline constexpr int kMsgManualeNonAperto = 516;     // followed by the manual's path
inline constexpr int kMsgFileNonTrovato = 517;       // %1 the project's path
inline constexpr int kMsgFiltroProgetto = 524;       // the project file dialogs' file kind
inline constexpr int kMsgModelloNonTrovato = 525;    // followed by the Excel template's path
inline constexpr int kMsgSostituireFile = 526;       // %1 the Excel file chosen
inline constexpr int kMsgIntercapedineSottile = 547; // %1 the thickness of the cavity's fill, mm
inline constexpr int kMsgComponenteMancante = 548;   // %1 the component's number, %2 its name
inline constexpr int kMsgEsempioBase = 550;          // the composite example's base element
inline constexpr int kMsgEsempioComponente = 551;    // %1 the number of a component of the example

} // namespace vorn::window
