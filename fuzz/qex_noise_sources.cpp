// The noise-source library on damaged database files and on any typed text:
// the loader, the picture-name reduction, the graph of any stored levels, the
// writes of the editor and the manager, and the editor's checks. Failures
// must come back as errors or refusals, never as a crash.
#include "qex/sorgenti/archiviosorgenti.h"
#include "qex/sorgenti/editorsorgente.h"
#include "qex/sorgenti/graficosorgente.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <cmath>
#include <cstdlib>

namespace {

QTemporaryDir* folder = nullptr;

void database(const std::uint8_t* data, std::size_t size) {
    const QString path = folder->filePath(QStringLiteral("DatabaseSorgenti.db"));
    QFile::remove(path + QStringLiteral("-journal"));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    f.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    f.close();
    auto archivio = ArchivioSorgenti::Apri(path);
    if (!archivio)
        return;
    auto c = archivio->Carica();
    if (!c)
        return;
    QString ultimo;
    for (const auto& [chiave, s] : c->lista) {
        const QString nome = NomeImmagineSorgente(s);
        if (nome.contains(QLatin1Char('/')) || nome.contains(QLatin1Char('\\')) ||
            nome == QLatin1String("..") || nome.size() > kLunghezzaMassimaNome)
            std::abort(); // a stored name must never lead out of the picture folder
        (void)PercorsoImmagineSorgente(folder->path(), s);
        std::array<float, 21> v{};
        for (int k = 0; k <= 20; ++k)
            v[static_cast<std::size_t>(k)] = s.GetLp(k);
        for (const auto& p : CalcolaGraficoSorgente(v).punti)
            if (!std::isfinite(p.y) && std::isfinite(v[static_cast<std::size_t>(p.banda)]))
                std::abort();
        ultimo = s.GetNomeSorgente();
    }
    if (ultimo.isEmpty())
        return;
    ClassSorgente s;
    s.SetNomeSorgente(ultimo + QStringLiteral(" 2"));
    (void)archivio->Scrivi(s, std::nullopt);
    (void)archivio->Scrivi(s, ultimo);
    (void)archivio->Elimina(ultimo);
}

void testi(const std::uint8_t* data, std::size_t size) {
    const QString t = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    TestiSorgente x;
    x.nome = t.left(40);
    for (auto& b : x.bande)
        b = t;
    x.lpa = t.mid(1);
    const auto r = ControllaSorgente(x, size % 2 == 0, t.left(3), QStringList{t, t.toUpper()});
    for (const auto& m : r)
        if (m.messaggio <= 0)
            std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static QCoreApplication app(*argc, *argv);
    folder = new QTemporaryDir();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 0 && data[0] == 'T')
        testi(data + 1, size - 1);
    else
        database(data, size);
    return 0;
}
