// Renders the user manual (Markdown under data/manuale) to PDF with the
// pictures of the real windows, built offscreen from the programs' libraries:
//   zumaro_manuale --testo <manuale.md> --predefiniti <share/ZUMAROpro>
//                  --programma <bin> --pdf <file.pdf>... [--lingua Italiano|English]
//                  [--stamp <file>] [--figure <folder>]
// The windows are photographed in the language of the text (Zumaro.ini's name).
//   zumaro_manuale --menu --predefiniti <...> --programma <...>   (lists the menu commands)

#include "finestre.h"

#include "platform/files/files.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QTextTable>
#include <QUrl>

#include <cstdio>
#include <vector>

namespace {

// Widest picture on an A4 page with 20 mm margins, in the document's 96 dpi pixels.
constexpr double kLarghezzaMassima = 620.0;
// Height of the foot under the text that holds the page number.
constexpr double kPiedeMm = 8.0;

// Marks the paragraph of a picture's caption.
constexpr int kDidascalia = QTextFormat::UserProperty + 1;

// The few words the tool writes itself, in the manual's language.
struct Parole {
    QString indice;
    QString titolo;
};

Parole paroleDi(const QString& lingua) {
    if (lingua.compare(QLatin1String("English"), Qt::CaseInsensitive) == 0)
        return {QStringLiteral("Contents"), QStringLiteral("ZUMAROpro - User manual")};
    return {QStringLiteral("Indice"), QStringLiteral("ZUMAROpro - Manuale d'uso")};
}

void printError(const QString& testo) {
    std::fprintf(stderr, "zumaro_manuale: %s\n", qUtf8Printable(testo));
}

// Pictures to the page width. Returns the pictures the text cites that were
// not taken.
QStringList sizePictures(QTextDocument& doc, const manuale::Figure& figure) {
    QStringList mancanti;
    QTextCursor cursore(&doc);
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment frammento = it.fragment();
            if (!frammento.charFormat().isImageFormat())
                continue;
            QTextImageFormat f = frammento.charFormat().toImageFormat();
            const auto trovata = figure.constFind(f.name());
            if (trovata == figure.constEnd()) {
                mancanti << f.name();
                continue;
            }
            const QImage& img = trovata.value();
            // The picture's size on the page comes from its size on screen, not its pixels.
            const double logica = img.width() / img.devicePixelRatio();
            const double larghezza = std::min<double>(logica, kLarghezzaMassima);
            f.setWidth(larghezza);
            f.setHeight(img.height() * larghezza / img.width());
            cursore.setPosition(frammento.position());
            cursore.setPosition(frammento.position() + frammento.length(), QTextCursor::KeepAnchor);
            cursore.setCharFormat(f);
        }
    }
    return mancanti;
}

// Each picture's text ("![text](file)") as its caption, in italics under it.
void captionPictures(QTextDocument& doc) {
    std::vector<std::pair<int, QString>> didascalie; // end of the picture's paragraph, text
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            const QString testo = f.stringProperty(QTextFormat::ImageAltText).trimmed();
            if (f.isImageFormat() && !testo.isEmpty())
                didascalie.emplace_back(b.position() + b.length() - 1, testo);
        }
    // From the end, so that the positions still to come hold.
    for (auto it = didascalie.rbegin(); it != didascalie.rend(); ++it) {
        QTextCursor c(&doc);
        c.setPosition(it->first);
        QTextBlockFormat blocco;
        blocco.setProperty(kDidascalia, true);
        blocco.setAlignment(Qt::AlignHCenter);
        blocco.setTopMargin(2);
        blocco.setBottomMargin(8);
        QTextCharFormat corsivo;
        corsivo.setFontItalic(true);
        corsivo.setFontPointSize(9);
        c.insertBlock(blocco, corsivo);
        c.insertText(it->second, corsivo);
    }
}

// Lays the whole document out again. After a change of format Qt's layout
// mends only what it takes to be touched, and left so it drew some pages
// without their pictures and titles: every change here is followed by this.
void relayout(QTextDocument& doc) {
    doc.markContentsDirty(0, doc.characterCount());
}

// The page (from 0) where the first line of a block stands in the laid-out document.
int pageOf(QTextDocument& doc, const QTextBlock& b) {
    double y = doc.documentLayout()->blockBoundingRect(b).top();
    if (b.layout() && b.layout()->lineCount() > 0)
        y += b.layout()->lineAt(0).y();
    return static_cast<int>(y / doc.pageSize().height());
}

void breakBefore(QTextDocument& doc, const QTextBlock& b) {
    QTextCursor c(&doc);
    c.setPosition(b.position());
    QTextBlockFormat f = b.blockFormat();
    f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    c.setBlockFormat(f);
    relayout(doc);
}

// Chapters run on without a page of their own: space above a title sets them
// apart instead.
void spaceTitles(QTextDocument& doc) {
    QTextCursor c(&doc);
    for (QTextBlock b = doc.begin().next(); b.isValid(); b = b.next()) {
        const int livello = b.blockFormat().headingLevel();
        if (livello == 0)
            continue;
        QTextBlockFormat f = b.blockFormat();
        f.setTopMargin(livello == 1 ? 28 : 14);
        f.setBottomMargin(6);
        c.setPosition(b.position());
        c.setBlockFormat(f);
    }
    relayout(doc);
}

// A table that runs onto the next page shows its column titles there again.
void repeatTableHeads(QTextDocument& doc) {
    for (QTextFrame* f : doc.rootFrame()->childFrames())
        if (auto* t = qobject_cast<QTextTable*>(f)) {
            QTextTableFormat tf = t->format();
            tf.setHeaderRowCount(1);
            t->setFormat(tf);
        }
    relayout(doc);
}

// A title never stays alone at the foot of a page: it moves to the next one
// with what it heads; nor does a picture leave its caption to the next page.
// True when it moved one.
bool keepTitlesWithTheirText(QTextDocument& doc) {
    bool moved = false;
    for (bool mosso = true; mosso;) {
        mosso = false;
        for (QTextBlock b = doc.begin(); b.isValid() && b.next().isValid(); b = b.next()) {
            const bool legato =
                b.blockFormat().headingLevel() != 0 || b.next().blockFormat().hasProperty(kDidascalia);
            if (!legato || b.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
                continue;
            if (pageOf(doc, b) != pageOf(doc, b.next())) {
                breakBefore(doc, b);
                mosso = moved = true; // what follows moved: look again from the start
                break;
            }
        }
    }
    return moved;
}

// The last page holds more than a few closing lines: where it is under a third full, the
// last title of the page before moves over with what it heads, if that page keeps at least
// half of its height and the moved part fits on one page. True when it moved one.
bool fillTheLastPage(QTextDocument& doc) {
    const double altezza = doc.pageSize().height();
    const int pagine = doc.pageCount();
    if (pagine < 2)
        return false;
    const QRectF ultimo = doc.documentLayout()->blockBoundingRect(doc.lastBlock());
    const double fine = ultimo.bottom() - (pagine - 1) * altezza;
    if (fine >= altezza / 3)
        return false;
    QTextBlock titolo;
    for (QTextBlock b = doc.lastBlock(); b.isValid(); b = b.previous()) {
        if (b.blockFormat().headingLevel() == 0)
            continue;
        const int pagina = pageOf(doc, b);
        if (pagina < pagine - 2 || b.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
            break;
        if (pagina == pagine - 2) {
            titolo = b;
            break;
        }
    }
    if (!titolo.isValid())
        return false;
    const double inizio = doc.documentLayout()->blockBoundingRect(titolo).top() - (pagine - 2) * altezza;
    if (inizio < altezza / 2 || (altezza - inizio) + fine > altezza * 0.95)
        return false;
    breakBefore(doc, titolo);
    return true;
}

struct Voce {
    QString titolo;
    int livello;
    int blocco;
};

// The table of contents after the title: each chapter and section with the
// page its title stands on. The numbers are written once the pages are known.
QTextTable* insertContents(QTextDocument& doc, const std::vector<Voce>& voci, const QString& intestazione) {
    QTextCursor c(doc.begin());
    c.movePosition(QTextCursor::EndOfBlock);
    QTextBlockFormat titolo;
    titolo.setTopMargin(12);
    titolo.setBottomMargin(6);
    QTextCharFormat grassetto;
    grassetto.setFontWeight(QFont::Bold);
    grassetto.setFontPointSize(13);
    c.insertBlock(titolo, grassetto);
    c.insertText(intestazione);
    QTextTableFormat tf;
    tf.setBorderStyle(QTextFrameFormat::BorderStyle_None);
    tf.setBorder(0);
    tf.setCellPadding(1);
    tf.setCellSpacing(0);
    tf.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    tf.setColumnWidthConstraints(
        {QTextLength(QTextLength::PercentageLength, 92), QTextLength(QTextLength::PercentageLength, 8)});
    QTextTable* t = c.insertTable(static_cast<int>(voci.size()), 2, tf);
    for (int i = 0; i < static_cast<int>(voci.size()); ++i) {
        QTextCharFormat cf;
        cf.setFontWeight(voci[i].livello == 1 ? QFont::Bold : QFont::Normal);
        QTextCursor cella = t->cellAt(i, 0).firstCursorPosition();
        QTextBlockFormat bf;
        bf.setIndent(voci[i].livello - 1);
        cella.setBlockFormat(bf);
        cella.insertText(voci[i].titolo, cf);
        QTextCursor numero = t->cellAt(i, 1).firstCursorPosition();
        QTextBlockFormat destra;
        destra.setAlignment(Qt::AlignRight);
        numero.setBlockFormat(destra);
        numero.insertText(QStringLiteral("00"), cf);
    }
    relayout(doc);
    return t;
}

// Writes each entry's page number; true when they were all already right.
bool fillContents(QTextDocument& doc, QTextTable* t, const std::vector<Voce>& voci) {
    bool uguali = true;
    for (int i = 0; i < static_cast<int>(voci.size()); ++i) {
        const QString n = QString::number(pageOf(doc, doc.findBlockByNumber(voci[i].blocco)) + 1);
        QTextTableCell cella = t->cellAt(i, 1);
        QTextCursor c = cella.firstCursorPosition();
        c.setPosition(cella.lastCursorPosition().position(), QTextCursor::KeepAnchor);
        if (c.selectedText() == n)
            continue;
        uguali = false;
        const QTextCharFormat cf = c.charFormat();
        c.insertText(n, cf);
    }
    relayout(doc);
    return uguali;
}

// Every page drawn as QTextDocument::print would, with its number in the foot.
void printPages(QTextDocument& doc, QPdfWriter& writer, double piede) {
    QPainter p(&writer);
    const double scala = writer.logicalDpiY() / 96.0;
    const QSizeF pagina = doc.pageSize();
    const int pagine = doc.pageCount();
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12); // 9 pt in the document's pixels, scaled like the text
    for (int i = 0; i < pagine; ++i) {
        if (i > 0)
            writer.newPage();
        p.save();
        p.scale(scala, scala);
        const QRectF vista(0, i * pagina.height(), pagina.width(), pagina.height());
        p.translate(0, -vista.top());
        p.setClipRect(vista);
        QAbstractTextDocumentLayout::PaintContext ctx;
        ctx.clip = vista;
        ctx.palette.setColor(QPalette::Text, Qt::black);
        doc.documentLayout()->draw(&p, ctx);
        p.restore();
        p.save();
        p.scale(scala, scala);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(QRectF(0, pagina.height(), pagina.width(), piede), Qt::AlignHCenter | Qt::AlignBottom,
                   QString::number(i + 1));
        p.restore();
    }
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QString testo, stamp, cartellaFigure;
    QStringList pdf;
    manuale::Folders cartelle;
    bool menu = false;
    const QStringList a = QApplication::arguments();
    for (int i = 1; i < a.size(); ++i) {
        const bool valore = i + 1 < a.size();
        if (a[i] == QLatin1String("--menu"))
            menu = true;
        else if (a[i] == QLatin1String("--testo") && valore)
            testo = a[++i];
        else if (a[i] == QLatin1String("--predefiniti") && valore)
            cartelle.predefiniti = a[++i];
        else if (a[i] == QLatin1String("--programma") && valore)
            cartelle.programma = a[++i];
        else if (a[i] == QLatin1String("--pdf") && valore)
            pdf << a[++i];
        else if (a[i] == QLatin1String("--stamp") && valore)
            stamp = a[++i];
        else if (a[i] == QLatin1String("--figure") && valore)
            cartellaFigure = a[++i];
        else if (a[i] == QLatin1String("--lingua") && valore)
            cartelle.lingua = a[++i];
        else {
            printError(QStringLiteral("unknown argument ") + a[i]);
            return 2;
        }
    }
    if (menu) {
        for (const QString& r : manuale::listWindowMenus(cartelle))
            std::printf("%s\n", qUtf8Printable(r));
        return 0;
    }
    if (testo.isEmpty() || pdf.isEmpty() || cartelle.predefiniti.isEmpty() || cartelle.programma.isEmpty()) {
        printError(QStringLiteral("--testo, --predefiniti, --programma and --pdf are needed"));
        return 2;
    }
    QFile sorgente(testo);
    if (!sorgente.open(QIODevice::ReadOnly)) {
        printError(QStringLiteral("cannot read ") + testo);
        return 1;
    }
    const QString markdown = QString::fromUtf8(sorgente.readAll());

    QStringList problemi, mancati;
    const manuale::Figure figure = manuale::photographWindows(cartelle, problemi, mancati);
    for (const QString& p : problemi)
        printError(QStringLiteral("note: ") + p);
    if (!mancati.isEmpty()) {
        // The figures must show the worked examples the text gives.
        printError(mancati.join(QStringLiteral("; ")));
        return 1;
    }
    if (!cartellaFigure.isEmpty()) {
        QDir().mkpath(cartellaFigure);
        for (auto it = figure.cbegin(); it != figure.cend(); ++it)
            it.value().save(QDir(cartellaFigure).filePath(it.key()));
    }

    QTextDocument doc;
    doc.setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    doc.setMarkdown(markdown);
    // After the text: setting it clears the document's resources.
    for (auto it = figure.cbegin(); it != figure.cend(); ++it)
        doc.addResource(QTextDocument::ImageResource, QUrl(it.key()), it.value());
    const QStringList mancanti = sizePictures(doc, figure);
    captionPictures(doc);
    if (!mancanti.isEmpty()) {
        // A manual without its pictures is a broken build, not a quieter one.
        printError(QStringLiteral("pictures cited but not taken: ") + mancanti.join(QStringLiteral(", ")));
        return 1;
    }

    const Parole parole = paroleDi(cartelle.lingua);
    QByteArray byte;
    {
        QBuffer buffer(&byte);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(20, 18, 20, 18), QPageLayout::Millimeter);
        writer.setResolution(300);
        writer.setTitle(parole.titolo);
        writer.setCreator(QStringLiteral("ZUMAROpro"));
        // The page's text area in the document's 96 dpi pixels, less the foot
        // that holds the page number.
        const QSizeF area = writer.pageLayout().paintRect(QPageLayout::Point).size() * (96.0 / 72.0);
        const double piede = kPiedeMm / 25.4 * 96.0;
        doc.setPageSize(QSizeF(area.width(), area.height() - piede));

        // Chapters and sections, the title of the whole excepted, in the contents.
        std::vector<Voce> voci;
        for (QTextBlock b = doc.begin().next(); b.isValid(); b = b.next())
            if (const int l = b.blockFormat().headingLevel(); l == 1 || l == 2)
                voci.push_back({b.text(), l, b.blockNumber()});
        spaceTitles(doc);
        repeatTableHeads(doc);
        const int blocchi = doc.blockCount();
        QTextTable* indice = insertContents(doc, voci, parole.indice);
        for (Voce& v : voci) // every title comes after the contents
            v.blocco += doc.blockCount() - blocchi;
        keepTitlesWithTheirText(doc);
        // A number one digit longer may move a line: write until they hold.
        bool stabile = false;
        for (int giro = 0; giro < 4 && !stabile; ++giro)
            stabile =
                fillContents(doc, indice, voci) && !keepTitlesWithTheirText(doc) && !fillTheLastPage(doc);
        if (!stabile) {
            printError(QStringLiteral("the page numbers of the contents do not settle"));
            return 1;
        }
        printPages(doc, writer, piede);
    }
    for (const QString& p : pdf) {
        if (const auto esito = files::saveFile(p, byte); !esito) {
            printError(esito.error());
            return 1;
        }
    }
    if (!stamp.isEmpty()) {
        if (const auto esito = files::saveFile(stamp, QByteArray()); !esito) {
            printError(esito.error());
            return 1;
        }
    }
    return 0;
}
