// Form1: controls, positions (twips) and design-time captions.

#include "vorn/window/controlli_form1.h"
#include "vorn/window/form1.h"

#include "common/module4.h"
#include "vorn/window/form_scelta_materiali.h"
#include "vorn/window/material_lists.h"
#include "vorn/window/place.h"
#include "vorn/window/services.h"
#include "vorn/window/stile_avvio.h"

#include "common/pictures.h"
#include "platform/ui/mnemonics.h"
#include "platform/ui/scroll.h"

#include <QApplication>
#include <QEvent>
#include <QLocale>
#include <QMenuBar>
#include <QPainter>
#include <QStyle>

#include <memory>
#include <utility>

namespace vorn::window {

using services::twips;

using costruisci::box;
using costruisci::combo;
using costruisci::dots;
using costruisci::label;

namespace {

const QString kNavy = QStringLiteral("rgb(22,37,75)");

QLabel* heading(QWidget* parent, const QString& text, int l, int t, int w, int h = 255) {
    auto* lb = place(new QLabel(text, parent), l, t, w, h);
    QPalette p = lb->palette();
    p.setColor(QPalette::WindowText, Qt::white);
    p.setColor(QPalette::Window, QColor(22, 37, 75));
    lb->setPalette(p);
    lb->setAutoFillBackground(true);
    QFont grassetto = lb->font();
    grassetto.setBold(true);
    lb->setFont(grassetto);
    return lb;
}

// Count lists: whole numbers with the trailing blank of the original lists.
void fillNumbers(ui::LegacyCombo* c, int from, int to, bool trailingBlank, const QString& text) {
    for (int n = from; n <= to; ++n)
        c->addItem(QString::number(n) + (trailingBlank ? QStringLiteral(" ") : QString()));
    c->setEditText(text);
}

// The unit of the decibel axis, written bottom to top.
class VerticalText : public QWidget {
public:
    VerticalText(QString text, QWidget* parent) : QWidget(parent), text_(std::move(text)) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(QColor(22, 37, 75));
        p.translate(0, height());
        p.rotate(-90);
        p.drawText(QRect(0, 0, height(), width()), Qt::AlignCenter, text_);
    }

private:
    QString text_;
};

// Runs a page's builder on the page's first show, unless it ran already, then goes.
class PrimaVista : public QObject {
public:
    PrimaVista(QWidget* pagina, std::shared_ptr<std::function<void()>> costruisci)
        : QObject(pagina), pagina_(pagina), costruisci_(std::move(costruisci)) {
        pagina->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != pagina_ || event->type() != QEvent::Show)
            return false;
        pagina_->removeEventFilter(this);
        if (*costruisci_) {
            const auto costruisci = std::exchange(*costruisci_, nullptr);
            costruisci();
            // A page shown already takes new children hidden: they show as they would have with it.
            for (QWidget* w : pagina_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (!w->testAttribute(Qt::WA_WState_ExplicitShowHide))
                    w->show();
        }
        deleteLater();
        return false;
    }

private:
    QWidget* pagina_;
    std::shared_ptr<std::function<void()>> costruisci_;
};

} // namespace

void Form1::costruisciAllaPrimaVista(QWidget* pagina, std::function<void()> costruisci) {
    auto f = std::make_shared<std::function<void()>>(std::move(costruisci));
    pagineDifferite_.push_back(f);
    new PrimaVista(pagina, std::move(f));
}

void Form1::costruisciPagineDifferite() const {
    for (const auto& f : pagineDifferite_)
        if (*f)
            std::exchange(*f, nullptr)();
}

Form1::Form1(QWidget* parent) : QMainWindow(parent), Toolbar1(addToolBar(QStringLiteral("Toolbar1"))) {
    setWindowTitle(QStringLiteral("ZUMAROpro - Calcolo previsionale elementi - Nuovo"));
    // The window's grey through the palette: a style sheet on the window would
    // restyle each of its hundreds of controls as it is built.
    QPalette grigio = palette();
    grigio.setColor(QPalette::Window, QColor(240, 240, 240));
    setPalette(grigio);
    setAutoFillBackground(true);
    buildMenus();
    buildToolbar();

    prnFrame1 = new QWidget(this);
    prnFrame1->setObjectName(QStringLiteral("prnFrame1"));
    prnFrame1->setAutoFillBackground(true);
    prnFrame1->setFixedSize(twips(17115), twips(10335));
    ui::setScrolledCentralWidget(this, prnFrame1);
    buildOutside(prnFrame1);
    buildResultPanel();

    SSTab1 = nomina(place(new QTabWidget(prnFrame1), 120, 1080, 9120, 9135), "SSTab1");
    const QStringList pages{
        QStringLiteral("Parete 1"),     QStringLiteral("Parete 2"),     QStringLiteral("Intercapedine"),
        QStringLiteral("Tab 3"),        QStringLiteral("Parete base"),  QStringLiteral("Componenti"),
        QStringLiteral("Parete 1 SEA"), QStringLiteral("Parete 2 SEA"), QStringLiteral("Intercapedine SEA")};
    std::array<QWidget*, 9> page{};
    for (int i = 0; i < 9; ++i) {
        page[static_cast<std::size_t>(i)] = new QWidget;
        SSTab1->addTab(page[static_cast<std::size_t>(i)], pages[i]);
    }
    strati_ = {new PannelloStrati(page[0], documento::kParete1, documentoElemento),
               new PannelloStrati(page[1], documento::kParete2, documentoElemento)};
    buildCavityPage(page[2]);
    strati_[2] = new PannelloStrati(page[3], documento::kResilienti, documentoElemento);
    for (std::size_t g = 0; g < strati_.size(); ++g)
        costruisciAllaPrimaVista(page[g == 2 ? 3 : g], [p = strati_[g]] { p->costruisci(); });
    pannelloComponenti_ =
        std::make_unique<PannelloComponenti>(page[4], page[5], documentoElemento, kBaseParete);
    buildSeaLeafPage(page[6], pareteSEA1, 1);
    buildSeaLeafPage(page[7], pareteSEA2, 2);
    buildSeaCavityPage(page[8]);
    // Before the handlers: a handler reads the document as its page already shows it.
    collegaIntercapedini();

    connectHandlers();
    connectDispatch();
    sceltaMateriali_ = std::make_unique<FormSceltaMateriali>(nullptr);
    sceltaMateriali_->catalogo = [this](materiali::Famiglia f) {
        return materiali::tabellaCatalogo(*this, f);
    };
    connectPanelHandlers();
    connectMenuHandlers();
    connectBrowsers();
    collegaComponenti();
    collegaMisure();
    page[5]->installEventFilter(this);
    // Until an element type is chosen there is nothing to enter: its menus show
    // the input tabs and, for the types that have one, the connection frame.
    SSTab1->hide();
    Frame3->hide();
}

Form1::~Form1() {
    // Controls losing the focus while the window goes away must run no handler on
    // a half-destroyed window (an editable combo confirms its text on focus out).
    for (QWidget* w : findChildren<QWidget*>())
        w->blockSignals(true);
}

void Form1::buildMenus() {
    auto* bar = menuBar();
    auto sub = [this](QMenu* parent, const QString& name, const QString& caption) {
        QMenu* m = parent->addMenu(caption);
        menu[name] = m->menuAction();
        return m;
    };
    auto item = [this](QMenu* parent, const QString& name, const QString& caption) {
        QAction* a = parent->addAction(caption);
        menu[name] = a;
        return a;
    };
    auto top = [&](const QString& name, const QString& caption) {
        QMenu* m = bar->addMenu(caption);
        menu[name] = m->menuAction();
        return m;
    };

    QMenu* file = top(QStringLiteral("File"), QStringLiteral("File"));
    item(file, QStringLiteral("Apri_Progetto"), QStringLiteral("Apri progetto"));
    item(file, QStringLiteral("Salva_Progetto"), QStringLiteral("Salva progetto"));
    item(file, QStringLiteral("Salva"), QStringLiteral("Salva calcolo"));
    file->addSeparator();
    item(file, QStringLiteral("mnuFileEsportaWord"), QStringLiteral("Esporta in Word"));
    item(file, QStringLiteral("esp_excel"), QStringLiteral("Esporta in Excel"));
    file->addSeparator();
    item(file, QStringLiteral("stampa"), QStringLiteral("Stampa"));
    item(file, QStringLiteral("Anteprima_stampa"), QStringLiteral("Anteprima stampa"));
    file->addSeparator();
    item(file, QStringLiteral("info_progetto"), QStringLiteral("Informazioni progetto..."));
    file->addSeparator();
    item(file, QStringLiteral("esci"), QStringLiteral("Esci"));

    QMenu* db = top(QStringLiteral("Database"), QStringLiteral("Database"));
    item(db, QStringLiteral("DB_risultati"), QStringLiteral("Risultati salvati"));
    QMenu* sper = sub(db, QStringLiteral("DB_sperimentale"), QStringLiteral("Dati sperimentali"));
    item(sper, QStringLiteral("Dati_Rw"), QStringLiteral("Dati di Rw"));
    item(sper, QStringLiteral("Dati_Lnw"), QStringLiteral("Dati di Lnw"));
    // Opens the material window for browsing and editing (not the experimental database).
    item(db, QStringLiteral("DB_base"), QStringLiteral("Gestione materiali"));
    db->addSeparator();
    item(db, QStringLiteral("ges_database"), QStringLiteral("Database"));
    item(db, QStringLiteral("mnuDatabaseVediMateriali"), QStringLiteral("Visualizza lista materiali"));

    QMenu* geo = top(QStringLiteral("geometria"), QStringLiteral("Geometria"));
    item(geo, QStringLiteral("dim_pareti"), QStringLiteral("Dimensioni pareti"));

    QMenu* calc = top(QStringLiteral("calcolo"), QStringLiteral("Calcolo"));
    // "Tipo di calcolo" from the catalogue: a submenu stands where its first
    // item calls for it, after a separator where the table has one.
    std::map<const catalogo::Submenu*, QMenu*> submenus;
    const auto open = [&](const auto& self, const catalogo::Submenu* s) -> QMenu* {
        if (const auto it = submenus.find(s); it != submenus.end())
            return it->second;
        QMenu* parent = s->parent ? self(self, s->parent) : calc;
        if (s->separatorBefore)
            parent->addSeparator();
        return submenus[s] = sub(parent, QString::fromLatin1(s->name), QString::fromUtf8(s->design));
    };
    for (const auto& r : catalogo::righe()) {
        QMenu* parent = open(open, r.submenu);
        if (r.separatorBefore())
            parent->addSeparator();
        QAction* a = item(parent, catalogo::nomeMenu(r), QString::fromUtf8(r.caption.design));
        if (r.hidden())
            a->setVisible(false);
    }
    calc->addSeparator();
    item(calc, QStringLiteral("esegui_calcolo"), QStringLiteral("Esegui calcolo"))->setEnabled(false);
    item(calc, QStringLiteral("confronta_risultati"), QStringLiteral("Confronta risultati"));
    item(calc, QStringLiteral("tab_risultati"), QStringLiteral("Visualizza tabella risultati"));

    QMenu* help = top(QStringLiteral("help"), QStringLiteral("Help"));
    item(help, QStringLiteral("tutorial"), QStringLiteral("Tutorial"));
    item(help, QStringLiteral("Versione"), QStringLiteral("Informazioni su ZUMAROpro..."));
    item(help, QStringLiteral("Contatta_m"), QStringLiteral("Dove trovare aiuto..."));

    menu.at(QStringLiteral("Apri_Progetto"))->setShortcut(QKeySequence::Open);
    menu.at(QStringLiteral("Salva_Progetto"))->setShortcut(QKeySequence::Save);
    menu.at(QStringLiteral("stampa"))->setShortcut(QKeySequence::Print);
    menu.at(QStringLiteral("tutorial"))->setShortcut(QKeySequence::HelpContents);
    ui::keepMnemonics(bar);
}

void Form1::buildToolbar() {
    // The toolbar's background and button pictures come from the picture
    // folder; a missing file leaves an empty background or button face.
    PictureToolbar = caricaImmagineNota(QStringLiteral("icone/Sfondo_toolbar.bmp"));
    QToolBar* tb = Toolbar1.bar();
    tb->setObjectName(QStringLiteral("Toolbar1"));
    tb->setMovable(false);
    tb->setIconSize(QSize(24, 24));
    const auto icona = [](const char* nome) {
        const QPixmap p = caricaImmagineNota(QStringLiteral("icone/toolbar/%1.png").arg(QLatin1String(nome)));
        return p.isNull() ? QIcon() : QIcon(p);
    };
    const std::map<int, std::pair<QIcon, QString>> buttons{
        {1, {icona("Apri"), QStringLiteral("Apri progetto")}},
        {2, {icona("Salva"), QStringLiteral("Salva progetto")}},
        {3, {icona("SalvaDatabase"), QStringLiteral("Salva struttura calcolata nel database")}},
        {5, {icona("Anteprima"), QStringLiteral("Anteprima di stampa")}},
        {6, {icona("Stampa"), QStringLiteral("Stampa")}},
        {8, {icona("Word"), QStringLiteral("Esporta risultati in formato Microsoft Word")}},
        {9, {icona("Excel"), QStringLiteral("Esporta risultati in formato Microsoft Excel")}},
        {11, {icona("Calcola"), QStringLiteral("Esegui il calcolo")}},
        {12, {icona("Tabella"), QStringLiteral("Visualizza tabella dei risultati")}},
        {13, {icona("Confronta"), QStringLiteral("Confronto risultati con database strutture")}},
        {15, {icona("Dimensioni"), QStringLiteral("Dimensioni parete")}},
        {17, {icona("PareteSingola"), QStringLiteral("Parete singola")}},
        {18, {icona("PareteDoppia"), QStringLiteral("Parete doppia")}},
        {19, {icona("Solaio"), QStringLiteral("Solaio")}},
        {20, {icona("Facciata"), QStringLiteral("Facciata")}},
        {21, {icona("Controplaccaggio"), QStringLiteral("Controplaccaggio")}},
        {22, {icona("Controsoffitto"), QStringLiteral("Controsoffitto")}},
        {23, {icona("Esci"), QStringLiteral("Esci")}}};
    for (int i = 1; i <= 23; ++i) {
        if (i == 4 || i == 7 || i == 10 || i == 14 || i == 16) {
            Toolbar1.addSeparator();
            continue;
        }
        const auto& [icon, tip] = buttons.at(i);
        Toolbar1.add(QString(), icon, tip,
                     i >= 17 && i <= 22 ? ui::ButtonStyle::Check : ui::ButtonStyle::Default);
    }
    for (int i : {3, 8, 9, 11, 12, 13})
        Toolbar1[i]->setEnabled(false);
}

void Form1::buildOutside(QWidget* f) {
    LabelIntestazioneCaratParete[0] = heading(f, QStringLiteral(" Caratteristiche parete"), 120, 120, 4440);
    label(f, QStringLiteral("S (mm):"), 240, 480, 1000);
    Text3 = box(f, QString(), 1200, 450, 1095, 285);
    Text3->setReadOnly(true);
    label(f, QStringLiteral("m' (Kg/m²):"), 2400, 480, 1100);
    Text4 = box(f, QString(), 3480, 450, 1080, 285);
    Text4->setReadOnly(true);
    Text1 = box(f, QStringLiteral("4"), 240, 780, 600, 285);
    Text2 = box(f, QStringLiteral("3"), 960, 780, 600, 285);
    Text1->hide();
    Text2->hide();
    LabelIntestazioneCaratParete[1] = heading(f, QStringLiteral(" Teoria applicata"), 4680, 120, 4560);
    // The longest model names take two lines in the space above the input tabs.
    LabelTeoriaApplicata[0] = label(f, QStringLiteral("Tipo di parete:"), 4800, 390, 4440, 330);
    LabelTeoriaApplicata[1] = label(f, QStringLiteral("Tipo della teoria:"), 4800, 735, 4440, 330);
    for (QLabel* l : LabelTeoriaApplicata) {
        l->setWordWrap(true);
        QFont small = l->font();
        small.setPointSizeF(7);
        l->setFont(small);
    }

    Label10[1] = heading(f, QStringLiteral("Schema struttura"), 9360, 120, 3855);
    // The picture with its callout strip and dimension line, down to the total caption.
    Disegno = place(new ui::Canvas(f), 9360, 375, st.Geometria.LarghezzaDisegno, 3345);
    Disegno->setBackColor(QColor(0xF0, 0xF0, 0xF0));
    Label10[0] = label(f, QLocale().toString(0.0, 'f', 2) + QStringLiteral(" (mm)"), 10680, 3720, 1455);
    Label10[0]->setAlignment(Qt::AlignCenter);

    Frame3 = place(new QGroupBox(f), 13440, 120, 3555, 1935);
    LabelTipoCollegamento[0] = label(Frame3, QStringLiteral("Tipo collegamento:"), 120, 240, 3300);
    ComboTipoAppendino = combo(Frame3, 120, 510, 3300);
    ComboTipoAppendino->dropAllKeys();
    for (const char* t : {"Controsoffitto in aderenza", "Pendino ad attacco semplice", "Pendino a molla"})
        ComboTipoAppendino->addItem(QString::fromUtf8(t));
    // The longer spacing captions of the SEA walls take two lines beside the box.
    LabelTipoCollegamento[1] =
        label(Frame3, QStringLiteral("Distanza tra i supporti (cm):"), 120, 840, 2580, 510);
    LabelTipoCollegamento[1]->setWordWrap(true);
    Text8 = box(Frame3, QStringLiteral("60"), 2760, 930, 675, 285);
    CheckDesolidarizza =
        place(new QCheckBox(QStringLiteral("Parete desolidarizzata"), Frame3), 120, 1440, 3300, 255);

    Label4 = place(new QLabel(f), 13440, 2280, 3555, 375);
    Label4->setStyleSheet(QStringLiteral("color: %1; font-size: 14pt; font-weight: bold;").arg(kNavy));
    LabelDrw[1] = place(new QLabel(f), 13440, 2700, 3555, 255);
    Label20 = place(new QLabel(f), 13440, 3000, 3555, 255);
    Label48[0] = label(f, QStringLiteral("C="), 13440, 3300, 1500);
    Label48[1] = label(f, QStringLiteral("Ctr="), 13440, 3555, 1500);

    PictureGraficoSfondo = place(new QWidget(f), 9360, 4080, 5655, 3975);
    Picture1 = place(new ui::Canvas(PictureGraficoSfondo), 720, 0, 4800, 3240);
    for (int m = 0; m < 8; ++m) {
        // Label16(m) level with the grid line 10 + 10 m dB of a 0..90 dB plot.
        const int y = 3240 - (10 + 10 * m) * 3240 / 90;
        auto* l = label(PictureGraficoSfondo, QString::number(10 + 10 * m), 240, y - 120, 360, 240);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Label16[static_cast<std::size_t>(m)] = l;
    }
    place(new VerticalText(QStringLiteral("[dB]"), PictureGraficoSfondo), 0, 1200, 255, 840);
    const std::array<QString, 7> freq{QStringLiteral("63"),  QStringLiteral("125"),  QStringLiteral("250"),
                                      QStringLiteral("500"), QStringLiteral("1000"), QStringLiteral("2000"),
                                      QStringLiteral("4000")};
    for (int k = 0; k < 7; ++k) {
        const int x = 720 + (1 + 3 * k) * 4800 / 20;
        auto* l = label(PictureGraficoSfondo, freq[static_cast<std::size_t>(k)], x - 300, 3300, 600, 240);
        l->setAlignment(Qt::AlignCenter);
    }
    Label18 = label(PictureGraficoSfondo, QStringLiteral("Frequenza [Hz]"), 720, 3600, 4800, 255);
    Label18->setAlignment(Qt::AlignCenter);

    const std::array<QString, 5> legend{QStringLiteral("Curva teorica"), QStringLiteral("Curva di rif."),
                                        QStringLiteral("Dati di lab."), QStringLiteral("Dati in opera"),
                                        QStringLiteral("Rw parete base")};
    // Stacking order: result, base element, reference, laboratory, in situ.
    const std::array<int, 5> captionOfSwatch{0, 4, 1, 2, 3};
    // A name too long for one line beside the chart takes a second one: never cut.
    for (int n = 0; n < 5; ++n) {
        const int top = 4200 + n * 510;
        PictureLegenda[static_cast<std::size_t>(n)] = place(new QWidget(f), 15120, top, 375, 255);
        const int m = captionOfSwatch[static_cast<std::size_t>(n)];
        LabelTestoCurva[static_cast<std::size_t>(m)] =
            label(f, legend[static_cast<std::size_t>(m)], 15540, top, 1560, 480);
        LabelTestoCurva[static_cast<std::size_t>(m)]->setWordWrap(true);
        LabelTestoCurva[static_cast<std::size_t>(m)]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        LabelTestoCurva[static_cast<std::size_t>(m)]->setStyleSheet(
            QStringLiteral("color: %1; font-family: 'Courier New';").arg(kNavy));
        PictureLegenda[static_cast<std::size_t>(n)]->hide();
        LabelTestoCurva[static_cast<std::size_t>(m)]->hide();
    }
    Check3 = place(new QCheckBox(QStringLiteral("Autoscala"), f), 15120, 7800, 1500, 255);
    Check3->setEnabled(false);
    Label19 = place(new QLabel(f), 9360, 8160, 5655, 285);
    Label19->hide();
}

void Form1::buildCavityPage(QWidget* p) {
    Label25 = nomina(label(p, QStringLiteral("Spessore intercapedine (mm):"), 240, 270, 2895), "Label25");
    Text9 = nomina(box(p, QStringLiteral("60"), 3240, 240, 975), "Text9");
    Label21 = nomina(label(p, QStringLiteral("Tipologia di intercapedine:"), 240, 780, 2895), "Label21");
    const std::array<QString, 3> captions{QStringLiteral("Vuota"),
                                          QStringLiteral("Mat. fibroso / poroso max. 80 kg/m³ - s(mm):"),
                                          QStringLiteral("Materiale generico")};
    for (int k = 0; k < 3; ++k) {
        const int y = 1110 + k * 360;
        const auto u = static_cast<std::size_t>(k);
        Option2[u] = nomina(place(new QRadioButton(p), 360, y, 255, 255), "Option2", k);
        LabelItercapedine[u] = nomina(label(p, captions[u], 660, y, 4860), "LabelItercapedine", k);
    }
    // The cavity starts empty: exactly one fill option is chosen at any time.
    Option2[0]->setChecked(true);
    // The fill caption of the types that read Text31 ends in its unit, "s(mm):".
    Text31 = nomina(box(p, QStringLiteral("30"), 5580, 1440, 855, 285), "Text31");
    Text31->setEnabled(false);
    Text31->hide();
    Label45 = nomina(label(p, QStringLiteral("N° Materiali"), 240, 2430, 1200), "Label45");
    Combo18 = nomina(combo(p, 1560, 2400, 735), "Combo18");
    NumericKeyFilter::install(Combo18->lineEdit(), NumericKeyFilter::Tipo::Intero, false);
    fillNumbers(Combo18, 1, 7, true, QStringLiteral("1 "));
    Label46 = nomina(label(p, QStringLiteral("Parola chiave"), 2640, 2430, 1800), "Label46");
    Combo19 = nomina(combo(p, 4500, 2400, 2595), "Combo19");
    Combo19->setEditText(QStringLiteral("tutti"));
    intercapedine.LabelMateriale =
        nomina(label(p, QStringLiteral("Materiale:"), 240, 2940, 2000), "LabelMatNormaleSEA1", 3);
    Label35 = nomina(label(p, QStringLiteral("Spes. (mm)"), 5880, 2940, 1440), "Label35");
    Label37 = nomina(label(p, QStringLiteral("N° strati"), 7320, 2940, 1000), "Label37");
    for (int i = 0; i < 7; ++i) {
        const int y = 3240 + i * 420;
        const auto u = static_cast<std::size_t>(i);
        intercapedine.Combo9[u] = nomina(combo(p, 240, y, 5175), "Combo9", i);
        intercapedine.Command13[u] = nomina(dots(p, 5460, y), "Command13", i);
        intercapedine.Text26[u] = nomina(box(p, QString(), 5880, y, 1215), "Text26", i);
        intercapedine.Combo17[u] = nomina(combo(p, 7320, y, 855), "Combo17", i);
        NumericKeyFilter::install(intercapedine.Combo17[u]->lineEdit(), NumericKeyFilter::Tipo::Intero,
                                  false);
        for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 10})
            intercapedine.Combo17[u]->addItem(QString::number(n) + u' ');
        intercapedine.Combo17[u]->setEditText(QStringLiteral("1 "));
    }
    for (QWidget* w : std::initializer_list<QWidget*>{Label45, Combo18, Label46, Combo19,
                                                      intercapedine.LabelMateriale, Label35, Label37})
        w->hide();
    intercapedine.show(0);
}

void Form1::buildSeaLeafPage(QWidget* p, SeaLeafPanel& g, int leaf) {
    g.leaf = leaf;
    const auto L = static_cast<std::size_t>(leaf - 1);
    // The design's names of each leaf's controls end in the leaf's number.
    static constexpr std::array<std::array<std::string_view, 9>, 2> kNomi{{
        {"ComboMatSEA1", "LabelMatNormaleSEA1", "ComboMatNormaleSEA1", "CommandMatSEA1",
         "TextSpessoreMatSEA1", "ChecklMatSmorzanteSEA1", "ComboMatSmorzanteSEA1", "CommandMatSmorzanteSEA1",
         "TextSpessoreMatSmorzanteSEA1"},
        {"ComboMatSEA2", "LabelMatNormaleSEA2", "ComboMatNormaleSEA2", "CommandMatSEA2",
         "TextSpessoreMatSEA2", "ChecklMatSmorzanteSEA2", "ComboMatSmorzanteSEA2", "CommandMatSmorzanteSEA2",
         "TextSpessoreMatSmorzanteSEA2"},
    }};
    const auto& nomiSEA = kNomi[L];
    LabelMaterialiSEA[L] =
        nomina(label(p, QStringLiteral("N° materiali"), 240, 270, 1200), "LabelMaterialiSEA", leaf - 1);
    g.ComboMatSEA = nomina(combo(p, 1560, 240, 735), nomiSEA[0]);
    g.ComboMatSEA->dropAllKeys();
    fillNumbers(g.ComboMatSEA, 1, 3, false, QStringLiteral("1"));
    // The side boxes take the type menus' long captions ("Lastra aggiuntiva lato esterno"),
    // so the material columns sit further right than on the other layer pages.
    LabelSpessoreMatSEA1[L] =
        nomina(label(p, QStringLiteral("Spes. (mm)"), 7410, 660, 1440), "LabelSpessoreMatSEA1", leaf - 1);
    for (int i = 0; i < 3; ++i) {
        const int y0 = 900 + i * 1560;
        const auto u = static_cast<std::size_t>(i);
        g.LabelMatNormaleSEA[u] =
            nomina(label(p, QStringLiteral("Materiale:"), 240, y0, 2000), nomiSEA[1], i);
        g.ComboMatNormaleSEA[u] = nomina(combo(p, 240, y0 + 240, 6705), nomiSEA[2], i);
        g.CommandMatSEA[u] = nomina(dots(p, 6990, y0 + 240), nomiSEA[3], i);
        g.TextSpessoreMatSEA[u] = nomina(box(p, QString(), 7410, y0 + 240, 1215), nomiSEA[4], i);
        std::vector<QWidget*> row{g.LabelMatNormaleSEA[u], g.ComboMatNormaleSEA[u], g.CommandMatSEA[u],
                                  g.TextSpessoreMatSEA[u]};
        for (int d = 0; d < 2; ++d) {
            const std::size_t j = 2 * static_cast<std::size_t>(i) + static_cast<std::size_t>(d);
            const int y = y0 + 660 + d * 390;
            const int n = static_cast<int>(j);
            g.ChecklMatSmorzanteSEA[j] =
                nomina(place(new QCheckBox(d == 0 ? QStringLiteral("Lato dx") : QStringLiteral("Lato sx"), p),
                             480, y + 30, 3300, 255),
                       nomiSEA[5], n);
            g.ComboMatSmorzanteSEA[j] = nomina(combo(p, 3825, y, 3120), nomiSEA[6], n);
            g.CommandMatSmorzanteSEA[j] = nomina(dots(p, 6990, y), nomiSEA[7], n);
            g.TextSpessoreMatSmorzanteSEA[j] = nomina(box(p, QString(), 7410, y, 1215), nomiSEA[8], n);
            g.ComboMatSmorzanteSEA[j]->setEnabled(false);
            g.CommandMatSmorzanteSEA[j]->setEnabled(false);
            g.TextSpessoreMatSmorzanteSEA[j]->setEnabled(false);
            row.insert(row.end(), {g.ChecklMatSmorzanteSEA[j], g.ComboMatSmorzanteSEA[j],
                                   g.CommandMatSmorzanteSEA[j], g.TextSpessoreMatSmorzanteSEA[j]});
        }
        if (i > 0)
            for (QWidget* w : row)
                w->hide();
    }
}

void Form1::buildSeaCavityPage(QWidget* p) {
    SeaCavityPanel& c = cavitaSEA;
    c.LabelTipoIntSEA[0] =
        nomina(label(p, QStringLiteral("Stratigrafia"), 240, 270, 1300), "LabelTipoIntSEA", 0);
    c.ComboTipoIntercSEA = nomina(combo(p, 1680, 240, 4335), "ComboTipoIntercSEA");
    c.ComboTipoIntercSEA->dropAllKeys();
    c.LabelTipoIntSEA[1] =
        nomina(label(p, QStringLiteral("Spessore [mm]"), 240, 690, 1380), "LabelTipoIntSEA", 1);
    c.TextSpessoreIntercSEA = nomina(box(p, QStringLiteral("50"), 1680, 660, 975), "TextSpessoreIntercSEA");
    LabelSpessoreMatSEA1[2] =
        nomina(label(p, QStringLiteral("Spessore (mm)"), 5880, 1140, 1440), "LabelSpessoreMatSEA1", 2);
    int y = 1440;
    auto fibre = [&](int i) {
        const auto u = static_cast<std::size_t>(i);
        c.LabelMatFibraIntercSEA[u] = nomina(
            label(p, QStringLiteral("Materiale (fibroso):"), 240, y + 30, 1700), "LabelMatFibraIntercSEA", i);
        c.ComboMatFibraIntercSEA[u] = nomina(combo(p, 1980, y, 3435), "ComboMatFibraIntercSEA", i);
        c.CommandMatFibraIntercSEA[u] = nomina(dots(p, 5460, y), "CommandMatFibraIntercSEA", i);
        c.TextSpessoreMatFibraIntercSEA[u] =
            nomina(box(p, QString(), 5880, y, 1215), "TextSpessoreMatFibraIntercSEA", i);
        y += 420;
    };
    auto mass = [&](int i) {
        const auto u = static_cast<std::size_t>(i);
        c.LabelMatMassaIntercSEA[u] = nomina(
            label(p, QStringLiteral("Materiale (massa):"), 240, y + 30, 1700), "LabelMatMassaIntercSEA", i);
        c.ComboMatMassaIntercSEA[u] = nomina(combo(p, 1980, y, 3435), "ComboMatMassaIntercSEA", i);
        c.CommandMatMassaIntercSEA[u] = nomina(dots(p, 5460, y), "CommandMatMassaIntercSEA", i);
        c.TextSpessoreMatMassaIntercSEA[u] =
            nomina(box(p, QString(), 5880, y, 1215), "TextSpessoreMatMassaIntercSEA", i);
        y += 420;
        c.ChecklMatSmorzanteIntercSEA[u] =
            nomina(place(new QCheckBox(QStringLiteral("Materiale smorzante:"), p), 240, y + 30, 1700, 255),
                   "ChecklMatSmorzanteIntercSEA", i);
        c.ComboMatSmorzIntercSEA[u] = nomina(combo(p, 1980, y, 3435), "ComboMatSmorzIntercSEA", i);
        c.CommandMatSmorzIntercSEA[u] = nomina(dots(p, 5460, y), "CommandMatSmorzIntercSEA", i);
        c.TextSpessoreMatSmorzIntercSEA[u] =
            nomina(box(p, QString(), 5880, y, 1215), "TextSpessoreMatSmorzIntercSEA", i);
        c.ComboMatSmorzIntercSEA[u]->setEnabled(false);
        c.CommandMatSmorzIntercSEA[u]->setEnabled(false);
        c.TextSpessoreMatSmorzIntercSEA[u]->setEnabled(false);
        y += 420;
    };
    fibre(0);
    mass(0);
    fibre(1);
    mass(1);
    fibre(2);
}

} // namespace vorn::window
