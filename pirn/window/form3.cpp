/*
 * Turns the spectra of the calculation state into line segments and draws them with a legend and
 * level captions. CalcolaGraficoPercorsi does the arithmetic without touching the window: it
 * settles the level limits, then the captions, then six curves mapped to fixed drawing heights.
 * DisegnaGraficoPercorsi puts the captions on the labels and gives the canvas its own copy of the
 * graph, so repaints do not read the state again. The first drawing takes SpettroGrafico as it
 * stands when the window opens; a click on Check3 refills it from SpettroRisultato and draws
 * again.
 */
#include "pirn/window/form3.h"
#include "righe/pirn.h"

#include "platform/runtime/rounding.h"
#include "platform/ui/controlli.h"
#include "platform/ui/numbers.h"
#include "platform/ui/twips.h"

#include <QCheckBox>
#include <QLabel>

namespace pirn::window {

using engine::kBande;
using engine::StatoCalcolo;

namespace {

// Lines between consecutive bands above 0; missing bands are bridged.
template <typename Spettro> std::vector<QLineF> linee(const Spettro& v, const GraficoPercorsi& g) {
    // x is the band index and y the mapped level. With bands 2 and 4 above 0 and band 3 at 0, one
    // line runs from x = 2 to x = 4; a single band above 0 gives no line.
    std::vector<QLineF> r;
    int precedente = -1;
    for (int b = 0; b < kBande; ++b) {
        // Written as a negation so that a NaN is skipped too; v[b] <= 0 would let it through.
        if (!(v[b] > 0))
            continue;
        if (precedente >= 0)
            r.emplace_back(precedente, g.y(v[precedente]), b, g.y(v[b]));
        precedente = b;
    }
    return r;
}

// The canvas, the level captions and the band captions are all placed from these four values, so
// they move together.
constexpr int kLarghezzaGrafico = 6000, kAltezzaGrafico = 4050; // twips
constexpr int kSinistraGrafico = 720, kAltoGrafico = 240;

} // namespace

// Without autoscala the limits stay at the 10 and 80 that GraficoPercorsi starts with, whatever
// the data.
GraficoPercorsi CalcolaGraficoPercorsi(const StatoCalcolo& s, bool autoscala) {
    GraficoPercorsi g;
    const auto& r = s.SpettroGrafico;
    auto riferimento = [&s](int j) {
        return s.CurvaRiferimento[j] + static_cast<double>(s.TraslazioneRiferimento);
    };
    if (autoscala) {
        // Band 10 is a fit start because it lies in the range 3 to 18 that counts in any case, so
        // no artificial limit can survive the loop.
        double massimo = r[10], minimo = r[10];
        // Every band a curve is drawn at counts, the outer ones too, so no curve leaves the graph.
        for (int b = 0; b < kBande; ++b) {
            // Bands 3 to 18 are the ones under the reference curve. There the result counts even
            // at 0 or below, though linee draws nothing for it: one band at 0 brings the minimum
            // down to 0.
            if ((b >= 3 && b <= 18) || r[b] > 0) {
                massimo = std::max<double>(massimo, r[b]);
                minimo = std::min<double>(minimo, r[b]);
            }
            for (const auto* p : {&s.SpettroDd, &s.SpettroDf, &s.SpettroFd, &s.SpettroFf}) {
                if ((*p)[b] > 0) {
                    massimo = std::max(massimo, (*p)[b]);
                    minimo = std::min(minimo, (*p)[b]);
                }
            }
        }
        for (int j : {0, 14}) {
            massimo = std::max(massimo, riferimento(j));
            minimo = std::min(minimo, riferimento(j));
        }
        g.massimo = massimo;
        g.minimo = minimo;
    }
    // Equal limits would make GraficoPercorsi::y divide by zero. This has to come before the first
    // call of g.y.
    if (g.minimo == g.massimo)
        g.massimo += 1;
    // Eight levels divide the span into seven equal steps: limits 20 and 55 give 20, 25, 30 up to
    // 55. Captions are whole numbers while the lines keep their exact height, so a caption can be
    // up to half a dB off its grid line.
    for (int i = 0; i < 8; ++i)
        g.livelli[i] = ui::numberText(runtime::roundHalfEven(g.minimo + i * (g.massimo - g.minimo) / 7));

    CurvaPercorsi& rif = g.curve[0];
    rif.colore = Qt::black;
    // Fifteen segments join sixteen points, so CurvaRiferimento needs entries 0 to 15. Entry 0 is
    // drawn at band 3 and entry 15 at band 18.
    for (int j = 0; j < 15; ++j)
        rif.linee.emplace_back(j + 3, g.y(riferimento(j)), j + 4, g.y(riferimento(j + 1)));
    // Array order is drawing order, so later curves cover earlier ones. Fd comes before Df;
    // colours, widths and styles are repeated in the legend of Form3's constructor and must be
    // changed in both places.
    g.curve[1] = {QColor(0x00, 0x00, 0xFF), 2, ui::DrawStyle::Solid, linee(r, g)};
    g.curve[2] = {QColor(0xFF, 0x00, 0x00), 1, ui::DrawStyle::Solid, linee(s.SpettroDd, g)};
    g.curve[3] = {QColor(0x00, 0xFF, 0xFF), 1, ui::DrawStyle::Dot, linee(s.SpettroFd, g)};
    g.curve[4] = {QColor(0x00, 0xFF, 0x00), 1, ui::DrawStyle::DashDot, linee(s.SpettroDf, g)};
    g.curve[5] = {QColor(0xFF, 0x00, 0xFF), 1, ui::DrawStyle::DashDotDot, linee(s.SpettroFf, g)};
    return g;
}

void Form3::nominaControlli() {
    using ui::nomina;
    nomina(Picture1, "Picture1");
    nomina(Check3, "Check3");
    for (std::size_t i = 0; i < Label16.size(); ++i)
        nomina(Label16[i], "Label16", static_cast<int>(i));
    nomina(Label41, "Label41");
    nomina(Label42, "Label42");
    nomina(Label43, "Label43");
    nomina(Label44, "Label44");
    nomina(Label1, "Label1");
    nomina(Label2, "Label2");
    nomina(Picture6, "Picture6");
    nomina(Picture7, "Picture7");
}
// st is kept by reference and read again at each Check3 click, so it must outlive the window.
Form3::Form3(const dao::MessageTable& m, StatoCalcolo& st, QWidget* parent) : QDialog(parent), st_(st) {
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(m(riga::kVisualizzaRisultatiPercorsi));
    setModal(false);
    // Closing deletes the window, so it has to be created with new, and a pointer kept to it
    // dangles afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    ui::resizeTwips(this, 9600, 5400);
    if (parent)
        QObject::connect(this, &QDialog::finished, parent, [parent] { parent->activateWindow(); });

    Picture1 = new ui::Canvas(this);
    Picture1->setBackColor(Qt::white);
    ui::placeTwips(Picture1, kSinistraGrafico, kAltoGrafico, kLarghezzaGrafico, kAltezzaGrafico);
    // Level captions at the heights of 10 .. 80 dB on the fixed scale.
    for (int i = 0; i < 8; ++i) {
        // The canvas covers levels 0 to 90 from bottom to top. i = 0 stands for 10: 240 + 4050 *
        // 80 / 90 = 3840; i = 7 stands for 80 and gives 690. Multiplying first keeps the integer
        // division exact.
        const int y = kAltoGrafico + kAltezzaGrafico * (90 - 10 * (i + 1)) / 90;
        Label16[i] = new QLabel(this);
        Label16[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        ui::placeTwips(Label16[i], 60, y - 120, kSinistraGrafico - 120, 240);
    }
    const std::array<const char*, 7> bande = {"63", "125", "250", "500", "1000", "2000", "4000"};
    for (int k = 0; k < 7; ++k) {
        auto* l = new QLabel(QString::fromLatin1(bande[k]), this);
        l->setAlignment(Qt::AlignCenter);
        // Every third band gets a caption, starting at band 1: "63" is centred at 720 + 6000 * 1 /
        // 20 = 1020 and "125", band 4, at 1920.
        const int x = kSinistraGrafico + kLarghezzaGrafico * (1 + 3 * k) / 20;
        ui::placeTwips(l, x - 300, kAltoGrafico + kAltezzaGrafico + 30, 600, 240);
    }
    auto* frequenza = new QLabel(m(riga::kFrequenzaHz), this);
    frequenza->setAlignment(Qt::AlignCenter);
    ui::placeTwips(frequenza, kSinistraGrafico, kAltoGrafico + kAltezzaGrafico + 270, kLarghezzaGrafico, 240);
    auto* dB = new QLabel(QStringLiteral("[dB]"), this);
    ui::placeTwips(dB, 60, 0, 600, 240);

    Check3 = new QCheckBox(QStringLiteral("Autoscala"), this);
    ui::placeTwips(Check3, 6960, 4560, 2500, 285);
    QObject::connect(Check3, &QCheckBox::clicked, this, [this] { Check3_Click(); });

    // Legend: a sample of each line and its caption.
    struct Voce {
        // Addresses of the pointers to fill, so that the loop below can set the members while it
        // builds the rows.
        QLabel** etichetta;
        QWidget** campione;
        const char* testo;
        QColor colore;
        int larghezza;
        ui::DrawStyle stile;
    };
    // These four samples are never hidden, so no member keeps them; the locals only give the loop
    // somewhere to write.
    QWidget* campioneRif = nullptr;
    QWidget *c41 = nullptr, *c43 = nullptr, *c44 = nullptr;
    const Voce voci[] = {
        {&Label42, &campioneRif, "Curva di rif.", Qt::black, 1, ui::DrawStyle::Solid},
        {&Label41, &c41, "R'", QColor(0, 0, 0xFF), 2, ui::DrawStyle::Solid},
        {&Label43, &c43, "RDd", QColor(0xFF, 0, 0), 1, ui::DrawStyle::Solid},
        {&Label1, &Picture6, "RFd", QColor(0, 0xFF, 0xFF), 1, ui::DrawStyle::Dot},
        {&Label44, &c44, "RDf", QColor(0, 0xFF, 0), 1, ui::DrawStyle::DashDot},
        {&Label2, &Picture7, "RFf", QColor(0xFF, 0, 0xFF), 1, ui::DrawStyle::DashDotDot},
    };
    int y = 360;
    for (const Voce& v : voci) {
        auto* campione = new ui::Canvas(this);
        // A unit square with y pointing up, so the sample line at 0.5 runs through the middle of
        // the box.
        campione->setScale(ui::UserScale{0, 1, 1, -1});
        // Colour, width and style are captured by value because the canvas keeps the drawing after
        // voci has gone.
        campione->setDrawing([c = v.colore, w = v.larghezza, s = v.stile](ui::CanvasPainter& p) {
            p.setDrawWidth(w);
            p.setDrawStyle(s);
            p.line(0.05, 0.5, 0.95, 0.5, c);
        });
        ui::placeTwips(campione, 6960, y, 600, 240);
        auto* l = new QLabel(QString::fromUtf8(v.testo), this);
        ui::placeTwips(l, 7680, y, 1800, 240);
        *v.etichetta = l;
        *v.campione = campione;
        y += 420;
    }
    nominaControlli();
    InitMess(m);
    // Comes last: it writes to the legend and level labels and reads Check3, all of which must
    // exist.
    DisegnaGraficoPercorsi();
}

// Replaces the built-in texts of these two controls; the path symbols are set by mode in
// DisegnaGraficoPercorsi.
void Form3::InitMess(const dao::MessageTable& m) {
    Check3->setText(m(riga::kAutoscala));
    Label42->setText(m(riga::kCurvaRif));
}

// Rebuilds captions and graph from the current state; a mode outside the three tested leaves the
// path captions as they were.
void Form3::DisegnaGraficoPercorsi() {
    const bool amb = st_.ModoCalcolo == engine::Modo::Ambienti;
    if (amb) {
        Label41->setText(QStringLiteral("R'"));
        Label43->setText(QStringLiteral("RDd"));
        Label44->setText(QStringLiteral("RDf"));
    } else if (st_.ModoCalcolo == engine::Modo::Facciata) {
        Label41->setText(QStringLiteral("D2m,nT"));
        Label43->setText(QStringLiteral("RDd"));
        Label44->setText(QStringLiteral("RDf"));
    } else if (st_.ModoCalcolo == engine::Modo::Calpestio) {
        Label41->setText(QStringLiteral("L'n"));
        Label43->setText(QStringLiteral("LnDd"));
        Label44->setText(QStringLiteral("LnDf"));
    }
    // Hides the legend entries alone; the Fd and Ff curves are still drawn wherever they have
    // bands above 0. The casts give the list one element type, without which it would not compile.
    for (QWidget* w : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(Label2), Picture6, Picture7})
        w->setHidden(!amb);

    GraficoPercorsi g = CalcolaGraficoPercorsi(st_, Check3->isChecked());
    // Has to precede the move of g into the drawing below.
    for (int i = 0; i < 8; ++i)
        Label16[i]->setText(g.livelli[i]);
    // Origin 0, top 90, 20 wide and 90 high with y pointing up. GraficoPercorsi::y maps the
    // minimum to 10 and the maximum to 80 in either mode, so this scale and the grid stay fixed
    // and autoscaling changes just the captions and the curves.
    Picture1->setScale(ui::UserScale{0, 90, 20, -90});
    Picture1->setDrawing([g = std::move(g)](ui::CanvasPainter& p) {
        p.setDrawWidth(1);
        p.setDrawStyle(ui::DrawStyle::Solid);
        for (int x = 1; x <= 19; ++x)
            p.line(x, 0, x, 100, Qt::black);
        for (int y = 10; y <= 80; y += 10)
            p.line(0, y, 20, y, Qt::black);
        for (const CurvaPercorsi& c : g.curve) {
            p.setDrawWidth(c.larghezza);
            p.setDrawStyle(c.stile);
            for (const QLineF& l : c.linee)
                p.line(l.x1(), l.y1(), l.x2(), l.y2(), c.colore);
        }
    });
}

void Form3::Check3_Click() {
    // The drawing reads SpettroGrafico, so the refill must come first.
    st_.ImpostaSpettroGrafico(st_.SpettroRisultato);
    DisegnaGraficoPercorsi();
}

} // namespace pirn::window
