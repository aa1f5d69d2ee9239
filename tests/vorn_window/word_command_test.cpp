// The Word report command of the main window: template lookup, save dialog,
// overwrite question, file name and the closing message.
#include "righe/vorn.h"
#include "tests/vorn_window/fixture.h"
#include "tests/vorn_window/form1_page.h"
#include "vorn/reports/word/word_report.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <regex>

#include "platform/office/package.h"

#include <gtest/gtest.h>

using namespace vorn::window;

namespace {

// Drives the command through a loaded main window, by menu item or by toolbar button 8, and judges
// it by the message boxes shown and the file left on disk. A test first gets a result, from button
// 11 or by setting RisultatoCorrente by hand, then copies a template into its data folder unless
// its absence is the point. The handler in services->onWordReportFile stands in for the save
// dialog. Handler, `answer` and `boxes` are used while the command runs, so they are set or
// cleared before it is triggered. Saved reports are reopened as packages and their XML is read
// back.
class WordCommandTest : public fixture::LoadedForm1 {
protected:
    // Leaves the window with a calculated wall of one 200 mm layer and no box recorded, so the
    // boxes a test counts afterwards come from the report command alone.
    void singleWall() {
        Form1& f = *form;
        f.TIPO_PARETE_SINGOLA_Click(0);
        auto* c = fixture::Form1Page(f).layerMaterialBox(1, 0);
        // findText gives -1 for a text that is not in the list; the assertion stops that before it
        // is used as an index.
        const int i = c->findText(QStringLiteral("Calcestruzzo"));
        ASSERT_GE(i, 0);
        c->setListIndex(i);
        fixture::Form1Page(f).layerThicknessBox(1, 0)->setText(QStringLiteral("200"));
        f.Toolbar1_ButtonClick(11);
        ASSERT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
        boxes.clear();
    }
    // QFile::copy does not overwrite, so a template can be installed once per data folder. Only
    // the named file is put there, so a test also depends on the command looking for the right
    // one: the lining test installs the controp template and no other.
    void installTemplate(const char* file = "Template_calcolo_vorn_calc.docx") {
        QDir(data->path()).mkpath(QStringLiteral("Templates"));
        const QString name = QStringLiteral("/Templates/") + QString::fromLatin1(file);
        ASSERT_TRUE(QFile::copy(qEnvironmentVariable("SUITE_DATA_DIR") + name, data->path() + name));
    }
    // The saved report's paragraphs and the rows of the table `n` (from 1).
    struct Salvato {
        std::string testo;
        // Row 0 is the table's heading, so the data starts at index 1.
        std::vector<std::vector<std::string>> righe;
        int immagini = 0;
    };
    // Returns a value, and gtest's ASSERT macros work only in void functions: hence EXPECT
    // followed by an early return, which hands back an empty Salvato. A table number beyond the
    // last also leaves `righe` empty, so callers check its size before indexing it.
    static Salvato leggi(const QString& file, int n) {
        Salvato out;
        auto pkg = office::Package::fromFile(file.toStdString());
        EXPECT_TRUE(pkg.has_value());
        if (!pkg)
            return out;
        auto xml = pkg->xml("word/document.xml");
        EXPECT_TRUE(xml.has_value());
        if (!xml)
            return out;
        auto body = (*xml)->child("w:document").child("w:body");
        // Word may split one sentence over several runs, so the w:t pieces are joined before any
        // text is compared.
        auto testo = [](pugi::xml_node node) {
            std::string t;
            for (auto r : node.select_nodes(".//w:t"))
                t += r.node().text().get();
            return t;
        };
        // The search goes down into table cells too, so `testo` holds the cells' paragraphs as
        // well as those between the tables.
        for (auto p : body.select_nodes(".//w:p"))
            out.testo += testo(p.node()) + "\n";
        int k = 0;
        // Only tables directly under the body are counted; one nested in a cell would not shift
        // the numbering.
        for (auto t : body.children("w:tbl"))
            if (++k == n)
                for (auto tr : t.children("w:tr")) {
                    std::vector<std::string> cells;
                    for (auto tc : tr.children("w:tc"))
                        cells.push_back(testo(tc));
                    out.righe.push_back(cells);
                }
        out.immagini = static_cast<int>(body.select_nodes(".//w:drawing").size());
        return out;
    }
};

// No template is installed here. The lookup has to fail before the save dialog, so that the user
// is not asked for a name that cannot be used.
TEST_F(WordCommandTest, MissingTemplateSaysSoAndAsksNothing) {
    singleWall();
    bool asked = false;
    services->onWordReportFile = [&] {
        asked = true;
        return QString();
    };
    form->menu.at(QStringLiteral("mnuFileEsportaWord"))->trigger();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0], form->st.Messaggi(vorn::riga::kModelloDocumentoNonTrovato));
    EXPECT_FALSE(asked);
}

TEST_F(WordCommandTest, SavesUnderTheChosenNameAndAsksBeforeReplacing) {
    singleWall();
    installTemplate();
    // The upper-case extension must be accepted as it stands; a case-sensitive test would save
    // relazione.DOCX.docx, which is checked for below.
    const QString target = data->path() + QStringLiteral("/relazione.DOCX");
    // NOLINTNEXTLINE(performance-no-automatic-move): a capture, returned again on every call
    services->onWordReportFile = [&] { return target; };

    // Cancelled dialog: nothing written, nothing said.
    services->onWordReportFile = [] { return QString(); };
    // An empty name from the handler is how a cancelled dialog looks to the command.
    form->Toolbar1_ButtonClick(8);
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();

    // NOLINTNEXTLINE(performance-no-automatic-move): a capture, returned again on every call
    services->onWordReportFile = [&] { return target; };
    form->menu.at(QStringLiteral("mnuFileEsportaWord"))->trigger();
    ASSERT_EQ(boxes.size(), 1) << boxes.join('|').toStdString();
    EXPECT_EQ(boxes[0], form->st.Messaggi(vorn::riga::kDocumentoWordCreatoCorrettamente));
    EXPECT_TRUE(QFileInfo::exists(target));
    EXPECT_FALSE(QFileInfo::exists(target + QStringLiteral(".docx")));

    // An existing file is replaced only on Yes.
    QFile::remove(target);
    {
        // The inner scope closes the file, so its seven bytes are on disk before the command looks
        // at it.
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("keep me");
    }
    boxes.clear();
    answer = ui::MsgResult::No;
    form->Toolbar1_ButtonClick(8);
    // One box only: the question. A second would mean that the command went on to save after No.
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0], form->st.Messaggi(vorn::riga::kFileEsistente));
    QFile f(target);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("keep me"));
    // Closed before the next run, so the test holds no handle on the file about to be replaced.
    f.close();

    boxes.clear();
    answer = ui::MsgResult::Yes;
    form->Toolbar1_ButtonClick(8);
    // The question comes first and the success message second.
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_EQ(boxes[1], form->st.Messaggi(vorn::riga::kDocumentoWordCreatoCorrettamente));
    // Far more than the seven bytes of "keep me", so the old content has really been replaced.
    EXPECT_GT(QFileInfo(target).size(), 1000);
}

TEST_F(WordCommandTest, LiningReportFromTheWindow) {
    Form1& f = *form;
    fixture::Form1Page page(f);
    f.mnuCalcoloControplaccaggiScelta_Click(0);
    // A base element of 300 kg/m2 and Rw 50 dB; one 12.5 mm plasterboard on an empty 50 mm cavity.
    page.typeBaseName(QStringLiteral("Muratura di prova"));
    f.st.MassaComponenti[0] = 300;
    page.typeBaseRw(QStringLiteral("50"));
    f.controllo<ui::LegacyCombo>(QStringLiteral("ComboMatSEA2"))->setText(QStringLiteral("1"));
    f.controllo<ui::LegacyCombo>(QStringLiteral("ComboMatNormaleSEA2(0)"))
        ->setText(QStringLiteral("Lastra in gesso rivestito"));
    f.controllo<QLineEdit>(QStringLiteral("TextSpessoreMatSEA2(0)"))->setText(QStringLiteral("12.5"));
    // Control indexes start at 0 and record rows at 1: box (0) belongs to row(1). The record is
    // filled directly, with the same 12.5 mm as the box and the density the report will print.
    f.st.sets.StratiSEA2.row(1).Spessore = 12.5;
    f.st.sets.StratiSEA2.row(1).Densita = 720;
    fixture::Form1Page(f).hideSeaCavityLayers();
    f.controllo<QLineEdit>(QStringLiteral("TextSpessoreIntercSEA"))->setText(QStringLiteral("50"));
    f.Toolbar1_ButtonClick(11);
    ASSERT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
    installTemplate("Template_calcolo_vorn_controp.docx");
    // Given without an extension: the command adds .docx, and the report is read back under that
    // name.
    const QString target = data->path() + QStringLiteral("/controparete");
    // NOLINTNEXTLINE(performance-no-automatic-move): a capture, returned again on every call
    services->onWordReportFile = [&] { return target; };
    f.menu.at(QStringLiteral("mnuFileEsportaWord"))->trigger();
    ASSERT_EQ(boxes, QStringList{f.st.Messaggi(vorn::riga::kDocumentoWordCreatoCorrettamente)});
    // The generic model has no bands: information, rating, base element, layers, lining picture.
    const auto doc = leggi(target + QStringLiteral(".docx"), 4);
    // A bracketed upper-case name left in the text would be a template key that nobody filled.
    EXPECT_FALSE(std::regex_search(doc.testo, std::regex(R"(\[[A-Z][A-Z0-9_]*\])"))) << doc.testo;
    EXPECT_NE(doc.testo.find("Strati aggiunti alla parete base"), std::string::npos);
    ASSERT_EQ(doc.righe.size(), 3u);
    // Numbering starts at 2 because the base element is layer 1, in its own table. Air has no
    // density, so the last cell stays empty.
    EXPECT_EQ(doc.righe[1], (std::vector<std::string>{"2", "Intercapedine d'aria", "50,0", ""}));
    EXPECT_EQ(doc.righe[2][1], "Lastra in gesso rivestito");
    // The thickness the run used beside the density, both in the report's language.
    EXPECT_EQ(doc.righe[2][2], "12,5");
    EXPECT_EQ(doc.righe[2][3], "720,0");
    // One picture: the cross-section with its numbered callouts, whose leaders reach the layers.
    EXPECT_EQ(doc.immagini, 1);
    const auto base = leggi(target + QStringLiteral(".docx"), 3);
    ASSERT_EQ(base.righe.size(), 2u);
    EXPECT_EQ(base.righe[1][1], "Muratura di prova");
    EXPECT_EQ(base.righe[1][5], "50,0");
}

TEST_F(WordCommandTest, SeaWallRowsComeFromThePanel) {
    Form1& f = *form;
    fixture::Form1Page page(f);
    f.TIPO_PARETE_SEA_Click(0);
    f.controllo<ui::LegacyCombo>(QStringLiteral("ComboMatSEA1"))->setText(QStringLiteral("1"));
    f.controllo<ui::LegacyCombo>(QStringLiteral("ComboMatNormaleSEA1(0)"))
        ->setText(QStringLiteral("Laterizio"));
    f.controllo<QLineEdit>(QStringLiteral("TextSpessoreMatSEA1(0)"))->setText(QStringLiteral("120"));
    // Damping slot 1 comes after the first layer, which is why "Gomma" is expected right behind
    // "Laterizio".
    f.controllo<QCheckBox>(QStringLiteral("ChecklMatSmorzanteSEA1(1)"))->setChecked(true);
    f.controllo<ui::LegacyCombo>(QStringLiteral("ComboMatSmorzanteSEA1(1)"))
        ->setText(QStringLiteral("Gomma"));
    f.controllo<QLineEdit>(QStringLiteral("TextSpessoreMatSmorzanteSEA1(1)"))->setText(QStringLiteral("3"));
    f.controllo<ui::LegacyCombo>(QStringLiteral("ComboTipoIntercSEA"))->setListIndex(1); // one fibrous layer
    // The cavity kind decides which boxes are shown. isHidden asks about the box itself, whether
    // or not its window is on screen.
    ASSERT_FALSE(f.controllo<ui::LegacyCombo>(QStringLiteral("ComboMatFibraIntercSEA(0)"))->isHidden());
    ASSERT_TRUE(f.controllo<ui::LegacyCombo>(QStringLiteral("ComboMatMassaIntercSEA(0)"))->isHidden());
    f.controllo<ui::LegacyCombo>(QStringLiteral("ComboMatFibraIntercSEA(0)"))
        ->setText(QStringLiteral("Lana"));
    f.controllo<QLineEdit>(QStringLiteral("TextSpessoreMatFibraIntercSEA(0)"))->setText(QStringLiteral("40"));
    f.st.sets.StratiFibraIntercSEA.row(1).ResistivitaFlusso = 5000;
    f.controllo<QLineEdit>(QStringLiteral("TextSpessoreIntercSEA"))->setText(QStringLiteral("50"));
    f.controllo<ui::LegacyCombo>(QStringLiteral("ComboMatSEA2"))->setText(QStringLiteral("1"));
    f.controllo<ui::LegacyCombo>(QStringLiteral("ComboMatNormaleSEA2(0)"))
        ->setText(QStringLiteral("Intonaco"));
    f.controllo<QLineEdit>(QStringLiteral("TextSpessoreMatSEA2(0)"))->setText(QStringLiteral("15"));
    // 120 + 3 + 50 + 15 = 188; the 40 mm of fibre lie inside the 50 mm cavity and are not added
    // again.
    page.markTotalThickness(QStringLiteral("188"));
    page.markSurfaceMass(QStringLiteral("250"));
    // Reports are made of an accepted result only: the panel's rows as if calculated.
    f.documentoElemento.risultati().RisultatoCorrente = true;
    installTemplate();
    const QString target = data->path() + QStringLiteral("/sea.docx");
    // NOLINTNEXTLINE(performance-no-automatic-move): a capture, returned again on every call
    services->onWordReportFile = [&] { return target; };
    boxes.clear();
    f.Toolbar1_ButtonClick(8);
    ASSERT_EQ(boxes, QStringList{f.st.Messaggi(vorn::riga::kDocumentoWordCreatoCorrettamente)});
    // Table 5 holds the layers here, after information, rating, bands and chart.
    const auto doc = leggi(target, 5);
    std::vector<std::string> nomi;
    for (std::size_t r = 1; r < doc.righe.size(); ++r)
        nomi.push_back(doc.righe[r][1]);
    EXPECT_EQ(nomi,
              (std::vector<std::string>{"Laterizio", "Gomma", "Lana", "Intercapedine d'aria", "Intonaco"}));
    ASSERT_EQ(doc.righe.size(), 6u);
    EXPECT_EQ(doc.righe[4][2], "10,0"); // 50 - 40 of air
    // Row 3 is the fibre and column 7 its flow resistivity, written without a thousands separator.
    EXPECT_EQ(doc.righe[3][7], "5000,0");
}

TEST_F(WordCommandTest, FailuresAreReportedAndWriteNothing) {
    Form1& f = *form;
    fixture::Form1Page page(f);
    installTemplate();
    // A SEA leaf count of 0 is read as the run reads it, one layer: the report
    // lists what was computed and asks for its file, never fails on the text.
    f.TIPO_PARETE_SEA_Click(0);
    f.controllo<ui::LegacyCombo>(QStringLiteral("ComboMatSEA1"))->setText(QStringLiteral("0"));
    page.markTotalThickness(QStringLiteral("100"));
    page.markSurfaceMass(QStringLiteral("100"));
    f.documentoElemento.risultati().RisultatoCorrente = true;
    bool asked = false;
    services->onWordReportFile = [&] {
        asked = true;
        return QString();
    };
    boxes.clear();
    f.Toolbar1_ButtonClick(8);
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
    // Being asked for a file shows that the command got past the count of 0; the empty answer then
    // ends it without a box.
    EXPECT_TRUE(asked);

    // A folder that does not exist: the save fails with message 263 and no success is claimed.
    boxes.clear();
    // Replaces the SEA wall with a calculated single one, so that only the save can fail.
    singleWall();
    const QString target = data->path() + QStringLiteral("/manca/relazione.docx");
    // NOLINTNEXTLINE(performance-no-automatic-move): a capture, returned again on every call
    services->onWordReportFile = [&] { return target; };
    f.Toolbar1_ButtonClick(8);
    ASSERT_EQ(boxes.size(), 1);
    // Only the beginning is compared, which leaves room for details after the message.
    EXPECT_TRUE(boxes[0].startsWith(f.st.Messaggi(vorn::riga::kErroreDuranteCreazioneDocumento)))
        << boxes[0].toStdString();
    EXPECT_FALSE(QFileInfo::exists(target));
}

} // namespace
