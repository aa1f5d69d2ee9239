// What each numeric box of a calculation window takes, by name, so that a run
// computes the numbers shown or none at all: the boxes' own ranges first, then
// the rules between boxes (the reverberation time at 500 Hz alone, the facade
// point on the building), each refusal naming the boxes and their texts.
#include "platform/runtime/building.h"
#include "platform/runtime/numbers.h"
#include "platform/ui/inputs.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/numbers.h"
#include "qex/calcoli/calcoli.h"
#include "qex/window/formcalcolo.h"
#include "righe/qex.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace qex::window {

namespace {

using R = ui::NumberRange;

using Q = runtime::Quantity;

// Levels in dB: a source (sound pressure or power), the background, an insulation
// (runtime/quantities.h); a band's box may hold 0.
constexpr R kLivello = ui::rangeOf(Q::SourceLevel);
constexpr R kLivelloOZero = ui::withLow(kLivello, true);
constexpr R kFondo = ui::rangeOf(Q::BackgroundLevel);
constexpr R kFondoOZero = ui::withLow(kFondo, true);
constexpr R kIsolamento = ui::rangeOf(Q::Insulation);
constexpr R kIsolamentoOZero = ui::withLow(kIsolamento, true);
// C and Ctr: an empty box is unknown, which the calculation refuses by the term's name.
constexpr R kCorrezione = ui::rangeOf(Q::CorrectionCCtr, false);
// Seconds, from a nearly anechoic room to a large hall; a band left empty where the 500 Hz value serves
// every band.
constexpr R kTempo = ui::rangeOf(Q::ReverberationTime);
constexpr R kTempoBanda = ui::rangeOf(Q::ReverberationTime, false);
// A separating element and a receiving room the rooms drawn from them can hold.
constexpr R kArea = ui::rangeOf(Q::SeparatingArea);
constexpr R kVolume = ui::rangeOf(Q::ReceivingVolume);
// The facade: the sizes and offsets the project file keeps.
constexpr R kEdificio = ui::rangeOf(Q::BuildingSize);
constexpr R kAltezza{0, runtime::kBuildingOffsetMax};
constexpr R kDistanzaSorgente{2, runtime::kBuildingOffsetMax, false}; // beyond the 2 m point
constexpr R kScostamento = ui::rangeOf(Q::BuildingOffset);
constexpr R kScostamentoFacciata{0, runtime::kBuildingOffsetMax};

QString frequenzaBanda(int b) {
    static constexpr std::array<int, 21> kHz{50,  63,  80,   100,  125,  160,  200,  250,  315,  400, 500,
                                             630, 800, 1000, 1250, 1600, 2000, 2500, 3150, 4000, 5000};
    return QString::number(kHz[static_cast<std::size_t>(b)]);
}

} // namespace

void FormCalcolo::regoleCaselle() {
    const auto nome = [this](int n) { return ui::boxName(M(n)); };
    const auto regola = [](QLineEdit* box, const QString& n, const R& r) {
        if (box)
            ui::setBoxRule(box, n, r);
    };
    // A column's box: "<heading>, <band> Hz".
    const auto colonna = [](ui::ControlArray<QLineEdit>& c, const QString& testa, const R& r) {
        for (const auto& [b, box] : c)
            ui::setBoxRule(box, QStringLiteral("%1, %2 Hz").arg(ui::boxName(testa), frequenzaBanda(b)), r);
    };
    const QString sorgente = LabelSorgenteLwLp ? ui::boxName(LabelSorgenteLwLp->text()) : nome(riga::kLpADB);
    switch (tipo_) {
    case 0:
        regola(TextRw, nome(riga::kRWDB), kIsolamento);
        regola(TextTdr1, nome(riga::kTempoRiverbero500HzAmbienteRiceventeS), kTempo);
        regola(TextRumoreFondo1, nome(riga::kLivelloRumoreFondoDB), kFondo);
        regola(TextLpA, nome(riga::kLpADB), kLivello);
        break;
    case 1:
        colonna(TextRi, M(riga::kRDB), kIsolamentoOZero);
        colonna(TextTdr, M(riga::kTempoRiverberoAmbienteRicevente), kTempoBanda);
        colonna(TextRumoreFondo, M(riga::kRumoreFondoAmbienteRicevente), kFondoOZero);
        colonna(TextLp, sorgente, kLivelloOZero);
        break;
    case 2:
        regola(TextD2mntw, nome(riga::kD2mNTWDB), kIsolamento);
        regola(TextCorrezione[0], nome(riga::kFattoreAdattamentoC), kCorrezione);
        regola(TextCorrezione[1], nome(riga::kFattoreAdattamentoCtr), kCorrezione);
        regola(TextTdr1, nome(riga::kTempoRiverbero500HzAmbienteRiceventeS2), kTempo);
        regola(TextRumoreFondo1, nome(riga::kLivelloRumoreFondoDB), kFondo);
        regola(TextLpA, sorgente, kLivello);
        break;
    default: // the band facade windows
        colonna(TextRi, M(riga::kD2mNTDB), kIsolamento);
        colonna(TextTdr, M(riga::kTempoRiverberoAmbienteRicevente), kTempoBanda);
        colonna(TextRumoreFondo, M(riga::kRumoreFondoAmbienteRicevente), kFondoOZero);
        colonna(TextLp, sorgente, kLivello);
        regola(TextLpA, sorgente, kLivello);
        break;
    }
    if (!Facciata_()) {
        regola(TextAreaD, nome(riga::kAreaElementoSeparazioneM2), kArea);
        regola(TextVolumeRic, nome(riga::kVolumeAmbienteRiceventeM3), kVolume);
        return;
    }
    // "<group>, <caption> [m]": the source and the facade point share their captions.
    const auto metri = [&](int gruppo, int n) {
        return QStringLiteral("%1, %2 [m]").arg(nome(gruppo), ui::boxName(M(n)));
    };
    const int lati[3] = {riga::kAltezza, riga::kLarghezza, riga::kProfondita};
    for (int i = 0; i < 3; ++i)
        regola(TextDimensioniEdificio[i], metri(riga::kDimensioniEdificioApprossimate, lati[i]), kEdificio);
    regola(TextPosSorgente[0], metri(riga::kPosizioneSorgenteSonora, riga::kAltezzaTerreno), kAltezza);
    regola(TextPosSorgente[1], metri(riga::kPosizioneSorgenteSonora, riga::kDistanzaEdificio),
           kDistanzaSorgente);
    regola(TextPosSorgente[2], metri(riga::kPosizioneSorgenteSonora, riga::kScostamentoLateraleDallEdificio),
           kScostamento);
    regola(TextPosRicevitore[0], metri(riga::kPosizioneFacciata, riga::kAltezzaTerreno), kAltezza);
    regola(TextPosRicevitore[1], metri(riga::kPosizioneFacciata, riga::kScostamentoLateraleDallEdificio),
           kScostamentoFacciata);
}

bool FormCalcolo::caselleValide() {
    regoleCaselle();
    if (!ui::checkBoxes(this))
        return false;
    // A reverberation time at 500 Hz alone serves every band; otherwise each band needs its own.
    if (TextTdr.count() > 0) {
        qex::Testi21 tdr;
        for (const auto& [b, box] : TextTdr)
            tdr[static_cast<std::size_t>(b)] = box->text().toStdString();
        if (!qex::Regola500Hz(tdr, PrimaBanda())) {
            // Without the 500 Hz value, that is the one to give (alone it serves every band);
            // with it, the first band left empty.
            QLineEdit* manca = nullptr;
            if (TextTdr.contains(10) && TextTdr[10]->text().trimmed().isEmpty())
                manca = TextTdr[10];
            for (const auto& [b, box] : TextTdr)
                if (!manca && box->text().trimmed().isEmpty())
                    manca = box;
            if (manca) {
                R obbligatorio = kTempoBanda;
                obbligatorio.required = true;
                (void)ui::readBox(manca, manca->accessibleName(), obbligatorio, this);
                return false;
            }
        }
    }
    return puntoSullEdificio();
    return true;
}

bool FormCalcolo::geometriaValida() {
    regoleCaselle();
    return ui::checkBoxes(FrameCaratteristicheStanza, this) && puntoSullEdificio();
}

bool FormCalcolo::puntoSullEdificio() {
    if (!Facciata_() || !posizioni_)
        return true;
    // The facade point lies on the building: not above it, not beyond its width.
    for (int i = 0; i < 2; ++i) {
        QLineEdit* edificio = TextDimensioniEdificio[i];
        QLineEdit* punto = TextPosRicevitore[i];
        const auto e = runtime::parseNumber(edificio->text().toStdString());
        const auto p = runtime::parseNumber(punto->text().toStdString());
        if (e && p && *p > *e) {
            ui::msgBox(ui::refusalText(punto->accessibleName(), punto->text(), kScostamentoFacciata) +
                           QStringLiteral("\r\n") +
                           ui::refusalText(edificio->accessibleName(), edificio->text(), kEdificio) +
                           QStringLiteral("\r\n") + M(riga::kPosizioneFacciataMancanteFuori),
                       ui::MsgButtons::OkOnly, ui::MsgIcon::Exclamation, ui::kProductTitle, this);
            punto->setFocus();
            return false;
        }
    }
    return true;
}

} // namespace qex::window
