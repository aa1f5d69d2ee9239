// The 3D box of a calculation window: the scene built from the window's
// geometry and each frame drawn by the software renderer, labels on top.
#include "platform/ui/messagebox.h"
#include "platform/ui/numbers.h"
#include "qex/vista3d/disegno3d.h"
#include "qex/window/formcalcolo.h"
#include "qex/window/vistastanza.h"
#include "righe/qex.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QRadioButton>

#include <algorithm>

namespace qex::window {

namespace {

// The view's background, on which the labels stand.
constexpr uint32_t kSfondo3d = 0xFF000000;

struct Etichetta {
    int x, y;
    QString testo;
    uint32_t colore;
};

} // namespace

QRect PostoLibero(QRect testo, std::vector<QRect>& occupati, QSize area,
                  const std::function<bool(const QRect&)>& suDisegno) {
    // Labels anchored near one another (a dimension at the source's foot) would
    // print over each other, and a label over the building cannot be read: a
    // label that meets one already placed or the drawing moves to the nearest
    // line free of both, within the picture.
    const int passo = testo.height();
    const QRect partenza = testo;
    // The nearest free place, a line below before a line above.
    for (int n = 0; n < 20; ++n) {
        for (int direzione : {1, -1}) {
            testo = partenza.translated(0, direzione * n * passo);
            const bool libero = std::none_of(occupati.begin(), occupati.end(),
                                             [&](const QRect& r) { return r.intersects(testo); }) &&
                                !(suDisegno && suDisegno(testo));
            if (libero && testo.bottom() < area.height() && testo.top() >= 0) {
                occupati.push_back(testo);
                return testo;
            }
        }
    }
    occupati.push_back(partenza);
    return partenza;
}

void FormCalcolo::DisegnaScena3d() {
    // Nothing to build into before the view is set up.
    if (!PictureStanza || Renderer3d.CameraRange().Count == 0)
        return;
    if (Facciata_()) {
        const QFontMetrics fm(PictureStanza->font());
        qex::v3d::Etichette3d etichette{
            [fm](const std::string& t) { return float(fm.horizontalAdvance(QString::fromStdString(t))); },
            [fm](const std::string&) { return float(fm.height()); },
            [](float v) { return ui::singleText(v).toStdString(); },
            testoRiga(riga::kEtichettaVistaSorgente, "Sorgente").toStdString(),
            testoRiga(riga::kEtichettaVistaFacciata, "Pos. facciata").toStdString()};
        const qex::v3d::Facciata3d f{Facciata.AltezzaEdificio,    Facciata.LarghezzaEdificio,
                                     Facciata.ProfonditaEdificio, Facciata.AltezzaSorgente,
                                     Facciata.DistanzaSorgente,   Facciata.ScostamentoSorgente,
                                     Facciata.AltezzaRicevitore,  Facciata.ScostamentoRicevitore};
        Vista3dDisegnabile = qex::v3d::DisegnaFacciata(Renderer3d, f, etichette, Vista.m_OFFSET_ALTEZZA);
    } else {
        Vista3dDisegnabile = qex::v3d::DisegnaAmbientiAdiacenti(
            Renderer3d, verticale_, ScostamentoPianta, ScostamentoLaterale,
            {LunghezzaAmbiente[1], LarghezzaAmbiente[1], AltezzaAmbiente[1]},
            {LunghezzaAmbiente[2], LarghezzaAmbiente[2], AltezzaAmbiente[2]});
    }
}

void FormCalcolo::collegaVista3d() {
    Renderer3d.onError = [this](int n) {
        ui::msgBox(QString::fromStdString(g3d::sceneErrorText(n)), ui::MsgButtons::OkOnly,
                   ui::MsgIcon::Critical, ui::kProductTitle, this);
    };
    PictureStanza->altezzaCambiata = [this] { DisegnaScena3d(); };
    PictureStanza->disegna = [this](QPainter& p, const qex::Vista3d& v) {
        DisegnaVista3d(p, PictureStanza->size(), v, 1.0);
    };
}

void FormCalcolo::DisegnaVista3d(QPainter& p, QSize dim, const qex::Vista3d& v, double scala) {
    if (dim.isEmpty() || Renderer3d.CameraRange().Count == 0)
        return;
    Renderer3d.OrbitRadius = v.OrbitRadius;
    Renderer3d.OrbitLongitude = v.OrbitLongitude;
    Renderer3d.OrbitLatitude = v.OrbitLatitude;
    g3d::RasterImage quadro(dim.width(), dim.height());
    std::vector<Etichetta> etichette;
    quadro.textHook = [&etichette](g3d::RasterImage&, int x, int y, const std::string& t, uint32_t c) {
        etichette.push_back({x, y, QString::fromStdString(t), c});
    };
    const bool intero = qex::v3d::Ridisegna3d(Renderer3d, quadro, kSfondo3d);
    const QImage img(reinterpret_cast<const uchar*>(quadro.pixels().data()), quadro.width(), quadro.height(),
                     QImage::Format_ARGB32);
    p.drawImage(0, 0, img);
    // The labels in the view's font, as large against the picture at any scale.
    QFont carattere = PictureStanza->font();
    carattere.setPixelSize(std::max(1, qRound(QFontInfo(PictureStanza->font()).pixelSize() * scala)));
    p.setFont(carattere);
    if (!Vista3dDisegnabile || !intero) {
        // The rest of the window goes on; the view says why it is blank.
        p.setPen(Qt::white);
        const int margine = qRound(8 * scala);
        p.drawText(QRect(QPoint(0, 0), dim).adjusted(margine, margine, -margine, -margine),
                   Qt::AlignCenter | Qt::TextWordWrap, M(riga::kVista3dNonDisegnabile));
        return;
    }
    const QFontMetrics fm(p.font());
    std::vector<QRect> occupati;
    // Whether a label's place holds any of the drawing (a pixel other than the background).
    const auto suDisegno = [&quadro](const QRect& r) {
        const QRect dentro = r.intersected(QRect(0, 0, quadro.width(), quadro.height()));
        for (int y = dentro.top(); y <= dentro.bottom(); ++y)
            for (int x = dentro.left(); x <= dentro.right(); ++x)
                if (quadro.pixel(x, y) != kSfondo3d)
                    return true;
        return false;
    };
    for (const Etichetta& e : etichette) {
        p.setPen(QColor::fromRgb(e.colore));
        const QRect posto = PostoLibero(QRect(e.x, e.y, fm.horizontalAdvance(e.testo), fm.height()), occupati,
                                        dim, suDisegno);
        p.drawText(posto, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, e.testo);
    }
}

QImage FormCalcolo::ImmagineVista3d(double scala) {
    if (!PictureStanza || PictureStanza->size().isEmpty())
        return {};
    const QSize dim = PictureStanza->size() * scala;
    QImage img(dim, QImage::Format_RGB32);
    img.fill(Qt::black);
    {
        QPainter p(&img);
        DisegnaVista3d(p, dim, Vista, scala);
    }
    // As large on the page as the view on a 96 dpi screen, `scala` times as fine.
    const int puntiMetro = qRound(96 / 0.0254 * scala);
    img.setDotsPerMeterX(puntiMetro);
    img.setDotsPerMeterY(puntiMetro);
    return img;
}

} // namespace qex::window
