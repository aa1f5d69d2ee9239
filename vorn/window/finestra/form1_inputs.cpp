// Form1: what each numeric box takes, by name, so that the calculation runs on
// the numbers shown or not at all. What a run checks is the document's (documento/verifica.h);
// the window names the box of a refusal and puts the focus on it.

#include "righe/vorn.h"
#include "vorn/documento/verifica.h"
#include "vorn/rules/element_kinds.h"
#include "vorn/window/dialoghi/form_dimensioni_elemento.h"
#include "vorn/window/finestra/form1.h"

#include "platform/ui/inputs.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/mnemonics.h"

#include <QLabel>
#include <QTabBar>
#include <QTabWidget>

namespace vorn::window {

namespace {

// The box's rule for a field's range.
constexpr ui::NumberRange regola(const documento::Intervallo& i) {
    return {i.minimo, i.massimo, i.minimoCompreso, i.intero, i.obbligatorio, i.trattinoPerNessuno};
}
constexpr bool stessaRegola(const ui::NumberRange& a, const ui::NumberRange& b) {
    return a.low == b.low && a.high == b.high && a.lowTaken == b.lowTaken && a.whole == b.whole &&
           a.required == b.required && a.dashForNone == b.dashForNone;
}
// The dimensions dialog takes the sides the run checks.
static_assert(stessaRegola(regola(documento::kLato), kLatoElemento));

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
    const auto regolaCasella = [this](QLineEdit* box, const QString& didascalia,
                                      const documento::Intervallo& r, int riga = 0) {
        if (box)
            ui::setBoxRule(box, nome(SSTab1, box, didascalia, riga), regola(r));
    };
    for (const int g : {documento::kParete1, documento::kParete2, documento::kResilienti}) {
        const PannelloStrati& p = pannelloStrati(g);
        if (!p.costruito())
            continue;
        for (int i = 0; i < PannelloStrati::kRighe; ++i)
            regolaCasella(p.casellaSpessore(i), p.didascaliaSpessore(), documento::kSpessore, i + 1);
    }
    // A page not made yet keeps its values in the document: its rules wait for it to be made.
    if (const PannelloIntercapedine& cavita = *intercapedine_; cavita.costruito()) {
        for (int i = 0; i < PannelloIntercapedine::kRighe; ++i)
            regolaCasella(cavita.casellaSpessore(i), cavita.didascaliaSpessore(), documento::kSpessore,
                          i + 1);
        regolaCasella(cavita.casellaProfondita(), cavita.didascaliaProfondita(),
                      documento::kSpessoreFacoltativo);
        regolaCasella(cavita.casellaRiempimento(), cavita.didascaliaFibroso(), documento::kRiempimento);
        regolaCasella(cavita.casellaRighe(), cavita.didascaliaRighe(), documento::kRigheRiempimento);
        for (int i = 0; i < PannelloIntercapedine::kRighe; ++i)
            regolaCasella(cavita.casellaLastre(i), cavita.didascaliaLastre(), documento::kLastre, i + 1);
    }

    regolaCasella(pannelloGeometria_->casellaDistanza(), pannelloGeometria_->didascaliaDistanza(),
                  documento::intervalloDistanza(tipoCalcolo(documentoElemento.tipo()),
                                                window::sottotipo(documentoElemento.tipo())));

    for (int foglia : {1, 2})
        if (pannelloSEA(foglia).costruito())
            for (const CasellaSEA& c : pannelloSEA(foglia).caselleRegolate())
                regolaCasella(c.casella, c.didascalia, documento::kSpessore, c.riga);
    if (pannelloIntercapedineSEA().costruito())
        for (const CasellaSEA& c : pannelloIntercapedineSEA().caselleRegolate())
            regolaCasella(c.casella, c.didascalia, documento::kSpessore, c.riga);

    using Tipo = PannelloComponenti::CasellaRegolata::Tipo;
    for (const auto& c : pannelloComponenti_->caselleRegolate())
        switch (c.tipo) {
        case Tipo::Numero:
            regolaCasella(c.casella, c.didascalia, documento::kNumeroComponenti);
            break;
        case Tipo::AreaBase:
            regolaCasella(c.casella, c.didascalia, documento::kArea);
            break;
        case Tipo::AreaComponente:
            ui::setBoxRule(c.casella, nome(c.schede, c.casella, c.didascalia),
                           regola(documento::kAreaComponente));
            break;
        }

    // Width and height are typed in their own dialog and kept in hidden boxes.
    const auto [larghezza, altezza] = pannelloGeometria_->caselleLati();
    ui::setBoxRule(larghezza, ui::boxName(st.Messaggi(riga::kLarghezzaM)), kLatoElemento);
    ui::setBoxRule(altezza, ui::boxName(st.Messaggi(riga::kAltezzaM)), kLatoElemento);
}

QLineEdit* Form1::casellaDelCampo(const documento::Campo& c) {
    using documento::Cosa;
    using FS = PannelloSEA::Fila;
    using FI = PannelloIntercapedineSEA::Fila;
    // A component's area sits on its own tab, after the count and the base area.
    const auto componenti = [this](std::size_t i) {
        return pannelloComponenti_->caselleRegolate().at(i).casella;
    };
    switch (c.cosa) {
    case Cosa::SpessoreStrato:
        pannelloStrati(c.gruppo).costruisci();
        return pannelloStrati(c.gruppo).casellaSpessore(c.riga);
    case Cosa::Distanza:
        return pannelloGeometria_->casellaDistanza();
    case Cosa::Profondita:
        intercapedine_->costruisci();
        return intercapedine_->casellaProfondita();
    case Cosa::SpessoreRiempimento:
        intercapedine_->costruisci();
        return intercapedine_->casellaRiempimento();
    case Cosa::RigheRiempimento:
        intercapedine_->costruisci();
        return intercapedine_->casellaRighe();
    case Cosa::SpessoreRiga:
        intercapedine_->costruisci();
        return intercapedine_->casellaSpessore(c.riga);
    case Cosa::LastreRiga:
        intercapedine_->costruisci();
        return intercapedine_->casellaLastre(c.riga);
    case Cosa::NumeroComponenti:
        return componenti(0);
    case Cosa::AreaBase:
        return componenti(1);
    case Cosa::AreaComponente:
        pannelloComponenti_->costruisciSchede();
        return componenti(1 + static_cast<std::size_t>(c.riga));
    case Cosa::SpessoreSEA:
        pannelloSEA(c.gruppo).costruisci();
        return pannelloSEA(c.gruppo).casellaSpessore(FS::Strato, c.riga);
    case Cosa::SmorzanteSEA:
        pannelloSEA(c.gruppo).costruisci();
        return pannelloSEA(c.gruppo).casellaSpessore(FS::Smorzante, c.riga);
    case Cosa::ProfonditaSEA:
        pannelloIntercapedineSEA().costruisci();
        return pannelloIntercapedineSEA().casellaProfondita();
    case Cosa::MassaSEA:
        pannelloIntercapedineSEA().costruisci();
        return pannelloIntercapedineSEA().casellaSpessore(FI::Massa, c.riga);
    case Cosa::SmorzanteMassaSEA:
        pannelloIntercapedineSEA().costruisci();
        return pannelloIntercapedineSEA().casellaSpessore(FI::Smorzante, c.riga);
    case Cosa::FibraSEA:
        pannelloIntercapedineSEA().costruisci();
        return pannelloIntercapedineSEA().casellaSpessore(FI::Fibra, c.riga);
    case Cosa::Larghezza:
        return pannelloGeometria_->caselleLati()[0];
    case Cosa::Altezza:
        return pannelloGeometria_->caselleLati()[1];
    }
    return nullptr;
}

bool Form1::caselleValide() {
    // The boxes of the pages made keep their names: the models' own refusals name them too.
    regoleCaselle();
    const auto rifiuto = documento::primoRifiuto(documentoElemento);
    if (!rifiuto)
        return true;
    // The refused field's page is shown to the user, made now if it was not, and named by its box.
    const documento::Campo& c = rifiuto->campo;
    if (const auto pagina = documento::paginaDelCampo(c); pagina != documento::Pagina::Nessuna)
        SSTab1->setCurrentIndex(static_cast<int>(pagina));
    QLineEdit* box = casellaDelCampo(c);
    regoleCaselle(); // the page made now names its boxes
    const ui::NumberRange r = ui::boxRange(box).value_or(regola(c.intervallo));
    bool rifiutata = false;
    (void)ui::readBox(box, box->accessibleName(), r, this, &rifiutata);
    if (!rifiutata) {
        // The box shows a value the document does not hold: the document is what would run.
        ui::msgBox(ui::refusalText(box->accessibleName(), box->text(), r), ui::MsgButtons::OkOnly,
                   ui::MsgIcon::Exclamation, ui::kProductTitle, this);
        box->setFocus();
    }
    return false;
}

} // namespace vorn::window
