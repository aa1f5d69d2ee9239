// A page is made when the user first shows it and by nothing else: the run,
// the saved project and the Word report of a single wall read the document,
// so the cavity and SEA pages the user never opened stay unmade.

#include "form1_page.h"
#include "pagine_differite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vorn::window;

namespace {

class PagineNonMostrate : public PagineDifferite {
protected:
    void costruisciPrima(Form1&) override {}
    // An Italian window whose project is saved in a folder of its own.
    std::unique_ptr<CountingForm1> avviaConProgetto() {
        prepara(QStringLiteral("Italiano"));
        EXPECT_TRUE(cartella.isValid());
        progetto = cartella.filePath(QStringLiteral("parete.vorn"));
        return avvia(false);
    }
    QTemporaryDir cartella;
};

// The pages a single wall never shows, each with whether it is made.
std::vector<std::pair<const char*, bool>> pagineFatte(const Form1& f) {
    return {{"Intercapedine", f.pannelloIntercapedine().costruito()},
            {"Parete 1 SEA", f.pannelloSEA(1).costruito()},
            {"Parete 2 SEA", f.pannelloSEA(2).costruito()},
            {"Intercapedine SEA", f.pannelloIntercapedineSEA().costruito()},
            {"Parete 2", f.pannelloStrati(vorn::documento::kParete2).costruito()},
            {"Tab 3", f.pannelloStrati(vorn::documento::kResilienti).costruito()}};
}

void nessunaFatta(const Form1& f, const char* dopo) {
    for (const auto& [pagina, fatta] : pagineFatte(f))
        EXPECT_FALSE(fatta) << pagina << " made by " << dopo;
}

} // namespace

TEST_F(PagineNonMostrate, CalculateSaveAndWordReportOfASingleWallMakeNoCavityOrSeaPage) {
    auto f = avviaConProgetto();
    nessunaFatta(*f, "the start");

    f->TIPO_PARETE_SINGOLA_Click(0);
    // Through the layers' page itself: a control asked for by name makes every page.
    PannelloStrati& strati = f->pannelloStrati(vorn::documento::kParete1);
    const int i = strati.listaMateriali(0)->findText(QStringLiteral("Calcestruzzo"));
    ASSERT_GE(i, 0);
    strati.scegliMateriale(0, i);
    strati.scriviSpessore(0, QStringLiteral("200"));
    nessunaFatta(*f, "the layers typed");

    f->Toolbar1_ButtonClick(11);
    ASSERT_TRUE(boxes.isEmpty()) << boxes.join(u'|').toStdString();
    EXPECT_GT(f->documentoElemento.risultati().IndiceRw, 40); // 200 mm of concrete, about 58 dB
    nessunaFatta(*f, "Calculate");

    f->Toolbar1_ButtonClick(2);
    EXPECT_TRUE(QFileInfo::exists(progetto));
    nessunaFatta(*f, "Save");

    QDir(data->path()).mkpath(QStringLiteral("Templates"));
    const QString modello = QStringLiteral("/Templates/Template_calcolo_vorn_calc.docx");
    ASSERT_TRUE(QFile::copy(qEnvironmentVariable("SUITE_DATA_DIR") + modello, data->path() + modello));
    const QString relazione = cartella.filePath(QStringLiteral("relazione.docx"));
    // NOLINTNEXTLINE(performance-no-automatic-move): a capture, returned again on every call
    servizi->onWordReportFile = [relazione] { return relazione; };
    boxes.clear();
    f->Toolbar1_ButtonClick(8);
    EXPECT_TRUE(QFileInfo::exists(relazione)) << boxes.join(u'|').toStdString();
    nessunaFatta(*f, "the Word report");
}

namespace {

// The pages made, by tab index of SSTab1 (Parete 1 .. Intercapedine SEA).
std::vector<bool> fatte(const Form1& f) {
    using namespace vorn::documento;
    return {f.pannelloStrati(kParete1).costruito(),
            f.pannelloStrati(kParete2).costruito(),
            f.pannelloIntercapedine().costruito(),
            f.pannelloStrati(kResilienti).costruito(),
            false, // "Parete base" and "Componenti" are made with the window
            false,
            f.pannelloSEA(1).costruito(),
            f.pannelloSEA(2).costruito(),
            f.pannelloIntercapedineSEA().costruito()};
}

QTabWidget* schede(Form1& f) {
    return f.findChild<QTabWidget*>(QStringLiteral("SSTab1"));
}

} // namespace

// A double wall whose second leaf the user never opens: what is written into it (as a
// picked element writes a thickness) is checked as the document holds it. Calculate,
// Save and the Word report make no page for it; a value the run refuses makes its page
// then, in front, the focus on the box.
TEST_F(PagineNonMostrate, ADoubleWallChecksAnUnmadeLeafFromTheDocument) {
    using namespace vorn::documento;
    auto f = avviaConProgetto();
    f->TIPO_PARETE_DOPPIA_Click(0);
    PannelloStrati& foglia1 = f->pannelloStrati(kParete1);
    const int i = foglia1.listaMateriali(0)->findText(QStringLiteral("Calcestruzzo"));
    ASSERT_GE(i, 0);
    foglia1.scegliMateriale(0, i);
    foglia1.scriviSpessore(0, QStringLiteral("120"));
    // The second leaf keeps the material the kind starts with; its thickness is written.
    f->pannelloStrati(kParete2).scriviSpessore(0, QStringLiteral("120"));
    const std::vector<bool> prima = fatte(*f);
    ASSERT_FALSE(prima[kParete2]) << "Parete 2 made before it was shown";

    f->Toolbar1_ButtonClick(11);
    ASSERT_TRUE(boxes.isEmpty()) << boxes.join(u'|').toStdString();
    EXPECT_GT(f->documentoElemento.risultati().IndiceRw, 40); // 120 mm of concrete and a second leaf
    EXPECT_EQ(fatte(*f), prima) << "Calculate made a page";
    f->Toolbar1_ButtonClick(2);
    EXPECT_TRUE(QFileInfo::exists(progetto));
    EXPECT_EQ(fatte(*f), prima) << "Save made a page";
    QDir(data->path()).mkpath(QStringLiteral("Templates"));
    const QString modello = QStringLiteral("/Templates/Template_calcolo_vorn_calc.docx");
    ASSERT_TRUE(QFile::copy(qEnvironmentVariable("SUITE_DATA_DIR") + modello, data->path() + modello));
    const QString relazione = cartella.filePath(QStringLiteral("relazione.docx"));
    // NOLINTNEXTLINE(performance-no-automatic-move): a capture, returned again on every call
    servizi->onWordReportFile = [relazione] { return relazione; };
    f->Toolbar1_ButtonClick(8);
    EXPECT_TRUE(QFileInfo::exists(relazione)) << boxes.join(u'|').toStdString();
    EXPECT_EQ(fatte(*f), prima) << "the Word report made a page";

    f->pannelloStrati(kParete2).scriviSpessore(0, QStringLiteral("2000")); // over 1000 mm
    ASSERT_FALSE(f->pannelloStrati(kParete2).costruito());
    boxes.clear();
    f->Toolbar1_ButtonClick(11);
    PannelloStrati& foglia2 = f->pannelloStrati(kParete2);
    ASSERT_TRUE(foglia2.costruito()) << "the refused row's page is made to show it";
    QLineEdit* box = foglia2.casellaSpessore(0);
    ASSERT_EQ(boxes.size(), 1) << boxes.join(u'|').toStdString();
    EXPECT_TRUE(boxes[0].startsWith(box->accessibleName() + QStringLiteral(": 2000")))
        << boxes[0].toStdString();
    EXPECT_TRUE(box->accessibleName().startsWith(QStringLiteral("Parete 2")))
        << box->accessibleName().toStdString();
    EXPECT_EQ(box->text(), QStringLiteral("2000"));
    EXPECT_EQ(schede(*f)->currentIndex(), 1);
    EXPECT_EQ(f->focusWidget(), box);
    std::vector<bool> dopo = prima;
    dopo[kParete2] = true;
    EXPECT_EQ(fatte(*f), dopo) << "Calculate made a page besides the refused one";
}

// The same for an SEA wall: a thickness written into its second leaf, never opened, is
// checked from the document and the page made when refused; the other pages stay as they were.
TEST_F(PagineNonMostrate, AnSeaWallChecksAnUnmadeLeafFromTheDocument) {
    using namespace vorn::documento;
    auto f = avviaConProgetto();
    f->TIPO_PARETE_SEA_Click(1);
    f->pannelloSEA(1).scriviSpessore(PannelloSEA::Fila::Strato, 0, QStringLiteral("12.5"));
    f->pannelloSEA(2).scriviSpessore(PannelloSEA::Fila::Strato, 0, QStringLiteral("0")); // more than 0 mm
    const std::vector<bool> prima = fatte(*f);
    ASSERT_FALSE(prima[static_cast<std::size_t>(Pagina::PareteSEA2)])
        << "Parete 2 SEA made before it was shown";
    for (const int k : {kParete2, kResilienti})
        EXPECT_FALSE(f->pannelloStrati(k).costruito()) << k;

    f->Toolbar1_ButtonClick(11);
    ASSERT_TRUE(f->pannelloSEA(2).costruito());
    QLineEdit* box = f->pannelloSEA(2).casellaSpessore(PannelloSEA::Fila::Strato, 0);
    ASSERT_EQ(boxes.size(), 1) << boxes.join(u'|').toStdString();
    EXPECT_TRUE(boxes[0].startsWith(box->accessibleName() + QStringLiteral(": 0"))) << boxes[0].toStdString();
    EXPECT_EQ(schede(*f)->currentIndex(), static_cast<int>(Pagina::PareteSEA2));
    EXPECT_EQ(f->focusWidget(), box);
    std::vector<bool> dopo = prima;
    dopo[static_cast<std::size_t>(Pagina::PareteSEA2)] = true;
    EXPECT_EQ(fatte(*f), dopo);
    f->Toolbar1_ButtonClick(2);
    EXPECT_EQ(fatte(*f), dopo) << "Save made a page";
}
