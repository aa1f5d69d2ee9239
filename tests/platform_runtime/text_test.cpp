#include "platform/runtime/text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

namespace {

namespace fs = std::filesystem;

std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class TempDir {
public:
    TempDir() {
        std::random_device rd;
        path_ = fs::temp_directory_path() / ("zumaro-text-" + std::to_string(rd()));
        fs::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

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
    EXPECT_FALSE(runtime::isValidUtf8("\xF4\x90\x80\x80")); // past U+10FFFF
}

TEST(Lines, EitherLineEndReads) {
    using L = std::vector<std::string>;
    EXPECT_EQ(runtime::splitLines("a\r\nb\r\n"), (L{"a", "b"}));
    EXPECT_EQ(runtime::splitLines("a\nb"), (L{"a", "b"}));
    EXPECT_EQ(runtime::splitLines("a\rb\r"), (L{"a", "b"}));
    EXPECT_EQ(runtime::splitLines("a\r\n\r\nb"), (L{"a", "", "b"}));
    EXPECT_EQ(runtime::splitLines(""), L{});
    EXPECT_EQ(runtime::joinLinesCrlf({"a", "", "b"}), "a\r\n\r\nb\r\n");
}

TEST(Files, WrittenAsUtf8WithCrlfAndReadBack) {
    TempDir dir;
    const fs::path file = dir.path() / "progetto.vorn";
    ASSERT_TRUE(runtime::writeTextLines(file, {"VORN 2", "Parete è 2,7", "12.5"}).has_value());
    EXPECT_EQ(readBytes(file), "VORN 2\r\nParete \xC3\xA8 2,7\r\n12.5\r\n");
    EXPECT_EQ(runtime::readTextLines(file).value(),
              (std::vector<std::string>{"VORN 2", "Parete è 2,7", "12.5"}));
    EXPECT_FALSE(fs::exists(dir.path() / "progetto.vorn.tmp"));
}

TEST(Files, OldWindowsFileReads) {
    TempDir dir;
    const fs::path file = dir.path() / "vecchio.pirn";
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
    // A folder where the temporary file should go makes the write fail.
    fs::create_directories(dir.path() / "dati.txt.tmp");
    EXPECT_FALSE(runtime::writeTextLines(file, {"nuovo"}).has_value());
    EXPECT_EQ(readBytes(file), "vecchio\r\n");
    EXPECT_FALSE(runtime::writeTextLines(dir.path() / "nessuna" / "x.txt", {"a"}).has_value());
}

} // namespace
