/*
 * Tests reading one value from an INI text or file. findValue works on text in memory, so the
 * profile rules are checked without a disk. readValue and readValueChecked take a path: the first
 * gives an empty string when the file is refused, the second gives an error with a reason. An
 * absent file is not an error for either. The file tests work in a temporary folder with a random
 * suffix, so runs side by side do not share files.
 */
#include "platform/ini/ini.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace {

namespace fs = std::filesystem;

// Each oddity serves a case below. Lingua under [Altro] must not leak into the other section, the
// second Lingua must lose to the first, and Extra stands under a repeated header.
const char* const kZumaro = "; configurazione della suite\r\n"
                            "[Altro]\r\n"
                            "Lingua=Deutsch\r\n"
                            "\r\n"
                            "  [ configurazione ]  \r\n"
                            "  LINGUA = English  \r\n"
                            "CartellaDati=\"/srv/zumaro dati\"\r\n"
                            ";Lingua=Français\r\n"
                            "Vuota=\r\n"
                            "Lingua=Italiano\r\n"
                            "Uguali=a=b\r\n"
                            "[Configurazione]\r\n"
                            "Extra=nella seconda sezione\r\n";

TEST(Ini, WindowsRules) {
    struct Case {
        const char* section;
        const char* key;
        const char* value;
    };
    const Case cases[] = {
        {"Configurazione", "Lingua", "English"},                // case and blanks ignored, first key wins
        {"CONFIGURAZIONE", "cartelladati", "/srv/zumaro dati"}, // enclosing quotes removed
        {"Altro", "Lingua", "Deutsch"},
        {"Configurazione", "Vuota", ""},
        {"Configurazione", "Uguali", "a=b"}, // only the first "=" splits
        {"Configurazione", "Assente", ""},
        {"Nessuna", "Lingua", ""},
        {"Configurazione", ";Lingua", ""}, // comments are not keys
        {"Configurazione", "Extra", ""},   // a repeated section is not read
    };
    // An empty value, an absent key and an absent section all give "", so the result cannot tell
    // them apart.
    for (const auto& c : cases)
        EXPECT_EQ(ini::findValue(kZumaro, c.section, c.key), c.value) << c.section << "/" << c.key;
}

TEST(Ini, LongValueCutTo254Characters) {
    const std::string longValue(300, 'x');
    EXPECT_EQ(ini::findValue("[S]\nK=" + longValue + "\n", "S", "K"), std::string(254, 'x'));
    // Characters, not bytes: 300 "è" keep 254 whole letters.
    std::string accents;
    // Each letter takes two bytes in UTF-8, so the value is 600 bytes long.
    for (int i = 0; i < 300; ++i)
        accents += "è";
    // The text has no final line break; the last line must be read all the same.
    const auto cut = ini::findValue("[S]\nK=" + accents, "S", "K");
    // 254 letters make 508 bytes. A cut at 254 bytes would leave only 127 letters.
    EXPECT_EQ(cut.size(), 254u * 2);
}

TEST(Ini, FilesMissingOrOld) {
    std::random_device rd;
    const fs::path dir = fs::temp_directory_path() / ("zumaro-ini-" + std::to_string(rd()));
    fs::create_directories(dir);
    EXPECT_EQ(ini::readValue(dir / "Zumaro.ini", "Configurazione", "Lingua"), "");
    EXPECT_EQ(ini::readValue(dir, "Configurazione", "Lingua"), ""); // a folder, not a file
    EXPECT_EQ(ini::readValue(dir / "no" / "Zumaro.ini", "Configurazione", "Lingua"), "");
    // Written by a Windows editor in its code page: "Città" with 0xE0.
    std::ofstream(dir / "Zumaro.ini", std::ios::binary)
        << "[Configurazione]\r\nCartellaDati=C:\\Citt\xE0\r\n";
    // The temporary stream is closed at the end of its statement, so the file is complete here.
    // The single byte 0xE0 must come back as the two UTF-8 bytes of "à".
    EXPECT_EQ(ini::readValue(dir / "Zumaro.ini", "Configurazione", "CartellaDati"), "C:\\Città");
    fs::remove_all(dir);
}

TEST(Ini, AFileTooLargeOrNoFileIsRefusedWithItsReason) {
    std::random_device rd;
    const fs::path dir = fs::temp_directory_path() / ("zumaro-ini-" + std::to_string(rd()));
    fs::create_directories(dir);
    const fs::path file = dir / "Zumaro.ini";
    {
        // A valid section first, then padding past the limit: never read into memory.
        std::ofstream out(file, std::ios::binary);
        // These 35 bytes come on top of the padding, so the file is 35 bytes over the limit. The
        // closing semicolon turns the padding into a comment, which keeps the text valid after the
        // cut below.
        out << "[Configurazione]\r\nLingua=English\r\n;";
        out << std::string(ini::kMaxFileBytes, 'x');
    }
    const auto large = ini::readValueChecked(file, "Configurazione", "Lingua");
    ASSERT_FALSE(large.has_value());
    EXPECT_NE(large.error().message.find("too large"), std::string::npos) << large.error().message;
    EXPECT_NE(large.error().message.find("Zumaro.ini"), std::string::npos);
    // The unchecked reader hides the refusal behind an empty value, although the key is in the
    // file.
    EXPECT_EQ(ini::readValue(file, "Configurazione", "Lingua"), "");

    // Cut to exactly the limit, the same file is accepted: the limit itself is still allowed.
    fs::resize_file(file, ini::kMaxFileBytes);
    EXPECT_EQ(ini::readValueChecked(file, "Configurazione", "Lingua").value(), "English");

    const auto folder = ini::readValueChecked(dir, "Configurazione", "Lingua");
    ASSERT_FALSE(folder.has_value());
    EXPECT_NE(folder.error().message.find("not a file"), std::string::npos);
    // Unlike a folder, a file that does not exist counts as one without settings.
    EXPECT_EQ(ini::readValueChecked(dir / "assente.ini", "Configurazione", "Lingua").value(), "");
    fs::remove_all(dir);
}

// A file that is no settings file is an error, not a file without the key:
// read as one, every setting would silently take its default.
TEST(Ini, AFileThatIsNoSettingsFileIsRefusedWithItsReason) {
    std::random_device rd;
    const fs::path dir = fs::temp_directory_path() / ("zumaro-ini-" + std::to_string(rd()));
    fs::create_directories(dir);
    const fs::path file = dir / "Zumaro.ini";
    // Starts with the little-endian byte order mark.
    std::string utf16 = "\xff\xfe";
    // Each ASCII character becomes itself plus a zero byte. The braces matter: with parentheses, c
    // would be taken as a repeat count.
    for (char c : std::string("[Configurazione]\r\nCartellaDati=/srv/dati\r\n"))
        utf16 += std::string{c, '\0'};
    // The bytes are a std::string because the UTF-16 case contains zeros, at which a plain C
    // string would end.
    struct Case {
        std::string bytes;
        const char* reason;
    };
    const Case cases[] = {
        {utf16, "UTF-16"},
        {"[Configurazione]\r\nCartellaDati=/srv/dati\r\n\x89PNG\x1a\x01garbage " + std::string(5000, 'g'),
         "control characters in a text file (line 3: \"\xe2\x80\xb0PNG??garbage gggg"}, // Windows-1252
        {"Configurazione\r\nCartellaDati /srv/dati\r\n", "no [section] line"},
    };
    for (const Case& c : cases) {
        // Truncating removes the previous case, so a longer file leaves no tail behind a shorter
        // one.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << c.bytes;
        const auto value = ini::readValueChecked(file, "Configurazione", "CartellaDati");
        ASSERT_FALSE(value.has_value()) << c.reason;
        EXPECT_EQ(value.error().path, file);
        EXPECT_NE(value.error().message.find(c.reason), std::string::npos) << value.error().message;
        EXPECT_NE(value.error().message.find("Zumaro.ini"), std::string::npos);
        // The bad line holds 5000 filler letters; the message must quote only its beginning.
        EXPECT_LT(value.error().message.size(), 300u);
    }
    fs::remove_all(dir);
}

// Notes, stray words and half-typed lines are skipped, as a profile reader
// must skip them: the settings around them are read.
TEST(Ini, LinesThatAreNoSettingAreSkipped) {
    std::random_device rd;
    const fs::path dir = fs::temp_directory_path() / ("zumaro-ini-" + std::to_string(rd()));
    fs::create_directories(dir);
    const fs::path file = dir / "Zumaro.ini";
    // Byte 0x89 alone does not make the file binary: here it is a stray character in a line
    // without "=", and such a line is skipped.
    std::ofstream(file, std::ios::binary) << "# impostazioni di studio\r\n"
                                             "[Configurazione]\r\n"
                                             "# nota: la cartella dati sul server\r\n"
                                             "CartellaDati=/srv/dati\r\n"
                                             "solo una parola\r\n"
                                             "  \x89 appunto\r\n" // Windows-1252 text
                                             "Lingua=English\r\n";
    EXPECT_EQ(ini::readValueChecked(file, "Configurazione", "CartellaDati").value(), "/srv/dati");
    EXPECT_EQ(ini::readValueChecked(file, "Configurazione", "Lingua").value(), "English");
    EXPECT_EQ(ini::readValueChecked(file, "Configurazione", "# nota").value(), "");
    // Only notes: a file without settings, not a refused one.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << "# vuoto\r\n; niente\r\n";
    // Comments alone are accepted without a section header, while the plain lines without one in
    // the test above are refused.
    EXPECT_EQ(ini::readValueChecked(file, "Configurazione", "Lingua").value(), "");
    fs::remove_all(dir);
}

} // namespace
