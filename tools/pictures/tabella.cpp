/*
 * Holds the list of pictures to produce, draws each one with QPainter and encodes it in the format
 * its file extension asks for. An Entry carries a relative path, a size and a Disegno value, plus
 * the type, view, mirror flag or name that some drawings need. The caller walks the table, passes
 * each entry to drawPicture and the resulting image to encodePicture with the same path. Failure
 * travels along that chain without exceptions: a null image becomes an empty byte array, which the
 * caller reports as an error.
 */
#include "tools/pictures/tabella.h"

#include "tools/pictures/gif.h"
#include "tools/pictures/giunti.h"
#include "tools/pictures/icone.h"
#include "tools/pictures/pulsanti_wob.h"

#include <QBuffer>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace immagini {

namespace {

// Sizes of the boxes that show the pictures, in twips / 15.
constexpr int kLatoForma = 162;        // facade-shape boxes: 1215 twips, twice
// The box sizes convert as twips / 15 x 2: 2370 / 15 = 158, doubled 316, and 1920 / 15 = 128,
// doubled 256. The picture thus has twice the pixels of its box in each direction.
const QSize kSenza(316, 256);          // record picture boxes: 2370 x 1920 twips, twice
const QSize kNonDisponibile(240, 180); // noise-source picture box
constexpr int kIcona = 32;
constexpr int kLogo = 64;
constexpr int kPulsante = 24; // toolbar icon size of the windows

// Builds the entries in a fixed order through the lambda aggiungi, which fills the fields that
// every entry has and returns a reference to the stored element for the optional ones. That
// reference points into the vector and the next push_back may move the elements, so it must be
// used before aggiungi is called again.
std::vector<Entry> buildTable() {
    std::vector<Entry> t;
    const auto aggiungi = [&](QString percorso, QSize dim, Disegno d) -> Entry& {
        Entry v;
        v.percorso = std::move(percorso);
        v.dimensione = dim;
        v.disegno = d;
        t.push_back(std::move(v));
        return t.back();
    };
    const QSize giunto(kLatoGiunto, kLatoGiunto);
    const std::array<std::pair<const char*, Vista>, 3> cartelle{{{"Giunti", Vista::Affiancati},
                                                                 {"Giunti sovrapposti", Vista::Sovrapposti},
                                                                 {"Giunti calpestio", Vista::Calpestio}}};
    // Three folders, 24 types and two orientations give 144 entries. Type 3 mirrored in the first
    // folder becomes "immagine/Giunti/g3_2.jpg", and unmirrored "immagine/Giunti/g3.jpg". The
    // folder decides the view, so the same type number is drawn differently in each.
    for (const auto& [cartella, vista] : cartelle)
        for (int n = 1; n <= 24; ++n)
            for (bool specchio : {false, true}) {
                Entry& v = aggiungi(QStringLiteral("immagine/%1/g%2%3.jpg")
                                        .arg(QString::fromUtf8(cartella))
                                        .arg(n)
                                        .arg(specchio ? QStringLiteral("_2") : QString()),
                                    giunto, Disegno::Giunto);
                v.tipo = n;
                v.vista = vista;
                v.specchio = specchio;
            }
    // The facade junctions have a numbering of their own, 1 to 8, and are told apart from the
    // types above by their Disegno value and view. The "_2" suffix again marks the mirrored
    // picture.
    for (int n = 1; n <= 8; ++n)
        for (bool specchio : {false, true}) {
            Entry& v = aggiungi(QStringLiteral("immagine/Giunti facciata/g%1%2.jpg")
                                    .arg(n)
                                    .arg(specchio ? QStringLiteral("_2") : QString()),
                                giunto, Disegno::GiuntoFacciata);
            v.tipo = n;
            v.vista = Vista::Facciata;
            v.specchio = specchio;
        }
    aggiungi(QStringLiteral("immagine/senza_giunti.gif"), giunto, Disegno::SenzaGiunti);
    aggiungi(QStringLiteral("immagine/senza.jpg"), kSenza, Disegno::Senza);
    aggiungi(QStringLiteral("immagine/sorgenti_rumore/nondisponibile.gif"), kNonDisponibile,
             Disegno::NonDisponibile);

    const QSize forma(kLatoForma, kLatoForma);
    aggiungi(QStringLiteral("immagine/Forma facciata/Facciata piatta.jpg"), forma, Disegno::FormaFacciata)
        .nome = QStringLiteral("Facciata piatta");
    // The name serves twice: it forms the file name, as in "Balcone_4.jpg", and facadeShape
    // compares it to choose the geometry. The variant counts must match the parapet cases there; a
    // higher count would need a new case.
    for (const auto& [nome, varianti] :
         std::array<std::pair<const char*, int>, 3>{{{"Ballatoio", 4}, {"Balcone", 4}, {"Terrazza", 2}}})
        for (int n = 1; n <= varianti; ++n) {
            Entry& v = aggiungi(
                QStringLiteral("immagine/Forma facciata/%1_%2.jpg").arg(QString::fromUtf8(nome)).arg(n),
                forma, Disegno::FormaFacciata);
            v.nome = QString::fromUtf8(nome);
            v.tipo = n;
        }

    const QSize icona(kIcona, kIcona);
    aggiungi(QStringLiteral("immagine/icone/Zumaro_ico.ico"), QSize(kLogo, kLogo), Disegno::Logo);
    // The arrows and the room symbols: under "immagine/icone" for the
    // facade and wall drawings, and beside the programs for the room drawing
    // of the dimensions program, which loads them from its own folder.
    for (const QString& cartella : {QStringLiteral("immagine/icone/"), QString()}) {
        aggiungi(cartella + QStringLiteral("Freccia_X.ico"), icona, Disegno::FrecciaX);
        aggiungi(cartella + QStringLiteral("Freccia_Y.ico"), icona, Disegno::FrecciaY);
        aggiungi(cartella + QStringLiteral("Sorgente.ico"), icona, Disegno::Altoparlante);
        aggiungi(cartella + QStringLiteral("Ricevitore.ico"), icona, Disegno::Microfono);
    }
    aggiungi(QStringLiteral("immagine/icone/Altoparlante.ico"), icona, Disegno::Altoparlante);
    aggiungi(QStringLiteral("immagine/icone/Macchina_calpestio.ico"), icona, Disegno::MacchinaCalpestio);
    aggiungi(QStringLiteral("immagine/icone/Microfono.ico"), icona, Disegno::Microfono);

    // Each string is both the file name and the key that button passes to drawButtonSymbol, so a
    // new toolbar icon needs its glyph there under the same spelling.
    for (const char* nome :
         {"Apri",         "Salva",    "SalvaDatabase", "Anteprima",        "Stampa",         "Word",
          "Excel",        "Calcola",  "Tabella",       "Confronta",        "Dimensioni",     "PareteSingola",
          "PareteDoppia", "Solaio",   "Facciata",      "Controplaccaggio", "Controsoffitto", "Esci",
          "Nuovo",        "Modifica", "Cancella"})
        aggiungi(QStringLiteral("immagine/icone/toolbar/%1.png").arg(QString::fromUtf8(nome)),
                 QSize(kPulsante, kPulsante), Disegno::Pulsante)
            .nome = QString::fromUtf8(nome);
    for (const QString& nome : wobButtonNames())
        aggiungi(QStringLiteral("immagine/icone/wob/%1.png").arg(nome), kPulsanteWob, Disegno::PulsanteWob)
            .nome = nome;
    aggiungi(QStringLiteral("immagine/icone/Sfondo_toolbar.bmp"), QSize(8, 40), Disegno::SfondoToolbar);
    // Pirn's menu bar: the same pattern at the height of a menu bar.
    aggiungi(QStringLiteral("immagine/icone/Sfondo_menu.bmp"), QSize(8, 24), Disegno::SfondoToolbar);
    // About box: its header band, 7605 x 2880 twips.
    aggiungi(QStringLiteral("immagine/icone/Sfondo_about.jpg"), QSize(507, 192), Disegno::SfondoAbout);
    // Start-up window: 7545 x 5985 twips.
    aggiungi(QStringLiteral("immagine/icone/Sfondo_loader.jpg"), QSize(503, 399), Disegno::SfondoLoader);
    return t;
}

// Gives the drawings their starting image. The fill is needed because a QImage made from a size
// and a format has uninitialised pixels; with Qt::transparent it also gives the icons their clear
// background.
QImage canvas(QSize dim, QColor fondo) {
    QImage img(dim, QImage::Format_ARGB32);
    img.fill(fondo);
    return img;
}

// Two passes over the same rectangle: a solid fill, then diagonal hatching whose gaps let the
// first colour show through. The pen and brush are left changed on the painter, so a caller must
// set its own before drawing anything else.
void brickWall(QPainter& p, const QRectF& r) {
    p.setPen(QPen(QColor(45, 45, 45), 1));
    p.setBrush(kColorePesante);
    p.drawRect(r);
    p.setBrush(QBrush(QColor(120, 120, 120), Qt::BDiagPattern));
    p.drawRect(r);
}

// Section through the facade: the receiving room right of the facade wall,
// the outside on the left with the line of sight from the street, and in
// front of the room the gallery, balcony or terrace of the variant.
QImage facadeShape(const Entry& v) {
    QImage img = canvas(v.dimensione, QColor(232, 242, 252));
    const double L = v.dimensione.width();
    // The coordinates below are in units of a 162-wide square, and the scale maps them to the real
    // size. Only the width is used, so the entry has to be square to be filled exactly.
    const double k = L / 162.0;
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(k, k);
    const double xf = 104;   // outer face of the facade
    const double yPav = 118; // floor of the receiving room
    const double ySof = 40;  // its ceiling
    p.fillRect(QRectF(xf, ySof, 162 - xf, yPav - ySof), QColor(208, 226, 250));
    p.fillRect(QRectF(0, 150, 162, 12), QColor(170, 170, 160)); // ground

    const bool ballatoio = v.nome == QStringLiteral("Ballatoio");
    const bool balcone = v.nome == QStringLiteral("Balcone");
    const bool terrazza = v.nome == QStringLiteral("Terrazza");
    // Depth of the projection in front of the facade, 0 for the flat one. A balcony puts the outer
    // edge xBordo at 104 - 42 = 62, a gallery at 38, a terrace at 34.
    const double sbalzo = ballatoio ? 66 : balcone ? 42 : terrazza ? 70 : 0;
    const double xBordo = xf - sbalzo;

    // The floor slabs of the building, the one in front of the room reaching
    // out by the depth of the shape; a gallery and a balcony have the next
    // one above them, a terrace is open to the sky.
    const double s = 7;
    if (terrazza) {
        // The storey below reaches out: the terrace is its roof, open to the sky.
        brickWall(p, QRectF(xBordo, yPav, 162 - xBordo, s));
        // The upper wall starts at the top of the roof slab, 40 - 7 = 33, and runs down to the
        // floor at 118. Nothing is drawn above that slab, unlike in the other shapes, where the
        // wall goes up to the picture's edge.
        brickWall(p, QRectF(xf, ySof - s, 10, yPav - ySof + s));
        brickWall(p, QRectF(xf, ySof - s, 162 - xf, s));
    } else {
        brickWall(p, QRectF(xf, 0, 10, yPav));
        // The width grows by the same amount as the left edge moves out, so the slab still ends at
        // the right border: for a balcony it starts at 62 and is 58 + 42 = 100 wide.
        brickWall(p, QRectF(xf - (sbalzo > 0 ? sbalzo : 0), yPav, 162 - xf + sbalzo, s));
        brickWall(p, QRectF(xf - (ballatoio || balcone ? sbalzo : 0), ySof - s, 162 - xf + sbalzo, s));
    }
    brickWall(p, QRectF(xf, yPav + s, 10, 150 - yPav - s));
    // Window of the receiving room.
    p.setPen(QPen(kBlu, 1));
    p.setBrush(QColor(170, 210, 245));
    p.drawRect(QRectF(xf + 1, 62, 8, 36));

    // Parapet of the variant: none, open railing, closed parapet, high closed parapet.
    int parapetto = 0;
    // Variants become a parapet code: 0 none, 1 railing, 2 closed, 3 high closed. Gallery types 1
    // to 4 give 0 to 3, balcony types 1 to 4 give 1, 2, 3, 3, and terrace types 1 and 2 give 1 and
    // 2. A flat facade keeps 0.
    if (ballatoio)
        parapetto = v.tipo - 1;
    else if (balcone)
        parapetto = v.tipo == 1 ? 1 : v.tipo == 2 ? 2 : 3;
    else if (terrazza)
        parapetto = v.tipo;
    if (balcone && v.tipo == 4) // balcony with closed sides as well: a screen under the slab above
        brickWall(p, QRectF(xBordo, ySof, 4, 20));
    // The high parapet rises from the floor at 118 to 78 and the others to 92. Since the window
    // spans 62 to 98, the high one covers more of its height.
    const double altezza = parapetto == 3 ? 40 : 26;
    if (parapetto == 1) {
        p.setPen(QPen(kBlu, 1.4));
        p.drawLine(QPointF(xBordo + 2, yPav - altezza), QPointF(xf, yPav - altezza));
        for (double x = xBordo + 2; x < xf; x += 7)
            p.drawLine(QPointF(x, yPav), QPointF(x, yPav - altezza));
    } else if (parapetto >= 2) {
        brickWall(p, QRectF(xBordo, yPav - altezza, 5, altezza));
    }

    // Line of sight from a source in the street to the window.
    p.setPen(QPen(QColor(200, 60, 40), 1.2, Qt::DashLine));
    // Drawn after the walls and parapets so that the dashed line stays visible where it crosses
    // them.
    p.drawLine(QPointF(6, 146), QPointF(xf + 5, 80));
    drawLoudspeaker(p, QRectF(0, 128, 20, 20));
    return img;
}

QImage withoutPicture(const Entry& v) {
    // An empty picture frame, crossed out.
    QImage img = canvas(v.dimensione, QColor(240, 240, 240));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // A margin of 30 % on each side leaves the middle 40 % for the frame: in a 316 x 256 picture
    // it is 126.4 x 102.4, starting at (94.8, 76.8).
    const QRectF r = QRectF(QPointF(0, 0), v.dimensione)
                         .adjusted(v.dimensione.width() * 0.3, v.dimensione.height() * 0.3,
                                   -v.dimensione.width() * 0.3, -v.dimensione.height() * 0.3);
    p.setPen(QPen(QColor(150, 150, 150), 3));
    p.setBrush(Qt::white);
    p.drawRect(r);
    p.setBrush(QColor(190, 190, 190));
    // A mountain outline with two peaks, kept 4 pixels inside the frame so that its border stays
    // visible. It shares its grey brush with the sun drawn after it.
    QPainterPath monte;
    monte.moveTo(r.left() + 4, r.bottom() - 4);
    monte.lineTo(r.left() + r.width() * 0.4, r.top() + r.height() * 0.4);
    monte.lineTo(r.left() + r.width() * 0.6, r.top() + r.height() * 0.65);
    monte.lineTo(r.left() + r.width() * 0.75, r.top() + r.height() * 0.5);
    monte.lineTo(r.right() - 4, r.bottom() - 4);
    monte.closeSubpath();
    p.setPen(Qt::NoPen);
    p.drawPath(monte);
    p.drawEllipse(QPointF(r.right() - r.width() * 0.2, r.top() + r.height() * 0.25), 7, 7);
    p.setPen(QPen(QColor(190, 70, 60), 4, Qt::SolidLine, Qt::RoundCap));
    // The stroke overshoots the frame by 10 pixels at both corners and comes last, so it lies over
    // the mountain.
    p.drawLine(r.bottomLeft() + QPointF(-10, 10), r.topRight() + QPointF(10, -10));
    return img;
}

// The GIF placeholders are drawn without smoothing: a few flat colours.
QImage withoutJunctions(const Entry& v) {
    QImage img = canvas(v.dimensione, Qt::white);
    QPainter p(&img);
    // Half the side of the picture. The height is taken to be equal, since both arms of the cross
    // and the border are computed from this value alone.
    const double c = v.dimensione.width() / 2.0;
    p.setPen(QPen(QColor(170, 170, 170), 2, Qt::DashLine));
    p.setBrush(QColor(236, 236, 236));
    p.drawRect(QRectF(c - 11, 8, 22, 2 * c - 16));
    // The horizontal arm is filled, so it covers the vertical one where they meet, apart from the
    // gaps in its dashed outline.
    p.drawRect(QRectF(8, c - 11, 2 * c - 16, 22));
    p.setPen(QPen(QColor(150, 150, 150), 1));
    p.setBrush(Qt::NoBrush);
    // A one-pixel outline of width n - 1 covers pixels 0 to n - 1; with the full width its right
    // and bottom lines would fall outside the image.
    p.drawRect(QRectF(0, 0, 2 * c - 1, 2 * c - 1));
    return img;
}

QImage notAvailable(const Entry& v) {
    QImage img = canvas(v.dimensione, QColor(240, 240, 240));
    QPainter p(&img);
    const QSizeF d = v.dimensione;
    // Half the shorter side is the unit for the symbol, so it keeps its proportions in boxes of
    // any shape. At 240 x 180 it is 90, which puts the loudspeaker's origin at (93, 90) and runs
    // the stroke from (57, 144) to (183, 36).
    const double g = std::min(d.width(), d.height()) * 0.5;
    p.setPen(QPen(QColor(150, 150, 150), 3));
    p.setBrush(QColor(200, 200, 200));
    QPainterPath cono;
    const QPointF o(d.width() / 2 - g * 0.3, d.height() / 2);
    cono.moveTo(o + QPointF(-g * 0.35, -g * 0.15));
    cono.lineTo(o + QPointF(-g * 0.1, -g * 0.15));
    cono.lineTo(o + QPointF(g * 0.2, -g * 0.4));
    cono.lineTo(o + QPointF(g * 0.2, g * 0.4));
    cono.lineTo(o + QPointF(-g * 0.1, g * 0.15));
    cono.lineTo(o + QPointF(-g * 0.35, g * 0.15));
    cono.closeSubpath();
    p.drawPath(cono);
    p.setPen(QPen(QColor(190, 70, 60), 4));
    p.drawLine(QPointF(d.width() / 2 - g * 0.7, d.height() / 2 + g * 0.6),
               QPointF(d.width() / 2 + g * 0.7, d.height() / 2 - g * 0.6));
    return img;
}

QImage logo(const Entry& v) {
    QImage img = canvas(v.dimensione, Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double L = v.dimensione.width();
    // The drawing uses a 64-unit grid; both axes take their scale from the width, so the logo is
    // meant for square sizes.
    p.scale(L / 64.0, L / 64.0);
    QLinearGradient g(0, 0, 0, 64);
    g.setColorAt(0, QColor(0x1B, 0x3A, 0x6B));
    g.setColorAt(1, QColor(0x3E, 0x7C, 0xB1));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(QRectF(2, 2, 60, 60), 12, 12);
    // A "Z" whose middle stroke is a decaying wave.
    p.setPen(QPen(Qt::white, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(16, 16), QPointF(48, 16));
    p.drawLine(QPointF(16, 48), QPointF(48, 48));
    QPainterPath onda;
    onda.moveTo(46, 18);
    // Thirty steps follow the diagonal from (46, 18) to (18, 46), with a sine added to y. Its
    // amplitude falls from 5 at the start to 5 x exp(-2), about 0.7, at the end, so the wave
    // settles towards the lower bar.
    for (int i = 0; i <= 30; ++i) {
        const double s = i / 30.0;
        const double x = 46 - 28 * s, y = 18 + 28 * s + 5 * std::exp(-2 * s) * std::sin(s * 18);
        onda.lineTo(x, y);
    }
    p.setPen(QPen(QColor(255, 214, 120), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The gradient brush is still set from the tile. Without clearing it, drawPath would close the
    // open wave and fill its inside as well.
    p.setBrush(Qt::NoBrush);
    p.drawPath(onda);
    return img;
}

// Arrow heads whose tip lies where the drawings expect the axis end: the y
// arrow's shaft at x = 5 (the picture is placed 78 twips left of the axis),
// the x arrow's shaft at y = 26 (the picture is placed 400 twips above it).
QImage arrow(const Entry& v, bool x) {
    QImage img = canvas(v.dimensione, Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Coordinates are on a 32-unit grid. The half units put the shaft on the middle of a pixel at
    // that size: y = 26.5 is the centre of row 26, x = 5.5 that of column 5.
    p.scale(v.dimensione.width() / 32.0, v.dimensione.height() / 32.0);
    p.setPen(QPen(kBlu, 1.5));
    p.setBrush(kBlu);
    QPainterPath punta;
    if (x) {
        // The shaft ends at 26, inside the head that starts at 22, so no gap shows between them
        // and the line's blunt end does not reach the tip at 31.5.
        p.drawLine(QPointF(0, 26.5), QPointF(26, 26.5));
        punta.moveTo(31.5, 26.5);
        punta.lineTo(22, 22);
        punta.lineTo(22, 31);
    } else {
        p.drawLine(QPointF(5.5, 6), QPointF(5.5, 32));
        punta.moveTo(5.5, 0.5);
        punta.lineTo(1, 10);
        punta.lineTo(10, 10);
    }
    punta.closeSubpath();
    p.drawPath(punta);
    return img;
}

// Shared frame for the symbols, with the drawing function passed in. The tapping machine gets a
// box of full width and half height, centred vertically: on a 32 x 32 icon that is y = 8 to 24.
// The others get the whole tile.
QImage symbolPicture(const Entry& v, void (*disegna)(QPainter&, const QRectF&)) {
    QImage img = canvas(v.dimensione, Qt::transparent);
    QPainter p(&img);
    if (v.disegno == Disegno::MacchinaCalpestio) {
        const double h = v.dimensione.height() / 2.0;
        disegna(p, QRectF(0, h / 2, v.dimensione.width(), h));
    } else {
        disegna(p, QRectF(QPointF(0, 0), v.dimensione));
    }
    return img;
}

QImage button(const Entry& v) {
    QImage img = canvas(v.dimensione, Qt::transparent);
    QPainter p(&img);
    drawButtonSymbol(p, QRectF(QPointF(0, 0), v.dimensione), v.nome);
    return img;
}

QImage wobButton(const Entry& v) {
    // The premultiplied format suits painting with transparency; encodePicture converts the image
    // to plain ARGB32 before it is written as PNG. The size must remain kPulsanteWob, because
    // drawWobButton works in fixed pixels and does not scale.
    QImage img(v.dimensione, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    drawWobButton(p, v.nome);
    return img;
}

QImage toolbarBackground(const Entry& v) {
    QImage img = canvas(v.dimensione, Qt::white);
    QPainter p(&img);
    // The gradient runs from top to bottom only, so the columns are alike and a strip a few pixels
    // wide can be repeated sideways without a seam. Its end follows the height, which gives the 40
    // and 24 pixel versions the same range of colours.
    QLinearGradient g(0, 0, 0, v.dimensione.height());
    g.setColorAt(0, QColor(250, 250, 252));
    g.setColorAt(1, QColor(212, 219, 232));
    p.fillRect(img.rect(), g);
    return img;
}

QImage aboutBackground(const Entry& v) {
    // The product name over a decaying sound wave.
    QImage img = canvas(v.dimensione, Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = v.dimensione.width(), h = v.dimensione.height();
    QLinearGradient gradient(0, 0, 0, h);
    gradient.setColorAt(0, QColor(0x1B, 0x3A, 0x6B));
    gradient.setColorAt(1, QColor(0x3E, 0x7C, 0xB1));
    p.fillRect(img.rect(), gradient);
    QPainterPath onda;
    // One point every 2 pixels. The wave swings about y = 0.68 h, and its amplitude falls from 28
    // pixels at the left to 28 x exp(-2.2), about 3, at the right. The first point has to open the
    // path with moveTo, or the line would start from the origin.
    for (int x = 0; x <= w; x += 2) {
        const double t = x / w;
        const double y = h * 0.68 + 28 * std::exp(-2.2 * t) * std::sin(t * 38);
        if (x == 0)
            onda.moveTo(x, y);
        else
            onda.lineTo(x, y);
    }
    p.setPen(QPen(QColor(255, 255, 255, 140), 2));
    p.drawPath(onda);
    QFont titolo(QStringLiteral("DejaVu Sans"));
    // Sizes are set in pixels rather than points so that the text does not depend on the screen's
    // resolution. The text boxes are fixed in height and position, unlike the wave, which follows
    // the picture's size.
    titolo.setPixelSize(40);
    titolo.setBold(true);
    p.setFont(titolo);
    p.setPen(Qt::white);
    p.drawText(QRectF(16, 40, w - 32, 60), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("ZUMAROpro"));
    QFont motto(QStringLiteral("DejaVu Sans"));
    motto.setPixelSize(13);
    p.setFont(motto);
    p.setPen(QColor(220, 232, 245));
    p.drawText(QRectF(18, 96, w - 36, 24), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Acustica edilizia"));
    return img;
}

QImage loaderBackground(const Entry& v) {
    // White, with a band of level bars and the product name across the top.
    QImage img = canvas(v.dimensione, Qt::white);
    QPainter p(&img);
    const double w = v.dimensione.width();
    // The band is 2900 twips high, about 193 pixels; the rest of the picture stays white.
    const double banda = 2900 / 15.0;
    QLinearGradient g(0, 0, 0, banda);
    g.setColorAt(0, QColor(22, 37, 75));
    g.setColorAt(1, QColor(92, 122, 170));
    p.fillRect(QRectF(0, 0, w, banda), g);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(255, 255, 255, 90), 2));
    for (int i = 0; i < 21; ++i) {
        const double x = 40 + i * 20;
        // The remainder gives an irregular but repeatable row of heights between 20 and 109: the
        // first four bars are 20, 57, 94 and 41. Random values would change the file's bytes on
        // each run and defeat the caller's check for unchanged files.
        const double altezza = 20 + (i * 37 % 90);
        p.drawLine(QPointF(x, 2500 / 15.0), QPointF(x, 2500 / 15.0 - altezza));
    }
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(34);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(8, 40, w - 16, 80), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("ZUMAROpro"));
    return img;
}

} // namespace

// The table is built on the first call and kept until the program ends, so later calls return the
// same entries and references to them stay valid.
const std::vector<Entry>& pictureTable() {
    static const std::vector<Entry> tabella = buildTable();
    return tabella;
}

// Folders, relative to the program folder, that must exist even where the table writes nothing
// into them. Of these, only "immagine/sorgenti_rumore" also receives a drawn picture.
const std::vector<QString>& pictureFolders() {
    static const std::vector<QString> cartelle{
        QStringLiteral("immagine/Partizioni verticali (Rw)"),
        QStringLiteral("immagine/Dati in opera_Rw"),
        QStringLiteral("immagine/Strati aggiuntivi verticali (DRw)"),
        QStringLiteral("immagine/Partizioni orizzontali (Lnw)"),
        QStringLiteral("immagine/Dati in opera_Lnw"),
        QStringLiteral("immagine/Strati aggiuntivi orizzontali (DLw)"),
        QStringLiteral("immagine/Infissi"),
        QStringLiteral("immagine/Piccoli elementi (Dnew)"),
        QStringLiteral("immagine/intercapedine"),
        QStringLiteral("immagine/sorgenti_rumore"),
    };
    return cartelle;
}

QImage drawPicture(const Entry& v) {
    // The switch has no default, so a compiler can warn when a new Disegno value lacks a case.
    // Such a value would fall through to the null image at the end, which encodePicture turns into
    // an empty result and the caller into an error.
    switch (v.disegno) {
    case Disegno::Giunto:
    case Disegno::GiuntoFacciata:
        return drawJunction(v);
    case Disegno::FormaFacciata:
        return facadeShape(v);
    case Disegno::Senza:
        return withoutPicture(v);
    case Disegno::SenzaGiunti:
        return withoutJunctions(v);
    case Disegno::NonDisponibile:
        return notAvailable(v);
    case Disegno::Logo:
        return logo(v);
    case Disegno::FrecciaX:
        return arrow(v, true);
    case Disegno::FrecciaY:
        return arrow(v, false);
    case Disegno::Altoparlante:
        return symbolPicture(v, drawLoudspeaker);
    case Disegno::MacchinaCalpestio:
        return symbolPicture(v, drawTappingMachine);
    case Disegno::Microfono:
        return symbolPicture(v, drawMicrophone);
    case Disegno::Pulsante:
        return button(v);
    case Disegno::PulsanteWob:
        return wobButton(v);
    case Disegno::SfondoToolbar:
        return toolbarBackground(v);
    case Disegno::SfondoAbout:
        return aboutBackground(v);
    case Disegno::SfondoLoader:
        return loaderBackground(v);
    }
    return {};
}

QByteArray encodePicture(const QImage& immagine, const QString& percorso) {
    // The text after the last dot, in lower case, selects the encoder: "immagine/icone/Logo.ICO"
    // would give "ico". A path without a dot yields the whole path, matches no format and returns
    // empty.
    const QString estensione = percorso.section(QLatin1Char('.'), -1).toLower();
    if (immagine.isNull())
        return {};
    // GIF goes through the project's own encoder because Qt's image plugin for that format only
    // reads.
    if (estensione == QStringLiteral("gif"))
        return encodeGif(immagine);
    QByteArray formato;
    QImage daScrivere = immagine;
    if (estensione == QStringLiteral("jpg")) {
        formato = "jpeg";
        // RGB32 drops the alpha channel, which JPEG cannot store. The BMP files are treated alike,
        // while icons and PNG files keep their transparency through ARGB32.
        daScrivere = immagine.convertToFormat(QImage::Format_RGB32);
    } else if (estensione == QStringLiteral("bmp")) {
        formato = "bmp";
        daScrivere = immagine.convertToFormat(QImage::Format_RGB32);
    } else if (estensione == QStringLiteral("ico") || estensione == QStringLiteral("png")) {
        formato = estensione.toLatin1();
        daScrivere = immagine.convertToFormat(QImage::Format_ARGB32);
    } else {
        return {};
    }
    QByteArray dati;
    QBuffer buffer(&dati);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, formato);
    if (formato == "jpeg")
        writer.setQuality(95);
    // A write can fail when the Qt plugin for the format is not available, as may happen with ICO.
    // Returning empty rather than the partial buffer keeps a damaged picture from being saved.
    if (!writer.write(daScrivere))
        return {};
    return dati;
}

} // namespace immagini
