#pragma once
// The pictures of the index calculator, drawn by the program itself.

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace wob {

enum class Icona { Aereo, Calpestio, Facciata, Calcolo, Risultati, Excel, Copia };

[[nodiscard]] QIcon iconaToolbar(Icona icona);
// The index symbol of airborne (0), impact (1) and facade (2) results, as rich text.
[[nodiscard]] QString simboloIndice(int tipo);
// Tile of the toolbar background.
[[nodiscard]] QPixmap sfondoToolbar();

} // namespace wob
