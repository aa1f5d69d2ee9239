#pragma once
// Excel export of the last result into a copy of the "Formato_Wob.xlsx" template.

#include "wob/module1.h"

#include <QString>

#include <expected>
#include <functional>

class QWidget;

namespace office {
class Workbook;
}

namespace wob {

// Writes the header texts, band values, reference curve, chart axis and result
// cells of the last calculation; an error text when the template lacks a part.
[[nodiscard]] std::expected<void, QString> RiempiCartella(office::Workbook& cartella, const Module1& m);

// The file name as the user typed it, trimmed, with ".xlsx" appended unless it
// already ends so (letter case counts, as in the save of the original).
[[nodiscard]] QString NomeEsportazione(QString nome);

// Template to file, the old file replaced only by a complete new one.
[[nodiscard]] std::expected<void, QString> EsportaSu(const Module1& m, const QString& modello,
                                                     const QString& destinazione);

// The save dialog and the opening of the saved workbook, replaceable by tests.
using SceltaFile = std::function<QString(QWidget* owner, const QString& titolo)>;
using ApriFile = std::function<void(const QString& percorso)>;
void ImpostaDialoghiEsportazione(SceltaFile scelta, ApriFile apri);

// Toolbar command of both windows.
void EsportaRisultatiExcel(const Module1& m, QWidget* owner);

} // namespace wob
