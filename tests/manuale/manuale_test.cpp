// The manual the build writes into the program folder: a real PDF under both
// names, with a chapter per program and the pictures of the windows; and the
// help command of Vorn, Pirn and Qex finds it there.

#include "common/zumarocommonmodule.h"
#include "pirn/window/torbin.h"
#include "platform/ui/messagebox.h"
#include "qex/window/mdiformmain.h"
#include "tests/pirn_print/poppler.h"
#include "tests/support/fake_form1_services.h"
#include "tests/support/fake_torbin_services.h"
#include "vorn/window/form1.h"
#include "vorn/window/form_loader_iniziale.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>

#include <map>

#include <gtest/gtest.h>

namespace {

namespace Z = ZumaroCommonModule;

QApplication& app() {
    static int argc = 1;
    static char name[] = "test_manuale";
    static char* argv[] = {name, nullptr};
    static QApplication* a = QApplication::instance() ? nullptr : new QApplication(argc, argv);
    return a ? *a : *qApp;
}

const QString kNomeVorn = QStringLiteral("ZUMAROpro - Manuale d'uso.pdf");
const QString kNomePirnQex = QStringLiteral("ZumaroPro - Manuale d'uso.pdf");

QString cartellaProgrammi() {
    return qEnvironmentVariable("SUITE_BIN_DIR");
}

QByteArray leggi(const QString& percorso) {
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(Manuale, BuiltUnderBothNamesWithAChapterPerProgramAndThePictures) {
    const QString vorn = QDir(cartellaProgrammi()).filePath(kNomeVorn);
    const QString pirnQex = QDir(cartellaProgrammi()).filePath(kNomePirnQex);
    const QByteArray byte = leggi(vorn);
    ASSERT_TRUE(byte.startsWith("%PDF-")) << vorn.toStdString();
    EXPECT_EQ(leggi(pirnQex), byte);
    EXPECT_GE(PaginePdf(vorn), 10);

    // pdftotext breaks lines where the page does: a long title may take two.
    const QString testo =
        EseguiStrumento(QStringLiteral("pdftotext"),
                        {QStringLiteral("-enc"), QStringLiteral("UTF-8"), vorn, QStringLiteral("-")})
            .normalized(QString::NormalizationForm_KC) // the font's "ﬁ" ligature
            .simplified();
    for (const char* titolo :
         {"ZUMAROpro - Manuale d'uso", "1. Vorn - Previsione delle prestazioni di un elemento",
          "2. Pirn - Previsione dei requisiti acustici dell'edificio",
          "3. Qex - Livelli sonori da sorgenti di rumore", "4. Ondaret - Database sperimentale",
          "5. Wob - Indici da misure in opera", "6. Dimensioni - Ambienti e aperture",
          "7. Database e come estenderli", "8. File scritti e letti", "9. Relazioni ed esportazioni",
          "10. Che cosa la suite non fa"})
        EXPECT_TRUE(testo.contains(QString::fromUtf8(titolo))) << titolo;

    // One picture per window the manual shows, taken from the programs: a
    // picture missing at print time would be a small placeholder instead.
    const QStringList immagini = EseguiStrumento(QStringLiteral("pdfimages"), {QStringLiteral("-list"), vorn})
                                     .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    int figure = 0;
    for (const QString& riga : immagini.mid(2)) // two header lines
        if (riga.simplified().section(QLatin1Char(' '), 2, 2) == QLatin1String("image") &&
            riga.simplified().section(QLatin1Char(' '), 3, 3).toInt() >= 300)
            ++figure;
    EXPECT_GE(figure, 7) << immagini.join(QLatin1Char('\n')).toStdString();
    // Every window picture prints at 300 pixels per inch or more.
    for (const QString& riga : immagini.mid(2)) {
        const QStringList c = riga.simplified().split(QLatin1Char(' '));
        if (c.size() > 13 && c[2] == QLatin1String("image") && c[3].toInt() >= 300) {
            EXPECT_GE(std::min(c[12].toInt(), c[13].toInt()), 300) << riga.toStdString();
        }
    }
}

const QRegularExpression& parola() {
    static const QRegularExpression p(QStringLiteral("\\w+"), QRegularExpression::UseUnicodePropertiesOption);
    return p;
}

// The words of a text, ligatures undone, each with its count.
std::map<QString, int> parole(const QString& testo) {
    std::map<QString, int> conta;
    const QString t = testo.normalized(QString::NormalizationForm_KC);
    for (auto it = parola().globalMatch(t); it.hasNext();)
        ++conta[it.next().captured()];
    return conta;
}

QString testoPagina(const QString& pdf, int pagina) {
    const QString n = QString::number(pagina);
    return EseguiStrumento(QStringLiteral("pdftotext"),
                           {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                            QStringLiteral("-f"), n, QStringLiteral("-l"), n, pdf, QStringLiteral("-")})
        .normalized(QString::NormalizationForm_KC);
}

// Every word of the source text is in the PDF as often as in the source: the
// layout lost nothing (pictures and link targets are no words of the page). The
// words are read one by one as the page holds them, hyphens kept: a word too
// wide for its table column, broken there with its end opening the next line,
// counts once whole.
TEST(Manuale, EveryWordOfTheTextReachesThePdf) {
    QString sorgente = QString::fromUtf8(leggi(
        QDir(qEnvironmentVariable("SUITE_SOURCE_DIR")).filePath(QStringLiteral("data/manuale/manuale.md"))));
    ASSERT_FALSE(sorgente.isEmpty());
    sorgente.remove(QRegularExpression(QStringLiteral("!\\[[^\\]]*\\]\\([^)]*\\)")));
    sorgente.remove(QRegularExpression(QStringLiteral("\\]\\([^)]*\\)")));
    const QString pdf = QDir(cartellaProgrammi()).filePath(kNomeVorn);
    // pdftotext -tsv: level, page, paragraph, block, line, word, box, confidence, text.
    std::map<QString, int> nelPdf;
    std::map<QString, int> inizioRiga; // where the end of a broken word would stand
    QString rigaPrima;
    for (const QString& r :
         EseguiStrumento(QStringLiteral("pdftotext"), {QStringLiteral("-tsv"), pdf, QStringLiteral("-")})
             .split(QLatin1Char('\n'))) {
        const QStringList c = r.split(QLatin1Char('\t'));
        if (c.size() < 12 || c[0] != QLatin1String("5"))
            continue;
        const QString riga = c.mid(1, 4).join(QLatin1Char('.'));
        QStringList pezzi;
        for (auto it = parola().globalMatch(c[11].normalized(QString::NormalizationForm_KC)); it.hasNext();)
            pezzi << it.next().captured();
        if (pezzi.isEmpty())
            continue;
        for (const QString& p : pezzi)
            ++nelPdf[p];
        if (riga != rigaPrima)
            ++inizioRiga[pezzi.front()];
        rigaPrima = riga;
    }
    auto inizio = nelPdf; // the starts of broken words, each used once
    const auto nelTesto = parole(sorgente);
    ASSERT_GT(nelTesto.size(), 1000u);
    QStringList mancanti;
    for (const auto& [parola, volte] : nelTesto) {
        const auto trovata = nelPdf.find(parola);
        int n = trovata == nelPdf.end() ? 0 : trovata->second;
        for (int k = 1; n < volte && k < parola.size(); ++k) {
            auto a = inizio.find(parola.left(k));
            auto b = inizioRiga.find(parola.mid(k));
            while (n < volte && a != inizio.end() && b != inizioRiga.end() && a->second > 0 &&
                   b->second > 0) {
                --a->second, --b->second, ++n;
            }
        }
        if (n < volte)
            mancanti << QStringLiteral("%1 (%2 of %3)").arg(parola).arg(n).arg(volte);
    }
    EXPECT_TRUE(mancanti.isEmpty()) << mancanti.join(QStringLiteral(", ")).toStdString();
}

// Each page carries its number at the foot; the table of contents on the first
// page names each chapter with the page where its title stands.
TEST(Manuale, NumberedPagesAndAContentsTableThatPointsAtThem) {
    const QString pdf = QDir(cartellaProgrammi()).filePath(kNomeVorn);
    const int pagine = PaginePdf(pdf);
    ASSERT_GE(pagine, 10);
    QStringList testi;
    for (int p = 1; p <= pagine; ++p) {
        testi << testoPagina(pdf, p);
        const QStringList righe = testi.back().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QString ultima;
        for (const QString& r : righe)
            if (!r.trimmed().isEmpty())
                ultima = r.trimmed();
        EXPECT_EQ(ultima, QString::number(p)) << "page " << p;
    }
    static const QRegularExpression voce(QStringLiteral("^\\s*(\\S.*\\S)\\s{2,}(\\d+)\\s*$"));
    std::map<QString, int> indice;
    for (const QString& r : testi[0].split(QLatin1Char('\n'))) {
        const auto m = voce.match(r);
        if (m.hasMatch())
            indice[m.captured(1).simplified()] = m.captured(2).toInt();
    }
    for (const char* titolo :
         {"1. Vorn - Previsione delle prestazioni di un elemento",
          "2. Pirn - Previsione dei requisiti acustici dell'edificio",
          "3. Qex - Livelli sonori da sorgenti di rumore", "4. Ondaret - Database sperimentale",
          "5. Wob - Indici da misure in opera", "6. Dimensioni - Ambienti e aperture",
          "7. Database e come estenderli", "8. File scritti e letti", "9. Relazioni ed esportazioni",
          "10. Che cosa la suite non fa", "Convenzioni comuni", "Limiti noti dei modelli"}) {
        const QString t = QString::fromUtf8(titolo);
        const auto trovata = indice.find(t);
        ASSERT_NE(trovata, indice.end()) << titolo << "\n" << testi[0].toStdString();
        ASSERT_GE(trovata->second, 1);
        ASSERT_LE(trovata->second, pagine);
        EXPECT_TRUE(testi[trovata->second - 1].simplified().contains(t))
            << titolo << " not on page " << trovata->second;
    }
}

// No page but the last is left nearly empty: the ink of each goes past half
// of the page's text area (its number at the foot not counted).
TEST(Manuale, NoNearlyEmptyPage) {
    const QString pdf = QDir(cartellaProgrammi()).filePath(kNomeVorn);
    QTemporaryDir dir;
    const QString radice = QDir(dir.path()).filePath(QStringLiteral("p"));
    EseguiStrumento(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-gray"),
                                                 QStringLiteral("-r"), QStringLiteral("30"), pdf, radice});
    const QStringList immagini =
        QDir(dir.path()).entryList({QStringLiteral("p-*.png")}, QDir::Files, QDir::Name);
    ASSERT_EQ(immagini.size(), PaginePdf(pdf));
    for (int i = 0; i + 1 < immagini.size(); ++i) {
        const QImage img(QDir(dir.path()).filePath(immagini[i]));
        ASSERT_FALSE(img.isNull());
        // A4 with 18 mm margins above and below and an 8 mm foot for the number.
        const int alto = img.height() * 18 / 297, basso = img.height() * (297 - 26) / 297;
        int ultima = alto;
        for (int y = alto; y < basso; ++y)
            for (int x = 0; x < img.width(); ++x)
                if (qGray(img.pixel(x, y)) < 160) {
                    ultima = y;
                    break;
                }
        const double pieno = double(ultima - alto) / (basso - alto);
        EXPECT_GE(pieno, 0.5) << immagini[i].toStdString() << " filled to " << pieno;
    }
}

// Stands in for the desktop's PDF viewer: records what Qex asks it to open.
class Visore : public QObject {
    Q_OBJECT
public:
    QStringList aperti;
public Q_SLOTS:
    void apri(const QUrl& url) { aperti << url.toLocalFile(); }
};

// A program folder of the test's own, for the windows to load their texts
// from the shipped message databases; the help command is then pointed at
// the build's program folder, where the manual lies.
class Aiuto : public ::testing::Test {
protected:
    void SetUp() override {
        app();
        const QDir radice(dir_.path());
        radice.mkpath(QStringLiteral("bin"));
        QFile ini(radice.filePath(QStringLiteral("bin/Zumaro.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(QStringLiteral("[Configurazione]\r\nLingua=Italiano\r\nCartellaDati=%1\r\n")
                      .arg(radice.filePath(QStringLiteral("dati")))
                      .toUtf8());
        ini.close();
        Z::ImpostaCartellaProgramma(radice.filePath(QStringLiteral("bin")));
        ASSERT_TRUE(Z::SeminaCartellaDati(qEnvironmentVariable("SUITE_DATA_DIR"),
                                          radice.filePath(QStringLiteral("dati")))
                        .errori.isEmpty());
    }
    void TearDown() override { Z::ImpostaCartellaProgramma(QString()); }
    static void aiutoDallaCartellaDeiProgrammi() { Z::ImpostaCartellaProgramma(cartellaProgrammi()); }
    static void apertoEPdf(const QStringList& aperti, const QString& nome) {
        ASSERT_EQ(aperti.size(), 1);
        EXPECT_EQ(QFileInfo(aperti[0]).absoluteFilePath(),
                  QFileInfo(QDir(cartellaProgrammi()).filePath(nome)).absoluteFilePath());
        EXPECT_TRUE(leggi(aperti[0]).startsWith("%PDF-"));
    }

private:
    QTemporaryDir dir_;
};

TEST_F(Aiuto, VornOpensTheManual) {
    ui::ScopedMsgResponder risposte([](const ui::MsgRequest& r) { return ui::defaultResult(r.buttons); });
    vorn::window::FakeForm1Services* services = nullptr;
    auto form = vorn::window::makeForm1<vorn::window::Form1>(services);
    vorn::window::Form1& f = *form;
    f.Form_Load();
    const auto prima = risposte.requests().size();
    QStringList aperti;
    services->onOpenDocument = [&aperti](const QString& p) {
        aperti << p;
        return true;
    };
    aiutoDallaCartellaDeiProgrammi();
    f.tutorial_Click();
    EXPECT_EQ(risposte.requests().size(), prima);
    apertoEPdf(aperti, kNomeVorn);
}

TEST_F(Aiuto, PirnOpensTheManual) {
    ui::ScopedMsgResponder risposte([](const ui::MsgRequest& r) { return ui::defaultResult(r.buttons); });
    pirn::window::FakeTorbinServices* fake = nullptr;
    const auto finestra = pirn::window::makeTorbin(fake);
    pirn::window::TORBIN& f = *finestra;
    f.Form_Load();
    const auto prima = risposte.requests().size();
    QStringList aperti;
    fake->onOpenDocument = [&aperti](const QString& p) {
        aperti << p;
        return true;
    };
    aiutoDallaCartellaDeiProgrammi();
    f.menu.at(QStringLiteral("tutorial"))->trigger();
    EXPECT_EQ(risposte.requests().size(), prima);
    apertoEPdf(aperti, kNomePirnQex);
}

TEST_F(Aiuto, QexOpensTheManual) {
    ui::ScopedMsgResponder risposte([](const ui::MsgRequest& r) { return ui::defaultResult(r.buttons); });
    Visore visore;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &visore, "apri");
    qex::window::MDIFormMain f;
    const auto prima = risposte.requests().size();
    aiutoDallaCartellaDeiProgrammi();
    f.mnuHelpTutorial->trigger();
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    EXPECT_EQ(risposte.requests().size(), prima);
    apertoEPdf(visore.aperti, kNomePirnQex);
}

} // namespace

#include "manuale_test.moc"
