// TORBIN: controls, menus and toolbar with their design-time texts and twips geometry.

#include "pirn/window/torbin.h"

#include "pirn/print/stampa.h"
#include "pirn/view3d/picture3d.h"
#include "pirn/window/controlli_geometria.h"
#include "pirn/window/tabella_lavoro.h"

#include "common/moduletoolbarcolor.h"
#include "common/pictures.h"
#include "common/zumarocommonmodule.h"
#include "platform/ui/canvas.h"
#include "platform/ui/mnemonics.h"
#include "platform/ui/scroll.h"
#include "platform/ui/twips.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScrollArea>
#include <QTableWidget>
#include <QToolBar>
#include <QTreeWidget>

#include <functional>
#include <utility>
#include <vector>

namespace pirn::window {

namespace {

// Position and size are in twips relative to the parent, which also owns the label and deletes it.
QLabel* etichetta(QWidget* parent, const QString& testo, int x, int y, int w, int h) {
    auto* l = new QLabel(testo, parent);
    ui::placeTwips(l, x, y, w, h);
    return l;
}

// Colours and a bold or larger font by palette and font, not by a style sheet: the
// same pixels, without a style-sheet style to build, polish and paint through at start.
void coloraEtichetta(QLabel* l, const QColor& testo, int punti = 0) {
    // Works on a copy of the label's own palette, so roles other than the text colour keep their
    // values. The same is done with the font: with punti at 0 only the weight changes and the size
    // stays.
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, testo);
    l->setPalette(p);
    QFont f = l->font();
    f.setBold(true);
    if (punti > 0)
        f.setPointSize(punti);
    l->setFont(f);
}

QColor bluTitoli() {
    return {0x16, 0x25, 0x4B};
}

// A title bar is a label of fixed height, 285 twips, with bold white text on the dark blue of
// bluTitoli().
QLabel* barraTitolo(QWidget* parent, const QString& testo, int x, int y, int w) {
    auto* l = etichetta(parent, testo, x, y, w, 285);
    coloraEtichetta(l, Qt::white);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, bluTitoli());
    l->setPalette(p);
    // A plain label does not paint its Window colour. Without this the white text would stand on
    // the parent's background.
    l->setAutoFillBackground(true);
    return l;
}

// The window's design: 19770 twips wide, the result panel on the right.
// Where the view is narrower (a 1024-pixel screen) the panel takes the 3D
// view's place and the 3D view goes under the plan, so that the result is in
// view without scrolling.
constexpr int kLarghezzaIntera = 19770, kLarghezzaStretta = 13110, kAltezza = 9120;

// Calls `azione` whenever the watched widget changes size.
class AlRidimensionare : public QObject {
public:
    AlRidimensionare(QObject* parent, std::function<void()> azione)
        : QObject(parent), azione_(std::move(azione)) {}
    // Qt has already set the new size when it sends Resize, so azione_ can read the widget's
    // width. Returning false lets the widget handle the event as usual.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Resize)
            azione_();
        return false;
    }

private:
    std::function<void()> azione_;
};

// These relative paths are used twice: creaToolbar asks for the pictures in advance, and
// sfondoToolbar and sfondoMenu load them by the same name.
constexpr QLatin1StringView kSfondoToolbar("icone/Sfondo_toolbar.bmp");
constexpr QLatin1StringView kSfondoMenu("icone/Sfondo_menu.bmp");

} // namespace

TORBIN::TORBIN(QWidget* parent)
    : QMainWindow(parent),
      // The message table is read on a second thread while the controls are made.
      messaggiInAnticipo_(ZumaroCommonModule::PercorsoMessaggi(), ZumaroCommonModule::LeggiLingua(),
                          leggiMessaggi) {
    setObjectName(QStringLiteral("TORBIN"));
    setWindowTitle(QStringLiteral("ZUMAROpro - Calcolo previsionale edifici"));
    creaMenu();
    // The toolbar's pictures are read on a second thread while the controls are made.
    creaToolbar();
    // The toolbar comes first so that its pictures are being read while this slower step runs.
    // mostraIconeToolbar then collects them, and collegaComandi comes last because it needs the
    // menus, buttons and controls to exist.
    creaControlli();
    mostraIconeToolbar();
    collegaComandi();
}

TORBIN::~TORBIN() {
    // The children go after this body: the grid's signals and its lost focus
    // must not reach a window half gone.
    QObject::disconnect(Grid1, nullptr, this, nullptr);
    // The filter's action calls Disegno on this window. Deleting the filter also removes it from
    // the grid, so a focus change during teardown finds nothing to call. If the filter was never
    // installed, findChild gives null and the delete does nothing.
    delete Grid1->findChild<QObject*>(QStringLiteral("perditaFuoco"), Qt::FindDirectChildrenOnly);
}

// Lays out everything for the full width of 19770 twips, then installs a resize watcher that moves
// the result panel and the 3D view when there is less room. The facade panel is not made here but
// at its first use, in costruisciFacciata.
void TORBIN::creaControlli() {
    auto* centro = new QWidget(this);
    ui::setScrolledCentralWidget(this, centro);
    // The minimum size is what makes the scroll area show scroll bars when the window is smaller
    // than the design.
    centro->setMinimumSize(ui::twipsToPixels(19770), ui::twipsToPixels(9120));

    // Views.
    viste.Label7 = barraTitolo(centro, QStringLiteral("Vista in pianta"), 120, 120, 3825);
    viste.Disegno1 = PicturaGeometria(centro, 120, 405, 3825, 3400);
    viste.Label8 = barraTitolo(centro, QStringLiteral("Vista laterale"), 4065, 120, 3825);
    viste.Disegno2 = PicturaGeometria(centro, 4065, 405, 3825, 3400);
    viste.Label6 = barraTitolo(centro, QStringLiteral("Vista tridimensionale"), 8010, 120, 6540);
    viste.Picture3d = new ::pirn::Picture3d(centro);
    viste.Picture3d->setObjectName(QStringLiteral("Picture3d"));
    ui::placeTwips(viste.Picture3d, 8010, 405, 6540, 3390);
    viste.CheckGriglia = new QCheckBox(QStringLiteral("Attiva griglia (distanza punti: 1 m)"), centro);
    ui::placeTwips(viste.CheckGriglia, 120, 3900, 4500, 285);

    // Result panel.
    auto& r = risultato;
    r.Frame2 = new QFrame(centro);
    r.Frame2->setFrameShape(QFrame::Box);
    ui::placeTwips(r.Frame2, 14670, 120, 4970, 6480);
    QWidget* f2 = r.Frame2;
    r.LabelRisultato = barraTitolo(f2, QStringLiteral(" Risultato di calcolo"), 0, 0, 4970);
    r.Label2 = etichetta(f2, QString(), 120, 360, 4730, 285);
    r.ImageRisultato = etichetta(f2, QString(), 120, 690, 1560, 540);
    r.ImageRisultato->setAlignment(Qt::AlignCenter);
    coloraEtichetta(r.ImageRisultato, bluTitoli(), 12);
    r.Label1 = etichetta(f2, QString(), 1800, 690, 3050, 540);
    coloraEtichetta(r.Label1, bluTitoli(), 20);
    r.Label4 = etichetta(f2, QStringLiteral("(secondo EN 12354-1)"), 120, 1290, 4730, 285);
    r.LabelVerifica = barraTitolo(f2, QStringLiteral(" Verifica DPCM 5/12/97"), 0, 1650, 4970);
    r.Labelvalric = etichetta(f2, QStringLiteral("Valore richiesto:"), 120, 2010, 1900, 285);
    r.LabelValoreRichiestoNorma = etichetta(f2, QString(), 2100, 2010, 2750, 285);
    r.LabelCategoria = etichetta(f2, QString(), 120, 2310, 4730, 510);
    r.LabelCategoria->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    r.LabelCategoria->setWordWrap(true);
    r.LabelVerificato = etichetta(f2, QString(), 120, 2820, 4730, 285);
    // Hidden at the start, since there is no result to judge yet.
    r.LabelVerificato->hide();

    r.ListView1 = new QTreeWidget(f2);
    r.ListView1->setRootIsDecorated(false);
    r.ListView1->setColumnCount(0);
    r.ListView1->setHeaderLabels({});
    // With equal row heights Qt can measure one row instead of all of them.
    r.ListView1->setUniformRowHeights(true);
    r.ListView1->setFont(QFont(QStringLiteral("Arial"), 8));
    ui::placeTwips(r.ListView1, 120, 3120, 4730, 3255);

    r.Frame3 = new QFrame(f2);
    // The graph frame covers exactly the same rectangle as ListView1. It starts hidden, so the
    // list is what shows first, and code that shows one should hide the other.
    ui::placeTwips(r.Frame3, 120, 3120, 4730, 3255);
    r.Picture1 = new ui::Canvas(r.Frame3);
    ui::placeTwips(r.Picture1, 600, 120, 4010, 2700);
    r.Label10[3] = etichetta(r.Frame3, QStringLiteral("max"), 0, 120, 570, 255);
    r.Label10[4] = etichetta(r.Frame3, QStringLiteral("min"), 0, 2565, 570, 255);
    // The octave bands under the graph's vertical lines (bands 1, 4, .. 19 of 0 .. 20).
    QFont piccolo(QStringLiteral("Arial"), 7);
    for (int banda = 1; banda <= 19; banda += 3) {
        // The graph starts at 600 and is 4010 wide, with 21 bands over 20 equal gaps. Band 1 falls
        // at 600 + 200.5 = 800.5, so its label of width 600 starts at 500 and is centred on the
        // line. Band 19 falls at 4409.5, and its label ends at 4709, still inside the frame's
        // 4730.
        const double mezzo = 600 + 4010.0 * banda / 20;
        auto* l =
            etichetta(r.Frame3, QString::number(engine::FrequenzeBande[static_cast<std::size_t>(banda)]),
                      static_cast<int>(mezzo) - 300, 2835, 600, 195);
        // The seven labels share one object name and have no member of their own, so they can be
        // found only as children of Frame3 by this name.
        l->setObjectName(QStringLiteral("bandaGrafico"));
        l->setFont(piccolo);
        l->setAlignment(Qt::AlignCenter);
    }
    r.Label11 = etichetta(r.Frame3, QStringLiteral("Frequenza [Hz]"), 600, 3000, 4010, 255);
    r.Label11->setAlignment(Qt::AlignCenter);
    r.Frame3->hide();

    // Element grid.
    Grid1 = new QTableWidget(centro);
    Grid1->setObjectName(QStringLiteral("Grid1"));
    Grid1->setFont(QFont(QStringLiteral("Arial"), 8));
    // The rows' height is set with the first rows (AggiornaGriglia): it reads the grid's
    // font, and the empty grid of the first paint needs none.
    Grid1->horizontalHeader()->setFont(QFont(QStringLiteral("Arial"), 8));
    Grid1->verticalHeader()->hide();
    // Cells are never typed into: elements are chosen by double click and removed by
    // CancellaElemento.
    Grid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid1->setSelectionMode(QAbstractItemView::SingleSelection);
    // Single cells, not rows, are selected because both the row and the column of the current cell
    // decide which element is meant.
    Grid1->setSelectionBehavior(QAbstractItemView::SelectItems);
    Grid1->installEventFilter(this);
    ui::placeTwips(Grid1, 120, 6720, 19520, 2340);

    // The central widget is the scroll area that ui::setScrolledCentralWidget put around centro.
    // The result of the cast is used unchecked, so that call must stay ahead of this line.
    auto* area = qobject_cast<QScrollArea*>(centralWidget());
    auto dispone = [this, area, centro] {
        // At 15 twips to the pixel the full design needs 1318 pixels and the narrow one 874. A
        // 1024-pixel screen therefore gets the narrow layout.
        const bool stretta = area->viewport()->width() < ui::twipsToPixels(kLarghezzaIntera);
        const int larghezza = stretta ? kLarghezzaStretta : kLarghezzaIntera;
        // The minimum width doubles as the record of the current layout. A resize that does not
        // cross the limit ends here, and so does a further resize set off by the new minimum size
        // itself. A window that opens wide enough keeps the placement made above.
        if (centro->minimumWidth() == ui::twipsToPixels(larghezza))
            return;
        centro->setMinimumSize(ui::twipsToPixels(larghezza), ui::twipsToPixels(kAltezza));
        if (stretta) {
            // The panel ends at 8010 + 4970 = 12980, inside the narrow width of 13110. The 3D view
            // sits between the grid switch and the element grid, ending at 4605 + 2000 = 6605
            // above the grid's 6720. Its width of 4500 ends at 4620, just left of the facade panel
            // at 4740.
            ui::placeTwips(risultato.Frame2, 8010, 120, 4970, 6480);
            ui::placeTwips(viste.Label6, 120, 4320, 4500, 285);
            ui::placeTwips(viste.Picture3d, 120, 4605, 4500, 2000);
        } else {
            ui::placeTwips(risultato.Frame2, 14670, 120, 4970, 6480);
            ui::placeTwips(viste.Label6, 8010, 120, 6540, 285);
            ui::placeTwips(viste.Picture3d, 8010, 405, 6540, 3390);
        }
        // The 250 twips are the margins, 120 on the left and 130 on the right: 19520 wide in the
        // full layout, 12860 in the narrow one.
        ui::placeTwips(Grid1, 120, 6720, larghezza - 250, 2340);
        // The columns share the space inside the grid's frame, so the frame is taken off on both
        // sides. The grid must already have its new width.
        adattaColonne(st.ModoCalcolo, Grid1->width() - 2 * Grid1->frameWidth());
    };
    // The viewport is watched, not the window, because its width is the room really left for the
    // controls once scroll bars are counted. The filter belongs to the scroll area and is deleted
    // with it.
    area->viewport()->installEventFilter(new AlRidimensionare(area, dispone));
    nominaControlli();
}

// The way to reach the facade controls: the first call builds them. Code that must not cause the
// building tests facciata.Frame1 instead, as mostraFormaFacciata does.
TORBIN::PannelloFacciata& TORBIN::pannelloFacciata() const {
    // Building it changes no state the callers see: what it shows is the window's.
    if (!facciata.Frame1)
        const_cast<TORBIN*>(this)->costruisciFacciata();
    return facciata;
}

// Builds the facade panel once, then brings it up to date with what happened before it existed:
// the current mode, the loaded messages and the last facade shape. Frame1 serves as the mark that
// it is built.
void TORBIN::costruisciFacciata() {
    if (facciata.Frame1)
        return;
    QWidget* area = qobject_cast<QScrollArea*>(centralWidget())->widget();
    // Facade dimensions, in the place of the side view in mode "fac".
    facciata.Frame1 = new QFrame(area);
    facciata.Frame1->setFrameShape(QFrame::Box);
    // The right edge, 4740 + 3150 = 7890, is the same as that of the side view, 4065 + 3825.
    ui::placeTwips(facciata.Frame1, 4740, 120, 3150, 5385);
    facciata.Label9 = barraTitolo(facciata.Frame1, QStringLiteral("Caratteristiche facciata"), 0, 0, 3150);
    const std::array<const char*, 4> testi = {
        "Larghezza [m]:", "Altezza [m]:", "Profondità [m]:", "Volume [m³]:"};
    // Pairs each box with the label text at the same index, so both arrays must keep the same
    // order. There is no Text3: depth goes to Text4 and volume to Text5. The double pointers let
    // the loop store each new box in its member.
    std::array<QLineEdit**, 4> caselle = {&facciata.Text1, &facciata.Text2, &facciata.Text4, &facciata.Text5};
    for (int i = 0; i < 4; ++i) {
        facciata.Label3[i] =
            etichetta(facciata.Frame1, QString::fromUtf8(testi[i]), 120, 420 + i * 400, 1650, 285);
        auto* t = new QLineEdit(facciata.Frame1);
        // The sizes are edited in the geometry dialog; here they are shown.
        t->setReadOnly(true);
        t->setAlignment(Qt::AlignRight);
        // Rows are 400 twips apart. A box starts 30 higher than its label and is 30 taller, so
        // both end on the same line: 390 + 315 = 420 + 285 = 705 in the first row.
        ui::placeTwips(t, 1830, 390 + i * 400, 1200, 315);
        *caselle[i] = t;
    }
    facciata.Label3[4] =
        etichetta(facciata.Frame1, QStringLiteral("Forma della facciata:"), 120, 2100, 2900, 285);
    facciata.Image2 = new QLabel(facciata.Frame1);
    facciata.Image2->setScaledContents(true);
    ui::placeTwips(facciata.Image2, 120, 2430, 2900, 2200);
    // Where it was first laid: under the result panel, its boxes after the grid switch in the tab order.
    facciata.Frame1->stackUnder(risultato.Frame2);
    // Each call places its second widget right after its first, so the calls must run in chain
    // order.
    QWidget::setTabOrder(viste.CheckGriglia, facciata.Text1);
    QWidget::setTabOrder(facciata.Text1, facciata.Text2);
    QWidget::setTabOrder(facciata.Text2, facciata.Text4);
    QWidget::setTabOrder(facciata.Text4, facciata.Text5);
    // A child made after its parent is on screen stays hidden until it is shown explicitly, so the
    // visibility is set here for the mode in force.
    facciata.Frame1->setVisible(st.ModoCalcolo == engine::Modo::Facciata);
    facciata.Image2->installEventFilter(this);
    ui::nomina(facciata.Frame1, "Frame1");
    ui::nomina(facciata.Label9, "Label9");
    for (std::size_t i = 0; i < facciata.Label3.size(); ++i)
        ui::nomina(facciata.Label3[i], "Label3", static_cast<int>(i));
    ui::nomina(facciata.Text1, "Text1");
    ui::nomina(facciata.Text2, "Text2");
    ui::nomina(facciata.Text4, "Text4");
    ui::nomina(facciata.Text5, "Text5");
    ui::nomina(facciata.Image2, "Image2");
    if (messaggiCaricati)
        testiFacciata();
    // mostraFormaFacciata may have been called before the panel existed. It kept the path, and the
    // picture is loaded now.
    if (!formaFacciata_.isEmpty())
        facciata.Image2->setPixmap(ZumaroCommonModule::CaricaImmagine(formaFacciata_));
}

// The path is stored in any case, and the picture is loaded only if the panel exists. Choosing a
// shape therefore never forces the panel to be built.
void TORBIN::mostraFormaFacciata(const QString& immagine) {
    formaFacciata_ = immagine;
    if (facciata.Frame1)
        facciata.Image2->setPixmap(ZumaroCommonModule::CaricaImmagine(immagine));
}

// Gives the controls the object names by which they can be looked up. It reads the member
// pointers, so it must run after they are all set. The facade controls are named in
// costruisciFacciata, since they do not exist yet here.
void TORBIN::nominaControlli() {
    using ui::nomina;
    nomina(viste.Label7, "Label7");
    nomina(viste.Label8, "Label8");
    nomina(viste.Label6, "Label6");
    nomina(viste.Disegno1, "Disegno1");
    nomina(viste.Disegno2, "Disegno2");
    nomina(viste.Picture3d, "Picture3d");
    nomina(viste.CheckGriglia, "CheckGriglia");
    auto& r = risultato;
    nomina(r.Frame2, "Frame2");
    nomina(r.LabelRisultato, "LabelRisultato");
    nomina(r.Label2, "Label2");
    nomina(r.ImageRisultato, "ImageRisultato");
    nomina(r.Label1, "Label1");
    nomina(r.Label4, "Label4");
    nomina(r.LabelVerifica, "LabelVerifica");
    nomina(r.Labelvalric, "Labelvalric");
    nomina(r.LabelValoreRichiestoNorma, "LabelValoreRichiestoNorma");
    nomina(r.LabelCategoria, "LabelCategoria");
    nomina(r.LabelVerificato, "LabelVerificato");
    nomina(r.ListView1, "ListView1");
    nomina(r.Frame3, "Frame3");
    nomina(r.Picture1, "Picture1");
    nomina(r.Label11, "Label11");
    // creaControlli fills only slots 3 and 4 of Label10. The index in the name stays that of the
    // slot, and slots without a label are passed over.
    for (std::size_t i = 0; i < r.Label10.size(); ++i)
        if (r.Label10[i] != nullptr)
            nomina(r.Label10[i], "Label10", static_cast<int>(i));
    nomina(Grid1, "Grid1");
}

QAction* TORBIN::pulsante(int indice) const {
    return toolbar->button(indice);
}
// Builds the menus and enters each item in menu, and each submenu or title in menuTitoli, under
// its object name. The texts can change, while the names are the keys other code uses.
void TORBIN::creaMenu() {
    auto voce = [this](QMenu* m, const char* nome, const QString& testo) {
        QAction* a = m->addAction(testo);
        a->setObjectName(QString::fromLatin1(nome));
        // The name must be unique, since a second item with the same name would replace the first
        // in the map. Lookups use at(), which throws for a name that was never entered.
        menu[QString::fromLatin1(nome)] = a;
        return a;
    };
    auto titolo = [this](QMenu* m, const char* nome) {
        m->setObjectName(QString::fromLatin1(nome));
        menuTitoli[QString::fromLatin1(nome)] = m;
        return m;
    };
    QMenu* file = titolo(menuBar()->addMenu(QStringLiteral("File")), "File");
    voce(file, "Nuovo", QStringLiteral("Nuovo"));
    voce(file, "Apri_progetto", QStringLiteral("Apri progetto"));
    voce(file, "Salva_progetto", QStringLiteral("Salva progetto"));
    voce(file, "Salva", QStringLiteral("Salva"));
    file->addSeparator();
    voce(file, "Esporte_Excel", QStringLiteral("Esporta in Excel"));
    QMenu* word = titolo(file->addMenu(QStringLiteral("Esporta in Word")), "mnuEsportaW");
    voce(word, "mnuFileEsportaWord", QStringLiteral("Relazione di calcolo"));
    voce(word, "mnuFileEsportaRelazione", QStringLiteral("Relazione generale"));
    voce(file, "mnuFileEsportaRisultati", QStringLiteral("Esporta risultati di calcolo"));
    file->addSeparator();
    voce(file, "Anteprima_stampa", QStringLiteral("Anteprima di stampa"));
    voce(file, "Stampa", QStringLiteral("Stampa"));
    file->addSeparator();
    voce(file, "Info_Progetto", QString::fromUtf8("Proprietà del progetto"));
    voce(file, "menuInfoRelazione", QStringLiteral("Informazioni generali relazione"));
    file->addSeparator();
    voce(file, "Esci_TORBIN", QStringLiteral("Esci"));

    QMenu* geo = titolo(menuBar()->addMenu(QStringLiteral("Geometria")), "Geometria");
    voce(geo, "Modifica", QStringLiteral("Modifica"));
    voce(geo, "Forma_della_facciata", QStringLiteral("Forma della facciata"));

    QMenu* calc = titolo(menuBar()->addMenu(QStringLiteral("Calcolo")), "Calcolo");
    QMenu* tipo = titolo(calc->addMenu(QStringLiteral("Tipo di calcolo")), "tipo_di_calcolo");
    voce(tipo, "iso_amb", QStringLiteral("Isolamento per via aerea"));
    voce(tipo, "iso_cal", QStringLiteral("Isolamento al calpestio"));
    voce(tipo, "iso_fac", QStringLiteral("Isolamento delle facciate"));
    calc->addSeparator();
    // No action group ties this item to Mod_appro, so whoever switches the calculation type must
    // set both check marks.
    voce(calc, "Mod_semp", QStringLiteral("Calcolo indice unico"))->setCheckable(true);
    voce(calc, "Mod_appro", QStringLiteral("Calcolo in frequenza"))->setCheckable(true);
    calc->addSeparator();
    voce(calc, "Eseg_calcolo", QStringLiteral("Esegui calcolo"));
    voce(calc, "Visualizza_risultati", QStringLiteral("Visualizza risultati percorsi"));

    QMenu* db = titolo(menuBar()->addMenu(QStringLiteral("Database")), "Database");
    voce(db, "Sperimentale", QStringLiteral("Database strutture"));

    QMenu* help = titolo(menuBar()->addMenu(QStringLiteral("Help")), "Help");
    voce(help, "tutorial", QStringLiteral("Tutorial"));
    voce(help, "Versione", QStringLiteral("Informazioni su Calvenor ZumaroPro..."));

    menu.at(QStringLiteral("Mod_semp"))->setChecked(true);
    // The type in force is checked and disabled, so a click cannot take its mark away. The toolbar
    // starts in the same state, with BtnIndiceUnico pressed.
    menu.at(QStringLiteral("Mod_semp"))->setEnabled(false);
    menu.at(QStringLiteral("Forma_della_facciata"))->setEnabled(false);
    for (const char* n :
         {"Esporte_Excel", "mnuFileEsportaWord", "mnuFileEsportaRisultati", "Visualizza_risultati"})
        menu.at(QString::fromLatin1(n))->setEnabled(false);

    // Standard key sequences follow the platform: Open is Ctrl+O on Windows, for example.
    menu.at(QStringLiteral("Apri_progetto"))->setShortcut(QKeySequence::Open);
    menu.at(QStringLiteral("Salva_progetto"))->setShortcut(QKeySequence::Save);
    menu.at(QStringLiteral("Stampa"))->setShortcut(QKeySequence::Print);
    menu.at(QStringLiteral("tutorial"))->setShortcut(QKeySequence::HelpContents);
    ui::keepMnemonics(menuBar());
}

// Adds the buttons without pictures, notes in iconeToolbar_ which picture belongs to which button,
// and starts reading them all. mostraIconeToolbar puts them on the buttons later.
void TORBIN::creaToolbar() {
    auto* tb = addToolBar(QStringLiteral("Toolbar1"));
    tb->setObjectName(QStringLiteral("Toolbar1"));
    tb->setMovable(false);
    tb->setIconSize(QSize(24, 24));
    toolbar = std::make_unique<ui::ToolbarButtons>(tb);
    struct Pulsante {
        const char* chiave;
        const char* icona; // nullptr: a separator
        const char* testo; // shown when the picture folder has no icon for it
        ui::ButtonStyle stile;
    };
    using S = ui::ButtonStyle;
    // The Btn constants address buttons by index, so adding, moving or removing a row means
    // checking them too. The picture name is not the key: "Modifica" uses the picture
    // "Dimensioni", while "FormaFacciata" uses the one called "Modifica".
    const std::array<Pulsante, 23> pulsanti = {{
        {"Nuovo", "Nuovo", "Nuovo", S::Default},
        {"Apri", "Apri", "Apri", S::Default},
        {"Salva", "Salva", "Salva", S::Default},
        {"Excel", "Excel", "Excel", S::Default},
        {"Word", "Word", "Word", S::Default},
        {"", nullptr, "", S::Separator},
        {"Anteprima", "Anteprima", "Anteprima", S::Default},
        {"Stampa", "Stampa", "Stampa", S::Default},
        {"", nullptr, "", S::Separator},
        {"Ambienti", "PareteDoppia", "Aerea", S::Default},
        {"Calpestio", "Solaio", "Calpestio", S::Default},
        {"Facciata", "Facciata", "Facciata", S::Default},
        {"", nullptr, "", S::Separator},
        {"IndiceUnico", nullptr, "Indice unico", S::ButtonGroup},
        {"Frequenza", nullptr, "Frequenza", S::ButtonGroup},
        {"", nullptr, "", S::Separator},
        {"Modifica", "Dimensioni", "Dimensioni", S::Default},
        {"FormaFacciata", "Modifica", "Forma", S::Default},
        {"", nullptr, "", S::Separator},
        {"Sperimentale", "Confronta", "Database", S::Default},
        {"", nullptr, "", S::Separator},
        {"Esegui", "Calcola", "Calcola", S::Default},
        {"Risultati", "Tabella", "Percorsi", S::Default},
    }};
    QStringList immagini;
    for (const auto& p : pulsanti) {
        if (p.stile == S::Separator) {
            toolbar->addSeparator();
            continue;
        }
        // The picture comes with mostraIconeToolbar, before the window is shown.
        const int i = toolbar->add(QString::fromLatin1(p.chiave), QIcon(), QString(), p.stile);
        toolbar->button(i)->setIconText(QString::fromUtf8(p.testo));
        if (p.icona) {
            // The index returned by add is kept with the path, so separators and buttons without a
            // picture cannot shift the pairing. "Calcola" becomes icone/toolbar/Calcola.png.
            iconeToolbar_.emplace_back(i, QStringLiteral("icone/toolbar/%1.png").arg(QLatin1String(p.icona)));
            immagini << iconeToolbar_.back().second;
        }
    }
    immagini << QString(kSfondoToolbar) << QString(kSfondoMenu);
    // The list holds the fifteen button pictures and the two backgrounds. The paths must be
    // spelled as in the later load calls for the early reading to be of use.
    ZumaroCommonModule::AnticipaImmagini(immagini);
    // A button without a picture shows its short text instead.
    tb->setToolButtonStyle(Qt::ToolButtonIconOnly);
    toolbar->setPressed(BtnIndiceUnico, true);
    // Matches the menu, where the Excel and Word exports, the facade shape and the path results
    // also start disabled. A change to one of these states belongs in both places.
    for (int i : {BtnExcel, BtnWord, BtnFormaFacciata, BtnRisultati})
        toolbar->button(i)->setEnabled(false);
}

// Needs the list filled by creaToolbar, so it must run after it. The two calculation type buttons
// have no entry and keep their text.
void TORBIN::mostraIconeToolbar() {
    for (const auto& [pulsante, relativo] : iconeToolbar_)
        toolbar->button(pulsante)->setIcon(ZumaroCommonModule::CaricaIcona(relativo));
}

// The path is among those creaToolbar asked for in advance.
QPixmap TORBIN::sfondoToolbar() {
    return ZumaroCommonModule::CaricaImmagine(QString(kSfondoToolbar));
}

QPixmap TORBIN::sfondoMenu() {
    return ZumaroCommonModule::CaricaImmagine(QString(kSfondoMenu));
}

} // namespace pirn::window
