#pragma once
// Rows of Qex's message table (QEX) for window texts that had none.

namespace qex::window {

inline constexpr int kMsgGestioneSorgenti = 668;    // the title of the noise-source manager
inline constexpr int kMsgDocumentoWord = 669;       // the Word report's file type, before "(*.docx)"
inline constexpr int kMsgSorgentiIlleggibili = 673; // the noise-source database is there but unreadable

} // namespace qex::window
