#include "qex/sorgenti/archiviosorgenti.h"

#include "platform/dao/dao.h"

namespace {
const QString kTabella = QStringLiteral("CaratteristicheSorgenti");
const QString kIndice = QStringLiteral("NomeSorgente");
} // namespace

ArchivioSorgenti::ArchivioSorgenti() = default;
ArchivioSorgenti::ArchivioSorgenti(ArchivioSorgenti&&) noexcept = default;
ArchivioSorgenti& ArchivioSorgenti::operator=(ArchivioSorgenti&&) noexcept = default;
ArchivioSorgenti::~ArchivioSorgenti() = default;

std::expected<ArchivioSorgenti, QString> ArchivioSorgenti::Apri(const QString& percorso) {
    ArchivioSorgenti a;
    try {
        try {
            a.db_ = std::make_unique<dao::Database>(dao::Database::open(percorso, dao::OpenMode::ReadWrite));
        } catch (const dao::DaoError&) {
            a.db_ = std::make_unique<dao::Database>(dao::Database::open(percorso, dao::OpenMode::ReadOnly));
        }
        (void)a.db_->openTable(kTabella);
    } catch (const dao::DaoError& e) {
        return std::unexpected(e.text());
    }
    return a;
}

void ArchivioSorgenti::Chiudi() {
    db_.reset();
}

std::expected<CaricamentoSorgenti, QString> ArchivioSorgenti::Carica() const {
    if (!db_)
        return std::unexpected(QStringLiteral("database non aperto"));
    return CaricaDatabaseSorgenti(*db_);
}

std::expected<QStringList, QString> ArchivioSorgenti::Nomi() const {
    if (!db_)
        return std::unexpected(QStringLiteral("database non aperto"));
    QStringList nomi;
    try {
        auto rs = db_->openTable(kTabella);
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            nomi << rs.field(kIndice).toString();
    } catch (const dao::DaoError& e) {
        return std::unexpected(e.text());
    }
    return nomi;
}

std::expected<ArchivioSorgenti::Esito, QString>
ArchivioSorgenti::Scrivi(const ClassSorgente& s, const std::optional<QString>& nomeDaModificare) {
    if (!db_)
        return std::unexpected(QStringLiteral("database non aperto"));
    try {
        auto rs = db_->openTable(kTabella);
        if (nomeDaModificare) {
            rs.setIndex(kIndice);
            if (!rs.seek(*nomeDaModificare))
                return Esito::NonTrovato;
            rs.edit();
        } else {
            rs.addNew();
        }
        rs.setField(kIndice, s.GetNomeSorgente());
        rs.setField(QStringLiteral("fA"), static_cast<double>(s.GetLpA()));
        rs.setField(QStringLiteral("Modifica"), s.GetModifica());
        for (int k = 0; k <= 20; ++k)
            rs.setField(QStringLiteral("f%1").arg(k), static_cast<double>(s.GetLp(k)));
        rs.setField(QStringLiteral("SorgenteInterna"), s.GetSorgenteInterna());
        const bool immagine = !s.GetImmagineNome().isEmpty();
        rs.setField(QStringLiteral("NomeImmagine"), immagine ? QVariant(s.GetImmagineNome()) : QVariant());
        rs.setField(QStringLiteral("PercorsoImmagine"),
                    immagine ? QVariant(s.GetImmaginePercorso()) : QVariant());
        try {
            rs.update();
        } catch (const dao::DaoError&) {
            rs.cancelUpdate();
            throw;
        }
    } catch (const dao::DaoError& e) {
        return std::unexpected(e.text());
    }
    return Esito::Fatto;
}

std::expected<ArchivioSorgenti::Esito, QString> ArchivioSorgenti::Elimina(const QString& nome) {
    if (!db_)
        return std::unexpected(QStringLiteral("database non aperto"));
    try {
        auto rs = db_->openTable(kTabella);
        rs.setIndex(kIndice);
        if (!rs.seek(nome))
            return Esito::NonTrovato;
        rs.deleteCurrent();
    } catch (const dao::DaoError& e) {
        return std::unexpected(e.text());
    }
    return Esito::Fatto;
}
