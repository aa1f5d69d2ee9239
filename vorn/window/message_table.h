#pragma once
// The program's message table: text n is row n (1-based) of the table VORN in the
// configured language; never fewer than 419 entries, missing rows empty.

#include <QString>

#include <optional>
#include <vector>

namespace vorn::window {

class MessageTable {
public:
    static constexpr int kMinimumRows = 419;

    MessageTable() : texts_(kMinimumRows + 1) {}

    // Fills from the stored rows in table order; a Null cell gives the empty text.
    void load(const std::vector<std::optional<QString>>& rows);

    // Text of row n; a row outside the table is the empty text.
    [[nodiscard]] QString operator()(int n) const {
        if (n < 1 || n >= static_cast<int>(texts_.size())) return {};
        return texts_[static_cast<std::size_t>(n)];
    }
    [[nodiscard]] int size() const { return static_cast<int>(texts_.size()) - 1; }

private:
    std::vector<QString> texts_;  // index 0 unused
};

}  // namespace vorn::window
