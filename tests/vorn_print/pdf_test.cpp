// The printed page written to a PDF as the printer gets it and read back by
// poppler: the layer list of a double wall, an SEA wall and a floor in the
// drawing's order and numbering, the rating line of a composite wall, and no
// band table or chart where only a single number was calculated.

#include "registratore.h"
#include "righe/vorn.h"

#include "tests/support/gui_app.h"
#include "vorn/reports/print/pagina.h"

#include "tests/vorn_scheda/elemento.h"

#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vorn::stampa;

namespace {

QString m(int n) {
    return test::messaggiSpediti()(n);
}

class PaginaPdf : public ::testing::Test {
protected:
    void SetUp() override { testsupport::guiApplication("test_vorn_print"); }

    static DatiPagina base(const QString& tipo, const QString& struttura) {
        DatiPagina d;
        d.Messaggi = test::messaggiSpediti();
        d.TipoCalcoloElemento = tipo;
        d.TipoStruttura = struttura;
        d.IndiceRw = 52;
        d.AdattamentoC = -1;
        d.AdattamentoCtr = -4;
        d.FrequenzeBande = {50,  63,  80,   100,  125,  160,  200,  250,  315,  400, 500,
                            630, 800, 1000, 1250, 1600, 2000, 2500, 3150, 4000, 5000};
        d.graficoTwips = {4800, 3240};
        QImage bianca(200, 150, QImage::Format_RGB32);
        bianca.fill(Qt::white);
        d.grafico = {QStringLiteral("Picture1"), bianca};
        d.disegno = {QStringLiteral("Disegno"), bianca};
        d.disegnoTwips = {3855, 3345};
        d.Label10 = QStringLiteral("230,00 (mm)");
        return d;
    }

    // The page through the printer's painter target into a PDF, and its text as poppler reads it.
    QString testo(const DatiPagina& d) {
        const QString file = dir_.filePath(QStringLiteral("pagina.pdf"));
        {
            QPdfWriter pdf(file);
            pdf.setPageSize(QPageSize(QPageSize::A4));
            pdf.setResolution(300);
            QPainter painter(&pdf);
            const QRectF area(QPointF(0, 0), pdf.pageLayout().paintRectPixels(pdf.resolution()).size());
            BersaglioPainter bersaglio(painter, area, pdf.resolution(), 1.0 / 300.0);
            const auto esito = StampaPagina(bersaglio, 1.0, d);
            EXPECT_TRUE(esito.has_value()) << esito.error().dettaglio.toStdString();
        }
        QProcess p;
        p.start(QStringLiteral("pdftotext"),
                {QStringLiteral("-enc"), QStringLiteral("UTF-8"), file, QStringLiteral("-")});
        EXPECT_TRUE(p.waitForFinished(60000));
        return QString::fromUtf8(p.readAllStandardOutput());
    }
    // The lines of `t` from the one that starts with `da` on, as many as `n`.
    static QStringList righe(const QString& t, const QString& da, int n) {
        QStringList tutte;
        for (const QString& r : t.split(QLatin1Char('\n')))
            if (!r.trimmed().isEmpty())
                tutte << r.trimmed();
        const auto i = tutte.indexOf(da);
        return i < 0 ? QStringList{} : tutte.mid(i, n);
    }

    test::LocaleItaliano italiano_;
    QTemporaryDir dir_;
};

} // namespace

// The list beside the cross-section numbers its lines as the drawing numbers its
// bands (a sheet a band, the cavity's air and fill too) and lists them in the
// drawing's order: leaf 1, cavity, leaf 2 for walls; screed, resilient layers,
// base floor from the top down for floors.
TEST_F(PaginaPdf, TheLayerListNumbersAndOrdersItsLinesAsTheDrawing) {
    const QString S = m(vorn::riga::kSpessore);
    using vorn::fixture::Elemento;
    {
        DatiPagina d = base(QStringLiteral("DOPPIA"), QStringLiteral("verticale doppia"));
        Elemento e;
        e.tipo("DOPPIA", "", "verticale doppia");
        e.strati(vorn::documento::kParete1,
                 {{"Cartongesso", "1", 12.5, 720}, {"Cartongesso", "2", 12.5, 720}});
        e.strati(vorn::documento::kParete2, {{"Laterizio", "1", 80, 1800}});
        vorn::documento::Intercapedine c;
        c.profondita = 60;
        e.doc.intercapedini().imposta(c);
        d.scheda = e.scheda();
        EXPECT_EQ(righe(testo(d), m(vorn::riga::kParete) + " 1", 7),
                  (QStringList{m(vorn::riga::kParete) + " 1", "1: Cartongesso. " + S + " 12,5mm X 1",
                               "2-3: Cartongesso. " + S + " 12,5mm X 2", m(vorn::riga::kIntercapedine),
                               "4: " + m(vorn::riga::kIntercapedineAria) + " " + S + " 60,0mm",
                               m(vorn::riga::kParete) + " 2", "5: Laterizio. " + S + " 80,0mm X 1"}));
    }
    {
        DatiPagina d = base(QStringLiteral("SEA"), QStringLiteral("verticale doppia"));
        Elemento e;
        e.tipo("SEA", "Laterizio SEA", "verticale doppia");
        e.fogliaSEA(1, {vorn::fixture::sea("Gesso", 12.5, 900)});
        e.fogliaSEA(2, {vorn::fixture::sea("Gesso", 12.5, 900)});
        vorn::documento::IntercapedineSEA c;
        c.tipo = 0;
        c.profondita = 50;
        e.doc.intercapedini().imposta(c);
        d.scheda = e.scheda();
        EXPECT_EQ(righe(testo(d), m(vorn::riga::kParete) + " 1", 6),
                  (QStringList{m(vorn::riga::kParete) + " 1", "1: Gesso. " + S + " 12,5mm",
                               m(vorn::riga::kIntercapedine),
                               "2: " + m(vorn::riga::kIntercapedineAria) + " " + S + " 50,0mm",
                               m(vorn::riga::kParete) + " 2", "3: Gesso. " + S + " 12,5mm"}));
    }
    {
        DatiPagina d = base(QStringLiteral("CALPESTIO"), QStringLiteral("orizzontale doppia"));
        Elemento e;
        e.tipo("CALPESTIO", "Solaio con pavimento galleggiante", "orizzontale doppia");
        e.strati(vorn::documento::kParete1, {{"Calcestruzzo", "1", 250, 2400}});
        e.strati(vorn::documento::kParete2, {{"Massetto", "1", 50, 2000}});
        e.strati(vorn::documento::kResilienti, {{"Gomma", "1", 8, 100, 0, 0, 20}});
        d.scheda = e.scheda();
        EXPECT_EQ(righe(testo(d), m(vorn::riga::kPavimentoGalleggiante), 6),
                  (QStringList{m(vorn::riga::kPavimentoGalleggiante), "1: Massetto. " + S + " 50,0mm X 1",
                               m(vorn::riga::kStratiResilienti), "2: Gomma. " + S + " 8,0mm X 1",
                               m(vorn::riga::kSolaioBase), "3: Calcestruzzo. " + S + " 250,0mm X 1"}));
    }
}

// A composite wall of single numbers combines the C and Ctr of its parts: the page
// prints the run's terms, as the window shows them; a generic lining has none.
TEST_F(PaginaPdf, TheRatingLineCarriesTheTermsOfTheRun) {
    DatiPagina d = base(QStringLiteral("FACCIATA"), QStringLiteral("Parete composta"));
    d.Check2 = true;
    d.IndiceRw = 34;
    EXPECT_TRUE(testo(d).contains(QStringLiteral("Rw (C; Ctr) = 34 (-1; -4) dB")));
    d = base(QStringLiteral("CONTROPLACCAGGIO"), QStringLiteral("CONTROPLACCAGGIO"));
    d.SottotipoCalcolo = QStringLiteral("Controplaccaggio generico");
    EXPECT_TRUE(testo(d).contains(QStringLiteral("Rw (C; Ctr) = 52 (-; -) dB")));
}

// A lining's base element of unknown thickness is drawn with a stand-in marked
// as not to scale: the page says so under the section; a known one says nothing.
TEST_F(PaginaPdf, ABaseOfUnknownThicknessIsSaidNotToScale) {
    DatiPagina d = base(QStringLiteral("CONTROPLACCAGGIO"), QStringLiteral("CONTROPLACCAGGIO"));
    d.baseFuoriScala = true;
    EXPECT_TRUE(testo(d).contains(m(vorn::riga::kBaseFuoriScala)));
    EXPECT_FALSE(m(vorn::riga::kBaseFuoriScala).isEmpty());
    d.baseFuoriScala = false;
    EXPECT_FALSE(testo(d).contains(m(vorn::riga::kBaseFuoriScala)));
}

// A calculation that gives a single number only prints no band table and no
// chart: the rating, then the layers.
TEST_F(PaginaPdf, ASingleNumberCalculationPrintsNoBandTableAndNoChart) {
    struct Caso {
        const char* tipo;
        const char* sottotipo;
        bool check2;
    };
    const Caso casi[] = {{"CONTROPLACCAGGIO", "Controplaccaggio generico", false},
                         {"CONTROSOFFITTO", "Controsoffitto generico", false},
                         {"FACCIATA", "Parete composta", true}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.tipo);
        DatiPagina d = base(QString::fromLatin1(c.tipo), QString::fromLatin1(c.tipo));
        d.SottotipoCalcolo = QString::fromLatin1(c.sottotipo);
        d.Check2 = c.check2;
        const QString t = testo(d);
        EXPECT_TRUE(t.contains(QStringLiteral("Rw (C; Ctr) = 52 ("))) << t.toStdString();
        EXPECT_TRUE(t.contains(m(vorn::riga::kIndiceValutazione))) << t.toStdString();
        EXPECT_TRUE(t.contains(m(vorn::riga::kStratigrafia2))) << t.toStdString();
        for (const QString& assente :
             {m(vorn::riga::kFrequenzaHz), m(vorn::riga::kRifDB), QStringLiteral("Ri [dB]"),
              QStringLiteral("5000"), QStringLiteral("4000"), QStringLiteral("1250")})
            EXPECT_FALSE(t.contains(assente)) << assente.toStdString() << " in " << t.toStdString();
    }
}
