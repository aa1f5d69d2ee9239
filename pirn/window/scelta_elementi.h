#pragma once
// What a pick in one of Pirn's element pickers does to the calculation state,
// kept apart from the windows so that each case can be checked on its own:
// the grid cell that opens a picker, the junction types, the structure kinds
// and their database tree, the record shown, the store of a structure or
// layer and the store of a window into a facade opening.

#include "pirn/engine/stato_calcolo.h"
#include "platform/dao/messages.h"

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace pirn::window {

inline const QString kSenza = QStringLiteral("senza");

// ---- Opening a picker from a cell of the element grid -------------------

struct AperturaCella {
    enum class Picker { Nessuno, Struttura, Giunti };
    Picker picker = Picker::Nessuno;
    // Structure cells set the kind of choice even where they open nothing.
    std::optional<engine::Selezione> tipoSelezione;
    bool elementoVerticale = false;
    int rigaCaption = 0;  // message row of the caption, when captionFissa is empty
    QString captionFissa; // fixed caption (floor elements of superposed rooms)
    QString tag;          // element caption read by the store, or "Giunto fk"
    // Check1 "parete ric = parete emitt": shown, and ticked.
    bool mostraStessaParete = false;
    bool stessaParete = true;
    bool etichetteImpatto = false; // labels "Lnw", "Ci", "C50-5000"
    QString chiaveGiunto;          // "f1" .. "f4" for a junction cell
};

// The picker that a double click on (colonna, riga) opens; rows counted from 1
// as the grid's first data row, columns from 0 as the grid's label column.
[[nodiscard]] AperturaCella ApriCella(engine::Modo modo, int tipologia, int colonna, int riga);

// ---- Junction types ------------------------------------------------------

inline constexpr int kTipiGiunto = 24;
inline constexpr int kTipiGiuntoFacciata = 8;

// The type is the picture's position: Image1(i) is type i + 1.
[[nodiscard]] constexpr int TipoGiuntoDaIndice(int indice) {
    return indice + 1;
}
// Message row describing a type: 152 + n between rooms and for impact, 176 + n
// for the facade; 0 for a type the sheet does not have.
[[nodiscard]] int RigaDescrizioneGiunto(bool facciata, int tipo);
// "f1".."f4" -> 0..3; -1 otherwise (exact comparison).
[[nodiscard]] int IndiceGiunto(const QString& chiave);
// "Giunto f3" -> "f3"; "" for any other tag.
[[nodiscard]] QString ChiaveDaTagGiunto(const QString& tag);

// The pictures of a sheet: folder below "immagine" and the ending of each name.
struct ImmaginiGiunti {
    bool facciata = false;
    int numero = kTipiGiunto;
    QString cartella;
    QString suffisso;
};
[[nodiscard]] ImmaginiGiunti ImmaginiDelGiunto(engine::Modo modo, int tipologia, const QString& chiave);
// "Giunti/g7_2.jpg": the picture of position n (1-based) below "immagine".
[[nodiscard]] QString FileImmagineGiunto(const ImmaginiGiunti& immagini, int n);

// Writes type `tipo` of junction `chiave` with its description into
// TabellaGiunti; false (nothing written) for an unknown key or a type out of
// the sheet's range.
bool ApplicaTipoGiunto(engine::StatoCalcolo& s, const QString& chiave, int tipo, bool facciata,
                       const QString& descrizione);

// ---- Structure kinds and their databases ---------------------------------

enum class TipoStruttura { Rw, Lnw, DRw, DLw };

[[nodiscard]] TipoStruttura TipoDiScelta(engine::Selezione tipoSelezione, engine::Modo modo,
                                         bool elementoVerticale);
[[nodiscard]] QString TestoTipo(TipoStruttura t);
[[nodiscard]] bool TipoStrato(TipoStruttura t);
[[nodiscard]] bool TipoImpatto(TipoStruttura t);
// Collection folder below Databases/Database, and the message row of its root.
[[nodiscard]] QString CartellaCollezione(TipoStruttura t);
[[nodiscard]] int RigaRadiceCollezione(TipoStruttura t);
[[nodiscard]] QString TabellaSperimentale(TipoStruttura t);
// "" for "DLw": the database of calculated elements has no such table.
[[nodiscard]] QString TabellaTeorico(TipoStruttura t);
// Picture folder below "immagine" of the records of a kind.
[[nodiscard]] QString CartellaImmaginiTipo(TipoStruttura t);

// Roots of the trees, told apart by what they are, not by their caption.
enum class Radice { Personale, Collezione, Teorico, Infissi };

struct SelezioneDatabase {
    QString CartellaCategoria; // "\" or "\<collection folder>\"
    QString NomeDatabase;
    QString NomeTabella;
};
// The structure picker's node: root and child text (the child is the kind, or
// a collection's name).
[[nodiscard]] SelezioneDatabase SelezioneStruttura(Radice radice, TipoStruttura t, const QString& figlio);
// The window picker's node.
[[nodiscard]] SelezioneDatabase SelezioneInfissi(Radice radice, const QString& figlio);

// File of the chosen database below the databases folder ("" when the name
// or the folder is not a bare name: nothing outside the element folder).
[[nodiscard]] QString PercorsoDatabaseScelto(const QString& percorsoDatabases, const SelezioneDatabase& sel);
// Names (without extension) of the collection databases of a folder, in
// name order; an empty list for a missing folder.
[[nodiscard]] QStringList ElencoCollezioni(const QString& percorsoDatabases, const QString& cartella);
// The bare file name of a stored picture name ("a\b.jpg" -> "b.jpg").
[[nodiscard]] QString NomeImmagineNudo(const QString& nome);

// ---- The record shown ----------------------------------------------------

// Reads a field of the current record; Null for a missing field.
using LeggiCampo = std::function<QVariant(const QString&)>;

struct VistaStruttura {
    QString Rw, C, Ctr, m1, d, fattorePerdita, frequenzaCritica, info;
    std::array<QString, engine::kBande> bande{};
    // Picture below "immagine" ("senza.jpg" for none); empty: no picture.
    QString immagine;
    // The view leaves the loss factor and the critical frequency (a layer) and C (an impact layer) alone.
    bool tieniPerditaEFrequenza = false;
    bool tieniC = false;
};

// Band field names: prefix + centre frequency + "Hz (dB)".
[[nodiscard]] QString CampoBanda(const QString& prefisso, int banda);

// Base structure, airborne or impact data.
[[nodiscard]] VistaStruttura VistaBase(const LeggiCampo& campo, bool impatto);
// Additional layer of kind "DRw" or "DLw"; `teorico` for the database of
// calculated elements; `verticale` for an element that is a wall.
[[nodiscard]] VistaStruttura VistaStrato(const LeggiCampo& campo, TipoStruttura t, bool verticale,
                                         bool teorico);
// The entry "senza" of the layer list.
[[nodiscard]] VistaStruttura VistaSenza();
// Description on one line: every CR LF pair one blank.
[[nodiscard]] QString UnaRiga(const QString& testo);

// The spectrum a box row shows, as the graph reads it (an empty box is 0).
[[nodiscard]] std::array<float, engine::kBande>
SpettroDaBox(const std::array<QString, engine::kBande>& bande);

// ---- Storing the chosen structure -----------------------------------------

struct ElementoScelto {
    QString chiave;    // "D", "F1".."F4", "f1".."f4", "d" or "dr"; "" unknown
    int elemento = -1; // index of Elementi
    int specchio = -1; // its twin on the other side of the junction
};
[[nodiscard]] ElementoScelto ElementoDaTag(const QString& tag, engine::Modo modo);

struct IngressoStruttura {
    QString tag;
    engine::Selezione tipoSelezione = engine::Selezione::Nessuna;
    engine::Modo modo = engine::Modo::Ambienti;
    bool stessaParete = true; // Check1: the receiving side takes the same choice
    QString nome, info, Rw, m1, d, fattorePerdita, frequenzaCritica;
    std::array<QString, engine::kBande> bande{};
};

struct EsitoStruttura {
    QString chiave; // row of the working table ("" : no row written)
    // One edit of the row per entry, in order.
    std::vector<std::map<QString, QVariant>> scritture;
};

// A box read as a number: the one parser; an empty box and the "-" of a
// missing value are no value (0), as is any text that is not a number.
[[nodiscard]] double NumeroBox(const QString& testo);

// Fills the calculation state and says what to write into the working row.
[[nodiscard]] EsitoStruttura SalvaStruttura(engine::StatoCalcolo& s, const IngressoStruttura& in);

// Seleziona: m' present and not negative, Rw present. Enter: both present.
[[nodiscard]] bool ValoriAccettabili(const QString& m1, const QString& Rw, bool controllaSegno);

// ---- Window picker ---------------------------------------------------------

// Class index of a stored air-permeability correction (any other value: 0).
[[nodiscard]] int ClasseDaCorrezione(double correzione);

struct VistaInfisso {
    QString Rw, descrizione;
    std::array<QString, engine::kBande> bande{};
};
[[nodiscard]] VistaInfisso LeggiInfisso(const LeggiCampo& campo);

struct IngressoInfisso {
    int k = 0;
    bool nuovo = true;
    QString rw;   // Rwi
    QString area; // m²
    QString nome, descrizione;
    int classe = 0;
    std::array<QString, engine::kBande> bande{};
};

enum class EsitoInfisso { Salvato, RwMancante, RwNonNumero, TroppeAperture };

// The opening number of a new opening, or of the one being changed; nothing
// when no such opening can be filled (the 50 slots are taken, or out of range).
[[nodiscard]] std::optional<int> AperturaDaRiempire(const engine::StatoCalcolo& s, bool nuovo, int corrente);

// Ok of the window picker; nothing is written unless it returns Salvato.
[[nodiscard]] EsitoInfisso SalvaInfisso(engine::StatoCalcolo& s, const IngressoInfisso& in);

// ---- The graph of a picker -------------------------------------------------

struct GraficoScelta {
    float massimo = 1, minimo = 0;
    // (band, y) of every band with a value; y on the scale 0 (bottom) .. 90 (top).
    std::vector<std::pair<int, double>> punti;
};
// All 21 bands; a band of exactly 0 has no value.
[[nodiscard]] GraficoScelta CalcolaGraficoScelta(const std::array<float, engine::kBande>& spettro);

} // namespace pirn::window
