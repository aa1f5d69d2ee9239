#pragma once
// Rows of Vorn's message table (VORN) that the main window reads for its help, start and file
// messages.

namespace vorn::window {

inline constexpr int kMsgContatti = 507;          // Help menu: the contacts item
inline constexpr int kMsgOndaretAssente = 508;    // followed by the program folder
inline constexpr int kMsgOndaretNonAvviato = 509; // followed by the program's path
inline constexpr int kMsgManualeAssente = 510;    // followed by the manual's path
inline constexpr int kMsgManualeNonAperto = 511;  // followed by the manual's path
inline constexpr int kMsgFileNonTrovato = 512;    // %1 the project's path

} // namespace vorn::window
