// The end of the Excel exports shared by Vorn and Wob: the name with its
// extension, the cancel, the question before replacing (asked or not), the
// save that fails.

#include "common/excel_export.h"

#include "platform/office/excel.h"
#include "platform/ui/messagebox.h"
#include "tests/support/fake_export_services.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

namespace Z = ZumaroCommonModule;

TEST(ExcelExport, FileNameGetsItsExtension) {
    const std::vector<std::pair<QString, QString>> casi{
        {QStringLiteral("  /tmp/a  "), QStringLiteral("/tmp/a.xlsx")},
        {QStringLiteral("/tmp/a.xlsx"), QStringLiteral("/tmp/a.xlsx")},
        {QStringLiteral("/tmp/a.XLSX"), QStringLiteral("/tmp/a.XLSX.xlsx")},
        {QStringLiteral(" Risultati.XLSX "), QStringLiteral("Risultati.XLSX.xlsx")},
        {QStringLiteral("/tmp/b") + QChar(0) + QChar(0), QStringLiteral("/tmp/b.xlsx")},
    };
    for (const auto& [in, atteso] : casi)
        EXPECT_EQ(Z::excelFileName(in), atteso) << in.toStdString();
}

QByteArray contenuto(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(ExcelExport, CancelQuestionAndFailedSave) {
    const QString modello =
        qEnvironmentVariable("SUITE_DATA_DIR") + QStringLiteral("/Templates/Formato_Wob.xlsx");
    auto wb = office::Workbook::open(modello.toStdString());
    ASSERT_TRUE(wb);
    QTemporaryDir out;
    QString scelto;
    QStringList dialoghi, aperti;
    Z::FakeExportServices servizi;
    servizi.onExportFile = [&](const QString& titolo, const QString& filtro) {
        dialoghi << titolo + u'|' + filtro;
        return scelto;
    };
    servizi.onOpenDocument = [&](const QString& p) {
        aperti << p;
        return true;
    };
    const QString domanda = QStringLiteral("Sostituire %1?");

    // Cancel (an empty or blank name): nothing written, nothing asked or shown.
    for (const QString& annullato : {QString(), QStringLiteral("  ")}) {
        scelto = annullato;
        ui::ScopedMsgResponder risposte;
        EXPECT_TRUE(Z::saveExcelExport(*wb, servizi, nullptr, QStringLiteral("Salva"), domanda));
        EXPECT_TRUE(risposte.requests().empty());
    }
    EXPECT_EQ(dialoghi,
              QStringList({QStringLiteral("Salva|Excel (*.xlsx)"), QStringLiteral("Salva|Excel (*.xlsx)")}));
    EXPECT_TRUE(QDir(out.path()).isEmpty());
    EXPECT_TRUE(aperti.isEmpty());

    // An existing file: No keeps it, Yes replaces it; the question names the
    // file with its extension.
    const QString file = out.filePath(QStringLiteral("r.xlsx"));
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("dati dell'utente");
    }
    scelto = out.filePath(QStringLiteral("r"));
    {
        ui::ScopedMsgResponder risposte({ui::MsgResult::No});
        EXPECT_TRUE(Z::saveExcelExport(*wb, servizi, nullptr, QStringLiteral("Salva"), domanda));
        ASSERT_EQ(risposte.requests().size(), 1u);
        EXPECT_EQ(risposte.requests()[0].text, domanda.arg(file));
    }
    EXPECT_EQ(contenuto(file), "dati dell'utente");
    EXPECT_TRUE(aperti.isEmpty());
    {
        ui::ScopedMsgResponder risposte({ui::MsgResult::Yes});
        EXPECT_TRUE(Z::saveExcelExport(*wb, servizi, nullptr, QStringLiteral("Salva"), domanda));
    }
    EXPECT_TRUE(office::Workbook::open(file.toStdString()));
    EXPECT_EQ(aperti, QStringList{file});

    // Without a question the file is replaced at once.
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("vecchio");
    }
    {
        ui::ScopedMsgResponder risposte;
        EXPECT_TRUE(Z::saveExcelExport(*wb, servizi, nullptr, QStringLiteral("Salva")));
        EXPECT_TRUE(risposte.requests().empty());
    }
    EXPECT_TRUE(office::Workbook::open(file.toStdString()));
    EXPECT_EQ(aperti.size(), 2);

    // A save that cannot be made: its reason, and nothing shown.
    scelto = out.filePath(QStringLiteral("nessuna/cartella/x"));
    const auto esito = Z::saveExcelExport(*wb, servizi, nullptr, QStringLiteral("Salva"));
    ASSERT_FALSE(esito);
    EXPECT_FALSE(esito.error().isEmpty());
    EXPECT_EQ(aperti.size(), 2);
}

// A saved workbook that no program on the computer opens is no failure: the
// user learns, as information, that it was saved and where.
TEST(ExcelExport, ASavedFileNothingOpensIsToldWhereItIs) {
    const QString modello =
        qEnvironmentVariable("SUITE_DATA_DIR") + QStringLiteral("/Templates/Formato_Wob.xlsx");
    auto wb = office::Workbook::open(modello.toStdString());
    ASSERT_TRUE(wb);
    QTemporaryDir out;
    Z::FakeExportServices servizi;
    servizi.onExportFile = [&](const QString&, const QString&) { return out.filePath(QStringLiteral("r")); };
    servizi.onOpenDocument = [](const QString&) { return false; };
    const QString file = out.filePath(QStringLiteral("r.xlsx"));
    ui::ScopedMsgResponder risposte;
    EXPECT_TRUE(Z::saveExcelExport(*wb, servizi, nullptr, QStringLiteral("Salva")));
    ASSERT_EQ(risposte.requests().size(), 1u);
    EXPECT_EQ(risposte.requests()[0].icon, ui::MsgIcon::Information);
    EXPECT_TRUE(risposte.requests()[0].text.contains(QDir::toNativeSeparators(file)));
    EXPECT_TRUE(risposte.requests()[0].text.contains(QStringLiteral("salvato")));
    EXPECT_FALSE(risposte.requests()[0].text.contains(QStringLiteral("Impossibile")));
    EXPECT_TRUE(office::Workbook::open(file.toStdString()));
}

} // namespace
