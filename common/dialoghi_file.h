#pragma once
// The file dialogs of every program. They start in the user's Documents
// folder, then in the folder of the last file chosen in this run, never in
// the program folder the process happens to start in.

#include <QString>

class QWidget;

namespace ZumaroCommonModule {

// Where the next file dialog starts.
[[nodiscard]] QString CartellaDialogo();
// Remembers the folder of a chosen file; an empty name (a cancelled dialog) changes nothing.
void RicordaCartellaDialogo(const QString& file);

// An existing file to open; empty when cancelled.
[[nodiscard]] QString ScegliFileDaAprire(QWidget* owner, const QString& titolo, const QString& filtro);
// A file to write; empty when cancelled. The caller asks before replacing a file, on the name
// with its extension. A bare proposed name is put in the start folder.
[[nodiscard]] QString ScegliFileDaSalvare(QWidget* owner, const QString& titolo, const QString& filtro,
                                          const QString& proposta = {});

} // namespace ZumaroCommonModule
