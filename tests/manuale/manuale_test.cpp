// The manuals the build writes into the program folder, one per language: a
// real PDF under both names, with a chapter per program, the pictures of the
// windows and the headings and captions of its own language; and the help
// commands of Vorn, Pirn and Qex, which open the manual of the windows'
// language or say where it is.

#include "common/about_zumaro.h"
#include "common/zumarocommonmodule.h"
#include "pirn/window/torbin.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/mnemonics.h"
#include "qex/window/mdiformmain.h"
#include "tests/pirn_print/poppler.h"
#include "tests/support/fake_form1_services.h"
#include "tests/support/fake_torbin_services.h"
#include "tests/support/lingua.h"
#include "vorn/window/dialoghi/form_loader_iniziale.h"
#include "vorn/window/finestra/form1.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QUrl>

#include <algorithm>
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

// What one language's manual is made of.
struct Manuale {
    const char* lingua; // as Zumaro.ini names it
    const char* nomeVorn;
    const char* nomePirnQex;
    const char* sorgente;    // under data/manuale
    const char* titolo;      // the PDF's title, its first line
    const char* indice;      // the heading of the contents
    const char* altroIndice; // the other language's
    std::vector<const char*> capitoli;
};

const Manuale kItaliano{"Italiano",
                        "ZUMAROpro - Manuale d'uso.pdf",
                        "ZumaroPro - Manuale d'uso.pdf",
                        "manuale.md",
                        "ZUMAROpro - Manuale d'uso",
                        "Indice",
                        "Contents",
                        {"1. Vorn - Previsione delle prestazioni di un elemento",
                         "2. Pirn - Previsione dei requisiti acustici dell'edificio",
                         "3. Qex - Livelli sonori da sorgenti di rumore",
                         "4. Ondaret - Database sperimentale", "5. Wob - Indici da misure in opera",
                         "6. Dimensioni - Ambienti e aperture", "7. Database e come estenderli",
                         "8. File scritti e letti", "9. Relazioni ed esportazioni",
                         "10. Che cosa la suite non fa", "Convenzioni comuni", "Limiti noti dei modelli"}};

const Manuale kInglese{"English",
                       "ZUMAROpro - User manual.pdf",
                       "ZumaroPro - User manual.pdf",
                       "manuale.en.md",
                       "ZUMAROpro - User manual",
                       "Contents",
                       "Indice",
                       {"1. Vorn - Performance prediction of an element",
                        "2. Pirn - Prediction of the building's acoustic requirements",
                        "3. Qex - Sound levels from noise sources", "4. Ondaret - Experimental database",
                        "5. Wob - Ratings from field measurements", "6. Dimensioni - Rooms and openings",
                        "7. Databases and how to extend them", "8. Files written and read",
                        "9. Reports and exports", "10. What the suite does not do", "Common conventions",
                        "Known limits of the models"}};

QString cartellaProgrammi() {
    return qEnvironmentVariable("SUITE_BIN_DIR");
}

QString pdfDi(const Manuale& m) {
    return QDir(cartellaProgrammi()).filePath(QString::fromUtf8(m.nomeVorn));
}

QByteArray leggi(const QString& percorso) {
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString sorgenteDi(const Manuale& m) {
    return QString::fromUtf8(
        leggi(QDir(qEnvironmentVariable("SUITE_SOURCE_DIR"))
                  .filePath(QStringLiteral("data/manuale/") + QString::fromUtf8(m.sorgente))));
}

// pdftotext breaks lines where the page does: a long title may take two.
QString testoPdf(const QString& pdf) {
    return EseguiStrumento(QStringLiteral("pdftotext"),
                           {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")})
        .normalized(QString::NormalizationForm_KC) // the font's "ﬁ" ligature
        .simplified();
}

QString testoPagina(const QString& pdf, int pagina) {
    const QString n = QString::number(pagina);
    return EseguiStrumento(QStringLiteral("pdftotext"),
                           {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                            QStringLiteral("-f"), n, QStringLiteral("-l"), n, pdf, QStringLiteral("-")})
        .normalized(QString::NormalizationForm_KC);
}

std::string nomeLingua(const ::testing::TestParamInfo<const Manuale*>& parametro) {
    return parametro.param->lingua;
}

class Pdf : public ::testing::TestWithParam<const Manuale*> {};

INSTANTIATE_TEST_SUITE_P(Lingue, Pdf, ::testing::Values(&kItaliano, &kInglese), nomeLingua);

TEST_P(Pdf, BuiltUnderBothNamesWithAChapterPerProgramAndThePictures) {
    const Manuale& m = *GetParam();
    const QString vorn = pdfDi(m);
    const QString pirnQex = QDir(cartellaProgrammi()).filePath(QString::fromUtf8(m.nomePirnQex));
    const QByteArray byte = leggi(vorn);
    ASSERT_TRUE(byte.startsWith("%PDF-")) << vorn.toStdString();
    EXPECT_EQ(leggi(pirnQex), byte);
    EXPECT_GE(PaginePdf(vorn), 10);

    const QString testo = testoPdf(vorn);
    EXPECT_TRUE(testo.startsWith(QString::fromUtf8(m.titolo))) << testo.left(80).toStdString();
    for (const char* titolo : m.capitoli)
        EXPECT_TRUE(testo.contains(QString::fromUtf8(titolo))) << titolo;

    // One picture per window the manual shows, taken from the programs: a
    // picture missing at print time would be a small placeholder instead.
    const QStringList immagini = EseguiStrumento(QStringLiteral("pdfimages"), {QStringLiteral("-list"), vorn})
                                     .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    int figure = 0;
    for (const QString& riga : immagini.mid(2)) { // two header lines
        // page num type width height color comp bpc enc interp object ID x-ppi y-ppi ...
        const QStringList c = riga.simplified().split(QLatin1Char(' '));
        if (c.size() <= 13 || c[2] != QLatin1String("image") || c[3].toInt() < 300)
            continue;
        ++figure;
        // Every window picture prints at 300 pixels per inch or more.
        EXPECT_GE(std::min(c[12].toInt(), c[13].toInt()), 300) << riga.toStdString();
    }
    EXPECT_GE(figure, 7) << immagini.join(QLatin1Char('\n')).toStdString();
}

// The two languages are two manuals, not one file under four names.
TEST(Manuale, EachLanguageHasItsOwnText) {
    const QString italiano = testoPdf(pdfDi(kItaliano));
    const QString inglese = testoPdf(pdfDi(kInglese));
    ASSERT_FALSE(italiano.isEmpty());
    ASSERT_FALSE(inglese.isEmpty());
    EXPECT_NE(italiano, inglese);
    EXPECT_FALSE(inglese.contains(QStringLiteral("Previsione delle prestazioni di un elemento")));
    EXPECT_FALSE(italiano.contains(QStringLiteral("Performance prediction of an element")));
}

// The headings of a manual and the captions under its pictures, as the PDF
// shows them, hold no word that only the other language's message tables use;
// the contents are headed in the manual's language.
TEST_P(Pdf, HeadingsAndCaptionsInTheManualsLanguage) {
    const Manuale& m = *GetParam();
    const QString sorgente = sorgenteDi(m);
    ASSERT_FALSE(sorgente.isEmpty());
    QStringList titoli, didascalie;
    static const QRegularExpression titolo(QStringLiteral("^#+\\s+(.+)$"),
                                           QRegularExpression::MultilineOption);
    for (auto it = titolo.globalMatch(sorgente); it.hasNext();)
        titoli << it.next().captured(1).trimmed();
    static const QRegularExpression figura(QStringLiteral("!\\[([^\\]]+)\\]\\(([^)]+)\\)"));
    for (auto it = figura.globalMatch(sorgente); it.hasNext();)
        didascalie << it.next().captured(1).trimmed();
    ASSERT_GE(titoli.size(), 20);
    ASSERT_GE(didascalie.size(), 7);

    const QString pdf = pdfDi(m);
    const QString testo = testoPdf(pdf);
    for (const QString& t : titoli + didascalie)
        EXPECT_TRUE(testo.contains(t)) << "not in the PDF: " << t.toStdString();
    // The programs' names are names in both languages, as is "suite".
    QStringList nomi;
    static const QRegularExpression nome(
        QStringLiteral("\\b(Dimensioni|Ondaret|Vorn|Pirn|Qex|Wob|suite)\\b"));
    for (const QString& t : titoli + didascalie)
        nomi << QString(t).remove(nome);
    EXPECT_EQ(testsupport::testiDellAltraLingua(nomi, QString::fromUtf8(m.lingua)).join(QLatin1Char('\n')),
              QString())
        << m.lingua;

    // Each caption stands on the page of a picture, under it.
    QSet<int> pagineConFigura;
    for (const QString& r : EseguiStrumento(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf})
                                .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                                .mid(2))
        pagineConFigura << r.simplified().section(QLatin1Char(' '), 0, 0).toInt();
    for (const QString& d : didascalie) {
        int pagina = 0;
        // A caption is a line of its own, centred.
        for (int p = 1; p <= PaginePdf(pdf) && pagina == 0; ++p)
            for (const QString& r : testoPagina(pdf, p).split(QLatin1Char('\n')))
                if (r.simplified() == d)
                    pagina = p;
        EXPECT_TRUE(pagineConFigura.contains(pagina)) << d.toStdString() << " on page " << pagina;
    }

    const QString primaPagina = testoPagina(pdf, 1);
    static const QRegularExpression riga(QStringLiteral("^\\s*(\\S[^\\n]*?)\\s*$"),
                                         QRegularExpression::MultilineOption);
    QStringList righe;
    for (auto it = riga.globalMatch(primaPagina); it.hasNext();)
        righe << it.next().captured(1);
    EXPECT_TRUE(righe.contains(QString::fromUtf8(m.indice))) << primaPagina.toStdString();
    EXPECT_FALSE(righe.contains(QString::fromUtf8(m.altroIndice))) << primaPagina.toStdString();
}

// Every menu command the text names in bold ("File > Open project") is a
// command of a window in the manual's language, as the windows list them.
TEST_P(Pdf, TheMenuCommandsNamedAreThoseOfTheWindowsInItsLanguage) {
    const Manuale& m = *GetParam();
    const QString strumento =
        QDir(cartellaProgrammi()).absoluteFilePath(QStringLiteral("../tools/zumaro_manuale"));
    QProcess p;
    // As the build runs it: in a sanitizer build the Qt libraries' leaks at exit are not the test's.
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    p.setProcessEnvironment(ambiente);
    p.start(strumento, {QStringLiteral("--menu"), QStringLiteral("--lingua"), QString::fromUtf8(m.lingua),
                        QStringLiteral("--predefiniti"), qEnvironmentVariable("SUITE_DATA_DIR"),
                        QStringLiteral("--programma"), cartellaProgrammi()});
    ASSERT_TRUE(p.waitForFinished(120000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    const QString elenco = QString::fromUtf8(p.readAllStandardOutput());
    QStringList comandi; // "File > Open project", mnemonics taken out
    for (const QString& riga : elenco.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        comandi << riga.section(QStringLiteral(": "), 1).remove(QLatin1Char('&'));
    ASSERT_GE(comandi.size(), 50) << elenco.toStdString();

    static const QRegularExpression grassetto(QStringLiteral("\\*\\*([^*]+?)\\*\\*"));
    int nominati = 0;
    QStringList ignoti;
    for (auto it = grassetto.globalMatch(sorgenteDi(m)); it.hasNext();) {
        const QString t = it.next().captured(1).simplified();
        if (!t.contains(QStringLiteral(" > ")))
            continue;
        ++nominati;
        if (std::none_of(comandi.cbegin(), comandi.cend(),
                         [&t](const QString& c) { return c == t || c.endsWith(QStringLiteral(" > ") + t); }))
            ignoti << t;
    }
    EXPECT_GE(nominati, 30);
    EXPECT_EQ(ignoti.join(QLatin1Char('\n')), QString()) << m.lingua;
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

// Every word of the source text is in the PDF as often as in the source: the
// layout lost nothing (pictures and link targets are no words of the page). The
// words are read one by one as the page holds them, hyphens kept: a word too
// wide for its table column, broken there with its end opening the next line,
// counts once whole.
TEST_P(Pdf, EveryWordOfTheTextReachesThePdf) {
    const Manuale& m = *GetParam();
    QString sorgente = sorgenteDi(m);
    ASSERT_FALSE(sorgente.isEmpty());
    sorgente.remove(QRegularExpression(QStringLiteral("!\\[[^\\]]*\\]\\([^)]*\\)")));
    sorgente.remove(QRegularExpression(QStringLiteral("\\]\\([^)]*\\)")));
    const QString pdf = pdfDi(m);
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
TEST_P(Pdf, NumberedPagesAndAContentsTableThatPointsAtThem) {
    const Manuale& m = *GetParam();
    const QString pdf = pdfDi(m);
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
        const auto trovata = voce.match(r);
        if (trovata.hasMatch())
            indice[trovata.captured(1).simplified()] = trovata.captured(2).toInt();
    }
    for (const char* titolo : m.capitoli) {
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
TEST_P(Pdf, NoNearlyEmptyPage) {
    const QString pdf = pdfDi(*GetParam());
    QTemporaryDir dir;
    const QString radice = QDir(dir.path()).filePath(QStringLiteral("p"));
    EseguiStrumento(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-gray"),
                                                 QStringLiteral("-r"), QStringLiteral("30"), pdf, radice});
    const QStringList immagini =
        QDir(dir.path()).entryList({QStringLiteral("p-*.png")}, QDir::Files, QDir::Name);
    ASSERT_EQ(immagini.size(), PaginePdf(pdf));
    // Every page but the last half full; the last (of several) a third full, not a page of two
    // closing lines.
    for (int i = 0; i < immagini.size(); ++i) {
        const bool ultimaPagina = i + 1 == immagini.size();
        if (ultimaPagina && i == 0)
            break;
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
        EXPECT_GE(pieno, ultimaPagina ? 1.0 / 3 : 0.5) << immagini[i].toStdString() << " filled to " << pieno;
    }
}

// Stands in for the desktop: records what Qex and the About box ask it to open.
class Visore : public QObject {
    Q_OBJECT
public:
    QStringList aperti;
public Q_SLOTS:
    void apri(const QUrl& url) { aperti << url.toLocalFile(); }
};

// A program folder of the test's own, in one language: the windows load their
// texts from the shipped message databases in that language, and the manuals
// the build wrote lie beside them (linked), unless a case takes them away.
class Aiuto : public ::testing::TestWithParam<const Manuale*> {
protected:
    void SetUp() override {
        app();
        const QDir radice(dir_.path());
        radice.mkpath(QStringLiteral("bin"));
        QFile ini(radice.filePath(QStringLiteral("bin/Zumaro.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(QStringLiteral("[Configurazione]\r\nLingua=%1\r\nCartellaDati=%2\r\n")
                      .arg(QString::fromUtf8(GetParam()->lingua), radice.filePath(QStringLiteral("dati")))
                      .toUtf8());
        ini.close();
        for (const Manuale* m : {&kItaliano, &kInglese})
            for (const char* nome : {m->nomeVorn, m->nomePirnQex})
                ASSERT_TRUE(QFile::link(QDir(cartellaProgrammi()).filePath(QString::fromUtf8(nome)),
                                        cartella().filePath(QString::fromUtf8(nome))));
        Z::ImpostaCartellaProgramma(radice.filePath(QStringLiteral("bin")));
        ASSERT_TRUE(Z::SeminaCartellaDati(qEnvironmentVariable("SUITE_DATA_DIR"),
                                          radice.filePath(QStringLiteral("dati")))
                        .errori.isEmpty());
    }
    void TearDown() override { Z::ImpostaCartellaProgramma(QString()); }

    [[nodiscard]] QDir cartella() const { return QDir(QDir(dir_.path()).filePath(QStringLiteral("bin"))); }
    [[nodiscard]] QString manuale(bool vorn) const {
        return cartella().filePath(QString::fromUtf8(vorn ? GetParam()->nomeVorn : GetParam()->nomePirnQex));
    }
    void togliManuali() const {
        for (const Manuale* m : {&kItaliano, &kInglese})
            for (const char* nome : {m->nomeVorn, m->nomePirnQex})
                QFile::remove(cartella().filePath(QString::fromUtf8(nome)));
    }
    // The one file opened is the manual of the language, and it reads as one.
    void apertoIlManuale(const QStringList& aperti, bool vorn) const {
        ASSERT_EQ(aperti.size(), 1);
        EXPECT_EQ(QFileInfo(aperti[0]).absoluteFilePath(), QFileInfo(manuale(vorn)).absoluteFilePath());
        EXPECT_TRUE(testoPdf(aperti[0]).startsWith(QString::fromUtf8(GetParam()->titolo)));
    }
    // One box since `prima`, with the manual's whole path on a line of its own.
    void dettoDove(const ui::ScopedMsgResponder& risposte, std::size_t prima, bool vorn) const {
        ASSERT_EQ(risposte.requests().size(), prima + 1);
        const QString testo = risposte.requests().back().text;
        EXPECT_TRUE(testo.split(QLatin1Char('\n')).contains(QDir::toNativeSeparators(manuale(vorn))))
            << testo.toStdString();
        EXPECT_EQ(testsupport::testiDellAltraLingua({testo}, QString::fromUtf8(GetParam()->lingua)),
                  QStringList());
    }

private:
    QTemporaryDir dir_;
};

INSTANTIATE_TEST_SUITE_P(Lingue, Aiuto, ::testing::Values(&kItaliano, &kInglese), nomeLingua);

TEST_P(Aiuto, VornOpensTheManualOfItsLanguageOrSaysWhereItIs) {
    ui::ScopedMsgResponder risposte([](const ui::MsgRequest& r) { return ui::defaultResult(r.buttons); });
    vorn::window::FakeForm1Services* services = nullptr;
    auto form = vorn::window::makeForm1<vorn::window::Form1>(services);
    vorn::window::Form1& f = *form;
    f.Form_Load();
    auto prima = risposte.requests().size();
    QStringList aperti;
    bool visore = true;
    services->onOpenDocument = [&](const QString& p) {
        aperti << p;
        return visore;
    };
    EXPECT_EQ(f.menu.at(QStringLiteral("tutorial"))->shortcut(), QKeySequence(QKeySequence::HelpContents));
    f.menu.at(QStringLiteral("tutorial"))->trigger();
    EXPECT_EQ(risposte.requests().size(), prima);
    apertoIlManuale(aperti, true);

    // No program opens PDF files: the box says where the manual is.
    visore = false;
    f.tutorial_Click();
    dettoDove(risposte, prima, true);
    // Nor is it there.
    togliManuali();
    prima = risposte.requests().size();
    f.tutorial_Click();
    dettoDove(risposte, prima, true);
    EXPECT_EQ(aperti.size(), 2);
}

TEST_P(Aiuto, PirnOpensTheManualOfItsLanguageOrSaysWhereItIs) {
    ui::ScopedMsgResponder risposte([](const ui::MsgRequest& r) { return ui::defaultResult(r.buttons); });
    pirn::window::FakeTorbinServices* fake = nullptr;
    const auto finestra = pirn::window::makeTorbin(fake);
    pirn::window::TORBIN& f = *finestra;
    f.Form_Load();
    auto prima = risposte.requests().size();
    QStringList aperti;
    bool visore = true;
    fake->onOpenDocument = [&](const QString& p) {
        aperti << p;
        return visore;
    };
    EXPECT_EQ(f.comando(QStringLiteral("tutorial"))->shortcut(), QKeySequence(QKeySequence::HelpContents));
    f.comando(QStringLiteral("tutorial"))->trigger();
    EXPECT_EQ(risposte.requests().size(), prima);
    apertoIlManuale(aperti, false);

    visore = false;
    f.comando(QStringLiteral("tutorial"))->trigger();
    dettoDove(risposte, prima, false);
    togliManuali();
    prima = risposte.requests().size();
    f.comando(QStringLiteral("tutorial"))->trigger();
    dettoDove(risposte, prima, false);
}

TEST_P(Aiuto, QexOpensTheManualOfItsLanguageOrSaysWhereItIs) {
    ui::ScopedMsgResponder risposte([](const ui::MsgRequest& r) { return ui::defaultResult(r.buttons); });
    Visore visore;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &visore, "apri");
    qex::window::MDIFormMain f;
    const auto prima = risposte.requests().size();
    EXPECT_EQ(f.mnuHelpTutorial->shortcut(), QKeySequence(QKeySequence::HelpContents));
    f.mnuHelpTutorial->trigger();
    EXPECT_EQ(risposte.requests().size(), prima);
    apertoIlManuale(visore.aperti, false);
    togliManuali();
    f.mnuHelpTutorial->trigger();
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    dettoDove(risposte, prima, false);
    EXPECT_EQ(visore.aperti.size(), 1);
}

// The About box names the manual of the language and its link opens that file.
TEST_P(Aiuto, TheAboutBoxPointsToTheManualOfItsLanguage) {
    Visore visore;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &visore, "apri");
    for (auto [programma, vorn] :
         {std::pair{About_ZUMARO::Programma::Vorn, true}, std::pair{About_ZUMARO::Programma::Pirn, false},
          std::pair{About_ZUMARO::Programma::Qex, false}}) {
        About_ZUMARO about(programma, [](int) { return QString(); });
        EXPECT_EQ(about.LbWebSite->text(), QFileInfo(manuale(vorn)).fileName());
        about.LbWebSite_Click();
        ASSERT_FALSE(visore.aperti.isEmpty());
        EXPECT_EQ(QFileInfo(visore.aperti.back()).absoluteFilePath(),
                  QFileInfo(manuale(vorn)).absoluteFilePath());
    }
    // No program takes the links (the desktop has no such method): a box gives each file's path.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &visore, "nessunProgramma");
    ui::ScopedMsgResponder risposte([](const ui::MsgRequest& r) { return ui::defaultResult(r.buttons); });
    About_ZUMARO about(About_ZUMARO::Programma::Pirn, [](int) { return QString(); });
    about.LbWebSite_Click();
    about.LabelMail_Click();
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    ASSERT_EQ(risposte.requests().size(), 2u);
    EXPECT_TRUE(risposte.requests()[0]
                    .text.split(QLatin1Char('\n'))
                    .contains(QDir::toNativeSeparators(manuale(false))))
        << risposte.requests()[0].text.toStdString();
    EXPECT_TRUE(risposte.requests()[1]
                    .text.split(QLatin1Char('\n'))
                    .contains(QDir::toNativeSeparators(cartella().filePath(QStringLiteral("README.md")))))
        << risposte.requests()[1].text.toStdString();
}

// Vorn's third help command names what it shows, where to find help, and
// shows it: the whole paths of the manual and of the README, in one box.
TEST_P(Aiuto, VornSaysWhereToFindHelp) {
    ui::ScopedMsgResponder risposte([](const ui::MsgRequest& r) { return ui::defaultResult(r.buttons); });
    vorn::window::FakeForm1Services* services = nullptr;
    auto form = vorn::window::makeForm1<vorn::window::Form1>(services);
    vorn::window::Form1& f = *form;
    f.Form_Load();
    const bool inglese = QString::fromUtf8(GetParam()->lingua) == QLatin1String("English");
    QAction* comando = f.menu.at(QStringLiteral("Contatta_m"));
    EXPECT_EQ(ui::plainCaption(comando->text()),
              inglese ? QStringLiteral("Where to find help...") : QStringLiteral("Dove trovare aiuto..."));
    const auto prima = risposte.requests().size();
    comando->trigger();
    dettoDove(risposte, prima, true);
    const QStringList righe = risposte.requests().back().text.split(QLatin1Char('\n'));
    EXPECT_TRUE(righe.contains(QDir::toNativeSeparators(cartella().filePath(QStringLiteral("README.md")))))
        << risposte.requests().back().text.toStdString();
    // The README is in the program folder the build makes, as the box says.
    EXPECT_TRUE(QFileInfo(QDir(cartellaProgrammi()).filePath(QStringLiteral("README.md"))).isFile());
}

} // namespace

#include "manuale_test.moc"
