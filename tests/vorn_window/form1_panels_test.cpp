// Form1 offscreen: keyword filters, drops from the material tree, composite
// components, the base-element switch, SEA leaves and cavity, menus and exit.

#include "controllo_per_nome.h"
#include "fixture.h"
#include "form1_page.h"
#include "platform/ui/numbers.h"
#include "righe/vorn.h"
#include "vorn/window/dialoghi/form2.h"
#include "vorn/window/dialoghi/form9.h"

#include "vorn/window/comuni/services.h"
#include "vorn/window/dialoghi/form_loader_iniziale.h"
#include "vorn/window/dialoghi/form_scelta_materiali.h"
#include "vorn/window/finestra/form1.h"
#include <QLabel>

#include "platform/ui/messagebox.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTextDocument>

#include <gtest/gtest.h>

using namespace vorn::window;
using fixture::app;
using fixture::screenshot;

namespace {

// Texts a panel shows cut short: one-line labels and check boxes narrower
// than what they say.
QStringList cutTexts(const QWidget* page) {
    // A text counts as cut when the box that holds it is narrower than the text drawn in one line.
    // The list comes back empty for a page that shows all its texts whole, so a test can print
    // what is left in it as the failure message.
    QStringList cut;
    for (const QLabel* l : page->findChildren<QLabel*>()) {
        // The ampersand is dropped before measuring, so that a shortcut marker in a caption is not
        // counted as a drawn character.
        QString text = l->text();
        text.remove(QLatin1Char('&'));
        // isVisibleTo asks whether the label would show if the page did, so labels hidden on
        // purpose are passed over even while the page itself is behind another tab. Wrapped,
        // multi-line and rich texts are skipped because horizontalAdvance measures one line of
        // plain characters and would call them too wide.
        if (!l->isVisibleTo(page) || l->wordWrap() || text.isEmpty() || text.contains(QLatin1Char('\n')) ||
            Qt::mightBeRichText(text))
            continue;
        // contentsRect leaves out the frame and margins, so a label with a border is judged by the
        // room its text really has.
        if (l->fontMetrics().horizontalAdvance(text) > l->contentsRect().width())
            cut << text;
    }
    // A check box also needs room for its indicator and the gap after it, which depend on the
    // style. Its size hint includes both, so it is compared with the whole width instead of
    // measuring the text.
    for (const QCheckBox* c : page->findChildren<QCheckBox*>())
        if (c->isVisibleTo(page) && !c->text().isEmpty() && c->sizeHint().width() > c->width())
            cut << c->text();
    return cut;
}

// Entries are returned in list order, so comparing the result with a QStringList checks the order
// and any duplicates as well as the names.
QStringList items(const QComboBox* c) {
    QStringList l;
    for (int i = 0; i < c->count(); ++i)
        l << c->itemText(i);
    return l;
}

// Gives each test a loaded Form1 under the Italian locale, with helpers that imitate the tree drag
// and the keyboard. The expected texts such as "12,5" and "1.800,0" depend on that locale, so a
// test that needs another one must set it after SetUp and cannot rely on these strings.
class PanelsTest : public fixture::LoadedForm1 {
protected:
    void SetUp() override {
        // Set before the base class loads the form, so that numbers written into the boxes during
        // loading already use the decimal comma.
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        // The reply given to message boxes starts at Ok for each test, and a test that needs Yes,
        // No or Cancel overwrites it before the step that asks.
        answer = ui::MsgResult::Ok;
        LoadedForm1::SetUp();
    }
    void TearDown() override {
        // Marking the project as saved first means that closing the form raises no question about
        // unsaved changes, whatever the test left behind. The default locale goes back to C last,
        // after the form has been dealt with.
        form->st.ProgettoSalvato = true;
        LoadedForm1::TearDown();
        QLocale::setDefault(QLocale::c());
    }

    // Selects the node of a material in the tree, as pressing it for a drag does.
    void selectNode(const QString& key) {
        // The key is a two-letter family prefix followed by the material name, as in
        // "MSCalcestruzzo", while a root is found by its plain caption. A missing key fails the
        // test through ASSERT_NE, but that returns from this helper alone, so the caller still
        // runs on with nothing selected.
        auto* tree = fixture::controlloDi<QTreeWidget>(*form->formSceltaMateriali(), "TreeView1");
        // Earlier selections are removed first, so that exactly the wanted node is selected when a
        // drop handler looks at the tree.
        tree->clearSelection();
        QTreeWidgetItem* n = form->formSceltaMateriali()->node(key);
        ASSERT_NE(n, nullptr) << key.toStdString();
        n->setSelected(true);
    }

    // Builds the data of a drag from the tree. The payload is "MS" whatever node is selected, and
    // drops of "MF" and "MR" nodes made with it still succeed, so the material comes from the
    // tree's selection: call selectNode first. In a call such as treeDrag().get() the object lives
    // until the end of that statement, which is long enough for a direct handler call.
    static std::unique_ptr<QMimeData> treeDrag() {
        auto m = std::make_unique<QMimeData>();
        m->setData(kMaterialNodeMime, QByteArray("MS"));
        return m;
    }

    // Sends one key press per character with key code 0, since a line edit inserts the event's
    // text. The box therefore passes through each partial value, "0", then "0,", then "0,5", which
    // a single setText would not show.
    static void type(QWidget* w, const QString& text) {
        for (QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(w, &press);
        }
    }
};

} // namespace

TEST_F(PanelsTest, StructuralKeywordRefillsBothLeavesAndEveryRow) {
    Form1& f = *form;
    fixture::Form1Page page(f);
    // The keyword is picked on leaf 2 and the rows of leaf 1 are checked too, which proves that
    // the two leaves share one structural keyword.
    page.pickLeafKeyword(2, QStringLiteral("laterizio"));
    // Keyword materials first pick, general-purpose materials merged in order.
    for (auto* row :
         {fixture::Form1Page(f).layerMaterialBox(1, 0), fixture::Form1Page(f).layerMaterialBox(1, 9),
          fixture::Form1Page(f).layerMaterialBox(2, 4)}) {
        EXPECT_EQ(items(row), (QStringList{QStringLiteral("Cartongesso"), QStringLiteral("Intonaco"),
                                           QStringLiteral("Mattone pieno")}));
        // The row shows "Intonaco" although "Cartongesso" stands first in the list: the selected
        // entry is the first material of the keyword, not the first entry after the merge.
        EXPECT_EQ(row->text(), QStringLiteral("Intonaco"));
    }
    // Boxes are counted from 0 and layer rows from 1, so box 9 of leaf 1 is row 10 in the store.
    // The same shift by one applies throughout these tests.
    EXPECT_EQ(f.st.sets.StratiParete1.row(10).NomeMateriale, QStringLiteral("Intonaco"));
    EXPECT_EQ(page.leafKeywordShown(1), QStringLiteral("laterizio"));
    EXPECT_TRUE(f.st.DatiModificati);

    // Now the pick goes the other way, from leaf 1, and leaf 2 must follow with the full list of
    // five materials.
    page.pickLeafKeyword(1, QStringLiteral("tutti"));
    EXPECT_EQ(items(fixture::Form1Page(f).layerMaterialBox(2, 0)).size(),
              5); // the record without keyword included
    EXPECT_EQ(fixture::Form1Page(f).layerMaterialBox(2, 0)->text(), QStringLiteral("Blocco senza chiave"));
}

TEST_F(PanelsTest, FibrousAndResilientKeywordsHaveNoGeneralPass) {
    Form1& f = *form;
    fixture::Form1Page page(f);
    // The list holds the two materials of the keyword and nothing merged in from outside it,
    // unlike the structural lists. The first entry is therefore also the one selected and stored
    // in row 1.
    page.pickResilientKeyword(QStringLiteral("gomma"));
    EXPECT_EQ(items(fixture::Form1Page(f).layerMaterialBox(3, 0)),
              (QStringList{QStringLiteral("Gomma fine"), QStringLiteral("Gomma granulare")}));
    EXPECT_EQ(f.st.sets.StratiResilienti.row(1).NomeMateriale, QStringLiteral("Gomma fine"));
    page.pickCavityFibreKeyword(QStringLiteral("plastici"));
    EXPECT_EQ(page.cavityMaterials(6), QStringList{QStringLiteral("Polistirene")});
}

TEST_F(PanelsTest, DropsTakeOnlyTheirFamilyFromTheTree) {
    Form1& f = *form;
    using T = Form1::DropTarget;
    // The neighbouring row's text is kept so that the drop on index 3 can be shown to leave index
    // 2 alone.
    const QString before2 = fixture::Form1Page(f).layerMaterialBox(2, 2)->text();
    selectNode(QStringLiteral("MSCalcestruzzo"));
    // Index 3 is the fourth box of leaf 2, so the name must reach row(4) of StratiParete2 as well
    // as the box.
    f.Combo4_DragDrop(3, treeDrag().get());
    EXPECT_EQ(fixture::Form1Page(f).layerMaterialBox(2, 3)->text(), QStringLiteral("Calcestruzzo"));
    EXPECT_EQ(f.st.sets.StratiParete2.row(4).NomeMateriale, QStringLiteral("Calcestruzzo"));
    EXPECT_EQ(fixture::Form1Page(f).layerMaterialBox(2, 2)->text(), before2);

    // A structural material on the resilient or fibrous rows is refused, and so is a root.
    const QString resilient = fixture::Form1Page(f).layerMaterialBox(3, 0)->text();
    // The texts before the refused drops are remembered, because a refusal must leave the old
    // material in place, not merely avoid the new one.
    const QString fibre = f.controllo<ui::LegacyCombo>(QStringLiteral("ComboMatFibraIntercSEA(0)"))->text();
    f.Combo11_DragDrop(0, treeDrag().get());
    f.materialDragDrop(T::ComboMatFibraIntercSEA, 0, treeDrag().get());
    EXPECT_EQ(fixture::Form1Page(f).layerMaterialBox(3, 0)->text(), resilient);
    EXPECT_EQ(f.controllo<ui::LegacyCombo>(QStringLiteral("ComboMatFibraIntercSEA(0)"))->text(), fibre);
    // A root heads a family and is no material itself. Its caption must not end up in a box even
    // though the target is a structural row, the family this root stands for.
    selectNode(QStringLiteral("Materiali strutturali"));
    f.materialDragDrop(T::Combo3, 0, treeDrag().get());
    EXPECT_NE(fixture::Form1Page(f).layerMaterialBox(1, 0)->text(), QStringLiteral("Materiali strutturali"));

    // The fibrous rows of the SEA cavity take fibrous materials.
    selectNode(QStringLiteral("MFLana di roccia"));
    // Index 2 is the last of the three fibrous rows, stored as row(3).
    f.materialDragDrop(T::ComboMatFibraIntercSEA, 2, treeDrag().get());
    EXPECT_EQ(f.st.sets.StratiFibraIntercSEA.row(3).NomeMateriale, QStringLiteral("Lana di roccia"));
    // The fibrous node is still selected here, so the same material that the fibrous row has just
    // accepted must be turned away by the mass row.
    f.materialDragDrop(T::ComboMatMassaIntercSEA, 0, treeDrag().get());
    EXPECT_NE(f.controllo<ui::LegacyCombo>(QStringLiteral("ComboMatMassaIntercSEA(0)"))->text(),
              QStringLiteral("Lana di roccia"));
}

TEST_F(PanelsTest, DropsWithoutTheTreeFormatAreIgnored) {
    Form1& f = *form;
    f.show();
    const QString first = fixture::Form1Page(f).layerMaterialBox(1, 0)->text();
    // The test ends by expecting "Calcestruzzo" in this row. If the row started with it, that last
    // check would pass without any drop having worked, so this stops the test first.
    ASSERT_NE(first, QStringLiteral("Calcestruzzo"));
    selectNode(QStringLiteral("MSCalcestruzzo"));
    // A text drag from elsewhere, even one naming the tree, changes nothing.
    QMimeData plain;
    // setText supplies plain text and not the tree's own format. A matching node is selected at
    // this point, so the missing format is the one thing that can cause the refusal.
    plain.setText(QStringLiteral("TreeView1"));
    f.materialDragDrop(Form1::DropTarget::Combo3, 0, &plain);
    EXPECT_EQ(fixture::Form1Page(f).layerMaterialBox(1, 0)->text(), first);
    // The refusal is checked twice: by calling the handler directly above, and here by sending a
    // real drop event to the box, which passes through the installed event filters as a user's
    // drop would.
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &plain, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(fixture::Form1Page(f).layerMaterialBox(1, 0), &drop);
    EXPECT_EQ(fixture::Form1Page(f).layerMaterialBox(1, 0)->text(), first);
    // The same drop carrying the tree's format goes through the row's event filter.
    auto m = treeDrag();
    // A drag event keeps a bare pointer to its data, so the data sits in a local variable that
    // outlives both events instead of being a temporary. The enter event comes first because a
    // drop is delivered only to a widget that has accepted it.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, m.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(fixture::Form1Page(f).layerMaterialBox(1, 0), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent treeDrop(QPointF(5, 5), Qt::CopyAction, m.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(fixture::Form1Page(f).layerMaterialBox(1, 0), &treeDrop);
    EXPECT_EQ(fixture::Form1Page(f).layerMaterialBox(1, 0)->text(), QStringLiteral("Calcestruzzo"));
}

TEST_F(PanelsTest, ReleasingVTakesThePastedName) {
    Form1& f = *form;
    // setText changes what the box shows without storing the material. That gap lets the test tell
    // a key that runs the lookup from one that does not.
    fixture::Form1Page(f).layerMaterialBox(1, 1)->setText(QStringLiteral("Mattone pieno"));
    // Releasing Return must leave the stored row as it was. Without this step, a handler that
    // reacted to any key release would pass as well.
    QKeyEvent enter(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(fixture::Form1Page(f).layerMaterialBox(1, 1), &enter);
    EXPECT_NE(f.st.sets.StratiParete1.row(2).NomeMateriale, QStringLiteral("Mattone pieno"));
    // Ctrl+V pastes on the press, so by the time V is released the box holds the pasted name. The
    // lookup then stores it in row 2 and fills in the thickness from the catalogue, 120 for
    // "Mattone pieno".
    QKeyEvent v(QEvent::KeyRelease, Qt::Key_V, Qt::ControlModifier);
    QApplication::sendEvent(fixture::Form1Page(f).layerMaterialBox(1, 1), &v);
    EXPECT_EQ(f.st.sets.StratiParete1.row(2).NomeMateriale, QStringLiteral("Mattone pieno"));
    EXPECT_EQ(fixture::Form1Page(f).layerThicknessBox(1, 1)->text(), QStringLiteral("120"));
}

TEST_F(PanelsTest, ComponentCountAndAreaShare) {
    Form1& f = *form;
    fixture::Form1Page page(f);
    // A count outside 0..9 or none at all stays as typed (the calculation refuses it by name).
    page.typeComponentCount(QStringLiteral("12"));
    EXPECT_EQ(page.componentCountShown(), QStringLiteral("12"));
    // With "12" typed, nine tabs are still all there are, and each of them is shown.
    for (int k = 0; k < 9; ++k)
        EXPECT_TRUE(page.componentTabShown(k + 1));
    page.typeComponentCount(QString());
    EXPECT_EQ(page.componentCountShown(), QString());

    // The flag is set to true by hand before an action and read after it, so a false can only come
    // from that action. Setting it again before the next action keeps the checks independent.
    f.st.ProgettoSalvato = true;
    page.pickComponentCount(1);         // "2 "
    EXPECT_FALSE(f.st.ProgettoSalvato); // a new count invalidates an earlier result
    f.st.ProgettoSalvato = true;
    // The share is the sum of the components' areas over the base area: 3 + 7 = 10 of 10 gives
    // 100,0%, which is already shown in red because nothing would be left of the base element.
    page.typeBaseArea(QStringLiteral("10"));
    page.typeComponentArea(1, QStringLiteral("3"));
    page.typeComponentArea(2, QStringLiteral("7"));
    EXPECT_EQ(page.areaShareShown(), f.st.Messaggi(vorn::riga::kAreaComponenti3) + QStringLiteral("100,0%"));
    EXPECT_TRUE(page.areaShareInRed());
    // An area change invalidates an earlier result.
    EXPECT_FALSE(f.st.ProgettoSalvato);
    // The decimal point is accepted beside the comma: 3 + 6.9 = 9.9 of 10 gives 99,0%, just under
    // the limit, and the red goes away.
    page.typeComponentArea(2, QStringLiteral("6.9"));
    EXPECT_EQ(page.areaShareShown(), f.st.Messaggi(vorn::riga::kAreaComponenti3) + QStringLiteral("99,0%"));
    EXPECT_FALSE(page.areaShareInRed());
    // What is no number stays in its box as typed and leaves none in the document: the calculation
    // refuses it by name.
    page.typeComponentArea(2, QStringLiteral("abc"));
    // Three things are told apart: the text shown, a number that is absent, and the note that
    // something was typed that is no number. senzaArea stays false, so a wrong entry is not
    // mistaken for a component without an area.
    EXPECT_EQ(page.componentAreaShown(2), QStringLiteral("abc"));
    EXPECT_FALSE(page.component(2).area.has_value());
    EXPECT_TRUE(page.component(2).area.nonNumero());
    EXPECT_FALSE(page.component(2).senzaArea);
    // A dash adds nothing to the sum, so component 1 alone remains: 3 of 10 gives 30,0%.
    page.typeComponentArea(2, QStringLiteral("-"));
    EXPECT_EQ(page.areaShareShown(), f.st.Messaggi(vorn::riga::kAreaComponenti3) + QStringLiteral("30,0%"));
    // Hidden components keep their values (the example's).
    EXPECT_EQ(page.component(3).area, vorn::documento::Numero(1.0));
}

TEST_F(PanelsTest, ExperimentalDataButtonsNameTheirTarget) {
    Form1& f = *form;
    fixture::Form1Page page(f);
    // Buttons are numbered like the components, with 0 for the base element. The form keeps the
    // target in ModoSceltaSperimentale and ComponenteSperimentale, and the window must show the
    // same one in its caption.
    page.clickMeasuredData(3);
    EXPECT_EQ(f.ModoSceltaSperimentale, QStringLiteral("infissi"));
    EXPECT_EQ(f.ComponenteSperimentale, 3);
    ASSERT_NE(f.form9(), nullptr);
    EXPECT_EQ(fixture::controlloDi<QLabel>(*f.form9(), "Label5")->text(), QStringLiteral("componente 3:"));
    EXPECT_EQ(f.form9()->componente(), 3);
    // Choosing the base element after a component must replace the caption, the number and the
    // purpose. A leftover 3 here would send measured data to the wrong place.
    page.clickMeasuredData(0);
    EXPECT_EQ(f.ModoSceltaSperimentale, QStringLiteral("parte opaca"));
    EXPECT_EQ(f.ComponenteSperimentale, 0);
    EXPECT_EQ(fixture::controlloDi<QLabel>(*f.form9(), "Label5")->text(),
              f.st.Messaggi(vorn::riga::kParteOpaca) + u':');
    EXPECT_EQ(f.form9()->scopo(), vorn::rules::Form9Purpose::BaseElement);
}

TEST_F(PanelsTest, SimplifiedSwitchOnBothTabs) {
    Form1& f = *form;
    fixture::Form1Page page(f);
    EXPECT_TRUE(page.singleNumbersChosen());
    EXPECT_FALSE(page.baseBandsShown());
    f.st.ProgettoSalvato = true;
    // The switch is thrown on the components tab, and the base element's tab must follow, since
    // both show one choice. All nine components change over, including those beyond the current
    // count.
    page.useSingleNumbersForComponents(false);
    EXPECT_FALSE(page.singleNumbersChosen());
    EXPECT_TRUE(page.baseBandsShown());
    EXPECT_FALSE(page.baseSingleNumbersShown());
    for (int k = 1; k <= 9; ++k) {
        EXPECT_TRUE(page.componentBandsShown(k));
        EXPECT_FALSE(page.componentSingleNumbersShown(k));
        // With band values in use, the single Rw box is closed to editing for the components and
        // for the base element alike.
        EXPECT_FALSE(page.componentRwEditable(k));
    }
    EXPECT_FALSE(page.baseRwEditable());
    EXPECT_FALSE(f.st.ProgettoSalvato);
    // Values survive the switch; the display guard leaves "," alone and empties letters.
    EXPECT_EQ(page.baseBandShown(20), ui::numberText(77.8));
    // A lone comma has to be left alone, because it is what the box holds while someone is typing
    // a value such as ",5". A letter cannot begin a number, so the box is emptied.
    page.typeBaseBand(0, QStringLiteral(","));
    EXPECT_EQ(page.baseBandShown(0), QStringLiteral(","));
    page.typeBaseBand(0, QStringLiteral("x"));
    EXPECT_TRUE(page.baseBandShown(0).isEmpty());
    // The switch back is made from the other tab, which checks the link between the two in the
    // opposite direction.
    page.useSingleNumbers(true);
    EXPECT_TRUE(page.componentsSingleNumbersChosen());
    EXPECT_FALSE(page.baseBandsShown());
}

TEST_F(PanelsTest, StudSpacingAndHangerTypeInvalidateTheResult) {
    Form1& f = *form;
    // Either change alters an input of the calculation, so each must clear the flag by itself. It
    // is set again in between for that reason.
    f.st.ProgettoSalvato = true;
    fixture::Form1Page(f).typeStudSpacing(QStringLiteral("40"));
    EXPECT_FALSE(f.st.ProgettoSalvato);
    f.st.ProgettoSalvato = true;
    f.controllo<ui::LegacyCombo>(QStringLiteral("ComboTipoAppendino"))->setListIndex(2);
    EXPECT_FALSE(f.st.ProgettoSalvato);
}

TEST_F(PanelsTest, SeaLeafCountGuardAndRows) {
    Form1& f = *form;
    // A count above three is brought down to 3, and all three rows of the leaf then show.
    f.controllo<ui::LegacyCombo>(QStringLiteral("ComboMatSEA1"))->setText(QStringLiteral("7"));
    EXPECT_EQ(f.controllo<ui::LegacyCombo>(QStringLiteral("ComboMatSEA1"))->text(), QStringLiteral("3"));
    for (int k = 0; k < 3; ++k)
        EXPECT_FALSE(f.controllo<ui::LegacyCombo>(
                          nomeControllo("ComboMatNormaleSEA1", static_cast<int>(static_cast<std::size_t>(k))))
                         ->isHidden());
    // List entries carry a trailing space, "2 ", while a corrected count is written without one,
    // "3". The checks in this test depend on that difference.
    f.controllo<ui::LegacyCombo>(QStringLiteral("ComboMatSEA1"))->setListIndex(1); // "2 "
    EXPECT_TRUE(f.controllo<ui::LegacyCombo>(QStringLiteral("ComboMatNormaleSEA1(2)"))->isHidden());
    // Each layer has two damping rows, one per side, so two layers show boxes 0 to 3 and hide 4
    // and 5. Being shown does not enable a row's combo: that takes its check box.
    EXPECT_FALSE(f.controllo<QCheckBox>(QStringLiteral("ChecklMatSmorzanteSEA1(3)"))->isHidden());
    EXPECT_TRUE(f.controllo<QCheckBox>(QStringLiteral("ChecklMatSmorzanteSEA1(4)"))->isHidden());
    EXPECT_FALSE(f.controllo<ui::LegacyCombo>(QStringLiteral("ComboMatSmorzanteSEA1(3)"))
                     ->isEnabled()); // shown, still disabled
    // An empty count falls back to 1, the least a leaf can have, and the second row is hidden
    // again.
    f.controllo<ui::LegacyCombo>(QStringLiteral("ComboMatSEA1"))->setText(QString());
    EXPECT_EQ(f.controllo<ui::LegacyCombo>(QStringLiteral("ComboMatSEA1"))->text(), QStringLiteral("1"));
    EXPECT_TRUE(f.controllo<ui::LegacyCombo>(QStringLiteral("ComboMatNormaleSEA1(1)"))->isHidden());
    // Leaf 2 untouched.
    EXPECT_EQ(f.controllo<ui::LegacyCombo>(QStringLiteral("ComboMatSEA2"))->text(), QStringLiteral("1 "));

    // A damping pick keeps the row's surface mass.
    f.st.sets.StratiSmorzantiSEA1.row(2).MassaSuperficiale = 99;
    f.controllo<ui::LegacyCombo>(QStringLiteral("ComboMatSmorzanteSEA1(1)"))
        ->setListIndex(f.controllo<ui::LegacyCombo>(QStringLiteral("ComboMatSmorzanteSEA1(1)"))
                           ->findText(QStringLiteral("Cartongesso")));
    EXPECT_EQ(f.st.sets.StratiSmorzantiSEA1.row(2).NomeMateriale, QStringLiteral("Cartongesso"));
    EXPECT_EQ(f.st.sets.StratiSmorzantiSEA1.row(2).MassaSuperficiale, 99);
    EXPECT_EQ(f.controllo<QLineEdit>(QStringLiteral("TextSpessoreMatSmorzanteSEA1(1)"))->text(),
              QStringLiteral("12,5"));
    EXPECT_DOUBLE_EQ(f.st.sets.StratiSmorzantiSEA1.row(2).Spessore, 12.5);
}

// Both leaves share their handlers: each acts on its own leaf's rows and layer sets.
TEST_F(PanelsTest, SeaLeafTwoHandlersActOnLeafTwoOnly) {
    Form1& f = *form;
    // Two layers are given to leaf 2 while leaf 1 keeps its single one, so the same row index is
    // visible in one leaf and hidden in the other.
    f.controllo<ui::LegacyCombo>(QStringLiteral("ComboMatSEA2"))->setListIndex(1); // "2 "
    EXPECT_FALSE(f.controllo<ui::LegacyCombo>(QStringLiteral("ComboMatNormaleSEA2(1)"))->isHidden());
    EXPECT_TRUE(f.controllo<ui::LegacyCombo>(QStringLiteral("ComboMatNormaleSEA1(1)"))->isHidden());

    ui::LegacyCombo* pick = f.controllo<ui::LegacyCombo>(QStringLiteral("ComboMatNormaleSEA2(1)"));
    // The entry is looked up by name, so the test does not depend on its position in the list.
    // Each check on leaf 2 has a partner on leaf 1, which would catch a handler that wrote to both
    // or to the wrong one.
    pick->setListIndex(pick->findText(QStringLiteral("Cartongesso")));
    EXPECT_EQ(f.st.sets.StratiSEA2.row(2).NomeMateriale, QStringLiteral("Cartongesso"));
    EXPECT_NE(f.st.sets.StratiSEA1.row(2).NomeMateriale, QStringLiteral("Cartongesso"));
    EXPECT_EQ(f.controllo<QLineEdit>(QStringLiteral("TextSpessoreMatSEA2(1)"))->text(),
              QStringLiteral("12,5"));
    EXPECT_NE(f.controllo<QLineEdit>(QStringLiteral("TextSpessoreMatSEA1(1)"))->text(),
              QStringLiteral("12,5"));

    // click() goes through the box's own signals as a user's click does, and the handler then
    // enables the combo of that row in leaf 2 alone.
    f.controllo<QCheckBox>(QStringLiteral("ChecklMatSmorzanteSEA2(2)"))->click();
    EXPECT_TRUE(f.controllo<ui::LegacyCombo>(QStringLiteral("ComboMatSmorzanteSEA2(2)"))->isEnabled());
    EXPECT_FALSE(f.controllo<ui::LegacyCombo>(QStringLiteral("ComboMatSmorzanteSEA1(2)"))->isEnabled());

    // A thickness written into box 2 must arrive in row 3 of the leaf 2 damping set as the number
    // 8.
    f.controllo<QLineEdit>(QStringLiteral("TextSpessoreMatSmorzanteSEA2(2)"))->setText(QStringLiteral("8"));
    EXPECT_DOUBLE_EQ(f.st.sets.StratiSmorzantiSEA2.row(3).Spessore, 8.0);
    EXPECT_NE(f.st.sets.StratiSmorzantiSEA1.row(3).Spessore, 8.0);
}

TEST_F(PanelsTest, SeaThicknessIsCheckedWhenTypingEnds) {
    Form1& f = *form;
    QLineEdit* box = f.controllo<QLineEdit>(QStringLiteral("TextSpessoreMatSEA1(0)"));
    box->clear();
    // The first key leaves "0" in the box, which is not a usable thickness yet. A check at each
    // key would replace it and the rest of the number would be added to the wrong start.
    type(box, QStringLiteral("0,5"));
    EXPECT_EQ(box->text(), QStringLiteral("0,5")); // not "10" after the first key
    // Return ends the typing, and that is when the value is checked. "0,5" passes and is stored;
    // the cast through float in the expected value changes nothing, since 0.5 is exact in both
    // types.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(box, &enter);
    EXPECT_EQ(box->text(), QStringLiteral("0,5"));
    EXPECT_DOUBLE_EQ(f.st.sets.StratiSEA1.row(1).Spessore, static_cast<double>(0.5f));
    // Whatever is written, the box shows it: a "0" or a lone separator leaves
    // no thickness behind, never a "10" or "1" in its place.
    box->setText(QStringLiteral("0"));
    EXPECT_EQ(box->text(), QStringLiteral("0"));
    EXPECT_DOUBLE_EQ(f.st.sets.StratiSEA1.row(1).Spessore, 0.0);
    box->setText(QStringLiteral(","));
    EXPECT_EQ(box->text(), QStringLiteral(","));
    box->clear();
    // The same zero is now typed and closed with Return, so the check at the end of typing is
    // covered as well as the change of text.
    type(box, QStringLiteral("0"));
    QApplication::sendEvent(box, &enter);
    EXPECT_EQ(box->text(), QStringLiteral("0"));
    EXPECT_DOUBLE_EQ(f.st.sets.StratiSEA1.row(1).Spessore, 0.0);
}

TEST_F(PanelsTest, SeaCavityDepthRaisedToItsLayers) {
    Form1& f = *form;
    // Kind 2 uses one fibrous and one mass layer with a line between them, so row 0 of each shows
    // and mass row 1 stays hidden.
    f.controllo<ui::LegacyCombo>(QStringLiteral("ComboTipoIntercSEA"))->setListIndex(2); // "Fibroso+ Massa"
    EXPECT_FALSE(f.controllo<ui::LegacyCombo>(QStringLiteral("ComboMatFibraIntercSEA(0)"))->isHidden());
    EXPECT_FALSE(f.controllo<ui::LegacyCombo>(QStringLiteral("ComboMatMassaIntercSEA(0)"))->isHidden());
    EXPECT_TRUE(f.controllo<ui::LegacyCombo>(QStringLiteral("ComboMatMassaIntercSEA(1)"))->isHidden());
    EXPECT_FALSE(f.controllo<QFrame>(QStringLiteral("LineMassaIntercSea(0)"))->isHidden());
    f.controllo<QLineEdit>(QStringLiteral("TextSpessoreMatFibraIntercSEA(0)"))->setText(QStringLiteral("40"));
    f.controllo<QLineEdit>(QStringLiteral("TextSpessoreMatMassaIntercSEA(0)"))->setText(QStringLiteral("12"));
    f.controllo<QLineEdit>(QStringLiteral("TextSpessoreMatSmorzIntercSEA(0)"))->setText(QStringLiteral("10"));
    // The depth is written last, after the layers, because a change of a layer would raise it
    // again. 30 is less than the 40 + 12 of the two layers, so the test has a depth that is really
    // too small.
    f.controllo<QLineEdit>(QStringLiteral("TextSpessoreIntercSEA"))->setText(QStringLiteral("30"));
    // A depth typed stays as typed, also when left (fault mended: 30 became 52 without a
    // word); the calculation refuses it by name. A change of the layers raises it: 40 + 12 + 10.
    fixture::Form1Page(f).leaveSeaCavityDepth();
    EXPECT_EQ(f.controllo<QLineEdit>(QStringLiteral("TextSpessoreIntercSEA"))->text(), QStringLiteral("30"));
    // Ticking the box adds the damping layer to the sum, which brings the depth from 30 to 62.
    // Until then its 10 mm did not count.
    f.controllo<QCheckBox>(QStringLiteral("ChecklMatSmorzanteIntercSEA(0)"))->setChecked(true);
    EXPECT_TRUE(f.controllo<ui::LegacyCombo>(QStringLiteral("ComboMatSmorzIntercSEA(0)"))->isEnabled());
    EXPECT_EQ(f.controllo<QLineEdit>(QStringLiteral("TextSpessoreIntercSEA"))->text(), QStringLiteral("62"));
    // A wider cavity is kept.
    f.controllo<QLineEdit>(QStringLiteral("TextSpessoreIntercSEA"))->setText(QStringLiteral("100"));
    // The depth of 100 exceeds the 62 needed and is kept, yet leaving the box still clears the
    // flag: the earlier result is no longer taken as valid.
    f.st.ProgettoSalvato = true;
    fixture::Form1Page(f).leaveSeaCavityDepth();
    EXPECT_EQ(f.controllo<QLineEdit>(QStringLiteral("TextSpessoreIntercSEA"))->text(), QStringLiteral("100"));
    EXPECT_FALSE(f.st.ProgettoSalvato);
    // Kind 3 places mass row 0 at the top; kind 6 hides the thickness heading.
    f.controllo<ui::LegacyCombo>(QStringLiteral("ComboTipoIntercSEA"))->setListIndex(3);
    EXPECT_EQ(f.controllo<QLabel>(QStringLiteral("LabelMatMassaIntercSEA(0)"))->y(), services::twips(1080));
    EXPECT_EQ(f.controllo<QLabel>(QStringLiteral("LabelMatFibraIntercSEA(0)"))->y(), services::twips(2280));
    EXPECT_FALSE(f.controllo<QLabel>(QStringLiteral("LabelSpessoreMatSEA1(2)"))->isHidden());
    // Kind 6 uses all three fibrous rows and both mass rows. Their sum is more than the 100 of
    // before, so changing the kind raises the depth at once.
    f.controllo<ui::LegacyCombo>(QStringLiteral("ComboTipoIntercSEA"))->setListIndex(6);
    EXPECT_TRUE(f.controllo<QLabel>(QStringLiteral("LabelSpessoreMatSEA1(2)"))->isHidden());
    // Five layers and one damping layer: 40 + 12 + 10 + 40 + 120 + 40 from the start-up rows.
    EXPECT_EQ(f.controllo<QLineEdit>(QStringLiteral("TextSpessoreIntercSEA"))->text(), QStringLiteral("262"));
    // An empty counted box stops the rule; the damping thickness is still stored.
    f.controllo<QLineEdit>(QStringLiteral("TextSpessoreMatFibraIntercSEA(1)"))->setText(QString());
    f.controllo<QLineEdit>(QStringLiteral("TextSpessoreMatSmorzIntercSEA(0)"))->setText(QStringLiteral("20"));
    EXPECT_DOUBLE_EQ(f.st.sets.StratiSmorzantiIntercSEA.row(1).Spessore, 20.0);
    EXPECT_EQ(f.controllo<QLineEdit>(QStringLiteral("TextSpessoreIntercSEA"))->text(), QStringLiteral("262"));
}

TEST_F(PanelsTest, MaterialListShowsTheClickedMaterial) {
    FormSceltaMateriali* w = form->formSceltaMateriali();
    // Reads the value label with the given index. They are read afresh at each call, because every
    // click on a node rewrites them.
    auto caratteristica = [w](int i) { return fixture::controlloDi<QLabel>(*w, "ValMateriale", i)->text(); };
    // A structural material fills labels 0 to 3 and leaves 4 empty. Numbers have one decimal, with
    // the comma and the thousands point of the locale, as in "1.800,0".
    w->TreeView1_NodeClick(w->node(QStringLiteral("MSMattone pieno")));
    EXPECT_EQ(caratteristica(0), QStringLiteral("Mattone pieno"));
    EXPECT_EQ(caratteristica(1), QStringLiteral("120,0"));
    EXPECT_EQ(caratteristica(2), QStringLiteral("1.800,0"));
    EXPECT_EQ(caratteristica(3), QStringLiteral("15,0"));
    EXPECT_TRUE(caratteristica(4).isEmpty());
    w->TreeView1_NodeClick(w->node(QStringLiteral("Materiali fibrosi"))); // a root changes nothing
    EXPECT_EQ(caratteristica(0), QStringLiteral("Mattone pieno"));
    // A resilient material fills label 4, whose caption is the dynamic stiffness, and label 3 has
    // to be emptied: otherwise the 15,0 of the brick would seem to belong to the rubber.
    w->TreeView1_NodeClick(w->node(QStringLiteral("MRGomma granulare")));
    EXPECT_EQ(caratteristica(4), QStringLiteral("40,0"));
    EXPECT_TRUE(caratteristica(3).isEmpty());
    EXPECT_EQ(fixture::controlloDi<QLabel>(*w, "LabelCarattMat", 4)->text(),
              form->st.Messaggi(vorn::riga::kRigiditaDinamicaSMN));
    // Its drags carry the suite's own format only.
    EXPECT_EQ(fixture::controlloDi<MaterialTree>(*w, "TreeView1")->mimeTypes(),
              QStringList{kMaterialNodeMime});
    form->mnuDatabaseVediMateriali_Click();
    EXPECT_TRUE(w->isVisible());
    // The menu entry must bring back a list that is already open but minimised. Asking again for a
    // visible window would not by itself undo that state.
    w->showMinimized();
    form->mnuDatabaseVediMateriali_Click();
    EXPECT_FALSE(w->windowState() & Qt::WindowMinimized);
    screenshot(w, QStringLiteral("lista_materiali.png"));
    // The list refuses to be closed on its own and stays until the main form goes. Other steps
    // reach its nodes through the form, so it has to remain there.
    w->close();
    EXPECT_TRUE(w->isVisible()); // its close box does nothing
}

TEST_F(PanelsTest, ExitAsksAboutUnsavedChanges) {
    Form1& f = *form;
    f.show();
    f.st.ProgettoSalvato = false;
    f.mnuDatabaseVediMateriali_Click();
    // Cancel must stop the exit completely: close() returns false, the material list stays open,
    // and the question has been asked exactly once.
    answer = ui::MsgResult::Cancel;
    EXPECT_FALSE(f.close());
    EXPECT_TRUE(f.formSceltaMateriali()->isVisible());
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0], f.st.Messaggi(vorn::riga::kSalvareModificheProgettoCorrente));
    // Yes with a save that does not complete keeps the program open.
    answer = ui::MsgResult::Yes;
    // An empty name is how the file dialog reports that it was cancelled. The save then has not
    // happened, so leaving now would lose the changes although the user answered Yes.
    services->onProjectFile = [](bool) { return QString(); }; // the save dialog is cancelled
    EXPECT_FALSE(f.close());
    EXPECT_TRUE(f.isVisible());
    // No gives the changes up on purpose, so the form closes. This time it goes through the menu's
    // exit handler, which has to lead to the same end as close().
    answer = ui::MsgResult::No;
    f.esci_Click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_FALSE(f.formSceltaMateriali()->isVisible()); // the material list goes with it
}

TEST_F(PanelsTest, ExitWithoutChangesAsksNothing) {
    form->show();
    // With the flag set there is nothing to lose, so the form closes without a single message box.
    form->st.ProgettoSalvato = true;
    EXPECT_TRUE(form->close());
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(PanelsTest, MenusReportWhatIsMissingWithoutEnding) {
    Form1& f = *form;
    int started = 0;
    services->onStartProgram = [&started](const QString&) { return ++started > 0; };
    f.menu.at(QStringLiteral("ges_database"))->trigger(); // no Ondaret beside the tests
    EXPECT_EQ(started, 0);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].contains(QStringLiteral("Ondaret")));
    int opened = 0;
    services->onOpenDocument = [&opened](const QString&) { return ++opened > 0; };
    // The manual follows the same course: it is not there, so nothing is opened and the message
    // names it.
    f.menu.at(QStringLiteral("tutorial"))->trigger();
    EXPECT_EQ(opened, 0);
    EXPECT_TRUE(boxes.last().contains(QStringLiteral("Manuale")));
    // From the menu there is no row waiting for a material, and the destination says "menu". The
    // button of a layer replaces it with that layer's slot, and the main window stays usable in
    // both cases.
    f.menu.at(QStringLiteral("DB_risultati"))->trigger();
    EXPECT_EQ(f.st.DestinazioneMateriale, QStringLiteral("menu"));
    EXPECT_TRUE(f.isEnabled());
    fixture::Form1Page(f).layerMaterialButton(2, 4)->click();
    EXPECT_EQ(f.st.DestinazioneMateriale, QStringLiteral("Parete 2"));
    EXPECT_TRUE(f.isEnabled());
}

TEST_F(PanelsTest, TabChangeShowsRowsFromTheirFirstCharacter) {
    Form1& f = *form;
    fixture::Form1Page(f).showTab(6);
    // The cursor is moved and the text selected so that the row starts out in the state that the
    // tab change has to undo. A long name would otherwise appear scrolled, without its beginning.
    f.controllo<ui::LegacyCombo>(QStringLiteral("ComboMatNormaleSEA1(0)"))->lineEdit()->setCursorPosition(5);
    f.controllo<ui::LegacyCombo>(QStringLiteral("ComboMatNormaleSEA1(0)"))->lineEdit()->selectAll();
    // The page must be left and entered again, since the reset happens on a change of tab and
    // asking for the tab already on show changes nothing.
    fixture::Form1Page(f).showTab(0);
    fixture::Form1Page(f).showTab(6);
    EXPECT_EQ(
        f.controllo<ui::LegacyCombo>(QStringLiteral("ComboMatNormaleSEA1(0)"))->lineEdit()->cursorPosition(),
        0);
    EXPECT_FALSE(f.controllo<ui::LegacyCombo>(QStringLiteral("ComboMatNormaleSEA1(0)"))
                     ->lineEdit()
                     ->hasSelectedText());
}

TEST_F(PanelsTest, EveryPanelShowsItsPageWithNoTextCut) {
    Form1& f = *form;
    // The form is put in a state with as many controls on show as possible: the fullest cavity
    // kind, three layers in leaf 1, an enabled damping row and three components. Hidden labels are
    // not measured, so what is not shown here would go unchecked.
    f.controllo<ui::LegacyCombo>(QStringLiteral("ComboTipoIntercSEA"))->setListIndex(6);
    f.controllo<ui::LegacyCombo>(QStringLiteral("ComboMatSEA1"))->setListIndex(2);
    f.controllo<QCheckBox>(QStringLiteral("ChecklMatSmorzanteSEA1(1)"))->setChecked(true);
    fixture::Form1Page composta(f);
    composta.pickComponentCount(2);
    composta.typeBaseArea(QStringLiteral("10"));
    // Shown by hand so that its text is measured with the others.
    f.controllo<QLabel>(QStringLiteral("Label19"))->show();
    // The names stand in the order of the tab pages, since the loop below uses one index for both.
    // A page inserted in the middle needs its name at the same place.
    const QStringList names{
        QStringLiteral("parete1"),     QStringLiteral("parete2"),     QStringLiteral("intercapedine"),
        QStringLiteral("resilienti"),  QStringLiteral("parete_base"), QStringLiteral("componenti"),
        QStringLiteral("parete1_sea"), QStringLiteral("parete2_sea"), QStringLiteral("intercapedine_sea")};
    // Texts are measured at the form's own preferred size; a larger window could hide a label that
    // is too narrow.
    f.resize(f.sizeHint());
    // The page asked for is the one on show, and every text on it fits its box.
    auto shows = [&f](int page, const QString& picture) {
        // The page is compared by pointer with the one the tab widget has current, so a wrong
        // index shows up before any text is measured. The cut texts are joined into the message,
        // which tells which caption to widen.
        fixture::Form1Page(f).showTab(page);
        const QWidget* p = fixture::Form1Page(f).tabPage(page);
        EXPECT_EQ(fixture::Form1Page(f).currentTabPage(), p) << picture.toStdString();
        EXPECT_TRUE(p->isVisibleTo(fixture::Form1Page(f).tabs())) << picture.toStdString();
        const QStringList cut = cutTexts(p);
        EXPECT_TRUE(cut.isEmpty()) << picture.toStdString() << ": "
                                   << cut.join(QStringLiteral(" | ")).toStdString();
        screenshot(&f, picture);
    };
    for (int i = 0; i < 9; ++i)
        shows(i, QStringLiteral("panel_%1.png").arg(names[i]));
    // Kind 3 and the band values lay the same pages out differently, so those pages are measured a
    // second time in each arrangement.
    f.controllo<ui::LegacyCombo>(QStringLiteral("ComboTipoIntercSEA"))->setListIndex(3);
    f.controllo<QCheckBox>(QStringLiteral("ChecklMatSmorzanteIntercSEA(1)"))->setChecked(true);
    shows(8, QStringLiteral("panel_intercapedine_sea_3.png"));
    composta.useSingleNumbersForComponents(false);
    shows(5, QStringLiteral("panel_componenti_spettri.png"));
    shows(4, QStringLiteral("panel_parete_base_spettro.png"));
    // An SEA double wall as its type menu lays it out.
    f.TIPO_PARETE_SEA_Click(0);
    shows(8, QStringLiteral("sea_doppia_intercapedine.png"));
    shows(6, QStringLiteral("sea_doppia_parete1.png"));
}

TEST_F(PanelsTest, OndaretAndTheManualStartFromTheProgramFolder) {
    Form1& f = *form;
    QDir bin(data->programFolder());
    // Creates the program folder itself if it is not there, because QFile::open does not create
    // missing directories.
    bin.mkpath(QStringLiteral("."));
    QFile program(bin.filePath(QStringLiteral("ondaret")));
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    program.close();
    // The file is empty, but it is given the right to be executed so that it can pass for a
    // program.
    program.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    QFile manual(bin.filePath(QStringLiteral("ZUMAROpro - Manuale d'uso.pdf")));
    ASSERT_TRUE(manual.open(QIODevice::WriteOnly));
    manual.close();
    QStringList started, opened;
    // The paths are recorded instead of being started, and true is returned as a successful start
    // would. Both lists are compared whole, so a second call would fail the test as surely as a
    // wrong path.
    services->onStartProgram = [&started](const QString& p) {
        started << p;
        return true;
    };
    services->onOpenDocument = [&opened](const QString& p) {
        opened << p;
        return true;
    };
    f.ges_database_Click();
    f.tutorial_Click();
    // The handlers must pass absolute paths, which do not depend on the working directory the
    // program was started from.
    EXPECT_EQ(started, QStringList{QFileInfo(program).absoluteFilePath()});
    EXPECT_EQ(opened, QStringList{QFileInfo(manual).absoluteFilePath()});
    EXPECT_TRUE(boxes.isEmpty());
    // A start that fails is reported, and the program goes on.
    services->onStartProgram = [](const QString&) { return false; };
    f.ges_database_Click();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].contains(QStringLiteral("Ondaret")));
}

TEST_F(PanelsTest, EveryRowTakesDropsOfItsOwnFamilyOnly) {
    Form1& f = *form;
    using T = Form1::DropTarget;
    // One line of the table: the target, how many rows its array has, and the one family it
    // accepts.
    struct Target {
        T target;
        int rows;
        char family; // S structural, F fibrous, R resilient
    };
    const std::vector<Target> targets{{T::Combo3, 10, 'S'},
                                      {T::Combo4, 10, 'S'},
                                      {T::Combo11, 10, 'R'},
                                      {T::Combo9, 7, 'F'},
                                      {T::ComboMatNormaleSEA1, 3, 'S'},
                                      {T::ComboMatNormaleSEA2, 3, 'S'},
                                      {T::ComboMatSmorzanteSEA1, 6, 'S'},
                                      {T::ComboMatSmorzanteSEA2, 6, 'S'},
                                      {T::ComboMatMassaIntercSEA, 2, 'S'},
                                      {T::ComboMatSmorzIntercSEA, 2, 'S'},
                                      {T::ComboMatFibraIntercSEA, 3, 'F'}};
    const std::vector<std::pair<char, QString>> nodes{{'S', QStringLiteral("MSCartongesso")},
                                                      {'F', QStringLiteral("MFPolistirene")},
                                                      {'R', QStringLiteral("MRSughero")}};
    // Finds the box that belongs to a target and index, so that the loop can compare its text
    // before and after the drop. A new target needs its own case here; without one the result is a
    // null pointer, which the loop dereferences.
    auto comboOf = [&f](T t, int i) -> QComboBox* {
        switch (t) {
        case T::Combo3:
            return fixture::Form1Page(f).layerMaterialBox(1, i);
        case T::Combo4:
            return fixture::Form1Page(f).layerMaterialBox(2, i);
        case T::Combo11:
            return fixture::Form1Page(f).layerMaterialBox(3, i);
        case T::Combo9:
            return f.controllo<ui::LegacyCombo>(nomeControllo("Combo9", i));
        case T::ComboMatNormaleSEA1:
            return f.controllo<ui::LegacyCombo>(nomeControllo("ComboMatNormaleSEA1", i));
        case T::ComboMatNormaleSEA2:
            return f.controllo<ui::LegacyCombo>(nomeControllo("ComboMatNormaleSEA2", i));
        case T::ComboMatSmorzanteSEA1:
            return f.controllo<ui::LegacyCombo>(nomeControllo("ComboMatSmorzanteSEA1", i));
        case T::ComboMatSmorzanteSEA2:
            return f.controllo<ui::LegacyCombo>(nomeControllo("ComboMatSmorzanteSEA2", i));
        case T::ComboMatMassaIntercSEA:
            return f.controllo<ui::LegacyCombo>(nomeControllo("ComboMatMassaIntercSEA", i));
        case T::ComboMatSmorzIntercSEA:
            return f.controllo<ui::LegacyCombo>(nomeControllo("ComboMatSmorzIntercSEA", i));
        case T::ComboMatFibraIntercSEA:
            return f.controllo<ui::LegacyCombo>(nomeControllo("ComboMatFibraIntercSEA", i));
        }
        return nullptr;
    };
    // Eleven targets with three families make 33 drops, of which one in three must be taken.
    // Printing the target's number and the family in the message tells which combination failed.
    for (const auto& t : targets)
        for (const auto& [family, key] : nodes) {
            // The last row is used because it is the one a wrong array size would miss: for
            // Combo9, with 7 rows, that is index 6.
            const int row = t.rows - 1;
            QComboBox* c = comboOf(t.target, row);
            // The text is read again before each drop, since an accepted drop earlier in the loop
            // has changed the box.
            const QString before = c->currentText();
            selectNode(key);
            f.materialDragDrop(t.target, row, treeDrag().get());
            // The first two characters are the family prefix: "MRSughero" leaves "Sughero", the
            // name the box has to show.
            const QString name = key.mid(2);
            if (family == t.family)
                EXPECT_EQ(c->currentText(), name) << static_cast<int>(t.target);
            else
                EXPECT_EQ(c->currentText(), before) << static_cast<int>(t.target) << ' ' << family;
        }
    // A row index outside the array is ignored.
    f.materialDragDrop(T::ComboMatMassaIntercSEA, 2, treeDrag().get());
}

TEST_F(PanelsTest, ChooserButtonsNameTheirSlot) {
    Form1& f = *form;
    struct Case {
        QAbstractButton* button;
        const char* slot;
    };
    // The texts are the exact keys by which a chosen material finds its way back to a row's
    // family, so a changed spelling breaks more than a label.
    const std::vector<Case> cases{
        {fixture::Form1Page(f).layerMaterialButton(1, 0), "Parete 1"},
        {fixture::Form1Page(f).layerMaterialButton(2, 4), "Parete 2"},
        {f.controllo<QPushButton>(QStringLiteral("Command13(2)")), "Intercapedine"},
        {fixture::Form1Page(f).layerMaterialButton(3, 1), "Mat. resiliente"},
        {f.controllo<QPushButton>(QStringLiteral("CommandMatSmorzIntercSEA(1)")),
         "Intercapedine smorzante SEA"},
        {f.controllo<QPushButton>(QStringLiteral("CommandMatSEA1(0)")), "Parete 1 normale SEA"},
        {f.controllo<QPushButton>(QStringLiteral("CommandMatSEA2(2)")), "Parete 2 normale SEA"},
        {f.controllo<QPushButton>(QStringLiteral("CommandMatSmorzanteSEA1(5)")), "Parete 1 smorzante SEA"},
        {f.controllo<QPushButton>(QStringLiteral("CommandMatSmorzanteSEA2(0)")), "Parete 2 smorzante SEA"},
        {f.controllo<QPushButton>(QStringLiteral("CommandMatMassaIntercSEA(0)")), "Intercapedine massa SEA"},
        {f.controllo<QPushButton>(QStringLiteral("CommandMatFibraIntercSEA(1)")), "Intercapedine fibra SEA"}};
    for (const auto& c : cases) {
        // Cleared on each round, because the button before has already set it and the check would
        // otherwise prove nothing.
        f.st.DatiModificati = false;
        // A disabled button ignores click(), so the damping buttons would leave the previous slot
        // in place.
        c.button->setEnabled(true); // damping rows start disabled
        c.button->click();
        EXPECT_EQ(f.st.DestinazioneMateriale, QString::fromUtf8(c.slot));
        EXPECT_TRUE(f.st.DatiModificati);
        EXPECT_TRUE(f.isEnabled());
        // The material window shows the slot's table, its options off, "Seleziona" on.
        Form2* w = f.form2IfLoaded();
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->isVisible());
        // The expected table is worked out from the slot that the button has just written. This
        // ties the two together: slot to family, family to table, and the window must be showing
        // that table. The slot has to be a known one, since its family is dereferenced.
        EXPECT_EQ(w->tabellaLegata(),
                  materiali::tabella(*materiali::famigliaDelSlot(f.st.DestinazioneMateriale)));
        EXPECT_FALSE(fixture::controlloDi<QRadioButton>(*w, "Option1", 0)->isEnabled());
        EXPECT_TRUE(fixture::controlloDi<QPushButton>(*w, "CmdSeleziona")->isEnabled());
    }
    // A box raised by any of the buttons would be listed here with its text.
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(u'|').toStdString();
}

TEST_F(PanelsTest, VKeyReleasedInTheFocusedRowRunsTheLookupOnce) {
    Form1& f = *form;
    f.show();
    f.TIPO_PARETE_SINGOLA_Click(0); // the input tabs show once a type is chosen
    fixture::Form1Page(f).showTab(0);
    ui::LegacyCombo* row = fixture::Form1Page(f).layerMaterialBox(1, 0);
    // Focus is given and the events are processed before asking who holds it, because the widget
    // that receives the keys may be the edit field inside the combo and not the combo itself.
    row->setFocus();
    QApplication::processEvents();
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    // One direct lookup of a new material: the new thickness and the row's own totals.
    row->setText(QStringLiteral("Calcestruzzo"));
    // One lookup may run the thickness calculation more than once, so the number is measured with
    // a direct call instead of being fixed in the test. The key must then cost exactly the same; a
    // key handled both by the edit field and by the combo would cost more.
    int before = form->calcoloSpessoreRuns;
    f.Combo3_Click(0);
    const int oneLookup = form->calcoloSpessoreRuns - before;
    // The same through the key, with another material.
    row->setText(QStringLiteral("Intonaco"));
    before = form->calcoloSpessoreRuns;
    QKeyEvent v(QEvent::KeyRelease, Qt::Key_V, Qt::NoModifier, QStringLiteral("v"));
    QApplication::sendEvent(focus, &v);
    EXPECT_EQ(f.st.sets.StratiParete1.row(1).NomeMateriale, QStringLiteral("Intonaco"));
    EXPECT_EQ(form->calcoloSpessoreRuns - before, oneLookup) << focus->metaObject()->className();
}

TEST_F(PanelsTest, KeywordCombosTakeNoKeysAndAMissingDatabaseIsReported) {
    Form1& f = *form;
    const fixture::Form1Page page(f);
    // A keyword must be one of the list, so the edit fields are read-only and a choice can only be
    // made from the entries.
    for (QComboBox* c :
         {static_cast<QComboBox*>(page.keywordList(1)), static_cast<QComboBox*>(page.keywordList(3)),
          static_cast<QComboBox*>(f.controllo<ui::LegacyCombo>(QStringLiteral("Combo19")))})
        EXPECT_TRUE(c->lineEdit()->isReadOnly());
    const QString before = fixture::Form1Page(f).layerMaterialBox(1, 0)->text();
    // Asserted, because with the file still there the pick would succeed and the message expected
    // below would not come.
    ASSERT_TRUE(QFile::remove(QDir(data->path()).filePath(QStringLiteral("Databases/Database/Database.db"))));
    // Picks read the catalogue the start filled: it reads the file again only on a new source.
    f.st.catalogoMateriali.impostaLettore(
        materiali::lettoreDatabase(ZumaroCommonModule::PercorsoMateriali()));
    // The pick must report the missing database in one message and leave the rows as they were,
    // instead of emptying them.
    page.keywordList(1)->setListIndex(0);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].contains(QStringLiteral("database dei materiali")));
    EXPECT_EQ(fixture::Form1Page(f).layerMaterialBox(1, 0)->text(), before);
}

TEST_F(PanelsTest, MaterialListStretchesOnlyBeyondItsDesignSize) {
    FormSceltaMateriali* w = form->formSceltaMateriali();
    const auto* albero = fixture::controlloDi<QTreeWidget>(*w, "TreeView1");
    w->show();
    // At the design size, the tree has its design measures. This is the base from which the growth
    // is counted.
    w->resize(services::twips(5640), services::twips(4785));
    EXPECT_EQ(albero->width(), services::twips(5415));
    EXPECT_EQ(albero->height(), services::twips(2655));
    // The window grows by 1500 twips each way and the tree by the same amount: from 5415 to 6915
    // in width and from 2655 to 4155 in height. The frame follows in width.
    w->resize(services::twips(5640 + 1500), services::twips(4785 + 1500));
    EXPECT_EQ(albero->width(), services::twips(5415 + 1500));
    EXPECT_EQ(fixture::controlloDi<QWidget>(*w, "Frame1")->width(), services::twips(5415 + 1500));
    EXPECT_EQ(albero->height(), services::twips(2655 + 1500));
}

TEST_F(PanelsTest, SeaSideCaptionsOfTheTypeMenusAreNotCutOff) {
    // The masonry and plasterboard SEA types write long side captions; each box must show
    // its whole caption and end before the damping combo of its row.
    Form1& f = *form;
    // The geometry is compared below, so the form is given its preferred size and shown first,
    // which lets the layout settle.
    f.resize(f.sizeHint());
    f.show();
    for (int type = 0; type < 2; ++type) {
        if (type == 0)
            f.TIPO_PARETE_DOPPIA_Click(4); // "Laterizio SEA": messages 157/158
        else
            f.TIPO_PARETE_SEA_Click(0); // "Cartongesso SEA puntuale": messages 173/174
        for (int leaf = 1; leaf <= 2; ++leaf) {
            const QString check = QStringLiteral("ChecklMatSmorzanteSEA%1(%2)");
            const QString combo = QStringLiteral("ComboMatSmorzanteSEA%1(%2)");
            // Six boxes per leaf, two for each of the three layers. Hidden rows are measured as
            // well, since they show as soon as the number of layers goes up.
            for (int j = 0; j < 6; ++j) {
                const auto* box = f.controllo<QCheckBox>(check.arg(leaf).arg(j));
                const QString caption = box->text();
                EXPECT_TRUE(caption.contains(QStringLiteral("lato"))) << caption.toStdString();
                // Two separate conditions: the box is wide enough for its caption, and it ends
                // before the combo begins. Widening a box to meet the first can break the second.
                EXPECT_GE(box->width(), box->sizeHint().width())
                    << type << " leaf " << leaf << " box " << j << ": " << caption.toStdString();
                EXPECT_LT(box->geometry().right(),
                          f.controllo<ui::LegacyCombo>(combo.arg(leaf).arg(j))->geometry().left());
            }
        }
    }
}

TEST_F(PanelsTest, ConnectionCaptionsFitBesideTheSpacingBox) {
    // Both plasterboard SEA types caption the spacing label from the message table.
    Form1& f = *form;
    for (int row = 0; row < 2; ++row) {
        f.TIPO_PARETE_SEA_Click(row);
        // The label must hold its whole text and still end left of Text8, the box it describes.
        // Its neighbour with index 0 is checked for width alone.
        QLabel* l = f.controllo<QLabel>(QStringLiteral("LabelTipoCollegamento(1)"));
        EXPECT_GE(l->width(), l->sizeHint().width()) << l->text().toStdString();
        EXPECT_LT(l->geometry().right(), f.controllo<QLineEdit>(QStringLiteral("Text8"))->geometry().left());
        QLabel* k = f.controllo<QLabel>(QStringLiteral("LabelTipoCollegamento(0)"));
        EXPECT_GE(k->width(), k->sizeHint().width()) << k->text().toStdString();
    }
}

TEST_F(PanelsTest, CavityCaptionsAreNotCutOff) {
    // The double-wall types that read Text31 caption the fibrous fill option with its unit;
    // the SEA cavity page labels its depth with message 85.
    Form1& f = *form;
    // The caption is passed along only to name the label in the failure message.
    auto whole = [](QWidget* w, const QString& text) {
        EXPECT_GE(w->width(), w->sizeHint().width()) << text.toStdString();
    };
    for (int index : {0, 1}) {
        f.TIPO_PARETE_DOPPIA_CARTONGESSO_Click(index);
        whole(f.controllo<QLabel>(QStringLiteral("LabelItercapedine(1)")),
              f.controllo<QLabel>(QStringLiteral("LabelItercapedine(1)"))->text());
        EXPECT_TRUE(f.controllo<QLabel>(QStringLiteral("LabelItercapedine(1)"))
                        ->text()
                        .endsWith(QStringLiteral("s(mm):")));
        // The width check alone would pass for a label that runs under its box, so the edges are
        // compared too.
        EXPECT_LT(f.controllo<QLabel>(QStringLiteral("LabelItercapedine(1)"))->geometry().right(),
                  f.controllo<QLineEdit>(QStringLiteral("Text31"))->geometry().left());
    }
    f.TIPO_PARETE_SEA_Click(0);
    whole(f.controllo<QLabel>(QStringLiteral("LabelTipoIntSEA(1)")),
          f.controllo<QLabel>(QStringLiteral("LabelTipoIntSEA(1)"))->text());
    EXPECT_LT(f.controllo<QLabel>(QStringLiteral("LabelTipoIntSEA(1)"))->geometry().right(),
              f.controllo<QLineEdit>(QStringLiteral("TextSpessoreIntercSEA"))->geometry().left());
}

// Fault mended: the composite wall kept the connection frame of the type before ("Tipo
// collegamento: Pendino a molla"), and the lining on studs headed its spacing box "Tipo
// collegamento:" with no box to choose a type in.
TEST_F(PanelsTest, ConnectionFrameBelongsToTheTypeShown) {
    Form1& f = *form;
    f.mnuCalcoloControsoffittiScelta_Click(1); // SEA ceiling: the hanger's type in its box
    // Asserted first, because the frame must really be there before its disappearance can mean
    // something.
    ASSERT_TRUE(f.controllo<QWidget>(QStringLiteral("Frame3"))->isVisibleTo(&f));
    EXPECT_TRUE(f.controllo<ui::LegacyCombo>(QStringLiteral("ComboTipoAppendino"))->isVisibleTo(&f));
    EXPECT_EQ(f.controllo<QLabel>(QStringLiteral("LabelTipoCollegamento(0)"))->text(),
              f.st.Messaggi(vorn::riga::kTipoCollegamento));
    f.cal_facciata_Click();
    EXPECT_FALSE(f.controllo<QWidget>(QStringLiteral("Frame3"))->isVisibleTo(&f));
    // The ceiling type is chosen again so that the lining on studs also starts from a frame filled
    // in by another type. The combo must then go while the spacing box stays, with both captions
    // rewritten.
    f.mnuCalcoloControsoffittiScelta_Click(1);
    f.mnuCalcoloControplaccaggiScelta_Click(2); // lining on studs: their count per metre
    ASSERT_TRUE(f.controllo<QWidget>(QStringLiteral("Frame3"))->isVisibleTo(&f));
    EXPECT_FALSE(f.controllo<ui::LegacyCombo>(QStringLiteral("ComboTipoAppendino"))->isVisibleTo(&f));
    EXPECT_TRUE(f.controllo<QLineEdit>(QStringLiteral("Text8"))->isVisibleTo(&f));
    EXPECT_EQ(f.controllo<QLabel>(QStringLiteral("LabelTipoCollegamento(0)"))->text(),
              f.st.Messaggi(vorn::riga::kCollegamentoLineare2));
    EXPECT_EQ(f.controllo<QLabel>(QStringLiteral("LabelTipoCollegamento(1)"))->text(),
              f.st.Messaggi(vorn::riga::kMontantiMetro) + u':');
}

// The sides and the connection frame are the document's: an edit reaches it,
// and a value set there reaches the controls.
TEST_F(PanelsTest, TheSidesAndTheConnectionAreTheDocuments) {
    Form1& f = *form;
    fixture::Form1Page page(f);
    // From window to document: "4,5" is read with the decimal comma and arrives as the number 4.5.
    // The hanger's type is kept both as an index and as the text of that entry.
    page.typeWidth(QStringLiteral("4,5"));
    page.typeStudSpacing(QStringLiteral("45"));
    f.controllo<ui::LegacyCombo>(QStringLiteral("ComboTipoAppendino"))->setListIndex(1);
    const MisureElemento& misure = f.documentoElemento.misure();
    EXPECT_EQ(misure.larghezza, 4.5);
    EXPECT_EQ(misure.distanzaSupporti, 45.0);
    EXPECT_EQ(misure.tipoAppendino, 1);
    EXPECT_EQ(misure.testoAppendino,
              f.controllo<ui::LegacyCombo>(QStringLiteral("ComboTipoAppendino"))->itemText(1));

    // A copy is changed and handed back whole, so the fields not touched here, such as the width,
    // travel with it and must come out unchanged.
    MisureElemento nuove = misure;
    nuove.altezza = 2.7;
    nuove.tipoAppendino = 2;
    nuove.desolidarizza = true;
    f.documentoElemento.impostaMisure(nuove);
    EXPECT_EQ(page.heightShown(), QStringLiteral("2,7")); // in the window's language
    // From document to window: the index set there selects the entry, and the stored text follows
    // it to entry 2, although the copy handed in still carried the text of entry 1.
    EXPECT_EQ(f.controllo<ui::LegacyCombo>(QStringLiteral("ComboTipoAppendino"))->currentIndex(), 2);
    EXPECT_TRUE(f.controllo<QCheckBox>(QStringLiteral("CheckDesolidarizza"))->isChecked());
    EXPECT_EQ(page.widthShown(), QStringLiteral("4,5"));
    EXPECT_EQ(f.documentoElemento.misure().testoAppendino,
              f.controllo<ui::LegacyCombo>(QStringLiteral("ComboTipoAppendino"))->itemText(2));
}

// The totals are the document's: a value set there (a project read back) reaches
// their boxes, which the user cannot type in.
TEST_F(PanelsTest, TheTotalsShownAreTheDocuments) {
    Form1& f = *form;
    const fixture::Form1Page page(f);
    // The first number is the thickness, the second the surface mass. A whole number is shown
    // without decimals: 250.0 becomes "250", while 188.5 becomes "188,5".
    f.documentoElemento.impostaTotali({188.5, 250.0});
    EXPECT_EQ(page.totalThickness(), QStringLiteral("188,5"));
    EXPECT_EQ(page.surfaceMass(), QStringLiteral("250"));
    // Text typed here would differ from the document without reaching it, so both boxes are
    // read-only.
    for (const char* nome : {"Text3", "Text4"})
        EXPECT_TRUE(f.controllo<QLineEdit>(QString::fromLatin1(nome))->isReadOnly()) << nome;
}
