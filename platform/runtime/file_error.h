#pragma once
// The sentences of the file errors in the user's language. A read or a save
// that fails says which step failed (in no language); the program's start
// gives each step its sentence (setFileStepTexts), and the message becomes
// that sentence naming the file, then the system's reason in brackets.

#include "platform/runtime/save.h"

#include <filesystem>
#include <string>
#include <vector>

namespace runtime {

// Never renumber, add at the end: the numbers index the sentences.
enum class FileStep : int {
    Other = 0, // a text from elsewhere, kept as it is
    CannotOpen = 1,
    CannotRead = 2,
    TooLarge = 3,
    NotAFile = 4,
    CannotWrite = 5,
    CannotSync = 6,
    CannotFinish = 7,
    CannotSyncFolder = 8,
    CannotCreateTemporary = 9,
    CannotKeepPermissions = 10,
    CannotReplace = 11,
    NotReplaceable = 12,
    CannotCreate = 13,
    NotFound = 14,
};
inline constexpr int kFileStepCount = 15;

// Indexed by FileStep, each naming the file as %1; an empty one, or none
// set, leaves the built-in English. Set once at a program's start.
void setFileStepTexts(std::vector<std::string> texts);

// An error of `step` on `path`: the sentence in the user's language (or
// `english`), then the system's reason for `error` (0: none) in brackets.
[[nodiscard]] FileError fileError(const std::filesystem::path& path, FileStep step,
                                  const std::string& english, int error = 0);

} // namespace runtime
