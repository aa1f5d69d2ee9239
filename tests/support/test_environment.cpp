// Linked into every test program. CTest gives each test its environment (data
// folder, sources, a home of its own); a program started by hand gets the same
// from the build tree, so it runs alone instead of failing on a missing variable
// and never seeds the user's own Documents.

#include <cstdio>
#include <cstdlib>

namespace {

struct Variable {
    const char* name;
    const char* value;
};

__attribute__((constructor(101))) void fillTestEnvironment() {
    if (std::getenv("SUITE_SOURCE_DIR") != nullptr)
        return; // started by CTest
    const Variable variables[] = {
        {"SUITE_DATA_DIR", SUITE_TEST_DATA_DIR},         {"SUITE_SOURCE_DIR", SUITE_TEST_SOURCE_DIR},
        {"SUITE_BIN_DIR", SUITE_TEST_BIN_DIR},           {"HOME", SUITE_TEST_HOME},
        {"XDG_CONFIG_HOME", SUITE_TEST_HOME "/.config"},
    };
    std::fprintf(stderr,
                 "Started outside CTest: using the build tree's test environment (sources %s, "
                 "home %s).\n",
                 SUITE_TEST_SOURCE_DIR, SUITE_TEST_HOME);
    for (const Variable& v : variables)
        setenv(v.name, v.value, 1);
    // Windows need a display; without one they draw offscreen as under CTest.
    if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
}

} // namespace
