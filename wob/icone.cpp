#include "wob/icone.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace wob {

namespace {

const QColor kBlu(22, 37, 75);
const QColor kViola(169, 3, 132);

constexpr int kLarghezza = 44;

QPixmap tela() {
    QPixmap p(kLarghezza, 32);
    p.fill(Qt::transparent);
    return p;
}

void simbolo(QPainter& g, const QString& testo, const QString& pedice) {
    QFont f(QStringLiteral("Sans"));
    f.setBold(true);
    f.setPixelSize(14);
    g.setFont(f);
    g.setPen(kBlu);
    const int w = g.fontMetrics().horizontalAdvance(testo);
    QFont fp = f;
    fp.setPixelSize(pedice.size() > 3 ? 7 : 9);
    const int wp = QFontMetrics(fp).horizontalAdvance(pedice);
    const int x = std::max(0, (kLarghezza - w - wp) / 2);
    g.drawText(x, 20, testo);
    g.setFont(fp);
    g.drawText(x + w, 25, pedice);
}

} // namespace

QIcon iconaToolbar(Icona icona) {
    QPixmap p = tela();
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    const bool simbolico = icona == Icona::Aereo || icona == Icona::Calpestio || icona == Icona::Facciata;
    if (!simbolico)
        g.translate((kLarghezza - 32) / 2.0, 0);
    switch (icona) {
    case Icona::Aereo:
        simbolo(g, QStringLiteral("R'"), QStringLiteral("w"));
        break;
    case Icona::Calpestio:
        simbolo(g, QStringLiteral("L'"), QStringLiteral("n,w"));
        break;
    case Icona::Facciata:
        simbolo(g, QStringLiteral("D"), QStringLiteral("2m,nT,w"));
        break;
    case Icona::Calcolo: {
        g.setPen(QPen(kBlu, 2));
        g.setBrush(QColor(230, 236, 245));
        g.drawRoundedRect(6, 3, 20, 26, 3, 3);
        g.fillRect(9, 6, 14, 6, kViola);
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                g.fillRect(9 + c * 5, 15 + r * 4, 3, 2, kBlu);
        break;
    }
    case Icona::Risultati:
    case Icona::Copia: {
        g.setPen(QPen(kBlu, 1));
        g.drawLine(4, 4, 4, 28);
        g.drawLine(4, 28, 29, 28);
        g.setPen(QPen(kViola, 2));
        g.drawPolyline(QPolygon({QPoint(6, 22), QPoint(12, 14), QPoint(18, 18), QPoint(27, 7)}));
        if (icona == Icona::Copia) {
            g.setPen(QPen(kBlu, 1));
            g.setBrush(Qt::white);
            g.drawRect(17, 17, 12, 12);
            g.drawRect(20, 20, 8, 8);
        }
        break;
    }
    case Icona::Excel: {
        g.setPen(QPen(QColor(16, 110, 60), 1));
        g.setBrush(Qt::white);
        g.drawRect(5, 4, 22, 24);
        for (int y = 10; y < 28; y += 6)
            g.drawLine(5, y, 27, y);
        g.drawLine(14, 4, 14, 28);
        g.fillRect(5, 4, 9, 6, QColor(16, 110, 60));
        break;
    }
    }
    g.end();
    return QIcon(p);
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
