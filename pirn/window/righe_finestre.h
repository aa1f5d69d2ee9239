#pragma once
// Rows of Pirn's message table (PIRN) that the main window reads for its views, its run
// command and the messages of its file and help commands.

namespace pirn::window {

inline constexpr int kMsgSezioneFrontale = 563;     // rooms one above the other: the left view
inline constexpr int kMsgSezioneLaterale = 564;     // rooms one above the other: the right view
inline constexpr int kMsgMancaDivisorio = 565;      // a run without the separating element
inline constexpr int kMsgOndaretNonAvviato = 566;   // followed by the program folder
inline constexpr int kMsgManualeNonAperto = 567;    // followed by the manual's path
inline constexpr int kMsgProgettoIncompleto = 568;  // followed by the elements not shown
inline constexpr int kMsgRisultatiNonScritti = 569; // followed by the reason
inline constexpr int kMsgFiltroProgetti = 570;      // the file dialogs' filter of project files
inline constexpr int kMsgPagina = 571;              // the print preview's caption of the page number

} // namespace pirn::window
