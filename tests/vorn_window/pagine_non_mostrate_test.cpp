// A page is made when the user first shows it and by nothing else: the run,
// the saved project and the Word report of a single wall read the document,
// so the cavity and SEA pages the user never opened stay unmade.

#include "form1_page.h"
#include "pagine_differite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vorn::window;

namespace {

class PagineNonMostrate : public PagineDifferite {
protected:
    void costruisciPrima(Form1&) override {}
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
    prepara(QStringLiteral("Italiano"));
    QTemporaryDir cartella;
    ASSERT_TRUE(cartella.isValid());
    progetto = cartella.filePath(QStringLiteral("parete.vorn"));
    auto f = avvia(false);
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
