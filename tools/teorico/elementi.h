#pragma once
// The suite's own starter set of calculated elements: common walls and floors
// built from the shipped material catalogue, computed by the element models
// and described by the same code as a save from the element window.

#include "tools/teorico/sezione_png.h"
#include "vorn/teorico/archivio.h"

#include <QString>

#include <expected>
#include <vector>

namespace teorico_iniziale {

// One element ready for the database: its family, name and record fields.
struct CalculatedElement {
    vorn::teorico::Famiglia famiglia;
    QString nome;
    vorn::teorico::Campi campi;
    double indice = 0; // Rw, or Ln,w for floors, as computed
    // Its cross-section; the "Immagine" field names the file it is drawn into.
    sezione_png::Sezione sezione;
};

// The pictures' folder of a family's table ("Partizioni verticali (Rw)" or
// "Partizioni orizzontali (Lnw)"), as the pickers look for them.
[[nodiscard]] QString cartellaImmagini(const vorn::teorico::Famiglia& famiglia);

// A laboratory Rw published for the same construction as a starter element, and its source.
struct PublishedValue {
    QString nome;
    double Rw = 0;
    QString fonte;
};

// The starter elements that have one.
[[nodiscard]] std::vector<PublishedValue> publishedValues();

// Computes every element of the set from the material database at
// `materiali` and the messages of `messaggi` (descriptions); an error names
// the element and what failed.
[[nodiscard]] std::expected<std::vector<CalculatedElement>, QString>
calculateStarterSet(const QString& materiali, const vorn::rules::MessageTable& messaggi);

// Copies the empty database at `modello` to `uscita` and stores the set there.
[[nodiscard]] std::expected<int, QString>
writeStarterDatabase(const QString& modello, const QString& uscita,
                     const std::vector<CalculatedElement>& elementi);

} // namespace teorico_iniziale
