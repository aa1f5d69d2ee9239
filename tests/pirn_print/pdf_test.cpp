// Each report kind and method printed to a PDF through the printer path,
// read back by poppler (page count, text), with a PNG of every page kept
// beside the screenshots for a look; and a failed print that must leave
// the file that was there.

#include "pirn/print/stampa.h"
#include "platform/dao/messages.h"
#include "tests/pirn_print/poppler.h"
#include "tests/pirn_print/stato.h"
#include "tests/support/pagine.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

using pirn::engine::Modo;
using pirn::engine::Selezione;
using pirn::engine::TestoModo;

using namespace pirn::print;
using pirn::engine::StatoCalcolo;

namespace {

QApplication& app() {
    static int argc = 1;
    static char name[] = "test_pirn_print";
    static char* argv[] = {name, nullptr};
    static QApplication* a = QApplication::instance() ? nullptr : new QApplication(argc, argv);
    return a ? *a : *qApp;
}

// A plan of two rooms, as the main window's view would show it.
QImage Vista(bool laterale) {
    QImage img(800, 711, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setPen(QPen(Qt::black, 6));
    p.drawRect(80, laterale ? 200 : 120, 300, laterale ? 300 : 460);
    p.drawRect(420, laterale ? 200 : 120, 300, laterale ? 300 : 460);
    p.fillRect(380, laterale ? 200 : 120, 40, laterale ? 300 : 460, Qt::darkGray);
    return img;
}

class Pdf : public ::testing::Test {
protected:
    void SetUp() override {
        app();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        auto m = dao::loadMessages(qEnvironmentVariable("SUITE_DATA_DIR") +
                                       QStringLiteral("/Databases/InterfMess.db"),
                                   QStringLiteral("PIRN"), QStringLiteral("Italiano"));
        ASSERT_TRUE(m.has_value());
        messaggi = *m;
        cartella = qEnvironmentVariable("SUITE_BIN_DIR") + QStringLiteral("/../screenshots");
        QDir().mkpath(cartella);
    }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    DatiRelazione Dati(const StatoCalcolo& s, bool frequenza) const {
        DatiRelazione d;
        d.st = &s;
        d.messaggio = [this](int n) { return messaggi(n); };
        d.modAppro = frequenza;
        d.modSemp = !frequenza;
        d.modApproAbilitato = !frequenza;
        d.didascaliaPianta =
            s.ModoCalcolo == Modo::Facciata ? messaggi(88) : QStringLiteral("Vista in pianta");
        d.didascaliaLaterale = QStringLiteral("Vista laterale");
        d.vistaPianta = Vista(false);
        d.vistaLaterale = Vista(true);
        d.scalaLarghezza = 3825 * 0.9866668;
        d.scalaAltezza = -3400 * 0.9838237;
        d.percorsoLogo =
            qEnvironmentVariable("SUITE_BIN_DIR") + QStringLiteral("/immagine/icone/Zumaro_ico.ico");
        return d;
    }
    // Prints to <screenshots>/<name>.pdf and keeps a PNG of each page.
    QString Stampa(const QString& nome, pirn::engine::Modo modo, const DatiRelazione& d, int pagineAttese) {
        const QString pdf = QDir(cartella).filePath(nome + QStringLiteral(".pdf"));
        QFile::remove(pdf);
        QPrinter stampante(QPrinter::HighResolution);
        stampante.setOutputFormat(QPrinter::PdfFormat);
        stampante.setPageSize(QPageSize(QPageSize::A4));
        stampante.setOutputFileName(pdf);
        const EsitoStampa e = StampaSuStampante(stampante, modo, d);
        EXPECT_TRUE(e.has_value()) << (e ? "" : e.error().motivo.toStdString());
        if (e) {
            EXPECT_EQ(*e, pagineAttese);
        }
        EXPECT_EQ(PaginePdf(pdf), pagineAttese) << nome.toStdString();
        // Pages a reader can use: filled, nothing stranded at a foot, pictures fine enough to print.
        const auto pagine = pagine::guastiPagine(pdf.toStdString());
        EXPECT_TRUE(pagine.empty()) << pagine::elenco(pagine);
        const auto immagini = pagine::guastiImmagini(pdf.toStdString());
        EXPECT_TRUE(immagini.empty()) << pagine::elenco(immagini);
        EseguiStrumento(QStringLiteral("pdftoppm"),
                        {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("70"), pdf,
                         QDir(cartella).filePath(nome)});
        return EseguiStrumento(QStringLiteral("pdftotext"),
                               {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    }

    dao::MessageTable messaggi;
    QString cartella;
};

// Two pages each, but the impact report by the single number: its results
// go on under the data, where they fit, instead of standing alone on a page.
TEST_F(Pdf, EachKindAndMethodPrintsReadablePages) {
    struct Caso {
        Modo modo;
        bool frequenza;
        const char* nome;
        std::vector<const char*> testi;
        int pagine = 2;
    };
    const Caso casi[] = {
        {Modo::Ambienti,
         false,
         "pirn_relazione_ambienti_indice",
         {"UNI EN 12354-1", "Calcolo con indice unico", "Ff4", "R'w", "53"}},
        {Modo::Ambienti,
         true,
         "pirn_relazione_ambienti_bande",
         {"UNI EN 12354-1", "R'w (C; Ctr) = 53 (-1; -4) dB", "Frequenza [Hz]", "5000"}},
        {Modo::Facciata,
         false,
         "pirn_relazione_facciata_indice",
         {"UNI EN 12354-3", "Finestra 3", "10 lg(V/(6 T0 S))", "D2m,nT,w [dB]"}},
        {Modo::Facciata,
         true,
         "pirn_relazione_facciata_bande",
         {"UNI EN 12354-3", "D2m,nT,w (C; Ctr) = 46 (-1; -4) dB"}},
        {Modo::Calpestio,
         false,
         "pirn_relazione_calpestio_indice",
         {"UNI EN 12354-2", "Massetto galleggiante", "K [dB]", "78,0"},
         1},
        {Modo::Calpestio,
         true,
         "pirn_relazione_calpestio_bande",
         {"UNI EN 12354-2", "L'n,w (Ci) = 58 (-1) dB", "L'n [dB]"}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const StatoCalcolo s = stato::completo(c.modo);
        const QString testo = Stampa(QString::fromLatin1(c.nome), c.modo, Dati(s, c.frequenza), c.pagine);
        // Common to every report: title, project data, the element labels the kind prints.
        for (const char* t : {"ZUMAROpro", "Dati del progetto", "Progetto: Scuola media"})
            EXPECT_TRUE(testo.contains(QString::fromUtf8(t))) << t;
        EXPECT_TRUE(testo.contains(c.modo == Modo::Ambienti ? QStringLiteral("F1: Muro A;")
                                                            : QStringLiteral("f1: Muro A;")));
        for (const char* t : c.testi)
            EXPECT_TRUE(testo.contains(QString::fromUtf8(t))) << t << "\n" << testo.toStdString();
    }
}

// The junction table's M is what its heading says of the two masses of its
// row; a window of 0,96 m² prints as such, not rounded to 1,0.
TEST_F(Pdf, JunctionMassRatioAndWindowAreaReadAsHeaded) {
    StatoCalcolo s = stato::completo(Modo::Facciata);
    s.TabellaGiunti[0].Massa1 = 432;
    s.TabellaGiunti[0].Massa2 = 560;
    s.TabellaGiunti[0].M = -0.11; // the opposite ratio: the row must not show it
    s.TabellaAperture[1][pirn::engine::ApArea] = 0.96;
    const QString testo =
        Stampa(QStringLiteral("pirn_relazione_facciata_giunti"), Modo::Facciata, Dati(s, false), 2);
    EXPECT_TRUE(testo.contains(QStringLiteral("M=log(m2/m1)"))) << testo.toStdString();
    EXPECT_FALSE(testo.contains(QStringLiteral("M=log(m1/m2)")));
    // log10(560 / 432) = 0.1127
    const QRegularExpression riga(QStringLiteral("432,0\\s+560,0\\s+0,11"));
    EXPECT_TRUE(testo.contains(riga)) << testo.toStdString();
    EXPECT_TRUE(testo.contains(QStringLiteral("0,96")));
}

TEST_F(Pdf, FacadeWithFiftyOpeningsPrintsThreePages) {
    const StatoCalcolo s = stato::facciataLunga();
    const QString testo =
        Stampa(QStringLiteral("pirn_relazione_facciata_50_aperture"), Modo::Facciata, Dati(s, false), 3);
    const QStringList pagine = testo.split(QLatin1Char('\f'));
    ASSERT_GE(pagine.size(), 3);
    // Every opening once; the facade table, which no longer fits, on the last
    // page with the last three openings, not alone.
    EXPECT_TRUE(pagine[1].contains(QRegularExpression(QStringLiteral("Finestra 1\\b"))));
    for (int i = 1; i <= s.NumeroAperture; ++i)
        EXPECT_EQ(testo.count(QRegularExpression(QStringLiteral("Finestra %1\\b").arg(i))), 1) << i;
    EXPECT_FALSE(pagine[1].contains(QStringLiteral("10 lg(V/(6 T0 S))")));
    EXPECT_TRUE(pagine[2].contains(QStringLiteral("10 lg(V/(6 T0 S))")));
    for (int i = s.NumeroAperture - 2; i <= s.NumeroAperture; ++i)
        EXPECT_TRUE(pagine[2].contains(QRegularExpression(QStringLiteral("Finestra %1\\b").arg(i)))) << i;
    // One notation for the facade index.
    EXPECT_TRUE(pagine[2].contains(QStringLiteral("D2m,nT,w")));
    EXPECT_FALSE(testo.contains(QStringLiteral("D2mnTw")));
}

// A print that fails half-way ends its job and leaves the old file in place.
TEST_F(Pdf, FailedPrintLeavesTheOldFileAndNoJob) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("relazione.pdf"));
    {
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("vecchia relazione");
    }
    const StatoCalcolo s = stato::completo(Modo::Ambienti);
    DatiRelazione d = Dati(s, false);
    d.percorsoLogo = dir.filePath(QStringLiteral("manca.ico"));
    QPrinter stampante(QPrinter::HighResolution);
    stampante.setOutputFormat(QPrinter::PdfFormat);
    stampante.setOutputFileName(pdf);
    const EsitoStampa e = StampaSuStampante(stampante, Modo::Ambienti, d);
    ASSERT_FALSE(e.has_value());
    EXPECT_TRUE(e.error().motivo.contains(QStringLiteral("manca.ico")));
    EXPECT_NE(stampante.printerState(), QPrinter::Active);
    EXPECT_EQ(stampante.outputFileName(), pdf);
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("vecchia relazione"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("relazione.pdf")});

    // The same printer prints once the cause is gone.
    d.percorsoLogo = qEnvironmentVariable("SUITE_BIN_DIR") + QStringLiteral("/immagine/icone/Zumaro_ico.ico");
    ASSERT_TRUE(StampaSuStampante(stampante, Modo::Ambienti, d).has_value());
    EXPECT_EQ(PaginePdf(pdf), 2);
}

} // namespace
