// Pirn in each language: the main window in its three modes, its menus,
// toolbar tips, column headings, the path list, the dimension dialogs, the
// project properties and the message boxes hold no word of the other language.

#include "pirn/print/stampa.h"
#include "pirn/window/form11.h"
#include "pirn/window/torbin.h"
#include "platform/ui/messagebox.h"
#include "tests/pirn_engine/fixtures.h"
#include "tests/pirn_window/app.h"
#include "tests/pirn_window/cartelle.h"
#include "tests/support/fake_torbin_services.h"
#include "tests/support/lingua.h"
#include "tests/support/usability.h"

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLocale>

#include <gtest/gtest.h>

using namespace pirn::window;

namespace {

class Lingua : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        app();
        QFile ini(ZumaroCommonModule::CartellaProgramma() + QStringLiteral("/Zumaro.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(QStringLiteral("[Configurazione]\r\nLingua=%1\r\nCartellaDati=%2\r\n")
                      .arg(QString::fromLatin1(GetParam()), cartelle.dati())
                      .toUtf8());
    }
    void guarda(const QWidget* finestra) { testi << testsupport::testiVisibili(finestra); }

    Cartelle cartelle;
    QStringList testi;
};

TEST_P(Lingua, EveryWindowSpeaksOneLanguage) {
    ui::ScopedMsgResponder risposte;
    FakeTorbinServices* fake = nullptr;
    const auto finestra = makeTorbin(fake);
    TORBIN& w = *finestra;
    fake->onArrangement = [] { return 0; };
    fake->onProjectFile = [this](bool) {
        return QDir(cartelle.dati()).filePath(QStringLiteral("progetto.pirn"));
    };
    fake->onModal = [this](QDialog& d) { guarda(&d); };
    fake->onForm11 = [this](Form11& f) {
        guarda(&f);
        return false;
    };
    w.Form_Load();
    ASSERT_TRUE(w.messaggiCaricati);
    guarda(&w);
    for (int modo : {BtnAmbienti, BtnCalpestio, BtnFacciata}) {
        w.Toolbar1_ButtonClick(modo);
        guarda(&w);
        w.ModificaDimensioni();
        w.Info_Progetto_Click();
    }
    // The error paths and file dialogs: a run with no separating element, the project
    // dialogs, a project that cannot be read, Ondaret and the manual that do not open.
    for (int modo : {BtnAmbienti, BtnCalpestio}) {
        w.Toolbar1_ButtonClick(modo);
        w.menu.at(QStringLiteral("Eseg_calcolo"))->trigger();
    }
    fake->onStartProgram = [](const QString&) { return false; };
    fake->onOpenDocument = [](const QString&) { return false; };
    w.menu.at(QStringLiteral("Sperimentale"))->trigger();
    w.menu.at(QStringLiteral("tutorial"))->trigger();
    QFile rotto(QDir(cartelle.dati()).filePath(QStringLiteral("progetto.pirn")));
    ASSERT_TRUE(rotto.open(QIODevice::WriteOnly));
    rotto.write("12345\r\n");
    rotto.close();
    w.menu.at(QStringLiteral("Apri_progetto"))->trigger();
    testi << QStringLiteral("open dialog: ") + fake->projectFileTexts.join(u' ');
    EXPECT_EQ(fake->projectFileTexts.size(), 2);
    w.SalvaProgettoConNome(QString());
    testi << QStringLiteral("save dialog: ") + fake->projectFileTexts.join(u' ');
    // A run of the worked example: the result texts and the path list.
    w.Toolbar1_ButtonClick(BtnAmbienti);
    w.st = fixtures::dueAmbienti();
    w.st.ModoCalcolo = "amb";
    w.menu.at(QStringLiteral("Eseg_calcolo"))->trigger();
    guarda(&w);
    w.AnteprimaStampa();
    if (w.form4)
        guarda(w.form4.data());
    w.resize(w.sizeHint());
    testsupport::fotografaLingua(&w, QStringLiteral("pirn_%1.png").arg(QString::fromLatin1(GetParam())));
    for (const auto& r : risposte.requests())
        testi << QStringLiteral("box: ") + r.text << QStringLiteral("box: ") + r.title;
    const QStringList altre = testsupport::testiDellAltraLingua(testi, QString::fromLatin1(GetParam()));
    EXPECT_TRUE(altre.isEmpty()) << altre.join(u'\n').toStdString();
    const QStringList fissi = testsupport::testiFuoriTabella(testi, QString::fromLatin1(GetParam()));
    EXPECT_TRUE(fissi.isEmpty()) << "not from the message tables:\n" << fissi.join(u'\n').toStdString();
}

// Fault mended: the window opened at two thirds of the screen with its content cut. On a
// small and a large screen, in each mode, it opens at the size its content asks for where
// there is room, and nothing it shows is cut.
TEST_P(Lingua, OpensWholeOnSmallAndLargeScreens) {
    ui::ScopedMsgResponder risposte;
    FakeTorbinServices* fake = nullptr;
    const auto finestra = makeTorbin(fake);
    TORBIN& w = *finestra;
    fake->onArrangement = [] { return 0; };
    w.Form_Load();
    for (int modo : {BtnAmbienti, BtnCalpestio, BtnFacciata}) {
        w.Toolbar1_ButtonClick(modo);
        for (const QSize schermo : {QSize(1024, 768), QSize(1920, 1080)})
            usability::expectOpensWholeOn(&w, schermo,
                                          QStringLiteral("pirn_apertura_%1_%2_%3x%4.png")
                                              .arg(QString::fromLatin1(GetParam()))
                                              .arg(modo)
                                              .arg(schermo.width())
                                              .arg(schermo.height()));
    }
}

INSTANTIATE_TEST_SUITE_P(Pirn, Lingua, ::testing::Values("Italiano", "English"));

} // namespace
