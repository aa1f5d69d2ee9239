/*
 * Shows a modal, frameless About window whose texts come from the calling program's message table.
 * The constructor creates and places the widgets in twips, then Form_Load fills them with the rows
 * that righeDi() picks for the program. Clicks on the two link labels pass through eventFilter()
 * to their click handlers, which open a file beside the programs or, failing that, show its path.
 * With no title bar to hold, the three mouse handlers move the window themselves, sharing
 * trascina_ and presa_, when the window system does not take the move over.
 */
#include "common/about_zumaro.h"

#include "common/pictures.h"
#include "common/versione_suite.h"
#include "common/zumarocommonmodule.h"
#include "platform/ui/colors.h"
#include "platform/ui/hourglass.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/twips.h"

#include <QDesktopServices>
#include <QDir>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrl>
#include <QWindow>

namespace ModuleURL {

// The target is parsed as a URL, so a local file must come as a file link, the way
// collegamentoManuale() builds it; a bare path would have no scheme.
int ApriCollegamento(const QString& target) {
    return QDesktopServices::openUrl(QUrl(target)) ? 1 : 0;
}

} // namespace ModuleURL

namespace {

// One colour for the labels, the notice text and the link underlines, so that a line drawn in
// paintEvent() matches the text above it.
const QColor kTesto = ui::colorFromBgr(0x004B2516);

// The size is fractional, hence setPointSizeF(): 8.25 points are 11 pixels at 96 dpi.
QFont fontVerdana(bool grassetto = false, bool corsivo = false) {
    QFont font(QStringLiteral("Verdana"));
    font.setPointSizeF(8.25);
    font.setBold(grassetto);
    font.setItalic(corsivo);
    return font;
}

// Makes a label owned by `parent`, placed in twips and still empty; Form_Load sets the text. The
// palette is copied, changed and set back, because a widget's own palette can't be edited in
// place.
QLabel* etichetta(QWidget* parent, const char* nome, double l, double t, double w, double h,
                  bool grassetto = false, bool corsivo = false) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(nome));
    ui::placeTwips(label, l, t, w, h);
    label->setFont(fontVerdana(grassetto, corsivo));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, kTesto);
    label->setPalette(palette);
    return label;
}

About_ZUMARO::Versione versioneApplicazione() {
    return {ZumaroVersione::kMaggiore, ZumaroVersione::kMinore, ZumaroVersione::kRevisione};
}

} // namespace

// The values fill Righe in the order its fields are declared: version, subtitle, site, help and
// close rows, then the eight notice rows. For Vorn that is 296, 297, 308, 309, 318 and 300 to 307.
// Reordering the fields of Righe would shift every row here and still compile.
About_ZUMARO::Righe About_ZUMARO::righeDi(Programma programma) {
    switch (programma) {
    case Programma::Vorn:
        return {296, 297, 308, 309, 318, {300, 301, 302, 303, 304, 305, 306, 307}};
    case Programma::Pirn:
        return {248, 249, 252, 253, 102, {254, 255, 256, 257, 258, 259, 260, 261}};
    case Programma::Qex:
        return {45, 32, 35, 36, 46, {37, 38, 39, 40, 41, 42, 43, 44}};
    }
    // Reached only with a value outside the enumeration; the call ends at once because Vorn has
    // its own case.
    return righeDi(Programma::Vorn);
}

About_ZUMARO::About_ZUMARO(Programma programma, const Messaggi& messaggi, QWidget* parent)
    : About_ZUMARO(programma, messaggi, versioneApplicazione(), parent) {}

About_ZUMARO::About_ZUMARO(Programma programma, const Messaggi& messaggi, Versione versione, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("About_ZUMARO"));
    ui::resizeTwips(this, 7605, 9840);
    // Takes the size just set, so it must follow the resize. At 96 dpi a pixel is 15 twips, which
    // makes 7605 by 9840 twips 507 by 656 pixels.
    setFixedSize(size());
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, ui::systemColor(5));
    setPalette(palette);
    setAutoFillBackground(true);

    LabelVersione = etichetta(this, "LabelVersione", 240, 3120, 4335, 255, true);
    Label1 = etichetta(this, "Label1", 240, 3480, 4335, 255, true);
    lblCopyright = etichetta(this, "lblCopyright", 240, 4920, 3735, 255);

    TextDisclaimer = new QPlainTextEdit(this);
    TextDisclaimer->setObjectName(QStringLiteral("TextDisclaimer"));
    ui::placeTwips(TextDisclaimer, 240, 5400, 7215, 1815);
    TextDisclaimer->setFont(fontVerdana());
    TextDisclaimer->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Only selecting and copying: every other key is refused.
    TextDisclaimer->setReadOnly(true);
    // Must come after setReadOnly(), which sets the interaction flags itself and would drop
    // selection by keyboard.
    TextDisclaimer->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QPalette testo = TextDisclaimer->palette();
    testo.setColor(QPalette::Text, kTesto);
    TextDisclaimer->setPalette(testo);

    LabelSito = etichetta(this, "LabelSito", 240, 7440, 7215, 495);
    LabelSito->setWordWrap(true);
    LabelSito->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Only the object name differs in Pirn; the member is the same for each program.
    LbWebSite = etichetta(this, programma == Programma::Pirn ? "LabelWebSite" : "LbWebSite", 240, 7920, 4695,
                          255, true, true);
    Label4 = etichetta(this, "Label4", 240, 8400, 6735, 255);
    LabelMail = etichetta(this, "LabelMail", 240, 8640, 3975, 255, true, true);
    // QLabel has no clicked signal, so the window watches the events of both labels in
    // eventFilter().
    for (QLabel* link : {LbWebSite, LabelMail}) {
        link->setCursor(Qt::PointingHandCursor);
        link->installEventFilter(this);
    }

    CommandChiudi = new QPushButton(this);
    CommandChiudi->setObjectName(QStringLiteral("CommandChiudi"));
    ui::placeTwips(CommandChiudi, 3195, 9240, 1215, 375);
    CommandChiudi->setFont(fontVerdana());
    connect(CommandChiudi, &QPushButton::clicked, this, [this] { CommandChiudi_Click(); });

    // Comes last, since it writes into widgets created above.
    Form_Load(programma, messaggi, versione);
}

void About_ZUMARO::Form_Load(Programma programma, const Messaggi& messaggi, Versione versione) {
    const Righe r = righeDi(programma);
    // An empty std::function throws when called, so a caller without a message table gets empty
    // strings here instead.
    const auto m = [&](int riga) { return messaggi ? messaggi(riga) : QString(); };
    const auto oppure = [](const QString& testo, const char* predefinito) {
        // Without a message table the design-time Italian text stays.
        return testo.isEmpty() ? QString::fromUtf8(predefinito) : testo;
    };

    LabelVersione->setText(
        QStringLiteral("ZUMAROpro ") + m(r.versione) +
        QStringLiteral(" %1.%2.%3").arg(versione.major).arg(versione.minor).arg(versione.revision));
    Label1->setText(m(r.sottotitolo));
    const QString crlf = QStringLiteral("\r\n");
    // Rows 1 and 2 are joined by a space into one paragraph, rows 4, 5 and 6 stand on consecutive
    // lines, and blank lines part the rest. For Vorn, 301 and 302 share a paragraph and 304 to 306
    // follow each other.
    disclaimer_ = QStringLiteral("COPYRIGHT") + crlf + crlf + m(r.disclaimer[0]) + crlf + crlf +
                  m(r.disclaimer[1]) + QStringLiteral(" ") + m(r.disclaimer[2]) + crlf + crlf +
                  m(r.disclaimer[3]) + crlf + crlf + m(r.disclaimer[4]) + crlf + m(r.disclaimer[5]) + crlf +
                  m(r.disclaimer[6]) + crlf + crlf + m(r.disclaimer[7]);
    // replace() edits the string it is called on, so it works on a copy: disclaimer_ has to keep
    // its CR LF for testoDisclaimer().
    TextDisclaimer->setPlainText(QString(disclaimer_).replace(crlf, QStringLiteral("\n")));
    LabelSito->setText(m(r.sito));
    Label4->setText(oppure(m(r.assistenza), "Per ciò che i programmi non fanno ancora consultare il file"));
    CommandChiudi->setText(oppure(m(r.chiudi), "Chiudi"));

    lblCopyright->setText(ZumaroCommonModule::TestoAvviso());
    // Help is the manual and the README beside the programs: no address of the maker.
    manuale_ =
        ZumaroCommonModule::NomeManuale(programma == Programma::Vorn ? ZumaroCommonModule::Manuale::Vorn
                                                                     : ZumaroCommonModule::Manuale::PirnQex);
    // The label shows the bare file name, and collegamentoManuale() resolves that same name
    // against the program folder.
    LbWebSite->setText(manuale_);
    LabelMail->setText(QString::fromUtf8(ZumaroCommonModule::kLeggimi));
}

// The hourglass covers construction alone. It is released before exec(), which returns only once
// the window closes; otherwise the guard would hold it until then.
void About_ZUMARO::Mostra(Programma programma, const Messaggi& messaggi, QWidget* parent) {
    ui::HourglassGuard attesa;
    About_ZUMARO finestra(programma, messaggi, parent);
    attesa.release();
    finestra.exec();
}

QString About_ZUMARO::collegamentoManuale() const {
    return QUrl::fromLocalFile(QDir(ZumaroCommonModule::CartellaProgramma()).filePath(manuale_)).toString();
}

QString About_ZUMARO::collegamentoLeggimi() const {
    return QUrl::fromLocalFile(QDir(ZumaroCommonModule::CartellaProgramma())
                                   .filePath(QString::fromUtf8(ZumaroCommonModule::kLeggimi)))
        .toString();
}

void About_ZUMARO::CommandChiudi_Click() {
    accept();
}

namespace {

// A link no program opens says where its file is, after the line that leads to it.
void apriODiDove(const QString& collegamento, const QLabel* guida, QWidget* finestra) {
    if (ModuleURL::ApriCollegamento(collegamento))
        return;
    // Turns the file link back into a path the user can read and copy. If the guide label is
    // empty, the box holds the path alone, without a leading blank line.
    const QString percorso = QDir::toNativeSeparators(QUrl(collegamento).toLocalFile());
    ui::msgBox(guida->text().isEmpty() ? percorso : guida->text() + u'\n' + percorso, ui::MsgButtons::OkOnly,
               ui::MsgIcon::Information, ui::kProductTitle, finestra);
}

} // namespace

void About_ZUMARO::LbWebSite_Click() {
    apriODiDove(collegamentoManuale(), LabelSito, this);
}

void About_ZUMARO::LabelMail_Click() {
    apriODiDove(collegamentoLeggimi(), Label4, this);
}

// The event type is tested before the cast, which is valid only for mouse events. The position is
// not tested: Qt sends the release to the label that took the press, so letting go outside it
// still opens the link. Returning true ends the event here.
bool About_ZUMARO::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == LbWebSite) {
            LbWebSite_Click();
            return true;
        }
        if (watched == LabelMail) {
            LabelMail_Click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void About_ZUMARO::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The header picture across the top; without its file the band stays empty.
    const QPixmap intestazione = ZumaroCommonModule::CaricaImmagine(QStringLiteral("icone/Sfondo_about.jpg"));
    // The picture is stretched to the band's full width and to 2880 twips of height, without
    // keeping its proportions.
    if (!intestazione.isNull())
        p.drawPixmap(QRect(0, 0, width(), ui::twipsToPixels(2880)), intestazione);

    // Underlines of the two links, and the single fixed border.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(kTesto);
    // Fixed lines from 240 to 3120 twips, whatever the length of the text, each 210 twips below
    // the top of its label: 7920 gives 8130 and 8640 gives 8850. Moving a label means moving its
    // line too.
    p.drawLine(ui::twipsToPixels(240), ui::twipsToPixels(8130), ui::twipsToPixels(3120),
               ui::twipsToPixels(8130));
    p.drawLine(ui::twipsToPixels(240), ui::twipsToPixels(8850), ui::twipsToPixels(3120),
               ui::twipsToPixels(8850));
    p.setPen(palette().color(QPalette::Dark));
    // A one-pixel outline reaches one pixel beyond the rectangle's width and height, so without
    // the -1 the right and bottom edges would fall outside the window.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void About_ZUMARO::mousePressEvent(QMouseEvent* event) {
    // Only the window's own surface: presses on the labels and links that
    // reach it from below are not drags.
    if (event->button() != Qt::LeftButton || childAt(event->position().toPoint()) != nullptr)
        return;
    // Let the window system move the window where it can; else move it here.
    if (windowHandle() && windowHandle()->startSystemMove())
        return;
    trascina_ = true;
    // Keeps the distance from the window's corner to the pointer. With the window at (100, 50) and
    // a press at (130, 70) it is (30, 20); moving the pointer to (200, 90) then puts the window at
    // (170, 70).
    presa_ = event->globalPosition().toPoint() - frameGeometry().topLeft();
}

void About_ZUMARO::mouseMoveEvent(QMouseEvent* event) {
    // The button is checked again so that a drag whose release never arrived does not go on with
    // the button up.
    if (trascina_ && (event->buttons() & Qt::LeftButton))
        move(event->globalPosition().toPoint() - presa_);
}

void About_ZUMARO::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        trascina_ = false;
}
