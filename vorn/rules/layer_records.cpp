#include "vorn/rules/layer_records.h"

#include "vorn/rules/numbers.h"

namespace vorn::rules {

std::optional<double> numberField(const DbRecord& r, const QString& column) {
    auto it = r.find(column);
    if (it == r.end() || it->second.isNull())
        return std::nullopt;
    const QVariant& v = it->second;
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong)
        return v.toDouble();
    if (const auto n = runtime::parseNumber(v.toString().trimmed().toStdString()))
        return *n;
    return std::nullopt;
}

std::optional<QString> textField(const DbRecord& r, const QString& column) {
    auto it = r.find(column);
    if (it == r.end() || it->second.isNull())
        return std::nullopt;
    return it->second.toString();
}

std::optional<bool> boolField(const DbRecord& r, const QString& column) {
    auto it = r.find(column);
    if (it == r.end() || it->second.isNull())
        return std::nullopt;
    const QVariant& v = it->second;
    if (v.typeId() == QMetaType::QString) {
        const QString s = v.toString().trimmed().toLower();
        if (s == u"true" || s == u"si" || s == u"sì" || s == u"yes" || s == u"-1" || s == u"1")
            return true;
        if (s == u"false" || s == u"no" || s == u"0")
            return false;
        return std::nullopt;
    }
    return v.toLongLong() != 0;
}

namespace {
void copy(double& field, const DbRecord& r, const QString& c) {
    if (auto v = numberField(r, c))
        field = *v;
}
void copy(QString& field, const DbRecord& r, const QString& c) {
    if (auto v = textField(r, c))
        field = *v;
}

// The structural fields that every layer taken from Modulo_A1 carries.
template <typename Strato> void copyStructural(Strato& s, const DbRecord& r) {
    copy(s.NomeMateriale, r, col::Materiale);
    copy(s.Descrizione, r, col::DescrizioneMateriale);
    copy(s.Spessore, r, col::Spessore);
    copy(s.Densita, r, col::Densita);
    copy(s.ModuloYoung, r, col::ModuloYoung);
    copy(s.FrequenzaCoincidenza, r, col::FrequenzaCoincidenza);
    copy(s.FattorePerdita, r, col::FattorePerdita);
    copy(s.Poisson, r, col::Poisson);
    copy(s.MassaSuperficiale, r, col::MassaSuperficiale);
    copy(s.ConduttanzaC, r, col::ConduttanzaC);
}
} // namespace

StratoMateriale toStratoMateriale(const DbRecord& r) {
    StratoMateriale s;
    copyStructural(s, r);
    copy(s.Lambda, r, col::Lambda);
    copy(s.SigmaA, r, col::SigmaA);
    copy(s.SigmaU, r, col::SigmaU);
    copy(s.ResistenzaTermica, r, col::ResistenzaTermica);
    return s;
}

StratoSEA toStratoSEA(const DbRecord& r) {
    StratoSEA s;
    copyStructural(s, r);
    return s;
}

StratoFibroso toStratoFibroso(const DbRecord& r, const StratoFibroso& previous) {
    StratoFibroso s;
    s.ModuloYoung = previous.ModuloYoung;
    s.FattorePerdita = previous.FattorePerdita;
    s.Poisson = previous.Poisson;
    s.ResistivitaFlusso = previous.ResistivitaFlusso;
    copy(s.NomeMateriale, r, col::Materiale);
    copy(s.Descrizione, r, col::Descrizione);
    copy(s.Spessore, r, col::Spessore);
    copy(s.Densita, r, col::Densita);
    const auto fono = boolField(r, col::Fonoassorbente);
    if (fono)
        s.Fonoassorbente = *fono;
    if (fono && !*fono) {
        s.ModuloYoung = s.FattorePerdita = s.Poisson = 0; // the group read starts empty
        copy(s.ModuloYoung, r, col::ModuloYoung);
        copy(s.FattorePerdita, r, col::FattorePerdita);
        copy(s.Poisson, r, col::Poisson);
    } else if (fono && *fono) {
        s.ResistivitaFlusso = 0;
        copy(s.ResistivitaFlusso, r, col::ResistivitaFlusso);
    }
    return s;
}

StratoFibrosoSEA toStratoFibrosoSEA(const DbRecord& r) {
    StratoFibrosoSEA s;
    copy(s.NomeMateriale, r, col::Materiale);
    copy(s.Descrizione, r, col::Descrizione);
    copy(s.Spessore, r, col::Spessore);
    copy(s.ModuloYoung, r, col::ModuloYoung);
    copy(s.FattorePerdita, r, col::FattorePerdita);
    copy(s.Poisson, r, col::Poisson);
    copy(s.Densita, r, col::Densita);
    copy(s.ResistivitaFlusso, r, col::ResistivitaFlusso);
    for (int k = 0; k < 19; ++k) {
        const auto v = numberField(r, QStringLiteral("Alfa%1").arg(k));
        s.Assorbimento[static_cast<std::size_t>(k)] = v ? static_cast<float>(*v) : -1.0f;
    }
    return s;
}

StratoResiliente toStratoResiliente(const DbRecord& r) {
    StratoResiliente s;
    copy(s.NomeMateriale, r, col::Materiale);
    copy(s.Descrizione, r, col::DescrizioneMateriale);
    copy(s.Spessore, r, col::Spessore);
    copy(s.Densita, r, col::Densita);
    copy(s.RigidezzaDinamica, r, col::RigidezzaDinamica);
    copy(s.DeltaLnw, r, col::DeltaLnw);
    copy(s.FrequenzaRisonanza, r, col::FrequenzaRisonanza);
    return s;
}

} // namespace vorn::rules
