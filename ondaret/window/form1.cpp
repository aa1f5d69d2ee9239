// Form1: controls and their places, start-up, the tree of databases and the resize.

#include "ondaret/window/form1.h"
#include "righe/ravenel.h"

#include "common/moduletoolbarcolor.h"
#include "common/zumarocommonmodule.h"
#include "ondaret/core/categorie.h"
#include "ondaret/core/layout.h"
#include "ondaret/window/form2.h"
#include "ondaret/window/form3.h"
#include "platform/ui/canvas.h"
#include "platform/ui/colors.h"
#include "platform/ui/events.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/scroll.h"
#include "platform/ui/toolbar.h"
#include "platform/ui/twips.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QToolBar>
#include <QTreeWidget>

#include <algorithm>
#include <utility>

namespace ondaret::window {

namespace {

// A command that is off shows faded: the style's grey of a dark icon looks like the icon on.
QIcon conAspettoSpento(const QIcon& icona, QSize misura) {
    const QPixmap acceso = icona.pixmap(misura);
    QPixmap spento(acceso.size());
    spento.setDevicePixelRatio(acceso.devicePixelRatio());
    spento.fill(Qt::transparent);
    QPainter p(&spento);
    p.setOpacity(0.3);
    p.drawPixmap(0, 0, acceso);
    p.end();
    QIcon risultato;
    risultato.addPixmap(acceso, QIcon::Normal);
    risultato.addPixmap(spento, QIcon::Disabled);
    return risultato;
}

// Client area of the design; the outer size adds the borders and the caption.
constexpr double kLarghezzaClient = 11985;
constexpr double kAltezzaClient = 8190;
constexpr double kBordiOrizzontali = kLarghezzaProgetto - kLarghezzaClient;
constexpr double kBordiVerticali = kAltezzaProgetto - kAltezzaClient;

// Roles of the tree items: the root's number (1 to 10) and a child's category code.
constexpr int kRuoloRadice = Qt::UserRole;
constexpr int kRuoloCodice = Qt::UserRole + 1;

struct Collezione {
    int radice;
    const char* chiave;
    int messaggio;
    int codice;
};
// Roots 3 to 10: the shipped collections.
constexpr Collezione kCollezioni[] = {
    {3, "Rw", 29, 1},      {4, "DRw", 30, 3}, {5, "Lnw", 31, 4},  {6, "DLw", 32, 6},
    {7, "Infissi", 33, 7}, {8, "R'w", 34, 2}, {9, "L'nw", 35, 5}, {10, "Piccoli elementi", 36, 10}};

// Children of the user's database (messages 20 to 27) and of the database of
// calculated elements (messages 20 to 22), with their codes.
constexpr std::pair<int, int> kFigliPersonali[] = {{20, 1}, {21, 3}, {22, 4}, {23, 6},
                                                   {24, 2}, {25, 5}, {26, 7}, {27, 10}};
constexpr std::pair<int, int> kFigliTeorici[] = {{20, 8}, {21, 100}, {22, 9}};

QLabel* etichetta(QWidget* parent, const QString& testo) {
    return new QLabel(testo, parent);
}

QFrame* linea(QWidget* parent) {
    auto* l = new QFrame(parent);
    l->setFrameShape(QFrame::NoFrame);
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, Qt::black);
    l->setPalette(p);
    return l;
}

// A line from (x1, y1) to (x2, y2) in twips, horizontal or vertical, one pixel thick.
void posizionaLinea(QFrame* l, double x1, double y1, double x2, double y2) {
    const int px = ui::twipsToPixels(std::min(x1, x2)), py = ui::twipsToPixels(std::min(y1, y2));
    const int w = std::max(1, ui::twipsToPixels(std::max(x1, x2)) - px);
    const int h = std::max(1, ui::twipsToPixels(std::max(y1, y2)) - py);
    l->setGeometry(px, py, y1 == y2 ? w : 1, x1 == x2 ? h : 1);
}

void posizionaAuto(QLabel* l, double left, double top) {
    l->adjustSize();
    l->move(ui::twipsToPixels(left), ui::twipsToPixels(top));
}

// A label too long for the tree's width goes on to further lines: each row is as tall as its
// label wrapped to the room the row has.
class RigheACapo : public QStyledItemDelegate {
public:
    explicit RigheACapo(QTreeView* albero) : QStyledItemDelegate(albero), albero_(albero) {}
    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem& opzioni,
                                 const QModelIndex& indice) const override {
        QStyleOptionViewItem o = opzioni;
        initStyleOption(&o, indice);
        int livello = 0;
        for (QModelIndex p = indice.parent(); p.isValid(); p = p.parent())
            ++livello;
        constexpr int kMargini = 8; // the text's margins in its cell
        const int largo = std::max(albero_->header()->sectionSize(0) - livello * albero_->indentation() -
                                       albero_->style()->pixelMetric(QStyle::PM_IndicatorWidth) - kMargini,
                                   40);
        const QRect testo = o.fontMetrics.boundingRect(QRect(0, 0, largo, 100000), Qt::TextWordWrap, o.text);
        const QSize base = QStyledItemDelegate::sizeHint(opzioni, indice);
        return {base.width(), std::max(base.height(), testo.height() + 4)};
    }

private:
    QTreeView* albero_;
};

} // namespace

Form1::Form1(std::unique_ptr<Form1Services> services)
    : services_(services ? std::move(services) : std::make_unique<DesktopForm1Services>()),
      // The message table is read on a second thread while the controls are made.
      messaggiInAnticipo_(ZumaroCommonModule::PercorsoMessaggi(), ZumaroCommonModule::LeggiLingua(),
                          leggiMessaggi),
      informazioni_(SchedaInformazioni::iniziale(st.Messaggi)) {
    costruisci();
}

std::expected<dao::MessageTable, dao::MessageError> Form1::leggiMessaggi(const QString& percorso,
                                                                         const QString& lingua) {
    return dao::loadMessages(percorso, QStringLiteral("RAVENEL"), lingua, kRigheMessaggi);
}

Form1::~Form1() = default;

void Form1::costruisci() {
    // Every caption, tip and title comes from the message table (InitMess): without it the
    // window shows none, in no language.
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ui::colorFromBgr(0xF0F0F0));
    setPalette(pal);
    setAutoFillBackground(true);

    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setMovable(false);
    Toolbar1->setIconSize(QSize(20, 20));
    pulsanti = std::make_unique<ui::ToolbarButtons>(Toolbar1);
    QStyle* s = style();
    const QSize misura = Toolbar1->iconSize();
    pulsanti->add(QStringLiteral("nuovo"), conAspettoSpento(s->standardIcon(QStyle::SP_FileIcon), misura),
                  QString());
    pulsanti->add(QStringLiteral("modifica"),
                  conAspettoSpento(s->standardIcon(QStyle::SP_FileDialogDetailedView), misura), QString());
    pulsanti->add(QStringLiteral("cancella"), conAspettoSpento(s->standardIcon(QStyle::SP_TrashIcon), misura),
                  QString());
    pulsanti->onButtonClick([this](int i) { Toolbar1_ButtonClick(i); });
    for (int i = 1; i <= 3; ++i)
        pulsanti->button(i)->setEnabled(false);
    PictureToolbar = QPixmap(8, 30);
    {
        QPainter p(&PictureToolbar);
        QLinearGradient g(0, 0, 0, 30);
        g.setColorAt(0, QColor(250, 250, 250));
        g.setColorAt(1, QColor(214, 219, 228));
        p.fillRect(PictureToolbar.rect(), g);
    }

    TreeView1 = new QTreeWidget(this);
    TreeView1->setHeaderHidden(true);
    // Long database names go on to a second line: read whole without scrolling sideways.
    TreeView1->header()->setStretchLastSection(true);
    TreeView1->header()->setSectionResizeMode(QHeaderView::Stretch);
    TreeView1->setWordWrap(true);
    TreeView1->setTextElideMode(Qt::ElideNone);
    TreeView1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    TreeView1->setItemDelegate(new RigheACapo(TreeView1));
    QObject::connect(TreeView1, &QTreeWidget::itemClicked, this,
                     [this](QTreeWidgetItem* item, int) { TreeView1_NodeClick(item); });
    Label7 = etichetta(this, {});
    Label7->setWordWrap(true);
    Label7->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1 = etichetta(this, {});
    Combo1 = new QComboBox(this);
    QObject::connect(Combo1, &QComboBox::activated, this, [this](int) { Combo1_Click(); });
    List1 = new QListWidget(this);
    List1->setSortingEnabled(true);
    List1->setUniformItemSizes(true); // one line a name: a large table is laid out at once
    ui::onClick(List1, [this] { List1_Click(); });
    QObject::connect(List1, &QListWidget::itemSelectionChanged, this, [this] { aggiornaComandiSelezione(); });
    QObject::connect(List1, &QListWidget::itemDoubleClicked, this,
                     [this](QListWidgetItem*) { List1_DblClick(); });
    Label5 = etichetta(this, {});
    Image1 = new QLabel(this);
    Image1->setScaledContents(true);
    Image1->installEventFilter(this);
    CommandInfoAgg = new QPushButton(this);
    QObject::connect(CommandInfoAgg, &QPushButton::clicked, this, [this] { CommandInfoAgg_Click(); });
    Label2 = etichetta(this, {});
    Text2 = new QPlainTextEdit(this);
    Text2->setReadOnly(true); // selectable and copyable, never typed into
    Text2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text2->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Label3 = etichetta(this, {});
    Label3->setAlignment(Qt::AlignCenter);
    Label3->setAutoFillBackground(true);
    {
        QPalette p = Label3->palette();
        p.setColor(QPalette::Window, ui::colorFromBgr(0x4B2516));
        p.setColor(QPalette::WindowText, Qt::white);
        Label3->setPalette(p);
        QFont f = Label3->font();
        f.setBold(true);
        Label3->setFont(f);
    }

    Frame1 = new QGroupBox(this);
    const double topEtichette[3] = {235, 860, 1485}, topValori[3] = {475, 1100, 1725};
    QFont testaRiga = font(); // the row heads share the 1245 twips left of the first band
    testaRiga.setPointSizeF(7.5);
    for (int r = 0; r < 3; ++r) {
        auto* l32 = etichetta(Frame1, {});
        auto* l33 = etichetta(Frame1, {});
        l32->setFont(testaRiga);
        l33->setFont(testaRiga);
        ui::placeTwips(l32, 75, topEtichette[r], 1230, 240);
        ui::placeTwips(l33, 80, topValori[r] + 15, 1230, 240);
        Label32.set(5 - r, l32);
        Label33.set(5 - r, l33);
        for (int k = 0; k < 7; ++k) {
            const int i = 7 * r + k;
            auto* l = etichetta(Frame1, QString::number(FrequenzeBande[static_cast<std::size_t>(i)]));
            l->setAlignment(Qt::AlignCenter);
            ui::placeTwips(l, 1320 + 600 * k, topEtichette[r], 550, 240);
            auto* t = new QLineEdit(Frame1);
            t->setReadOnly(true);
            t->setAlignment(Qt::AlignCenter);
            ui::placeTwips(t, 1320 + 600 * k, topValori[r], 550, 285);
            Label36.set(i, l);
            Text1.set(i, t);
        }
    }

    Picture1 = new ui::Canvas(this);
    Picture1->setScale(ui::UserScale::fromCorners(0, 90, 20, 0));
    Picture1->setBackColor(QColor(224, 224, 224));
    QFont piccolo = font();
    piccolo.setPointSizeF(7);
    const char* testi4[6] = {"63", "4000", "", "max", "min", "500"};
    for (int i = 0; i < 6; ++i) {
        auto* l = etichetta(this, QString::fromLatin1(testi4[i]));
        l->setFont(piccolo);
        Label4.set(i, l);
    }
    Label4[3]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label4[4]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label6 = etichetta(this, QStringLiteral("[dB]"));
    Label6->setFont(piccolo);
    for (int i : {0, 2, 3, 4, 5})
        Line1.set(i, linea(this));

    // Hidden: their commands are the toolbar's and the information button's.
    Command1 = new QPushButton(this);
    Command2 = new QPushButton(this);
    for (auto* c : {Command1, Command2}) {
        c->hide();
        c->setEnabled(false);
    }
    QObject::connect(Command1, &QPushButton::clicked, this, [this] { Toolbar1_ButtonClick(1); });
    QObject::connect(Command2, &QPushButton::clicked, this, [this] { Toolbar1_ButtonClick(2); });
    ui::nomina(TreeView1, "TreeView1");
    ui::nomina(Label7, "Label7");
    ui::nomina(Label1, "Label1");
    ui::nomina(Combo1, "Combo1");
    ui::nomina(List1, "List1");
    ui::nomina(Label5, "Label5");
    ui::nomina(Image1, "Image1");
    ui::nomina(CommandInfoAgg, "CommandInfoAgg");
    ui::nomina(Label2, "Label2");
    ui::nomina(Text2, "Text2");
    ui::nomina(Label3, "Label3");
    ui::nomina(Frame1, "Frame1");
    ui::nomina(Label36, "Label36");
    ui::nomina(Text1, "Text1");
    ui::nomina(Label32, "Label32");
    ui::nomina(Label33, "Label33");
    ui::nomina(Picture1, "Picture1");
    ui::nomina(Label4, "Label4");
    ui::nomina(Label6, "Label6");
    ui::nomina(Line1, "Line1");
    ui::nomina(Command1, "Command1");
    ui::nomina(Command2, "Command2");

    // Below its design size the window scrolls; above it, Form_Resize spreads the controls.
    ui::scrollPlacedControls(this,
                             QSize(ui::twipsToPixels(kLarghezzaClient), ui::twipsToPixels(kAltezzaClient)));
    ui::resizeTwips(this, kLarghezzaClient, kAltezzaClient);
    setMinimumSize(400, 300);
    a_ = b_ = c_ = 0; // the design's places, as both ResetDimensioni give them
    posiziona();
    DisegnaSpettro();
}

void Form1::ResetDimensioni(bool orizzontale) {
    if (orizzontale)
        a_ = c_ = 0;
    else
        b_ = 0;
    posiziona();
}

void Form1::posiziona() {
    const int a = a_, b = b_, c = c_;
    // The design's strip, or the toolbar's own height where its buttons need more.
    Toolbar1->setGeometry(0, 0, std::max(width(), ui::twipsToPixels(kLarghezzaClient)),
                          std::max(ui::twipsToPixels(450), Toolbar1->minimumSizeHint().height()));
    ui::placeTwips(TreeView1, 120, 480, 3255 + a, 5175 + b);
    TreeView1->doItemsLayout(); // the rows take the heights of their labels at this width
    ui::placeTwips(Label7, 120, 5880 + b, 3255 + a, 1455);
    ui::placeTwips(Label1, 3480 + a, 480, 1335, 255);
    ui::placeTwips(Combo1, 5280 + a, 480, 4095 + a, 330);
    ui::placeTwips(List1, 3480 + a, 840, 5895 + a, 1950 + b);
    // Label5 stands 105 twips right of the keyword box; the picture column under it.
    const double sinistraImmagine = (5280 + a) + (4095 + a) + 105;
    ui::placeTwips(Label5, sinistraImmagine, 480, 1335, 255);
    ui::placeTwips(Image1, sinistraImmagine, 840, 2370, 1920);
    ui::placeTwips(CommandInfoAgg, sinistraImmagine, 3000 + b, 2415, 300);
    ui::placeTwips(Label2, 3480 + a, 3120 + b, 1335, 255);
    ui::placeTwips(Text2, 3480 + a, 3360 + b, 8415 + a, 975);
    ui::placeTwips(Label3, 3480 + a, 4560 + b, 8415 + a, 375);
    ui::placeTwips(Frame1, 3480 + c, 5160 + b, 5570, 2175);
    ui::placeTwips(Picture1, 9615 + c, 5280 + b, 2295, 2175);
    // "max" and "min" end where the design's 450-twip labels end, wider to the left.
    ui::placeTwips(Label4[3], 9015 + c - 300, 5430 + b, 750, 255);
    ui::placeTwips(Label4[4], 9015 + c - 300, 7080 + b, 750, 255);
    posizionaAuto(Label6, 9240 + c, 6270 + b);
    posizionaLinea(Line1[2], 9525 + c, 5535 + b, 9645 + c, 5535 + b);
    posizionaLinea(Line1[3], 9525 + c, 7200 + b, 9645 + c, 7200 + b);
    posizionaAuto(Label4[0], 9660 + c, 7575 + b);
    posizionaAuto(Label4[5], 10620 + c, 7575 + b);
    posizionaAuto(Label4[1], 11595 + c, 7575 + b);
    ui::placeTwips(Label4[2], 10245 + c, 7755 + b, 1275, 255);
    posizionaLinea(Line1[0], 9750 + c, 7455 + b, 9750 + c, 7575 + b);
    posizionaLinea(Line1[4], 10755 + c, 7455 + b, 10755 + c, 7575 + b);
    posizionaLinea(Line1[5], 11775 + c, 7455 + b, 11775 + c, 7575 + b);
}

void Form1::Form_Resize() {
    // The outer size is the client size plus the design's borders, so the
    // layout does not depend on the window manager's frame.
    const double w = ui::pixelsToTwips(width()) + kBordiOrizzontali;
    const double h = ui::pixelsToTwips(height()) + kBordiVerticali;
    const auto o = horizontalShift(w);
    a_ = o.a;
    c_ = o.c;
    b_ = verticalShift(h);
    posiziona();
}

void Form1::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Form_Resize();
}
void Form1::Form_Load() {
    using namespace ZumaroCommonModule;
    const QString messaggi = PercorsoMessaggi();
    if (!EsisteFile(messaggi)) {
        ui::msgCritical(QString::fromLatin1(dao::kMissingMessagesText), this);
        return;
    }
    auto letti = messaggiInAnticipo_.prendi(messaggi, LeggiLingua());
    if (!letti) {
        // A message table that cannot be read stops the start-up as a missing one does.
        ui::msgCritical(letti.error().kind == dao::MessageError::Kind::MissingFile
                            ? QString::fromLatin1(dao::kMissingMessagesText)
                            : letti.error().text,
                        this);
        return;
    }
    st.Messaggi = std::move(*letti);
    st.messaggiCaricati = true;
    informazioni_ = SchedaInformazioni::iniziale(st.Messaggi);
    InitMess();
    ModuleToolbarColor::SetToolbarColor(Toolbar1, ModuleToolbarColor::PennelloDaImmagine(PictureToolbar), 1);
    st.EtichetteBanda.clear();
    for (int i = 0; i < kBande; ++i)
        st.EtichetteBanda << bandLabel(i);

    // The list shows the first table of the user's database before the rest of the tree exists.
    aggiungiRadice(1, QStringLiteral("personalizzato"), st.Messaggi(riga::kDatabaseSperimentale));
    QTreeWidgetItem* personale = TreeView1->topLevelItem(0);
    auto figlio = [](QTreeWidgetItem* padre, const QString& testo, int codice) {
        auto* item = new QTreeWidgetItem(padre, {testo});
        item->setData(0, kRuoloCodice, codice);
        return item;
    };
    QTreeWidgetItem* primo =
        figlio(personale, st.Messaggi(kFigliPersonali[0].first), kFigliPersonali[0].second);
    TreeView1_NodeClick(primo);
    for (std::size_t i = 1; i < std::size(kFigliPersonali); ++i)
        figlio(personale, st.Messaggi(kFigliPersonali[i].first), kFigliPersonali[i].second);
    aggiungiRadice(2, QStringLiteral("teorico"), st.Messaggi(riga::kDatabaseTeorico));
    for (const auto& [messaggio, codice] : kFigliTeorici)
        figlio(TreeView1->topLevelItem(1), st.Messaggi(messaggio), codice);
    for (const auto& c : kCollezioni) {
        aggiungiRadice(c.radice, QString::fromUtf8(c.chiave), st.Messaggi(c.messaggio));
        QTreeWidgetItem* radice = TreeView1->topLevelItem(TreeView1->topLevelItemCount() - 1);
        const QDir cartella(PercorsoDatabases() + QStringLiteral("/Database/") +
                            QString::fromUtf8(category(c.codice)->cartella));
        // The databases are the files named "*.db" in any case; matched by hand, as a name filter
        // would compile a pattern for each folder.
        for (const QString& file : cartella.entryList(QDir::Files, QDir::Name))
            if (file.endsWith(QStringLiteral(".db"), Qt::CaseInsensitive))
                new QTreeWidgetItem(radice, {file.left(file.size() - 3)});
    }
    TreeView1->expandItem(personale);
}

void Form1::aggiungiRadice(int ordine, const QString& chiave, const QString& testo) {
    auto* radice = new QTreeWidgetItem(TreeView1, {testo});
    radice->setData(0, kRuoloRadice, ordine);
    radice->setData(0, Qt::UserRole + 2, chiave);
    QFont f = radice->font(0);
    f.setBold(true);
    radice->setFont(0, f);
}

void Form1::InitMess() {
    const auto& m = st.Messaggi;
    for (int i = 1; i <= 3; ++i)
        pulsanti->button(i)->setToolTip(m(i));
    Label1->setText(m(riga::kParolaChiave));
    Label5->setText(m(riga::kImmagine));
    Label2->setText(m(riga::kDescrizione));
    CommandInfoAgg->setText(m(riga::kInformazioniAggiuntive));
    Frame1->setTitle(m(riga::kDatiFrequenza));
    for (int i = 3; i <= 5; ++i) {
        Label32[i]->setText(m(riga::kFrequenzaHz));
        Label33[i]->setText(m(riga::kRiDB));
    }
    Label4[2]->setText(m(riga::kFrequenzaHz));
    if (!m(riga::kCalvenorZumaroProGestioneDatabase).isEmpty())
        setWindowTitle(m(riga::kCalvenorZumaroProGestioneDatabase));
    aggiornaComandiSelezione(); // the record list's tip
}

void Form1::TreeView1_NodeClick(QTreeWidgetItem* node) {
    if (!node)
        return;
    for (int i = 1; i <= 3; ++i)
        pulsanti->button(i)->setEnabled(false);
    Command1->setEnabled(false);
    modificabile_ = false;
    const auto& m = st.Messaggi;
    QTreeWidgetItem* radice = node;
    QTreeWidgetItem* figlio = node;
    if (node->parent()) {
        radice = node->parent();
    } else {
        figlio = node->childCount() > 0 ? node->child(0) : nullptr;
    }
    if (!figlio) {
        // A collection without databases: nothing to select.
        Label7->setText(m(riga::kInformazioniGenerali) + QStringLiteral(": ") + radice->text(0));
        List1->clear();
        Combo1->clear();
        ResetValoriForm2();
        ResetValoriForm1();
        for (int i = 3; i <= 5; ++i)
            Label33[i]->clear(); // no table chosen: no quantity to head the rows with
        DisegnaSpettro();
        return;
    }
    Label7->setText(m(riga::kInformazioniGenerali) + QStringLiteral(": ") + radice->text(0) +
                    QStringLiteral(": ") + figlio->text(0));
    st.NomeDatabase = figlio->text(0);
    const int ordine = radice->data(0, kRuoloRadice).toInt();
    if (ordine >= 3) {
        for (const auto& c : kCollezioni)
            if (c.radice == ordine) {
                st.CartellaCategoria = QStringLiteral("/") + QString::fromUtf8(category(c.codice)->cartella) +
                                       QStringLiteral("/");
                st.NomeTabella = st.NomeDatabase;
                st.TipoCategoria = c.codice;
            }
    } else {
        st.CartellaCategoria = QStringLiteral("/");
        const bool personale = ordine == 1;
        pulsanti->button(1)->setEnabled(personale);
        modificabile_ = true;
        Command1->setEnabled(personale);
        const QVariant codice = figlio->data(0, kRuoloCodice);
        if (codice.isValid()) {
            st.TipoCategoria = codice.toInt();
            st.NomeTabella = QString::fromUtf8(category(st.TipoCategoria)->tabella);
        }
        st.NomeDatabase =
            personale ? QStringLiteral("Database_sperimentale") : QStringLiteral("Database_teorico");
    }
    CaricaElenco();
    aggiornaComandiSelezione();
}

void Form1::aggiornaComandiSelezione() {
    const bool scelto = modificabile_ && !testoLista().isEmpty();
    pulsanti->button(3)->setEnabled(scelto);
    // Modify is the user's own database's only; the database of calculated elements deletes only.
    const bool modifica = scelto && Command1->isEnabled();
    pulsanti->button(2)->setEnabled(modifica);
    // The double click follows the modify command; on a record it cannot change the list says why.
    Command2->setEnabled(modifica);
    const auto& m = st.Messaggi;
    List1->setToolTip(modifica || testoLista().isEmpty() ? m(riga::kFareDoppioClickModificare)
                                                         : m(riga::kCategoriaNonModificabile));
}

QString Form1::fileSelezionato() const {
    return ZumaroCommonModule::PercorsoDatabases() + QStringLiteral("/Database") + st.CartellaCategoria +
           st.NomeDatabase + QStringLiteral(".db");
}

QString Form1::testoLista() const {
    const auto* item = List1->currentItem();
    return item && item->isSelected() ? item->text() : QString();
}

Form2& Form1::form2() {
    if (!form2_) {
        form2_ = std::make_unique<Form2>(st.Messaggi, this);
        form2_->mostra(informazioni_);
        form2_->seguiGiorno([this](const QDate& giorno) { informazioni_.scegliGiorno(giorno); });
    }
    return *form2_;
}

void Form1::mostraInformazioni() {
    if (form2_)
        form2_->mostra(informazioni_);
}

void Form1::CommandInfoAgg_Click() {
    form2().exec();
}

void Form1::Image1_DblClick() {
    if (!form4_)
        form4_ = std::make_unique<Form4>();
    form4_->mostra(immagine_, mapToGlobal(rect().center()));
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Image1 && event->type() == QEvent::MouseButtonDblClick) {
        Image1_DblClick();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void Form1::closeEvent(QCloseEvent* event) {
    // Closing the main window ends the program with its other windows.
    if (form4_)
        form4_->close();
    if (form2_)
        form2_->hide();
    QWidget::closeEvent(event);
}

void Form1::mostraErrore(const QString& testo) {
    ui::msgCritical(testo, this);
}

} // namespace ondaret::window
