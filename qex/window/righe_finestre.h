#pragma once
// Rows of Qex's message table (QEX) that the frame reads for its help command.

namespace qex::window {

inline constexpr int kMsgManualeNonAperto = 664; // followed by the manual's path

} // namespace qex::window
