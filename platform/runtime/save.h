#pragma once
// The suite's one way of writing a file, so that a crash, a full disk or a
// failed step never leaves a half-written file where the old one was:
//   1. a temporary file with a unique name is created in the target's folder
//      (exclusively, never through a link placed there);
//   2. it is written (or filled by the caller), flushed and synced;
//   3. it takes the old file's permissions, and is closed with the result checked;
//   4. it is renamed over the target and the folder is synced.
// A failure before the rename removes the temporary file and leaves the old
// file as it was; the error says which step failed and why.

#include <sys/types.h>

#include <expected>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace runtime {

struct FileError {
    std::filesystem::path path;
    std::string message; // for the user's message box
};

// Writes `bytes` to `path` as described above.
[[nodiscard]] std::expected<void, FileError> saveFile(const std::filesystem::path& path,
                                                      std::string_view bytes);

// For a file that another library writes by its name (a database): `fill`
// gets the temporary file's path, writes it and closes whatever it opened,
// or returns why it could not. Then the same sync, permissions and rename.
using FillTemporary = std::function<std::expected<void, std::string>(const std::filesystem::path& temporary)>;
[[nodiscard]] std::expected<void, FileError> saveFileWith(const std::filesystem::path& path,
                                                          const FillTemporary& fill);

// Adds `bytes` as a new file `path` only when nothing is there: written,
// synced and closed under a temporary name, then given the name in one step
// that never replaces an entry, even one made meanwhile by another program.
// Returns false when the name was already taken (nothing is changed then).
[[nodiscard]] std::expected<bool, FileError> addFileIfMissing(const std::filesystem::path& path,
                                                              std::string_view bytes);

// The system calls a save goes through. Tests replace one of them to make
// that step fail; everything else uses the real calls.
struct SaveSystemCalls {
    int (*open)(const char* path, int flags, mode_t mode);
    ssize_t (*write)(int fd, const void* data, size_t size);
    int (*fsync)(int fd);
    int (*fchmod)(int fd, mode_t mode);
    int (*close)(int fd);
    int (*rename)(const char* from, const char* to);
    int (*unlink)(const char* path);
};
[[nodiscard]] SaveSystemCalls& saveSystemCalls();
[[nodiscard]] SaveSystemCalls realSaveSystemCalls();

} // namespace runtime
