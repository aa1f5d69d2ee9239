#include "wob/icone.h"

#include "common/pictures.h"

#include <QLinearGradient>
#include <QPainter>

#include <array>
#include <cstddef>

namespace wob {

QString immagineToolbar(Icona icona) {
    // Drawn when the program folder is built: laying out the index symbols'
    // text would cost the start a font lookup.
    static constexpr std::array<const char*, 7> kNomi = {"Aereo",     "Calpestio", "Facciata", "Calcolo",
                                                         "Risultati", "Excel",     "Copia"};
    return QStringLiteral("icone/wob/%1.png")
        .arg(QLatin1StringView(kNomi.at(static_cast<std::size_t>(icona))));
}

QIcon iconaToolbar(Icona icona) {
    // Missing, the button shows its text.
    return ZumaroCommonModule::CaricaIcona(immagineToolbar(icona));
}

QString simboloIndice(int tipo) {
    switch (tipo) {
    case 1:
        return QStringLiteral("L'<sub>n,w</sub> =");
    case 2:
        return QStringLiteral("D<sub>2m,nT,w</sub> =");
    default:
        return QStringLiteral("R'<sub>w</sub> =");
    }
}

QPixmap sfondoToolbar() {
    QPixmap p(8, 48);
    QPainter g(&p);
    QLinearGradient grad(0, 0, 0, 48);
    grad.setColorAt(0, QColor(250, 251, 253));
    grad.setColorAt(1, QColor(214, 222, 235));
    g.fillRect(p.rect(), grad);
    return p;
}

} // namespace wob
