/*
 * Saves an edited element to its database table, reads one back, and handles the picture file and
 * the text forms that go with it. Editor data first becomes a list of prepared writes, each
 * carrying its own error text, and saveRecord then applies them in order and stops at the first
 * bad one. The picture is copied after the fields are set and before the record is updated.
 * Expected failures travel as return values that name the field and the control to point at;
 * ownImage alone lets database exceptions through to its caller.
 */
#include "ondaret/core/record.h"
#include "righe/ravenel.h"

#include "ondaret/core/categorie.h"
#include "platform/dao/dao.h"
#include "platform/runtime/numbers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cstring>

namespace ondaret {

namespace {

constexpr int kLunghezzaTesto = 255;
constexpr int kLunghezzaCertificato = 50;

Controllo etichetta(int i) {
    return {Controllo::Tipo::Etichetta, i};
}
Controllo testo1(int i) {
    return {Controllo::Tipo::Testo1, i};
}

Scrittura testo(const char* campo, const QString& valore, const QString& nome, Controllo c,
                const dao::MessageTable& m, int lunghezza = kLunghezzaTesto) {
    Scrittura s{QString::fromUtf8(campo), valore, nome, c, {}};
    // The limit itself is allowed: 255 characters pass and 256 give an error. The text is refused,
    // not cut.
    if (valore.size() > lunghezza)
        s.errore = m(riga::kTestoTroppoLungo).arg(lunghezza);
    return s;
}

Scrittura numero(const QString& campo, const QString& valore, const QString& nome, Controllo c,
                 const dao::MessageTable& m, bool obbligatorio = false) {
    // The value starts as a null QVariant and stays so for blank or unreadable input; only the
    // error text tells those two cases apart.
    Scrittura s{campo, QVariant(), nome, c, {}};
    const QString t = valore.trimmed();
    if (t.isEmpty()) {
        // A band or an index not given is stored as not given; the physical
        // data of the element are numbers the record cannot be without.
        if (obbligatorio)
            s.errore = m(riga::kValoreMancante);
        return s;
    }
    const auto n = runtime::parseNumber(t.toStdString());
    if (n)
        s.valore = *n;
    else
        s.errore = m(riga::kNonNumero).arg(valore);
    return s;
}

// Labels of the three indices of a data kind, after row 77.
std::array<QString, 3> indexCaptions(int tipo, const dao::MessageTable& m) {
    // The captions are appended directly to the word for "index" in recordWrites, so each brings
    // its own leading blank.
    const QString b = QStringLiteral(" ");
    switch (tipo) {
    case 0:
        return {b + m(riga::kRw), b + m(riga::kC), b + m(riga::kCtr)};
    case 1:
        return {b + m(riga::kDRw), b + m(riga::kC), b + m(riga::kCtr)};
    case 2:
        return {b + m(riga::kLnw2), QStringLiteral(" Ci"), QStringLiteral(" Ci 50-5000")};
    case 3:
        return {b + m(riga::kStratiAggiuntiviOrizzontaliDLw), QStringLiteral(" Ci"),
                QStringLiteral(" Ci 50-3150")};
    case 4:
        return {b + m(riga::kDnew), QStringLiteral(" C"), QStringLiteral(" Ctr")};
    case 5:
        return {b + m(riga::kNw2), QStringLiteral(" Ci"), QStringLiteral(" Ci 50-5000")};
    default:
        return {};
    }
}

} // namespace

// Builds the writes without touching the database. Their order matters, because saveRecord reports
// only the first one with an error.
std::vector<Scrittura> recordWrites(const DatiEditor& d, const dao::MessageTable& m) {
    std::vector<Scrittura> w;
    w.push_back(testo("Nome", d.nome, m(riga::kNome2), etichetta(11), m));
    w.push_back(testo("Parola chiave", d.parolaChiave, m(riga::kParolaChiave2), etichetta(14), m));
    w.push_back(
        testo("Certificato", d.certificato, m(riga::kCertificato2), etichetta(12), m, kLunghezzaCertificato));
    // Without a test date the write stays in the list with a null value, so editing a record also
    // passes on the removal of its date.
    Scrittura data{QStringLiteral("Data Prova"), QVariant(), m(riga::kDataProva2), etichetta(4), {}};
    if (d.dataProva)
        data.valore = dateText(*d.dataProva);
    w.push_back(data);
    if (hasBuildingSite(d.codice))
        w.push_back(testo("Cantiere", d.cantiere, m(riga::kCantiere), etichetta(1), m));
    w.push_back(testo("Ente di prova", d.ente, m(riga::kEnteProva2), etichetta(2), m));
    w.push_back(testo("Società richiedente", d.societa, m(riga::kSocietaRichiedente2), etichetta(3), m));
    // Lines are joined before the length is checked, so a CR LF pair counts as one character: two
    // lines of 127 make 256 as typed but 255 here, and pass.
    w.push_back(testo("Descrizione", joinLines(d.descrizione), m(riga::kDescrizione2), etichetta(13), m));
    w.push_back(testo("Informazione addizionale", d.note, m(riga::kNote2), etichetta(15), m));
    w.push_back(testo("Immagine", d.immagine, m(riga::kImmagine2), etichetta(5), m));
    // Boxes 10 to 14 map to struttura[0] to [4] and to labels 6 to 10; box 12, for example, reads
    // struttura[2] and points at label 8. These numbers are mandatory, so a blank one is an error.
    for (const auto& s : structureFields(d.codice))
        w.push_back(numero(QString::fromUtf8(s.campo), d.struttura[static_cast<std::size_t>(s.casella - 10)],
                           m(s.rigaEtichetta), etichetta(s.casella - 4), m, true));
    const auto* cat = category(d.codice);
    const auto* tipo = cat ? dataType(cat->tipoDato) : nullptr;
    // Calculated elements have tipoDato -1 and therefore no data kind; their list ends before the
    // indices and bands.
    if (!tipo)
        return w;
    const auto nomi = indexCaptions(tipo->numero, m);
    // valori holds the 21 bands at 0 to 20 and the three indices at 21 to 23, the same numbering
    // as the Testo1 controls. The indices are written first although they are stored last.
    for (int j = 0; j < 3; ++j)
        w.push_back(numero(QString::fromUtf8(tipo->indici[static_cast<std::size_t>(j)]),
                           d.valori[21 + static_cast<std::size_t>(j)],
                           m(riga::kIndice) + nomi[static_cast<std::size_t>(j)], testo1(21 + j), m));
    for (int i = 0; i < kBande; ++i)
        w.push_back(numero(bandFieldName(tipo->prefissoBanda, i), d.valori[static_cast<std::size_t>(i)],
                           m(riga::kBanda) + QStringLiteral(" ") + bandLabel(i), testo1(i), m));
    return w;
}

QString ErroreSalva::testo(const dao::MessageTable& m) const {
    // Rows other than 67 are complete messages; only 67 is extended with the field and the reason.
    if (riga != 67)
        return m(riga);
    if (campo.isEmpty()) {
        // A failure outside any field (the database locked or missing): no empty "Field:" label.
        QString t = m(riga::kErroreDuranteSalvataggioDell);
        // Keeps the text up to its last full stop, so "A. B:" becomes "A."; a message without a
        // full stop stays whole.
        if (const auto fine = t.lastIndexOf(QLatin1Char('.')); fine > 0)
            t.truncate(fine + 1);
        return t + QStringLiteral("\r\n(") + descrizione + QStringLiteral(")");
    }
    return m(riga::kErroreDuranteSalvataggioDell) + QStringLiteral("\r\n") + campo + QStringLiteral("\r\n(") +
           descrizione + QStringLiteral(")");
}

std::expected<void, QString> copyImage(const CopiaImmagine& copia, const dao::MessageTable& m) {
    const QString nome = bareFileName(copia.nome);
    // The name must already be bare: "sub\a.jpg" or a name with outer blanks differs from its
    // stripped form and is refused, which keeps the copy inside the given folder.
    if (nome.isEmpty() || nome != copia.nome)
        return std::unexpected(m(riga::kNomeFileNonValido).arg(copia.nome));
    QDir cartella(copia.cartella);
    const QString destinazione = cartella.filePath(nome);
    // This comes before the look at the source, so saving again succeeds even when the original
    // picture has since gone.
    if (QFileInfo::exists(destinazione))
        return {}; // a picture already there is never replaced
    if (!QFileInfo(copia.sorgente).isFile())
        return std::unexpected(m(riga::kFileInesistente).arg(QDir::toNativeSeparators(copia.sorgente)));
    if (!cartella.mkpath(QStringLiteral(".")))
        return std::unexpected(m(riga::kCartellaNonCreata).arg(QDir::toNativeSeparators(copia.cartella)));
    // QFile::copy writes a temporary file beside the target and renames it,
    // and refuses to replace a file that appeared meanwhile.
    QFile sorgente(copia.sorgente);
    if (!sorgente.copy(destinazione))
        return std::unexpected(sorgente.errorString());
    return {};
}

// Checks run from the general to the particular: database, category, table, name, then the single
// fields. update is the last step, so a bad field or a failed copy returns before it is reached.
std::expected<void, ErroreSalva> saveRecord(const QString& percorso, const DatiEditor& d,
                                            const dao::MessageTable& m,
                                            const std::optional<CopiaImmagine>& immagine) {
    const auto* cat = category(d.codice);
    // corrente and controllo follow the field being written, so that the catch block can name it
    // when setField throws.
    QString corrente; // CampoCorrente
    std::optional<Controllo> controllo;
    try {
        auto db = dao::Database::open(percorso, dao::OpenMode::ReadWrite);
        if (!cat || !isMeasurement(d.codice))
            return std::unexpected(ErroreSalva{
                riga::kErroreDuranteSalvataggioDell, QString(), m(riga::kCategoriaNonModificabile), {}});
        auto rs = db.openTable(QString::fromUtf8(cat->tabella));
        if (d.nome.isEmpty())
            return std::unexpected(ErroreSalva{riga::kInserireNomeDellElemento, {}, {}, {}});
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
            const QString altro = rs.field(QStringLiteral("Nome")).toString();
            if (!dao::sameName(altro, d.nome))
                continue;
            // While editing, a match is accepted only if the name is still the selected one, since
            // the record then finds itself. Renaming A to B fails if B exists, and a new record
            // fails on either name.
            if (!d.modifica || !dao::sameName(d.nome, d.nomeSelezionato))
                return std::unexpected(ErroreSalva{riga::kTabellaEsisteGiaElemento, {}, {}, {}});
        }
        if (d.modifica) {
            rs.setIndex(QStringLiteral("Nome"));
            // If the selected record can't be found, the answer depends on comeLetto: with the
            // values as read at hand it counts as changed meanwhile, otherwise row 58 is shown.
            if (d.nomeSelezionato.isEmpty() || !rs.seek(d.nomeSelezionato))
                return std::unexpected(ErroreSalva{d.comeLetto ? riga::kRecordCambiato : 58, {}, {}, {}});
            if (d.comeLetto)
                rs.edit(*d.comeLetto);
            else
                rs.edit();
        } else {
            rs.addNew();
        }
        for (const auto& s : recordWrites(d, m)) {
            corrente = s.etichetta;
            controllo = s.controllo;
            if (!s.errore.isEmpty())
                return std::unexpected(
                    ErroreSalva{riga::kErroreDuranteSalvataggioDell, corrente, s.errore, controllo});
            rs.setField(s.campo, s.valore);
        }
        // Cleared so that a failure in update is not blamed on the last field written, the 5000 Hz
        // band.
        corrente.clear();
        controllo.reset();
        if (immagine) {
            if (auto copiata = copyImage(*immagine, m); !copiata)
                return std::unexpected(ErroreSalva{riga::kErroreDuranteSalvataggioDell, m(riga::kImmagine2),
                                                   m(riga::kCopiaImmagineFallita).arg(copiata.error()),
                                                   Controllo{Controllo::Tipo::Etichetta, 5}});
        }
        rs.update();
    } catch (const dao::DaoError& e) {
        // A conflict with another change has its own message and names no field, wherever in the
        // block it was raised.
        if (e.kind() == dao::Reason::Changed)
            return std::unexpected(ErroreSalva{riga::kRecordCambiato, {}, {}, {}});
        // Outside any field the reason names the database file too.
        return std::unexpected(ErroreSalva{riga::kErroreDuranteSalvataggioDell, corrente,
                                           corrente.isEmpty() ? e.text() : e.reason(), controllo});
    }
    return {};
}

// Unlike saveRecord, this also takes the calculated categories. An unknown code, an empty name, a
// missing record and a database error all give nullopt, so the caller can't tell them apart.
std::optional<QVariantList> leggiRecord(const QString& percorso, int codice, const QString& nome) {
    const auto* cat = category(codice);
    if (!cat || nome.isEmpty())
        return std::nullopt;
    try {
        auto db = dao::Database::open(percorso, dao::OpenMode::ReadOnly);
        auto rs = db.openTable(QString::fromUtf8(cat->tabella));
        rs.setIndex(QStringLiteral("Nome"));
        if (!rs.seek(nome))
            return std::nullopt;
        return rs.currentRecord();
    } catch (const dao::DaoError&) {
        return std::nullopt;
    }
}

QString firstLine(const QString& t) {
    const auto i = t.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
    // Text without a break is returned as it is, outer blanks included; only a cut line is
    // trimmed.
    if (i < 0)
        return t;
    return t.left(i).trimmed();
}

QString joinLines(const QString& t) {
    QString r = t;
    r.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    return r;
}

QString dateText(const QDate& data) {
    // Day and month get no leading zero, so day 5 of month 3 begins "5/3/"; parseDate accepts one
    // digit as well as two.
    return QStringLiteral("%1/%2/%3").arg(data.day()).arg(data.month()).arg(data.year());
}

QDate parseDate(const QString& testo) {
    // Day comes first and the year needs four digits; the two separators may differ.
    static const QRegularExpression forma(QStringLiteral("^\\s*(\\d{1,2})[/.-](\\d{1,2})[/.-](\\d{4})\\s*$"));
    const auto r = forma.match(testo);
    if (!r.hasMatch())
        return {};
    // The pattern checks only the shape. A day such as 31/2 gets this far and yields an invalid
    // QDate, so callers test isValid() for both kinds of failure.
    return QDate(r.captured(3).toInt(), r.captured(2).toInt(), r.captured(1).toInt());
}

// Gives the bare file name of the record's picture if no other record in the listed databases
// shows it, otherwise an empty string. Only databases is searched for other users, so percorso has
// to be in it for its own tables to count.
QString ownImage(const QString& percorso, int codice, const QString& nome, const QString& senza,
                 const QStringList& databases) {
    const auto* cat = category(codice);
    if (!cat || !cat->cartellaImmagini || nome.isEmpty())
        return {};
    QString file;
    {
        auto db = dao::Database::open(percorso, dao::OpenMode::ReadOnly);
        const auto tabella = db.findTable(QString::fromUtf8(cat->tabella));
        if (!tabella)
            return {};
        auto rs = db.openTable(*tabella);
        rs.setIndex(QStringLiteral("Nome"));
        if (!rs.seek(nome) || !rs.hasField(QStringLiteral("Immagine")))
            return {};
        const QVariant immagine = rs.field(QStringLiteral("Immagine"));
        if (immagine.isNull() || immagine.toString() == senza)
            return {};
        file = bareFileName(immagine.toString());
    }
    // senza is compared again here, now without folder and letter case, because the stored value
    // may hold a whole path.
    if (file.isEmpty() || file.compare(senza, Qt::CaseInsensitive) == 0)
        return {};
    // A picture another record shows stays: any table whose category shares the folder.
    std::vector<int> codici = measurementCodes();
    // 8 and 9 join because they use the picture folders of 1 and 4: for code 1 both Rw_laboratorio
    // and Potere_fonoisolante are searched. Code 100 has no picture folder.
    codici.insert(codici.end(), {8, 9});
    for (const QString& altro : databases) {
        if (!QFileInfo(altro).isFile())
            continue;
        auto db = dao::Database::open(altro, dao::OpenMode::ReadOnly);
        const bool stesso = QFileInfo(altro) == QFileInfo(percorso);
        for (const int c : codici) {
            const auto* k = category(c);
            if (!k->cartellaImmagini || std::strcmp(k->cartellaImmagini, cat->cartellaImmagini) != 0)
                continue;
            const auto tabella = db.findTable(QString::fromUtf8(k->tabella));
            if (!tabella)
                continue;
            auto rs = db.openTable(*tabella);
            if (!rs.hasField(QStringLiteral("Immagine")))
                continue;
            for (const QVariantList& riga :
                 rs.readColumns({QStringLiteral("Nome"), QStringLiteral("Immagine")})) {
                // Database, category and name must all match for the record to be skipped; a
                // namesake in another table or database counts as another user of the picture.
                const bool questo = stesso && c == codice && riga[0].toString() == nome;
                // file is not empty at this point, so records without a picture can't match.
                if (!questo && bareFileName(riga[1].toString()).compare(file, Qt::CaseInsensitive) == 0)
                    return {};
            }
        }
    }
    return file;
}

QString bareFileName(const QString& immagine) {
    QString t = immagine.trimmed();
    t.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Takes what follows the last slash, so "foto\a.jpg" gives "a.jpg" and a path ending in a
    // slash gives an empty name, which copyImage and ownImage both treat as no usable file.
    QString nome = t.section(QLatin1Char('/'), -1);
    if (nome == QStringLiteral(".") || nome == QStringLiteral(".."))
        return {};
    return nome;
}

} // namespace ondaret
