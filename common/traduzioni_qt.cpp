#include "common/traduzioni_qt.h"

#include "platform/dao/dao.h"
#include "platform/dao/messages.h"
#include "platform/office/package.h"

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

bool CaricaTestiPiattaforma(const QString& percorsoMessaggi, const QString& lingua) {
    // Row r is the office layer's reason r; the data layer's reason r follows them.
    constexpr int primaRigaDati = office::kReasonCount - 1;
    const auto tabella = dao::loadMessages(percorsoMessaggi, QStringLiteral("COMUNE"), lingua,
                                           primaRigaDati + dao::kReasonCount - 1);
    if (!tabella) {
        office::setReasonTexts({});
        dao::setReasonTexts({});
        return false;
    }
    std::vector<std::string> ufficio{std::string()};
    for (int r = 1; r < office::kReasonCount; ++r)
        ufficio.push_back((*tabella)(r).toStdString());
    QStringList dati{QString()};
    for (int r = 1; r < dao::kReasonCount; ++r)
        dati << (*tabella)(primaRigaDati + r);
    office::setReasonTexts(std::move(ufficio));
    dao::setReasonTexts(std::move(dati));
    return true;
}

} // namespace ZumaroCommonModule
