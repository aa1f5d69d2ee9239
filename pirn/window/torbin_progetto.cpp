// TORBIN: the result graph, the requirement check and the project properties,
// the path spectra window, the project file commands and the exchange file.

#include "pirn/window/stato_finestra.h"
#include "pirn/window/torbin.h"
#include "righe/pirn.h"

#include "common/pictures.h"
#include "common/zumarocommonmodule.h"
#include "pirn/engine/fileprogettopirn.h"
#include "pirn/engine/filerisultaticalcolo.h"
#include "pirn/reports/esportazioni/dati_esportazione.h"
#include "pirn/view3d/picture3d.h"
#include "pirn/window/form11.h"
#include "pirn/window/form3.h"
#include "pirn/window/module2.h"
#include "pirn/window/progetto_pirn.h"
#include "pirn/window/righe_finestre.h"
#include "pirn/window/tabella_lavoro.h"
#include "platform/dao/dao.h"
#include "platform/runtime/text.h"
#include "platform/ui/canvas.h"
#include "platform/ui/hourglass.h"
#include "platform/ui/inputs.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/numbers.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

namespace pirn::window {

namespace {

// The reader's reason in the window's language: its message row with its
// value (a long line shortened), or the reader's own words without the row.
QString MotivoLettura(const dao::MessageTable& m, const engine::ErroreProgetto& e) {
    QString testo = m(e.motivo);
    if (testo.isEmpty())
        return QString::fromStdString(e.descrizione);
    if (e.valori.empty())
        return testo;
    for (const std::string& v : e.valori) {
        QString valore = QString::fromStdString(v);
        if (valore.size() > 60)
            valore = valore.left(57) + QStringLiteral("...");
        testo = testo.arg(valore);
    }
    // A quantity out of range: the range its boxes take, in the window's words.
    if (e.grandezza)
        testo = testo.arg(ui::rangeText(ui::rangeOf(*e.grandezza)));
    return testo;
}

} // namespace

void TORBIN::DisegnaGrafico() {
    Module2::DisegnaGrafico(*risultato.Picture1, *risultato.Label10[3], *risultato.Label10[4], st, true);
}

void TORBIN::VerificaRequisiti() {
    QLabel* l = risultato.LabelVerificato;
    verdettoMostrato_ = true;
    l->show();
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    // A pass of the separating element alone is no pass: the label says why, in amber.
    const QString nota = TestoLateraliNonModellati(engine::SchedaDi(st, metodo()), Messaggi);
    l->setToolTip(nota);
    if (RequisitoVerificato(st, st.LIMITE) && !nota.isEmpty()) {
        l->setText(Messaggi(riga::kVerificato) + QStringLiteral(" *"));
        p.setColor(QPalette::Window, QColor(0xFF, 0xC0, 0x00));
        p.setColor(QPalette::WindowText, Qt::black);
    } else if (RequisitoVerificato(st, st.LIMITE)) {
        l->setText(Messaggi(riga::kVerificato));
        p.setColor(QPalette::Window, QColor(0x00, 0xFF, 0x00));
        p.setColor(QPalette::WindowText, Qt::black);
    } else {
        l->setText(Messaggi(riga::kNONVerificato));
        p.setColor(QPalette::Window, QColor(0xC0, 0x00, 0x00));
        p.setColor(QPalette::WindowText, Qt::white);
    }
    l->setPalette(p);
}

namespace {

// The report's pictures at print resolution (inserted at 0.6 of their size: 500 ppi).
constexpr double kDpiRelazione = 300;

// A view for the report, with a margin round the drawing so that a measure
// written beside a room's edge is whole.
QImage VistaRelazione(ui::Canvas& c) {
    const ui::UserScale s = c.scale();
    const double mx = s.width * 0.06, my = s.height * 0.06;
    c.setScale({s.left - mx, s.top - my, s.width + 2 * mx, s.height + 2 * my});
    QImage im = c.renderImage(kDpiRelazione);
    c.setScale(s);
    return im;
}

} // namespace

esportazioni::DatiEsportazione TORBIN::datiEsportazione() const {
    esportazioni::DatiEsportazione d;
    d.st = &st;
    d.frequenza = metodo_ == engine::Metodo::Frequenza;
    d.lingua = LinguaNumeri(Messaggi);
    const Requisito r = RequisitoCategoria(QString::fromStdString(st.CategoriaEdificio), st.ModoCalcolo);
    d.valoreRichiesto = r.testo;
    d.verificato = RequisitoVerificato(st, r.limite);
    d.categoria = risultato.LabelCategoria->text();
    d.risultato = risultato.Label1->text();
    d.titoloVista3d = viste.Label6->text();
    d.titoloPianta = viste.Label7->text();
    d.titoloLaterale = viste.Label8->text();
    d.titoloFacciata = pannelloFacciata().Label9->text();
    d.pianta = VistaRelazione(*viste.Disegno1);
    d.laterale = VistaRelazione(*viste.Disegno2);
    d.vista3d = viste.Picture3d->renderImage(kDpiRelazione);
    d.formaFacciata = pannelloFacciata().Image2->pixmap().toImage();
    d.cartellaProgramma = ZumaroCommonModule::CartellaProgramma();
    return d;
}

void TORBIN::Info_Progetto_Click() {
    Form11 f(Messaggi, st, this);
    const bool ok = services_->runModal(f) == QDialog::Accepted;
    if (!ok)
        return;
    st.InfoProgetto = f.InfoProgetto();
    risultato.LabelCategoria->setText(f.TestoCategoria());
    st.CategoriaEdificio = f.Categoria().toStdString();
    const Requisito r = RequisitoCategoria(f.Categoria(), st.ModoCalcolo);
    risultato.LabelValoreRichiestoNorma->setText(r.testo);
    st.LIMITE = r.limite;
    // A verdict on screen must answer the category now shown beside it.
    if (verdettoMostrato_)
        VerificaRequisiti();
}

void TORBIN::mostraCategoria() {
    const QString categoria = QString::fromStdString(st.CategoriaEdificio);
    const int i = categoria.size() == 1 ? categoria[0].unicode() - u'A' : -1;
    if (i < 0 || i >= 7)
        return; // an unknown letter keeps what the window shows
    risultato.LabelCategoria->setText(Messaggi(riga::kCategoria) + u' ' + categoria + QStringLiteral(": ") +
                                      Messaggi(riga::kEdificiAdibitiResidenzaAssimilabili + i));
    const Requisito r = RequisitoCategoria(categoria, st.ModoCalcolo);
    risultato.LabelValoreRichiestoNorma->setText(r.testo);
    st.LIMITE = r.limite;
}

void TORBIN::Visualizza_risultati_Click() {
    st.SpettroGrafico = st.SpettroRisultato;
    if (form3) {
        form3->raise();
        form3->activateWindow();
        return;
    }
    form3 = new Form3(Messaggi, st, this);
    form3->show();
}

void TORBIN::ApriProgetto() {
    if (!ChiediSalvataggio())
        return;
    const QString path =
        services_->projectFile(this, Messaggi(riga::kApriProgetto2), Messaggi(riga::kFiltroProgetti), false);
    // A cancel or a refused file leaves the current project as it was.
    if (path.isEmpty() || !CaricaProgetto(path))
        return;
    st.NomeFileCorrente = path.toStdString();
    st.ProgettoSalvato = true;
    setWindowTitle(Messaggi(riga::kZUMAROproCalcoloPrevisionaleEdifici) + NomeProgetto(path));
}

bool TORBIN::SalvaProgettoConNome(const QString& path) {
    QString nome = path;
    if (nome.isEmpty()) {
        nome = services_->projectFile(this, Messaggi(riga::kSalvaProgetto), Messaggi(riga::kFiltroProgetti),
                                      true);
        if (nome.isEmpty())
            return false;
        nome = ConEstensione(nome, QStringLiteral(".pirn"));
    }
    // Written beside the old file and renamed over it: a failed save keeps it.
    const auto scritto =
        runtime::writeTextLines(nome.toStdString(), engine::ScriviProgettoPirn(st, metodo()));
    if (!scritto) {
        ui::msgCritical(Messaggi(riga::kProgettoNonStatoSalvato) + u'\n' +
                            QString::fromStdString(scritto.error().message),
                        this);
        return false;
    }
    st.NomeFileCorrente = nome.toStdString();
    st.ProgettoSalvato = true;
    setWindowTitle(Messaggi(riga::kZUMAROproCalcoloPrevisionaleEdifici) + NomeProgetto(nome));
    return true;
}

bool TORBIN::CaricaProgetto(const QString& path) {
    if (path.isEmpty())
        return false;
    if (!QFileInfo(path).isFile()) {
        ui::msgBox(Messaggi(riga::kFileNonTrovato), ui::MsgButtons::OkOnly, ui::MsgIcon::Critical,
                   ui::kProductTitle, this);
        return false;
    }
    auto righe = runtime::readTextLines(path.toStdString());
    if (!righe) {
        ui::msgCritical(QString::fromStdString(righe.error().message), this);
        return false;
    }
    auto letto = engine::LeggiProgettoPirn(*righe);
    if (!letto) {
        if (letto.error().tipo == engine::ErroreProgetto::Tipo::Versione)
            ui::msgBox(Messaggi(riga::kVersioneFileNonSupportata), ui::MsgButtons::OkOnly,
                       ui::MsgIcon::Critical, QStringLiteral("Errore"), this);
        else
            ui::msgCritical(Messaggi(riga::kFileNonProgettoLeggibile)
                                .arg(QDir::toNativeSeparators(path), QString::number(letto.error().riga),
                                     MotivoLettura(Messaggi, letto.error())),
                            this);
        return false;
    }

    // Only a project read whole replaces the current one. The user has
    // answered the save question already, so the mode switch asks nothing.
    bool scambia = false;
    st.ProgettoSalvato = true;
    if (letto->modo == engine::Modo::Ambienti) {
        if (letto->tipologia < 0) {
            st.TipologiaAmbienti = scegliDisposizione();
            scambia = st.TipologiaAmbienti == 1;
        } else
            st.TipologiaAmbienti = static_cast<std::uint8_t>(letto->tipologia);
        CalcoloAereo(false);
    } else
        Toolbar1_ButtonClick(letto->modo == engine::Modo::Calpestio ? BtnCalpestio : BtnFacciata);
    engine::ApplicaProgetto(*letto, st, scambia);
    {
        // Labels the program wrote in another language follow this one.
        std::vector<dao::MessageTable> lingue;
        for (const char* lingua : {"Italiano", "English"})
            if (auto t = dao::loadMessages(ZumaroCommonModule::PercorsoMessaggi(), QStringLiteral("PIRN"),
                                           QString::fromLatin1(lingua)))
                lingue.push_back(std::move(*t));
        EtichetteInfoNellaLingua(st, Messaggi, lingue);
    }
    // The method the project was saved with, as its menu entry sets it.
    if (letto->metodo == engine::Metodo::Frequenza) {
        Calcolo_Freq();
        toolbar->setPressed(BtnFrequenza, true);
    } else if (letto->metodo == engine::Metodo::IndiceUnico) {
        Calcolo_Indiceunico();
        toolbar->setPressed(BtnIndiceUnico, true);
    }
    // The stored category and the requirement it sets, as the dialog would.
    mostraCategoria();

    if (st.ModoCalcolo == engine::Modo::Facciata) {
        aggiornaCaselleFacciata();
        mostraFormaFacciata(QStringLiteral("Forma facciata/") +
                            QString::fromStdString(st.ImmagineFormaFacciata));
    }

    // The grid mirrors the project; a working table that cannot take it is
    // reported, and the project stays open.
    QStringList mancanti;
    try {
        ui::HourglassGuard attesa;
        const engine::Modo modo = st.ModoCalcolo;
        for (const ScritturaRiga& w : RigheLavoroProgetto(st))
            if (!ScriviRigaElemento(percorsoRisultati, modo, w.chiave, w.campi) &&
                w.campi.count(QStringLiteral("Giunto")))
                mancanti << w.chiave;
    } catch (const dao::DaoError& e) {
        mancanti << e.text();
    }
    st.TipoSelezioneStruttura = engine::Selezione::StratiAdd;
    AggiornaGriglia();
    // The views show the opened geometry.
    Disegno(0, 0);
    if (!mancanti.isEmpty())
        ui::msgCritical(Messaggi(riga::kProgettoIncompleto) + QStringLiteral("\n") +
                            mancanti.join(QStringLiteral(", ")),
                        this);
    return true;
}

void TORBIN::EsportaCalcolo() {
    // An impact result has nothing that Qex can take over.
    if (st.ModoCalcolo == engine::Modo::Calpestio)
        return;
    QString path =
        services_->exchangeFile(this, Messaggi(riga::kEsportaRisultatiCalcolo),
                                Messaggi(riga::kRisultatiCalcoloZUMAROpro) + QStringLiteral(" (*.pqx)"));
    if (path.isEmpty())
        return;
    path = ConEstensione(path, QStringLiteral(".pqx"));
    const bool bande = metodo_ == engine::Metodo::Frequenza;
    const auto scritto = runtime::writeTextLines(path.toStdString(), engine::RigheFileCalcolo(st, bande));
    if (!scritto)
        ui::msgCritical(Messaggi(riga::kRisultatiNonScritti) + QStringLiteral("\n") +
                            QString::fromStdString(scritto.error().message),
                        this);
}

} // namespace pirn::window
