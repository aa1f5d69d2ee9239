#include "vorn/window/form12.h"

#include "platform/ui/twips.h"

#include <QPixmap>

#include <cmath>

namespace vorn::window {

namespace {
constexpr double kBoxLeft = 120, kBoxTop = 120, kBoxWidth = 5420, kBoxHeight = 7695;
} // namespace

Form12::Form12(QWidget* owner)
    : QWidget(owner,
              Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("Form12"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("ZUMAROpro - Anteprima stampa"));
    // The client area holds the picture box with an equal margin all round.
    ui::resizeTwips(this, kBoxLeft * 2 + kBoxWidth, kBoxTop * 2 + kBoxHeight);
    setFixedSize(size());
    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setAutoFillBackground(true);
    QPalette p = Picture1->palette();
    p.setColor(QPalette::Window, Qt::white);
    Picture1->setPalette(p);
    Picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ui::placeTwips(Picture1, kBoxLeft, kBoxTop, kBoxWidth, kBoxHeight);
}

QSizeF Form12::Picture1Pollici() {
    return {kBoxWidth / 1440.0, kBoxHeight / 1440.0};
}

double Form12::Picture1Dpi() const {
    return 96.0 * devicePixelRatioF();
}

QImage Form12::nuovaPagina() const {
    const double dpi = Picture1Dpi();
    const QSizeF pollici = Picture1Pollici();
    QImage img(static_cast<int>(std::lround(pollici.width() * dpi)),
               static_cast<int>(std::lround(pollici.height() * dpi)), QImage::Format_ARGB32_Premultiplied);
    const int dpm = static_cast<int>(std::lround(dpi / 0.0254));
    img.setDotsPerMeterX(dpm);
    img.setDotsPerMeterY(dpm);
    img.fill(Qt::white);
    return img;
}

void Form12::mostraPagina(const QImage& pagina) {
    pagina_ = pagina;
    QPixmap pm = QPixmap::fromImage(pagina);
    pm.setDevicePixelRatio(devicePixelRatioF());
    Picture1->setPixmap(pm);
}

} // namespace vorn::window
