#pragma once
// Vorn's project file (".vorn"): one item per line, every line known by its
// position. The writer turns a snapshot of the window (`Progetto`) into lines;
// the reader parses a whole file into the same staged structure, and only a
// file read to its end is handed to the window, which applies it in file order.

#include "vorn/rules/layer_records.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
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

// Structural layer row (leaf 1, leaf 2): the record, the thickness box text
// and the count combo text.
struct RigaStrutturale {
    StratoMateriale r;
    QString spessore;
    QString conteggio;
};
struct RigaFibrosa {
    StratoFibroso r;
    QString spessore;
    QString conteggio;
};
struct RigaResiliente {
    StratoResiliente r;
    QString spessore;
    QString conteggio;
};
// One SEA record with its thickness box text.
struct BloccoSEA {
    StratoSEA r;
    QString spessore;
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
    QString spessore;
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

// Base element of a lining or ceiling, opaque part of a composite wall.
struct ParteBase {
    QString Combo14, Text11, Text25, Text7, Text3;
    double SpessoreParteBase = 0;
    QString massaTesto; // as read: the text for Text4
    float massa = 0;    // MassaComponenti(0)
    std::array<QString, 21> Text13;
    QString Text27, Text28;
};

struct Componente {
    QString Combo16, Text22, Text24, Text23;
    float massa = 0; // MassaComponenti(k)
    std::array<QString, 21> spettro;
    QString Text29, Text30;
};

struct Progetto {
    int versione = 5; // of the file read; the writer always writes the current one
    std::array<std::array<QString, 8>, 2> InfoProgetto{}; // [0] labels, [1] values
    QString TipoCalcoloElemento, SottotipoCalcolo, TipoStruttura;

    // Walls, glazing and floors.
    QString Text1, Text2;
    std::vector<RigaStrutturale> parete1, parete2;
    Cavita cavita = Cavita::Nessuna;
    QString Text9;
    std::optional<QString> Text31;
    std::vector<RigaFibrosa> intercapedine;
    std::vector<RigaResiliente> resilienti;

    // SEA walls, linings and ceilings.
    std::optional<QString> Text8;
    std::optional<bool> desolidarizza;
    std::optional<int> tipoAppendino;
    QString ComboMatSEA1, ComboMatSEA2; // count texts as written / read
    std::vector<RigaSEA> sea1, sea2;
    int tipoIntercapedine = 0; // list position, after the version-4 shift
    IntercapedineSEA intercSEA;
    std::optional<QString> spessoreIntercSEA; // TextSpessoreIntercSEA; absent at an early end of a "SEA" file

    // Linings, ceilings and composite walls.
    ParteBase base;
    int Check2 = 0;
    QString Combo15;
    std::vector<Componente> componenti; // blocks written / read
    std::vector<int> tenuta;            // ComboTenutaAria list indexes, after the version rule

    [[nodiscard]] bool coppie67() const { return versione > 4; }
};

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
    QString valore = {}; // Valore: the line that does not read, shortened
};
// Rows of Vorn's message table that say why a project was not read.
inline constexpr int kMsgFileProgetto = 518;   // %1 the file
inline constexpr int kMsgRigaProgetto = 519;   // %1 the line number, %2 the reason
inline constexpr int kMsgMotivoFineFile = 520; // Tipo::FineFile
inline constexpr int kMsgMotivoValore = 521;   // Tipo::Valore, %1 the line
inline constexpr int kMsgMotivoVersione = 522; // Tipo::Versione

// Parses the whole file; any fault refuses it, and nothing is half read.
[[nodiscard]] std::expected<Progetto, ErroreLettura> LeggiProgetto(const QByteArray& bytes);

} // namespace vorn::progetto
