// The document of the base element and the components: it tells its observers
// of a real change only, and Form1's controls and it stay in step both ways.

#include "fixture.h"
#include "form1_page.h"
#include "vorn/documento/documento.h"
#include "vorn/window/finestra/form1.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

using namespace vorn::window;
namespace documento = vorn::documento;

TEST(DocumentoElemento, TellsOfARealChangeOnly) {
    DocumentoElemento d;
    std::vector<int> sentiti;
    d.osserva([&](int slot) { sentiti.push_back(slot); });
    ElementoScelto e;
    e.nome = QStringLiteral("Finestra");
    e.bande[3] = 21;
    d.imposta(2, e);
    d.imposta(2, e); // the same again: nothing to tell
    d.aggiornaDallaVista(0, e);
    EXPECT_EQ(sentiti, std::vector<int>{2});
    EXPECT_EQ(d.componente(2).bande[3], vorn::documento::Numero(21));
    EXPECT_EQ(d.parteOpaca().nome, "Finestra");
    EXPECT_EQ(d.componente(1), ElementoScelto{});
    EXPECT_THROW((void)d.componente(0), std::out_of_range);
    EXPECT_THROW((void)d.slot(10), std::out_of_range);
    EXPECT_THROW(d.imposta(-1, e), std::out_of_range);
}

class DocumentoTest : public fixture::LoadedForm1 {};

TEST_F(DocumentoTest, WhatTheUserTypesIsInTheDocument) {
    Form1& f = *form;
    fixture::Form1Page page(f);
    f.cal_facciata_Click();
    page.typeBaseArea(QStringLiteral("12"));
    page.typeBaseRw(QStringLiteral("52"));
    page.typeBaseBand(20, QStringLiteral("61"));
    page.typeComponentCount(QStringLiteral("2"));
    page.typeComponentArea(2, QStringLiteral("1.5"));
    page.typeComponentCtr(2, QStringLiteral("-3"));
    page.typeComponentBand(2, 0, QStringLiteral("18"));
    EXPECT_EQ(page.base().area, vorn::documento::Numero(12));
    EXPECT_EQ(page.base().indice, vorn::documento::Numero(52));
    EXPECT_EQ(page.base().bande[20], vorn::documento::Numero(61));
    EXPECT_EQ(page.component(2).area, vorn::documento::Numero(1.5));
    EXPECT_EQ(page.component(2).ctr, vorn::documento::Numero(-3));
    EXPECT_EQ(page.component(2).bande[0], vorn::documento::Numero(18));
    // A text the box refuses never reaches the document.
    page.typeComponentRw(2, QStringLiteral("abc"));
    EXPECT_EQ(page.componentRwShown(2), "");
    EXPECT_EQ(page.component(2).indice, vorn::documento::Numero());
}

TEST_F(DocumentoTest, TheDocumentReachesTheControlsAndTheirHandling) {
    Form1& f = *form;
    fixture::Form1Page page(f);
    f.cal_facciata_Click();
    f.st.DatiModificati = false;
    ElementoScelto e = page.base();
    e.nome = QStringLiteral("Muro");
    e.area = 9;
    e.bande[0] = 33;
    f.documentoElemento.imposta(0, e);
    EXPECT_EQ(page.baseNameShown(), "Muro");
    EXPECT_EQ(page.baseAreaShown(), "9");
    EXPECT_EQ(page.baseBandShown(0), "33");
    // The area box's own change handling ran, as for a user's edit.
    EXPECT_TRUE(f.st.DatiModificati);

    // A component without a rating: its box shows none, and the document holds none.
    ElementoScelto c = page.component(1);
    c.indice.reset();
    c.descrizione = QStringLiteral("porta");
    f.documentoElemento.imposta(1, c);
    EXPECT_EQ(page.componentDescriptionShown(1), "porta");
    EXPECT_EQ(page.componentRwShown(1), "");
    EXPECT_EQ(page.component(1).indice, vorn::documento::Numero());
    EXPECT_EQ(page.component(1).descrizione, "porta");
}

TEST(DocumentoElemento, TellsOfARealChangeOfTheLayerRowsOnly) {
    DocumentoElemento d;
    std::vector<int> sentiti;
    d.osservaStrati([&](int gruppo) { sentiti.push_back(gruppo); });
    documento::GruppoStrati g;
    g.righe = 2;
    g.riga[1] = {QStringLiteral("Sughero"), 20.0, 1};
    d.impostaStrati(documento::kResilienti, g);
    d.impostaStrati(documento::kResilienti, g); // the same again: nothing to tell
    d.aggiornaStratiDallaVista(documento::kParete1, g);
    EXPECT_EQ(sentiti, std::vector<int>{documento::kResilienti});
    EXPECT_EQ(d.strati(documento::kParete1)[1].materiale, "Sughero");
    EXPECT_EQ(d.strati(documento::kParete2), documento::GruppoStrati{});
    EXPECT_THROW((void)d.strati(3), std::out_of_range);
    EXPECT_THROW(d.impostaStrati(-1, g), std::out_of_range);
}

TEST_F(DocumentoTest, TheLayerRowsTypedAreInTheDocumentAsNumbers) {
    Form1& f = *form;
    fixture::Form1Page page(f);
    f.cal_solaio_Click();
    page.layerRowCountBox(2)->setListIndex(2); // "3"
    page.layerThicknessBox(2, 2)->setText(QStringLiteral("12,50"));
    page.layerCountBox(2, 2)->setText(QStringLiteral("2"));
    page.layerMaterialBox(3, 0)->setText(QStringLiteral("Sughero"));
    const documento::GruppoStrati& p2 = page.layers(2);
    EXPECT_EQ(p2.righe, 3);
    EXPECT_EQ(p2.inUso, 3);
    EXPECT_EQ(p2[2].spessore, 12.5);
    EXPECT_EQ(p2[2].numero, 2);
    EXPECT_EQ(page.layers(3)[0].materiale, "Sughero");
    // Fewer rows: those beyond are out of use, their values kept as the page keeps them.
    page.layerRowCountBox(2)->setListIndex(0);
    EXPECT_EQ(page.layers(2).inUso, 1);
    EXPECT_EQ(page.layers(2)[2].spessore, 12.5);
    EXPECT_EQ(page.layerThicknessBox(2, 2)->text(), "12,50"); // the box keeps what was typed
}

TEST_F(DocumentoTest, TheLayerRowsOfTheDocumentReachThePageAndItsHandling) {
    Form1& f = *form;
    fixture::Form1Page page(f);
    f.TIPO_PARETE_SINGOLA_Click(0);
    documento::GruppoStrati g = page.layers(1);
    g.righe = 2;
    g.riga[1] = {QStringLiteral("Calcestruzzo"), 150.0, 1};
    f.documentoElemento.impostaStrati(documento::kParete1, g);
    EXPECT_EQ(page.layerRowCountBox(1)->text(), "2");
    EXPECT_EQ(page.layerMaterialBox(1, 1)->text(), "Calcestruzzo");
    EXPECT_EQ(page.layerThicknessBox(1, 1)->text(), "150");
    // The rows were laid out and the thickness stored, as for a user's edit.
    EXPECT_FALSE(page.layerMaterialBox(1, 1)->isHidden());
    EXPECT_EQ(page.layers(1).inUso, 2);
    EXPECT_DOUBLE_EQ(f.st.sets.StratiParete1.row(2).Spessore, 150.0);

    // A value the page corrects: the document holds what the page shows.
    documento::GruppoStrati p2 = page.layers(2);
    p2.righe = 12;
    p2.riga[0].numero.reset();
    f.documentoElemento.impostaStrati(documento::kParete2, p2);
    EXPECT_EQ(page.layerRowCountBox(2)->text(), "10");
    EXPECT_EQ(page.layers(2).righe, 10);
    EXPECT_EQ(page.layers(2).inUso, 10);
    EXPECT_EQ(page.layerCountBox(2, 0)->text(), "1");
    EXPECT_EQ(page.layers(2)[0].numero, 1);
}
