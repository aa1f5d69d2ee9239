// The element report page on a recording target. Positions are worked out by
// hand from the layout rules with the recorder's metrics (a character is half
// an em wide, a line 1.2 em high; an em is the size in points / 72 inch).

#include "registratore.h"
#include "righe/vorn.h"

#include "vorn/reports/print/pagina.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace vorn::stampa;
using test::Operazione;
using test::Registratore;
using Tipo = Operazione::Tipo;

namespace {

// Positions are compared in inches. The tolerance absorbs rounding in sums of decimal fractions
// and is still 500 times smaller than the finest offset checked below, the 0.005 inch of the band
// ticks.
constexpr double kTol = 1e-5;

// The tests share one pattern: base() builds a complete set of page data, the test changes the few
// fields it is about, stampa() runs StampaPagina on a recorder, and the recorded operations are
// compared with positions computed by hand. Because base() returns a fresh value on every call,
// changes made in one test or loop pass do not reach the next.
class Pagina : public ::testing::Test {
protected:
    // A single wall with its result, as the window leaves it after a calculation.
    static DatiPagina base(const QString& tipo = QStringLiteral("SINGOLA"),
                           const QString& struttura = QStringLiteral("verticale singola")) {
        DatiPagina d;
        d.Messaggi = M;
        d.TipoCalcoloElemento = tipo;
        d.TipoStruttura = struttura;
        const char* etichette[] = {"Progetto", "Cliente",          "Progetto n.",
                                   "Tecnico",  "Dati di progetto", "Note"};
        // The values v0 to v5 differ from each other, so a pair printed in the wrong place or
        // joined to another label shows up in the comparison.
        for (std::size_t i = 0; i < 6; ++i) {
            d.InfoProgetto[0][i] = QString::fromLatin1(etichette[i]);
            d.InfoProgetto[1][i] = QStringLiteral("v%1").arg(i);
        }
        // A seventh pair is filled in on purpose: BorderTitleAndProjectInformationOnThePrinter
        // checks that its text does not reach the page.
        d.InfoProgetto[0][6] = QStringLiteral("Allegato n./sigla");
        d.InfoProgetto[1][6] = QStringLiteral("non stampato");
        d.IndiceRw = 52;
        d.AdattamentoC = -1;
        d.AdattamentoCtr = -4;
        // Band index 3 is 100 Hz and index 18 is 3150 Hz. The 16 values of CurvaRiferimento cover
        // just that span, so reference value k belongs to band k + 3.
        d.FrequenzeBande = {50,  63,  80,   100,  125,  160,  200,  250,  315,  400, 500,
                            630, 800, 1000, 1250, 1600, 2000, 2500, 3150, 4000, 5000};
        // Each band gets its own value, 60 to 80, which ties a printed number to one row: 100 Hz,
        // index 3, must show 63,0. The range also stays clear of the shifted reference, 32 to 55,
        // so a search by text cannot confuse the two columns.
        for (std::size_t i = 0; i < 21; ++i)
            d.SpettroRisultato[i] = 60 + static_cast<double>(i);
        // The curve is stored relative to its plateau and the shift is added when printing: with
        // 55, 100 Hz becomes -23 + 55 = 32, and the five zeros, 1250 to 3150 Hz, become 55.
        d.CurvaRiferimento = {-23, -20, -17, -14, -11, -8, -5, -4, -3, -2, -1, 0, 0, 0, 0, 0};
        d.TraslazioneRiferimento = 55;
        d.grafico.nome = QStringLiteral("Picture1");
        // Sizes are in twips, 1440 to the inch: the chart is 3.3333 by 2.25 inches, and the
        // drawing set below is 2.6771 by 2.3229 inches.
        d.graficoTwips = {4800, 3240};
        for (std::size_t i = 0; i < 8; ++i)
            d.Label16[i] = QString::number(10 * (i + 1));
        d.disegno.nome = QStringLiteral("Disegno");
        d.disegnoTwips = {3855, 3345};
        // The length of this caption matters as well as its text: its 11 characters give the width
        // from which StructureSectionOfAWallAndAFloor derives the floor's drawing position.
        d.Label10 = QStringLiteral("230,00 (mm)");
        // One layer in every list, so that every family prints its page to the end.
        using vorn::scheda::Genere;
        using vorn::scheda::Gruppo;
        // Appends one layer and numbers it from the one before: the first gets 1, a later one
        // starts just past the last number its predecessor reports through ultimo(). The calls
        // therefore have to stay in list order. The lambda holds d by reference and is used only
        // while base() is building it.
        auto strato = [&d](Gruppo g, Genere e, const char* nome, double mm, int fogli = 1) {
            vorn::scheda::Strato st;
            st.gruppo = g;
            st.genere = e;
            st.nome = QString::fromUtf8(nome);
            st.spessore = mm;
            st.fogli = fogli;
            st.numero = d.scheda.strati.empty() ? 1 : d.scheda.strati.back().ultimo() + 1;
            d.scheda.strati.push_back(st);
        };
        strato(Gruppo::Parete, Genere::Strutturale, "Laterizio", 80);
        strato(Gruppo::Parete, Genere::Strutturale, "Intonaco", 15, 2);
        for (Gruppo g : {Gruppo::Parete1, Gruppo::Parete2, Gruppo::Massetto, Gruppo::SolaioBase})
            strato(g, Genere::Strutturale, "Strato", 10);
        strato(Gruppo::Resilienti, Genere::Resiliente, "Strato", 10);
        strato(Gruppo::Intercapedine, Genere::Aria, "", 60);
        strato(Gruppo::Base, Genere::Base, "Base", 200);
        strato(Gruppo::Rivestimento, Genere::Strutturale, "Gesso", 12.5);
        d.scheda.massaTotale = 250.34;
        // A composite wall of one window.
        d.scheda.parti = {{QStringLiteral("Muratura"), {}, 9.0, 0, 50.0},
                          {QStringLiteral("Finestra"), {}, 1.0, 0, 30.0}};
        // The total equals the two part areas, 9 + 1, so the shares in the components table come
        // to 90 and 10 percent.
        d.scheda.area = 10;
        return d;
    }

    // The page on a target of 8 × 11 inches at f = 1.
    static Registratore stampa(const DatiPagina& d, double f = 1.0, double W = 8, double H = 11,
                               std::expected<void, ErroreStampa>* esito = nullptr) {
        // W and H are the size of the target in inches, already scaled by the caller. Passing f
        // alone does not shrink the page, so a preview test has to multiply the paper size by f
        // itself.
        Registratore r(W, H);
        auto e = StampaPagina(r, f, d);
        // A caller that passes esito receives the outcome and judges it alone; otherwise a failed
        // print fails the test. The streamed e.error() is evaluated only when the expectation
        // fails, which matters because an std::expected holding a value has no error to read.
        if (esito)
            *esito = e;
        else
            EXPECT_TRUE(e.has_value()) << e.error().dettaglio.toStdString();
        return r;
    }

    // Looks up an expected text by its row number in the same table that base() hands to the page,
    // so the tests compare against the table's wording instead of repeating it.
    static QString m(int n) { return M(n); }

    static inline const dao::MessageTable& M = test::messaggiSpediti();
    // A plain member, so it is built before each test body and destroyed after it. The expected
    // texts carry decimal commas, such as 52,5, and base() and stampa() are called from the
    // bodies, while this object is alive.
    test::LocaleItaliano italiano_;
};

TEST(ScalaAnteprima, TheSmallerRatioFitsThePageIntoTheBox) {
    struct Caso {
        QSizeF pagina, box;
        double f;
    };
    // In the first case the width would allow 4.25 / 8.5 = 0.5, but the height only 5 / 11 =
    // 0.4545, so the height decides. In the last the width gives 3.7639 / 8.5 = 0.4428 and the
    // height 5.3438 / 11 = 0.4858, so the width decides.
    const Caso casi[] = {
        {{8.5, 11}, {4.25, 5}, 5.0 / 11.0},                               // by the height: 0.4545
        {{8, 10}, {4, 5}, 0.5},                                           // equal ratios
        {{8.5, 11}, {5420 / 1440.0, 7695 / 1440.0}, 5420 / 1440.0 / 8.5}, // the preview box: by the width
    };
    for (const auto& c : casi)
        EXPECT_NEAR(ScalaAnteprima(c.pagina, c.box), c.f, 1e-12);
    EXPECT_NEAR(16 * ScalaAnteprima({8.5, 11}, {4.25, 5}), 7.2727, 1e-4); // the title's points in that box
}

TEST_F(Pagina, BorderTitleAndProjectInformationOnThePrinter) {
    const Registratore r = stampa(base());
    // The border has to be the first operation. It lies 0.3 inch inside each edge, hence 8 - 0.3 =
    // 7.7 and 11 - 0.3 = 10.7 for the far corner.
    const Operazione& bordo = r.ops.front();
    ASSERT_EQ(bordo.tipo, Tipo::Riquadro);
    EXPECT_NEAR(bordo.x1, 0.3, kTol);
    EXPECT_NEAR(bordo.y1, 0.3, kTol);
    EXPECT_NEAR(bordo.x2, 7.7, kTol);
    EXPECT_NEAR(bordo.y2, 10.7, kTol);
    EXPECT_EQ(bordo.spessore, 2);
    EXPECT_FALSE(bordo.pieno);

    // The texts are addressed by their order of printing: 0 title, 1 subtitle, 2 first heading, 3
    // to 8 the project pairs, 9 second heading. The size check guards these indexes; a text
    // inserted among them would shift all the later expectations.
    const auto t = r.testi();
    ASSERT_GE(t.size(), 10u);
    // Title centred on the page, subtitle centred half an inch right of the centre.
    EXPECT_EQ(t[0]->testo, m(vorn::riga::kPotereFonoisolante4));
    EXPECT_EQ(t[0]->carattere, (Carattere{QStringLiteral("Arial"), true, 16}));
    EXPECT_NEAR(t[0]->x1, 4 - 19 * 0.5 * 16 / 72 / 2, kTol);
    EXPECT_NEAR(t[0]->y1, 0.55 - 1.2 * 16 / 72 / 2, kTol);
    // No subtitle for a wall: the chart's legend names its curves.
    EXPECT_EQ(t[1]->testo, QStringLiteral(" "));
    // The blank subtitle is still printed as one space, which keeps the text indexes equal for all
    // types. Its top, 0.55 + 0.1333 = 0.6833, is the bottom of the title line.
    EXPECT_NEAR(t[1]->x1, 4.5 - 1 * 0.5 * 16 / 72 / 2, kTol);
    EXPECT_NEAR(t[1]->y1, 0.55 + 1.2 * 16 / 72 / 2, kTol);
    // First heading at 0.95 inch, its rule 0.2 + 0.05 under 0.9, the lines one heading lower.
    EXPECT_EQ(t[2]->testo, m(vorn::riga::kRelazioneCalcolo));
    EXPECT_NEAR(t[2]->x1, 0.5, kTol);
    EXPECT_NEAR(t[2]->y1, 0.95, kTol);
    EXPECT_EQ(t[2]->carattere, (Carattere{QStringLiteral("Arial"), true, 12}));
    // The heading rules are the first two lines drawn on the page, so indexes 0 and 1 address them
    // before any chart tick or table rule.
    const auto linee = r.di(Tipo::Linea);
    EXPECT_NEAR(linee[0]->y1, 1.15, kTol);
    EXPECT_NEAR(linee[0]->x1, 0.5, kTol);
    EXPECT_NEAR(linee[0]->x2, 7.5, kTol);
    EXPECT_EQ(linee[0]->spessore, 4);
    // One row is the line height plus a gap: 1.2 x 8 / 72 + 0.05 = 0.1833 inch. The sixth pair
    // therefore starts at 1.4 + 5 x 0.1833 = 2.3167.
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(t[3 + i]->testo, QStringLiteral("%1: v%2").arg(base().InfoProgetto[0][i]).arg(i));
        EXPECT_NEAR(t[3 + i]->y1, 1.4 + static_cast<double>(i) * (1.2 * 8 / 72 + 0.05), kTol);
        EXPECT_EQ(t[3 + i]->carattere, (Carattere{QStringLiteral("Arial"), false, 8}));
    }
    // Pairs 6 and 7 are not printed; the second heading follows the sixth line.
    EXPECT_EQ(r.testo(QStringLiteral("Allegato n./sigla: non stampato")), nullptr);
    EXPECT_EQ(t[9]->testo, m(vorn::riga::kCaratteristicheDellElemento));
    // Six rows end at 1.4 + 6 x 0.1833 = 2.5; the heading stands 0.05 lower and its rule at 2.75.
    // The content below begins another 0.25 down, at 3.0, the y that the chart, table and rating
    // tests start from.
    EXPECT_NEAR(t[9]->y1, 2.55, kTol);
    EXPECT_NEAR(linee[1]->y1, 2.75, kTol);
}

TEST_F(Pagina, EmptyPairsAndNotesOnSeveralLines) {
    DatiPagina d = base();
    // With label and value both empty the row is kept and prints just the separator. The third
    // pair therefore stays at 1.4 + 2 x 0.1833 = 1.7667 instead of moving up.
    d.InfoProgetto[0][1].clear();
    d.InfoProgetto[1][1].clear();
    // The note stays a single text operation with its line break inside, so the page has to
    // advance by the measured height of both lines. The next heading falls at 2.6833 instead of
    // 2.55, one 8-point line, 0.1333 inch, lower.
    d.InfoProgetto[1][5] = QStringLiteral("riga uno\r\nriga due");
    const Registratore r = stampa(d);
    const auto t = r.testi();
    const double passo = 1.2 * 8 / 72 + 0.05;
    EXPECT_EQ(t[4]->testo, QStringLiteral(": "));
    EXPECT_NEAR(t[5]->y1, 1.4 + 2 * passo, kTol);
    EXPECT_EQ(t[8]->testo, QStringLiteral("Note: riga uno\r\nriga due"));
    // The heading under the notes stands below both their lines.
    EXPECT_NEAR(t[9]->y1, 1.4 + 5 * passo + 2 * 1.2 * 8 / 72 + 0.05 + 0.05, kTol);
}

TEST_F(Pagina, ConstantsScaleWithThePreviewFactor) {
    // An 8.5 by 11 inch page in a preview 5 inches high. Positions and font sizes scale exactly,
    // so the title has 7.27 points, while pen widths are rounded to whole pixels.
    const double f = 5.0 / 11.0;
    const Registratore r = stampa(base(), f, 8.5 * f, 11 * f);
    const Operazione& bordo = r.ops.front();
    EXPECT_NEAR(bordo.x1, 0.3 * f, kTol);
    EXPECT_EQ(bordo.spessore, 1); // 2 × 0.4545 rounds to one pixel
    const auto t = r.testi();
    EXPECT_NEAR(t[0]->carattere.punti, 16 * f, kTol);
    EXPECT_NEAR(t[2]->y1, 0.95 * f, kTol);
    // 4 x 0.4545 = 1.818 rounds up to 2, and the frame's 8 x 0.4545 = 3.636 to 4. Truncating would
    // give 1 and 3, so these values pin down the rounding.
    EXPECT_EQ(r.di(Tipo::Linea)[0]->spessore, 2);    // 4 × f
    EXPECT_EQ(r.di(Tipo::Riquadro)[1]->spessore, 4); // the chart's frame, 8 × f
}

TEST_F(Pagina, TitlesByCalculationType) {
    struct Caso {
        const char* tipo;
        QString titolo, sottotitolo, grafico;
    };
    // Linings and ceilings print the airborne texts with their kind as subtitle; the others none.
    const Caso casi[] = {
        {"SINGOLA", m(vorn::riga::kPotereFonoisolante4), QStringLiteral(" "),
         m(vorn::riga::kIndiceValutazione)},
        {"SEA", m(vorn::riga::kPotereFonoisolante4), QStringLiteral(" "), m(vorn::riga::kIndiceValutazione)},
        {"FACCIATA", m(vorn::riga::kPareteComposta3), QStringLiteral(" "), m(vorn::riga::kIndiceValutazione)},
        {"CALPESTIO", m(vorn::riga::kLivelloRumoreCalpestio), QStringLiteral(" "),
         m(vorn::riga::kIndiceValutazioneCalpestio)},
        {"CONTROPLACCAGGIO", m(vorn::riga::kPotereFonoisolante4), m(vorn::riga::kControparete4),
         m(vorn::riga::kIndiceValutazione)},
        {"CONTROSOFFITTO", m(vorn::riga::kPotereFonoisolante4), m(vorn::riga::kControsoffitto4),
         m(vorn::riga::kIndiceValutazione)},
        {"", QString(), QString(), QString()},
    };
    // The structure is left empty because only the calculation type is under test. An unknown type
    // must still print its title, subtitle and chart title as empty texts, or the indexes used
    // below would point at other texts.
    for (const auto& c : casi) {
        const Registratore r = stampa(base(QString::fromLatin1(c.tipo), QString()));
        const auto t = r.testi();
        EXPECT_EQ(t[0]->testo, c.titolo) << c.tipo;
        EXPECT_EQ(t[1]->testo, c.sottotitolo) << c.tipo;
        // Index 10 is the chart's title, the first text after the second heading.
        EXPECT_EQ(t[10]->testo, c.grafico) << c.tipo;
    }
}

TEST_F(Pagina, ChartFrameTicksAndLabels) {
    DatiPagina d = base();
    // These captions differ from the 10 to 80 set by base(), so finding them shows that the page
    // prints the labels it was given and not a fixed scale.
    d.Label16 = {QStringLiteral("5"),  QStringLiteral("15"), QStringLiteral("25"), QStringLiteral("35"),
                 QStringLiteral("45"), QStringLiteral("55"), QStringLiteral("65"), QStringLiteral("75")};
    const Registratore r = stampa(d);
    // The chart is placed against the right margin: xg = 8 - 0.5 - 3.3333 = 4.1667. With y = 3.0
    // it reaches down to 5.25.
    const double y = 3.0, Wg = 4800 / 1440.0, Hg = 3240 / 1440.0, xg = 8 - 0.5 - Wg;
    const auto img = r.di(Tipo::Immagine);
    ASSERT_GE(img.size(), 1u);
    EXPECT_EQ(img[0]->testo, QStringLiteral("Picture1"));
    EXPECT_NEAR(img[0]->x1, xg, kTol);
    EXPECT_NEAR(img[0]->y1, y, kTol);
    // For an image the recorder's x2 and y2 hold width and height. For the frame checked next they
    // hold the opposite corner, which is why that one expects 7.5 and y + Hg.
    EXPECT_NEAR(img[0]->x2, Wg, kTol);
    EXPECT_NEAR(img[0]->y2, Hg, kTol);
    // Frame 0 is the page border, so the chart's frame is frame 1.
    const Operazione* cornice = r.di(Tipo::Riquadro)[1];
    EXPECT_NEAR(cornice->x2, 7.5, kTol);
    EXPECT_NEAR(cornice->y2, y + Hg, kTol);
    EXPECT_EQ(cornice->spessore, 8);

    const Operazione* titolo = r.testo(m(vorn::riga::kIndiceValutazione));
    ASSERT_NE(titolo, nullptr);
    // The caption is centred over the chart: the middle is 5.8333, and 21 characters at 10 points
    // take 1.4583 inches, so it starts at 5.1042. It stands above the frame, its bottom 0.0333
    // inch clear of it.
    EXPECT_NEAR(titolo->x1, xg + Wg / 2 - 21 * 0.5 * 10 / 72 / 2, kTol);
    EXPECT_NEAR(titolo->y1, y - 0.5 / 15 - 1.2 * 10 / 72, kTol);
    const Operazione* dB = r.testo(QStringLiteral("dB"));
    EXPECT_NEAR(dB->x1, xg - Wg / 8 - 2 * 0.5 * 10 / 72 - 0.5 / 15, kTol);
    EXPECT_NEAR(dB->y1, y + Hg / 2 - 1.2 * 10 / 72 / 2, kTol);

    // Eight ticks on the left, then one under each of the 21 bands, long on the labelled ones;
    // the bands stand half a band in from the frame (50 and 5000 Hz off its sides).
    std::vector<const Operazione*> tacche;
    // Ticks are recognised by thickness and place: a left tick ends on the frame's left side, a
    // band tick starts on its bottom side. The heading rules are also 4 thick but meet neither
    // condition.
    for (const Operazione* l : r.di(Tipo::Linea))
        if (l->spessore == 4 &&
            ((std::abs(l->x2 - xg) < kTol && l->x1 < xg) || std::abs(l->y1 - (y + Hg)) < kTol))
            tacche.push_back(l);
    ASSERT_EQ(tacche.size(), 29u);
    // The frame's height is split into nine parts of 0.25 inch, and the ticks sit at the eight
    // inner divisions, 3.25 to 5.0. The edges themselves get none.
    for (int i = 1; i <= 8; ++i)
        EXPECT_NEAR(tacche[static_cast<std::size_t>(i - 1)]->y1, y + i * Hg / 9, kTol);
    // Each band takes 3.3333 / 21 = 0.1587 inch and its tick stands in the middle, plus a fixed
    // 0.005. The long ticks fall at i = 1, 4, 7 and so on to 19, which are 63, 125, 250 up to 4000
    // Hz.
    for (int i = 0; i <= 20; ++i) {
        const Operazione* l = tacche[8 + static_cast<std::size_t>(i)];
        EXPECT_NEAR(l->x1, xg + (i + 0.5) * Wg / 21 + 0.005, kTol) << i;
        EXPECT_NEAR(l->y2 - l->y1, (i + 2) % 3 == 0 ? 0.16 : 0.08, kTol) << i;
    }
    // Frequency labels 0.17 inch under the chart, the axis caption one row lower.
    const Operazione* f63 = r.testo(QStringLiteral("63"));
    EXPECT_NEAR(f63->x1, xg + 1.5 * Wg / 21 - 2 * 0.5 * 10 / 72 / 2, kTol);
    EXPECT_NEAR(f63->y1, y + Hg + 0.17, kTol);
    const Operazione* f4000 = r.testo(QStringLiteral("4000"));
    EXPECT_NEAR(f4000->x1, xg + 19.5 * Wg / 21 - 4 * 0.5 * 10 / 72 / 2, kTol);
    EXPECT_NEAR(r.testo(m(vorn::riga::kFrequenzaHz))->y1, y + Hg + 0.17 + 1.2 * 10 / 72, kTol);
    // The window's captions, highest first, at the inner grid lines.
    for (int k = 0; k <= 7; ++k) {
        const Operazione* l = r.testo(d.Label16[static_cast<std::size_t>(7 - k)]);
        ASSERT_NE(l, nullptr) << k;
        EXPECT_NEAR(l->x1, xg - 5.0 / 16 * 14 * 0.5 * 10 / 72, kTol);
        EXPECT_NEAR(l->y1, y + (k + 1) * Hg / 9 - 1.2 * 10 / 72 / 2, kTol);
    }
}

TEST_F(Pagina, RatingLineInItsGreyBox) {
    struct Caso {
        const char* tipo;
        double indice, c, ctr;
        QString testo;
    };
    // 52.46 checks the rounding to 52,5, and the zero cases check that a rating or an adaptation
    // term of 0 is printed as a number and not treated as missing.
    const Caso casi[] = {
        // A whole rating as the standard gives it, "51 (-1; -5) dB"; a fractional one to one decimal.
        {"SINGOLA", 52, -1, -4, QStringLiteral("Rw (C; Ctr) = 52 (-1; -4) dB")},
        {"SINGOLA", 52.46, 0, -2, QStringLiteral("Rw (C; Ctr) = 52,5 (0; -2) dB")},
        {"CONTROSOFFITTO", 0, -1, -3, QStringLiteral("Rw (C; Ctr) = 0 (-1; -3) dB")},
        {"CALPESTIO", 63, -11, 0, QStringLiteral("Ln,w (Ci) = 63 (-11) dB")},
    };
    for (const auto& c : casi) {
        DatiPagina d = base(QString::fromLatin1(c.tipo));
        // Impact sound takes its rating and its single adaptation term from fields of their own.
        // The Rw fields keep the values of base(), so reading the wrong pair would print 52
        // instead of 63.
        if (d.TipoCalcoloElemento == u"CALPESTIO") {
            d.IndiceLnw = c.indice;
            d.AdattamentoCi = c.c;
        } else {
            d.IndiceRw = c.indice;
            d.AdattamentoC = c.c;
            d.AdattamentoCtr = c.ctr;
        }
        const Registratore r = stampa(d);
        const Operazione* t = r.testo(c.testo);
        ASSERT_NE(t, nullptr) << c.testo.toStdString();
        // The first text has 28 characters: TW = 28 x 0.5 x 14 / 72 = 2.7222 and TH = 0.2333.
        // Centred under the chart at xc = 5.8333 it starts at x = 4.4722, with its top at yr =
        // 5.8867.
        const double TW = static_cast<double>(c.testo.size()) * 0.5 * 14 / 72, TH = 1.2 * 14 / 72;
        const double xc = 8 - 0.5 - 4800 / 1440.0 / 2, yr = 3 + 2.25 + 0.17 + 2 * TH;
        EXPECT_NEAR(t->x1, xc - TW / 2, kTol);
        EXPECT_NEAR(t->y1, yr, kTol);
        // Third frame in drawing order, after the page border and the chart's frame. It surrounds
        // the measured text by 0.1 inch on each side, so its width follows the length of the
        // rating.
        const Operazione* box = r.di(Tipo::Riquadro)[2];
        EXPECT_TRUE(box->pieno);
        EXPECT_EQ(box->colore, QColor(200, 200, 200));
        EXPECT_NEAR(box->x1, xc - TW / 2 - 0.1, kTol);
        EXPECT_NEAR(box->y1, yr - 0.1, kTol);
        EXPECT_NEAR(box->x2, xc + TW / 2 + 0.1, kTol);
        EXPECT_NEAR(box->y2, yr + TH + 0.1, kTol);
    }
}

TEST_F(Pagina, BandTableRowsByCalculationType) {
    struct Caso {
        const char* tipo;
        const char* sottotipo;
        bool check2;
        bool centrali; // linings and ceilings: only 100-3150 Hz are calculated
        bool valori;   // second column printed
        const char* intestazione;
    };
    const Caso casi[] = {
        {"SINGOLA", "", false, false, true, "Ri [dB]"},
        {"CALPESTIO", "", false, false, true, "Lni [dB]"},
        {"FACCIATA", "", false, false, true, "Ri [dB]"},
        {"CONTROPLACCAGGIO", "Controplaccaggio in aderenza", false, true, true, "Ri [dB]"},
        {"CONTROSOFFITTO", "Controsoffitto SEA", false, true, true, "Ri [dB]"},
        {"", "", false, false, false, "Ri [dB]"},
    };
    // r is the row height, 0.1667 inch, and u = 0.4861 is half the width of the 14-character
    // frequency heading at 10 points. The columns are centred at u, 3u and 4.75u from the margin,
    // and the table is 5.5u = 2.6736 inches wide.
    const double y = 3.0, r = 1.2 * 10 / 72, u = 14 * 0.5 * 10 / 72 / 2, mg = 0.5;
    for (const auto& c : casi) {
        SCOPED_TRACE(c.tipo);
        DatiPagina d = base(QString::fromLatin1(c.tipo), QString());
        d.SottotipoCalcolo = QString::fromLatin1(c.sottotipo);
        d.Check2 = c.check2;
        // The extra 0.04 shows that the sum is rounded to one decimal when printed: 32.04 becomes
        // 32,0 and 55.04 becomes 55,0.
        d.TraslazioneRiferimento = 55.04;
        const Registratore reg = stampa(d);
        // The grid: 23 rules and 4 column lines, always 22 rows high.
        int orizzontali = 0, verticali = 0;
        // A rule counts as part of the table if it spans the full 5.5u from the margin. Each one
        // found must lie exactly one row below the one before, so order and spacing are checked
        // along with the number; the last is at 3 + 22 x 0.1667 = 6.6667.
        for (const Operazione* l : reg.di(Tipo::Linea)) {
            if (std::abs(l->x1 - mg) < kTol && std::abs(l->x2 - (mg + 5.5 * u)) < kTol && l->y1 == l->y2) {
                EXPECT_NEAR(l->y1, y + orizzontali * r, kTol);
                ++orizzontali;
            }
            if (l->x1 == l->x2 && std::abs(l->y1 - y) < kTol && std::abs(l->y2 - (y + 22 * r)) < kTol)
                ++verticali;
        }
        EXPECT_EQ(orizzontali, 23);
        EXPECT_EQ(verticali, 4);
        const Operazione* h1 = nullptr; // the chart prints the same words under itself
        for (const Operazione* o : reg.testi())
            if (!h1 && o->testo == m(vorn::riga::kFrequenzaHz) && o->x1 < 2)
                h1 = o;
        ASSERT_NE(h1, nullptr);
        EXPECT_NEAR(h1->x1, mg + u - 14 * 0.5 * 8 / 72 / 2, kTol);
        EXPECT_NEAR(h1->y1, y + r / 2 - 1.2 * 8 / 72 / 2, kTol);
        ASSERT_NE(reg.testo(QString::fromLatin1(c.intestazione)), nullptr);
        ASSERT_NE(reg.testo(m(vorn::riga::kRifDB)), nullptr);
        EXPECT_NEAR(reg.testo(m(vorn::riga::kRifDB))->x1, mg + 4.75 * u - 8 * 0.5 * 8 / 72 / 2, kTol);

        // Band rows: the centre frequency with its sign blank, the value, the shifted reference.
        int righe = 0;
        // Row 0 holds the headings, so band i is centred at i + 1.5 rows: 50 Hz at 3.25, 5000 Hz
        // at 6.5833.
        for (int i = 0; i <= 20; ++i) {
            const QString banda = QString::number(d.FrequenzeBande[static_cast<std::size_t>(i)]);
            const Operazione* f = reg.testo(QLatin1Char(' ') + banda);
            const double yc = y + (i + 1.5) * r;
            ASSERT_NE(f, nullptr) << i;
            ++righe;
            // The width used for centring is that of the digits alone, without the leading blank.
            // For 50 Hz the text starts at 0.5 + 0.4861 - 0.0556 = 0.9306.
            EXPECT_NEAR(f->x1, mg + u - static_cast<double>(banda.size()) * 0.5 * 8 / 72 / 2, kTol);
            EXPECT_NEAR(f->y1, yc - 1.2 * 8 / 72 / 2, kTol);
            // The value column: 60 + i, in the table's column; "-" for a band not calculated
            // (the window and the Word report show none there either).
            const bool calcolata = !c.centrali || (i >= 3 && i <= 18);
            const QString valore = calcolata ? QStringLiteral("%1,0").arg(60 + i) : QStringLiteral("-");
            // Text alone would not be enough, since a dash can stand in several rows. The value
            // counts as found only at the place computed for its row and column, and for the empty
            // type it must not be there.
            bool trovato = false;
            for (const Operazione* o : reg.testi())
                trovato =
                    trovato ||
                    (o->testo == valore &&
                     std::abs(o->x1 - (mg + 3 * u - static_cast<double>(valore.size()) * 0.5 * 8 / 72 / 2)) <
                         kTol &&
                     std::abs(o->y1 - (yc - 1.2 * 8 / 72 / 2)) < kTol);
            EXPECT_EQ(trovato, c.valori) << i;
        }
        EXPECT_EQ(righe, 21);
        // 100 Hz: -23 + 55.04 = 32.04, shown 32,0; none where no band values (no rating) are printed.
        const Operazione* rif = reg.testo(QStringLiteral("32,0"));
        if (!c.valori) {
            EXPECT_EQ(rif, nullptr);
            continue;
        }
        ASSERT_NE(rif, nullptr);
        // 100 Hz is band 3, so its row centre is 4.5 rows down, at 3.75.
        EXPECT_NEAR(rif->y1, y + 4.5 * r - 1.2 * 8 / 72 / 2, kTol);
        EXPECT_NEAR(rif->x1, mg + 4.75 * u - 4 * 0.5 * 8 / 72 / 2, kTol);
        // 1000 Hz to 3150 Hz: 0 + 55.04; the last reference row is 3150 Hz.
        double ultimaRiga = 0;
        // Counting the plateau values and keeping the lowest position shows where the reference
        // column ends: band 18 at 19.5 rows, y = 6.25. A sixth 55,0, or one in the 4000 or 5000 Hz
        // row, would fail.
        int cinquantacinque = 0;
        for (const Operazione* o : reg.testi())
            if (o->testo == u"55,0") {
                ++cinquantacinque;
                ultimaRiga = std::max(ultimaRiga, o->y1);
            }
        EXPECT_EQ(cinquantacinque, 5);
        EXPECT_NEAR(ultimaRiga, y + 19.5 * r - 1.2 * 8 / 72 / 2, kTol);
    }
}

// A calculation of single numbers has no bands: no chart, no band table, no legend;
// the rating in its grey box under its caption, centred on the page, and the
// section a quarter inch under the box.
TEST_F(Pagina, ASingleNumberCalculationPrintsTheRatingAloneAndNoBands) {
    struct Caso {
        const char* tipo;
        const char* sottotipo;
        bool check2;
        QString indice;
    };
    // base() sets the adaptation terms to -1 and -4 in all three cases. The generic linings and
    // ceilings must print dashes instead, while the composite wall with Check2 set prints the
    // numbers.
    const Caso casi[] = {
        {"CONTROPLACCAGGIO", "Controplaccaggio generico", false,
         QStringLiteral("Rw (C; Ctr) = 52 (-; -) dB")},
        {"CONTROSOFFITTO", "Controsoffitto generico", false, QStringLiteral("Rw (C; Ctr) = 52 (-; -) dB")},
        {"FACCIATA", "Parete composta", true, QStringLiteral("Rw (C; Ctr) = 52 (-1; -4) dB")},
    };
    const double y = 3.0, mg = 0.5;
    for (const auto& c : casi) {
        SCOPED_TRACE(c.tipo);
        DatiPagina d = base(QString::fromLatin1(c.tipo), QString::fromLatin1(c.tipo));
        d.SottotipoCalcolo = QString::fromLatin1(c.sottotipo);
        d.Check2 = c.check2;
        d.scheda.parti.resize(1);
        // Curves a window might still hold: none is drawn.
        d.curve.risultato = d.curve.riferimento = d.curve.base = true;
        const Registratore r = stampa(d);
        // Only the chart's picture is excluded here; other images may still be drawn by the
        // section further down.
        for (const Operazione* i : r.di(Tipo::Immagine))
            EXPECT_NE(i->testo, QStringLiteral("Picture1"));
        // One text or more from each part that must be missing: the table's headings and its first
        // and last band, the chart's axis label and unit, and the legend. Table frequencies carry
        // a leading blank, chart labels do not, so both forms are listed.
        for (const QString& t :
             {m(vorn::riga::kFrequenzaHz), m(vorn::riga::kRifDB), QStringLiteral("Ri [dB]"),
              QStringLiteral(" 50"), QStringLiteral(" 5000"), QStringLiteral("4000"), QStringLiteral("dB"),
              m(vorn::riga::kRisultatiCalcolati), m(vorn::riga::kLegendaRiferimento)})
            EXPECT_EQ(r.testo(t), nullptr) << t.toStdString();
        // No rule of a table at the left margin between the heading and the section.
        const Operazione* sezione = r.testo(m(vorn::riga::kStratigrafia2));
        ASSERT_NE(sezione, nullptr);
        // The range starts just above 3.0, so the heading's own rule at 2.75 is left out, and it
        // ends at the section heading, above that heading's rule.
        for (const Operazione* l : r.di(Tipo::Linea))
            EXPECT_FALSE(l->y1 > y - kTol && l->y1 < sezione->y1 - kTol) << l->x1 << " " << l->y1;

        const Operazione* titolo = r.testo(m(vorn::riga::kIndiceValutazione));
        ASSERT_NE(titolo, nullptr);
        const double h10 = 1.2 * 10 / 72;
        EXPECT_NEAR(titolo->x1,
                    4 - static_cast<double>(m(vorn::riga::kIndiceValutazione).size()) * 0.5 * 10 / 72 / 2,
                    kTol);
        // With no chart to stand above, the caption takes the top of the content area itself.
        EXPECT_NEAR(titolo->y1, y, kTol);
        const Operazione* indice = r.testo(c.indice);
        ASSERT_NE(indice, nullptr);
        const double TW = static_cast<double>(c.indice.size()) * 0.5 * 14 / 72, TH = 1.2 * 14 / 72;
        // Caption height, gap and box padding add up: 3 + 0.1667 + 0.05 + 0.1 = 3.3167. The box
        // then runs from 3.2167 to 3.65 and the section heading follows at 3.9.
        const double yr = y + h10 + 0.05 + 0.1;
        EXPECT_NEAR(indice->x1, 4 - TW / 2, kTol);
        EXPECT_NEAR(indice->y1, yr, kTol);
        // The box is searched by its fill because the chart's frame is absent here, which shifts
        // the index used in RatingLineInItsGreyBox.
        const Operazione* box = nullptr;
        for (const Operazione* b : r.di(Tipo::Riquadro))
            if (b->pieno)
                box = b;
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->colore, QColor(200, 200, 200));
        EXPECT_NEAR(box->x1, 4 - TW / 2 - 0.1, kTol);
        EXPECT_NEAR(box->x2, 4 + TW / 2 + 0.1, kTol);
        EXPECT_NEAR(box->y1, yr - 0.1, kTol);
        EXPECT_NEAR(box->y2, yr + TH + 0.1, kTol);
        EXPECT_NEAR(sezione->x1, mg, kTol);
        EXPECT_NEAR(sezione->y1, yr + TH + 0.1 + 0.25, kTol);
    }
}

TEST_F(Pagina, StructureSectionOfAWallAndAFloor) {
    // The table's 22 rows end at 6.6667; one more row and the 0.05 gap put the section heading at
    // 6.8833.
    const double top = 3 + 23 * 1.2 * 10 / 72 + 0.05; // one row under the band table
    const double Wd = 3855 / 1440.0, Hd = 3345 / 1440.0;
    const double didascalia = 11 * 0.5 * 8 / 72; // "230,00 (mm)"
    {
        const Registratore r = stampa(base());
        const Operazione* h = r.testo(m(vorn::riga::kStratigrafia2));
        ASSERT_NE(h, nullptr);
        EXPECT_NEAR(h->y1, top, kTol);
        // The drawing and the layer list both start 0.5 inch under the heading, at 7.3833.
        const double y = top + 2 * (0.2 + 0.05);
        const auto img = r.di(Tipo::Immagine);
        ASSERT_EQ(img.size(), 2u);
        EXPECT_EQ(img[1]->testo, QStringLiteral("Disegno"));
        EXPECT_NEAR(img[1]->x1, 0.5, kTol);
        EXPECT_NEAR(img[1]->y1, y, kTol);
        EXPECT_NEAR(img[1]->x2, Wd, kTol);
        EXPECT_NEAR(img[1]->y2, Hd, kTol);
        const Operazione* cap = r.testo(QStringLiteral("230,00 (mm)"));
        EXPECT_NEAR(cap->x1, 0.5 + Wd / 2 - didascalia / 2, kTol);
        // The drawing ends at 7.3833 + 2.3229 = 9.7063. The caption comes 0.1 below that and the
        // mass 0.5 below, which leaves room for the caption between them.
        EXPECT_NEAR(cap->y1, y + Hd + 0.1, kTol); // m/5 under the drawing
        const Operazione* massa = r.testo(QStringLiteral("m'= 250,3 kg/m²"));
        ASSERT_NE(massa, nullptr);
        EXPECT_NEAR(massa->y1, y + Hd + 0.5, kTol);
        EXPECT_NEAR(massa->x1, 0.5 + Wd / 2 - 15 * 0.5 * 8 / 72 / 2, kTol);
        // The list starts m/10 right of the drawing, level with its top.
        const Operazione* lista = r.testo(m(vorn::riga::kParete));
        EXPECT_NEAR(lista->x1, 0.5 + Wd + 0.05, kTol);
        EXPECT_NEAR(lista->y1, y, kTol);
    }
    {
        DatiPagina d = base(QStringLiteral("CALPESTIO"), QStringLiteral("orizzontale singola"));
        d.scheda.massaTotale = 412.46;
        const Registratore r = stampa(d);
        const double y = top + 2 * (0.2 + 0.05);
        // The callouts of a floor stand at the picture's right: caption and thickness
        // line go at its left, the picture after them.
        const double xd = 0.5 + didascalia + 0.15;
        // The caption's width decides where the picture goes: xd = 0.5 + 0.6111 + 0.15 = 1.2611. A
        // longer thickness text would push the drawing, and the list after it, to the right.
        const auto img = r.di(Tipo::Immagine);
        ASSERT_EQ(img.size(), 2u);
        EXPECT_NEAR(img[1]->x1, xd, kTol);
        const Operazione* cap = r.testo(QStringLiteral("230,00 (mm)"));
        EXPECT_NEAR(cap->x1, 0.5, kTol);
        // Beside the drawing, the caption is centred on its height: 7.3833 + 1.1615 - 0.0667 =
        // 8.4781.
        EXPECT_NEAR(cap->y1, y + Hd / 2 - 1.2 * 8 / 72 / 2, kTol);
        // The run's mass to the tenth.
        const Operazione* massa = r.testo(QStringLiteral("m'= 412,5 kg/m²"));
        ASSERT_NE(massa, nullptr);
        // The mass stands closer than for the wall, 0.25 instead of 0.5, since no caption lies
        // under this drawing.
        EXPECT_NEAR(massa->y1, y + Hd + 0.25, kTol);
        const Operazione* lista = r.testo(m(vorn::riga::kSolaioBase));
        EXPECT_NEAR(lista->x1, xd + Wd + 0.25, kTol);
        EXPECT_NEAR(lista->y1, y, kTol);
        bool quota = false;
        for (const Operazione* l : r.di(Tipo::Linea)) {
            // The thickness line is recognised as a vertical 0.06 inch left of the picture and
            // exactly as tall as it.
            quota = quota || (std::abs(l->x1 - (xd - 0.06)) < kTol && std::abs(l->y2 - l->y1 - Hd) < kTol);
            // Nothing of the section is drawn over the callout strip at the picture's right.
            if (l->y1 >= y && l->y1 <= y + Hd) {
                EXPECT_FALSE(std::max(l->x1, l->x2) > xd + 1e-9 &&
                             std::min(l->x1, l->x2) < xd + Wd + 0.25 - 1e-4);
            }
        }
        EXPECT_TRUE(quota);
        // Texts are tested by their left edge, so one that starts inside the picture or the strip
        // beside it fails, while the list starting at xd + Wd + 0.25 = 4.1882 passes.
        for (const Operazione* o : r.testi()) {
            if (o->y1 >= y && o->y1 <= y + Hd) {
                EXPECT_FALSE(o->x1 > xd && o->x1 < xd + Wd + 0.25 - 1e-4) << o->testo.toStdString();
            }
        }
    }
}

TEST_F(Pagina, CompositeWallComponentsTableEndsThePage) {
    DatiPagina d = base(QStringLiteral("FACCIATA"), QStringLiteral("Parete composta"));
    // The parts as the run took them: a small element has no area.
    d.scheda.parti = {{QStringLiteral("Muratura 25"), {}, 9.3, 0, 52.3},
                      {QStringLiteral("Finestra A"), {}, 1.0, 0, 32.0},
                      {QStringLiteral("Cassonetto"), {}, 0.5, 0, 28.04}};
    // The sum of the three areas, 9.3 + 1.0 + 0.5. The shares follow from it: 86.11, 9.26 and 4.63
    // percent, printed as 86,1, 9,3 and 4,6.
    d.scheda.area = 10.8;
    const Registratore r = stampa(d);
    EXPECT_EQ(r.di(Tipo::Immagine).size(), 1u); // the chart only
    const auto t = r.testi();
    QStringList dopo;
    bool inTabella = false;
    // The flag is raised after the test that appends, so the section heading itself is left out
    // and every text after it is collected to the end of the page. A text printed below the table
    // would therefore fail the comparison.
    for (const Operazione* o : t) {
        if (inTabella)
            dopo << o->testo;
        inTabella = inTabella || o->testo == m(vorn::riga::kStratigrafia2);
    }
    // The first part is printed under the fixed opaque-part label and the others are numbered from
    // 1. Their real names go to the last column, the notes.
    EXPECT_EQ(dopo, (QStringList{m(vorn::riga::kElemento2),    QStringLiteral("Rw (dB)"),
                                 m(vorn::riga::kAreaM2),       m(vorn::riga::kArea2),
                                 m(vorn::riga::kNote),         m(vorn::riga::kParteOpaca),
                                 QStringLiteral("52,3"),
                                 QStringLiteral("9,30"), // areas to the hundredth, as in Word
                                 QStringLiteral("86,1"),       QStringLiteral("Muratura 25"),
                                 QStringLiteral("1"),          QStringLiteral("32,0"),
                                 QStringLiteral("1,00"),       QStringLiteral("9,3"),
                                 QStringLiteral("Finestra A"), QStringLiteral("2"),
                                 QStringLiteral("28,0"),       QStringLiteral("0,50"),
                                 QStringLiteral("4,6"),        QStringLiteral("Cassonetto")}));
    const Operazione* nota = r.testo(QStringLiteral("Finestra A"));
    // Notes are aligned to the left, starting at 0.5 + 2.8819 = 3.3819, whereas the first column
    // is centred 500 twips, 0.3472 inch, from the margin.
    EXPECT_NEAR(nota->x1, 0.5 + 4150 / 1440.0, kTol);
    const QString primo = QStringLiteral("1");
    const Operazione* nome = r.testo(primo);
    EXPECT_NEAR(nome->x1, 0.5 + 500 / 1440.0 - static_cast<double>(primo.size()) * 0.5 * 8 / 72 / 2, kTol);
    // Six column lines from the top line to the bottom line, the right one at W − 2m.
    int colonne = 0;
    // Two verticals are looked for, at 7.0 and at 0.5 + 2.0833 = 2.5833. The band table's
    // verticals lie elsewhere, the nearest at 2.4444, so they do not add to the count.
    for (const Operazione* l : r.di(Tipo::Linea))
        if (l->x1 == l->x2 && l->y2 > l->y1 &&
            (std::abs(l->x1 - 7.0) < kTol || std::abs(l->x1 - (0.5 + 3000 / 1440.0)) < kTol))
            ++colonne;
    EXPECT_EQ(colonne, 2);

    // A missing rating and a total area of 0 must each print a dash; dividing by that total would
    // give no usable share. With a single part there is no numbered row either.
    d.scheda.parti = {{QStringLiteral("Muratura 25"), {}, 9.3, 0, std::nullopt}};
    d.scheda.area = 0; // no total area: the share cannot be shown
    const Registratore r0 = stampa(d);
    EXPECT_NE(r0.testo(m(vorn::riga::kParteOpaca)), nullptr);
    EXPECT_EQ(r0.testo(primo), nullptr);
    EXPECT_EQ(r0.testi().back()->testo, QStringLiteral("Muratura 25"));
    int trattini = 0;
    // Each comparison adds 0 or 1. The two dashes are the rating and the share: the part keeps its
    // area of 9,30, and a façade has values in all 21 bands, so the band table contributes none.
    for (const Operazione* o : r0.testi())
        trattini += o->testo == u"-";
    EXPECT_EQ(trattini, 2);
}

} // namespace

namespace {

TEST_F(Pagina, SectionsInTheirOrderForEveryFamily) {
    struct Famiglia {
        const char* tipo;
        const char* struttura;
        int intestazioneElenco; // first header of the layer list; 0 for the components table
    };
    const Famiglia famiglie[] = {
        {"SINGOLA", "verticale singola", 223},     {"SEA SINGOLO", "verticale singola", 223},
        {"DOPPIA", "verticale doppia", 223},       {"SHARP", "verticale doppia", 223},
        {"SEA", "verticale doppia", 223},          {"CALPESTIO", "orizzontale doppia", 229},
        {"FACCIATA", "Parete composta", 0},        {"CONTROPLACCAGGIO", "CONTROPLACCAGGIO", 228},
        {"CONTROSOFFITTO", "CONTROSOFFITTO", 229},
    };
    for (const auto& fam : famiglie) {
        SCOPED_TRACE(fam.tipo);
        DatiPagina d = base(QString::fromLatin1(fam.tipo), QString::fromLatin1(fam.struttura));
        const Registratore r = stampa(d);
        // Index of the first operation that matches.
        auto dove = [&r](const std::function<bool(const Operazione&)>& p) {
            for (std::size_t i = 0; i < r.ops.size(); ++i)
                if (p(r.ops[i]))
                    return static_cast<int>(i);
            return -1;
        };
        auto testo = [&dove](const QString& t) {
            return dove([&t](const Operazione& o) { return o.tipo == Tipo::Testo && o.testo == t; });
        };
        auto immagine = [&dove](const char* nome) {
            return dove([nome](const Operazione& o) {
                return o.tipo == Tipo::Immagine && o.testo == QLatin1String(nome);
            });
        };
        const int rating = dove([](const Operazione& o) {
            return o.tipo == Tipo::Testo &&
                   (o.testo.startsWith(u"Rw (C; Ctr) = ") || o.testo.startsWith(u"Ln,w (Ci) = "));
        });
        // The chart prints the same caption under its axis, so the table's heading is told apart
        // by its place in the left part of the page, x below 2.
        const int tabella = dove([](const Operazione& o) {
            return o.tipo == Tipo::Testo && o.testo == m(vorn::riga::kFrequenzaHz) && o.x1 < 2;
        });
        // The sequence every family must keep. The title's index is written as 1 because it has to
        // follow the border directly. The last two entries depend on the family: drawing and layer
        // list, or headings and first row of the components table. For a double wall the list's
        // first header carries the suffix 1.
        const std::vector<int> ordine{
            dove([](const Operazione& o) { return o.tipo == Tipo::Riquadro; }), // border
            1,                                                                  // title
            testo(m(vorn::riga::kRelazioneCalcolo)),
            testo(m(vorn::riga::kCaratteristicheDellElemento)),
            immagine("Picture1"),
            rating,
            tabella,
            testo(m(vorn::riga::kStratigrafia2)),
            fam.intestazioneElenco ? immagine("Disegno") : testo(m(vorn::riga::kElemento2)),
            fam.intestazioneElenco
                ? testo(m(fam.intestazioneElenco) +
                        (QByteArray(fam.struttura) == "verticale doppia" ? QStringLiteral(" 1") : QString()))
                : testo(m(vorn::riga::kParteOpaca)),
        };
        for (std::size_t i = 1; i < ordine.size(); ++i)
            EXPECT_LT(ordine[i - 1], ordine[i]) << "section " << i;
        EXPECT_EQ(r.ops.front().tipo, Tipo::Riquadro);
        // A composite wall has no drawing even though base() supplies one, and its page closes
        // with the name of the last part, here Finestra.
        if (!fam.intestazioneElenco) {
            EXPECT_EQ(immagine("Disegno"), -1);
            EXPECT_EQ(r.testi().back()->testo, d.scheda.parti.back().nome); // the table ends the page
        }
    }
}

} // namespace
