#include "vorn/rules/reference_records.h"
#include "righe/vorn.h"

#include "vorn/rules/numbers.h"
#include "vorn/rules/stored_results.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace vorn::rules {

namespace {

const QString kPersonal = QStringLiteral("Database_sperimentale");
const QString kCalculated = QStringLiteral("Database_teorico");

QString s(const char* text) {
    return QString::fromUtf8(text);
}

TreeChild table(const QString& text, const QString& database, const char* tableName) {
    return {text, {QString(), database, s(tableName)}};
}

// One child per database file of a category folder, in listing order.
TreeRoot collection(const QString& key, const QString& text, const char* folder, const FolderLister& list) {
    TreeRoot root{key, text, {}};
    const QString f = s(folder);
    if (list)
        for (const QString& name : list(f))
            root.children.push_back({name, {f, name, name}});
    return root;
}

// A field's value as a number: Null, a missing field and a text that is no number give nothing.
std::optional<double> number(const services::DbRecord& r, const QString& field) {
    const auto it = r.find(field);
    if (it == r.end() || it->second.isNull())
        return std::nullopt;
    const QVariant& v = it->second;
    if (v.typeId() == QMetaType::QString) {
        if (const auto n = runtime::parseNumber(v.toString().trimmed().toStdString()))
            return *n;
        return std::nullopt;
    }
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok ? std::optional<double>(d) : std::nullopt;
}

std::optional<QString> present(const services::DbRecord& r, const QString& field) {
    const auto it = r.find(field);
    if (it == r.end() || it->second.isNull())
        return std::nullopt;
    return fieldText(r, field);
}

QString keywordOf(const services::DbRecord& r, bool& isNull) {
    const auto it = r.find(QStringLiteral("Parola chiave"));
    isNull = it == r.end() || it->second.isNull();
    return isNull ? QString() : it->second.toString();
}

} // namespace

QString choicePath(const QString& percorsoDatabases, const DatabaseChoice& c) {
    QString path = percorsoDatabases + QStringLiteral("/Database/");
    if (!c.folder.isEmpty())
        path += c.folder + u'/';
    return path + c.database + QStringLiteral(".db");
}

QStringList databasesInFolder(const QString& percorsoDatabases, const QString& folder) {
    const QDir dir(percorsoDatabases + QStringLiteral("/Database/") + folder);
    QStringList names;
    for (const QFileInfo& f : dir.entryInfoList({QStringLiteral("*.db")}, QDir::Files, QDir::Name))
        names << f.completeBaseName();
    return names;
}

QStringList sortedIgnoringCase(QStringList items) {
    std::stable_sort(items.begin(), items.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    return items;
}

Form9Purpose form9Purpose(const QString& modo) {
    if (modo == u"infissi")
        return Form9Purpose::Component;
    if (modo == u"parte opaca")
        return Form9Purpose::BaseElement;
    if (modo == u"dati_Lnw")
        return Form9Purpose::BrowseLnw;
    return Form9Purpose::BrowseRw;
}

bool isPickPurpose(Form9Purpose p) {
    return p == Form9Purpose::BaseElement || p == Form9Purpose::Component;
}

std::vector<TreeRoot> form9Tree(Form9Purpose p, const MessageTable& m, const FolderLister& list) {
    std::vector<TreeRoot> tree;
    if (p == Form9Purpose::BrowseLnw) {
        // Floors: the impact data of the personal database and its collections.
        tree.push_back({QStringLiteral("personalizzato"),
                        m(riga::kDatiPersonalizzati),
                        {table(QStringLiteral("Lnw"), kPersonal, "Lnw_laboratorio")}});
        tree.push_back(collection(QStringLiteral("Lnw"), m(riga::kPartizioniOrizzontali),
                                  "Partizioni orizzontali (Lnw)", list));
        return tree;
    }
    TreeRoot personal{QStringLiteral("personalizzato"),
                      m(riga::kDatiPersonalizzati),
                      {table(QStringLiteral("Rw"), kPersonal, "Rw_laboratorio")}};
    if (p == Form9Purpose::Component) {
        personal.children.push_back(table(m(riga::kComponente), kPersonal, "Infissi"));
        personal.children.push_back(table(m(riga::kPiccoliElementi), kPersonal, "Dnew_laboratorio"));
    }
    tree.push_back(std::move(personal));
    tree.push_back(
        collection(QStringLiteral("Rw"), m(riga::kPartizioniVerticali), "Partizioni verticali (Rw)", list));
    if (p == Form9Purpose::Component) {
        tree.push_back(collection(QStringLiteral("Infissi"), m(riga::kInfissi), "Infissi", list));
        tree.push_back(collection(QStringLiteral("Piccoli elementi"), m(riga::kPiccoliElementi2),
                                  "Piccoli elementi (Dnew)", list));
    }
    return tree;
}

RecordKind recordKind(const DatabaseChoice& c) {
    if (c.table == u"Dnew_laboratorio" || c.folder == u"Piccoli elementi (Dnew)")
        return RecordKind::SmallElement;
    if (c.table == u"Lnw_laboratorio" || c.folder == u"Partizioni orizzontali (Lnw)")
        return RecordKind::Floor;
    return RecordKind::Wall;
}

bool isAirborneType(kinds::TipoCalcolo t) {
    return kinds::pareteAerea(t) || t == kinds::TipoCalcolo::Facciata || kinds::rivestimento(t);
}

bool isLiningType(kinds::TipoCalcolo t) {
    return kinds::rivestimento(t);
}

ComparisonTrees comparisonTrees(const QString& chiave, const MessageTable& m, const FolderLister& list) {
    const auto tipo = kinds::tipoCalcolo(chiave);
    ComparisonTrees t;
    const QString personal = QStringLiteral("personalizzato");
    const QString calculated = QStringLiteral("teorico");
    if (isAirborneType(tipo)) {
        t.laboratory.push_back({personal,
                                m(riga::kDatiPersonalizzati),
                                {table(m(riga::kRw), kPersonal, "Rw_laboratorio"),
                                 table(m(riga::kComponente), kPersonal, "Infissi")}});
        t.laboratory.push_back({calculated,
                                m(riga::kRisultatiCalcolati),
                                {table(m(riga::kRw), kCalculated, "Potere_fonoisolante")}});
        t.laboratory.push_back(collection(QStringLiteral("Rw"), m(riga::kPartizioniVerticali),
                                          "Partizioni verticali (Rw)", list));
        t.laboratory.push_back(collection(m(riga::kComponente), m(riga::kInfissi), "Infissi", list));
        t.inSitu.push_back({personal,
                            m(riga::kDatiPersonalizzati),
                            {table(QStringLiteral("R'w"), kPersonal, "Rw_in_opera")}});
        t.inSitu.push_back(
            collection(QStringLiteral("R'w"), m(riga::kDatiOperaRw), "Dati in opera_Rw", list));
    } else if (tipo == kinds::TipoCalcolo::Calpestio) {
        t.laboratory.push_back({personal,
                                m(riga::kDatiPersonalizzati),
                                {table(QStringLiteral("Lnw"), kPersonal, "Lnw_laboratorio"),
                                 table(QStringLiteral("DLw"), kPersonal, "DLw_laboratorio")}});
        t.laboratory.push_back({calculated,
                                m(riga::kRisultatiCalcolati),
                                {table(QStringLiteral("Lnw"), kCalculated, "Livello_calpestio")}});
        t.laboratory.push_back(collection(QStringLiteral("Lnw"), m(riga::kPartizioniOrizzontali),
                                          "Partizioni orizzontali (Lnw)", list));
        t.laboratory.push_back(collection(QStringLiteral("DLw"), m(riga::kStratiAggiuntiviOrizzontali),
                                          "Strati aggiuntivi orizzontali (DLw)", list));
        t.inSitu.push_back({personal,
                            m(riga::kDatiPersonalizzati),
                            {table(QStringLiteral("L'nw"), kPersonal, "Lnw_in_opera")}});
        t.inSitu.push_back(
            collection(QStringLiteral("L'nw"), m(riga::kDatiOperaLnw), "Dati in opera_Lnw", list));
    }
    return t;
}

RecordList recordList(const services::DbTable& t, const QString& catchAll) {
    RecordList out;
    if (!t.rows.empty())
        out.firstDescription = fieldText(t.rows.front(), QStringLiteral("Descrizione"));
    for (const auto& r : t.rows)
        if (const auto name = present(r, QStringLiteral("Nome")))
            out.names << *name;
    out.keywords << catchAll;
    if (!t.columns.contains(QStringLiteral("Parola chiave")))
        return out;
    for (const auto& r : t.rows) {
        bool isNull = false;
        const QString k = keywordOf(r, isNull);
        if (!isNull && !out.keywords.contains(k))
            out.keywords << k;
    }
    return out;
}

QStringList filterNames(const services::DbTable& t, const QString& keyword, const QString& catchAll) {
    QStringList names;
    for (const auto& r : t.rows) {
        const auto name = present(r, QStringLiteral("Nome"));
        if (!name)
            continue;
        bool isNull = false;
        const QString k = keywordOf(r, isNull);
        if (keyword == catchAll || (!isNull && k == keyword))
            names << *name;
    }
    return names;
}

const services::DbRecord* findRecord(const services::DbTable& t, const QString& name) {
    for (const auto& r : t.rows)
        if (const auto n = present(r, QStringLiteral("Nome")); n && *n == name)
            return &r;
    return t.seek(QStringLiteral("Nome"), name);
}

RecordView recordView(const services::DbRecord& r, RecordKind kind) {
    RecordView v;
    v.description = fieldText(r, QStringLiteral("Descrizione"));
    QString prefix, bandPrefix, ratingField, line;
    switch (kind) {
    case RecordKind::SmallElement:
        prefix = QStringLiteral("Dnew(C,Ctr)= ");
        ratingField = QStringLiteral("Dnew (dB)");
        bandPrefix = QStringLiteral("Dn");
        v.bandCaption = QStringLiteral("Dn [dB]");
        break;
    case RecordKind::Floor:
        prefix = QStringLiteral("Lnw(Ci)= ");
        ratingField = QStringLiteral("Lnw (dB)");
        bandPrefix = QStringLiteral("Ln");
        v.bandCaption = QStringLiteral("Ln [dB]");
        break;
    case RecordKind::Wall:
        prefix = QStringLiteral("Rw(C,Ctr)= ");
        ratingField = QStringLiteral("Rw (dB)");
        bandPrefix = QStringLiteral("R");
        v.bandCaption = QStringLiteral("Ri [dB]");
        break;
    }
    v.rating = present(r, ratingField);
    if (kind == RecordKind::Floor) {
        v.ratingLine = prefix + fieldText(r, ratingField) + u'(' + fieldText(r, QStringLiteral("Ci (dB)")) +
                       QStringLiteral(") dB");
    } else {
        v.c = present(r, QStringLiteral("C (dB)"));
        v.ctr = present(r, QStringLiteral("Ctr (dB)"));
        v.ratingLine = prefix + fieldText(r, ratingField) + u'(' + v.c.value_or(QString()) +
                       QStringLiteral(", ") + v.ctr.value_or(QString()) + QStringLiteral(") dB");
    }
    if (kind == RecordKind::SmallElement)
        v.area = QStringLiteral("0");
    else
        v.area = present(r, QStringLiteral("Area (m²)"));
    for (int i = 0; i < models::kBandCount; ++i) {
        const QString f = bandField(bandPrefix, i);
        v.bands[i] = number(r, f).value_or(0);
        // A Null band shows as 0, as it is kept.
        v.bandTexts[static_cast<std::size_t>(i)] = present(r, f).value_or(QStringLiteral("0"));
    }
    v.certificato = fieldText(r, QStringLiteral("Certificato"));
    v.dataProva = fieldText(r, QStringLiteral("Data Prova"));
    v.ente = fieldText(r, QStringLiteral("Ente di prova"));
    v.societa = fieldText(r, QStringLiteral("Società richiedente"));
    v.informazione = fieldText(r, QStringLiteral("Informazione addizionale"));
    v.immagine = fieldText(r, QStringLiteral("Immagine"));
    v.showsMassAndArea = kind != RecordKind::SmallElement;
    if (v.showsMassAndArea) {
        const auto m = number(r, QStringLiteral("m' (kg/m²)"));
        v.massText = m ? fieldText(r, QStringLiteral("m' (kg/m²)")) : QStringLiteral("-");
        v.massa = m.value_or(0);
        v.areaText = fieldText(r, QStringLiteral("Area (m²)"));
    }
    v.thicknessText = fieldText(r, QStringLiteral("s (mm)"));
    v.thickness = number(r, QStringLiteral("s (mm)"));
    return v;
}

ComponentPick componentPick(RecordKind kind, const std::optional<QString>& area) {
    if (kind == RecordKind::SmallElement)
        return {QStringLiteral("-"),      false, false, false, QStringLiteral("Dnew (dB)"),
                QStringLiteral("Dn [dB]")};
    return {area.value_or(QString()), true, true, true, QStringLiteral("Rw (dB)"), QStringLiteral("Ri [dB]")};
}

ComparisonCase comparisonCase(const QString& chiave, bool laboratory, const DatabaseChoice& c) {
    const auto tipo = kinds::tipoCalcolo(chiave);
    if (isAirborneType(tipo))
        return ComparisonCase::Airborne;
    if (tipo != kinds::TipoCalcolo::Calpestio)
        return ComparisonCase::None;
    if (laboratory && (c.table == u"DLw_laboratorio" || c.folder == u"Strati aggiuntivi orizzontali (DLw)"))
        return ComparisonCase::Covering;
    return ComparisonCase::Impact;
}

std::optional<ComparisonRecord> comparisonRecord(const services::DbRecord& r, ComparisonCase cc,
                                                 const models::Spectrum21& risultato,
                                                 const models::Spectrum21& deltaL) {
    QString prefix, field, bandPrefix;
    switch (cc) {
    case ComparisonCase::None:
        return std::nullopt;
    case ComparisonCase::Airborne:
        prefix = QStringLiteral("Rw= ");
        field = QStringLiteral("Rw (dB)");
        bandPrefix = QStringLiteral("R");
        break;
    case ComparisonCase::Impact:
        prefix = QStringLiteral("Lnw= ");
        field = QStringLiteral("Lnw (dB)");
        bandPrefix = QStringLiteral("Ln");
        break;
    case ComparisonCase::Covering:
        prefix = QStringLiteral("DLnw= ");
        field = QStringLiteral("DLnw (dB)");
        bandPrefix = QStringLiteral("DLn");
        break;
    }
    ComparisonRecord out;
    out.description = fieldText(r, QStringLiteral("Descrizione"));
    out.caption = prefix + fieldText(r, field) + QStringLiteral("dB");
    for (int i = 0; i < models::kBandCount; ++i) {
        const auto v = number(r, bandField(bandPrefix, i));
        if (cc == ComparisonCase::Covering)
            // The floor without its screed's improvement, with the covering's instead.
            out.bands[i] = v && *v != 0 ? risultato[i] + deltaL[i] - *v : 0;
        else
            out.bands[i] = v.value_or(0);
    }
    return out;
}

} // namespace vorn::rules
