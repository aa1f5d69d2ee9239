// Form1: the toolbar's command dispatch and the calculation run.

#include "vorn/window/form1.h"
#include "vorn/window/form1_stampa.h"
#include "vorn/window/form_dimensioni_elemento.h"
#include "vorn/window/form_tabella_risultati.h"

#include "common/about_zumaro.h"
#include "common/zumarocommonmodule.h"

#include "platform/ui/hourglass.h"
#include "platform/ui/messagebox.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QUrl>

namespace vorn::window {

void Form1::connectDispatch() {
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
    connect(menu.at(QStringLiteral("Anteprima_stampa")), &QAction::triggered, this, [this] { Toolbar1_ButtonClick(5); });
    connect(menu.at(QStringLiteral("stampa")), &QAction::triggered, this, [this] { Toolbar1_ButtonClick(6); });
    connect(menu.at(QStringLiteral("esp_excel")), &QAction::triggered, this, [this] { esporta(); });
    connect(menu.at(QStringLiteral("mnuFileEsportaWord")), &QAction::triggered, this, [this] { EsportaWord(); });
    // The project and store commands are the toolbar's buttons 1, 2 and 3.
    for (const auto& [name, button] :
         {std::pair{"Apri_Progetto", 1}, std::pair{"Salva_Progetto", 2}, std::pair{"Salva", 3}})
        connect(menu.at(QString::fromLatin1(name)), &QAction::triggered, this,
                [this, b = button] { Toolbar1_ButtonClick(b); });

    // The type menus: one handler per menu array, with the item's index.
    for (const auto& r : catalogo::righe()) {
        QAction* a = menu.at(catalogo::nomeMenu(r));
        const QString name = QString::fromLatin1(r.menu);
        const int i = r.indice;
        std::function<void()> h;
        if (name == u"TIPO_PARETE_SINGOLA")
            h = [this, i] { TIPO_PARETE_SINGOLA_Click(i); };
        else if (name == u"TIPO_PARETE_DOPPIA")
            h = [this, i] { TIPO_PARETE_DOPPIA_Click(i); };
        else if (name == u"TIPO_PARETE_DOPPIA2")
            h = [this] { TIPO_PARETE_DOPPIA2_Click(); };
        else if (name == u"TIPO_PARETE_SEA")
            h = [this, i] { TIPO_PARETE_SEA_Click(i); };
        else if (name == u"TIPO_PARETE_DOPPIA_CARTONGESSO")
            h = [this, i] { TIPO_PARETE_DOPPIA_CARTONGESSO_Click(i); };
        else if (name == u"TIPO_DOPPIO_CARTONGESSO_SPERIM")
            h = [this, i] { TIPO_DOPPIO_CARTONGESSO_SPERIM_Click(i); };
        else if (name == u"TIPO_PARETE_DOPPIA_LEGGERA_LLPI")
            h = [this, i] { TIPO_PARETE_DOPPIA_LEGGERA_LLPI_Click(i); };
        else if (name == u"TIPO_SOLAIO_DOPPIO")
            h = [this] { TIPO_SOLAIO_DOPPIO_Click(); };
        else if (name == u"mnuCalcoloControplaccaggiScelta")
            h = [this, i] { mnuCalcoloControplaccaggiScelta_Click(i); };
        else if (name == u"mnuCalcoloControsoffittiScelta")
            h = [this, i] { mnuCalcoloControsoffittiScelta_Click(i); };
        else if (name == u"VETRATURE")
            h = [this, i] { VETRATURE_Click(i); };
        else if (name == u"cal_facciata")
            h = [this] { cal_facciata_Click(); };
        else if (name == u"cal_solaio")
            h = [this] { cal_solaio_Click(); };
        else if (name == u"cal_solaio_new")
            h = [this, i] { cal_solaio_new_Click(i); };
        connect(a, &QAction::triggered, this, h);
    }
    menu.at(QStringLiteral("Salva_Progetto"))->setEnabled(false);
    Toolbar1[2]->setEnabled(false);
    for (const char* name :
         {"Salva", "mnuFileEsportaWord", "esp_excel", "confronta_risultati", "tab_risultati"})
        menu.at(QString::fromLatin1(name))->setEnabled(false);
}

// A structure-kind button pressed on the toolbar: the view alone would leave
// keys of another kind, and a project saved so would reopen as that kind. The
// first catalogue row of the pressed kind is chosen instead, unless the current
// row already belongs to it.
void Form1::pulsanteStruttura(int button) {
    const auto* r = catalogo::rigaDelSottotipo(st.SottotipoCalcolo);
    if (r && r->bottone == button && kinds::tipoCalcolo(st.TipoCalcoloElemento) == r->TipoCalcoloElemento &&
        kinds::struttura(st.TipoStruttura) == r->TipoStruttura) {
        Toolbar1_ButtonClick(button);
        return;
    }
    switch (button) {
    case 17:
        TIPO_PARETE_SINGOLA_Click(0);
        break;
    case 18:
        TIPO_PARETE_DOPPIA_Click(0);
        break;
    case 19:
        cal_solaio_Click();
        break;
    case 20:
        cal_facciata_Click();
        break;
    case 21:
        mnuCalcoloControplaccaggiScelta_Click(0);
        break;
    case 22:
        mnuCalcoloControsoffittiScelta_Click(0);
        break;
    default:
        break;
    }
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
        StampaReport(*this);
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
        ui::HourglassGuard hourglass;
        const T tipo = kinds::tipoCalcolo(st.TipoCalcoloElemento);
        const S sottotipo = kinds::sottotipo(st.SottotipoCalcolo);
        // Every comparison is made; no model changes the key, so at most one runs.
        if (tipo == T::Singola)
            CalcolaPareteSingola();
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
        if (kinds::rivestimento(tipo))
            CalcolaControparete();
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
        FormDimensioniElemento dlg(st.Messaggi, st.TipoCalcoloElemento, this);
        dlg.Text1->setText(Text1->text());
        dlg.Text2->setText(Text2->text());
        dlg.onKeyPress = [this] { st.ProgettoSalvato = false; };
        dlg.onAccept = [this](const QString& l, const QString& a) {
            const T t = kinds::tipoCalcolo(st.TipoCalcoloElemento);
            if (kinds::pareteAerea(t) || t == T::Calpestio) {
                Text1->setText(l);
                Text2->setText(a);
            } else if (t == T::Facciata) {
                if (const auto area = AreaFacciata(l, a))
                    Text7->setText(*area);
            }
        };
        if (showModal)
            showModal(dlg);
        else
            dlg.exec();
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
