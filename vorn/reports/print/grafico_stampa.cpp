#include "vorn/reports/print/grafico_stampa.h"

#include "vorn/reports/print/bersaglio.h"
#include "vorn/reports/print/colori_curve.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <vector>

namespace vorn::stampa {

namespace {

using namespace colori;
const QColor kGriglia(215, 215, 215);

double riferimento(const DatiGraficoStampa& d, int banda) {
    return d.riferimento[static_cast<std::size_t>(banda - 3)] + d.traslazione;
}

// Every value the chart draws.
std::vector<double> valori(const DatiGraficoStampa& d) {
    std::vector<double> v;
    auto curva = [&](const Bande21& c, int prima, int ultima) {
        for (int i = prima; i <= ultima; ++i)
            if (c[static_cast<std::size_t>(i)] != 0 && std::isfinite(c[static_cast<std::size_t>(i)]))
                v.push_back(c[static_cast<std::size_t>(i)]);
    };
    curva(d.risultato, d.prima, d.ultima);
    if (d.base)
        curva(*d.base, d.prima, d.ultima);
    if (d.laboratorio)
        curva(*d.laboratorio, 0, 20);
    if (d.opera)
        curva(*d.opera, 0, 20);
    if (d.conRiferimento)
        for (int i = 3; i <= 18; ++i)
            v.push_back(riferimento(d, i));
    return v;
}

double punti(double pt, double dpi) {
    return pt * dpi / 72.0;
}

} // namespace

ScalaStampa scalaStampa(const DatiGraficoStampa& d) {
    return scalaValori(valori(d));
}

ScalaStampa scalaValori(const std::vector<double>& v, double passoMinimo) {
    ScalaStampa s;
    if (v.empty())
        return s;
    const auto [lo, hi] = std::minmax_element(v.begin(), v.end());
    static constexpr double passi[] = {5, 10, 15, 20, 25, 30, 40, 50, 100, 200, 500, 1000};
    for (double passo : passi) {
        if (passo < passoMinimo)
            continue;
        s.passo = passo;
        s.minimo = std::floor(*lo / passo) * passo;
        if (*hi <= s.minimo + 7 * passo)
            break;
    }
    // Room left above the curves goes half below them.
    const double libero = std::floor((s.minimo + 7 * s.passo - *hi) / s.passo);
    s.minimo -= std::floor(libero / 2) * s.passo;
    for (std::size_t k = 0; k < s.etichette.size(); ++k)
        s.etichette[k] = static_cast<int>(std::lround(s.minimo + static_cast<double>(k) * s.passo));
    return s;
}

void disegnaCurve(QPainter& p, const QRectF& r, const DatiGraficoStampa& d, const ScalaStampa& s,
                  double dpi) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipRect(r);
    QLinearGradient sfondo(r.topLeft(), r.bottomLeft());
    sfondo.setColorAt(0, Qt::white);
    sfondo.setColorAt(1, QColor(241, 243, 255));
    p.fillRect(r, sfondo);
    auto punto = [&](double banda, double valore) {
        return QPointF(r.left() + frazioneBanda(banda) * r.width(),
                       r.bottom() - s.y(valore) / 90.0 * r.height());
    };
    p.setPen(QPen(kGriglia, punti(0.5, dpi)));
    for (int x = 0; x <= 20; ++x)
        p.drawLine(QPointF(r.left() + frazioneBanda(x) * r.width(), r.top()),
                   QPointF(r.left() + frazioneBanda(x) * r.width(), r.bottom()));
    for (int y = 10; y <= 80; y += 10)
        p.drawLine(QPointF(r.left(), r.bottom() - y / 90.0 * r.height()),
                   QPointF(r.right(), r.bottom() - y / 90.0 * r.height()));

    // Lines join the bands with a value, bridging gaps; dots mark them.
    auto curva = [&](const Bande21& c, int prima, int ultima, const QColor& colore, double spessore,
                     Qt::PenStyle stile, bool conPunti) {
        QPainterPath linea;
        bool primo = true;
        for (int i = prima; i <= ultima; ++i) {
            const double v = c[static_cast<std::size_t>(i)];
            if (v == 0 || !std::isfinite(v))
                continue;
            primo ? linea.moveTo(punto(i, v)) : linea.lineTo(punto(i, v));
            primo = false;
        }
        QPen penna(colore, punti(spessore, dpi), stile, Qt::FlatCap, Qt::RoundJoin);
        p.setPen(penna);
        p.setBrush(Qt::NoBrush);
        p.drawPath(linea);
        if (!conPunti)
            return;
        p.setPen(Qt::NoPen);
        p.setBrush(colore);
        for (int i = prima; i <= ultima; ++i) {
            const double v = c[static_cast<std::size_t>(i)];
            if (v != 0 && std::isfinite(v))
                p.drawEllipse(punto(i, v), punti(1.6, dpi), punti(1.6, dpi));
        }
    };
    if (d.conRiferimento) {
        Bande21 rif{};
        for (int i = 3; i <= 18; ++i)
            rif[static_cast<std::size_t>(i)] = riferimento(d, i);
        curva(rif, 3, 18, kRiferimento, 1.0, Qt::DashLine, false);
    }
    if (d.laboratorio)
        curva(*d.laboratorio, 0, 20, kLaboratorio, 1.0, Qt::SolidLine, true);
    if (d.opera)
        curva(*d.opera, 0, 20, kInOpera, 1.0, Qt::SolidLine, true);
    if (d.base)
        curva(*d.base, d.prima, d.ultima, kBase, 1.5, Qt::SolidLine, true);
    curva(d.risultato, d.prima, d.ultima, kRisultato, 1.5, Qt::SolidLine, true);
    p.restore();
}

namespace {

QImage tela(QSizeF pollici, double dpi) {
    QImage img(static_cast<int>(std::lround(pollici.width() * dpi)),
               static_cast<int>(std::lround(pollici.height() * dpi)), QImage::Format_RGB32);
    if (img.isNull())
        return img;
    img.setDotsPerMeterX(static_cast<int>(std::lround(dpi / 0.0254)));
    img.setDotsPerMeterY(static_cast<int>(std::lround(dpi / 0.0254)));
    img.fill(Qt::white);
    return img;
}

} // namespace

QImage immagineCurve(const DatiGraficoStampa& d, const ScalaStampa& s, QSizeF pollici, double dpi) {
    QImage img = tela(pollici, dpi);
    if (img.isNull())
        return img;
    QPainter p(&img);
    disegnaCurve(p, QRectF(QPointF(0, 0), QSizeF(img.size())), d, s, dpi);
    return img;
}

QImage immagineGrafico(const DatiGraficoStampa& d, QSizeF pollici, double dpi,
                       const QString& titoloFrequenza) {
    QImage img = tela(pollici, dpi);
    if (img.isNull())
        return img;
    const ScalaStampa s = scalaStampa(d);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    Carattere c;
    c.punti = 8;
    QFont font = fontStampa(c);
    font.setPixelSize(static_cast<int>(std::lround(punti(8, dpi))));
    p.setFont(font);
    const QFontMetricsF fm(font, &img);
    const double riga = fm.height();
    const double sinistra = fm.horizontalAdvance(QStringLiteral("0000")) + riga * 1.4;
    const QRectF area(sinistra, riga * 0.6,
                      img.width() - sinistra - fm.horizontalAdvance(QStringLiteral("000")),
                      img.height() - riga * 0.6 - riga * 2.6);
    disegnaCurve(p, area, d, s, dpi);
    p.setPen(QPen(Qt::black, punti(0.75, dpi)));
    p.setBrush(Qt::NoBrush);
    p.drawRect(area);

    // dB labels on their grid lines, band labels under every third band.
    for (std::size_t k = 0; k < s.etichette.size(); ++k) {
        const double y = area.bottom() - static_cast<double>(k + 1) * 10 / 90.0 * area.height();
        const QString t = QString::number(s.etichette[k]);
        p.drawLine(QPointF(area.left() - punti(2, dpi), y), QPointF(area.left(), y));
        p.drawText(QRectF(area.left() - punti(3, dpi) - fm.horizontalAdvance(t), y - riga / 2,
                          fm.horizontalAdvance(t), riga),
                   Qt::AlignRight | Qt::AlignVCenter, t);
    }
    static constexpr std::pair<int, const char*> bande[] = {
        {1, "63"}, {4, "125"}, {7, "250"}, {10, "500"}, {13, "1000"}, {16, "2000"}, {19, "4000"}};
    for (const auto& [i, testo] : bande) {
        const double x = area.left() + frazioneBanda(i) * area.width();
        const QString t = QString::fromLatin1(testo);
        p.drawLine(QPointF(x, area.bottom()), QPointF(x, area.bottom() + punti(2, dpi)));
        p.drawText(QRectF(x - fm.horizontalAdvance(t), area.bottom() + punti(2, dpi),
                          2 * fm.horizontalAdvance(t), riga),
                   Qt::AlignCenter, t);
    }
    p.drawText(QRectF(area.left(), area.bottom() + punti(2, dpi) + riga, area.width(), riga * 1.2),
               Qt::AlignCenter, titoloFrequenza);
    p.save();
    p.translate(riga * 0.7, area.center().y());
    p.rotate(-90);
    p.drawText(QRectF(-area.height() / 2, -riga / 2, area.height(), riga), Qt::AlignCenter,
               QStringLiteral("dB"));
    p.restore();
    return img;
}

} // namespace vorn::stampa
