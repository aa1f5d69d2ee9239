#pragma once
// Vorn's project file (".vorn"): one item per line, every line known by its
// position. The writer turns a snapshot of the window (`Progetto`) into lines;
// the reader parses a whole file into the same staged structure, and only a
// file read to its end is handed to the window, which applies it in file order.

#include "platform/runtime/quantities.h"
#include "vorn/rules/layer_records.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>
#include <expected>
#include <optional>
#include <vector>

namespace vorn::progetto {

using rules::StratoFibroso;
using rules::StratoFibrosoSEA;
using rules::StratoMateriale;
using rules::StratoResiliente;
using rules::StratoSEA;

// ---- the three small text routines ----

// First line of `s`, trimmed once a line break was found; `s` becomes it too.
QString PrimaRiga(QString& s);
// Every CR LF (and a stray CR or LF) folded into one blank; `s` becomes it too.
QString UnisciRighe(QString& s);
// Cavity kind stored by version-4 files (0..5) to the present list (1..6).
[[nodiscard]] int AdattaIndiceVersione4(int indice, int versione);

// Version of a file from its first line (trimmed on the left); nothing when
// the number after the last point does not fit a 16-bit integer.
[[nodiscard]] std::optional<int> versioneFile(const QString& primaRiga);

// ---- the staged structure ----

// A number as its box shows it. The file keeps a box's text as typed ("1,50",
// "2 ", "-" for a small element's area, or nothing yet), so that a project
// saved again is the same file; the value is what that text reads as.
class NumeroCasella {
public:
    NumeroCasella() = default;
    explicit NumeroCasella(QString testo);
    [[nodiscard]] const QString& testo() const { return testo_; }
    // Nothing when the box is empty or holds no number.
    [[nodiscard]] std::optional<double> valore() const { return valore_; }
    friend bool operator==(const NumeroCasella&, const NumeroCasella&) = default;

private:
    QString testo_;
    std::optional<double> valore_;
};

// Structural layer row (leaf 1, leaf 2): the record, the thickness line as
// read (for the row's box; the writer writes the record's) and the count of
// sheets. A record read holds every line of its block, also those the window
// does not restore (coincidence frequency, surface mass, thermal values).
struct RigaStrutturale {
    StratoMateriale r;
    QString spessoreLetto;
    int lastre = 1;
};
struct RigaFibrosa {
    StratoFibroso r;
    QString spessoreLetto;
    int lastre = 1;
};
// The resilient row writes its count of sheets as the combo shows it.
struct RigaResiliente {
    StratoResiliente r;
    QString spessoreLetto;
    NumeroCasella lastre;
};
// One SEA record with its thickness line as read.
struct BloccoSEA {
    StratoSEA r;
    QString spessoreLetto;
};
// A layer row of an SEA leaf and its damping layers: side 0 ("Lato sx") and
// side 1 ("Lato dx"). Files of version 4 or lower carry side 0 only, which
// belongs to damping index k instead of 2k.
struct RigaSEA {
    BloccoSEA strato;
    std::array<std::optional<BloccoSEA>, 2> lati;
};
struct FibraSEA {
    StratoFibrosoSEA r;
    QString spessoreLetto;
};
struct MassaSEA {
    BloccoSEA massa;
    std::optional<BloccoSEA> smorzante; // "Check" with its record, else "Uncheck"
};
// Rows of the SEA cavity that are shown for its kind.
struct IntercapedineSEA {
    std::array<std::optional<FibraSEA>, 3> fibra;
    std::array<std::optional<MassaSEA>, 2> massa;
};

enum class Famiglia { Nessuna, Singola, SeaSingolo, Sea, Doppia, Solaio, Composta, Rivestimento };
enum class Cavita { Nessuna, Vuoto, Fonoassorbente, Generico };
// A check box as the file stores it: 2 (grey) comes from earlier builds.
enum class Spunta { No = 0, Si = 1, Grigia = 2 };

// Base element of a lining or ceiling, opaque part of a composite wall.
struct ParteBase {
    QString nome, descrizione;
    NumeroCasella indice;         // Rw, dB
    NumeroCasella area;           // m2, of the whole wall
    NumeroCasella spessoreTotale; // mm, composite wall only
    double spessore = 0;          // mm, linings and ceilings only
    float massa = 0;              // kg/m2
    QString massaLetta;           // the mass line as read: the total-mass box shows it
    std::array<NumeroCasella, 21> bande;
    NumeroCasella c, ctr;
};

struct Componente {
    QString nome, descrizione;
    NumeroCasella indice; // Rw, or Dn,e,w of a small element
    NumeroCasella area;   // m2, "-" for a small element
    float massa = 0;      // kg/m2
    std::array<NumeroCasella, 21> bande;
    NumeroCasella c, ctr;
};

struct Progetto {
    int versione = 5; // of the file read; the writer always writes the current one
    std::array<std::array<QString, 8>, 2> InfoProgetto{}; // [0] labels, [1] values
    QString TipoCalcoloElemento, SottotipoCalcolo, TipoStruttura;

    // Walls, glazing and floors; the SEA walls too.
    NumeroCasella larghezza, altezza; // m
    std::vector<RigaStrutturale> parete1, parete2;
    Cavita cavita = Cavita::Nessuna;
    NumeroCasella profonditaIntercapedine;          // mm
    std::optional<NumeroCasella> secondaDimensione; // mm, second cavity dimension
    std::vector<RigaFibrosa> intercapedine;
    std::vector<RigaResiliente> resilienti;

    // SEA walls, linings and ceilings.
    std::optional<NumeroCasella> distanzaSupporti; // cm, or studs per metre
    std::optional<bool> desolidarizza;
    std::optional<int> tipoAppendino; // list position
    std::vector<RigaSEA> sea1, sea2;  // one row per layer shown
    int tipoIntercapedine = 0;        // list position, after the version-4 shift
    IntercapedineSEA intercSEA;
    std::optional<NumeroCasella> spessoreIntercSEA; // mm; absent at an early end of a "SEA" file

    // Linings, ceilings and composite walls.
    ParteBase base;
    Spunta numeriUnici = Spunta::No;    // ratings as single numbers, not spectra
    NumeroCasella numeroComponenti;     // as its combo shows it ("2 ")
    std::vector<Componente> componenti; // blocks written / read
    std::vector<int> tenuta; // air-tightness class per component, list index after the version rule

    [[nodiscard]] bool coppie67() const { return versione > 4; }
};

// ---- the values of the file by name ----

// Every value the file holds, by meaning. The file itself names none of them:
// each line is known by its position. The table keeps, for each, the name the
// format gives it (a control, a variable of the window or a record field),
// the kind of its line and, for a line that must convert, the message row
// that names it when it does not.
enum class Campo {
    InfoProgetto,
    TipoCalcoloElemento,
    SottotipoCalcolo,
    TipoStruttura,
    Larghezza,
    Altezza,
    RigheParete1,
    RigheParete2,
    RigheIntercapedine,
    RigheResilienti,
    RigheSEA1,
    RigheSEA2,
    NomeMateriale,
    Descrizione,
    Spessore,
    Lastre,
    LastreResiliente,
    Densita,
    ModuloYoung,
    FrequenzaCoincidenza,
    FattorePerdita,
    Poisson,
    MassaSuperficiale,
    Lambda,
    ConduttanzaC,
    SigmaA,
    SigmaU,
    ResistenzaTermica,
    Fonoassorbente,
    ResistivitaFlusso,
    RigidezzaDinamica,
    DeltaLnw,
    FrequenzaRisonanza,
    Cavita,
    ProfonditaIntercapedine,
    SecondaDimensione,
    DistanzaSupporti,
    Desolidarizza,
    TipoAppendino,
    LatoSmorzante,
    TipoIntercapedineSEA,
    FibraIntercapedineSEA,
    MassaIntercapedineSEA,
    SmorzanteIntercapedineSEA,
    SpessoreIntercapedineSEA,
    NomeBase,
    DescrizioneBase,
    IndiceBase,
    AreaTotale,
    SpessoreTotale,
    SpessoreBase,
    MassaBase,
    BandeBase,
    CBase,
    CtrBase,
    NumeriUnici,
    NumeroComponenti,
    NomeComponente,
    DescrizioneComponente,
    IndiceComponente,
    AreaComponente,
    MassaComponente,
    BandeComponente,
    CComponente,
    CtrComponente,
    ClasseTenutaAria,
};
inline constexpr std::size_t kNumeroCampi = static_cast<std::size_t>(Campo::ClasseTenutaAria) + 1;

// Kind of a value's line. A box's text is written as it stands; the reader
// converts the other kinds and refuses a line that does not convert.
enum class Riga { Testo, Casella, Intero, Singolo, Doppio, Booleano, Segno };

struct VoceCampo {
    Campo campo;
    const char* nome;   // the model's name
    const char* chiave; // the format's name
    Riga riga;
    int messaggio; // row of Vorn's message table naming it to the user; 0 for a line that never fails
    // A number the reader converts: the kind whose range it must be within
    // (0 standing for "not given"), as the editors' boxes take it.
    std::optional<runtime::Quantity> grandezza = {};
};
// One row per field, in the order of `Campo`.
[[nodiscard]] const std::array<VoceCampo, kNumeroCampi>& campi();
[[nodiscard]] const VoceCampo& voce(Campo c);

// The project as the window takes it: every text and box trimmed of the blanks
// around it. `LeggiProgetto` keeps each line as the file has it, so that a
// project read is written back the same.
[[nodiscard]] Progetto perLaFinestra(Progetto p);

// A count-of-sheets text as the whole number the file stores for it (an
// unreadable one as 1).
[[nodiscard]] int lastreDaTesto(const QString& testo);

// Family whose section follows the keys.
[[nodiscard]] Famiglia famiglia(const QString& TipoCalcoloElemento, const QString& SottotipoCalcolo);

// Row of the restoration table: the menu handler that rebuilds the element
// type, with its item index (-1 for a single item). Nothing when the model is
// in no row.
struct Restauro {
    const char* menu;
    int indice;
};
[[nodiscard]] std::optional<Restauro> restauroDelSottotipo(const QString& SottotipoCalcolo);
// Calculation key the section is read by: that of the handler the model
// restores, else the file's own.
[[nodiscard]] QString chiaveSezione(const Progetto& p);

struct Versione {
    int major = 0, minor = 0, revision = 0;
};

// The file's lines (without line ends).
[[nodiscard]] QStringList ScriviProgetto(const Progetto& p, Versione programma);
// Lines as the file's bytes: UTF-8, CR LF after every line.
[[nodiscard]] QByteArray codificaRighe(const QStringList& righe);

struct ErroreLettura {
    int riga = 0;   // 1-based line where reading stopped
    QString motivo; // for tests and logs; the user sees message 394 and the kind below
    // A text file that names no element (notes, a UTF-16 copy): no project at all.
    bool senzaElemento = false;
    enum class Tipo { Valore, FineFile, Versione };
    Tipo tipo = Tipo::Valore;
    QString valore = {};             // Valore: the line that does not read, shortened
    std::optional<Campo> campo = {}; // Valore: the value that line holds
    // Valore: a number outside the range of its kind (voce(campo).grandezza).
    bool fuoriIntervallo = false;
};
// Rows of Vorn's message table that say why a project was not read.
// Tipo::Valore of a named value: %1 its name (a row below), %2 the line.
// The names of the values a line must convert to.

// Parses the whole file; any fault refuses it, and nothing is half read.
[[nodiscard]] std::expected<Progetto, ErroreLettura> LeggiProgetto(const QByteArray& bytes);

} // namespace vorn::progetto
