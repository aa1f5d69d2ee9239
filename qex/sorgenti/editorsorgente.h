#pragma once
// What the noise-source editor checks and stores on "Ok", without the window:
// the checks of the typed texts, the copy of the chosen picture and the
// writing of the record.
#include "qex/sorgenti/archiviosorgenti.h"
#include "qex/sorgenti/classsorgente.h"

#include <QString>
#include <QStringList>

#include <array>
#include <expected>
#include <vector>

// The editor's inputs as typed.
struct TestiSorgente {
    QString nome;
    bool interna = true;
    std::array<QString, 21> bande; // Text2(0..20)
    QString lpa;
    QString fileImmagine; // full path of the picture to store, "" for none
};

// One message box of a refused save: message `messaggio` followed by `coda`
// (a space and the band, or a line break and the reason of a failure).
struct RifiutoSorgente {
    int messaggio = 0;
    QString coda;
    bool fuocoNome = false; // the focus goes back to the name
};

// Rows of the message table the editor uses beyond the numbered ones.
// The picture could not be copied: followed by the path.

// The checks of the typed texts, in the order the editor shows them: the name
// (empty; already stored under another record, without regard to letter
// case), then only when the name passed each band and LpA (empty, then not a
// number a Single can hold), and whatever came before the chosen picture that
// no longer exists. `nomiArchivio` are the stored names; `nomeOriginale` the
// name of the source being modified ("" when adding). The number of stored
// names has no limit.
[[nodiscard]] std::vector<RifiutoSorgente> ControllaSorgente(const TestiSorgente& t, bool aggiunta,
                                                             const QString& nomeOriginale,
                                                             const QStringList& nomiArchivio);

// Copies the chosen picture into `cartella` (created when missing) under a
// name that no file there has yet: the bare name, else "name (2).ext",
// "name (3).ext"...; a picture already in `cartella` is used as it is. The
// name used, or why the copy failed (a row of the message table and the path,
// or the row kImpossibileSalvareSorgente and the system's reason). No file is ever replaced.
[[nodiscard]] std::expected<QString, RifiutoSorgente> CopiaImmagineSorgente(const QString& file,
                                                                            const QString& cartella);

// The whole save: checks, picture copy into `cartellaImmagini`, record written
// (added, or the record named `nomeOriginale` rewritten). The record saved,
// marked as the user's, or the boxes to show; on any refusal nothing is
// written (a picture copied before a failed write stays in the folder).
[[nodiscard]] std::expected<ClassSorgente, std::vector<RifiutoSorgente>>
SalvaSorgente(ArchivioSorgenti& archivio, const TestiSorgente& t, bool aggiunta, const QString& nomeOriginale,
              const QString& cartellaImmagini);
