// zumaro_catalogo --materials Database.db --schema Database_sperimentale/schema.sql
//                 --work DIR --out Databases/Database [--images bin/immagine]
// Computes the collections of calculated windows, floating screeds and wall linings and
// writes each as <out>/<folder>/<name>.db (its table source kept in DIR); with --images,
// draws each record's cross-section as <images>/<folder>/<record>.png.

#include "tools/builder.h"
#include "tools/teorico/catalogo.h"

#include "platform/runtime/save.h"
#include "tools/teorico/sezione_png.h"

#include <QtCore/QDir>
#include <QtCore/QTextStream>
#include <QtGui/QGuiApplication>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    QString materiali, schema, lavoro, uscita, immagini;
    const QStringList args = app.arguments().mid(1);
    for (int i = 0; i + 1 < args.size(); i += 2) {
        const QString& a = args[i];
        if (a == u"--materials")
            materiali = args[i + 1];
        else if (a == u"--schema")
            schema = args[i + 1];
        else if (a == u"--work")
            lavoro = args[i + 1];
        else if (a == u"--out")
            uscita = args[i + 1];
        else if (a == u"--images")
            immagini = args[i + 1];
        else {
            err << "zumaro_catalogo: unknown option " << a << "\n";
            return 2;
        }
    }
    if (materiali.isEmpty() || schema.isEmpty() || lavoro.isEmpty() || uscita.isEmpty()) {
        err << "zumaro_catalogo: --materials, --schema, --work and --out are required\n";
        return 2;
    }
    const auto collezioni = catalogo::calcolaCollezioni(materiali);
    if (!collezioni) {
        err << "zumaro_catalogo: " << collezioni.error() << "\n";
        return 1;
    }
    for (const catalogo::Collezione& c : *collezioni) {
        const QString sorgente = QDir(lavoro).filePath(c.nome + QStringLiteral(".tsv"));
        QDir().mkpath(lavoro);
        const QByteArray testo = catalogo::testoTsv(c);
        if (const auto scritto = runtime::saveFile(
                sorgente.toStdString(),
                std::string_view(testo.constData(), static_cast<std::size_t>(testo.size())));
            !scritto) {
            err << "zumaro_catalogo: cannot write " << sorgente << "\n";
            return 1;
        }
        const QString cartella = QDir(uscita).filePath(c.cartella);
        QDir().mkpath(cartella);
        datagen::DatabaseRecipe ricetta;
        ricetta.output = QDir(cartella).filePath(c.nome + QStringLiteral(".db"));
        ricetta.schemaPath = schema;
        ricetta.rows = {{c.nome, sorgente}};
        ricetta.layoutTable = c.tabella;
        ricetta.layoutAs = c.nome;
        if (const auto fatto = datagen::buildDatabase(ricetta); !fatto) {
            err << "zumaro_catalogo: " << fatto.error() << "\n";
            return 1;
        }
        if (immagini.isEmpty())
            continue;
        const QString cartellaImmagini = QDir(immagini).filePath(c.cartella);
        for (qsizetype i = 0; i < c.righe.size(); ++i) {
            const QString nome = c.righe[i][0].toString();
            if (const auto fatto = sezione_png::salva(c.sezioni.at(static_cast<std::size_t>(i)),
                                                      cartellaImmagini, catalogo::fileImmagine(nome));
                !fatto) {
                err << "zumaro_catalogo: " << fatto.error() << "\n";
                return 1;
            }
        }
    }
    return 0;
}
