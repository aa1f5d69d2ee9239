// zumaro_teorico --materials Database.db --messages InterfMess.db
//                --template EMPTY.db --out Database_teorico.db [--images bin/immagine]
// Stores the suite's starter set of calculated elements in a copy of the
// empty database; the descriptions are written in Italian. With --images, draws
// each element's cross-section into the pictures' folder of its table.

#include "tools/teorico/elementi.h"

#include "platform/dao/messages.h"

#include <QtCore/QDir>
#include <QtCore/QLocale>
#include <QtCore/QTextStream>
#include <QtGui/QGuiApplication>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    QTextStream err(stderr);
    QString materiali, messaggi, modello, uscita, immagini;
    const QStringList args = app.arguments().mid(1);
    for (int i = 0; i + 1 < args.size(); i += 2) {
        const QString& a = args[i];
        if (a == u"--materials")
            materiali = args[i + 1];
        else if (a == u"--messages")
            messaggi = args[i + 1];
        else if (a == u"--template")
            modello = args[i + 1];
        else if (a == u"--out")
            uscita = args[i + 1];
        else if (a == u"--images")
            immagini = args[i + 1];
        else {
            err << "zumaro_teorico: unknown option " << a << "\n";
            return 2;
        }
    }
    if (materiali.isEmpty() || messaggi.isEmpty() || modello.isEmpty() || uscita.isEmpty()) {
        err << "zumaro_teorico: --materials, --messages, --template and --out are required\n";
        return 2;
    }
    const auto testi = dao::loadMessages(messaggi, QStringLiteral("VORN"), QStringLiteral("Italiano"));
    if (!testi) {
        err << "zumaro_teorico: " << testi.error().text << "\n";
        return 1;
    }
    const auto insieme = teorico_iniziale::calculateStarterSet(materiali, *testi);
    if (!insieme) {
        err << "zumaro_teorico: " << insieme.error() << "\n";
        return 1;
    }
    const auto scritti = teorico_iniziale::writeStarterDatabase(modello, uscita, *insieme);
    if (!scritti) {
        err << "zumaro_teorico: " << scritti.error() << "\n";
        return 1;
    }
    for (const teorico_iniziale::CalculatedElement& e : *insieme) {
        if (immagini.isEmpty())
            break;
        const QString cartella = QDir(immagini).filePath(teorico_iniziale::cartellaImmagini(e.famiglia));
        if (const auto fatto = sezione_png::salva(e.sezione, cartella, e.nome + QStringLiteral(".png"));
            !fatto) {
            err << "zumaro_teorico: " << fatto.error() << "\n";
            return 1;
        }
    }
    return 0;
}
