#pragma once
// Measured and calculated reference records on plain values: the trees of
// databases of the comparison window (Form8) and of the experimental database
// browser (Form9), the record lists with their keyword filter, the record view
// and the record read for a comparison.

#include "vorn/models/spectrum.h"
#include "vorn/rules/db_table.h"
#include "vorn/rules/element_kinds.h"
#include "vorn/rules/message_table.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace vorn::rules {

// A database and table chosen in a tree. The folder is the category folder
// under "Database", empty for the databases that lie in "Database" itself.
struct DatabaseChoice {
    QString folder;
    QString database; // file name without its extension
    QString table;
    bool operator==(const DatabaseChoice&) const = default;
};

// Path of a choice under the databases folder ("<databases>/Database/[folder/]name.db").
[[nodiscard]] QString choicePath(const QString& percorsoDatabases, const DatabaseChoice& c);

// Database names of a category folder, as a directory listing returns them.
using FolderLister = std::function<QStringList(const QString& folder)>;
// The database files of "<databases>/Database/<folder>", by name, without their extension.
[[nodiscard]] QStringList databasesInFolder(const QString& percorsoDatabases, const QString& folder);
// A list in alphabetical order without regard to case, as the sorted lists show it.
[[nodiscard]] QStringList sortedIgnoringCase(QStringList items);

struct TreeChild {
    QString text;
    DatabaseChoice choice;
};
struct TreeRoot {
    QString key;
    QString text;
    std::vector<TreeChild> children;
};

// ---- the experimental database browser ----

// Form9's purpose, stored by its opener: pick the base element, pick
// component k, or browse walls or floors.
enum class Form9Purpose { BaseElement, Component, BrowseRw, BrowseLnw };
[[nodiscard]] Form9Purpose form9Purpose(const QString& ModoSceltaSperimentale);
[[nodiscard]] bool isPickPurpose(Form9Purpose p);

// The tree of Form9 for a purpose. Its first child is the one chosen at load.
[[nodiscard]] std::vector<TreeRoot> form9Tree(Form9Purpose p, const MessageTable& m,
                                              const FolderLister& list);

// Kinds of measured record as the record view reads them.
enum class RecordKind { Wall, SmallElement, Floor };
[[nodiscard]] RecordKind recordKind(const DatabaseChoice& c);

// ---- the comparison window ----

[[nodiscard]] bool isAirborneType(kinds::TipoCalcolo tipo);
[[nodiscard]] bool isLiningType(kinds::TipoCalcolo tipo);
// The laboratory and in-situ trees for a calculation type (both empty for any other type).
struct ComparisonTrees {
    std::vector<TreeRoot> laboratory, inSitu;
};
[[nodiscard]] ComparisonTrees comparisonTrees(const QString& tipo, const MessageTable& m,
                                              const FolderLister& list);

// ---- lists ----

// Names in table order (records without a name left out), the description of
// the first record and the keyword entries: the catch-all first, then each
// distinct keyword in order of first appearance (exact comparison, Null adds
// nothing; none when the table has no keyword field).
struct RecordList {
    QStringList names;
    QString firstDescription;
    QStringList keywords;
};
[[nodiscard]] RecordList recordList(const services::DbTable& t, const QString& catchAll);
// Names of the records that pass a keyword (the catch-all passes every record).
[[nodiscard]] QStringList filterNames(const services::DbTable& t, const QString& keyword,
                                      const QString& catchAll);
// The record named exactly so, else one named so without regard to case.
[[nodiscard]] const services::DbRecord* findRecord(const services::DbTable& t, const QString& name);

// ---- the record view of Form9 ----

// Everything a shown record gives, read afresh for each record: a Null
// field is absent, never the previous record's value.
struct RecordView {
    QString description;
    QString ratingLine;            // Label3
    QString bandCaption;           // value-row caption of the band grid
    std::optional<QString> area;   // Text3
    std::optional<QString> rating; // Text4: Rw, Dnew or Lnw
    std::optional<QString> c, ctr; // Text5, Text6
    models::Spectrum21 bands;      // Null stored as 0
    std::array<QString, models::kBandCount> bandTexts;
    // Additional test information (Form10).
    QString certificato, dataProva, ente, societa, informazione, immagine;
    bool showsMassAndArea = true; // not for small elements
    QString massText;             // "-" when Null
    double massa = 0;             // m', 0 when Null or a small element
    QString areaText;
    QString thicknessText; // "s (mm)"; empty when Null
    std::optional<double> thickness;
};
[[nodiscard]] RecordView recordView(const services::DbRecord& r, RecordKind kind);

// What a pick of a measured record does to a component (k = 1..9).
struct ComponentPick {
    QString areaText; // Text23: the record's area, or "-"
    bool areaEnabled = true;
    bool panelVisible = true; // Picture9
    bool writesMass = true;   // MassaComponenti(k)
    QString ratingCaption;    // Label39
    QString bandCaption;      // Label33(3k .. 3k + 2)
};
[[nodiscard]] ComponentPick componentPick(RecordKind kind, const std::optional<QString>& area);

// ---- the record read of a comparison ----

enum class ComparisonCase { Airborne, Impact, Covering, None };
[[nodiscard]] ComparisonCase comparisonCase(const QString& tipo, bool laboratory, const DatabaseChoice& c);

struct ComparisonRecord {
    QString description;
    QString caption;          // "Rw= 52dB"
    models::Spectrum21 bands; // 0 = no value
};
// Reads a record for a comparison; nothing for the case None.
[[nodiscard]] std::optional<ComparisonRecord> comparisonRecord(const services::DbRecord& r, ComparisonCase cc,
                                                               const models::Spectrum21& risultato,
                                                               const models::Spectrum21& deltaL);

} // namespace vorn::rules
