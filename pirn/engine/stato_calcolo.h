#pragma once
// The calculation state of Pirn: every value of one building calculation, as
// plain data shared by the main window, the pickers, the engine, the reports
// and the project files. A default-constructed state holds the values of the
// program start (numbers 0, texts empty, the fixed tables and labels set);
// a new calculation then gives it the values of a fresh project.
//
// Each element is one record (Elementi), in one order:
//   0 D, 1..4 F1..F4, 5..8 f1..f4, 9 d
// Tables indexed "1 To n" keep their first index; entry 0 is unused there.

#include "acoustics/spectrum.h"
#include "acoustics/tenuta_aria.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pirn::engine {

inline constexpr int kBande = acoustics::kBandCount; // bands 0..20, 50 Hz .. 5000 Hz
inline constexpr int kElementi = 10;                 // elements 0..9
inline constexpr int kGiunti = 4;                    // junctions 0..3 (pairs F1/f1 .. F4/f4)
inline constexpr int kPercorsi = 13;                 // paths 0..12
inline constexpr int kMaxAperture = 50;

// Elements: the index of Elementi.
enum Elemento : int { ElD = 0, ElF1 = 1, Elf1 = 5, Eld = 9 };
// Quantities of an element: the index of DatiElemento::Valori.
enum Grandezza : int {
    MassaBase = 0,     // m' of the base structure, kg/m²
    RwBase = 1,        // Rw, dB (impact, element 0: Ln,w,eq)
    DeltaRwStrato = 2, // ΔRw of the additional layer, dB (impact, element 0: ΔLw)
    MassaStrato = 3,   // m' of the layer, kg/m²
    FrequenzaCritica = 4,
    FattorePerdita = 5,
    SpessoreBase = 6,  // mm
    SpessoreStrato = 7 // mm
};
// The receiving side of a path position: d for 0, fj for j = 1..4.
[[nodiscard]] constexpr int ElementoRicevente(int j) {
    return j == 0 ? Eld : Elf1 + j - 1;
}
// Columns of TabellaPercorsi.
enum ColonnaPercorso : int {
    PercTipo = 0,
    PercKij = 1,
    PercSuperficie = 2,
    PercDeltaRij = 3,
    PercRMedio = 4,
    PercRij = 5,
    PercTau = 6,
    PercQuota = 7
};
// Columns of TabellaAperture.
enum ColonnaApertura : int { ApR = 0, ApArea = 1, ApTau = 2, ApQuotaEnergia = 3, ApQuotaArea = 4 };

// Row of TabellaGiunti; the numbered fields keep their cell numbers.
struct Giunto {
    int Tipo = 0;            // field 0: 1..24 between rooms, 1..8 for the facade
    double Massa1 = 0;       // field 1
    double Massa2 = 0;       // field 2
    double M = 0;            // field 3: mass term
    double Campo4 = 0;       // field 4: always 0
    std::string Descrizione; // field 5
};

// Row of GraficoPercorsi: path name and its share in %.
struct VoceGrafico {
    std::string Nome;
    double Quota = 0;
};

struct Intervento {
    std::string Nome;
    bool Selezionato = false;
};
struct CategoriaInterventi {
    std::string Titolo;
    std::vector<Intervento> Interventi;
};

// The calculation: between two rooms (airborne), impact, or the facade.
enum class Modo : std::uint8_t { Ambienti, Calpestio, Facciata };
// What the element pickers fill: the base structure or its additional layers.
enum class Selezione : std::uint8_t { Nessuna, MatBase, StratiAdd };

// The texts the files and the pickers' tags keep: "amb", "cal", "fac" and
// "Mat base", "Strati add" ("" for no selection).
[[nodiscard]] const char* TestoModo(Modo m);
[[nodiscard]] std::optional<Modo> ModoDaTesto(std::string_view testo);
[[nodiscard]] const char* TestoSelezione(Selezione s);
[[nodiscard]] Selezione SelezioneDaTesto(std::string_view testo);

inline constexpr int kGrandezze = 8;

// The quantities of an element by meaning; [q] reads them by Grandezza, the
// order the project file lists them in.
struct GrandezzeElemento {
    double MassaBase = 0;     // m' of the base structure, kg/m²
    double RwBase = 0;        // Rw, dB (impact, element 0: Ln,w,eq)
    double DeltaRwStrato = 0; // ΔRw of the additional layer, dB (impact, element 0: ΔLw)
    double MassaStrato = 0;   // m' of the layer, kg/m²
    double FrequenzaCritica = 0;
    double FattorePerdita = 0;
    double SpessoreBase = 0;   // mm
    double SpessoreStrato = 0; // mm

    [[nodiscard]] double& operator[](int q);
    [[nodiscard]] double operator[](int q) const;
    bool operator==(const GrandezzeElemento&) const = default;
};

// One element of the calculation: its quantities, its texts, its flags and
// its spectra. The project file keeps the texts and the flags in its own order
// (fileprogettopirn.cpp).
struct DatiElemento {
    GrandezzeElemento Valori;
    std::string NomeBase;   // the chosen base structure
    std::string NomeStrato; // the chosen additional layer ("senza": none)
    std::string Etichetta;  // fixed label the reports print: "D ", "F1" .. "d "
    std::string InfoBase;   // one-line notes of the base structure
    std::string InfoStrato; // one-line notes of the layer
    bool BaseScelta = false;
    bool BaseConSpettro = false; // the base structure brings its R(f)
    bool StratoScelto = false;
    bool StratoConSpettro = false;             // the layer brings its ΔR(f)
    std::array<float, kBande> SpettroR{};      // R(f) of the base structure
    std::array<float, kBande> SpettroDeltaR{}; // ΔR(f) of the layer

    bool operator==(const DatiElemento&) const = default;
};

template <typename T, int Righe, int Colonne> using Tabella = std::array<std::array<T, Colonne>, Righe>;

// A room's sizes as the dimension dialog names them.
enum class MisuraAmbiente : std::uint8_t { Lunghezza, Larghezza, Altezza };

// A base structure chosen from a database for one element.
struct SceltaBase {
    std::string nome, info; // info on one line
    double massa = 0, rw = 0, spessore = 0, frequenzaCritica = 0, fattorePerdita = 0;
    std::array<float, kBande> spettro{}; // R(f)
    bool conSpettro = false;
};

// An additional layer chosen from a database for one element ("senza": none).
struct SceltaStrato {
    std::string nome, info; // info on one line
    double massa = 0, deltaRw = 0, spessore = 0;
    std::array<float, kBande> spettro{}; // ΔR(f)
    bool scelto = false;                 // not "senza"
    bool conSpettro = false;
};

// A window chosen for a facade opening.
struct SceltaApertura {
    std::string nome, descrizione; // description on one line
    double area = 0, rw = 0;
    int classeTenutaAria = 0; // 0..4
    std::array<double, kBande> spettro{};
};

struct StatoCalcolo {
    // Mode and selection.
    Modo ModoCalcolo = Modo::Ambienti;
    std::uint8_t TipologiaAmbienti = 0; // 0 side by side, 1 one above the other
    Selezione TipoSelezioneStruttura = Selezione::Nessuna;
    bool ElementoVerticale = false;
    bool ProgettoSalvato = false;
    std::string NomeFileCorrente;
    bool CalcoloValido = false;

    // Geometry (m, m²); index 1 source room, 2 receiving room.
    std::array<double, 3> LunghezzaAmbiente{};
    std::array<double, 3> LarghezzaAmbiente{};
    std::array<double, 3> AltezzaAmbiente{};
    double ScostamentoPianta = 0;
    double ScostamentoLaterale = 0;
    double LarghezzaDivisorio = 0;
    double AltezzaDivisorio = 0;
    double ProfonditaAmbiente = 0;
    double AreaDivisorio = 0;
    std::array<double, kGiunti> LunghezzeGiunti{}; // 0, 1 height; 2, 3 width
    double ScalaFacciata = 0;
    std::array<double, 17> PuntiPiantaX{}, PuntiPiantaY{};     // 1..16
    std::array<double, 17> PuntiLateraleX{}, PuntiLateraleY{}; // 1..16
    float Distacco3d = 2;
    float Spessore3d = 2;
    // Geometry dialogs: the dimension painted red at the next room drawing,
    // the openings' largest edges.
    std::string DimensioneInModifica;
    double MassimoXAperture = 0, MassimoYAperture = 0;

    // Facade openings; opening k = 1..50, row 0 of the tables the opaque wall.
    std::int16_t NumeroAperture = 0;
    std::array<double, kMaxAperture + 1> LarghezzaApertura{}, AltezzaApertura{};
    std::array<double, kMaxAperture + 1> DistanzaXApertura{}, DistanzaYApertura{};
    Tabella<double, kMaxAperture + 1, 5> TabellaAperture{};
    Tabella<std::string, kMaxAperture + 1, 2> TestiAperture{};
    Tabella<bool, kMaxAperture + 1, 2> FlagAperture{};           // rows 1..50
    std::array<double, kMaxAperture + 1> CorrezioneTenutaAria{}; // 1..50
    Tabella<double, kBande, kMaxAperture + 1> SpettriAperture{}; // (band, opening)
    std::array<double, 5> ClassiTenutaAria = {acoustics::ClassiTenutaAria[0], acoustics::ClassiTenutaAria[1],
                                              acoustics::ClassiTenutaAria[2], acoustics::ClassiTenutaAria[3],
                                              acoustics::ClassiTenutaAria[4]};
    float DeltaLfs = 0;
    std::string ImmagineFormaFacciata;

    // Elements.
    std::array<DatiElemento, kElementi> Elementi = elementiIniziali();
    std::array<float, kBande> SpettroLn{};
    std::array<float, kBande> SpettroDeltaL{};

    // Junctions and paths.
    std::array<Giunto, kGiunti> TabellaGiunti{};
    Tabella<double, kPercorsi, 8> TabellaPercorsi{}; // (path, column)
    std::array<VoceGrafico, kPercorsi> GraficoPercorsi = nomiPercorsi();

    // Results.
    float RwPrimo = 0;
    float D2mnTw = 0;
    double LnwPrimo = 0;
    float CorrezioneK = 0;
    float AdattamentoC = 0;
    float AdattamentoCtr = 0;
    float AdattamentoCi = 0;
    double SommaTau = 0;
    std::array<float, kBande> SpettroRisultato{};
    std::array<float, kBande> SpettroGrafico{};
    std::array<double, kBande> SpettroDd{}, SpettroDf{}, SpettroFd{}, SpettroFf{};
    std::array<std::int16_t, 16> CurvaRiferimento{};
    float TraslazioneRiferimento = 0;

    // Requirement, project and report information.
    std::string CategoriaEdificio;
    float LIMITE = 0;
    std::array<std::string, 3> InfoProgetto{};
    Tabella<std::string, 2, 6> InfoRelazione{};
    std::array<CategoriaInterventi, 6> CategorieInterventi{};

    // Selections of the database pickers.
    std::string CartellaCategoria, NomeDatabase, NomeTabella, AzioneApertura;

    // Working values of the facade calculation.
    float SommaAreeAperture = 0;
    std::array<float, kBande> SpettroRPrimoFacciata{};

    // ---- What the windows change, each through its function ----
    // One size of room 1 (source) or 2 (receiving), m.
    void ImpostaMisuraAmbiente(MisuraAmbiente misura, int ambiente, double valore);
    // The receiving room's offset: 1 in plan, 2 in the side view, m.
    void ImpostaScostamento(int vista, double valore);
    // The room size drawn red at the next drawing of the rooms ("" none).
    void ImpostaDimensioneInModifica(std::string chiave);
    // The base structure of element e; without `completa` its critical frequency, loss
    // factor and R(f) stay as they are (the source-side twin of an impact flank).
    void ImpostaBase(int e, const SceltaBase& b, bool completa = true);
    // The R(f) of element e's base structure alone, brought by the structure of another element.
    void ImpostaSpettroBase(int e, const std::array<float, kBande>& spettro, bool conSpettro);
    // The floor's Ln(f), and the R(f) of D and d it gives (Ln + R = 38 + 30 lg f, EN 12354-2).
    void ImpostaLnPavimento(const std::array<float, kBande>& ln);
    // The floor covering's ΔL(f).
    void ImpostaDeltaLPavimento(const std::array<float, kBande>& deltaL);
    // The additional layer of element e; without `conBande` its ΔR(f) stays as it is.
    void ImpostaStrato(int e, const SceltaStrato& strato, bool conBande = true);
    // Junction k (0..3): its type and description.
    void ImpostaTipoGiunto(int k, int tipo, std::string descrizione);
    // Opening k (1..50): the window chosen for it; `nuova` counts it as one more opening.
    void ImpostaApertura(int k, const SceltaApertura& a, bool nuova);
    // The openings left: the first n.
    void ImpostaNumeroAperture(int n);
    // Whether the opening dialog adds ("Nuovo") or changes ("Modifica") an opening.
    void ImpostaAzioneApertura(std::string azione);
    // The database a picker last chose from.
    void ImpostaSceltaDatabase(std::string cartella, std::string database, std::string tabella);
    // What the element pickers fill (base or layer); whether the element they fill is a wall.
    void ImpostaTipoSelezione(Selezione tipo) { TipoSelezioneStruttura = tipo; }
    void ImpostaElementoVerticale(bool verticale) { ElementoVerticale = verticale; }
    // The spectrum the graphs draw next.
    void ImpostaSpettroGrafico(const std::array<float, kBande>& spettro);
    // Value i (0..5) of the report's general information.
    void ImpostaInfoRelazione(int i, std::string valore);
    // The input changed since the project was last saved.
    void SegnaNonSalvato() { ProgettoSalvato = false; }

    // The separating element D and its receiving side d, the flanking
    // elements Fk of the source room and fk of the receiving room (k = 1..4).
    [[nodiscard]] DatiElemento& Divisorio() { return Elementi[ElD]; }
    [[nodiscard]] const DatiElemento& Divisorio() const { return Elementi[ElD]; }
    [[nodiscard]] DatiElemento& DivisorioRicevente() { return Elementi[Eld]; }
    [[nodiscard]] const DatiElemento& DivisorioRicevente() const { return Elementi[Eld]; }
    [[nodiscard]] DatiElemento& LateraleEmittente(int k) {
        return Elementi[static_cast<std::size_t>(ElF1 + k - 1)];
    }
    [[nodiscard]] const DatiElemento& LateraleEmittente(int k) const {
        return Elementi[static_cast<std::size_t>(ElF1 + k - 1)];
    }
    [[nodiscard]] DatiElemento& LateraleRicevente(int k) {
        return Elementi[static_cast<std::size_t>(Elf1 + k - 1)];
    }
    [[nodiscard]] const DatiElemento& LateraleRicevente(int k) const {
        return Elementi[static_cast<std::size_t>(Elf1 + k - 1)];
    }

    static std::array<DatiElemento, kElementi> elementiIniziali();
    static std::array<VoceGrafico, kPercorsi> nomiPercorsi();
};

// Band centres in Hz.
using acoustics::FrequenzeBande;

// Path names in the fixed order of TabellaPercorsi.
inline constexpr std::array<const char*, kPercorsi> NomiPercorsi = {
    "Dd", "Df1", "Df2", "Df3", "Df4", "Fd1", "Ff1", "Fd2", "Ff2", "Fd3", "Ff3", "Fd4", "Ff4"};

} // namespace pirn::engine
