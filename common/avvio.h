#pragma once
// The first steps of every program that works in the data folder.

namespace ZumaroCommonModule {

// Seeds the data folder with what it lacks from the shipped defaults (a file
// that cannot be copied shows later as the file the program misses, so the
// reason only goes to the log) and gives Qt's own texts and the error texts of
// the office and data layers the configured language.
// False, after a message that names the file or folder and the reason, when
// Zumaro.ini cannot be read or the data folder cannot be created: the program
// then ends rather than work, unasked, in another data folder.
[[nodiscard]] bool PreparaAvvio();

} // namespace ZumaroCommonModule
