#include "tools/pictures/giunti.h"

#include "tools/pictures/icone.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace immagini {

namespace {

constexpr double kSpessorePesante = 22;
constexpr double kSpessoreLeggero = 20;
constexpr double kLastra = 4; // one board of a lightweight leaf pair
constexpr double kStrato = 7; // flexible interlayer
const QColor kContorno(45, 45, 45);
const QColor kStanzaSorgente(250, 218, 208);
const QColor kStanzaRicevente(208, 226, 250);
const QColor kEsterno(226, 240, 226);

enum class Shape { Croce, T, FInLinea, fInLinea };

Shape shapeOf(int tipo) {
    switch ((tipo - 1) % 4) {
    case 2:
        return Shape::FInLinea;
    case 3:
        return Shape::fInLinea;
    default:
        // 1 is the only rigid cross; 2 is a T. From 5 on, the first of a
        // four is a cross and the second its T.
        if (tipo <= 4)
            return tipo == 1 ? Shape::Croce : Shape::T;
        return (tipo - 1) % 4 == 0 ? Shape::Croce : Shape::T;
    }
}

// Places F, f and the fourth arm by the form; the separating element is N.
Sketch skeleton(Shape forma, Materiale m) {
    Sketch s;
    s.bracci[N].materiale = m;
    switch (forma) {
    case Shape::Croce:
        s.bracci[W].materiale = s.bracci[E].materiale = s.bracci[S].materiale = m;
        s.sorgente = kNW;
        s.ricevente = kNE;
        break;
    case Shape::T:
        s.bracci[W].materiale = s.bracci[E].materiale = m;
        s.sorgente = kNW;
        s.ricevente = kNE;
        break;
    case Shape::FInLinea: // F = S, f = E: the source room is the whole west side
        s.bracci[S].materiale = s.bracci[E].materiale = m;
        s.sorgente = kNW | kSW;
        s.ricevente = kNE;
        break;
    case Shape::fInLinea: // F = W, f = S: the receiving room is the whole east side
        s.bracci[W].materiale = s.bracci[S].materiale = m;
        s.sorgente = kNW;
        s.ricevente = kNE | kSE;
        break;
    }
    return s;
}

// The arms of F and f by form.
Direction armF(Shape forma) {
    return forma == Shape::FInLinea ? S : W;
}
Direction armf(Shape forma) {
    return forma == Shape::fInLinea ? S : E;
}

bool isVertical(Direction d) {
    return d == N || d == S;
}

double thicknessOf(Materiale m) {
    return m == Materiale::Leggero ? kSpessoreLeggero : kSpessorePesante;
}

// One element seen in plan or section: a hatched heavy wall, or two boards
// with insulation between them.
void drawElement(QPainter& p, const QRectF& r, Materiale m, bool lungoX) {
    p.setPen(Qt::NoPen);
    if (m == Materiale::Pesante) {
        p.setBrush(kColorePesante);
        p.drawRect(r);
        p.setBrush(QBrush(QColor(120, 120, 120), Qt::BDiagPattern));
        p.drawRect(r);
    } else {
        p.setBrush(kColoreIsolante);
        p.drawRect(r);
        // Fibre of the insulation.
        p.setPen(QPen(QColor(200, 150, 40), 1));
        QPainterPath onda;
        const double passo = 6;
        if (lungoX) {
            const double y0 = r.top() + kLastra + 1, y1 = r.bottom() - kLastra - 1;
            onda.moveTo(r.left(), y0);
            bool su = false;
            for (double x = r.left() + passo / 2; x <= r.right(); x += passo / 2, su = !su)
                onda.lineTo(x, su ? y0 : y1);
        } else {
            const double x0 = r.left() + kLastra + 1, x1 = r.right() - kLastra - 1;
            onda.moveTo(x0, r.top());
            bool su = false;
            for (double y = r.top() + passo / 2; y <= r.bottom(); y += passo / 2, su = !su)
                onda.lineTo(su ? x0 : x1, y);
        }
        p.setBrush(Qt::NoBrush);
        p.drawPath(onda);
        p.setPen(QPen(kContorno, 1));
        p.setBrush(QColor(252, 252, 248));
        if (lungoX) {
            p.drawRect(QRectF(r.left(), r.top(), r.width(), kLastra));
            p.drawRect(QRectF(r.left(), r.bottom() - kLastra, r.width(), kLastra));
        } else {
            p.drawRect(QRectF(r.left(), r.top(), kLastra, r.height()));
            p.drawRect(QRectF(r.right() - kLastra, r.top(), kLastra, r.height()));
        }
    }
    p.setPen(QPen(kContorno, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
}

// The band of an arm from `da` to `a` along its direction (distances from the
// centre c), `t` wide.
QRectF strip(double c, Direction d, double da, double a, double t) {
    switch (d) {
    case N:
        return QRectF(QPointF(c - t / 2, c - a), QPointF(c + t / 2, c - da));
    case S:
        return QRectF(QPointF(c - t / 2, c + da), QPointF(c + t / 2, c + a));
    case E:
        return QRectF(QPointF(c + da, c - t / 2), QPointF(c + a, c + t / 2));
    case W:
        return QRectF(QPointF(c - a, c - t / 2), QPointF(c - da, c + t / 2));
    }
    return {};
}

QTransform viewTransform(const Entry& v, double lato) {
    QTransform t;
    const double c = lato / 2;
    t.translate(c, c);
    switch (v.vista) {
    case Vista::Affiancati:
        if (v.specchio)
            t.scale(1, -1);
        break;
    case Vista::Sovrapposti:
    case Vista::Calpestio:
        if (v.specchio)
            t.scale(-1, 1);
        t.rotate(90);
        break;
    case Vista::Facciata:
        if (v.specchio)
            t.scale(-1, 1);
        break;
    }
    t.translate(-c, -c);
    return t;
}

QPointF quadrantCentre(unsigned q, double lato) {
    const double a = lato / 4, b = lato * 3 / 4;
    if (q & kNW)
        return {a, a};
    if (q & kNE)
        return {b, a};
    if (q & kSE)
        return {b, b};
    return {a, b};
}

void fillQuadrants(QPainter& p, unsigned quadranti, const QColor& colore, double lato) {
    const double c = lato / 2;
    const std::array<std::pair<unsigned, QRectF>, 4> q{{{kNE, QRectF(c, 0, c, c)},
                                                        {kSE, QRectF(c, c, c, c)},
                                                        {kSW, QRectF(0, c, c, c)},
                                                        {kNW, QRectF(0, 0, c, c)}}};
    for (const auto& [bit, r] : q)
        if (quadranti & bit)
            p.fillRect(r, colore);
}

// Walls, interlayers and the node, in the junction frame.
void drawSketch(QPainter& p, const Sketch& s, double lato) {
    const double c = lato / 2;
    const double fuori = c + 2; // arms bleed past the picture's edge
    const auto presente = [&](Direction d) { return s.bracci[d].materiale != Materiale::Nessuno; };
    const auto t = [&](Direction d) { return thicknessOf(s.bracci[d].materiale); };

    if (s.nodo == Node::Monolitico) {
        // Cast together: one outline round every arm.
        QPainterPath unione;
        for (Direction d : {N, E, S, W})
            if (presente(d)) {
                QPainterPath b;
                b.addRect(strip(c, d, -t(d) / 2, fuori, t(d)));
                unione = unione.united(b);
            }
        unione = unione.simplified();
        p.setPen(Qt::NoPen);
        p.setBrush(kColorePesante);
        p.drawPath(unione);
        p.setBrush(QBrush(QColor(120, 120, 120), Qt::BDiagPattern));
        p.drawPath(unione);
        p.setPen(QPen(kContorno, 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawPath(unione);
        return;
    }

    // The element that owns the node runs through it (or into it, capping it);
    // every other arm stops at its face, behind an interlayer where it has one.
    std::array<bool, 4> proprietario{};
    switch (s.nodo) {
    case Node::Verticale:
        proprietario[N] = proprietario[S] = true;
        break;
    case Node::Orizzontale:
        proprietario[E] = proprietario[W] = true;
        break;
    case Node::CapoN:
        proprietario[N] = true;
        break;
    case Node::CapoE:
        proprietario[E] = true;
        break;
    case Node::CapoS:
        proprietario[S] = true;
        break;
    case Node::CapoW:
        proprietario[W] = true;
        break;
    case Node::Monolitico:
        break;
    }
    // Half thickness of the owner across each axis, and of the others.
    double faccia = 0; // where the other arms start
    double oltre = 0;  // how far a capping arm reaches past the centre
    for (Direction d : {N, E, S, W}) {
        if (!presente(d))
            continue;
        if (proprietario[d])
            faccia = std::max(faccia, t(d) / 2);
        else
            oltre = std::max(oltre, t(d) / 2);
    }

    // Abutting arms first, then the owner over the node.
    for (Direction d : {N, E, S, W}) {
        if (!presente(d) || proprietario[d])
            continue;
        const Arm& b = s.bracci[d];
        double inizio = faccia;
        if (b.strato) {
            const QRectF r = strip(c, d, inizio, inizio + kStrato, t(d) + 8);
            p.setPen(QPen(kContorno, 1));
            p.setBrush(kColoreStrato);
            p.drawRect(r);
            inizio += kStrato;
        }
        drawElement(p, strip(c, d, inizio, fuori, t(d)), b.materiale, !isVertical(d));
    }
    const bool attraverso = s.nodo == Node::Verticale || s.nodo == Node::Orizzontale;
    if (attraverso) {
        const Direction a = s.nodo == Node::Verticale ? N : E;
        drawElement(p, strip(c, a, -fuori, fuori, t(a)), s.bracci[a].materiale, !isVertical(a));
    } else {
        for (Direction d : {N, E, S, W})
            if (proprietario[d])
                drawElement(p, strip(c, d, -oltre, fuori, t(d)), s.bracci[d].materiale, !isVertical(d));
    }
}

} // namespace

Sketch junctionSketch(int tipo) {
    if (tipo < 1 || tipo > 24)
        return {};
    const Shape forma = shapeOf(tipo);
    const Direction F = armF(forma);
    const Direction f = armf(forma);
    if (tipo <= 4) {
        Sketch s = skeleton(forma, Materiale::Pesante);
        s.nodo = Node::Monolitico;
        return s;
    }
    if (tipo <= 12) {
        // Flexible interlayers: the path that crosses no interlayer is the
        // element running straight through; the others sit on interlayers.
        Sketch s = skeleton(forma, Materiale::Pesante);
        const auto strati = [&](std::initializer_list<Direction> ds) {
            for (Direction d : ds)
                s.bracci[d].strato = s.bracci[d].materiale != Materiale::Nessuno;
        };
        switch (tipo) {
        case 5:
        case 6: // F and f through, the separating element on interlayers
            s.nodo = Node::Orizzontale;
            strati({N, S});
            break;
        case 7: // F and the separating element on interlayers against f
            s.nodo = Node::CapoE;
            strati({F, N});
            break;
        case 8: // f and the separating element on interlayers against F
            s.nodo = Node::CapoW;
            strati({f, N});
            break;
        case 9: // the separating element through, F and f on interlayers
            s.nodo = Node::Verticale;
            strati({F, f});
            break;
        case 10:
            s.nodo = Node::CapoN;
            strati({F, f});
            break;
        case 11: // F in line with the separating element, f on an interlayer
            s.nodo = Node::Verticale;
            strati({f});
            break;
        case 12:
            s.nodo = Node::Verticale;
            strati({F});
            break;
        default:
            break;
        }
        return s;
    }
    // Lightweight elements: leaf pairs with insulation between them, against
    // heavy elements or against each other.
    Sketch s = skeleton(forma, Materiale::Leggero);
    const auto pesanti = [&](std::initializer_list<Direction> ds) {
        for (Direction d : ds)
            if (s.bracci[d].materiale != Materiale::Nessuno)
                s.bracci[d].materiale = Materiale::Pesante;
    };
    switch (tipo) {
    case 13: // heavy F-f through, light separating element across it
    case 14:
        s.nodo = Node::Orizzontale;
        pesanti({F, f});
        break;
    case 15: // light F and separating element in one line, heavy f
        s.nodo = Node::Verticale;
        pesanti({f});
        break;
    case 16:
        s.nodo = Node::Verticale;
        pesanti({F});
        break;
    case 17: // heavy separating element through, light F and f
        s.nodo = Node::Verticale;
        pesanti({N, S});
        break;
    case 18: // light F-f through, heavy separating element against it
        s.nodo = Node::Orizzontale;
        pesanti({N});
        break;
    case 19: // heavy F and separating element in one line, light f
        s.nodo = Node::Verticale;
        pesanti({F, N});
        break;
    case 20:
        s.nodo = Node::Verticale;
        pesanti({f, N});
        break;
    case 21: // every element light
        s.nodo = Node::Verticale;
        break;
    case 22:
        s.nodo = Node::CapoN;
        break;
    case 23:
        s.nodo = Node::CapoE;
        break;
    case 24:
        s.nodo = Node::CapoW;
        break;
    default:
        break;
    }
    return s;
}

Sketch facadeJunctionSketch(int tipo) {
    // The facade runs east-west with the outside to the north; the facade
    // wall D of the receiving room is the east arm, f the inner element
    // going south. The west arm is the facade of the next room, absent at a
    // corner of the building.
    Sketch s;
    if (tipo < 1 || tipo > 8)
        return s;
    const bool angolo = tipo == 2 || tipo == 8;
    const auto metti = [&](Materiale facciata, Materiale interno) {
        s.bracci[E].materiale = facciata;
        if (!angolo)
            s.bracci[W].materiale = facciata;
        s.bracci[S].materiale = interno;
    };
    s.sorgente = kNE | kNW | (angolo ? kSW : 0u);
    s.ricevente = kSE;
    switch (tipo) {
    case 1: // rigid T
    case 2: // rigid corner
        metti(Materiale::Pesante, Materiale::Pesante);
        s.nodo = Node::Monolitico;
        break;
    case 3: // facade through, inner element on an interlayer
        metti(Materiale::Pesante, Materiale::Pesante);
        s.nodo = Node::Orizzontale;
        s.bracci[S].strato = true;
        break;
    case 4: // inner element through to the outside, facade on interlayers
        metti(Materiale::Pesante, Materiale::Pesante);
        s.nodo = Node::CapoS;
        s.bracci[E].strato = s.bracci[W].strato = true;
        break;
    case 5: // lightweight facade, heavy inner element
        metti(Materiale::Leggero, Materiale::Pesante);
        s.nodo = Node::Orizzontale;
        break;
    case 6: // heavy facade, lightweight inner element
        metti(Materiale::Pesante, Materiale::Leggero);
        s.nodo = Node::Orizzontale;
        break;
    case 7: // both lightweight
        metti(Materiale::Leggero, Materiale::Leggero);
        s.nodo = Node::Orizzontale;
        break;
    case 8: // lightweight facade at a corner, against a heavy end wall
        metti(Materiale::Leggero, Materiale::Pesante);
        s.nodo = Node::CapoS;
        break;
    default:
        break;
    }
    return s;
}

QPointF pointInView(const Entry& voce, QPointF canonico) {
    return viewTransform(voce, voce.dimensione.width()).map(canonico);
}

QImage drawJunction(const Entry& voce) {
    const int lato = voce.dimensione.width();
    QImage img(voce.dimensione, QImage::Format_RGB32);
    img.fill(Qt::white);
    const bool facciata = voce.vista == Vista::Facciata;
    const Sketch s = facciata ? facadeJunctionSketch(voce.tipo) : junctionSketch(voce.tipo);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QTransform tr = viewTransform(voce, lato);
    p.setTransform(tr);
    fillQuadrants(p, s.sorgente, facciata ? kEsterno : kStanzaSorgente, lato);
    fillQuadrants(p, s.ricevente, kStanzaRicevente, lato);
    drawSketch(p, s, lato);
    p.resetTransform();

    // Symbols stay upright: the source in its room (the tapping machine on
    // the floor for impact, sound waves outside a facade), a microphone in
    // the receiving room.
    const double c = lato / 2.0;
    const double g = lato * 0.12;
    const QPointF ricevente = tr.map(quadrantCentre(s.ricevente, lato));
    drawMicrophone(p, QRectF(ricevente.x() - g, ricevente.y() - g, 2 * g, 2 * g));
    if (voce.vista == Vista::Calpestio) {
        // Against the floor's upper face, halfway along it.
        const double t = thicknessOf(s.bracci[N].materiale);
        const QPointF su = tr.map(QPointF(c - t / 2 - g * 0.55, c * 0.45));
        drawTappingMachine(p, QRectF(su.x() - g, su.y() - g * 0.5, 2 * g, g));
    } else if (facciata) {
        const QPointF o = tr.map(QPointF(c * 1.5, c * 0.2));
        p.setPen(QPen(QColor(60, 120, 60), 2));
        p.setBrush(Qt::NoBrush);
        for (int k = 0; k < 3; ++k) {
            const double r = g * (0.6 + 0.45 * k);
            p.drawArc(QRectF(o.x() - r, o.y() - r, 2 * r, 2 * r), 200 * 16, 140 * 16);
        }
    } else {
        const QPointF sorgente = tr.map(quadrantCentre(s.sorgente & kNW ? kNW : s.sorgente, lato));
        drawLoudspeaker(p, QRectF(sorgente.x() - g, sorgente.y() - g, 2 * g, 2 * g));
    }

    // The type number in the top left corner, which is always a room.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(qRound(lato * 0.085));
    font.setBold(true);
    p.setFont(font);
    p.setPen(kBlu);
    p.drawText(QRectF(4, 2, lato / 3.0, lato * 0.12), Qt::AlignLeft | Qt::AlignTop,
               QString::number(voce.tipo));
    p.setPen(QPen(QColor(150, 150, 150), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, lato - 1, lato - 1));
    return img;
}

} // namespace immagini
