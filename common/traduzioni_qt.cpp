/*
 * Puts a program's shared texts into one language: Qt's own dialogs and buttons, the error texts
 * of the platform layers, and the fixed texts of the templates. CaricaTraduzioniQt serves Qt
 * through a translator kept between calls, while CaricaTestiPiattaforma reads the message tables
 * and hands each layer its list. The layers get plain lists in which position is meaning, so the
 * order of rows built here must match each layer's numbering. Either function can be called again
 * to change language.
 */
#include "common/traduzioni_qt.h"
#include "righe/comune.h"

#include "common/messaggi.h"
#include "common/righe_comune.h"

#include "platform/dao/dao.h"
#include "platform/dao/messages.h"
#include "platform/office/fixedtexts.h"
#include "platform/office/package.h"
#include "platform/runtime/file_error.h"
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

// Decided through CodiceLinguaQt, so an unknown name gives Italian here too and calendar names
// agree with Qt's buttons.
QLocale LocaleLingua(const QString& lingua) {
    return CodiceLinguaQt(lingua) == u"en" ? QLocale(QLocale::English, QLocale::UnitedKingdom)
                                           : QLocale(QLocale::Italian, QLocale::Italy);
}

namespace {

// Qt 6 asks the file dialogs' type names ("Folder", "Drive") under a context
// its Italian translation does not have yet; the older context holds them.
class TraduttoreQt : public QTranslator {
public:
    [[nodiscard]] QString translate(const char* context, const char* sourceText, const char* disambiguation,
                                    int n) const override {
        QString testo = QTranslator::translate(context, sourceText, disambiguation, n);
        // An empty result means the context has no such entry. The second lookup drops the
        // disambiguation, which belonged to the first context.
        if (testo.isEmpty() && qstrcmp(context, "QAbstractFileIconProvider") == 0)
            testo = QTranslator::translate("QFileDialog", sourceText, nullptr, n);
        return testo;
    }
};

} // namespace

bool CaricaTraduzioniQt(const QString& lingua) {
    auto* app = QCoreApplication::instance();
    if (!app)
        return false;
    static QTranslator* attuale = nullptr;
    // The old translator goes before the new one is tried, so a failed load leaves none installed
    // and the pointer null, ready for the next call.
    if (attuale) {
        QCoreApplication::removeTranslator(attuale);
        delete attuale;
        attuale = nullptr;
    }
    auto traduttore = std::make_unique<TraduttoreQt>();
    if (!traduttore->load(QStringLiteral("qtbase_") + CodiceLinguaQt(lingua),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    // From here the static pointer owns the translator; until then a failed load frees it on
    // return.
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
    // Path and language are captured by value, since the function runs after this call's
    // references may be gone.
    office::setFixedTextsSource([percorsoMessaggi, lingua] {
        const QString tabella = QStringLiteral("MODELLI");
        // A data folder an upgrade could not reach takes the shipped texts.
        const auto tradotti = CaricaMessaggiDa(percorsoMessaggi, tabella, lingua);
        const auto italiani =
            CaricaMessaggiDa(percorsoMessaggi, tabella, QString::fromLatin1(dao::kDefaultLanguage));
        std::vector<std::pair<std::string, std::string>> testi;
        // Equal languages mean the table fell back to Italian, and each text would only be paired
        // with itself.
        if (tradotti && italiani && tradotti->language() != italiani->language())
            for (int r = 1; r <= italiani->size(); ++r)
                testi.emplace_back((*italiani)(r).toStdString(), (*tradotti)(r).toStdString());
        return testi;
    });
}

} // namespace

// These counts are the lengths of the lists built below, with the empty entry 0: 1 + 15 + 1 = 17
// for office, 1 + 18 + 3 = 22 for data. A reason added to a layer stops the build until its row is
// appended here.
static_assert(office::kReasonCount == kPrimaRigaDati + 2, "one row per office reason");
static_assert(dao::kReasonCount == kUltimaRigaDatiContigua + 4, "one row per data reason");
static_assert(runtime::kFileStepCount == static_cast<int>(kRighePassiFile.size()) + 1,
              "one row per file step");

bool CaricaTestiPiattaforma(const QString& percorsoMessaggi, const QString& lingua) {
    CaricaTestiModelli(percorsoMessaggi, lingua);
    const auto tabella =
        CaricaMessaggiDa(percorsoMessaggi, QStringLiteral("COMUNE"), lingua, kUltimaRigaComune);
    // All four lists are emptied, so no layer keeps the texts of an earlier language.
    if (!tabella) {
        office::setReasonTexts({});
        dao::setReasonTexts({});
        runtime::setFileStepTexts({});
        ui::setInputTexts({});
        return false;
    }
    std::vector<QString> input;
    input.reserve(ui::kInputTextCount);
    // Unlike the other lists, this one starts at 0 with no empty entry, and its rows must be
    // consecutive.
    for (int r = 0; r < ui::kInputTextCount; ++r)
        input.push_back((*tabella)(riga::kNonNumeroValoriAmmessi + r));
    ui::setInputTexts(std::move(input));
    // Row r is the office layer's reason r, up to the data layer's rows.
    std::vector<std::string> ufficio{std::string()};
    for (int r = 1; r <= kPrimaRigaDati; ++r)
        ufficio.push_back((*tabella)(r).toStdString());
    // Lands at index 16, though row 16 of the table is the data layer's first reason.
    ufficio.push_back((*tabella)(riga::kTroppeParti).toStdString());
    QStringList dati{QString()};
    for (int r = 1; r <= kUltimaRigaDatiContigua; ++r)
        dati << (*tabella)(kPrimaRigaDati + r);
    // Reasons 19, 20 and 21, in this order.
    dati << (*tabella)(riga::kDatabaseNonScrivibile) << (*tabella)(riga::kRecordCambiato)
         << (*tabella)(riga::kDatoDanneggiato);
    std::vector<std::string> file{std::string()};
    for (int riga : kRighePassiFile)
        file.push_back((*tabella)(riga).toStdString());
    office::setReasonTexts(std::move(ufficio));
    dao::setReasonTexts(std::move(dati));
    runtime::setFileStepTexts(std::move(file));
    return true;
}

} // namespace ZumaroCommonModule
