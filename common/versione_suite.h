#pragma once
// The suite's one version number: every About box shows it and every project
// file is headed with it ("ZUMARO 2.1.2"; Pirn's header keeps major.minor).
// The root CMakeLists.txt reads the numbers from here. Header only: the pure
// libraries include it without linking the common library.

#include <string>

namespace ZumaroVersione {

inline constexpr int kMaggiore = 2;
inline constexpr int kMinore = 1;
inline constexpr int kRevisione = 2;

// "2.1"
[[nodiscard]] inline std::string MaggioreMinore() {
    return std::to_string(kMaggiore) + '.' + std::to_string(kMinore);
}
// "2.1.2"
[[nodiscard]] inline std::string Completa() {
    return MaggioreMinore() + '.' + std::to_string(kRevisione);
}

} // namespace ZumaroVersione
