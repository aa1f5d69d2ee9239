#include "vorn/window/message_table.h"

#include <algorithm>

namespace vorn::window {

void MessageTable::load(const std::vector<std::optional<QString>>& rows) {
    const std::size_t n = std::max<std::size_t>(rows.size(), kMinimumRows);
    texts_.assign(n + 1, QString());
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i]) texts_[i + 1] = *rows[i];
}

}  // namespace vorn::window
