/*
 * Decides whether a value read from a table can be used as the quantity its field stands for.
 * storedQuantity turns a field name into a kind of quantity, isDamaged checks the value against
 * that kind's range, and firstDamaged runs this over a record and builds the error through
 * damagedValue. Fields without a known kind are never reported.
 */
#include "platform/dao/stored_values.h"

#include "platform/runtime/numbers.h"

#include <QtCore/QRegularExpression>

namespace dao {

using runtime::Quantity;

// Fixed names are compared first, then the frequency band pattern. Both are exact, case and spaces
// included, so a renamed column silently loses its check until the table here is changed too.
std::optional<Quantity> storedQuantity(const QString& field) {
    struct Campo {
        const char* nome;
        Quantity q;
    };
    static const Campo kCampi[] = {
        {"m' (kg/m²)", Quantity::SurfaceMass},
        {"s (mm)", Quantity::ElementThickness},
        {"Area (m²)", Quantity::Area},
        {"V ricevente (m³)", Quantity::Volume},
        {"V emittente (m³)", Quantity::Volume},
        {"fc (Hz)", Quantity::CriticalFrequency},
        {"f0 (Hz)", Quantity::ResonanceFrequency},
        {"Eta int", Quantity::LossFactor},
        {"Fattore di perdita interna", Quantity::LossFactor},
        {"Densità (kg/m³)", Quantity::Density},
        {"Modulo di Young E (GPa)", Quantity::YoungModulus},
        {"Rapporto di Poisson", Quantity::PoissonRatio},
        {"s' (MN/m³)", Quantity::DynamicStiffness},
        {"Rw (dB)", Quantity::SoundReduction},
        {"Lnw (dB)", Quantity::SoundReduction},
        {"Dnew (dB)", Quantity::SoundReduction},
        {"Rw parete base (dB)", Quantity::SoundReduction},
        {"DRw (dB)", Quantity::Improvement},
        {"DLnw (dB)", Quantity::Improvement},
        {"C (dB)", Quantity::Term},
        {"Ctr (dB)", Quantity::Term},
        {"Ci (dB)", Quantity::Term},
        {"Ci 50_5000 (dB)", Quantity::Term},
        {"Ci 50-3150 (dB)", Quantity::Term},
    };
    for (const Campo& c : kCampi)
        if (field == QString::fromUtf8(c.nome))
            return c.q;
    // The bands: "R - 125Hz (dB)", "Ln - ", "Dn - " as stored levels, "DRi - ", "DLn - " as improvements.
    static const QRegularExpression kBanda(QStringLiteral("^(R|Ln|Dn|DRi|DLn) - \\d+Hz \\(dB\\)$"));
    // The prefix decides the kind. "DRi - 125Hz (dB)" captures "DRi", which starts with D and is
    // not "Dn", so it is an improvement; "Dn", "R" and "Ln" are levels.
    const auto m = kBanda.match(field);
    if (m.hasMatch())
        return m.captured(1).startsWith(u'D') && m.captured(1) != QLatin1String("Dn")
                   ? Quantity::Improvement
                   : Quantity::SoundReduction;
    return std::nullopt;
}

// The tests run from harmless to damaged: unknown field, Null and blank text return false before
// any conversion is tried, because a failed conversion counts as damage.
bool isDamaged(const QString& field, const QVariant& value) {
    const auto q = storedQuantity(field);
    if (!q || value.isNull())
        return false;
    double v = 0;
    if (value.typeId() == QMetaType::QString) {
        const QString testo = value.toString().trimmed();
        if (testo.isEmpty())
            return false;
        // A stored text reads as a number in either notation, as the tables were filled.
        const auto n = runtime::parseNumber(testo.toStdString());
        if (!n)
            return true;
        v = *n;
    } else {
        bool ok = false;
        v = value.toDouble(&ok);
        if (!ok)
            return true;
    }
    return !runtime::isInRange(*q, v, true);
}

DaoError damagedValue(const QString& file, const QString& table, const QString& record, const QString& field,
                      const QVariant& value) {
    // The list at the end follows the placeholders of Reason::Damaged: record, field, value. The
    // three-argument arg() substitutes in one pass, so a "%1" inside a stored text is not replaced
    // in turn.
    const QString testo = value.toString();
    return {file,
            table,
            Reason::Damaged,
            QStringLiteral("record \"%1\": the field \"%2\" holds \"%3\", a value it cannot have: the stored "
                           "value is damaged")
                .arg(record, field, testo),
            {record, field, testo}};
}

std::optional<DaoError> firstDamaged(const QString& file, const QString& table, const QString& record,
                                     const QStringList& fields, const QVariantList& values) {
    // Names and values are paired by position, so both lists must come from the same read. The
    // loop ends with the shorter list, and surplus entries go unchecked.
    for (qsizetype i = 0; i < fields.size() && i < values.size(); ++i)
        if (isDamaged(fields[i], values[i]))
            return damagedValue(file, table, record, fields[i], values[i]);
    return std::nullopt;
}

} // namespace dao
