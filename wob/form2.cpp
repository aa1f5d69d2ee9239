/*
 * Shows one spectrum of band values as a table and a chart, and in the results view adds the
 * shifted reference curve and the index. The caller sets TipoGrafico and TipoIndice in the shared
 * Module1 and then calls apriVista, which stores the values there, writes the table and captions
 * and ends in grafico. That step has CalcolaScala choose the axis and gives the canvas a closure
 * that runs DisegnaGrafico. A value of 0 stands for a band without data throughout, so it leaves
 * an empty cell and a gap in the curve. The copied text is read back from the table's controls, so
 * it follows the view last opened.
 */
#include "wob/form2.h"
#include "righe/wob.h"

#include "common/moduletoolbarcolor.h"
#include "platform/ui/canvas.h"
#include "platform/ui/events.h"
#include "platform/ui/numbers.h"
#include "platform/ui/toolbar.h"
#include "wob/esporta.h"
#include "wob/icone.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>

#include <cmath>

namespace wob {

namespace {

// Shared by the captions and the reference curve, while kCurva is kept for the spectrum itself.
const QColor kTestoNormale(22, 37, 75);
const QColor kCurva(169, 3, 132);
// One label for every third band: 63 Hz is band 1, 125 Hz band 4 and 4000 Hz band 19.
// posizionaEtichette places them by the same rule, 1 + 3k.
constexpr int kEtichetteFrequenza[7] = {63, 125, 250, 500, 1000, 2000, 4000};
constexpr double kMargineBanda = 0.5; // room left and right of the first and last band, in bands

// The index, its terms and the reference curve are whole decibels, in the table's language.
QString intero(const Module1& m, double v) {
    return ui::formatValue(v, 0, m.Lingua());
}

// Ci,50-2500 needs the 50..80 Hz bands: "n.c." (not calculated) without them.
QString ci50_2500(const Module1& m) {
    return m.TermineCi50_2500 ? intero(m, *m.TermineCi50_2500) : QStringLiteral("n.c.");
}

} // namespace

// Finds the extremes of what will be drawn, then widens them to a readable axis of seven steps and
// eight labels. The result has max above min, which DisegnaGrafico needs because it divides by
// their difference.
ScalaGrafico CalcolaScala(const std::array<double, kBande>& valori, bool risultati, const Module1& m,
                          bool autoscale) {
    ScalaGrafico s;
    double max = valori[6];
    double min = valori[6];
    for (double v : valori) {
        // An empty band must not pull the axis down to 0.
        if (v == 0)
            continue;
        max = std::max(max, v);
        min = std::min(min, v);
    }
    if (risultati) {
        // Only the two ends of the 16-point reference curve are looked at. That covers the whole
        // curve as long as it rises or falls steadily between them; a curve with a peak inside
        // would need every point tested.
        for (double r : {m.CurvaValutazione[0] + double(m.TraslazioneCurva),
                         m.CurvaValutazione[15] + double(m.TraslazioneCurva)}) {
            max = std::max(max, r);
            min = std::min(min, r);
        }
    }
    // A flat spectrum still needs a range. With every band at 50 the maximum becomes 51, and the
    // search below settles on a step of 0.2 and an axis from 50 to 51.4.
    if (max == min)
        max = min + 1;
    // The fixed scale replaces whatever was found above and still passes through the search: from
    // 10, a step of 5 reaches only 45, while 10 reaches 80 exactly.
    if (!autoscale) {
        min = 10;
        max = 80;
    }
    // Seven equal steps of a round size (1, 2, 2.5 or 5 times a power of ten) from a multiple
    // of the step: the smallest such that holds every value, so the axis reads 10, 20 .. 80.
    double passo = 0;
    double basso = min;
    // Candidates grow from 0.001 to 5000000, so the first that fits is the smallest. For values
    // from 23.4 to 61.2 a step of 5 starts at 20 and ends at 55, too short; a step of 10 gives 20
    // to 90. The break leaves the inner loop, and the test on passo then stops the outer one.
    for (int e = -3; e <= 6 && passo == 0; ++e)
        for (const double b : {1.0, 2.0, 2.5, 5.0}) {
            const double p = b * std::pow(10.0, e);
            // The small addition keeps a minimum that is already a multiple of the step in place:
            // 0.3 / 0.1 comes out just under 3 in binary, and a bare floor would start the axis
            // one step too low.
            const double inizio = std::floor(min / p + 1e-9) * p;
            if (inizio + 7 * p >= max - 1e-9 * p) {
                passo = p;
                basso = inizio;
                break;
            }
        }
    if (passo == 0) // beyond any level the program shows: the plain seven steps
        passo = (max - min) / 7;
    s.min = basso;
    s.max = basso + 7 * passo;
    // Rounding to six decimals does not touch the smallest step tried, 0.001.
    for (int k = 0; k < 8; ++k) {
        // Whole multiples of the step, free of the sum's binary remainders (0.30000000000000004).
        s.etichette[static_cast<std::size_t>(k)] = std::round((basso + passo * k) * 1e6) / 1e6;
    }
    return s;
}

void DisegnaGrafico(ui::CanvasPainter& g, const std::array<double, kBande>& valori, bool risultati,
                    const Module1& m, const ScalaGrafico& scala) {
    // Maps scala.min to 10 and scala.max to 80 on the canvas, whatever the unit, so the eight
    // labels and the horizontal grid lines can stay at fixed heights. On an axis from 20 to 90 the
    // factor is 1 and a value of 55 is drawn at 45.
    const double f = 70.0 / (scala.max - scala.min);
    auto y = [&](double v) { return f * v - f * scala.max + 80.0; };
    g.setDrawWidth(1);
    // The grid comes first so that the curves are painted over it.
    for (int x = 1; x <= 19; ++x)
        g.line(x, 0, x, 90, QColor(224, 224, 224));
    for (int yy = 10; yy <= 80; yy += 10)
        g.line(-kMargineBanda, yy, 20 + kMargineBanda, yy, QColor(233, 233, 233));
    if (risultati) {
        const double s = m.TraslazioneCurva;
        // The reference curve covers 16 of the 21 bands: its point 0 belongs to band 3 (100 Hz)
        // and its point 15 to band 18 (3150 Hz), hence the offset of 3.
        for (int i = 0; i < 15; ++i)
            g.line(i + 3, y(m.CurvaValutazione[i] + s), i + 4, y(m.CurvaValutazione[i + 1] + s),
                   kTestoNormale);
    }
    g.setDrawWidth(2);
    // A segment needs a value at both ends, so a missing band interrupts the line instead of
    // drawing it down to the bottom.
    for (int i = 0; i < 20; ++i)
        if (valori[i] != 0 && valori[i + 1] != 0)
            g.line(i, y(valori[i]), i + 1, y(valori[i + 1]), kCurva);
    g.setDrawWidth(6);
    // Every band on the curve is marked, the last (5000 Hz) too.
    for (int i = 0; i <= 20; ++i) {
        // The index tests come before the array reads and keep the first and last band inside the
        // array. A band with no neighbour on either side gets no mark and appears in the table
        // alone.
        const bool prima = i > 0 && valori[i - 1] != 0, dopo = i < 20 && valori[i + 1] != 0;
        if (valori[i] != 0 && (prima || dopo))
            g.pset(i, y(valori[i]), kCurva);
    }
}

// Holds references to the state and the export services, so both must outlive the window. Naming,
// colouring and ImpostaTesti come after the controls are made, because they work on existing ones.
Form2::Form2(Module1& stato, ZumaroCommonModule::ExportServices& servizi, QWidget* parent)
    : QWidget(parent, Qt::Window), m_(stato), servizi_(servizi) {
    setWindowTitle(QStringLiteral("ZUMAROpro"));
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(240, 240, 240));
    setPalette(p);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 6);
    auto* bar = new QToolBar(this);
    bar->setIconSize(QSize(44, 32));
    v->addWidget(bar);
    Toolbar1 = std::make_unique<ui::ToolbarButtons>(bar);
    // Tips, captions and titles come from the message table (ImpostaTesti).
    Toolbar1->add(QStringLiteral("excel"), iconaToolbar(Icona::Excel), QString());
    Toolbar1->add(QStringLiteral("copia"), iconaToolbar(Icona::Copia), QString());
    // Positions count from 1 in the order the buttons were added: 1 is Excel, 2 is copy.
    // Toolbar1_ButtonClick, ImpostaTesti and apriVista rely on that order.
    Toolbar1->onButtonClick([this](int i) { Toolbar1_ButtonClick(i); });

    auto* h = new QHBoxLayout;
    h->setContentsMargins(8, 0, 8, 0);
    v->addLayout(h);
    Frame1 = new QGroupBox(this);
    auto* g = new QGridLayout(Frame1);
    g->setVerticalSpacing(2);
    Label1 = new QLabel(QStringLiteral("f [Hz]"), Frame1);
    Label2 = new QLabel(QStringLiteral("Ri [dB]"), Frame1);
    g->addWidget(Label1, 0, 0);
    g->addWidget(Label2, 0, 1);
    for (int b = 0; b < kBande; ++b) {
        auto* l = new QLabel(testoBanda(b), Frame1);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Label3.set(b, l);
        g->addWidget(l, b + 1, 0);
        auto* e = new QLineEdit(Frame1);
        e->setReadOnly(true);
        e->setFixedWidth(64);
        e->setAlignment(Qt::AlignRight);
        Text1.set(b, e);
        g->addWidget(e, b + 1, 1);
    }
    h->addWidget(Frame1);

    auto* destra = new QVBoxLayout;
    h->addLayout(destra, 1);
    // This area has no layout of its own: posizionaEtichette places the canvas and the axis labels
    // by hand at each resize.
    area_ = new QWidget(this);
    area_->setMinimumSize(560, 420);
    Picture1 = new ui::Canvas(area_);
    Picture1->setBackColor(Qt::white);
    // Half a band of room each side: the 50 Hz and 5000 Hz points are drawn whole.
    Picture1->setScale(ui::UserScale::fromCorners(-kMargineBanda, 90, 20 + kMargineBanda, 0));
    for (int k = 0; k < 8; ++k) {
        auto* l = new QLabel(QString::number(10 + 10 * k), area_);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Label16.set(k, l);
    }
    for (int k = 0; k < 7; ++k) {
        auto* l = new QLabel(QString::number(kEtichetteFrequenza[k]), area_);
        l->setAlignment(Qt::AlignCenter);
        Label17.set(k, l);
    }
    Label4 = new QLabel(QStringLiteral("[dB]"), area_);
    Label18 = new QLabel(area_);
    Label18->setAlignment(Qt::AlignCenter);
    destra->addWidget(area_, 1);
    Check1 = new QCheckBox(this);
    // Set before the connection below, so restoring the stored choice does not trigger a redraw
    // while the window is still being built.
    Check1->setChecked(m_.ScalaAutomatica);
    connect(Check1, &QCheckBox::toggled, this, [this](bool automatica) {
        m_.ScalaAutomatica = automatica;
        grafico();
    });
    destra->addWidget(Check1);

    Frame5 = new QGroupBox(this);
    auto* g5 = new QGridLayout(Frame5);
    // The three symbols share one grid cell; apriVista leaves just the one for the index type
    // visible.
    for (int i = 0; i < 3; ++i) {
        auto* img = new QLabel(simboloIndice(i), Frame5);
        img->setTextFormat(Qt::RichText);
        QFont fi(QStringLiteral("Verdana"));
        fi.setPointSizeF(15.75);
        fi.setBold(true);
        img->setFont(fi);
        Image1.set(i, img);
        g5->addWidget(img, 0, 0);
    }
    Label12 = new QLabel(QStringLiteral("84"), Frame5);
    QFont f12(QStringLiteral("Verdana"));
    f12.setPointSizeF(15.75);
    f12.setBold(true);
    Label12->setFont(f12);
    g5->addWidget(Label12, 0, 1);
    Label6 = new QLabel(QStringLiteral("C="), Frame5);
    Label7 = new QLabel(QStringLiteral("Ctr="), Frame5);
    g5->addWidget(Label6, 0, 2);
    g5->addWidget(Label7, 0, 3);
    Label11 = new QLabel(Frame5);
    g5->addWidget(Label11, 1, 0, 1, 4);
    g5->setColumnStretch(4, 1);
    Frame5->hide();
    destra->addWidget(Frame5);

    // Walks the children that exist at this moment, so a label, box or check box created after
    // this loop would keep the default text colour.
    for (QWidget* w : findChildren<QWidget*>())
        if (qobject_cast<QLabel*>(w) || qobject_cast<QGroupBox*>(w) || qobject_cast<QCheckBox*>(w)) {
            QPalette pw = w->palette();
            pw.setColor(QPalette::WindowText, kTestoNormale);
            w->setPalette(pw);
        }
    // controllo finds controls by these names, so they have to agree with kControlliForm2.
    ui::nomina(Toolbar1->bar(), "Toolbar1");
    ui::nomina(Frame1, "Frame1");
    ui::nomina(Frame5, "Frame5");
    ui::nomina(Label3, "Label3");
    ui::nomina(Label16, "Label16");
    ui::nomina(Label17, "Label17");
    ui::nomina(Image1, "Image1");
    ui::nomina(Text1, "Text1");
    ui::nomina(Picture1, "Picture1");
    ui::nomina(Check1, "Check1");
    ui::nomina(Label1, "Label1");
    ui::nomina(Label2, "Label2");
    ui::nomina(Label4, "Label4");
    ui::nomina(Label6, "Label6");
    ui::nomina(Label7, "Label7");
    ui::nomina(Label11, "Label11");
    ui::nomina(Label12, "Label12");
    ui::nomina(Label18, "Label18");
    ImpostaTesti();
    ModuleToolbarColor::SetToolbarColor(bar, ModuleToolbarColor::PennelloDaImmagine(sfondoToolbar()), 1);
    resize(860, 640);
}

// Defined here, where ToolbarButtons is a complete type; the header only declares it, and the
// unique_ptr could not delete it there.
Form2::~Form2() = default;

// A window of results closes with Esc, as the program's dialogs do.
void Form2::keyPressEvent(QKeyEvent* e) {
    // Esc with a modifier held goes on to the default handling.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

// A message that is empty in the table leaves the control's present text alone.
void Form2::ImpostaTesti() {
    const auto& M = m_.Messaggi;
    if (!M(riga::kCopiaClipboard).isEmpty())
        Toolbar1->button(2)->setToolTip(M(riga::kCopiaClipboard));
    if (!M(riga::kSpettroPotereFonoisolante).isEmpty())
        Frame1->setTitle(M(riga::kSpettroPotereFonoisolante));
    if (!M(riga::kAutoscale).isEmpty())
        Check1->setText(M(riga::kAutoscale));
    if (!M(riga::kFrequenzaHz).isEmpty())
        Label18->setText(M(riga::kFrequenzaHz));
    if (!M(riga::kSecondoUNIENISO717).isEmpty())
        Label11->setText(M(riga::kSecondoUNIENISO717));
    // The export button as the main window's; both short texts follow their tips.
    if (!M(riga::kEsportaFormatoMicrosoftExcel).isEmpty())
        Toolbar1->button(1)->setToolTip(M(riga::kEsportaFormatoMicrosoftExcel));
    // Copies the tips, so it has to come after both have been set.
    for (int b : {1, 2})
        Toolbar1->button(b)->setIconText(Toolbar1->button(b)->toolTip());
}

void Form2::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    posizionaEtichette();
}

// The margins leave room for the value labels on the left, the unit above, and the frequencies
// with their caption below. The lower limit of 100 keeps the canvas size positive in a very small
// window.
void Form2::posizionaEtichette() {
    const int left = 56, top = 28;
    const int w = std::max(100, area_->width() - left - 16);
    const int h = std::max(100, area_->height() - top - 48);
    Picture1->setGeometry(left, top, w, h);
    Label4->setGeometry(4, 4, left, 20);
    for (int k = 0; k < 8; ++k) {
        // The canvas runs from 90 at the top to 0 at the bottom, so label k, at height 10 + 10k,
        // lies (90 - height) / 90 of the way down: 80/90 for the lowest and 10/90 for the highest.
        // Subtracting 10 centres the 20-pixel label on its grid line.
        const int y = top + static_cast<int>((90.0 - (10 + 10 * k)) / 90.0 * h);
        Label16[k]->setGeometry(0, y - 10, left - 6, 20);
    }
    for (int k = 0; k < 7; ++k) {
        // Uses the same half-band margin as the canvas scale, otherwise the labels would drift
        // from their grid lines. With w at 430, the 63 Hz label is centred 1.5/21 of the width in,
        // 30 pixels right of the canvas edge.
        const int x = left + static_cast<int>((1 + 3 * k + kMargineBanda) / (20 + 2 * kMargineBanda) * w);
        Label17[k]->setGeometry(x - 25, top + h + 2, 50, 18);
    }
    Label18->setGeometry(left, top + h + 22, w, 20);
}

void Form2::apriVista(const std::array<double, kBande>& valori) {
    const auto& M = m_.Messaggi;
    const bool impatto = m_.TipoIndice == QStringLiteral("Lnw");
    // Kept in the shared state so that grafico can redraw later, when the scale check box changes,
    // without being given the values again.
    m_.ValoriGrafico = valori;
    // A band without a value (not measured, not computed) stays empty, as in the chart.
    for (int b = 0; b < kBande; ++b) {
        const double v = valori[static_cast<std::size_t>(b)];
        Text1[b]->setText(v == 0 ? QString() : ui::formatValue(v, 1, m_.Lingua()));
    }
    if (m_.TipoGrafico == QStringLiteral("Camera Ricevente") ||
        m_.TipoGrafico == QStringLiteral("Camera Emittente")) {
        const bool ricevente = m_.TipoGrafico == QStringLiteral("Camera Ricevente");
        setWindowTitle(M(ricevente ? riga::kMediaCameraRicevente : riga::kMediaCameraEmittente));
        Label2->setText(QStringLiteral("Li [dB]"));
        Label4->setText(QStringLiteral("[dB]"));
        Frame1->setTitle(M(riga::kSpettroMedioLivelli));
        Toolbar1->button(1)->setEnabled(false);
    } else if (m_.TipoGrafico == QStringLiteral("Tempo di riverbero")) {
        setWindowTitle(M(riga::kMediaTempiRiverbero));
        Label2->setText(QStringLiteral("Ti [sec]"));
        Label4->setText(QStringLiteral("[sec]"));
        Frame1->setTitle(M(riga::kSpettroMedioTempoRiverbero));
        Toolbar1->button(1)->setEnabled(false);
    } else {
        setWindowTitle(M(riga::kRisultati));
        // A facade's values are D2m,nT, not a sound reduction index.
        const bool facciata = m_.TipoIndice == QStringLiteral("D2mntw");
        Label2->setText(M(impatto ? 32 : facciata ? 64 : 31));
        Label4->setText(QStringLiteral("[dB]"));
        Frame1->setTitle(M(impatto ? 33 : facciata ? 65 : 30));
        // The same window serves all views, so the button a mean view switched off must be
        // switched on again here.
        Toolbar1->button(1)->setEnabled(true);
        // The numbering is that of simboloIndice and of the Image1 array; a type that is neither
        // impact nor facade counts as airborne.
        const int tipo = impatto ? 1 : m_.TipoIndice == QStringLiteral("D2mntw") ? 2 : 0;
        for (int i = 0; i < 3; ++i)
            Image1[i]->setVisible(i == tipo);
        Label12->setText(intero(m_, m_.indice()) + QStringLiteral(" dB"));
        // Impact results carry Ci and its extended-range term, the others C and Ctr, so the two
        // labels change meaning with the index type.
        if (impatto) {
            Label6->setText(QStringLiteral("Ci= ") + intero(m_, m_.TermineCi));
            Label7->setText(QStringLiteral("Ci,50-2500= ") + ci50_2500(m_));
        } else {
            Label6->setText(QStringLiteral("C= ") + intero(m_, m_.TermineC));
            Label7->setText(QStringLiteral("Ctr= ") + intero(m_, m_.TermineCtr));
        }
        Label11->setText(M(tipo == 1 ? 25 : tipo == 2 ? 26 : 19));
        Frame5->show();
    }
    // Needs ValoriGrafico already stored, since it reads the state and takes no arguments.
    grafico();
    show();
    raise();
}

void Form2::grafico() {
    // One scale serves both the labels and the drawing; computing them apart could leave the curve
    // against the wrong numbers.
    const ScalaGrafico scala = CalcolaScala(m_.ValoriGrafico, risultati(), m_, m_.ScalaAutomatica);
    for (int k = 0; k < 8; ++k)
        Label16[k]->setText(ui::numberText(scala.etichette[static_cast<std::size_t>(k)]));
    const auto valori = m_.ValoriGrafico;
    const bool ris = risultati();
    // The closure owns copies because the canvas may repaint long after this call, when the shared
    // state may already hold other values. The picture stays consistent with its labels until
    // grafico runs again.
    const Module1 copia = m_;
    Picture1->setDrawing(
        [valori, ris, copia, scala](ui::CanvasPainter& g) { DisegnaGrafico(g, valori, ris, copia, scala); });
}

// The cells are taken as displayed, with their rounding and number format, and an empty band gives
// an empty cell. Views of mean values have two columns; the results view adds the reference curve
// and the index rows.
QString Form2::testoAppunti() const {
    const QChar tab = u'\t';
    const QChar lf = u'\n';
    QString t;
    if (!risultati()) {
        t += Label1->text() + tab + Label2->text() + lf;
        for (int b = 0; b < kBande; ++b)
            t += Label3[b]->text() + tab + Text1[b]->text() + lf;
        return t;
    }
    t += Label1->text() + tab + Label2->text() + tab + m_.Messaggi(riga::kCurvaRiferimentoDB) + lf;
    for (int b = 0; b < kBande; ++b) {
        QString rif;
        // The reference exists for bands 3 to 18 only, read at index b - 3, so band 18 takes point
        // 15; outside that range the cell stays empty. A point of 40 with a shift of 12 is written
        // as 52.
        if (b >= 3 && b <= 18)
            rif = intero(m_, m_.CurvaValutazione[static_cast<std::size_t>(b - 3)] +
                                 static_cast<double>(m_.TraslazioneCurva));
        // The closing tab gives these rows four cells, the last one empty, and the index rows
        // below are padded to the same width.
        t += Label3[b]->text() + tab + Text1[b]->text() + tab + rif + tab + lf;
    }
    const bool impatto = m_.TipoIndice == QStringLiteral("Lnw");
    const QString nome = impatto                                     ? QStringLiteral("Lnw= ")
                         : m_.TipoIndice == QStringLiteral("D2mntw") ? QStringLiteral("D2mntw= ")
                                                                     : QStringLiteral("R'w= ");
    t += nome + tab + intero(m_, m_.indice()) + tab + QStringLiteral("dB") + tab + lf;
    if (impatto) {
        t += QStringLiteral("Ci= ") + tab + intero(m_, m_.TermineCi) + tab + tab + lf;
        t += QStringLiteral("Ci,50-2500=") + tab + ci50_2500(m_) + tab + tab + lf;
    } else {
        t += QStringLiteral("C= ") + tab + intero(m_, m_.TermineC) + tab + tab + lf;
        t += QStringLiteral("Ctr= ") + tab + intero(m_, m_.TermineCtr) + tab + tab + lf;
    }
    return t;
}

QAction* Form2::pulsante(int posizione) const {
    return Toolbar1->button(posizione);
}

// Positions other than 1 and 2 do nothing.
void Form2::Toolbar1_ButtonClick(int posizione) {
    if (posizione == 1) {
        EsportaRisultatiExcel(m_, servizi_, this);
    } else if (posizione == 2) {
        QClipboard* c = QGuiApplication::clipboard();
        c->clear();
        c->setText(testoAppunti());
    }
}

} // namespace wob
