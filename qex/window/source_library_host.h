#pragma once
// What the noise-source windows ask of the frame that keeps the library: its
// message table, the library in memory and its database, the modal run of a
// window, the desktop's services and the calculation a chosen source goes to.
// The source windows see this, never the frame.
#include "qex/sorgenti/archiviosorgenti.h"
#include "qex/sorgenti/classsorgente.h"

#include <QString>

class QDialog;
class QWidget;

namespace qex::window {

class MdiServices;

class SourceLibraryHost {
public:
    SourceLibraryHost() = default;
    SourceLibraryHost(const SourceLibraryHost&) = delete;
    SourceLibraryHost& operator=(const SourceLibraryHost&) = delete;
    virtual ~SourceLibraryHost() = default;

    // Text n of the message table ("" when the table or the row is missing).
    [[nodiscard]] virtual QString Messaggi(int n) const = 0;
    // The library in memory, by key; nullptr for an empty or unknown key.
    [[nodiscard]] virtual const ClassSorgente* GetSorgenteSelezionata(const QString& key) const = 0;
    virtual void InsertSorgenteSelezionata(const QString& key, const ClassSorgente& ClassSorgenteP) = 0;
    virtual void DeleteSorgenteSelezionata(const QString& key) = 0;
    // The library's database (not open when the program runs without it).
    virtual ArchivioSorgenti& Archivio() = 0;
    // Writes the chosen source's levels into the active calculation window.
    virtual void ScriviSorgenteNelCalcolo(const ClassSorgente& s) = 0;

    // Shows a modal window through the services; its result code.
    virtual int Modale(QDialog& finestra) = 0;
    // The window the source windows open over, and the desktop's services.
    [[nodiscard]] virtual QWidget* Finestra() = 0;
    [[nodiscard]] virtual MdiServices& Servizi() = 0;
};

} // namespace qex::window
