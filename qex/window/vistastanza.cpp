#include "qex/window/vistastanza.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace qex::window {

VistaStanza::VistaStanza(qex::Vista3d& vista, QWidget* parent) : QWidget(parent), vista_(vista) {
    setObjectName(QStringLiteral("PictureStanza"));
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void VistaStanza::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(0, 0, 0));
    if (disegna)
        disegna(p, vista_);
    p.setPen(QColor(128, 128, 128));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void VistaStanza::mousePressEvent(QMouseEvent* event) {
    PulsantePremuto3d = true;
    vista_.UltimoMouseX = static_cast<int>(event->position().x());
    vista_.UltimoMouseY = static_cast<int>(event->position().y());
    update();
}

void VistaStanza::mouseMoveEvent(QMouseEvent* event) {
    int pulsanti = 0;
    if (event->buttons() & Qt::LeftButton)
        pulsanti |= 1;
    if (event->buttons() & Qt::RightButton)
        pulsanti |= 2;
    if (event->buttons() & Qt::MiddleButton)
        pulsanti |= 4;
    const int modificatori =
        (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) ? 1 : 0;
    const auto e = vista_.MouseMove(pulsanti, modificatori, event->position().x(), event->position().y());
    if (e.puntatore == qex::Vista3d::Puntatore::QuattroFrecce)
        setCursor(Qt::SizeAllCursor);
    if (e.puntatore == qex::Vista3d::Puntatore::NordSud)
        setCursor(Qt::SizeVerCursor);
    if (e.altezza && altezzaCambiata)
        altezzaCambiata();
    if (e.vista || e.altezza)
        update();
}

void VistaStanza::wheelEvent(QWheelEvent* event) {
    vista_.Rotella(event->angleDelta().y() / 120.0);
    update();
    event->accept();
}

void VistaStanza::mouseReleaseEvent(QMouseEvent*) {
    PulsantePremuto3d = false;
    // The facade windows draw one last frame; the rooms need none.
    if (vista_.facciata)
        update();
}

} // namespace qex::window
