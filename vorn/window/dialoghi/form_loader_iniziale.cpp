/*
 * Shows a start-up window with a progress bar while the work in onActivate runs. Showing the
 * dialog queues that work on the event loop, and the dialog accepts itself once the work returns.
 * The work runs on the window's own thread, so it reports through avviaBarra, step and
 * mostraAvanzamento as it goes.
 */
#include "vorn/window/dialoghi/form_loader_iniziale.h"

#include "vorn/window/comuni/services.h"

#include "common/pictures.h"

#include <QPainter>
#include <QTimer>

namespace vorn::window {

using services::twips;

namespace {
// Background picture of the loader, stretched; white without its file.
class LoaderBackground : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        // Looked up at each paint, not kept. The labels above are transparent, so repainting one
        // also repaints the part of this background beneath it.
        const QPixmap sfondo = ZumaroCommonModule::CaricaImmagine(QStringLiteral("icone/Sfondo_loader.jpg"));
        if (!sfondo.isNull())
            p.drawPixmap(rect(), sfondo);
    }
};

// Position and size are in twips, relative to the parent. The transparent background lets the
// picture show through.
QLabel* label(QWidget* parent, int l, int t, int w, int h, const QString& text, bool bold, bool italic,
              Qt::Alignment align) {
    auto* lb = new QLabel(text, parent);
    lb->setGeometry(twips(l), twips(t), twips(w), twips(h));
    QFont f(QStringLiteral("Verdana"));
    f.setPointSizeF(8.25);
    f.setBold(bold);
    f.setItalic(italic);
    lb->setFont(f);
    lb->setAlignment(align | Qt::AlignVCenter);
    lb->setStyleSheet(QStringLiteral("color: rgb(22,37,75); background: transparent;"));
    return lb;
}
} // namespace

FormLoaderIniziale::FormLoaderIniziale(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setModal(true);
    setFixedSize(twips(7545), twips(5985));
    // Created before the other children so that it lies at the bottom of the stack; created later,
    // it would cover them.
    auto* bg = new LoaderBackground(this);
    bg->setGeometry(0, 0, twips(7545), twips(5985));
    LabelVersione =
        label(this, 120, 3000, 4335, 255, QStringLiteral("ZUMAROpro"), true, false, Qt::AlignLeft);
    Label1 = label(this, 120, 3360, 4335, 255, QStringLiteral("Calcolo previsionale di elementi di edifici"),
                   true, false, Qt::AlignLeft);
    lblAvviso = label(this, 120, 3960, 3735, 255, QString(), false, false, Qt::AlignLeft);
    LabelAvanzamento =
        label(this, 120, 4680, 7215, 255, QStringLiteral("Inizializzazione database, attendere prego..."),
              true, true, Qt::AlignHCenter);
    ProgressBarCaricamento = new QProgressBar(this);
    ProgressBarCaricamento->setGeometry(twips(120), twips(4920), twips(7335), twips(375));
    ProgressBarCaricamento->setTextVisible(false);
    LabelLoader = label(this, 120, 5400, 7215, 495, QStringLiteral("Avanzamento corrente"), false, false,
                        Qt::AlignHCenter);
    LabelVersione->setObjectName(QStringLiteral("LabelVersione"));
    Label1->setObjectName(QStringLiteral("Label1"));
    lblAvviso->setObjectName(QStringLiteral("lblAvviso"));
    LabelAvanzamento->setObjectName(QStringLiteral("LabelAvanzamento"));
    ProgressBarCaricamento->setObjectName(QStringLiteral("ProgressBarCaricamento"));
    LabelLoader->setObjectName(QStringLiteral("LabelLoader"));
}

void FormLoaderIniziale::mostraTesti(const QString& versione, const QString& programma, const QString& attesa,
                                     const QString& avviso) {
    LabelVersione->setText(versione);
    Label1->setText(programma);
    LabelAvanzamento->setText(attesa);
    lblAvviso->setText(avviso);
}

// The maximum goes first because QProgressBar ignores a value outside its range.
void FormLoaderIniziale::avviaBarra(int massimo) {
    ProgressBarCaricamento->setMaximum(massimo);
    ProgressBarCaricamento->setValue(1);
}

void FormLoaderIniziale::mostraAvanzamento(const QString& testo) {
    LabelLoader->setText(testo);
    LabelLoader->repaint();
}

// With a maximum of 3 the bar starts at 1, two calls bring it to 3, and a further call leaves it
// there.
void FormLoaderIniziale::step() {
    auto* bar = ProgressBarCaricamento;
    if (bar->value() + 1 <= bar->maximum())
        bar->setValue(bar->value() + 1);
}

void FormLoaderIniziale::runActivation() {
    // The load runs once per start-up, whatever activations arrive meanwhile.
    if (activated_)
        return;
    // Set before the call, so an activation arriving while onActivate is still running returns at
    // once.
    activated_ = true;
    if (onActivate)
        onActivate();
}

void FormLoaderIniziale::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The zero timer lets showEvent return before the load blocks the event loop. With this as
    // context, the call is dropped if the dialog is destroyed first. On a second showing
    // runActivation does nothing and the dialog closes straight away.
    QTimer::singleShot(0, this, [this] {
        runActivation();
        accept();
    });
}

} // namespace vorn::window
