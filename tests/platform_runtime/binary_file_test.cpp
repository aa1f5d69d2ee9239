#include "platform/runtime/text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

TEST(BinaryFile, BytesComeBackAsTheyWereWritten) {
    const auto dir = std::filesystem::temp_directory_path() / ("binary-file-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto path = dir / "package.zip";
    // NUL, lone CR and LF, bytes that are not UTF-8: none is touched.
    using namespace std::string_literals;
    const std::string bytes = "PK\x03\x04\0\r\n\r\xff\xfe\x80 end"s;
    ASSERT_EQ(bytes.size(), 15u); // the NUL inside is kept
    ASSERT_TRUE(runtime::writeBinaryFile(path, bytes));
    auto back = runtime::readFileBytes(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, bytes);
    EXPECT_FALSE(runtime::readFileBytes(dir / "missing"));
    std::filesystem::remove_all(dir);
}

} // namespace
