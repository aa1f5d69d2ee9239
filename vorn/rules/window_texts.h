#pragma once
// How the main window builds its texts from message rows.

#include "vorn/rules/message_table.h"

namespace vorn::rules::texts {

// Message a, " [" (or "[" without the blank), message 142, " k]".
[[nodiscard]] QString relationItem(const MessageTable& m, int a, int relation,
                                   bool blankBeforeBracket = true);
// Message a, a blank, message b.
[[nodiscard]] QString joinedPair(const MessageTable& m, int a, int b);
// Message a, " [", message b, "]".
[[nodiscard]] QString bracketedPair(const MessageTable& m, int a, int b);
// "ZUMAROpro - " message 139 " - " and the project name (message 293 for a new one).
[[nodiscard]] QString windowCaption(const MessageTable& m, const QString& projectName);
[[nodiscard]] QString newProjectCaption(const MessageTable& m);
// "ZUMAROpro " message 296 " major.minor.revision".
[[nodiscard]] QString loaderVersion(const MessageTable& m, int major, int minor, int revision);
// Message 419, count, family name (message 132/133/134) in lower case.
[[nodiscard]] QString loaderProgress(const MessageTable& m, int count, int familyMessage);

} // namespace vorn::rules::texts
