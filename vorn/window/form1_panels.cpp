// Form1: design defaults and handler connections of the keyword filters, drops,
// choosers, composite wall, base element and SEA panels.

#include "vorn/window/form1.h"
#include "vorn/window/services.h"
#include "vorn/rules/panel_rules.h"

#include "common/module4.h"
#include "platform/ui/events.h"

#include <QFrame>

namespace vorn::window {

void installMaterialRowEvents(Form1* form, Form1::DropTarget target, int index, ui::LegacyCombo* row);

namespace {

// A thickness box whose corrections ("0" -> "10", not a number -> "1") must not
// fire while the user is still typing ("0,5"): typed changes wait for the end of
// the editing; changes written by code run the handler at once.
void onThicknessChange(QLineEdit* box, std::function<void()> handler, std::function<void()> onTyping) {
    auto typed = std::make_shared<bool>(false);
    auto pending = std::make_shared<bool>(false);
    QObject::connect(box, &QLineEdit::textEdited, box, [typed, pending, onTyping] {
        *typed = true;
        *pending = true;
        if (onTyping) onTyping();
    });
    ui::onChange(box, [typed, handler] {
        if (*typed) {
            *typed = false;
            return;
        }
        handler();
    });
    QObject::connect(box, &QLineEdit::editingFinished, box, [pending, handler] {
        if (!*pending) return;
        *pending = false;
        handler();
    });
}

void fillCountList(ui::LegacyCombo* c, int last, const QString& text) {
    c->clear();
    for (int n = 1; n <= last; ++n) c->addItem(QString::number(n) + u' ');
    c->setEditText(text);
}

void readOnly(QLineEdit* box) { box->setReadOnly(true); }

const std::array<double, 21> kComponent1Spectrum{15,   17.5, 18,   20.3, 27.1, 24.7, 22.7, 23,   22.7, 24.8, 26.4,
                                                 29.7, 34.3, 39.8, 44.1, 43.9, 40.1, 42.1, 40.6, 44.1, 49.5};
const std::array<double, 21> kComponentSpectrum{15, 17.5, 18, 20, 27, 25, 23, 23, 23, 25, 26,
                                                30, 34,   40, 44, 44, 40, 42, 41, 44, 50};
const std::array<double, 21> kBaseSpectrum{38.5, 38.7, 38.0, 37.0, 29.8, 33.0, 35.9, 38.8, 41.8, 44.9, 47.8,
                                           50.8, 54,   56.9, 59.8, 63.0, 65.9, 68.8, 71.8, 74.9, 77.8};

QString designNumber(double v) { return QString::number(v, 'g', 15); }

}  // namespace

void Form1::connectPanelHandlers() {
    // ---- design defaults (set before the handlers are connected) ----
    Text7->setText(QStringLiteral("10.8"));
    Text11->setText(QStringLiteral("Mattone 200 mm."));
    Text25->setText(QStringLiteral("50.5"));
    Text27->setText(QStringLiteral("-2"));
    Text28->setText(QStringLiteral("-6"));
    for (int b = 0; b < 21; ++b) Text13[static_cast<std::size_t>(b)]->setText(designNumber(kBaseSpectrum[static_cast<std::size_t>(b)]));
    for (int k = 1; k <= 9; ++k) {
        const auto u = static_cast<std::size_t>(k - 1);
        Text22[u]->setText(QStringLiteral("componente %1").arg(k));
        Text23[u]->setText(QStringLiteral("1.00"));
        Text24[u]->setText(QStringLiteral("33.5"));
        Text29[u]->setText(QStringLiteral("-1"));
        Text30[u]->setText(QStringLiteral("-4"));
        const auto& spectrum = k == 1 ? kComponent1Spectrum : kComponentSpectrum;
        for (std::size_t b = 0; b < 21; ++b) componentSpectrum[u][b]->setText(designNumber(spectrum[b]));
    }
    Combo15->lineEdit()->setReadOnly(false);
    Combo15->digitsOnly();
    fillCountList(Combo15, 9, QStringLiteral("1 "));
    // The switch starts ticked: single numbers shown, spectra hidden.
    Check1->setChecked(true);
    Check2->setChecked(true);
    Frame10->show();
    Frame4->hide();
    for (auto* f : Frame11) f->show();
    for (auto* f : Frame5) f->hide();
    for (QLineEdit* b : {Text11, Text25, Text13[0]}) readOnly(b);
    for (auto* b : Text13) readOnly(b);
    for (QLineEdit* b : {Text27, Text28}) readOnly(b);
    for (std::size_t u = 0; u < 9; ++u) {
        for (QLineEdit* b : {Text22[u], Text24[u], Text29[u], Text30[u]}) readOnly(b);
        for (auto* b : componentSpectrum[u]) readOnly(b);
    }
    NumericKeyFilter::install(Text7, NumericKeyFilter::Tipo::Numerico, false);
    for (auto* b : Text23) NumericKeyFilter::install(b, NumericKeyFilter::Tipo::Numerico, false);

    fillCountList(ComboMatSEA1, 3, QStringLiteral("1 "));
    fillCountList(ComboMatSEA2, 3, QStringLiteral("1 "));
    for (std::size_t j = 0; j < 6; ++j) {
        const QString side = j % 2 == 0 ? QStringLiteral("Lato sx") : QStringLiteral("Lato dx");
        ChecklMatSmorzanteSEA1[j]->setText(side);
        ChecklMatSmorzanteSEA2[j]->setText(side);
    }
    for (QLineEdit* b : std::initializer_list<QLineEdit*>{TextSpessoreIntercSEA}) b->setText(QStringLiteral("30"));
    if (ComboTipoIntercSEA->count() == 0) {
        for (const char* t : {"Intercapedine vuota", "Fibroso", "Fibroso+ Massa", "Massa+ Fibroso+ Massa",
                              "Fibroso+ Massa+ Fibroso", "Fibroso+ Massa+ Fibroso+ Massa",
                              "Fibroso+ Massa+ Fibroso+ Massa+ Fibroso"})
            ComboTipoIntercSEA->addItem(QString::fromUtf8(t));
        ComboTipoIntercSEA->setCurrentIndex(-1);
        ComboTipoIntercSEA->setEditText(QStringLiteral("Fibroso"));
    }
    // Thickness heading over the thickness column of the cavity rows.
    LabelSpessoreMatSEA1[2]->setGeometry(services::twips(6480), services::twips(840), services::twips(1700),
                                         services::twips(255));
    QWidget* cavityPage = ComboTipoIntercSEA->parentWidget();
    for (std::size_t l = 0; l < LineMassaIntercSea.size(); ++l) {
        auto* line = new QFrame(cavityPage);
        line->setStyleSheet(QStringLiteral("background: rgb(128,128,128);"));
        line->hide();
        LineMassaIntercSea[l] = line;
    }
    for (auto* c : Combo7) c->dropAllKeys();
    Combo8->dropAllKeys();
    Combo19->dropAllKeys();

    // ---- keyword filters ----
    for (int k = 0; k < 2; ++k) Combo7[static_cast<std::size_t>(k)]->onClick = [this, k] { Combo7_Click(k); };
    Combo19->onClick = [this] { Combo19_Click(); };
    Combo8->onClick = [this] { Combo8_Click(); };

    // ---- drops and the V key on every material row ----
    using T = DropTarget;
    auto rows = [this](T t, auto& arr) {
        for (std::size_t i = 0; i < arr.size(); ++i) installMaterialRowEvents(this, t, static_cast<int>(i), arr[i]);
    };
    rows(T::Combo3, parete1.material);
    rows(T::Combo4, parete2.material);
    rows(T::Combo11, resilienti.material);
    rows(T::Combo9, Combo9);
    rows(T::ComboMatNormaleSEA1, ComboMatNormaleSEA1);
    rows(T::ComboMatNormaleSEA2, ComboMatNormaleSEA2);
    rows(T::ComboMatSmorzanteSEA1, ComboMatSmorzanteSEA1);
    rows(T::ComboMatSmorzanteSEA2, ComboMatSmorzanteSEA2);
    rows(T::ComboMatMassaIntercSEA, ComboMatMassaIntercSEA);
    rows(T::ComboMatSmorzIntercSEA, ComboMatSmorzIntercSEA);
    rows(T::ComboMatFibraIntercSEA, ComboMatFibraIntercSEA);

    // ---- choosers ----
    auto buttons = [](auto& arr, std::function<void(int)> h) {
        for (std::size_t i = 0; i < arr.size(); ++i) ui::onClick(arr[i], [h, i] { h(static_cast<int>(i)); });
    };
    buttons(parete1.button, [this](int i) { Command1_Click(i); });
    buttons(parete2.button, [this](int i) { Command7_Click(i); });
    buttons(Command13, [this](int i) { Command13_Click(i); });
    buttons(resilienti.button, [this](int i) { Command9_Click(i); });
    buttons(CommandMatSmorzIntercSEA, [this](int i) { CommandMatSmorzIntercSEA_Click(i); });
    buttons(CommandMatSEA1, [this](int i) { CommandMatSEA1_Click(i); });
    buttons(CommandMatSEA2, [this](int i) { CommandMatSEA2_Click(i); });
    buttons(CommandMatSmorzanteSEA1, [this](int i) { CommandMatSmorzanteSEA1_Click(i); });
    buttons(CommandMatSmorzanteSEA2, [this](int i) { CommandMatSmorzanteSEA2_Click(i); });
    buttons(CommandMatMassaIntercSEA, [this](int i) { CommandMatMassaIntercSEA_Click(i); });
    buttons(CommandMatFibraIntercSEA, [this](int i) { CommandMatFibraIntercSEA_Click(i); });

    // ---- composite wall and base element ----
    Combo15->onChange = [this] { Combo15_Change(); };
    Combo15->onClick = [this] { Combo15_Click(); };
    ui::onChange(Text7, [this] { Text7_Change(); });
    for (int i = 0; i < 9; ++i) {
        const auto u = static_cast<std::size_t>(i);
        ui::onChange(Text23[u], [this, i] { Text23_Change(i); });
        ui::onChange(Text24[u], [this, u] {
            if (rules::displayFieldRejects(Text24[u]->text())) Text24[u]->setText(QString());
        });
        for (auto* b : componentSpectrum[u])
            ui::onChange(b, [b] {
                if (rules::displayFieldRejects(b->text())) b->setText(QString());
            });
    }
    for (auto* b : Text13)
        ui::onChange(b, [b] {
            if (rules::displayFieldRejects(b->text())) b->setText(QString());
        });
    ui::onChange(Text25, [this] {
        if (rules::displayFieldRejects(Text25->text())) Text25->setText(QString());
    });
    for (int k = 0; k <= 9; ++k) ui::onClick(Command12[static_cast<std::size_t>(k)], [this, k] { Command12_Click(k); });
    ui::onClick(Check1, [this] { Check1_Click(); });
    ui::onClick(Check2, [this] { Check2_Click(); });
    // Stud spacing and hanger type change the element as any other input does.
    ui::onChange(Text8, [this] {
        st.DatiModificati = true;
        Nuovo_modifica(1);
    });
    ComboTipoAppendino->onClick = [this] {
        st.DatiModificati = true;
        Nuovo_modifica(1);
    };

    // ---- SEA leaves ----
    ComboMatSEA1->onChange = [this] { ComboMatSEA1_Change(); };
    ComboMatSEA1->onClick = [this] { ComboMatSEA1_Click(); };
    ComboMatSEA2->onChange = [this] { ComboMatSEA2_Change(); };
    ComboMatSEA2->onClick = [this] { ComboMatSEA2_Click(); };
    auto typing = [this] { st.DatiModificati = true; };
    for (int i = 0; i < 6; ++i) {
        const auto u = static_cast<std::size_t>(i);
        if (i < 3) {
            ComboMatNormaleSEA1[u]->onClick = [this, i] { ComboMatNormaleSEA1_Click(i); };
            ComboMatNormaleSEA2[u]->onClick = [this, i] { ComboMatNormaleSEA2_Click(i); };
            onThicknessChange(TextSpessoreMatSEA1[u], [this, i] { TextSpessoreMatSEA1_Change(i); }, typing);
            onThicknessChange(TextSpessoreMatSEA2[u], [this, i] { TextSpessoreMatSEA2_Change(i); }, typing);
        }
        ComboMatSmorzanteSEA1[u]->onClick = [this, i] { ComboMatSmorzanteSEA1_Click(i); };
        ComboMatSmorzanteSEA2[u]->onClick = [this, i] { ComboMatSmorzanteSEA2_Click(i); };
        onThicknessChange(TextSpessoreMatSmorzanteSEA1[u], [this, i] { TextSpessoreMatSmorzanteSEA1_Change(i); }, typing);
        onThicknessChange(TextSpessoreMatSmorzanteSEA2[u], [this, i] { TextSpessoreMatSmorzanteSEA2_Change(i); }, typing);
        ui::onClick(ChecklMatSmorzanteSEA1[u], [this, i] { ChecklMatSmorzanteSEA1_Click(i); });
        ui::onClick(ChecklMatSmorzanteSEA2[u], [this, i] { ChecklMatSmorzanteSEA2_Click(i); });
    }

    // ---- SEA cavity ----
    ComboTipoIntercSEA->onClick = [this] { ComboTipoIntercSEA_Click(); };
    for (int i = 0; i < 3; ++i) {
        const auto u = static_cast<std::size_t>(i);
        ComboMatFibraIntercSEA[u]->onClick = [this, i] { ComboMatFibraIntercSEA_Click(i); };
        onThicknessChange(TextSpessoreMatFibraIntercSEA[u], [this, i] { TextSpessoreMatFibraIntercSEA_Change(i); }, typing);
        if (i < 2) {
            ComboMatMassaIntercSEA[u]->onClick = [this, i] { ComboMatMassaIntercSEA_Click(i); };
            ComboMatSmorzIntercSEA[u]->onClick = [this, i] { ComboMatSmorzIntercSEA_Click(i); };
            onThicknessChange(TextSpessoreMatMassaIntercSEA[u], [this, i] { TextSpessoreMatMassaIntercSEA_Change(i); },
                              typing);
            onThicknessChange(TextSpessoreMatSmorzIntercSEA[u], [this, i] { TextSpessoreMatSmorzIntercSEA_Change(i); },
                              typing);
            ui::onClick(ChecklMatSmorzanteIntercSEA[u], [this, i] { ChecklMatSmorzanteIntercSEA_Click(i); });
        }
    }
    ui::onChange(TextSpessoreIntercSEA, [this] { TextSpessoreIntercSEA_Change(); });
    ui::onLostFocus(TextSpessoreIntercSEA, [this] { TextSpessoreIntercSEA_LostFocus(); });

    std::vector<QLineEdit*> numeric{TextSpessoreIntercSEA};
    for (std::size_t i = 0; i < 6; ++i) {
        if (i < 3) numeric.insert(numeric.end(), {TextSpessoreMatSEA1[i], TextSpessoreMatSEA2[i], TextSpessoreMatFibraIntercSEA[i]});
        if (i < 2) numeric.insert(numeric.end(), {TextSpessoreMatMassaIntercSEA[i], TextSpessoreMatSmorzIntercSEA[i]});
        numeric.insert(numeric.end(), {TextSpessoreMatSmorzanteSEA1[i], TextSpessoreMatSmorzanteSEA2[i]});
    }
    for (auto* b : numeric) NumericKeyFilter::install(b, NumericKeyFilter::Tipo::Numerico, false);
}

}  // namespace vorn::window
