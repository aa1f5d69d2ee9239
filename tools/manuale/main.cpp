// Renders the user manual (Markdown under data/manuale) to PDF with the
// pictures of the real windows, built offscreen from the programs' libraries:
//   zumaro_manuale --testo <manuale.md> --predefiniti <share/ZUMAROpro>
//                  --programma <bin> --pdf <file.pdf>... [--stamp <file>] [--figure <folder>]
//   zumaro_manuale --menu --predefiniti <...> --programma <...>   (lists the menu commands)

#include "finestre.h"

#include "platform/files/files.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QUrl>

#include <cstdio>

namespace {

// Widest picture on an A4 page with 20 mm margins, in the document's 96 dpi pixels.
constexpr double kLarghezzaMassima = 620.0;

void printError(const QString& testo) {
    std::fprintf(stderr, "zumaro_manuale: %s\n", qUtf8Printable(testo));
}

// Pictures to the page width; every chapter on a new page. Returns the
// pictures the text cites that were not taken.
QStringList paginate(QTextDocument& doc, const manuale::Figure& figure) {
    QStringList mancanti;
    QTextCursor cursore(&doc);
    bool primo = true;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        if (b.blockFormat().headingLevel() == 1) {
            if (!primo) {
                QTextBlockFormat f = b.blockFormat();
                f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
                cursore.setPosition(b.position());
                cursore.setBlockFormat(f);
            }
            primo = false;
        }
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
            const double larghezza = std::min<double>(img.width(), kLarghezzaMassima);
            f.setWidth(larghezza);
            f.setHeight(img.height() * larghezza / img.width());
            cursore.setPosition(frammento.position());
            cursore.setPosition(frammento.position() + frammento.length(), QTextCursor::KeepAnchor);
            cursore.setCharFormat(f);
        }
    }
    return mancanti;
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

    QStringList problemi;
    const manuale::Figure figure = manuale::photographWindows(cartelle, problemi);
    for (const QString& p : problemi)
        printError(QStringLiteral("note: ") + p);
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
    const QStringList mancanti = paginate(doc, figure);
    if (!mancanti.isEmpty()) {
        // A manual without its pictures is a broken build, not a quieter one.
        printError(QStringLiteral("pictures cited but not taken: ") + mancanti.join(QStringLiteral(", ")));
        return 1;
    }

    QByteArray byte;
    {
        QBuffer buffer(&byte);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(20, 18, 20, 18), QPageLayout::Millimeter);
        writer.setResolution(300);
        writer.setTitle(QStringLiteral("ZUMAROpro - Manuale d'uso"));
        writer.setCreator(QStringLiteral("ZUMAROpro"));
        // A paginated document prints as it is: print() lays out a clone
        // otherwise, and a clone loses the pictures added as resources.
        const QSizeF pagina = writer.pageLayout().paintRect(QPageLayout::Point).size() * (96.0 / 72.0);
        doc.setPageSize(pagina);
        doc.print(&writer);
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
