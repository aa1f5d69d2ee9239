// TORBIN: start-up of the program.

#include "pirn/window/torbin.h"

#include "common/messaggi.h"
#include "common/moduletoolbarcolor.h"
#include "common/pictures.h"
#include "common/zumarocommonmodule.h"
#include "platform/dao/dao.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/prima_pittura.h"

#include <QMenuBar>
#include <QToolBar>

namespace pirn::window {

namespace {
// The highest row the window reads; a shorter table reads "" past its end.
constexpr int kRigheMessaggi = 350;
} // namespace

std::expected<dao::MessageTable, dao::MessageError> TORBIN::leggiMessaggi(const QString& percorso,
                                                                          const QString& lingua) {
    return ZumaroCommonModule::CaricaMessaggiDa(percorso, QStringLiteral("PIRN"), lingua, kRigheMessaggi);
}

void TORBIN::Form_Load() {
    if (avvio(false))
        costruisciFacciata();
}

void TORBIN::Form_LoadDopoLaPittura() {
    if (avvio(true))
        ui::dopoLaPrimaPittura(this, [this] {
            nuovaGriglia(st.ModoCalcolo);
            Disegno(0, 0);
            costruisciFacciata(); // hidden until the facade mode
        });
}

bool TORBIN::avvio(bool grigliaDopo) {
    const QString percorso = ZumaroCommonModule::PercorsoMessaggi();
    if (!ZumaroCommonModule::EsisteFile(percorso)) {
        ui::msgCritical(QString::fromLatin1(dao::kMissingMessagesText), this);
        return false;
    }
    // Rows an older message database lacks come from the shipped one.
    auto caricati =
        messaggiInAnticipo_.prendi(ZumaroCommonModule::PercorsoMessaggi(), ZumaroCommonModule::LeggiLingua());
    if (!caricati) {
        // An unreadable table stops the start-up like a missing database.
        ui::msgCritical(caricati.error().kind == dao::MessageError::Kind::MissingFile
                            ? QString::fromLatin1(dao::kMissingMessagesText)
                            : caricati.error().text,
                        this);
        return false;
    }
    Messaggi = std::move(*caricati);
    messaggiCaricati = true;

    ModuleToolbarColor::SetToolbarColor(toolbar->bar(),
                                        ModuleToolbarColor::PennelloDaImmagine(sfondoToolbar()), 1);
    // The menu bar takes its own pattern; the drop-down menus keep the system look.
    ModuleToolbarColor::SetMenuBarBrush(menuBar(), ModuleToolbarColor::PennelloDaImmagine(sfondoMenu()));

    // Fixed tables: path names, element labels, bands and air-tightness
    // classes are constants of the state; the report labels come from rows.
    const std::array<int, 6> righeInfo = {39, 40, 92, 41, 42, 43};
    for (int i = 0; i < 6; ++i) {
        st.InfoRelazione[0][i] = Messaggi(righeInfo[i]).toStdString();
        st.InfoRelazione[1][i].clear();
    }
    percorsoRisultati = ZumaroCommonModule::PercorsoRisultati();
    st.ModoCalcolo = engine::Modo::Ambienti;
    st.TipologiaAmbienti = 0;
    Init3d();
    st.Distacco3d = 2;
    st.Spessore3d = 2;
    if (grigliaDopo)
        nuovoCalcoloSenzaGriglia(); // the caller leaves the grid and drawing for later
    else
        NuovoCalcolo();

    struct Categoria {
        int titolo, primo, ultimo;
    };
    const std::array<Categoria, 6> categorie = {{{204, 205, 209},
                                                 {210, 211, 217},
                                                 {218, 219, 223},
                                                 {224, 225, 235},
                                                 {236, 237, 239},
                                                 {240, 241, 242}}};
    for (int c = 0; c < 6; ++c) {
        auto& cat = st.CategorieInterventi[c];
        cat.Titolo = Messaggi(categorie[c].titolo).toStdString();
        cat.Interventi.clear();
        for (int r = categorie[c].primo; r <= categorie[c].ultimo; ++r)
            cat.Interventi.push_back({Messaggi(r).toStdString(), false});
    }
    st.NomeFileCorrente.clear();
    InitMess();
    return true;
}

} // namespace pirn::window
