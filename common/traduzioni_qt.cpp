#include "common/traduzioni_qt.h"

#include "common/messaggi.h"

#include "platform/dao/dao.h"
#include "platform/dao/messages.h"
#include "platform/office/fixedtexts.h"
#include "platform/office/package.h"
#include "platform/ui/inputs.h"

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

namespace {

// The templates' fixed texts in the language, against their Italian: none in
// Italian. Read when a template is first opened.
void CaricaTestiModelli(const QString& percorsoMessaggi, const QString& lingua) {
    if (lingua.compare(QLatin1String(dao::kDefaultLanguage), Qt::CaseInsensitive) == 0) {
        office::setFixedTexts({});
        return;
    }
    office::setFixedTextsSource([percorsoMessaggi, lingua] {
        const QString tabella = QStringLiteral("MODELLI");
        // A data folder an upgrade could not reach takes the shipped texts.
        const auto tradotti = CaricaMessaggiDa(percorsoMessaggi, tabella, lingua);
        const auto italiani =
            CaricaMessaggiDa(percorsoMessaggi, tabella, QString::fromLatin1(dao::kDefaultLanguage));
        std::vector<std::pair<std::string, std::string>> testi;
        if (tradotti && italiani && tradotti->language() != italiani->language())
            for (int r = 1; r <= italiani->size(); ++r)
                testi.emplace_back((*italiani)(r).toStdString(), (*tradotti)(r).toStdString());
        return testi;
    });
}

} // namespace

bool CaricaTestiPiattaforma(const QString& percorsoMessaggi, const QString& lingua) {
    CaricaTestiModelli(percorsoMessaggi, lingua);
    // Row r is the office layer's reason r; the data layer's reason r follows them.
    constexpr int primaRigaDati = office::kReasonCount - 1;
    const auto tabella = CaricaMessaggiDa(percorsoMessaggi, QStringLiteral("COMUNE"), lingua,
                                          primaRigaDati + dao::kReasonCount - 1);
    if (!tabella) {
        office::setReasonTexts({});
        dao::setReasonTexts({});
        ui::setInputTexts({});
        return false;
    }
    std::vector<QString> input;
    input.reserve(ui::kInputTextCount);
    for (int r = 0; r < ui::kInputTextCount; ++r)
        input.push_back((*tabella)(ui::kMsgInputFirst + r));
    ui::setInputTexts(std::move(input));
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
