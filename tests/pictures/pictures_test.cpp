// The pictures of the program folder: the table against the names the programs
// load, the built files against the table, the GIF writer against Qt's reader,
// and each junction picture against the junction its type describes.

#include "common/about_zumaro.h"
#include "common/zumarocommonmodule.h"
#include "tools/pictures/gif.h"
#include "tools/pictures/giunti.h"
#include "tools/pictures/tabella.h"
#include "vorn/window/dialoghi/form_loader_iniziale.h"
#include "vorn/window/finestra/form1.h"

#include <QApplication>
#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QToolBar>

#include <map>

#include <gtest/gtest.h>

using namespace immagini;

namespace {

QApplication& app() {
    static int argc = 1;
    static char nome[] = "test_pictures";
    static char* argv[] = {nome, nullptr};
    // Never destroyed: the windows' statics outlive the tests.
    static auto* a = new QApplication(argc, argv);
    return *a;
}

// Drawing text needs the application's font database in every test.
class Applicazione : public ::testing::Environment {
public:
    void SetUp() override { app(); }
};
const auto* const kApplicazione = ::testing::AddGlobalTestEnvironment(new Applicazione);

QString cartellaProgrammi() {
    return qEnvironmentVariable("SUITE_BIN_DIR");
}

QString cartellaUscita() {
    return QCoreApplication::applicationDirPath();
}

QSet<QString> percorsi() {
    QSet<QString> s;
    for (const Entry& v : pictureTable())
        s.insert(v.percorso);
    return s;
}

// Pixels of a picture box at 96 dpi: 15 twips a pixel.
constexpr int pixel(int twips) {
    return twips / 15;
}

TEST(TabellaImmagini, HoldsEveryPictureTheProgramsLoad) {
    const QSet<QString> tabella = percorsi();
    EXPECT_EQ(static_cast<std::size_t>(tabella.size()), pictureTable().size()) << "a path is listed twice";

    QSet<QString> attesi;
    for (const char* cartella : {"Giunti", "Giunti sovrapposti", "Giunti calpestio"})
        for (int n = 1; n <= 24; ++n)
            for (const char* fine : {".jpg", "_2.jpg"})
                attesi << QStringLiteral("immagine/") + QString::fromUtf8(cartella) + QStringLiteral("/g") +
                              QString::number(n) + QString::fromUtf8(fine);
    for (int n = 1; n <= 8; ++n)
        for (const char* fine : {".jpg", "_2.jpg"})
            attesi << QStringLiteral("immagine/Giunti facciata/g") + QString::number(n) +
                          QString::fromUtf8(fine);
    attesi << QStringLiteral("immagine/Forma facciata/Facciata piatta.jpg");
    for (int n = 1; n <= 4; ++n)
        attesi << QStringLiteral("immagine/Forma facciata/Ballatoio_%1.jpg").arg(n)
               << QStringLiteral("immagine/Forma facciata/Balcone_%1.jpg").arg(n);
    for (int n = 1; n <= 2; ++n)
        attesi << QStringLiteral("immagine/Forma facciata/Terrazza_%1.jpg").arg(n);
    attesi << QStringLiteral("immagine/senza.jpg") << QStringLiteral("immagine/senza_giunti.gif")
           << QStringLiteral("immagine/sorgenti_rumore/nondisponibile.gif")
           << QStringLiteral("immagine/icone/Zumaro_ico.ico")
           << QStringLiteral("immagine/icone/Freccia_X.ico") << QStringLiteral("immagine/icone/Freccia_Y.ico")
           << QStringLiteral("Sorgente.ico") << QStringLiteral("Ricevitore.ico")
           << QStringLiteral("Freccia_X.ico") << QStringLiteral("Freccia_Y.ico");
    for (const QString& p : attesi)
        EXPECT_TRUE(tabella.contains(p)) << p.toStdString();
    // Variants the programs never ask for are not drawn.
    for (const char* p : {"immagine/Giunti/g25.jpg", "immagine/Giunti facciata/g9.jpg",
                          "immagine/Forma facciata/Terrazza_3.jpg", "immagine/Forma facciata/Balcone_5.jpg"})
        EXPECT_FALSE(tabella.contains(QString::fromUtf8(p))) << p;
}

TEST(TabellaImmagini, SizesFitThePictureBoxes) {
    // Stretched boxes: junction pickers 1545 and 1550 twips square, facade
    // shapes 1215 twips square, record pictures 2370 x 1920 twips.
    for (const Entry& v : pictureTable()) {
        const QString p = v.percorso;
        SCOPED_TRACE(p.toStdString());
        if (v.disegno == Disegno::Giunto || v.disegno == Disegno::GiuntoFacciata ||
            v.disegno == Disegno::SenzaGiunti) {
            EXPECT_EQ(v.dimensione, QSize(2 * pixel(1545), 2 * pixel(1545)));
            EXPECT_NEAR(v.dimensione.width() / 2.0, 1550 / 15.0, 0.5);
        } else if (v.disegno == Disegno::FormaFacciata) {
            EXPECT_EQ(v.dimensione, QSize(2 * pixel(1215), 2 * pixel(1215)));
        } else if (v.disegno == Disegno::Senza) {
            EXPECT_EQ(v.dimensione, QSize(2 * pixel(2370), 2 * pixel(1920)));
        } else if (p.endsWith(QStringLiteral(".ico"))) {
            EXPECT_LE(v.dimensione.width(), 256); // the largest an icon file holds
        } else if (v.disegno == Disegno::SfondoAbout) {
            EXPECT_EQ(v.dimensione, QSize(pixel(7605), pixel(2880)));
        } else if (v.disegno == Disegno::SfondoLoader) {
            EXPECT_EQ(v.dimensione, QSize(pixel(7545), pixel(5985)));
        }
    }
}

TEST(CartellaProgrammi, HoldsEveryPictureDecodableAtItsSize) {
    const QDir radice(cartellaProgrammi());
    ASSERT_TRUE(radice.exists()) << "SUITE_BIN_DIR";
    for (const Entry& v : pictureTable()) {
        const QString file = radice.filePath(v.percorso);
        SCOPED_TRACE(file.toStdString());
        ASSERT_TRUE(QFileInfo::exists(file));
        QImageReader reader(file);
        reader.setDecideFormatFromContent(true);
        const QString estensione = QFileInfo(file).suffix().toLower();
        EXPECT_EQ(QString::fromLatin1(reader.format()),
                  estensione == QStringLiteral("jpg") ? QStringLiteral("jpeg") : estensione);
        const QImage img = reader.read();
        ASSERT_FALSE(img.isNull()) << reader.errorString().toStdString();
        EXPECT_EQ(img.size(), v.dimensione);
    }
    for (const QString& cartella : pictureFolders())
        EXPECT_TRUE(QFileInfo(radice.filePath(cartella)).isDir()) << cartella.toStdString();
}

TEST(GeneratoreImmagini, WritesTheTreeAndLeavesOtherFilesAlone) {
    const QString programma = QDir(cartellaProgrammi()).filePath(QStringLiteral("../tools/zumaro_pictures"));
    ASSERT_TRUE(QFileInfo::exists(programma));
    QTemporaryDir cartella;
    // A picture a user copied in, and a file of the table already in place.
    const QString utente = cartella.filePath(QStringLiteral("immagine/Infissi/senza.jpg"));
    QDir().mkpath(QFileInfo(utente).absolutePath());
    {
        QFile f(utente);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("the user's own picture");
    }
    const auto esegui = [&] {
        QProcess p;
        p.start(programma, {cartella.path()});
        EXPECT_TRUE(p.waitForFinished(120000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    };
    esegui();
    for (const Entry& v : pictureTable())
        EXPECT_TRUE(QFileInfo::exists(cartella.filePath(v.percorso))) << v.percorso.toStdString();
    QFile f(utente);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("the user's own picture"));
    // A second run finds every file right and rewrites none.
    const QString g1 = cartella.filePath(QStringLiteral("immagine/Giunti/g1.jpg"));
    const QDateTime prima = QFileInfo(g1).lastModified();
    {
        QFile vecchio(g1);
        ASSERT_TRUE(vecchio.open(QIODevice::ReadWrite));
        ASSERT_TRUE(vecchio.setFileTime(prima.addSecs(-3600), QFileDevice::FileModificationTime));
    }
    esegui();
    EXPECT_EQ(QFileInfo(g1).lastModified(), prima.addSecs(-3600));
    // Without a folder to write to it says so and fails.
    QProcess p;
    p.start(programma, {});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_NE(p.exitCode(), 0);
}

QImage leggiGif(const QByteArray& dati) {
    QBuffer buffer;
    buffer.setData(dati);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "gif");
    return reader.read();
}

TEST(GifEncoder, QtReadsBackEveryPixel) {
    struct Caso {
        int larghezza, altezza, colori;
    };
    // One and two colours (the smallest code size), odd palette sizes, a
    // full palette, and pictures long enough to fill the code table several
    // times over.
    const Caso casi[] = {{1, 1, 1},     {3, 2, 2},       {17, 5, 3},      {64, 64, 5},
                         {100, 37, 17}, {257, 130, 256}, {400, 300, 200}, {600, 10, 2}};
    QRandomGenerator rng(19);
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << c.larghezza << "x" << c.altezza << " " << c.colori);
        QList<QRgb> tavolozza;
        for (int i = 0; i < c.colori; ++i)
            tavolozza << qRgb((i * 37) % 256, (i * 91 + 13) % 256, (i * 53 + 7) % 256);
        QImage img(c.larghezza, c.altezza, QImage::Format_RGB32);
        for (int y = 0; y < c.altezza; ++y)
            for (int x = 0; x < c.larghezza; ++x)
                // Runs and noise, so that both long and short strings occur.
                img.setPixel(x, y, tavolozza[(x / 7 + y % 3 == 0 ? 0 : rng.bounded(c.colori)) % c.colori]);
        const QImage letta = leggiGif(encodeGif(img));
        ASSERT_FALSE(letta.isNull());
        EXPECT_EQ(letta.convertToFormat(QImage::Format_RGB32), img);
    }
}

TEST(GifEncoder, RefusesWhatItCannotWrite) {
    EXPECT_TRUE(encodeGif(QImage()).isEmpty());
    QImage molti(300, 1, QImage::Format_RGB32);
    for (int x = 0; x < 300; ++x)
        molti.setPixel(x, 0, qRgb(x % 256, x / 256, 0));
    EXPECT_TRUE(encodeGif(molti).isEmpty()) << "300 colours do not fit a GIF palette";
}

// --- Junction pictures against their junction types -------------------------

enum class Pixel { Stanza, Pesante, Leggero, Strato };

bool vicino(QRgb a, const QColor& b, int tolleranza = 12) {
    return std::abs(qRed(a) - b.red()) <= tolleranza && std::abs(qGreen(a) - b.green()) <= tolleranza &&
           std::abs(qBlue(a) - b.blue()) <= tolleranza;
}

// What lies under a point: a wall's fill (hatched grey, or the insulation
// between two boards), an interlayer, or a room.
Pixel cosa(const QImage& img, QPointF p) {
    int pesante = 0, leggero = 0, strato = 0;
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            const QRgb c = img.pixel(qRound(p.x()) + dx, qRound(p.y()) + dy);
            pesante += vicino(c, kColorePesante) || vicino(c, QColor(120, 120, 120), 20);
            leggero += vicino(c, kColoreIsolante, 20);
            strato += vicino(c, kColoreStrato, 20);
        }
    if (strato > 5)
        return Pixel::Strato;
    if (leggero > 5)
        return Pixel::Leggero;
    if (pesante > 5)
        return Pixel::Pesante;
    return Pixel::Stanza;
}

int conta(const QImage& img, const QColor& colore) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += vicino(img.pixel(x, y), colore, 10);
    return n;
}

const Entry& voce(const QString& percorso) {
    for (const Entry& v : pictureTable())
        if (v.percorso == percorso)
            return v;
    throw std::runtime_error("not in the table");
}

const Entry& giunto(const char* cartella, int tipo, const char* fine) {
    return voce(QStringLiteral("immagine/%1/g%2%3.jpg")
                    .arg(QString::fromUtf8(cartella))
                    .arg(tipo)
                    .arg(QString::fromUtf8(fine)));
}

TEST(PictureGiunti, ArmsFollowTheJunctionForm) {
    // In the junction frame the separating element runs north. The four
    // types of a group: 1st a cross (F west, f east, and the element beyond),
    // 2nd a T, 3rd F in line with the separating element (F south, f east),
    // 4th f in line with it (F west, f south). Type 1 is the only rigid cross,
    // type 2 a rigid T.
    const double c = kLatoGiunto / 2.0;
    for (const char* cartella : {"Giunti", "Giunti sovrapposti", "Giunti calpestio"})
        for (int n = 1; n <= 24; ++n)
            for (const char* fine : {"", "_2"}) {
                const Entry& v = giunto(cartella, n, fine);
                SCOPED_TRACE(v.percorso.toStdString());
                const QImage img = drawPicture(v);
                const int posto = (n - 1) % 4;
                const bool croce = n == 1 || (n > 4 && posto == 0);
                const bool nord = true;
                const bool est = croce || posto == 1 || posto == 2;
                const bool sud = croce || posto == 2 || posto == 3;
                const bool ovest = croce || posto == 1 || posto == 3;
                const std::array<std::pair<QPointF, bool>, 4> bracci{
                    {{{c, c * 0.3}, nord}, {{c * 1.7, c}, est}, {{c, c * 1.7}, sud}, {{c * 0.3, c}, ovest}}};
                for (const auto& [punto, presente] : bracci)
                    EXPECT_EQ(cosa(img, pointInView(v, punto)) != Pixel::Stanza, presente)
                        << punto.x() << "," << punto.y();
                // Interlayers for types 5-12 only, insulated lightweight leaves
                // for types 13-24 only; types 21-24 have no heavy element.
                EXPECT_EQ(conta(img, kColoreStrato) > 20, n >= 5 && n <= 12);
                EXPECT_EQ(conta(img, kColoreIsolante) > 20, n >= 13);
                EXPECT_EQ(conta(img, kColorePesante) > 20, n <= 20);
            }
}

TEST(PictureGiunti, InterlayersMatchTheVibrationReductionFormulas) {
    // Junction types 5-12: E1 is the path across two interlayers, E2 across
    // one, E3 across none (the element running straight through). Formulas
    // per type for the paths Fd, Df, Ff, as the engine's table gives them.
    const std::map<int, std::array<int, 3>> formule{{5, {2, 2, 3}},  {6, {2, 2, 3}}, {7, {1, 2, 2}},
                                                    {8, {2, 1, 2}},  {9, {2, 2, 1}}, {10, {2, 2, 1}},
                                                    {11, {3, 2, 2}}, {12, {2, 3, 2}}};
    const auto interstrati = [](int e) { return e == 1 ? 2 : e == 2 ? 1 : 0; };
    const double c = kLatoGiunto / 2.0;
    const double radice = 11 + 3.5; // half a heavy wall, then half an interlayer
    for (const char* cartella : {"Giunti", "Giunti sovrapposti", "Giunti calpestio"})
        for (const auto& [n, e] : formule)
            for (const char* fine : {"", "_2"}) {
                const Entry& v = giunto(cartella, n, fine);
                SCOPED_TRACE(v.percorso.toStdString());
                const QImage img = drawPicture(v);
                const auto strato = [&](QPointF direzione) {
                    return cosa(img, pointInView(v, QPointF(c, c) + radice * direzione)) == Pixel::Strato ? 1
                                                                                                          : 0;
                };
                const int posto = (n - 1) % 4;
                const QPointF nord(0, -1);
                const QPointF F = posto == 2 ? QPointF(0, 1) : QPointF(-1, 0);
                const QPointF f = posto == 3 ? QPointF(0, 1) : QPointF(1, 0);
                EXPECT_EQ(strato(F) + strato(nord), interstrati(e[0])) << "Fd";
                EXPECT_EQ(strato(nord) + strato(f), interstrati(e[1])) << "Df";
                EXPECT_EQ(strato(F) + strato(f), interstrati(e[2])) << "Ff";
            }
}

TEST(PictureGiunti, FacadeJunctionsShowTheirElements) {
    // The facade runs east-west, the inner element south. Types 2 and 8 are
    // corners (no facade beyond the junction); 3 and 4 have interlayers;
    // 5 to 8 lightweight elements, with a heavy one in 5, 6 and 8.
    const double c = kLatoGiunto / 2.0;
    for (int n = 1; n <= 8; ++n)
        for (const char* fine : {"", "_2"}) {
            const Entry& v = giunto("Giunti facciata", n, fine);
            SCOPED_TRACE(v.percorso.toStdString());
            const QImage img = drawPicture(v);
            const bool angolo = n == 2 || n == 8;
            EXPECT_NE(cosa(img, pointInView(v, {c * 1.7, c})), Pixel::Stanza);
            EXPECT_NE(cosa(img, pointInView(v, {c, c * 1.7})), Pixel::Stanza);
            EXPECT_EQ(cosa(img, pointInView(v, {c * 0.3, c})) == Pixel::Stanza, angolo);
            EXPECT_EQ(cosa(img, pointInView(v, {c, c * 0.3})), Pixel::Stanza) << "outside";
            EXPECT_EQ(conta(img, kColoreStrato) > 20, n == 3 || n == 4);
            EXPECT_EQ(conta(img, kColoreIsolante) > 20, n >= 5);
            EXPECT_EQ(conta(img, kColorePesante) > 20, n != 7);
        }
}

TEST(PictureGiunti, ContactSheetOfEveryJunctionPicture) {
    // Every junction picture as the picker shows it (103 pixels), read back
    // from the built files: four blocks, each type followed by its "_2".
    const int box = pixel(1545);
    const int colonne = 8;
    const int intestazione = 18;
    struct Blocco {
        const char* cartella;
        int tipi;
    };
    const Blocco blocchi[] = {
        {"Giunti", 24}, {"Giunti sovrapposti", 24}, {"Giunti calpestio", 24}, {"Giunti facciata", 8}};
    int altezza = 0;
    for (const Blocco& b : blocchi)
        altezza += intestazione + (2 * b.tipi + colonne - 1) / colonne * box;
    QImage foglio(colonne * box, altezza, QImage::Format_RGB32);
    foglio.fill(QColor(90, 90, 90));
    QPainter p(&foglio);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    font.setBold(true);
    p.setFont(font);
    int y = 0;
    const QDir radice(cartellaProgrammi());
    for (const Blocco& b : blocchi) {
        const int inizio = y;
        p.setPen(Qt::white);
        p.drawText(QRect(4, y, foglio.width(), intestazione), Qt::AlignVCenter,
                   QString::fromUtf8(b.cartella));
        y += intestazione;
        int i = 0;
        for (int n = 1; n <= b.tipi; ++n)
            for (const char* fine : {"", "_2"}) {
                const QString file = radice.filePath(QStringLiteral("immagine/%1/g%2%3.jpg")
                                                         .arg(QString::fromUtf8(b.cartella))
                                                         .arg(n)
                                                         .arg(QString::fromUtf8(fine)));
                const QImage img(file);
                ASSERT_FALSE(img.isNull()) << file.toStdString();
                p.drawImage(QRect((i % colonne) * box, y + (i / colonne) * box, box - 1, box - 1), img);
                ++i;
            }
        y += (i + colonne - 1) / colonne * box;
        // Each block on its own too, small enough to be looked at whole.
        foglio.copy(0, inizio, foglio.width(), y - inizio)
            .save(cartellaUscita() + QStringLiteral("/giunti_contatto_%1.png")
                                         .arg(QString::fromUtf8(b.cartella).replace(u' ', u'_')));
    }
    p.end();
    const QString uscita = cartellaUscita() + QStringLiteral("/giunti_contatto.png");
    EXPECT_TRUE(foglio.save(uscita));
}

TEST(PictureVarie, SheetOfEveryOtherPicture) {
    // The facade shapes, placeholders, icons and backgrounds, read back from
    // the built files, small ones doubled, on a checked ground that shows
    // their transparency.
    const QDir radice(cartellaProgrammi());
    QList<QPair<QString, QImage>> immagini;
    for (const Entry& v : pictureTable())
        if (v.disegno != Disegno::Giunto && v.disegno != Disegno::GiuntoFacciata)
            immagini.append({QFileInfo(v.percorso).fileName(), QImage(radice.filePath(v.percorso))});
    const int cella = 170, colonne = 6;
    QImage foglio(colonne * cella, int((immagini.size() + colonne - 1) / colonne) * (cella + 16),
                  QImage::Format_RGB32);
    foglio.fill(QColor(250, 250, 250));
    QPainter p(&foglio);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(10);
    p.setFont(font);
    for (int i = 0; i < immagini.size(); ++i) {
        const auto& [nome, img] = immagini[i];
        ASSERT_FALSE(img.isNull()) << nome.toStdString();
        const QRect r((i % colonne) * cella, (i / colonne) * (cella + 16), cella - 4, cella - 4);
        p.fillRect(r, QBrush(QColor(225, 225, 225), Qt::Dense4Pattern));
        QSize d = img.size();
        if (d.width() <= 64)
            d *= 2;
        d = d.scaled(r.size(), Qt::KeepAspectRatio).boundedTo(d);
        p.drawImage(QRect(r.topLeft(), d), img);
        p.setPen(Qt::black);
        p.drawText(QRect(r.left(), r.bottom(), cella, 16), Qt::AlignLeft | Qt::AlignVCenter, nome);
    }
    p.end();
    EXPECT_TRUE(foglio.save(cartellaUscita() + QStringLiteral("/immagini_varie.png")));
}

// --- Windows that show the pictures -------------------------------------------

TEST(FinestreImmagini, VornToolbarLoadsEveryButtonPicture) {
    app();
    ZumaroCommonModule::ImpostaCartellaProgramma(cartellaProgrammi());
    {
        vorn::window::Form1 form;
        for (int i = 1; i <= 23; ++i) {
            QAction* a = form.barra()[i];
            ASSERT_NE(a, nullptr);
            if (!a->isSeparator()) {
                EXPECT_FALSE(a->icon().isNull()) << "button " << i;
            }
        }
        EXPECT_FALSE(form.PictureToolbar.isNull());
        form.resize(900, 120);
        form.grab().save(cartellaUscita() + QStringLiteral("/vorn_toolbar.png"));
        vorn::window::FormLoaderIniziale loader(&form);
        const QImage avvio = loader.grab().toImage();
        avvio.save(cartellaUscita() + QStringLiteral("/vorn_loader.png"));
        const QRgb alto = avvio.pixel(avvio.width() / 2, 10);
        EXPECT_GT(qBlue(alto), qRed(alto) + 20) << "the background picture's band";
    }
    // No picture folder: empty buttons, no error.
    QTemporaryDir vuota;
    ZumaroCommonModule::ImpostaCartellaProgramma(vuota.path());
    {
        vorn::window::Form1 form;
        EXPECT_TRUE(form.barra()[1]->icon().isNull());
        EXPECT_TRUE(form.PictureToolbar.isNull());
        EXPECT_FALSE(form.grab().isNull());
    }
    ZumaroCommonModule::ImpostaCartellaProgramma(QString());
}

TEST(FinestreImmagini, AboutBoxShowsItsHeaderOrAnEmptyBand) {
    app();
    const auto intestazione = [](const QString& programmi) {
        ZumaroCommonModule::ImpostaCartellaProgramma(programmi);
        About_ZUMARO finestra(About_ZUMARO::Programma::Vorn, {}, {1, 0, 0});
        const QImage img = finestra.grab().toImage();
        ZumaroCommonModule::ImpostaCartellaProgramma(QString());
        return img;
    };
    const QImage conImmagine = intestazione(cartellaProgrammi());
    conImmagine.save(cartellaUscita() + QStringLiteral("/about_immagine.png"));
    // The header's blue against the window colour of an empty band.
    const QRgb alto = conImmagine.pixel(conImmagine.width() / 2, 10);
    EXPECT_GT(qBlue(alto), qRed(alto) + 40);
    QTemporaryDir vuota;
    const QImage senzaImmagine = intestazione(vuota.path());
    const QRgb vuoto = senzaImmagine.pixel(senzaImmagine.width() / 2, 10);
    EXPECT_LT(std::abs(qBlue(vuoto) - qRed(vuoto)), 20);
}

} // namespace
