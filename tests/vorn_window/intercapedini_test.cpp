// The cavity and the SEA pages in the document: it tells its observers of a
// real change only, and the pages and it stay in step both ways.

#include "fixture.h"
#include "form1_page.h"
#include "vorn/documento/intercapedini.h"
#include "vorn/window/finestra/form1.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

using namespace vorn::window;
using vorn::documento::DocumentoIntercapedini;
using Parte = DocumentoIntercapedini::Parte;

TEST(DocumentoIntercapedini, TellsOfARealChangeOfItsPartOnly) {
    DocumentoIntercapedini d;
    std::vector<Parte> sentite;
    d.osserva([&](Parte p) { sentite.push_back(p); });
    vorn::documento::PareteSEA foglia;
    foglia.righe = 2;
    foglia.smorzanti[3] = {true, QStringLiteral("Gomma"), 3.0, true};
    d.imposta(2, foglia);
    d.imposta(2, foglia); // the same again: nothing to tell
    vorn::documento::Intercapedine vista;
    vista.profondita = 75;
    d.aggiornaDallaVista(vista); // what the page shows already: nothing to tell
    vorn::documento::IntercapedineSEA cavita;
    cavita.tipo = 3;
    d.imposta(cavita);
    EXPECT_EQ(sentite, (std::vector<Parte>{Parte::PareteSEA2, Parte::IntercapedineSEA}));
    EXPECT_EQ(d.pareteSEA(2).smorzanti[3].materiale, "Gomma");
    EXPECT_EQ(d.pareteSEA(1), vorn::documento::PareteSEA{});
    EXPECT_EQ(d.intercapedine().profondita, 75.0);
    EXPECT_THROW((void)d.pareteSEA(0), std::out_of_range);
    EXPECT_THROW(d.imposta(3, foglia), std::out_of_range);
}

class IntercapediniTest : public fixture::LoadedForm1 {};

TEST_F(IntercapediniTest, WhatTheUserTypesOnTheCavityPageIsInTheDocument) {
    Form1& f = *form;
    fixture::Form1Page page(f);
    f.TIPO_PARETE_DOPPIA_Click(0);
    page.pickCavityKind(2);
    page.typeCavityRowCount(QStringLiteral("3"));
    page.typeCavityMaterial(1, QStringLiteral("Lana"));
    page.typeCavityMaterialThickness(1, QStringLiteral("40"));
    page.typeCavityLayerCount(1, QStringLiteral("2"));
    page.typeCavityDepth(QStringLiteral("95"));
    const auto& c = f.intercapedini().intercapedine();
    EXPECT_EQ(c.riempimento, vorn::documento::Intercapedine::Generico);
    EXPECT_EQ(c.righe, 3);
    EXPECT_EQ(c.profondita, 95.0);
    EXPECT_EQ(c.strati[1].materiale, "Lana");
    EXPECT_EQ(c.strati[1].spessore, 40.0);
    EXPECT_EQ(c.lastre[1], 2);
    // Three rows counted, the fourth not part of the element.
    EXPECT_TRUE(c.strati[2].inUso);
    EXPECT_FALSE(c.strati[3].inUso);
    // Back to an empty cavity: no row is part of it any more.
    page.pickCavityKind(0);
    EXPECT_EQ(f.intercapedini().intercapedine().riempimento, vorn::documento::Intercapedine::Vuota);
    EXPECT_FALSE(f.intercapedini().intercapedine().strati[0].inUso);
}

TEST_F(IntercapediniTest, TheDocumentReachesTheCavityPageAndItsHandling) {
    Form1& f = *form;
    fixture::Form1Page page(f);
    f.TIPO_PARETE_DOPPIA_Click(0);
    auto c = f.intercapedini().intercapedine();
    fixture::riempimentoGenerico140(c);
    f.documentoElemento.intercapedini().imposta(c);
    EXPECT_TRUE(page.cavityKindChosen(2));
    EXPECT_TRUE(page.cavityRowVisible(1));
    EXPECT_FALSE(page.cavityRowVisible(2));
    EXPECT_EQ(page.cavityMaterialThicknessShown(0), "100");
    // The depth of 20 mm is raised to the fill written after it, 100 + 2 x 20 mm,
    // as a typed thickness raises it.
    EXPECT_EQ(page.cavityDepthShown(), "140");
    EXPECT_EQ(f.intercapedini().intercapedine().profondita, 140.0);
    EXPECT_TRUE(f.intercapedini().intercapedine().strati[1].inUso);
}

// A document that changes the fill alone writes the fill alone: what its
// handling does to the depth stays, as after the user's own click.
TEST_F(IntercapediniTest, ADocumentChangeOfTheFillKeepsTheDepthItsHandlingRaised) {
    Form1& f = *form;
    fixture::Form1Page page(f);
    f.TIPO_PARETE_DOPPIA_Click(0);
    page.pickCavityKind(2);
    page.typeCavityLayerCount(0, QStringLiteral("1"));
    page.typeCavityMaterialThickness(0, QStringLiteral("100"));
    page.pickCavityKind(0);
    page.typeCavityDepth(QStringLiteral("50"));
    ASSERT_EQ(f.intercapedini().intercapedine().profondita, 50.0);
    auto c = f.intercapedini().intercapedine();
    c.riempimento = vorn::documento::Intercapedine::Generico;
    f.documentoElemento.intercapedini().imposta(c);
    // One row of one 100 mm layer fills more than the 50 mm typed.
    EXPECT_TRUE(page.cavityKindChosen(2));
    EXPECT_EQ(page.cavityDepthShown(), "100");
    EXPECT_EQ(f.intercapedini().intercapedine().profondita, 100.0);
}

TEST_F(IntercapediniTest, TheSeaPagesAndTheDocumentStayInStep) {
    Form1& f = *form;
    f.TIPO_PARETE_SEA_Click(0);
    // The cavity kind decides which rows are part of the element: "Fibroso+ Massa"
    // has the first fibrous and the first mass layer.
    auto cavita = f.intercapedini().intercapedineSEA();
    cavita.tipo = 2;
    cavita.profondita = 80;
    cavita.smorzanti[0] = {true, QStringLiteral("Gomma"), 4.0, false};
    f.documentoElemento.intercapedini().imposta(cavita);
    const auto& c = f.intercapedini().intercapedineSEA();
    EXPECT_EQ(c.tipo, 2);
    EXPECT_TRUE(c.fibre[0].inUso);
    EXPECT_FALSE(c.fibre[1].inUso);
    EXPECT_TRUE(c.masse[0].inUso);
    EXPECT_FALSE(c.masse[1].inUso);
    EXPECT_EQ(c.smorzanti[0].materiale, "Gomma");
    auto* check = f.controllo<QCheckBox>(QStringLiteral("ChecklMatSmorzanteIntercSEA(0)"));
    if (!check)
        check = f.controllo<QCheckBox>(QStringLiteral("ChecklMatSmorzanteIntercSEA(0)"));
    EXPECT_TRUE(check->isChecked());

    // A leaf's row count typed: its rows join the element.
    f.controllo<ui::LegacyCombo>(QStringLiteral("ComboMatSEA1"))->setText(QStringLiteral("2"));
    f.controllo<QLineEdit>(QStringLiteral("TextSpessoreMatSEA1(1)"))->setText(QStringLiteral("15"));
    const auto& foglia = f.intercapedini().pareteSEA(1);
    EXPECT_EQ(foglia.righe, 2);
    EXPECT_TRUE(foglia.strati[1].inUso);
    EXPECT_FALSE(foglia.strati[2].inUso);
    EXPECT_EQ(foglia.strati[1].spessore, 15.0);

    // A leaf written into the document: its page shows the rows the count asks for,
    // the damping layer ticked and open to input, and its record takes the thickness.
    auto seconda = f.intercapedini().pareteSEA(2);
    seconda.righe = 2;
    seconda.smorzanti[3] = {true, QStringLiteral("Gomma"), 3.0, false};
    f.documentoElemento.intercapedini().imposta(2, seconda);
    EXPECT_FALSE(f.controllo<ui::LegacyCombo>(QStringLiteral("ComboMatNormaleSEA2(1)"))->isHidden());
    EXPECT_TRUE(f.controllo<ui::LegacyCombo>(QStringLiteral("ComboMatNormaleSEA2(2)"))->isHidden());
    EXPECT_TRUE(f.controllo<QCheckBox>(QStringLiteral("ChecklMatSmorzanteSEA2(3)"))->isChecked());
    EXPECT_TRUE(f.controllo<ui::LegacyCombo>(QStringLiteral("ComboMatSmorzanteSEA2(3)"))->isEnabled());
    EXPECT_EQ(f.controllo<QLineEdit>(QStringLiteral("TextSpessoreMatSmorzanteSEA2(3)"))->text(), "3");
    EXPECT_DOUBLE_EQ(f.st.sets.StratiSmorzantiSEA2.row(4).Spessore, 3.0);
    const auto& letta = f.intercapedini().pareteSEA(2);
    EXPECT_TRUE(letta.strati[1].inUso);
    EXPECT_TRUE(letta.smorzanti[3].inUso);
    EXPECT_EQ(letta.smorzanti[3].materiale, "Gomma");
}
