// Page set-up, the preview window and the report on the printer.

#include "pirn/print/stampa.h"

#include "pirn/print/superficie_qt.h"
#include "platform/files/files.h"
#include "platform/ui/controlli.h"
#include "platform/ui/scroll.h"
#include "platform/ui/twips.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace pirn::print {

namespace {
// Line widths on the preview are counted in pixels of this density, while the page image holds
// twice as many dots per inch, 192.
constexpr double kDpiAnteprima = 96;
// The preview box of the design, twips.
constexpr double kLarghezzaBox = 5420, kAltezzaBox = 7695;
// A printer's DrawWidth pixel: the dot of a common office printer.
constexpr double kDpiLineeStampante = 600;
} // namespace

// The smaller of the two ratios wins, so the page fits the box on both sides. A box of 4 x 5 and a
// page of 8 x 11 give 0.5 across and about 0.455 down, hence 0.455. Both sizes must be in the same
// unit, and the page's sides must not be zero.
double ImpostaPaginaStampa(const QSizeF& box, const QSizeF& pagina) {
    const double rH = box.height() / pagina.height();
    const double rW = box.width() / pagina.width();
    return rH >= rW ? rW : rH;
}

// The whole sheet in inches, margins included; the drawing itself is confined to the smaller paint
// rectangle.
QSizeF PaginaStampante(const QPrinter& stampante) {
    return stampante.pageLayout().fullRect(QPageLayout::Inch).size();
}

namespace {

EsitoStampa DisegnaSuStampante(QPrinter& stampante, engine::Modo modo, const DatiRelazione& d) {
    QPainter painter;
    if (!painter.begin(&stampante))
        return std::unexpected(ErroreStampa{QStringLiteral("La stampante non è disponibile.")});
    const QSizeF area = stampante.pageLayout().paintRect(QPageLayout::Inch).size();
    SuperficiePainter s(painter, area, kDpiLineeStampante, &stampante);
    // The zoom must be exactly 1.0: that value selects every page with breaks between them.
    const EsitoStampa esito = StampaRelazione(modo, s, 1.0, d);
    if (!esito) {
        // A job left open would still print its first pages.
        stampante.abort();
        painter.end();
        return esito;
    }
    // Closing the document can still fail after every page was drawn, so the page count is
    // returned only once this succeeds.
    if (!painter.end())
        return std::unexpected(ErroreStampa{QStringLiteral("La stampante non ha concluso il documento.")});
    return esito;
}

} // namespace

// A PDF with a file name is drawn to the temporary path that saveFileWith hands over; any other
// output goes straight to the device.
EsitoStampa StampaSuStampante(QPrinter& stampante, engine::Modo modo, const DatiRelazione& d) {
    const QString destinazione = stampante.outputFileName();
    if (stampante.outputFormat() != QPrinter::PdfFormat || destinazione.isEmpty())
        return DisegnaSuStampante(stampante, modo, d);
    // Holds the drawing's own result outside the callback; it stays 0 if the callback never runs,
    // and then `salvato` carries the error.
    EsitoStampa esito = 0;
    const auto salvato =
        files::saveFileWith(destinazione, [&](const QString& temporaneo) -> std::expected<void, QString> {
            // Set before the drawing starts, because the painter's begin opens the output under
            // the current name.
            stampante.setOutputFileName(temporaneo);
            esito = DisegnaSuStampante(stampante, modo, d);
            if (!esito)
                return std::unexpected(esito.error().motivo);
            return {};
        });
    // Put back after success and failure alike, so the caller's printer does not keep the
    // temporary name.
    stampante.setOutputFileName(destinazione);
    if (!esito)
        return esito;
    if (!salvato)
        return std::unexpected(ErroreStampa{salvato.error()});
    return esito;
}

AreaAnteprima::AreaAnteprima(QWidget* parent) : ui::PageView(parent) {}

double AreaAnteprima::dpi() {
    // Twice the screen's: readable enlarged, and the page breaks fall where the printer's do.
    return 2 * kDpiAnteprima;
}

// Starts a new white page: 5420 x 7695 twips at 192 dpi make 723 x 1026 pixels.
void AreaAnteprima::cls() {
    const QSizeF p = pollici();
    page() = QImage(QSize(static_cast<int>(std::lround(p.width() * dpi())),
                          static_cast<int>(std::lround(p.height() * dpi()))),
                    QImage::Format_ARGB32_Premultiplied);
    // The density is stored in the image so that fonts sized in points come out right on it: 192
    // dpi is 7559 dots per metre.
    const double dpm = dpi() / 0.0254;
    page().setDotsPerMeterX(static_cast<int>(std::lround(dpm)));
    page().setDotsPerMeterY(static_cast<int>(std::lround(dpm)));
    // A new QImage has undefined content until it is filled.
    page().fill(Qt::white);
    pageChanged();
}

QSizeF AreaAnteprima::pollici() const {
    return QSizeF(kLarghezzaBox / 1440.0, kAltezzaBox / 1440.0);
}

// Draws the one page named by `paginaAnteprima`, provided the zoom is not exactly 1.0, which would
// lay out the whole report as for the printer.
EsitoStampa DisegnaAnteprima(AreaAnteprima& box, double zoom, engine::Modo modo, const DatiRelazione& d) {
    box.cls();
    EsitoStampa esito = 0;
    {
        // The inner block ends the painter before the box is told that its image changed.
        QPainter painter(&box.immagine());
        SuperficiePainter s(painter, box.pollici(), kDpiAnteprima); // a line pixel is a screen pixel
        esito = StampaRelazione(modo, s, zoom, d);
    }
    box.pageChanged();
    return esito;
}

Form4::Form4(QWidget* principale, AnteprimaHost& host)
    : QWidget(principale, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint),
      host_(host) {
    // The window deletes itself once closed, so pointers to it end with the close.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Anteprima stampa"));
    Picture1 = new AreaAnteprima(this);
    // Zoom buttons on the left, the page number and its scroller on the right, the
    // page under them; the window may be resized and the page follows it.
    QWidget* riga = Picture1->makeControls(this);
    Label1 = new QLabel(QStringLiteral("pag"), riga);
    Label1->setAlignment(Qt::AlignCenter);
    Text1 = new QLineEdit(QStringLiteral("1"), riga);
    Text1->setAlignment(Qt::AlignCenter);
    Text1->setReadOnly(true);
    Text1->setFixedWidth(ui::twipsToPixels(495));
    HScroll1 = new QScrollBar(Qt::Horizontal, riga);
    HScroll1->setRange(1, 3);
    HScroll1->setValue(1);
    HScroll1->setFixedWidth(ui::twipsToPixels(495));
    // Relies on the row from makeControls having a QHBoxLayout.
    auto* rigaLayout = static_cast<QHBoxLayout*>(riga->layout());
    rigaLayout->addWidget(Label1);
    rigaLayout->addWidget(Text1);
    rigaLayout->addWidget(HScroll1);
    auto* colonna = new QVBoxLayout(this);
    colonna->setContentsMargins(0, 0, 0, 0);
    colonna->setSpacing(0);
    colonna->addWidget(riga);
    colonna->addWidget(Picture1, 1);
    // The page whole at a readable size, as far as the screen has room.
    ui::openAtContentSize(this);
    Picture1->cls();
    // Connected after the range and value are set, since setRange already moves the value from 0
    // to 1 and would trigger a redraw during construction.
    QObject::connect(HScroll1, &QScrollBar::valueChanged, this, [this](int) { HScroll1_Change(); });
    ui::nomina(Label1, "Label1");
    ui::nomina(Text1, "Text1");
    ui::nomina(HScroll1, "HScroll1");
    ui::nomina(Picture1, "Picture1");
}

int Form4::paginaMostrata() const {
    return HScroll1->value();
}

// Lowering the maximum below the current page makes the scroll bar move back to it, which redraws
// through HScroll1_Change.
void Form4::impostaUltimaPagina(int pagina) {
    HScroll1->setMaximum(pagina);
}

void Form4::impostaDidascaliaPagina(const QString& testo) {
    Label1->setText(testo);
}

void Form4::Form_Load(const QString& messaggio7) {
    // Every report has two pages.
    HScroll1->setMaximum(2);
    setWindowTitle(QStringLiteral("ZUMAROpro - ") + messaggio7);
    // Centred on the screen, as the window was designed.
    if (const QScreen* schermo = screen())
        move(schermo->availableGeometry().center() - rect().center());
}

void Form4::HScroll1_Change() {
    Text1->setText(QString::number(HScroll1->value()));
    show();
    ridisegna();
}

void Form4::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

// The host hears of the close while the window still exists; it must therefore outlive the window.
void Form4::closeEvent(QCloseEvent* event) {
    host_.anteprimaChiusa();
    event->accept();
}

} // namespace pirn::print
