// Ondaret's windows built offscreen on a temporary data folder.

#include "fixture.h"
#include "form1_page.h"
#include "platform/runtime/numbers.h"
#include "righe/ravenel.h"

#include "common/module4.h"
#include "common/traduzioni_qt.h"
#include "common/zumarocommonmodule.h"
#include "ondaret/core/record.h"
#include "ondaret/window/controlli.h"
#include "ondaret/window/form1.h"
#include "ondaret/window/form2.h"
#include "ondaret/window/form3.h"
#include "platform/ui/canvas.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/scroll.h"
#include "platform/ui/toolbar.h"
#include "platform/ui/twips.h"
#include "tests/support/controlli.h"
#include "tests/support/lingua.h"
#include "tests/support/typing.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "tests/support/usability.h"

#include <span>

#include <gtest/gtest.h>

#include <vector>

using namespace ondaret::window;
using ondaret::fixture::EditorPage;
using ondaret::fixture::Form1Page;
using ondaret::fixture::scalar;

namespace {

QApplication& app() {
    static int argc = 1;
    static char name[] = "test_ondaret";
    static char* argv[] = {name, nullptr};
    static auto* a = [] {
        auto* q = new QApplication(argc, argv);
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        return q;
    }();
    return *a;
}

QString s(const char* t) {
    return QString::fromUtf8(t);
}

class Ondaret : public ::testing::Test {
protected:
    void SetUp() override { app(); }
    // Zumaro.ini names the language; the settings are read again at the next start.
    void scegliLingua(const char* lingua) {
        QFile ini(data->programFolder() + QStringLiteral("/Zumaro.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(QStringLiteral("[Configurazione]\r\nLingua=%1\r\nCartellaDati=%2\r\n")
                      .arg(QString::fromLatin1(lingua), data->path())
                      .toUtf8());
        ini.close();
        ZumaroCommonModule::AzzeraMemoria();
    }
    void carica() {
        // The shared texts (a refused number's, a database's failure) in the language, as the start reads
        // them.
        ZumaroCommonModule::CaricaTestiPiattaforma(ZumaroCommonModule::PercorsoMessaggi(),
                                                   ZumaroCommonModule::LeggiLingua());
        responder = std::make_unique<ui::ScopedMsgResponder>([this](const ui::MsgRequest& r) {
            boxes << r.text;
            return answer;
        });
        auto services = std::make_unique<FakeForm1Services>();
        servizi = services.get();
        form = std::make_unique<Form1>(std::move(services));
        form->resize(ui::twipsToPixels(11985), ui::twipsToPixels(8190));
        form->Form_Load();
    }
    QTreeWidgetItem* radice(int i) const {
        return form->controllo<QTreeWidget>(QStringLiteral("TreeView1"))->topLevelItem(i - 1);
    }
    void scegli(QTreeWidgetItem* item) { form->TreeView1_NodeClick(item); }
    [[nodiscard]] Form1Page page() const { return Form1Page(*form); }
    // Runs the editor through command `button` with `fill` instead of the user.
    void editor(int button, const std::function<void(EditorPage&)>& fill) {
        servizi->onModal = [this, fill](QDialog& dialog) {
            EditorPage e(dynamic_cast<Form3&>(dialog), *servizi);
            fill(e);
        };
        page().press(button);
    }
    void scegliRecord(const QString& nome) { ASSERT_TRUE(page().pickRecord(nome)) << nome.toStdString(); }

    std::unique_ptr<ondaret::fixture::DataFolder> data = std::make_unique<ondaret::fixture::DataFolder>();
    dao::MessageTable m = ondaret::fixture::messages();
    std::unique_ptr<ui::ScopedMsgResponder> responder;
    std::unique_ptr<Form1> form;
    FakeForm1Services* servizi = nullptr;
    QStringList boxes;
    ui::MsgResult answer = ui::MsgResult::Yes;
};

void riempi(EditorPage& e, const QString& nome, const QString& chiave) {
    e.typeName(nome);
    e.typeKeyword(chiave);
    e.typeDescription(s("Laterizio forato intonacato"));
    e.typeCertificate(s("CERT-1"));
    e.pickTestDate(QDate(2019, 3, 5));
    for (int i = 0; i < 21; ++i)
        e.typeValue(i, QString::number(30 + i));
    e.clearValue(4); // 125 Hz not measured
    e.typeValue(21, s("52,3"));
    e.typeValue(22, s("-1,5"));
    e.typeValue(23, s("-4"));
}

} // namespace

// Each window's table of control names against the window as built.
TEST_F(Ondaret, EveryListedControlIsBuiltUnderItsNameOnce) {
    carica();
    const auto difformi = [](const QWidget& finestra, std::span<const ui::VoceControllo> tabella) {
        return test_support::controlliDifformi(finestra, tabella).join(u'\n').toStdString();
    };
    EXPECT_EQ(difformi(*form, kControlliForm1), "");
    EXPECT_EQ(difformi(form->form2(), kControlliForm2), "");
    const Form3 editor(form->ospiteEditor(), *servizi);
    EXPECT_EQ(difformi(editor, kControlliForm3), "");
    const Form4 immagine;
    EXPECT_EQ(difformi(immagine, kControlliForm4), "");
}

TEST_F(Ondaret, StartsOnTheEmptyShippedDatabases) {
    carica();
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(s(" | ")).toStdString();
    ASSERT_EQ(form->controllo<QTreeWidget>(QStringLiteral("TreeView1"))->topLevelItemCount(), 10);
    // The shipped table names the roots and children.
    EXPECT_EQ(radice(1)->text(0), s("Database sperimentale"));
    EXPECT_EQ(radice(1)->child(0)->text(0), s("Rw"));
    EXPECT_EQ(radice(1)->text(0), m(ondaret::riga::kDatabaseSperimentale));
    EXPECT_EQ(radice(1)->childCount(), 8);
    EXPECT_EQ(radice(2)->childCount(), 3);
    EXPECT_TRUE(radice(1)->font(0).bold());
    for (int i = 3; i <= 10; ++i)
        EXPECT_EQ(radice(i)->childCount(), 0) << i;
    EXPECT_EQ(form->st.TipoCategoria, 1);
    EXPECT_EQ(form->st.NomeTabella, s("Rw_laboratorio"));
    EXPECT_EQ(form->st.NomeDatabase, s("Database_sperimentale"));
    EXPECT_EQ(page().selectionCaption(), m(ondaret::riga::kInformazioniGenerali) + s(": ") +
                                             m(ondaret::riga::kDatabaseSperimentale) + s(": ") +
                                             m(ondaret::riga::kRw));
    EXPECT_EQ(page().recordCount(), 0);
    EXPECT_TRUE(page().keywords().isEmpty());
    // New is there; modify and delete wait for a record to act on.
    EXPECT_TRUE(page().canPress(1));
    EXPECT_FALSE(page().canPress(2));
    EXPECT_FALSE(page().canPress(3));
    EXPECT_EQ(page().commandTip(1), m(ondaret::riga::kInserireNuovoMateriale));
    EXPECT_EQ(page().graphTop(), s("max"));
    EXPECT_EQ(form->st.EtichetteBanda.value(20), s("5000 Hz"));

    // Every table of both databases opens empty without a message.
    for (int r : {1, 2})
        for (int c = 0; c < radice(r)->childCount(); ++c)
            scegli(radice(r)->child(c));
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(s(" | ")).toStdString();
    // A collection root without databases selects nothing.
    scegli(radice(7));
    EXPECT_EQ(page().recordCount(), 0);
    for (int i = 1; i <= 3; ++i)
        EXPECT_FALSE(page().canPress(i)) << i;
}

// The information dialog is not made at start; made later, it shows what an
// empty table left in it: every box empty, not the dialog's design values.
TEST_F(Ondaret, InformationDialogMadeLaterShowsTheEmptiedBoxes) {
    carica();
    EXPECT_FALSE(form->form2Caricato());
    Form2& f2 = form->form2();
    for (int i = 0; i <= 11; ++i)
        EXPECT_TRUE(f2.campo(i).isEmpty()) << i << ' ' << f2.campo(i).toStdString();
}

namespace {

// Everything the information dialog shows, read from its controls.
QString quadroInformazioni(Form2& f) {
    QStringList righe;
    for (int k = 0; k < 12; ++k) {
        const auto* t = f.controllo<QLineEdit>(ui::nomeControllo("Text1", k));
        const auto* l = f.controllo<QLabel>(ui::nomeControllo("Label1", k));
        righe << QStringLiteral("%1 [%2] \"%3\"%4%5")
                     .arg(k)
                     .arg(l->text(), t->text(), t->isHidden() || l->isHidden() ? s(" hidden") : QString(),
                          t->isEnabled() ? QString() : s(" off"));
    }
    const auto* c = f.controllo<QCalendarWidget>(QStringLiteral("MonthView1"));
    righe << c->selectedDate().toString(Qt::ISODate) + (c->isEnabled() ? QString() : s(" off"));
    return righe.join(u'\n');
}

// Records of the user's first table, a collection and the database of calculated elements: with
// and without test date, picture, structure data and building site.
void semina(ondaret::fixture::DataFolder& d) {
    ondaret::fixture::runSql(
        d.sperimentale(),
        s("INSERT INTO Rw_laboratorio (\"Nome\", \"Parola chiave\", \"Certificato\", \"Data Prova\", "
          "\"Ente di prova\", \"Società richiedente\", \"Descrizione\", \"Informazione addizionale\", "
          "\"Immagine\", \"m' (kg/m²)\", \"s (mm)\", \"Area (m²)\", \"fc (Hz)\", \"Eta int\", \"Rw (dB)\", "
          "\"C (dB)\", \"Ctr (dB)\", \"R - 500Hz (dB)\") VALUES ('Parete A', 'laterizio', 'CERT-7', "
          "'12/03/2019', 'Lab Uno', 'Ditta Due', 'Muro', 'nota', 'senza', 200, 120, 10.5, 150, 0.01, 52, -1, "
          "-4, 48)"));
    ondaret::fixture::runSql(d.sperimentale(),
                             s("INSERT INTO Rw_laboratorio (\"Nome\", \"Rw (dB)\") VALUES ('Parete B', 40)"));
    ondaret::fixture::runSql(
        d.sperimentale(),
        s("INSERT INTO Rw_in_opera (\"Nome\", \"Data Prova\", \"V ricevente (m³)\", \"V emittente (m³)\", "
          "\"Cantiere\", \"Rw (dB)\") VALUES ('Opera 1', '1/7/2020', 50, 60, 'Via Roma', 51)"));
    const QString coll = d.addCollection(s("Infissi"), s("Finestre Alfa"), s("Infissi"));
    ondaret::fixture::runSql(coll, s("INSERT INTO \"Finestre Alfa\" (\"Nome\", \"Rw (dB)\", \"Area (m²)\") "
                                     "VALUES ('F1', 38, 1.82)"));
    ondaret::fixture::runSql(d.teorico(), s("INSERT INTO Potere_fonoisolante (\"Nome\", \"Rw (dB)\", "
                                            "\"fc (Hz)\") VALUES ('Calc 1', 50, 120)"));
}

} // namespace

// A first table with records starts on its first record without making the information dialog;
// the record editor, opened before the dialog was ever made, still takes the record's information.
TEST_F(Ondaret, FirstRecordShownAndEditedWithoutMakingTheInformationDialog) {
    semina(*data);
    carica();
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(s(" | ")).toStdString();
    EXPECT_EQ(form->testoLista(), s("Parete A"));
    EXPECT_EQ(page().ratingLine(), s("Rw(C,Ctr)= 52(-1, -4) dB"));
    EXPECT_FALSE(form->form2Caricato());
    editor(2, [](EditorPage& e) {
        EXPECT_EQ(e.name(), s("Parete A"));
        EXPECT_EQ(e.testDate(), QDate(2019, 3, 12));
        EXPECT_EQ(e.pictureName(), s("senza"));
        EXPECT_EQ(e.structure(10), s("200"));
        EXPECT_EQ(e.structure(12), s("10,5"));
        EXPECT_EQ(e.dialog().controllo<QLineEdit>(QStringLiteral("Text4"))->text(), s("CERT-7"));
        EXPECT_EQ(e.dialog().controllo<QLineEdit>(QStringLiteral("Text6"))->text(), s("Lab Uno"));
        EXPECT_EQ(e.dialog().controllo<QLineEdit>(QStringLiteral("Text8"))->text(), s("nota"));
        e.cancel();
    });
    EXPECT_FALSE(form->form2Caricato());
    EXPECT_EQ(page().info(0), s("CERT-7"));
    EXPECT_EQ(page().info(1), s("12/03/2019"));
}

// After every step of a walk through records of each kind, in each language, the information
// dialog made only then shows what the one made at the start shows.
TEST_F(Ondaret, InformationDialogMadeLateShowsWhatOneMadeAtOnceShows) {
    semina(*data);
    const auto passi = std::to_array<std::pair<int, QString>>({
        {0, s("Parete A")}, // root 1, table 0: tested, dated, with picture and structure
        {0, s("Parete B")}, // nothing but a name and an index
        {0, s("Parete A")},
        {4, s("Opera 1")}, // root 1, table 4: building site and volumes
        {-7, s("F1")},     // the window collection: no date, no calendar
        {-2, s("Calc 1")}, // calculated elements: "-" for the test data
        {-20, s("all")},   // the keyword filter unloads the dialog
        {0, s("Parete B")},
    });
    const auto fai = [&](const std::pair<int, QString>& passo) {
        if (passo.first == -20) {
            page().filterByKeyword(0);
            return;
        }
        if (passo.first < 0)
            scegli(passo.first == -7 ? radice(7) : radice(2)->child(0));
        else
            scegli(radice(1)->child(passo.first));
        scegliRecord(passo.second);
    };
    for (const char* lingua : {"Italiano", "English"}) {
        ASSERT_NO_FATAL_FAILURE(scegliLingua(lingua));
        for (std::size_t n = 1; n <= passi.size(); ++n) {
            carica();
            (void)form->form2(); // made at once
            for (std::size_t i = 0; i < n; ++i)
                fai(passi[i]);
            const QString atteso = quadroInformazioni(form->form2());
            carica();
            for (std::size_t i = 0; i < n; ++i)
                fai(passi[i]);
            EXPECT_FALSE(form->form2Caricato()) << lingua << ' ' << n;
            EXPECT_EQ(quadroInformazioni(form->form2()).toStdString(), atteso.toStdString())
                << lingua << " after step " << n;
        }
    }
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(s(" | ")).toStdString();
}

// The day a user picks on the dialog's calendar is the month the next undated record opens on,
// and the day the editor starts from, as when the dialog held it alone.
TEST_F(Ondaret, DayPickedOnTheInformationCalendarCarriesToTheNextUndatedRecord) {
    semina(*data);
    carica();
    form->form2()
        .controllo<QCalendarWidget>(QStringLiteral("MonthView1"))
        ->setSelectedDate(QDate(2021, 6, 17));
    scegliRecord(s("Parete B"));
    EXPECT_EQ(form->form2().giorno(), QDate(2021, 6, 1));
    editor(2, [](EditorPage& e) {
        EXPECT_EQ(e.testDate(), QDate(2021, 6, 1));
        EXPECT_TRUE(e.withoutDate());
        e.cancel();
    });
}

// A collection lists the database files of its folder, "*.db" in any case, by name: not its
// other files, hidden files or folders.
TEST_F(Ondaret, CollectionListsTheDatabaseFilesOfItsFolder) {
    for (const char* nome : {"gamma", "Alfa", "Beta"})
        data->addCollection(s("Infissi"), s(nome), s("Infissi"));
    const QString cartella = data->path() + s("/Databases/Database/Infissi/");
    ASSERT_TRUE(QFile::rename(cartella + s("Beta.db"), cartella + s("Beta.DB")));
    for (const char* altro : {"note.txt", ".nascosto.db", "vecchio.db.bak", "db"}) {
        QFile f(cartella + s(altro));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << altro;
    }
    ASSERT_TRUE(QDir(cartella).mkdir(s("cartella.db")));
    carica();
    QStringList figli;
    for (int i = 0; i < radice(7)->childCount(); ++i)
        figli << radice(7)->child(i)->text(0);
    EXPECT_EQ(figli, (QStringList{s("Alfa"), s("Beta"), s("gamma")}));
}

TEST_F(Ondaret, MissingMessageDatabaseLeavesTheWindowEmpty) {
    data = std::make_unique<ondaret::fixture::DataFolder>(false);
    carica();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes.first(), s(dao::kMissingMessagesText));
    EXPECT_EQ(form->controllo<QTreeWidget>(QStringLiteral("TreeView1"))->topLevelItemCount(), 0);
    EXPECT_EQ(form->st.TipoCategoria, 0);
    // No caption of either language is written in the code: without the table the window shows none.
    EXPECT_EQ(form->controllo<QLabel>(QStringLiteral("Label1"))->text(), QString());
    EXPECT_EQ(form->windowTitle(), QString());
}

TEST_F(Ondaret, NewModifyFilterAndDeleteOnTheUsersDatabase) {
    carica();
    editor(1, [](EditorPage& e) {
        EXPECT_EQ(e.pictureName(), s("senza"));
        EXPECT_EQ(e.structure(14), s("0,01")); // loss factor of a new record
        EXPECT_TRUE(e.keyword().isEmpty());
        riempi(e, s("Parete A"), s("laterizio"));
        e.save();
    });
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(s(" | ")).toStdString();
    ASSERT_EQ(page().records(), QStringList{s("Parete A")});
    EXPECT_EQ(form->testoLista(), s("Parete A"));
    EXPECT_EQ(page().ratingLine(), s("Rw(C,Ctr)= 52,3(-1,5, -4) dB"));
    EXPECT_EQ(page().band(0), s("30"));
    EXPECT_EQ(page().band(4), QString()); // a band without value reads empty
    EXPECT_EQ(page().description(), s("Laterizio forato intonacato"));
    EXPECT_EQ(page().info(1), s("5/3/2019"));
    EXPECT_EQ(page().info(0), s("CERT-1"));
    EXPECT_EQ(page().graphTop(), s("50,0"));
    EXPECT_EQ(page().graphBottom(), s("30,0"));
    EXPECT_EQ(page().keywords(), (QStringList{m(ondaret::riga::kTuttiElementi), s("laterizio")}));

    // Modify: the keyword, the missing band and the values come back as shown.
    editor(2, [&](EditorPage& e) {
        EXPECT_EQ(e.name(), s("Parete A"));
        EXPECT_EQ(e.keyword(), s("laterizio"));
        EXPECT_EQ(e.value(4), QString());
        EXPECT_EQ(e.value(21), s("52,3"));
        EXPECT_EQ(e.value(22), s("-1,5"));
        EXPECT_EQ(e.testDate(), QDate(2019, 3, 5));
        // A cancelled picture choice changes nothing.
        e.answerPictureChoice(QString());
        e.choosePicture();
        EXPECT_EQ(e.pictureName(), s("senza"));
        e.typeDescription(s("Modificata"));
        e.save();
    });
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(s(" | ")).toStdString();
    const QString db = data->sperimentale();
    EXPECT_TRUE(scalar(db, s("SELECT \"R - 125Hz (dB)\" FROM Rw_laboratorio")).isNull());
    EXPECT_EQ(scalar(db, s("SELECT \"Parola chiave\" FROM Rw_laboratorio")).toString(), s("laterizio"));
    EXPECT_EQ(scalar(db, s("SELECT \"Descrizione\" FROM Rw_laboratorio")).toString(), s("Modificata"));
    EXPECT_DOUBLE_EQ(scalar(db, s("SELECT \"C (dB)\" FROM Rw_laboratorio")).toDouble(), -1.5);

    // A second record without description, date or indices: nothing of the first shows.
    editor(1, [](EditorPage& e) {
        EXPECT_EQ(e.keyword(), s("laterizio"));
        e.typeName(s("Blocco B"));
        e.typeKeyword(s("cemento"));
        e.clearValue(21);
        e.clearValue(22);
        e.clearValue(23);
        e.save();
    });
    EXPECT_EQ(page().records(), (QStringList{s("Blocco B"), s("Parete A")}));
    EXPECT_EQ(page().keywords(),
              (QStringList{m(ondaret::riga::kTuttiElementi), s("laterizio"), s("cemento")}));
    scegliRecord(s("Parete A"));
    ASSERT_TRUE(form->st.Materiale_Rw.has_value());
    scegliRecord(s("Blocco B"));
    EXPECT_FALSE(form->st.Materiale_Rw.has_value());
    EXPECT_FALSE(form->st.Materiale_C.has_value());
    EXPECT_EQ(page().description(), QString());
    EXPECT_EQ(page().ratingLine(), QString()); // no index, no line
    editor(2, [](EditorPage& e) {
        EXPECT_EQ(e.value(21), QString());
        EXPECT_EQ(e.keyword(), s("cemento"));
        e.cancel();
    });

    // Keyword filter.
    page().filterByKeyword(2);
    EXPECT_EQ(page().records(), QStringList{s("Blocco B")});
    EXPECT_EQ(page().ratingLine(), QString()); // the view of the first listed record
    EXPECT_FALSE(form->form2Caricato() && form->form2().isVisible());
    page().filterByKeyword(0);
    EXPECT_EQ(page().recordCount(), 2);

    // Delete: No keeps the record, Yes removes it and reloads the list.
    scegliRecord(s("Parete A"));
    answer = ui::MsgResult::No;
    page().press(3);
    EXPECT_EQ(boxes.last(), s("Eliminare l'elemento \"Parete A\"?")); // a measured element, not a material
    EXPECT_EQ(page().recordCount(), 2);
    answer = ui::MsgResult::Yes;
    page().press(3);
    EXPECT_EQ(page().records(), QStringList{s("Blocco B")});
    EXPECT_EQ(page().keywords(), (QStringList{m(ondaret::riga::kTuttiElementi), s("cemento")}));
    page().press(3);
    EXPECT_EQ(page().recordCount(), 0);
    EXPECT_TRUE(page().keywords().isEmpty());
    EXPECT_EQ(page().band(0), QString());
    EXPECT_EQ(page().ratingLine(), QString());
}

// Fault mended: a record without its spectrum-adaptation terms read "DLw(Ci,C 50-3150)= 25.8(,) dB".
// The rating line names the terms the record holds, and only those.
TEST_F(Ondaret, RatingLineNamesOnlyTheTermsTheRecordHolds) {
    carica();
    const struct {
        const char* nome;
        std::vector<int> vuoti;
        const char* riga;
    } casi[] = {
        {"Tutti", {}, "Rw(C,Ctr)= 52,3(-1,5, -4) dB"},
        {"Senza termini", {22, 23}, "Rw= 52,3 dB"},
        {"Solo C", {23}, "Rw(C)= 52,3(-1,5) dB"},
        {"Solo Ctr", {22}, "Rw(Ctr)= 52,3(-4) dB"},
    };
    for (const auto& c : casi) {
        editor(1, [&c](EditorPage& e) {
            riempi(e, s(c.nome), s("laterizio"));
            for (int i : c.vuoti)
                e.clearValue(i);
            e.save();
        });
        scegliRecord(s(c.nome));
        EXPECT_EQ(page().ratingLine(), s(c.riga)) << c.nome;
    }
}

TEST_F(Ondaret, EditorRefusalsKeepItOpenAndMarkTheField) {
    carica();
    bool chiuso = true;
    editor(1, [&](EditorPage& e) {
        riempi(e, s("Parete"), s("x"));
        e.save();
    });
    editor(1, [&](EditorPage& e) {
        riempi(e, s("PARETE"), s("x"));
        e.save();
        EXPECT_EQ(boxes.last(), m(ondaret::riga::kTabellaEsisteGiaElemento));
        e.typeName(s("Altra\r\nseconda riga"));
        e.typeValue(6, s("abc"));
        e.save();
        EXPECT_EQ(e.name(), s("Altra"));
        EXPECT_EQ(e.refusedField(), m(ondaret::riga::kBanda) + s(" 200 Hz"));
        EXPECT_EQ(e.valueCaptionColour(6), QColor(255, 0, 0));
        // The box, by the name the editor shows, and what was typed in it.
        EXPECT_TRUE(boxes.last().startsWith(m(ondaret::riga::kBanda) + s(" 200 Hz: \"abc\"")))
            << boxes.last().toStdString();
        chiuso = e.closedBySave();
    });
    EXPECT_FALSE(chiuso);
    EXPECT_EQ(page().records(), QStringList{s("Parete")});
}

TEST_F(Ondaret, ChosenPictureIsCopiedIntoTheDataFolderAndShown) {
    carica();
    QTemporaryDir foto;
    QString file = foto.filePath(s("muro.png"));
    QImage img(40, 30, QImage::Format_RGB32);
    img.fill(Qt::darkRed);
    ASSERT_TRUE(img.save(file));
    editor(1, [&](EditorPage& e) {
        riempi(e, s("Con foto"), s("x"));
        e.answerPictureChoice(file);
        e.choosePicture();
        EXPECT_EQ(e.pictureName(), s("muro.png"));
        e.save();
    });
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(s(" | ")).toStdString();
    const QString copiata = data->path() + s("/immagine/Partizioni verticali (Rw)/muro.png");
    EXPECT_TRUE(QFile::exists(copiata));
    EXPECT_EQ(form->percorsoImmagine(), copiata);
    EXPECT_EQ(form->immagine().size(), QSize(40, 30));

    // A later editor without a choice copies nothing, even when its picture box is changed.
    QFile::remove(copiata);
    editor(2, [&](EditorPage& e) {
        EXPECT_TRUE(e.chosenPicture().isEmpty());
        e.save();
    });
    EXPECT_FALSE(QFile::exists(copiata));
    // The missing file gives the placeholder.
    EXPECT_TRUE(form->percorsoImmagine().endsWith(s("/immagine/senza.jpg")));
}

// Fault mended: a deleted record left its picture in the data folder's picture tree. The record's
// own picture goes with it; one another record shows, the no-picture marker, a file outside the
// folder its name points at and a shipped picture stay.
TEST_F(Ondaret, DeletedRecordTakesItsOwnPictureOnly) {
    const QString cartella = data->path() + s("/immagine/Partizioni verticali (Rw)/");
    const QString spedite = data->programFolder() + s("/immagine/Partizioni verticali (Rw)/");
    ASSERT_TRUE(QDir().mkpath(cartella));
    ASSERT_TRUE(QDir().mkpath(spedite));
    QImage img(8, 8, QImage::Format_RGB32);
    img.fill(Qt::darkRed);
    for (const QString& f : QStringList{cartella + s("a.png"), cartella + s("comune.png"),
                                        data->path() + s("/fuori.png"), spedite + s("spedita.png")})
        ASSERT_TRUE(img.save(f)) << f.toStdString();
    const std::pair<const char*, const char*> righe[] = {{"A", "a.png"},           {"B", "comune.png"},
                                                         {"B2", "comune.png"},     {"S", "senza"},
                                                         {"F", "../../fuori.png"}, {"P", "spedita.png"}};
    for (const auto& [nome, immagine] : righe)
        ondaret::fixture::runSql(data->sperimentale(),
                                 s("INSERT INTO Rw_laboratorio (\"Nome\", \"Immagine\") VALUES (?, ?)"),
                                 {s(nome), s(immagine)});
    carica();
    const auto cancella = [this](const char* nome) {
        ASSERT_NO_FATAL_FAILURE(scegliRecord(s(nome)));
        page().press(3);
        EXPECT_FALSE(page().records().contains(s(nome))) << nome;
    };
    cancella("A");
    EXPECT_FALSE(QFile::exists(cartella + s("a.png")));
    cancella("B"); // B2 still shows it
    EXPECT_TRUE(QFile::exists(cartella + s("comune.png")));
    cancella("B2");
    EXPECT_FALSE(QFile::exists(cartella + s("comune.png")));
    ASSERT_NO_FATAL_FAILURE(scegliRecord(s("S")));
    const QString segnaposto = form->percorsoImmagine();
    ASSERT_TRUE(QFile::exists(segnaposto)) << segnaposto.toStdString();
    for (const char* nome : {"S", "F", "P"})
        cancella(nome);
    EXPECT_TRUE(QFile::exists(data->path() + s("/fuori.png")));
    EXPECT_TRUE(QFile::exists(spedite + s("spedita.png")));
    EXPECT_TRUE(QFile::exists(segnaposto));
    EXPECT_EQ(boxes.size(), 6) << boxes.join(s(" | ")).toStdString(); // the six questions, no failure
}

TEST_F(Ondaret, CollectionsAndCalculatedElementsAreReadOnlyViews) {
    const QString coll = data->addCollection(s("Infissi"), s("Finestre Alfa"), s("Infissi"));
    ondaret::fixture::runSql(
        coll,
        s("INSERT INTO \"Finestre Alfa\" (\"Nome\", \"Parola chiave\", \"Immagine\", \"Rw (dB)\", "
          "\"C (dB)\", \"Ctr (dB)\", \"R - 500Hz (dB)\", \"Data Prova\", \"m' (kg/m²)\", "
          "\"Area (m²)\") VALUES ('F1', 'pvc', '../../segreto.jpg', 38, -1, -4, 36.5, NULL, 30, 1.82)"));
    ondaret::fixture::runSql(
        data->teorico(),
        s("INSERT INTO Potere_fonoisolante (\"Nome\", \"Descrizione\", \"Rw (dB)\", \"C (dB)\", "
          "\"Ctr (dB)\", \"R - 100Hz (dB)\", \"fc (Hz)\") VALUES ('Calc 1', 'riga1\r\nriga2', 50, "
          "-1, -5, 40, 120)"));
    // The file a path in the record would reach outside the picture folder.
    QImage fuori(10, 10, QImage::Format_RGB32);
    fuori.fill(Qt::red);
    ASSERT_TRUE(fuori.save(data->path() + s("/segreto.jpg")));
    carica();
    ASSERT_EQ(radice(7)->childCount(), 1);
    EXPECT_EQ(radice(7)->child(0)->text(0), s("Finestre Alfa"));
    scegli(radice(7)); // a root stands for its first child
    EXPECT_EQ(form->st.TipoCategoria, 7);
    EXPECT_EQ(form->st.CartellaCategoria, s("/Infissi/"));
    EXPECT_EQ(form->st.NomeTabella, s("Finestre Alfa"));
    EXPECT_EQ(page().selectionCaption(), m(ondaret::riga::kInformazioniGenerali) + s(": ") +
                                             m(ondaret::riga::kInfissiRw) + s(": Finestre Alfa"));
    for (int i = 1; i <= 3; ++i)
        EXPECT_FALSE(page().canPress(i)) << i;
    EXPECT_EQ(page().records(), QStringList{s("F1")});
    EXPECT_EQ(page().ratingLine(), s("R'w(C,Ctr)= 38(-1, -4) dB"));
    EXPECT_EQ(page().band(10), s("36,5"));
    EXPECT_TRUE(form->percorsoImmagine().endsWith(s("/immagine/senza.jpg")));
    EXPECT_EQ(page().info(8), s("1,82"));
    EXPECT_FALSE(page().infoEditable(1));
    EXPECT_FALSE(page().infoCalendarEditable());
    EXPECT_FALSE(page().infoShown(9));
    // Nothing here can be deleted or edited.
    form->List1_DblClick();
    form->Cancella_Materiale();
    EXPECT_EQ(scalar(coll, s("SELECT COUNT(*) FROM \"Finestre Alfa\"")).toInt(), 1);

    scegli(radice(2)->child(0));
    EXPECT_EQ(form->st.TipoCategoria, 8);
    EXPECT_FALSE(page().canPress(1));
    EXPECT_TRUE(page().canPress(3));
    // Without a selected record there is nothing to delete: the command is off.
    page().clearSelection();
    EXPECT_FALSE(page().canPress(3));
    EXPECT_FALSE(page().canPress(2));
    page().pickRow(0);
    EXPECT_TRUE(page().canPress(3));
    EXPECT_FALSE(page().canPress(2)); // calculated elements are not edited
    EXPECT_EQ(page().ratingLine(), s("R'w(C,Ctr)= 50(-1, -5) dB"));
    EXPECT_EQ(page().description(), s("riga1 riga2"));
    EXPECT_EQ(page().info(0), s("-"));
    EXPECT_EQ(page().info(9), s("120"));
    EXPECT_TRUE(page().infoShown(9));
    EXPECT_EQ(page().infoCaption(9), s("fc [Hz]"));
    EXPECT_EQ(page().keywords(), QStringList{m(ondaret::riga::kTuttiElementi)});
    page().press(3);
    EXPECT_EQ(scalar(data->teorico(), s("SELECT COUNT(*) FROM Potere_fonoisolante")).toInt(), 0);
    EXPECT_EQ(page().recordCount(), 0);
}

// Fault mended: on a record of a collection the modify command that a double click follows was
// on, and the list invited a double click that did nothing. There it is off and the list says
// why; on the user's own records it is on and the list tells how.
TEST_F(Ondaret, ReadOnlyRecordOffersNoModifyAndSaysWhy) {
    const QString coll = data->addCollection(s("Infissi"), s("Finestre Alfa"), s("Infissi"));
    ondaret::fixture::runSql(coll,
                             s("INSERT INTO \"Finestre Alfa\" (\"Nome\", \"Rw (dB)\") VALUES ('F1', 38)"));
    ondaret::fixture::runSql(
        data->sperimentale(),
        s("INSERT INTO Rw_laboratorio (\"Nome\", \"Parola chiave\") VALUES ('Muro', 'muro')"));
    const std::pair<const char*, std::pair<const char*, const char*>> lingue[] = {
        {"Italiano", {"categoria non modificabile", "Fare doppio click per modificare l'elemento"}},
        {"English", {"this category cannot be changed", "Double-click to modify the element"}}};
    for (const auto& [lingua, testi] : lingue) {
        SCOPED_TRACE(lingua);
        ASSERT_NO_FATAL_FAILURE(scegliLingua(lingua));
        carica();
        scegli(radice(7));
        ASSERT_EQ(page().records(), QStringList{s("F1")});
        page().pickRow(0);
        EXPECT_FALSE(page().canPress(2));
        EXPECT_FALSE(page().modifyButtonEnabled());
        EXPECT_EQ(page().recordListTip().toStdString(), testi.first);
        // Off, each command looks off: its icon faded to well under half of what it is when on.
        for (int comando = 1; comando <= 3; ++comando)
            EXPECT_LT(page().commandInk(comando, QIcon::Disabled),
                      0.4 * page().commandInk(comando, QIcon::Normal))
                << comando;
        for (const QSize schermo : {QSize(1024, 768), QSize(1600, 1000)}) {
            form->resize(ui::openingSize(form.get(), schermo));
            form->show();
            QApplication::processEvents();
            ondaret::fixture::screenshot(
                form.get(), s("ondaret_collezione_%1_%2.png").arg(s(lingua)).arg(schermo.width()));
        }
        scegli(radice(1)->child(0)); // the user's own Rw records
        ASSERT_EQ(page().records(), QStringList{s("Muro")});
        page().pickRow(0);
        EXPECT_TRUE(page().canPress(2));
        EXPECT_TRUE(page().modifyButtonEnabled());
        EXPECT_EQ(page().recordListTip().toStdString(), testi.second);
        form.reset();
    }
}

TEST_F(Ondaret, ACollectionFileThatIsNotOneIsReportedNotFatal) {
    const QString dir = data->path() + s("/Databases/Database/Partizioni verticali (Rw)");
    QDir().mkpath(dir);
    QFile f(dir + s("/Rotto.db"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("questo non è un database");
    f.close();
    carica();
    scegli(radice(3));
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(page().recordCount(), 0);
}

TEST_F(Ondaret, ResizeMovesAndWidensAsTheLayoutSays) {
    carica();
    auto larghezzaAlbero = [&] { return form->controllo<QTreeWidget>(QStringLiteral("TreeView1"))->width(); };
    form->show(); // a hidden window gets its resize events only when shown
    const int progetto = larghezzaAlbero();
    // Client width 801 px = 12015 twips, outer 12135: a 15, c 22.
    form->resize(801, form->height());
    EXPECT_EQ(form->spostamentoA(), 15);
    EXPECT_EQ(form->spostamentoC(), 22);
    EXPECT_EQ(form->spostamentoB(), 0);
    EXPECT_EQ(larghezzaAlbero(), ui::twipsRect(120, 480, 3270, 5175).width());
    EXPECT_EQ(form->controllo<QGroupBox>(QStringLiteral("Frame1"))->x(), ui::twipsToPixels(3480 + 22));
    form->resize(803, form->height());
    EXPECT_EQ(form->spostamentoA(), 30);
    EXPECT_EQ(form->spostamentoC(), 45);
    // Taller only: b = H - 8700, nothing moves sideways.
    form->resize(ui::twipsToPixels(11985), ui::twipsToPixels(8190) + 20);
    EXPECT_EQ(form->spostamentoA(), 0);
    EXPECT_EQ(form->spostamentoB(), 300);
    EXPECT_EQ(form->controllo<QListWidget>(QStringLiteral("List1"))->height(),
              ui::twipsRect(3480, 840, 5895, 1950 + 300).height());
    form->resize(600, 400);
    EXPECT_EQ(form->spostamentoA(), 0);
    EXPECT_EQ(form->spostamentoB(), 0);
    EXPECT_EQ(larghezzaAlbero(), progetto);
    form->hide();
}

// The calendars name months and days in the language of the message table,
// whatever the machine's own locale.
TEST_F(Ondaret, CalendarsSpeakTheChosenLanguage) {
    for (const char* lingua : {"Italiano", "English"}) {
        ASSERT_NO_FATAL_FAILURE(scegliLingua(lingua));
        carica();
        scegli(radice(1)->child(4));
        Form3 e(form->ospiteEditor(), *servizi);
        const QString gennaio =
            e.controllo<QCalendarWidget>(QStringLiteral("MonthView1"))->locale().standaloneMonthName(1);
        EXPECT_EQ(gennaio.toLower(), QString::fromLatin1(lingua) == u"English" ? "january" : "gennaio")
            << lingua;
        Form2 f(form->st.Messaggi);
        EXPECT_EQ(f.controllo<QCalendarWidget>(QStringLiteral("MonthView1"))->locale().language(),
                  e.controllo<QCalendarWidget>(QStringLiteral("MonthView1"))->locale().language())
            << lingua;
    }
}

// In each language the browser with each category chosen, the record editor,
// the information window and the delete question hold no word of the other language.
// Fault mended: the tree's labels were cut at the design size. On a small and a large screen,
// in each language, the window opens at the size its content asks for where there is room,
// and nothing it shows is cut.
TEST_F(Ondaret, OpensWholeOnSmallAndLargeScreens) {
    for (const char* lingua : {"Italiano", "English"}) {
        ASSERT_NO_FATAL_FAILURE(scegliLingua(lingua));
        carica();
        form->controllo<QTreeWidget>(QStringLiteral("TreeView1"))->expandAll();
        for (const QSize schermo : {QSize(1024, 768), QSize(1920, 1080)}) {
            usability::expectOpensWholeOn(form.get(), schermo,
                                          QStringLiteral("ondaret_apertura_%1_%2x%3.png")
                                              .arg(QString::fromLatin1(lingua))
                                              .arg(schermo.width())
                                              .arg(schermo.height()));
            // Every label of the tree reads whole without scrolling it: on two lines if need be.
            QTreeWidget* albero = form->controllo<QTreeWidget>(QStringLiteral("TreeView1"));
            for (QTreeWidgetItemIterator it(albero); *it; ++it) {
                const QRect posto = albero->visualItemRect(*it);
                EXPECT_LE(posto.right(), albero->viewport()->width())
                    << (*it)->text(0).toStdString() << " at " << schermo.width();
                const int testo =
                    albero->fontMetrics()
                        .boundingRect(QRect(0, 0, posto.width() - 8, 1000), Qt::TextWordWrap, (*it)->text(0))
                        .height();
                EXPECT_GE(posto.height(), testo) << (*it)->text(0).toStdString() << " at " << schermo.width();
            }
        }
    }
}

TEST_F(Ondaret, EveryWindowSpeaksOneLanguage) {
    for (const char* lingua : {"Italiano", "English"}) {
        ASSERT_NO_FATAL_FAILURE(scegliLingua(lingua));
        boxes.clear();
        carica();
        QStringList testi = testsupport::testiVisibili(form.get());
        for (int r = 0; r < form->controllo<QTreeWidget>(QStringLiteral("TreeView1"))->topLevelItemCount();
             ++r) {
            QTreeWidgetItem* radice =
                form->controllo<QTreeWidget>(QStringLiteral("TreeView1"))->topLevelItem(r);
            for (int c = 0; c < radice->childCount(); ++c) {
                scegli(radice->child(c));
                testi << testsupport::testiVisibili(form.get());
                Form3 e(form->ospiteEditor(), *servizi);
                e.Tag = s("0");
                e.InitMateriale();
                testi << testsupport::testiVisibili(&e);
            }
        }
        Form2 f(form->st.Messaggi);
        testi << testsupport::testiVisibili(&f);
        testsupport::fotografaLingua(form.get(),
                                     QStringLiteral("ondaret_%1.png").arg(QString::fromLatin1(lingua)));
        {
            scegli(radice(1)->child(4));
            Form3 e(form->ospiteEditor(), *servizi);
            e.Tag = s("0");
            e.InitMateriale();
            testsupport::fotografaLingua(
                &e, QStringLiteral("ondaret_editor_%1.png").arg(QString::fromLatin1(lingua)));
            // The picture's file dialog offers its file kinds in the language too.
            servizi->onPictureFile = [](const QString&) { return QString(); };
            e.Command1_Click();
            testi << QStringLiteral("picture dialog: ") + servizi->pictureFileFilter;
            e.hide();
        }
        scegli(radice(1)->child(0));
        if (page().recordCount() > 0) {
            page().pickRow(0);
            answer = ui::MsgResult::No;
            page().press(3);
        }
        for (const QString& b : boxes)
            testi << QStringLiteral("box: ") + b;
        const QStringList altre = testsupport::testiDellAltraLingua(testi, QString::fromLatin1(lingua));
        EXPECT_TRUE(altre.isEmpty()) << lingua << ":\n" << altre.join(u'\n').toStdString();
    }
}

TEST_F(Ondaret, EditorPreparesEachCategoryAndFiltersItsBoxes) {
    carica();
    scegli(radice(1)->child(4)); // R'w: code 2
    ASSERT_EQ(form->st.TipoCategoria, 2);
    Form3 e(form->ospiteEditor(), *servizi);
    e.Tag = s("0");
    e.InitMateriale();
    EXPECT_EQ(e.windowTitle(), s("Nuovo elemento"));
    EXPECT_FALSE(e.controllo<QLineEdit>(QStringLiteral("Text16"))->isHidden());
    EXPECT_EQ(e.controllo<QLineEdit>(ui::nomeControllo("Text1", 21))->text(), m(ondaret::riga::kRWDB));
    EXPECT_FALSE(e.controllo<QLineEdit>(QStringLiteral("Text12"))->isHidden());
    scegli(radice(1)->child(7)); // small elements: code 10
    Form3 p(form->ospiteEditor(), *servizi);
    p.Tag = s("0");
    p.InitMateriale();
    {
        Form3 modifica(form->ospiteEditor(), *servizi);
        modifica.Tag = s("1");
        modifica.InitMateriale();
        EXPECT_EQ(modifica.windowTitle(), s("Modifica elemento"));
    }
    EXPECT_TRUE(p.controllo<QLineEdit>(QStringLiteral("Text10"))->isHidden());
    EXPECT_FALSE(p.controllo<QLineEdit>(QStringLiteral("Text11"))->isHidden());
    EXPECT_FALSE(p.controllo<QLineEdit>(QStringLiteral("Text13"))->isHidden());
    EXPECT_TRUE(p.controllo<QLineEdit>(QStringLiteral("Text16"))->isHidden());
    EXPECT_EQ(p.controllo<QLabel>(ui::nomeControllo("Label1", 9))->text(), m(ondaret::riga::kFcHz) + s(" "));
    // The second and third index are whole numbers with a sign, as is the thickness without one.
    using Tipo = NumericKeyFilter::Tipo;
    EXPECT_EQ(NumericKeyFilter::of(p.controllo<QLineEdit>(ui::nomeControllo("Text2", 22)))->tipo(),
              Tipo::Intero);
    EXPECT_EQ(NumericKeyFilter::of(p.controllo<QLineEdit>(ui::nomeControllo("Text2", 23)))->tipo(),
              Tipo::Intero);
    EXPECT_EQ(NumericKeyFilter::of(p.controllo<QLineEdit>(QStringLiteral("Text11")))->tipo(), Tipo::Intero);
    EXPECT_EQ(NumericKeyFilter::of(p.controllo<QLineEdit>(ui::nomeControllo("Text2", 0)))->tipo(),
              Tipo::Numerico);
    p.controllo<QLineEdit>(ui::nomeControllo("Text2", 22))->clear();
    EXPECT_EQ(
        NumericKeyFilter::of(p.controllo<QLineEdit>(ui::nomeControllo("Text2", 22)))->filtraIncolla(s("-3")),
        s("-3"));
    // Signs and separators are shown, never dropped: the save's check refuses what the box cannot hold.
    EXPECT_EQ(NumericKeyFilter::of(p.controllo<QLineEdit>(ui::nomeControllo("Text2", 22)))
                  ->filtraIncolla(s("-1,5")),
              s("-1,5"));
    EXPECT_EQ(
        NumericKeyFilter::of(p.controllo<QLineEdit>(ui::nomeControllo("Text2", 21)))->filtraIncolla(s("-1")),
        s("-1"));
    EXPECT_TRUE(NumericKeyFilter::of(p.controllo<QLineEdit>(ui::nomeControllo("Text2", 21)))
                    ->filtraIncolla(s("1a"))
                    .isNull());
    // Up and Down move round the value column.
    p.show();
    p.activateWindow();
    p.controllo<QLineEdit>(ui::nomeControllo("Text2", 20))->setFocus();
    QKeyEvent giu(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(p.controllo<QLineEdit>(ui::nomeControllo("Text2", 20)), &giu);
    EXPECT_EQ(p.focusWidget(), p.controllo<QLineEdit>(ui::nomeControllo("Text2", 0)));
    QKeyEvent su(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    QApplication::sendEvent(p.controllo<QLineEdit>(ui::nomeControllo("Text2", 21)), &su);
    EXPECT_EQ(p.focusWidget(), p.controllo<QLineEdit>(ui::nomeControllo("Text2", 20)));
    p.hide();
}

TEST_F(Ondaret, Screenshots) {
    carica();
    editor(1, [](EditorPage& e) {
        riempi(e, s("Parete in laterizio 12 cm"), s("laterizio"));
        e.typeNotes(s("Intonaco 1,5 cm per lato"));
        e.typeLaboratory(s("Laboratorio prove acustiche"));
        ondaret::fixture::screenshot(&e.dialog(), s("ondaret_editor_new.png"));
        e.save();
    });
    form->show();
    ondaret::fixture::screenshot(form.get(), s("ondaret_browser.png"));
    ondaret::fixture::screenshot(&form->form2(), s("ondaret_info.png"));
    form->Image1_DblClick();
    ASSERT_NE(form->form4(), nullptr);
    EXPECT_TRUE(form->form4()->isVisible());
    ondaret::fixture::screenshot(form->form4(), s("ondaret_picture.png"));
    form->form4()->hide();
    form->resize(1000, 700);
    ondaret::fixture::screenshot(form.get(), s("ondaret_browser_wide.png"));
    editor(2,
           [](EditorPage& e) { ondaret::fixture::screenshot(&e.dialog(), s("ondaret_editor_modify.png")); });
    scegli(radice(1)->child(5)); // L'nw: field impact data
    editor(1, [](EditorPage& e) {
        ondaret::fixture::screenshot(&e.dialog(), s("ondaret_editor_lnw_field.png"));
    });
    form->hide();
}

TEST_F(Ondaret, ListSortsWithoutCaseAndKeywordsKeepTheirCase) {
    const QString sql = s("INSERT INTO Rw_laboratorio (\"Nome\", \"Parola chiave\") VALUES (?, ?)");
    const std::pair<const char*, QVariant> righe[] = {{"beta", s("muro")},
                                                      {"Alfa", s("Muro")},
                                                      {"Gamma", s("muro")},
                                                      {"delta", QVariant()},
                                                      {"Epsilon", m(ondaret::riga::kTuttiElementi)}};
    for (const auto& [nome, chiave] : righe)
        ondaret::fixture::runSql(data->sperimentale(), sql, {s(nome), chiave});
    carica();
    EXPECT_EQ(page().records(), (QStringList{s("Alfa"), s("beta"), s("delta"), s("Epsilon"), s("Gamma")}));
    EXPECT_EQ(page().keywords(), (QStringList{m(ondaret::riga::kTuttiElementi), s("muro"), s("Muro")}));
    EXPECT_EQ(form->testoLista(), s("Alfa"));
    page().filterByKeyword(1);
    EXPECT_EQ(page().records(), (QStringList{s("beta"), s("Gamma")}));
    EXPECT_FALSE(page().modifyButtonEnabled() && form->testoLista().isEmpty());
}

// Fault mended: the band rows kept the previous table's head ("DLn [dB]")
// when the table chosen next held no record or was no table at all.
TEST_F(Ondaret, BandRowHeadsFollowTheTableChosen) {
    ondaret::fixture::runSql(
        data->sperimentale(),
        s("INSERT INTO DLw_laboratorio (\"Nome\", \"DLn - 50Hz (dB)\") VALUES ('Massetto', 21)"));
    carica();
    QTreeWidgetItem* rw = radice(1)->child(0);
    QTreeWidgetItem* dln = radice(1)->child(3);
    ASSERT_EQ(rw->text(0), m(ondaret::riga::kRw));
    ASSERT_EQ(dln->text(0), m(ondaret::riga::kDLw2));
    const QString testaRw = m(ondaret::riga::kRiDB), testaDln = m(ondaret::riga::kDLn) + s(" [dB]");
    ASSERT_NE(testaRw, testaDln);
    auto teste = [this] {
        return QStringList{page().bandRowHeading(0), page().bandRowHeading(1), page().bandRowHeading(2)}
            .join(u'|')
            .toStdString();
    };
    const struct {
        const char* caso;
        std::function<void()> scelta;
        QString testa;
    } casi[] = {
        {"Rw table without records", [&] { scegli(rw); }, testaRw},
        {"collection without databases", [&] { scegli(radice(7)); }, QString()},
    };
    for (const auto& c : casi) {
        scegli(dln);
        ASSERT_EQ(page().records(), QStringList{s("Massetto")});
        ASSERT_EQ(teste(), QStringList(3, testaDln).join(u'|').toStdString());
        c.scelta();
        EXPECT_EQ(teste(), QStringList(3, c.testa).join(u'|').toStdString()) << c.caso;
        EXPECT_EQ(page().ratingLine(), QString()) << c.caso;
        EXPECT_EQ(page().recordCount(), 0) << c.caso;
    }
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(s(" | ")).toStdString();
}

TEST_F(Ondaret, ARecordWithoutTestDateOrValuesTakesNothingFromThePreviousOne) {
    carica();
    editor(1, [](EditorPage& e) {
        riempi(e, s("Con data"), s("x"));
        e.save();
    });
    ondaret::fixture::runSql(data->sperimentale(),
                             s("INSERT INTO Rw_laboratorio (\"Nome\", \"Parola chiave\", \"R - 50Hz (dB)\") "
                               "VALUES ('Senza data', 'x', 41)"));
    form->CaricaElenco();
    scegliRecord(s("Con data"));
    ASSERT_TRUE(form->st.Dataprova.has_value());
    scegliRecord(s("Senza data"));
    EXPECT_FALSE(form->st.Dataprova.has_value());
    EXPECT_EQ(page().info(1), QString());
    EXPECT_FALSE(page().infoEditable(1));
    EXPECT_EQ(page().info(0), QString());
    EXPECT_EQ(page().graphTop(), s("42,0")); // one band: top raised by 1
    EXPECT_EQ(page().graphBottom(), s("41,0"));
    // Its physical data are empty: the save refuses and names the first of them.
    boxes.clear();
    editor(2, [this](EditorPage& e) {
        EXPECT_TRUE(e.withoutDate());
        EXPECT_EQ(e.structure(10), QString());
        e.save();
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_TRUE(boxes[0].startsWith(ui::boxName(m(ondaret::riga::kMassaSuperficialeMKg)) + s(": ")))
            << boxes[0].toStdString();
        EXPECT_FALSE(e.closedBySave()); // the editor stays open
    });
    // With them given, saving keeps it without date, indices or other bands.
    editor(2, [](EditorPage& e) {
        EXPECT_TRUE(e.withoutDate());
        EXPECT_EQ(e.value(0), s("41"));
        for (int i = 10; i <= 14; ++i)
            e.typeStructure(i, s("1"));
        e.save();
    });
    const QString db = data->sperimentale();
    const QString dove = s(" FROM Rw_laboratorio WHERE \"Nome\" = 'Senza data'");
    EXPECT_TRUE(scalar(db, s("SELECT \"Data Prova\"") + dove).isNull());
    EXPECT_TRUE(scalar(db, s("SELECT \"Rw (dB)\"") + dove).isNull());
    EXPECT_TRUE(scalar(db, s("SELECT \"R - 63Hz (dB)\"") + dove).isNull());
    EXPECT_DOUBLE_EQ(scalar(db, s("SELECT \"R - 50Hz (dB)\"") + dove).toDouble(), 41);
    // A date picked in the editor is stored.
    scegliRecord(s("Senza data"));
    editor(2, [](EditorPage& e) {
        e.pickTestDate(QDate(2020, 12, 1));
        EXPECT_EQ(e.structure(10), s("1"));
        EXPECT_FALSE(e.withoutDate());
        e.save();
    });
    EXPECT_EQ(scalar(db, s("SELECT \"Data Prova\"") + dove).toString(), s("1/12/2020"));
}

// A stored number no model can use is named with its record and field, shows empty and goes to no editor:
// "abc" in Rw, an infinity in C, a mass no wall has, a band beyond what a wall gives.
TEST_F(Ondaret, ADamagedStoredValueIsNamedWithItsRecordAndField) {
    carica();
    const struct {
        const char* campo;
        const char* valore;
    } casi[] = {
        {"Rw (dB)", "abc"},        {"C (dB)", "1e999"}, {"m' (kg/m²)", "1e308"},
        {"R - 125Hz (dB)", "-20"}, {"Eta int", "3"},
    };
    int n = 0;
    for (const auto& c : casi) {
        const QString nome = s("Danneggiato %1").arg(++n);
        const bool rw = std::string_view(c.campo) == "Rw (dB)";
        const QString sql =
            s("INSERT INTO Rw_laboratorio (\"Nome\", \"Parola chiave\", \"Ctr (dB)\"%1, \"%2\") "
              "VALUES (?, 'x', -4%3, ?)")
                .arg(rw ? QString() : s(", \"Rw (dB)\""), s(c.campo), rw ? QString() : s(", 50"));
        ondaret::fixture::runSql(data->sperimentale(), sql, {nome, s(c.valore)});
        // The list opens on its first record, the first damaged one: its message comes with the load.
        boxes.clear();
        form->CaricaElenco();
        scegliRecord(nome);
        ASSERT_FALSE(boxes.empty()) << c.campo;
        const QString& box = boxes.last();
        EXPECT_TRUE(box.contains(s("\"%1\"").arg(nome))) << box.toStdString();
        EXPECT_TRUE(box.contains(s("\"%1\"").arg(s(c.campo)))) << box.toStdString();
        EXPECT_TRUE(box.contains(s("danneggiato"))) << box.toStdString();
        const QString riga = page().ratingLine();
        EXPECT_FALSE(riga.contains(s("abc")) || riga.contains(s("Inf")) || riga.contains(s("inf")))
            << riga.toStdString();
    }
    // The record with "abc" in Rw keeps its good C and Ctr and leaves no Rw to the editor.
    scegliRecord(s("Danneggiato 1"));
    EXPECT_FALSE(form->st.Materiale_Rw.has_value());
    scegliRecord(s("Danneggiato 2"));
    EXPECT_FALSE(form->st.Materiale_C.has_value());
    EXPECT_EQ(page().ratingLine(), s("Rw(Ctr)= 50(-4) dB"));
}

TEST_F(Ondaret, WindowScrollsBelowItsDesignAndSpreadsAboveIt) {
    carica();
    usability::expectReachableAt(form.get(), QSize(800, 600), QStringLiteral("ondaret_main_800x600.png"));
    usability::expectReachableAt(form.get(), QSize(640, 480), QStringLiteral("ondaret_main_640x480.png"));
    usability::expectReachableAt(form.get(), QSize(1920, 1080), QStringLiteral("ondaret_main_1920x1080.png"));
    // Above the design the list and the description take the room.
    EXPECT_GT(form->controllo<QListWidget>(QStringLiteral("List1"))->width(), ui::twipsToPixels(5895));
}

// Fault mended: Tab zig-zagged between the editor's two columns, so typing a spectrum band
// after band wrote values into Keyword, Description, Note, C and Ctr.
TEST_F(Ondaret, TabMovesThroughTheRecordEditorDownEachColumn) {
    ui::ordinaTabDeiDialoghi(); // as the program's start does
    carica();
    int aperti = 0;
    editor(1, [&aperti](EditorPage& e) {
        ++aperti;
        usability::expectTabDownColumns(&e.dialog(), QStringLiteral("Form3"));
    });
    EXPECT_EQ(aperti, 1);
}

// A band typed with the other locale's separator is that number, never ten
// times it; values no record can hold are refused by the box's name.
TEST_F(Ondaret, RecordEditorTakesEitherSeparatorAndRefusesImpossibleValuesByName) {
    carica();
    const QLocale italiano;
    QLocale::setDefault(QLocale(QLocale::English));
    editor(1, [&](EditorPage& e) {
        riempi(e, s("Separatori"), s("x"));
        test_support::typeKeys(e.numberBoxes()[3], s("45,9"));
        EXPECT_EQ(e.value(3), s("45.9"));
        // A minus the level cannot have stays in sight and is refused, not dropped.
        test_support::typeKeys(e.numberBoxes()[0], s("-2"));
        EXPECT_EQ(e.value(0), s("-2"));
        boxes.clear();
        e.save();
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_TRUE(boxes[0].startsWith(m(ondaret::riga::kBanda) + s(" 50 Hz: -2 ")))
            << boxes[0].toStdString();
        struct Caso {
            int k;
            const char* testo;
            const char* nome;
        };
        for (const Caso& c :
             {Caso{0, "99999999", " 50 Hz: 99999999 "}, Caso{0, "0", " 50 Hz: 0 "}, Caso{21, "0", ""}}) {
            e.typeValue(0, s("30"));
            e.typeValue(21, s("52.3"));
            e.typeValue(c.k, s(c.testo));
            boxes.clear();
            e.save();
            ASSERT_EQ(boxes.size(), 1) << c.testo;
            EXPECT_TRUE(boxes[0].contains(s(c.testo))) << boxes[0].toStdString();
            EXPECT_TRUE(boxes[0].startsWith(
                ui::boxName(e.numberBoxes()[static_cast<std::size_t>(c.k)]->accessibleName())))
                << boxes[0].toStdString();
            EXPECT_FALSE(e.closedBySave()) << c.testo;
        }
        e.typeValue(0, s("30"));
        e.typeValue(21, s("52.3"));
        boxes.clear();
        e.save();
        EXPECT_TRUE(boxes.isEmpty()) << boxes.join(s(" | ")).toStdString();
        EXPECT_TRUE(e.closedBySave());
    });
    QLocale::setDefault(italiano);
    ASSERT_EQ(page().records(), QStringList{s("Separatori")});
    scegliRecord(s("Separatori"));
    EXPECT_EQ(runtime::parseNumber(page().band(3).toStdString()).value_or(0), 45.9)
        << page().band(3).toStdString();
}

// Every number box of the record editor, walked with the same texts: each is
// saved exactly as typed or refused by a message naming the box.
TEST_F(Ondaret, RecordEditorWalkOfEveryNumberBox) {
    carica();
    int n = 0;
    editor(1, [&](EditorPage& e) {
        const auto caselle = e.numberBoxes();
        for (std::size_t b = 0; b < caselle.size(); ++b) {
            const QString iniziale = caselle[b]->text();
            for (const QString& valore : test_support::walkValues()) {
                riempi(e, s("W%1").arg(++n), s("x"));
                QLineEdit* box = caselle[b];
                test_support::typeKeys(box, valore);
                const QString mostrato = box->text();
                const bool rifiutoTasti = test_support::keyRefusedVisibly(box);
                const int prima = page().recordCount();
                boxes.clear();
                e.dialog().setResult(0);
                e.save();
                const bool salvato = e.closedBySave();
                EXPECT_EQ(salvato, page().recordCount() == prima + 1);
                const std::string esito =
                    test_support::walkVerdict(box, box->accessibleName(), mostrato, boxes, salvato);
                EXPECT_EQ(esito, std::string()) << "box " << b << (rifiutoTasti ? " (keys refused)" : "");
                // What a letter left behind was refused where the user saw it.
                if (valore == s("abc")) {
                    EXPECT_TRUE(rifiutoTasti) << b;
                }
            }
            caselle[b]->setText(iniziale);
        }
    });
}

// Fault mended: under English a record without picture read "senza". The stored
// marker stays "senza" in every language (the picture filter reads it), and every
// window shows the table's word in its place.
TEST_F(Ondaret, NoPictureReadsInTheLanguageAndIsStoredAsTheMarker) {
    for (const char* lingua : {"English", "Italiano"}) {
        SCOPED_TRACE(lingua);
        ASSERT_NO_FATAL_FAILURE(scegliLingua(lingua));
        boxes.clear();
        carica();
        const QString nessuna = form->st.Messaggi(ondaret::riga::kSenzaImmagine);
        EXPECT_EQ(nessuna, QString::fromLatin1(lingua) == u"English" ? s("none") : s("senza"));
        const QString nome = s("Senza foto ") + QString::fromLatin1(lingua);
        editor(1, [&](EditorPage& e) {
            EXPECT_EQ(e.pictureName(), nessuna);
            riempi(e, nome, s("laterizio"));
            e.save();
        });
        ASSERT_TRUE(boxes.isEmpty()) << boxes.join(s(" | ")).toStdString();
        const QString sql = s("SELECT \"Immagine\" FROM Rw_laboratorio WHERE \"Nome\" = '%1'").arg(nome);
        EXPECT_EQ(scalar(data->sperimentale(), sql).toString(), s("senza"));
        // Read back: the information window says it in the language, the browser shows the placeholder.
        scegliRecord(nome);
        EXPECT_EQ(page().info(5), nessuna);
        EXPECT_TRUE(form->percorsoImmagine().endsWith(s("/immagine/senza.jpg")));
        Form2 f(form->st.Messaggi);
        EXPECT_EQ(f.campo(5), nessuna);
        // Modified and saved again, it keeps the marker.
        editor(2, [&](EditorPage& e) {
            EXPECT_EQ(e.pictureName(), nessuna);
            e.typeDescription(s("Modificata"));
            e.save();
        });
        ASSERT_TRUE(boxes.isEmpty()) << boxes.join(s(" | ")).toStdString();
        EXPECT_EQ(scalar(data->sperimentale(), sql).toString(), s("senza"));
    }
}

// Under each language the error paths of the browser and the editor speak only the
// table's language and hold no text written into the code: an empty or taken name, a
// number refused, a picture that cannot be copied, the delete question, a database
// damaged and one gone.
TEST_F(Ondaret, ErrorPathsSpeakTheTablesLanguage) {
    QTemporaryDir foto;
    for (const char* lingua : {"Italiano", "English"}) {
        SCOPED_TRACE(lingua);
        // The earlier window and its answers go first: a responder replaced would leave none.
        form.reset();
        responder.reset();
        data = std::make_unique<ondaret::fixture::DataFolder>();
        ASSERT_NO_FATAL_FAILURE(scegliLingua(lingua));
        boxes.clear();
        carica();
        ASSERT_TRUE(boxes.isEmpty()) << boxes.join(s(" | ")).toStdString();
        const QString file = foto.filePath(s("persa.png"));
        QImage immagine(8, 8, QImage::Format_RGB32);
        immagine.fill(Qt::blue);
        editor(1, [&](EditorPage& e) {
            riempi(e, QString(), s("laterizio"));
            e.save(); // no name
            e.typeName(s("Wx1"));
            e.typeValue(3, s("1,2,3"));
            e.save(); // a number refused
            e.typeValue(3, s("33"));
            // A picture chosen, then gone before the save.
            ASSERT_TRUE(immagine.save(file));
            e.answerPictureChoice(file);
            e.choosePicture();
            ASSERT_TRUE(QFile::remove(file));
            e.save();
            e.cancel();
        });
        editor(1, [&](EditorPage& e) {
            riempi(e, s("Wx1"), s("laterizio"));
            e.save();
        });
        editor(1, [&](EditorPage& e) {
            riempi(e, s("WX1"), s("laterizio"));
            e.save(); // the name is taken
            e.cancel();
        });
        scegliRecord(s("Wx1"));
        answer = ui::MsgResult::No;
        page().press(3); // the delete question
        answer = ui::MsgResult::Yes;
        // The user's database damaged, then gone.
        {
            QFile rotto(data->sperimentale());
            ASSERT_TRUE(rotto.open(QIODevice::WriteOnly | QIODevice::Truncate));
            rotto.write("not a database");
        }
        scegli(radice(1)->child(1));
        ASSERT_TRUE(QFile::remove(data->sperimentale()));
        scegli(radice(1)->child(2));
        EXPECT_GE(boxes.size(), 6) << boxes.join(s(" | ")).toStdString();
        QStringList testi;
        for (const QString& b : boxes)
            testi << s("box: ") + b;
        const QStringList fissi = testsupport::testiFuoriTabella(testi, QString::fromLatin1(lingua));
        EXPECT_TRUE(fissi.isEmpty()) << "not from the tables:\n" << fissi.join(u'\n').toStdString();
        const QStringList altre = testsupport::testiDellAltraLingua(testi, QString::fromLatin1(lingua));
        EXPECT_TRUE(altre.isEmpty()) << altre.join(u'\n').toStdString();
    }
}
