// What the project file takes from Vorn's document, without a window.

#include "vorn/project/progetto_documento.h"

#include <gtest/gtest.h>

using namespace vorn;
using namespace vorn::progetto;

namespace {

// Holds what progettoDelDocumento reads. The tests change sets after contorno has been built from
// it and still expect the changes in the Progetto, so contorno has to refer to this very object.
// Copying a Campione would leave the copy's contorno tied to the source's sets, which is why each
// case builds its own.
struct Campione {
    documento::DocumentoElemento doc;
    rules::LayerSets sets;
    // Must stay declared after sets: members are initialised in declaration order, and this one is
    // built from sets.
    Contorno contorno{{}, sets, 0, {}};

    Progetto progetto() { return progettoDelDocumento(doc, contorno); }
};

// Sets a group's row count and sheets per row from text, through the same conversion for both. The
// two are independent: rows without an entry in lastre keep the sheet count they had, and more
// entries than g.riga holds make at() throw.
void righe(documento::DocumentoElemento& d, int gruppo, const QString& n,
           std::initializer_list<const char*> lastre) {
    // Works on the group read back from the document, so fields not touched here return unchanged
    // with impostaStrati.
    documento::GruppoStrati g = d.strati(gruppo);
    g.righe = documento::conteggioDelTesto(n);
    int i = 0;
    for (const char* l : lastre)
        g.riga.at(static_cast<std::size_t>(i++)).numero = documento::conteggioDelTesto(QString::fromUtf8(l));
    d.impostaStrati(gruppo, g);
}

} // namespace

TEST(ProgettoDelDocumento, DoubleWallTakesTheRowsShownAndCutsTheRecordsToTheirFirstLine) {
    // Only the fill changes between runs. Depth, second dimension and leaves must come out the
    // same, while the cavity's layer rows are stored for Generico alone.
    for (const int riempimento : {documento::Intercapedine::Vuota, documento::Intercapedine::Fibroso,
                                  documento::Intercapedine::Generico}) {
        SCOPED_TRACE(riempimento);
        Campione c;
        c.doc.impostaTipo({QStringLiteral("DOPPIA"), QStringLiteral("Parete doppia Generica"),
                           QStringLiteral("verticale doppia")});
        c.doc.impostaMisure({4.0, 2.7, {}, -1, {}, false});
        // The blanks around 3 check that padded text still counts as a number: the second row must
        // end with 3 sheets.
        righe(c.doc, documento::kParete1, QStringLiteral("2"), {"2", " 3 "});
        righe(c.doc, documento::kParete2, QStringLiteral("x"), {}); // no number: one row
        // row() counts from 1 and the project's vectors from 0, so row(1) comes out as parete1[0].
        // The two fields use different line breaks, CR LF here and a bare LF below, and both must
        // be cut.
        c.sets.StratiParete1.row(1).NomeMateriale = QStringLiteral("Mattone\r\nforato");
        c.sets.StratiParete1.row(1).Descrizione = QStringLiteral("prima\nseconda");
        c.sets.StratiIntercapedine.row(2).NomeMateriale = QStringLiteral("Lana");
        documento::Intercapedine cavita;
        cavita.riempimento = riempimento;
        cavita.profondita = 50;
        cavita.spessoreRiempimento = 40;
        cavita.righe = 2;
        // One sheet count per cavity row: the 4 belongs to the second row, the one named Lana, and
        // is expected in intercapedine[1].
        cavita.lastre = {1, 4};
        c.doc.intercapedini().imposta(cavita);

        const Progetto p = c.progetto();
        EXPECT_EQ(p.TipoCalcoloElemento, "DOPPIA");
        EXPECT_EQ(p.SottotipoCalcolo, "Parete doppia Generica");
        EXPECT_EQ(p.TipoStruttura, "verticale doppia");
        EXPECT_EQ(p.larghezza.testo(), "4");
        EXPECT_EQ(p.altezza.testo(), "2.7"); // the file writes a point whatever the language
        // Fatal on a wrong size, because the lines below index the vector.
        ASSERT_EQ(p.parete1.size(), 2U);
        EXPECT_EQ(p.parete1[0].r.NomeMateriale, "Mattone");
        EXPECT_EQ(p.parete1[0].r.Descrizione, "prima");
        EXPECT_EQ(p.parete1[0].lastre, 2);
        EXPECT_EQ(p.parete1[1].lastre, 3);
        // Saving changes nothing: the record keeps its whole name for the window and the reports.
        EXPECT_EQ(c.sets.StratiParete1.row(1).NomeMateriale, "Mattone\r\nforato");
        EXPECT_EQ(c.sets.StratiParete1.row(1).Descrizione, "prima\nseconda");
        EXPECT_EQ(p.parete2.size(), 1U);
        EXPECT_TRUE(p.resilienti.empty());
        EXPECT_EQ(p.profonditaIntercapedine.testo(), "50");
        ASSERT_TRUE(p.secondaDimensione);
        EXPECT_EQ(p.secondaDimensione->testo(), "40");
        const bool generico = riempimento == documento::Intercapedine::Generico;
        EXPECT_EQ(p.cavita, generico                                           ? Cavita::Generico
                            : riempimento == documento::Intercapedine::Fibroso ? Cavita::Fonoassorbente
                                                                               : Cavita::Vuoto);
        ASSERT_EQ(p.intercapedine.size(), generico ? 2U : 0U);
        if (generico) {
            EXPECT_EQ(p.intercapedine[1].r.NomeMateriale, "Lana");
            EXPECT_EQ(p.intercapedine[1].lastre, 4);
        }
    }
}

TEST(ProgettoDelDocumento, CompositeWallStoresTheComponentsCountedAndTheirAirTightness) {
    // One typed count and its results: numero is the text typed, salvato the text stored,
    // componenti the components written, tenuta the air-tightness values kept. The last two can
    // differ: "0" still writes one component but keeps no tenuta value.
    struct Caso {
        const char* numero;
        const char* salvato;
        std::size_t componenti;
        std::vector<int> tenuta;
    };
    // A count that is not whole is taken rounded, as its box always was, and stored as typed.
    for (const Caso& k : {Caso{"3", "3", 3, {2, 0, 4}}, Caso{"tre", "1", 1, {2}}, Caso{"0", "0", 1, {}},
                          Caso{"2,5", "2.5", 2, {2, 0}}}) {
        SCOPED_TRACE(k.numero);
        Campione c;
        c.doc.impostaTipo({QStringLiteral("FACCIATA"), QStringLiteral("Parete composta"),
                           QStringLiteral("Parete composta")});
        documento::SceltaComposta s;
        // The text is read with a decimal comma: "2,5" becomes 2.5, is stored as "2.5" and yields
        // two components, not three.
        s.numeroComponenti = documento::numeroDelTesto(QString::fromUtf8(k.numero));
        s.numeriUnici = false;
        // Nine values are given whatever the count, so the result shows the cut: a count of 3
        // keeps {2, 0, 4}.
        s.tenutaAria = {2, 0, 4, 1, 1, 1, 1, 1, 1};
        c.doc.impostaComposta(s);
        documento::ElementoScelto muro, finestra;
        muro.nome = QStringLiteral("Muro");
        muro.area = 12;
        muro.indice = 52;
        finestra.nome = QStringLiteral("Finestra");
        finestra.area = 2;
        finestra.indice = 38;
        // Element 0 becomes the base and the following ones the components, so element n is
        // expected as componenti[n - 1].
        c.doc.imposta(0, muro);
        c.doc.imposta(1, finestra);
        // A small element rated by its Dn,e,w without an area, and an area with decimals.
        documento::ElementoScelto bocchetta, porta;
        bocchetta.nome = QStringLiteral("Bocchetta");
        bocchetta.senzaArea = true;
        bocchetta.indice = 45;
        porta.area = 2.25;
        porta.indice = 30.5;
        // c is set and ctr is not: the missing term must come out as empty text, not as 0.
        porta.c = -1;
        c.doc.imposta(2, bocchetta);
        c.doc.imposta(3, porta);
        c.doc.impostaTotali({300.0, 410.0});
        // Indexed like the elements, base first: 25 goes to componenti[0] and 35 to componenti[2].
        c.contorno.masse = {410, 25, 30, 35, 0, 0, 0, 0, 0, 0};

        const Progetto p = c.progetto();
        EXPECT_EQ(p.numeriUnici, Spunta::No);
        EXPECT_EQ(p.numeroComponenti.testo(), QString::fromUtf8(k.salvato));
        EXPECT_EQ(p.base.nome, "Muro");
        EXPECT_EQ(p.base.spessoreTotale.testo(), "300");
        EXPECT_EQ(p.base.massa, 410.0F);
        ASSERT_EQ(p.componenti.size(), k.componenti);
        EXPECT_EQ(p.componenti[0].nome, "Finestra");
        EXPECT_EQ(p.componenti[0].indice.testo(), "38");
        EXPECT_EQ(p.componenti[0].massa, 25.0F);
        // Indexes 1 and 2 are read only where three components exist; the other cases stop at one
        // or two.
        if (k.componenti == 3) {
            EXPECT_EQ(p.componenti[2].massa, 35.0F);
            // The file's point whatever the window's language; "-" marks the small element.
            EXPECT_EQ(p.componenti[1].area.testo(), "-");
            EXPECT_EQ(p.componenti[1].indice.testo(), "45");
            EXPECT_EQ(p.componenti[2].area.testo(), "2.25");
            EXPECT_EQ(p.componenti[2].indice.testo(), "30.5");
            EXPECT_EQ(p.componenti[2].c.testo(), "-1");
            EXPECT_EQ(p.componenti[2].ctr.testo(), "");
        }
        EXPECT_EQ(p.tenuta, k.tenuta);
    }
}

TEST(ProgettoDelDocumento, SeaWallKeepsTheDampingLayersChosenAndTheCavityRowsInUse) {
    Campione c;
    c.doc.impostaTipo({QStringLiteral("SEA"), QStringLiteral("Cartongesso SEA puntuale"), {}});
    c.doc.impostaMisure({4.0, 3.0, 60.0, -1, {}, true});
    documento::PareteSEA foglia;
    foglia.righe = 2;
    foglia.smorzanti.at(1).presente = true; // row 0, "Lato dx"
    foglia.smorzanti.at(2).presente = true; // row 1, "Lato sx"
    c.doc.intercapedini().imposta(1, foglia);
    // The damping records run two to a leaf row and count from 1: row(2) is smorzanti index 1, the
    // second side of leaf row 0, hence sea1[0].lati[1].
    c.sets.StratiSmorzantiSEA1.row(2).NomeMateriale = QStringLiteral("Smorzante");
    documento::IntercapedineSEA cavita;
    cavita.profondita = 75;
    cavita.fibre.at(0).inUso = true;
    cavita.masse.at(1).inUso = true;
    // A cavity damping layer goes with the mass layer of the same index, so this one is kept
    // because masse 1 is in use.
    cavita.smorzanti.at(1).presente = true;
    cavita.smorzanti.at(0).presente = true; // of a mass layer not in use: not stored
    c.doc.intercapedini().imposta(cavita);

    const Progetto p = c.progetto();
    ASSERT_EQ(p.sea1.size(), 2U);
    EXPECT_FALSE(p.sea1[0].lati[0]);
    // Fatal when the side is empty, since the next line dereferences it.
    ASSERT_TRUE(p.sea1[0].lati[1]);
    EXPECT_EQ(p.sea1[0].lati[1]->r.NomeMateriale, "Smorzante");
    EXPECT_TRUE(p.sea1[1].lati[0]);
    EXPECT_FALSE(p.sea1[1].lati[1]);
    EXPECT_EQ(p.sea2.size(), 1U);      // an empty count shows one row
    EXPECT_EQ(p.tipoIntercapedine, 0); // no kind picked is stored as the first
    ASSERT_TRUE(p.spessoreIntercSEA && p.distanzaSupporti);
    EXPECT_EQ(p.spessoreIntercSEA->testo(), "75");
    EXPECT_EQ(p.distanzaSupporti->testo(), "60");
    EXPECT_EQ(p.desolidarizza, true);
    EXPECT_TRUE(p.intercSEA.fibra[0]);
    EXPECT_FALSE(p.intercSEA.fibra[1]);
    EXPECT_FALSE(p.intercSEA.massa[0]);
    ASSERT_TRUE(p.intercSEA.massa[1]);
    EXPECT_TRUE(p.intercSEA.massa[1]->smorzante);
}
