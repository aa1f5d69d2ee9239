// The shared page checks on small fixtures: each fault made on purpose in a
// PDF or a .docx, and a sound file that passes.

#include "platform/office/package.h"
#include "tests/support/pagine.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

// QApplication keeps references to argc and argv, so they are static and outlive the call. An
// application that already exists is used instead of a second one, which Qt does not allow.
QApplication& app() {
    static int argc = 1;
    static char name[] = "test_pirn_print";
    static char* argv[] = {name, nullptr};
    static QApplication* a = QApplication::instance() ? nullptr : new QApplication(argc, argv);
    return a ? *a : *qApp;
}

using Pagina = std::function<void(QPainter&, const QRect&)>;

// An A4 PDF of the given pages, each with the same running footer "Page n".
QString Pdf(const QString& file, const std::vector<Pagina>& pagine) {
    QPdfWriter w(file);
    w.setPageSize(QPageSize(QPageSize::A4));
    // With 300 units to the inch, the coordinates in these fixtures are 300ths of an inch: 600
    // units make 2 inches.
    w.setResolution(300);
    QPainter p(&w);
    const QRect area(0, 0, w.width(), w.height());
    for (std::size_t i = 0; i < pagine.size(); ++i) {
        // The writer starts with its first page open, so a new one is asked for only from the
        // second on.
        if (i > 0)
            w.newPage();
        // Set again on every page, since the page functions leave the painter with their own font.
        p.setFont(QFont(QStringLiteral("DejaVu Sans"), 10));
        p.drawText(QRect(0, area.height() - 150, area.width(), 100), Qt::AlignCenter,
                   QStringLiteral("Page %1").arg(i + 1));
        pagine[i](p, area);
    }
    // Painter and writer are destroyed on return, painter first, which completes the PDF before
    // the caller reads it.
    return file;
}

// Lines of body text from a height, as fractions of the page.
void Testo(QPainter& p, const QRect& a, double da, double a_) {
    p.setFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    // Baselines stand 60 units apart, a fifth of an inch, and stop before a_. Printing y makes the
    // lines of a page differ from one another.
    for (int y = static_cast<int>(a.height() * da); y < a.height() * a_; y += 60)
        p.drawText(300, y, QStringLiteral("Body text of the report, line at %1").arg(y));
}

// Larger and bold against the 10 point body text. y is the baseline as a fraction of the page, and
// nothing is drawn below it, so the caller decides whether the heading is left stranded.
void Titolo(QPainter& p, const QRect& a, double y) {
    QFont f(QStringLiteral("DejaVu Sans"), 14);
    f.setBold(true);
    p.setFont(f);
    p.drawText(300, static_cast<int>(a.height() * y), QStringLiteral("Results"));
}

void Tabella(QPainter& p, const QRect& a, double da, int righe) {
    p.setPen(QPen(Qt::black, 4));
    p.setFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    const int y0 = static_cast<int>(a.height() * da);
    // One rule more than there are rows, to close the last one. Rows are 80 units high, with the
    // text baseline 60 below the upper rule.
    for (int r = 0; r <= righe; ++r)
        p.drawLine(300, y0 + r * 80, a.width() - 300, y0 + r * 80);
    for (int r = 0; r < righe; ++r)
        p.drawText(340, y0 + r * 80 + 60, QStringLiteral("500 Hz   %1 dB").arg(40 + r));
}

class Pagine : public ::testing::Test {
protected:
    // Fonts and painting need the application, so it has to exist before a test draws its first
    // page.
    void SetUp() override { app(); }
    // Each test gets a fresh folder, deleted with its files when the fixture goes.
    QTemporaryDir cartella;
    QString File(const char* nome) const { return cartella.filePath(QString::fromLatin1(nome)); }
    static std::filesystem::path P(const QString& s) { return s.toStdString(); }
};

TEST_F(Pagine, SoundReportPasses) {
    const QString f = Pdf(File("buono.pdf"), {[](QPainter& p, const QRect& a) { Testo(p, a, 0.08, 0.85); },
                                              [](QPainter& p, const QRect& a) {
                                                  // The heading is followed by its table and the table
                                                  // by text, so neither the heading check nor the
                                                  // table check has anything to report. This last page
                                                  // is filled only to 0.4 and still passes.
                                                  Titolo(p, a, 0.08);
                                                  Tabella(p, a, 0.1, 6);
                                                  Testo(p, a, 0.3, 0.4);
                                              }});
    const auto guasti = pagine::guastiPagine(P(f));
    EXPECT_TRUE(guasti.empty()) << pagine::elenco(guasti);
    const auto lette = pagine::leggiPagine(P(f));
    // Guards the index below, and shows that both pages were read.
    ASSERT_EQ(lette.size(), 2u);
    // 8 % to 85 % of the height in text; the footer does not count.
    EXPECT_NEAR(lette[0].riempimento, 0.77, 0.03);
}

TEST_F(Pagine, EachPageFaultIsNamed) {
    struct Caso {
        const char* nome;
        std::vector<Pagina> pagine;
        const char* guasto;
    };
    // Each document carries exactly one fault. The first stops its text at a quarter of a page
    // that another page follows.
    const std::vector<Caso> casi = {
        {"vuota.pdf",
         {[](QPainter& p, const QRect& a) { Testo(p, a, 0.08, 0.25); },
          [](QPainter& p, const QRect& a) { Testo(p, a, 0.08, 0.8); }},
         "page 1 of 2: only"},
        {"titolo.pdf",
         {[](QPainter& p, const QRect& a) {
              // The heading at 0.86 comes last, and the footer beneath it must not count as its
              // text.
              Testo(p, a, 0.08, 0.8);
              Titolo(p, a, 0.86);
          },
          [](QPainter& p, const QRect& a) { Testo(p, a, 0.08, 0.5); }},
         "page 1 of 2: ends with the heading \"Results\""},
        {"tabella.pdf",
         {[](QPainter& p, const QRect& a) {
              // Two lines follow the heading here, so page 1 ends soundly and the table alone on
              // page 2 is the one fault left.
              Testo(p, a, 0.08, 0.8);
              Titolo(p, a, 0.84);
              Testo(p, a, 0.86, 0.88);
          },
          [](QPainter& p, const QRect& a) { Tabella(p, a, 0.08, 8); }},
         "page 2 of 2: holds only a table"},
    };
    for (const Caso& c : casi) {
        const auto guasti = pagine::guastiPagine(P(Pdf(File(c.nome), c.pagine)));
        // Exactly one message is wanted: a second would mean that a check also fires on the sound
        // parts of the fixture.
        ASSERT_EQ(guasti.size(), 1u) << c.nome << "\n" << pagine::elenco(guasti);
        EXPECT_NE(guasti[0].find(c.guasto), std::string::npos) << guasti[0];
    }
}

// A picture drawn 2 inches wide: 600 px is 300 ppi, 300 px is 150.
QImage Immagine(int pixel) {
    // Twice as wide as high, like the 600 x 300 area it is drawn into, so both directions get the
    // same resolution.
    QImage im(pixel, pixel / 2, QImage::Format_RGB32);
    im.fill(Qt::gray);
    return im;
}

TEST_F(Pagine, PdfPictureUnder300PpiIsNamed) {
    auto disegna = [](int pixel) {
        // The page function runs after disegna has returned, so pixel is captured by value.
        return [pixel](QPainter& p, const QRect& a) {
            Testo(p, a, 0.08, 0.5);
            // The area stays at 2 x 1 inches whatever the image, so the pixel count alone sets the
            // resolution: 300 / 2 = 150 ppi.
            p.drawImage(QRect(300, a.height() / 2, 600, 300), Immagine(pixel));
        };
    };
    // Exactly 300 ppi is still fine enough; the limit itself passes.
    EXPECT_TRUE(pagine::guastiImmagini(P(Pdf(File("fine.pdf"), {disegna(600)}))).empty());
    const auto guasti = pagine::guastiImmagini(P(Pdf(File("grossa.pdf"), {disegna(300)})));
    ASSERT_EQ(guasti.size(), 1u) << pagine::elenco(guasti);
    EXPECT_NE(guasti[0].find("at 150x150 ppi"), std::string::npos) << guasti[0];
}

// The least .docx with one picture 2 by 1 inches.
QString Docx(const QString& file, int pixel) {
    // The PNG is encoded in memory, as the package takes its parts as bytes.
    QByteArray png;
    QBuffer b(&png);
    b.open(QIODevice::WriteOnly);
    Immagine(pixel).save(&b, "PNG");
    // A shipped template emptied of its parts with pictures, then one picture put in.
    auto package = office::Package::fromFile(qEnvironmentVariable("SUITE_DATA_DIR").toStdString() +
                                             "/Templates/Template_calcolo_pirn.docx");
    EXPECT_TRUE(package) << package.error().message;
    // Headers, footers and media go so that the picture added below is the one the check finds. It
    // hangs together by names: the drawing embeds rId5, the relationship leads from rId5 to
    // media/image1.png, and that part holds the PNG.
    for (const std::string& nome : package->names())
        if (nome.starts_with("word/header") || nome.starts_with("word/footer") ||
            nome.starts_with("word/media"))
            package->remove(nome);
    package->putBytes(
        "word/_rels/document.xml.rels",
        R"(<?xml version="1.0"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
        R"(<Relationship Id="rId5" Type="image" Target="media/image1.png"/></Relationships>)");
    package->putBytes(
        "word/document.xml",
        R"(<?xml version="1.0"?><w:document xmlns:w="w" xmlns:wp="wp" xmlns:a="a" xmlns:r="r"><w:body><w:p><w:r><w:drawing>)"
        R"(<wp:inline><wp:extent cx="1828800" cy="914400"/><wp:docPr id="1" name="Chart"/>)"
        R"(<a:graphic><a:graphicData><a:blip r:embed="rId5"/></a:graphicData></a:graphic></wp:inline>)"
        R"(</w:drawing></w:r></w:p></w:body></w:document>)");
    package->putBytes("word/media/image1.png",
                      std::string(png.constData(), static_cast<std::size_t>(png.size())));
    // The drawn size comes from the extent, at 914400 units to the inch: 1828800 / 914400 = 2
    // inches wide and 1 high.
    EXPECT_TRUE(package->save(file.toStdString()));
    return file;
}

TEST_F(Pagine, DocxPictureUnder300PpiIsNamed) {
    EXPECT_TRUE(pagine::guastiImmagini(P(Docx(File("fine.docx"), 600))).empty());
    // 274 pixels over 2 inches are 137 ppi, and the height of 137 pixels over 1 inch gives the
    // same.
    const auto guasti = pagine::guastiImmagini(P(Docx(File("grossa.docx"), 274)));
    ASSERT_EQ(guasti.size(), 1u) << pagine::elenco(guasti);
    // The message names the picture by the name in its docPr element, which lets a reader find it
    // in the document.
    EXPECT_NE(guasti[0].find("\"Chart\""), std::string::npos) << guasti[0];
    EXPECT_NE(guasti[0].find("at 137x137 ppi"), std::string::npos) << guasti[0];
}

} // namespace
