#include "common/traduzioni_qt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace ZumaroCommonModule {

QString CodiceLinguaQt(const QString& lingua) {
    return lingua.compare(QLatin1String("English"), Qt::CaseInsensitive) == 0 ? QStringLiteral("en")
                                                                              : QStringLiteral("it");
}

QLocale LocaleLingua(const QString& lingua) {
    return CodiceLinguaQt(lingua) == u"en" ? QLocale(QLocale::English, QLocale::UnitedKingdom)
                                           : QLocale(QLocale::Italian, QLocale::Italy);
}

bool CaricaTraduzioniQt(const QString& lingua) {
    auto* app = QCoreApplication::instance();
    if (!app)
        return false;
    static QTranslator* attuale = nullptr;
    if (attuale) {
        QCoreApplication::removeTranslator(attuale);
        delete attuale;
        attuale = nullptr;
    }
    auto traduttore = std::make_unique<QTranslator>();
    if (!traduttore->load(QStringLiteral("qtbase_") + CodiceLinguaQt(lingua),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    attuale = traduttore.release();
    QCoreApplication::installTranslator(attuale);
    return true;
}

} // namespace ZumaroCommonModule
