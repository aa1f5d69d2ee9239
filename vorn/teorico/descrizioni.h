#pragma once
// Description texts of a stored element, composed from its layers as the user
// entered them: one function per layer table, on plain values read from the
// window (or given by the build tool of the shipped elements).

#include <QString>

#include <array>
#include <expected>
#include <vector>

namespace vorn::teorico {

// A count or number text that cannot be read: the save stops and says why.
struct ErroreDescrizione {
    QString testo; // the text that could not be read
};
template <class T> using Esito = std::expected<T, ErroreDescrizione>;

// One row of a classic layer table: material shown, count text, thickness (mm).
struct RigaClassica {
    QString materiale;
    QString conteggio;
    double spessore = 0;
};

// A classic layer table: the text of its row-count combo and its rows.
struct TabellaClassica {
    QString righe;
    std::vector<RigaClassica> voci;
};

// An SEA leaf: layer-count text, three layers and six damping layers.
struct FogliaSEATesti {
    QString strati;
    std::array<QString, 3> materiale{};
    std::array<double, 3> spessore{};
    std::array<bool, 6> smorzante{}; // ticked (value 1)
    std::array<QString, 6> materialeSmorzante{};
    std::array<double, 6> spessoreSmorzante{};
};

// A row of the SEA cavity: shown, material, thickness box text, record thickness.
struct RigaIntercapedineSEA {
    bool visibile = false;
    QString materiale;
    QString spessoreTesto;
    double spessore = 0;
};

struct IntercapedineSEATesti {
    int tipo = -1;      // list index of the cavity kind, -1 with none
    QString profondita; // depth text, mm
    std::array<RigaIntercapedineSEA, 3> fibra{};
    std::array<RigaIntercapedineSEA, 2> massa{};
    std::array<RigaIntercapedineSEA, 2> smorzante{}; // `visibile` is the tick
};

// Damping index of a position of an SEA leaf (2,3,5,6,8 -> 1..5; else 0).
[[nodiscard]] int MapCheckSmorzanteSea(int position);

// The layer list of a classic table (leaf 1, leaf 2 or the cavity fill).
// m217 is the label written before every thickness.
[[nodiscard]] Esito<QString> descrizioneClassica(const TabellaClassica& t, const QString& m217);
// The layer list of an SEA leaf with its ticked damping layers.
[[nodiscard]] Esito<QString> descrizioneFogliaSEA(const FogliaSEATesti& f, const QString& m217);
// The SEA cavity text; the air gap first for linings and ceilings (AriaInTesta).
[[nodiscard]] Esito<QString> descrizioneIntercapedineSEA(const IntercapedineSEATesti& c, bool AriaInTesta,
                                                         const QString& m217, const QString& m220);

} // namespace vorn::teorico
