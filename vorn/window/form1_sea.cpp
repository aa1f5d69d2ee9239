// Form1: SEA leaf layers and the SEA cavity (kinds, layers, damping, depth).

#include "vorn/window/form1.h"
#include "vorn/window/services.h"
#include "vorn/rules/layer_rules.h"
#include "vorn/rules/panel_rules.h"

#include <QFrame>

namespace vorn::window {

using namespace services;

namespace {

enum Which { Normale1, Normale2, Smorz1, Smorz2, Massa, Fibra, SmorzInterc };

struct SeaLeaf {
    ui::LegacyCombo* count;
    std::array<QLabel*, 3> labels;
    std::array<ui::LegacyCombo*, 3> mats;
    std::array<QPushButton*, 3> btns;
    std::array<QLineEdit*, 3> sps;
    std::array<QCheckBox*, 6> checks;
    std::array<ui::LegacyCombo*, 6> dmats;
    std::array<QPushButton*, 6> dbtns;
    std::array<QLineEdit*, 6> dsps;
};

SeaLeaf leafOf(Form1& f, int leaf) {
    if (leaf == 1)
        return {f.ComboMatSEA1, {f.LabelMatNormaleSEA1[0], f.LabelMatNormaleSEA1[1], f.LabelMatNormaleSEA1[2]},
                f.ComboMatNormaleSEA1, f.CommandMatSEA1, f.TextSpessoreMatSEA1, f.ChecklMatSmorzanteSEA1,
                f.ComboMatSmorzanteSEA1, f.CommandMatSmorzanteSEA1, f.TextSpessoreMatSmorzanteSEA1};
    return {f.ComboMatSEA2, f.LabelMatNormaleSEA2, f.ComboMatNormaleSEA2, f.CommandMatSEA2, f.TextSpessoreMatSEA2,
            f.ChecklMatSmorzanteSEA2, f.ComboMatSmorzanteSEA2, f.CommandMatSmorzanteSEA2, f.TextSpessoreMatSmorzanteSEA2};
}

void seaCountChange(Form1& f, ui::LegacyCombo* count, const std::function<void()>& click) {
    f.st.DatiModificati = true;
    if (count->text().isEmpty()) {
        count->setText(QStringLiteral("1"));
        return;
    }
    const auto n = rules::wholeNumber(count->text());
    if (n && *n > 3) count->setText(QStringLiteral("3"));
    click();
}

}  // namespace

// ---- SEA leaves ----

void Form1::ComboMatSEA1_Change() { seaCountChange(*this, ComboMatSEA1, [this] { ComboMatSEA1_Click(); }); }
void Form1::ComboMatSEA2_Change() { seaCountChange(*this, ComboMatSEA2, [this] { ComboMatSEA2_Click(); }); }

namespace {
void seaLeafRebuild(Form1& f, int leaf) {
    SeaLeaf L = leafOf(f, leaf);
    for (int i = 0; i < 6; ++i) {
        const auto u = static_cast<std::size_t>(i);
        if (i < 3)
            for (QWidget* w : std::initializer_list<QWidget*>{L.labels[u], L.mats[u], L.btns[u], L.sps[u]}) w->hide();
        for (QWidget* w : std::initializer_list<QWidget*>{L.checks[u], L.dmats[u], L.dbtns[u], L.dsps[u]}) w->hide();
    }
    // A count that is not a whole number (a stored project) shows and reloads nothing.
    const auto count = rules::wholeNumber(L.count->text());
    if (!count) return;
    const int n = std::clamp(*count, 0, 3);
    for (int k = 0; k < n; ++k) {
        const auto u = static_cast<std::size_t>(k);
        for (QWidget* w : std::initializer_list<QWidget*>{L.labels[u], L.mats[u], L.btns[u], L.sps[u]}) w->show();
        for (std::size_t j : {2 * u, 2 * u + 1})
            for (QWidget* w : std::initializer_list<QWidget*>{L.checks[j], L.dmats[j], L.dbtns[j], L.dsps[j]})
                w->show();
    }
    auto& layers = leaf == 1 ? f.st.sets.StratiSEA1 : f.st.sets.StratiSEA2;
    auto& damping = leaf == 1 ? f.st.sets.StratiSmorzantiSEA1 : f.st.sets.StratiSmorzantiSEA2;
    const DbResult t = readTable(PercorsoMateriali(), QStringLiteral("Modulo_A1"));
    if (!t)
        showCritical(t.error());
    auto reread = [&t](StratoSEA& row, ui::LegacyCombo* name, QLineEdit* box) {
        if (const DbRecord* rec = t ? t->seek(col::Materiale, name->text()) : nullptr)
            row = toStratoSEA(*rec);
        if (const auto v = parseNumber(box->text())) row.Spessore = *v;
    };
    for (int k = 0; k < n; ++k) {
        const auto u = static_cast<std::size_t>(k);
        reread(layers.row(k + 1), L.mats[u], L.sps[u]);
        reread(damping.row(2 * k + 1), L.dmats[2 * u], L.dsps[2 * u]);
        reread(damping.row(2 * k + 2), L.dmats[2 * u + 1], L.dsps[2 * u + 1]);
    }
    f.calcolo_spessore();
}
}  // namespace

void Form1::ComboMatSEA1_Click() { seaLeafRebuild(*this, 1); }
void Form1::ComboMatSEA2_Click() { seaLeafRebuild(*this, 2); }

void Form1::seaMaterialClick(int which, int index) {
    st.DatiModificati = true;
    const auto u = static_cast<std::size_t>(index);
    ui::LegacyCombo* combo = nullptr;
    QLineEdit* box = nullptr;
    StratoSEA* row = nullptr;
    auto& s = st.sets;
    switch (which) {
    case Normale1: combo = ComboMatNormaleSEA1[u]; box = TextSpessoreMatSEA1[u]; row = &s.StratiSEA1.row(index + 1); break;
    case Normale2: combo = ComboMatNormaleSEA2[u]; box = TextSpessoreMatSEA2[u]; row = &s.StratiSEA2.row(index + 1); break;
    case Smorz1:
        combo = ComboMatSmorzanteSEA1[u]; box = TextSpessoreMatSmorzanteSEA1[u]; row = &s.StratiSmorzantiSEA1.row(index + 1);
        break;
    case Smorz2:
        combo = ComboMatSmorzanteSEA2[u]; box = TextSpessoreMatSmorzanteSEA2[u]; row = &s.StratiSmorzantiSEA2.row(index + 1);
        break;
    case Massa:
        combo = ComboMatMassaIntercSEA[u]; box = TextSpessoreMatMassaIntercSEA[u]; row = &s.StratiMassaIntercSEA.row(index + 1);
        break;
    case SmorzInterc:
        combo = ComboMatSmorzIntercSEA[u]; box = TextSpessoreMatSmorzIntercSEA[u];
        row = &s.StratiSmorzantiIntercSEA.row(index + 1);
        break;
    case Fibra: {
        const DbResult t = readTable(PercorsoMateriali(), QStringLiteral("Modulo_A2"));
        if (!t) {
            showCritical(t.error());
            return;
        }
        const DbRecord* rec = t->seek(col::Materiale, ComboMatFibraIntercSEA[u]->text());
        if (!rec) return;
        s.StratiFibraIntercSEA.row(index + 1) = toStratoFibrosoSEA(*rec);
        if (const auto v = numberField(*rec, col::Spessore)) TextSpessoreMatFibraIntercSEA[u]->setText(formatGeneral(*v));
        ComboMatFibraIntercSEA[u]->setToolTip(ComboMatFibraIntercSEA[u]->text());
        calcolo_spessore();
        return;
    }
    default: return;
    }
    const DbResult t = readTable(PercorsoMateriali(), QStringLiteral("Modulo_A1"));
    if (!t) {
        showCritical(t.error());
        return;
    }
    const DbRecord* rec = t->seek(col::Materiale, combo->text());
    if (!rec) return;
    // The pick keeps the row's surface mass; the reload of the rows sets it.
    const double massa = row->MassaSuperficiale;
    *row = toStratoSEA(*rec);
    row->MassaSuperficiale = massa;
    if (const auto v = numberField(*rec, col::Spessore)) box->setText(formatGeneral(*v));
    combo->setToolTip(combo->text());
    calcolo_spessore();
}

void Form1::ComboMatNormaleSEA1_Click(int i) { seaMaterialClick(Normale1, i); }
void Form1::ComboMatNormaleSEA2_Click(int i) { seaMaterialClick(Normale2, i); }
void Form1::ComboMatSmorzanteSEA1_Click(int i) { seaMaterialClick(Smorz1, i); }
void Form1::ComboMatSmorzanteSEA2_Click(int i) { seaMaterialClick(Smorz2, i); }
void Form1::ComboMatMassaIntercSEA_Click(int i) { seaMaterialClick(Massa, i); }
void Form1::ComboMatFibraIntercSEA_Click(int i) { seaMaterialClick(Fibra, i); }
void Form1::ComboMatSmorzIntercSEA_Click(int i) { seaMaterialClick(SmorzInterc, i); }

void Form1::ChecklMatSmorzanteSEA1_Click(int i) {
    st.DatiModificati = true;
    const auto u = static_cast<std::size_t>(i);
    const bool on = ChecklMatSmorzanteSEA1[u]->checkState() != Qt::Unchecked;
    for (QWidget* w : std::initializer_list<QWidget*>{ComboMatSmorzanteSEA1[u], TextSpessoreMatSmorzanteSEA1[u],
                                                      CommandMatSmorzanteSEA1[u]})
        w->setEnabled(on);
    calcolo_spessore();
}

void Form1::ChecklMatSmorzanteSEA2_Click(int i) {
    st.DatiModificati = true;
    const auto u = static_cast<std::size_t>(i);
    const bool on = ChecklMatSmorzanteSEA2[u]->checkState() != Qt::Unchecked;
    for (QWidget* w : std::initializer_list<QWidget*>{ComboMatSmorzanteSEA2[u], TextSpessoreMatSmorzanteSEA2[u],
                                                      CommandMatSmorzanteSEA2[u]})
        w->setEnabled(on);
    calcolo_spessore();
}

void Form1::seaLeafThicknessChange(int leaf, bool damping, int index) {
    st.DatiModificati = true;
    const auto u = static_cast<std::size_t>(index);
    QLineEdit* box = leaf == 1 ? (damping ? TextSpessoreMatSmorzanteSEA1[u] : TextSpessoreMatSEA1[u])
                               : (damping ? TextSpessoreMatSmorzanteSEA2[u] : TextSpessoreMatSEA2[u]);
    const auto step = rules::thicknessChange(box->text(), QStringLiteral("1"));
    switch (step.kind) {
    case rules::ThicknessStep::Kind::Ignore: return;
    case rules::ThicknessStep::Kind::Replace: box->setText(step.replacement); return;  // the nested run stores it
    case rules::ThicknessStep::Kind::Store: break;
    }
    auto& s = st.sets;
    StratoSEA& row = leaf == 1 ? (damping ? s.StratiSmorzantiSEA1.row(index + 1) : s.StratiSEA1.row(index + 1))
                               : (damping ? s.StratiSmorzantiSEA2.row(index + 1) : s.StratiSEA2.row(index + 1));
    row.Spessore = step.value;
    calcolo_spessore();
}

void Form1::TextSpessoreMatSEA1_Change(int i) { seaLeafThicknessChange(1, false, i); }
void Form1::TextSpessoreMatSEA2_Change(int i) { seaLeafThicknessChange(2, false, i); }
void Form1::TextSpessoreMatSmorzanteSEA1_Change(int i) { seaLeafThicknessChange(1, true, i); }
void Form1::TextSpessoreMatSmorzanteSEA2_Change(int i) { seaLeafThicknessChange(2, true, i); }

// ---- SEA cavity ----

std::optional<int> Form1::SpessoreStratiIntercSEA() const {
    std::vector<QString> counted;
    for (int i = 0; i < 3; ++i) {
        const auto u = static_cast<std::size_t>(i);
        if (i < 2 && !ComboMatMassaIntercSEA[u]->isHidden()) {
            counted.push_back(TextSpessoreMatMassaIntercSEA[u]->text());
            if (ChecklMatSmorzanteIntercSEA[u]->checkState() != Qt::Unchecked)
                counted.push_back(TextSpessoreMatSmorzIntercSEA[u]->text());
        }
        if (!ComboMatFibraIntercSEA[u]->isHidden()) counted.push_back(TextSpessoreMatFibraIntercSEA[u]->text());
    }
    return rules::seaCavitySum(counted);
}

bool Form1::seaCavityFollowUp() {
    const auto sum = SpessoreStratiIntercSEA();
    if (!sum) return false;
    const auto step = rules::seaDepthFollowUp(TextSpessoreIntercSEA->text(), *sum);
    if (step.newDepth) TextSpessoreIntercSEA->setText(*step.newDepth);
    if (step.recompute) calcolo_spessore();
    return true;
}

void Form1::ComboTipoIntercSEA_Click() {
    st.DatiModificati = true;
    const int index = ComboTipoIntercSEA->currentIndex();
    SEA_ConfiguraIntercapedine(index < 0 ? 255 : index & 0xFF);
}

void Form1::SEA_ConfiguraIntercapedine(int kind) {
    for (int i = 0; i < 3; ++i) {
        const auto u = static_cast<std::size_t>(i);
        for (QWidget* w : std::initializer_list<QWidget*>{LabelMatFibraIntercSEA[u], ComboMatFibraIntercSEA[u],
                                                          CommandMatFibraIntercSEA[u], TextSpessoreMatFibraIntercSEA[u]})
            w->hide();
        if (i < 2)
            for (QWidget* w : std::initializer_list<QWidget*>{
                     LabelMatMassaIntercSEA[u], ComboMatMassaIntercSEA[u], CommandMatMassaIntercSEA[u],
                     TextSpessoreMatMassaIntercSEA[u], ChecklMatSmorzanteIntercSEA[u], ComboMatSmorzIntercSEA[u],
                     CommandMatSmorzIntercSEA[u], TextSpessoreMatSmorzIntercSEA[u]})
                w->hide();
    }
    for (auto* l : LineMassaIntercSea) l->hide();
    // The thickness heading stands over rows: an empty cavity has none to head.
    LabelSpessoreMatSEA1[2]->setVisible(kind != 6 && !rules::seaCavityLayout(kind).empty());

    static constexpr std::array<int, 7> buttonTop{1365, 1958, 2558, 3165, 3765, 4365, 4965};
    auto captionTop = [](int slot) { return 1080 + 600 * slot; };
    auto placeRow = [&](QWidget* caption, QWidget* combo, QWidget* button, QWidget* thickness, int slot) {
        const int top = captionTop(slot);
        caption->setGeometry(twips(240), twips(top), twips(2400), twips(255));
        combo->setGeometry(twips(240), twips(top + 240), twips(5535), twips(315));
        button->setGeometry(twips(5880), twips(buttonTop[static_cast<std::size_t>(slot)]), twips(375), twips(315));
        thickness->setGeometry(twips(6480), twips(top + 240), twips(735), twips(315));
        for (QWidget* w : {caption, combo, button, thickness}) w->show();
    };
    for (const auto& [row, slot] : rules::seaCavityLayout(kind)) {
        using R = rules::CavityRow;
        if (row == R::Mass0 || row == R::Mass1) {
            const std::size_t m = row == R::Mass0 ? 0 : 1;
            placeRow(LabelMatMassaIntercSEA[m], ComboMatMassaIntercSEA[m], CommandMatMassaIntercSEA[m],
                     TextSpessoreMatMassaIntercSEA[m], slot);
            placeRow(ChecklMatSmorzanteIntercSEA[m], ComboMatSmorzIntercSEA[m], CommandMatSmorzIntercSEA[m],
                     TextSpessoreMatSmorzIntercSEA[m], slot + 1);
            // Bracket: two short horizontal lines joined by a vertical one.
            const int y1 = captionTop(slot) + 120;
            const int y2 = captionTop(slot + 1) + 120;
            LineMassaIntercSea[3 * m]->setGeometry(twips(120), twips(y1), twips(120), 1);
            LineMassaIntercSea[3 * m + 1]->setGeometry(twips(120), twips(y2), twips(120), 1);
            LineMassaIntercSea[3 * m + 2]->setGeometry(twips(120), twips(y1), 1, twips(y2 - y1));
            for (std::size_t l = 3 * m; l < 3 * m + 3; ++l) LineMassaIntercSea[l]->show();
        } else {
            const std::size_t k = row == R::Fibre0 ? 0 : row == R::Fibre1 ? 1 : 2;
            placeRow(LabelMatFibraIntercSEA[k], ComboMatFibraIntercSEA[k], CommandMatFibraIntercSEA[k],
                     TextSpessoreMatFibraIntercSEA[k], slot);
        }
    }
    // A counted box that is not a number leaves the depth as it is.
    (void)seaCavityFollowUp();
}

namespace {
QLineEdit* cavityBox(Form1& f, int which, int index) {
    const auto u = static_cast<std::size_t>(index);
    return which == Massa ? f.TextSpessoreMatMassaIntercSEA[u]
           : which == Fibra ? f.TextSpessoreMatFibraIntercSEA[u]
                            : f.TextSpessoreMatSmorzIntercSEA[u];
}

void cavityThicknessChange(Form1& f, int which, int index) {
    f.st.DatiModificati = true;
    QLineEdit* box = cavityBox(f, which, index);
    const auto step = rules::thicknessChange(box->text(), QStringLiteral("1"));
    switch (step.kind) {
    case rules::ThicknessStep::Kind::Ignore: return;
    case rules::ThicknessStep::Kind::Replace: box->setText(step.replacement); return;
    case rules::ThicknessStep::Kind::Store: break;
    }
    auto& s = f.st.sets;
    if (which == Massa) s.StratiMassaIntercSEA.row(index + 1).Spessore = step.value;
    else if (which == Fibra) s.StratiFibraIntercSEA.row(index + 1).Spessore = step.value;
    else s.StratiSmorzantiIntercSEA.row(index + 1).Spessore = step.value;
    if (!f.seaCavityFollowUp()) box->setText(QStringLiteral("1"));
}
}  // namespace

void Form1::TextSpessoreMatMassaIntercSEA_Change(int i) { cavityThicknessChange(*this, Massa, i); }
void Form1::TextSpessoreMatFibraIntercSEA_Change(int i) { cavityThicknessChange(*this, Fibra, i); }
void Form1::TextSpessoreMatSmorzIntercSEA_Change(int i) { cavityThicknessChange(*this, SmorzInterc, i); }

void Form1::ChecklMatSmorzanteIntercSEA_Click(int i) {
    st.DatiModificati = true;
    const auto u = static_cast<std::size_t>(i);
    const bool on = ChecklMatSmorzanteIntercSEA[u]->checkState() != Qt::Unchecked;
    for (QWidget* w : std::initializer_list<QWidget*>{ComboMatSmorzIntercSEA[u], CommandMatSmorzIntercSEA[u],
                                                      TextSpessoreMatSmorzIntercSEA[u]})
        w->setEnabled(on);
    (void)seaCavityFollowUp();
}

void Form1::TextSpessoreIntercSEA_Change() {
    st.DatiModificati = true;
    if (TextSpessoreIntercSEA->text().isEmpty()) return;
    st.ProgettoSalvato = false;
    calcolo_spessore();
}

void Form1::TextSpessoreIntercSEA_LostFocus() {
    if (!st.DatiModificati) return;
    const auto sum = SpessoreStratiIntercSEA();
    if (!sum || *sum < 0) return;
    const auto step = rules::seaDepthOnLeave(TextSpessoreIntercSEA->text(), *sum);
    if (step.newDepth) TextSpessoreIntercSEA->setText(*step.newDepth);
    if (step.recompute) {
        st.ProgettoSalvato = false;
        calcolo_spessore();
    }
}

}  // namespace vorn::window
