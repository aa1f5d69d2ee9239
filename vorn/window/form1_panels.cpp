// Form1: design defaults and handler connections of the keyword filters, drops,
// choosers, connection frame and SEA panels; the composite wall's with its panel.

#include "vorn/rules/panel_rules.h"
#include "vorn/window/controlli_form1.h"
#include "vorn/window/form1.h"
#include "vorn/window/services.h"

#include "common/module4.h"
#include "platform/ui/events.h"

#include <QFrame>
#include <QScopedValueRollback>

namespace vorn::window {

void installMaterialRowEvents(Form1* form, Form1::DropTarget target, int index, ui::LegacyCombo* row);

namespace {

// A thickness box whose corrections ("0" -> "10", not a number -> "1") must not
// fire while the user is still typing ("0,5"): typed changes wait for the end of
// the editing; changes written by code run the handler at once.
void onThicknessChange(QLineEdit* box, const std::function<void()>& handler,
                       const std::function<void()>& onTyping) {
    auto typed = std::make_shared<bool>(false);
    auto pending = std::make_shared<bool>(false);
    QObject::connect(box, &QLineEdit::textEdited, box, [typed, pending, onTyping] {
        *typed = true;
        *pending = true;
        if (onTyping)
            onTyping();
    });
    ui::onChange(box, [typed, handler] {
        if (*typed) {
            *typed = false;
            return;
        }
        handler();
    });
    QObject::connect(box, &QLineEdit::editingFinished, box, [pending, handler] {
        if (!*pending)
            return;
        *pending = false;
        handler();
    });
}

void fillCountList(ui::LegacyCombo* c, int last, const QString& text) {
    c->clear();
    for (int n = 1; n <= last; ++n)
        c->addItem(QString::number(n) + u' ');
    c->setEditText(text);
}

} // namespace

void Form1::connectPanelHandlers() {
    // The design defaults go in before the handlers are connected.
    pannelloComponenti_->impostaPredefiniti();
    setSeaDefaults();
    connectKeywordFilters();
    connectMaterialRows();
    connectChoosers();
    connectCompositeHandlers();
    connectSeaLeafHandlers();
    connectSeaCavityHandlers();
}

void Form1::costruisciSchedeComponenti() {
    pannelloComponenti_->costruisciSchede();
}

bool Form1::componentiCostruiti() const {
    return pannelloComponenti_->schedeCostruite();
}

int Form1::classeTenutaAria(int k) const {
    return pannelloComponenti_->classeTenutaAria(k);
}

int Form1::elementiMemorizzatiInElenco() const {
    return pannelloComponenti_->elementiInElenco();
}

void Form1::collegaComponenti() {
    PannelloComponenti::Gestori g;
    g.Combo15_Change = [this] { Combo15_Change(); };
    g.Combo15_Click = [this] { Combo15_Click(); };
    g.Text7_Change = [this] { Text7_Change(); };
    g.Check1_Click = [this] { Check1_Click(); };
    g.Check2_Click = [this] { Check2_Click(); };
    g.Combo14_Click = [this] { Combo14_Click(); };
    g.Command3_Click = [this] { Command3_Click(); };
    g.Text23_Change = [this](int i) { Text23_Change(i); };
    g.Command12_Click = [this](int i) { Command12_Click(i); };
    g.Combo16_Click = [this](int i) { Combo16_Click(i); };
    g.Command10_Click = [this](int i) { Command10_Click(i); };
    g.ComboTenutaAria_Click = [this](int i) { ComboTenutaAria_Click(i); };
    pannelloComponenti_->collega(std::move(g));
}

void Form1::collegaMisure() {
    auto leggi = [this] { leggiMisure(); };
    for (QLineEdit* b : {Text1, Text2, Text8})
        QObject::connect(b, &QLineEdit::textChanged, this, leggi);
    QObject::connect(ComboTipoAppendino, &QComboBox::currentIndexChanged, this, leggi);
    QObject::connect(ComboTipoAppendino, &QComboBox::currentTextChanged, this, leggi);
    QObject::connect(CheckDesolidarizza, &QCheckBox::stateChanged, this, leggi);
    leggiMisure();
    documentoElemento.osservaMisure([this] { mostraMisure(); });
}

void Form1::leggiMisure() {
    if (mostrandoMisure_)
        return;
    MisureElemento m;
    m.larghezza = Text1->text();
    m.altezza = Text2->text();
    m.distanzaSupporti = Text8->text();
    m.tipoAppendino = ComboTipoAppendino->currentIndex();
    m.testoAppendino = ComboTipoAppendino->text();
    m.desolidarizza = CheckDesolidarizza->checkState() != Qt::Unchecked;
    documentoElemento.aggiornaMisureDallaVista(m);
}

// A value set in the document reaches its control, whose handler runs as on an edit.
void Form1::mostraMisure() {
    const MisureElemento m = documentoElemento.misure();
    {
        const QScopedValueRollback guardia(mostrandoMisure_, true);
        for (auto [box, testo] : {std::pair{Text1, m.larghezza}, std::pair{Text2, m.altezza},
                                  std::pair{Text8, m.distanzaSupporti}})
            if (box->text() != testo)
                box->setText(testo);
        if (ComboTipoAppendino->currentIndex() != m.tipoAppendino)
            ComboTipoAppendino->setListIndex(m.tipoAppendino);
        if ((CheckDesolidarizza->checkState() != Qt::Unchecked) != m.desolidarizza)
            CheckDesolidarizza->setCheckState(m.desolidarizza ? Qt::Checked : Qt::Unchecked);
    }
    leggiMisure();
}

void Form1::setSeaDefaults() {
    fillCountList(pareteSEA1.ComboMatSEA, 3, QStringLiteral("1 "));
    fillCountList(pareteSEA2.ComboMatSEA, 3, QStringLiteral("1 "));
    for (std::size_t j = 0; j < 6; ++j) {
        const QString side = j % 2 == 0 ? QStringLiteral("Lato sx") : QStringLiteral("Lato dx");
        pareteSEA1.ChecklMatSmorzanteSEA[j]->setText(side);
        pareteSEA2.ChecklMatSmorzanteSEA[j]->setText(side);
    }
    for (QLineEdit* b : std::initializer_list<QLineEdit*>{cavitaSEA.TextSpessoreIntercSEA})
        b->setText(QStringLiteral("30"));
    if (cavitaSEA.ComboTipoIntercSEA->count() == 0) {
        for (const char* t : {"Intercapedine vuota", "Fibroso", "Fibroso+ Massa", "Massa+ Fibroso+ Massa",
                              "Fibroso+ Massa+ Fibroso", "Fibroso+ Massa+ Fibroso+ Massa",
                              "Fibroso+ Massa+ Fibroso+ Massa+ Fibroso"})
            cavitaSEA.ComboTipoIntercSEA->addItem(QString::fromUtf8(t));
        cavitaSEA.ComboTipoIntercSEA->setCurrentIndex(-1);
        cavitaSEA.ComboTipoIntercSEA->setEditText(QStringLiteral("Fibroso"));
    }
    // Thickness heading over the thickness column of the cavity rows.
    LabelSpessoreMatSEA1[2]->setGeometry(services::twips(6480), services::twips(840), services::twips(1700),
                                         services::twips(255));
    QWidget* cavityPage = cavitaSEA.ComboTipoIntercSEA->parentWidget();
    for (std::size_t l = 0; l < cavitaSEA.LineMassaIntercSea.size(); ++l) {
        auto* line = nomina(new QFrame(cavityPage), "LineMassaIntercSea", static_cast<int>(l));
        line->setStyleSheet(QStringLiteral("background: rgb(128,128,128);"));
        line->hide();
        cavitaSEA.LineMassaIntercSea[l] = line;
    }
}

void Form1::connectKeywordFilters() {
    // Those of the layer pages come with their panels.
    Combo19->dropAllKeys();
    Combo19->onClick = [this] { Combo19_Click(); };
}

// Drops and the V key on every material row.
void Form1::connectMaterialRows() {
    using T = DropTarget;
    auto rows = [this](T t, auto& arr) {
        for (std::size_t i = 0; i < arr.size(); ++i)
            installMaterialRowEvents(this, t, static_cast<int>(i), arr[i]);
    };
    const std::array<std::pair<T, int>, 3> strati{{{T::Combo3, documento::kParete1},
                                                   {T::Combo4, documento::kParete2},
                                                   {T::Combo11, documento::kResilienti}}};
    for (const auto& [t, g] : strati)
        pannelloStrati(g).quandoCostruito([this, t = t](PannelloStrati& p) {
            for (int i = 0; i < PannelloStrati::kRighe; ++i)
                installMaterialRowEvents(this, t, i, p.listaMateriali(i));
        });
    rows(T::Combo9, intercapedine.Combo9);
    rows(T::ComboMatNormaleSEA1, pareteSEA1.ComboMatNormaleSEA);
    rows(T::ComboMatNormaleSEA2, pareteSEA2.ComboMatNormaleSEA);
    rows(T::ComboMatSmorzanteSEA1, pareteSEA1.ComboMatSmorzanteSEA);
    rows(T::ComboMatSmorzanteSEA2, pareteSEA2.ComboMatSmorzanteSEA);
    rows(T::ComboMatMassaIntercSEA, cavitaSEA.ComboMatMassaIntercSEA);
    rows(T::ComboMatSmorzIntercSEA, cavitaSEA.ComboMatSmorzIntercSEA);
    rows(T::ComboMatFibraIntercSEA, cavitaSEA.ComboMatFibraIntercSEA);
}

void Form1::connectChoosers() {
    auto buttons = [](auto& arr, const std::function<void(int)>& h) {
        for (std::size_t i = 0; i < arr.size(); ++i)
            ui::onClick(arr[i], [h, i] { h(static_cast<int>(i)); });
    };
    buttons(intercapedine.Command13, [this](int i) { Command13_Click(i); });
    buttons(cavitaSEA.CommandMatSmorzIntercSEA, [this](int i) { CommandMatSmorzIntercSEA_Click(i); });
    for (SeaLeafPanel* g : {&pareteSEA1, &pareteSEA2}) {
        buttons(g->CommandMatSEA, [this, g](int i) { CommandMatSEA_Click(*g, i); });
        buttons(g->CommandMatSmorzanteSEA, [this, g](int i) { CommandMatSmorzanteSEA_Click(*g, i); });
    }
    buttons(cavitaSEA.CommandMatMassaIntercSEA, [this](int i) { CommandMatMassaIntercSEA_Click(i); });
    buttons(cavitaSEA.CommandMatFibraIntercSEA, [this](int i) { CommandMatFibraIntercSEA_Click(i); });
}

// The connection frame.
void Form1::connectCompositeHandlers() {
    // Stud spacing and hanger type change the element as any other input does.
    ui::onChange(Text8, [this] {
        st.DatiModificati = true;
        Nuovo_modifica(1);
    });
    ComboTipoAppendino->onClick = [this] {
        st.DatiModificati = true;
        Nuovo_modifica(1);
    };
}

void Form1::connectSeaLeafHandlers() {
    auto typing = [this] { st.DatiModificati = true; };
    for (SeaLeafPanel* g : {&pareteSEA1, &pareteSEA2}) {
        g->ComboMatSEA->onChange = [this, g] { ComboMatSEA_Change(*g); };
        g->ComboMatSEA->onClick = [this, g] { ComboMatSEA_Click(*g); };
        for (int i = 0; i < 6; ++i) {
            const auto u = static_cast<std::size_t>(i);
            if (i < 3) {
                g->ComboMatNormaleSEA[u]->onClick = [this, g, i] { ComboMatNormaleSEA_Click(*g, i); };
                onThicknessChange(
                    g->TextSpessoreMatSEA[u], [this, g, i] { TextSpessoreMatSEA_Change(*g, i); }, typing);
            }
            g->ComboMatSmorzanteSEA[u]->onClick = [this, g, i] { ComboMatSmorzanteSEA_Click(*g, i); };
            onThicknessChange(
                g->TextSpessoreMatSmorzanteSEA[u],
                [this, g, i] { TextSpessoreMatSmorzanteSEA_Change(*g, i); }, typing);
            ui::onClick(g->ChecklMatSmorzanteSEA[u], [this, g, i] { ChecklMatSmorzanteSEA_Click(*g, i); });
        }
    }
}

void Form1::connectSeaCavityHandlers() {
    auto typing = [this] { st.DatiModificati = true; };
    cavitaSEA.ComboTipoIntercSEA->onClick = [this] { ComboTipoIntercSEA_Click(); };
    for (int i = 0; i < 3; ++i) {
        const auto u = static_cast<std::size_t>(i);
        cavitaSEA.ComboMatFibraIntercSEA[u]->onClick = [this, i] { ComboMatFibraIntercSEA_Click(i); };
        onThicknessChange(
            cavitaSEA.TextSpessoreMatFibraIntercSEA[u],
            [this, i] { TextSpessoreMatFibraIntercSEA_Change(i); }, typing);
        if (i < 2) {
            cavitaSEA.ComboMatMassaIntercSEA[u]->onClick = [this, i] { ComboMatMassaIntercSEA_Click(i); };
            cavitaSEA.ComboMatSmorzIntercSEA[u]->onClick = [this, i] { ComboMatSmorzIntercSEA_Click(i); };
            onThicknessChange(
                cavitaSEA.TextSpessoreMatMassaIntercSEA[u],
                [this, i] { TextSpessoreMatMassaIntercSEA_Change(i); }, typing);
            onThicknessChange(
                cavitaSEA.TextSpessoreMatSmorzIntercSEA[u],
                [this, i] { TextSpessoreMatSmorzIntercSEA_Change(i); }, typing);
            ui::onClick(cavitaSEA.ChecklMatSmorzanteIntercSEA[u],
                        [this, i] { ChecklMatSmorzanteIntercSEA_Click(i); });
        }
    }
    ui::onChange(cavitaSEA.TextSpessoreIntercSEA, [this] { TextSpessoreIntercSEA_Change(); });
    ui::onLostFocus(cavitaSEA.TextSpessoreIntercSEA, [this] { TextSpessoreIntercSEA_LostFocus(); });

    std::vector<QLineEdit*> numeric{cavitaSEA.TextSpessoreIntercSEA};
    for (std::size_t i = 0; i < 6; ++i) {
        if (i < 3)
            numeric.insert(numeric.end(), {pareteSEA1.TextSpessoreMatSEA[i], pareteSEA2.TextSpessoreMatSEA[i],
                                           cavitaSEA.TextSpessoreMatFibraIntercSEA[i]});
        if (i < 2)
            numeric.insert(numeric.end(), {cavitaSEA.TextSpessoreMatMassaIntercSEA[i],
                                           cavitaSEA.TextSpessoreMatSmorzIntercSEA[i]});
        numeric.insert(numeric.end(), {pareteSEA1.TextSpessoreMatSmorzanteSEA[i],
                                       pareteSEA2.TextSpessoreMatSmorzanteSEA[i]});
    }
    for (auto* b : numeric)
        NumericKeyFilter::install(b, NumericKeyFilter::Tipo::Numerico, false);
}

} // namespace vorn::window
