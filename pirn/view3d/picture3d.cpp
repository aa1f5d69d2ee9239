#include "pirn/view3d/picture3d.h"

#include "platform/ui/messagebox.h"
#include "platform/ui/twips.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace pirn {

namespace {

int buttonMask(Qt::MouseButtons b) {
    return (b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) | (b & Qt::MiddleButton ? 4 : 0);
}

int shiftMask(Qt::KeyboardModifiers m) {
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) |
           (m & Qt::AltModifier ? 4 : 0);
}

} // namespace

Picture3d::Picture3d(QWidget* parent) : QWidget(parent) {
    resize(ui::twipsToPixels(6540), ui::twipsToPixels(3390));
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    Init3d();
}

g3d::Scene3d& Picture3d::scena() {
    if (!scene_) {
        scene_ = std::make_unique<g3d::Scene3d>();
        scene_->onError = [this](int number) {
            ui::msgBox(QString::fromStdString(g3d::sceneErrorText(number)), ui::MsgButtons::OkOnly,
                       ui::MsgIcon::Critical, QStringLiteral("Error"), this);
        };
    }
    if (daIniziare_) {
        daIniziare_ = false;
        pirn::Init3d(*scene_, vista_);
    }
    return *scene_;
}

void Picture3d::Init3d() {
    // Until the store is made nothing has read or moved the view: the start waits for it.
    daIniziare_ = true;
    if (scene_)
        scena();
}

void Picture3d::CreaScena3dAmbienti(bool sovrapposti) {
    g3d::Scene3d& scene = scena();
    disegnabile_ =
        CostruisciScena3d(scene, vista_.Mycamera, vista_.Mylight,
                          BoxAmbienti(geometria, sovrapposti, vista_.Spessore3d, vista_.Distacco3d), colori);
    RenderSceneSub();
}

void Picture3d::CreaScena3dFacciata() {
    g3d::Scene3d& scene = scena();
    disegnabile_ = CostruisciScena3d(scene, vista_.Mycamera, vista_.Mylight,
                                     BoxFacciata(geometria, vista_.Spessore3d, vista_.Distacco3d), colori);
    RenderSceneSub();
}

void Picture3d::CreaScenaModo() {
    switch (modo) {
    case Modo3d::Ambienti:
        CreaScena3dAmbienti(TipologiaAmbienti == 1);
        break;
    case Modo3d::Calpestio:
        CreaScena3dAmbienti(true);
        break;
    case Modo3d::Facciata:
        CreaScena3dFacciata();
        break;
    }
}

void Picture3d::RenderSceneSub() {
    if (!scene_) {
        // Before the first scene there is no store to draw: the picture is the white an
        // empty scene leaves, made when asked for.
        image_ = QImage();
        biancaDaFare_ = true;
        update();
        return;
    }
    biancaDaFare_ = false;
    g3d::RasterImage raster(width(), height());
    // An empty scene (sizes that cannot be drawn) leaves the picture white; paintEvent says why.
    pirn::RenderSceneSub(scena(), vista_, raster);
    image_ = QImage(reinterpret_cast<const uchar*>(raster.pixels().data()), raster.width(), raster.height(),
                    static_cast<qsizetype>(raster.width()) * 4, QImage::Format_RGB32)
                 .copy();
    update();
}

const QImage& Picture3d::picture() const {
    if (biancaDaFare_) {
        biancaDaFare_ = false;
        image_ = QImage(width(), height(), QImage::Format_RGB32);
        image_.fill(0xFFFFFFFFU);
    }
    return image_;
}

void Picture3d::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    if (!image_.isNull())
        p.drawImage(0, 0, image_);
    if (!disegnabile_) {
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(rect().adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap, testoNonDisegnabile);
    }
    p.setPen(palette().color(QPalette::Dark)); // the fixed single border
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

QImage Picture3d::renderImage(double dpi) {
    const double k = dpi / 96.0;
    g3d::RasterImage raster(std::max(1, static_cast<int>(std::lround(width() * k))),
                            std::max(1, static_cast<int>(std::lround(height() * k))));
    pirn::RenderSceneSub(scena(), vista_, raster);
    QImage im = QImage(reinterpret_cast<const uchar*>(raster.pixels().data()), raster.width(),
                       raster.height(), static_cast<qsizetype>(raster.width()) * 4, QImage::Format_RGB32)
                    .copy();
    const int puntiMetro = static_cast<int>(std::lround(dpi / 0.0254));
    im.setDotsPerMeterX(puntiMetro);
    im.setDotsPerMeterY(puntiMetro);
    QPainter p(&im);
    p.scale(k, k);
    if (!disegnabile_) {
        p.setPen(Qt::black);
        p.drawText(rect().adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap, testoNonDisegnabile);
    }
    p.setPen(QPen(Qt::gray, 1));
    p.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    return im;
}

void Picture3d::resizeEvent(QResizeEvent*) {
    RenderSceneSub();
}

void Picture3d::mousePressEvent(QMouseEvent* event) {
    vista_.PulsantePremuto3d = true;
    // The first frame of the drag; the moves draw the others.
    RenderSceneSub();
    event->accept();
}

void Picture3d::mouseReleaseEvent(QMouseEvent* event) {
    vista_.PulsantePremuto3d = event->buttons() != Qt::NoButton;
    event->accept();
}

void Picture3d::mouseMoveEvent(QMouseEvent* event) {
    scena(); // the view moved from where its start puts it
    const QPointF pos = event->position();
    const EsitoMouse3d esito =
        MouseMove3d(vista_, buttonMask(event->buttons()), shiftMask(event->modifiers()), pos.x(), pos.y());
    if (esito.puntatore == Puntatore3d::QuattroFrecce)
        setCursor(Qt::SizeAllCursor);
    if (esito.puntatore == Puntatore3d::NordSud)
        setCursor(Qt::SizeVerCursor);
    if (esito.ricostruisci) {
        if (distaccoCambiato)
            distaccoCambiato(vista_.Distacco3d);
        CreaScenaModo(); // draws its frame
    } else if (esito.ridisegna)
        RenderSceneSub();
}

void Picture3d::wheelEvent(QWheelEvent* event) {
    scena();
    Rotella3d(vista_, event->angleDelta().y() / 120.0);
    RenderSceneSub();
    event->accept();
}

void Picture3d::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Shift)
        vista_.ShiftPremuto3d = true;
    QWidget::keyPressEvent(event);
}

void Picture3d::keyReleaseEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Shift) {
        vista_.ShiftPremuto3d = false;
        RenderSceneSub();
    }
    QWidget::keyReleaseEvent(event);
}

} // namespace pirn
