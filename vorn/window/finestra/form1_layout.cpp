// Form1: controls, positions (twips) and design-time captions.

#include "vorn/window/comuni/controlli_form1.h"
#include "vorn/window/finestra/form1.h"

#include "common/pictures.h"
#include "vorn/window/comuni/material_lists.h"
#include "vorn/window/comuni/place.h"
#include "vorn/window/comuni/services.h"
#include "vorn/window/dialoghi/form_scelta_materiali.h"

#include "common/pictures.h"
#include "platform/ui/mnemonics.h"
#include "platform/ui/scroll.h"

#include <QApplication>
#include <QEvent>
#include <QLocale>
#include <QMenuBar>
#include <QStyle>

#include <array>
#include <memory>
#include <utility>

namespace vorn::window {

using services::twips;

using costruisci::box;
using costruisci::combo;
using costruisci::dots;
using costruisci::label;

namespace {

// A page's builder, once: its controls made, and shown as they would have been had the page been built shown.
void costruisciPagina(QWidget* pagina, std::function<void()>& costruisci) {
    if (!costruisci)
        return;
    std::exchange(costruisci, nullptr)();
    // A page shown already takes new children hidden: they show as they would have with it.
    if (pagina->isVisible())
        for (QWidget* w : pagina->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!w->testAttribute(Qt::WA_WState_ExplicitShowHide))
                w->show();
}

// Runs a page's builder on the page's first show, unless it ran already, then goes. While
// `attendi` holds, the tabs are being laid out: a page that comes in front only for a moment
// is not shown to the user, and the layout builds the page it leaves in front.
class PrimaVista : public QObject {
public:
    PrimaVista(QWidget* pagina, std::shared_ptr<std::function<void()>> costruisci, const bool* attendi)
        : QObject(pagina), pagina_(pagina), costruisci_(std::move(costruisci)), attendi_(attendi) {
        pagina->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != pagina_ || event->type() != QEvent::Show || *attendi_)
            return false;
        pagina_->removeEventFilter(this);
        costruisciPagina(pagina_, *costruisci_);
        deleteLater();
        return false;
    }

private:
    QWidget* pagina_;
    std::shared_ptr<std::function<void()>> costruisci_;
    const bool* attendi_;
};

} // namespace

void Form1::costruisciAllaPrimaVista(QWidget* pagina, std::function<void()> costruisci) {
    auto f = std::make_shared<std::function<void()>>(std::move(costruisci));
    pagineDifferite_.emplace_back(pagina, f);
    new PrimaVista(pagina, std::move(f), &schedeInRiordino_);
}

void Form1::costruisciPaginaInVista() {
    QWidget* corrente = SSTab1->currentWidget();
    if (!corrente || !corrente->isVisible())
        return;
    for (const auto& [pagina, f] : pagineDifferite_)
        if (pagina == corrente && *f) {
            costruisciPagina(pagina, *f);
            // The tab's own handling, which found the page not made yet.
            SSTab1_Click(-1);
        }
}

void Form1::costruisciPagineDifferite() const {
    for (const auto& [pagina, f] : pagineDifferite_)
        if (*f)
            std::exchange(*f, nullptr)();
}

Form1::Form1(QWidget* parent)
    : QMainWindow(parent), Toolbar1(addToolBar(QStringLiteral("Toolbar1"))),
      // The message table is read on a second thread while the controls are made.
      messaggiInAnticipo_(ZumaroCommonModule::PercorsoMessaggi(), ZumaroCommonModule::LeggiLingua(),
                          leggiMessaggi) {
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
    risultati_ = std::make_unique<PannelloRisultati>(prnFrame1, documentoElemento);
    risultati_->collega([this] { Check3_Click(); });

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
    intercapedine_ = new PannelloIntercapedine(page[2], documentoElemento, st.sets.StratiIntercapedine);
    costruisciAllaPrimaVista(page[2], [p = intercapedine_] { p->costruisci(); });
    strati_[2] = new PannelloStrati(page[3], documento::kResilienti, documentoElemento);
    for (std::size_t g = 0; g < strati_.size(); ++g)
        costruisciAllaPrimaVista(page[g == 2 ? 3 : g], [p = strati_[g]] { p->costruisci(); });
    pannelloComponenti_ =
        std::make_unique<PannelloComponenti>(page[4], page[5], documentoElemento, kBaseParete);
    sea_ = {new PannelloSEA(page[6], 1, documentoElemento.intercapedini()),
            new PannelloSEA(page[7], 2, documentoElemento.intercapedini())};
    intercapedineSEA_ = new PannelloIntercapedineSEA(page[8], documentoElemento.intercapedini());
    for (std::size_t foglia = 0; foglia < sea_.size(); ++foglia)
        costruisciAllaPrimaVista(page[6 + foglia], [p = sea_[foglia]] { p->costruisci(); });
    costruisciAllaPrimaVista(page[8], [p = intercapedineSEA_] { p->costruisci(); });

    connectHandlers();
    connectDispatch();
    connectPanelHandlers();
    connectMenuHandlers();
    connectBrowsers();
    collegaComponenti();
    collegaGeometria();
    page[5]->installEventFilter(this);
    mostraImmaginiBarra();
    // Until an element type is chosen there is nothing to enter: its menus show
    // the input tabs and, for the types that have one, the connection frame.
    SSTab1->hide();
    pannelloGeometria_->mostraCollegamento(false);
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

namespace {

// The toolbar's buttons with a picture: index, picture under icone/toolbar, tip.
struct PulsanteBarra {
    int indice;
    const char* icona;
    const char* tip;
};
constexpr std::array<PulsanteBarra, 18> kPulsantiBarra{{
    {1, "Apri", "Apri progetto"},
    {2, "Salva", "Salva progetto"},
    {3, "SalvaDatabase", "Salva struttura calcolata nel database"},
    {5, "Anteprima", "Anteprima di stampa"},
    {6, "Stampa", "Stampa"},
    {8, "Word", "Esporta risultati in formato Microsoft Word"},
    {9, "Excel", "Esporta risultati in formato Microsoft Excel"},
    {11, "Calcola", "Esegui il calcolo"},
    {12, "Tabella", "Visualizza tabella dei risultati"},
    {13, "Confronta", "Confronto risultati con database strutture"},
    {15, "Dimensioni", "Dimensioni parete"},
    {17, "PareteSingola", "Parete singola"},
    {18, "PareteDoppia", "Parete doppia"},
    {19, "Solaio", "Solaio"},
    {20, "Facciata", "Facciata"},
    {21, "Controplaccaggio", "Controplaccaggio"},
    {22, "Controsoffitto", "Controsoffitto"},
    {23, "Esci", "Esci"},
}};
const QString kSfondoBarra = QStringLiteral("icone/Sfondo_toolbar.bmp");

QString immagineBarra(const PulsanteBarra& p) {
    return QStringLiteral("icone/toolbar/%1.png").arg(QLatin1String(p.icona));
}

} // namespace

void Form1::buildToolbar() {
    // The toolbar's background and button pictures come from the picture folder (a missing
    // file leaves an empty background or button face), read on a second thread while the
    // window makes its controls: mostraImmaginiBarra puts them in place.
    QStringList immagini;
    for (const PulsanteBarra& p : kPulsantiBarra)
        immagini << immagineBarra(p);
    immagini << kSfondoBarra;
    ZumaroCommonModule::AnticipaImmagini(immagini);
    QToolBar* tb = Toolbar1.bar();
    tb->setObjectName(QStringLiteral("Toolbar1"));
    tb->setMovable(false);
    tb->setIconSize(QSize(24, 24));
    std::size_t prossimo = 0;
    for (int i = 1; i <= 23; ++i) {
        if (i == 4 || i == 7 || i == 10 || i == 14 || i == 16) {
            Toolbar1.addSeparator();
            continue;
        }
        const PulsanteBarra& p = kPulsantiBarra.at(prossimo++);
        Toolbar1.add(QString(), QIcon(), QString::fromUtf8(p.tip),
                     i >= 17 && i <= 22 ? ui::ButtonStyle::Check : ui::ButtonStyle::Default);
    }
    for (int i : {3, 8, 9, 11, 12, 13})
        Toolbar1[i]->setEnabled(false);
}

void Form1::mostraImmaginiBarra() {
    for (const PulsanteBarra& p : kPulsantiBarra) {
        const QPixmap immagine = ZumaroCommonModule::CaricaImmagine(immagineBarra(p));
        Toolbar1[p.indice]->setIcon(immagine.isNull() ? QIcon() : QIcon(immagine));
    }
    PictureToolbar = ZumaroCommonModule::CaricaImmagine(kSfondoBarra);
}

void Form1::buildOutside(QWidget* f) {
    pannelloGeometria_ = std::make_unique<PannelloGeometria>(f, documentoElemento);
    pannelloDisegno_ = std::make_unique<PannelloDisegno>(f, st.Geometria.LarghezzaDisegno);
    pannelloGeometria_->costruisciCollegamento();
}

} // namespace vorn::window
