// The database of calculated elements from the element window: "Salva
// calcolo" with its name box, limits and duplicate check; the stored element
// taken back as base element (Combo14) or component (Combo16), with the lists
// kept current; failures reported under "ZUMAROpro".

#include "fixture.h"
#include "form1_page.h"
#include "platform/runtime/numbers.h"
#include "righe/vorn.h"

#include "common/zumarocommonmodule.h"
#include "platform/dao/dao.h"
#include "platform/ui/inputbox.h"
#include "platform/ui/numbers.h"
#include "vorn/teorico/archivio.h"
#include "vorn/window/comuni/righe_finestre.h"
#include "vorn/window/comuni/services.h"
#include "vorn/window/dialoghi/form7.h"

#include <QFile>
#include <QInputDialog>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <cmath>

using namespace vorn::window;
using fixture::screenshot;

namespace {

const QString kCalcestruzzo = QStringLiteral("ZUMAROpro - Parete in calcestruzzo 200 mm");

class TeoricoTest : public fixture::LoadedForm1 {
protected:
    void SetUp() override {
        LoadedForm1::SetUp();
        // The shipped database with its starter set, in the user's data folder.
        file = ZumaroCommonModule::PercorsoTeorico();
        QFile::remove(file);
        ASSERT_TRUE(QFile::copy(qEnvironmentVariable("SUITE_DATA_DIR") +
                                    QStringLiteral("/Databases/Database/Database_teorico.db"),
                                file));
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
    }

    // A concrete wall of 200 mm, calculated.
    void muroCalcolato() {
        form->TIPO_PARETE_SINGOLA_Click(0);
        layer(1, 0, QStringLiteral("Calcestruzzo"), QStringLiteral("200"));
        form->Toolbar1_ButtonClick(11);
        ASSERT_TRUE(form->menu.at(QStringLiteral("Salva"))->isEnabled());
        boxes.clear();
    }

    int records(const char* table) {
        const dao::Database db = dao::Database::open(file, dao::OpenMode::ReadOnly);
        return db.openTable(QString::fromUtf8(table)).recordCount();
    }

    QVariant campo(const char* table, const QString& nome, const QString& field) {
        const dao::Database db = dao::Database::open(file, dao::OpenMode::ReadOnly);
        dao::Recordset rs = db.openTable(QString::fromUtf8(table));
        rs.setIndex(QStringLiteral("Nome"));
        if (!rs.seek(nome))
            return QVariant(QStringLiteral("<no record>"));
        return rs.field(field);
    }

    QString file;
};

} // namespace

TEST_F(TeoricoTest, SavingAWallStoresItAndOffersItAtOnce) {
    muroCalcolato();
    const int before = records("Potere_fonoisolante");
    ui::ScopedInputResponder input(std::vector<QString>{QStringLiteral("Muro di prova")});
    form->Toolbar1_ButtonClick(3); // the toolbar's store button
    ASSERT_EQ(input.requests().size(), 1u);
    EXPECT_EQ(input.requests()[0].prompt, form->st.Messaggi(vorn::riga::kInserireDescrizioneStruttura));
    EXPECT_EQ(input.requests()[0].title, form->st.Messaggi(vorn::riga::kSalvaStrutturaCalcolata));
    EXPECT_EQ(input.requests()[0].defaultText, "Parete x");
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
    EXPECT_EQ(records("Potere_fonoisolante"), before + 1);
    EXPECT_EQ(campo("Potere_fonoisolante", QStringLiteral("Muro di prova"), QStringLiteral("Descrizione"))
                  .toString(),
              "Calcestruzzo (Spessore. 200 mm)");
    EXPECT_DOUBLE_EQ(
        campo("Potere_fonoisolante", QStringLiteral("Muro di prova"), QStringLiteral("Rw (dB)")).toDouble(),
        form->documentoElemento.risultati().IndiceRw);
    EXPECT_DOUBLE_EQ(
        campo("Potere_fonoisolante", QStringLiteral("Muro di prova"), QStringLiteral("s (mm)")).toDouble(),
        200);
    EXPECT_TRUE(fixture::Form1Page(*form).baseOffers(QStringLiteral("Muro di prova")));
    for (int k = 1; k <= 9; ++k)
        EXPECT_TRUE(fixture::Form1Page(*form).componentNames(k).contains(QStringLiteral("Muro di prova")));
    // The result stays, and so does the command: another name stores it again.
    EXPECT_TRUE(form->menu.at(QStringLiteral("Salva"))->isEnabled());

    // The same name in other letter case is refused; nothing changes.
    ui::ScopedInputResponder again(std::vector<QString>{QStringLiteral("MURO DI PROVA")});
    const int listed = fixture::Form1Page(*form).baseOfferCount();
    form->Salva_Click();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0], form->st.Messaggi(vorn::riga::kEsisteGiaStrutturaQuesto));
    EXPECT_EQ(records("Potere_fonoisolante"), before + 1);
    EXPECT_EQ(fixture::Form1Page(*form).baseOfferCount(), listed);
}

TEST_F(TeoricoTest, CancelledOrEmptyNamesStoreNothing) {
    muroCalcolato();
    const int before = records("Potere_fonoisolante");
    ui::ScopedInputResponder input(std::vector<QString>{QString()});
    form->Salva_Click();
    EXPECT_EQ(records("Potere_fonoisolante"), before);
    EXPECT_TRUE(boxes.isEmpty());
    // A name past 255 characters is cut to 250.
    const QString lungo(256, u'L');
    ui::ScopedInputResponder long_(std::vector<QString>{lungo});
    form->Salva_Click();
    EXPECT_EQ(campo("Potere_fonoisolante", QString(250, u'L'), QStringLiteral("Nome")).toString(),
              QString(250, u'L'));
}

TEST_F(TeoricoTest, AMissingDatabaseIsReportedBeforeANameIsAsked) {
    muroCalcolato();
    QFile::remove(file);
    ui::ScopedInputResponder input(std::vector<QString>{QStringLiteral("Muro")});
    form->Salva_Click();
    EXPECT_TRUE(input.requests().empty());
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].startsWith(form->st.Messaggi(vorn::riga::kDatabaseTeorico)))
        << boxes[0].toStdString();
}

TEST_F(TeoricoTest, FloorsGoToTheImpactTableAndStayOutOfTheLists) {
    form->cal_solaio_new_Click(0);
    layer(1, 0, QStringLiteral("Calcestruzzo"), QStringLiteral("200"));
    form->Toolbar1_ButtonClick(11);
    ASSERT_TRUE(form->menu.at(QStringLiteral("Salva"))->isEnabled()) << boxes.join('|').toStdString();
    boxes.clear();
    const int listed = fixture::Form1Page(*form).baseOfferCount();
    ui::ScopedInputResponder input(std::vector<QString>{QStringLiteral("Solaio di prova")});
    form->Salva_Click();
    ASSERT_EQ(input.requests().size(), 1u);
    EXPECT_EQ(input.requests()[0].defaultText, "Solaio x");
    EXPECT_DOUBLE_EQ(
        campo("Livello_calpestio", QStringLiteral("Solaio di prova"), QStringLiteral("Lnw (dB)")).toDouble(),
        form->documentoElemento.risultati().IndiceLnw);
    EXPECT_EQ(fixture::Form1Page(*form).baseOfferCount(), listed);
}

TEST_F(TeoricoTest, ANewUserComputesALiningOnAShippedWall) {
    Form1& f = *form;
    fixture::Form1Page page(f);
    f.mnuCalcoloControplaccaggiScelta_Click(0); // the generic lining
    const int runs = form->calcoloSpessoreRuns;
    page.typeBaseName(kCalcestruzzo.toLower()); // typed in other letters
    f.Combo14_Click();
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
    EXPECT_EQ(page.baseNameShown(), kCalcestruzzo); // as stored
    EXPECT_EQ(page.baseDescriptionShown(), "Calcestruzzo normale 200 mm (Spessore. 200 mm)");
    EXPECT_EQ(page.baseNameTip(), kCalcestruzzo);
    EXPECT_FALSE(page.baseRwShown().isEmpty());
    EXPECT_EQ(f.st.MassaComponenti[0], 460.0f);
    EXPECT_DOUBLE_EQ(f.st.SpessoreParteBase, 200);
    EXPECT_EQ(page.baseAreaShown(), QStringLiteral("10,8")); // in the window's language
    // The totals start from the base element at once.
    EXPECT_GT(form->calcoloSpessoreRuns, runs);
    EXPECT_FALSE(f.menu.at(QStringLiteral("Salva"))->isEnabled());

    // One 12.5 mm plasterboard on an empty 50 mm cavity, as in the window tests.
    f.controllo<ui::LegacyCombo>(QStringLiteral("ComboMatSEA2"))->setText(QStringLiteral("1"));
    f.st.sets.StratiSEA2.row(1).Spessore = 12.5;
    f.st.sets.StratiSEA2.row(1).Densita = 720;
    fixture::Form1Page(f).hideSeaCavityLayers();
    f.controllo<QLineEdit>(QStringLiteral("TextSpessoreIntercSEA"))->setText(QStringLiteral("50"));
    f.Toolbar1_ButtonClick(11);
    ASSERT_TRUE(f.menu.at(QStringLiteral("Salva"))->isEnabled()) << boxes.join('|').toStdString();
    boxes.clear();
    ui::ScopedInputResponder input(std::vector<QString>{QStringLiteral("Controparete di prova")});
    f.Salva_Click();
    ASSERT_EQ(input.requests().size(), 1u);
    EXPECT_EQ(input.requests()[0].prompt, ""); // linings ask without a prompt
    EXPECT_EQ(input.requests()[0].defaultText, "Controparete x");
    const QString n = QStringLiteral("Controparete di prova");
    EXPECT_DOUBLE_EQ(campo("DRw", n, QStringLiteral("DRw (dB)")).toDouble(),
                     f.documentoElemento.risultati().IndiceDeltaRw);
    // The base Rw in its own column; the generic relation gives no area of
    // its own, so none is stored (never the base Rw, as the old files had it).
    EXPECT_TRUE(campo("DRw", n, QStringLiteral("Area (m²)")).isNull());
    EXPECT_DOUBLE_EQ(campo("DRw", n, vorn::teorico::kCampoRwBase).toDouble(),
                     runtime::parseNumber(page.baseRwShown().trimmed().toStdString()).value());
    // The generic relation publishes no bands: none is stored as 0 dB.
    EXPECT_TRUE(campo("DRw", n, QStringLiteral("R - 500Hz (dB)")).isNull());
    EXPECT_TRUE(campo("DRw", n, QStringLiteral("C (dB)")).isNull());
    EXPECT_TRUE(
        campo("DRw", n, QStringLiteral("Descrizione"))
            .toString()
            .startsWith(QStringLiteral("Parete base: ") + kCalcestruzzo + QStringLiteral("Controparete: ")));
    // Linings never join the lists of base elements.
    EXPECT_FALSE(page.baseOffers(n));
    screenshot(&f, QStringLiteral("teorico_base.png"));
}

TEST_F(TeoricoTest, AnUnknownNameIsNamedAsMissingEmptiesTheBaseAndDiscardsTheResult) {
    muroCalcolato();
    Form1& f = *form;
    fixture::Form1Page page(f);
    page.typeBaseName(QStringLiteral("Nessuno"));
    f.Combo14_Click();
    // Said, and the boxes no longer hold the earlier element under the new name.
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].contains(QStringLiteral("\"Nessuno\""))) << boxes[0].toStdString();
    EXPECT_TRUE(page.baseDescriptionShown().isEmpty());
    EXPECT_TRUE(page.baseRwShown().isEmpty());
    EXPECT_TRUE(page.baseBandShown(10).isEmpty());
    EXPECT_EQ(f.st.MassaComponenti[0], 0);
    EXPECT_EQ(page.baseNameShown(), "Nessuno");
    EXPECT_FALSE(f.menu.at(QStringLiteral("Salva"))->isEnabled());
    EXPECT_FALSE(f.st.ProgettoSalvato);
    EXPECT_TRUE(f.st.DatiModificati);
}

// Of the base element's boxes only the area is typed by the user; Rw, C, Ctr,
// the bands and the description come from a database and cannot be typed. An
// unknown name empties those and keeps the area as typed, in either mode.
TEST_F(TeoricoTest, AnUnknownNameKeepsTheAreaTyped) {
    Form1& f = *form;
    fixture::Form1Page page(f);
    f.cal_facciata_Click();
    for (const bool singoli : {true, false}) {
        page.useSingleNumbers(singoli);
        f.Check2_Click();
        page.typeBaseName(kCalcestruzzo);
        f.Combo14_Click();
        ASSERT_FALSE(page.baseRwShown().isEmpty()) << singoli;
        auto casella = [&f](const char* nome, int i = -1) {
            return f.controllo<QLineEdit>(nomeControllo(nome, i));
        };
        for (const char* nome : {"Text11", "Text25", "Text27", "Text28"})
            EXPECT_TRUE(casella(nome)->isReadOnly()) << nome << singoli;
        for (int b = 0; b < 21; ++b)
            EXPECT_TRUE(casella("Text13", b)->isReadOnly()) << b << singoli;
        EXPECT_FALSE(casella("Text7")->isReadOnly()) << singoli;
        page.typeBaseArea(QStringLiteral("7,5"));
        boxes.clear();
        page.typeBaseName(QStringLiteral("Nessuno"));
        f.Combo14_Click();
        ASSERT_EQ(boxes.size(), 1) << singoli;
        EXPECT_TRUE(boxes[0].contains(QStringLiteral("\"Nessuno\""))) << boxes[0].toStdString();
        EXPECT_EQ(page.baseAreaShown(), QStringLiteral("7,5")) << singoli;
        EXPECT_EQ(page.baseNameShown(), QStringLiteral("Nessuno")) << singoli;
        EXPECT_TRUE(page.baseRwShown().isEmpty()) << singoli;
    }
}

// A stored component's values go into the document to the decimals its boxes have always shown,
// which the calculation took: Rw and the bands to the tenth, C and Ctr whole, half away from zero.
TEST_F(TeoricoTest, AStoredComponentsValuesAreTakenToTheirBoxesDecimals) {
    Form1& f = *form;
    fixture::Form1Page page(f);
    f.cal_facciata_Click();
    {
        dao::Database db = dao::Database::open(file, dao::OpenMode::ReadWrite);
        dao::Recordset rs = db.openTable(QStringLiteral("Potere_fonoisolante"));
        rs.addNew();
        rs.setField(QStringLiteral("Nome"), QStringLiteral("Fine"));
        rs.setField(QStringLiteral("Descrizione"), QStringLiteral("valori fini"));
        rs.setField(QStringLiteral("Rw (dB)"), 41.25);
        rs.setField(QStringLiteral("Area (m²)"), 2.349);
        rs.setField(QStringLiteral("C (dB)"), -1.5);
        rs.setField(QStringLiteral("Ctr (dB)"), -4.49);
        const QStringList bande = vorn::teorico::campiBande(vorn::teorico::Tabella::PotereFonoisolante);
        for (int b = 0; b < 21; ++b)
            rs.setField(bande[b], 30.05 + b);
        rs.setField(QStringLiteral("m' (kg/m²)"), 25.0);
        rs.update();
    }
    page.typeComponentName(1, QStringLiteral("Fine"));
    f.Combo16_ClickEsterno(0);
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
    const vorn::documento::ElementoScelto& c = page.component(1);
    EXPECT_EQ(c.indice, vorn::documento::Numero(41.3));
    EXPECT_EQ(c.area, vorn::documento::Numero(2.3));
    EXPECT_EQ(c.c, vorn::documento::Numero(-2));
    EXPECT_EQ(c.ctr, vorn::documento::Numero(-4));
    EXPECT_EQ(c.bande[0], vorn::documento::Numero(30.1));
    EXPECT_EQ(c.bande[20], vorn::documento::Numero(50.1));
    EXPECT_EQ(page.componentRwShown(1), QStringLiteral("41,3"));
    EXPECT_EQ(page.componentAreaShown(1), QStringLiteral("2,3"));
}

TEST_F(TeoricoTest, NullFieldsEmptyTheirBoxesAndAreReported) {
    Form1& f = *form;
    fixture::Form1Page page(f);
    f.cal_facciata_Click();
    page.typeBaseName(kCalcestruzzo);
    f.Combo14_Click();
    ASSERT_FALSE(page.baseBandShown(10).isEmpty());
    {
        dao::Database db = dao::Database::open(file, dao::OpenMode::ReadWrite);
        dao::Recordset rs = db.openTable(QStringLiteral("Potere_fonoisolante"));
        rs.addNew();
        rs.setField(QStringLiteral("Nome"), QStringLiteral("Quasi vuoto"));
        rs.setField(QStringLiteral("Rw (dB)"), 41.5);
        rs.update();
    }
    boxes.clear();
    page.typeBaseName(QStringLiteral("Quasi vuoto"));
    f.Combo14_Click();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].contains(QStringLiteral("R - 50Hz (dB) ... R - 5000Hz (dB)")))
        << boxes[0].toStdString();
    EXPECT_EQ(page.baseRwShown(), QStringLiteral("41,5"));
    for (int band = 0; band < 21; ++band)
        EXPECT_TRUE(page.baseBandShown(band).isEmpty()) << band;
    EXPECT_TRUE(page.baseDescriptionShown().isEmpty());
    EXPECT_TRUE(page.baseAreaShown().isEmpty());
    EXPECT_EQ(f.st.MassaComponenti[0], 0.0f);
    // FACCIATA keeps the stored thickness shown, here none.
    EXPECT_TRUE(page.totalThickness().isEmpty());
}

TEST_F(TeoricoTest, AnEmptyTableOrAnUnreadableFileIsReportedAndFillsNothing) {
    Form1& f = *form;
    fixture::Form1Page page(f);
    {
        const QString name = QStringLiteral("svuota");
        {
            auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(file);
            ASSERT_TRUE(db.open());
            QSqlQuery q(db);
            ASSERT_TRUE(q.exec(QStringLiteral("DELETE FROM \"Potere_fonoisolante\"")));
        }
        QSqlDatabase::removeDatabase(name);
    }
    page.typeBaseName(kCalcestruzzo);
    f.Combo14_Click();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0], f.st.Messaggi(vorn::riga::kNessunElemento));
    // The design's sample values are no element of this name: nothing is left to compute with.
    EXPECT_TRUE(page.baseRwShown().isEmpty());

    boxes.clear();
    QFile::remove(file);
    {
        QFile g(file);
        ASSERT_TRUE(g.open(QIODevice::WriteOnly));
        g.write("not a database");
    }
    page.typeComponentName(1, kCalcestruzzo);
    f.Combo16_Click(0);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].startsWith(f.st.Messaggi(vorn::riga::kDatabaseTeorico)));
    EXPECT_EQ(page.componentDescriptionShown(1), "componente 1");
}

// Fault mended: a new composite wall's base box named the shipped brick wall (m' 432,
// Rw 55 in the shipped database) while the boxes beside it held the example's
// "Mattone 200 mm." and Rw 50.5; the run used 50.5 and the reports printed it under
// the other element's name. A name and its values are one thing: the named element's.
TEST_F(TeoricoTest, ANewCompositeWallsBaseHoldsTheValuesOfTheElementItNames) {
    Form1& f = *form;
    f.cal_facciata_Click();
    const vorn::documento::ElementoScelto& base = f.documentoElemento.parteOpaca();
    EXPECT_EQ(base.nome, QStringLiteral("ZUMAROpro - Muratura in mattoni pieni 240 mm"));
    EXPECT_NE(base.descrizione, QStringLiteral("Mattone 200 mm."));
    EXPECT_EQ(base.indice.value_or(0), 55.0);
    EXPECT_EQ(f.st.MassaComponenti[0], 432.0f);
    // The sheet every report fills from carries the same pair.
    const auto s = f.schedaRisultati();
    ASSERT_FALSE(s.parti.empty());
    EXPECT_EQ(s.parti[0].nome, base.nome);
    EXPECT_EQ(s.parti[0].indice, std::optional<double>(55.0));
}

TEST_F(TeoricoTest, AComponentPickChangesThatComponentAlone) {
    Form1& f = *form;
    f.cal_facciata_Click();
    fixture::Form1Page page(f);
    page.typeComponentCount(QStringLiteral("4"));
    // Component 4 shown as a small element, as the measured-data picker leaves it.
    page.showComponentAsSmall(4);
    const QString altro = page.componentDescriptionShown(3);
    const float massaBase = f.st.MassaComponenti[0];
    page.typeComponentName(4, kCalcestruzzo);
    f.Combo16_ClickEsterno(3);
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
    EXPECT_EQ(page.componentDescriptionShown(4), "Calcestruzzo normale 200 mm (Spessore. 200 mm)");
    EXPECT_EQ(page.componentDescriptionTip(4), page.componentDescriptionShown(4));
    EXPECT_EQ(page.componentAreaShown(4), QStringLiteral("10,8"));
    EXPECT_TRUE(page.componentAreaEditable(4));
    EXPECT_TRUE(page.componentPanelShown(4));
    EXPECT_EQ(page.componentRatingCaption(4), "Rw (dB)");
    for (const QString& caption : page.componentBandCaptions(4))
        EXPECT_EQ(caption, "Ri [dB]");
    // Rw with one decimal, C and Ctr whole, bands with one decimal, as their boxes have always taken them.
    const auto& preso = page.component(4);
    ASSERT_TRUE(preso.indice && preso.c && preso.bande[0]);
    EXPECT_DOUBLE_EQ(std::round(*preso.indice * 10) / 10, *preso.indice);
    EXPECT_DOUBLE_EQ(std::round(*preso.c), *preso.c);
    EXPECT_DOUBLE_EQ(std::round(*preso.bande[0] * 10) / 10, *preso.bande[0]);
    EXPECT_EQ(page.componentBandShown(4, 0),
              vorn::documento::testoDelNumero(preso.bande[0], runtime::NumberLanguage::Italian));
    EXPECT_EQ(f.st.MassaComponenti[4], 460.0f);
    EXPECT_EQ(f.st.MassaComponenti[0], massaBase);
    EXPECT_EQ(page.componentDescriptionShown(3), altro);
    EXPECT_EQ(page.componentNameTip(4), kCalcestruzzo);

    // Unknown name: said (fault mended: nothing was said), nothing copied, yet the
    // area-rated layout is restored.
    page.showComponentAsSmall(6);
    page.typeComponentName(6, QStringLiteral("-"));
    boxes.clear();
    f.Combo16_Click(5);
    ASSERT_EQ(boxes.size(), 1) << boxes.join('|').toStdString();
    EXPECT_EQ(boxes[0], f.st.Messaggi(vorn::riga::kComponenteMancante).arg(6).arg(QStringLiteral("-")));
    EXPECT_EQ(page.componentRatingCaption(6), "Rw (dB)");
    EXPECT_EQ(page.componentDescriptionShown(6), "componente 6");
}

TEST_F(TeoricoTest, PicksArriveByTheirDestinationNotByACaption) {
    Form1& f = *form;
    fixture::Form1Page page(f);
    f.consegnaElementoMemorizzato(Form1::DestinazioneElemento{3}, kCalcestruzzo);
    EXPECT_EQ(page.componentNameShown(3), kCalcestruzzo);
    EXPECT_EQ(page.componentDescriptionShown(3), "Calcestruzzo normale 200 mm (Spessore. 200 mm)");
    EXPECT_FALSE(f.st.ProgettoSalvato);
    f.consegnaElementoMemorizzato(Form1::DestinazioneElemento{0}, kCalcestruzzo);
    EXPECT_EQ(page.baseNameShown(), kCalcestruzzo);
    EXPECT_EQ(f.st.MassaComponenti[0], 460.0f);
    // With no stored element listed, the base element takes nothing.
    page.emptyBaseList();
    page.typeBaseName(QStringLiteral("x"));
    f.consegnaElementoMemorizzato(Form1::DestinazioneElemento{0}, kCalcestruzzo);
    EXPECT_EQ(page.baseNameShown(), "x");
    f.consegnaElementoMemorizzato(Form1::DestinazioneElemento{10}, kCalcestruzzo); // no such target
}

TEST_F(TeoricoTest, TheBrowserButtonsOpenTheBrowserWithTheirTarget) {
    Form1& f = *form;
    std::vector<int> targets;
    auto target = [&f] {
        const vorn::rules::Form7Setup& s = f.form7()->setup();
        return s.kind == vorn::rules::Form7Setup::Kind::Component ? s.component : 0;
    };
    services->onModal = [&](QDialog&) { targets.push_back(target()); }; // a component's browser is modal
    fixture::Form1Page(f).clickBaseStored();
    targets.push_back(target());
    fixture::Form1Page(f).clickComponentStored(4);
    EXPECT_EQ(targets, (std::vector<int>{0, 4}));
}

TEST_F(TeoricoTest, ADeletedElementLeavesTheLists) {
    Form1& f = *form;
    fixture::Form1Page page(f);
    ASSERT_TRUE(page.baseOffers(QStringLiteral("Parete A")));
    page.typeBaseName(QStringLiteral("testo"));
    f.elementoMemorizzatoEliminato(QStringLiteral("parete a"));
    EXPECT_FALSE(page.baseOffers(QStringLiteral("Parete A")));
    for (int k = 1; k <= 9; ++k)
        EXPECT_FALSE(page.componentNames(k).contains(QStringLiteral("Parete A")));
    EXPECT_TRUE(page.baseOffers(QStringLiteral("Parete B")));
    EXPECT_EQ(page.baseNameShown(), "testo");
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(TeoricoTest, TheNameBoxShowsPromptTitleAndDefault) {
    std::unique_ptr<QInputDialog> box(
        ui::makeInputDialog({form->st.Messaggi(vorn::riga::kInserireDescrizioneStruttura),
                             form->st.Messaggi(vorn::riga::kSalvaStrutturaCalcolata),
                             form->st.Messaggi(vorn::riga::kParete) + QStringLiteral(" x")},
                            form.get()));
    box->adjustSize();
    EXPECT_EQ(box->windowTitle(), "Salva struttura calcolata");
    EXPECT_EQ(box->labelText(), "Inserire la descrizione della struttura");
    EXPECT_EQ(box->textValue(), "Parete x");
    screenshot(box.get(), QStringLiteral("teorico_nome.png"));
}

TEST_F(TeoricoTest, ACompositeWallOfSingleNumbersStoresNoBands) {
    Form1& f = *form;
    fixture::Form1Page page(f);
    page.calculateFacadeOfSingleNumbers(QStringLiteral("10"), QStringLiteral("50"), QStringLiteral("2"),
                                        QStringLiteral("30"));
    ASSERT_TRUE(f.menu.at(QStringLiteral("Salva"))->isEnabled()) << boxes.join('|').toStdString();
    boxes.clear();
    // Whatever an earlier run left in the band array is not this result's.
    for (int k = 0; k < 21; ++k)
        f.documentoElemento.risultati().SpettroRisultato[k] = 40;
    const QString lungo = QString(256, u'F');
    ui::ScopedInputResponder input(std::vector<QString>{lungo, QStringLiteral("Facciata con finestra")});
    f.Salva_Click();
    ASSERT_EQ(input.requests().size(), 2u);
    EXPECT_EQ(input.requests()[1].prompt, f.st.Messaggi(vorn::riga::kInserireDescrizionePareteComposta));
    EXPECT_EQ(input.requests()[1].defaultText, f.st.Messaggi(vorn::riga::kPareteComposta));
    const QString nome = QString(250, u'F') + QStringLiteral("...");
    EXPECT_EQ(campo("Potere_fonoisolante", nome, QStringLiteral("Descrizione")).toString(),
              "Facciata con finestra");
    EXPECT_DOUBLE_EQ(campo("Potere_fonoisolante", nome, QStringLiteral("Rw (dB)")).toDouble(), 37);
    EXPECT_DOUBLE_EQ(campo("Potere_fonoisolante", nome, QStringLiteral("fc (Hz)")).toDouble(), 100);
    EXPECT_DOUBLE_EQ(campo("Potere_fonoisolante", nome, QStringLiteral("Eta int")).toDouble(), 0.01);
    EXPECT_TRUE(campo("Potere_fonoisolante", nome, QStringLiteral("R - 500Hz (dB)")).isNull());
    EXPECT_TRUE(page.baseOffers(nome));
    // An empty description stores nothing.
    ui::ScopedInputResponder cancel(std::vector<QString>{QStringLiteral("Altra"), QString()});
    f.Salva_Click();
    EXPECT_EQ(campo("Potere_fonoisolante", QStringLiteral("Altra"), QStringLiteral("Nome")).toString(),
              "<no record>");
}
