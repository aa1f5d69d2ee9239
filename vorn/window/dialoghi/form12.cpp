#include "vorn/window/dialoghi/form12.h"

#include "platform/ui/scroll.h"

#include <QKeyEvent>
#include <QVBoxLayout>

#include <cmath>

namespace vorn::window {

namespace {
constexpr double kBoxWidth = 5420, kBoxHeight = 7695; // the page, in twips
} // namespace

Form12::Form12(QWidget* owner)
    : QWidget(owner,
              Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("Form12"));
    setAttribute(Qt::WA_DeleteOnClose);
    // The zoom buttons above the page, which opens whole at a readable size (as far as the
    // screen has room); the window may then be resized and the page follows it.
    foglio_ = new ui::PageView(this);
    foglio_->setObjectName(QStringLiteral("Picture1"));
    QWidget* comandi = foglio_->makeControls(this);
    auto* colonna = new QVBoxLayout(this);
    colonna->setContentsMargins(0, 0, 0, 0);
    colonna->setSpacing(0);
    colonna->addWidget(comandi);
    colonna->addWidget(foglio_, 1);
    ui::openAtContentSize(this);
    foglio_->setFocus();
}

void Form12::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

QSizeF Form12::paginaPollici() {
    return {kBoxWidth / 1440.0, kBoxHeight / 1440.0};
}

double Form12::paginaDpi() const {
    // Four times the screen's: sharp up to the largest zoom.
    return 4 * 96.0;
}

QImage Form12::nuovaPagina() const {
    const double dpi = paginaDpi();
    const QSizeF pollici = paginaPollici();
    QImage img(static_cast<int>(std::lround(pollici.width() * dpi)),
               static_cast<int>(std::lround(pollici.height() * dpi)), QImage::Format_ARGB32_Premultiplied);
    const int dpm = static_cast<int>(std::lround(dpi / 0.0254));
    img.setDotsPerMeterX(dpm);
    img.setDotsPerMeterY(dpm);
    img.fill(Qt::white);
    return img;
}

void Form12::mostraPagina(const QImage& pagina) {
    foglio_->setPage(pagina);
}

} // namespace vorn::window
