// The result sheet read from the document and the layer records as the run
// takes them: typed texts read once by the one number reader, whatever the
// system's locale; layers in the drawing's order and numbering.

#include "vorn/scheda/scheda.h"

#include "vorn/rules/element_kinds.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

using namespace vorn;
using scheda::Genere;

documento::TipoElemento tipo(kinds::TipoCalcolo c, kinds::Sottotipo s, kinds::Struttura t) {
    return {kinds::chiave(c), kinds::chiave(s), kinds::chiave(t)};
}

documento::GruppoStrati gruppo(std::initializer_list<std::pair<const char*, const char*>> righe) {
    documento::GruppoStrati g;
    g.inUso = static_cast<int>(righe.size());
    g.righe = g.inUso;
    int i = 0;
    for (const auto& [nome, fogli] : righe)
        g.riga.at(static_cast<std::size_t>(i++)) = {
            QString::fromUtf8(nome), {}, documento::conteggioDelTesto(QString::fromUtf8(fogli))};
    return g;
}

class Scheda : public ::testing::Test {
protected:
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    // A framed double wall: 2 boards, a cavity with a fibrous fill, 1 board.
    void parete(const QString& profondita, const QString& riempimento) {
        doc.impostaTipo(tipo(kinds::TipoCalcolo::Doppia, kinds::Sottotipo::CartongessoOssaturaUnica,
                             kinds::Struttura::VerticaleDoppia));
        doc.impostaStrati(documento::kParete1, gruppo({{"Cartongesso", "2"}}));
        doc.impostaStrati(documento::kParete2, gruppo({{"Cartongesso", "1"}}));
        sets.StratiParete1.row(1) = {QStringLiteral("Cartongesso"), {}, 12.5, 900, 2.5, 0, 0.01};
        sets.StratiParete2.row(1) = sets.StratiParete1.row(1);
        documento::Intercapedine c;
        c.riempimento = documento::Intercapedine::Fibroso;
        c.profondita = documento::numeroDelTesto(profondita);
        c.spessoreRiempimento = documento::numeroDelTesto(riempimento);
        c.spessoreRiempimentoInUso = true;
        doc.intercapedini().imposta(c);
        doc.impostaTotali({112.5, 33.75});
    }

    scheda::Scheda componi() { return scheda::componi({doc, sets}); }

    documento::DocumentoElemento doc;
    rules::LayerSets sets;
};

// The cavity: fibre 50 and air 25 of a 75 mm depth, numbered on after leaf 1's
// two sheets, as the drawing numbers its bands (1-2, 3, 4, 5).
TEST_F(Scheda, FramedDoubleWallListsFillAndAirNumberedAsTheDrawing) {
    parete(QStringLiteral("75"), QStringLiteral("50"));
    const auto s = componi();
    ASSERT_EQ(s.strati.size(), 4u);
    EXPECT_EQ(s.strati[0].numero, 1);
    EXPECT_EQ(s.strati[0].ultimo(), 2);
    EXPECT_DOUBLE_EQ(s.strati[0].spessoreTotale(), 25.0);
    EXPECT_EQ(s.strati[1].genere, Genere::Riempimento);
    EXPECT_EQ(s.strati[1].numero, 3);
    EXPECT_DOUBLE_EQ(s.strati[1].spessore, 50.0);
    EXPECT_EQ(s.strati[2].genere, Genere::Aria);
    EXPECT_EQ(s.strati[2].numero, 4);
    EXPECT_DOUBLE_EQ(s.strati[2].spessore, 25.0);
    EXPECT_EQ(s.strati[3].numero, 5);
    ASSERT_TRUE(s.spessoreTotale.has_value());
    EXPECT_DOUBLE_EQ(*s.spessoreTotale, 112.5);
    EXPECT_DOUBLE_EQ(s.massaTotale, 33.75);
}

// Typed texts are read by the one reader whatever the system's locale: "12.500"
// is 12.5 mm under it_IT (never 12500), "100,5" is 100.5 mm under en_US.
TEST_F(Scheda, TypedTextsAreReadAsTheRunReadsThemUnderAnyLocale) {
    for (const char* locale : {"it_IT", "en_US", "C"}) {
        SCOPED_TRACE(locale);
        QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
        parete(QStringLiteral("100,5"), QStringLiteral("12.500"));
        const auto s = componi();
        ASSERT_EQ(s.strati.size(), 4u);
        EXPECT_DOUBLE_EQ(s.strati[1].spessore, 12.5);
        EXPECT_DOUBLE_EQ(s.strati[2].spessore, 88.0); // 100.5 - 12.5
    }
}

// A SEA single wall: the thickness is the record's, the number the model used.
TEST_F(Scheda, SeaLeafTakesTheRecordsThicknessAndItsDampingLayersInOrder) {
    doc.impostaTipo(tipo(kinds::TipoCalcolo::SeaSingolo, kinds::Sottotipo::LaterizioSEASingola,
                         kinds::Struttura::VerticaleSingola));
    documento::PareteSEA p;
    p.righe = 1;
    p.strati[0] = {QStringLiteral("Cartongesso"), 12.5, true};
    p.smorzanti[1] = {true, QStringLiteral("Gomma"), 3.0, true};
    doc.intercapedini().imposta(1, p);
    sets.StratiSEA1.row(1) = {QStringLiteral("Cartongesso"), {}, 12.5, 900, 2.5, 0, 0.01};
    sets.StratiSmorzantiSEA1.row(2) = {QStringLiteral("Gomma"), {}, 3, 1200, 0.01, 0, 0.1};
    const auto s = componi();
    ASSERT_EQ(s.strati.size(), 2u);
    EXPECT_EQ(s.strati[0].nome, QStringLiteral("Cartongesso"));
    EXPECT_DOUBLE_EQ(s.strati[0].spessore, 12.5);
    EXPECT_DOUBLE_EQ(s.strati[0].densita, 900);
    EXPECT_EQ(s.strati[1].genere, Genere::Smorzante);
    EXPECT_EQ(s.strati[1].numero, 2);
}

// A floor rated for impact: screed, resilient layer, base floor from the top down,
// numbered 1, 2, 3 (never two layers "1"), with ΔLw to a tenth of a decibel.
TEST_F(Scheda, FloatingFloorFromTheTopDownWithItsImprovement) {
    doc.impostaTipo(tipo(kinds::TipoCalcolo::Calpestio, kinds::Sottotipo::SolaioPavimentoGalleggiante,
                         kinds::Struttura::OrizzontaleDoppia));
    doc.impostaStrati(documento::kParete1, gruppo({{"Calcestruzzo", "1"}}));
    doc.impostaStrati(documento::kParete2, gruppo({{"Massetto", "1"}}));
    doc.impostaStrati(documento::kResilienti, gruppo({{"Feltro", "1"}}));
    sets.StratiParete1.row(1).Spessore = 200;
    sets.StratiParete2.row(1).Spessore = 50;
    sets.StratiResilienti.row(1) = {QStringLiteral("Feltro"), {}, 8, 90, 12, 0, 0};
    doc.risultati().IndiceLnw = 58;
    doc.risultati().AdattamentoCi = -11;
    doc.risultati().IndiceDeltaLw = 32.74;
    const auto s = componi();
    ASSERT_EQ(s.strati.size(), 3u);
    EXPECT_EQ(s.strati[0].gruppo, scheda::Gruppo::Massetto);
    EXPECT_EQ(s.strati[1].gruppo, scheda::Gruppo::Resilienti);
    EXPECT_DOUBLE_EQ(s.strati[1].rigidezzaDinamica, 12);
    EXPECT_EQ(s.strati[2].gruppo, scheda::Gruppo::SolaioBase);
    EXPECT_EQ(s.strati[2].numero, 3);
    EXPECT_TRUE(s.calpestio);
    EXPECT_DOUBLE_EQ(s.indice, 58);
    EXPECT_DOUBLE_EQ(s.Ci, -11);
    ASSERT_TRUE(s.deltaLw.has_value());
    EXPECT_DOUBLE_EQ(*s.deltaLw, 32.7);
}

// A composite wall: the opaque part and the components in use, their values as typed numbers.
TEST_F(Scheda, CompositeWallListsItsPartsWithTheirValues) {
    doc.impostaTipo(tipo(kinds::TipoCalcolo::Facciata, kinds::Sottotipo::PareteComposta,
                         kinds::Struttura::PareteComposta));
    documento::ElementoScelto base, finestra, bocchetta;
    base.nome = QStringLiteral("Mattone 200 mm.");
    base.indice = 50.5;
    finestra.nome = QStringLiteral("Finestra");
    finestra.area = 4;
    finestra.indice = 30;
    bocchetta.nome = QStringLiteral("Bocchetta");
    bocchetta.senzaArea = true; // a small element, rated by its Dn,e,w
    bocchetta.indice = 45;
    doc.imposta(0, base);
    doc.imposta(1, finestra);
    doc.imposta(2, bocchetta);
    auto c = doc.composta();
    c.numeroComponenti = 2;
    doc.impostaComposta(c);
    doc.risultati().AreaParteOpaca = 6.8;
    const auto s = componi();
    ASSERT_EQ(s.parti.size(), 3u);
    EXPECT_EQ(s.parti[0].nome, QStringLiteral("Mattone 200 mm."));
    EXPECT_DOUBLE_EQ(*s.parti[0].indice, 50.5);
    EXPECT_DOUBLE_EQ(*s.parti[0].area, 6.8);
    EXPECT_DOUBLE_EQ(*s.parti[1].area, 4);
    EXPECT_FALSE(s.parti[2].area.has_value()); // a small element rated by Dn,e,w
}

// One formatter: the report's language alone sets the separator, never a digit group.
TEST(SchedaFormato, TheReportsLanguageSetsTheSeparator) {
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    const scheda::Formato it(runtime::NumberLanguage::Italian), en(runtime::NumberLanguage::English);
    EXPECT_EQ(it.densita(1800), QStringLiteral("1800,0"));
    EXPECT_EQ(en.densita(1800), QStringLiteral("1800.0"));
    EXPECT_EQ(it.mm(12.5), QStringLiteral("12,5"));
    EXPECT_EQ(it.massaTotale(315), QStringLiteral("315,00"));
    EXPECT_EQ(it.indice(51), QStringLiteral("51"));
    EXPECT_EQ(it.indice(50.5), QStringLiteral("50,5"));
    EXPECT_EQ(en.indice(-1), QStringLiteral("-1"));
    QLocale::setDefault(QLocale::c());
}

} // namespace
