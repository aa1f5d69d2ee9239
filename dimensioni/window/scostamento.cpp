#include "dimensioni/window/scostamento.h"

#include "dimensioni/core/messaggi.h"
#include "dimensioni/window/aspetto.h"
#include "dimensioni/window/icone.h"
#include "dimensioni/window/ritorno.h"

#include "platform/ui/canvas.h"
#include "platform/ui/events.h"
#include "platform/ui/scroll.h"
#include "platform/ui/twips.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace dimensioni {

namespace {

const QColor kBlu(30, 80, 200);
const QColor kGrigio(160, 160, 160);

// One case of the illustration, in its pixels: the source room with a
// loudspeaker, the smaller receiving room to its right raised by `alzata`.
void Caso(ui::CanvasPainter& p, double x0, double base, double alzata, const QString& titolo) {
    const double spessore = 6;
    const double l1 = 120, h1 = 140, l2 = 90, h2 = 90;
    // Source room: grey walls around a white inside.
    p.box(x0, base, x0 + l1, base + h1, kGrigio, true);
    p.box(x0 + spessore, base + spessore, x0 + l1, base + h1 - spessore, Qt::white, true);
    // Receiving room, sharing the wall at x0 + l1.
    const double r0 = x0 + l1, rb = base + alzata;
    p.box(r0, rb, r0 + l2, rb + h2, kGrigio, true);
    p.box(r0 + spessore, rb + spessore, r0 + l2 - spessore, rb + h2 - spessore, Qt::white, true);
    p.box(r0, base + spessore, r0 + spessore, base + h1 - spessore, kGrigio, true);
    // Loudspeaker in the source room.
    QPolygonF altoparlante;
    const double cx = x0 + 45, cy = base + 70;
    altoparlante << QPointF(cx, cy - 8) << QPointF(cx + 10, cy - 8) << QPointF(cx + 22, cy - 20)
                 << QPointF(cx + 22, cy + 20) << QPointF(cx + 10, cy + 8) << QPointF(cx, cy + 8);
    p.polygon(altoparlante, Qt::black, QColor(60, 60, 60));
    // Receiver in the receiving room.
    p.setFillSolid(true);
    p.setFillColor(kBlu);
    p.circle(r0 + l2 / 2, rb + h2 / 2, 9, kBlu);
    p.setFillSolid(false);
    // Common base line, and the offset marked in red with a blue arrow.
    p.setDrawWidth(1);
    p.setDrawStyle(ui::DrawStyle::Dash);
    p.line(x0 - 10, base, r0 + l2 + 20, base, Qt::black);
    p.setDrawStyle(ui::DrawStyle::Solid);
    const double xs = r0 + l2 + 14;
    if (alzata != 0) {
        // The stretch of the offset in red beside the room, the arrow beyond it.
        p.setDrawWidth(3);
        p.line(r0 + l2 + 4, base, r0 + l2 + 4, rb, Qt::red);
        p.setDrawWidth(2);
        const double punta = alzata > 0 ? -6 : 6;
        p.line(xs, base, xs, rb, kBlu);
        p.line(xs, rb, xs - 4, rb + punta, kBlu);
        p.line(xs, rb, xs + 4, rb + punta, kBlu);
        p.setDrawWidth(1);
    }
    p.currentX = x0 + 60;
    p.currentY = base + h1 + 40;
    p.setForeColor(Qt::black);
    p.print(titolo);
}

// `scostamento`: the short word under each case.
void Illustrazione(ui::CanvasPainter& p, const QString& scostamento) {
    QFont font = p.font();
    font.setPointSize(10);
    font.setBold(true);
    p.setFont(font);
    // Vertical axis of the offset at the left.
    p.setDrawWidth(2);
    p.line(22, 60, 22, 300, kBlu);
    p.line(22, 300, 17, 290, kBlu);
    p.line(22, 300, 27, 290, kBlu);
    p.setForeColor(kBlu);
    constexpr double kBase = 130; // the common base line of the three cases
    for (const auto& [y, testo] :
         {std::pair{kBase + 150, QStringLiteral("+")}, std::pair{kBase + 8, QStringLiteral("0")},
          std::pair{kBase - 50, QStringLiteral("-")}}) {
        p.currentX = 4;
        p.currentY = y;
        p.print(testo);
    }
    p.line(16, kBase, 28, kBase, kBlu);
    Caso(p, 70, kBase, 40, scostamento + QStringLiteral(" > 0"));
    Caso(p, 340, kBase, 0, scostamento + QStringLiteral(" = 0"));
    Caso(p, 610, kBase, -40, scostamento + QStringLiteral(" < 0"));
}

} // namespace

Scostamento::Scostamento(const dao::MessageTable& messaggi, Ritorno* principale)
    : QWidget(nullptr,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      principale_(principale) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(messaggi(riga::kScostamento));
    setWindowIcon(IconaRighello());
    setFont(FontFinestra());
    resize(ui::twipsToPixels(13590), ui::twipsToPixels(6885));

    auto* picture = new ui::Canvas(this);
    ui::placeTwips(picture, 240, 240, 13095, 5730);
    // The illustration is drawn in its own pixels, 869 x 378, y growing upwards.
    picture->setScale(ui::UserScale::fromCorners(0, 378, 869, 0));
    picture->setBackColor(Qt::white);
    picture->setDrawing(
        [breve = messaggi(riga::kScostamentoBreve)](ui::CanvasPainter& p) { Illustrazione(p, breve); });
    Picture1 = picture;

    Label1 = new QLabel(messaggi(riga::kSpiegazioneScostamento), Picture1);
    ui::placeTwips(Label1, 1440, 5280, 10335, 375);
    Label1->setFont(FontFinestra());
    Label1->setWordWrap(true); // two lines of the dialog font
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setAutoFillBackground(true);
    QPalette palette = Label1->palette();
    palette.setColor(QPalette::Window, Qt::white);
    Label1->setPalette(palette);

    Command1 = new QPushButton(messaggi(riga::kChiudi), this);
    ui::placeTwips(Command1, 6000, 6240, 1575, 375);
    ui::onClick(Command1, [this] { Command1_Click(); });
    ui::nomina(Picture1, "Picture1");
    ui::nomina(Label1, "Label1");
    ui::nomina(Command1, "Command1");
    // Wider than a small screen: it opens within the screen and scrolls.
    ui::scrollPlacedControls(this, size());
    if (const QScreen* s = screen())
        resize(size().boundedTo(s->availableSize()));
    Command1->setFocus();
    CentraSulloSchermo(this);
}

void Scostamento::Command1_Click() {
    chiusura_ = true;
    close();
    principale_->Riattiva();
}

void Scostamento::closeEvent(QCloseEvent* event) {
    if (!chiusura_) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

} // namespace dimensioni
