#pragma once
// The pictures of the index calculator's windows.

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace wob {

enum class Icona { Aereo, Calpestio, Facciata, Calcolo, Risultati, Excel, Copia };

// A toolbar button's picture from the program folder; empty when it is missing.
[[nodiscard]] QIcon iconaToolbar(Icona icona);
// Where that picture is, as CaricaImmagine names it.
[[nodiscard]] QString immagineToolbar(Icona icona);
// The index symbol of airborne (0), impact (1) and facade (2) results, as rich text.
[[nodiscard]] QString simboloIndice(int tipo);
// Tile of the toolbar background.
[[nodiscard]] QPixmap sfondoToolbar();

} // namespace wob
