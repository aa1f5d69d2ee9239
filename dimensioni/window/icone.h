#pragma once
// Window and button pictures of Dimensioni, drawn here so that nothing
// outside the program is needed.

#include <QIcon>
#include <QImage>
#include <QString>

namespace dimensioni {

[[nodiscard]] QIcon IconaRighello();        // window icon: a yellow ruler
[[nodiscard]] QIcon IconaMatitaDisegna();   // a pencil drawing a line
[[nodiscard]] QIcon IconaMatitaCancella();  // a pencil rubbing out
[[nodiscard]] QIcon IconaFinestraPorta();   // a window beside a door
[[nodiscard]] QIcon IconaFrecciaIndietro(); // a blue arrow pointing left

// A picture file of the program folder; a null image when it is missing or
// unreadable (the drawing then shows an empty box in its place).
[[nodiscard]] QImage CaricaImmagine(const QString& cartellaProgramma, const QString& nome);

} // namespace dimensioni
