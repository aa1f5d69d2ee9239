#pragma once
// The working database of the element grid: one table per mode, rows shipped
// in place and only edited. The calculation never reads it; it mirrors the
// element choices for the grid.

#include "pirn/engine/stato_calcolo.h"
#include "platform/dao/messages.h"

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>
#include <QtCore/QVector>

#include <map>

namespace pirn::window {

// Table of a mode: Presentazione between rooms, Facciata, Calpestio.
[[nodiscard]] QString TabellaDelModo(engine::Modo modo);

// What the grid shows: the field names and the rows in stored order.
struct ContenutoTabella {
    QStringList campi;
    QVector<QVariantList> righe;
};

// Reads the table of the mode. Throws dao::DaoError when the database or the
// table cannot be read.
[[nodiscard]] ContenutoTabella LeggiTabellaLavoro(const QString& percorso, engine::Modo modo);

// The reset of a new calculation: every field but "Elemento" and "Giunto" to
// Null; "Giunto" Null in the rows without a junction (the first, and for
// impact also the last), 1 in the others. Throws dao::DaoError.
void AzzeraTabellaLavoro(const QString& percorso, engine::Modo modo);

// Edits the row of `chiave` (found without regard to case) with `campi`.
// False when no row has that key: the table stays as it was. Throws
// dao::DaoError when the database cannot be written.
bool ScriviRigaElemento(const QString& percorso, engine::Modo modo, const QString& chiave,
                        const std::map<QString, QVariant>& campi);

// Header row of the grid: the message texts of the mode over the field names
// of the table (a column the mode does not name keeps its field name).
[[nodiscard]] QStringList IntestazioniGrigliaRisultati(engine::Modo modo, const dao::MessageTable& m,
                                                       const QStringList& campi);

// Column widths in twips, columns 0 to 5 (five for the facade).
[[nodiscard]] QVector<int> LarghezzeColonne(engine::Modo modo);
// The columns in pixels, narrowed alike to fit `pixel` when the design is wider
// (the window's narrow layout), so that the grid needs no sideways scrolling.
[[nodiscard]] QVector<int> LarghezzeColonnePixel(engine::Modo modo, int pixel);
// The widths with no column under its head's width `minimi`: what a column lacks is taken
// from the columns wider than their heads, in proportion to their room; the total stays.
[[nodiscard]] QVector<int> ColonneConTesteIntere(QVector<int> larghezze, const QVector<int>& minimi);

} // namespace pirn::window
