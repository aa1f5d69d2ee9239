// The Excel command of the window: a calculated single wall saved through the
// shipped template, the cancel, the question before replacing, a missing template,
// a template edited for an earlier release that the chart no longer fits.

#include "fixture.h"
#include "form1_page.h"
#include "vorn/window/finestra/form1.h"

#include "common/aggiorna_dati.h"
#include "common/zumarocommonmodule.h"
#include "platform/office/excel.h"
#include "platform/office/package.h"
#include "righe/vorn.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace vorn::window;

namespace {

// Every case starts from a single wall of 200 mm Calcestruzzo already calculated, with the
// template copied into the temporary data folder. The two service callbacks stand in for the user:
// the export dialog returns scelto, and each document handed over for opening is added to aperti.
class ExcelCommand : public fixture::LoadedForm1 {
protected:
    void SetUp() override {
        fixture::LoadedForm1::SetUp();
        // QFile::copy creates no folders, and the fixture's data folder has none for templates, so
        // the path is made first.
        QDir().mkpath(ZumaroCommonModule::PercorsoTemplates());
        modello = ZumaroCommonModule::PercorsoTemplates() + QStringLiteral("/Formato_vorn.xlsx");
        ASSERT_TRUE(QFile::copy(qEnvironmentVariable("SUITE_DATA_DIR") +
                                    QStringLiteral("/Templates/Formato_vorn.xlsx"),
                                modello));
        // scelto is read when the dialog is asked, not here, so a case sets it just before
        // triggering the command; an empty string stands for a cancelled dialog.
        services->onExportFile = [this](const QString& titolo, const QString& filtro) {
            titoli << titolo;
            filtri << filtro;
            return scelto;
        };
        services->onOpenDocument = [this](const QString& p) {
            aperti << p;
            return true;
        };
        Form1& f = *form;
        f.TIPO_PARETE_SINGOLA_Click(0);
        auto* c = fixture::Form1Page(f).layerMaterialBox(1, 0);
        const int i = c->findText(QStringLiteral("Calcestruzzo"));
        // findText gives -1 for a missing entry. A fatal failure in SetUp makes GoogleTest skip
        // the test body, so no case runs on a window without its wall.
        ASSERT_GE(i, 0);
        c->setListIndex(i);
        fixture::Form1Page(f).layerThicknessBox(1, 0)->setText(QStringLiteral("200"));
        f.Toolbar1_ButtonClick(11);
        ASSERT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
        // Triggering a disabled QAction does nothing, so without this check the cancel case could
        // pass with the command never run.
        ASSERT_TRUE(f.menu.at(QStringLiteral("esp_excel"))->isEnabled());
    }
    QTemporaryDir out;
    QString modello, scelto;
    QStringList titoli, filtri, aperti;
};

} // namespace

TEST_F(ExcelCommand, ToolbarButtonSavesTheSheetAndOpensIt) {
    // The name is given without an extension; the command has to add it, so "parete" is looked for
    // below as parete.xlsx.
    scelto = out.filePath(QStringLiteral("parete"));
    form->barra()[9]->trigger();
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
    const QString file = out.filePath(QStringLiteral("parete.xlsx"));
    ASSERT_EQ(aperti, QStringList{file});
    EXPECT_EQ(titoli, QStringList{form->st.Messaggi(vorn::riga::kSalvaRisultati) + QStringLiteral(" ")});
    EXPECT_EQ(filtri, QStringList{QStringLiteral("Excel (*.xlsx)")});
    // The file is read back from disk, so the checks cover what was saved and not only what the
    // window holds.
    auto wb = office::Workbook::open(file.toStdString());
    ASSERT_TRUE(wb);
    EXPECT_EQ(wb->value(1, "A14")->text, "1: Calcestruzzo");
    EXPECT_EQ(wb->value(1, "F14")->number, 200);
    // 200 mm at 2300 kg/m3: 460 kg/m2.
    EXPECT_DOUBLE_EQ(wb->value(1, "G14")->number, 460);
    EXPECT_EQ(wb->value(1, "D59")->number, form->documentoElemento.risultati().IndiceRw);
    // The thickness is a number in F14 but text in H27, hence the two kinds of comparison.
    EXPECT_EQ(wb->value(1, "H27")->text, "200");
}

TEST_F(ExcelCommand, CancelWritesNothingAndReplacingAsksFirst) {
    scelto.clear();
    // The menu entry is used here and the toolbar button in the other cases, so both ways into the
    // command are exercised.
    form->menu.at(QStringLiteral("esp_excel"))->trigger();
    EXPECT_TRUE(aperti.isEmpty());
    EXPECT_TRUE(boxes.isEmpty());

    const QString file = out.filePath(QStringLiteral("vecchio.xlsx"));
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Plain text is no workbook: when the file opens as one at the end of the case, it must
        // really have been replaced.
        f.write("dati dell'utente");
    }
    scelto = file;
    // The responder reads answer at each box, so changing it here is enough to refuse the
    // replacement.
    answer = ui::MsgResult::No;
    form->menu.at(QStringLiteral("esp_excel"))->trigger();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].contains(QStringLiteral("vecchio.xlsx")));
    EXPECT_TRUE(aperti.isEmpty());
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), "dati dell'utente");
    }
    answer = ui::MsgResult::Yes;
    form->menu.at(QStringLiteral("esp_excel"))->trigger();
    // The refused attempt added nothing to aperti, so exactly one entry is expected after the
    // accepted one.
    EXPECT_EQ(aperti, QStringList{file});
    EXPECT_TRUE(office::Workbook::open(file.toStdString()));
}

TEST_F(ExcelCommand, MissingTemplateOrUnwritableNameIsReported) {
    // The parent folders do not exist, so the file cannot be created there; one box must appear
    // and nothing may be opened.
    scelto = out.filePath(QStringLiteral("nessuna/cartella/x.xlsx"));
    form->barra()[9]->trigger();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(aperti.isEmpty());

    boxes.clear();
    // Only the template is missing now: the new name lies in the existing out folder, so the box
    // must come from the template and name it.
    ASSERT_TRUE(QFile::remove(modello));
    scelto = out.filePath(QStringLiteral("y.xlsx"));
    form->barra()[9]->trigger();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].contains(QStringLiteral("Formato_vorn.xlsx")));
    EXPECT_FALSE(QFile::exists(scelto));
}

// The user's workbook charts columns the sheet no longer writes: the shipped
// one is filled instead, the user told once with the file named, and the
// user's file kept as it is.
TEST_F(ExcelCommand, AnEditedWorkbookWhoseChartMissesTheBandsGivesWayToTheShippedOne) {
    // The shipped templates beside the program, as an installation has them.
    const QString condivisi =
        QDir::cleanPath(ZumaroCommonModule::CartellaProgramma() + QStringLiteral("/../share"));
    QDir().mkpath(condivisi);
    // With the program in <data>/bin, condivisi is <data>/share; the link makes the shipped
    // folder, Templates included, reachable as share/ZUMAROpro.
    QFile::link(qEnvironmentVariable("SUITE_DATA_DIR"), condivisi + QStringLiteral("/ZUMAROpro"));
    {
        auto pacchetto = office::Package::fromFile(modello.toStdString());
        ASSERT_TRUE(pacchetto);
        std::string xml = *pacchetto->rawBytes("xl/charts/chart1.xml");
        // Moves the chart's references from column C to column H. The range is 11 characters long,
        // and its replacement does not contain the text searched for, so the loop ends once no
        // reference is left.
        for (std::size_t at; (at = xml.find("$C$37:$C$57")) != std::string::npos;)
            xml.replace(at, 11, "$H$37:$H$57");
        pacchetto->putBytes("xl/charts/chart1.xml", xml);
        ASSERT_TRUE(pacchetto->save(modello.toStdString()));
    }
    QFile f(modello);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The bytes are taken after the edit, as the reference for the last check that neither export
    // touched the user's file.
    const QByteArray miei = f.readAll();
    f.close();
    // The first pass must warn and the second must not, so the loop may not depend on what an
    // earlier case in the same process left behind.
    ZumaroCommonModule::AzzeraModelliSegnalati();
    for (int volta = 0; volta < 2; ++volta) {
        boxes.clear();
        // A new name for each pass, parete0.xlsx then parete1.xlsx, keeps the question about
        // replacing a file out of boxes.
        scelto = out.filePath(QStringLiteral("parete%1.xlsx").arg(volta));
        form->barra()[9]->trigger();
        if (volta == 0) {
            ASSERT_EQ(boxes.size(), 1);
            EXPECT_TRUE(boxes[0].contains(QDir::toNativeSeparators(modello))) << boxes[0].toStdString();
        } else {
            EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
        }
        ASSERT_EQ(aperti.size(), volta + 1);
        auto wb = office::Workbook::open(scelto.toStdString());
        ASSERT_TRUE(wb);
        const auto serie = wb->chartReferences(1, 1);
        ASSERT_TRUE(serie);
        // Only the end of each reference is compared, whatever sheet name precedes it. A file
        // filled from the edited template would point to column H instead.
        EXPECT_TRUE(
            std::ranges::any_of(*serie, [](const std::string& r) { return r.ends_with("$C$37:$C$57"); }));
        EXPECT_EQ(wb->value(1, "D59")->number, form->documentoElemento.risultati().IndiceRw);
    }
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), miei);
}
