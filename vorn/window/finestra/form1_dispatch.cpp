// Form1: the toolbar's command dispatch and the calculation run.

#include "vorn/window/dialoghi/form_dimensioni_elemento.h"
#include "vorn/window/dialoghi/form_tabella_risultati.h"
#include "vorn/window/finestra/form1.h"
#include "vorn/window/finestra/form1_project.h"
#include "vorn/window/relazioni/form1_stampa.h"

#include "common/about_zumaro.h"
#include "common/zumarocommonmodule.h"

#include "platform/ui/hourglass.h"
#include "platform/ui/messagebox.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QUrl>

namespace vorn::window {

// The handler of a row's menu control, with the row's index for a control array.
void eseguiVoce(Form1& f, const catalogo::RigaCatalogo& r) {
    using enum catalogo::MenuControl;
    const int i = r.indice;
    // The switch has no default, so a row with a control not listed here does nothing.
    // TIPO_PARETE_DOPPIA2, TIPO_SOLAIO_DOPPIO, cal_facciata and cal_solaio take no index, and the
    // row's indice is ignored for them.
    switch (r.control) {
    case TIPO_PARETE_SINGOLA:
        f.TIPO_PARETE_SINGOLA_Click(i);
        break;
    case TIPO_PARETE_DOPPIA:
        f.TIPO_PARETE_DOPPIA_Click(i);
        break;
    case TIPO_PARETE_DOPPIA2:
        f.TIPO_PARETE_DOPPIA2_Click();
        break;
    case TIPO_PARETE_SEA:
        f.TIPO_PARETE_SEA_Click(i);
        break;
    case TIPO_PARETE_DOPPIA_CARTONGESSO:
        f.TIPO_PARETE_DOPPIA_CARTONGESSO_Click(i);
        break;
    case TIPO_DOPPIO_CARTONGESSO_SPERIM:
        f.TIPO_DOPPIO_CARTONGESSO_SPERIM_Click(i);
        break;
    case TIPO_PARETE_DOPPIA_LEGGERA_LLPI:
        f.TIPO_PARETE_DOPPIA_LEGGERA_LLPI_Click(i);
        break;
    case TIPO_SOLAIO_DOPPIO:
        f.TIPO_SOLAIO_DOPPIO_Click();
        break;
    case mnuCalcoloControplaccaggiScelta:
        f.mnuCalcoloControplaccaggiScelta_Click(i);
        break;
    case mnuCalcoloControsoffittiScelta:
        f.mnuCalcoloControsoffittiScelta_Click(i);
        break;
    case VETRATURE:
        f.VETRATURE_Click(i);
        break;
    case cal_facciata:
        f.cal_facciata_Click();
        break;
    case cal_solaio:
        f.cal_solaio_Click();
        break;
    case cal_solaio_new:
        f.cal_solaio_new_Click(i);
        break;
    }
}

// Menu items and toolbar buttons meet in the same handlers, so a command behaves alike from either
// place. The type-menu lambdas keep a reference to their catalogue row, not a copy: the rows
// behind catalogo::righe() must outlive these connections.
void Form1::connectDispatch() {
    // Buttons 17 to 22 change the kind of structure and pass through pulsanteStruttura first,
    // which keeps the document's keys in step with the view. The other buttons need no such check.
    Toolbar1.onButtonClick([this](int i) {
        if (i >= 17 && i <= 22)
            pulsanteStruttura(i);
        else
            Toolbar1_ButtonClick(i);
    });
    connect(menu.at(QStringLiteral("esegui_calcolo")), &QAction::triggered, this,
            [this] { esegui_calcolo_Click(); });
    connect(menu.at(QStringLiteral("tab_risultati")), &QAction::triggered, this,
            [this] { tab_risultati_Click(); });
    connect(menu.at(QStringLiteral("dim_pareti")), &QAction::triggered, this, [this] { dim_pareti_Click(); });
    connect(menu.at(QStringLiteral("Anteprima_stampa")), &QAction::triggered, this,
            [this] { Toolbar1_ButtonClick(5); });
    connect(menu.at(QStringLiteral("stampa")), &QAction::triggered, this,
            [this] { Toolbar1_ButtonClick(6); });
    connect(menu.at(QStringLiteral("esp_excel")), &QAction::triggered, this, [this] { esporta(); });
    connect(menu.at(QStringLiteral("mnuFileEsportaWord")), &QAction::triggered, this,
            [this] { EsportaWord(); });
    // The project and store commands are the toolbar's buttons 1, 2 and 3.
    for (const auto& [name, button] :
         {std::pair{"Apri_Progetto", 1}, std::pair{"Salva_Progetto", 2}, std::pair{"Salva", 3}})
        connect(menu.at(QString::fromLatin1(name)), &QAction::triggered, this,
                [this, b = button] { Toolbar1_ButtonClick(b); });

    // The type menus: each item runs its control's handler with the item's index.
    for (const auto& r : catalogo::righe())
        connect(menu.at(catalogo::nomeMenu(r)), &QAction::triggered, this,
                [this, &r] { eseguiVoce(*this, r); });
    // Saving a project starts disabled on the menu and on button 2 together. Toolbar1_ButtonClick
    // enables the same pair once a structure view, 17 to 22, is asked for; change both places
    // together.
    menu.at(QStringLiteral("Salva_Progetto"))->setEnabled(false);
    Toolbar1[2]->setEnabled(false);
    for (const char* name :
         {"Salva", "mnuFileEsportaWord", "esp_excel", "confronta_risultati", "tab_risultati"})
        menu.at(QString::fromLatin1(name))->setEnabled(false);
}

// A structure-kind button pressed on the toolbar: the view alone would leave
// keys of another kind, and a project saved so would reopen as that kind. The
// catalogue row of the pressed button is chosen instead, unless the current
// row already belongs to it.
void Form1::pulsanteStruttura(int button) {
    // The subtype finds the row, but calculation kind and structure must agree with it too. With a
    // row whose bottone is 18, pressing 18 only shows the view again and keeps the user's subtype;
    // pressing 19, or pressing 18 with a differing structure key, goes on to the choice below.
    const auto* r = catalogo::rigaDelSottotipo(documentoElemento.tipo().sottotipo);
    if (r && r->bottone == button && tipoCalcolo(documentoElemento.tipo()) == r->TipoCalcoloElemento &&
        struttura(documentoElemento.tipo()) == r->TipoStruttura) {
        Toolbar1_ButtonClick(button);
        return;
    }
    // Choosing the row runs the same handler as its menu item. A button without a row in the
    // catalogue changes nothing.
    if (const auto* scelta = catalogo::rigaDelPulsante(button))
        eseguiVoce(*this, *scelta);
}

void Form1::esegui_calcolo_Click() {
    Toolbar1_ButtonClick(11);
}
void Form1::tab_risultati_Click() {
    Toolbar1_ButtonClick(12);
}
void Form1::dim_pareti_Click() {
    Toolbar1_ButtonClick(15);
}

// Central switch for toolbar and menu commands, by button number. Numbers with no case, such as 4
// or 7, do nothing. Calling it directly with 17 to 22 skips the key check of pulsanteStruttura, so
// callers must have settled the document's keys beforehand.
void Form1::Toolbar1_ButtonClick(int index) {
    if (index >= 17 && index <= 22) {
        menu.at(QStringLiteral("Salva_Progetto"))->setEnabled(true);
        Toolbar1[2]->setEnabled(true);
    }
    using T = kinds::TipoCalcolo;
    using S = kinds::Sottotipo;
    switch (index) {
    case 3:
        Salva_Click();
        break;
    case 1:
        Apri_Progetto_Click();
        break;
    case 2:
        Salva_Progetto_Click();
        break;
    case 5:
        AnteprimaStampa(*this);
        break;
    case 6:
        StampaReport(*this, *services_);
        break;
    case 9:
        esporta();
        break;
    case 13:
        mostraConfronto(true);
        break;
    case 8:
        EsportaWord();
        break;
    case 11: {
        // The boxes are checked before the hourglass and before any model runs. A refused run
        // leaves through this break, so it neither fills the table nor reaches the line that
        // clears DatiModificati.
        if (!caselleValide()) {
            Nuovo_modifica(1); // no earlier result stays on screen as if it were this one's
            break;
        }
        ui::HourglassGuard hourglass;
        const T tipo = tipoCalcolo(documentoElemento.tipo());
        // The qualifier is needed: inside its own initializer the plain name sottotipo would
        // already mean this local constant, not the function.
        const S sottotipo = window::sottotipo(documentoElemento.tipo());
        // Every comparison is made; no model changes the key, so at most one runs.
        if (tipo == T::Singola)
            CalcolaPareteSingola();
        // Kind Doppia is split by subtype: the floating floor has its own model, every other
        // subtype takes the double-wall one. The two conditions exclude each other, so a Doppia
        // element gets exactly one of them.
        if (tipo == T::Doppia && sottotipo == S::SolaioLaterocementoGalleggiante)
            CalcolaSolaioGalleggiante();
        if (tipo == T::Doppia && sottotipo != S::SolaioLaterocementoGalleggiante)
            CalcolaPareteDoppia();
        if (tipo == T::Sharp)
            CalcolaPareteLeggeraDoppia();
        if (tipo == T::Sea)
            CalcolaPareteSEA();
        if (tipo == T::SeaSingolo)
            CalcolaPareteSEASingola();
        if (tipo == T::Calpestio)
            CalcolaCalpestio();
        if (tipo == T::Facciata)
            CalcolaPareteComposta();
        // Linings are recognised by a predicate on the kind, not by a single enumerator as in the
        // tests above.
        if (kinds::rivestimento(tipo))
            CalcolaControparete();
        // The table is filled after the models, so it is built from this run. DatiModificati is
        // cleared last, when calculation and table are both done.
        CompilaTabellaRisultati();
        hourglass.release();
        st.DatiModificati = false;
        break;
    }
    case 12:
        Toolbar1[12]->setEnabled(false);
        CompilaTabellaRisultati();
        form4_->show();
        form4_->raise();
        break;
    case 15: {
        FormDimensioniElemento dlg(st.Messaggi, documentoElemento.tipo().calcolo, this);
        // The dialog opens on the sides held by the document. Its callbacks must be set before
        // runModal, since they are what carries the typed values back.
        dlg.impostaDimensioni(documentoElemento.misure().larghezza, documentoElemento.misure().altezza);
        dlg.onKeyPress = [this] { st.ProgettoSalvato = false; };
        dlg.onAccept = [this](const QString& l, const QString& a) {
            // The kind decides where the two texts go. Airborne walls and Calpestio store them as
            // sides, while Facciata stores only the area AreaFacciata derives from them. Other
            // kinds ignore the accepted values.
            const T t = tipoCalcolo(documentoElemento.tipo());
            if (kinds::pareteAerea(t) || t == T::Calpestio) {
                documentoElemento.impostaLati(documento::numeroDelTesto(l), documento::numeroDelTesto(a));
            } else if (t == T::Facciata) {
                if (const auto area = AreaFacciata(l, a)) {
                    // The opaque part is copied, given the new area and written back whole as
                    // component 0, so its other fields survive. When AreaFacciata yields no value
                    // the old area stays.
                    documento::ElementoScelto base = documentoElemento.parteOpaca();
                    base.area = area;
                    documentoElemento.imposta(0, base);
                }
            }
        };
        services_->runModal(dlg);
        break;
    }
    case 17:
    case 18:
    case 19:
    case 20:
    case 21:
    case 22:
        vistaStruttura(index);
        break;
    case 23:
        // One exit for the button, the menu and the close box: the same question.
        esci_Click();
        break;
    default:
        break;
    }
}

} // namespace vorn::window
