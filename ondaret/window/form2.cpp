/*
 * Builds and drives two display windows: a fixed-size dialog with twelve caption and text pairs
 * beside a calendar, and a small tool window that scales a picture to fill itself. The dialog
 * creates its controls, takes captions from the message table and then shows a starting record, so
 * it has content before a real one arrives. After that, each call to mostra replaces the contents
 * in one pass. Closing the dialog with its button only hides it, and the picture window hides when
 * it loses activation.
 */
#include "ondaret/window/form2.h"
#include "righe/ravenel.h"

#include "ondaret/core/record.h"

#include "common/traduzioni_qt.h"
#include "platform/dao/messages.h"
#include "platform/ui/twips.h"

#include <QCalendarWidget>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace ondaret::window {

namespace {

const QColor kBlu(22, 37, 75);

// The label must fill its own background, or the parent's colour would show through and leave
// white text on a light window.
QLabel* intestazione(QWidget* parent, const QString& testo, double top) {
    auto* l = new QLabel(testo, parent);
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, kBlu);
    p.setColor(QPalette::WindowText, Qt::white);
    l->setPalette(p);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    ui::placeTwips(l, 0, top, 5940, 300);
    return l;
}

} // namespace

Form2::Form2(const dao::MessageTable& messaggi, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Informazione aggiuntive"));
    // The title bar gets no close button, so the user leaves through Command2 or the Escape key,
    // which QDialog handles itself.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    ui::resizeTwips(this, 5940, 8565);
    setFixedSize(size());
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, kBlu);
    pal.setColor(QPalette::Text, kBlu);
    setPalette(pal);

    Label4 = intestazione(this, QStringLiteral(" Informazioni generali"), 120);
    Label5 = intestazione(this, QStringLiteral(" Informazioni certificato"), 3000);

    const char* didascalie[12] = {"Certificato", "Data di prova", "Ente di prova", "Società richiedente",
                                  "Note",        "Immagine",      "m'[kg/m²]",     "s [mm]",
                                  "Ss [m²]",     "Vr [m³]",       "Ve [m³]",       "Cantiere"};
    // The loop index is the field number used everywhere else: caption, box and the entries of
    // SchedaInformazioni share it, so reordering didascalie would put captions on the wrong
    // fields.
    for (int i = 0; i < 12; ++i) {
        auto* l = new QLabel(QString::fromUtf8(didascalie[i]), this);
        auto* t = new QLineEdit(this);
        t->setReadOnly(true); // text can be selected and copied, not changed
        Label1.set(i, l);
        Text1.set(i, t);
    }
    // Places the caption with its box 240 twips below. Field 4 has its caption at 480 and its box
    // from 720 to 1035, just clear of the next pair at 1080.
    auto coppia = [this](int i, double left, double top, double width) {
        ui::placeTwips(Label1[i], left, top, width, 255);
        ui::placeTwips(Text1[i], left, top + 240, width, 315);
    };
    coppia(4, 120, 480, 5700);
    coppia(5, 120, 1080, 5700);
    coppia(11, 120, 1680, 5700);
    // Five narrow fields, 6 to 10, share one row: lefts run 120, 1270, 2420, 3570, 4720, with 70
    // twips between boxes.
    for (int k = 0; k < 5; ++k) {
        coppia(6 + k, 120 + k * 1150, 2280, 1080);
        Text1[6 + k]->setAlignment(Qt::AlignCenter);
    }
    coppia(0, 120, 3420, 5700);
    coppia(2, 120, 4020, 5700);
    coppia(3, 120, 4620, 5700);
    coppia(1, 120, 5220, 1800);
    MonthView1 = new QCalendarWidget(this);
    MonthView1->setLocale(ZumaroCommonModule::LocaleLingua(messaggi.language()));
    MonthView1->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    MonthView1->setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
    QFont piccolo = font();
    piccolo.setPointSizeF(8);
    MonthView1->setFont(piccolo);
    ui::placeTwips(MonthView1, 2040, 5220, 3780, 2730);
    Command2 = new QPushButton(QStringLiteral("Chiudi"), this);
    ui::placeTwips(Command2, 4605, 8070, 1215, 375);
    QObject::connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    ui::nomina(Label4, "Label4");
    ui::nomina(Label5, "Label5");
    ui::nomina(Label1, "Label1");
    ui::nomina(Text1, "Text1");
    ui::nomina(MonthView1, "MonthView1");
    ui::nomina(Command2, "Command2");
    // The translated captions go in before the first mostra, since a record may replace them with
    // its own.
    InitMess(messaggi);
    mostra(SchedaInformazioni::iniziale(messaggi));
}

// The starting record sets only the date and picture texts. Its captions stay empty, so mostra
// leaves the translated ones in place.
SchedaInformazioni SchedaInformazioni::iniziale(const dao::MessageTable& messaggi) {
    SchedaInformazioni s;
    s.testi[1] = QStringLiteral("01/01/2000");
    s.testi[5] = messaggi(riga::kSenzaImmagine);
    s.mostrati.fill(true);
    s.abilitati.fill(true);
    s.giorno = QDate(2000, 1, 1);
    return s;
}

// An empty caption in the record means "leave the label as it is", so a caption set by an earlier
// record stays until another replaces it.
void Form2::mostra(const SchedaInformazioni& scheda) {
    for (const auto& [k, t] : Text1) {
        const auto i = static_cast<std::size_t>(k);
        t->setText(scheda.testi[i]);
        t->setVisible(scheda.mostrati[i]);
        Label1[k]->setVisible(scheda.mostrati[i]);
        t->setEnabled(scheda.abilitati[i]);
        if (!scheda.didascalie[i].isEmpty())
            Label1[k]->setText(scheda.didascalie[i]);
    }
    MonthView1->setSelectedDate(scheda.giorno);
    MonthView1->setEnabled(scheda.calendarioAbilitato);
}

// Qt emits this signal only when the selected date changes, so showing a record with the same day
// calls nothing. Each call adds a further listener and removes none.
void Form2::seguiGiorno(std::function<void(const QDate&)> giornoScelto) {
    QObject::connect(
        MonthView1, &QCalendarWidget::selectionChanged, this,
        [this, giornoScelto = std::move(giornoScelto)] { giornoScelto(MonthView1->selectedDate()); });
}

QString Form2::campo(int k) const {
    return Text1[k]->text();
}
QDate Form2::giorno() const {
    return MonthView1->selectedDate();
}
// Captions 6, 8, 9 and 10 are not taken from the table and keep the constructor's text. The added
// blank sets the heading off from the left edge.
void Form2::InitMess(const dao::MessageTable& m) {
    if (!m(riga::kInformazioniAggiuntive2).isEmpty())
        setWindowTitle(m(riga::kInformazioniAggiuntive2));
    Label4->setText(QStringLiteral(" ") + m(riga::kInformazioniGenerali));
    Label1[4]->setText(m(riga::kNote));
    Label1[5]->setText(m(riga::kImmagine));
    Label1[11]->setText(m(riga::kCantiere));
    Label1[7]->setText(m(riga::kSMm));
    Label5->setText(QStringLiteral(" ") + m(riga::kInformazioniCertificato));
    Label1[0]->setText(m(riga::kCertificato));
    Label1[2]->setText(m(riga::kEnteProva));
    Label1[3]->setText(m(riga::kSocietaRichiedente));
    Label1[1]->setText(m(riga::kDataProva));
    Command2->setText(m(riga::kChiudi));
    setWindowTitle(m(riga::kInformazioniAggiuntive));
}

void Form2::Command2_Click() {
    hide(); // kept loaded: the next opening shows the same record
}

Form4::Form4(QWidget* parent) : QWidget(parent, Qt::Tool) {
    ui::resizeTwips(this, 5700, 4320);
    setFixedSize(size());
    Image1 = ui::nomina(new QLabel(this), "Image1");
    Image1->setScaledContents(true);
    ui::placeTwips(Image1, 0, 0, 5700, 4320);
}

// The window is moved only while hidden, so a new picture shown in an open window leaves it where
// the user dragged it.
void Form4::mostra(const QPixmap& immagine, const QPoint& centro) {
    if (!isVisible())
        move(centro - rect().center());
    show();
    Image1->setPixmap(immagine);
    raise();
    activateWindow();
}

// The visibility test keeps activation changes of an already hidden window from doing anything;
// the base class still receives the event.
void Form4::changeEvent(QEvent* event) {
    // Hides itself as soon as another window takes the focus.
    if (event->type() == QEvent::ActivationChange && isVisible() && !isActiveWindow())
        hide();
    QWidget::changeEvent(event);
}

} // namespace ondaret::window
