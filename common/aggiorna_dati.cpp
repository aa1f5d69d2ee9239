/*
 * Brings the files in the user's data folder up to those the installed release ships, while
 * keeping templates and databases the user has changed. AggiornaCartellaDati() compares both
 * folders and decides by content digests, by the digests of earlier releases and by a list kept in
 * the data folder, which it reads first and writes back at the end if it changed.
 * AvvisaBasiSuperate() names the databases that were kept though another is now shipped.
 * RiempiModello() covers the templates that were kept: if the user's no longer suits, it fills the
 * shipped one and tells the user once, remembering this in a set that lasts until
 * AzzeraModelliSegnalati().
 */
#include "common/aggiorna_dati.h"
#include "righe/comune.h"

#include "common/messaggi.h"
#include "common/zumarocommonmodule.h"

#include "platform/office/package.h"
#include "platform/runtime/save.h"
#include "platform/runtime/text.h"
#include "platform/ui/messagebox.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include <sys/stat.h>

namespace ZumaroCommonModule {

namespace {

// A template is a few hundred kB; anything near this is no template.
constexpr std::uintmax_t kMaxBytes = std::uintmax_t{1} << 30;

// Goes through UTF-16, whose encoding the path knows from the type, so names with accents don't
// depend on how a narrow string is read.
std::filesystem::path percorso(const QString& p) {
    return {p.toStdU16String()};
}

// Each failure to read becomes nullopt, so callers can't tell a missing file from an unreadable
// one and treat both as nothing to compare.
std::optional<std::string> leggi(const QString& p) {
    auto bytes = runtime::readFileBytes(percorso(p), kMaxBytes);
    if (!bytes)
        return std::nullopt;
    return std::move(*bytes);
}

// Path relative to the data folder -> what the list in the folder holds after
// it: a template's digest, a database's "=" or digest, a tab and its stamp.
QMap<QString, QString> leggiElenco(const QString& file) {
    QMap<QString, QString> elenco;
    const auto righe = runtime::readTextLines(percorso(file), std::uintmax_t{1} << 20);
    // Without a readable list the map is empty, and each file is then judged by its digest and the
    // earlier releases alone.
    if (!righe)
        return elenco;
    for (const std::string& riga : *righe) {
        const QString testo = QString::fromStdString(riga);
        // Split at the first tab only, since a database's value holds a tab of its own: "x.db",
        // tab, "=", tab, stamps. Lines without a tab or with an empty path are skipped; of two
        // lines for one path the later wins.
        const qsizetype tab = testo.indexOf(QLatin1Char('\t'));
        if (tab > 0)
            elenco.insert(testo.left(tab), testo.mid(tab + 1));
    }
    return elenco;
}

// QMap runs in key order, so equal maps give the same text.
std::string testoElenco(const QMap<QString, QString>& elenco) {
    std::string testo;
    for (auto it = elenco.cbegin(); it != elenco.cend(); ++it)
        testo += QString(it.key() + QLatin1Char('\t') + it.value() + QStringLiteral("\r\n")).toStdString();
    return testo;
}

// Looks a template up by its bare file name, without "Templates/", whereas basePrecedente() below
// compares the whole path relative to the data folder.
bool spedito(const QString& nome, const QString& impronta) {
    return std::ranges::any_of(ModelliPrecedenti(), [&](const ModelloPrecedente& m) {
        return nome == QLatin1String(m.nome) && impronta == QLatin1String(m.impronta);
    });
}

bool basePrecedente(const QString& relativo, const QString& impronta) {
    return std::ranges::any_of(BasiPrecedenti(), [&](const BasePrecedente& b) {
        return relativo == QLatin1String(b.percorso) && impronta == QLatin1String(b.impronta);
    });
}

// Every earlier release shipped `relativo` as `impronta`, if any shipped it.
bool sempreUguale(const QString& relativo, const QString& impronta) {
    bool trovata = false;
    for (const BasePrecedente& b : BasiPrecedenti())
        if (relativo == QLatin1String(b.percorso)) {
            if (impronta != QLatin1String(b.impronta))
                return false;
            trovata = true;
        }
    // Also false for a path that no earlier release lists.
    return trovata;
}

// Size and modification time, which a change of the file changes: "size
// time", from one call at every start; nullopt unless a plain file (a link or
// a folder at a shipped name is the user's doing).
std::optional<QString> stato(const QString& p) {
    struct stat info {};
    // lstat() looks at a link itself rather than at its target, so S_ISREG refuses links along
    // with folders.
    if (::lstat(QFile::encodeName(p).constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    // Gives text such as "40960 1700000000.5". The nanoseconds are not padded, which does no harm
    // because stamps are only compared for equality. The size must stay before the space:
    // AggiornaCartellaDati() cuts it out there.
    return QString::number(static_cast<qint64>(info.st_size)) + QLatin1Char(' ') +
           QString::number(static_cast<qint64>(info.st_mtim.tv_sec)) + QLatin1Char('.') +
           QString::number(static_cast<qint64>(info.st_mtim.tv_nsec));
}

QString errore(const runtime::FileError& e) {
    return QString::fromStdString(e.message);
}

// Paths of the user's templates already reported in this run, created at first use and shared by
// RiempiModello() and AzzeraModelliSegnalati().
QSet<QString>& segnalati() {
    static QSet<QString> s;
    return s;
}

} // namespace

// Digests the parts of the package in order of name, not the archive's own bytes, so two archives
// with the same parts in another order get the same digest. Bytes that are no package are digested
// as they are.
QString ImprontaModello(std::string_view bytes) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    auto package = office::Package::fromBytes(bytes);
    if (!package) {
        hash.addData(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
        return QString::fromLatin1(hash.result().toHex());
    }
    std::vector<std::string> nomi = package->names();
    std::ranges::sort(nomi);
    for (const std::string& nome : nomi) {
        const std::string* parte = package->rawBytes(nome);
        // Name and size go in before the content, so the end of one part can't pass for the start
        // of the next: a part "a" of 12 bytes starts with "a", "12" and a newline after each.
        const std::string testa = nome + "\n" + std::to_string(parte ? parte->size() : 0) + "\n";
        hash.addData(QByteArrayView(testa.data(), static_cast<qsizetype>(testa.size())));
        if (parte)
            hash.addData(QByteArrayView(parte->data(), static_cast<qsizetype>(parte->size())));
    }
    return QString::fromLatin1(hash.result().toHex());
}

namespace {

// What is wrong with a template's file itself: no package, or a part that does not read (damaged, nested
// too deeply); nothing when each part reads and only the content does not fit.
std::optional<std::string> guastoModello(std::string_view bytes) {
    auto package = office::Package::fromBytes(bytes);
    if (!package)
        return package.error().message;
    for (const std::string& nome : package->names()) {
        // Only XML parts are parsed; pictures and other parts are not looked into. The first part
        // that fails gives the message.
        if (!nome.ends_with(".xml") && !nome.ends_with(".rels"))
            continue;
        if (auto parte = package->xml(nome); !parte)
            return parte.error().message;
    }
    return std::nullopt;
}

} // namespace

// Accepts a .db file exactly one folder below the root, or one of two named files in the root
// itself. "Databases/Database/Alfa/uno.db" leaves "Alfa/uno.db", with one slash, and passes;
// "Databases/Database/uno.db" has none and is refused, as is anything deeper.
bool BaseSpedita(const QString& relativo) {
    const QLatin1String radice("Databases/Database/");
    if (!relativo.startsWith(radice) || !relativo.endsWith(QLatin1String(".db")))
        return false;
    const QStringView nome = QStringView(relativo).mid(radice.size());
    return nome.count(QLatin1Char('/')) == 1 || nome == QLatin1String("Database_teorico.db") ||
           nome == QLatin1String("DatabaseSorgenti.db");
}

QStringList BasiSpedite(const QString& predefiniti) {
    // Read at every start: plain directory walks, no name patterns or sorting by locale.
    const QString radice = QStringLiteral("Databases/Database/");
    const std::filesystem::path base = percorso(QDir(predefiniti).filePath(radice));
    // With error codes nothing here throws: a missing folder simply gives an empty result.
    std::error_code ec;
    QStringList basi;
    for (const QString& nome : {QStringLiteral("Database_teorico.db"), QStringLiteral("DatabaseSorgenti.db")})
        if (std::filesystem::is_regular_file(base / nome.toStdU16String(), ec))
            basi << radice + nome;
    QStringList collezioni;
    // `fine` is the default-built end iterator and serves both loops. increment(ec) replaces ++,
    // which would throw on an error.
    for (std::filesystem::directory_iterator cartella(base, ec), fine; !ec && cartella != fine;
         cartella.increment(ec)) {
        if (!cartella->is_directory(ec))
            continue;
        const QString nomeCartella = QString::fromStdU16String(cartella->path().filename().u16string());
        // The inner walk has its own error code, so a folder that can't be read ends only its own
        // walk and not the outer one.
        std::error_code ecFile;
        for (std::filesystem::directory_iterator file(cartella->path(), ecFile); !ecFile && file != fine;
             file.increment(ecFile))
            if (file->path().extension() == ".db" && file->is_regular_file(ecFile))
                collezioni << radice + nomeCartella + QLatin1Char('/') +
                                  QString::fromStdU16String(file->path().filename().u16string());
    }
    // Directories are walked in no set order; sorting makes the result repeatable. The two root
    // databases stay in front.
    collezioni.sort();
    return basi + collezioni;
}

// Digests what a database holds, its tables, columns and rows, rather than the file's bytes, which
// SQLite can lay out differently for the same data. Each item carries a letter: T table, C column,
// I, R, S, B or N a value, E the end of a row. Changing this format would break the match with
// digests already recorded. The result is nullopt if the file does not open or a query can't be
// run.
std::optional<QString> ImprontaBase(const QString& file) {
    if (!QFileInfo(file).isFile())
        return std::nullopt;
    // A connection name of its own keeps this apart from other connections of the program.
    const QString connessione = QStringLiteral("impronta-") + file;
    std::optional<QString> risultato;
    {
        // The handle and its queries live in this inner block so that they are gone before
        // removeDatabase(), which needs the connection to be out of use.
        auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connessione);
        db.setDatabaseName(file);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QCryptographicHash hash(QCryptographicHash::Sha256);
            const auto aggiungi = [&](const QString& testo) { hash.addData(testo.toUtf8()); };
            // Quotes a name for SQL by doubling the quotes inside it: a"b becomes "a""b". Table
            // and column names can't be bound as parameters.
            const auto virgolette = [](QString nome) -> QString {
                return QLatin1Char('"') + nome.replace(QLatin1Char('"'), QStringLiteral("\"\"")) +
                       QLatin1Char('"');
            };
            QSqlQuery tabelle(db);
            // An underscore is a wildcard in LIKE, so it is escaped to leave out only SQLite's
            // internal tables. Sorting by name makes the digest independent of the order in which
            // tables were created.
            bool letto = tabelle.exec(
                QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE "
                               "'sqlite\\_%' ESCAPE '\\' ORDER BY name"));
            QStringList nomi;
            while (letto && tabelle.next())
                nomi << tabelle.value(0).toString();
            for (const QString& tabella : nomi) {
                if (!letto)
                    break;
                aggiungi(QLatin1Char('T') + tabella + QLatin1Char('\n'));
                QSqlQuery colonne(db);
                letto = colonne.exec(QStringLiteral("PRAGMA table_info(") + virgolette(tabella) +
                                     QLatin1Char(')'));
                QStringList scelte;
                while (letto && colonne.next()) {
                    const QString nome = colonne.value(1).toString();
                    // In the rows of table_info, value 1 is the column's name and value 2 its
                    // declared type.
                    aggiungi(QLatin1Char('C') + nome + QLatin1Char('\t') + colonne.value(2).toString() +
                             QLatin1Char('\n'));
                    // SQLite keeps a type with each value, not just with the column, so the type
                    // is read beside it: column c gives its type at 2c and its value at 2c + 1.
                    // Thus the number 1 and the text "1" digest differently.
                    scelte << QStringLiteral("typeof(%1), %1").arg(virgolette(nome));
                }
                if (!letto || scelte.isEmpty())
                    break;
                QSqlQuery righe(db);
                // Rows are read once from first to last, so the driver need not keep the earlier
                // ones in memory.
                righe.setForwardOnly(true);
                // Without an order SQLite promises none, and the digest depends on it. A table
                // that has no rowid makes the query fail, and with it the whole digest.
                letto = righe.exec(QStringLiteral("SELECT ") + scelte.join(QStringLiteral(", ")) +
                                   QStringLiteral(" FROM ") + virgolette(tabella) +
                                   QStringLiteral(" ORDER BY rowid"));
                while (letto && righe.next()) {
                    for (int c = 0; c < scelte.size(); ++c) {
                        const QString tipo = righe.value(2 * c).toString();
                        const QVariant valore = righe.value((2 * c) + 1);
                        if (tipo == QLatin1String("integer")) {
                            aggiungi(QLatin1Char('I') + QString::number(valore.toLongLong()) +
                                     QLatin1Char('\n'));
                        } else if (tipo == QLatin1String("real")) {
                            // The exact bits in 16 hex digits avoid any rounding in decimal text:
                            // 1.0 becomes R3ff0000000000000.
                            const auto bit = std::bit_cast<std::uint64_t>(valore.toDouble());
                            aggiungi(QLatin1Char('R') +
                                     QStringLiteral("%1").arg(bit, 16, 16, QLatin1Char('0')) +
                                     QLatin1Char('\n'));
                        } else if (tipo == QLatin1String("text") || tipo == QLatin1String("blob")) {
                            const QByteArray dati = tipo == QLatin1String("text") ? valore.toString().toUtf8()
                                                                                  : valore.toByteArray();
                            // The length in bytes comes first, so a newline or a letter tag inside
                            // the data can't be taken for the next item. It counts UTF-8 bytes:
                            // "però" has four letters but gives S5.
                            aggiungi((tipo == QLatin1String("text") ? QLatin1Char('S') : QLatin1Char('B')) +
                                     QString::number(dati.size()) + QLatin1Char('\n'));
                            hash.addData(dati);
                            aggiungi(QStringLiteral("\n"));
                        } else {
                            // typeof() has five results, so only NULL is left.
                            aggiungi(QStringLiteral("N\n"));
                        }
                    }
                    aggiungi(QStringLiteral("E\n"));
                }
            }
            // A failed query leaves the result empty, so a partial digest is not taken for that of
            // the whole database.
            if (letto)
                risultato = QString::fromLatin1(hash.result().toHex());
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(connessione);
    return risultato;
}

// Works in three steps: program files, templates, databases. Only files present in both folders
// are touched; nothing missing is created. `copiati` names files the caller has just copied, whose
// old list entries no longer count. `superati` may be null, and `basi` spares the directory walk
// when the caller already has the list. A failure is added to `errori` and the work goes on with
// the next file.
void AggiornaCartellaDati(const QString& predefiniti, const QString& cartellaDati, QStringList& aggiornati,
                          QStringList& errori, const QStringList& copiati, QStringList* superati,
                          const QStringList* basi) {
    const QDir origine(predefiniti);
    const QDir destinazione(cartellaDati);
    // A link or a folder at a shipped name is the user's doing: left alone.
    const auto fileSemplice = [](const QString& p) {
        const QFileInfo info(p);
        return info.isFile() && !info.isSymLink();
    };
    // Reports through the lists alone: callers compare the size of `errori` before and after to
    // learn whether the write succeeded.
    const auto sostituisci = [&](const QString& relativo, const std::string& contenuto) {
        if (auto salvato = runtime::saveFile(percorso(destinazione.filePath(relativo)), contenuto); !salvato)
            errori << errore(salvato.error());
        else
            aggiornati << relativo;
    };

    // These belong to the program, so any difference is overwritten without asking whether the
    // user made it.
    for (const QString& relativo : kFileDelProgramma) {
        const QString nuovo = origine.filePath(relativo);
        const QString vecchio = destinazione.filePath(relativo);
        if (!fileSemplice(nuovo) || !fileSemplice(vecchio))
            continue;
        const auto contenuto = leggi(nuovo);
        const auto attuale = leggi(vecchio);
        if (contenuto && attuale && *contenuto != *attuale)
            sostituisci(relativo, *contenuto);
    }

    const QString fileElenco = destinazione.filePath(QLatin1String(kElencoSpediti));
    const QMap<QString, QString> prima = leggiElenco(fileElenco);
    // `prima` stays as read and gives the old verdicts; changes go into `elenco`, and comparing
    // the two at the end shows whether to write.
    QMap<QString, QString> elenco = prima;
    const QStringList modelli = QDir(origine.filePath(QStringLiteral("Templates"))).entryList(QDir::Files);
    for (const QString& nome : modelli) {
        const QString relativo = QStringLiteral("Templates/") + nome;
        if (!fileSemplice(origine.filePath(relativo)) || !fileSemplice(destinazione.filePath(relativo)))
            continue;
        const auto contenuto = leggi(origine.filePath(relativo));
        const auto attuale = leggi(destinazione.filePath(relativo));
        if (!contenuto || !attuale)
            continue;
        // The same bytes as shipped: nothing to replace. Its digest, dear to work out at
        // every start, is recorded when the list lacks it or the file was copied just now.
        if (*contenuto == *attuale) {
            if (!elenco.contains(relativo) || copiati.contains(relativo))
                elenco.insert(relativo, ImprontaModello(*contenuto));
            continue;
        }
        // Equal digests mean the same content in a different archive: it is recorded and the file
        // is left. A digest found in the list or among earlier releases marks an untouched copy,
        // which is replaced. Any other digest is the user's edit, left with its entry unchanged. A
        // template missing from the list gives an empty value, which can't equal a digest of 64
        // hex digits.
        const QString nuova = ImprontaModello(*contenuto);
        const QString vecchia = ImprontaModello(*attuale);
        if (vecchia == nuova) {
            elenco.insert(relativo, nuova);
        } else if (vecchia == prima.value(relativo) || spedito(nome, vecchia)) {
            // As a release shipped it: the user never edited it.
            const auto falliti = errori.size();
            sostituisci(relativo, *contenuto);
            // Recorded only after a successful write; otherwise the old digest stays and the next
            // run can still recognise the copy as untouched.
            if (errori.size() == falliti)
                elenco.insert(relativo, nuova);
        }
    }

    // The shipped databases: the stamp of the copy and of the shipped file,
    // unchanged since they were last compared, leaves nothing to do, so that
    // a start reads no database; only a changed file is read or digested.
    for (const QString& relativo : basi ? *basi : BasiSpedite(predefiniti)) {
        const QString nuovo = origine.filePath(relativo);
        const QString vecchio = destinazione.filePath(relativo);
        const auto statoCopia = stato(vecchio);
        const auto statoNuovo = stato(nuovo);
        if (!statoCopia || !statoNuovo)
            continue;
        // An entry such as "=", tab, "40960 17.5|40960 16.2" gives the verdict "=", then the
        // stamps of the copy and of the shipped file. With no entry the verdict is empty, and
        // timbro.value(1) returns an empty string instead of reading past the end, so neither
        // stamp matches.
        const QString dato = prima.value(relativo).section(QLatin1Char('\t'), 0, 0);
        const QStringList timbro =
            prima.value(relativo).section(QLatin1Char('\t'), 1).split(QLatin1Char('|'));
        // A file copied just now is taken as equal without being read, whatever stamp the list
        // still holds for it.
        const bool appena = copiati.contains(relativo);
        const bool copiaFerma = !appena && timbro.value(0) == *statoCopia;
        const bool nuovoFermo = timbro.value(1) == *statoNuovo;
        if (copiaFerma && nuovoFermo)
            continue;
        // "=" records that the copy holds the shipped content; a digest instead names the shipped
        // database that the user's own copy was kept against.
        QString esito = QStringLiteral("=");
        bool stessi = appena;
        // Files of different size can't be equal, so the sizes in the stamps are compared before
        // either file is read.
        if (!stessi &&
            statoCopia->section(QLatin1Char(' '), 0, 0) == statoNuovo->section(QLatin1Char(' '), 0, 0)) {
            const auto a = leggi(vecchio);
            const auto b = leggi(nuovo);
            stessi = a && b && *a == *b;
        }
        if (!stessi) {
            std::optional<QString> nuova;
            // Worked out at the first call and then kept, because digesting reads the whole
            // database. An empty string stands for a digest that could not be made.
            const auto improntaNuova = [&] {
                if (!nuova)
                    nuova = ImprontaBase(nuovo).value_or(QString());
                return *nuova;
            };
            // Untouched since it held the shipped bytes, or as some release shipped it.
            bool spedita = copiaFerma && dato == QLatin1String("=");
            bool uguale = false;
            // If the copy has not changed since the last comparison, the verdict in the list is
            // enough. Otherwise its content is digested, which also recognises an untouched
            // database whose bytes differ.
            if (!copiaFerma) {
                const auto mia = ImprontaBase(vecchio);
                spedita = mia && basePrecedente(relativo, *mia);
                uguale = mia && *mia == improntaNuova();
            }
            if (spedita && !uguale) {
                // When the shipped file can't be read or the copy can't be written, the entry is
                // left as it was, so the next run tries again.
                const auto contenuto = leggi(nuovo);
                if (!contenuto)
                    continue;
                const auto falliti = errori.size();
                sostituisci(relativo, *contenuto);
                if (errori.size() != falliti)
                    continue;
            } else if (!uguale) {
                // The user's: kept, and named once for each release that ships another.
                const QString offerta = improntaNuova();
                // No notice is due in three cases: this same release was already recorded as
                // offered; the copy was edited while the shipped file stayed the same; or there is
                // no entry, but each earlier release that shipped this database shipped the same
                // content, so the user's copy was not overtaken.
                const bool detta = dato == offerta || (dato == QLatin1String("=") && nuovoFermo) ||
                                   (dato.isEmpty() && sempreUguale(relativo, offerta));
                if (!detta && superati)
                    *superati << relativo;
                // Recording the offered digest is what keeps the next run from naming the database
                // again.
                esito = offerta;
            }
        }
        // The stamp is taken again because a replacement has changed size and time; the one read
        // at the top would make the copy look modified at the next start.
        const auto copiaOra = stato(vecchio);
        if (copiaOra)
            elenco.insert(relativo, esito + QLatin1Char('\t') + *copiaOra + QLatin1Char('|') + *statoNuovo);
    }

    // At a start where nothing changed, nothing is written.
    if (elenco != prima)
        if (auto salvato = runtime::saveFile(percorso(fileElenco), testoElenco(elenco)); !salvato)
            errori << errore(salvato.error());
}

QString ModelloSpedito(const QString& nome) {
    return CartellaPredefiniti() + QStringLiteral("/Templates/") + nome;
}

QString ModelloUtente(const QString& nome) {
    return PercorsoTemplates() + QLatin1Char('/') + nome;
}

// Runs `riempi` on the user's template and, only when that answers Inadatto and the content
// differs from the shipped one, a second time on the shipped template. `riempi` must therefore
// bear being called twice. Other outcomes go straight back to the caller, and the user's file is
// not written here.
EsitoModello RiempiModello(const QString& nome,
                           const std::function<EsitoModello(const QString& modello)>& riempi,
                           QWidget* parent) {
    const QString utente = ModelloUtente(nome);
    const EsitoModello esito = riempi(utente);
    if (esito != EsitoModello::Inadatto)
        return esito;
    const QString riserva = ModelloSpedito(nome);
    const auto mio = leggi(utente);
    const auto nostro = leggi(riserva);
    // A missing or unreadable file is no edited template: its failure is told as it is.
    if (!mio || !nostro || ImprontaModello(*mio) == ImprontaModello(*nostro))
        return esito;
    // One box per template: later calls skip it and go straight to the shipped file.
    if (!segnalati().contains(utente)) {
        segnalati().insert(utente);
        // A file that is itself damaged says so: it was not edited for an earlier release.
        if (const auto danno = guastoModello(*mio)) {
            const auto tabella = CaricaMessaggi(QStringLiteral("COMUNE"), riga::kModelloDanneggiato);
            const QString a = QDir::toNativeSeparators(utente), b = QDir::toNativeSeparators(riserva);
            const QString c = QString::fromStdString(*danno);
            // The placeholders are, in order, the user's file, what is damaged and the shipped
            // file. One arg() call with all three replaces them in a single pass, so a "%1" inside
            // a path is not replaced in turn.
            ui::msgBox(tabella ? (*tabella)(riga::kModelloDanneggiato).arg(a, c, b)
                               : QStringLiteral("%1: %2 (%3)").arg(a, c, b),
                       ui::MsgButtons::OkOnly, ui::MsgIcon::Exclamation, ui::kProductTitle, parent);
            return riempi(riserva);
        }
        const bool en = LeggiLingua() == QLatin1String("English");
        ui::msgBox(
            en ? QStringLiteral("The template %1 was edited for an earlier release and lacks what this "
                                "release fills in. The shipped template is used instead; your file is "
                                "kept as it is. To use it again, bring it up to date from %2.")
                     .arg(QDir::toNativeSeparators(utente), QDir::toNativeSeparators(riserva))
               : QStringLiteral("Il modello %1 è stato modificato per una versione precedente e non ha "
                                "quanto questa versione compila. Si usa il modello fornito; il file "
                                "dell'utente resta com'è. Per usarlo di nuovo, aggiornarlo a partire "
                                "da %2.")
                     .arg(QDir::toNativeSeparators(utente), QDir::toNativeSeparators(riserva)),
            ui::MsgButtons::OkOnly, ui::MsgIcon::Exclamation, ui::kProductTitle, parent);
    }
    return riempi(riserva);
}

void AvvisaBasiSuperate(const QStringList& superati, QWidget* parent) {
    if (superati.isEmpty())
        return;
    // Without the message table each database goes to the log instead, and no box appears because
    // `testi` stays empty.
    const auto tabella = CaricaMessaggi(QStringLiteral("COMUNE"), riga::kBaseSpeditaCorretta);
    QStringList testi;
    for (const QString& relativo : superati) {
        const QString mio = QDir::toNativeSeparators(QDir(LeggiCartellaDati()).filePath(relativo));
        const QString nostro = QDir::toNativeSeparators(QDir(CartellaPredefiniti()).filePath(relativo));
        if (!tabella) {
            qWarning("%s: kept as changed; the installed release ships another: %s", qUtf8Printable(mio),
                     qUtf8Printable(nostro));
            continue;
        }
        testi << (*tabella)(riga::kBaseSpeditaCorretta).arg(mio, nostro);
    }
    // All databases share one box, with a blank line between them, instead of one box each.
    if (!testi.isEmpty())
        ui::msgBox(testi.join(QStringLiteral("\r\n\r\n")), ui::MsgButtons::OkOnly, ui::MsgIcon::Information,
                   ui::kProductTitle, parent);
}

// After this, a template that still does not suit is reported again at its next use.
void AzzeraModelliSegnalati() {
    segnalati().clear();
}

} // namespace ZumaroCommonModule
