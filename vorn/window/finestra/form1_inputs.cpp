// Form1: what each numeric box takes, by name, so that the calculation runs on
// the numbers shown or not at all.

#include "righe/vorn.h"
#include "vorn/rules/element_kinds.h"
#include "vorn/window/dialoghi/form_dimensioni_elemento.h"
#include "vorn/window/finestra/form1.h"

#include "platform/ui/inputs.h"
#include "platform/ui/mnemonics.h"

#include <QLabel>
#include <QTabBar>
#include <QTabWidget>

namespace vorn::window {

namespace {

// Millimetres of a layer, metres of an element side, square metres of an area.
constexpr ui::NumberRange kSpessore{0, 1000, false};
constexpr ui::NumberRange kSpessoreFacoltativo{0, 1000, false, false, false};
constexpr ui::NumberRange kArea{0, 10000, false};
// A component's area: "-" marks a small element, rated by its Dn,e,w without an area.
constexpr ui::NumberRange kAreaComponente{0, 10000, false, false, true, true};

// "Tab, caption (row)": the box as the user finds it.
QString nome(const QTabWidget* schede, const QWidget* box, const QString& didascalia, int riga = 0) {
    QString scheda;
    for (const QWidget* w = box; w && schede; w = w->parentWidget())
        if (const int i = schede->indexOf(const_cast<QWidget*>(w)); i >= 0) {
            scheda = ui::plainCaption(schede->tabText(i)).trimmed();
            // A tab that shows its name as a picture keeps the name beside it.
            if (scheda.isEmpty())
                scheda = schede->tabBar()->tabData(i).toString();
            break;
        }
    QString n = ui::boxName(didascalia);
    if (riga > 0)
        n += QStringLiteral(" (%1)").arg(riga);
    return scheda.isEmpty() ? n : scheda + QStringLiteral(", ") + n;
}

} // namespace

void Form1::regoleCaselle() {
    const auto regola = [this](QLineEdit* box, const QString& didascalia, const ui::NumberRange& r,
                               int riga = 0) {
        if (box)
            ui::setBoxRule(box, nome(SSTab1, box, didascalia, riga), r);
    };
    for (const int g : {documento::kParete1, documento::kParete2, documento::kResilienti}) {
        const PannelloStrati& p = pannelloStrati(g);
        if (!p.costruito())
            continue;
        for (int i = 0; i < PannelloStrati::kRighe; ++i)
            regola(p.casellaSpessore(i), p.didascaliaSpessore(), kSpessore, i + 1);
    }
    // A page not made yet keeps its values in the document: its rules wait for it to be made.
    if (const PannelloIntercapedine& cavita = *intercapedine_; cavita.costruito()) {
        for (int i = 0; i < PannelloIntercapedine::kRighe; ++i)
            regola(cavita.casellaSpessore(i), cavita.didascaliaSpessore(), kSpessore, i + 1);
        // An empty depth or spacing is the model's default, which it then writes into the box.
        regola(cavita.casellaProfondita(), cavita.didascaliaProfondita(), kSpessoreFacoltativo);
        regola(cavita.casellaRiempimento(), cavita.didascaliaFibroso(), {0, 1000, true, false, false});
        // Counts: rows of the fibrous fill, layers of a row.
        regola(cavita.casellaRighe(), cavita.didascaliaRighe(), {1, 7, true, true});
        for (int i = 0; i < PannelloIntercapedine::kRighe; ++i)
            regola(cavita.casellaLastre(i), cavita.didascaliaLastre(), {1, 10, true, true}, i + 1);
    }

    // The connection box: a whole spacing in cm for point fixings of the SEA
    // plasterboard walls, studs per metre for line fixings, spacing otherwise.
    using T = kinds::TipoCalcolo;
    using S = kinds::Sottotipo;
    const T tipo = tipoCalcolo(documentoElemento.tipo());
    const S sottotipo = window::sottotipo(documentoElemento.tipo());
    ui::NumberRange connessione{0, 1000, false, false, false};
    if (tipo == T::Sea && sottotipo == S::CartongessoSEAPuntuale)
        connessione = {1, 1000, true, true, true};
    else if (tipo == T::Sea || sottotipo == S::ControplaccaggioOssatura)
        connessione = {0, 100, false};
    regola(pannelloGeometria_->casellaDistanza(), pannelloGeometria_->didascaliaDistanza(), connessione);

    for (int foglia : {1, 2})
        if (pannelloSEA(foglia).costruito())
            for (const CasellaSEA& c : pannelloSEA(foglia).caselleRegolate())
                regola(c.casella, c.didascalia, kSpessore, c.riga);
    if (pannelloIntercapedineSEA().costruito())
        for (const CasellaSEA& c : pannelloIntercapedineSEA().caselleRegolate())
            regola(c.casella, c.didascalia, kSpessore, c.riga);

    // Counts: components of the wall.
    using Tipo = PannelloComponenti::CasellaRegolata::Tipo;
    for (const auto& c : pannelloComponenti_->caselleRegolate())
        switch (c.tipo) {
        case Tipo::Numero:
            regola(c.casella, c.didascalia, {0, 9, true, true});
            break;
        case Tipo::AreaBase:
            regola(c.casella, c.didascalia, kArea);
            break;
        case Tipo::AreaComponente:
            ui::setBoxRule(c.casella, nome(c.schede, c.casella, c.didascalia), kAreaComponente);
            break;
        }

    // Width and height are typed in their own dialog and kept in hidden boxes.
    const auto [larghezza, altezza] = pannelloGeometria_->caselleLati();
    ui::setBoxRule(larghezza, ui::boxName(st.Messaggi(riga::kLarghezzaM)), kLatoElemento);
    ui::setBoxRule(altezza, ui::boxName(st.Messaggi(riga::kAltezzaM)), kLatoElemento);
}

void Form1::costruisciPagineInUso() {
    // The pages the element lays out take part, made or not; those it does not lay out stay unmade.
    const auto inUso = [this](int scheda) {
        return SSTab1->isTabVisible(scheda) && SSTab1->isTabEnabled(scheda);
    };
    for (const int g : {documento::kParete1, documento::kParete2, documento::kResilienti})
        if (inUso(g == documento::kResilienti ? 3 : g))
            pannelloStrati(g).costruisci();
    if (inUso(2))
        intercapedine_->costruisci();
    for (int foglia : {1, 2})
        if (inUso(5 + foglia))
            pannelloSEA(foglia).costruisci();
    if (inUso(8))
        pannelloIntercapedineSEA().costruisci();
}

bool Form1::caselleValide() {
    costruisciPagineInUso();
    regoleCaselle();
    if (!ui::checkBoxes(this))
        return false;
    const auto tipo = tipoCalcolo(documentoElemento.tipo());
    if (kinds::pareteAerea(tipo) || tipo == kinds::TipoCalcolo::Calpestio)
        for (QLineEdit* lato : pannelloGeometria_->caselleLati())
            if (!ui::readBox(lato, lato->accessibleName(), kLatoElemento, this))
                return false;
    return true;
}

} // namespace vorn::window
