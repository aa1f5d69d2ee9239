/*
 * Checks the text side of the runtime: conversion between Windows-1252 and UTF-8, splitting and
 * joining lines, short excerpts for messages, and reading and writing whole files. The file tests
 * work in a TempDir and compare raw bytes where the form on disk matters. Reads accept either
 * encoding and any line end, while writes give UTF-8, with CRLF when lines are written. The texts
 * of file errors are state shared by the whole process, so a test that changes them sets them
 * back.
 */
#include "platform/runtime/excerpt.h"
#include "platform/runtime/file_error.h"
#include "platform/runtime/text.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

namespace {

namespace fs = std::filesystem;
using testing_files::readBytes;
using testing_files::TempDir;

// Reading keeps every byte tried here, even an undefined one, but writing can lose characters: one
// that Windows-1252 lacks becomes a question mark.
TEST(Encoding, Windows1252ToUtf8) {
    // "Perché" with é = 0xE9, "€" = 0x80, "…" = 0x85, "°" = 0xB0.
    EXPECT_EQ(runtime::cp1252ToUtf8("Perch\xE9"), "Perché");
    EXPECT_EQ(runtime::cp1252ToUtf8("\x80 \x85 \xB0"), "€ … °");
    EXPECT_EQ(runtime::cp1252ToUtf8("\x81"), "\xC2\x81"); // undefined byte kept as U+0081
    EXPECT_EQ(runtime::utf8ToCp1252("Perché € … °"), "Perch\xE9 \x80 \x85 \xB0");
    EXPECT_EQ(runtime::utf8ToCp1252("Ω"), "?");
}

TEST(Encoding, DecodeTakesUtf8WhenValidElseWindows1252) {
    struct Case {
        std::string bytes;
        std::string text;
    };
    // UTF-8 is tried first because the bytes C3 A9 would also pass as two Windows-1252 characters.
    // One bad sequence sends the text to Windows-1252 byte by byte: E0 80 AF becomes à, € and ¯.
    const Case cases[] = {
        {"Perch\xC3\xA9", "Perché"},             // UTF-8
        {"\xEF\xBB\xBFPerch\xC3\xA9", "Perché"}, // UTF-8 with byte-order mark
        {"Perch\xE9", "Perché"},                 // Windows-1252
        {"\xC3\x28", "Ã("},                      // broken UTF-8 sequence: Windows-1252
        {"\xE0\x80\xAF", "à€¯"},                 // overlong form is not UTF-8
        {"\xED\xA0\x80", "í\xC2\xA0€"},          // a surrogate is not UTF-8
        {"plain", "plain"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(runtime::decodeText(c.bytes), c.text) << c.bytes;
    EXPECT_TRUE(runtime::isValidUtf8("\xF0\x9F\x98\x80"));
    // These bytes would stand for U+110000, one past the last code point.
    EXPECT_FALSE(runtime::isValidUtf8("\xF4\x90\x80\x80")); // past U+10FFFF
}

// A line end closes a line and does not open another, so "a\r\nb\r\n" is two lines, and empty text
// is none. An empty line in the middle is kept.
TEST(Lines, EitherLineEndReads) {
    using L = std::vector<std::string>;
    EXPECT_EQ(runtime::splitLines("a\r\nb\r\n"), (L{"a", "b"}));
    EXPECT_EQ(runtime::splitLines("a\nb"), (L{"a", "b"}));
    EXPECT_EQ(runtime::splitLines("a\rb\r"), (L{"a", "b"}));
    EXPECT_EQ(runtime::splitLines("a\r\n\r\nb"), (L{"a", "", "b"}));
    EXPECT_EQ(runtime::splitLines(""), L{});
    // The last line gets its CRLF too, so splitting the result gives the same list back.
    EXPECT_EQ(runtime::joinLinesCrlf({"a", "", "b"}), "a\r\n\r\nb\r\n");
}

TEST(Lines, ExcerptIsShortAndPrintable) {
    struct Caso {
        std::string riga;
        std::string atteso;
    };
    // The limit is 40 characters: 39 x and two è are 41 characters in 43 bytes, so one è is kept
    // whole before the dots. The row with a NUL gives its length, 6, because the literal would
    // otherwise end at the NUL.
    const std::vector<Caso> casi{
        {"", ""},
        {"1,5", "1,5"},
        {std::string(40, 'x'), std::string(40, 'x')},
        {std::string(41, 'x'), std::string(40, 'x') + "..."},
        {std::string(10u << 20, 'x'), std::string(40, 'x') + "..."},
        {std::string("a\tb\0c\x7f", 6), "a?b?c?"},
        {"\xc3\xa8\xe2\x82\xac", "\xc3\xa8\xe2\x82\xac"}, // characters, not bytes, are counted
        {std::string(39, 'x') + "\xc3\xa8\xc3\xa8", std::string(39, 'x') + "\xc3\xa8..."},
        {"\xc2\x85\xff", "??"}, // a C1 control and a byte that is not UTF-8
    };
    // The failure message shows 50 bytes at most, as one row is 10 MiB long.
    for (const Caso& c : casi)
        EXPECT_EQ(runtime::lineExcerpt(c.riga), c.atteso) << c.riga.substr(0, 50);
    EXPECT_EQ(runtime::lineExcerpt("abcdef", 3), "abc...");
}

TEST(Files, WrittenAsUtf8WithCrlfAndReadBack) {
    TempDir dir;
    const fs::path file = dir.path() / "progetto.vorn";
    ASSERT_TRUE(runtime::writeTextLines(file, {"VORN 2", "Parete è 2,7", "12.5"}).has_value());
    // è is the two bytes C3 A8, and the last line ends with CRLF as well.
    EXPECT_EQ(readBytes(file), "VORN 2\r\nParete \xC3\xA8 2,7\r\n12.5\r\n");
    EXPECT_EQ(runtime::readTextLines(file).value(),
              (std::vector<std::string>{"VORN 2", "Parete è 2,7", "12.5"}));
    EXPECT_FALSE(fs::exists(dir.path() / "progetto.vorn.tmp"));
}

TEST(Files, OldWindowsFileReads) {
    TempDir dir;
    const fs::path file = dir.path() / "vecchio.pirn";
    // E0 followed by a carriage return is not valid UTF-8, so the file is read as Windows-1252.
    // Its line ends are mixed and the last line has none.
    std::ofstream(file, std::ios::binary) << "Citt\xE0\r\n3,5\nfine";
    EXPECT_EQ(runtime::readTextLines(file).value(), (std::vector<std::string>{"Città", "3,5", "fine"}));
}

TEST(Files, FailuresAreReportedAndLeaveTheOldFile) {
    TempDir dir;
    const auto missing = runtime::readTextLines(dir.path() / "assente.txt");
    ASSERT_FALSE(missing.has_value());
    EXPECT_NE(missing.error().message.find("assente.txt"), std::string::npos);

    const fs::path file = dir.path() / "dati.txt";
    ASSERT_TRUE(runtime::writeTextLines(file, {"vecchio"}).has_value());
    // A folder is no file to replace: refused, and left as it is.
    fs::create_directories(dir.path() / "cartella.txt");
    const auto onFolder = runtime::writeTextLines(dir.path() / "cartella.txt", {"nuovo"});
    ASSERT_FALSE(onFolder.has_value());
    EXPECT_NE(onFolder.error().message.find("cartella.txt"), std::string::npos);
    EXPECT_TRUE(fs::is_directory(dir.path() / "cartella.txt"));
    EXPECT_EQ(readBytes(file), "vecchio\r\n");
    // A missing parent folder is not created; the save fails with the system's own reason.
    const auto noFolder = runtime::writeTextLines(dir.path() / "nessuna" / "x.txt", {"a"});
    ASSERT_FALSE(noFolder.has_value());
    EXPECT_NE(noFolder.error().message.find("No such file or directory"), std::string::npos)
        << noFolder.error().message;
}

TEST(Files, TextStartingWithAByteOrderMarkCharacterReadsBackWhole) {
    TempDir dir;
    const fs::path file = dir.path() / "nota.txt";
    const std::string bom = "\xEF\xBB\xBF";
    // Reading drops one leading mark, so a text that begins with a mark must be written with one
    // more, or it would come back shorter.
    for (const std::string& text : {bom + "Nota", bom + bom + "x", bom, std::string("Nota"), std::string()}) {
        ASSERT_TRUE(runtime::writeTextFile(file, text).has_value());
        EXPECT_EQ(runtime::readTextFile(file).value(), text);
    }
    // A plain text gets no mark; a mark written by another program is still dropped.
    ASSERT_TRUE(runtime::writeTextFile(file, "Nota").has_value());
    EXPECT_EQ(readBytes(file), "Nota");
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bom << "Nota";
    EXPECT_EQ(runtime::readTextFile(file).value(), "Nota");
}

TEST(Files, ReadsRefuseAFileBeyondTheirLimit) {
    TempDir dir;
    const fs::path file = dir.path() / "grande.ini";
    std::ofstream(file, std::ios::binary) << std::string(100, 'a');
    // The limit is inclusive: 100 bytes pass with a limit of 100. With 99 the file is refused, not
    // cut short.
    EXPECT_EQ(runtime::readTextFile(file, 100).value().size(), 100u);
    const auto tooLarge = runtime::readTextFile(file, 99);
    ASSERT_FALSE(tooLarge.has_value());
    EXPECT_NE(tooLarge.error().message.find("too large"), std::string::npos);
    EXPECT_NE(tooLarge.error().message.find("grande.ini"), std::string::npos);
    // A device with no end is refused, not read for ever.
    if (fs::exists("/dev/zero")) {
        // The message asked for is about the kind of file, not its size: the device is refused for
        // what it is, before the 1 MiB limit matters.
        const auto endless = runtime::readFileBytes("/dev/zero", 1 << 20);
        ASSERT_FALSE(endless.has_value());
        EXPECT_NE(endless.error().message.find("not a regular file"), std::string::npos);
    }
}

TEST(Files, ANamedPipeOrAFolderIsRefusedAtOnceWithItsReason) {
    TempDir dir;
    // A pipe with no writer would block a plain open() for ever.
    const fs::path pipe = dir.path() / "progetto.qexf";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // One text for each step, found by the step's number, so the list needs its full length even
    // when only two are set. %1 is replaced by the path.
    std::vector<std::string> texts(runtime::kFileStepCount);
    texts[static_cast<int>(runtime::FileStep::NotAFile)] = "%1 non è un file";
    texts[static_cast<int>(runtime::FileStep::NotFound)] = "%1 non esiste";
    runtime::setFileStepTexts(texts);
    struct Case {
        fs::path path;
        std::string message;
    };
    // The first two messages end without a reason in brackets, as no system call failed; the
    // missing file adds the system's text for ENOENT.
    for (const Case& c :
         {Case{pipe, pipe.string() + " non è un file"},
          Case{dir.path(), dir.path().string() + " non è un file"},
          Case{dir.path() / "assente.qexf",
               (dir.path() / "assente.qexf").string() + " non esiste (" + std::strerror(ENOENT) + ")"}}) {
        const auto read = runtime::readFileBytes(c.path);
        ASSERT_FALSE(read.has_value()) << c.path;
        EXPECT_EQ(read.error().message, c.message);
    }
    // An empty list takes the Italian texts away again, so that tests looking for English words
    // find them.
    runtime::setFileStepTexts({});
}

TEST(Files, ErrorsReadInTheChosenLanguageWithTheSystemsReasonAfter) {
    TempDir dir;
    std::vector<std::string> texts(runtime::kFileStepCount);
    texts[static_cast<int>(runtime::FileStep::NotFound)] = "Il file %1 non esiste";
    // For this step %1 is the folder and not the file, as the expected message below shows.
    texts[static_cast<int>(runtime::FileStep::CannotCreateTemporary)] =
        "Impossibile scrivere nella cartella %1";
    runtime::setFileStepTexts(texts);
    const auto missing = runtime::readFileBytes(dir.path() / "assente.vorn");
    const auto unsaved = runtime::writeTextFile(dir.path() / "nessuna" / "x.vorn", "a");
    // Reset before the first ASSERT, so a failed check cannot leave these texts in place for other
    // tests. The messages checked below still read in Italian because they were put together when
    // the calls failed.
    runtime::setFileStepTexts({});
    ASSERT_FALSE(missing.has_value());
    EXPECT_EQ(missing.error().message, "Il file " + (dir.path() / "assente.vorn").string() + " non esiste (" +
                                           std::strerror(ENOENT) + ")");
    ASSERT_FALSE(unsaved.has_value());
    EXPECT_EQ(unsaved.error().message, "Impossibile scrivere nella cartella " +
                                           (dir.path() / "nessuna").string() + " (" + std::strerror(ENOENT) +
                                           ")");
}

} // namespace
