#include "pirn/window/giunti.h"
#include "righe/pirn.h"

#include "common/pictures.h"
#include "pirn/window/scelta_elementi.h"
#include "pirn/window/tabella_lavoro.h"
#include "platform/dao/dao.h"
#include "platform/ui/controlli.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/twips.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

namespace pirn::window {

namespace {

// The picture the first position shows when no picture file is found: two
// walls meeting at a cross, drawn here so the sheet is never blank.
QPixmap immaginePredefinita() {
    QPixmap p(103, 103);
    p.fill(Qt::white);
    QPainter g(&p);
    g.fillRect(46, 8, 11, 87, QColor(192, 192, 192));
    g.fillRect(8, 46, 87, 11, QColor(192, 192, 192));
    g.setPen(QColor(22, 37, 75));
    g.drawRect(46, 8, 10, 86);
    g.drawRect(8, 46, 86, 10);
    return p;
}

// The sheet of 24 junction pictures: six rows of four, 1560 twips apart (a
// picture of 1545 and a gap of 15, which is also the top margin, so that a
// step of one row never leaves a sliver of the row above), and the view of
// three rows.
constexpr int kPassoGiunti = 1560;
constexpr int kMargineGiunti = 15;
constexpr int kFoglioGiunti = kMargineGiunti + 6 * kPassoGiunti;
constexpr int kVistaGiunti = kMargineGiunti + 3 * kPassoGiunti;

} // namespace

void Giunti::nominaControlli() {
    using ui::nomina;
    nomina(Frame1, "Frame1");
    for (const auto& [i, w] : Image1)
        nomina(w, "Image1", i);
    if (VScroll1 != nullptr)
        nomina(VScroll1, "VScroll1");
}
Giunti::Giunti(DocumentoPirn doc, bool facciata)
    : QDialog(doc.finestra.owner()), w_(doc), facciata_(facciata) {
    setModal(true);
    setWindowFlags(Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint |
                   Qt::WindowTitleHint);
    const int n = facciata ? kTipiGiuntoFacciata : kTipiGiunto;
    Frame1 = new QWidget(this);
    if (facciata) {
        ui::resizeTwips(this, 6240, 3120);
        ui::placeTwips(Frame1, 0, 0, 6240, 3120);
    } else {
        // Three whole rows of pictures in view (the third was cut), a row a step.
        ui::resizeTwips(this, 6525, kVistaGiunti);
        ui::placeTwips(Frame1, 0, 0, 6255, kFoglioGiunti);
        VScroll1 = new QScrollBar(Qt::Vertical, this);
        ui::placeTwips(VScroll1, 6255, 0, 270, kVistaGiunti);
        VScroll1->setRange(0, kFoglioGiunti - kVistaGiunti);
        VScroll1->setSingleStep(kPassoGiunti);
        VScroll1->setPageStep(3 * kPassoGiunti);
        QObject::connect(VScroll1, &QScrollBar::valueChanged, this, [this](int) { VScroll1_Change(); });
    }
    setFixedSize(size());
    for (int i = 0; i < n; ++i) {
        auto* img = new QLabel(Frame1);
        img->setFrameShape(QFrame::Box);
        img->setScaledContents(true);
        img->setCursor(Qt::PointingHandCursor);
        img->setMouseTracking(true);
        img->installEventFilter(this);
        const int riga = i / 4, colonna = i % 4;
        if (facciata)
            ui::placeTwips(img, colonna * 1560, riga * 1560, 1550, 1550);
        else
            ui::placeTwips(img, colonna * 1560, kMargineGiunti + riga * kPassoGiunti, 1545, 1545);
        Image1.set(i, img);
    }
    nominaControlli();
    Image1[0]->setPixmap(immaginePredefinita());
    // Closed without a pick: the description of the last picture goes too.
    QObject::connect(this, &QDialog::rejected, this, [this] { w_.finestra.showStatus(QString()); });
    Form_Load();
}

void Giunti::Form_Load() {
    const int titolo = facciata_ ? riga::kZUMAROproTipoGiuntoFacciata : riga::kZUMAROproTipoGiunto;
    const QString t = w_.Messaggi(titolo);
    setWindowTitle(t.isEmpty() ? (facciata_ ? QStringLiteral("ZUMAROpro - Tipo di giunto di facciata")
                                            : QStringLiteral("ZUMAROpro - Tipo di giunto"))
                               : t);
}

void Giunti::Image1_MouseMove(int indice) {
    const int tipo = TipoGiuntoDaIndice(indice);
    const QString descrizione = w_.Messaggi(RigaDescrizioneGiunto(facciata_, tipo));
    w_.finestra.showStatus(descrizione);
    Image1[indice]->setToolTip(descrizione);
}

void Giunti::Image1_Click(int indice) {
    const int tipo = TipoGiuntoDaIndice(indice);
    const QString chiave = ChiaveDaTagGiunto(Tag);
    if (chiave.isEmpty())
        return;
    const engine::Modo modo = w_.st.ModoCalcolo;
    try {
        (void)ScriviRigaElemento(w_.percorsoRisultati, modo, chiave, {{QStringLiteral("Giunto"), tipo}});
    } catch (const dao::DaoError& e) {
        // The choice stays unmade: the sheet stays open for another try or Esc.
        ui::msgCritical(e.text(), this);
        return;
    }
    // The description of the type picked, whether or not the mouse went over it.
    ApplicaTipoGiunto(w_.st, chiave, tipo, facciata_, w_.Messaggi(RigaDescrizioneGiunto(facciata_, tipo)));
    w_.finestra.workingTableChanged();
    w_.finestra.showStatus(QString());
    // A new junction type changes the input: the shown results are stale and
    // the project has unsaved changes.
    w_.finestra.inputChanged();
    accept();
}

void Giunti::VScroll1_Change() {
    if (VScroll1)
        Frame1->move(0, -ui::twipsToPixels(VScroll1->value()));
}

void Giunti::wheelEvent(QWheelEvent* event) {
    // The wheel over the pictures scrolls the sheet, as over its scroll bar.
    if (VScroll1) {
        QCoreApplication::sendEvent(VScroll1, event);
        return;
    }
    QDialog::wheelEvent(event);
}

bool Giunti::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Wheel && VScroll1) {
        QCoreApplication::sendEvent(VScroll1, event);
        return true;
    }
    for (int i = 0; i < Image1.count(); ++i)
        if (watched == Image1[i]) {
            if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove)
                Image1_MouseMove(i);
            else if (event->type() == QEvent::MouseButtonRelease) {
                Image1_Click(i);
                return true;
            }
        }
    return QDialog::eventFilter(watched, event);
}

void PreparaGiunti(Giunti& g, engine::Modo modo, int tipologia, const QString& chiave) {
    const ImmaginiGiunti im = ImmaginiDelGiunto(modo, tipologia, chiave);
    g.Tag = QStringLiteral("Giunto ") + chiave;
    const QPixmap senza = ZumaroCommonModule::CaricaImmagine(QStringLiteral("senza_giunti.gif"));
    for (int n = 1; n <= std::min(im.numero, g.Image1.count()); ++n) {
        QPixmap p = ZumaroCommonModule::CaricaImmagine(FileImmagineGiunto(im, n));
        if (p.isNull())
            p = senza;
        if (!p.isNull())
            g.Image1[n - 1]->setPixmap(p);
    }
}

void ApriGiunti(DocumentoPirn doc, const QString& chiave) {
    const engine::Modo modo = doc.st.ModoCalcolo;
    Giunti g(doc, ImmaginiDelGiunto(modo, doc.st.TipologiaAmbienti, chiave).facciata);
    PreparaGiunti(g, modo, doc.st.TipologiaAmbienti, chiave);
    g.exec();
}

} // namespace pirn::window
