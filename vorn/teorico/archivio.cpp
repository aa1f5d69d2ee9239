/*
 * Turns the texts and results of a calculated element into a database record, saves it, and reads
 * stored airborne elements back. A save passes through several steps: famigliaDi picks the table
 * and flags for a calculation type, componiDescrizione builds the description, campiRecord lays
 * out the fields, and salvaRecord inserts them unless the name is taken. The writing and reading
 * sides share the table names, the band field names and the index on the name, so a change to one
 * of these must suit both. Absent values travel as null QVariants towards the database and as
 * empty optionals on the way back.
 */
#include "vorn/teorico/archivio.h"
#include "righe/vorn.h"

#include "vorn/rules/element_kinds.h"
#include "vorn/rules/numbers.h"

#include "platform/dao/dao.h"
#include "platform/runtime/numbers.h"

#include <cmath>

namespace vorn::teorico {

namespace {

// Serves both as the field that holds the name and as the index that the seeks run on.
const QString kNome = QStringLiteral("Nome");

// The cast cuts off any fraction, so "Ln" and 100.0 give "Ln - 100Hz (dB)". The text is used as a
// field name in writing and in reading, so its spacing matters.
QString campoBanda(const char* prefisso, double f) {
    return QString::fromLatin1(prefisso) + QStringLiteral(" - ") + QString::number(static_cast<int>(f)) +
           QStringLiteral("Hz (dB)");
}

// A value that is no value: stored as Null, never as 0 dB.
QVariant nullo() {
    // A default QVariant is invalid and its isNull() is true, which is the test numeroCampo makes
    // when it reads a field.
    return QVariant();
}

QVariant valore(std::optional<double> v) {
    return v ? QVariant(*v) : nullo();
}

// A number shown in a box; an empty box is an absent value.
std::expected<QVariant, QString> numeroMostrato(const QString& testo) {
    // Spaces alone count as empty, which is a success with Null and not an error.
    if (testo.trimmed().isEmpty())
        return nullo();
    const auto v = runtime::parseNumber(testo.trimmed().toStdString());
    // Infinities and NaN are refused like text that is no number. The error carries the text as
    // typed, untrimmed, so that it can be shown back.
    if (!v || !std::isfinite(*v))
        return std::unexpected(testo);
    return QVariant(*v);
}

// A total with one decimal, as the stored text has it.
double unDecimale(double v) {
    // Rounds by writing the number and parsing it again, both in this fixed file format: 12.34
    // becomes "12.3" and then 12.3. If the text could not be parsed, the unrounded value is kept.
    const auto t = runtime::formatNumber(v, runtime::kOneDecimal, runtime::NumberLocale::file());
    return runtime::parseNumber(t).value_or(v);
}

// Gives an empty optional for a field the table lacks, a Null, or content that is no finite
// number, so a reader can't tell these cases apart.
std::optional<double> numeroCampo(const dao::Recordset& rs, const QString& nome) {
    if (!rs.hasField(nome))
        return std::nullopt;
    const QVariant v = rs.field(nome);
    if (v.isNull())
        return std::nullopt;
    bool ok = false;
    // On a string, Qt's conversion accepts only the C locale's form of a number, so text that it
    // refuses gets a second reading through parseNumber below.
    const double d = v.toDouble(&ok);
    if (ok && std::isfinite(d))
        return d;
    // A number stored as text by another program.
    const auto p = runtime::parseNumber(v.toString().trimmed().toStdString());
    if (p && std::isfinite(*p))
        return *p;
    return std::nullopt;
}

} // namespace

QString nomeTabella(Tabella t) {
    switch (t) {
    case Tabella::PotereFonoisolante:
        return QStringLiteral("Potere_fonoisolante");
    case Tabella::LivelloCalpestio:
        return QStringLiteral("Livello_calpestio");
    case Tabella::DRw:
        return QStringLiteral("DRw");
    }
    // Reached only by a value outside the enumeration.
    return {};
}

// The order follows FrequenzeBande, so entry k names the field of spectrum value k. DRw shares the
// "R" prefix: its improvements are stored under the same field names as a sound reduction index.
QStringList campiBande(Tabella t) {
    QStringList out;
    for (double f : models::FrequenzeBande)
        out << campoBanda(t == Tabella::LivelloCalpestio ? "Ln" : "R", f);
    return out;
}

// The airborne walls are tested first and take the defaults of Famiglia. The other braces fill
// table, name message, facciata, rivestimento and inElenchi in that order, so a field inserted in
// the struct would shift their meaning.
std::optional<Famiglia> famigliaDi(const QString& chiave) {
    const auto tipo = kinds::tipoCalcolo(chiave);
    if (kinds::pareteAerea(tipo))
        return Famiglia{};
    if (tipo == kinds::TipoCalcolo::Calpestio)
        return Famiglia{Tabella::LivelloCalpestio, 226, false, false, false};
    if (tipo == kinds::TipoCalcolo::Facciata)
        return Famiglia{Tabella::PotereFonoisolante, 223, true, false, true};
    if (tipo == kinds::TipoCalcolo::Controplaccaggio)
        return Famiglia{Tabella::DRw, 111, false, true, false};
    if (tipo == kinds::TipoCalcolo::Controsoffitto)
        return Famiglia{Tabella::DRw, 115, false, true, false};
    return std::nullopt;
}

// The cut goes below the limit to leave room for the dots: a name of 300 characters becomes 253
// long for a facciata and 250 otherwise, while one of exactly 255 is left whole.
QString limitaNome(const QString& nome, bool facciata) {
    if (nome.size() <= 255)
        return nome;
    return facciata ? nome.left(250) + QStringLiteral("...") : nome.left(250);
}

// Chooses the parts by calculation type and joins them with their headings. When a part can't be
// composed, its error is returned in place of the whole text, so a partial description never comes
// out.
Esito<QString> componiDescrizione(const IngressoDescrizione& in, const rules::MessageTable& M) {
    const auto tipo = kinds::tipoCalcolo(in.TipoCalcoloElemento);
    const QString m217 = M(riga::kSpessore);
    const QString parete = M(riga::kParete).toUpper();
    // These lambdas delay the work until a branch asks for a part. An unreadable box in a part
    // that the current type doesn't use therefore raises no error.
    auto p1 = [&] { return descrizioneClassica(in.parete1, m217); };
    auto p2 = [&] { return descrizioneClassica(in.parete2, m217); };
    auto sea1 = [&] { return descrizioneFogliaSEA(in.sea1, m217); };
    auto sea2 = [&] { return descrizioneFogliaSEA(in.sea2, m217); };
    auto interc = [&](bool ariaInTesta) {
        return descrizioneIntercapedineSEA(in.intercapedineSEA, ariaInTesta, m217, M(riga::kAria));
    };
    if (tipo == kinds::TipoCalcolo::Singola)
        return p1();
    if (tipo == kinds::TipoCalcolo::SeaSingolo)
        return sea1();
    // All three parts are composed before any is checked, but the first failure in the order leaf
    // 1, cavity, leaf 2 is the one reported.
    if (tipo == kinds::TipoCalcolo::Sea) {
        const auto a = sea1();
        const auto b = interc(false);
        const auto c = sea2();
        if (!a)
            return a;
        if (!b)
            return b;
        if (!c)
            return c;
        return parete + QStringLiteral(" 1: ") + *a + *b + QStringLiteral(" -- ") + parete +
               QStringLiteral(" 2: ") + *c;
    }
    if (tipo == kinds::TipoCalcolo::Doppia || tipo == kinds::TipoCalcolo::Sharp) {
        const auto a = p1();
        if (!a)
            return a;
        QString cavita;
        // With any other option, such as the -1 that stands for none, the cavity text stays empty
        // and the separators around it are still written.
        switch (in.opzioneIntercapedine) {
        case 0:
            cavita = M(riga::kAria) + u';';
            break;
        case 1:
            cavita = M(riga::kMaterialeFibrosoPoroso) + u';';
            break;
        case 2: {
            const auto f = descrizioneClassica(in.intercapedine, m217);
            if (!f)
                return f;
            cavita = M(riga::kIntercapedine).toUpper() + QStringLiteral(": ") + *f;
            break;
        }
        default:
            break;
        }
        const auto b = p2();
        if (!b)
            return b;
        return parete + QStringLiteral(" 1: ") + *a + QStringLiteral(" -- ") + cavita +
               QStringLiteral(" -- ") + parete + QStringLiteral(" 2: ") + *b;
    }
    if (tipo == kinds::TipoCalcolo::Calpestio) {
        const auto a = p1();
        if (!a)
            return a;
        // An empty or non-numeric row count is an error here, not zero rows, and the error carries
        // the text as it was typed.
        const auto n = runtime::parseNumber(in.resilienti.righe.trimmed().toStdString());
        if (!n || !std::isfinite(*n))
            return std::unexpected(ErroreDescrizione{in.resilienti.righe});
        // Rounds to the nearest whole row: "2.6" counts as 3. A zero or negative count lists no
        // rows.
        const int righe = static_cast<int>(std::lround(*n));
        QString lista;
        // The typed count may exceed the rows that are held, so the second bound keeps the index
        // inside voci.
        for (int i = 0; i < righe && i < static_cast<int>(in.resilienti.voci.size()); ++i) {
            const auto& r = in.resilienti.voci[static_cast<std::size_t>(i)];
            // A row of zero thickness is passed over before its count is parsed, so an empty count
            // there does no harm.
            if (r.spessore == 0)
                continue;
            const auto c = runtime::parseNumber(r.conteggio.trimmed().toStdString());
            if (!c || !std::isfinite(*c) || *c < 0)
                return std::unexpected(ErroreDescrizione{r.conteggio});
            // The count is rounded like the number of rows: a count of "3.7" is written as " X 4"
            // after the material.
            lista += r.materiale + QStringLiteral(" X ") + QString::number(std::lround(*c)) +
                     (i < righe - 1 ? QStringLiteral(", ") : QStringLiteral("; "));
        }
        const auto b = p2();
        if (!b)
            return b;
        return QStringLiteral("SOLAIO BASE: ") + *a + QStringLiteral(" ") +
               QStringLiteral("Mat. resiliente: ") + lista + QStringLiteral("MASSETTO: ") + *b;
    }
    // The added layers come from the second leaf's boxes, and the cavity is composed with its air
    // first. The base element contributes only its name.
    if (tipo == kinds::TipoCalcolo::Controplaccaggio || tipo == kinds::TipoCalcolo::Controsoffitto) {
        const bool parete_ = tipo == kinds::TipoCalcolo::Controplaccaggio;
        const auto a = sea2();
        if (!a)
            return a;
        const auto b = interc(true);
        if (!b)
            return b;
        return M(parete_ ? riga::kPareteBase : riga::kSolaioBase) + QStringLiteral(": ") + in.nomeBase +
               M(parete_ ? riga::kControparete : riga::kControsoffitto) + QStringLiteral(": ") + *a + *b;
    }
    // Types without a composed description get an empty text as a success, so a caller can't take
    // emptiness for an error.
    return QString();
}

// Builds the whole record in memory before the database is touched, so a shown text that is no
// number stops the save with nothing written. The description and name open every record, and the
// table then decides the rest.
std::expected<Campi, QString> campiRecord(const Famiglia& f, const QString& descrizione, const QString& nome,
                                          const ValoriRisultato& v) {
    Campi c;
    c.emplace_back(QStringLiteral("Descrizione"), descrizione);
    c.emplace_back(kNome, nome);
    const QStringList bande = campiBande(f.tabella);
    // Appends the field when the shown text is a number or is empty, which gives Null. Only
    // unreadable text returns false, and then nothing is appended.
    auto testo = [&](const QString& campo, const QString& mostrato) -> bool {
        const auto n = numeroMostrato(mostrato);
        if (!n)
            return false;
        c.emplace_back(campo, *n);
        return true;
    };
    // A band the calculation did not publish is Null.
    auto banda = [](double x) { return x != 0 ? QVariant(x) : nullo(); };
    switch (f.tabella) {
    case Tabella::PotereFonoisolante: {
        c.emplace_back(QStringLiteral("Rw (dB)"), v.IndiceRw);
        // An area of zero or less is stored as Null, since ValoriRisultato has no other mark for
        // an absent area.
        c.emplace_back(QStringLiteral("Area (m²)"),
                       valore(v.AreaElemento > 0 ? std::optional(v.AreaElemento) : std::nullopt));
        if (!testo(QStringLiteral("s (mm)"), v.Text3))
            return std::unexpected(v.Text3);
        // A facciata takes its mass from the computed number, so what Text4 shows can't make its
        // record fail.
        if (f.facciata)
            c.emplace_back(QStringLiteral("m' (kg/m²)"), v.MassaSuperficialeElemento);
        else if (!testo(QStringLiteral("m' (kg/m²)"), v.Text4))
            return std::unexpected(v.Text4);
        for (int k = 0; k < models::kBandCount; ++k)
            c.emplace_back(bande[k], banda(v.SpettroRisultato[k]));
        c.emplace_back(QStringLiteral("C (dB)"), v.AdattamentoC);
        c.emplace_back(QStringLiteral("Ctr (dB)"), v.AdattamentoCtr);
        c.emplace_back(QStringLiteral("Immagine"), QStringLiteral("senza"));
        // For a facciata this field and the next hold fixed values, whatever the result carries in
        // FrequenzaCritica and FattorePerditaInterno.
        c.emplace_back(QStringLiteral("fc (Hz)"), f.facciata ? 100.0 : v.FrequenzaCritica);
        c.emplace_back(QStringLiteral("Eta int"), f.facciata ? 0.01 : v.FattorePerditaInterno);
        break;
    }
    case Tabella::LivelloCalpestio: {
        c.emplace_back(QStringLiteral("Lnw (dB)"), v.IndiceLnw);
        c.emplace_back(QStringLiteral("Area (m²)"),
                       valore(v.AreaElemento > 0 ? std::optional(v.AreaElemento) : std::nullopt));
        if (!testo(QStringLiteral("s (mm)"), v.Text3))
            return std::unexpected(v.Text3);
        if (!testo(QStringLiteral("m' (kg/m²)"), v.Text4))
            return std::unexpected(v.Text4);
        for (int k = 0; k < models::kBandCount; ++k)
            c.emplace_back(bande[k], banda(v.SpettroRisultato[k]));
        c.emplace_back(QStringLiteral("Ci (dB)"), v.AdattamentoCi);
        // Not computed: no value rather than a 0 dB that reads as one.
        c.emplace_back(QStringLiteral("Ci 50_5000 (dB)"), nullo());
        c.emplace_back(QStringLiteral("Immagine"), QStringLiteral("senza"));
        c.emplace_back(QStringLiteral("fc (Hz)"), v.FrequenzaCritica);
        c.emplace_back(QStringLiteral("Eta int"), v.FattorePerditaInterno);
        break;
    }
    case Tabella::DRw: {
        c.emplace_back(QStringLiteral("DRw (dB)"), v.IndiceDeltaRw);
        c.emplace_back(QStringLiteral("Area (m²)"),
                       valore(v.AreaElemento > 0 ? std::optional(v.AreaElemento) : std::nullopt));
        c.emplace_back(QStringLiteral("s (mm)"), unDecimale(v.SpessoreRivestimento));
        c.emplace_back(QStringLiteral("m' (kg/m²)"), unDecimale(v.MassaRivestimento));
        // The improvement exists in a band only where the lined element was rated
        // in bands (the generic relation gives single numbers alone).
        bool inBande = false;
        // Presence is judged on the result's spectrum, not on the improvement, because an
        // improvement of 0 dB is a real value. With a result of 45 and an improvement of 0 the
        // field holds 0; with a result of 0 it is Null.
        for (int k = 0; k < models::kBandCount; ++k) {
            const bool presente = v.SpettroRisultato[k] != 0;
            inBande = inBande || presente;
            c.emplace_back(bande[k], presente ? QVariant(v.SpettroDeltaR[k]) : nullo());
        }
        // The terms must wait for the end of the loop: they are stored only if at least one band
        // had a result.
        c.emplace_back(QStringLiteral("C (dB)"), inBande ? QVariant(v.AdattamentoC) : nullo());
        c.emplace_back(QStringLiteral("Ctr (dB)"), inBande ? QVariant(v.AdattamentoCtr) : nullo());
        c.emplace_back(kCampoRwBase, v.IndiceRwBase ? QVariant(*v.IndiceRwBase) : nullo());
        break;
    }
    }
    return c;
}

// Goes through the same opening, table and index as salvaRecord, in the same read-write mode, so a
// failure in these steps shows up here first. It changes no record.
void verificaTabella(const QString& percorso, Tabella t) {
    const dao::Database db = dao::Database::open(percorso, dao::OpenMode::ReadWrite);
    dao::Recordset rs = db.openTable(nomeTabella(t));
    rs.setIndex(kNome);
}

EsitoSalvataggio salvaRecord(const QString& percorso, Tabella t, const Campi& campi) {
    dao::Database db = dao::Database::open(percorso, dao::OpenMode::ReadWrite);
    dao::Recordset rs = db.openTable(nomeTabella(t));
    QString nome;
    // The name for the duplicate check is taken from the record itself, so the name sought is the
    // one that will be written. campiRecord puts in exactly one.
    for (const auto& [campo, v] : campi)
        if (campo == kNome)
            nome = v.toString();
    // The index must be set before the seek, which searches through the current index.
    rs.setIndex(kNome);
    // The check comes before addNew, so a taken name leaves the table as it was.
    if (rs.seek(nome))
        return EsitoSalvataggio::NomeEsistente;
    rs.addNew();
    for (const auto& [campo, v] : campi) {
        // Only this field may be skipped when the table lacks it. Every other field goes to
        // setField, whether the table has it or not.
        if (campo == kCampoRwBase && !rs.hasField(campo))
            continue;
        rs.setField(campo, v);
    }
    // As in DAO, the new record sits in a buffer until this call stores it.
    rs.update();
    return EsitoSalvataggio::Salvato;
}

Lettura leggiElemento(const QString& percorso, const QString& nome) {
    const dao::Database db = dao::Database::open(percorso, dao::OpenMode::ReadOnly);
    dao::Recordset rs = db.openTable(nomeTabella(Tabella::PotereFonoisolante));
    Lettura out;
    // An empty table has its own state, so that a caller can tell it from a name that isn't there.
    // It is settled before any seek.
    if (rs.recordCount() == 0) {
        out.stato = Lettura::Stato::TabellaVuota;
        return out;
    }
    rs.setIndex(kNome);
    // On a failed seek the result keeps its initial state, NonTrovato, and an empty element.
    if (!rs.seek(nome))
        return out;
    out.stato = Lettura::Stato::Trovato;
    auto& e = out.elemento;
    const QVariant n = rs.field(kNome);
    // The stored spelling wins over the one asked for, as the two may differ in case.
    e.nome = n.isNull() ? nome : n.toString();
    if (rs.hasField(QStringLiteral("Descrizione"))) {
        // A Null description leaves the optional empty, which stays distinct from a stored empty
        // text.
        const QVariant d = rs.field(QStringLiteral("Descrizione"));
        if (!d.isNull())
            e.descrizione = d.toString();
    }
    e.Rw = numeroCampo(rs, QStringLiteral("Rw (dB)"));
    e.area = numeroCampo(rs, QStringLiteral("Area (m²)"));
    e.C = numeroCampo(rs, QStringLiteral("C (dB)"));
    e.Ctr = numeroCampo(rs, QStringLiteral("Ctr (dB)"));
    e.spessore = numeroCampo(rs, QStringLiteral("s (mm)"));
    e.massa = numeroCampo(rs, QStringLiteral("m' (kg/m²)"));
    const QStringList bande = campiBande(Tabella::PotereFonoisolante);
    // Each band is read on its own, so a Null in one leaves the others usable.
    for (int k = 0; k < models::kBandCount; ++k)
        e.R[static_cast<std::size_t>(k)] = numeroCampo(rs, bande[k]);
    return out;
}

} // namespace vorn::teorico
