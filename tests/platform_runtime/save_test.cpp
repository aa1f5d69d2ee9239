// The save routine: each step made to fail through the system-call seam must
// leave either the old file or the new one whole, no temporary file behind,
// and an error that says why.
#include "platform/runtime/save.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>

namespace {

namespace fs = std::filesystem;
using testing_files::readBytes;
using testing_files::TempDir;

// Which call fails: the n-th call (from 1) of one system call, with `error`.
struct Failure {
    int call = 1;
    int error = EIO;
    // Calls counted so far. A new Failure must be set before each use, or earlier calls would
    // shift the count.
    int seen = 0;
    // Counts as it answers, so each replacement call asks exactly once. It is true for one call
    // only: later ones reach the system, which lets the routine clean up after the failure.
    bool due() { return ++seen == call; }
};
// Global because the replacements below are plain functions with the system calls' own arguments,
// with no room for a pointer to their state.
Failure failure;

// A save opens twice, first the temporary file and then the folder, so `call` chooses which one
// fails. errno is set as the system would set it, since the tests look for its text in the
// message.
int failingOpen(const char* p, int f, mode_t m) {
    if (failure.due()) {
        errno = failure.error;
        return -1;
    }
    return ::open(p, f, m);
}
// Half of what is asked goes out each time, so 26 bytes take six calls: 13, 6, 3, 2, 1, 1. A
// single byte is written whole, as half of 1 is 0 and the caller would never get to the end.
ssize_t failingWrite(int fd, const void* d, size_t n) {
    if (failure.due()) {
        errno = failure.error;
        return -1;
    }
    // A short write first, as a full disk gives: the routine must go on.
    return ::write(fd, d, n > 1 ? n / 2 : n);
}
// Within one save the first sync is the file's and the second the folder's.
int failingFsync(int fd) {
    if (failure.due()) {
        errno = failure.error;
        return -1;
    }
    return ::fsync(fd);
}
int failingFchmod(int fd, mode_t m) {
    if (failure.due()) {
        errno = failure.error;
        return -1;
    }
    return ::fchmod(fd, m);
}
// errno is set after the real close, so that call cannot overwrite it.
int failingClose(int fd) {
    const int r = ::close(fd); // the descriptor is gone either way, as with a real failure
    if (failure.due()) {
        errno = failure.error;
        return -1;
    }
    return r;
}
// Fails without renaming, so the target is still the old file and the temporary is left for the
// routine to remove.
int failingRename(const char* a, const char* b) {
    if (failure.due()) {
        errno = failure.error;
        return -1;
    }
    return ::rename(a, b);
}

// Puts the real calls back whatever the test does.
struct Seam {
    // The table of calls is one for the whole process, so it is reset on entry as well as on exit.
    Seam() { runtime::saveSystemCalls() = runtime::realSaveSystemCalls(); }
    ~Seam() { runtime::saveSystemCalls() = runtime::realSaveSystemCalls(); }
    // A reference to the live table: changing an entry takes effect at the next save.
    runtime::SaveSystemCalls& calls() { return runtime::saveSystemCalls(); }
};

TEST(SaveFile, EachFailingStepLeavesTheOldOrTheNewFileWhole) {
    struct Step {
        const char* name;
        std::function<void(runtime::SaveSystemCalls&)> install;
        int call;
        int error;
        bool newFileInPlace; // the step comes after the rename
        const char* says;
    };
    // Each row replaces one call and leaves the others real. `call` tells apart two uses of the
    // same call: open 1 is the temporary and open 2 the folder. The second write fails with 13 of
    // the 26 bytes already in the temporary, which must not reach the target.
    const Step steps[] = {
        {"create the temporary file", [](auto& c) { c.open = failingOpen; }, 1, ENOSPC, false, "temporary"},
        {"write", [](auto& c) { c.write = failingWrite; }, 1, ENOSPC, false, "cannot write"},
        {"write after a short write", [](auto& c) { c.write = failingWrite; }, 2, ENOSPC, false,
         "cannot write"},
        {"keep the permissions", [](auto& c) { c.fchmod = failingFchmod; }, 1, EPERM, false, "permissions"},
        {"sync the file", [](auto& c) { c.fsync = failingFsync; }, 1, EIO, false, "sync"},
        {"close the file", [](auto& c) { c.close = failingClose; }, 1, EIO, false, "finish writing"},
        {"rename over the target", [](auto& c) { c.rename = failingRename; }, 1, EXDEV, false, "replace"},
        {"open the folder", [](auto& c) { c.open = failingOpen; }, 2, EACCES, true, "sync the folder"},
        {"sync the folder", [](auto& c) { c.fsync = failingFsync; }, 2, EIO, true, "sync the folder"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        TempDir dir;
        const fs::path file = dir.path() / "progetto.vorn";
        // Saved with the real calls before the seam is in place: it gives the next save an old
        // file to keep, and its own calls do not enter the count.
        ASSERT_TRUE(runtime::saveFile(file, "old contents\r\n").has_value());
        Seam seam;
        // Count reset first, replacement installed after, so that the save below starts from call
        // 1.
        failure = Failure{step.call, step.error, 0};
        step.install(seam.calls());
        const auto saved = runtime::saveFile(file, "the new, longer contents\r\n");
        // Put back before the checks; the seam's destructor covers the ways out that skip this
        // line.
        seam.calls() = runtime::realSaveSystemCalls();

        ASSERT_FALSE(saved.has_value());
        // The message must name both the step that failed and the system's reason.
        EXPECT_NE(saved.error().message.find(step.says), std::string::npos) << saved.error().message;
        EXPECT_NE(saved.error().message.find(std::strerror(step.error)), std::string::npos)
            << saved.error().message;
        // For the last two rows the save reports an error although the new contents are in place,
        // so an error does not always mean that the old file is still there.
        EXPECT_EQ(readBytes(file), step.newFileInPlace ? "the new, longer contents\r\n" : "old contents\r\n");
        EXPECT_EQ(dir.names(), std::vector<std::string>{"progetto.vorn"}) << "a temporary file was left";
    }
}

TEST(SaveFile, NewFilesAndKeptPermissions) {
    TempDir dir;
    const fs::path file = dir.path() / "relazione.txt";
    ASSERT_TRUE(runtime::saveFile(file, "uno").has_value());
    EXPECT_EQ(readBytes(file), "uno");
    // The second save replaces the file by a new one, which would have its own permissions if the
    // routine did not carry 0640 over.
    ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
    ASSERT_TRUE(runtime::saveFile(file, "due").has_value());
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    // The mask removes the file type bits that stat returns with the permissions.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(readBytes(file), "due");
    // An empty content is a file too; a bare file name goes to the working folder's rules.
    ASSERT_TRUE(runtime::saveFile(file, "").has_value());
    EXPECT_EQ(readBytes(file), "");
    EXPECT_EQ(dir.names(), std::vector<std::string>{"relazione.txt"});
}

// A save killed before its rename leaves its hidden temporary beside the
// target: the next save of that target removes it, and nothing else.
TEST(SaveFile, StaleTemporariesOfTheTargetGoAtItsNextSave) {
    TempDir dir;
    const fs::path file = dir.path() / "progetto.vorn";
    ASSERT_TRUE(runtime::saveFile(file, "vecchio").has_value());
    // 2147483000 is beyond any process number: a save whose process is gone.
    const std::string morto = ".progetto.vorn.2147483000.1f.3a2b.0.tmp";
    // The parent process is running and is not this one, so this name looks like another program's
    // save in progress and must survive.
    const std::string vivo = ".progetto.vorn." + std::to_string(::getppid()) + ".2.3a2b.0.tmp";
    // Each name misses the pattern in one way, so a looser match would delete one of them.
    const std::vector<std::string> altri = {
        ".progetto.vorn.2147483000.1f.3a2b.0.tmp.bak", // not a temporary's name
        ".progetto.vorn.1.2147483000.1f.3a2b.0.tmp",   // one of "progetto.vorn.1"
        ".altro.vorn.2147483000.1f.3a2b.0.tmp",        // another target's
        "progetto.vorn.2147483000.1f.3a2b.0.tmp",      // not hidden
    };
    for (const std::string& n : altri)
        std::ofstream(dir.path() / n, std::ios::binary) << "x";
    std::ofstream(dir.path() / morto, std::ios::binary) << "mezzo";
    std::ofstream(dir.path() / vivo, std::ios::binary) << "in corso";
    // Taken with all the files in place: the expected list is this one less the dead temporary,
    // and it stays sorted after the erase.
    const auto prima = dir.names();
    ASSERT_TRUE(runtime::saveFile(file, "nuovo").has_value());
    auto attesi = prima;
    attesi.erase(std::find(attesi.begin(), attesi.end(), morto));
    EXPECT_EQ(dir.names(), attesi);
    EXPECT_EQ(readBytes(file), "nuovo");
}

TEST(SaveFile, LinksPlacedBesideTheTargetAreNeverFollowed) {
    TempDir dir;
    const fs::path file = dir.path() / "dati.txt";
    const fs::path elsewhere = dir.path() / "altrove.txt";
    std::ofstream(elsewhere, std::ios::binary) << "not yours";
    // The fixed names an older routine used: links to a file of someone else.
    fs::create_symlink(elsewhere, dir.path() / "dati.txt.tmp");
    fs::create_symlink(elsewhere, dir.path() / ".dati.txt.tmp");
    ASSERT_TRUE(runtime::saveFile(file, "mine").has_value());
    EXPECT_EQ(readBytes(file), "mine");
    // Had the save written through either link, "mine" would be in this file.
    EXPECT_EQ(readBytes(elsewhere), "not yours");
    EXPECT_TRUE(fs::is_symlink(dir.path() / "dati.txt.tmp"));
}

TEST(SaveFile, SavingOverALinkWritesThroughToItsTarget) {
    TempDir dir;
    fs::create_directories(dir.path() / "progetti");
    const fs::path target = dir.path() / "progetti" / "casa.vorn";
    std::ofstream(target, std::ios::binary) << "old";
    ::chmod(target.c_str(), 0640);
    // A relative link, a link to that link, and a link whose file is not there yet.
    const fs::path link = dir.path() / "casa.vorn";
    const fs::path chained = dir.path() / "ultimo.vorn";
    // The link's text is relative to the folder holding the link, not to the working folder.
    fs::create_symlink("progetti/casa.vorn", link);
    fs::create_symlink(link, chained);
    fs::create_symlink("progetti/nuovo.vorn", dir.path() / "nuovo.vorn");
    // Both names lead to the same file: the first pass leaves "new casa.vorn" in it and the second
    // "new ultimo.vorn". Replacing the link itself would leave the target unchanged.
    for (const fs::path& name : {link, chained}) {
        ASSERT_TRUE(runtime::saveFile(name, "new " + name.filename().string()).has_value());
        EXPECT_TRUE(fs::is_symlink(name));
        EXPECT_EQ(readBytes(target), "new " + name.filename().string());
    }
    EXPECT_TRUE(fs::is_symlink(link));
    // The same 0640 set above: permissions are kept from the file behind the link.
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // A link to a file not yet there creates that file where the link points, and the link stays.
    ASSERT_TRUE(runtime::saveFile(dir.path() / "nuovo.vorn", "made").has_value());
    EXPECT_TRUE(fs::is_symlink(dir.path() / "nuovo.vorn"));
    EXPECT_EQ(readBytes(dir.path() / "progetti" / "nuovo.vorn"), "made");
    // A loop of links is refused, nothing written.
    fs::create_symlink(dir.path() / "b.vorn", dir.path() / "a.vorn");
    fs::create_symlink(dir.path() / "a.vorn", dir.path() / "b.vorn");
    EXPECT_FALSE(runtime::saveFile(dir.path() / "a.vorn", "x").has_value());
    EXPECT_TRUE(fs::is_symlink(dir.path() / "a.vorn"));
}

TEST(SaveFile, FillByNameForFilesAnotherLibraryWrites) {
    TempDir dir;
    const fs::path file = dir.path() / "Database.db";
    ASSERT_TRUE(runtime::saveFile(file, "old").has_value());
    // The callback fills the temporary by its path. When it returns an error, its text becomes the
    // message unchanged, the half-written temporary goes and the target is not touched.
    const auto failed =
        runtime::saveFileWith(file, [](const fs::path& temp) -> std::expected<void, std::string> {
            std::ofstream(temp, std::ios::binary) << "half";
            return std::unexpected("table \"Modulo_A1\": bad row");
        });
    ASSERT_FALSE(failed.has_value());
    EXPECT_EQ(failed.error().message, "table \"Modulo_A1\": bad row");
    EXPECT_EQ(readBytes(file), "old");
    EXPECT_EQ(dir.names(), std::vector<std::string>{"Database.db"});

    fs::path used;
    ASSERT_TRUE(runtime::saveFileWith(file, [&](const fs::path& temp) -> std::expected<void, std::string> {
                    used = temp;
                    std::ofstream(temp, std::ios::binary) << "new";
                    return {};
                }).has_value());
    // The temporary must be in the target's folder, because a rename cannot cross file systems.
    EXPECT_EQ(used.parent_path(), dir.path());
    EXPECT_NE(used.filename(), "Database.db.tmp");
    EXPECT_EQ(readBytes(file), "new");
    EXPECT_EQ(dir.names(), std::vector<std::string>{"Database.db"});
}

// Three outcomes: true when the file was added, false when something was already there, which is
// no failure, and an error when it could not be written.
TEST(AddFileIfMissing, AddsOnlyWhereNothingIs) {
    TempDir dir;
    const fs::path file = dir.path() / "InterfMess.db";
    EXPECT_EQ(runtime::addFileIfMissing(file, "default").value(), true);
    EXPECT_EQ(readBytes(file), "default");
    std::ofstream(file, std::ios::binary | std::ios::trunc) << "edited by the user";
    EXPECT_EQ(runtime::addFileIfMissing(file, "default").value(), false);
    EXPECT_EQ(readBytes(file), "edited by the user");
    // A link, even one leading nowhere, is the user's entry.
    const fs::path link = dir.path() / "Template.docx";
    // A test that follows links would find nothing here and create "nowhere"; the entry itself
    // must be looked at.
    fs::create_symlink(dir.path() / "nowhere", link);
    EXPECT_EQ(runtime::addFileIfMissing(link, "default").value(), false);
    EXPECT_FALSE(fs::exists(dir.path() / "nowhere"));
    EXPECT_EQ(dir.names(), (std::vector<std::string>{"InterfMess.db", "Template.docx"}));

    Seam seam;
    // The first write fails as on a full disk: neither a partial Nuovo.db nor a temporary may
    // remain, since a partial file would count as present at the next call.
    failure = Failure{1, ENOSPC, 0};
    seam.calls().write = failingWrite;
    const auto full = runtime::addFileIfMissing(dir.path() / "Nuovo.db", "default");
    seam.calls() = runtime::realSaveSystemCalls();
    ASSERT_FALSE(full.has_value());
    EXPECT_NE(full.error().message.find(std::strerror(ENOSPC)), std::string::npos);
    EXPECT_EQ(dir.names(), (std::vector<std::string>{"InterfMess.db", "Template.docx"}));
}

} // namespace
