// TORBIN: the texts of the configured language on menus, tooltips and labels.

#include "pirn/window/torbin.h"

#include "platform/ui/mnemonics.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>

namespace pirn::window {

void TORBIN::InitMess() {
    const dao::MessageTable& m = Messaggi;
    menu.at(QStringLiteral("Nuovo"))->setText(m(2));
    menu.at(QStringLiteral("Apri_progetto"))->setText(m(3));
    menu.at(QStringLiteral("Salva_progetto"))->setText(m(4));
    menu.at(QStringLiteral("Salva"))->setText(m(5));
    menu.at(QStringLiteral("Esporte_Excel"))->setText(m(6));
    menu.at(QStringLiteral("Anteprima_stampa"))->setText(m(7));
    menu.at(QStringLiteral("Stampa"))->setText(m(8));
    menu.at(QStringLiteral("Info_Progetto"))->setText(m(9));
    menu.at(QStringLiteral("menuInfoRelazione"))->setText(m(199));
    menu.at(QStringLiteral("Esci_TORBIN"))->setText(m(10));
    menuTitoli.at(QStringLiteral("mnuEsportaW"))->setTitle(m(200));
    menu.at(QStringLiteral("mnuFileEsportaWord"))->setText(m(201));
    menu.at(QStringLiteral("mnuFileEsportaRelazione"))->setText(m(202));
    menuTitoli.at(QStringLiteral("Geometria"))->setTitle(m(11));
    menu.at(QStringLiteral("Modifica"))->setText(m(12));
    menu.at(QStringLiteral("Forma_della_facciata"))->setText(m(13));
    viste.Label6->setText(m(345));
    menuTitoli.at(QStringLiteral("Calcolo"))->setTitle(m(14));
    menuTitoli.at(QStringLiteral("tipo_di_calcolo"))->setTitle(m(15));
    menu.at(QStringLiteral("iso_amb"))->setText(m(16));
    menu.at(QStringLiteral("iso_cal"))->setText(m(17));
    menu.at(QStringLiteral("iso_fac"))->setText(m(18));
    menu.at(QStringLiteral("Mod_semp"))->setText(m(19));
    menu.at(QStringLiteral("Mod_appro"))->setText(m(20));
    menu.at(QStringLiteral("Eseg_calcolo"))->setText(m(21));
    menu.at(QStringLiteral("Visualizza_risultati"))->setText(m(23));
    menu.at(QStringLiteral("Sperimentale"))->setText(m(24));
    menuTitoli.at(QStringLiteral("Database"))->setTitle(m(25));
    menuTitoli.at(QStringLiteral("Help"))->setTitle(m(26));
    menu.at(QStringLiteral("tutorial"))->setText(m(27));
    menu.at(QStringLiteral("Versione"))->setText(m(29));
    menu.at(QStringLiteral("mnuFileEsportaRisultati"))->setText(m(203));
    // A button and its menu entry read alike: the tooltip copies the caption.
    const std::array<std::pair<int, const char*>, 16> copie = {{{BtnNuovo, "Nuovo"},
                                                                {BtnApri, "Apri_progetto"},
                                                                {BtnSalvaProgetto, "Salva_progetto"},
                                                                {BtnWord, "mnuFileEsportaWord"},
                                                                {BtnAnteprima, "Anteprima_stampa"},
                                                                {BtnStampa, "Stampa"},
                                                                {BtnAmbienti, "iso_amb"},
                                                                {BtnCalpestio, "iso_cal"},
                                                                {BtnFacciata, "iso_fac"},
                                                                {BtnIndiceUnico, "Mod_semp"},
                                                                {BtnFrequenza, "Mod_appro"},
                                                                {BtnModifica, "Modifica"},
                                                                {BtnFormaFacciata, "Forma_della_facciata"},
                                                                {BtnOndaret, "Sperimentale"},
                                                                {BtnEsegui, "Eseg_calcolo"},
                                                                {BtnRisultati, "Visualizza_risultati"}}};
    for (const auto& [indice, voce] : copie)
        toolbar->button(indice)->setToolTip(ui::plainCaption(menu.at(QString::fromLatin1(voce))->text()));
    toolbar->button(BtnExcel)->setToolTip(m(33));
    // A button without a picture shows its short text: its tip, and for the
    // two method buttons a word of their own.
    for (const auto& [indice, voce] : copie)
        toolbar->button(indice)->setIconText(toolbar->button(indice)->toolTip());
    toolbar->button(BtnExcel)->setIconText(m(33));
    toolbar->button(BtnIndiceUnico)->setIconText(m(542));
    toolbar->button(BtnFrequenza)->setIconText(m(543));

    facciata.Label9->setText(m(331));
    facciata.Label3[4]->setText(m(13));
    viste.Label7->setText(m(78));
    viste.Label8->setText(m(79));
    viste.CheckGriglia->setText(m(350));
    risultato.Label4->setText(m(77));
    risultato.Label11->setText(m(265));
    risultato.LabelRisultato->setText(m(346));
    risultato.LabelVerifica->setText(m(22));
    risultato.Labelvalric->setText(m(148));
    facciata.Label3[0]->setText(m(94));
    facciata.Label3[1]->setText(m(81));
    facciata.Label3[2]->setText(m(116));
    facciata.Label3[3]->setText(m(117));
}

} // namespace pirn::window
