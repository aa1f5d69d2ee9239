#pragma once
// Rows of the shared message table COMUNE: the office layer's reasons 1 to 15
// are rows 1 to 15, the data layer's reasons 1 to 18 rows 16 to 33; the input
// layer's texts follow (platform/ui/inputs.h); the reasons and file steps added after them have
// a row each, named here.

#include <array>

namespace ZumaroCommonModule {

inline constexpr int kPrimaRigaDati = 15; // data layer's reason r: row kPrimaRigaDati + r (r <= 18)
inline constexpr int kUltimaRigaDatiContigua = 18;
// runtime::FileStep 1 to 14, in that order.
inline constexpr std::array<int, 14> kRighePassiFile = {44, 45, 46, 47, 48, 49, 50,
                                                        51, 52, 53, 54, 55, 56, 57};
inline constexpr int kUltimaRigaComune = 60;

} // namespace ZumaroCommonModule
