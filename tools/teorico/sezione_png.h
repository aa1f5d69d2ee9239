#pragma once
// A calculated record's picture: its cross-section as the element window and
// the reports draw it (bands to scale, numbered callouts, dimension line).

#include "vorn/window/comuni/form1_drawing_layout.h"

#include <QByteArray>
#include <QString>

#include <expected>
#include <vector>

namespace sezione_png {

// The kind of section and its bands in drawing order, thicknesses in mm.
struct Sezione {
    vorn::window::disegno::Forma forma = vorn::window::disegno::Forma::Nessuna;
    std::vector<vorn::window::disegno::Banda> bande;
};

// The picture as PNG bytes; an error when the section cannot be drawn.
[[nodiscard]] std::expected<QByteArray, QString> disegna(const Sezione& sezione);

// Draws `sezione` into `cartella`/`file` through the save routine.
[[nodiscard]] std::expected<void, QString> salva(const Sezione& sezione, const QString& cartella,
                                                 const QString& file);

} // namespace sezione_png
