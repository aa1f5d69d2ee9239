#include "wob/form1.h"
#include "platform/runtime/numbers.h"
#include "righe/wob.h"
#include "wob/didascalie.h"

#include "common/messaggi.h"
#include "common/module4.h"
#include "common/moduletoolbarcolor.h"
#include "common/pictures.h"
#include "common/zumarocommonmodule.h"
#include "platform/ui/events.h"
#include "platform/ui/inputs.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/numbers.h"
#include "platform/ui/scroll.h"
#include "platform/ui/toolbar.h"
#include "wob/esporta.h"
#include "wob/form2.h"
#include "wob/icone.h"
#include "wob/testi_bande.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QToolBar>

#include <algorithm>
#include <array>
#include <utility>

namespace wob {

namespace {

const QColor kTestoNormale(22, 37, 75);
const QColor kRosso(255, 0, 0);
// An empty value box reads 0 in the window's number locale, as every computed value does.
QString zero() {
    return ui::valueText(0.0);
}

void coloreTesto(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::Text, c);
    w->setPalette(p);
}

// Ctrl+V in a band box spreads the clipboard's cells over the boxes below;
// every other key goes on to the box's numeric filter.
class FiltroIncolla : public QObject {
public:
    FiltroIncolla(QObject* parent, std::function<void()> incolla)
        : QObject(parent), incolla_(std::move(incolla)) {}

protected:
    bool eventFilter(QObject*, QEvent* ev) override {
        if (ev->type() != QEvent::KeyPress || !static_cast<QKeyEvent*>(ev)->matches(QKeySequence::Paste))
            return false;
        incolla_();
        return true;
    }

private:
    std::function<void()> incolla_;
};

// What the boxes take. 0 in a band means "not measured", as an empty box does.
constexpr ui::NumberRange kLivello{0, 150, true, false, false};
constexpr ui::NumberRange kTempo{0, 20, true, false, false};
constexpr ui::NumberRange kArea{0, 10000, false};
constexpr ui::NumberRange kVolume{0, 100000, false};

// The dotted rule between a caption and its box: a line of dots along its top edge, painted
// here rather than through a style sheet, which would give the window a style of its own to make.
class LineaPunteggiata : public QFrame {
public:
    explicit LineaPunteggiata(QWidget* parent) : QFrame(parent) {
        setFrameShape(QFrame::HLine);
        setFrameShadow(QFrame::Plain);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPen penna(kTestoNormale, 1, Qt::DotLine);
        penna.setCapStyle(Qt::FlatCap);
        p.setPen(penna);
        p.drawLine(QLineF(0, 0, width() - 1, 0));
    }
};

// A group box in the window's text colour, given before its controls are made: they take it
// as they are made, not through a change passed down to each.
QGroupBox* nuovoRiquadro(QWidget* parent) {
    auto* g = new QGroupBox(parent);
    coloreTesto(g, kTestoNormale);
    return g;
}

QLineEdit* nuovaCasella(QWidget* parent) {
    auto* e = new QLineEdit(parent);
    e->setFixedWidth(64);
    e->setAlignment(Qt::AlignRight);
    e->setContextMenuPolicy(Qt::NoContextMenu); // pastes go through Ctrl+V only
    // Beyond single precision a value reads as an error and the box would reset
    // under the user's typing; no level, time or size needs more digits.
    e->setMaxLength(12);
    e->setText(zero()); // after the length, which lays the text out again
    return e;
}

} // namespace

// The toolbar's buttons: key and picture; a separator before the calculation and the results.
constexpr std::array<std::pair<const char*, Icona>, 6> kIconeBarra{{
    {"aereo", Icona::Aereo},
    {"calpestio", Icona::Calpestio},
    {"facciata", Icona::Facciata},
    {"calcolo", Icona::Calcolo},
    {"risultati", Icona::Risultati},
    {"excel", Icona::Excel},
}};

namespace {

std::expected<dao::MessageTable, dao::MessageError> leggiMessaggi(const QString& percorso,
                                                                  const QString& lingua) {
    return dao::loadMessages(percorso, QStringLiteral("WOB"), lingua, kRigheMessaggi);
}

} // namespace

QString testoBanda(int banda) {
    return QString::number(acoustics::FrequenzeBande[static_cast<std::size_t>(banda)]);
}

Form1::Form1(QWidget* parent)
    : QMainWindow(parent),
      // The message table is read on a second thread while the controls are made.
      messaggiInAnticipo_(ZumaroCommonModule::PercorsoMessaggi(), ZumaroCommonModule::LeggiLingua(),
                          leggiMessaggi) {
    costruisci();
    collega();
    avvio();
}

Form1::Form1(std::unique_ptr<ZumaroCommonModule::ExportServices> servizi, QWidget* parent) : Form1(parent) {
    if (servizi)
        servizi_ = std::move(servizi);
}

Form1::~Form1() = default;

void Form1::closeEvent(QCloseEvent* e) {
    if (form2_)
        form2_->close();
    QMainWindow::closeEvent(e);
}

void Form1::costruisci() {
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(240, 240, 240));
    setPalette(p);
    costruisciToolbar();

    auto* centro = new QWidget(this);
    ui::setScrolledCentralWidget(this, centro);
    auto* griglia = new QGridLayout(centro);
    // Narrow margins: at 1024 px the three columns and the panel fit side by side.
    griglia->setContentsMargins(4, 4, 4, 4);
    griglia->setHorizontalSpacing(6);
    costruisciColonneBande(centro, griglia);

    auto* destra = new QVBoxLayout;
    destra->addWidget(costruisciDatiGeometrici(centro));
    CheckRumoreFondo = new QCheckBox(centro);
    coloreTesto(CheckRumoreFondo, kTestoNormale);
    LabelRumoreFondo = new DidascaliaCasella(CheckRumoreFondo, centro);
    auto* rumore = new QHBoxLayout;
    rumore->addWidget(CheckRumoreFondo, 0, Qt::AlignTop);
    rumore->addWidget(LabelRumoreFondo, 1);
    destra->addLayout(rumore);
    destra->addWidget(costruisciIndice(centro));
    destra->addStretch(1);
    griglia->addLayout(destra, 0, 3, 2, 1);
    costruisciLegende(centro, destra);

    coloreTesto(LabelRumoreFondo, kTestoNormale);

    ui::nomina(Toolbar1->bar(), "Toolbar1");
    ui::nomina(Frame1, "Frame1");
    ui::nomina(Frame2, "Frame2");
    ui::nomina(Frame3, "Frame3");
    ui::nomina(Frame4, "Frame4");
    ui::nomina(Frame5, "Frame5");
    ui::nomina(Text1, "Text1");
    ui::nomina(Text3, "Text3");
    ui::nomina(Text5, "Text5");
    ui::nomina(TextRumoreFondo, "TextRumoreFondo");
    ui::nomina(Label3, "Label3");
    ui::nomina(LabelWarning, "LabelWarning");
    ui::nomina(Label_TipoWarning, "Label_TipoWarning");
    ui::nomina(Image1, "Image1");
    ui::nomina(Text2, "Text2");
    ui::nomina(Text4, "Text4");
    ui::nomina(Text6, "Text6");
    ui::nomina(Text7, "Text7");
    ui::nomina(Text8, "Text8");
    ui::nomina(HScroll1, "HScroll1");
    ui::nomina(HScroll2, "HScroll2");
    ui::nomina(HScroll3, "HScroll3");
    ui::nomina(Command3, "Command3");
    ui::nomina(Command4, "Command4");
    ui::nomina(Command5, "Command5");
    ui::nomina(CheckRumoreFondo, "CheckRumoreFondo");
    ui::nomina(Label1, "Label1");
    ui::nomina(Label2, "Label2");
    ui::nomina(Label4, "Label4");
    ui::nomina(Label5, "Label5");
    ui::nomina(Label6, "Label6");
    ui::nomina(Label7, "Label7");
    ui::nomina(Label8, "Label8");
    ui::nomina(Label9, "Label9");
    ui::nomina(Label10, "Label10");
    ui::nomina(Label11, "Label11");
    ui::nomina(Label12, "Label12");
    ui::nomina(Line100, "Line100");
    ui::nomina(Line101, "Line101");
    famiglie_ = {Famiglia{&Text3, Text4, HScroll2, &m_.LivelliEmittente},
                 Famiglia{&Text1, Text2, HScroll1, &m_.LivelliRicevente},
                 Famiglia{&Text5, Text6, HScroll3, &m_.TempiRiverbero}};
    mostraIconeBarra();
}

QAction* Form1::pulsante(int posizione) const {
    return Toolbar1->button(posizione);
}

void Form1::costruisciToolbar() {
    auto* bar = new QToolBar(this);
    bar->setMovable(false);
    bar->setIconSize(QSize(44, 32));
    addToolBar(bar);
    Toolbar1 = std::make_unique<ui::ToolbarButtons>(bar);
    // The pictures are read on a second thread while the window makes its controls; the
    // end of costruisci puts them on. The tips and short texts come from the message table
    // (ImpostaTesti).
    QStringList immagini;
    for (const auto& [chiave, icona] : kIconeBarra)
        immagini << immagineToolbar(icona);
    ZumaroCommonModule::AnticipaImmagini(immagini);
    for (std::size_t k = 0; k < kIconeBarra.size(); ++k) {
        if (k == 3 || k == 4)
            Toolbar1->addSeparator();
        Toolbar1->add(QString::fromLatin1(kIconeBarra[k].first), QIcon(), QString());
    }
}

void Form1::mostraIconeBarra() {
    for (const auto& [chiave, icona] : kIconeBarra)
        Toolbar1->button(Toolbar1->indexOf(QString::fromLatin1(chiave)))->setIcon(iconaToolbar(icona));
}

QGridLayout* Form1::costruisciColonna(QGroupBox* frame, int colonna, ui::ControlArray<QLineEdit>& caselle,
                                      QLabel*& frequenza, QLabel*& valori, const QString& intestazione,
                                      QLineEdit*& posizione, QScrollBar*& barra, QPushButton*& media) {
    auto* g = new QGridLayout(frame);
    g->setContentsMargins(6, 6, 6, 6);
    g->setHorizontalSpacing(4);
    g->setVerticalSpacing(2);
    frequenza = new Didascalia(frame);
    // On a narrow screen the heading goes onto two lines rather than widen the column.
    frequenza->setWordWrap(true);
    frequenza->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    valori = new QLabel(intestazione, frame);
    valori->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    // Room for two lines in every column, so that the rows of the columns stay level.
    frequenza->setMinimumHeight(2 * frequenza->fontMetrics().lineSpacing());
    g->addWidget(frequenza, 0, 0);
    g->addWidget(valori, 0, 1);
    // The bands' frequencies beside their boxes, in the column's colour (costruisci) until a
    // calculation marks a band.
    auto* frequenze = new TestiBande(Qt::AlignRight | Qt::AlignVCenter, frame);
    Label3.set(colonna, frequenze);
    g->addWidget(frequenze, 1, 0, kBande, 1);
    for (int b = 0; b < kBande; ++b) {
        auto* e = nuovaCasella(frame);
        caselle.set(b, e);
        g->addWidget(e, b + 1, 1);
        frequenze->setTesto(b, testoBanda(b));
        frequenze->setRiga(b, e);
    }
    auto* riga = new QHBoxLayout;
    posizione = new QLineEdit(QStringLiteral("1"), frame);
    posizione->setEnabled(false);
    posizione->setFixedWidth(36);
    posizione->setAlignment(Qt::AlignCenter);
    barra = new QScrollBar(Qt::Horizontal, frame);
    barra->setRange(1, kPosizioni);
    barra->setValue(1);
    barra->setPageStep(1);
    riga->addWidget(posizione);
    riga->addWidget(barra, 1);
    g->addLayout(riga, kBande + 1, 0, 1, 4);
    media = new QPushButton(frame);
    g->addWidget(media, kBande + 2, 0, 1, 4);
    // Room beyond the column's needs goes below it: the headings stay on their boxes.
    g->setRowStretch(kBande + 3, 1);
    return g;
}

void Form1::costruisciColonneBande(QWidget* centro, QGridLayout* griglia) {
    Frame2 = nuovoRiquadro(centro);
    costruisciColonna(Frame2, 1, Text3, Label4, Label5, QStringLiteral("L1i [dB]"), Text4, HScroll2,
                      Command4);
    Frame1 = nuovoRiquadro(centro);
    QGridLayout* g = costruisciColonna(Frame1, 0, Text1, Label1, Label2, QStringLiteral("L2i [dB]"), Text2,
                                       HScroll1, Command3);
    Label10 = new Didascalia(Frame1);
    Label10->setWordWrap(true);
    Label10->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    g->addWidget(Label10, 0, 2, 1, 2);
    // The background's marks beside its boxes, empty until a calculation.
    LabelWarning = new TestiBande(Qt::AlignLeft | Qt::AlignVCenter, Frame1);
    LabelWarning->setFixedWidth(14);
    LabelWarning->setDescriveRighe(true);
    coloreTesto(LabelWarning, kRosso);
    for (int b = 0; b < kBande; ++b) {
        auto* e = nuovaCasella(Frame1);
        TextRumoreFondo.set(b, e);
        g->addWidget(e, b + 1, 2);
        LabelWarning->setRiga(b, e);
    }
    g->addWidget(LabelWarning, 1, 3, kBande, 1);
    Frame3 = nuovoRiquadro(centro);
    costruisciColonna(Frame3, 2, Text5, Label7, Label6, QStringLiteral("Ti [sec]"), Text6, HScroll3,
                      Command5);

    griglia->addWidget(Frame2, 0, 0, 2, 1);
    griglia->addWidget(Frame1, 0, 1, 2, 1);
    griglia->addWidget(Frame3, 0, 2, 2, 1);
}

QGroupBox* Form1::costruisciDatiGeometrici(QWidget* centro) {
    Frame4 = nuovoRiquadro(centro);
    auto* g4 = new QGridLayout(Frame4);
    auto riga = [&](int r, QLabel*& etichetta, QWidget*& linea, QLineEdit*& casella, const QString& valore) {
        etichetta = new Didascalia(Frame4);
        etichetta->setWordWrap(true);
        linea = new LineaPunteggiata(Frame4);
        casella = new QLineEdit(Frame4);
        casella->setMaxLength(12);
        casella->setText(valore); // after the length, which lays the text out again
        casella->setFixedWidth(64);
        casella->setAlignment(Qt::AlignRight);
        casella->setContextMenuPolicy(Qt::NoContextMenu);
        g4->addWidget(etichetta, r, 0);
        g4->addWidget(linea, r, 1);
        g4->addWidget(casella, r, 2);
    };
    riga(0, Label8, Line100, Text7, ui::valueText(15.5));
    riga(1, Label9, Line101, Text8, ui::valueText(50.0));
    g4->setColumnMinimumWidth(1, 24);
    return Frame4;
}

QGroupBox* Form1::costruisciIndice(QWidget* centro) {
    Frame5 = nuovoRiquadro(centro);
    auto* g5 = new QGridLayout(Frame5);
    for (int i = 0; i < 3; ++i) {
        // Its font and format before its text: the symbol is laid out once.
        auto* img = new QLabel(Frame5);
        QFont f(QStringLiteral("Verdana"));
        f.setPointSizeF(15.75);
        f.setBold(true);
        img->setFont(f);
        coloreTesto(img, kTestoNormale);
        img->setTextFormat(Qt::RichText);
        // The other types' symbols are laid out when their type is first chosen (mostraSimbolo).
        if (i == 0)
            img->setText(simboloIndice(i));
        Image1.set(i, img);
        g5->addWidget(img, 0, 0);
        img->setVisible(i == 0);
    }
    Label12 = new QLabel(Frame5);
    QFont f12(QStringLiteral("Verdana"));
    f12.setPointSizeF(15.75);
    f12.setBold(true);
    Label12->setFont(f12);
    Label12->setMinimumWidth(110);
    coloreTesto(Label12, kTestoNormale);
    g5->addWidget(Label12, 0, 1);
    Label11 = new EtichettaACapo(Frame5);
    Label11->setWordWrap(true);
    g5->addWidget(Label11, 1, 0, 1, 2);
    return Frame5;
}

void Form1::costruisciLegende(QWidget* centro, QVBoxLayout* destra) {
    for (int i = 0; i < 2; ++i) {
        auto* l = new EtichettaACapo(centro);
        // They wrap to the panel's width, which the screen's may narrow.
        l->setWordWrap(true);
        l->setMinimumWidth(200);
        coloreTesto(l, kRosso);
        Label_TipoWarning.set(i, l);
        destra->addWidget(l);
    }
}

Form1::Famiglia& Form1::famiglia(const ui::ControlArray<QLineEdit>* caselle) {
    for (Famiglia& f : famiglie_)
        if (f.caselle == caselle)
            return f;
    return famiglie_[0];
}

void Form1::collega() {
    Toolbar1->onButtonClick([this](int i) { Toolbar1_ButtonClick(i); });
    // Every key through the suite's numeric filter (a refused one is said at
    // the box); the band columns take a pasted column or row over their boxes.
    std::vector<QLineEdit*> tutte{Text7, Text8};
    for (auto* arr : {&Text1, &Text3, &Text5, &TextRumoreFondo})
        for (const auto& [b, e] : *arr)
            tutte.push_back(e);
    for (QLineEdit* e : tutte)
        NumericKeyFilter::install(e, NumericKeyFilter::Tipo::Numerico, false);
    for (Famiglia& f : famiglie_) {
        Famiglia* pf = &f;
        for (const auto& [b, e] : *f.caselle) {
            e->installEventFilter(new FiltroIncolla(e, [this, pf, b = b] { Incolla(*pf->caselle, b); }));
            ui::onChange(e, [this, pf, b = b] { cambioBanda(*pf, b); });
        }
        ui::onChange(f.barra, [this, pf] { navigazione(*pf); });
    }
    for (const auto& [b, e] : TextRumoreFondo) {
        e->installEventFilter(new FiltroIncolla(e, [this, b = b] { Incolla(TextRumoreFondo, b); }));
        // The background is read from its boxes at each run: any edit is a change.
        ui::onChange(e, [this] { risultatoSuperato(); });
    }
    ui::onChange(Text7, [this] { cambioGeometria(Text7, m_.AreaDivisoria); });
    ui::onChange(Text8, [this] { cambioGeometria(Text8, m_.VolumeRicevente); });

    for (QLineEdit* e : tutte) {
        ui::onGotFocus(e, [e] { e->selectAll(); });
        // An empty band is a band not measured: it shows the 0 that says so.
        // The area and the volume stay as left, to be named if still empty.
        if (e != Text7 && e != Text8)
            ui::onLostFocus(e, [e] {
                if (e->text().isEmpty())
                    e->setText(zero());
            });
    }
    // The box hands its choice over; the calculation takes it from the state.
    connect(CheckRumoreFondo, &QCheckBox::toggled, this, [this](bool senza) {
        m_.SenzaRumoreFondo = senza;
        risultatoSuperato();
        for (const auto& [b, e] : TextRumoreFondo)
            e->setEnabled(!senza);
    });
    ui::onClick(Command3, [this] { Command3_Click(); });
    ui::onClick(Command4, [this] { Command4_Click(); });
    ui::onClick(Command5, [this] { Command5_Click(); });
}

void Form1::avvio() {
    const QString percorso = ZumaroCommonModule::PercorsoMessaggi();
    if (!ZumaroCommonModule::EsisteFile(percorso)) {
        ui::msgCritical(QString::fromUtf8(dao::kMissingMessagesText), this);
        return;
    }
    auto tabella = messaggiInAnticipo_.prendi(percorso, ZumaroCommonModule::LeggiLingua());
    if (!tabella) {
        ui::msgCritical(tabella.error().text, this);
        return;
    }
    m_.Messaggi = *tabella;
    ImpostaTesti();
    ModuleToolbarColor::SetToolbarColor(Toolbar1->bar(),
                                        ModuleToolbarColor::PennelloDaImmagine(sfondoToolbar()), 1);
    // The band boxes already read 0 (nuovaCasella) and the warnings are empty.
    m_.TipoIndice = QStringLiteral("Rw");
    Label12->clear();
    // Nothing to show or export before the first calculation.
    Toolbar1->button(7)->setEnabled(false);
    Toolbar1->button(8)->setEnabled(false);
}

void Form1::ImpostaTesti() {
    const auto& M = m_.Messaggi;
    Toolbar1->button(1)->setToolTip(M(riga::kIsolamentoViaAerea));
    Toolbar1->button(2)->setToolTip(M(riga::kIsolamentoCalpestio));
    Toolbar1->button(3)->setToolTip(M(riga::kIsolamentoFacciate));
    Toolbar1->button(5)->setToolTip(M(riga::kEseguiCalcolo));
    Toolbar1->button(7)->setToolTip(M(riga::kVisualizzaRisultati));
    Toolbar1->button(8)->setToolTip(M(riga::kEsportaFormatoMicrosoftExcel));
    Frame2->setTitle(M(riga::kSpettroCameraEmittente));
    Frame1->setTitle(M(riga::kSpettroCameraRicevente));
    Frame3->setTitle(M(riga::kSpettroTempoRiverbero));
    Label4->setText(M(riga::kFrequenzaHz));
    Label1->setText(M(riga::kFrequenzaHz));
    Label7->setText(M(riga::kFrequenzaHz));
    Label10->setText(M(riga::kRumoreFondoDB));
    Frame4->setTitle(M(riga::kDatiGeometrici));
    Label8->setText(M(riga::kAreaDivisoriaM2));
    Label9->setText(M(riga::kVolumeCameraRiceventeM3));
    Command3->setText(M(riga::kVisualizzaMedia));
    Command4->setText(M(riga::kVisualizzaMedia));
    Command5->setText(M(riga::kVisualizzaMedia));
    LabelRumoreFondo->setText(M(riga::kLivelloRumoreFondo6));
    CheckRumoreFondo->setAccessibleName(M(riga::kLivelloRumoreFondo6));
    Label_TipoWarning[0]->setText(M(riga::kLivelloCameraRicevente6DB));
    Label_TipoWarning[1]->setText(M(riga::kLivelloCameraRicevente610));
    Label11->setText(M(riga::kSecondoUNIENISO162831));
    regoleCaselle();
    // The caption, and the buttons' short texts (shown when a picture is missing).
    if (!M(riga::kZUMAROproCalcoloSperimentaleIndici).isEmpty())
        setWindowTitle(M(riga::kZUMAROproCalcoloSperimentaleIndici));
    for (int b : {1, 2, 3, 5, 7, 8})
        Toolbar1->button(b)->setIconText(Toolbar1->button(b)->toolTip());
}

void Form1::Toolbar1_ButtonClick(int posizione) {
    const auto& M = m_.Messaggi;
    if (posizione >= 1 && posizione <= 3) {
        mostraSimbolo(posizione - 1);
        Toolbar1->button(7)->setEnabled(false);
        Toolbar1->button(8)->setEnabled(false);
        Label12->clear();
        switch (posizione) {
        case 1:
            Frame1->setTitle(M(riga::kSpettroCameraRicevente));
            Frame2->setTitle(M(riga::kSpettroCameraEmittente));
            Frame2->show();
            Frame4->show();
            for (QWidget* w : {static_cast<QWidget*>(Label8), static_cast<QWidget*>(Text7), Line100})
                w->show();
            Label11->setText(M(riga::kSecondoUNIENISO162831));
            m_.TipoIndice = QStringLiteral("Rw");
            break;
        case 2:
            Frame1->setTitle(M(riga::kSpettroCameraRicevente));
            Frame2->hide();
            Frame4->show();
            for (QWidget* w : {static_cast<QWidget*>(Label8), static_cast<QWidget*>(Text7), Line100})
                w->hide();
            Label11->setText(M(riga::kSecondoUNIENISO162832));
            m_.TipoIndice = QStringLiteral("Lnw");
            break;
        default:
            Frame1->setTitle(M(riga::kSpettroLivelloInterno));
            Frame2->setTitle(M(riga::kSpettroLivelloEsterno2));
            Frame2->show();
            Frame4->hide();
            Label11->setText(M(riga::kSecondoUNIENISO162833));
            m_.TipoIndice = QStringLiteral("D2mntw");
            break;
        }
        Frame1->show();
        Frame3->show();
        for (QWidget* w : {static_cast<QWidget*>(Label9), static_cast<QWidget*>(Text8), Line101})
            w->setVisible(true);
        regoleCaselle(); // the columns' titles name their boxes
        NuovoCalcolo();
        // A longer column title (the facade's outdoor level) widens the columns: the window follows.
        ui::growToContent(this);
    } else if (posizione == 5) {
        CalcolaComando();
    } else if (posizione == 7) {
        mostraRisultati();
    } else if (posizione == 8) {
        EsportaRisultatiExcel(m_, *servizi_, this);
    }
}

void Form1::mostraSimbolo(int tipo) {
    if (Image1[tipo]->text().isEmpty())
        Image1[tipo]->setText(simboloIndice(tipo));
    for (int i = 0; i < 3; ++i)
        Image1[i]->setVisible(i == tipo);
}

void Form1::NuovoCalcolo() {
    risultatoSuperato();
    for (int b = 0; b < kBande; ++b) {
        m_.MediaEmittente[b] = m_.MediaRicevente[b] = m_.MediaTempi[b] = 0;
        Label3[0]->setColore(b, std::nullopt);
        LabelWarning->setTesto(b, QString());
        m_.SpettroIndice[b] = 0;
        for (int p = 0; p < kPosizioni; ++p)
            m_.LivelliEmittente[p][b] = m_.LivelliRicevente[p][b] = m_.TempiRiverbero[p][b] = 0;
    }
    // Back to position 1 first, so that clearing the boxes stores at position 1.
    for (Famiglia& f : famiglie_) {
        f.posizione->setText(QStringLiteral("1"));
        const QSignalBlocker blocca(f.barra);
        f.barra->setValue(1);
    }
    for (int b = 0; b < kBande; ++b) {
        Text1[b]->setText(zero());
        Text3[b]->setText(zero());
        Text5[b]->setText(zero());
        TextRumoreFondo[b]->setText(zero());
    }
}

void Form1::cambioBanda(Famiglia& f, int banda) {
    QLineEdit* e = (*f.caselle)[banda];
    // A text the box does not take stays as typed and is named before any use
    // (calculation, mean, another position); until then the band counts as not measured.
    const auto v = ui::checkNumber(e->accessibleName(), e->text(), ui::boxRange(e).value_or(kLivello));
    const auto valore = static_cast<float>(v ? v->value_or(0.0) : 0.0);
    const int riga = f.posizione->text().toInt() - 1;
    if (riga < 0 || riga >= kPosizioni)
        return;
    float& cella = (*f.tabella)[static_cast<std::size_t>(riga)][static_cast<std::size_t>(banda)];
    // Showing another position writes the stored values back: only a new value is a change.
    if (cella != valore)
        risultatoSuperato();
    cella = valore;
}

void Form1::risultatoSuperato() {
    m_.RisultatoCorrente = false;
    Label12->clear();
    for (int b = 0; b < kBande; ++b) {
        Label3[0]->setColore(b, std::nullopt);
        LabelWarning->setTesto(b, QString());
    }
    Toolbar1->button(7)->setEnabled(false);
    Toolbar1->button(8)->setEnabled(false);
    if (form2_ && m_.TipoGrafico == QStringLiteral("Risultati"))
        form2_->hide();
}

void Form1::cambioGeometria(QLineEdit* casella, float& valore) {
    const auto v =
        ui::checkNumber(casella->accessibleName(), casella->text(), ui::boxRange(casella).value_or(kArea));
    const auto nuovo = static_cast<float>(v ? v->value_or(0.0) : 0.0);
    if (nuovo != valore)
        risultatoSuperato();
    valore = nuovo;
}

bool Form1::controllaColonna(const Famiglia& f) {
    for (int b = 0; b < kBande; ++b) {
        QLineEdit* e = (*f.caselle)[b];
        bool rifiutata = false;
        (void)ui::readBox(e, e->accessibleName(), ui::boxRange(e).value_or(kLivello), this, &rifiutata);
        if (rifiutata)
            return false;
    }
    return true;
}

void Form1::regoleCaselle() {
    const auto banda = [](const QString& colonna, int b) -> QString {
        return ui::boxName(colonna) + QStringLiteral(", ") + testoBanda(b) + QStringLiteral(" Hz");
    };
    for (int b = 0; b < kBande; ++b) {
        ui::setBoxRule(Text3[b], banda(Frame2->title(), b), kLivello);
        ui::setBoxRule(Text1[b], banda(Frame1->title(), b), kLivello);
        ui::setBoxRule(Text5[b], banda(Frame3->title(), b), kTempo);
        ui::setBoxRule(TextRumoreFondo[b], banda(Label10->text(), b), kLivello);
    }
    ui::setBoxRule(Text7, ui::boxName(Label8->text()), kArea);
    ui::setBoxRule(Text8, ui::boxName(Label9->text()), kVolume);
}

void Form1::Incolla(ui::ControlArray<QLineEdit>& caselle, int banda) {
    const QString testo = QGuiApplication::clipboard()->text();
    const std::vector<std::string> celle = CelleIncollate(testo.toStdString(), banda);
    if (celle.empty())
        return;
    caselle[banda]->clear();
    for (std::size_t k = 0; k < celle.size(); ++k)
        caselle[banda + static_cast<int>(k)]->setText(QString::fromStdString(celle[k]));
}

void Form1::mostraPosizione(Famiglia& f, int posizione) {
    f.posizione->setText(QString::number(posizione));
    const Bande& riga = (*f.tabella)[static_cast<std::size_t>(posizione - 1)];
    for (int b = 0; b < kBande; ++b)
        (*f.caselle)[b]->setText(ui::singleText(riga[static_cast<std::size_t>(b)]));
}

void Form1::navigazione(Famiglia& f) {
    const int nuova = f.barra->value();
    const int vecchia = f.posizione->text().toInt();
    if (nuova == vecchia)
        return;
    // A box of the shown position the column does not take is named before it is left.
    if (!controllaColonna(f)) {
        const QSignalBlocker blocca(f.barra);
        f.barra->setValue(vecchia);
        return;
    }
    if (nuova > vecchia && !isCompletePosition((*f.tabella)[static_cast<std::size_t>(vecchia - 1)])) {
        // The shown position still lacks values between 100 and 2500 Hz: said, with the first box.
        {
            const QSignalBlocker blocca(f.barra);
            f.barra->setValue(vecchia);
        }
        QString testo = m_.Messaggi(riga::kPosizioneIncompleta).arg(vecchia);
        for (int b = acoustics::Hz100; b <= acoustics::Hz2500; ++b) {
            QLineEdit* e = (*f.caselle)[b];
            if (!(runtime::parseNumber(e->text().toStdString()).value_or(0) > 0)) {
                testo += QStringLiteral("\n\n") + ui::refusalText(e->accessibleName(), e->text(), kLivello);
                ui::msgCritical(testo, this);
                e->setFocus();
                e->selectAll();
                return;
            }
        }
        ui::msgCritical(testo, this);
        return;
    }
    // Moving onto a partly filled position shows what was typed there.
    mostraPosizione(f, nuova);
}

void Form1::MediaPosizioni() {
    m_.MediaEmittente = MediaLivelli(m_.LivelliEmittente);
    m_.MediaRicevente = MediaLivelli(m_.LivelliRicevente);
    m_.MediaTempi = wob::MediaTempi(m_.TempiRiverbero);
    const auto area = runtime::parseSingle(Text7->text().toStdString());
    const auto volume = runtime::parseSingle(Text8->text().toStdString());
    m_.AreaDivisoria = area ? *area : 0;
    m_.VolumeRicevente = volume ? *volume : 0;
}

void Form1::CalcolaComando() {
    const TipoIndice tipo = indexTypeFromText(m_.TipoIndice.toStdString());
    if (tipo == TipoIndice::Nessuno)
        return;
    // An earlier result no longer stands for what the boxes hold: nor do its marks and view.
    risultatoSuperato();
    // Every box shown against its own range first, naming the first refused.
    if (!ui::checkBoxes(this, this))
        return;
    MediaPosizioni();
    Ingressi in;
    in.tipo = tipo;
    in.MediaEmittente = m_.MediaEmittente;
    in.MediaRicevente = m_.MediaRicevente;
    in.MediaTempi = m_.MediaTempi;
    in.senzaRumoreFondo = m_.SenzaRumoreFondo;
    for (int b = 0; b < kBande; ++b)
        in.RumoreFondo[static_cast<std::size_t>(b)] = TextRumoreFondo[b]->text().toStdString();
    in.AreaDivisoria = m_.AreaDivisoria;
    in.VolumeRicevente = m_.VolumeRicevente;
    const auto r = CalcolaIndice(in);
    if (!r) {
        // The table's message lists every kind of input; the box at fault is named under it.
        QString testo = m_.Messaggi(riga::kDatiMancantiNonValidi);
        QLineEdit* casella = nullptr;
        const QString nome = casellaMancante(in, casella);
        if (casella)
            testo += QStringLiteral("\n\n") +
                     ui::refusalText(nome, casella->text(), ui::boxRange(casella).value_or(kLivello));
        ui::msgCritical(testo, this);
        if (casella) {
            casella->setFocus();
            casella->selectAll();
        }
        return;
    }
    m_.MediaRicevente = r->MediaRicevente;
    m_.Marcatori = r->marcatori;
    for (int b = 0; b < kBande; ++b) {
        const Marcatore mk = r->marcatori[static_cast<std::size_t>(b)];
        Label3[0]->setColore(b, mk == Marcatore::Nessuno ? std::nullopt : std::optional(kRosso));
        LabelWarning->setTesto(b, mk == Marcatore::Stella      ? QStringLiteral("*")
                                  : mk == Marcatore::DueStelle ? QStringLiteral("**")
                                                               : QString());
    }
    m_.SpettroIndice = r->SpettroIndice;
    m_.CurvaValutazione = r->CurvaValutazione;
    m_.TraslazioneCurva = r->TraslazioneCurva;
    m_.ScostamentiCurva = r->ScostamentiCurva;
    if (r->TermineC) {
        m_.TermineC = *r->TermineC;
        m_.TermineCtr = *r->TermineCtr;
    } else {
        m_.TermineCi = *r->TermineCi;
        m_.TermineCi50_2500 = r->TermineCi50_2500;
    }
    Label12->setText(ui::formatValue(m_.indice(), 0, m_.Lingua()) + QStringLiteral(" dB"));
    m_.RisultatoCorrente = true;
    Toolbar1->button(7)->setEnabled(true);
    Toolbar1->button(8)->setEnabled(true);
}

QString Form1::casellaMancante(const Ingressi& in, QLineEdit*& casella) const {
    const bool aereo = in.tipo == TipoIndice::Rw || in.tipo == TipoIndice::D2mntw;
    // An average is missing when no position is complete: the box named is the
    // first empty one of the position shown.
    const auto vuota = [](const ui::ControlArray<QLineEdit>& caselle, int b) {
        for (int k = acoustics::Hz100; k <= acoustics::Hz3150; ++k) {
            const auto v = runtime::parseSingle(caselle[k]->text().toStdString());
            if (!v || !(*v > 0))
                return k;
        }
        return b;
    };
    for (int b = acoustics::Hz100; b <= acoustics::Hz3150; ++b) {
        if (aereo && in.MediaEmittente[b] == 0) {
            b = vuota(Text3, b);
            casella = Text3[b];
            return casella->accessibleName();
        }
        if (in.MediaRicevente[b] == 0) {
            b = vuota(Text1, b);
            casella = Text1[b];
            return casella->accessibleName();
        }
        if (in.MediaTempi[b] == 0) {
            b = vuota(Text5, b);
            casella = Text5[b];
            return casella->accessibleName();
        }
        if (!in.senzaRumoreFondo) {
            const auto v = runtime::parseSingle(TextRumoreFondo[b]->text().toStdString());
            if (!v || *v <= 0) {
                casella = TextRumoreFondo[b];
                return casella->accessibleName();
            }
        }
    }
    // Outside the rated bands a band measured needs its background too.
    for (int b = 0; b < kBande && !in.senzaRumoreFondo; ++b) {
        const bool misurata =
            in.MediaTempi[b] > 0 && in.MediaRicevente[b] > 0 && (!aereo || in.MediaEmittente[b] > 0);
        if (misurata && !runtime::parseSingle(TextRumoreFondo[b]->text().toStdString())) {
            casella = TextRumoreFondo[b];
            return casella->accessibleName();
        }
    }
    if (in.tipo == TipoIndice::Rw && in.AreaDivisoria == 0) {
        casella = Text7;
        return casella->accessibleName();
    }
    if (in.tipo != TipoIndice::D2mntw && in.VolumeRicevente == 0) {
        casella = Text8;
        return casella->accessibleName();
    }
    return {};
}

void Form1::apriMedia(const QString& tipo) {
    // The mean of the column as its boxes show it: a box it does not take is named first.
    const Famiglia& f = tipo == QStringLiteral("Camera Ricevente")   ? famiglie_[1]
                        : tipo == QStringLiteral("Camera Emittente") ? famiglie_[0]
                                                                     : famiglie_[2];
    if (!controllaColonna(f))
        return;
    m_.TipoGrafico = tipo;
    MediaPosizioni();
    if (!form2_)
        form2_ = std::make_unique<Form2>(m_, *servizi_);
    std::array<double, kBande> v{};
    const Bande& media = tipo == QStringLiteral("Camera Ricevente")   ? m_.MediaRicevente
                         : tipo == QStringLiteral("Camera Emittente") ? m_.MediaEmittente
                                                                      : m_.MediaTempi;
    for (int b = 0; b < kBande; ++b)
        v[static_cast<std::size_t>(b)] = media[static_cast<std::size_t>(b)];
    form2_->apriVista(v);
}

void Form1::Command3_Click() {
    apriMedia(QStringLiteral("Camera Ricevente"));
}
void Form1::Command4_Click() {
    apriMedia(QStringLiteral("Camera Emittente"));
}
void Form1::Command5_Click() {
    apriMedia(QStringLiteral("Tempo di riverbero"));
}

void Form1::mostraRisultati() {
    m_.TipoGrafico = QStringLiteral("Risultati");
    if (!form2_)
        form2_ = std::make_unique<Form2>(m_, *servizi_);
    form2_->apriVista(m_.SpettroIndice);
}

} // namespace wob
