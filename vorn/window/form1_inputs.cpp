// Form1: what each numeric box takes, by name, so that the calculation runs on
// the numbers shown or not at all.

#include "righe/vorn.h"
#include "vorn/rules/element_kinds.h"
#include "vorn/window/form1.h"
#include "vorn/window/form_dimensioni_elemento.h"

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
        for (int i = 0; i < PannelloStrati::kRighe; ++i)
            regola(p.casellaSpessore(i), p.didascaliaSpessore(), kSpessore, i + 1);
    }
    for (int i = 0; i < 7; ++i)
        regola(intercapedine.Text26[static_cast<std::size_t>(i)], Label35->text(), kSpessore, i + 1);
    // An empty depth or spacing is the model's default, which it then writes into the box.
    regola(Text9, Label25->text(), kSpessoreFacoltativo);
    regola(Text31, LabelItercapedine[1]->text(), {0, 1000, true, false, false});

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
    regola(Text8, LabelTipoCollegamento[1]->text(), connessione);

    for (SeaLeafPanel* p : {&pareteSEA1, &pareteSEA2}) {
        const QString didascalia = LabelSpessoreMatSEA1[p->leaf == 1 ? 0 : 1]->text();
        for (std::size_t i = 0; i < p->TextSpessoreMatSEA.size(); ++i)
            regola(p->TextSpessoreMatSEA[i], didascalia, kSpessore, static_cast<int>(i) + 1);
        for (std::size_t i = 0; i < p->TextSpessoreMatSmorzanteSEA.size(); ++i)
            regola(p->TextSpessoreMatSmorzanteSEA[i], didascalia, kSpessore, static_cast<int>(i / 2) + 1);
    }
    // A cavity row's thickness by the row's caption: mass, damping and fibre rows
    // share the thickness heading and their numbers.
    const QString cavita = LabelSpessoreMatSEA1[2]->text();
    auto riga = [&cavita](const QString& didascalia) -> QString {
        return ui::boxName(didascalia) + u", " + cavita;
    };
    regola(cavitaSEA.TextSpessoreIntercSEA, cavitaSEA.LabelTipoIntSEA[1]->text(), kSpessore);
    for (std::size_t i = 0; i < 2; ++i) {
        regola(cavitaSEA.TextSpessoreMatMassaIntercSEA[i], riga(cavitaSEA.LabelMatMassaIntercSEA[i]->text()),
               kSpessore, static_cast<int>(i) + 1);
        regola(cavitaSEA.TextSpessoreMatSmorzIntercSEA[i],
               riga(cavitaSEA.ChecklMatSmorzanteIntercSEA[i]->text()), kSpessore, static_cast<int>(i) + 1);
    }
    for (std::size_t i = 0; i < 3; ++i)
        regola(cavitaSEA.TextSpessoreMatFibraIntercSEA[i], riga(cavitaSEA.LabelMatFibraIntercSEA[i]->text()),
               kSpessore, static_cast<int>(i) + 1);

    // Counts: rows of the fibrous fill, layers of a row, components of the wall.
    regola(Combo18->lineEdit(), Label45->text(), {1, 7, true, true});
    for (std::size_t i = 0; i < 7; ++i)
        regola(intercapedine.Combo17[i]->lineEdit(), Label37->text(), {1, 10, true, true},
               static_cast<int>(i) + 1);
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
    ui::setBoxRule(Text1, ui::boxName(st.Messaggi(riga::kLarghezzaM)), kLatoElemento);
    ui::setBoxRule(Text2, ui::boxName(st.Messaggi(riga::kAltezzaM)), kLatoElemento);
}

bool Form1::caselleValide() {
    regoleCaselle();
    if (!ui::checkBoxes(this))
        return false;
    const auto tipo = tipoCalcolo(documentoElemento.tipo());
    if (kinds::pareteAerea(tipo) || tipo == kinds::TipoCalcolo::Calpestio)
        for (QLineEdit* lato : {Text1, Text2})
            if (!ui::readBox(lato, lato->accessibleName(), kLatoElemento, this))
                return false;
    return true;
}

} // namespace vorn::window
