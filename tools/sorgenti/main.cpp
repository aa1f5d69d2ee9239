// Draws the picture of every delivered noise source that names one:
//   zumaro_sorgenti <DatabaseSorgenti.db> <program folder> <stamp file>
// The picture is the source's spectrum as the source windows draw it (their
// graph, with its scale and band marks), written to
// <program folder>/immagine/sorgenti_rumore/<picture name>, where the
// windows look for it. A file whose bytes are already right is left alone.

#include "platform/files/files.h"
#include "platform/ui/numbers.h"
#include "qex/sorgenti/classsorgente.h"
#include "qex/sorgenti/graficosorgente.h"
#include "qex/window/pannellosorgente.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>
#include <cstdio>
#include <expected>

namespace {

// The picture boxes of the source windows are 4:3 (240 x 180 and 160 x 120).
constexpr int kLarghezza = 320, kAltezza = 240;

// The graph block of the source windows: the scale's top and bottom levels at
// the left, the graph, the 63, 500 and 4000 Hz marks under it. Only numbers
// and units: the picture holds no text of one language.
QImage disegna(const ClassSorgente& s) {
    std::array<float, 21> livelli{};
    for (int k = 0; k <= 20; ++k)
        livelli[static_cast<std::size_t>(k)] = s.GetLp(k);
    const GraficoSorgente g = CalcolaGraficoSorgente(livelli);

    QWidget radice;
    radice.setAutoFillBackground(true);
    QPalette sfondo = radice.palette();
    sfondo.setColor(QPalette::Window, Qt::white);
    radice.setPalette(sfondo);
    auto* griglia = new QGridLayout(&radice);
    griglia->setContentsMargins(6, 6, 10, 4);
    // Whole decibels carry no decimal separator of one language.
    const float LpA = s.GetLpA();
    const QString testoLpA = LpA == std::round(LpA) ? QString::number(static_cast<int>(LpA))
                                                    : QString::number(static_cast<double>(LpA), 'f', 1);
    auto* livello = new QLabel(testoLpA + QStringLiteral(" dB(A)"), &radice);
    livello->setAlignment(Qt::AlignCenter);
    QFont grassetto = livello->font();
    grassetto.setBold(true);
    livello->setFont(grassetto);
    griglia->addWidget(livello, 0, 1);
    auto* scala = new QVBoxLayout;
    scala->addWidget(new QLabel(QStringLiteral("[dB]"), &radice));
    scala->addWidget(new QLabel(ui::formatNumber(g.max, "###,#0"), &radice));
    scala->addStretch();
    scala->addWidget(new QLabel(ui::formatNumber(g.min, "###,#0"), &radice));
    scala->addSpacing(12);
    griglia->addLayout(scala, 1, 0);
    auto* grafico = new qex::window::GraficoSorgenteWidget(&radice);
    grafico->Disegna(g);
    grafico->setMinimumSize(0, 0); // the window's minimum is wider than the picture
    griglia->addWidget(grafico, 1, 1);
    auto* assi = new QHBoxLayout;
    assi->addSpacing(4);
    assi->addWidget(new QLabel(QStringLiteral("63"), &radice));
    assi->addStretch(9);
    assi->addWidget(new QLabel(QStringLiteral("500"), &radice));
    assi->addStretch(9);
    assi->addWidget(new QLabel(QStringLiteral("4000"), &radice));
    griglia->addLayout(assi, 2, 1);
    auto* hz = new QLabel(QStringLiteral("[Hz]"), &radice);
    hz->setAlignment(Qt::AlignCenter);
    griglia->addWidget(hz, 3, 1);
    griglia->setRowStretch(1, 1);
    radice.resize(kLarghezza, kAltezza);
    radice.ensurePolished();
    griglia->activate();
    QImage immagine(kLarghezza, kAltezza, QImage::Format_RGB32);
    immagine.fill(Qt::white);
    radice.render(&immagine);
    return immagine;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList argomenti = app.arguments();
    if (argomenti.size() != 4) {
        std::fprintf(stderr, "usage: zumaro_sorgenti <DatabaseSorgenti.db> <program folder> <stamp file>\n");
        return 2;
    }
    const auto caricate = CaricaDatabaseSorgenti(argomenti.at(1));
    if (!caricate) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(argomenti.at(1)), qPrintable(caricate.error()));
        return 1;
    }
    // A delivered source the loader leaves out would ship without its picture.
    if (caricate->scartati > 0) {
        std::fprintf(stderr, "%s: %d sources not readable\n", qPrintable(argomenti.at(1)),
                     caricate->scartati);
        return 1;
    }
    int disegnate = 0;
    for (const auto& [chiave, s] : caricate->lista) {
        const QString percorso = PercorsoImmagineSorgente(argomenti.at(2), s);
        if (percorso.isEmpty())
            continue;
        QByteArray dati;
        QBuffer buffer(&dati);
        const auto scritto = !buffer.open(QIODevice::WriteOnly) || !disegna(s).save(&buffer, "PNG")
                                 ? std::unexpected(QStringLiteral("cannot encode the picture"))
                             : !QDir().mkpath(QFileInfo(percorso).absolutePath())
                                 ? std::unexpected(QStringLiteral("cannot create its folder"))
                                 : files::saveFileIfChanged(percorso, dati);
        if (!scritto) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(percorso), qPrintable(scritto.error()));
            return 1;
        }
        ++disegnate;
    }
    const auto scritto = files::saveFile(argomenti.at(3), QByteArray::number(disegnate) + '\n');
    if (!scritto) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(argomenti.at(3)), qPrintable(scritto.error()));
        return 1;
    }
    return 0;
}
