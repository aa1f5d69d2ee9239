#pragma once
// Keyword lists of the material families: distinct keywords in order of first
// appearance after one leading item, one keyword never listed.

#include <QString>
#include <QStringList>

#include <optional>

namespace vorn::rules {

// Whether `keyword` joins `list` (exact, case-sensitive comparisons). A record
// without a keyword adds nothing.
[[nodiscard]] bool keywordJoins(const QStringList& list, const std::optional<QString>& keyword,
                                const QString& neverListed);

// Position that keeps a list in alphabetical order, ignoring case.
[[nodiscard]] int sortedInsertPosition(const QStringList& list, const QString& item);

} // namespace vorn::rules
