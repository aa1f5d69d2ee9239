// Form1 under Lingua=English on the shipped message database: every text the
// window and its messages show comes from the English column, and the texts
// that the code used to spell out in Italian come from the table too.

#include "controllo_per_nome.h"
#include "fixture.h"
#include "righe/vorn.h"
#include "vorn/window/dialoghi/form2.h"
#include "vorn/window/dialoghi/form6.h"
#include "vorn/window/dialoghi/form7.h"
#include "vorn/window/dialoghi/form9.h"
#include "vorn/window/dialoghi/form_dimensioni_elemento.h"

#include "vorn/project/project_file.h"
#include "vorn/window/dialoghi/form_loader_iniziale.h"
#include "vorn/window/finestra/form1.h"
#include <QLabel>
#include <QPushButton>

#include "common/zumarocommonmodule.h"
#include "form1_page.h"
#include "platform/ui/messagebox.h"
#include "tests/support/lingua.h"
#include "tests/support/usability.h"

#include <QLocale>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSet>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

#include "platform/ui/mnemonics.h"
#include "platform/ui/pageview.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

using namespace vorn::window;
using fixture::app;

namespace {

class Form1English : public ::testing::Test {
protected:
    void SetUp() override {
        app();
        data = std::make_unique<fixture::DataFolder>();
        ASSERT_TRUE(data->usaMessaggiSpediti(QStringLiteral("English")));
        ZumaroCommonModule::ImpostaCartellaProgramma(data->programFolder());
        responder = std::make_unique<ui::ScopedMsgResponder>([this](const ui::MsgRequest& r) {
            boxes << r.text;
            return ui::MsgResult::Ok;
        });
        form = makeForm1(services);
        form->Form_Load();
    }
    void TearDown() override {
        form.reset();
        responder.reset();
        ZumaroCommonModule::AzzeraMemoria();
    }

    // The window started again under Lingua=Italiano, on the same data folder.
    void riapriInItaliano() {
        form.reset();
        QFile ini(data->programFolder() + QStringLiteral("/Zumaro.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ini.write(QStringLiteral("[Configurazione]\r\nLingua=Italiano\r\nCartellaDati=%1\r\n")
                      .arg(data->path())
                      .toUtf8());
        ini.close();
        ZumaroCommonModule::AzzeraMemoria();
        form = makeForm1(services);
        form->Form_Load();
    }

    std::unique_ptr<fixture::DataFolder> data;
    std::unique_ptr<ui::ScopedMsgResponder> responder;
    std::unique_ptr<Form1> form;
    FakeForm1Services* services = nullptr;
    QStringList boxes;
};

} // namespace

// Fault mended: Lingua=English gave a window with no menus and blank labels.
TEST_F(Form1English, MenusLabelsAndStartUpMessageInEnglish) {
    Form1& f = *form;
    ASSERT_EQ(f.st.Messaggi.language(), QStringLiteral("English"));
    EXPECT_EQ(ui::plainCaption(f.menu.at(QStringLiteral("Apri_Progetto"))->text()),
              QStringLiteral("Open project"));
    EXPECT_EQ(ui::plainCaption(f.menu.at(QStringLiteral("esegui_calcolo"))->text()),
              QStringLiteral("Run calculation"));
    EXPECT_EQ(f.windowTitle(), QStringLiteral("ZUMAROpro - Building element prediction - New"));
    // The structural record without a keyword is reported in the table's language.
    ASSERT_EQ(boxes.size(), 1) << boxes.join(u'|').toStdString();
    EXPECT_TRUE(boxes[0].startsWith(QStringLiteral("Material database "))) << boxes[0].toStdString();
    EXPECT_TRUE(
        boxes[0].contains(QStringLiteral("1 structural materials without keyword and 0 without name")))
        << boxes[0].toStdString();
    // No caption that the table fills is left blank.
    int vuote = 0;
    for (const QAction* a : f.findChildren<QAction*>())
        if (!a->isSeparator() && a->text().isEmpty() && a->menu())
            ++vuote;
    EXPECT_EQ(vuote, 0);
    f.resize(1280, 900);
    fixture::screenshot(&f, QStringLiteral("vorn_english.png"));
    fixture::Form1Page(f).showTab(5);
    fixture::screenshot(&f, QStringLiteral("vorn_english_componenti.png"));
}

// Fault mended: the composite wall the window opens with named its parts
// "componente 1" .. "componente 9" and its base "Mattone 200 mm." under English,
// and the reports printed those names.
TEST_F(Form1English, TheCompositeExampleSpeaksTheLanguageOfTheProgram) {
    for (const bool italiano : {false, true}) {
        if (italiano) {
            ASSERT_NO_FATAL_FAILURE(riapriInItaliano());
        }
        Form1& f = *form;
        f.cal_facciata_Click();
        fixture::Form1Page page(f);
        const QString parte = italiano ? QStringLiteral("componente") : QStringLiteral("component");
        for (int k : {1, 9})
            EXPECT_EQ(page.componentNameShown(k), parte + QStringLiteral(" %1").arg(k)) << italiano;
        EXPECT_EQ(page.componentDescriptionShown(1), parte + QStringLiteral(" 1")) << italiano;
        EXPECT_EQ(page.baseDescriptionShown(),
                  italiano ? QStringLiteral("Mattone 200 mm.") : QStringLiteral("Brick 200 mm."));
    }
}

// Fault mended: the measured-data buttons answered in Italian prose written in
// the code, whatever the table's language; their window's banners follow the table.
TEST_F(Form1English, MeasuredDataBannersFollowTheTableLanguage) {
    Form1& f = *form;
    f.Command12_Click(2);
    ASSERT_NE(f.form9(), nullptr);
    EXPECT_EQ(fixture::controlloDi<QLabel>(*f.form9(), "Label5")->text(), QStringLiteral("component 2:"));
    f.Command12_Click(0);
    EXPECT_EQ(fixture::controlloDi<QLabel>(*f.form9(), "Label5")->text(), QStringLiteral("Opaque part:"));
    EXPECT_EQ(fixture::controlloDi<QPushButton>(*f.form9(), "Command2")->text(), QStringLiteral("Select"));
}

// Fault mended: a material database that cannot be read under the keyword
// filter was reported in Italian prose written in the code.
TEST_F(Form1English, KeywordFilterFailureInTheTableLanguage) {
    Form1& f = *form;
    boxes.clear();
    ASSERT_TRUE(QFile::remove(ZumaroCommonModule::PercorsoMateriali()));
    // Picks read the catalogue the start filled: it reads the file again only on a new source.
    f.st.catalogoMateriali.impostaLettore(
        materiali::lettoreDatabase(ZumaroCommonModule::PercorsoMateriali()));
    f.Combo8_Click();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].startsWith(QStringLiteral("Cannot read the material database:\n")))
        << boxes[0].toStdString();
}

// Under each language the views of the element kinds, their tabs, menus,
// toolbar tips and column headings hold no word of the other language.
TEST_F(Form1English, EveryViewSpeaksOneLanguage) {
    for (const char* lingua : {"English", "Italiano"}) {
        if (QString::fromLatin1(lingua) == u"Italiano") {
            ASSERT_NO_FATAL_FAILURE(riapriInItaliano());
        }
        boxes.clear();
        Form1& f = *form;
        QStringList testi = testsupport::testiVisibili(&f);
        for (const char* voce : {"cal_parete_singola", "cal_solaio", "cal_facciata"}) {
            f.menu.at(QString::fromLatin1(voce))->trigger();
            testi << testsupport::testiVisibili(&f);
        }
        for (const QString& b : boxes)
            testi << QStringLiteral("box: ") + b;
        // The error paths: no Ondaret beside the program, no manual, a project that is not there.
        boxes.clear();
        f.ges_database_Click();
        f.tutorial_Click();
        EXPECT_FALSE(f.LeggiProgetto(data->path() + QStringLiteral("/assente.vorn")));
        EXPECT_EQ(boxes.size(), 3) << boxes.join(u'|').toStdString();
        QStringList messaggi;
        for (const QString& b : boxes)
            messaggi << QStringLiteral("box: ") + b;
        const QStringList fissi = testsupport::testiFuoriTabella(messaggi, QString::fromLatin1(lingua));
        EXPECT_TRUE(fissi.isEmpty()) << lingua << " not from the tables:\n"
                                     << fissi.join(u'\n').toStdString();
        testi << messaggi;
        f.resize(1280, 900);
        testsupport::fotografaLingua(&f,
                                     QStringLiteral("vorn_facciata_%1.png").arg(QString::fromLatin1(lingua)));
        // The layers' material lists show the database's records as they are named there (data,
        // not texts of the window), though a word of their names may also be a text's.
        QSet<QString> materiali;
        for (int leaf = 1; leaf <= 3; ++leaf)
            for (int r = 0; r < 10; ++r) {
                const auto* c = fixture::Form1Page(f).layerMaterialBox(leaf, r);
                for (int i = 0; i < c->count(); ++i)
                    materiali.insert(c->itemText(i));
            }
        // A list is named by its control name where it has one ("Combo3(0): ..."), by its class otherwise.
        testi.removeIf([&](const QString& t) {
            const qsizetype dopo = t.indexOf(QStringLiteral(": "));
            const QString chi = t.left(dopo);
            const bool lista = chi == u"QComboBox" || chi.startsWith(u"Combo");
            return dopo > 0 && lista && materiali.contains(t.mid(dopo + 2));
        });
        const QStringList altre = testsupport::testiDellAltraLingua(testi, QString::fromLatin1(lingua));
        EXPECT_TRUE(altre.isEmpty()) << lingua << ":\n" << altre.join(u'\n').toStdString();
    }
}

// The editor of a new resilient and of a new fibrous material, on their one tab each.
TEST_F(Form1English, MaterialEditorsSpeakOneLanguage) {
    Form1& f = *form;
    for (void (Form1::*riga)(int) : {&Form1::Command9_Click, &Form1::Command13_Click}) {
        (f.*riga)(0);
        Form2* w = f.form2IfLoaded();
        ASSERT_NE(w, nullptr);
        w->Command3_Click();
        Form6* e = w->Form6_();
        ASSERT_NE(e, nullptr);
        const QStringList altre =
            testsupport::testiDellAltraLingua(testsupport::testiVisibili(e), QStringLiteral("English"));
        EXPECT_TRUE(altre.isEmpty()) << altre.join(u'\n').toStdString();
        e->Command2_Click();
        f.unloadForm2();
    }
}

TEST_F(Form1English, EveryMenuAndItemHasAMnemonic) {
    usability::expectMnemonics(form->menuBar());
    form->TIPO_PARETE_SINGOLA_Click(0);
    usability::expectMnemonics(form->menuBar());
    usability::expectReachableAt(form.get(), QSize(800, 600), QStringLiteral("vorn_main_en_800x600.png"));
}

// Fault mended: the window opened at two thirds of the screen with its content cut
// ("Autoscala", "Risultato d..."). On a small and a large screen, in each language, it
// opens at the size its content asks for where there is room, and nothing it shows is cut.
TEST_F(Form1English, OpensWholeOnSmallAndLargeScreens) {
    for (const char* lingua : {"English", "Italiano"}) {
        if (QString::fromLatin1(lingua) == u"Italiano") {
            ASSERT_NO_FATAL_FAILURE(riapriInItaliano());
        }
        for (const char* voce : {"cal_parete_singola", "cal_solaio", "cal_facciata"}) {
            form->menu.at(QString::fromLatin1(voce))->trigger();
            for (const QSize schermo : {QSize(1024, 768), QSize(1920, 1080)})
                usability::expectOpensWholeOn(form.get(), schermo,
                                              QStringLiteral("vorn_apertura_%1_%2_%3x%4.png")
                                                  .arg(QString::fromLatin1(lingua), QString::fromLatin1(voce))
                                                  .arg(schermo.width())
                                                  .arg(schermo.height()));
        }
        // The window asks for all its content: on the large screen it opens without scrolling.
        const QSize grande = ui::openingSize(form.get(), QSize(1920, 1080));
        EXPECT_GE(grande.width(), form->centralWidget()->sizeHint().width()) << lingua;
    }
}

// Fault mended: under the C locale the drawing's caption read "0,00 (mm)" at start and
// "120.00 (mm)" after a layer. One number locale per window, from the start.
TEST_F(Form1English, DrawingCaptionInTheWindowsNumberLocaleFromTheStart) {
    form.reset();
    QLocale::setDefault(QLocale::c());
    form = makeForm1(services);
    form->Form_Load();
    EXPECT_EQ(fixture::Form1Page(*form).drawingCaption(), QStringLiteral("0.00 (mm)"));
    form.reset();
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    form = makeForm1(services);
    form->Form_Load();
    EXPECT_EQ(fixture::Form1Page(*form).drawingCaption(), QStringLiteral("0,00 (mm)"));
    QLocale::setDefault(QLocale::system());
}

// Fault mended: the project dialogs offered "ZUMAROpro files (*.vorn)" under Italian, and
// the Excel export told a missing template and asked before replacing a file in Italian
// under English.
TEST_F(Form1English, ProjectDialogsAndExcelExportSpeakTheTablesLanguage) {
    struct Attesi {
        const char* lingua;
        const char* filtro;
        const char* modello;
        const char* sostituire;
    };
    QTemporaryDir out;
    const QString esistente = out.filePath(QStringLiteral("vecchio.xlsx"));
    {
        QFile vecchio(esistente);
        ASSERT_TRUE(vecchio.open(QIODevice::WriteOnly));
        vecchio.write("dati dell'utente");
    }
    for (const Attesi& a : {Attesi{"English", "ZUMAROpro files (*.vorn)",
                                   "Template not found:", "The file \"%1\" already exists. Replace it?"},
                            Attesi{"Italiano", "File ZUMAROpro (*.vorn)",
                                   "Modello non trovato:", "Il file \"%1\" esiste già. Sostituirlo?"}}) {
        if (QString::fromLatin1(a.lingua) == u"Italiano") {
            ASSERT_NO_FATAL_FAILURE(riapriInItaliano());
        }
        Form1& f = *form;
        // The desktop's own file dialogs, closed as soon as they show.
        services->onProjectFile = nullptr;
        QStringList filtri;
        const auto chiudiDialogo = [&filtri] {
            QTimer::singleShot(0, [&filtri] {
                if (auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                    filtri << d->nameFilters();
                    d->reject();
                }
            });
        };
        f.st.ProgettoSalvato = true;
        chiudiDialogo();
        f.Apri_Progetto_Click();
        chiudiDialogo();
        f.Salva_Progetto_Click();
        const QString filtro = QString::fromUtf8(a.filtro);
        EXPECT_EQ(filtri, (QStringList{filtro, filtro})) << a.lingua;

        // The Excel export of a calculated wall, first without its template, then over a file.
        f.TIPO_PARETE_SINGOLA_Click(0);
        auto* c = fixture::Form1Page(f).layerMaterialBox(1, 0);
        c->setListIndex(c->findText(QStringLiteral("Calcestruzzo")));
        fixture::Form1Page(f).layerThicknessBox(1, 0)->setText(QStringLiteral("200"));
        f.Toolbar1_ButtonClick(11);
        const QString modello =
            ZumaroCommonModule::PercorsoTemplates() + QStringLiteral("/Formato_vorn.xlsx");
        QFile::remove(modello);
        services->onExportFile = [&esistente](const QString&, const QString&) { return QString(esistente); };
        boxes.clear();
        f.menu.at(QStringLiteral("esp_excel"))->trigger();
        ASSERT_TRUE(QDir().mkpath(ZumaroCommonModule::PercorsoTemplates()));
        ASSERT_TRUE(QFile::copy(qEnvironmentVariable("SUITE_DATA_DIR") +
                                    QStringLiteral("/Templates/Formato_vorn.xlsx"),
                                modello));
        f.menu.at(QStringLiteral("esp_excel"))->trigger(); // the box is answered Ok, not Yes
        EXPECT_EQ(boxes, (QStringList{QString::fromUtf8(a.modello) + QStringLiteral("\r\n") + modello,
                                      QString::fromUtf8(a.sostituire).arg(esistente)}))
            << a.lingua;
    }
    QFile vecchio(esistente);
    ASSERT_TRUE(vecchio.open(QIODevice::ReadOnly));
    EXPECT_EQ(vecchio.readAll(), "dati dell'utente");
}

// Fault mended: the chart's legend cut its curve names ("Curva t..."). Every name
// stands whole beside its swatch, in both languages, at the size the window
// opens and on an 800x600 screen (where the window scrolls).
TEST_F(Form1English, ChartLegendShowsEveryCurveNameWhole) {
    for (const char* lingua : {"English", "Italiano"}) {
        if (QString::fromLatin1(lingua) == u"Italiano") {
            ASSERT_NO_FATAL_FAILURE(riapriInItaliano());
        }
        Form1& f = *form;
        f.mnuCalcoloControplaccaggiScelta_Click(0);
        // Every curve drawn at once: result, reference, laboratory, in situ and base element.
        for (auto* p : fixture::Form1Page(f).legendSwatches())
            p->show();
        for (auto* l : fixture::Form1Page(f).legendCaptions()) {
            l->show();
            EXPECT_FALSE(l->text().isEmpty()) << lingua;
        }
        for (const QSize schermo : {QSize(800, 600), QSize(1024, 768), QSize(1920, 1080)})
            usability::expectOpensWholeOn(form.get(), schermo,
                                          QStringLiteral("vorn_legenda_%1_%2x%3.png")
                                              .arg(QString::fromLatin1(lingua))
                                              .arg(schermo.width())
                                              .arg(schermo.height()));
        for (auto* l : fixture::Form1Page(f).legendCaptions()) {
            const QRect serve = l->fontMetrics().boundingRect(l->contentsRect(), Qt::TextWordWrap, l->text());
            EXPECT_LE(serve.width(), l->contentsRect().width()) << l->text().toStdString();
            EXPECT_LE(serve.height(), l->contentsRect().height()) << l->text().toStdString();
        }
    }
}

// Fault mended: under English the toolbar's lining button read "Controplaccaggio".
TEST_F(Form1English, StructureButtonsSpeakTheTablesLanguage) {
    Form1& f = *form;
    EXPECT_EQ(f.barra()[21]->text(), f.st.Messaggi(vorn::riga::kControparete5));
    EXPECT_EQ(f.barra()[21]->text(), QStringLiteral("Lining"));
    EXPECT_EQ(f.barra()[22]->text(), QStringLiteral("Suspended ceiling"));
}

// The pages of a double wall and of an SEA wall, each brought to the front as a user does
// (a page makes its controls then), hold no text of the other language, on a small and a large
// screen; a picture of each is kept.
TEST_F(Form1English, CavityAndSeaPagesSpeakOneLanguageWhenFirstShown) {
    struct Vista {
        void (Form1::*tipo)(int);
        int voce;
        std::vector<int> schede; // SSTab1's pages of the kind
        const char* nome;
    };
    const std::vector<Vista> viste{{&Form1::TIPO_PARETE_DOPPIA_Click, 0, {0, 1, 2}, "doppia"},
                                   {&Form1::TIPO_PARETE_SEA_Click, 1, {6, 7, 8}, "sea"}};
    for (const char* lingua : {"English", "Italiano"}) {
        if (QString::fromLatin1(lingua) == u"Italiano") {
            ASSERT_NO_FATAL_FAILURE(riapriInItaliano());
        }
        Form1& f = *form;
        for (const Vista& v : viste) {
            (f.*v.tipo)(v.voce);
            for (const int scheda : v.schede) {
                f.mostraScheda(scheda);
                for (const QSize schermo : {QSize(800, 600), QSize(1920, 1080)}) {
                    f.resize(schermo);
                    testsupport::fotografaLingua(&f, QStringLiteral("vorn_%1_%2_scheda%3_%4x%5.png")
                                                         .arg(QLatin1String(v.nome), QLatin1String(lingua))
                                                         .arg(scheda)
                                                         .arg(schermo.width())
                                                         .arg(schermo.height()));
                }
                // The material lists show the database's records as named there: data, not texts.
                QSet<QString> materiali;
                for (const QComboBox* c : f.findChildren<QComboBox*>())
                    if (c->objectName().startsWith(u"ComboMat") || c->objectName().startsWith(u"Combo3") ||
                        c->objectName().startsWith(u"Combo4") || c->objectName().startsWith(u"Combo9"))
                        for (int i = 0; i < c->count(); ++i)
                            materiali.insert(c->itemText(i));
                QStringList testi = testsupport::testiVisibili(&f);
                testi.removeIf([&](const QString& t) {
                    const qsizetype dopo = t.indexOf(QStringLiteral(": "));
                    return dopo > 0 && materiali.contains(t.mid(dopo + 2));
                });
                EXPECT_GT(testi.size(), 20) << v.nome << " page " << scheda;
                const QStringList altre =
                    testsupport::testiDellAltraLingua(testi, QString::fromLatin1(lingua));
                EXPECT_TRUE(altre.isEmpty()) << lingua << ", " << v.nome << " page " << scheda << ":\n"
                                             << altre.join(u'\n').toStdString();
            }
        }
    }
}

// Fault mended: under English the saved-results browser headed its columns "Nome" and
// "Descrizione" and offered its menu in Italian, and the material window was titled
// "ZUMAROpro - Material:" with nothing after the colon.
TEST_F(Form1English, StoredResultsAndMaterialWindowsSpeakOneLanguage) {
    struct Attesi {
        const char* lingua;
        const char* nome;
        const char* titoloMateriali;
    };
    for (const Attesi& a : {Attesi{"English", "Name", "ZUMAROpro - Materials"},
                            Attesi{"Italiano", "Nome", "ZUMAROpro - Materiali"}}) {
        const QString lingua = QString::fromLatin1(a.lingua);
        if (lingua == u"Italiano") {
            ASSERT_NO_FATAL_FAILURE(riapriInItaliano());
        }
        Form1& f = *form;
        boxes.clear();
        f.DB_risultati_Click();
        ASSERT_NE(f.form7(), nullptr);
        QWidget& w = *f.form7();
        EXPECT_TRUE(boxes.isEmpty()) << boxes.join(u'|').toStdString();
        const auto* griglia = fixture::controlloDi<QTableWidget>(w, "DBGrid1");
        ASSERT_GE(griglia->columnCount(), 2) << lingua.toStdString();
        EXPECT_EQ(griglia->horizontalHeaderItem(0)->text(), QString::fromUtf8(a.nome));
        QStringList testi = testsupport::testiVisibili(&w);
        testi << QStringLiteral("title: ") + w.windowTitle();
        for (const QMenu* m : w.findChildren<QMenu*>())
            for (const QAction* azione : m->actions())
                testi << QStringLiteral("menu: ") + azione->text();
        const QStringList altre = testsupport::testiDellAltraLingua(testi, lingua);
        EXPECT_TRUE(altre.isEmpty()) << a.lingua << ":\n" << altre.join(u'\n').toStdString();
        testsupport::fotografaLingua(&w, QStringLiteral("vorn_risultati_salvati_%1.png").arg(lingua));
        w.close();

        f.Command9_Click(0);
        Form2* materiali = f.form2IfLoaded();
        ASSERT_NE(materiali, nullptr);
        EXPECT_EQ(materiali->windowTitle(), QString::fromUtf8(a.titoloMateriali));
        f.unloadForm2();
    }
}

// Fault mended: under it_IT the composite wall's example read 50.5, 10.8 and 33.5 beside
// "12,5". The example's numbers are shown in the window's language, whatever the system's
// locale, the base element's and the components' alike.
TEST_F(Form1English, CompositeExampleInTheWindowsNumberLocale) {
    struct Caso {
        QLocale locale;
        bool italiano;
        const char *area, *rw, *rwComponente, *areaComponente, *banda, *bandaComponente;
    };
    for (const Caso& c :
         {Caso{QLocale(QLocale::Italian, QLocale::Italy), false, "10.8", "50.5", "33.5", "1", "38.5", "17.5"},
          Caso{QLocale(QLocale::English, QLocale::UnitedStates), true, "10,8", "50,5", "33,5", "1", "38,5",
               "17,5"}}) {
        form.reset();
        QLocale::setDefault(c.locale);
        if (c.italiano) {
            ASSERT_NO_FATAL_FAILURE(riapriInItaliano());
        } else {
            form = makeForm1(services);
            form->Form_Load();
        }
        form->cal_facciata_Click();
        const fixture::Form1Page page(*form);
        const std::string dove = c.locale.name().toStdString();
        EXPECT_EQ(page.baseAreaShown(), QString::fromLatin1(c.area)) << dove;
        EXPECT_EQ(page.baseRwShown(), QString::fromLatin1(c.rw)) << dove;
        EXPECT_EQ(page.baseBandShown(0), QString::fromLatin1(c.banda)) << dove;
        EXPECT_EQ(page.componentRwShown(1), QString::fromLatin1(c.rwComponente)) << dove;
        EXPECT_EQ(page.componentAreaShown(1), QString::fromLatin1(c.areaComponente)) << dove;
        EXPECT_EQ(page.componentBandShown(1, 1), QString::fromLatin1(c.bandaComponente)) << dove;
    }
    QLocale::setDefault(QLocale::system());
}

// Fault mended: a component's area was kept and saved as typed, so "2,5" in an Italian window
// went to the project file with a comma and came back as "2,5" in an English one. The document
// holds the number: either language's typing gives the same run and the same line ("2.5"), and
// a project shows it in the window's language wherever it was saved.
TEST_F(Form1English, AComponentAreaIsOneNumberInEitherLanguage) {
    QTemporaryDir cartella;
    struct Caso {
        bool italiano;
        const char *digitato, *mostrato;
    };
    const std::array<Caso, 2> casi{Caso{false, "2.5", "2.5"}, Caso{true, "2,5", "2,5"}};
    auto apriFinestra = [this](bool italiano) {
        if (italiano) {
            riapriInItaliano();
        } else {
            form.reset();
            ASSERT_TRUE(data->usaMessaggiSpediti(QStringLiteral("English")));
            ZumaroCommonModule::AzzeraMemoria();
            form = makeForm1(services);
            form->Form_Load();
        }
    };
    std::array<double, 2> rw{};
    for (std::size_t i = 0; i < casi.size(); ++i) {
        const Caso& c = casi[i];
        ASSERT_NO_FATAL_FAILURE(apriFinestra(c.italiano));
        Form1& f = *form;
        fixture::Form1Page page(f);
        f.cal_facciata_Click();
        page.typeComponentArea(1, QString::fromLatin1(c.digitato));
        EXPECT_EQ(page.component(1).area, vorn::documento::Numero(2.5)) << c.digitato;
        boxes.clear();
        f.Toolbar1_ButtonClick(11);
        EXPECT_TRUE(boxes.isEmpty()) << boxes.join(u'|').toStdString();
        rw[i] = f.documentoElemento.risultati().IndiceRw;
        QString salvato = cartella.filePath(QStringLiteral("%1.vorn").arg(i));
        services->onProjectFile = [&salvato](bool) { return salvato; };
        f.Salva_Progetto_Click();
        services->onProjectFile = nullptr;
        QFile file(salvato);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const auto letto = vorn::progetto::LeggiProgetto(file.readAll());
        ASSERT_TRUE(letto);
        ASSERT_FALSE(letto->componenti.empty());
        EXPECT_EQ(letto->componenti[0].area.testo(), QStringLiteral("2.5")) << c.digitato;
    }
    EXPECT_GT(rw[0], 0);
    EXPECT_EQ(rw[0], rw[1]);
    // Each project opened in the other language's window.
    for (std::size_t i = 0; i < casi.size(); ++i) {
        const Caso& altra = casi[1 - i];
        ASSERT_NO_FATAL_FAILURE(apriFinestra(altra.italiano));
        Form1& f = *form;
        QString salvato = cartella.filePath(QStringLiteral("%1.vorn").arg(i));
        f.st.ProgettoSalvato = true;
        services->onProjectFile = [&salvato](bool) { return salvato; };
        boxes.clear();
        f.Apri_Progetto_Click();
        services->onProjectFile = nullptr;
        EXPECT_TRUE(boxes.isEmpty()) << boxes.join(u'|').toStdString();
        EXPECT_EQ(fixture::Form1Page(f).componentAreaShown(1), QString::fromLatin1(altra.mostrato)) << i;
        EXPECT_EQ(f.documentoElemento.componente(1).area, vorn::documento::Numero(2.5)) << i;
    }
}

// Fault mended: a project saved under it_IT showed its element's size as "1,2" in the size
// dialog under en_US; the dialog shows the size in the window's number locale.
TEST_F(Form1English, SizeDialogShowsTheSizeInTheWindowsNumberLocale) {
    form.reset();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    form = makeForm1(services);
    form->Form_Load();
    Form1& f = *form;
    f.TIPO_PARETE_SINGOLA_Click(0);
    f.documentoElemento.impostaLati(1.2, 2.85);
    QString larghezza, altezza;
    services->onModal = [&](QDialog& d) {
        larghezza = fixture::controlloDi<QLineEdit>(d, "Text1")->text();
        altezza = fixture::controlloDi<QLineEdit>(d, "Text2")->text();
        testsupport::fotografaLingua(&d, QStringLiteral("vorn_dimensioni_en_US.png"));
    };
    f.Toolbar1_ButtonClick(15);
    services->onModal = nullptr;
    EXPECT_EQ(larghezza, QStringLiteral("1.2"));
    EXPECT_EQ(altezza, QStringLiteral("2.85"));
    QLocale::setDefault(QLocale::system());
}

// Fault mended: under it_IT an English window's composite wall took the size dialog's area as
// "3,9525" beside its own "10.8"; the area goes into the document and shows in the window's language.
TEST_F(Form1English, SizeDialogsAreaShowsInTheWindowsLanguage) {
    form.reset();
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    form = makeForm1(services);
    form->Form_Load();
    Form1& f = *form;
    f.cal_facciata_Click();
    services->onModal = [](QDialog& d) {
        auto& dlg = static_cast<FormDimensioniElemento&>(d);
        fixture::controlloDi<QLineEdit>(d, "Text1")->setText(QStringLiteral("1,55"));
        fixture::controlloDi<QLineEdit>(d, "Text2")->setText(QStringLiteral("2,55"));
        dlg.Command1_Click();
    };
    boxes.clear();
    f.Toolbar1_ButtonClick(15);
    services->onModal = nullptr;
    QLocale::setDefault(QLocale::system());
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(u'|').toStdString();
    EXPECT_EQ(fixture::Form1Page(f).baseAreaShown(), QStringLiteral("3.9525"));
    EXPECT_DOUBLE_EQ(f.documentoElemento.parteOpaca().area.value_or(0), 1.55 * 2.55);
}

// Fault mended: the print preview opened at 377 x 554 on a 1600 x 1000 screen, its page too
// small to read. On a small and a large screen, in each language, it opens whole with its
// page most of the screen's height.
TEST_F(Form1English, PrintPreviewOpensWholeWithAReadablePage) {
    for (const char* lingua : {"English", "Italiano"}) {
        if (QString::fromLatin1(lingua) == u"Italiano") {
            ASSERT_NO_FATAL_FAILURE(riapriInItaliano());
        }
        Form1& f = *form;
        f.TIPO_PARETE_SINGOLA_Click(0);
        auto* c = fixture::Form1Page(f).layerMaterialBox(1, 0);
        c->setListIndex(c->findText(QStringLiteral("Calcestruzzo")));
        fixture::Form1Page(f).layerThicknessBox(1, 0)->setText(QStringLiteral("200"));
        f.Toolbar1_ButtonClick(11);
        boxes.clear();
        f.menu.at(QStringLiteral("Anteprima_stampa"))->trigger();
        ASSERT_TRUE(boxes.isEmpty()) << boxes.join(u'|').toStdString();
        auto* w = f.findChild<QWidget*>(QStringLiteral("Form12"), Qt::FindDirectChildrenOnly);
        ASSERT_NE(w, nullptr);
        const auto* foglio = fixture::controlloDi<ui::PageView>(*w, "Picture1");
        for (const QSize schermo : {QSize(1024, 768), QSize(1600, 1000)}) {
            usability::expectOpensWholeOn(w, schermo,
                                          QStringLiteral("vorn_anteprima_%1_%2x%3.png")
                                              .arg(QString::fromLatin1(lingua))
                                              .arg(schermo.width())
                                              .arg(schermo.height()));
            QApplication::processEvents();
            // The whole page, and as tall as four fifths of the screen.
            EXPECT_LE(foglio->shownSize().height(), foglio->viewport()->height()) << lingua;
            EXPECT_LE(foglio->shownSize().width(), foglio->viewport()->width()) << lingua;
            EXPECT_GE(foglio->shownSize().height(), schermo.height() * 4 / 5)
                << lingua << " " << schermo.height();
        }
        w->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Fault mended: the chart's 50 and 5000 Hz points sat on its frame, half cut. Every point
// of the result curve is drawn whole inside the plot.
TEST_F(Form1English, ChartPointsStandInsideThePlot) {
    Form1& f = *form;
    f.TIPO_PARETE_SINGOLA_Click(0);
    auto* c = fixture::Form1Page(f).layerMaterialBox(1, 0);
    c->setListIndex(c->findText(QStringLiteral("Calcestruzzo")));
    fixture::Form1Page(f).layerThicknessBox(1, 0)->setText(QStringLiteral("200"));
    f.Toolbar1_ButtonClick(11);
    f.resize(1280, 900);
    f.show();
    QApplication::processEvents();
    auto* grafico = fixture::controlloDi<QWidget>(f, "Picture1");
    const QImage img = grafico->grab().toImage();
    ASSERT_FALSE(img.isNull());
    // The result curve's colour, where it is drawn.
    int sinistra = img.width(), destra = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor p = img.pixelColor(x, y);
            if (std::abs(p.red() - 169) + std::abs(p.green() - 3) + std::abs(p.blue() - 132) < 30) {
                sinistra = std::min(sinistra, x);
                destra = std::max(destra, x);
            }
        }
    ASSERT_GE(destra, 0) << "no result curve drawn";
    // A point 6 pixels across, wholly inside: its left edge at least a pixel in from the frame.
    EXPECT_GE(sinistra, 2) << img.width();
    EXPECT_LE(destra, img.width() - 3) << img.width();
    fixture::screenshot(grafico, QStringLiteral("vorn_grafico_punti.png"));
}
