// One measurement of each type, with and without the background correction, typed into the
// window: the rating in the window, the result view and its copy, and the workbook (cells read
// back, and as LibreOffice shows it) give the same numbers, and those the standard gives
// (tests/reference/wob_views.py works them out and checks the ratings below). Made again under
// three system locales in child processes: the same texts and the same workbook for one language.
#include "checks.h"
#include "fixture.h"
#include "form1_page.h"

#include "platform/office/excel.h"
#include "platform/runtime/numbers.h"
#include "tests/support/fake_export_services.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLocale>

#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <sstream>

#include "tests/support/sotto_lang.h"

#include <gtest/gtest.h>

// Texts compared in the failures as the user reads them.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

using namespace wob;

namespace {

constexpr double X = -1; // a band not measured: its box keeps what the window opened with
using Riga = std::array<double, kBande>;

// 50, 63, 80 | 100 .. 3150 | 4000, 5000 Hz, as in the reference script.
constexpr Riga kL1 = {X,    X,    X,    92.0, 94.5, 95.0, 96.5, 97.0, 97.5, 98.0, 98.0,
                      97.5, 97.0, 96.5, 96.0, 95.0, 94.0, 93.0, 91.5, X,    X};
constexpr Riga kL1x = {85.0, 88.0, 90.0, 92.0, 94.5, 95.0, 96.5, 97.0, 97.5, 98.0, 98.0,
                       97.5, 97.0, 96.5, 96.0, 95.0, 94.0, 93.0, 91.5, 90.0, 88.5};
constexpr Riga kL2 = {X,    X,    X,    70.1, 73.0, 71.4, 69.8, 67.2, 64.9, 62.3, 60.0,
                      57.6, 54.1, 51.0, 48.7, 46.2, 44.5, 43.8, 44.9, X,    X};
constexpr Riga kL2x = {66.0, 69.5, 71.0, 70.1, 73.0, 71.4, 69.8, 67.2, 64.9, 62.3, 60.0,
                       57.6, 54.1, 51.0, 48.7, 46.2, 44.5, 43.8, 44.9, 46.0, 47.5};
constexpr Riga kT = {X,    X,    X,    1.62, 1.55, 1.48, 1.40, 1.35, 1.30, 1.25, 1.22,
                     1.20, 1.15, 1.10, 1.05, 1.00, 0.95, 0.90, 0.85, X,    X};
constexpr Riga kTx = {1.90, 1.80, 1.70, 1.62, 1.55, 1.48, 1.40, 1.35, 1.30, 1.25, 1.22,
                      1.20, 1.15, 1.10, 1.05, 1.00, 0.95, 0.90, 0.85, 0.80, 0.75};
constexpr Riga kTf = {X,    X,    X,    0.82, 0.75, 0.70, 0.66, 0.62, 0.60, 0.58, 0.55,
                      0.55, 0.52, 0.50, 0.48, 0.47, 0.45, 0.44, 0.42, X,    X};
constexpr Riga kLi = {X,    X,    X,    66.3, 67.1, 68.0, 69.4, 70.2, 70.9, 71.5, 72.0,
                      71.8, 71.1, 70.0, 68.6, 66.9, 64.8, 62.0, 59.3, X,    X};
constexpr Riga kLix = {70.5, 69.2, 67.8, 66.3, 67.1, 68.0, 69.4, 70.2, 70.9, 71.5, 72.0,
                       71.8, 71.1, 70.0, 68.6, 66.9, 64.8, 62.0, 59.3, 56.1, 52.4};
// Background: 30 dB under the airborne levels, 125 Hz 5 dB, 2000 Hz 8.5 dB, 2500 Hz 4 dB and
// 3150 Hz 7 dB below them; 40 dB under the impact levels, 160 Hz 7 dB, 200 Hz 5.5 dB, 2500 Hz
// 8.5 dB and 3150 Hz 5.2 dB below them.
constexpr Riga kFondoAereo = {30, 30, 30, 30, 68.0, 30,   30,   30,   30, 30, 30,
                              30, 30, 30, 30, 30,   36.0, 39.8, 37.9, 30, 30};
constexpr Riga kFondoImpatto = {40, 40, 40, 40, 40, 61.0, 63.9, 40,   40, 40, 40,
                                40, 40, 40, 40, 40, 40,   53.5, 54.1, 40, 40};

struct Caso {
    const char* nome;
    int pulsante; // 1 airborne, 2 impact, 3 facade
    Riga L1, L2, T;
    std::optional<Riga> fondo;
    // The band values the views show (0.1 dB), the rating and its two terms.
    Riga valori;
    int indice, primo;
    std::optional<int> secondo; // Ci,50-2500 only with the 50..80 Hz bands measured
    std::map<int, const char*> segni;
};

// Ratings and band values from tests/reference/wob_views.py (ISO 16283-1, -2, -3; ISO 717-1, -2);
// S = 11.5 m², V = 48.3 m³.
const std::array<Caso, 6> kCasi = {{
    {"airborne",
     1,
     kL1,
     kL2,
     kT,
     std::nullopt,
     {X,    X,    X,    25.7, 25.1, 27.0, 29.9, 32.8, 35.5, 38.4, 40.6,
      42.4, 45.2, 47.6, 49.2, 50.5, 51.0, 50.5, 47.6, X,    X},
     44,
     -2,
     -6,
     {}},
    {"airborne, background, outer bands",
     1,
     kL1x,
     kL2x,
     kTx,
     kFondoAereo,
     {23.5, 22.8, 23.0, 25.7, 26.4, 27.0, 29.9, 32.8, 35.5, 38.4, 40.6,
      42.4, 45.2, 47.6, 49.2, 50.5, 51.7, 51.8, 48.6, 44.8, 41.5},
     44,
     -2,
     -6,
     {{4, "*"}, {16, "**"}, {17, "*"}, {18, "**"}}},
    {"facade",
     3,
     kL1,
     kL2,
     kTf,
     std::nullopt,
     {X,    X,    X,    24.0, 23.3, 25.1, 27.9, 30.7, 33.4, 36.3, 38.4,
      40.3, 43.1, 45.5, 47.1, 48.5, 49.0, 48.6, 45.8, X,    X},
     42,
     -2,
     -6,
     {}},
    {"facade, background",
     3,
     kL1,
     kL2,
     kTf,
     kFondoAereo,
     {X,    X,    X,    24.0, 24.6, 25.1, 27.9, 30.7, 33.4, 36.3, 38.4,
      40.3, 43.1, 45.5, 47.1, 48.5, 49.7, 49.9, 46.8, X,    X},
     42,
     -2,
     -6,
     {{4, "*"}, {16, "**"}, {17, "*"}, {18, "**"}}},
    {"impact",
     2,
     {},
     kLi,
     kT,
     std::nullopt,
     {X,    X,    X,    63.1, 64.1, 65.2, 66.8, 67.8, 68.6, 69.4, 70.0,
      69.9, 69.4, 68.5, 67.3, 65.8, 63.9, 61.3, 58.9, X,    X},
     70,
     -6,
     std::nullopt,
     {}},
    {"impact, background, outer bands",
     2,
     {},
     kLix,
     kTx,
     kFondoImpatto,
     {66.6, 65.5, 64.4, 63.1, 64.1, 64.2, 65.5, 67.8, 68.6, 69.4, 70.0,
      69.9, 69.4, 68.5, 67.3, 65.8, 63.9, 60.7, 57.6, 55.9, 52.5},
     70,
     -6,
     -5,
     {{5, "**"}, {6, "*"}, {17, "**"}, {18, "*"}}},
}};

// ISO 717-1 and -2 reference values, 100..3150 Hz, and the band at 500 Hz they are read at.
constexpr std::array<int, kBandeValutate> kRifAereo = {33, 36, 39, 42, 45, 48, 51, 52,
                                                       53, 54, 55, 56, 56, 56, 56, 56};
constexpr std::array<int, kBandeValutate> kRifImpatto = {62, 62, 62, 62, 62, 62, 61, 60,
                                                         59, 58, 57, 54, 51, 48, 45, 42};

constexpr const char* kCartellaFiglio = "WOB_VISTE_FIGLIO";

// What the views show of one run, each line a view and its text.
struct Viste {
    QStringList testi;
    QString cartella; // the workbook saved by the main window's Excel command
};

QString digitato(double v) {
    // Typed as a user of the system's locale types it.
    return QLocale().toString(v, 'f', 2);
}

// Types the case into the window, calculates, opens the result view, copies it and saves the workbook.
Viste esegui(Form1& f, ZumaroCommonModule::FakeExportServices& servizi, const Caso& c, const QString& file) {
    wobtest::Form1Page page(f);
    page.press(c.pulsante);
    for (int b = 0; b < kBande; ++b) {
        const auto k = static_cast<std::size_t>(b);
        if (c.pulsante != 2 && c.L1[k] != X)
            page.typeSource(b, digitato(c.L1[k]));
        if (c.L2[k] != X)
            page.typeReceiving(b, digitato(c.L2[k]));
        if (c.T[k] != X)
            page.typeReverberation(b, digitato(c.T[k]));
        if (c.fondo && (*c.fondo)[k] != X && c.L2[k] != X)
            page.typeBackground(b, digitato((*c.fondo)[k]));
    }
    page.typeArea(digitato(11.5));
    page.typeVolume(digitato(48.3));
    page.ignoreBackground(!c.fondo);
    page.press(5);
    Viste v;
    v.testi << QStringLiteral("window\t") + page.result();
    for (int b = 0; b < kBande; ++b)
        v.testi << QStringLiteral("mark %1\t").arg(b) + page.backgroundMark(b);
    page.press(7);
    if (!f.form2())
        return v;
    wobtest::GraphPage vista(*f.form2());
    v.testi << QStringLiteral("view\t") + vista.result() << vista.firstTerm() << vista.secondTerm();
    for (int b = 0; b < kBande; ++b)
        v.testi << QStringLiteral("view %1\t").arg(b) + vista.value(b);
    vista.press(2);
    v.testi << QGuiApplication::clipboard()->text().split(u'\n');
    servizi.onExportFile = [file](const QString&, const QString&) { return file; };
    servizi.onOpenDocument = [](const QString&) { return true; };
    page.press(8);
    v.cartella = file + QStringLiteral(".xlsx");
    return v;
}

std::string cella(office::Workbook& wb, const std::string& nome) {
    const auto v = wb.value(1, nome);
    if (!v)
        return "<error>";
    if (v->kind == office::CellValue::Kind::Number)
        return runtime::formatValue(v->number, 1, runtime::NumberLanguage::English);
    return v->text;
}

// Every view against the case's numbers, in the language `lingua` of the message table.
void controlla(const Caso& c, const Viste& v, runtime::NumberLanguage lingua) {
    SCOPED_TRACE(c.nome);
    const bool impatto = c.pulsante == 2;
    const auto intero = [lingua](int n) {
        return QString::fromStdString(runtime::formatValue(n, 0, lingua));
    };
    const auto decimo = [lingua](double d) {
        return QString::fromStdString(runtime::formatValue(d, 1, lingua));
    };
    const QString indice = intero(c.indice) + QStringLiteral(" dB");
    ASSERT_GE(v.testi.size(), 1 + kBande + 3 + kBande + 1 + kBande + 3);
    EXPECT_EQ(v.testi[0], QString(QStringLiteral("window\t") + indice));
    for (int b = 0; b < kBande; ++b) {
        const auto s = c.segni.find(b);
        EXPECT_EQ(v.testi[1 + b], QString(QStringLiteral("mark %1\t").arg(b) +
                                          QLatin1String(s == c.segni.end() ? "" : s->second)));
    }
    int i = 1 + kBande;
    EXPECT_EQ(v.testi[i++], QString(QStringLiteral("view\t") + indice));
    const QString secondo = c.secondo ? intero(*c.secondo) : QStringLiteral("n.c.");
    EXPECT_EQ(v.testi[i++],
              QString((impatto ? QStringLiteral("Ci= ") : QStringLiteral("C= ")) + intero(c.primo)));
    EXPECT_EQ(v.testi[i++],
              QString((impatto ? QStringLiteral("Ci,50-2500= ") : QStringLiteral("Ctr= ")) + secondo));
    const auto& rif = impatto ? kRifImpatto : kRifAereo;
    const int a500 = rif[7];
    for (int b = 0; b < kBande; ++b) {
        const double d = c.valori[static_cast<std::size_t>(b)];
        EXPECT_EQ(v.testi[i++],
                  QString(QStringLiteral("view %1\t").arg(b) + (d == X ? QString() : decimo(d))));
    }
    // The copy: heading, one line per band with the shifted reference curve, the rating and its terms.
    ++i;
    for (int b = 0; b < kBande; ++b) {
        const QStringList parti = v.testi[i++].split(u'\t');
        ASSERT_EQ(parti.size(), 4) << b;
        const double d = c.valori[static_cast<std::size_t>(b)];
        EXPECT_EQ(parti[1], d == X ? QString() : decimo(d)) << b;
        const bool valutata = b >= acoustics::Hz100 && b <= acoustics::Hz3150;
        EXPECT_EQ(parti[2],
                  valutata ? intero(rif[static_cast<std::size_t>(b - 3)] - a500 + c.indice) : QString())
            << b;
    }
    EXPECT_EQ(v.testi[i++].split(u'\t').mid(1, 2), QStringList({intero(c.indice), QStringLiteral("dB")}));
    EXPECT_EQ(v.testi[i++].split(u'\t').value(1), intero(c.primo));
    EXPECT_EQ(v.testi[i++].split(u'\t').value(1), secondo);

    // The workbook: the band values and the curve as numbers, the rating as its text.
    auto wb = office::Workbook::open(v.cartella.toStdString());
    ASSERT_TRUE(wb) << v.cartella.toStdString();
    // A cell holds a number, and LibreOffice shows it in the locale it runs under (the system's,
    // as any office program does): the texts of the PDF are looked for in that locale's form.
    const auto linguaPdf = QLocale::system().decimalPoint() == QStringLiteral(",")
                               ? runtime::NumberLanguage::Italian
                               : runtime::NumberLanguage::English;
    std::vector<std::string> nelPdf;
    for (int b = 0; b < kBande; ++b) {
        const double d = c.valori[static_cast<std::size_t>(b)];
        const std::string atteso =
            d == X ? std::string() : runtime::formatValue(d, 1, runtime::NumberLanguage::English);
        const std::string r = std::to_string(17 + b);
        if (d != X) {
            EXPECT_EQ(cella(*wb, "C" + r), atteso) << b;
            const auto n = wb->value(1, "C" + r);
            ASSERT_TRUE(n);
            EXPECT_EQ(n->number, *runtime::parseNumber(atteso))
                << b; // no binary tail beyond the shown decimal
            nelPdf.push_back(runtime::formatValue(d, 1, linguaPdf));
        }
        const auto s = c.segni.find(b);
        EXPECT_EQ(cella(*wb, "E" + r), s == c.segni.end() ? "" : s->second) << b;
    }
    for (int k = 0; k < kBandeValutate; ++k)
        EXPECT_EQ(cella(*wb, "D" + std::to_string(20 + k)),
                  runtime::formatValue(rif[static_cast<std::size_t>(k)] - a500 + c.indice, 1,
                                       runtime::NumberLanguage::English))
            << k;
    const std::string risultato =
        impatto ? intero(c.indice).toStdString() + " (" + intero(c.primo).toStdString() + ") dB"
                : intero(c.indice).toStdString() + " (" + intero(c.primo).toStdString() + "; " +
                      secondo.toStdString() + ") dB";
    EXPECT_EQ(cella(*wb, "D45"), risultato);
    nelPdf.push_back(risultato);
    if (impatto && c.secondo) {
        EXPECT_EQ(cella(*wb, "D46"), secondo.toStdString() + " dB");
        nelPdf.push_back("Ci,50-2500 =");
    }
    officetest::expectInPdf(v.cartella.toStdString(), nelPdf);
}

// Each case in a window of its own, in the table's language given, files under `cartella`.
void tuttiICasi(const QString& lingua, const QString& cartella, bool scriviTesti) {
    wobtest::Cartelle dirs(true, lingua);
    ASSERT_TRUE(dirs.pronte());
    for (std::size_t n = 0; n < kCasi.size(); ++n) {
        auto servizi = std::make_unique<ZumaroCommonModule::FakeExportServices>();
        auto* fake = servizi.get();
        Form1 f(std::move(servizi));
        ui::ScopedMsgResponder risposte;
        const Viste v = esegui(f, *fake, kCasi[n], cartella + QStringLiteral("/caso%1").arg(n));
        EXPECT_TRUE(risposte.requests().empty()) << kCasi[n].nome;
        controlla(kCasi[n], v, f.stato().Lingua());
        if (scriviTesti) {
            QFile testi(cartella + QStringLiteral("/caso%1.txt").arg(n));
            ASSERT_TRUE(testi.open(QIODevice::WriteOnly));
            testi.write(v.testi.join(u'\n').toUtf8());
        }
    }
}

} // namespace

TEST(WobViews, EveryMeasurementTypeInBothLanguages) {
    if (!qEnvironmentVariable(kCartellaFiglio).isEmpty())
        GTEST_SKIP();
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    for (const char* lingua : {"Italiano", "English"}) {
        SCOPED_TRACE(lingua);
        const QString cartella = QString::fromStdString((officetest::outputDir() / "viste").string()) +
                                 QLatin1Char('/') + QString::fromLatin1(lingua);
        ASSERT_TRUE(QDir().mkpath(cartella));
        tuttiICasi(QString::fromLatin1(lingua), cartella, false);
    }
    QLocale::setDefault(QLocale::system());
}

// Run by the next case in a child process under a system locale of its own.
TEST(WobViews, ChildRunWritesEveryCasesViews) {
    const QString cartella = qEnvironmentVariable(kCartellaFiglio);
    if (cartella.isEmpty())
        GTEST_SKIP() << "made by SameViewsUnderEverySystemLocale";
    tuttiICasi(QStringLiteral("Italiano"), cartella, true);
}

// The Italian views made under C, it_IT and en_US (Qt reads LANG itself): the same texts and the
// same workbook parts, byte for byte, under each.
TEST(WobViews, SameViewsUnderEverySystemLocale) {
    if (!qEnvironmentVariable(kCartellaFiglio).isEmpty())
        GTEST_SKIP();
    const QStringList lingue = testsupport::langDiProva();
    const QString base = QString::fromStdString((officetest::outputDir() / "viste_lang").string());
    for (const QString& lang : lingue) {
        const QString cartella = base + QLatin1Char('/') + lang;
        ASSERT_TRUE(QDir().mkpath(cartella));
        const auto figlio = testsupport::casoSottoLang(
            lang, QStringLiteral("WobViews.ChildRunWritesEveryCasesViews"), kCartellaFiglio, cartella);
        ASSERT_TRUE(figlio.finito);
        ASSERT_EQ(figlio.codice, 0) << lang.toStdString() << "\n" << figlio.uscita.toStdString();
    }
    const auto leggi = [](const QString& p) {
        QFile file(p);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    };
    const auto parte = [](const QString& file, const char* nome) {
        pugi::xml_document doc;
        if (!officetest::loadPart(file.toStdString(), nome, doc))
            return std::string("<missing>");
        std::ostringstream s;
        doc.save(s);
        return s.str();
    };
    for (std::size_t n = 0; n < kCasi.size(); ++n) {
        SCOPED_TRACE(kCasi[n].nome);
        const QString caso = QStringLiteral("/caso%1").arg(n);
        const QString primo = base + QLatin1Char('/') + lingue[0] + caso;
        const QByteArray testi = leggi(primo + QStringLiteral(".txt"));
        ASSERT_NE(testi, QByteArray("<missing>"));
        for (qsizetype k = 1; k < lingue.size(); ++k) {
            const QString altro = base + QLatin1Char('/') + lingue[k] + caso;
            EXPECT_EQ(leggi(altro + QStringLiteral(".txt")), testi) << lingue[k].toStdString();
            for (const char* p : {"xl/worksheets/sheet1.xml", "xl/sharedStrings.xml", "xl/charts/chart1.xml"})
                EXPECT_EQ(parte(altro + QStringLiteral(".xlsx"), p),
                          parte(primo + QStringLiteral(".xlsx"), p))
                    << lingue[k].toStdString() << " " << p;
        }
    }
}
