#pragma once
// Qt's own texts (standard buttons, file and print dialogs) in the language of
// the program's message table, so that a window speaks one language.

#include <QLocale>
#include <QString>

namespace ZumaroCommonModule {

// The Qt locale code of a message-table language: "en" for "English", "it"
// for "Italiano" and for any other name, since the table then falls back to
// its Italian column. Case does not matter.
[[nodiscard]] QString CodiceLinguaQt(const QString& lingua);

// The Qt locale of that language, for the names a widget shows itself (the
// months and days of a calendar). Numbers keep the user's own locale.
[[nodiscard]] QLocale LocaleLingua(const QString& lingua);

// Installs Qt's translations for that language on the running application,
// replacing those of an earlier call. False when Qt ships none for it (the
// built-in English texts then stay).
bool CaricaTraduzioniQt(const QString& lingua);

// The texts of the office and data layers' errors in that language, from the
// table the programs share in the message database (COMUNE: the office
// layer's reasons first, then the data layer's). False when the table cannot
// be read: the layers then keep their English descriptions. The fixed texts
// of the templates come from table MODELLI in that language (none in Italian,
// nor when the table cannot be read: the templates then stay as written).
bool CaricaTestiPiattaforma(const QString& percorsoMessaggi, const QString& lingua);

} // namespace ZumaroCommonModule
