// The SEA pages ("Parete 1 SEA", "Parete 2 SEA", "Intercapedine SEA") make
// their controls when first shown or first asked for: the start builds none,
// the document holds what they show meanwhile, and built late they look and
// behave as the pages the start used to build (here: built before the load).

#include "form1_page.h"
#include "pagine_differite.h"
#include "platform/runtime/numbers.h"

#include "common/zumarocommonmodule.h"
#include "platform/ui/legacycombo.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/numbers.h"

#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

using namespace vorn::window;
using fixture::app;
using FilaSEA = PannelloSEA::Fila;
using FilaIntercSEA = PannelloIntercapedineSEA::Fila;

namespace {

class PagineSEADifferite : public PagineDifferite {
protected:
    void costruisciPrima(Form1& f) override {
        f.pannelloSEA(1).costruisci();
        f.pannelloSEA(2).costruisci();
        f.pannelloIntercapedineSEA().costruisci();
    }
};

// A document number as the Italian window shows it.
QString italiano(const vorn::documento::Numero& n) {
    return vorn::documento::testoDelNumero(n, runtime::NumberLanguage::Italian);
}

bool nessunaCostruita(Form1& f) {
    return !f.pannelloSEA(1).costruito() && !f.pannelloSEA(2).costruito() &&
           !f.pannelloIntercapedineSEA().costruito();
}

// What the SEA pages hand to the calculation: the document and the layers' records.
void stessiDati(Form1& atteso, Form1& visto) {
    for (int foglia : {1, 2})
        EXPECT_EQ(visto.intercapedini().pareteSEA(foglia), atteso.intercapedini().pareteSEA(foglia))
            << foglia;
    EXPECT_EQ(visto.intercapedini().intercapedineSEA(), atteso.intercapedini().intercapedineSEA());
    const auto& a = atteso.st.sets;
    const auto& v = visto.st.sets;
    for (int r = 1; r <= 3; ++r) {
        EXPECT_EQ(v.StratiSEA1.row(r).NomeMateriale, a.StratiSEA1.row(r).NomeMateriale) << r;
        EXPECT_EQ(v.StratiSEA1.row(r).Spessore, a.StratiSEA1.row(r).Spessore) << r;
        EXPECT_EQ(v.StratiSEA2.row(r).Spessore, a.StratiSEA2.row(r).Spessore) << r;
        EXPECT_EQ(v.StratiFibraIntercSEA.row(r).Spessore, a.StratiFibraIntercSEA.row(r).Spessore) << r;
    }
    for (int r = 1; r <= 6; ++r) {
        EXPECT_EQ(v.StratiSmorzantiSEA1.row(r).Spessore, a.StratiSmorzantiSEA1.row(r).Spessore) << r;
        EXPECT_EQ(v.StratiSmorzantiSEA2.row(r).Spessore, a.StratiSmorzantiSEA2.row(r).Spessore) << r;
    }
    for (int r = 1; r <= 2; ++r) {
        EXPECT_EQ(v.StratiMassaIntercSEA.row(r).Spessore, a.StratiMassaIntercSEA.row(r).Spessore) << r;
        EXPECT_EQ(v.StratiSmorzantiIntercSEA.row(r).Spessore, a.StratiSmorzantiIntercSEA.row(r).Spessore)
            << r;
    }
    EXPECT_EQ(visto.st.DatiModificati, atteso.st.DatiModificati);
    EXPECT_EQ(visto.st.ProgettoSalvato, atteso.st.ProgettoSalvato);
}

// A page in front, as a user opens it, and its picture.
QImage pagina(Form1& f, int scheda) {
    fixture::Form1Page(f).showTab(scheda);
    QApplication::processEvents();
    return fixture::Form1Page(f).currentTabPage()->grab().toImage();
}

} // namespace

TEST_F(PagineSEADifferite, TheStartBuildsNoneAndTheirPagesShownBuildThem) {
    prepara(QStringLiteral("Italiano"));
    auto f = avvia(false);
    EXPECT_TRUE(nessunaCostruita(*f));
    // An SEA type shows its pages as it lays out the tabs.
    f->TIPO_PARETE_SEA_Click(1);
    for (int scheda : {6, 7, 8})
        EXPECT_FALSE(pagina(*f, scheda).isNull()) << scheda;
    EXPECT_TRUE(f->pannelloSEA(1).costruito());
    EXPECT_TRUE(f->pannelloSEA(2).costruito());
    EXPECT_TRUE(f->pannelloIntercapedineSEA().costruito());
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(u'|').toStdString();
}

// The start's rows, lists, tips and the configured language's texts reach the
// pages built after the load as they reached the pages built before it.
TEST_F(PagineSEADifferite, PagesBuiltLateLookAndHoldAsPagesBuiltAtTheStart) {
    for (const char* lingua : {"Italiano", "English"}) {
        SCOPED_TRACE(lingua);
        prepara(QString::fromLatin1(lingua));
        auto presto = avvia(true);
        auto tardi = avvia(false);
        EXPECT_TRUE(nessunaCostruita(*tardi));
        stessiDati(*presto, *tardi);
        for (Form1* f : {presto.get(), tardi.get()})
            f->TIPO_PARETE_SEA_Click(1);
        for (int scheda : {6, 7, 8}) {
            SCOPED_TRACE(scheda);
            const QImage atteso = pagina(*presto, scheda);
            const QImage visto = pagina(*tardi, scheda);
            EXPECT_FALSE(visto.isNull());
            EXPECT_EQ(visto, atteso);
        }
        stessiDati(*presto, *tardi);
        for (const char* nome :
             {"ComboMatNormaleSEA1(0)", "ComboMatSmorzanteSEA2(5)", "ComboMatMassaIntercSEA(1)",
              "ComboMatSmorzIntercSEA(0)", "ComboMatFibraIntercSEA(2)", "ComboMatSEA2"}) {
            SCOPED_TRACE(nome);
            const auto* a = presto->controllo<ui::LegacyCombo>(QString::fromLatin1(nome));
            const auto* v = tardi->controllo<ui::LegacyCombo>(QString::fromLatin1(nome));
            ASSERT_NE(a, nullptr);
            ASSERT_NE(v, nullptr);
            EXPECT_GT(v->count(), 0);
            EXPECT_EQ(v->count(), a->count());
            for (int k = 0; k < a->count(); ++k)
                EXPECT_EQ(v->itemText(k), a->itemText(k)) << k;
            EXPECT_EQ(v->text(), a->text());
            EXPECT_EQ(v->currentIndex(), a->currentIndex());
            EXPECT_EQ(v->toolTip(), a->toolTip());
        }
        for (int j = 0; j < PannelloSEA::kSmorzanti; ++j)
            EXPECT_EQ(tardi->pannelloSEA(2).didascaliaSmorzante(j),
                      presto->pannelloSEA(2).didascaliaSmorzante(j));
        EXPECT_TRUE(boxes.isEmpty()) << boxes.join(u'|').toStdString();
    }
}

// A thickness written before its page is made runs the box's handling: the
// layer's record takes it, the cavity's depth follows its layers, and the page,
// the saved project and the project opened again show it (the project keeps
// the layers in use).
TEST_F(PagineSEADifferite, AThicknessWrittenBeforeThePageIsMadeReachesRecordPageAndProject) {
    prepara(QStringLiteral("Italiano"));
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto presto = avvia(true);
    auto tardi = avvia(false);
    for (Form1* f : {presto.get(), tardi.get()}) {
        f->st.ProgettoSalvato = true;
        f->pannelloSEA(2).scriviSpessore(FilaSEA::Strato, 0, QStringLiteral("15"));
        f->pannelloSEA(1).scriviSpessore(FilaSEA::Smorzante, 1, QStringLiteral("6,5"));
        f->pannelloIntercapedineSEA().scriviSpessore(FilaIntercSEA::Fibra, 0, QStringLiteral("200"));
    }
    EXPECT_TRUE(nessunaCostruita(*tardi));
    stessiDati(*presto, *tardi);

    Form1& f = *tardi;
    EXPECT_EQ(f.intercapedini().pareteSEA(2).strati[0].spessore, 15.0);
    EXPECT_DOUBLE_EQ(f.st.sets.StratiSEA2.row(1).Spessore, 15.0);
    EXPECT_EQ(f.intercapedini().pareteSEA(1).smorzanti[1].spessore, 6.5);
    EXPECT_DOUBLE_EQ(f.st.sets.StratiSmorzantiSEA1.row(2).Spessore, 6.5);
    EXPECT_TRUE(f.st.DatiModificati);
    // Every cavity row is in place on a page not yet laid out: the depth is their sum.
    const vorn::documento::IntercapedineSEA& c = f.intercapedini().intercapedineSEA();
    double somma = 0;
    for (const auto& r : c.masse)
        somma += r.spessore.value_or(0);
    for (const auto& r : c.fibre)
        somma += r.spessore.value_or(0);
    ASSERT_GT(somma, 200.0);
    EXPECT_EQ(c.profondita, std::optional<double>(somma));
    EXPECT_DOUBLE_EQ(f.st.sets.StratiFibraIntercSEA.row(1).Spessore, 200.0);
    EXPECT_FALSE(f.st.ProgettoSalvato);

    f.TIPO_PARETE_SEA_Click(1);
    (void)pagina(f, 7);
    EXPECT_EQ(f.controllo<QLineEdit>(QStringLiteral("TextSpessoreMatSEA2(0)"))->text(), "15");
    EXPECT_EQ(f.controllo<QLineEdit>(QStringLiteral("TextSpessoreMatSmorzanteSEA1(1)"))->text(), "6,5");
    EXPECT_EQ(f.controllo<QLineEdit>(QStringLiteral("TextSpessoreMatFibraIntercSEA(0)"))->text(), "200");
    const vorn::documento::Numero profondita = f.intercapedini().intercapedineSEA().profondita;
    EXPECT_EQ(f.controllo<QLineEdit>(QStringLiteral("TextSpessoreIntercSEA"))->text(),
              vorn::documento::testoDelNumero(profondita, runtime::NumberLanguage::Italian));

    progetto = dir.filePath(QStringLiteral("sea.vorn"));
    f.Salva_Progetto_Click();
    auto riaperto = avvia(false);
    riaperto->Apri_Progetto_Click();
    EXPECT_EQ(riaperto->intercapedini().pareteSEA(2).strati[0].spessore, 15.0);
    EXPECT_EQ(riaperto->intercapedini().intercapedineSEA().profondita, profondita);
    EXPECT_DOUBLE_EQ(riaperto->st.sets.StratiSEA2.row(1).Spessore, 15.0);
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(u'|').toStdString();
}

// A control asked for by name before its page is shown exists and shows the document.
TEST_F(PagineSEADifferite, AControlAskedForByNameIsMadeShowingTheDocument) {
    prepara(QStringLiteral("Italiano"));
    struct Caso {
        const char* nome;
        std::function<QString(const Form1&)> documento;
    };
    const std::vector<Caso> casi{
        {"ComboMatSEA1",
         [](const Form1& f) { return QString::number(*f.intercapedini().pareteSEA(1).righe.intero()); }},
        {"TextSpessoreMatSEA2(0)",
         [](const Form1& f) { return italiano(f.intercapedini().pareteSEA(2).strati[0].spessore); }},
        {"ComboMatSmorzanteSEA1(1)",
         [](const Form1& f) { return f.intercapedini().pareteSEA(1).smorzanti[1].materiale; }},
        {"TextSpessoreIntercSEA",
         [](const Form1& f) { return italiano(f.intercapedini().intercapedineSEA().profondita); }},
        {"ComboMatFibraIntercSEA(1)",
         [](const Form1& f) { return f.intercapedini().intercapedineSEA().fibre[1].materiale; }},
        {"TextSpessoreMatMassaIntercSEA(1)",
         [](const Form1& f) { return italiano(f.intercapedini().intercapedineSEA().masse[1].spessore); }},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        auto f = avvia(false);
        ASSERT_TRUE(nessunaCostruita(*f));
        const QString atteso = caso.documento(*f);
        EXPECT_FALSE(atteso.isEmpty());
        auto* w = f->controllo<QWidget>(QString::fromLatin1(caso.nome));
        ASSERT_NE(w, nullptr);
        if (auto* c = dynamic_cast<ui::LegacyCombo*>(w))
            EXPECT_EQ(c->text().trimmed(), atteso); // a count is listed as "1 "
        else if (auto* b = dynamic_cast<QLineEdit*>(w))
            EXPECT_EQ(b->text(), atteso);
        else
            ADD_FAILURE() << "neither a list nor a box";
        // Made, the page leaves the document as it was.
        EXPECT_EQ(caso.documento(*f), atteso);
    }
    // A caption the element's kind gives the damping layers before the page is made.
    auto f = avvia(false);
    f->TIPO_PARETE_SEA_Click(1);
    const QString didascalia = f->pannelloSEA(1).didascaliaSmorzante(2);
    EXPECT_EQ(f->controllo<QCheckBox>(QStringLiteral("ChecklMatSmorzanteSEA1(2)"))->text(), didascalia);
}
