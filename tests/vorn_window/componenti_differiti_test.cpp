// The component tabs of "Componenti" are built when first needed: the start
// builds none of them, their page shown builds them, and built late they look
// and behave as the tabs the start used to build (here: built before the load).

#include "form1_page.h"
#include "pagine_differite.h"
#include "righe/vorn.h"

#include "common/zumarocommonmodule.h"
#include "platform/ui/messagebox.h"

#include <QFile>
#include <QImage>
#include <QLocale>

#include <gtest/gtest.h>

#include <memory>

using namespace vorn::window;
using fixture::app;

namespace {

// The component tabs, made before the load where the start used to; message boxes answered Ok.
class ComponentiDifferiti : public PagineDifferite {
protected:
    ComponentiDifferiti() { risposta = ui::MsgResult::Ok; }
    void costruisciPrima(Form1& f) override { f.costruisciSchedeComponenti(); }
};

// The "Componenti" page in front, as a user opens it, and its picture.
QImage paginaComponenti(Form1& f) {
    fixture::Form1Page(f).showTab(5);
    QApplication::processEvents();
    return fixture::Form1Page(f).currentTabPage()->grab().toImage();
}

} // namespace

TEST_F(ComponentiDifferiti, TheStartBuildsNoneAndTheirPageBuildsThem) {
    prepara(QStringLiteral("Italiano"));
    auto f = avvia(false);
    EXPECT_FALSE(f->componentiCostruiti());
    // A type without components shows the input tabs: still none built.
    f->TIPO_PARETE_SINGOLA_Click(0);
    QApplication::processEvents();
    EXPECT_FALSE(f->componentiCostruiti());
    f->cal_facciata_Click();
    (void)paginaComponenti(*f);
    ASSERT_TRUE(f->componentiCostruiti());
    fixture::Form1Page page(*f);
    EXPECT_TRUE(page.componentNameVisible(1));
    EXPECT_FALSE(page.componentNameVisible(2)); // a tab not in front
    EXPECT_EQ(page.componentNameShown(1), "componente 1");
    EXPECT_EQ(page.componentAreaShown(1), "1");
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(u'|').toStdString();
}

// The texts of the configured language reach the tabs built after the load.
TEST_F(ComponentiDifferiti, TabsBuiltLateLookAsTabsBuiltAtTheStart) {
    struct Vista {
        const char* nome;
        bool bande; // Check1 unticked before the page is shown: spectra, no single numbers
    };
    for (const char* lingua : {"Italiano", "English"}) {
        for (const Vista v : {Vista{"numbers", false}, Vista{"bands", true}}) {
            SCOPED_TRACE(std::string(lingua) + ' ' + v.nome);
            prepara(QString::fromLatin1(lingua));
            auto presto = avvia(true);
            auto tardi = avvia(false);
            for (Form1* f : {presto.get(), tardi.get()}) {
                f->cal_facciata_Click();
                fixture::Form1Page(*f).typeComponentCount(QStringLiteral("3"));
                if (v.bande)
                    fixture::Form1Page(*f).useSingleNumbersForComponents(false);
            }
            EXPECT_FALSE(tardi->componentiCostruiti());
            const QImage atteso = paginaComponenti(*presto);
            const QImage visto = paginaComponenti(*tardi);
            EXPECT_FALSE(visto.isNull());
            EXPECT_EQ(visto, atteso);
            fixture::screenshot(fixture::Form1Page(*tardi).currentTabPage(),
                                QStringLiteral("componenti_%1_%2.png")
                                    .arg(QString::fromLatin1(lingua), QString::fromLatin1(v.nome)));
            fixture::Form1Page page(*tardi);
            const MessageTable& m = tardi->st.Messaggi;
            EXPECT_EQ(
                page.airTightnessClasses(2),
                (QStringList{m(vorn::riga::kClasse0NessunaCorrezione), m(vorn::riga::kClasse1),
                             m(vorn::riga::kClasse2), m(vorn::riga::kClasse3), m(vorn::riga::kClasse4)}));
            EXPECT_EQ(page.airTightnessShown(2), m(vorn::riga::kClasse0NessunaCorrezione));
            EXPECT_EQ(page.componentNames(1), fixture::Form1Page(*presto).componentNames(1));
        }
    }
}

// Changed before its tab is built, a component runs its boxes' own handling
// as a change of a built one does: the area share follows, the result goes.
TEST_F(ComponentiDifferiti, AChangeBeforeTheTabIsBuiltRunsItsHandling) {
    prepara(QStringLiteral("Italiano"));
    auto f = avvia(false);
    f->cal_facciata_Click();
    ASSERT_FALSE(f->componentiCostruiti());
    f->st.ProgettoSalvato = true;
    fixture::Form1Page page(*f);
    ElementoScelto c = page.component(1);
    c.area = 2;
    c.indice = 31.25;
    f->documentoElemento.imposta(1, c);
    // 2 m2 of the design's 10.8 m2 wall: 18.5 %.
    EXPECT_EQ(page.areaShareShown(), f->st.Messaggi(vorn::riga::kAreaComponenti3) + QStringLiteral("18,5%"));
    EXPECT_FALSE(f->st.ProgettoSalvato);
    // Built with the change, the tab shows the document's number in the window's language.
    EXPECT_EQ(page.component(1).indice, vorn::documento::Numero(31.25));
    EXPECT_EQ(page.componentRwShown(1), "31,25");
}
