#include "vorn/rules/keyword_lists.h"

namespace vorn::rules {

bool keywordJoins(const QStringList& list, const std::optional<QString>& keyword,
                  const QString& neverListed) {
    if (!keyword)
        return false;
    if (*keyword == neverListed)
        return false;
    return !list.contains(*keyword, Qt::CaseSensitive);
}

int sortedInsertPosition(const QStringList& list, const QString& item) {
    int i = 0;
    while (i < list.size() && QString::compare(list[i], item, Qt::CaseInsensitive) <= 0)
        ++i;
    return i;
}

} // namespace vorn::rules
