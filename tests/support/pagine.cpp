/*
 * Measures finished PDF and DOCX files and returns what is wrong as messages, an empty list
 * meaning that nothing was found. For pages, leggiPagine joins the text lines from pdftohtml with
 * the pixels from pdftoppm, sets aside what repeats on every page, and measures the rest;
 * guastiPagine turns those measures into messages. Pictures take a separate path that compares
 * pixels with printed size, through pdfimages for a PDF and through the package's XML for a DOCX.
 * The PDF checks start these tools by bare name, so they must be on the PATH.
 */
#include "pagine.h"

#include "platform/office/package.h"

#include <QBuffer>
#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace pagine {

namespace {

// A pixel is 72 / 40 = 1.8 points here, so the margins of one or two pixels used below are about 2
// to 4 points.
constexpr int kDpi = 40;         // enough to see a thin rule, cheap to scan
constexpr int kInchiostro = 200; // grey below this is ink
// On a page 842 points high the bands end at 126.3 and begin again at 715.7.
constexpr double kFascia = 0.15; // headers and footers live in this much of the top and foot

// Returns the standard output. On a failed start, a crash, a non-zero exit code or two minutes
// without an end it fills `*errore`, which must not be null, and returns nothing. Success leaves
// `*errore` as it was, so callers pass in an empty string; empty output alone is no sign of
// failure.
QByteArray esegui(const QString& programma, const QStringList& argomenti, QString* errore) {
    QProcess p;
    p.start(programma, argomenti);
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        *errore = programma + QStringLiteral(" failed: ") + QString::fromUtf8(p.readAllStandardError());
        return {};
    }
    return p.readAllStandardOutput();
}

// One printed line, measured from the top left corner of the page with heights growing downwards,
// so `alto` is less than `basso`.
struct Riga {
    double alto = 0, basso = 0, sinistra = 0, destra = 0; // in points
    std::string testo;
    bool grassetto = true;
    double corpo = 0; // font size
};

struct PaginaTesto {
    double altezza = 0, larghezza = 0;
    std::vector<Riga> righe;
};

// Gathers the text through nested tags: "<b>Uso</b> e <i>posa</i>" becomes "Uso e posa".
std::string testo(pugi::xml_node n) {
    std::string out;
    for (pugi::xml_node c : n.children()) {
        if (c.type() == pugi::node_pcdata)
            out += c.value();
        else
            out += testo(c);
    }
    return out;
}

// Looks into any tag but <b>, whose content is bold as a whole: "<i><b>Nota</b></i>" passes,
// "<b>Nota</b> testo" does not. A node without text passes too, which is why leggiTesto drops
// empty pieces first.
bool tuttoGrassetto(pugi::xml_node n) {
    // Bold text sits inside <b>; loose text outside it is not bold.
    for (pugi::xml_node c : n.children()) {
        if (c.type() == pugi::node_pcdata) {
            if (QString::fromStdString(c.value()).trimmed().isEmpty())
                continue;
            return false;
        }
        if (std::string(c.name()) != "b" && !tuttoGrassetto(c))
            return false;
    }
    return true;
}

// Zoom 1 makes pdftohtml give positions in points, the unit that leggiPagine scales to pixels. An
// empty result means that the tool failed or its XML could not be parsed; only the first of these
// fills `errore`.
std::vector<PaginaTesto> leggiTesto(const std::filesystem::path& pdf, QString* errore) {
    const QByteArray xml =
        esegui(QStringLiteral("pdftohtml"),
               {QStringLiteral("-xml"), QStringLiteral("-i"), QStringLiteral("-q"), QStringLiteral("-zoom"),
                QStringLiteral("1"), QStringLiteral("-stdout"), QString::fromStdString(pdf.string())},
               errore);
    std::vector<PaginaTesto> pagine;
    pugi::xml_document doc;
    if (xml.isEmpty() || !doc.load_buffer(xml.constData(), static_cast<std::size_t>(xml.size())))
        return pagine;
    // Kept across pages, because a font is declared on the page that first uses it and later pages
    // only refer to its id.
    std::map<std::string, double> corpi;
    for (pugi::xml_node page : doc.document_element().children("page")) {
        PaginaTesto p;
        p.altezza = page.attribute("height").as_double();
        p.larghezza = page.attribute("width").as_double();
        for (pugi::xml_node f : page.children("fontspec"))
            corpi[f.attribute("id").value()] = f.attribute("size").as_double();
        for (pugi::xml_node t : page.children("text")) {
            const std::string s = QString::fromStdString(testo(t)).trimmed().toStdString();
            if (s.empty())
                continue;
            Riga pezzo;
            pezzo.alto = t.attribute("top").as_double();
            pezzo.basso = pezzo.alto + t.attribute("height").as_double();
            pezzo.sinistra = t.attribute("left").as_double();
            pezzo.destra = pezzo.sinistra + t.attribute("width").as_double();
            pezzo.testo = s;
            pezzo.grassetto = tuttoGrassetto(t);
            pezzo.corpo = corpi[t.attribute("font").value()];
            // Pieces whose middles share a height make one line.
            auto stessa = std::find_if(p.righe.begin(), p.righe.end(), [&](const Riga& r) {
                // With a line from 100 to 112, a piece from 103 to 111 has its middle at 107 and
                // joins it; one from 112 to 124 has it at 118 and starts a new line. Cells side by
                // side in a table row become one line in this way.
                const double m = (pezzo.alto + pezzo.basso) / 2;
                return m > r.alto && m < r.basso;
            });
            if (stessa == p.righe.end()) {
                p.righe.push_back(pezzo);
                continue;
            }
            // The line grows to enclose the piece. One piece that is not bold makes the whole line
            // not bold, and the largest font size stands for all of it.
            stessa->alto = std::min(stessa->alto, pezzo.alto);
            stessa->basso = std::max(stessa->basso, pezzo.basso);
            stessa->sinistra = std::min(stessa->sinistra, pezzo.sinistra);
            stessa->destra = std::max(stessa->destra, pezzo.destra);
            stessa->testo += " " + pezzo.testo;
            stessa->grassetto = stessa->grassetto && pezzo.grassetto;
            stessa->corpo = std::max(stessa->corpo, pezzo.corpo);
        }
        pagine.push_back(std::move(p));
    }
    return pagine;
}

// Makes running lines with page numbers comparable: "Pagina 3 di 12" and "Pagina 4 di 12" both
// become "Pagina di".
std::string senzaCifre(const std::string& s) {
    return QString::fromStdString(s)
        .remove(QRegularExpression(QStringLiteral("[0-9]")))
        .simplified()
        .toStdString();
}

std::string breve(const std::string& s) {
    return s.size() > 60 ? s.substr(0, 57) + "..." : s;
}

std::string percento(double x) {
    return std::to_string(static_cast<int>(std::lround(x * 100))) + " %";
}

} // namespace

// Gives one entry for each page in page order, or an empty vector and a message in `guasti`, which
// may be null. Text and pictures are matched by index alone, so their counts must agree before
// anything is measured.
std::vector<Pagina> leggiPagine(const std::filesystem::path& pdf, std::vector<std::string>* guasti) {
    auto guasto = [&](const QString& s) {
        if (guasti)
            guasti->push_back(pdf.filename().string() + ": " + s.toStdString());
    };
    QString errore;
    std::vector<PaginaTesto> testi = leggiTesto(pdf, &errore);
    if (testi.empty()) {
        guasto(QStringLiteral("cannot read the text: ") + errore);
        return {};
    }
    // The folder and its pictures are deleted on return; by then they are loaded into memory.
    QTemporaryDir cartella;
    esegui(QStringLiteral("pdftoppm"),
           {QStringLiteral("-r"), QString::number(kDpi), QStringLiteral("-gray"), QStringLiteral("-png"),
            QString::fromStdString(pdf.string()), cartella.filePath(QStringLiteral("p"))},
           &errore);
    QStringList file = QDir(cartella.path()).entryList({QStringLiteral("p-*.png")}, QDir::Files, QDir::Name);
    // pdftoppm pads the page number to the count's digits, so names sort in page order.
    std::vector<QImage> immagini;
    for (const QString& f : file)
        immagini.push_back(QImage(cartella.filePath(f)).convertToFormat(QImage::Format_Grayscale8));
    // The result of the pdftoppm run is not tested above: a failure shows up here as missing
    // pictures, with its reason in `errore`.
    if (immagini.size() != testi.size()) {
        guasto(QStringLiteral("cannot render the pages: ") + errore);
        return {};
    }
    const std::size_t n = immagini.size();

    // Running headers and footers, as text: a line at the same height on every page.
    std::vector<std::vector<bool>> corrente(n);
    for (std::size_t i = 0; i < n; ++i) {
        corrente[i].assign(testi[i].righe.size(), false);
        // On a single page each line would match itself and pass for a header or footer, so
        // nothing is marked.
        if (n < 2)
            continue;
        for (std::size_t r = 0; r < testi[i].righe.size(); ++r) {
            const Riga& riga = testi[i].righe[r];
            // A line qualifies only if it lies wholly inside the top or the bottom band; body text
            // that merely reaches into one does not.
            if (riga.basso > testi[i].altezza * kFascia && riga.alto < testi[i].altezza * (1 - kFascia))
                continue;
            bool ovunque = true;
            for (std::size_t j = 0; j < n && ovunque; ++j)
                ovunque = std::any_of(testi[j].righe.begin(), testi[j].righe.end(), [&](const Riga& altra) {
                    // Two points of play in height, and digits ignored, so that a changing page
                    // number does not hide a footer.
                    return std::abs(altra.alto - riga.alto) < 2 &&
                           senzaCifre(altra.testo) == senzaCifre(riga.testo);
                });
            corrente[i][r] = ovunque;
        }
    }
    // ... and as drawing: a pixel row alike and inked on every page (a logo, a rule).
    std::vector<std::vector<bool>> righeCorrenti(n);
    // For each pixel row, the hashes of that row over all pages; a single hash means that the row
    // looks the same wherever it exists.
    std::map<int, std::set<QByteArray>> firme;
    for (std::size_t i = 0; i < n; ++i) {
        const QImage& im = immagini[i];
        righeCorrenti[i].assign(static_cast<std::size_t>(im.height()), false);
        if (n < 2)
            continue;
        for (int y = 0; y < im.height(); ++y) {
            const auto* riga = reinterpret_cast<const char*>(im.constScanLine(y));
            // Hashes only the `width` bytes that hold pixels: QImage pads its rows to four bytes,
            // and the padding could differ between equal rows.
            firme[y].insert(
                QCryptographicHash::hash(QByteArrayView(riga, im.width()), QCryptographicHash::Md5));
        }
    }
    // On a page 468 pixels high this can mark rows 0 to 70 and 398 onwards. Blank rows alike on
    // every page are marked too, which changes nothing, as they hold no ink to leave out.
    if (n >= 2)
        for (std::size_t i = 0; i < n; ++i)
            for (int y = 0; y < immagini[i].height(); ++y)
                righeCorrenti[i][static_cast<std::size_t>(y)] =
                    firme[y].size() == 1 &&
                    (y < immagini[i].height() * kFascia || y > immagini[i].height() * (1 - kFascia));

    // The commonest text size, by characters.
    std::map<double, std::size_t> perCorpo;
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t r = 0; r < testi[i].righe.size(); ++r)
            if (!corrente[i][r])
                perCorpo[testi[i].righe[r].corpo] += testi[i].righe[r].testo.size();
    // With 3000 characters at size 10 and 80 at size 16 this becomes 10. The map runs from small
    // to large and the test is strict, so the smaller size wins a tie. Without body text it stays
    // 0.
    double corpoTesto = 0;
    std::size_t piu = 0;
    for (const auto& [corpo, quanti] : perCorpo)
        if (quanti > piu) {
            piu = quanti;
            corpoTesto = corpo;
        }

    std::vector<Pagina> pagine;
    for (std::size_t i = 0; i < n; ++i) {
        QImage im = immagini[i];
        const double scala = im.height() / testi[i].altezza; // pixels a point
        // Running text is blanked so it does not count as body.
        for (std::size_t r = 0; r < testi[i].righe.size(); ++r) {
            // The hashes miss a footer whose page number changes, so its rows are marked from the
            // text. One pixel more on either side takes in soft edges: at 468 pixels for 842
            // points, a line from 30 to 42 points covers rows 15 to 24.
            if (!corrente[i][r])
                continue;
            const Riga& riga = testi[i].righe[r];
            for (int y = std::max(0, static_cast<int>(riga.alto * scala) - 1);
                 y < std::min(im.height(), static_cast<int>(riga.basso * scala) + 2); ++y)
                righeCorrenti[i][static_cast<std::size_t>(y)] = true;
        }
        // First and last inked row of the body; -1 means that the page has none.
        int primo = -1, ultimo = -1;
        std::vector<int> lunghezzaInchiostro(static_cast<std::size_t>(im.height()), 0);
        for (int y = 0; y < im.height(); ++y) {
            // A skipped row keeps an ink count of 0, so a rule in the header cannot pass for a
            // table's rule further down.
            if (righeCorrenti[i][static_cast<std::size_t>(y)])
                continue;
            const uchar* riga = im.constScanLine(y);
            int inchiostro = 0;
            for (int x = 0; x < im.width(); ++x)
                inchiostro += riga[x] < kInchiostro;
            lunghezzaInchiostro[static_cast<std::size_t>(y)] = inchiostro;
            if (inchiostro == 0)
                continue;
            if (primo < 0)
                primo = y;
            ultimo = y;
        }
        Pagina p;
        // The share of the page height between the first and last inked row, with gaps inside
        // counted as full: rows 60 to 293 of 468 give 234 / 468 = 0.5. Margins count as unfilled,
        // so even a full page stays below 1.
        if (primo >= 0)
            p.riempimento = static_cast<double>(ultimo - primo + 1) / im.height();
        // The lowest body text line, and whether anything is drawn below it.
        const Riga* bassa = nullptr;
        for (std::size_t r = 0; r < testi[i].righe.size(); ++r)
            if (!corrente[i][r] && (!bassa || testi[i].righe[r].basso > bassa->basso))
                bassa = &testi[i].righe[r];
        // Ink over at least 40 % of the width, in one stretch or several: 133 pixels on a page 331
        // wide. Dense text can reach that as well, which is why suTesto is needed.
        auto regola = [&](int y) {
            return lunghezzaInchiostro[static_cast<std::size_t>(y)] >= im.width() * 0.4;
        };
        // A heading: bold or larger than the body text, without a rule just under it (a bold
        // line with one is a table's row). Rows a text line covers are text, not rules.
        auto suTesto = [&](int y) {
            return std::any_of(testi[i].righe.begin(), testi[i].righe.end(), [&](const Riga& t) {
                return y >= static_cast<int>(t.alto * scala) && y <= static_cast<int>(t.basso * scala);
            });
        };
        // With body text of size 10, a line that is not bold must be larger than 11.5.
        auto titoloFuoriTabella = [&](const Riga& r) {
            if (!r.grassetto && r.corpo <= corpoTesto * 1.15)
                return false;
            const int sotto = static_cast<int>(r.basso * scala);
            // Searches one line height below the text: for a line from 100 to 112 points, down to
            // 124. Rows up to the line's own bottom edge count as a rule even though suTesto
            // covers them, since a rule may touch the text; further down, rows covered by a text
            // line do not.
            const int fine = std::min(im.height() - 1, static_cast<int>((2 * r.basso - r.alto) * scala));
            for (int y = std::max(0, sotto - 1); y <= fine; ++y)
                if (regola(y) && (y <= sotto || !suTesto(y)))
                    return false;
            return true;
        };
        if (bassa) {
            // A heading counts as stranded only if no ink lies more than two pixels below it; a
            // picture or drawing there is content that follows it.
            p.ultimaRiga = bassa->testo;
            p.titoloAPiede =
                titoloFuoriTabella(*bassa) && ultimo <= static_cast<int>(bassa->basso * scala) + 2;
        }
        // A table alone: the body opens with a rule and nothing follows its last one.
        if (primo >= 0 && regola(primo)) {
            // Ends as the lowest rule of the body. The test below allows one inked row after it,
            // as a thin rule can spread over two pixel rows.
            int ultimaRegola = primo;
            for (int y = primo; y <= ultimo; ++y)
                if (regola(y))
                    ultimaRegola = y;
            // A page with a heading of its own holds a section, not a table cut from the page before.
            bool conTitolo = false;
            for (std::size_t r = 0; r < testi[i].righe.size(); ++r)
                conTitolo = conTitolo || (!corrente[i][r] && titoloFuoriTabella(testi[i].righe[r]));
            p.soloTabella = ultimo <= ultimaRegola + 1 && !conTitolo;
        }
        pagine.push_back(p);
    }
    return pagine;
}

// Messages from reading the file come first. If reading failed there are no pages and the loop
// does not run, but the list still holds the reason.
std::vector<std::string> guastiPagine(const std::filesystem::path& pdf) {
    std::vector<std::string> guasti;
    const std::vector<Pagina> pagine = leggiPagine(pdf, &guasti);
    const std::string nome = pdf.filename().string();
    for (std::size_t i = 0; i < pagine.size(); ++i) {
        const std::string quale =
            nome + " page " + std::to_string(i + 1) + " of " + std::to_string(pagine.size());
        const bool ultima = i + 1 == pagine.size();
        // The last page is exempt from this test and the next, since a document may end anywhere.
        if (!ultima && pagine[i].riempimento < kRiempimentoMinimo)
            guasti.push_back(quale + ": only " + percento(pagine[i].riempimento) + " full (last line \"" +
                             breve(pagine[i].ultimaRiga) + "\")");
        if (!ultima && pagine[i].titoloAPiede)
            guasti.push_back(quale + ": ends with the heading \"" + breve(pagine[i].ultimaRiga) + "\"");
        // Needs a page before it: a document of one page may well be just a table.
        if (ultima && i > 0 && pagine[i].soloTabella)
            guasti.push_back(quale + ": holds only a table, apart from its text on the page before");
    }
    return guasti;
}

namespace {

// Reads the table that `pdfimages -list` prints, one row for each picture as placed on a page,
// with the resolution already worked out from its printed size.
std::vector<std::string> guastiImmaginiPdf(const std::filesystem::path& pdf) {
    QString errore;
    const QString elenco =
        QString::fromUtf8(esegui(QStringLiteral("pdfimages"),
                                 {QStringLiteral("-list"), QString::fromStdString(pdf.string())}, &errore));
    if (!errore.isEmpty())
        return {pdf.filename().string() + ": " + errore.toStdString()};
    std::vector<std::string> guasti;
    // page num type width height color comp bpc enc interp object ID x-ppi y-ppi size ratio
    for (const QString& riga : elenco.split(QLatin1Char('\n')).mid(2)) {
        // Runs of blanks shrink to one, so a column can be taken by its index; "object ID" is two
        // columns, which puts x-ppi at 12 and y-ppi at 13. The empty line at the end fails the
        // length test.
        const QStringList c = riga.simplified().split(QLatin1Char(' '));
        if (c.size() < 14 || c[2] != QLatin1String("image"))
            continue; // soft masks and stencils go with their picture
        const double x = c[12].toDouble(), y = c[13].toDouble();
        // LibreOffice resamples finer pictures to 300 ppi and its pixel counts
        // round down: 299 as pdfimages prints it is 300.
        if (std::min(x, y) < kPpiMinimo - 1.5)
            guasti.push_back(pdf.filename().string() + " page " + c[0].toStdString() + ": picture " +
                             c[3].toStdString() + "x" + c[4].toStdString() + " (" + c[8].toStdString() +
                             ") at " + std::to_string(std::lround(x)) + "x" + std::to_string(std::lround(y)) +
                             " ppi");
    }
    return guasti;
}

// Works out the resolution from the XML and the stored picture: pixels divided by the size in
// inches at which the document shows it.
std::vector<std::string> guastiImmaginiDocx(const std::filesystem::path& docx) {
    auto package = office::Package::fromFile(docx);
    if (!package)
        return {docx.filename().string() + ": " + package.error().message};
    std::vector<std::string> guasti;
    // Takes the XML parts directly under word/, such as the document body, headers and footers.
    // The search for a slash starts at 5, the length of "word/", so "word/theme/theme1.xml" is
    // passed over.
    for (const std::string& parte : package->names()) {
        if (!parte.starts_with("word/") || !parte.ends_with(".xml") ||
            parte.find('/', 5) != std::string::npos)
            continue;
        const std::string rels = office::Package::relsName(parte);
        // Built anew for each part, because a relationship id such as "rId1" has a meaning only
        // within its own part.
        std::map<std::string, std::string> bersagli;
        if (package->has(rels))
            if (auto r = package->xml(rels))
                for (pugi::xml_node rel : (*r)->document_element().children("Relationship"))
                    bersagli[rel.attribute("Id").value()] =
                        office::Package::resolveTarget(parte, rel.attribute("Target").value());
        auto xml = package->xml(parte);
        if (!xml)
            continue;
        // pugixml knows no namespaces and compares names as written, so this finds drawings only
        // under the customary "wp" and "a" prefixes.
        for (pugi::xpath_node hit : (*xml)->select_nodes("//wp:inline|//wp:anchor")) {
            const pugi::xml_node disegno = hit.node();
            const pugi::xml_node estensione = disegno.child("wp:extent");
            const pugi::xml_node blip = disegno.select_node(".//a:blip").node();
            // A drawing without a picture, such as a chart or a shape, has no pixels to measure.
            if (!blip)
                continue;
            const std::string media = bersagli[blip.attribute("r:embed").value()];
            const std::string* byte = package->rawBytes(media);
            QByteArray dati =
                byte ? QByteArray(byte->data(), static_cast<qsizetype>(byte->size())) : QByteArray();
            // The reader works on the buffer and the buffer on `dati`, without copies, so all
            // three must last until format() is called below. Missing bytes give an empty array,
            // hence an invalid size, which is reported.
            QBuffer buffer(&dati);
            QImageReader lettore(&buffer);
            const QSize pixel = lettore.size();
            // Word stores lengths in units of 1/914400 inch: a `cx` of 1828800 is 2 inches, so a
            // picture 600 pixels wide has 300 ppi.
            const double pollici_x = estensione.attribute("cx").as_double() / 914400.0;
            const double pollici_y = estensione.attribute("cy").as_double() / 914400.0;
            const std::string nome = disegno.child("wp:docPr").attribute("name").value();
            std::string dove = docx.filename().string();
            dove.append(" ")
                .append(parte)
                .append(" picture \"")
                .append(nome)
                .append("\" (")
                .append(media)
                .append(")");
            // An absent extent reads as 0; it is reported here before it could become a divisor.
            if (!pixel.isValid() || pollici_x <= 0 || pollici_y <= 0) {
                guasti.push_back(dove + ": cannot read its size");
                continue;
            }
            const double x = pixel.width() / pollici_x, y = pixel.height() / pollici_y;
            // The poorer direction decides, as a picture can be stretched more one way than the
            // other. Half a ppi is allowed for rounding.
            if (std::min(x, y) < kPpiMinimo - 0.5)
                guasti.push_back(dove + ": " + std::to_string(pixel.width()) + "x" +
                                 std::to_string(pixel.height()) + " " + lettore.format().toStdString() +
                                 " at " + std::to_string(std::lround(x)) + "x" +
                                 std::to_string(std::lround(y)) + " ppi");
        }
    }
    return guasti;
}

} // namespace

// The extension is compared exactly, in lower case; any other file is opened as a DOCX package.
std::vector<std::string> guastiImmagini(const std::filesystem::path& file) {
    return file.extension() == ".pdf" ? guastiImmaginiPdf(file) : guastiImmaginiDocx(file);
}

// One message on each line; an empty list gives an empty string.
std::string elenco(const std::vector<std::string>& guasti) {
    std::string out;
    for (const auto& g : guasti)
        out += g + "\n";
    return out;
}

} // namespace pagine
