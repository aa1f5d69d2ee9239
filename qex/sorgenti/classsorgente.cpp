#include "qex/sorgenti/classsorgente.h"

#include "platform/dao/dao.h"
#include "platform/runtime/quantities.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>

namespace {
QString piegata(const QString& key) {
    return key.toCaseFolded();
}
} // namespace

int ClassSorgentiLista::trova(const QString& key) const {
    const QString k = piegata(key);
    for (std::size_t i = 0; i < voci_.size(); ++i)
        if (voci_[i].first == k)
            return static_cast<int>(i);
    return -1;
}

bool ClassSorgentiLista::Add(const QString& key, const ClassSorgente& sorgente) {
    if (trova(key) >= 0)
        return false;
    voci_.emplace_back(piegata(key), sorgente);
    return true;
}

const ClassSorgente* ClassSorgentiLista::Item(int posizione) const {
    if (posizione < 1 || posizione > Count())
        return nullptr;
    return &voci_[static_cast<std::size_t>(posizione - 1)].second;
}

const ClassSorgente* ClassSorgentiLista::Item(const QString& key) const {
    const int i = trova(key);
    return i < 0 ? nullptr : &voci_[static_cast<std::size_t>(i)].second;
}

void ClassSorgentiLista::Remove(int posizione) {
    if (posizione < 1 || posizione > Count())
        return;
    voci_.erase(voci_.begin() + (posizione - 1));
}

void ClassSorgentiLista::Remove(const QString& key) {
    if (const int i = trova(key); i >= 0)
        voci_.erase(voci_.begin() + i);
}

std::expected<CaricamentoSorgenti, QString> CaricaDatabaseSorgenti(const QString& percorso) {
    try {
        const auto db = dao::Database::open(percorso, dao::OpenMode::ReadOnly);
        return CaricaDatabaseSorgenti(db);
    } catch (const dao::DaoError& e) {
        return std::unexpected(e.text());
    }
}

std::expected<CaricamentoSorgenti, QString> CaricaDatabaseSorgenti(const dao::Database& db) {
    CaricamentoSorgenti out;
    try {
        auto rs = db.openTable(QStringLiteral("CaratteristicheSorgenti"));
        QStringList obbligatori{QStringLiteral("NomeSorgente"), QStringLiteral("fA"),
                                QStringLiteral("Modifica"), QStringLiteral("SorgenteInterna")};
        for (int k = 0; k <= 20; ++k)
            obbligatori << QStringLiteral("f%1").arg(k);
        const runtime::QuantityRange livelli = runtime::rangeOf(runtime::Quantity::SourceLevel);
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
            // The first field a calculation could not use, named with what it holds.
            QString danno;
            for (const auto& f : obbligatori)
                if (danno.isEmpty() && rs.isNull(f))
                    danno = f + QStringLiteral(" = Null");
            for (int k = -1; danno.isEmpty() && k <= 20; ++k) {
                const QString campo = k < 0 ? QStringLiteral("fA") : QStringLiteral("f%1").arg(k);
                const QVariant v = rs.field(campo);
                bool numero = false;
                const double d = v.toDouble(&numero);
                if (!numero || !std::isfinite(static_cast<float>(d)) || d < livelli.low || d > livelli.high)
                    danno = campo + QStringLiteral(" = ") + v.toString();
            }
            if (!danno.isEmpty()) {
                ++out.scartati;
                const QString nome = rs.isNull(QStringLiteral("NomeSorgente"))
                                         ? QStringLiteral("?")
                                         : rs.field(QStringLiteral("NomeSorgente")).toString();
                out.danneggiati << QStringLiteral("\"%1\": %2").arg(nome, danno);
                continue;
            }
            ClassSorgente s;
            s.SetNomeSorgente(rs.field(QStringLiteral("NomeSorgente")).toString());
            s.SetLpA(static_cast<float>(rs.field(QStringLiteral("fA")).toDouble()));
            s.SetModifica(rs.field(QStringLiteral("Modifica")).toBool());
            for (int k = 0; k <= 20; ++k)
                s.SetLp(k, static_cast<float>(rs.field(QStringLiteral("f%1").arg(k)).toDouble()));
            s.SetSorgenteInterna(rs.field(QStringLiteral("SorgenteInterna")).toBool());
            if (!rs.isNull(QStringLiteral("NomeImmagine")))
                s.SetImmagineNome(rs.field(QStringLiteral("NomeImmagine")).toString());
            if (!rs.isNull(QStringLiteral("PercorsoImmagine")))
                s.SetImmaginePercorso(rs.field(QStringLiteral("PercorsoImmagine")).toString());
            (void)out.lista.Add(s.GetNomeSorgente(), s);
        }
    } catch (const dao::DaoError& e) {
        return std::unexpected(e.text());
    }
    return out;
}

QString NomeImmagineSorgente(const ClassSorgente& s) {
    if (s.GetImmaginePercorso().isEmpty() || s.GetImmagineNome().isEmpty())
        return {};
    QString nome = QString(s.GetImmagineNome())
                       .replace(QLatin1Char('\\'), QLatin1Char('/'))
                       .section(QLatin1Char('/'), -1);
    if (nome.isEmpty() || nome == QLatin1String(".") || nome == QLatin1String("..") ||
        nome.contains(QChar(0)) || nome.size() > kLunghezzaMassimaNome)
        return {};
    return nome;
}

QString PercorsoImmagineSorgente(const QString& cartellaBase, const ClassSorgente& s) {
    const QString nome = NomeImmagineSorgente(s);
    if (nome.isEmpty())
        return {};
    return QDir(cartellaBase)
        .filePath(QStringLiteral("immagine/%1/%2").arg(QLatin1String(kSottocartellaImmagini), nome));
}
