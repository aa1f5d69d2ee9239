// TORBIN: the texts of the configured language on menus, tooltips and labels.

#include "pirn/window/torbin.h"
#include "righe/pirn.h"

#include "platform/ui/mnemonics.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>

namespace pirn::window {

void TORBIN::InitMess() {
    const dao::MessageTable& m = Messaggi;
    menu.at(QStringLiteral("Nuovo"))->setText(m(riga::kNuovo));
    menu.at(QStringLiteral("Apri_progetto"))->setText(m(riga::kApriProgetto));
    menu.at(QStringLiteral("Salva_progetto"))->setText(m(riga::kSalvaProgetto));
    menu.at(QStringLiteral("Salva"))->setText(m(riga::kSalva));
    menu.at(QStringLiteral("Esporte_Excel"))->setText(m(riga::kEsportaExcel));
    menu.at(QStringLiteral("Anteprima_stampa"))->setText(m(riga::kAnteprimaStampa));
    menu.at(QStringLiteral("Stampa"))->setText(m(riga::kStampa));
    menu.at(QStringLiteral("Info_Progetto"))->setText(m(riga::kProprietaProgetto));
    menu.at(QStringLiteral("menuInfoRelazione"))->setText(m(riga::kInformazioniGeneraliRelazione));
    menu.at(QStringLiteral("Esci_TORBIN"))->setText(m(riga::kEsci));
    menuTitoli.at(QStringLiteral("mnuEsportaW"))->setTitle(m(riga::kEsportaWord));
    menu.at(QStringLiteral("mnuFileEsportaWord"))->setText(m(riga::kRelazioneCalcolo));
    menu.at(QStringLiteral("mnuFileEsportaRelazione"))->setText(m(riga::kRelazioneGenerale));
    menuTitoli.at(QStringLiteral("Geometria"))->setTitle(m(riga::kGeometria));
    menu.at(QStringLiteral("Modifica"))->setText(m(riga::kModifica));
    menu.at(QStringLiteral("Forma_della_facciata"))->setText(m(riga::kFormaFacciata));
    viste.Label6->setText(m(riga::kVistaTridimensionale));
    menuTitoli.at(QStringLiteral("Calcolo"))->setTitle(m(riga::kCalcolo));
    menuTitoli.at(QStringLiteral("tipo_di_calcolo"))->setTitle(m(riga::kTipoCalcolo));
    menu.at(QStringLiteral("iso_amb"))->setText(m(riga::kIsolamentoViaAerea));
    menu.at(QStringLiteral("iso_cal"))->setText(m(riga::kIsolamentoCalpestio));
    menu.at(QStringLiteral("iso_fac"))->setText(m(riga::kIsolamentoFacciate));
    menu.at(QStringLiteral("Mod_semp"))->setText(m(riga::kCalcoloIndiceUnico));
    menu.at(QStringLiteral("Mod_appro"))->setText(m(riga::kCalcoloFrequenza));
    menu.at(QStringLiteral("Eseg_calcolo"))->setText(m(riga::kEseguiCalcolo));
    menu.at(QStringLiteral("Visualizza_risultati"))->setText(m(riga::kVisualizzaRisultatiPercorsi));
    menu.at(QStringLiteral("Sperimentale"))->setText(m(riga::kDatabaseStrutture));
    menuTitoli.at(QStringLiteral("Database"))->setTitle(m(riga::kDatabase));
    menuTitoli.at(QStringLiteral("Help"))->setTitle(m(riga::kHelp));
    menu.at(QStringLiteral("tutorial"))->setText(m(riga::kTutorial));
    menu.at(QStringLiteral("Versione"))->setText(m(riga::kInformazioniCalvenorZumaroPro));
    menu.at(QStringLiteral("mnuFileEsportaRisultati"))->setText(m(riga::kEsportaRisultatiCalcolo));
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
    toolbar->button(BtnExcel)->setToolTip(m(riga::kEsportaRisultatiFormatoMicrosoft));
    // A button without a picture shows its short text: its tip, and for the
    // two method buttons a word of their own.
    for (const auto& [indice, voce] : copie)
        toolbar->button(indice)->setIconText(toolbar->button(indice)->toolTip());
    toolbar->button(BtnExcel)->setIconText(m(riga::kEsportaRisultatiFormatoMicrosoft));
    toolbar->button(BtnIndiceUnico)->setIconText(m(riga::kIndiceUnico));
    toolbar->button(BtnFrequenza)->setIconText(m(riga::kFrequenza));

    viste.Label7->setText(m(riga::kVistaPianta));
    viste.Label8->setText(m(riga::kVistaLaterale));
    viste.CheckGriglia->setText(m(riga::kAttivaGrigliaDistanzaPunti));
    risultato.Label4->setText(m(riga::kSecondoEN123541));
    risultato.Label11->setText(m(riga::kFrequenzaHz));
    risultato.LabelRisultato->setText(m(riga::kRisultatoCalcolo2));
    risultato.LabelVerifica->setText(m(riga::kVerificaDpcm512));
    risultato.Labelvalric->setText(m(riga::kValoreRichiesto));
    if (facciata.Frame1)
        testiFacciata();
}

void TORBIN::testiFacciata() {
    const dao::MessageTable& m = Messaggi;
    facciata.Label9->setText(m(riga::kCaratteristicheFacciata));
    facciata.Label3[4]->setText(m(riga::kFormaFacciata));
    facciata.Label3[0]->setText(m(riga::kLarghezzaM));
    facciata.Label3[1]->setText(m(riga::kAltezzaM));
    facciata.Label3[2]->setText(m(riga::kProfonditaM));
    facciata.Label3[3]->setText(m(riga::kVolumeM3));
}

} // namespace pirn::window
