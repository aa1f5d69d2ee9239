#pragma once
// Rows of Ondaret's message table (RAVENEL) that the record editor reads for its file dialog.

namespace ondaret::window {

inline constexpr int kMsgFiltroImmagini = 96; // the picture dialog's file kinds

} // namespace ondaret::window
