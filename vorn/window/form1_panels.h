#pragma once
// Input panels of Form1 grouped as structs.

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

// "Intercapedine" with the fill "Materiale generico": up to seven cavity layers.
struct CavityRows {
    QLabel* LabelMateriale = nullptr; // `LabelMatNormaleSEA1`(3), heading of the material column
    std::array<ui::LegacyCombo*, 7> Combo9{};
    std::array<QPushButton*, 7> Command13{};
    std::array<QLineEdit*, 7> Text26{};
    std::array<ui::LegacyCombo*, 7> Combo17{}; // sheets of each layer

    // Rows 0 to n - 1 shown, the others hidden.
    void show(int n) const {
        for (std::size_t i = 0; i < Combo9.size(); ++i)
            for (QWidget* w : std::initializer_list<QWidget*>{Combo9[i], Command13[i], Text26[i], Combo17[i]})
                w->setHidden(static_cast<int>(i) >= n);
    }
};

} // namespace vorn::window
