// What a user types in Vorn's numeric boxes is what is computed, or the box
// is named in a refusal and nothing is computed: either decimal separator,
// no silent corrections, no earlier result left on screen as if current.

#include "fixture.h"
#include "form1_page.h"
#include "platform/runtime/numbers.h"
#include "tests/support/typing.h"
#include "vorn/rules/catalogue.h"
#include "vorn/window/dialoghi/form_dimensioni_elemento.h"
#include "vorn/window/finestra/form1.h"

#include "platform/ui/numbers.h"

#include <QLineEdit>
#include <QLocale>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

using namespace vorn::window;

namespace {

class InputsTest : public fixture::LoadedForm1 {
protected:
    // The SEA plasterboard wall on line studs, one board a side, empty 50 mm cavity.
    void seaStudWall() {
        Form1& f = *form;
        f.TIPO_PARETE_SEA_Click(1);
        plasterboard(f.st.sets.StratiSEA1);
        plasterboard(f.st.sets.StratiSEA2);
        f.controllo<ui::LegacyCombo>(QStringLiteral("ComboMatSEA1"))->setText(QStringLiteral("1"));
        f.controllo<ui::LegacyCombo>(QStringLiteral("ComboMatSEA2"))->setText(QStringLiteral("1"));
        f.controllo<QLineEdit>(QStringLiteral("TextSpessoreMatSEA1(0)"))->setText(QStringLiteral("12.5"));
        f.controllo<QLineEdit>(QStringLiteral("TextSpessoreMatSEA2(0)"))->setText(QStringLiteral("12.5"));
        emptySeaCavity(QStringLiteral("50"));
    }
    // Rw of the SEA wall with `studs` typed key by key.
    double rwWithStuds(const QString& studs) {
        fixture::Form1Page page(*form);
        test_support::typeKeys(page.studBox(), studs);
        boxes.clear();
        page.calculate();
        EXPECT_TRUE(boxes.isEmpty()) << studs.toStdString() << ": " << boxes.join('|').toStdString();
        return form->documentoElemento.risultati().IndiceRw;
    }
};

struct WithLocale {
    explicit WithLocale(const QLocale& l) { QLocale::setDefault(l); }
    ~WithLocale() { QLocale::setDefault(saved); }
    WithLocale(const WithLocale&) = delete;
    WithLocale& operator=(const WithLocale&) = delete;
    QLocale saved;
};

} // namespace

TEST_F(InputsTest, StudsPerMetreTakeEitherSeparatorUnderEveryLocale) {
    seaStudWall();
    fixture::Form1Page page(*form);
    const double one = rwWithStuds(QStringLiteral("1"));
    const double two = rwWithStuds(QStringLiteral("2"));
    ASSERT_GT(one, two); // more studs, more bridging
    for (const QLocale& l : {QLocale(QLocale::Italian), QLocale(QLocale::English), QLocale::c()}) {
        WithLocale locale(l);
        for (const char* typed : {"1,67", "1.67"}) {
            const double rw = rwWithStuds(QString::fromLatin1(typed));
            EXPECT_EQ(runtime::parseNumber(page.studBox()->text().toStdString()).value_or(0), 1.67)
                << typed << " shown as " << page.studBox()->text().toStdString();
            // Between one and two studs a metre, never the 167 a dropped separator gives.
            EXPECT_LE(rw, one) << typed;
            EXPECT_GE(rw, two) << typed;
        }
    }
}

TEST_F(InputsTest, AZeroOrEmptyLayerIsNamedNotReplacedOrRemembered) {
    Form1& f = *form;
    fixture::Form1Page page(f);
    f.TIPO_PARETE_SINGOLA_Click(0);
    layer(1, 0, QStringLiteral("Calcestruzzo"), QStringLiteral("200"));
    page.calculate();
    ASSERT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
    ASSERT_FALSE(page.result().isEmpty());
    QLineEdit* box = page.layerThicknessBox(1, 0);
    for (const QString& typed : {QStringLiteral("0"), QString()}) {
        test_support::typeKeys(box, typed);
        QKeyEvent invio(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(box, &invio);
        EXPECT_EQ(box->text(), typed); // never "10"
        boxes.clear();
        page.calculate();
        ASSERT_EQ(boxes.size(), 1) << typed.toStdString();
        EXPECT_TRUE(boxes[0].contains(box->accessibleName())) << boxes[0].toStdString();
        EXPECT_TRUE(box->accessibleName().contains(f.controllo<QLabel>(QStringLiteral("Label7"))->text()))
            << box->accessibleName().toStdString();
        // Neither 10 mm nor the earlier 200 mm: no result at all.
        EXPECT_EQ(page.result(), QString()) << typed.toStdString();
        EXPECT_FALSE(page.toolbarEnabled(12));
    }
}

TEST_F(InputsTest, ChangingToACompositeWallClearsTheEarlierResult) {
    Form1& f = *form;
    fixture::Form1Page page(f);
    f.TIPO_PARETE_SINGOLA_Click(0);
    layer(1, 0, QStringLiteral("Calcestruzzo"), QStringLiteral("200"));
    page.calculate();
    ASSERT_FALSE(page.result().isEmpty());
    ASSERT_TRUE(page.toolbarEnabled(12));
    f.cal_facciata_Click();
    EXPECT_EQ(page.result(), QString());
    EXPECT_FALSE(page.toolbarEnabled(12));
    EXPECT_EQ(f.documentoElemento.risultati().IndiceRw, 0);
}

namespace {

// The SEA cavity of the kind `tipo` its list offers, every row it shows filled:
// the fixture's 40 mm wool, 12.5 mm plasterboard as each mass layer with a 2 mm
// damping layer ticked under it, 200 mm deep (more than the 149 mm of kind 6).
void seaCavityOfKind(Form1& f, int tipo) {
    f.controllo<ui::LegacyCombo>(QStringLiteral("ComboTipoIntercSEA"))->setListIndex(tipo);
    for (int i = 1; i <= 2; ++i) {
        auto& massa = f.st.sets.StratiMassaIntercSEA.row(i);
        massa.Spessore = 12.5;
        massa.Densita = 720;
        massa.ModuloYoung = 2.5;
        massa.FattorePerdita = 0.01;
        massa.Poisson = 0.3;
        // A viscoelastic sheet: soft, heavy, lossy.
        auto& smorzante = f.st.sets.StratiSmorzantiIntercSEA.row(i);
        smorzante.Spessore = 2;
        smorzante.Densita = 1100;
        smorzante.ModuloYoung = 0.01;
        smorzante.FattorePerdita = 0.3;
        smorzante.Poisson = 0.45;
    }
    for (std::size_t i = 0; i < 2; ++i) {
        f.controllo<QLineEdit>(nomeControllo("TextSpessoreMatMassaIntercSEA", static_cast<int>(i)))
            ->setText(QStringLiteral("12.5"));
        f.controllo<QLineEdit>(nomeControllo("TextSpessoreMatSmorzIntercSEA", static_cast<int>(i)))
            ->setText(QStringLiteral("2"));
        f.controllo<QCheckBox>(nomeControllo("ChecklMatSmorzanteIntercSEA", static_cast<int>(i)))
            ->setChecked(true);
    }
    for (int i = 0; i < 3; ++i)
        f.controllo<QLineEdit>(nomeControllo("TextSpessoreMatFibraIntercSEA", i))
            ->setText(QStringLiteral("40"));
    f.controllo<QLineEdit>(QStringLiteral("TextSpessoreIntercSEA"))->setText(QStringLiteral("200"));
}

// An element of each kind the kind selector offers, laid out so that it
// calculates, and the walk of its numeric boxes.
class WalkTest : public fixture::LoadedForm1, public ::testing::WithParamInterface<int> {
protected:
    void elementOf(const vorn::rules::catalogo::RigaCatalogo& r) {
        using T = vorn::kinds::TipoCalcolo;
        Form1& f = *form;
        fixture::Form1Page page(f);
        f.menu.at(vorn::rules::catalogo::nomeMenu(r))->trigger();
        if (r.TipoCalcoloElemento == T::Facciata) {
            page.typeWallWithOneWindow();
            return;
        }
        if (vorn::kinds::rivestimento(r.TipoCalcoloElemento)) {
            // A base of 300 kg/m2, Rw 50 and its bands, as a stored element gives them.
            f.st.MassaComponenti[0] = 300;
            page.typeBaseRw(QStringLiteral("52"));
            const char* base[] = {"38.5", "38.7", "38.0", "37.0", "29.8", "33.0", "35.9",
                                  "38.8", "41.8", "44.9", "47.8", "50.8", "54",   "56.9",
                                  "59.8", "63.0", "65.9", "68.8", "71.8", "74.9", "77.8"};
            for (int i = 0; i < 21; ++i)
                page.typeBaseBand(i, QString::fromLatin1(base[i]));
        }
        // The masonry and concrete leaves and layers; 12.5 mm plasterboard on the SEA pages.
        if (!fixture::Form1Page(f).layerMaterialBox(1, 0)->isHidden())
            layer(1, 0, QStringLiteral("Mattone pieno"), QStringLiteral("100"));
        if (!fixture::Form1Page(f).layerMaterialBox(2, 0)->isHidden())
            layer(2, 0, QStringLiteral("Mattone pieno"), QStringLiteral("100"));
        plasterboard(f.st.sets.StratiSEA1);
        plasterboard(f.st.sets.StratiSEA2);
        for (const char* foglia : {"1", "2"}) {
            f.controllo<ui::LegacyCombo>(QStringLiteral("ComboMatSEA") + QLatin1StringView(foglia))
                ->setText(QStringLiteral("1"));
            f.controllo<QLineEdit>(QStringLiteral("TextSpessoreMatSEA%1(0)").arg(QLatin1StringView(foglia)))
                ->setText(QStringLiteral("12.5"));
        }
        emptySeaCavity(QStringLiteral("50"));
    }

    // The boxes of the fields the run checks, but the sides (kept in hidden boxes, typed in their dialog).
    std::vector<QLineEdit*> checkedByTheRun() {
        std::vector<QLineEdit*> out;
        for (const auto& c : vorn::documento::campiDelCalcolo(form->documentoElemento))
            if (c.cosa != vorn::documento::Cosa::Larghezza && c.cosa != vorn::documento::Cosa::Altezza)
                out.push_back(form->casellaDelCampo(c));
        form->regoleCaselle();
        return out;
    }
    static std::vector<std::string> sortedNames(const std::vector<QLineEdit*>& v) {
        std::vector<std::string> out;
        out.reserve(v.size());
        for (const QLineEdit* e : v)
            out.push_back(e->accessibleName().toStdString());
        std::ranges::sort(out);
        return out;
    }

    // Each text of the walk typed key by key into every numeric box the window
    // shows, then the calculation run. The element is laid out again before
    // each text, so a box is walked on it, not on what the text before left.
    void walkBoxes(const std::string& kind, const std::function<void()>& set) {
        fixture::Form1Page page(*form);
        set();
        boxes.clear();
        page.calculate();
        ASSERT_FALSE(page.result().isEmpty()) << kind << ": " << boxes.join('|').toStdString();
        const auto walked = page.numberBoxes();
        ASSERT_FALSE(walked.empty()) << kind;
        // The run checks the document, not the widgets: its fields are the boxes shown, no more, no fewer.
        EXPECT_EQ(sortedNames(walked), sortedNames(checkedByTheRun())) << kind;
        // A refusal names its box: no two boxes shown go by one name.
        std::map<QString, int> nomi;
        for (QLineEdit* w : walked)
            EXPECT_EQ(++nomi[w->accessibleName()], 1) << kind << ": " << w->accessibleName().toStdString();
        for (std::size_t b = 0; b < walked.size(); ++b) {
            QStringList values = test_support::walkValues();
            if (const auto r = ui::boxRange(walked[b]); r && r->dashForNone)
                values << QStringLiteral("-");
            for (const QString& value : values) {
                set();
                const auto now = page.numberBoxes();
                ASSERT_EQ(now.size(), walked.size()) << kind;
                QLineEdit* box = now[b];
                test_support::typeKeys(box, value);
                // Then the box is left, as Tab leaves it: its end-of-editing rules run.
                QKeyEvent invio(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                QApplication::sendEvent(box, &invio);
                QFocusEvent uscita(QEvent::FocusOut, Qt::TabFocusReason);
                QApplication::sendEvent(box, &uscita);
                const QString shown = box->text();
                boxes.clear();
                page.calculate();
                const bool computed =
                    !page.result().isEmpty(); // a notice answered by going on still computes
                EXPECT_EQ(test_support::walkVerdict(box, box->accessibleName(), shown, boxes, computed),
                          std::string())
                    << kind;
                // A separator or a sign always reaches the box; any other key
                // the box does not take is refused where it is typed.
                const std::string where = kind + ", " + box->accessibleName().toStdString() + " <- \"" +
                                          value.toStdString() + "\" shows \"" + shown.toStdString() + "\"";
                // Either separator typed shows as the locale's, an exponent's "e" as "E".
                QString same = value.toUpper();
                same.replace(u',', QLocale().decimalPoint()).replace(u'.', QLocale().decimalPoint());
                // (An emptied box that may stay empty shows the default it stands for.)
                const auto regola = ui::boxRange(box);
                const bool predefinito = value.isEmpty() && regola && !regola->required;
                if (shown != value && shown != same && !predefinito) {
                    EXPECT_TRUE(test_support::keyRefusedVisibly(box)) << where;
                }
                for (QChar c : value) {
                    if (c == u'-') {
                        EXPECT_TRUE(shown.contains(c)) << where;
                    } else if (c == u',' || c == u'.') {
                        EXPECT_TRUE(shown.contains(u',') || shown.contains(u'.')) << where;
                    }
                }
            }
        }
    }
};

} // namespace

// Every numeric box of every element kind the kind selector offers, with
// the composite wall walked both by single numbers and by bands.
TEST_P(WalkTest, EveryNumericBoxOfTheKind) {
    namespace catalogo = vorn::rules::catalogo;
    const auto& r = catalogo::righe()[static_cast<std::size_t>(GetParam())];
    const std::string kind = catalogo::nomeMenu(r).toStdString();
    walkBoxes(kind, [&] { elementOf(r); });
    // Where the kind offers a fibrous fill with its thickness box, that box too.
    elementOf(r);
    if (!form->controllo<QRadioButton>(QStringLiteral("Option2(1)"))->isHidden() &&
        !form->controllo<QLineEdit>(QStringLiteral("Text31"))->isHidden())
        walkBoxes(kind + " with a fibrous fill", [&] {
            elementOf(r);
            fixture::Form1Page page(*form);
            page.pickCavityKind(1);
            page.typeCavityFillThickness(QStringLiteral("30"));
            page.typeCavityDepth(QStringLiteral("60"));
        });
    if (r.SottotipoCalcolo == vorn::kinds::Sottotipo::PareteDoppiaGenerica)
        walkBoxes(kind + " with rows of fill", [&] {
            elementOf(r);
            fixture::Form1Page page(*form);
            page.pickCavityKind(2);
            page.typeCavityRowCount(QStringLiteral("1"));
            page.typeCavityLayerCount(0, QStringLiteral("1"));
            ASSERT_TRUE(page.pickCavityMaterial(0, QStringLiteral("Lana di roccia")));
            page.typeCavityMaterialThickness(0, QStringLiteral("40"));
            page.typeCavityDepth(QStringLiteral("60"));
        });
    // Where the kind has an SEA cavity, the rows of each kind of cavity its list offers.
    elementOf(r);
    const auto mostrate = fixture::Form1Page(*form).numberBoxes();
    if (std::ranges::find(mostrate, form->controllo<QLineEdit>(QStringLiteral("TextSpessoreIntercSEA"))) !=
        mostrate.end()) {
        const int tipi = form->controllo<ui::LegacyCombo>(QStringLiteral("ComboTipoIntercSEA"))->count();
        ASSERT_GE(tipi, 2) << kind;
        for (int tipo = 1; tipo < tipi; ++tipo)
            walkBoxes(kind + " with SEA cavity kind " + std::to_string(tipo), [&] {
                elementOf(r);
                seaCavityOfKind(*form, tipo);
            });
    }
    if (r.TipoCalcoloElemento == vorn::kinds::TipoCalcolo::Facciata)
        walkBoxes(kind + " by bands", [&] {
            elementOf(r);
            fixture::Form1Page(*form).useSingleNumbers(false);
        });
}

// The tabs a kind shows are the pages its run checks: the window lays them out by the same table.
TEST_P(WalkTest, TheTabsShownAreThePagesTheRunChecks) {
    namespace catalogo = vorn::rules::catalogo;
    const auto& r = catalogo::righe()[static_cast<std::size_t>(GetParam())];
    form->menu.at(catalogo::nomeMenu(r))->trigger();
    const auto* schede = form->findChild<QTabWidget*>(QStringLiteral("SSTab1"));
    ASSERT_NE(schede, nullptr);
    std::vector<int> mostrate;
    for (int i = 0; i < schede->count(); ++i)
        if (schede->isTabVisible(i) && schede->isTabEnabled(i))
            mostrate.push_back(i);
    std::vector<int> controllate;
    for (const auto p : vorn::documento::pagineInUso(form->documentoElemento.tipo()))
        controllate.push_back(static_cast<int>(p));
    EXPECT_EQ(mostrate, controllate) << catalogo::nomeMenu(r).toStdString();
}

namespace {
// The rows of the kind selector that it offers (a hidden row is reached only by opening a project).
std::vector<int> offeredKinds() {
    std::vector<int> out;
    const auto righe = vorn::rules::catalogo::righe();
    for (std::size_t i = 0; i < righe.size(); ++i)
        if (!righe[i].hidden())
            out.push_back(static_cast<int>(i));
    return out;
}
} // namespace

INSTANTIATE_TEST_SUITE_P(Kinds, WalkTest, ::testing::ValuesIn(offeredKinds()));

// The width and height dialog, walked with the same texts: OK hands over
// exactly the text typed, or refuses it by the box's name and stays open.
TEST_F(InputsTest, WalkOfTheDimensionsDialog) {
    Form1& f = *form;
    for (const char* tipo : {"PARETE SINGOLA", "FACCIATA"}) {
        for (int b = 0; b < 2; ++b) {
            for (const QString& value : test_support::walkValues()) {
                FormDimensioniElemento dlg(f.st.Messaggi, QString::fromLatin1(tipo), &f);
                QStringList passati;
                dlg.onAccept = [&passati](const QString& l, const QString& a) { passati << l << a; };
                auto* box =
                    dlg.findChild<QLineEdit*>(b == 0 ? QStringLiteral("Text1") : QStringLiteral("Text2"));
                ASSERT_NE(box, nullptr);
                test_support::typeKeys(box, value);
                const QString shown = box->text();
                boxes.clear();
                dlg.Command1_Click();
                const bool accepted = !passati.isEmpty();
                EXPECT_EQ(test_support::walkVerdict(box, box->accessibleName(), shown, boxes, accepted),
                          std::string())
                    << tipo;
                if (accepted) {
                    EXPECT_EQ(passati[b], shown) << tipo;
                }
                if (value == QStringLiteral("abc")) {
                    EXPECT_TRUE(test_support::keyRefusedVisibly(box));
                }
            }
        }
    }
}

// Fault mended: a cavity depth typed thinner than the layers it holds was raised to
// them without a word (on leaving the box, and again by the calculation). It stays
// as typed and the calculation refuses it, naming the box, the value and the layers.
TEST_F(InputsTest, ACavityDepthThinnerThanItsLayersIsRefusedByName) {
    Form1& f = *form;
    fixture::Form1Page page(f);
    seaStudWall();
    f.controllo<ui::LegacyCombo>(QStringLiteral("ComboTipoIntercSEA"))->setListIndex(1); // one fibrous layer
    ASSERT_FALSE(f.controllo<ui::LegacyCombo>(QStringLiteral("ComboMatFibraIntercSEA(0)"))->isHidden());
    f.controllo<QLineEdit>(QStringLiteral("TextSpessoreMatFibraIntercSEA(0)"))->setText(QStringLiteral("40"));
    QLineEdit* depth = f.controllo<QLineEdit>(QStringLiteral("TextSpessoreIntercSEA"));
    test_support::typeKeys(depth, QStringLiteral("30"));
    page.leaveSeaCavityDepth();
    EXPECT_EQ(depth->text(), QStringLiteral("30"));
    boxes.clear();
    page.calculate();
    ASSERT_EQ(boxes.size(), 1) << boxes.join('|').toStdString();
    EXPECT_TRUE(boxes[0].startsWith(depth->accessibleName() + QStringLiteral(": 30")))
        << boxes[0].toStdString();
    EXPECT_TRUE(boxes[0].contains(QStringLiteral("(40 mm)"))) << boxes[0].toStdString();
    EXPECT_EQ(depth->text(), QStringLiteral("30"));
    EXPECT_EQ(page.result(), QString());
    // Deep enough, the depth passes as typed.
    test_support::typeKeys(depth, QStringLiteral("45"));
    boxes.clear();
    page.calculate();
    for (const QString& b : boxes)
        EXPECT_FALSE(b.contains(depth->accessibleName())) << b.toStdString();
    EXPECT_EQ(depth->text(), QStringLiteral("45"));

    // The same for the fill of a double wall, left and calculated.
    f.TIPO_PARETE_DOPPIA_Click(0);
    layer(1, 0, QStringLiteral("Mattone pieno"), QStringLiteral("100"));
    layer(2, 0, QStringLiteral("Mattone pieno"), QStringLiteral("100"));
    page.pickCavityKind(2);
    ASSERT_TRUE(page.pickCavityMaterial(0, QStringLiteral("Lana di roccia")));
    page.typeCavityMaterialThickness(0, QStringLiteral("40"));
    test_support::typeKeys(f.controllo<QLineEdit>(QStringLiteral("Text9")), QStringLiteral("25"));
    f.st.DatiModificati = true;
    page.leaveCavityDepth();
    EXPECT_EQ(page.cavityDepthShown(), QStringLiteral("25"));
    boxes.clear();
    page.calculate();
    ASSERT_EQ(boxes.size(), 1) << boxes.join('|').toStdString();
    EXPECT_TRUE(boxes[0].startsWith(f.controllo<QLineEdit>(QStringLiteral("Text9"))->accessibleName() +
                                    QStringLiteral(": 25")))
        << boxes[0].toStdString();
    EXPECT_EQ(page.result(), QString());
}

// Each row of an SEA cavity computes with the thickness its box shows, typed with
// either separator: one result for "10,5" and "10.5", another than for 12.5 mm.
TEST_F(InputsTest, SeaCavityRowsComputeWithTheThicknessShown) {
    Form1& f = *form;
    fixture::Form1Page page(f);
    auto spettro = [&](QLineEdit* box, const QString& typed) {
        seaStudWall();
        seaCavityOfKind(f, 6);
        if (box) {
            test_support::typeKeys(box, typed);
            EXPECT_EQ(runtime::parseNumber(box->text().toStdString()).value_or(0),
                      runtime::parseNumber(typed.toStdString()).value_or(-1))
                << typed.toStdString() << " shown as " << box->text().toStdString();
        }
        boxes.clear();
        page.calculate();
        EXPECT_TRUE(boxes.isEmpty()) << typed.toStdString() << ": " << boxes.join('|').toStdString();
        EXPECT_FALSE(page.result().isEmpty()) << typed.toStdString();
        std::vector<double> out(21);
        for (int i = 0; i < 21; ++i)
            out[static_cast<std::size_t>(i)] = f.documentoElemento.risultati().SpettroRisultato[i];
        return out;
    };
    const auto base = spettro(nullptr, {});
    const std::vector<std::pair<QLineEdit*, QString>> righe{
        {f.controllo<QLineEdit>(QStringLiteral("TextSpessoreMatMassaIntercSEA(0)")), QStringLiteral("10#5")},
        {f.controllo<QLineEdit>(QStringLiteral("TextSpessoreMatSmorzIntercSEA(0)")), QStringLiteral("1#5")},
        {f.controllo<QLineEdit>(QStringLiteral("TextSpessoreMatFibraIntercSEA(0)")), QStringLiteral("30#5")},
        {f.controllo<QLineEdit>(QStringLiteral("TextSpessoreMatMassaIntercSEA(1)")), QStringLiteral("10#5")},
        {f.controllo<QLineEdit>(QStringLiteral("TextSpessoreMatSmorzIntercSEA(1)")), QStringLiteral("1#5")},
        {f.controllo<QLineEdit>(QStringLiteral("TextSpessoreMatFibraIntercSEA(1)")), QStringLiteral("30#5")},
        {f.controllo<QLineEdit>(QStringLiteral("TextSpessoreMatFibraIntercSEA(2)")), QStringLiteral("30#5")},
    };
    for (const auto& [box, modello] : righe) {
        const auto virgola = spettro(box, QString(modello).replace(u'#', u','));
        const std::string nome = box->accessibleName().toStdString();
        EXPECT_EQ(spettro(box, QString(modello).replace(u'#', u'.')), virgola) << nome;
        EXPECT_NE(virgola, base) << nome;
    }
}
