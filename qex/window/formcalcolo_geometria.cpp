// Geometry of the calculation windows: the geometry buttons, the entry points
// of projects and imports, the facade variant and the 3D box's view.
#include "platform/runtime/numbers.h"
#include "platform/ui/inputs.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/numbers.h"
#include "qex/vista3d/disegno3d.h"
#include "qex/window/formcalcolo.h"
#include "qex/window/vistastanza.h"
#include "righe/qex.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace qex::window {

namespace {
// Shares its name with the namespace `riga` of the message numbers. The two don't clash, because a
// name before `::` is looked up among namespaces and types only, so `riga::kLwDBA` still finds the
// namespace.
QString riga(const QString& testo) {
    return QStringLiteral("- ") + testo + QStringLiteral("\r\n");
}
} // namespace

// Starts the view and the renderer again for the kind of window, then builds the scene. It asks
// for no repaint, which is why the option's handler and the two `AggiornaGeometria` methods call
// `Ridisegna3d` after it.
void FormCalcolo::Init3d() {
    // Set before `Vista.Init3d()`, so that the view starts with the right kind of scene.
    Vista.facciata = Facciata_();
    Vista.Init3d();
    // The band facade window starts without the placeholder box.
    qex::v3d::Init3d(Renderer3d,
                     Facciata_() ? qex::v3d::TipoVista3d::Facciata : qex::v3d::TipoVista3d::AmbientiAdiacenti,
                     tipo_ != 3);
    DisegnaScena3d();
}

void FormCalcolo::Ridisegna3d() {
    // The scene follows the geometry; the frame is drawn when the event loop is free.
    DisegnaScena3d();
    // `update()` only posts a request, and Qt merges several of them into one paint, so calling
    // this method twice in a row costs no second frame.
    if (PictureStanza)
        PictureStanza->update();
}

// Checks the texts in the boxes, not the stored `Facciata`, and changes neither. The messages are
// added to `MessaggioErrore`, one line each, after whatever the caller already has there. True
// means that no line was added.
bool FormCalcolo::CheckDimensioni3d(QString& MessaggioErrore, bool CheckSorgente) const {
    qex::TestiFacciata t;
    for (std::size_t i = 0; i < 3; ++i) {
        t.edificio[i] = TextDimensioniEdificio[static_cast<int>(i)]->text().toStdString();
        t.sorgente[i] = TextPosSorgente[static_cast<int>(i)]->text().toStdString();
    }
    for (std::size_t i = 0; i < 2; ++i)
        t.ricevitore[i] = TextPosRicevitore[static_cast<int>(i)]->text().toStdString();
    const auto errori = qex::CheckDimensioni3d(t, CheckSorgente);
    for (int n : errori)
        MessaggioErrore += riga(M(n));
    return errori.empty();
}

// The geometry fields show the stored values again.
void FormCalcolo::mostraGeometriaFacciata(bool posizioni) {
    TextDimensioniEdificio[0]->setText(ui::singleText(Facciata.AltezzaEdificio));
    TextDimensioniEdificio[1]->setText(ui::singleText(Facciata.LarghezzaEdificio));
    TextDimensioniEdificio[2]->setText(ui::singleText(Facciata.ProfonditaEdificio));
    // Without the sound power the stored positions may be the -1 that `VisualizzaDatiSorgente`
    // sets; leaving here keeps those out of the boxes.
    if (!posizioni)
        return;
    TextPosSorgente[0]->setText(ui::singleText(Facciata.AltezzaSorgente));
    TextPosSorgente[1]->setText(ui::singleText(Facciata.DistanzaSorgente));
    TextPosSorgente[2]->setText(ui::singleText(Facciata.ScostamentoSorgente));
    TextPosRicevitore[0]->setText(ui::singleText(Facciata.AltezzaRicevitore));
    TextPosRicevitore[1]->setText(ui::singleText(Facciata.ScostamentoRicevitore));
}

void FormCalcolo::CommandAggiorna_Click(int index) {
    // The last run is dropped before any check, so a box refused further down still leaves the
    // window without a valid calculation to export.
    B_AGGIORNATO = false;
    B_CALCOLO_VALIDO = false;
    Esportazione(false);
    if (!Facciata_()) {
        // "Aggiorna" takes the area and the volume as typed, or names the box refused; "Default"
        // brings the nominal ones back.
        if (index == 0) {
            if (!geometriaValida())
                return;
            // Dereferencing is allowed only because `geometriaValida` has passed: an empty
            // optional here would be undefined behaviour.
            VolumeRicevente = *runtime::parseSingle(TextVolumeRic->text().toStdString());
            AreaDivisorio = *runtime::parseSingle(TextAreaD->text().toStdString());
        } else {
            ResetDati();
        }
        // Comes after both branches, as it has to work on the area and volume they have just set,
        // and before the redraw, which shows its outcome.
        RicalcolaDatiAmbienti(verticale_);
        Ridisegna3d();
        if (tipo_ == 1)
            ResetRisultati();
        return;
    }
    // "Default" takes the sizes without the check of the facade point; a refused box keeps its text.
    const bool potenza = Potenza();
    // The "Default" path calls `ui::checkBoxes` directly, without `geometriaValida`, which would
    // have set the rules itself. Without this line the boxes could be checked against rules not
    // yet given.
    regoleCaselle();
    if (!(index == 0 ? geometriaValida() : ui::checkBoxes(FrameCaratteristicheStanza, this)))
        return;
    prendiGeometriaFacciata(potenza);
    if (tipo_ == 3 || tipo_ == 4)
        ResetRisultati();
    Ridisegna3d();
}

// The building and positions as the boxes give them: call only once the boxes have passed their checks.
void FormCalcolo::prendiGeometriaFacciata(bool potenza) {
    Facciata.AltezzaEdificio = *runtime::parseSingle(TextDimensioniEdificio[0]->text().toStdString());
    Facciata.LarghezzaEdificio = *runtime::parseSingle(TextDimensioniEdificio[1]->text().toStdString());
    Facciata.ProfonditaEdificio = *runtime::parseSingle(TextDimensioniEdificio[2]->text().toStdString());
    // The positions are read only when the source is given by its power. Otherwise their boxes may
    // not have been checked for a number, and the stored -1 values stay.
    if (potenza) {
        Facciata.AltezzaSorgente = *runtime::parseSingle(TextPosSorgente[0]->text().toStdString());
        Facciata.DistanzaSorgente = *runtime::parseSingle(TextPosSorgente[1]->text().toStdString());
        Facciata.ScostamentoSorgente = *runtime::parseSingle(TextPosSorgente[2]->text().toStdString());
        Facciata.AltezzaRicevitore = *runtime::parseSingle(TextPosRicevitore[0]->text().toStdString());
        Facciata.ScostamentoRicevitore = *runtime::parseSingle(TextPosRicevitore[1]->text().toStdString());
    }
}

// Runs for a click and also by direct call from `AggiornaGeometriaAmbienti`. `verticale_` is set
// first because the steps after it depend on the new layout: room data, view, repaint. `Invalida`
// then drops the last run.
void FormCalcolo::OptionTipoAdiacente_Click(int index) {
    verticale_ = index == 1;
    RicalcolaDatiAmbienti(verticale_);
    Init3d();
    Ridisegna3d();
    Invalida(true);
}

// Takes a complete geometry from outside the window. The option goes first, since its handler
// calls `RicalcolaDatiAmbienti`; the given sizes are stored after it and so have the last word.
void FormCalcolo::AggiornaGeometriaAmbienti(bool verticale, const std::array<float, 2>& Input_Lungh,
                                            const std::array<float, 2>& Input_Larg,
                                            const std::array<float, 2>& Input_Alt,
                                            float Input_Scostamento_Pianta, float Input_Scostamento_Laterale,
                                            float Input_AreaDivisorio, float Input_VolumeStanza) {
    ResetRisultati();
    const int scelta = verticale ? 1 : 0;
    if (verticale_ == verticale)
        OptionTipoAdiacente_Click(scelta); // the click runs also when it is already chosen
    else
        OptionTipoAdiacente[scelta]->setChecked(true);
    for (std::size_t i = 0; i < 2; ++i) {
        // The rooms are numbered from 1 in the members and from 0 in the arguments, so
        // `Input_Lungh[1]` goes to `LunghezzaAmbiente[2]`, the receiving room.
        LunghezzaAmbiente[i + 1] = Input_Lungh[i];
        LarghezzaAmbiente[i + 1] = Input_Larg[i];
        AltezzaAmbiente[i + 1] = Input_Alt[i];
    }
    ScostamentoPianta = Input_Scostamento_Pianta;
    ScostamentoLaterale = Input_Scostamento_Laterale;
    // Needed although the option's handler has already started the view: that scene was built
    // before the given sizes were stored.
    Init3d();
    Ridisegna3d();
    AreaDivisorio = Input_AreaDivisorio;
    // The member keeps the full value and the box shows two decimals: 12.346 reads as 12.35. A
    // later "Aggiorna" takes the number back from the box, and so the rounded one.
    TextAreaD->setText(ui::formatNumber(AreaDivisorio, "###0.00"));
    // A volume of exactly -1 means not given, and it is worked out from the receiving room: 4 by 3
    // by 2.7 m gives 32.4. Other values are taken as they come.
    VolumeRicevente = Input_VolumeStanza == -1
                          ? LunghezzaAmbiente[2] * LarghezzaAmbiente[2] * AltezzaAmbiente[2]
                          : Input_VolumeStanza;
    TextVolumeRic->setText(ui::formatNumber(VolumeRicevente, "###0.00"));
}

void FormCalcolo::AggiornaGeometriaAmbienti_Facciata(float Input_Edificio_alt, float Input_Edificio_larg,
                                                     float Input_Edificio_prof, float Input_Sorgente_alt,
                                                     float Input_Sorgente_dist, float Input_Sorgente_scost,
                                                     float Input_Ricevitore_alt,
                                                     float Input_Ricevitore_scost) {
    Facciata.AltezzaEdificio = Input_Edificio_alt;
    Facciata.LarghezzaEdificio = Input_Edificio_larg;
    Facciata.ProfonditaEdificio = Input_Edificio_prof;
    // `posizioni_` is set by `VisualizzaDatiSorgente`, so that call has to come before this one.
    // While it is false the five position arguments are ignored; calling it afterwards with true
    // would put the default positions over the ones given here.
    const bool posizioni = posizioni_;
    if (posizioni) {
        Facciata.AltezzaSorgente = Input_Sorgente_alt;
        Facciata.DistanzaSorgente = Input_Sorgente_dist;
        Facciata.ScostamentoSorgente = Input_Sorgente_scost;
        Facciata.AltezzaRicevitore = Input_Ricevitore_alt;
        Facciata.ScostamentoRicevitore = Input_Ricevitore_scost;
    }
    mostraGeometriaFacciata(posizioni);
    Invalida(true);
    Init3d();
    Ridisegna3d();
}

// Switches between a source given by its sound power, which needs positions, and one given by its
// level at 2 m, which doesn't. `posizioni_` keeps the choice for the import above and for
// `puntoSullEdificio`. Each call with true puts the default positions back over typed ones.
void FormCalcolo::VisualizzaDatiSorgente(bool potenza) {
    posizioni_ = potenza;
    PictureSorgente->setHidden(!potenza);
    PictureSorgente->setEnabled(potenza);
    // Windows "2" and "4" take one A-weighted level, window "3" a level per band.
    const bool ponderato = tipo_ != 3;
    // For example, window 3 with the power takes `kLwDB`, and window 2 without it takes
    // `kL12mDBA`.
    const int etichetta =
        potenza ? (ponderato ? riga::kLwDBA : riga::kLwDB) : (ponderato ? riga::kL12mDBA : riga::kL12mDB);
    // An empty message leaves the caption as it is, since a blank one would also leave the box
    // without a name in the refusals that `regoleCaselle` prepares.
    if (LabelSorgenteLwLp && !M(etichetta).isEmpty())
        LabelSorgenteLwLp->setText(M(etichetta));
    if (potenza) {
        // The members and the boxes below must carry the same five numbers, because the scene is
        // drawn from the members and a run reads the boxes. The distance of 5 m respects the rule
        // that it lies beyond 2 m.
        Facciata.AltezzaSorgente = 2;
        Facciata.DistanzaSorgente = 5;
        Facciata.ScostamentoSorgente = 0;
        Facciata.AltezzaRicevitore = 5;
        Facciata.ScostamentoRicevitore = 10;
        TextPosSorgente[0]->setText(QStringLiteral("2"));
        TextPosSorgente[1]->setText(QStringLiteral("5"));
        TextPosSorgente[2]->setText(QStringLiteral("0"));
        TextPosRicevitore[0]->setText(QStringLiteral("5"));
        TextPosRicevitore[1]->setText(QStringLiteral("10"));
    } else {
        // -1 marks positions that don't apply. The boxes aren't touched, so the numbers in them no
        // longer match the members.
        Facciata.AltezzaSorgente = Facciata.DistanzaSorgente = Facciata.ScostamentoSorgente = -1;
        Facciata.AltezzaRicevitore = Facciata.ScostamentoRicevitore = -1;
    }
    Init3d();
}

} // namespace qex::window
