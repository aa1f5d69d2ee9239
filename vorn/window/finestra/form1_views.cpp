// Form1: the structure-kind views of toolbar buttons 17 to 22.

#include "righe/vorn.h"
#include "vorn/window/finestra/form1.h"

#include <QPainter>
#include <QScopeGuard>
#include <QTabBar>

#include <algorithm>

namespace vorn::window {

namespace {

// ImageListTab(0): the tab pictures, one per layer group, drawn with their name
// in the configured language (message rows 475 to 488).
// The name a picture tab shows.
QString nomeTab(int n, const MessageTable& m) {
    static const std::map<int, std::pair<int, const char*>> nomi{
        {1, {475, "Parete"}},        {2, {476, "Parete 1"}},        {3, {477, "Parete 2"}},
        {4, {478, "Solaio"}},        {5, {479, "Componenti"}},      {6, {480, "Intercapedine"}},
        {7, {481, "Massetto"}},      {8, {482, "Mat. resiliente"}}, {9, {483, "Parete base"}},
        {10, {484, "Vetro"}},        {11, {485, "Vetro 1"}},        {12, {486, "Vetro 2"}},
        {14, {487, "Controparete"}}, {15, {488, "Controsoffitto"}}};
    const auto& [riga, italiano] = nomi.at(n);
    return m(riga).isEmpty() ? QString::fromUtf8(italiano) : m(riga);
}

QIcon immagineTab(int n, const MessageTable& m) {
    const QString nome = nomeTab(n, m);
    QPixmap pm(112, 18);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    // Layer glyph: hatched bars in the group's colour.
    const QColor c = n == 6 || n == 8     ? QColor(238, 180, 40)
                     : n >= 10 && n <= 12 ? QColor(90, 160, 220)
                                          : QColor(150, 90, 60);
    for (int k = 0; k < 3; ++k)
        p.fillRect(2 + 5 * k, 2, 3, 14, c);
    p.setPen(QColor(22, 37, 75));
    QFont f = p.font();
    f.setPixelSize(11);
    p.setFont(f);
    p.drawText(QRect(20, 0, 92, 18), Qt::AlignVCenter | Qt::AlignLeft, nome);
    return QIcon(pm);
}

bool inGruppo(kinds::Sottotipo k, std::initializer_list<kinds::Sottotipo> gruppo) {
    return kinds::unoDi(k, gruppo);
}

const std::initializer_list<kinds::Sottotipo> kPareteSingola{kinds::Sottotipo::PareteSingolaGenerica,
                                                             kinds::Sottotipo::PareteSingolaLaterizio,
                                                             kinds::Sottotipo::PareteSingolaLaterizioOstrevan,
                                                             kinds::Sottotipo::PareteCartongesso,
                                                             kinds::Sottotipo::PareteSingolaCalcestruzzo,
                                                             kinds::Sottotipo::PareteBlocchiH,
                                                             kinds::Sottotipo::BlocchiArgillaEspansa,
                                                             kinds::Sottotipo::BlocchiCalcestruzzo,
                                                             kinds::Sottotipo::BlocchiGesso,
                                                             kinds::Sottotipo::Gasbeton};
const std::initializer_list<kinds::Sottotipo> kVetroSingolo{kinds::Sottotipo::VetroSingoloGenerico,
                                                            kinds::Sottotipo::VetroMonolitico,
                                                            kinds::Sottotipo::VetroSingoloStratificato};
const std::initializer_list<kinds::Sottotipo> kPareteDoppia{
    kinds::Sottotipo::PareteDoppiaGenerica,
    kinds::Sottotipo::PareteDoppiaLaterizio,
    kinds::Sottotipo::PareteDoppiaLaterizioCalvenor,
    kinds::Sottotipo::PareteDoppiaCalcestruzzo,
    kinds::Sottotipo::CartongessoOssaturaUnica,
    kinds::Sottotipo::CartongessoOssatureSeparate,
    kinds::Sottotipo::CartongessoLastraSingolaOrdituraSemplice,
    kinds::Sottotipo::CartongessoLastraMultiplaOrdituraSemplice,
    kinds::Sottotipo::CartongessoLastraMultiplaOrdituraDoppia,
    kinds::Sottotipo::LeggeraLineaLinea,
    kinds::Sottotipo::LeggeraLineaPunto,
    kinds::Sottotipo::LeggeraPuntoPunto,
    kinds::Sottotipo::LeggeraPannelliIsolati};
const std::initializer_list<kinds::Sottotipo> kVetrocamera{
    kinds::Sottotipo::VetrocameraGenerico, kinds::Sottotipo::Vetrocamera,
    kinds::Sottotipo::Vetrocamera1Stratificata, kinds::Sottotipo::Vetrocamera2Stratificate};
const std::initializer_list<kinds::Sottotipo> kSEADoppia{kinds::Sottotipo::LaterizioSEA,
                                                         kinds::Sottotipo::CartongessoSEAPuntuale,
                                                         kinds::Sottotipo::CartongessoSEALineare};

} // namespace

void Form1::mostraDisegno(bool shown) {
    pannelloDisegno_->mostra(shown);
}

void Form1::mostraFrame2(bool shown) {
    pannelloGeometria_->mostraTotali(shown);
}

void Form1::vistaStruttura(int button) {
    // Tabs hidden one by one bring each page in front for a moment: the pages
    // and the component tabs wait for the end, and are built if their page is shown then.
    schedeInRiordino_ = true;
    const auto fine = qScopeGuard([this] {
        schedeInRiordino_ = false;
        costruisciPaginaInVista();
        if (pannelloComponenti_->schedeVisibili())
            pannelloComponenti_->costruisciSchede();
    });
    const auto k = sottotipo(documentoElemento.tipo());
    // The pages the kind lays out: the same table tells a run which fields it checks.
    auto tabsOnly = [this, k](int pulsante) {
        const auto pagine = documento::pagineDelPulsante(pulsante, k);
        for (int i = 0; i < documento::kPagine; ++i)
            SSTab1->setTabVisible(i, std::ranges::find(pagine, static_cast<documento::Pagina>(i)) !=
                                         pagine.end());
    };
    auto picture = [this](int tab, int n) {
        SSTab1->setTabText(tab, QString());
        SSTab1->setTabIcon(tab, immagineTab(n, st.Messaggi));
        // The name the picture shows, for the boxes of the page to be named by.
        SSTab1->tabBar()->setTabData(tab, nomeTab(n, st.Messaggi));
    };
    SSTab1->setIconSize(QSize(112, 18));
    for (int b = 17; b <= 22; ++b)
        Toolbar1[b]->setChecked(b == button);

    switch (button) {
    case 17: {
        const bool sea = k == kinds::Sottotipo::LaterizioSEASingola;
        const int t = sea ? 6 : 0;
        tabsOnly(17);
        SSTab1->setCurrentIndex(t);
        pannelloGeometria_->mostraDesolidarizza(false);
        if (inGruppo(k, kPareteSingola))
            picture(0, 1);
        else if (sea)
            picture(6, 1);
        else if (inGruppo(k, kVetroSingolo))
            picture(0, 10);
        else if (k == kinds::Sottotipo::SolaioLaterocemento)
            picture(0, 4);
        pannelloGeometria_->mostraCollegamento(false);
        mostraFrame2(true);
        risultati_->mostraRigaDeltaRw(false);
        risultati_->layoutAereo();
        mostraDisegno(true);
        break;
    }
    case 18: {
        for (const char* name : {"cal_parete_singola", "cal_solaio", "cal_facciata"}) {
            menu.at(QString::fromLatin1(name))->setChecked(false);
            menu.at(QString::fromLatin1(name))->setEnabled(true);
        }
        pannelloGeometria_->mostraDesolidarizza(k == kinds::Sottotipo::LaterizioSEA);
        const bool sea = inGruppo(k, kSEADoppia);
        tabsOnly(18);
        SSTab1->setCurrentIndex(sea ? 6 : 0);
        if (inGruppo(k, kPareteDoppia)) {
            picture(0, 2), picture(1, 3), picture(2, 6);
        } else if (inGruppo(k, kVetrocamera)) {
            picture(0, 11), picture(1, 12), picture(2, 6);
        } else if (sea) {
            picture(6, 2), picture(7, 3), picture(8, 6);
        }
        mostraFrame2(true);
        risultati_->layoutAereo();
        risultati_->mostraRigaDeltaRw(k == kinds::Sottotipo::SolaioLaterocementoGalleggiante);
        mostraDisegno(true);
        SSTab1->raise();
        break;
    }
    case 19: {
        pannelloGeometria_->mostraDesolidarizza(false);
        tabsOnly(19);
        for (int i : {0, 1, 3})
            SSTab1->setTabEnabled(i, true);
        SSTab1->setCurrentIndex(0);
        picture(0, 4), picture(1, 7), picture(3, 8);
        mostraFrame2(true);
        if (tipoCalcolo(documentoElemento.tipo()) == kinds::TipoCalcolo::Calpestio) {
            risultati_->layoutCalpestio();
            mostraDisegno(true);
            risultati_->mostraRigaDeltaRw(false);
        } else if (tipoCalcolo(documentoElemento.tipo()) == kinds::TipoCalcolo::Doppia) {
            risultati_->layoutAereo();
            mostraDisegno(true);
            risultati_->mostraRigaDeltaRw(true);
        }
        break;
    }
    case 20: {
        TipoElemento tipo = documentoElemento.tipo();
        tipo.calcolo = kinds::chiave(kinds::TipoCalcolo::Facciata);
        documentoElemento.impostaTipo(std::move(tipo));
        st.ProgettoSalvato = false;
        pannelloGeometria_->mostraDesolidarizza(false);
        tabsOnly(20);
        SSTab1->setTabEnabled(4, true);
        SSTab1->setCurrentIndex(4);
        picture(4, 9), picture(5, 5);
        if (const auto n = numeroComponenti())
            pannelloComponenti_->mostraSchede(*n);
        mostraFrame2(false);
        risultati_->mostraRigaDeltaRw(false);
        risultati_->layoutAereo();
        risultati_->mostraIndice({});
        risultati_->mostraDidascaliaArea(st.Messaggi(riga::kAreaComponenti2));
        mostraDisegno(false);
        VerificaAreaComponenti();
        break;
    }
    case 21:
    case 22: {
        st.ProgettoSalvato = false;
        pannelloGeometria_->mostraDesolidarizza(false);
        tabsOnly(button);
        for (int i : {4, 7, 8})
            SSTab1->setTabEnabled(i, true);
        SSTab1->setCurrentIndex(4);
        if (button == 21)
            picture(4, 9), picture(7, 14), picture(8, 6);
        else
            picture(4, 4), picture(7, 15), picture(8, 6);
        mostraFrame2(true);
        risultati_->mostraRigaDeltaRw(true);
        risultati_->layoutAereo();
        mostraDisegno(true);
        risultati_->nascondiDidascaliaArea();
        break;
    }
    default:
        break;
    }
}

} // namespace vorn::window
