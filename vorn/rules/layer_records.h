#pragma once
// Layer records and layer sets of the element (one row per layer), and the
// mappers that copy a material-database record into a row.

#include "vorn/rules/db_table.h"

#include <QString>

#include <array>
#include <cstddef>

namespace vorn::rules {

using services::DbRecord;

// Structural layer (Modulo_A1).
struct StratoMateriale {
    QString NomeMateriale;
    QString Descrizione;
    double Spessore = 0;             // mm, one sheet
    double Densita = 0;              // kg/m3
    double ModuloYoung = 0;          // GPa
    double FrequenzaCoincidenza = 0; // Hz
    double FattorePerdita = 0;
    double Poisson = 0;
    double MassaSuperficiale = 0; // kg/m2
    double Lambda = 0;            // W/(m K)
    double ConduttanzaC = 0;      // W/(m2 K)
    double SigmaA = 0;
    double SigmaU = 0;
    double ResistenzaTermica = 0; // m2 K/W
};

// Layer of an SEA leaf, damping layer or SEA cavity layer (Modulo_A1).
struct StratoSEA {
    QString NomeMateriale;
    QString Descrizione;
    double Spessore = 0;
    double Densita = 0;
    double ModuloYoung = 0;
    double FrequenzaCoincidenza = 0;
    double FattorePerdita = 0;
    double Poisson = 0;
    double MassaSuperficiale = 0;
    double ConduttanzaC = 0;
};

// Fibrous or porous layer of a double-wall cavity (Modulo_A2).
struct StratoFibroso {
    QString NomeMateriale;
    QString Descrizione;
    double Spessore = 0;
    bool Fonoassorbente = false;
    double ModuloYoung = 0;
    double FattorePerdita = 0;
    double Poisson = 0;
    double Densita = 0;
    double ResistivitaFlusso = 0; // Pa s/m
    double Riservato = 0;         // read by the double-wall model; nothing fills it
};

// Fibrous layer of the SEA cavity (Modulo_A2).
struct StratoFibrosoSEA {
    QString NomeMateriale;
    QString Descrizione;
    double Spessore = 0;
    double ModuloYoung = 0;
    double FattorePerdita = 0;
    double Poisson = 0;
    double Densita = 0;
    double ResistivitaFlusso = 0;
    std::array<float, 19> Assorbimento{}; // -1 where the database holds no value
};

// Resilient layer under a floating screed (Modulo_A3).
struct StratoResiliente {
    QString NomeMateriale;
    QString Descrizione;
    double Spessore = 0;
    double Densita = 0;
    double RigidezzaDinamica = 0;  // MN/m3
    double DeltaLnw = 0;           // dB
    double FrequenzaRisonanza = 0; // Hz
};

// A fixed table of rows numbered from 1.
template <typename Record, std::size_t N> class LayerSet {
public:
    static constexpr int kRows = static_cast<int>(N);
    Record& row(int i) { return rows_.at(static_cast<std::size_t>(i - 1)); }
    const Record& row(int i) const { return rows_.at(static_cast<std::size_t>(i - 1)); }

private:
    std::array<Record, N> rows_{};
};

struct LayerSets {
    LayerSet<StratoMateriale, 10> StratiParete1;
    LayerSet<StratoMateriale, 10> StratiParete2;
    LayerSet<StratoResiliente, 10> StratiResilienti;
    LayerSet<StratoFibroso, 7> StratiIntercapedine;
    LayerSet<StratoSEA, 3> StratiSEA1;
    LayerSet<StratoSEA, 6> StratiSmorzantiSEA1;
    LayerSet<StratoSEA, 3> StratiSEA2;
    LayerSet<StratoSEA, 6> StratiSmorzantiSEA2;
    LayerSet<StratoFibrosoSEA, 3> StratiFibraIntercSEA;
    LayerSet<StratoSEA, 2> StratiMassaIntercSEA;
    LayerSet<StratoSEA, 2> StratiSmorzantiIntercSEA;
};

// Column names of the material tables.
namespace col {
inline const QString Materiale = QStringLiteral("Materiale");
inline const QString DescrizioneMateriale = QStringLiteral("Descrizione materiale");
inline const QString Descrizione = QStringLiteral("Descrizione");
inline const QString ParolaChiave = QStringLiteral("Parola chiave");
inline const QString Spessore = QStringLiteral("s (mm)");
inline const QString Densita = QStringLiteral("Densità (kg/m³)");
inline const QString ModuloYoung = QStringLiteral("Modulo di Young E (GPa)");
inline const QString FrequenzaCoincidenza = QStringLiteral("Frequenza di coincidenza fc (Hz)");
inline const QString FattorePerdita = QStringLiteral("Fattore di perdita interna");
inline const QString Poisson = QStringLiteral("Rapporto di Poisson");
inline const QString MassaSuperficiale = QStringLiteral("m' (kg/m²)");
inline const QString Lambda = QStringLiteral("Lambda (W/m K)");
inline const QString ConduttanzaC = QStringLiteral("C (W/m² K)");
inline const QString SigmaA = QStringLiteral("Sigma_a 10^12 (Kg/msPa)");
inline const QString SigmaU = QStringLiteral("Sigma_u 10^12 (Kg/msPa)");
inline const QString ResistenzaTermica = QStringLiteral("R (m² K/W)");
inline const QString Fonoassorbente = QStringLiteral("fonoassorbente");
inline const QString ResistivitaFlusso = QStringLiteral("Resistenza specifica al flusso Rs (Pa sec/m)");
inline const QString RigidezzaDinamica = QStringLiteral("s' (MN/m³)");
inline const QString DeltaLnw = QStringLiteral("Delta Ln,w (dB)");
inline const QString FrequenzaRisonanza = QStringLiteral("f0 (Hz)");
inline const QString Nome = QStringLiteral("Nome");
} // namespace col

// Field readers: a missing, Null or non-numeric field gives nothing.
[[nodiscard]] std::optional<double> numberField(const DbRecord& r, const QString& column);
[[nodiscard]] std::optional<QString> textField(const DbRecord& r, const QString& column);
[[nodiscard]] std::optional<bool> boolField(const DbRecord& r, const QString& column);

// Mappers. Each starts from an empty record, so a Null field of the new material
// stays absent (0 / empty) instead of keeping the previous material's value.
[[nodiscard]] StratoMateriale toStratoMateriale(const DbRecord& r);
[[nodiscard]] StratoSEA toStratoSEA(const DbRecord& r);
// Cavity fill: by "fonoassorbente", the mechanical group or the flow resistivity.
// The group of fields that "fonoassorbente" does not select (both groups when
// it is Null) keeps the values of `previous`, the row's earlier material.
[[nodiscard]] StratoFibroso toStratoFibroso(const DbRecord& r, const StratoFibroso& previous = {});
// SEA cavity fibre: every mechanical field and the 19 absorption bands.
[[nodiscard]] StratoFibrosoSEA toStratoFibrosoSEA(const DbRecord& r);
[[nodiscard]] StratoResiliente toStratoResiliente(const DbRecord& r);

} // namespace vorn::rules
