// The "Intercapedine" page is made when first needed: the start makes none of
// it, the document holds the cavity meanwhile, and made late the page looks and
// behaves as the page the start used to make (here: made before the load).

#include "form1_page.h"
#include "pagine_differite.h"

#include "common/zumarocommonmodule.h"
#include "platform/ui/legacycombo.h"
#include "platform/ui/messagebox.h"
#include "righe/vorn.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QLocale>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace vorn::window;
using fixture::app;
using vorn::documento::Intercapedine;

namespace {

class IntercapedineDifferita : public PagineDifferite {
protected:
    void costruisciPrima(Form1& f) override { f.pannelloIntercapedine().costruisci(); }
};

const Intercapedine& cavita(const Form1& f) {
    return f.intercapedini().intercapedine();
}

bool costruita(const Form1& f) {
    return f.pannelloIntercapedine().costruito();
}

// The cavity page in front, as a user opens it, and its picture.
QImage paginaIntercapedine(Form1& f) {
    fixture::Form1Page(f).showTab(2);
    QApplication::processEvents();
    return fixture::Form1Page(f).currentTabPage()->grab().toImage();
}

} // namespace

TEST_F(IntercapedineDifferita, TheStartMakesNoneOfItAndItsFirstShowMakesIt) {
    prepara();
    auto f = avvia(false);
    EXPECT_FALSE(costruita(*f));
    // The document holds what a new page shows: an empty cavity 60 mm deep, no row counted.
    EXPECT_EQ(cavita(*f).riempimento, Intercapedine::Vuota);
    EXPECT_EQ(cavita(*f).profondita, 60.0);
    for (const auto& r : cavita(*f).strati)
        EXPECT_FALSE(r.inUso);
    // The page itself shown, not asked for by name.
    auto* schede = f->findChild<QTabWidget*>(QStringLiteral("SSTab1"));
    ASSERT_NE(schede, nullptr);
    schede->show();
    QApplication::processEvents();
    EXPECT_FALSE(costruita(*f)); // another page in front
    schede->setCurrentIndex(2);
    QApplication::processEvents();
    ASSERT_TRUE(costruita(*f));
    auto* profondita = f->findChild<QLineEdit*>(QStringLiteral("Text9"));
    ASSERT_NE(profondita, nullptr);
    EXPECT_TRUE(profondita->isVisible());
    EXPECT_EQ(profondita->text(), "60");
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(u'|').toStdString();
}

// The start's lists, texts, tips and rows reach a page made after the load, in each language.
TEST_F(IntercapedineDifferita, MadeLateItLooksAndActsAsMadeAtTheStart) {
    for (const char* lingua : {"Italiano", "English"}) {
        SCOPED_TRACE(lingua);
        prepara(QString::fromLatin1(lingua));
        auto presto = avvia(true);
        auto tardi = avvia(false);
        ASSERT_FALSE(costruita(*tardi));
        EXPECT_EQ(cavita(*tardi), cavita(*presto));
        EXPECT_EQ(tardi->st.DatiModificati, presto->st.DatiModificati);
        const PannelloIntercapedine& p = presto->pannelloIntercapedine();
        const PannelloIntercapedine& t = tardi->pannelloIntercapedine();
        EXPECT_EQ(t.didascaliaFibroso(), p.didascaliaFibroso());
        EXPECT_EQ(t.didascaliaProfondita(), p.didascaliaProfondita());
        EXPECT_EQ(t.didascaliaRighe(), p.didascaliaRighe());
        EXPECT_EQ(t.didascaliaLastre(), p.didascaliaLastre());
        EXPECT_EQ(t.didascaliaSpessore(), p.didascaliaSpessore());
        EXPECT_FALSE(costruita(*tardi));

        for (Form1* f : {presto.get(), tardi.get()}) {
            f->TIPO_PARETE_DOPPIA_Click(0);
            fixture::Form1Page page(*f);
            page.pickCavityKind(2);
            page.typeCavityRowCount(QStringLiteral("2"));
        }
        const QImage atteso = paginaIntercapedine(*presto);
        const QImage visto = paginaIntercapedine(*tardi);
        EXPECT_FALSE(visto.isNull());
        EXPECT_EQ(visto, atteso);
        fixture::screenshot(fixture::Form1Page(*tardi).currentTabPage(),
                            QStringLiteral("intercapedine_%1.png").arg(QString::fromLatin1(lingua)));
        const fixture::Form1Page a(*presto);
        const fixture::Form1Page b(*tardi);
        EXPECT_FALSE(a.cavityMaterials(0).isEmpty());
        EXPECT_EQ(b.cavityMaterials(0), a.cavityMaterials(0));
        EXPECT_EQ(b.cavityMaterials(6), a.cavityMaterials(6));
        EXPECT_EQ(b.cavityFibreKeywords(), a.cavityFibreKeywords());
        EXPECT_TRUE(b.cavityFibreKeywords().contains(tardi->st.Messaggi(vorn::riga::kTutti)));
        for (const char* nome : {"Combo9(0)", "Combo9(6)"})
            EXPECT_EQ(tardi->controllo<QWidget>(QString::fromLatin1(nome))->toolTip(),
                      presto->controllo<QWidget>(QString::fromLatin1(nome))->toolTip());
        EXPECT_EQ(tardi->controllo<QWidget>(QStringLiteral("Text31"))->isEnabled(),
                  presto->controllo<QWidget>(QStringLiteral("Text31"))->isEnabled());
        EXPECT_EQ(cavita(*tardi), cavita(*presto));
        EXPECT_TRUE(cavita(*tardi).strati[1].inUso);
        EXPECT_FALSE(cavita(*tardi).strati[2].inUso);
        EXPECT_TRUE(boxes.isEmpty()) << boxes.join(u'|').toStdString();
    }
}

// Written into the document before the page is shown, a cavity reaches the
// page made for it, the page's own rules run on it, and the saved project keeps it.
TEST_F(IntercapedineDifferita, ACavityWrittenBeforeThePageIsShownReachesItAndTheProject) {
    struct Caso {
        const char* nome;
        std::function<void(Intercapedine&)> scrivi;
        int riempimento;
        const char* profondita; // the depth the page then shows
    };
    const std::vector<Caso> casi{
        {"a depth alone stays as written", [](Intercapedine& c) { c.profondita = 95; }, Intercapedine::Vuota,
         "95"},
        // Two rows: one 100 mm layer and two 20 mm layers fill 100 + 2 x 20 = 140 mm.
        {"generic rows raise the depth to their fill", fixture::riempimentoGenerico140,
         Intercapedine::Generico, "140"},
        {"a fibrous fill raises the depth to it",
         [](Intercapedine& c) {
             c.riempimento = Intercapedine::Fibroso;
             c.profondita = 40;
             c.spessoreRiempimento = 75;
         },
         Intercapedine::Fibroso, "75"},
    };
    prepara();
    QTemporaryDir cartella;
    ASSERT_TRUE(cartella.isValid());
    std::optional<double> spessoreFoglie;
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        auto presto = avvia(true);
        auto f = avvia(false);
        for (Form1* w : {presto.get(), f.get()}) {
            Intercapedine c = cavita(*w);
            caso.scrivi(c);
            w->documentoElemento.intercapedini().imposta(c);
        }
        EXPECT_EQ(cavita(*f).riempimento, caso.riempimento);
        EXPECT_EQ(cavita(*f).profondita,
                  vorn::documento::numeroDelTesto(QString::fromLatin1(caso.profondita)));
        EXPECT_EQ(fixture::Form1Page(*f).cavityDepthShown(), QString::fromLatin1(caso.profondita));
        EXPECT_TRUE(fixture::Form1Page(*f).cavityKindChosen(caso.riempimento));
        EXPECT_EQ(cavita(*f), cavita(*presto));

        // The totals of a double wall count the cavity as the page made at the start has it.
        for (Form1* w : {presto.get(), f.get()})
            w->TIPO_PARETE_DOPPIA_Click(0);
        EXPECT_EQ(fixture::Form1Page(*f).totalThickness(), fixture::Form1Page(*presto).totalThickness());
        // The leaves stay as the start left them: the total less the depth is the same in every case.
        bool numero = false;
        const double foglie = fixture::Form1Page(*f).totalThickness().toDouble(&numero) -
                              QString::fromLatin1(caso.profondita).toDouble();
        ASSERT_TRUE(numero);
        if (!spessoreFoglie)
            spessoreFoglie = foglie;
        EXPECT_DOUBLE_EQ(foglie, *spessoreFoglie);

        // Saved and opened in a window whose page is not made yet.
        ASSERT_EQ(cavita(*f).profondita,
                  vorn::documento::numeroDelTesto(QString::fromLatin1(caso.profondita)));
        progetto = cartella.filePath(QStringLiteral("cavita.vorn"));
        f->Salva_Progetto_Click();
        ASSERT_TRUE(f->st.ProgettoSalvato);
        auto letto = avvia(false);
        letto->Apri_Progetto_Click();
        EXPECT_EQ(cavita(*letto).riempimento, caso.riempimento);
        EXPECT_EQ(cavita(*letto).profondita,
                  vorn::documento::numeroDelTesto(QString::fromLatin1(caso.profondita)));
        EXPECT_EQ(fixture::Form1Page(*letto).cavityDepthShown(), QString::fromLatin1(caso.profondita));
        EXPECT_TRUE(boxes.isEmpty()) << boxes.join(u'|').toStdString();
    }
}

// Asked for by name before the page is shown, a control exists and shows the
// document, including what was written into the unmade page as the start writes it.
TEST_F(IntercapedineDifferita, AControlAskedForByNameShowsTheDocument) {
    prepara();
    auto f = avvia(false);
    f->st.DatiModificati = false;
    PannelloIntercapedine& p = f->pannelloIntercapedine();
    p.scriviSpessore(2, QStringLiteral("33"));
    p.scriviMateriale(3, QStringLiteral("Lana di prova"));
    p.suggerimentoMateriale(3, QStringLiteral("Lana di prova"));
    ASSERT_FALSE(costruita(*f));
    // The thickness box's handling ran as on the page: the element changed.
    EXPECT_TRUE(f->st.DatiModificati);
    EXPECT_EQ(cavita(*f).strati[2].spessore, 33.0);
    EXPECT_EQ(cavita(*f).strati[3].materiale, "Lana di prova");

    auto* spessore = f->controllo<QLineEdit>(QStringLiteral("Text26(2)"));
    ASSERT_NE(spessore, nullptr);
    EXPECT_EQ(spessore->text(), "33");
    auto* materiale = f->controllo<ui::LegacyCombo>(QStringLiteral("Combo9(3)"));
    ASSERT_NE(materiale, nullptr);
    EXPECT_EQ(materiale->text(), "Lana di prova");
    EXPECT_EQ(materiale->toolTip(), "Lana di prova");
    EXPECT_EQ(f->controllo<QLineEdit>(QStringLiteral("Text9"))->text(), "60");
    // Row 1 keeps the catalogue's first fibrous material the start wrote, as its tip.
    auto* prima = f->controllo<ui::LegacyCombo>(QStringLiteral("Combo9(0)"));
    EXPECT_FALSE(prima->text().isEmpty());
    EXPECT_EQ(prima->text(), cavita(*f).strati[0].materiale);
    EXPECT_EQ(prima->toolTip(), prima->text());
    EXPECT_EQ(cavita(*f).strati[2].spessore, 33.0);
}

// A depth is one number whatever the window's language: typed with the
// language's separator it gives the same document and the same saved line, and
// a project read shows it with the separator of the window that reads it.
TEST_F(IntercapedineDifferita, ADepthIsOneNumberInEitherLanguage) {
    struct Casella {
        const char* nome;
        void (Form1::*elemento)(int);
        std::function<vorn::documento::Numero(const Form1&)> documento;
    };
    const std::vector<Casella> caselle{
        {"Text9", &Form1::TIPO_PARETE_DOPPIA_Click, [](const Form1& f) { return cavita(f).profondita; }},
        {"TextSpessoreIntercSEA", &Form1::TIPO_PARETE_SEA_Click,
         [](const Form1& f) { return f.intercapedini().intercapedineSEA().profondita; }},
    };
    struct Lingua {
        const char* nome;
        const char* digitato;
    };
    const Lingua italiano{"Italiano", "472,5"};
    const Lingua inglese{"English", "472.5"};
    QTemporaryDir cartella;
    ASSERT_TRUE(cartella.isValid());
    for (const Casella& casella : caselle) {
        for (const auto& [scrive, legge] : {std::pair{italiano, inglese}, std::pair{inglese, italiano}}) {
            SCOPED_TRACE(std::string(casella.nome) + " typed in " + scrive.nome + ", read in " + legge.nome);
            prepara(QString::fromLatin1(scrive.nome));
            auto f = avvia(false);
            (f.get()->*casella.elemento)(0);
            auto* box = f->controllo<QLineEdit>(QString::fromLatin1(casella.nome));
            ASSERT_NE(box, nullptr);
            box->setText(QString::fromLatin1(scrive.digitato));
            EXPECT_EQ(casella.documento(*f), 472.5);
            progetto = cartella.filePath(QStringLiteral("%1.vorn").arg(QString::fromLatin1(scrive.nome)));
            f->Salva_Progetto_Click();
            ASSERT_TRUE(f->st.ProgettoSalvato);
            QFile file(progetto);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const QString testo = QString::fromLatin1(file.readAll());
            EXPECT_TRUE(testo.contains(QStringLiteral("472.5")));
            EXPECT_FALSE(testo.contains(QStringLiteral("472,5")));

            prepara(QString::fromLatin1(legge.nome));
            auto letto = avvia(false);
            letto->Apri_Progetto_Click();
            EXPECT_EQ(casella.documento(*letto), 472.5);
            EXPECT_EQ(letto->controllo<QLineEdit>(QString::fromLatin1(casella.nome))->text(),
                      QString::fromLatin1(legge.digitato));
        }
    }
}

// A depth the page's rules raise to a row's thickness is written in the
// window's language, never in the system's: the Italian window shows "62,5"
// under an English system, the English one "62.5" under an Italian system.
TEST_F(IntercapedineDifferita, ARaisedDepthIsShownInTheWindowsLanguage) {
    struct Caso {
        const char* lingua;
        const char* sistema;
        const char* digitato;
    };
    for (const Caso& caso : {Caso{"Italiano", "en_US", "62,5"}, Caso{"English", "it_IT", "62.5"}}) {
        SCOPED_TRACE(caso.lingua);
        QLocale::setDefault(QLocale(QString::fromLatin1(caso.sistema)));
        prepara(QString::fromLatin1(caso.lingua));
        auto f = avvia(false);
        f->TIPO_PARETE_DOPPIA_Click(0);
        fixture::Form1Page page(*f);
        page.pickCavityKind(2);
        page.typeCavityLayerCount(0, QStringLiteral("1"));
        page.typeCavityMaterialThickness(0, QString::fromLatin1(caso.digitato));
        EXPECT_EQ(cavita(*f).profondita, 62.5);
        EXPECT_EQ(page.cavityDepthShown(), QString::fromLatin1(caso.digitato));
        QLocale::setDefault(QLocale::c());
    }
}
