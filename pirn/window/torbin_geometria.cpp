// TORBIN: the picture of the arrangement (rooms or facade) with the element
// of the selected grid cell highlighted, and the geometry command that opens
// the dimension dialogs.

#include "pirn/window/stato_finestra.h"
#include "pirn/window/torbin.h"

#include "pirn/geometria/evidenziazione.h"
#include "pirn/window/dimensioni2.h"
#include "pirn/window/dimensioni3.h"
#include "pirn/window/disegni_geometria.h"
#include "pirn/window/infissi.h"
#include "platform/ui/canvas.h"
#include "platform/ui/events.h"
#include "platform/ui/numbers.h"
#include "platform/ui/twips.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QLineEdit>
#include <QTableWidget>

namespace pirn::window {

using namespace geometria;

namespace {

// The grid's lost focus, seen without touching the window's own filter.
class PerditaFuoco : public QObject {
public:
    PerditaFuoco(QObject* parent, std::function<void()> azione)
        : QObject(parent), azione_(std::move(azione)) {
        setObjectName(QStringLiteral("perditaFuoco")); // found and dropped as the window closes
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FocusOut)
            azione_();
        return false;
    }

private:
    std::function<void()> azione_;
};

// The picture's user scale from its present size; the extent the drawings fit in.
ScalaVista ScalaPicture(ui::Canvas* c) {
    const double w = ui::pixelsToTwips(c->width()), h = ui::pixelsToTwips(c->height());
    c->setScale(ScalaDisegno(w, h));
    return ScalaDaTwips(w, h);
}

QFont FontDisegno() {
    QFont f(QStringLiteral("Verdana"));
    f.setPointSizeF(6.75);
    return f;
}

} // namespace

void TORBIN::collegaGeometria() {
    ui::onClick(viste.CheckGriglia, [this] { Disegno(0, 0); });
    QObject::connect(Grid1, &QTableWidget::currentCellChanged, this,
                     [this](int riga, int colonna, int, int) { Disegno(colonna, riga + 1); });
    Grid1->installEventFilter(new PerditaFuoco(Grid1, [this] { Disegno(0, 0); }));
    collegaVista3d();
}

bool TORBIN::mostraInfissi(int n) {
    return MostraInfissi(
        documento(), n, [this] { Disegno(0, 0); }, nullptr);
}

void TORBIN::Disegno(int Colonna, int Riga) {
    const engine::Modo modo = st.ModoCalcolo;
    if (modo == engine::Modo::Facciata) {
        // The facade dialog's values (scale, extents, area, junctions) follow
        // the facade at every drawing, loaded or not.
        AggiornaFacciata(st, 0, ScalaDaTwips(4695, 3400));
        const FacciataPrincipale f =
            DisegnaFacciataPrincipale(st, ScalaPicture(viste.Disegno1), Colonna, Riga);
        viste.Disegno1->setDrawing([f](ui::CanvasPainter& p) { DipingiFacciataPrincipale(p, f); });
        colori3d = ColoriFacciata3d(Colonna, Riga);
        ricostruisciScena3d(true);
        return;
    }
    if (modo != engine::Modo::Ambienti && modo != engine::Modo::Calpestio)
        return;
    const ScalaVista v1 = ScalaPicture(viste.Disegno1), v2 = ScalaPicture(viste.Disegno2);
    const DisegnoAmbienti d = DisegnaAmbienti(st, v1, v2, false);
    RegistraAmbienti(st, d);
    const int tipologia = st.TipologiaAmbienti;
    const bool evidenzia = tipologia == 0 || tipologia == 1;
    const auto bande = EvidenziaAmbienti(d, modo, tipologia, Colonna, Riga);
    const bool griglia = viste.CheckGriglia->isChecked();
    for (int k = 0; k < 2; ++k) {
        ui::Canvas* c = k == 0 ? viste.Disegno1 : viste.Disegno2;
        const OpzioniVista o{griglia, ui::pixelsToTwips(c->width()), ui::pixelsToTwips(c->height()),
                             FontDisegno()};
        c->setDrawing([v = d.viste[k], o, bande, k, evidenzia](ui::CanvasPainter& p) {
            DipingiVistaAmbienti(p, v, o);
            if (evidenzia)
                DipingiEvidenziazione(p, v, bande, k);
        });
    }
    if (!evidenzia)
        return;
    colori3d = ColoriAmbienti3d(ChiaveCella(modo, tipologia, Colonna, Riga));
    ricostruisciScena3d(false);
}

void TORBIN::aggiornaCaselleFacciata() {
    PannelloFacciata& f = pannelloFacciata();
    f.Text1->setText(ui::numberText(st.LarghezzaDivisorio));
    f.Text2->setText(ui::numberText(st.AltezzaDivisorio));
    f.Text4->setText(ui::numberText(st.ProfonditaAmbiente));
    f.Text5->setText(ui::formatValue(engine::VolumeRicevente(st), 2, LinguaNumeri(Messaggi)));
}

void TORBIN::ModificaDimensioni() {
    if (!messaggiCaricati)
        return;
    Disegno(0, 0);
    if (st.ModoCalcolo == engine::Modo::Facciata) {
        // The opening dialog asks the window picker for the opening's window.
        Dimensioni3 d(documento(), this);
        services_->runModal(d);
    } else {
        Dimensioni2 d(documento(), this);
        d.Prepara();
        services_->runModal(d);
    }
    AzzeraRisultati();
}

} // namespace pirn::window
