// Form1: the element type catalogue, the handlers of the calculation menu.

#include "righe/vorn.h"
#include "vorn/window/finestra/form1.h"

#include "platform/ui/numbers.h"

namespace vorn::window {

namespace {
// The fibrous fill's caption without its unit, for the models that have no thickness box.

const catalogo::RigaCatalogo& riga(catalogo::MenuControl control, int index) {
    // The control and index must name a row that exists, because the callers use the returned
    // reference without a check of their own. Menu entries that carry no index, such as
    // TIPO_PARETE_DOPPIA2 or cal_solaio, are looked up with -1.
    const auto* r = catalogo::rigaDelMenu(control, index);
    Q_ASSERT(r);
    return *r;
}

// The design's sides of a kind of element, through the document to their boxes;
// the panel then says which type set them, and what they were.
void lati(documento::DocumentoElemento& d, PannelloGeometria& p, double larghezza, double altezza) {
    // The old sides are copied before impostaLati overwrites them. Read afterwards, they would
    // already be the new ones, and the panel would be told that nothing had changed.
    const documento::MisureElemento prima = d.misure();
    d.impostaLati(larghezza, altezza);
    p.latiDalTipo(p.tipoParete(), prima.larghezza, prima.altezza);
}

// The model of the row, the kind and the structure kept.
void sottotipoDi(DocumentoElemento& d, const catalogo::RigaCatalogo& r) {
    // The type is read whole, changed in one key and written back whole. The handlers that start
    // with this call impostaTipo(r) later, so until then the document pairs the new model with the
    // kind and structure of the type chosen before.
    TipoElemento t = d.tipo();
    t.sottotipo = kinds::chiave(r.SottotipoCalcolo);
    d.impostaTipo(std::move(t));
}

// The kind of the row, the model and the structure kept.
void calcoloDi(DocumentoElemento& d, const catalogo::RigaCatalogo& r) {
    // The same partial step as sottotipoDi, but for the kind of calculation. Its two callers,
    // TIPO_PARETE_DOPPIA2 and TIPO_SOLAIO_DOPPIO, also complete the type with impostaTipo before
    // they press the structure button.
    TipoElemento t = d.tipo();
    t.calcolo = kinds::chiave(r.TipoCalcoloElemento);
    d.impostaTipo(std::move(t));
}
} // namespace

// Writes all three keys of the row in one step. Each handler has the full type in the document
// before it calls Toolbar1_ButtonClick or calcolo_spessore. Keep that order in a new handler, so
// that neither of them runs against a half-changed type.
void Form1::impostaTipo(const catalogo::RigaCatalogo& r) {
    documentoElemento.impostaTipo({kinds::chiave(r.TipoCalcoloElemento), kinds::chiave(r.SottotipoCalcolo),
                                   kinds::chiave(r.TipoStruttura)});
}

// Both captions come from the catalogue row and not from the document, so this may run before or
// after impostaTipo with the same texts.
void Form1::etichetteTeoria(const catalogo::RigaCatalogo& r) {
    pannelloGeometria_->teoria(r.etichettaTipo(st.Messaggi), r.etichettaTeoria(st.Messaggi));
}

// The toolbar button and the menu entry start the same calculation and are enabled together. Each
// handler here gets to this call once an element type is chosen.
void Form1::abilitaCalcolo() {
    Toolbar1[11]->setEnabled(true);
    menu.at(QStringLiteral("esegui_calcolo"))->setEnabled(true);
}

// Double walls with a fibrous option: a selected generic-material option becomes the fibrous one.
void Form1::ripiegoIntercapedine() {
    // The result decides who goes on: on false nothing was switched and calcolo_spessore runs
    // here, on true this method leaves it out. Call it after the generic option has been hidden,
    // as the callers do, so that a hidden option does not stay selected.
    if (!intercapedine_->genericoAlFibroso())
        calcolo_spessore();
}

// The leaf number, 1 or 2 in the calls here, picks the SEA panel. The other two arguments are
// message numbers and not texts; st.Messaggi turns them into captions.
void Form1::didascalieSmorzanti(int foglia, int a, int b) {
    pannelloSEA(foglia).didascalieSmorzanti(st.Messaggi(a), st.Messaggi(b));
}

// The flag picks the list and the number passed with it, so the two cannot get out of step:
// linings get their own list with 1, double walls the SEA list with 0.
void Form1::riempiTipiIntercSEA(bool rivestimento) {
    pannelloIntercapedineSEA().mostraTipi(rivestimento ? catalogo::tipiIntercapedineRivestimento(st.Messaggi)
                                                       : catalogo::tipiIntercapedineSEA(st.Messaggi),
                                          rivestimento ? 1 : 0);
}

void Form1::TIPO_PARETE_SINGOLA_Click(int index) {
    const auto& r = riga(catalogo::MenuControl::TIPO_PARETE_SINGOLA, index);
    impostaTipo(r);
    etichetteTeoria(r);
    // Only index 4 relabels the SEA panel of leaf 1 and hides the connection frame. The other
    // indexes leave both as they are.
    if (index == 4) {
        pannelloGeometria_->mostraCollegamento(false);
        didascalieSmorzanti(1, riga::kSmorzanteLatoEsterno, riga::kSmorzanteLatoInterno);
    }
    prnFrame1->show();
    SSTab1->show();
    calcolo_spessore();
    // The number is the structure button. Here 17 goes with single walls and the first glazings,
    // 18 with double walls and the other glazings, 19 with floors, 20 with the composite wall, 21
    // with linings and 22 with ceilings.
    Toolbar1_ButtonClick(17);
    abilitaCalcolo();
}

void Form1::TIPO_PARETE_DOPPIA_Click(int index) {
    const auto& r = riga(catalogo::MenuControl::TIPO_PARETE_DOPPIA, index);
    sottotipoDi(documentoElemento, r);
    // Index 4 is handled completely in this block and returns. It fills the SEA cavity list and
    // captions both leaves, and it does not touch the fill options that the rest of the method
    // sets up.
    if (index == 4) {
        etichetteTeoria(r);
        pannelloGeometria_->mostraCollegamento(false);
        didascalieSmorzanti(1, riga::kSmorzanteLatoEsterno, riga::kSmorzanteLatoInterno);
        didascalieSmorzanti(2, riga::kSmorzanteLatoEsterno, riga::kSmorzanteLatoInterno);
        impostaTipo(r);
        prnFrame1->show();
        SSTab1->show();
        Toolbar1_ButtonClick(18);
        riempiTipiIntercSEA(false);
        abilitaCalcolo();
        lati(documentoElemento, *pannelloGeometria_, 3.6, 3);
        calcolo_spessore();
        return;
    }
    // The generic fill is offered for index 0 only. For the other indexes it is hidden here, which
    // is why a selected generic fill has to be replaced further down.
    intercapedine_->mostraScelta(documento::Intercapedine::Generico, index == 0);
    etichetteTeoria(r);
    if (index != 0) {
        lati(documentoElemento, *pannelloGeometria_, 3.6, 3);
    }
    impostaTipo(r);
    intercapedine_->mostraScelta(documento::Intercapedine::Fibroso, true);
    // The caption ends with the fill's unit only where its box stands beside it.
    intercapedine_->didascaliaFibroso(index == 3
                                          ? st.Messaggi(riga::kMaterialeFibrosoPorosoIntercapedineS) + u':'
                                          : st.Messaggi(riga::kRiempimentoSenzaSpessore));
    prnFrame1->show();
    SSTab1->show();
    Toolbar1_ButtonClick(18);
    pannelloGeometria_->mostraCollegamento(false);
    abilitaCalcolo();
    // Only index 3 has a thickness box, matching the caption chosen above. In the test that
    // follows, index 0 short-circuits: genericoAlFibroso is not called, the generic fill may stay
    // selected and calcolo_spessore runs directly.
    intercapedine_->mostraSpessoreRiempimento(index == 3);
    // The generic fill hidden by this type gives way to the fibrous one.
    if (index == 0 || !intercapedine_->genericoAlFibroso())
        calcolo_spessore();
    lati(documentoElemento, *pannelloGeometria_, 3.6, 3);
    // The material heading needs both conditions. With index 0 and the fibrous fill selected it is
    // hidden, and with any other index it is hidden whatever the fill.
    const bool generico = intercapedine_->intercapedine().riempimento == documento::Intercapedine::Generico;
    intercapedine_->mostraIntestazioneMateriale(index == 0 && generico);
}

void Form1::TIPO_PARETE_DOPPIA2_Click() {
    const auto& r = riga(catalogo::MenuControl::TIPO_PARETE_DOPPIA2, -1);
    calcoloDi(documentoElemento, r);
    prnFrame1->show();
    SSTab1->show();
    abilitaCalcolo();
    pannelloGeometria_->mostraCollegamento(false);
    intercapedine_->mostraScelta(documento::Intercapedine::Generico, false);
    intercapedine_->mostraSpessoreRiempimento(false);
    // The document held only the new kind of calculation up to here. The model and structure must
    // be in place before the structure button is pressed on the next line.
    impostaTipo(r);
    Toolbar1_ButtonClick(18);
    etichetteTeoria(r);
    intercapedine_->mostraScelta(documento::Intercapedine::Fibroso, true);
    intercapedine_->didascaliaFibroso(st.Messaggi(riga::kRiempimentoSenzaSpessore));
    // This has to follow the hiding of the generic option above: a generic fill left selected by
    // the earlier type would otherwise remain the choice with no option on screen to show it.
    ripiegoIntercapedine();
}

void Form1::TIPO_PARETE_SEA_Click(int index) {
    const auto& r = riga(catalogo::MenuControl::TIPO_PARETE_SEA, index);
    sottotipoDi(documentoElemento, r);
    etichetteTeoria(r);
    // Index 0 is the point connection and any other index the line connection. The heading, the
    // distance caption and the starting distance all follow this same test and must be changed
    // together.
    pannelloGeometria_->titoloCollegamento(
        st.Messaggi(index == 0 ? riga::kCollegamentoPuntuale2 : riga::kCollegamentoLineare2));
    pannelloGeometria_->mostraDistanza(true);
    pannelloGeometria_->mostraCollegamento(true);
    pannelloGeometria_->mostraAppendino(false);
    didascalieSmorzanti(1, riga::kLastraAggiuntivaLatoEsterno, riga::kLastraAggiuntivaLatoInterno);
    didascalieSmorzanti(2, riga::kLastraAggiuntivaLatoEsterno, riga::kLastraAggiuntivaLatoInterno);
    pannelloGeometria_->didascaliaDistanza(
        st.Messaggi(index == 0 ? riga::kPassoCollegamentiCm : riga::kMontantiMetro) + u':');
    // One field holds two different quantities. For index 0 it is the spacing of the connections
    // in centimetres, starting at 20; otherwise it is the number of studs per metre, starting at
    // 1. The caption set just above tells the user which one applies.
    documentoElemento.impostaDistanzaSupporti(index == 0 ? 20.0 : 1.0);
    lati(documentoElemento, *pannelloGeometria_, 1.2, 2.8);
    impostaTipo(r);
    prnFrame1->show();
    SSTab1->show();
    Toolbar1_ButtonClick(18);
    riempiTipiIntercSEA(false);
    abilitaCalcolo();
    calcolo_spessore();
}

// Plasterboard double walls, predicted or from measured data: the same panels.
void Form1::vistaDoppioCartongesso(const catalogo::RigaCatalogo& r) {
    impostaTipo(r);
    etichetteTeoria(r);
    prnFrame1->show();
    SSTab1->show();
    Toolbar1_ButtonClick(18);
    abilitaCalcolo();
    pannelloGeometria_->mostraCollegamento(false);
    // The generic option and the material heading are both hidden, which leaves the fibrous fill
    // as the one offered. ripiegoIntercapedine at the end then moves a generic selection over to
    // it.
    intercapedine_->mostraScelta(documento::Intercapedine::Generico, false);
    intercapedine_->mostraIntestazioneMateriale(false);
    intercapedine_->mostraScelta(documento::Intercapedine::Fibroso, true);
    // The caption takes a colon because the thickness box is shown beside it. Types without that
    // box use kRiempimentoSenzaSpessore instead.
    intercapedine_->didascaliaFibroso(st.Messaggi(riga::kMatFibrosoPorosoMax) + u':');
    intercapedine_->mostraSpessoreRiempimento(true);
    ripiegoIntercapedine();
}

void Form1::TIPO_PARETE_DOPPIA_CARTONGESSO_Click(int index) {
    vistaDoppioCartongesso(riga(catalogo::MenuControl::TIPO_PARETE_DOPPIA_CARTONGESSO, index));
}

void Form1::TIPO_DOPPIO_CARTONGESSO_SPERIM_Click(int index) {
    vistaDoppioCartongesso(riga(catalogo::MenuControl::TIPO_DOPPIO_CARTONGESSO_SPERIM, index));
}

void Form1::TIPO_PARETE_DOPPIA_LEGGERA_LLPI_Click(int index) {
    const auto& r = riga(catalogo::MenuControl::TIPO_PARETE_DOPPIA_LEGGERA_LLPI, index);
    sottotipoDi(documentoElemento, r);
    // The index is added to the message number, so the connection headings must stay consecutive
    // in the message table and in the order of this menu. Index 2, for example, reads the second
    // message after kCollegamentoLineaLinea.
    pannelloGeometria_->titoloCollegamento(st.Messaggi(riga::kCollegamentoLineaLinea + index));
    // Indexes 0 to 2 show the distance between supports, with index 2 captioned for point
    // connections. Higher indexes hide it.
    if (index <= 2) {
        pannelloGeometria_->mostraDistanza(true);
        if (index >= 1)
            documentoElemento.impostaDistanzaSupporti(60.0);
        etichetteTeoria(r);
        pannelloGeometria_->didascaliaDistanza(
            st.Messaggi(index == 2 ? riga::kDistanzaCollegamentiPuntualiCm : riga::kDistanzaSupportiCm));
    } else {
        pannelloGeometria_->mostraDistanza(false);
        etichetteTeoria(r);
    }
    // Every index ends with a distance of 60, including those above 2 whose distance is not shown,
    // so a value from an earlier type, such as 20 or 1 from the SEA walls, is not carried over.
    documentoElemento.impostaDistanzaSupporti(60.0);
    impostaTipo(r);
    prnFrame1->show();
    SSTab1->show();
    Toolbar1_ButtonClick(18);
    abilitaCalcolo();
    pannelloGeometria_->mostraCollegamento(true);
    pannelloGeometria_->mostraAppendino(false);
    intercapedine_->mostraScelta(documento::Intercapedine::Generico, false);
    intercapedine_->mostraScelta(documento::Intercapedine::Fibroso, true);
    intercapedine_->didascaliaFibroso(st.Messaggi(riga::kRiempimentoSenzaSpessore));
    intercapedine_->mostraIntestazioneMateriale(false);
    intercapedine_->mostraSpessoreRiempimento(false);
    ripiegoIntercapedine();
}

void Form1::TIPO_SOLAIO_DOPPIO_Click() {
    const auto& r = riga(catalogo::MenuControl::TIPO_SOLAIO_DOPPIO, -1);
    calcoloDi(documentoElemento, r);
    prnFrame1->show();
    SSTab1->show();
    abilitaCalcolo();
    pannelloGeometria_->mostraCollegamento(false);
    // Only the caption of the generic fill is hidden here. The selected fill is not switched, so
    // calcolo_spessore is called directly at the end and not through ripiegoIntercapedine.
    intercapedine_->nascondiDidascaliaGenerico();
    intercapedine_->mostraSpessoreRiempimento(false);
    intercapedine_->mostraIntestazioneMateriale(false);
    impostaTipo(r);
    Toolbar1_ButtonClick(19);
    etichetteTeoria(r);
    calcolo_spessore();
}

// Linings and ceilings: the base element (Check2's click lays it out), the
// damping captions and the legend of the base curve.
void Form1::vistaRivestimento(const catalogo::RigaCatalogo& r, int index, int messaggioCurva) {
    // The composite choices are copied, changed in one field and written back, which keeps the
    // rest of them. numeriUnici is true for the first entry of either menu and false for the
    // others.
    SceltaComposta scelta = documentoElemento.composta();
    scelta.numeriUnici = index == 0;
    documentoElemento.impostaComposta(scelta);
    impostaTipo(r);
    didascalieSmorzanti(2, riga::kLastraAggiuntivaLatoEsterno, riga::kLastraAggiuntivaLatoInterno);
    // The facade choice belongs to the composite wall. cal_facciata_Click shows it, so it has to
    // be hidden again when a lining or ceiling is chosen after it.
    pannelloComponenti_->mostraSceltaFacciata(false);
    risultati_->didascaliaCurvaBase(st.Messaggi(messaggioCurva));
}

// The shared ending of linings and ceilings, which differ here only in the button, 21 or 22. It
// expects the type to be set already by vistaRivestimento, and it lays out the base element last,
// after calcolo_spessore.
void Form1::mostraRivestimento(int pulsanteStruttura) {
    prnFrame1->show();
    SSTab1->show();
    Toolbar1_ButtonClick(pulsanteStruttura);
    abilitaCalcolo();
    riempiTipiIntercSEA(true);
    calcolo_spessore();
    rivestimentoIniziale();
}

void Form1::mnuCalcoloControplaccaggiScelta_Click(int index) {
    const auto& r = riga(catalogo::MenuControl::mnuCalcoloControplaccaggiScelta, index);
    sottotipoDi(documentoElemento, r);
    etichetteTeoria(r);
    if (index == 2) {
        pannelloGeometria_->mostraDistanza(true);
        pannelloGeometria_->mostraCollegamento(true);
        pannelloGeometria_->mostraAppendino(false);
    }
    vistaRivestimento(r, index, riga::kRwPareteBase);
    // The subtype in the document, not the menu index, has the last word on the connection frame.
    // Whatever was shown for index 2 above, the frame is hidden again for any subtype other than
    // ControplaccaggioOssatura.
    if (sottotipo(documentoElemento.tipo()) == kinds::Sottotipo::ControplaccaggioOssatura) {
        pannelloGeometria_->mostraDistanza(true);
        pannelloGeometria_->mostraCollegamento(true);
        pannelloGeometria_->mostraAppendino(false);
        // Studs: a line connection, their count per metre; no type to choose.
        pannelloGeometria_->titoloCollegamento(st.Messaggi(riga::kCollegamentoLineare2));
        pannelloGeometria_->didascaliaDistanza(st.Messaggi(riga::kMontantiMetro) + u':');
        // As for the SEA walls with line connections, the field holds studs per metre here and not
        // a spacing, hence 1 and not a value such as 60.
        documentoElemento.impostaDistanzaSupporti(1.0);
    } else {
        pannelloGeometria_->mostraCollegamento(false);
    }
    mostraRivestimento(21);
}

void Form1::mnuCalcoloControsoffittiScelta_Click(int index) {
    const auto& r = riga(catalogo::MenuControl::mnuCalcoloControsoffittiScelta, index);
    sottotipoDi(documentoElemento, r);
    etichetteTeoria(r);
    vistaRivestimento(r, index, riga::kRwSolaioBase);
    if (sottotipo(documentoElemento.tipo()) == kinds::Sottotipo::ControsoffittoSEA) {
        // Ceilings of this subtype are described by the kind of hanger and not by a distance, so
        // the distance is hidden and the hanger choice shown.
        pannelloGeometria_->mostraDistanza(false);
        // The frame's heading may still name a wall's connection from an earlier type.
        pannelloGeometria_->titoloCollegamento(st.Messaggi(riga::kTipoCollegamento));
        pannelloGeometria_->mostraCollegamento(true);
        pannelloGeometria_->mostraAppendino(true);
        // The hanger choice goes back to its first entry each time this type is chosen, so a pick
        // made for an earlier element does not carry over.
        pannelloGeometria_->scegliAppendino(0);
    } else {
        pannelloGeometria_->mostraCollegamento(false);
    }
    mostraRivestimento(22);
}

void Form1::VETRATURE_Click(int index) {
    const auto& r = riga(catalogo::MenuControl::VETRATURE, index);
    sottotipoDi(documentoElemento, r);
    etichetteTeoria(r);
    prnFrame1->show();
    SSTab1->show();
    impostaTipo(r);
    // Indexes 0 to 2 are treated as a single leaf and leave the cavity panel's fill choice alone.
    // From 3 on the glazing is a double structure with an empty cavity.
    if (index <= 2) {
        Toolbar1_ButtonClick(17);
    } else {
        // The empty cavity is selected as both fill options are hidden, so no hidden fill stays
        // selected and no fallback to the fibrous one is needed.
        intercapedine_->scegli(documento::Intercapedine::Vuota);
        intercapedine_->mostraScelta(documento::Intercapedine::Fibroso, false);
        intercapedine_->mostraScelta(documento::Intercapedine::Generico, false);
        if (index >= 5) {
            intercapedine_->mostraSpessoreRiempimento(false);
            intercapedine_->mostraIntestazioneMateriale(false);
        }
        Toolbar1_ButtonClick(18);
    }
    pannelloGeometria_->mostraCollegamento(false);
    calcolo_spessore();
    intercapedine_->mostraIntestazioneMateriale(false);
    abilitaCalcolo();
}

void Form1::cal_facciata_Click() {
    const auto& r = riga(catalogo::MenuControl::cal_facciata, -1);
    // Only the model and the structure come from the row; the kind of calculation stays that of
    // the type chosen before. This is why impostaTipo(r), which replaces all three, is not used
    // here.
    documentoElemento.impostaTipo({documentoElemento.tipo().calcolo, kinds::chiave(r.SottotipoCalcolo),
                                   kinds::chiave(r.TipoStruttura)});
    abilitaCalcolo();
    etichetteTeoria(r);
    pannelloComponenti_->mostraSceltaFacciata(true);
    // The composite wall is laid out from its components, and unlike the other handlers this one
    // does not call calcolo_spessore.
    compostaIniziale();
    // A composite wall has no connection between leaves: the type before may have shown one.
    pannelloGeometria_->mostraCollegamento(false);
    prnFrame1->show();
    SSTab1->show();
    Toolbar1_ButtonClick(20);
    // Another element: the earlier element's result and chart are no result of this one.
    Nuovo_modifica(1);
}

void Form1::cal_solaio_Click() {
    const auto& r = riga(catalogo::MenuControl::cal_solaio, -1);
    impostaTipo(r);
    etichetteTeoria(r);
    abilitaCalcolo();
    pannelloGeometria_->mostraCollegamento(false);
    prnFrame1->show();
    SSTab1->show();
    Toolbar1_ButtonClick(19);
    calcolo_spessore();
}

// The same steps as cal_solaio_Click, with the row picked by index. A change to the layout of
// simple floors has to be made in both.
void Form1::cal_solaio_new_Click(int index) {
    const auto& r = riga(catalogo::MenuControl::cal_solaio_new, index);
    impostaTipo(r);
    etichetteTeoria(r);
    abilitaCalcolo();
    pannelloGeometria_->mostraCollegamento(false);
    prnFrame1->show();
    SSTab1->show();
    Toolbar1_ButtonClick(19);
    calcolo_spessore();
}

} // namespace vorn::window
