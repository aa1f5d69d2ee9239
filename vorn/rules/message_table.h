#pragma once
// The program's message table: text n is row n of the table VORN in the
// configured language (the shared loader of the data layer).

#include "platform/dao/messages.h"

namespace vorn::rules {

using MessageTable = dao::MessageTable;

// Every row number the program uses (1 to 447) exists.
inline constexpr int kMinimumMessageRows = 447;

} // namespace vorn::rules
