#pragma once
// Input panels of Form1 grouped as structs: one type for
// both SEA leaves, so each leaf handler is written once over its panel.

#include "platform/ui/legacycombo.h"
#include "vorn/rules/layer_records.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>

#include <array>

class QFrame;

namespace vorn::window {

// "Parete 1 SEA" / "Parete 2 SEA": the controls keep their names without the
// leaf's number (`ComboMatNormaleSEA1`(i) is pareteSEA1.ComboMatNormaleSEA[i]).
struct SeaLeafPanel {
    int leaf = 0;                           // 1 or 2
    ui::LegacyCombo* ComboMatSEA = nullptr; // rows in use, "1" to "3"
    std::array<QLabel*, 3> LabelMatNormaleSEA{};
    std::array<ui::LegacyCombo*, 3> ComboMatNormaleSEA{};
    std::array<QPushButton*, 3> CommandMatSEA{};
    std::array<QLineEdit*, 3> TextSpessoreMatSEA{};
    // Two damping layers per row: 2k and 2k + 1 on row k.
    std::array<QCheckBox*, 6> ChecklMatSmorzanteSEA{};
    std::array<ui::LegacyCombo*, 6> ComboMatSmorzanteSEA{};
    std::array<QPushButton*, 6> CommandMatSmorzanteSEA{};
    std::array<QLineEdit*, 6> TextSpessoreMatSmorzanteSEA{};

    // Destination of the material window for a row ("Parete 1 normale SEA").
    [[nodiscard]] QString destinazione(bool smorzante) const {
        return smorzante ? QStringLiteral("Parete %1 smorzante SEA").arg(leaf)
                         : QStringLiteral("Parete %1 normale SEA").arg(leaf);
    }
};

// The layer sets a leaf panel describes.
template <class Sets> auto& stratiSEA(Sets& s, const SeaLeafPanel& p) {
    return p.leaf == 1 ? s.StratiSEA1 : s.StratiSEA2;
}
template <class Sets> auto& stratiSmorzantiSEA(Sets& s, const SeaLeafPanel& p) {
    return p.leaf == 1 ? s.StratiSmorzantiSEA1 : s.StratiSmorzantiSEA2;
}

// "Intercapedine SEA": cavity kind and depth, two mass rows each with its
// damping row, three fibrous rows.
struct SeaCavityPanel {
    std::array<QLabel*, 2> LabelTipoIntSEA{};
    ui::LegacyCombo* ComboTipoIntercSEA = nullptr;
    QLineEdit* TextSpessoreIntercSEA = nullptr;
    std::array<QLabel*, 2> LabelMatMassaIntercSEA{};
    std::array<ui::LegacyCombo*, 2> ComboMatMassaIntercSEA{};
    std::array<QPushButton*, 2> CommandMatMassaIntercSEA{};
    std::array<QLineEdit*, 2> TextSpessoreMatMassaIntercSEA{};
    std::array<QCheckBox*, 2> ChecklMatSmorzanteIntercSEA{};
    std::array<ui::LegacyCombo*, 2> ComboMatSmorzIntercSEA{};
    std::array<QPushButton*, 2> CommandMatSmorzIntercSEA{};
    std::array<QLineEdit*, 2> TextSpessoreMatSmorzIntercSEA{};
    std::array<QLabel*, 3> LabelMatFibraIntercSEA{};
    std::array<ui::LegacyCombo*, 3> ComboMatFibraIntercSEA{};
    std::array<QPushButton*, 3> CommandMatFibraIntercSEA{};
    std::array<QLineEdit*, 3> TextSpessoreMatFibraIntercSEA{};
    std::array<QFrame*, 6> LineMassaIntercSea{}; // brackets of mass row 0 (0..2) and 1 (3..5)
};

} // namespace vorn::window
