// The manual the build writes into the program folder: a real PDF under both
// names, with a chapter per program and the pictures of the windows; and the
// help command of Vorn, Pirn and Qex finds it there.

#include "common/zumarocommonmodule.h"
#include "pirn/window/torbin.h"
#include "platform/ui/messagebox.h"
#include "qex/window/mdiformmain.h"
#include "tests/pirn_print/poppler.h"
#include "tests/support/fake_form1_services.h"
#include "tests/support/fake_torbin_services.h"
#include "vorn/window/form1.h"
#include "vorn/window/form_loader_iniziale.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

namespace Z = ZumaroCommonModule;

QApplication& app() {
    static int argc = 1;
    static char name[] = "test_manuale";
    static char* argv[] = {name, nullptr};
    static QApplication* a = QApplication::instance() ? nullptr : new QApplication(argc, argv);
    return a ? *a : *qApp;
}

const QString kNomeVorn = QStringLiteral("ZUMAROpro - Manuale d'uso.pdf");
const QString kNomePirnQex = QStringLiteral("ZumaroPro - Manuale d'uso.pdf");

QString cartellaProgrammi() {
    return qEnvironmentVariable("SUITE_BIN_DIR");
}

QByteArray leggi(const QString& percorso) {
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(Manuale, BuiltUnderBothNamesWithAChapterPerProgramAndThePictures) {
    const QString vorn = QDir(cartellaProgrammi()).filePath(kNomeVorn);
    const QString pirnQex = QDir(cartellaProgrammi()).filePath(kNomePirnQex);
    const QByteArray byte = leggi(vorn);
    ASSERT_TRUE(byte.startsWith("%PDF-")) << vorn.toStdString();
    EXPECT_EQ(leggi(pirnQex), byte);
    EXPECT_GE(PaginePdf(vorn), 10);

    // pdftotext breaks lines where the page does: a long title may take two.
    const QString testo =
        EseguiStrumento(QStringLiteral("pdftotext"),
                        {QStringLiteral("-enc"), QStringLiteral("UTF-8"), vorn, QStringLiteral("-")})
            .normalized(QString::NormalizationForm_KC) // the font's "ﬁ" ligature
            .simplified();
    for (const char* titolo :
         {"ZUMAROpro - Manuale d'uso", "1. Vorn - Previsione delle prestazioni di un elemento",
          "2. Pirn - Previsione dei requisiti acustici dell'edificio",
          "3. Qex - Livelli sonori da sorgenti di rumore", "4. Ondaret - Database sperimentale",
          "5. Wob - Indici da misure in opera", "6. Dimensioni - Ambienti e aperture",
          "7. Database e come estenderli", "8. File scritti e letti", "9. Relazioni ed esportazioni",
          "10. Che cosa la suite non fa"})
        EXPECT_TRUE(testo.contains(QString::fromUtf8(titolo))) << titolo;

    // One picture per window the manual shows, taken from the programs: a
    // picture missing at print time would be a small placeholder instead.
    const QStringList immagini = EseguiStrumento(QStringLiteral("pdfimages"), {QStringLiteral("-list"), vorn})
                                     .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    int figure = 0;
    for (const QString& riga : immagini.mid(2)) // two header lines
        if (riga.simplified().section(QLatin1Char(' '), 2, 2) == QLatin1String("image") &&
            riga.simplified().section(QLatin1Char(' '), 3, 3).toInt() >= 300)
            ++figure;
    EXPECT_GE(figure, 7) << immagini.join(QLatin1Char('\n')).toStdString();
}

// Stands in for the desktop's PDF viewer: records what Qex asks it to open.
class Visore : public QObject {
    Q_OBJECT
public:
    QStringList aperti;
public Q_SLOTS:
    void apri(const QUrl& url) { aperti << url.toLocalFile(); }
};

// A program folder of the test's own, for the windows to load their texts
// from the shipped message databases; the help command is then pointed at
// the build's program folder, where the manual lies.
class Aiuto : public ::testing::Test {
protected:
    void SetUp() override {
        app();
        const QDir radice(dir_.path());
        radice.mkpath(QStringLiteral("bin"));
        QFile ini(radice.filePath(QStringLiteral("bin/Zumaro.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(QStringLiteral("[Configurazione]\r\nLingua=Italiano\r\nCartellaDati=%1\r\n")
                      .arg(radice.filePath(QStringLiteral("dati")))
                      .toUtf8());
        ini.close();
        Z::ImpostaCartellaProgramma(radice.filePath(QStringLiteral("bin")));
        ASSERT_TRUE(Z::SeminaCartellaDati(qEnvironmentVariable("SUITE_DATA_DIR"),
                                          radice.filePath(QStringLiteral("dati")))
                        .errori.isEmpty());
    }
    void TearDown() override { Z::ImpostaCartellaProgramma(QString()); }
    static void aiutoDallaCartellaDeiProgrammi() { Z::ImpostaCartellaProgramma(cartellaProgrammi()); }
    static void apertoEPdf(const QStringList& aperti, const QString& nome) {
        ASSERT_EQ(aperti.size(), 1);
        EXPECT_EQ(QFileInfo(aperti[0]).absoluteFilePath(),
                  QFileInfo(QDir(cartellaProgrammi()).filePath(nome)).absoluteFilePath());
        EXPECT_TRUE(leggi(aperti[0]).startsWith("%PDF-"));
    }

private:
    QTemporaryDir dir_;
};

TEST_F(Aiuto, VornOpensTheManual) {
    ui::ScopedMsgResponder risposte([](const ui::MsgRequest& r) { return ui::defaultResult(r.buttons); });
    vorn::window::FakeForm1Services* services = nullptr;
    auto form = vorn::window::makeForm1<vorn::window::Form1>(services);
    vorn::window::Form1& f = *form;
    f.Form_Load();
    const auto prima = risposte.requests().size();
    QStringList aperti;
    services->onOpenDocument = [&aperti](const QString& p) {
        aperti << p;
        return true;
    };
    aiutoDallaCartellaDeiProgrammi();
    f.tutorial_Click();
    EXPECT_EQ(risposte.requests().size(), prima);
    apertoEPdf(aperti, kNomeVorn);
}

TEST_F(Aiuto, PirnOpensTheManual) {
    ui::ScopedMsgResponder risposte([](const ui::MsgRequest& r) { return ui::defaultResult(r.buttons); });
    pirn::window::FakeTorbinServices* fake = nullptr;
    const auto finestra = pirn::window::makeTorbin(fake);
    pirn::window::TORBIN& f = *finestra;
    f.Form_Load();
    const auto prima = risposte.requests().size();
    QStringList aperti;
    fake->onOpenDocument = [&aperti](const QString& p) {
        aperti << p;
        return true;
    };
    aiutoDallaCartellaDeiProgrammi();
    f.menu.at(QStringLiteral("tutorial"))->trigger();
    EXPECT_EQ(risposte.requests().size(), prima);
    apertoEPdf(aperti, kNomePirnQex);
}

TEST_F(Aiuto, QexOpensTheManual) {
    ui::ScopedMsgResponder risposte([](const ui::MsgRequest& r) { return ui::defaultResult(r.buttons); });
    Visore visore;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &visore, "apri");
    MDIFormMain f;
    const auto prima = risposte.requests().size();
    aiutoDallaCartellaDeiProgrammi();
    f.mnuHelpTutorial->trigger();
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    EXPECT_EQ(risposte.requests().size(), prima);
    apertoEPdf(visore.aperti, kNomePirnQex);
}

} // namespace

#include "manuale_test.moc"
