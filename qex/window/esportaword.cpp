// The Word report of a calculation window: the frame's command passes it to
// the active window, which hands its result sheet to the fill steps, asks
// where to save and says how it went.
#include "common/aggiorna_dati.h"
#include "common/zumarocommonmodule.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/numbers.h"
#include "qex/reports/relazioneqex.h"
#include "qex/window/formcalcolo.h"
#include "qex/window/graficorisultati.h"
#include "qex/window/mdi_services.h"
#include "qex/window/righe_lingua.h"
#include "qex/window/vistastanza.h"
#include "righe/qex.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>

#include <optional>

namespace qex::window {

namespace {

namespace R = qex::relazione;

// The 3D view for print: three times the box on screen, 360 ppi at the report's 80 %.
constexpr double kScalaStampa3d = 3;

} // namespace

void FormCalcolo::Esporta_Word() {
    auto errore = [this](const office::Error& e) {
        ui::msgBox(M(riga::kImpossibileCreareRelazioneCalcolo) + QStringLiteral("\r\n") +
                       QString::fromStdString(e.message),
                   ui::MsgButtons::OkOnly, ui::MsgIcon::Critical, ui::kProductTitle, this);
    };

    const QString modello = ZumaroCommonModule::ModelloUtente(QLatin1String(R::kNomeModello));
    if (!ZumaroCommonModule::EsisteFile(modello)) {
        ui::msgBox(M(riga::kModelloRelazioneNonTrovato), ui::MsgButtons::OkOnly, ui::MsgIcon::Critical,
                   ui::kProductTitle, this);
        return;
    }
    // The report prints the sheet of the current result: the values the calculation read and gave.
    // The command is offered only with one; without it nothing is printed.
    if (!foglio_) {
        ui::msgBox(M(riga::kImpossibileCreareRelazioneCalcolo), ui::MsgButtons::OkOnly, ui::MsgIcon::Critical,
                   ui::kProductTitle, this);
        return;
    }
    R::DatiRelazione d;
    d.tag = Tag.toInt();
    d.messaggi = [this](int n) { return M(n); };
    d.lingua = host_.LinguaNumeri();
    for (int i = 0; i < 4; ++i)
        d.info[static_cast<std::size_t>(i)] = Get_InfoProgetto(i);
    d.foglio = *foglio_;
    // The band chart drawn anew for print from the curves the window shows.
    if ((tipo_ == 1 || tipo_ >= 3) && Picture1 && Picture1->disegnato()) {
        std::array<R::CurvaBande, 3> curve;
        for (int c = 0; c < 3; ++c)
            curve[static_cast<std::size_t>(c)] = Picture1->curva(c).valori;
        auto voce = [this](int n, const char* predefinito) {
            return M(n).isEmpty() ? QString::fromUtf8(predefinito) : M(n);
        };
        d.grafico = R::GraficoBande(curve,
                                    {voce(riga::kL1DB, "L1 [dB]"), voce(riga::kN2DB, "L'2 [dB]"),
                                     voce(riga::kL2RumoreFondoDB, "L2 (con rumore di fondo) [dB]")},
                                    voce(riga::kFrequenzaHz, "Frequenza [Hz]"));
    }
    // The spectrum the calculation used, by its option's name.
    if (OptionPonderazione.contains(foglio_->ponderazione))
        d.ponderazione = OptionPonderazione[foglio_->ponderazione]->text();
    // The 3D view drawn anew for print, as fine as the charts (the report shows it at 80 %).
    d.vista3d = ImmagineVista3d(kScalaStampa3d);

    // Each step that fails says why; nothing is saved. A template edited for
    // an earlier release that lacks a key, table, row or bookmark gives way
    // to the shipped one (said once), rather than lose text.
    std::optional<office::WordDocument> documento;
    int passoFallito = 0; // 0: the template could not be read
    office::Error perche;
    const auto riempi = [&](const QString& percorso) {
        using ZumaroCommonModule::EsitoModello;
        const auto fallito = [&](int passo, const office::Error& e) {
            passoFallito = passo;
            perche = e;
            return office::templateUnfit(e) ? EsitoModello::Inadatto : EsitoModello::Fallito;
        };
        documento.reset();
        // The template is read into memory: the file itself is never written.
        auto aperto = office::WordDocument::open(QFile::encodeName(percorso).toStdString());
        if (!aperto)
            return fallito(0, aperto.error());
        documento = std::move(*aperto);
        if (auto r = R::ControllaModello(*documento); !r)
            return fallito(0, r.error());
        if (auto r = R::CompilaDatiGenerali(*documento, d); !r)
            return fallito(1, r.error());
        if (auto r = R::CompilaRisultati(*documento, d); !r)
            return fallito(2, r.error());
        if (auto r = R::CompilaGeometria(*documento, d); !r)
            return fallito(3, r.error());
        return EsitoModello::Fatto;
    };
    if (ZumaroCommonModule::RiempiModello(QLatin1String(R::kNomeModello), riempi, this) !=
            ZumaroCommonModule::EsitoModello::Fatto ||
        !documento) {
        // The results step of window "0" has no warning of its own.
        if (passoFallito == 0 || (passoFallito == 2 && tipo_ == 0))
            return errore(perche);
        ui::msgBox(M(riga::kErroreCompilazioneRelazioneCalcolo) +
                       QStringLiteral(" %1:\r\n").arg(passoFallito) + QString::fromStdString(perche.message),
                   ui::MsgButtons::OkOnly, ui::MsgIcon::Exclamation, ui::kProductTitle, this);
        return;
    }

    const QString titolo = M(riga::kSalvaRelazioneCalcolo) + QLatin1Char(' ');
    const QString scelto = host_.Servizi().saveFile(this, titolo, QString(),
                                                    M(riga::kDocumentoWord) + QStringLiteral(" (*.docx)"));
    const QString percorso = R::NomeFileRelazione(scelto);
    if (percorso.isEmpty())
        return;
    // The name may have gained its extension after the dialog: the question is asked here, for the file
    // written.
    if (QFileInfo::exists(percorso) &&
        ui::msgBox(M(riga::kFileEsisteGiaSostituirlo).arg(QDir::toNativeSeparators(percorso)),
                   ui::MsgButtons::YesNo, ui::MsgIcon::Question, ui::kProductTitle,
                   this) != ui::MsgResult::Yes)
        return;
    // Written beside the target and renamed over it: a failed save leaves the old file as it was.
    if (auto salvato = documento->saveAs(QFile::encodeName(percorso).toStdString()); !salvato)
        return errore(salvato.error());
    ui::msgBox(M(riga::kRelazioneCalcoloSalvata), ui::MsgButtons::OkOnly, ui::MsgIcon::Information,
               ui::kProductTitle, this);
}

} // namespace qex::window
