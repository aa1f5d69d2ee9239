#pragma once
// Pure rules of the keyword filters, the composite-wall components and the SEA
// cavity: what the window handlers decide, without the window.

#include "platform/runtime/numbers.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

namespace vorn::rules {

// ---- keyword filters ----

// A material of a table: name and keyword (nothing for a Null keyword).
struct MaterialKeyword {
    QString name;
    std::optional<QString> keyword;
};

struct KeywordLists {
    QStringList keywordPass; // names that match the keyword, in table order
    QStringList generalPass; // general-purpose names appended after the first pick
};

// The lists of one row for the keyword `chosen`. `all` lists every material;
// a general-purpose pass (structural table only) adds the materials of
// `general` unless `chosen` is `all` or the glazing keyword "vetrate".
[[nodiscard]] KeywordLists keywordFilter(const std::vector<MaterialKeyword>& table, const QString& chosen,
                                         const QString& all, const QString& general, bool generalPass);

// ---- composite wall ----

// Number of components, change of its text: the text to write instead, or
// nothing when the count may be applied as it is.
[[nodiscard]] std::optional<QString> componentCountCorrection(const QString& text);

// Display fields (spectra, Rw): whether a changed text empties the box.
[[nodiscard]] bool displayFieldRejects(const QString& text);

// Area fields: what a change of the text leads to.
enum class AreaStep { Ignore, Check, Empty };
[[nodiscard]] AreaStep areaFieldChange(const QString& text, bool dashAllowed);

// Share of the total area taken by the components (VerificaAreaComponenti).
struct AreaShare {
    bool computed = false; // false: the label turns red, caption kept
    double AreaElemento = 0;
    std::vector<double> AreeComponenti; // first n components, 0 for "-"
    double PercentualeAreaComponenti = 0;
    QString caption;  // prefix + share with one decimal, in the window's language, + "%"
    bool red = false; // share of 100 % or more
};
// The total in m2 (nothing: not computed); each component's area in m2, nothing for a small
// element rated without one. The caption is written in `language`, never the system's locale.
[[nodiscard]] AreaShare areaShare(std::optional<double> total,
                                  const std::vector<std::optional<double>>& componentAreas,
                                  const QString& prefix, runtime::NumberLanguage language);

// ---- SEA cavity ----

// A cavity layer counted by SpessoreStratiIntercSEA: its thickness text.
// The sum in whole millimetres, -1 when a counted box is empty, nothing when a
// text is not a number.
[[nodiscard]] std::optional<int> seaCavitySum(const std::vector<QString>& countedThicknessTexts);
// The same of the thicknesses as numbers (mm), nothing for an empty box: -1 when
// one is empty, nothing when one is beyond a whole number's range.
[[nodiscard]] std::optional<int> seaCavitySum(const std::vector<std::optional<double>>& countedThicknesses);

// Depth follow-up: the depth text to write (if any) and whether the totals run.
struct DepthFollowUp {
    std::optional<QString> newDepth;
    bool recompute = false;
};
[[nodiscard]] DepthFollowUp seaDepthFollowUp(const QString& depthText, int sum);
// The same of the depth as a number (mm), nothing for an empty box.
[[nodiscard]] DepthFollowUp seaDepthFollowUp(std::optional<double> depth, int sum);

// Rule on leaving the depth box (only while the input changed).
[[nodiscard]] DepthFollowUp seaDepthOnLeave(const QString& depthText, int sum);

// Rows of one SEA cavity kind, top to bottom, with their slots (0 = A .. 6 = G).
enum class CavityRow { Fibre0, Fibre1, Fibre2, Mass0, Mass1 };
[[nodiscard]] std::vector<std::pair<CavityRow, int>> seaCavityLayout(int kind);

} // namespace vorn::rules
