#pragma once
// Reading a PDF back with poppler's tools, as a reader of the file would.

#include <QProcess>
#include <QString>
#include <QStringList>

// The standard output of a tool, or a text saying why it failed.
inline QString EseguiStrumento(const QString& programma, const QStringList& argomenti) {
    QProcess p;
    p.start(programma, argomenti);
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QStringLiteral("<%1 failed: %2>").arg(programma, QString::fromUtf8(p.readAllStandardError()));
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The page count pdfinfo reads, -1 when it cannot.
inline int PaginePdf(const QString& pdf) {
    for (const QString& riga : EseguiStrumento(QStringLiteral("pdfinfo"), {pdf}).split(QLatin1Char('\n')))
        if (riga.startsWith(QLatin1String("Pages:")))
            return riga.mid(6).trimmed().toInt();
    return -1;
}
