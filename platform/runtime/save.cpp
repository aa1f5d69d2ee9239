#include "platform/runtime/save.h"

#include "platform/runtime/file_error.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <stdio.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <utility>

namespace runtime {

namespace {

int realOpen(const char* path, int flags, mode_t mode) {
    return ::open(path, flags, mode);
}

std::vector<std::string>& stepTexts() {
    static std::vector<std::string> texts;
    return texts;
}

FileStep stepOf(const std::string& what) {
    static const std::pair<const char*, FileStep> steps[] = {
        {"cannot write", FileStep::CannotWrite},
        {"cannot sync to disk", FileStep::CannotSync},
        {"cannot finish writing", FileStep::CannotFinish},
        {"saved, but cannot sync the folder", FileStep::CannotSyncFolder},
        {"cannot create a temporary file in", FileStep::CannotCreateTemporary},
        {"cannot keep the permissions of", FileStep::CannotKeepPermissions},
        {"cannot replace", FileStep::CannotReplace},
        {"cannot create", FileStep::CannotCreate},
    };
    for (const auto& [text, step] : steps)
        if (what == text)
            return step;
    return FileStep::Other;
}

FileError failure(const std::filesystem::path& path, const std::string& what, int error) {
    return fileError(path, stepOf(what), what + ": " + path.string(), error);
}

// Where a save really writes: through symbolic links to the file they name,
// as editors do, so that the link stays a link. A loop, or a chain too long
// to follow, is ELOOP.
std::expected<std::filesystem::path, int> followLinks(const std::filesystem::path& path) {
    std::filesystem::path at = path;
    for (int hop = 0; hop < 40; ++hop) {
        struct stat entry {};
        if (::lstat(at.c_str(), &entry) != 0 || !S_ISLNK(entry.st_mode))
            return at;
        std::error_code ec;
        const std::filesystem::path to = std::filesystem::read_symlink(at, ec);
        if (ec)
            return std::unexpected(ec.value());
        at = to.is_absolute() ? to : at.parent_path() / to;
    }
    return std::unexpected(ELOOP);
}

// Cut so that a long file name still leaves room for the suffix.
std::string temporaryPrefix(const std::filesystem::path& target) {
    return "." + target.filename().string().substr(0, 120) + ".";
}

// A name no other save picks: the process, a counter and the clock; the
// exclusive create below settles any remaining clash.
std::filesystem::path temporaryName(const std::filesystem::path& target, int attempt) {
    static std::atomic<unsigned long> counter{0};
    const auto tick = static_cast<unsigned long>(std::chrono::steady_clock::now().time_since_epoch().count());
    char suffix[64];
    std::snprintf(suffix, sizeof suffix, ".%ld.%lx.%lx.%d.tmp", static_cast<long>(::getpid()),
                  counter.fetch_add(1), tick & 0xFFFFFFul, attempt);
    std::filesystem::path name = target.parent_path();
    name /= temporaryPrefix(target) + (suffix + 1);
    return name;
}

// The process that made a temporary of `target` named `name`, or 0 when the
// name is not one of them: prefix, then ".<pid>.<hex>.<hex>.<n>.tmp" exactly.
long temporaryOwner(const std::filesystem::path& target, const std::string& name) {
    const std::string prefix = temporaryPrefix(target);
    if (name.size() <= prefix.size() + 4 || name.compare(0, prefix.size(), prefix) != 0 ||
        name.compare(name.size() - 4, 4, ".tmp") != 0)
        return 0;
    const std::string rest = name.substr(prefix.size(), name.size() - prefix.size() - 4);
    long pid = 0;
    unsigned long a = 0, b = 0;
    int n = 0, used = 0;
    if (std::sscanf(rest.c_str(), "%ld.%lx.%lx.%d%n", &pid, &a, &b, &n, &used) != 4 ||
        used != static_cast<int>(rest.size()) || pid <= 0)
        return 0;
    return pid;
}

// A save killed between its steps leaves its temporary file: the next save
// of the same target removes those whose process is gone. A live process's
// (this one's too) may be a save under way and is left alone.
void removeStaleTemporaries(const SaveSystemCalls& sys, const std::filesystem::path& folder,
                            const std::filesystem::path& target) {
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const long pid = temporaryOwner(target, it->path().filename().string());
        if (pid == 0 || pid == static_cast<long>(::getpid()))
            continue;
        if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH)
            continue;
        std::error_code regular;
        if (it->is_regular_file(regular) && !it->is_symlink(regular))
            (void)sys.unlink(it->path().c_str());
    }
}

class Temporary {
public:
    Temporary(const Temporary&) = delete;
    Temporary& operator=(const Temporary&) = delete;
    explicit Temporary(const std::filesystem::path& target) {
        SaveSystemCalls& sys = saveSystemCalls();
        for (int attempt = 0; attempt < 100; ++attempt) {
            path_ = temporaryName(target, attempt);
            // O_EXCL with O_CREAT never opens an existing name, a link included.
            fd_ = sys.open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
            if (fd_ >= 0 || errno != EEXIST)
                break;
        }
        error_ = fd_ < 0 ? errno : 0;
        created_ = fd_ >= 0;
    }
    ~Temporary() {
        SaveSystemCalls& sys = saveSystemCalls();
        if (fd_ >= 0)
            sys.close(fd_);
        if (created_ && !committed_)
            sys.unlink(path_.c_str());
    }
    int fd() const { return fd_; }
    int error() const { return error_; }
    const std::filesystem::path& path() const { return path_; }
    // Closed by the caller (the result checked there): no second close.
    void forgetDescriptor() { fd_ = -1; }
    void keep() { committed_ = true; }

private:
    std::filesystem::path path_;
    int fd_ = -1;
    int error_ = 0;
    bool created_ = false;
    bool committed_ = false;
};

std::expected<void, FileError> writeAll(const SaveSystemCalls& sys, const Temporary& temp,
                                        const std::filesystem::path& target, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = sys.write(temp.fd(), bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return std::unexpected(failure(target, "cannot write", n < 0 ? errno : EIO));
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return {};
}

// The data on disk before the name moves to it; a failed close can mean lost data too.
std::expected<void, FileError> syncAndClose(const SaveSystemCalls& sys, Temporary& temp,
                                            const std::filesystem::path& target) {
    if (sys.fsync(temp.fd()) != 0)
        return std::unexpected(failure(target, "cannot sync to disk", errno));
    const int fd = temp.fd();
    temp.forgetDescriptor();
    if (sys.close(fd) != 0)
        return std::unexpected(failure(target, "cannot finish writing", errno));
    return {};
}

std::expected<void, FileError> syncFolder(const SaveSystemCalls& sys, const std::filesystem::path& folder) {
    const int dir = sys.open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (dir < 0)
        return std::unexpected(failure(folder, "saved, but cannot sync the folder", errno));
    const int synced = sys.fsync(dir);
    const int syncError = errno;
    sys.close(dir);
    // Some file systems cannot sync a folder at all (EINVAL): nothing more to do there.
    if (synced != 0 && syncError != EINVAL)
        return std::unexpected(failure(folder, "saved, but cannot sync the folder", syncError));
    return {};
}

// rename() that fails with EEXIST instead of replacing; where the file system
// has no such rename, a hard link does the same.
int renameNoReplace(const char* from, const char* to) {
    if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return -1;
    if (::link(from, to) != 0)
        return -1;
    ::unlink(from);
    return 0;
}

std::expected<void, FileError> save(const std::filesystem::path& named,
                                    const std::function<std::expected<void, FileError>(Temporary&)>& fill) {
    SaveSystemCalls& sys = saveSystemCalls();
    const auto followed = followLinks(named);
    if (!followed)
        return std::unexpected(failure(named, "cannot replace", followed.error()));
    const std::filesystem::path& target = *followed;
    const std::filesystem::path folder =
        target.parent_path().empty() ? std::filesystem::path(".") : target.parent_path();

    // The old file's permissions go to the new one; a folder or a device is no file to replace.
    struct stat old {};
    const bool existed = ::stat(target.c_str(), &old) == 0;
    if (existed && !S_ISREG(old.st_mode))
        return std::unexpected(fileError(target, FileStep::NotReplaceable,
                                         "not a file that can be replaced: " + target.string()));

    Temporary temp(target.parent_path().empty() ? std::filesystem::path(".") / target : target);
    if (temp.fd() < 0)
        return std::unexpected(failure(folder, "cannot create a temporary file in", temp.error()));
    if (auto filled = fill(temp); !filled)
        return filled;
    if (existed && sys.fchmod(temp.fd(), old.st_mode & 07777) != 0)
        return std::unexpected(failure(target, "cannot keep the permissions of", errno));
    if (auto closed = syncAndClose(sys, temp, target); !closed)
        return std::unexpected(closed.error());
    if (sys.rename(temp.path().c_str(), target.c_str()) != 0)
        return std::unexpected(failure(target, "cannot replace", errno));
    temp.keep();
    removeStaleTemporaries(sys, folder, target);
    // The rename lasts only once the folder's entry is on disk.
    return syncFolder(sys, folder);
}

} // namespace

void setFileStepTexts(std::vector<std::string> texts) {
    stepTexts() = std::move(texts);
}

FileError fileError(const std::filesystem::path& path, FileStep step, const std::string& english, int error) {
    const auto index = static_cast<std::size_t>(step);
    const auto& texts = stepTexts();
    std::string message = english;
    if (step != FileStep::Other && index < texts.size() && !texts[index].empty()) {
        // One pass, so that a path holding "%1" stays as it is.
        const std::string& text = texts[index];
        message.clear();
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '%' && i + 1 < text.size() && text[i + 1] == '1') {
                message += path.string();
                ++i;
            } else {
                message += text[i];
            }
        }
    }
    if (error != 0)
        message += std::string(" (") + std::strerror(error) + ")";
    return FileError{path, std::move(message)};
}

SaveSystemCalls realSaveSystemCalls() {
    return {realOpen, ::write, ::fsync, ::fchmod, ::close, ::rename, ::unlink};
}

SaveSystemCalls& saveSystemCalls() {
    static SaveSystemCalls calls = realSaveSystemCalls();
    return calls;
}

std::expected<void, FileError> saveFile(const std::filesystem::path& path, std::string_view bytes) {
    return save(path, [&](Temporary& temp) { return writeAll(saveSystemCalls(), temp, path, bytes); });
}

std::expected<void, FileError> saveFileWith(const std::filesystem::path& path, const FillTemporary& fill) {
    return save(path, [&](Temporary& temp) -> std::expected<void, FileError> {
        if (auto filled = fill(temp.path()); !filled)
            return std::unexpected(FileError{path, filled.error()});
        return {};
    });
}

std::expected<bool, FileError> addFileIfMissing(const std::filesystem::path& path, std::string_view bytes) {
    SaveSystemCalls& sys = saveSystemCalls();
    const std::filesystem::path target =
        path.parent_path().empty() ? std::filesystem::path(".") / path : path;
    const std::filesystem::path folder = target.parent_path();
    struct stat there {};
    if (::lstat(target.c_str(), &there) == 0)
        return false;
    Temporary temp(target);
    if (temp.fd() < 0)
        return std::unexpected(failure(folder, "cannot create a temporary file in", temp.error()));
    if (auto written = writeAll(sys, temp, target, bytes); !written)
        return std::unexpected(written.error());
    if (auto closed = syncAndClose(sys, temp, target); !closed)
        return std::unexpected(closed.error());
    if (renameNoReplace(temp.path().c_str(), target.c_str()) != 0) {
        if (errno == EEXIST)
            return false; // made meanwhile: it stays as it is
        return std::unexpected(failure(target, "cannot create", errno));
    }
    temp.keep();
    if (auto synced = syncFolder(sys, folder); !synced)
        return std::unexpected(synced.error());
    return true;
}

} // namespace runtime
