// Form3: controls, texts, preparation for the category and the mode, input aids.

#include "ondaret/window/form3.h"
#include "righe/ravenel.h"

#include "common/module4.h"
#include "common/traduzioni_qt.h"
#include "ondaret/core/categorie.h"
#include "ondaret/core/record.h"
#include "ondaret/window/editor_host.h"
#include "ondaret/window/form1_services.h"
#include "ondaret/window/righe_finestre.h"
#include "platform/runtime/rounding.h"
#include "platform/ui/numbers.h"
#include "platform/ui/tab_order.h"
#include "platform/ui/twips.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

namespace ondaret::window {

namespace {

const QColor kBlu(22, 37, 75);

// Literals with accents or superscripts, such as "Società" or "m²", must be decoded as UTF-8.
QString t(const char* s) {
    return QString::fromUtf8(s);
}

// Works on a copy of the widget's current palette, so successive calls add up: a heading can set
// its background and then its text without losing the first.
void colore(QWidget* w, QPalette::ColorRole ruolo, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(ruolo, c);
    w->setPalette(p);
}

QLabel* intestazione(QWidget* frame, const QString& testo, double larghezza) {
    auto* l = new QLabel(testo, frame);
    l->setAutoFillBackground(true);
    colore(l, QPalette::Window, kBlu);
    colore(l, QPalette::WindowText, Qt::white);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    ui::placeTwips(l, 0, 0, larghezza, 300);
    return l;
}

// A plain box frame is drawn in the WindowText colour, and Qt passes that colour on to child
// widgets. Labels placed inside therefore need their own WindowText, or they would turn grey too.
QFrame* sezione(QWidget* parent, double left, double top, double w, double h) {
    auto* f = new QFrame(parent);
    f->setFrameShape(QFrame::Box);
    colore(f, QPalette::WindowText, QColor(160, 160, 160));
    ui::placeTwips(f, left, top, w, h);
    return f;
}

// The text of a row followed by its unit, unless the row already ends with it.
QString conUnita(const QString& riga, const QString& suffisso) {
    // The comparison ignores the blanks around the unit, so a row "Ln [dB]" stays unchanged even
    // when the suffix is written with two leading blanks, while "Ln" gets the suffix as given.
    return riga.endsWith(suffisso.trimmed()) ? riga : riga + suffisso;
}

// Uses the default locale's separator, giving "0,0" or "0.0", so the starting text matches what
// the user types.
QString decimaleZero() {
    return QStringLiteral("0") + QLocale().decimalPoint() + QStringLiteral("0");
}

} // namespace

// The services object is kept by reference and must outlive the dialog. The controls are built
// first because InitMess writes into them. No record is loaded here: that is left to
// InitMateriale, which needs Tag and the category code to be set beforehand.
Form3::Form3(EditorHost& browser, Form1Services& servizi)
    : QDialog(browser.finestraEditor()), browser_(browser), servizi_(servizi) {
    costruisci();
    InitMess();
}

// Maps box numbers 10 to 14 to their members, so the category tables can name boxes by number. Any
// other number gives null, which callers here do not check because they pass only those five.
QLineEdit* Form3::struttura(int i) const {
    switch (i) {
    case 10:
        return Text10;
    case 11:
        return Text11;
    case 12:
        return Text12;
    case 13:
        return Text13;
    case 14:
        return Text14;
    default:
        return nullptr;
    }
}

// Creates every control once, for all categories; InitMateriale later hides what a category does
// not use. Two numberings matter throughout the class: structure box i belongs to Label1[i - 4],
// and Text1 and Text2 run in parallel, with frequency bands from 0 and the three index values at
// 21 to 23.
void Form3::costruisci() {
    setWindowTitle(t("Nuovo materiale"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    ui::resizeTwips(this, 11520, 9390);
    setFixedSize(size());
    setAutoFillBackground(true);
    colore(this, QPalette::Window, QColor(240, 240, 240));

    FrameInfogenerali = sezione(this, 120, 120, 5655, 5415);
    FrameCertificato = sezione(this, 120, 5640, 5655, 3135);
    Frame1 = sezione(this, 6000, 120, 5400, 7335);
    FrameMateriale = sezione(this, 6000, 7560, 5415, 1215);
    Label4 = intestazione(FrameInfogenerali, t(" Informazioni generali"), 5655);
    Label5 = intestazione(FrameCertificato, t(" Informazioni certificato"), 5655);
    Label3 = intestazione(Frame1, t(" Caratteristiche acustiche"), 5400);
    Label6 = intestazione(FrameMateriale, t(" Caratteristiche struttura"), 5415);

    QFont didascalia = font();
    didascalia.setBold(true);
    const char* testi[16] = {"Frequenza [Hz]", "Cantieri",    "Ente di prova", "Società richiedente",
                             "Data di prova",  "Immagine",    "m'[kg/m²]",     "s [mm]",
                             "Ss [m²]",        "Vr [m³]",     "Ve [m³]",       "Nome",
                             "Certificato",    "Descrizione", "Parola chiave", "Note"};
    // Each parent must be the frame its box is placed in, because positions are relative to the
    // parent. A caption given another frame would appear in the wrong section.
    QWidget* genitori[16] = {Frame1,           FrameInfogenerali, FrameCertificato,  FrameCertificato,
                             FrameCertificato, FrameInfogenerali, FrameMateriale,    FrameMateriale,
                             FrameMateriale,   FrameMateriale,    FrameMateriale,    FrameInfogenerali,
                             FrameCertificato, FrameInfogenerali, FrameInfogenerali, FrameInfogenerali};
    for (int i = 0; i < 16; ++i) {
        auto* l = new QLabel(t(testi[i]), genitori[i]);
        l->setFont(didascalia);
        colore(l, QPalette::WindowText, kBlu);
        Label1.set(i, l);
    }
    // A length of 0 sets no limit and leaves Qt's default; it is used for the picture name and the
    // structure values.
    auto casella = [](QWidget* frame, int lunghezza) {
        auto* e = new QLineEdit(frame);
        if (lunghezza > 0)
            e->setMaxLength(lunghezza);
        return e;
    };
    // Puts the caption at `top` and the box 240 twips lower, both in the frame's coordinates. For
    // Text15 at 420 the box runs from 660 to 975, before the next pair at 1080.
    auto coppia = [this](int etichetta, QWidget* box, double left, double top, double w, double h = 315) {
        ui::placeTwips(Label1[etichetta], left, top, w, 240);
        ui::placeTwips(box, left, top + 240, w, h);
    };
    Text15 = casella(FrameInfogenerali, 255);
    coppia(11, Text15, 120, 420, 5415);
    Combo1 = new QComboBox(FrameInfogenerali);
    Combo1->setEditable(true);
    // A typed keyword remains as the edit text but is not added to the list when the user presses
    // Enter.
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    coppia(14, Combo1, 120, 1080, 5415, 330);
    Text3 = casella(FrameInfogenerali, 255);
    coppia(13, Text3, 120, 1740, 5415);
    Text8 = casella(FrameInfogenerali, 255);
    coppia(15, Text8, 120, 2400, 5415);
    Text9 = casella(FrameInfogenerali, 0);
    // The user cannot type here: the box shows only a file name, while the full path of a new
    // picture is kept apart in PercorsoImmagineScelta.
    Text9->setReadOnly(true);
    coppia(5, Text9, 120, 3060, 4920);
    Command1 = new QPushButton(t("..."), FrameInfogenerali);
    ui::placeTwips(Command1, 5100, 3300, 435, 315);
    QObject::connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    Text16 = casella(FrameInfogenerali, 255);
    coppia(1, Text16, 120, 3720, 5415);
    // Caption and box stay hidden until InitMateriale finds a category that has a building site.
    Label1[1]->hide();
    Text16->hide();

    Text4 = casella(FrameCertificato, 50);
    coppia(12, Text4, 120, 420, 2535);
    Text6 = casella(FrameCertificato, 255);
    coppia(2, Text6, 120, 1080, 2535);
    Text7 = casella(FrameCertificato, 255);
    coppia(3, Text7, 120, 1740, 2535);
    MonthView1 = new QCalendarWidget(FrameCertificato);
    MonthView1->setLocale(ZumaroCommonModule::LocaleLingua(browser_.statoEditor().Messaggi.language()));
    MonthView1->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    MonthView1->setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
    MonthView1->setDateRange(QDate(1753, 1, 1), QDate(9999, 12, 31));
    MonthView1->setSelectedDate(QDate(2008, 1, 21));
    QFont piccolo = font();
    piccolo.setPointSizeF(8);
    MonthView1->setFont(piccolo);
    ui::placeTwips(Label1[4], 2775, 345, 2760, 240);
    ui::placeTwips(MonthView1, 2775, 585, 2760, 2505);
    // Connected after the initial date is set, so that setting does not count as a choice. Changes
    // made while InitMateriale runs are kept out by preparazione_.
    QObject::connect(MonthView1, &QCalendarWidget::selectionChanged, this, [this] {
        if (!preparazione_)
            senzaData_ = false; // the user picked a date
    });

    // The lefts step by 1050 twips with boxes 975 wide, leaving 75 between them. The last ends at
    // 5295, inside the frame's 5415.
    const double sinistra[5] = {120, 1170, 2220, 3270, 4320};
    for (int i = 10; i <= 14; ++i) {
        auto* e = casella(FrameMateriale, 0);
        e->setAlignment(Qt::AlignCenter);
        e->setText(decimaleZero());
        // Box 10 takes caption 6 and box 14 caption 10. The same offset of 4 is used when captions
        // are hidden with their boxes.
        coppia(i - 4, e, sinistra[i - 10], 400, 975);
        (i == 10 ? Text10 : i == 11 ? Text11 : i == 12 ? Text12 : i == 13 ? Text13 : Text14) = e;
    }
    // Only Text11 is limited to whole numbers; the other four accept decimals. None of the five
    // takes a minus sign.
    NumericKeyFilter::install(Text10, NumericKeyFilter::Tipo::Numerico, false);
    NumericKeyFilter::install(Text11, NumericKeyFilter::Tipo::Intero, false);
    for (QLineEdit* e : {Text12, Text13, Text14})
        NumericKeyFilter::install(e, NumericKeyFilter::Tipo::Numerico, false);

    ui::placeTwips(Label1[0], 120, 420, 1700, 240);
    Label2 = new QLabel(t("Ri [dB]"), Frame1);
    Label2->setFont(didascalia);
    colore(Label2, QPalette::WindowText, kBlu);
    Label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    ui::placeTwips(Label2, 1620, 420, 1200, 240);
    QFont valore = font();
    valore.setBold(true);
    for (int i = 0; i < kBande; ++i) {
        // The captions of the bands are read-only edits, not labels, and refuse focus so that Tab
        // goes from value to value. Rows step by 315 twips: band 0 is at 690 and band 20 at 6990.
        auto* etichetta = new QLineEdit(QString::number(FrequenzeBande[static_cast<std::size_t>(i)]), Frame1);
        etichetta->setReadOnly(true);
        etichetta->setFrame(false);
        etichetta->setFocusPolicy(Qt::NoFocus);
        colore(etichetta, QPalette::Text, kBlu);
        colore(etichetta, QPalette::Base, QColor(240, 240, 240));
        ui::placeTwips(etichetta, 120, 690 + i * 315, 1400, 285);
        // Nothing measured yet: a band left empty is saved as not measured, never as 0 dB.
        auto* v = new QLineEdit(Frame1);
        v->setAlignment(Qt::AlignCenter);
        ui::placeTwips(v, 1620, 690 + i * 315, 1200, 285);
        Text1.set(i, etichetta);
        Text2.set(i, v);
    }
    const char* indici[3] = {"Rw [dB]", "C [dB]", "Ctr [dB]"};
    for (int j = 0; j < 3; ++j) {
        auto* c = new QLineEdit(t(indici[j]), Frame1);
        c->setReadOnly(true);
        c->setFrame(false);
        c->setFocusPolicy(Qt::NoFocus);
        c->setAlignment(Qt::AlignCenter);
        colore(c, QPalette::Base, kBlu);
        colore(c, QPalette::Text, Qt::white);
        QFont f = font();
        f.setBold(true);
        if (j == 0)
            f.setPointSizeF(12);
        c->setFont(f);
        // Each index is a caption with its value beneath, 1200 twips apart. The first caption is
        // taller for its larger font, so its value sits 450 below instead of 360: captions at 960,
        // 2160, 3360 and values at 1410, 2520, 3720.
        ui::placeTwips(c, 3120, 960 + j * 1200, 2100, j == 0 ? 420 : 330);
        auto* v = new QLineEdit(Frame1);
        v->setAlignment(Qt::AlignCenter);
        v->setFont(valore);
        ui::placeTwips(v, 3120, 960 + j * 1200 + (j == 0 ? 450 : 360), 2100, 375);
        Text1.set(21 + j, c);
        Text2.set(21 + j, v);
    }
    for (const auto& [i, box] : Text2) {
        // The second and third index are the whole-decibel terms C, Ctr or Ci, with a leading minus.
        if (i >= 22)
            NumericKeyFilter::install(box, NumericKeyFilter::Tipo::Intero, true);
        else
            NumericKeyFilter::install(box, NumericKeyFilter::Tipo::Numerico, false);
        // Covers bands and indices alike, so the dialog's eventFilter sees their focus and arrow
        // keys.
        box->installEventFilter(this);
    }

    Command2 = new QPushButton(t("Ok"), this);
    Command3 = new QPushButton(t("Annulla"), this);
    ui::placeTwips(Command2, 8880, 8880, 1215, 375);
    ui::placeTwips(Command3, 10200, 8880, 1215, 375);
    Command2->setDefault(true);
    QObject::connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    QObject::connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    ui::nomina(Label1, "Label1");
    ui::nomina(Label2, "Label2");
    ui::nomina(Label3, "Label3");
    ui::nomina(Label4, "Label4");
    ui::nomina(Label5, "Label5");
    ui::nomina(Label6, "Label6");
    ui::nomina(FrameInfogenerali, "FrameInfogenerali");
    ui::nomina(FrameCertificato, "FrameCertificato");
    ui::nomina(Frame1, "Frame1");
    ui::nomina(FrameMateriale, "FrameMateriale");
    ui::nomina(Text15, "Text15");
    ui::nomina(Text3, "Text3");
    ui::nomina(Text8, "Text8");
    ui::nomina(Text9, "Text9");
    ui::nomina(Text16, "Text16");
    ui::nomina(Combo1, "Combo1");
    ui::nomina(Command1, "Command1");
    ui::nomina(Text4, "Text4");
    ui::nomina(Text6, "Text6");
    ui::nomina(Text7, "Text7");
    ui::nomina(MonthView1, "MonthView1");
    ui::nomina(Text10, "Text10");
    ui::nomina(Text11, "Text11");
    ui::nomina(Text12, "Text12");
    ui::nomina(Text13, "Text13");
    ui::nomina(Text14, "Text14");
    ui::nomina(Text1, "Text1");
    ui::nomina(Text2, "Text2");
    ui::nomina(Command2, "Command2");
    ui::nomina(Command3, "Command3");
    // Comes last, when the controls exist and have their places.
    ui::ordinaTabPerColonne(this);
}

// Captions 6, 8, 9 and 10 keep the text from costruisci; for some categories InitMateriale gives 9
// and 10 another meaning. The texts set here are the common ones that InitMateriale then
// overrides.
void Form3::InitMess() {
    const auto& m = browser_.statoEditor().Messaggi;
    Label4->setText(t(" ") + m(riga::kInformazioniGenerali));
    Label1[11]->setText(m(riga::kNome));
    Label1[14]->setText(m(riga::kParolaChiave));
    Label1[13]->setText(m(riga::kDescrizione));
    Label1[15]->setText(m(riga::kNote));
    Label1[5]->setText(m(riga::kImmagine));
    Label1[1]->setText(m(riga::kCantiere));
    Label5->setText(t(" ") + m(riga::kInformazioniCertificato));
    Label1[12]->setText(m(riga::kCertificato));
    Label1[2]->setText(m(riga::kEnteProva));
    Label1[3]->setText(m(riga::kSocietaRichiedente));
    Label1[4]->setText(m(riga::kDataProva));
    Label3->setText(t(" ") + m(riga::kCaratteristicheAcustiche));
    Label1[0]->setText(m(riga::kFrequenzaHz));
    Label2->setText(m(riga::kRiDB));
    Text1[21]->setText(conUnita(m(riga::kRw), t(" [dB]")));
    Text1[22]->setText(conUnita(m(riga::kC), t(" [dB]")));
    Text1[23]->setText(conUnita(m(riga::kCtr), t(" [dB]")));
    Label6->setText(t(" ") + m(riga::kCaratteristicheStruttura));
    Label1[7]->setText(m(riga::kSMm));
    Command2->setText(m(riga::kOk));
    Command3->setText(m(riga::kAnnulla));
    Text9->setText(m(riga::kSenzaImmagine)); // no picture until one is chosen
}

// Prepares a freshly built form for one category, either empty or filled from the browser's
// current record when Tag is "1". Run it once per form: keyword choices are appended and captions
// from a previous category are not restored. The order is captions, visible fields, then values,
// with preparazione_ set throughout so that date changes made here are not taken for the user's.
void Form3::InitMateriale() {
    preparazione_ = true;
    const auto& m = browser_.statoEditor().Messaggi;
    const bool modifica = Tag == t("1");
    const int codice = browser_.statoEditor().TipoCategoria;
    // A measured element, not a material: the caption says which and what for.
    setWindowTitle(m(modifica ? riga::kModificaElemento : riga::kNuovoElemento));

    // Keyword choices: the browser's entries after its "all records" entry.
    const QStringList parole = browser_.paroleChiave();
    // Adding items to an empty combo box selects the first one and overwrites the edit text, so
    // the text must be set afterwards. With no keywords, value(0) gives an empty string.
    Combo1->addItems(parole);
    if (modifica)
        Combo1->setEditText(browser_.statoEditor().ParolaChiave); // the record keeps its own keyword
    else
        Combo1->setEditText(parole.value(0));

    if (modifica) {
        // Read under the record's present name, before the user can change that name in Text15.
        comeLetto_ = leggiRecord(PercorsoSperimentale(), codice, browser_.nomeRecord());
        const QDate d = MonthView1->selectedDate();
        // Moves to the first of the shown month, for example 21 January 2008 to 1 January 2008.
        // For a measurement the record's own date replaces it further down.
        MonthView1->setSelectedDate(QDate(d.year(), d.month(), 1));
        for (int i = 0; i < kBande; ++i)
            Text2[i]->setText(browser_.valoreBanda(i));
    }

    const QString d1 = t(" [dB]"), d2 = t("  [dB]");
    std::vector<int> mostrate;
    bool cantiere = false;
    // The arguments follow the screen: captions of boxes 21, 22 and 23, then the heading over the
    // band values.
    auto indici = [&](const QString& a, const QString& b, const QString& c, const QString& riga) {
        Text1[21]->setText(a);
        Text1[22]->setText(b);
        Text1[23]->setText(c);
        Label2->setText(riga);
    };
    // Each case names the index captions that differ and lists in `mostrate` the structure boxes
    // the category uses. Codes 2 and 5 also ask for the building site. A new category needs
    // matching cases in the two switches below, which copy its structure fields and index values.
    switch (codice) {
    case 1:
        Label1[9]->setText(m(riga::kFcHz));
        Label1[10]->setText(m(riga::kEtaInt));
        mostrate = {10, 11, 12, 13, 14};
        break;
    case 2:
        Text1[21]->setText(m(riga::kRWDB));
        Label2->setText(m(riga::kR));
        mostrate = {10, 11, 12, 13, 14};
        cantiere = true;
        break;
    case 3:
        indici(conUnita(m(riga::kDRw), d1), conUnita(m(riga::kC), d1), conUnita(m(riga::kCtr), d1),
               conUnita(m(riga::kDRi), d1));
        mostrate = {10, 11};
        break;
    case 4:
        indici(conUnita(m(riga::kLnw2), d1), t("Ci [dB]"), t("C 50-5000 [dB]"), conUnita(m(riga::kLn), d2));
        // Here the last two structure fields hold a frequency and a loss factor caption instead of
        // the room volumes.
        Label1[9]->setText(t("fc [Hz]"));
        Label1[10]->setText(t("Eta int"));
        mostrate = {10, 11, 13, 14};
        break;
    case 5:
        indici(conUnita(m(riga::kNw2), d2), t("Ci [dB]"), t("C 50-5000 [dB]"), conUnita(m(riga::kLnDB), d2));
        mostrate = {10, 11, 13};
        cantiere = true;
        break;
    case 6:
        indici(conUnita(m(riga::kDLw2), d2), t("Ci [dB]"), t("Ci 50-3150 [dB]"), conUnita(m(riga::kDLn), d2));
        mostrate = {10, 11};
        break;
    case 7:
        indici(conUnita(m(riga::kRw), d2), conUnita(m(riga::kC), d2), conUnita(m(riga::kCtr), d2),
               conUnita(m(riga::kRiDB), d2));
        mostrate = {10, 11, 12};
        break;
    case 10:
        indici(conUnita(m(riga::kDnew), d2), conUnita(m(riga::kC), d2), conUnita(m(riga::kCtr), d2),
               conUnita(m(riga::kDn), d2));
        Label1[9]->setText(m(riga::kFcHz) + t(" "));
        mostrate = {11, 13};
        break;
    default:
        break;
    }
    // Box and caption are switched together. For code 3 the list is {10, 11}, so Text10 and Text11
    // stay with captions 6 and 7, while boxes 12 to 14 and captions 8 to 10 disappear.
    if (isMeasurement(codice)) {
        for (int i = 10; i <= 14; ++i) {
            const bool si = std::find(mostrate.begin(), mostrate.end(), i) != mostrate.end();
            struttura(i)->setVisible(si);
            Label1[i - 4]->setVisible(si);
        }
        Label1[1]->setVisible(cantiere);
        Text16->setVisible(cantiere);
    }

    // Only a new element of these two categories starts at 0.01 in Text14; an edited one gets its
    // stored value below.
    if (!modifica && (codice == 1 || codice == 4))
        Text14->setText(ui::numberText(0.01));

    if (modifica && isMeasurement(codice)) {
        // Most texts come from the information record by Form2's field numbers: 0 certificate, 2
        // and 3 the bodies, 4 notes, 5 picture, 11 site.
        const SchedaInformazioni& f2 = browser_.informazioni();
        Text15->setText(browser_.nomeRecord());
        Text3->setText(joinLines(browser_.descrizioneRecord()));
        Text8->setText(f2.campo(4));
        // The information window shows a record without picture in the table's words.
        const QString immagine = bareFileName(f2.campo(5));
        // An empty name and both of the table's "without" wordings end up as the same text, so
        // Text9 has one form for "no picture".
        Text9->setText(immagine.isEmpty() || immagine == m(riga::kSenza) ||
                               immagine == m(riga::kSenzaImmagine)
                           ? m(riga::kSenzaImmagine)
                           : immagine);
        Text4->setText(f2.campo(0));
        Text6->setText(f2.campo(2));
        Text7->setText(f2.campo(3));
        // A calendar always has some day selected and cannot show a missing date. The flag
        // senzaData_ carries that fact instead, while the calendar falls back to the day in the
        // information record.
        if (const std::optional<QDate> dataProva = browser_.statoEditor().Dataprova) {
            MonthView1->setSelectedDate(*dataProva);
            senzaData_ = false;
        } else {
            MonthView1->setSelectedDate(f2.giorno);
            senzaData_ = true; // kept without a date unless the user picks one
        }
        // Box numbers are the information fields plus 4, as with the captions: box 10 reads field
        // 6 and box 13 reads field 9.
        std::vector<std::pair<int, int>> copie; // (box, field of the information)
        switch (codice) {
        case 1:
        case 2:
            copie = {{10, 6}, {11, 7}, {12, 8}, {13, 9}, {14, 10}};
            break;
        case 3:
        case 6:
            copie = {{10, 6}, {11, 7}};
            break;
        case 4:
        case 5:
            copie = {{10, 6}, {11, 7}, {13, 9}, {14, 10}};
            break;
        case 7:
            copie = {{10, 6}, {11, 7}, {12, 8}};
            break;
        case 10:
            copie = {{11, 7}, {13, 9}};
            break;
        default:
            break;
        }
        for (const auto& [box, k] : copie)
            struttura(box)->setText(f2.campo(k));
        if (hasBuildingSite(codice))
            Text16->setText(f2.campo(11));
        const auto& s = browser_.statoEditor();
        // Holds pointers to the state's optional values in the order of boxes 21, 22 and 23. They
        // start as null and the loop below dereferences all three, so every code that
        // isMeasurement accepts must have a case here.
        std::array<const std::optional<double>*, 3> valori{};
        switch (codice) {
        case 1:
        case 2:
        case 7:
            valori = {&s.Materiale_Rw, &s.Materiale_C, &s.Materiale_Ctr};
            break;
        case 3:
            valori = {&s.Materiale_DRw, &s.Materiale_C, &s.Materiale_Ctr};
            break;
        case 4:
        case 5:
            valori = {&s.Materiale_Lnw, &s.Materiale_Ci, &s.Materiale_Ci50_5000};
            break;
        case 6:
            valori = {&s.Materiale_DLnw, &s.Materiale_Ci, &s.Materiale_Ci50_3150};
            break;
        case 10:
            valori = {&s.Materiale_Dnew, &s.Materiale_C, &s.Materiale_Ctr};
            break;
        default:
            break;
        }
        for (int j = 0; j < 3; ++j) {
            const auto& v = *valori[static_cast<std::size_t>(j)];
            QString testo;
            // Only the first index is rounded, to one decimal with ties going to the even digit:
            // 52.25 becomes 52.2 and 52.75 becomes 52.8. The other two are shown as stored.
            if (v)
                testo = ui::numberText(j == 0 ? runtime::roundHalfEven(*v, 1) : *v);
            Text2[21 + j]->setText(testo); // a value not given stays empty and is saved as not given
        }
    }
    // From here on a change of date is the user's and clears senzaData_.
    preparazione_ = false;
}

// Undoes every mark that segna can leave on these controls. Captions 0 and 4, the frequency
// heading and the test date, are not in the list, so marking them would need them added here.
void Form3::ResetLabels() {
    for (int i : {11, 14, 13, 15, 5, 1, 12, 2, 3, 6, 7, 8, 9, 10})
        colore(Label1[i], QPalette::WindowText, kBlu);
    for (int i = 0; i < kBande; ++i)
        colore(Text1[i], QPalette::Text, kBlu);
    // The index captions have white text on a coloured field, so it is the field that returns to
    // blue.
    for (int i = 21; i <= 23; ++i)
        colore(Text1[i], QPalette::Base, kBlu);
}

// Marks or clears one caption. With `etichetta` the number is an index into Label1, otherwise into
// Text1. So (true, 11, true) reddens the name caption, (true, 5, false) the text of a band's
// frequency, and (true, 22, false) the background of the second index, whose text is white.
void Form3::segna(bool rosso, int controllo, bool etichetta) {
    const QColor c = rosso ? QColor(255, 0, 0) : kBlu;
    if (etichetta)
        colore(Label1[controllo], QPalette::WindowText, c);
    else if (controllo >= 21)
        colore(Text1[controllo], QPalette::Base, c);
    else
        colore(Text1[controllo], QPalette::Text, c);
}

void Form3::Command1_Click() {
    const auto& m = browser_.statoEditor().Messaggi;
    const QString scelto =
        servizi_.pictureFile(this, m(riga::kScegliereImmagineDellElemento), m(riga::kFiltroImmagini))
            .trimmed();
    if (scelto.isEmpty())
        return; // cancelled: the picture stays as it was
    // The full path is remembered and only the name shown: for "/foto/muro.png" the box reads
    // "muro.png".
    PercorsoImmagineScelta = scelto;
    Text9->setText(QFileInfo(scelto).fileName());
}

// Closes the dialog with the rejected result; nothing is written here.
void Form3::Command3_Click() {
    reject();
}

// Handles only boxes found in Text2; for any other widget the index is -1 and the event just goes
// to the base class.
bool Form3::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    const int i = box ? Text2.indexOf(box) : -1;
    if (i >= 0 && event->type() == QEvent::FocusIn) {
        // Selecting waits until the current event is finished, because the mouse press that gave
        // focus would place the cursor and clear the selection. Passing the box as context cancels
        // the call if the box is destroyed first.
        QTimer::singleShot(0, box, [box] { box->selectAll(); });
    } else if (i >= 0 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Down wraps within each group: from band 20 to band 0, and from index 23 to index 21. Up
        // from band 0 goes to band 20.
        if (key == Qt::Key_Down)
            Text2[i == 20 ? 0 : i == 23 ? 21 : i + 1]->setFocus();
        else if (key == Qt::Key_Up)
            Text2[i == 0 ? 20 : i - 1]->setFocus();
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace ondaret::window
