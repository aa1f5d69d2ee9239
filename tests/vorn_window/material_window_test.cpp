// The material window and its editors on the fixture's material database:
// picking a material into a layer row, adding, modifying and deleting with the
// element window's lists, keyword lists and tree kept current.

#include "controllo_per_nome.h"
#include "fixture.h"
#include "form1_page.h"
#include "platform/runtime/numbers.h"
#include "righe/vorn.h"
#include "tests/support/typing.h"
#include "vorn/rules/material_store.h"
#include "vorn/window/dialoghi/form2.h"
#include "vorn/window/dialoghi/form5.h"
#include "vorn/window/dialoghi/form6.h"
#include "vorn/window/dialoghi/form_scelta_materiali.h"
#include "vorn/window/finestra/form1.h"

#include "common/zumarocommonmodule.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTableView>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

using namespace vorn::window;

namespace {

// The windows' controls by their control names.
QLineEdit* casella(const QWidget& w, std::string_view nome, int indice = -1) {
    // The index picks one member of a control array, such as TextAlfa(3); the default -1 is passed
    // for a control that stands alone under its name.
    return fixture::controlloDi<QLineEdit>(w, nome, indice);
}
QLabel* etichetta(const QWidget& w, std::string_view nome) {
    return fixture::controlloDi<QLabel>(w, nome);
}
QTableView* griglia(const QWidget& w) {
    return fixture::controlloDi<QTableView>(w, "DataGrid1");
}
QRadioButton* opzione(const QWidget& w, int indice) {
    return fixture::controlloDi<QRadioButton>(w, "Option1", indice);
}
// The fibrous editor's 19 absorption boxes, band by band.
std::vector<QLineEdit*> caselleAlfa(const QWidget& e) {
    std::vector<QLineEdit*> v;
    v.reserve(19);
    // The position in the vector is the band index: element i is TextAlfa(i). The walk over the
    // number boxes relies on this when it pairs element i with the field "Alfa" followed by i.
    for (int i = 0; i < 19; ++i)
        v.push_back(casella(e, "TextAlfa", i));
    return v;
}

// Takes a copy of the entries in list order, so comparing two copies also notices a changed order,
// and a copy taken earlier is not touched by later list updates.
QStringList items(const QComboBox* c) {
    QStringList l;
    for (int i = 0; i < c->count(); ++i)
        l << c->itemText(i);
    return l;
}

// Loads the main form under an Italian default locale and opens the material window from it in two
// ways: from a layer row's button (open) or from the database command (menu). The windows delete
// themselves through posted events, so a test calls settle after an action that closes one, and
// only then checks that it is gone.
class MaterialWindow : public fixture::LoadedForm1 {
protected:
    void SetUp() override {
        previous = QLocale();
        // The locale has to be in place before the base class loads the form, because the tests
        // compare number texts with a decimal comma, such as "12,5". The old default is read first
        // so that TearDown can put it back.
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        LoadedForm1::SetUp();
    }
    void TearDown() override {
        // The base class takes the form down while the Italian locale still holds. The default
        // locale belongs to the whole process, so leaving it changed would reach the tests that
        // run afterwards.
        LoadedForm1::TearDown();
        QLocale::setDefault(previous);
    }
    // Runs the deletions the windows asked for.
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    // Calls the button's handler directly instead of clicking a widget. The row is the zero-based
    // index of the control, as in layerMaterialBox(2, 3), while the layer sets count from 1. The
    // check is an EXPECT because a fatal assertion needs a function that returns void.
    Form2& open(void (Form1::*button)(int), int row) {
        (form.get()->*button)(row);
        Form2* w = form->form2IfLoaded();
        EXPECT_NE(w, nullptr);
        return *w;
    }
    // Opens the window with no layer row behind it. Nothing can be picked in this state, so
    // Seleziona is expected to be disabled, and the tests that use it add, modify or delete.
    Form2& menu() {
        form->DB_base_Click();
        return *form->form2IfLoaded();
    }
    QLocale previous;
};

} // namespace

TEST_F(MaterialWindow, LayerButtonLocatesTheRowMaterialAndSelezionaCopiesAnother) {
    Form1& f = *form;
    // The name must be in the row's box before the window opens, since opening is what looks it
    // up: the window is then expected to stand on "Mattone pieno" with its thickness 120.
    fixture::Form1Page(f).layerMaterialBox(2, 3)->setText(QStringLiteral("Mattone pieno"));
    Form2& w = open(&Form1::Command7_Click, 3);
    EXPECT_EQ(f.st.DestinazioneMateriale, QStringLiteral("Parete 2"));
    // Text3 carries the zero-based row index that was handed to the button, so it shows 3 for the
    // fourth row.
    EXPECT_EQ(casella(w, "Text3")->text(), QStringLiteral("3"));
    EXPECT_EQ(casella(w, "Text1")->text(), QStringLiteral("Mattone pieno"));
    EXPECT_EQ(casella(w, "Text2")->text(), QStringLiteral("120"));
    EXPECT_EQ(griglia(w)->selectionModel()->selectedRows().size(), 1);
    // Rows sorted by name.
    EXPECT_EQ(griglia(w)->model()->index(0, 0).data().toString(), QStringLiteral("Blocco senza chiave"));
    fixture::screenshot(&w, QStringLiteral("form2_materiali.png"));

    // The search ignores case: "calcestruzzo" finds the record, and Text1 then shows the stored
    // spelling "Calcestruzzo".
    w.LocateRowInTheGrid(QStringLiteral("calcestruzzo"));
    EXPECT_EQ(casella(w, "Text1")->text(), QStringLiteral("Calcestruzzo"));
    EXPECT_EQ(casella(w, "Text2")->text(), QStringLiteral("200"));
    // Only a rise of this counter is checked, not by how much, so a pick may run the thickness
    // calculation more than once.
    const int before = form->calcoloSpessoreRuns;
    fixture::controlloDi<QPushButton>(w, "CmdSeleziona")->click();
    settle();
    EXPECT_EQ(f.form2IfLoaded(), nullptr);
    // Control index 3 is layer 4, because the sets count from 1. The reference is taken after the
    // pick, and the values below show that the whole record was copied, not just the name.
    const StratoMateriale& r = f.st.sets.StratiParete2.row(4);
    EXPECT_EQ(r.NomeMateriale, QStringLiteral("Calcestruzzo"));
    EXPECT_DOUBLE_EQ(r.Densita, 2300.0);
    EXPECT_DOUBLE_EQ(r.ModuloYoung, 30.0);
    EXPECT_DOUBLE_EQ(r.ResistenzaTermica, 0.125);
    EXPECT_DOUBLE_EQ(r.Spessore, 200.0);
    EXPECT_EQ(fixture::Form1Page(f).layerMaterialBox(2, 3)->text(), QStringLiteral("Calcestruzzo"));
    EXPECT_EQ(fixture::Form1Page(f).layerMaterialBox(2, 3)->toolTip(), QStringLiteral("Calcestruzzo"));
    EXPECT_EQ(fixture::Form1Page(f).layerThicknessBox(2, 3)->text(), QStringLiteral("200"));
    EXPECT_GT(form->calcoloSpessoreRuns, before);
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(u'|').toStdString();
}

TEST_F(MaterialWindow, SelectionIntoTheCavityAndSeaRows) {
    Form1& f = *form;
    // Fibrous SEA row: the 19 bands, a Null band read as -1.
    Form2& w = open(&Form1::CommandMatFibraIntercSEA_Click, 1);
    EXPECT_EQ(w.tabellaLegata(), QStringLiteral("Modulo_A2"));
    w.LocateRowInTheGrid(QStringLiteral("Fibra di poliestere"));
    EXPECT_EQ(casella(w, "Text2")->text(), QStringLiteral("50"));
    w.CmdSeleziona_Click();
    // The pick closes the window, so w is dead from here on. The resilient part below opens a new
    // window and binds a new reference.
    settle();
    const StratoFibrosoSEA& s = f.st.sets.StratiFibraIntercSEA.row(2);
    // The bands are compared as floats, hence the f on the literals: 0.7 as a float is not the
    // same number as 0.7 as a double. Index 3 is the fourth band, the one the editor shows as
    // TextAlfa(3).
    EXPECT_FLOAT_EQ(s.Assorbimento[3], -1.0f);
    EXPECT_FLOAT_EQ(s.Assorbimento[4], 0.7f);
    EXPECT_DOUBLE_EQ(s.ResistivitaFlusso, 8000.0);
    // Resilient row.
    Form2& r = open(&Form1::Command9_Click, 0);
    EXPECT_EQ(r.tabellaLegata(), QStringLiteral("Modulo_A3"));
    // The window opened for a resilient row has already chosen option 1, the same option that
    // switches to Modulo_A3 when it is clicked by hand.
    EXPECT_TRUE(opzione(r, 1)->isChecked());
    r.LocateRowInTheGrid(QStringLiteral("Sughero"));
    r.CmdSeleziona_Click();
    settle();
    EXPECT_DOUBLE_EQ(f.st.sets.StratiResilienti.row(1).RigidezzaDinamica, 30.0);
    EXPECT_EQ(fixture::Form1Page(f).layerMaterialBox(3, 0)->text(), QStringLiteral("Sughero"));
    EXPECT_EQ(fixture::Form1Page(f).layerThicknessBox(3, 0)->text(), QStringLiteral("20"));
}

// Each slot's last row takes a pick, into its own layer set; a row past the
// slot's control array is none of its rows and takes nothing. The row counts
// are the control arrays the layout gives each panel.
TEST_F(MaterialWindow, EachSlotTakesAPickInItsLastRowAndNothingPastIt) {
    Form1& f = *form;
    LayerSets& s = f.st.sets;
    // righe counts the rows, so the last control has index righe - 1 while the last layer has
    // number righe. For "Intercapedine" with 7 rows these are Combo9(6) and row(7).
    struct Caso {
        const char* slot;
        int righe;
        const char* materiale;
        QComboBox* ultima;                        // the row's material box
        // This is a function for two reasons: the sets do not all hold the same row type, and the
        // name has to be read afresh before and after each pick.
        std::function<QString(int n)> nomeStrato; // the set's name of layer n
    };
    // Each material must exist in the table its slot uses: "Calcestruzzo" for the structural
    // slots, "Sughero" for the resilient one and "Lana di roccia" for the fibrous ones. The
    // control index in each combo's name is the row count less one, so a changed layout needs both
    // numbers changed together.
    const std::vector<Caso> casi{
        {"Parete 1", 10, "Calcestruzzo", fixture::Form1Page(f).layerMaterialBox(1, 9),
         [&](int n) { return s.StratiParete1.row(n).NomeMateriale; }},
        {"Parete 2", 10, "Calcestruzzo", fixture::Form1Page(f).layerMaterialBox(2, 9),
         [&](int n) { return s.StratiParete2.row(n).NomeMateriale; }},
        {"Mat. resiliente", 10, "Sughero", fixture::Form1Page(f).layerMaterialBox(3, 9),
         [&](int n) { return s.StratiResilienti.row(n).NomeMateriale; }},
        {"Intercapedine", 7, "Lana di roccia", f.controllo<ui::LegacyCombo>(QStringLiteral("Combo9(6)")),
         [&](int n) { return s.StratiIntercapedine.row(n).NomeMateriale; }},
        {"Parete 1 normale SEA", 3, "Calcestruzzo",
         f.controllo<ui::LegacyCombo>(QStringLiteral("ComboMatNormaleSEA1(2)")),
         [&](int n) { return s.StratiSEA1.row(n).NomeMateriale; }},
        {"Parete 2 normale SEA", 3, "Calcestruzzo",
         f.controllo<ui::LegacyCombo>(QStringLiteral("ComboMatNormaleSEA2(2)")),
         [&](int n) { return s.StratiSEA2.row(n).NomeMateriale; }},
        {"Parete 1 smorzante SEA", 6, "Calcestruzzo",
         f.controllo<ui::LegacyCombo>(QStringLiteral("ComboMatSmorzanteSEA1(5)")),
         [&](int n) { return s.StratiSmorzantiSEA1.row(n).NomeMateriale; }},
        {"Parete 2 smorzante SEA", 6, "Calcestruzzo",
         f.controllo<ui::LegacyCombo>(QStringLiteral("ComboMatSmorzanteSEA2(5)")),
         [&](int n) { return s.StratiSmorzantiSEA2.row(n).NomeMateriale; }},
        {"Intercapedine massa SEA", 2, "Calcestruzzo",
         f.controllo<ui::LegacyCombo>(QStringLiteral("ComboMatMassaIntercSEA(1)")),
         [&](int n) { return s.StratiMassaIntercSEA.row(n).NomeMateriale; }},
        {"Intercapedine smorzante SEA", 2, "Calcestruzzo",
         f.controllo<ui::LegacyCombo>(QStringLiteral("ComboMatSmorzIntercSEA(1)")),
         [&](int n) { return s.StratiSmorzantiIntercSEA.row(n).NomeMateriale; }},
        {"Intercapedine fibra SEA", 3, "Lana di roccia",
         f.controllo<ui::LegacyCombo>(QStringLiteral("ComboMatFibraIntercSEA(2)")),
         [&](int n) { return s.StratiFibraIntercSEA.row(n).NomeMateriale; }},
    };
    FinestraPrincipale& principale = f;
    // Makes one pick from start to end. The slot is set first because apriPerSlot takes no
    // argument and goes by it. The row reaches the pick only through Text3, which is overwritten
    // last so that nothing the opening or the search puts there remains.
    auto scegli = [&](const QString& slot, int r, const QString& nome) {
        f.st.DestinazioneMateriale = slot;
        Form2* w = f.form2();
        w->apriPerSlot();
        w->LocateRowInTheGrid(nome);
        casella(*w, "Text3")->setText(QString::number(r));
        w->CmdSeleziona_Click();
        settle();
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.slot);
        const QString slot = QString::fromUtf8(c.slot), nome = QString::fromUtf8(c.materiale);
        // The pick into the last row is checked in three places that have to agree: the box on the
        // form, the form's own answer for that row, and the layer set.
        scegli(slot, c.righe - 1, nome);
        EXPECT_EQ(c.ultima->currentText(), nome);
        EXPECT_EQ(principale.materialeNellaRiga(slot, c.righe - 1), nome);
        EXPECT_EQ(c.nomeStrato(c.righe), nome);
        // With 10 rows the indexes 0 to 9 have an answer and 10 has none. Having no such row is
        // told by nullopt, which differs from a row whose name is empty.
        EXPECT_EQ(principale.materialeNellaRiga(slot, c.righe), std::nullopt);
        // Layer n is kept at position n - 1, since the layers count from 1 and the vector from 0.
        // All rows are compared after the second pick, so a write that lands in a neighbouring row
        // is noticed too.
        std::vector<QString> prima;
        for (int n = 1; n <= c.righe; ++n)
            prima.push_back(c.nomeStrato(n));
        scegli(slot, c.righe, QStringLiteral("Calcestruzzo"));
        for (int n = 1; n <= c.righe; ++n)
            EXPECT_EQ(c.nomeStrato(n), prima[static_cast<std::size_t>(n - 1)]) << n;
        // A pick that finds no row still closes the window. This differs from a pick of a material
        // that is not in the table, after which the window stays open.
        EXPECT_EQ(f.form2IfLoaded(), nullptr);
    }
    // "menu" names no layer slot, so even index 0 has no row.
    EXPECT_EQ(principale.materialeNellaRiga(QStringLiteral("menu"), 0), std::nullopt);
}

// Fault mended: a material missing from the table left the layer with the old
// properties under the new name. The pick is refused, said, and the row unchanged.
TEST_F(MaterialWindow, SelezionaOfAMissingMaterialIsRefusedAndTheRowStays) {
    Form1& f = *form;
    Form2& w = open(&Form1::Command1_Click, 0);
    // Name and density are noted before the pick so that both halves of the row, the box on the
    // form and the layer set, can be shown to be unchanged.
    const QString name = fixture::Form1Page(f).layerMaterialBox(1, 0)->text();
    const double density = f.st.sets.StratiParete1.row(1).Densita;
    // The name is written straight into Text1 while the grid is left alone. The refusal quotes
    // this name, so the pick goes by the text in the box and not by the selected grid row.
    casella(w, "Text1")->setText(QStringLiteral("Materiale che non c'è"));
    w.CmdSeleziona_Click();
    settle();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].contains(QStringLiteral("Materiale che non c'è")));
    EXPECT_EQ(fixture::Form1Page(f).layerMaterialBox(1, 0)->text(), name);
    EXPECT_DOUBLE_EQ(f.st.sets.StratiParete1.row(1).Densita, density);
    EXPECT_NE(f.form2IfLoaded(), nullptr); // still open for another pick
    // "Annulla" changes nothing.
    f.form2IfLoaded()->Command1_Click();
    settle();
    EXPECT_EQ(f.form2IfLoaded(), nullptr);
    EXPECT_EQ(fixture::Form1Page(f).layerMaterialBox(1, 0)->text(), name);
}

// Fault mended: the search pasted the name into a LIKE criterion.
TEST_F(MaterialWindow, LocateIsAnExactSearch) {
    Form2& w = menu();
    EXPECT_FALSE(fixture::controlloDi<QPushButton>(w, "CmdSeleziona")->isEnabled());
    EXPECT_EQ(fixture::controlloDi<QAction>(w, "seleziona")->text(),
              form->st.Messaggi(vorn::riga::kSeleziona));
    EXPECT_TRUE(opzione(w, 0)->isEnabled());
    // A row is selected first so that the failed search which follows has a selection to clear; on
    // a grid with nothing selected the check would prove little.
    w.LocateRowInTheGrid(QStringLiteral("Calcestruzzo"));
    // As LIKE patterns "Calc%" and "C_lcestruzzo" would both match "Calcestruzzo", since % covers
    // any run of characters and _ exactly one. Taken literally they name no material, and the
    // quotes in the fourth text are just characters of a name.
    for (const char* hostile : {"%", "Calc%", "C_lcestruzzo", "Ro' OR '1'='1", ""}) {
        w.LocateRowInTheGrid(QString::fromUtf8(hostile));
        EXPECT_TRUE(griglia(w)->selectionModel()->selectedRows().isEmpty()) << hostile;
    }
    EXPECT_EQ(casella(w, "Text1")->text(), QStringLiteral("Calcestruzzo")); // no row change: the text stays
    // The options switch the table and the slot.
    opzione(w, 1)->click();
    EXPECT_EQ(w.tabellaLegata(), QStringLiteral("Modulo_A3"));
    EXPECT_EQ(form->st.DestinazioneMateriale, QStringLiteral("Mat. resiliente"));
    opzione(w, 2)->click();
    EXPECT_EQ(form->st.DestinazioneMateriale, QStringLiteral("Intercapedine"));
}

TEST_F(MaterialWindow, NewStructuralMaterialReachesListsKeywordsAndTree) {
    Form1& f = *form;
    Form2& w = menu();
    w.Command3_Click();
    Form5* e = w.Form5_();
    ASSERT_NE(e, nullptr);
    // The material window hides while its editor is open. It is expected to be visible again after
    // a save as well as after a cancel.
    EXPECT_FALSE(w.isVisible());
    // A new structural material opens with these values filled in. Text8 is saved as
    // FattorePerdita and is left as it is here, so the later OK runs with the preset value.
    EXPECT_EQ(casella(*e, "Text8")->text(), QStringLiteral("0,01"));
    EXPECT_EQ(casella(*e, "Text10")->text(), QStringLiteral("generale"));
    // The two trailing blanks and the second line of the description must not reach the table: the
    // record is read back under "Gasbeton", with "Calcestruzzo aerato" alone as its description.
    casella(*e, "Text1")->setText(QStringLiteral("Gasbeton  "));
    casella(*e, "Text2")->setText(QStringLiteral("Calcestruzzo aerato\nseconda riga"));
    casella(*e, "Text10")->setText(QStringLiteral("blocchi"));
    casella(*e, "Text3")->setText(QStringLiteral("200"));
    casella(*e, "Text4")->setText(QStringLiteral("1800"));
    // Leaving the thickness box fills Text5, the MassaSuperficiale: 200 * 1800 / 1000 = 360,
    // written with two decimals. The handler is called directly because setText does not move the
    // focus.
    e->Text3_LostFocus();
    EXPECT_EQ(casella(*e, "Text5")->text(), QStringLiteral("360,00"));
    // A decimal point is accepted beside the locale's comma: the record is later expected to hold
    // 2.5.
    casella(*e, "Text6")->setText(QStringLiteral("2.5"));
    // A sign, a separator and an exponent mark reach the box, a letter is refused
    // where it is typed (fault mended: the sign was dropped, "-0,3" became "0,3"
    // without a word); OK then refuses the text by the box's name.
    casella(*e, "Text9")->setFocus();
    for (const char* key : {"-", "E", "a", "0", ",", "3"}) {
        // The events carry key code 0 and only a text, which is what a line edit inserts. Of the
        // six keys "a" alone is dropped, which leaves "-E0,3".
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromLatin1(key));
        QApplication::sendEvent(casella(*e, "Text9"), &press);
    }
    EXPECT_EQ(casella(*e, "Text9")->text(), QStringLiteral("-E0,3"));
    // The refusal of "a" has to show still, although "0", "," and "3" were accepted after it.
    EXPECT_TRUE(test_support::keyRefusedVisibly(casella(*e, "Text9")));
    e->Command1_Click();
    ASSERT_EQ(boxes.size(), 1);
    // The message starts with the box's name, taken from its label, then a colon and the refused
    // text in quotes. The name is built from the label here too, so the check follows a change of
    // the label's wording.
    EXPECT_TRUE(
        boxes[0].startsWith(ui::boxName(etichetta(*e, "Label9")->text()) + QStringLiteral(": \"-E0,3\"")))
        << boxes[0].toStdString();
    // The same pointer shows that the refused editor was kept, not closed and opened again. That
    // is why one corrected box and a second OK are enough below.
    EXPECT_EQ(w.Form5_(), e);
    boxes.clear();
    casella(*e, "Text9")->setText(QStringLiteral("0,3"));
    fixture::screenshot(e, QStringLiteral("form5_materiale.png"));
    e->Command1_Click();
    settle();
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(u'|').toStdString();
    // The record is read back from the database file, so this proves the save itself and not just
    // what the windows show.
    const auto l = materiali::leggiMateriale(ZumaroCommonModule::PercorsoMateriali(),
                                             materiali::Famiglia::Strutturale, QStringLiteral("Gasbeton"));
    ASSERT_TRUE(l.record.has_value());
    EXPECT_EQ(l.record->at(col::DescrizioneMateriale).toString(), QStringLiteral("Calcestruzzo aerato"));
    EXPECT_DOUBLE_EQ(l.record->at(col::ModuloYoung).toDouble(), 2.5);
    EXPECT_TRUE(items(fixture::Form1Page(f).layerMaterialBox(1, 9)).contains(QStringLiteral("Gasbeton")));
    EXPECT_TRUE(items(f.controllo<ui::LegacyCombo>(QStringLiteral("ComboMatSmorzIntercSEA(1)")))
                    .contains(QStringLiteral("Gasbeton")));
    EXPECT_TRUE(fixture::Form1Page(f).leafKeywords(2).contains(QStringLiteral("blocchi")));
    // A tree node's key is a family prefix followed by the material's name: "MS" for structural
    // materials and "MR" for resilient ones.
    EXPECT_NE(f.formSceltaMateriali()->node(QStringLiteral("MSGasbeton")), nullptr);
    // Back on the material window, on the new material.
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(casella(w, "Text1")->text(), QStringLiteral("Gasbeton"));

    // The same name in other letters is refused, the editor stays with its input.
    w.Command3_Click();
    // The editor that saved went with settle, so the pointer has to be fetched again; w is still
    // the same window, which was only hidden.
    e = w.Form5_();
    casella(*e, "Text1")->setText(QStringLiteral("GASBETON"));
    // The four required values are filled in so that the name is the only thing left for OK to
    // refuse.
    for (QLineEdit* b :
         {casella(*e, "Text3"), casella(*e, "Text4"), casella(*e, "Text5"), casella(*e, "Text6")})
        b->setText(QStringLiteral("1"));
    e->Command1_Click();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0], f.st.Messaggi(vorn::riga::kEsisteGiaMaterialeQuesto));
    EXPECT_EQ(w.Form5_(), e);
    // A blank-only name is no name.
    casella(*e, "Text1")->setText(QStringLiteral("   "));
    e->Command1_Click();
    // The messages are not cleared from here on, so they add up and the newest one is read with
    // last().
    EXPECT_EQ(boxes.last(), f.st.Messaggi(vorn::riga::kInserireNomeMateriale));
    // A required value missing: the box named.
    casella(*e, "Text1")->setText(QStringLiteral("Altro"));
    casella(*e, "Text4")->clear();
    e->Command1_Click();
    EXPECT_TRUE(boxes.last().startsWith(ui::boxName(etichetta(*e, "Label4")->text()) + u':'))
        << boxes.last().toStdString();
    e->Command2_Click();
    settle();
    EXPECT_TRUE(w.isVisible());
}

TEST_F(MaterialWindow, ModifyRenamesInTheListsRowsAndTree) {
    Form1& f = *form;
    // The old name is put into a layer row first, so that the rename has a row in use to carry
    // along and not just the drop-down lists.
    fixture::Form1Page(f).layerMaterialBox(1, 2)->setText(QStringLiteral("Cartongesso"));
    Form2& w = menu();
    w.LocateRowInTheGrid(QStringLiteral("Cartongesso"));
    w.CommandModifica_Click();
    Form5* e = w.Form5_();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(casella(*e, "Text1")->text(), QStringLiteral("Cartongesso"));
    EXPECT_EQ(casella(*e, "Text3")->text(), QStringLiteral("12,5"));
    // A rename onto another material's name is refused.
    casella(*e, "Text1")->setText(QStringLiteral("intonaco"));
    e->Command1_Click();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0], f.st.Messaggi(vorn::riga::kEsisteGiaMaterialeQuesto));
    casella(*e, "Text1")->setText(QStringLiteral("Lastra in gesso"));
    e->Command1_Click();
    settle();
    // Still the one message from the refused rename: the second OK must add none.
    ASSERT_EQ(boxes.size(), 1) << boxes.join(u'|').toStdString();
    for (QComboBox* c :
         {static_cast<QComboBox*>(fixture::Form1Page(f).layerMaterialBox(1, 0)),
          static_cast<QComboBox*>(f.controllo<ui::LegacyCombo>(QStringLiteral("ComboMatNormaleSEA2(2)")))}) {
        EXPECT_TRUE(items(c).contains(QStringLiteral("Lastra in gesso")));
        EXPECT_FALSE(items(c).contains(QStringLiteral("Cartongesso")));
    }
    EXPECT_EQ(fixture::Form1Page(f).layerMaterialBox(1, 2)->text(), QStringLiteral("Lastra in gesso"));
    // The tree key contains the name, so a rename has to remove the old node and add a new one.
    // Both halves are checked.
    EXPECT_EQ(f.formSceltaMateriali()->node(QStringLiteral("MSCartongesso")), nullptr);
    EXPECT_NE(f.formSceltaMateriali()->node(QStringLiteral("MSLastra in gesso")), nullptr);
    EXPECT_EQ(casella(w, "Text1")->text(), QStringLiteral("Lastra in gesso"));
}

// Fault mended: the lists were cleaned before the record was found.
TEST_F(MaterialWindow, DeleteFindsFirstThenCleansListsAndTree) {
    Form1& f = *form;
    fixture::Form1Page(f).layerMaterialBox(1, 1)->setText(QStringLiteral("Intonaco"));
    Form2& w = menu();
    // The deletion goes by the text in Text1, so a name that is in no record can be tried without
    // touching the grid.
    casella(w, "Text1")->setText(QStringLiteral("Nessun materiale"));
    const QStringList before = items(fixture::Form1Page(f).layerMaterialBox(1, 0));
    // The reply has to be set before the click, because the question is put and answered inside
    // the handler.
    answer = ui::MsgResult::Yes;
    w.Command4_Click();
    ASSERT_EQ(boxes.size(), 2); // the question, then "not found"
    EXPECT_TRUE(boxes[1].contains(QStringLiteral("Nessun materiale")));
    // The whole list is compared, so a failed deletion may neither drop an entry nor change the
    // order.
    EXPECT_EQ(items(fixture::Form1Page(f).layerMaterialBox(1, 0)), before);

    boxes.clear();
    w.LocateRowInTheGrid(QStringLiteral("Intonaco"));
    answer = ui::MsgResult::No;
    w.Command4_Click();
    EXPECT_EQ(items(fixture::Form1Page(f).layerMaterialBox(1, 0)), before);
    answer = ui::MsgResult::Yes;
    w.Command4_Click();
    // Two boxes are the two questions, the one answered No and the one answered Yes. A third would
    // be an error message from the deletion.
    ASSERT_EQ(boxes.size(), 2) << boxes.join(u'|').toStdString();
    EXPECT_EQ(boxes[1], f.st.Messaggi(vorn::riga::kCancellareMateriale) + QStringLiteral(" \"Intonaco\"?"));
    EXPECT_FALSE(items(fixture::Form1Page(f).layerMaterialBox(1, 0)).contains(QStringLiteral("Intonaco")));
    EXPECT_FALSE(items(f.controllo<ui::LegacyCombo>(QStringLiteral("ComboMatMassaIntercSEA(0)")))
                     .contains(QStringLiteral("Intonaco")));
    // A layer row that was showing the deleted material is emptied and does not keep a name that
    // no list offers any more.
    EXPECT_TRUE(fixture::Form1Page(f).layerMaterialBox(1, 1)->text().isEmpty());
    EXPECT_EQ(f.formSceltaMateriali()->node(QStringLiteral("MSIntonaco")), nullptr);
    // The structural table started with five records: Blocco senza chiave, Calcestruzzo,
    // Cartongesso, Intonaco and Mattone pieno. One of them is gone.
    EXPECT_EQ(w.righe(), 4);
}

TEST_F(MaterialWindow, ResilientEditorRelationsSaveAndKeywordList) {
    Form1& f = *form;
    Form2& w = open(&Form1::Command9_Click, 0);
    w.Command3_Click();
    Form6* e = w.Form6_();
    ASSERT_NE(e, nullptr);
    // One editor class serves two families and shows a single tab for each: tab 1 is hidden for a
    // resilient material and tab 0 for a fibrous one.
    EXPECT_FALSE(fixture::controlloDi<QTabWidget>(*e, "SSTab1")->isTabVisible(1));
    EXPECT_TRUE(casella(*e, "Text1")->text().isEmpty());
    EXPECT_EQ(e->windowTitle(),
              QStringLiteral("ZUMAROpro - ") + f.st.Messaggi(vorn::riga::kMaterialeResiliente));
    casella(*e, "Text1")->setText(QStringLiteral("Feltro"));
    casella(*e, "Text8")->setText(QStringLiteral("feltri"));
    // Text4 is saved as DeltaLnw, and leaving it works out the two values tied to it: 0 gives
    // 1659,6 for Text3 (RigidezzaDinamica) and 652 for Text5 (FrequenzaRisonanza). Zero therefore
    // counts as an entered value, not as an empty box.
    casella(*e, "Text4")->setText(QStringLiteral("0"));
    e->Text4_LostFocus();
    EXPECT_EQ(casella(*e, "Text3")->text(), QStringLiteral("1659,6"));
    EXPECT_EQ(casella(*e, "Text5")->text(), QStringLiteral("652"));
    fixture::screenshot(e, QStringLiteral("form6_resiliente.png"));
    e->Command1_Click(); // no thickness: the box named
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].startsWith(ui::boxName(etichetta(*e, "Label6")->text()) + u':'))
        << boxes[0].toStdString();
    // Only the thickness was lacking, so the second OK must save without another message and the
    // count of boxes stays at 1.
    casella(*e, "Text6")->setText(QStringLiteral("10"));
    e->Command1_Click();
    settle();
    ASSERT_EQ(boxes.size(), 1) << boxes.join(u'|').toStdString();
    EXPECT_TRUE(fixture::Form1Page(f).resilientKeywords().contains(QStringLiteral("feltri")));
    EXPECT_TRUE(items(fixture::Form1Page(f).layerMaterialBox(3, 5)).contains(QStringLiteral("Feltro")));
    EXPECT_NE(f.formSceltaMateriali()->node(QStringLiteral("MRFeltro")), nullptr);
    EXPECT_EQ(casella(w, "Text1")->text(), QStringLiteral("Feltro"));
}

TEST_F(MaterialWindow, FibrousEditorFormsAndAbsorptionTable) {
    Form1& f = *form;
    Form2& w = open(&Form1::Command13_Click, 0);
    // A Null band shows as an empty box.
    w.LocateRowInTheGrid(QStringLiteral("Fibra di poliestere"));
    w.CommandModifica_Click();
    Form6* e = w.Form6_();
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(casella(*e, "TextAlfa", 3)->text().isEmpty()); // the Null band
    EXPECT_EQ(casella(*e, "TextAlfa", 4)->text(), QStringLiteral("0,7"));
    // Cancelling lets this editor go, so e is fetched anew for the next material.
    e->Command2_Click();
    settle();

    w.LocateRowInTheGrid(QStringLiteral("Lana di roccia"));
    w.CommandModifica_Click();
    e = w.Form6_();
    ASSERT_NE(e, nullptr);
    EXPECT_FALSE(fixture::controlloDi<QTabWidget>(*e, "SSTab1")->isTabVisible(0));
    // Option 0 marks the absorbing kind, which uses Text14 (ResistivitaFlusso) and leaves Text11
    // (ModuloYoung) disabled. For the elastic kind, option 1, Text14 is the disabled one.
    EXPECT_TRUE(opzione(*e, 0)->isChecked());
    EXPECT_TRUE(casella(*e, "Text14")->isEnabled());
    EXPECT_FALSE(casella(*e, "Text11")->isEnabled());
    EXPECT_EQ(casella(*e, "Text11")->text(), QStringLiteral("0"));
    EXPECT_EQ(casella(*e, "TextAlfa", 0)->text(), QStringLiteral("0,3"));
    EXPECT_EQ(casella(*e, "TextAlfa", 4)->text(), QStringLiteral("0,8"));
    EXPECT_EQ(e->immagineMostrata(), QStringLiteral("senza.jpg"));
    EXPECT_EQ(e->windowTitle(), f.st.Messaggi(vorn::riga::kModificaMaterialeFibroso));
    fixture::screenshot(e, QStringLiteral("form6_fibroso.png"));
    // 18 coefficients and one emptied: refused on that band, by its name.
    casella(*e, "TextAlfa", 3)->clear();
    e->Command1_Click();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].startsWith(QStringLiteral("Alfa 200 Hz:"))) << boxes[0].toStdString();
    answer = ui::MsgResult::Yes;
    e->CommandAlfa_Click();
    for (auto* a : caselleAlfa(*e))
        EXPECT_TRUE(a->text().isEmpty());
    // Renamed and saved: the rename is applied (it was ignored before).
    casella(*e, "Text1")->setText(QStringLiteral("Lana di roccia 40"));
    e->Command1_Click();
    settle();
    const auto l =
        materiali::leggiMateriale(ZumaroCommonModule::PercorsoMateriali(), materiali::Famiglia::Fibrosa,
                                  QStringLiteral("Lana di roccia 40"));
    ASSERT_TRUE(l.record.has_value());
    EXPECT_FLOAT_EQ(l.record->at(QStringLiteral("Alfa4")).toFloat(), 0.8f); // empty table: stored bands stay
    EXPECT_TRUE(fixture::Form1Page(f).cavityMaterials(6).contains(QStringLiteral("Lana di roccia 40")));
    // contains() on a string list compares whole entries, so "Lana di roccia 40" does not count as
    // the old name "Lana di roccia".
    EXPECT_FALSE(items(f.controllo<ui::LegacyCombo>(QStringLiteral("ComboMatFibraIntercSEA(0)")))
                     .contains(QStringLiteral("Lana di roccia")));

    // A new fibrous material opens with the design values, not absorbing.
    w.Command3_Click();
    e = w.Form6_();
    EXPECT_EQ(casella(*e, "Text10")->text(), QStringLiteral("100"));
    EXPECT_EQ(casella(*e, "Text14")->text(), QStringLiteral("4000"));
    EXPECT_FALSE(casella(*e, "Text14")->isEnabled());
    EXPECT_TRUE(opzione(*e, 1)->isChecked());
    // The table is filled under the absorbing option and then disabled by the other one. Switching
    // back and forth must not lose the numbers already entered.
    opzione(*e, 0)->click();
    casella(*e, "TextAlfa", 2)->setText(QStringLiteral("0,5"));
    opzione(*e, 1)->click();
    EXPECT_EQ(casella(*e, "TextAlfa", 2)->text(), QStringLiteral("0,5")); // kept while disabled
    e->Command2_Click();
    settle();
}

// Faults mended: the picture path came from the record unchecked, and every
// modification replaced the picture name with "senza".
TEST_F(MaterialWindow, PictureIsABareNameInItsFolderAndAModifyKeepsIt) {
    const QString db = ZumaroCommonModule::PercorsoMateriali();
    {
        // The inner block makes the connection and query objects go out of scope before
        // removeDatabase, because Qt wants no object to be using a connection that is removed. The
        // separate connection name keeps it apart from the default connection.
        auto c = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("picture_fixture"));
        c.setDatabaseName(db);
        ASSERT_TRUE(c.open());
        QSqlQuery q(c);
        // The picture names are written straight into the table before the window opens. One
        // record gets a bare file name, the other a path that leads out of the picture folder.
        ASSERT_TRUE(q.exec(QStringLiteral(
            "UPDATE \"Modulo_A3\" SET \"Immagine\" = 'sughero.png' WHERE \"Materiale\" = 'Sughero'")));
        ASSERT_TRUE(q.exec(QStringLiteral("UPDATE \"Modulo_A3\" SET \"Immagine\" = '../../bin/Zumaro.ini' "
                                          "WHERE \"Materiale\" = 'Gomma fine'")));
        c.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("picture_fixture"));
    const QString folder = data->path() + QStringLiteral("/immagine/Strati aggiuntivi orizzontali (DLw)");
    ASSERT_TRUE(QDir().mkpath(folder));
    // The file has to be a real image, since the test also expects the label's pixmap not to be
    // null; a few pixels are enough.
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    ASSERT_TRUE(picture.save(folder + QStringLiteral("/sughero.png")));

    Form2& w = open(&Form1::Command9_Click, 0);
    w.LocateRowInTheGrid(QStringLiteral("Gomma fine"));
    w.CommandModifica_Click();
    ASSERT_NE(w.Form6_(), nullptr);
    // A picture field with folder parts is not followed: the editor shows the same "senza.jpg" as
    // for a material without a picture of its own.
    EXPECT_EQ(w.Form6_()->immagineMostrata(), QStringLiteral("senza.jpg"));
    w.Form6_()->Command2_Click();
    settle();

    w.LocateRowInTheGrid(QStringLiteral("Sughero"));
    w.CommandModifica_Click();
    Form6* e = w.Form6_();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->immagineMostrata(), QStringLiteral("Strati aggiuntivi orizzontali (DLw)/sughero.png"));
    EXPECT_FALSE(etichetta(*e, "Image1")->pixmap().isNull());
    // Only the description is changed, so the picture name saved with it has to come from the
    // record that was loaded.
    casella(*e, "Text2")->setText(QStringLiteral("Sughero agglomerato espanso"));
    e->Command1_Click();
    settle();
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(u'|').toStdString();
    const auto l = materiali::leggiMateriale(db, materiali::Famiglia::Resiliente, QStringLiteral("Sughero"));
    ASSERT_TRUE(l.record.has_value());
    // The editor reports the picture with its folder in front, but the table must go on holding
    // the bare file name.
    EXPECT_EQ(l.record->at(QStringLiteral("Immagine")).toString(), QStringLiteral("sughero.png"));
    EXPECT_EQ(l.record->at(col::DescrizioneMateriale).toString(),
              QStringLiteral("Sughero agglomerato espanso"));
}

// Every number box of the three editors walked with the same texts: OK saves
// the record with exactly the number typed, or refuses it by the box's name
// and the editor stays open. Keys that are no part of a number are refused
// where they are typed; separators and signs always reach the box.
TEST_F(MaterialWindow, WalkOfTheEditorsNumberBoxes) {
    Form1& f = *form;
    // Raised at each opening and used in the material's name, "Prova 1", "Prova 2" and so on.
    // Without it a second save would be refused as a name that already exists.
    int passo = 0;
    // Set by whichever opener ran last. The loop asks this window after OK whether an editor is
    // still open.
    Form2* finestra = nullptr;
    // The family of the record being edited and the field each box is saved in.
    materiali::Famiglia famiglia = materiali::Famiglia::Strutturale;
    std::map<const QLineEdit*, QString> campo;
    auto nome = [](int n) { return QStringLiteral("Prova %1").arg(n); };
    // Each opener fills its editor with values that can be saved, so that a refusal can come only
    // from the box under test. It also sets finestra, famiglia and campo, which the loop reads
    // after the editor itself may be gone.
    auto strutturale = [&](int n) -> QWidget* {
        finestra = &menu();
        finestra->Command3_Click();
        Form5* e = finestra->Form5_();
        casella(*e, "Text1")->setText(nome(n));
        // The order must match the list of boxes below. The first three values agree with the
        // editor's own relation: 100 * 1000 / 1000 = 100 for Text5.
        const char* valori[] = {"100", "1000", "100", "5", "0,01", "0,3"};
        int i = 0;
        for (QLineEdit* b : {casella(*e, "Text3"), casella(*e, "Text4"), casella(*e, "Text5"),
                             casella(*e, "Text6"), casella(*e, "Text8"), casella(*e, "Text9")})
            b->setText(QString::fromLatin1(valori[i++]));
        famiglia = materiali::Famiglia::Strutturale;
        // The map is keyed by the editor's own boxes, so it is replaced whole at each opening;
        // pointers from an earlier editor mean nothing any more.
        campo = {{casella(*e, "Text3"), col::Spessore},          {casella(*e, "Text4"), col::Densita},
                 {casella(*e, "Text5"), col::MassaSuperficiale}, {casella(*e, "Text6"), col::ModuloYoung},
                 {casella(*e, "Text8"), col::FattorePerdita},    {casella(*e, "Text9"), col::Poisson}};
        return e;
    };
    auto resiliente = [&](int n) -> QWidget* {
        finestra = &open(&Form1::Command9_Click, 0);
        finestra->Command3_Click();
        Form6* e = finestra->Form6_();
        casella(*e, "Text1")->setText(nome(n));
        const char* valori[] = {"40", "25", "100", "8", "600"};
        int i = 0;
        for (QLineEdit* b : {casella(*e, "Text3"), casella(*e, "Text4"), casella(*e, "Text5"),
                             casella(*e, "Text6"), casella(*e, "Text7")})
            b->setText(QString::fromLatin1(valori[i++]));
        famiglia = materiali::Famiglia::Resiliente;
        campo = {{casella(*e, "Text3"), col::RigidezzaDinamica},
                 {casella(*e, "Text4"), col::DeltaLnw},
                 {casella(*e, "Text5"), col::FrequenzaRisonanza},
                 {casella(*e, "Text6"), col::Spessore},
                 {casella(*e, "Text7"), col::Densita}};
        return e;
    };
    auto fibroso = [&](int n, bool assorbente) -> QWidget* {
        finestra = &open(&Form1::Command13_Click, 0);
        finestra->Command3_Click();
        Form6* e = finestra->Form6_();
        casella(*e, "Text1")->setText(nome(n));
        opzione(*e, assorbente ? 0 : 1)->click();
        // All 19 bands are filled because a partly filled table is refused, and that refusal would
        // hide the result for the box under test.
        for (QLineEdit* a : caselleAlfa(*e))
            a->setText(QStringLiteral("0,5"));
        famiglia = materiali::Famiglia::Fibrosa;
        campo = {{casella(*e, "Text10"), col::Spessore},    {casella(*e, "Text9"), col::Densita},
                 {casella(*e, "Text11"), col::ModuloYoung}, {casella(*e, "Text12"), col::FattorePerdita},
                 {casella(*e, "Text13"), col::Poisson},     {casella(*e, "Text14"), col::ResistivitaFlusso}};
        const std::vector<QLineEdit*> alfa = caselleAlfa(*e);
        for (std::size_t i = 0; i < alfa.size(); ++i)
            campo[alfa[i]] = QStringLiteral("Alfa%1").arg(i);
        return e;
    };
    // The fibrous editor is walked twice, since the choice between absorbing and elastic decides
    // which of its boxes are enabled.
    const std::vector<std::pair<const char*, std::function<QWidget*(int)>>> editori{
        {"structural", strutturale},
        {"resilient", resiliente},
        {"fibrous, absorbing", [&](int n) { return fibroso(n, true); }},
        {"fibrous, elastic", [&](int n) { return fibroso(n, false); }},
    };
    for (const auto& [quale, apri] : editori) {
        QWidget* e = apri(++passo);
        // The first opening only counts the boxes. From then on index b means the same box in each
        // new editor, so ruledBoxes has to return a steady order. The minimum of more than 3 keeps
        // the loops from passing with nothing to walk.
        const std::size_t quante = ui::ruledBoxes(e).size();
        ASSERT_GT(quante, 3U) << quale;
        static_cast<void>(e->close());
        settle();
        for (std::size_t b = 0; b < quante; ++b) {
            for (const QString& valore : test_support::walkValues()) {
                // Each pair of box and text gets a fresh editor, so no value or refusal mark is
                // carried over from the pair before.
                e = apri(++passo);
                QLineEdit* box = ui::ruledBoxes(e)[b];
                // This local name hides the helper function casella up to the end of the loop
                // body.
                const QString casella = box->accessibleName();
                // The text is typed key by key, because setText would go past the filter that
                // refuses single keys.
                test_support::typeKeys(box, valore);
                // Then the box is left, as Tab leaves it: its focus rules run.
                QFocusEvent uscita(QEvent::FocusOut, Qt::TabFocusReason);
                QApplication::sendEvent(box, &uscita);
                // Whatever is needed from the box is read now: a successful OK closes the editor,
                // and after settle both box and e are dead pointers.
                const QString mostrato = box->text();
                const bool tastoRifiutato = test_support::keyRefusedVisibly(box);
                const auto range = ui::boxRange(box);
                ASSERT_TRUE(range.has_value());
                // A number box that the opener's map does not list fails here, so a box added to
                // an editor also needs its field added there.
                ASSERT_TRUE(campo.contains(box)) << casella.toStdString();
                // The reference points into campo and not into the editor, so it outlives the save
                // and stays valid until the next opener replaces the map.
                const QString& colonna = campo.at(box);
                // Clears what opening and typing may have shown, so that the messages checked
                // below come from OK alone.
                boxes.clear();
                // The editor closes itself (and goes) once saved.
                if (auto* f5 = dynamic_cast<Form5*>(e))
                    f5->Command1_Click();
                else
                    dynamic_cast<Form6*>(e)->Command1_Click();
                settle();
                // Saved or refused is judged by whether the window still has an editor, which can
                // be told only after settle has run the deletion.
                const bool salvato = finestra->Form5_() == nullptr && finestra->Form6_() == nullptr;
                const std::string dove = std::string(quale) + ", " + casella.toStdString() + " <- \"" +
                                         valore.toStdString() + "\" shows \"" + mostrato.toStdString() + "\"";
                // Refused: the editor is still alive, so e may be used and has to be closed by
                // hand. The first message must name the box and quote the text it shows.
                if (!salvato) {
                    ASSERT_FALSE(boxes.isEmpty()) << dove << ": neither saved nor refused";
                    EXPECT_TRUE(boxes.first().contains(casella))
                        << dove << ": " << boxes.first().toStdString();
                    if (!mostrato.trimmed().isEmpty()) {
                        EXPECT_TRUE(boxes.first().contains(mostrato.trimmed()))
                            << dove << ": " << boxes.first().toStdString();
                    }
                    static_cast<void>(e->close());
                    settle();
                } else {
                    EXPECT_TRUE(boxes.isEmpty()) << dove << ": " << boxes.join(u'|').toStdString();
                    // Saved: a number the box takes, kept as typed.
                    if (!mostrato.trimmed().isEmpty()) {
                        // The shown text is put through the number check with the box's own range,
                        // so an out-of-range value that was saved would be noticed here. An empty
                        // box has no number to compare and is skipped.
                        EXPECT_TRUE(ui::checkNumber(casella, mostrato, *range).has_value()) << dove;
                        const auto l = materiali::leggiMateriale(ZumaroCommonModule::PercorsoMateriali(),
                                                                 famiglia, nome(passo));
                        ASSERT_TRUE(l.record.has_value()) << dove;
                        // A text that does not parse becomes -1, which the comparison with the
                        // stored value is meant to expose. The tolerance is 1e-6 up to 1 and grows
                        // with the number above that: for 4000 it is 0.004.
                        const double typed = runtime::parseNumber(mostrato.toStdString()).value_or(-1);
                        EXPECT_NEAR(l.record->at(colonna).toDouble(), typed, 1e-6 * std::max(1.0, typed))
                            << dove;
                    }
                }
                // The form a box may show with no key lost: capitals, and either separator turned
                // into the locale's. "2.5" may thus show as "2,5" and "1e3" as "1E3". A text that
                // differs from both forms has lost a key, and that refusal must be visible.
                QString stesso = valore.toUpper();
                stesso.replace(u',', QLocale().decimalPoint()).replace(u'.', QLocale().decimalPoint());
                if (mostrato != valore && mostrato != stesso) {
                    EXPECT_TRUE(tastoRifiutato) << dove;
                }
                // A minus sign must appear as typed. A comma or point may appear as itself or as
                // the locale's decimal sign, so "2.5" shown as "2,5" passes.
                for (QChar c : valore) {
                    if (c == u'-' || c == u',' || c == u'.') {
                        EXPECT_TRUE(mostrato.contains(c) ||
                                    (c != u'-' && mostrato.contains(QLocale().decimalPoint())))
                            << dove;
                    }
                }
            }
        }
    }
    (void)f;
}
