#pragma once
// The shipped message source, read the way the data build reads it.

#include <QString>

#include <optional>
#include <vector>

namespace vorn::rules::fixture {

// Rows of the shipped message source (data/messages/InterfMess/VORN.tsv), Italian column.
[[nodiscard]] std::vector<std::optional<QString>> shippedMessageRows();

} // namespace vorn::rules::fixture
