// The material catalogue of the element window: the start-up reads the three
// tables once, every pick reads memory, the material editor's change reaches
// the next pick, and a table that cannot be read is reported to the user.

#include "controllo_per_nome.h"
#include "fixture.h"
#include "form1_page.h"
#include "righe/vorn.h"
#include "vorn/window/comuni/material_lists.h"
#include "vorn/window/dialoghi/form2.h"
#include "vorn/window/dialoghi/form5.h"
#include "vorn/window/dialoghi/form_loader_iniziale.h"
#include "vorn/window/dialoghi/form_scelta_materiali.h"
#include "vorn/window/finestra/form1.h"

#include "common/zumarocommonmodule.h"

#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include <gtest/gtest.h>

using namespace vorn::window;
using materiali::Famiglia;

namespace {

// Runs one statement on the material database behind the window's back.
void sqlSulFile(const QString& sql) {
    const QString name = QUuid::createUuid().toString();
    {
        auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(ZumaroCommonModule::PercorsoMateriali());
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(sql)) << q.lastError().text().toStdString();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

class Catalogue : public fixture::LoadedForm1 {
protected:
    void SetUp() override {
        previous = QLocale();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        LoadedForm1::SetUp();
    }
    void TearDown() override {
        LoadedForm1::TearDown();
        QLocale::setDefault(previous);
    }
    // Every handler that takes a material from the database into a row, once each.
    void everyRowPick() {
        Form1& f = *form;
        fixture::Form1Page(f).layerMaterialBox(1, 0)->setText(QStringLiteral("Calcestruzzo"));
        f.Combo3_Click(0);
        fixture::Form1Page(f).layerMaterialBox(2, 0)->setText(QStringLiteral("Intonaco"));
        f.Combo4_Click(0);
        fixture::Form1Page(f).layerMaterialBox(3, 0)->setText(QStringLiteral("Sughero"));
        f.Combo11_Click(0);
        fixture::Form1Page(f).typeCavityMaterial(0, QStringLiteral("Polistirene"));
        f.controllo<ui::LegacyCombo>(QStringLiteral("Combo9(0)"))->onClick();
        f.Combo1_Click();
        f.Combo12_Click();
        f.controllo<ui::LegacyCombo>(QStringLiteral("ComboMatNormaleSEA1(0)"))
            ->setText(QStringLiteral("Calcestruzzo"));
        f.controllo<ui::LegacyCombo>(QStringLiteral("ComboMatNormaleSEA1(0)"))->onClick();
        f.controllo<ui::LegacyCombo>(QStringLiteral("ComboMatFibraIntercSEA(0)"))
            ->setText(QStringLiteral("Lana di roccia"));
        f.ComboMatFibraIntercSEA_Click(0);
        f.controllo<ui::LegacyCombo>(QStringLiteral("ComboMatSEA1"))->onClick();
    }
    // The keyword filters and the material tree.
    void everyListPick() {
        Form1& f = *form;
        f.Combo7_Click(0);
        f.Combo19_Click();
        f.Combo8_Click();
        FormSceltaMateriali& tree = *f.formSceltaMateriali();
        tree.TreeView1_NodeClick(tree.node(QStringLiteral("MSCartongesso")));
    }
    QLocale previous;
};

} // namespace

TEST_F(Catalogue, TheStartReadsEachTableOnceAndPicksReadMemoryOnly) {
    EXPECT_EQ(form->st.catalogoMateriali.letture(), 3);
    // The file gone after the start: every pick still finds its material.
    ASSERT_TRUE(QFile::remove(ZumaroCommonModule::PercorsoMateriali()));
    everyRowPick();
    const Form1& f = *form;
    EXPECT_DOUBLE_EQ(f.st.sets.StratiParete1.row(1).Densita, 2300.0);
    EXPECT_EQ(fixture::Form1Page(*form).layerThicknessBox(1, 0)->text(), QStringLiteral("200"));
    EXPECT_DOUBLE_EQ(f.st.sets.StratiResilienti.row(1).RigidezzaDinamica, 30.0);
    EXPECT_DOUBLE_EQ(f.st.sets.StratiIntercapedine.row(1).Densita, 20.0);
    EXPECT_DOUBLE_EQ(f.st.sets.StratiFibraIntercSEA.row(1).ResistivitaFlusso, 12000.0);
    everyListPick();
    EXPECT_EQ(fixture::controlloDi<QLabel>(*f.formSceltaMateriali(), "ValMateriale", 0)->text(),
              QStringLiteral("Cartongesso"));
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(u'|').toStdString();
    EXPECT_EQ(form->st.catalogoMateriali.letture(), 3);
}

TEST_F(Catalogue, TheEditorsChangeReachesTheNextPickWithoutAnotherRead) {
    Form1& f = *form;
    f.DB_base_Click();
    Form2& w = *f.form2IfLoaded();
    w.LocateRowInTheGrid(QStringLiteral("Cartongesso"));
    w.CommandModifica_Click();
    Form5* e = w.Form5_();
    ASSERT_NE(e, nullptr);
    fixture::controlloDi<QLineEdit>(*e, "Text3")->setText(QStringLiteral("15"));
    e->Command1_Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(boxes.isEmpty()) << boxes.join(u'|').toStdString();
    // The edit read its family again, and only that.
    EXPECT_EQ(f.st.catalogoMateriali.letture(), 4);
    // A later change of the file alone is not seen: the pick reads the catalogue.
    sqlSulFile(
        QStringLiteral("UPDATE \"Modulo_A1\" SET \"s (mm)\" = 99 WHERE \"Materiale\" = 'Cartongesso'"));
    fixture::Form1Page(f).layerMaterialBox(1, 3)->setText(QStringLiteral("cartongesso"));
    f.Combo3_Click(3);
    EXPECT_EQ(fixture::Form1Page(f).layerThicknessBox(1, 3)->text(), QStringLiteral("15"));
    EXPECT_DOUBLE_EQ(f.st.sets.StratiParete1.row(4).Spessore, 15.0);
    EXPECT_EQ(f.st.catalogoMateriali.letture(), 4);
}

TEST_F(Catalogue, ATableThatCannotBeReadIsReportedAtThePickAndAfterAnEdit) {
    Form1& f = *form;
    const QString lettura = f.st.Messaggi(vorn::riga::kImpossibileLeggereDatabaseMateriali) + u'\n';
    // The resilient table gone from the file: the editor's refresh reports it
    // and the lists and rows keep what they showed.
    sqlSulFile(QStringLiteral("DROP TABLE \"Modulo_A3\""));
    const int voci = fixture::Form1Page(f).layerMaterialBox(3, 0)->count();
    f.materialiCambiati(Famiglia::Resiliente, QString(), QStringLiteral("Nuovo"));
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].startsWith(lettura)) << boxes[0].toStdString();
    EXPECT_TRUE(boxes[0].contains(QStringLiteral("Modulo_A3"))) << boxes[0].toStdString();
    EXPECT_EQ(fixture::Form1Page(f).layerMaterialBox(3, 0)->count(), voci);
    // The earlier table stays in use.
    boxes.clear();
    fixture::Form1Page(f).layerMaterialBox(3, 0)->setText(QStringLiteral("Sughero"));
    f.Combo11_Click(0);
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_DOUBLE_EQ(f.st.sets.StratiResilienti.row(1).RigidezzaDinamica, 30.0);

    // A catalogue whose file cannot be read: each kind of pick says so, once
    // per pick, under the program's title (checked by the fixture).
    ASSERT_TRUE(QFile::remove(ZumaroCommonModule::PercorsoMateriali()));
    f.st.catalogoMateriali.impostaLettore(
        materiali::lettoreDatabase(ZumaroCommonModule::PercorsoMateriali()));
    const std::vector<std::function<void()>> picks{
        [&] { f.Combo3_Click(0); },
        [&] { f.Combo11_Click(0); },
        [&] { f.controllo<ui::LegacyCombo>(QStringLiteral("Combo9(0)"))->onClick(); },
        [&] { f.Combo1_Click(); },
        [&] { f.controllo<ui::LegacyCombo>(QStringLiteral("ComboMatNormaleSEA1(0)"))->onClick(); },
        [&] { f.ComboMatFibraIntercSEA_Click(0); },
        [&] { f.controllo<ui::LegacyCombo>(QStringLiteral("ComboMatSEA1"))->onClick(); },
        [&] { f.Combo7_Click(0); },
        [&] { f.Combo19_Click(); },
        [&] { f.Combo8_Click(); },
        [&] {
            FormSceltaMateriali& tree = *f.formSceltaMateriali();
            tree.TreeView1_NodeClick(tree.node(QStringLiteral("MSCartongesso")));
        }};
    for (std::size_t k = 0; k < picks.size(); ++k) {
        boxes.clear();
        picks[k]();
        ASSERT_EQ(boxes.size(), 1) << "pick " << k;
        EXPECT_TRUE(boxes[0].startsWith(lettura)) << "pick " << k << ": " << boxes[0].toStdString();
    }
    // Rows keep the material they had.
    EXPECT_DOUBLE_EQ(f.st.sets.StratiResilienti.row(1).RigidezzaDinamica, 30.0);
}

// A start without a material database: the pick that needs it says why it
// has nothing, instead of leaving the row as it was without a word.
TEST(CatalogueWithoutDatabase, APickAfterAFailedStartReportsTheRead) {
    fixture::app();
    fixture::DataFolder data({.materials = false});
    ZumaroCommonModule::ImpostaCartellaProgramma(data.programFolder());
    QStringList boxes;
    ui::ScopedMsgResponder responder([&boxes](const ui::MsgRequest& r) {
        boxes << r.text;
        EXPECT_EQ(r.title, "ZUMAROpro");
        return ui::MsgResult::Ok;
    });
    FakeForm1Services* services = nullptr;
    auto form = makeForm1<Form1>(services);
    Form1& f = *form;
    f.Form_Load();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].startsWith(f.st.Messaggi(vorn::riga::kDatabaseMaterialiNonTrovato)))
        << boxes[0].toStdString();
    boxes.clear();
    f.Combo8_Click();
    f.controllo<ui::LegacyCombo>(QStringLiteral("Combo9(0)"))->onClick();
    ASSERT_EQ(boxes.size(), 2);
    for (const QString& b : boxes) {
        EXPECT_TRUE(b.startsWith(f.st.Messaggi(vorn::riga::kImpossibileLeggereDatabaseMateriali) + u'\n'))
            << b.toStdString();
        EXPECT_GT(b.size(), f.st.Messaggi(vorn::riga::kImpossibileLeggereDatabaseMateriali).size() + 1)
            << "the reason is missing";
    }
}
