#pragma once
// The database of calculated elements (Database_teorico): its three tables and
// their fields, the record a save writes, the save with its duplicate check,
// and the reading of a stored airborne element by name.
//
// Every database failure throws dao::DaoError; the callers report it.

#include "vorn/teorico/descrizioni.h"

#include "vorn/models/spectrum.h"
#include "vorn/rules/message_table.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>
#include <utility>
#include <vector>

namespace vorn::teorico {

enum class Tabella { PotereFonoisolante, LivelloCalpestio, DRw };

[[nodiscard]] QString nomeTabella(Tabella t);
// "R - 50Hz (dB)" .. "R - 5000Hz (dB)" ("Ln - " for Livello_calpestio).
[[nodiscard]] QStringList campiBande(Tabella t);
// The base element's Rw of a DRw record. Nullable and optional: files made
// before it are read and written without it.
inline const QString kCampoRwBase = QStringLiteral("Rw parete base (dB)");

// The family of a calculation type: its table, the message of its default
// name and whether its names join the lists of stored elements.
struct Famiglia {
    Tabella tabella = Tabella::PotereFonoisolante;
    int messaggioNome = 223;   // default name: this message and " x"
    bool facciata = false;     // name, then a typed description
    bool rivestimento = false; // linings and ceilings: empty prompt
    bool inElenchi = true;
};
// Nothing for a type that cannot be stored (the empty one included).
[[nodiscard]] std::optional<Famiglia> famigliaDi(const QString& TipoCalcoloElemento);

// A name past 255 characters keeps its first 250 (a composite wall's also "...").
[[nodiscard]] QString limitaNome(const QString& nome, bool facciata);

// Everything the description of a family reads of the window.
struct IngressoDescrizione {
    QString TipoCalcoloElemento;
    TabellaClassica parete1, parete2, intercapedine;
    FogliaSEATesti sea1, sea2;
    IntercapedineSEATesti intercapedineSEA;
    int opzioneIntercapedine = -1; // Option2 set: 0, 1, 2; -1 none
    // Resilient rows of a floor: row-count text and material, count text, thickness.
    TabellaClassica resilienti;
    QString nomeBase; // text of Combo14
};
// The description stored for every family but the composite wall (typed).
[[nodiscard]] Esito<QString> componiDescrizione(const IngressoDescrizione& in, const rules::MessageTable& M);

// The result of the last accepted calculation, as the save reads it.
struct ValoriRisultato {
    double IndiceRw = 0, AdattamentoC = 0, AdattamentoCtr = 0;
    double FrequenzaCritica = 0, FattorePerditaInterno = 0;
    double AreaElemento = 0, MassaSuperficialeElemento = 0;
    double IndiceLnw = 0, AdattamentoCi = 0, IndiceDeltaRw = 0;
    models::Spectrum21 SpettroRisultato{}; // 0 marks a band without value
    models::Spectrum21 SpettroDeltaR{};
    QString Text3, Text4;               // total thickness and mass as shown
    std::optional<double> IndiceRwBase; // Rw of the base element of a lining or ceiling, dB; nothing: none
    double SpessoreRivestimento = 0, MassaRivestimento = 0; // the lining or ceiling layers
};

// Fields of one record, in the order they are written.
using Campi = std::vector<std::pair<QString, QVariant>>;

// The record of a family; an error names a shown text that is no number.
[[nodiscard]] std::expected<Campi, QString> campiRecord(const Famiglia& f, const QString& descrizione,
                                                        const QString& nome, const ValoriRisultato& v);

enum class EsitoSalvataggio { Salvato, NomeEsistente };

// Opens the file and the table once: a missing file or table throws before
// the user is asked for a name.
void verificaTabella(const QString& percorso, Tabella t);
// Adds the record unless its table already holds the name (compared without
// regard to case). A field the table lacks is written only if it is kCampoRwBase,
// which older files do without.
[[nodiscard]] EsitoSalvataggio salvaRecord(const QString& percorso, Tabella t, const Campi& campi);

// A stored airborne element; a Null field is an absent value.
struct ElementoMemorizzato {
    QString nome;
    std::optional<QString> descrizione;
    std::optional<double> Rw, area, C, Ctr, spessore, massa;
    std::array<std::optional<double>, models::kBandCount> R{};
};

struct Lettura {
    enum class Stato { Trovato, NonTrovato, TabellaVuota } stato = Stato::NonTrovato;
    ElementoMemorizzato elemento;
};
// Seeks `nome` in Potere_fonoisolante (without regard to case).
[[nodiscard]] Lettura leggiElemento(const QString& percorso, const QString& nome);

} // namespace vorn::teorico
