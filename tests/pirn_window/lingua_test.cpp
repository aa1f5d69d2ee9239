// Pirn in each language: the main window in its three modes, its menus,
// toolbar tips, column headings, the path list, the dimension dialogs, the
// project properties, the path spectra window, the question that removes a
// choice, the Word export's file dialog, the report labels of an older project
// and the message boxes hold no word of the other language.

#include "pirn/engine/fileprogettopirn.h"
#include "pirn/print/stampa.h"
#include "pirn/reports/esportazioni/relazione_calcolo.h"
#include "pirn/window/esportazioni_finestra.h"
#include "pirn/window/form11.h"
#include "pirn/window/form3.h"
#include "pirn/window/progetto_pirn.h"
#include "pirn/window/scelta_elementi.h"
#include "pirn/window/torbin.h"
#include "platform/runtime/text.h"
#include "platform/ui/messagebox.h"
#include "righe/pirn.h"
#include "tests/pirn_engine/fixtures.h"
#include "tests/pirn_window/app.h"
#include "tests/pirn_window/cartelle.h"
#include "tests/pirn_window/pagina_scelte.h"
#include "tests/support/fake_export_services.h"
#include "tests/support/fake_torbin_services.h"
#include "tests/support/lingua.h"
#include "tests/support/usability.h"

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLocale>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTableWidget>
#include <QTreeWidget>

#include <gtest/gtest.h>

using pirn::engine::Modo;
using pirn::engine::Selezione;
using pirn::engine::TestoModo;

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
        w.comando(QStringLiteral("Eseg_calcolo"))->trigger();
    }
    fake->onStartProgram = [](const QString&) { return false; };
    fake->onOpenDocument = [](const QString&) { return false; };
    w.comando(QStringLiteral("Sperimentale"))->trigger();
    w.comando(QStringLiteral("tutorial"))->trigger();
    QFile rotto(QDir(cartelle.dati()).filePath(QStringLiteral("progetto.pirn")));
    ASSERT_TRUE(rotto.open(QIODevice::WriteOnly));
    rotto.write("12345\r\n");
    rotto.close();
    w.comando(QStringLiteral("Apri_progetto"))->trigger();
    testi << QStringLiteral("open dialog: ") + fake->projectFileTexts.join(u' ');
    EXPECT_EQ(fake->projectFileTexts.size(), 2);
    w.SalvaProgettoConNome(QString());
    testi << QStringLiteral("save dialog: ") + fake->projectFileTexts.join(u' ');
    // A run of the worked example: the result texts and the path list.
    w.Toolbar1_ButtonClick(BtnAmbienti);
    w.documento().st = fixtures::dueAmbienti();
    w.documento().st.ModoCalcolo = Modo::Ambienti;
    w.comando(QStringLiteral("Eseg_calcolo"))->trigger();
    guarda(&w);
    w.AnteprimaStampa();
    if (w.form4)
        guarda(w.form4.data());
    // The path spectra window, the question that removes a choice, the Word
    // export's file dialog (cancelled).
    w.Visualizza_risultati_Click();
    ASSERT_TRUE(w.form3);
    guarda(w.form3.data());
    w.form3->close();
    {
        ui::ScopedMsgResponder no({ui::MsgResult::No});
        w.controllo<QTableWidget>(QStringLiteral("Grid1"))->setCurrentCell(1, 1); // F1
        w.CancellaElemento();
        for (const auto& r : no.requests())
            testi << QStringLiteral("box: ") + r.text;
        EXPECT_EQ(no.requests().size(), 1u);
    }
    {
        // The template of the data folder, as a first start seeds it.
        const QString modelli = ZumaroCommonModule::PercorsoTemplates();
        QDir().mkpath(modelli);
        QFile::copy(qEnvironmentVariable("SUITE_DATA_DIR") +
                        QStringLiteral("/Templates/Template_relazione_word_pirn.docx"),
                    QDir(modelli).filePath(QStringLiteral("Template_relazione_word_pirn.docx")));
        ZumaroCommonModule::FakeExportServices servizi;
        servizi.onExportFile = [this](const QString& titolo, const QString& filtro) {
            testi << QStringLiteral("export dialog: ") + titolo + u' ' + filtro;
            return QString();
        };
        EsportaRelazioneWord(w.stato(), w.Messaggi, servizi, &w);
        EXPECT_TRUE(testi.last().startsWith(QStringLiteral("export dialog: "))) << testi.last().toStdString();
    }
    // The report labels of a project of an earlier release, as the program wrote
    // them in the other language, are the reports' in this one.
    {
        const bool inglese = QString::fromLatin1(GetParam()) == QLatin1String("English");
        pirn::engine::StatoCalcolo vecchio = fixtures::dueAmbienti();
        vecchio.ModoCalcolo = Modo::Ambienti;
        const std::array<const char*, 6> it = {"Località",    "Data",    "Progettista",
                                               "Committente", "Oggetto", "Note"};
        const std::array<const char*, 6> en = {"Location", "Date", "Designer", "Client", "Subject", "Notes"};
        for (std::size_t i = 0; i < 6; ++i) {
            vecchio.InfoRelazione[0][i] = inglese ? it[i] : en[i];
            vecchio.InfoRelazione[1][i] = std::to_string(i + 1) + "/24"; // no word of either language
        }
        const QString file = QDir(cartelle.dati()).filePath(QStringLiteral("vecchio.pirn"));
        ASSERT_TRUE(runtime::writeTextLines(file.toStdString(), pirn::engine::ScriviProgettoPirn(vecchio)));
        w.documento().st.ProgettoSalvato = true;
        ASSERT_TRUE(w.CaricaProgetto(file));
        testi << QStringLiteral("report: ") +
                     QString::fromStdString(pirn::esportazioni::InformazioniRelazione(w.stato()))
                         .replace(u'\n', u' ');
    }
    // The layer picker's "no layer" entry, chosen: the list, its description and what is
    // stored. The project keeps the marker "senza" in either language.
    {
        w.Toolbar1_ButtonClick(BtnCalpestio);
        w.documento().st.TipoSelezioneStruttura = Selezione::StratiAdd;
        w.documento().st.ElementoVerticale = false;
        struttura s(w.documento());
        PaginaStruttura p(s);
        const QStringList voci = p.voci();
        qsizetype senza = voci.indexOf(w.Messaggi(pirn::riga::kSenzaStrato));
        if (senza < 0)
            senza = voci.indexOf(QStringLiteral("senza"));
        ASSERT_GE(senza, 0) << voci.join(u'|').toStdString();
        p.scegliVoce(static_cast<int>(senza));
        testi << QStringLiteral("layer list: ") + p.voce()
              << QStringLiteral("layer description: ") + p.descrizione();
        guarda(&s);
        s.Tag = QStringLiteral("Elemento divisorio");
        p.ok();
        EXPECT_EQ(w.stato().Elementi[0].NomeStrato, "senza");
        EXPECT_FALSE(w.stato().Elementi[0].StratoScelto);
    }
    // One name for F3 side by side: its picker asks for the floor, as the reports call it.
    {
        const AperturaCella f3 = ApriCella(Modo::Ambienti, 0, 1, 4);
        EXPECT_TRUE(
            w.Messaggi(f3.rigaCaption).contains(w.Messaggi(pirn::riga::kPavimento), Qt::CaseInsensitive))
            << w.Messaggi(f3.rigaCaption).toStdString();
    }
    w.resize(w.sizeHint());
    testsupport::fotografaLingua(&w, QStringLiteral("pirn_%1.png").arg(QString::fromLatin1(GetParam())));
    for (const auto& r : risposte.requests())
        testi << QStringLiteral("box: ") + r.text << QStringLiteral("box: ") + r.title;
    const QStringList altre = testsupport::testiDellAltraLingua(testi, QString::fromLatin1(GetParam()));
    EXPECT_TRUE(altre.isEmpty()) << altre.join(u'\n').toStdString();
    const QStringList fissi = testsupport::testiFuoriTabella(testi, QString::fromLatin1(GetParam()));
    EXPECT_TRUE(fissi.isEmpty()) << "not from the message tables:\n" << fissi.join(u'\n').toStdString();
    // "senza" is a stored marker, Ondaret's table keeps it as its English too, so the word
    // counts as both languages' there: in English no text may show it.
    if (QString::fromLatin1(GetParam()) == QLatin1String("English")) {
        static const QRegularExpression marcatore(QStringLiteral("\\bsenza\\b"),
                                                  QRegularExpression::CaseInsensitiveOption);
        for (const QString& t : testi)
            EXPECT_FALSE(marcatore.match(t).hasMatch()) << t.toStdString();
    }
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
        for (const QSize schermo : {QSize(1024, 768), QSize(1600, 1000), QSize(1920, 1080)}) {
            usability::expectOpensWholeOn(&w, schermo,
                                          QStringLiteral("pirn_apertura_%1_%2_%3x%4.png")
                                              .arg(QString::fromLatin1(GetParam()))
                                              .arg(modo)
                                              .arg(schermo.width())
                                              .arg(schermo.height()));
            // The result panel in view as the window opens, without scrolling (it lay
            // past the right edge of a 1024-pixel screen); nothing it holds cut.
            const auto* area = w.findChild<QScrollArea*>(QStringLiteral("scrollArea"));
            ASSERT_TRUE(area);
            const QWidget* pannello = w.controllo<QWidget>(QStringLiteral("Frame2"));
            const QRect dove(pannello->mapTo(area->viewport(), QPoint(0, 0)), pannello->size());
            EXPECT_TRUE(area->viewport()->rect().contains(dove))
                << schermo.width() << "x" << schermo.height() << ": the result panel at " << dove.x() << ","
                << dove.y() << " " << dove.width() << "x" << dove.height() << " in a view of "
                << area->viewport()->width() << "x" << area->viewport()->height();
            // The working grid's heads whole ("eceiving room - Additional laye" at 1024 x 768).
            const auto* griglia = w.controllo<QTableWidget>(QStringLiteral("Grid1"));
            const QHeaderView* teste = griglia->horizontalHeader();
            for (int c = 0; c < griglia->columnCount(); ++c)
                EXPECT_GE(teste->sectionSize(c), teste->sectionSizeHint(c))
                    << schermo.width() << "x" << schermo.height() << ", mode " << modo << ": the head "
                    << griglia->horizontalHeaderItem(c)->text().toStdString() << " cut";
        }
    }
}

// Fault mended (again): the path list's heads were cut ("ı(S/l0 lf)", "ΔRij [dB",
// "+Rj)/2 [d"). Each column is as wide as its head asks.
TEST_P(Lingua, PathListHeadsAreWhole) {
    ui::ScopedMsgResponder risposte;
    FakeTorbinServices* fake = nullptr;
    const auto finestra = makeTorbin(fake);
    TORBIN& w = *finestra;
    fake->onArrangement = [] { return 0; };
    w.Form_Load();
    w.Toolbar1_ButtonClick(BtnAmbienti);
    w.documento().st = fixtures::dueAmbienti();
    w.documento().st.ModoCalcolo = Modo::Ambienti;
    w.comando(QStringLiteral("Eseg_calcolo"))->trigger();
    const QTreeWidget* lv = w.controllo<QTreeWidget>(QStringLiteral("ListView1"));
    ASSERT_EQ(lv->columnCount(), 7);
    for (int c = 0; c < lv->columnCount(); ++c) {
        const QString testa = lv->headerItem()->text(c);
        EXPECT_GE(lv->columnWidth(c), lv->header()->sectionSizeHint(c)) << testa.toStdString();
        EXPECT_GE(lv->columnWidth(c), lv->header()->fontMetrics().horizontalAdvance(testa) + 4)
            << testa.toStdString();
    }
}

// A project saved in the other language opens with the program's labels of the
// report information in this one; a label the user typed stays as typed, and
// the reports read what the window holds.
TEST_P(Lingua, ReportLabelsFollowTheLanguageAtReportTime) {
    const bool inglese = QString::fromLatin1(GetParam()) == QLatin1String("English");
    auto tabella = [](const char* lingua) {
        auto t = dao::loadMessages(ZumaroCommonModule::PercorsoMessaggi(), QStringLiteral("PIRN"),
                                   QString::fromLatin1(lingua));
        EXPECT_TRUE(t);
        return t ? *t : dao::MessageTable(600);
    };
    const dao::MessageTable altra = tabella(inglese ? "Italiano" : "English");
    const dao::MessageTable questa = tabella(GetParam());
    pirn::engine::StatoCalcolo salvato = fixtures::dueAmbienti();
    salvato.ModoCalcolo = Modo::Ambienti;
    for (std::size_t i = 0; i < 6; ++i) {
        salvato.InfoRelazione[0][i] = altra(kRigheInfoRelazione[i]).toStdString();
        salvato.InfoRelazione[1][i] = "valore " + std::to_string(i);
    }
    salvato.InfoRelazione[0][2] = "Direttore lavori"; // typed by the user
    // Junction types with the program's description, and one the user typed.
    salvato.TabellaGiunti[0].Tipo = 1;
    salvato.TabellaGiunti[0].Descrizione = altra(RigaDescrizioneGiunto(false, 1)).toStdString();
    salvato.TabellaGiunti[1].Tipo = 2;
    salvato.TabellaGiunti[1].Descrizione = "Giunto con taglio acustico";
    const QString file = QDir(cartelle.dati()).filePath(QStringLiteral("altra_lingua.pirn"));
    ASSERT_TRUE(runtime::writeTextLines(file.toStdString(), pirn::engine::ScriviProgettoPirn(salvato)));

    ui::ScopedMsgResponder risposte;
    FakeTorbinServices* fake = nullptr;
    const auto finestra = makeTorbin(fake);
    fake->onArrangement = [] { return 0; };
    finestra->Form_Load();
    ASSERT_TRUE(finestra->CaricaProgetto(file));
    const auto& etichette = finestra->stato().InfoRelazione[0];
    for (std::size_t i : {0u, 1u, 3u, 4u, 5u})
        EXPECT_EQ(etichette[i], questa(kRigheInfoRelazione[i]).toStdString()) << i;
    EXPECT_EQ(etichette[2], "Direttore lavori");
    EXPECT_EQ(finestra->stato().TabellaGiunti[0].Descrizione,
              questa(RigaDescrizioneGiunto(false, 1)).toStdString());
    EXPECT_EQ(finestra->stato().TabellaGiunti[1].Descrizione, "Giunto con taglio acustico");
    const std::string info = pirn::esportazioni::InformazioniRelazione(finestra->stato());
    EXPECT_NE(info.find(questa(39).toStdString() + ": valore 0"), std::string::npos) << info;
    EXPECT_EQ(info.find(altra(39).toStdString() + ":"), std::string::npos) << info;
    EXPECT_NE(info.find("Direttore lavori: valore 2"), std::string::npos) << info;
}

INSTANTIATE_TEST_SUITE_P(Pirn, Lingua, ::testing::Values("Italiano", "English"));

} // namespace
