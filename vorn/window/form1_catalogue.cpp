// Form1: the element type catalogue, the handlers of the calculation menu.

#include "righe/vorn.h"
#include "vorn/window/form1.h"

#include "platform/ui/numbers.h"

namespace vorn::window {

namespace {
// The fibrous fill's caption without its unit, for the models that have no thickness box.

const catalogo::RigaCatalogo& riga(catalogo::MenuControl control, int index) {
    const auto* r = catalogo::rigaDelMenu(control, index);
    Q_ASSERT(r);
    return *r;
}

// The model of the row, the kind and the structure kept.
void sottotipoDi(DocumentoElemento& d, const catalogo::RigaCatalogo& r) {
    TipoElemento t = d.tipo();
    t.sottotipo = kinds::chiave(r.SottotipoCalcolo);
    d.impostaTipo(std::move(t));
}

// The kind of the row, the model and the structure kept.
void calcoloDi(DocumentoElemento& d, const catalogo::RigaCatalogo& r) {
    TipoElemento t = d.tipo();
    t.calcolo = kinds::chiave(r.TipoCalcoloElemento);
    d.impostaTipo(std::move(t));
}
} // namespace

void Form1::impostaTipo(const catalogo::RigaCatalogo& r) {
    documentoElemento.impostaTipo({kinds::chiave(r.TipoCalcoloElemento), kinds::chiave(r.SottotipoCalcolo),
                                   kinds::chiave(r.TipoStruttura)});
}

void Form1::etichetteTeoria(const catalogo::RigaCatalogo& r) {
    LabelTeoriaApplicata[1]->setText(r.etichettaTeoria(st.Messaggi));
    LabelTeoriaApplicata[0]->setText(r.etichettaTipo(st.Messaggi));
}

void Form1::abilitaCalcolo() {
    Toolbar1[11]->setEnabled(true);
    menu.at(QStringLiteral("esegui_calcolo"))->setEnabled(true);
}

// Double walls with a fibrous option: a selected generic-material option becomes the fibrous one.
void Form1::ripiegoIntercapedine() {
    if (Option2[2]->isChecked())
        Option2[1]->setChecked(true);
    else
        calcolo_spessore();
}

void Form1::didascalieSmorzanti(std::array<QCheckBox*, 6>& checks, int a, int b) {
    for (std::size_t i = 0; i < 3; ++i) {
        checks[2 * i]->setText(st.Messaggi(a));
        checks[2 * i + 1]->setText(st.Messaggi(b));
    }
}

void Form1::riempiTipiIntercSEA(bool rivestimento) {
    cavitaSEA.ComboTipoIntercSEA->clear();
    cavitaSEA.ComboTipoIntercSEA->addItems(rivestimento ? catalogo::tipiIntercapedineRivestimento(st.Messaggi)
                                                        : catalogo::tipiIntercapedineSEA(st.Messaggi));
    cavitaSEA.ComboTipoIntercSEA->setListIndex(rivestimento ? 1 : 0);
    cavitaSEA.ComboTipoIntercSEA->setEnabled(true);
}

void Form1::TIPO_PARETE_SINGOLA_Click(int index) {
    const auto& r = riga(catalogo::MenuControl::TIPO_PARETE_SINGOLA, index);
    impostaTipo(r);
    etichetteTeoria(r);
    if (index == 4) {
        Frame3->hide();
        didascalieSmorzanti(pareteSEA1.ChecklMatSmorzanteSEA, 157, 158);
    }
    prnFrame1->show();
    SSTab1->show();
    calcolo_spessore();
    Toolbar1_ButtonClick(17);
    abilitaCalcolo();
}

void Form1::TIPO_PARETE_DOPPIA_Click(int index) {
    const auto& r = riga(catalogo::MenuControl::TIPO_PARETE_DOPPIA, index);
    sottotipoDi(documentoElemento, r);
    if (index == 4) {
        etichetteTeoria(r);
        Frame3->hide();
        didascalieSmorzanti(pareteSEA1.ChecklMatSmorzanteSEA, 157, 158);
        didascalieSmorzanti(pareteSEA2.ChecklMatSmorzanteSEA, 157, 158);
        impostaTipo(r);
        prnFrame1->show();
        SSTab1->show();
        Toolbar1_ButtonClick(18);
        riempiTipiIntercSEA(false);
        abilitaCalcolo();
        Text1->setText(ui::numberText(3.6));
        Text2->setText(ui::numberText(3));
        calcolo_spessore();
        return;
    }
    Option2[2]->setVisible(index == 0);
    LabelItercapedine[2]->setVisible(index == 0);
    etichetteTeoria(r);
    if (index != 0) {
        Text1->setText(ui::numberText(3.6));
        Text2->setText(ui::numberText(3));
    }
    impostaTipo(r);
    Option2[1]->show();
    LabelItercapedine[1]->show();
    // The caption ends with the fill's unit only where its box stands beside it.
    LabelItercapedine[1]->setText(index == 3 ? st.Messaggi(riga::kMaterialeFibrosoPorosoIntercapedineS) + u':'
                                             : st.Messaggi(riga::kRiempimentoSenzaSpessore));
    prnFrame1->show();
    SSTab1->show();
    Toolbar1_ButtonClick(18);
    Frame3->hide();
    abilitaCalcolo();
    Text31->setVisible(index == 3);
    if (Option2[2]->isHidden() && Option2[2]->isChecked())
        Option2[1]->setChecked(true);
    else
        calcolo_spessore();
    Text1->setText(ui::numberText(3.6));
    Text2->setText(ui::numberText(3));
    intercapedine.LabelMateriale->setVisible(index == 0 && Option2[2]->isChecked());
}

void Form1::TIPO_PARETE_DOPPIA2_Click() {
    const auto& r = riga(catalogo::MenuControl::TIPO_PARETE_DOPPIA2, -1);
    calcoloDi(documentoElemento, r);
    prnFrame1->show();
    SSTab1->show();
    abilitaCalcolo();
    for (QWidget* w : std::initializer_list<QWidget*>{Frame3, Option2[2], LabelItercapedine[2], Text31})
        w->hide();
    impostaTipo(r);
    Toolbar1_ButtonClick(18);
    etichetteTeoria(r);
    Option2[1]->show();
    LabelItercapedine[1]->show();
    LabelItercapedine[1]->setText(st.Messaggi(riga::kRiempimentoSenzaSpessore));
    ripiegoIntercapedine();
}

void Form1::TIPO_PARETE_SEA_Click(int index) {
    const auto& r = riga(catalogo::MenuControl::TIPO_PARETE_SEA, index);
    sottotipoDi(documentoElemento, r);
    etichetteTeoria(r);
    LabelTipoCollegamento[0]->setText(
        st.Messaggi(index == 0 ? riga::kCollegamentoPuntuale2 : riga::kCollegamentoLineare2));
    Text8->show();
    LabelTipoCollegamento[1]->show();
    Frame3->show();
    ComboTipoAppendino->hide();
    didascalieSmorzanti(pareteSEA1.ChecklMatSmorzanteSEA, 173, 174);
    didascalieSmorzanti(pareteSEA2.ChecklMatSmorzanteSEA, 173, 174);
    LabelTipoCollegamento[1]->setText(
        st.Messaggi(index == 0 ? riga::kPassoCollegamentiCm : riga::kMontantiMetro) + u':');
    Text8->setText(index == 0 ? QStringLiteral("20") : QStringLiteral("1"));
    Text1->setText(ui::numberText(1.2));
    Text2->setText(ui::numberText(2.8));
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
    for (QWidget* w : std::initializer_list<QWidget*>{Frame3, Option2[2], LabelItercapedine[2],
                                                      intercapedine.LabelMateriale})
        w->hide();
    Option2[1]->show();
    LabelItercapedine[1]->show();
    LabelItercapedine[1]->setText(st.Messaggi(riga::kMatFibrosoPorosoMax) + u':');
    Text31->show();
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
    LabelTipoCollegamento[0]->setText(st.Messaggi(43 + index));
    if (index <= 2) {
        Text8->show();
        if (index >= 1)
            Text8->setText(QStringLiteral("60"));
        LabelTipoCollegamento[1]->show();
        etichetteTeoria(r);
        LabelTipoCollegamento[1]->setText(
            st.Messaggi(index == 2 ? riga::kDistanzaCollegamentiPuntualiCm : riga::kDistanzaSupportiCm));
    } else {
        Text8->hide();
        LabelTipoCollegamento[1]->hide();
        etichetteTeoria(r);
    }
    Text8->setText(QStringLiteral("60"));
    impostaTipo(r);
    prnFrame1->show();
    SSTab1->show();
    Toolbar1_ButtonClick(18);
    abilitaCalcolo();
    Frame3->show();
    for (QWidget* w : std::initializer_list<QWidget*>{ComboTipoAppendino, Option2[2], LabelItercapedine[2]})
        w->hide();
    Option2[1]->show();
    LabelItercapedine[1]->show();
    LabelItercapedine[1]->setText(st.Messaggi(riga::kRiempimentoSenzaSpessore));
    intercapedine.LabelMateriale->hide();
    Text31->hide();
    ripiegoIntercapedine();
}

void Form1::TIPO_SOLAIO_DOPPIO_Click() {
    const auto& r = riga(catalogo::MenuControl::TIPO_SOLAIO_DOPPIO, -1);
    calcoloDi(documentoElemento, r);
    prnFrame1->show();
    SSTab1->show();
    abilitaCalcolo();
    for (QWidget* w :
         std::initializer_list<QWidget*>{Frame3, LabelItercapedine[2], Text31, intercapedine.LabelMateriale})
        w->hide();
    impostaTipo(r);
    Toolbar1_ButtonClick(19);
    etichetteTeoria(r);
    calcolo_spessore();
}

// Linings and ceilings: the base element (Check2's click lays it out), the
// damping captions and the legend of the base curve.
void Form1::vistaRivestimento(const catalogo::RigaCatalogo& r, int index, int messaggioCurva) {
    SceltaComposta scelta = documentoElemento.composta();
    scelta.numeriUnici = index == 0;
    documentoElemento.impostaComposta(scelta);
    impostaTipo(r);
    didascalieSmorzanti(pareteSEA2.ChecklMatSmorzanteSEA, 173, 174);
    pannelloComponenti_->mostraSceltaFacciata(false);
    LabelTestoCurva[4]->setText(st.Messaggi(messaggioCurva));
}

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
        Text8->show();
        LabelTipoCollegamento[1]->show();
        Frame3->show();
        ComboTipoAppendino->hide();
    }
    vistaRivestimento(r, index, 117);
    if (sottotipo(documentoElemento.tipo()) == kinds::Sottotipo::ControplaccaggioOssatura) {
        Text8->show();
        LabelTipoCollegamento[1]->show();
        Frame3->show();
        ComboTipoAppendino->hide();
        // Studs: a line connection, their count per metre; no type to choose.
        LabelTipoCollegamento[0]->setText(st.Messaggi(riga::kCollegamentoLineare2));
        LabelTipoCollegamento[1]->setText(st.Messaggi(riga::kMontantiMetro) + u':');
        Text8->setText(QStringLiteral("1"));
    } else {
        Frame3->hide();
    }
    mostraRivestimento(21);
}

void Form1::mnuCalcoloControsoffittiScelta_Click(int index) {
    const auto& r = riga(catalogo::MenuControl::mnuCalcoloControsoffittiScelta, index);
    sottotipoDi(documentoElemento, r);
    etichetteTeoria(r);
    vistaRivestimento(r, index, 118);
    if (sottotipo(documentoElemento.tipo()) == kinds::Sottotipo::ControsoffittoSEA) {
        Text8->hide();
        LabelTipoCollegamento[1]->hide();
        // The frame's heading may still name a wall's connection from an earlier type.
        LabelTipoCollegamento[0]->setText(st.Messaggi(riga::kTipoCollegamento));
        Frame3->show();
        ComboTipoAppendino->show();
        ComboTipoAppendino->setListIndex(0);
    } else {
        Frame3->hide();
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
    if (index <= 2) {
        Toolbar1_ButtonClick(17);
    } else {
        Option2[0]->setChecked(true);
        for (QWidget* w : std::initializer_list<QWidget*>{Option2[1], Option2[2], LabelItercapedine[1],
                                                          LabelItercapedine[2]})
            w->hide();
        if (index >= 5) {
            Text31->hide();
            intercapedine.LabelMateriale->hide();
        }
        Toolbar1_ButtonClick(18);
    }
    Frame3->hide();
    calcolo_spessore();
    intercapedine.LabelMateriale->hide();
    abilitaCalcolo();
}

void Form1::cal_facciata_Click() {
    const auto& r = riga(catalogo::MenuControl::cal_facciata, -1);
    documentoElemento.impostaTipo({documentoElemento.tipo().calcolo, kinds::chiave(r.SottotipoCalcolo),
                                   kinds::chiave(r.TipoStruttura)});
    abilitaCalcolo();
    etichetteTeoria(r);
    pannelloComponenti_->mostraSceltaFacciata(true);
    // A composite wall has no connection between leaves: the type before may have shown one.
    Frame3->hide();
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
    Frame3->hide();
    prnFrame1->show();
    SSTab1->show();
    Toolbar1_ButtonClick(19);
    calcolo_spessore();
}

void Form1::cal_solaio_new_Click(int index) {
    const auto& r = riga(catalogo::MenuControl::cal_solaio_new, index);
    impostaTipo(r);
    etichetteTeoria(r);
    abilitaCalcolo();
    Frame3->hide();
    prnFrame1->show();
    SSTab1->show();
    Toolbar1_ButtonClick(19);
    calcolo_spessore();
}

} // namespace vorn::window
