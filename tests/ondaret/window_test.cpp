// Ondaret's windows built offscreen on a temporary data folder.

#include "fixture.h"

#include "common/module4.h"
#include "common/zumarocommonmodule.h"
#include "ondaret/window/form1.h"
#include "ondaret/window/form2.h"
#include "ondaret/window/form3.h"
#include "platform/ui/canvas.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/toolbar.h"
#include "platform/ui/twips.h"
#include "tests/support/lingua.h"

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

#include "tests/support/usability.h"

#include <gtest/gtest.h>

using namespace ondaret::window;
using ondaret::fixture::scalar;

namespace {

// The record editor runs through `fill` in place of the user, when given.
class FakeServices : public DesktopForm1Services {
public:
    std::function<void(Form3&)> fill;
    void runModal(QDialog& dialog) override {
        fill ? fill(dynamic_cast<Form3&>(dialog)) : DesktopForm1Services::runModal(dialog);
    }
};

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

QStringList voci(const QListWidget* l) {
    QStringList r;
    for (int i = 0; i < l->count(); ++i)
        r << l->item(i)->text();
    return r;
}

QStringList voci(const QComboBox* c) {
    QStringList r;
    for (int i = 0; i < c->count(); ++i)
        r << c->itemText(i);
    return r;
}

class Ondaret : public ::testing::Test {
protected:
    void SetUp() override { app(); }
    void carica() {
        responder = std::make_unique<ui::ScopedMsgResponder>([this](const ui::MsgRequest& r) {
            boxes << r.text;
            return answer;
        });
        auto services = std::make_unique<FakeServices>();
        servizi = services.get();
        form = std::make_unique<Form1>(std::move(services));
        form->resize(ui::twipsToPixels(11985), ui::twipsToPixels(8190));
        form->Form_Load();
    }
    QTreeWidgetItem* radice(int i) const { return form->TreeView1->topLevelItem(i - 1); }
    void scegli(QTreeWidgetItem* item) { form->TreeView1_NodeClick(item); }
    // Runs the editor in `mode` with `fill` instead of the user.
    void editor(int button, const std::function<void(Form3&)>& fill) {
        servizi->fill = fill;
        form->Toolbar1_ButtonClick(button);
    }
    void scegliRecord(const QString& nome) {
        const auto trovati = form->List1->findItems(nome, Qt::MatchExactly);
        ASSERT_EQ(trovati.size(), 1) << nome.toStdString();
        form->List1->setCurrentItem(trovati.first());
    }

    std::unique_ptr<ondaret::fixture::DataFolder> data = std::make_unique<ondaret::fixture::DataFolder>();
    dao::MessageTable m = ondaret::fixture::messages();
    std::unique_ptr<ui::ScopedMsgResponder> responder;
    std::unique_ptr<Form1> form;
    FakeServices* servizi = nullptr;
    QStringList boxes;
    ui::MsgResult answer = ui::MsgResult::Yes;
};

void riempi(Form3& e, const QString& nome, const QString& chiave) {
    e.Text15->setText(nome);
    e.Combo1->setEditText(chiave);
    e.Text3->setText(s("Laterizio forato intonacato"));
    e.Text4->setText(s("CERT-1"));
    e.MonthView1->setSelectedDate(QDate(2019, 3, 5));
    for (int i = 0; i < 21; ++i)
        e.Text2[i]->setText(QString::number(30 + i));
    e.Text2[4]->clear(); // 125 Hz not measured
    e.Text2[21]->setText(s("52,3"));
    e.Text2[22]->setText(s("-1,5"));
    e.Text2[23]->setText(s("-4"));
}

} // namespace

TEST_F(Ondaret, StartsOnTheEmptyShippedDatabases) {
    carica();
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(s(" | ")).toStdString();
    ASSERT_EQ(form->TreeView1->topLevelItemCount(), 10);
    // The shipped table names the roots and children.
    EXPECT_EQ(radice(1)->text(0), s("Database sperimentale"));
    EXPECT_EQ(radice(1)->child(0)->text(0), s("Rw"));
    EXPECT_EQ(radice(1)->text(0), m(19));
    EXPECT_EQ(radice(1)->childCount(), 8);
    EXPECT_EQ(radice(2)->childCount(), 3);
    EXPECT_TRUE(radice(1)->font(0).bold());
    for (int i = 3; i <= 10; ++i)
        EXPECT_EQ(radice(i)->childCount(), 0) << i;
    EXPECT_EQ(form->st.TipoCategoria, 1);
    EXPECT_EQ(form->st.NomeTabella, s("Rw_laboratorio"));
    EXPECT_EQ(form->st.NomeDatabase, s("Database_sperimentale"));
    EXPECT_EQ(form->Label7->text(), m(38) + s(": ") + m(19) + s(": ") + m(20));
    EXPECT_EQ(form->List1->count(), 0);
    EXPECT_EQ(form->Combo1->count(), 0);
    // New is there; modify and delete wait for a record to act on.
    EXPECT_TRUE(form->pulsanti->button(1)->isEnabled());
    EXPECT_FALSE(form->pulsanti->button(2)->isEnabled());
    EXPECT_FALSE(form->pulsanti->button(3)->isEnabled());
    EXPECT_EQ(form->pulsanti->button(1)->toolTip(), m(1));
    EXPECT_EQ(form->Label4[3]->text(), s("max"));
    EXPECT_EQ(form->st.EtichetteBanda.value(20), s("5000 Hz"));

    // Every table of both databases opens empty without a message.
    for (int r : {1, 2})
        for (int c = 0; c < radice(r)->childCount(); ++c)
            scegli(radice(r)->child(c));
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(s(" | ")).toStdString();
    // A collection root without databases selects nothing.
    scegli(radice(7));
    EXPECT_EQ(form->List1->count(), 0);
    for (int i = 1; i <= 3; ++i)
        EXPECT_FALSE(form->pulsanti->button(i)->isEnabled()) << i;
}

TEST_F(Ondaret, MissingMessageDatabaseLeavesTheWindowEmpty) {
    data = std::make_unique<ondaret::fixture::DataFolder>(false);
    carica();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes.first(), s(dao::kMissingMessagesText));
    EXPECT_EQ(form->TreeView1->topLevelItemCount(), 0);
    EXPECT_EQ(form->st.TipoCategoria, 0);
    EXPECT_EQ(form->Label1->text(), s("Parola chiave"));
}

TEST_F(Ondaret, NewModifyFilterAndDeleteOnTheUsersDatabase) {
    carica();
    editor(1, [](Form3& e) {
        EXPECT_EQ(e.Text9->text(), s("senza"));
        EXPECT_EQ(e.Text14->text(), s("0,01")); // loss factor of a new record
        EXPECT_TRUE(e.Combo1->currentText().isEmpty());
        riempi(e, s("Parete A"), s("laterizio"));
        e.Command2_Click();
    });
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(s(" | ")).toStdString();
    ASSERT_EQ(voci(form->List1), QStringList{s("Parete A")});
    EXPECT_EQ(form->testoLista(), s("Parete A"));
    EXPECT_EQ(form->Label3->text(), s("Rw(C,Ctr)= 52,3(-1,5, -4) dB"));
    EXPECT_EQ(form->Text1[0]->text(), s("30"));
    EXPECT_EQ(form->Text1[4]->text(), QString()); // a band without value reads empty
    EXPECT_EQ(form->Text2->toPlainText(), s("Laterizio forato intonacato"));
    EXPECT_EQ(form->form2().Text1[1]->text(), s("5/3/2019"));
    EXPECT_EQ(form->form2().Text1[0]->text(), s("CERT-1"));
    EXPECT_EQ(form->Label4[3]->text(), s("50,0"));
    EXPECT_EQ(form->Label4[4]->text(), s("30,0"));
    EXPECT_EQ(voci(form->Combo1), (QStringList{m(88), s("laterizio")}));

    // Modify: the keyword, the missing band and the values come back as shown.
    editor(2, [&](Form3& e) {
        EXPECT_EQ(e.Text15->text(), s("Parete A"));
        EXPECT_EQ(e.Combo1->currentText(), s("laterizio"));
        EXPECT_EQ(e.Text2[4]->text(), QString());
        EXPECT_EQ(e.Text2[21]->text(), s("52,3"));
        EXPECT_EQ(e.Text2[22]->text(), s("-1,5"));
        EXPECT_EQ(e.MonthView1->selectedDate(), QDate(2019, 3, 5));
        // A cancelled picture choice changes nothing.
        e.sceltaFile = [] { return QString(); };
        e.Command1_Click();
        EXPECT_EQ(e.Text9->text(), s("senza"));
        e.Text3->setText(s("Modificata"));
        e.Command2_Click();
    });
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(s(" | ")).toStdString();
    const QString db = data->sperimentale();
    EXPECT_TRUE(scalar(db, s("SELECT \"R - 125Hz (dB)\" FROM Rw_laboratorio")).isNull());
    EXPECT_EQ(scalar(db, s("SELECT \"Parola chiave\" FROM Rw_laboratorio")).toString(), s("laterizio"));
    EXPECT_EQ(scalar(db, s("SELECT \"Descrizione\" FROM Rw_laboratorio")).toString(), s("Modificata"));
    EXPECT_DOUBLE_EQ(scalar(db, s("SELECT \"C (dB)\" FROM Rw_laboratorio")).toDouble(), -1.5);

    // A second record without description, date or indices: nothing of the first shows.
    editor(1, [](Form3& e) {
        EXPECT_EQ(e.Combo1->currentText(), s("laterizio"));
        e.Text15->setText(s("Blocco B"));
        e.Combo1->setEditText(s("cemento"));
        e.Text2[21]->clear();
        e.Text2[22]->clear();
        e.Text2[23]->clear();
        e.Command2_Click();
    });
    EXPECT_EQ(voci(form->List1), (QStringList{s("Blocco B"), s("Parete A")}));
    EXPECT_EQ(voci(form->Combo1), (QStringList{m(88), s("laterizio"), s("cemento")}));
    scegliRecord(s("Parete A"));
    ASSERT_TRUE(form->st.Materiale_Rw.has_value());
    scegliRecord(s("Blocco B"));
    EXPECT_FALSE(form->st.Materiale_Rw.has_value());
    EXPECT_FALSE(form->st.Materiale_C.has_value());
    EXPECT_EQ(form->Text2->toPlainText(), QString());
    EXPECT_EQ(form->Label3->text(), s("Rw(C,Ctr)= (, ) dB"));
    editor(2, [](Form3& e) {
        EXPECT_EQ(e.Text2[21]->text(), QString());
        EXPECT_EQ(e.Combo1->currentText(), s("cemento"));
        e.Command3_Click();
    });

    // Keyword filter.
    form->Combo1->setCurrentIndex(2);
    form->Combo1_Click();
    EXPECT_EQ(voci(form->List1), QStringList{s("Blocco B")});
    EXPECT_EQ(form->Label3->text(), s("Rw(C,Ctr)= (, ) dB")); // the view of the first listed record
    EXPECT_FALSE(form->form2Caricato() && form->form2().isVisible());
    form->Combo1->setCurrentIndex(0);
    form->Combo1_Click();
    EXPECT_EQ(form->List1->count(), 2);

    // Delete: No keeps the record, Yes removes it and reloads the list.
    scegliRecord(s("Parete A"));
    answer = ui::MsgResult::No;
    form->Toolbar1_ButtonClick(3);
    EXPECT_EQ(boxes.last(), s("Eliminare l'elemento \"Parete A\"?")); // a measured element, not a material
    EXPECT_EQ(form->List1->count(), 2);
    answer = ui::MsgResult::Yes;
    form->Toolbar1_ButtonClick(3);
    EXPECT_EQ(voci(form->List1), QStringList{s("Blocco B")});
    EXPECT_EQ(voci(form->Combo1), (QStringList{m(88), s("cemento")}));
    form->Toolbar1_ButtonClick(3);
    EXPECT_EQ(form->List1->count(), 0);
    EXPECT_EQ(form->Combo1->count(), 0);
    EXPECT_EQ(form->Text1[0]->text(), QString());
    EXPECT_EQ(form->Label3->text(), QString());
}

TEST_F(Ondaret, EditorRefusalsKeepItOpenAndMarkTheField) {
    carica();
    bool chiuso = true;
    editor(1, [&](Form3& e) {
        riempi(e, s("Parete"), s("x"));
        e.Command2_Click();
    });
    editor(1, [&](Form3& e) {
        riempi(e, s("PARETE"), s("x"));
        e.Command2_Click();
        EXPECT_EQ(boxes.last(), m(57));
        e.Text15->setText(s("Altra\r\nseconda riga"));
        e.Text2[6]->setText(s("abc"));
        e.Command2_Click();
        EXPECT_EQ(e.Text15->text(), s("Altra"));
        EXPECT_EQ(e.CampoCorrente, m(78) + s(" 200 Hz"));
        EXPECT_EQ(e.Text1[6]->palette().color(QPalette::Text), QColor(255, 0, 0));
        EXPECT_TRUE(boxes.last().startsWith(m(67)));
        chiuso = e.result() == QDialog::Accepted;
    });
    EXPECT_FALSE(chiuso);
    EXPECT_EQ(voci(form->List1), QStringList{s("Parete")});
}

TEST_F(Ondaret, ChosenPictureIsCopiedIntoTheDataFolderAndShown) {
    carica();
    QTemporaryDir foto;
    QString file = foto.filePath(s("muro.png"));
    QImage img(40, 30, QImage::Format_RGB32);
    img.fill(Qt::darkRed);
    ASSERT_TRUE(img.save(file));
    editor(1, [&](Form3& e) {
        riempi(e, s("Con foto"), s("x"));
        e.sceltaFile = [&] { return file; };
        e.Command1_Click();
        EXPECT_EQ(e.Text9->text(), s("muro.png"));
        e.Command2_Click();
    });
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(s(" | ")).toStdString();
    const QString copiata = data->path() + s("/immagine/Partizioni verticali (Rw)/muro.png");
    EXPECT_TRUE(QFile::exists(copiata));
    EXPECT_EQ(form->percorsoImmagine(), copiata);
    EXPECT_EQ(form->immagine().size(), QSize(40, 30));

    // A later editor without a choice copies nothing, even when its picture box is changed.
    QFile::remove(copiata);
    editor(2, [&](Form3& e) {
        EXPECT_TRUE(e.PercorsoImmagineScelta.isEmpty());
        e.Command2_Click();
    });
    EXPECT_FALSE(QFile::exists(copiata));
    // The missing file gives the placeholder.
    EXPECT_TRUE(form->percorsoImmagine().endsWith(s("/immagine/senza.jpg")));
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
    EXPECT_EQ(form->Label7->text(), m(38) + s(": ") + m(33) + s(": Finestre Alfa"));
    for (int i = 1; i <= 3; ++i)
        EXPECT_FALSE(form->pulsanti->button(i)->isEnabled()) << i;
    EXPECT_EQ(voci(form->List1), QStringList{s("F1")});
    EXPECT_EQ(form->Label3->text(), s("R'w(C,Ctr)= 38(-1, -4) dB"));
    EXPECT_EQ(form->Text1[10]->text(), s("36,5"));
    EXPECT_TRUE(form->percorsoImmagine().endsWith(s("/immagine/senza.jpg")));
    Form2& f2 = form->form2();
    EXPECT_EQ(f2.Text1[8]->text(), s("1,82"));
    EXPECT_FALSE(f2.Text1[1]->isEnabled());
    EXPECT_FALSE(f2.MonthView1->isEnabled());
    EXPECT_TRUE(f2.Text1[9]->isHidden());
    // Nothing here can be deleted or edited.
    form->List1_DblClick();
    form->Cancella_Materiale();
    EXPECT_EQ(scalar(coll, s("SELECT COUNT(*) FROM \"Finestre Alfa\"")).toInt(), 1);

    scegli(radice(2)->child(0));
    EXPECT_EQ(form->st.TipoCategoria, 8);
    EXPECT_FALSE(form->pulsanti->button(1)->isEnabled());
    EXPECT_TRUE(form->pulsanti->button(3)->isEnabled());
    // Without a selected record there is nothing to delete: the command is off.
    form->List1->clearSelection();
    EXPECT_FALSE(form->pulsanti->button(3)->isEnabled());
    EXPECT_FALSE(form->pulsanti->button(2)->isEnabled());
    form->List1->setCurrentRow(0);
    EXPECT_TRUE(form->pulsanti->button(3)->isEnabled());
    EXPECT_FALSE(form->pulsanti->button(2)->isEnabled()); // calculated elements are not edited
    EXPECT_EQ(form->Label3->text(), s("R'w(C,Ctr)= 50(-1, -5) dB"));
    EXPECT_EQ(form->Text2->toPlainText(), s("riga1 riga2"));
    EXPECT_EQ(f2.Text1[0]->text(), s("-"));
    EXPECT_EQ(f2.Text1[9]->text(), s("120"));
    EXPECT_FALSE(f2.Text1[9]->isHidden());
    EXPECT_EQ(f2.Label1[9]->text(), s("fc [Hz]"));
    EXPECT_EQ(voci(form->Combo1), QStringList{m(88)});
    form->Toolbar1_ButtonClick(3);
    EXPECT_EQ(scalar(data->teorico(), s("SELECT COUNT(*) FROM Potere_fonoisolante")).toInt(), 0);
    EXPECT_EQ(form->List1->count(), 0);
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
    EXPECT_EQ(form->List1->count(), 0);
}

TEST_F(Ondaret, ResizeMovesAndWidensAsTheLayoutSays) {
    carica();
    auto larghezzaAlbero = [&] { return form->TreeView1->width(); };
    form->show(); // a hidden window gets its resize events only when shown
    const int progetto = larghezzaAlbero();
    // Client width 801 px = 12015 twips, outer 12135: a 15, c 22.
    form->resize(801, form->height());
    EXPECT_EQ(form->spostamentoA(), 15);
    EXPECT_EQ(form->spostamentoC(), 22);
    EXPECT_EQ(form->spostamentoB(), 0);
    EXPECT_EQ(larghezzaAlbero(), ui::twipsRect(120, 480, 3270, 5175).width());
    EXPECT_EQ(form->Frame1->x(), ui::twipsToPixels(3480 + 22));
    form->resize(803, form->height());
    EXPECT_EQ(form->spostamentoA(), 30);
    EXPECT_EQ(form->spostamentoC(), 45);
    // Taller only: b = H - 8700, nothing moves sideways.
    form->resize(ui::twipsToPixels(11985), ui::twipsToPixels(8190) + 20);
    EXPECT_EQ(form->spostamentoA(), 0);
    EXPECT_EQ(form->spostamentoB(), 300);
    EXPECT_EQ(form->List1->height(), ui::twipsRect(3480, 840, 5895, 1950 + 300).height());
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
        QFile ini(data->programFolder() + QStringLiteral("/Zumaro.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(QStringLiteral("[Configurazione]\r\nLingua=%1\r\nCartellaDati=%2\r\n")
                      .arg(QString::fromLatin1(lingua), data->path())
                      .toUtf8());
        ini.close();
        ZumaroCommonModule::AzzeraMemoria(); // the settings are read again
        carica();
        scegli(radice(1)->child(4));
        Form3 e(form->ospiteEditor());
        const QString gennaio = e.MonthView1->locale().standaloneMonthName(1);
        EXPECT_EQ(gennaio.toLower(), QString::fromLatin1(lingua) == u"English" ? "january" : "gennaio")
            << lingua;
        Form2 f(form->st.Messaggi);
        EXPECT_EQ(f.MonthView1->locale().language(), e.MonthView1->locale().language()) << lingua;
    }
}

// In each language the browser with each category chosen, the record editor,
// the information window and the delete question hold no word of the other language.
TEST_F(Ondaret, EveryWindowSpeaksOneLanguage) {
    for (const char* lingua : {"Italiano", "English"}) {
        QFile ini(data->programFolder() + QStringLiteral("/Zumaro.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(QStringLiteral("[Configurazione]\r\nLingua=%1\r\nCartellaDati=%2\r\n")
                      .arg(QString::fromLatin1(lingua), data->path())
                      .toUtf8());
        ini.close();
        ZumaroCommonModule::AzzeraMemoria(); // the settings are read again
        boxes.clear();
        carica();
        QStringList testi = testsupport::testiVisibili(form.get());
        for (int r = 0; r < form->TreeView1->topLevelItemCount(); ++r) {
            QTreeWidgetItem* radice = form->TreeView1->topLevelItem(r);
            for (int c = 0; c < radice->childCount(); ++c) {
                scegli(radice->child(c));
                testi << testsupport::testiVisibili(form.get());
                Form3 e(form->ospiteEditor());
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
            Form3 e(form->ospiteEditor());
            e.Tag = s("0");
            e.InitMateriale();
            testsupport::fotografaLingua(
                &e, QStringLiteral("ondaret_editor_%1.png").arg(QString::fromLatin1(lingua)));
            e.hide();
        }
        scegli(radice(1)->child(0));
        if (form->List1->count() > 0) {
            form->List1->setCurrentRow(0);
            answer = ui::MsgResult::No;
            form->Toolbar1_ButtonClick(3);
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
    Form3 e(form->ospiteEditor());
    e.Tag = s("0");
    e.InitMateriale();
    EXPECT_EQ(e.windowTitle(), s("Nuovo elemento"));
    EXPECT_FALSE(e.Text16->isHidden());
    EXPECT_EQ(e.Text1[21]->text(), m(82));
    EXPECT_FALSE(e.Text12->isHidden());
    scegli(radice(1)->child(7)); // small elements: code 10
    Form3 p(form->ospiteEditor());
    p.Tag = s("0");
    p.InitMateriale();
    {
        Form3 modifica(form->ospiteEditor());
        modifica.Tag = s("1");
        modifica.InitMateriale();
        EXPECT_EQ(modifica.windowTitle(), s("Modifica elemento"));
    }
    EXPECT_TRUE(p.Text10->isHidden());
    EXPECT_FALSE(p.Text11->isHidden());
    EXPECT_FALSE(p.Text13->isHidden());
    EXPECT_TRUE(p.Text16->isHidden());
    EXPECT_EQ(p.Label1[9]->text(), m(80) + s(" "));
    // The second and third index are whole numbers with a sign, as is the thickness without one.
    using Tipo = NumericKeyFilter::Tipo;
    EXPECT_EQ(NumericKeyFilter::of(p.Text2[22])->tipo(), Tipo::Intero);
    EXPECT_EQ(NumericKeyFilter::of(p.Text2[23])->tipo(), Tipo::Intero);
    EXPECT_EQ(NumericKeyFilter::of(p.Text11)->tipo(), Tipo::Intero);
    EXPECT_EQ(NumericKeyFilter::of(p.Text2[0])->tipo(), Tipo::Numerico);
    p.Text2[22]->clear();
    EXPECT_EQ(NumericKeyFilter::of(p.Text2[22])->filtraIncolla(s("-3")), s("-3"));
    EXPECT_TRUE(NumericKeyFilter::of(p.Text2[22])->filtraIncolla(s("-1,5")).isNull());
    EXPECT_TRUE(NumericKeyFilter::of(p.Text2[21])->filtraIncolla(s("-1")).isNull());
    // Up and Down move round the value column.
    p.show();
    p.activateWindow();
    p.Text2[20]->setFocus();
    QKeyEvent giu(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(p.Text2[20], &giu);
    EXPECT_EQ(p.focusWidget(), p.Text2[0]);
    QKeyEvent su(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    QApplication::sendEvent(p.Text2[21], &su);
    EXPECT_EQ(p.focusWidget(), p.Text2[20]);
    p.hide();
}

TEST_F(Ondaret, Screenshots) {
    carica();
    editor(1, [](Form3& e) {
        riempi(e, s("Parete in laterizio 12 cm"), s("laterizio"));
        e.Text8->setText(s("Intonaco 1,5 cm per lato"));
        e.Text6->setText(s("Laboratorio prove acustiche"));
        ondaret::fixture::screenshot(&e, s("ondaret_editor_new.png"));
        e.Command2_Click();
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
    editor(2, [](Form3& e) { ondaret::fixture::screenshot(&e, s("ondaret_editor_modify.png")); });
    scegli(radice(1)->child(5)); // L'nw: field impact data
    editor(1, [](Form3& e) { ondaret::fixture::screenshot(&e, s("ondaret_editor_lnw_field.png")); });
    form->hide();
}

TEST_F(Ondaret, ListSortsWithoutCaseAndKeywordsKeepTheirCase) {
    const QString sql = s("INSERT INTO Rw_laboratorio (\"Nome\", \"Parola chiave\") VALUES (?, ?)");
    const std::pair<const char*, QVariant> righe[] = {{"beta", s("muro")},
                                                      {"Alfa", s("Muro")},
                                                      {"Gamma", s("muro")},
                                                      {"delta", QVariant()},
                                                      {"Epsilon", m(88)}};
    for (const auto& [nome, chiave] : righe)
        ondaret::fixture::runSql(data->sperimentale(), sql, {s(nome), chiave});
    carica();
    EXPECT_EQ(voci(form->List1), (QStringList{s("Alfa"), s("beta"), s("delta"), s("Epsilon"), s("Gamma")}));
    EXPECT_EQ(voci(form->Combo1), (QStringList{m(88), s("muro"), s("Muro")}));
    EXPECT_EQ(form->testoLista(), s("Alfa"));
    form->Combo1->setCurrentIndex(1);
    form->Combo1_Click();
    EXPECT_EQ(voci(form->List1), (QStringList{s("beta"), s("Gamma")}));
    EXPECT_FALSE(form->Command2->isEnabled() && form->testoLista().isEmpty());
}

TEST_F(Ondaret, ARecordWithoutTestDateOrValuesTakesNothingFromThePreviousOne) {
    carica();
    editor(1, [](Form3& e) {
        riempi(e, s("Con data"), s("x"));
        e.Command2_Click();
    });
    ondaret::fixture::runSql(data->sperimentale(),
                             s("INSERT INTO Rw_laboratorio (\"Nome\", \"Parola chiave\", \"R - 50Hz (dB)\") "
                               "VALUES ('Senza data', 'x', 41)"));
    form->CaricaElenco();
    scegliRecord(s("Con data"));
    ASSERT_TRUE(form->st.Dataprova.has_value());
    scegliRecord(s("Senza data"));
    EXPECT_FALSE(form->st.Dataprova.has_value());
    Form2& f2 = form->form2();
    EXPECT_EQ(f2.Text1[1]->text(), QString());
    EXPECT_FALSE(f2.Text1[1]->isEnabled());
    EXPECT_EQ(f2.Text1[0]->text(), QString());
    EXPECT_EQ(form->Label4[3]->text(), s("42,0")); // one band: top raised by 1
    EXPECT_EQ(form->Label4[4]->text(), s("41,0"));
    // Its physical data are empty: the save refuses and names the first of them.
    boxes.clear();
    editor(2, [this](Form3& e) {
        EXPECT_TRUE(e.senzaData());
        EXPECT_EQ(e.Text10->text(), QString());
        e.Command2_Click();
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_TRUE(boxes[0].startsWith(m(67) + s("\r\n") + m(59))) << boxes[0].toStdString();
        EXPECT_NE(e.result(), QDialog::Accepted); // the editor stays open
    });
    // With them given, saving keeps it without date, indices or other bands.
    editor(2, [](Form3& e) {
        EXPECT_TRUE(e.senzaData());
        EXPECT_EQ(e.Text2[0]->text(), s("41"));
        for (QLineEdit* b : {e.Text10, e.Text11, e.Text12, e.Text13, e.Text14})
            b->setText(s("1"));
        e.Command2_Click();
    });
    const QString db = data->sperimentale();
    const QString dove = s(" FROM Rw_laboratorio WHERE \"Nome\" = 'Senza data'");
    EXPECT_TRUE(scalar(db, s("SELECT \"Data Prova\"") + dove).isNull());
    EXPECT_TRUE(scalar(db, s("SELECT \"Rw (dB)\"") + dove).isNull());
    EXPECT_TRUE(scalar(db, s("SELECT \"R - 63Hz (dB)\"") + dove).isNull());
    EXPECT_DOUBLE_EQ(scalar(db, s("SELECT \"R - 50Hz (dB)\"") + dove).toDouble(), 41);
    // A date picked in the editor is stored.
    scegliRecord(s("Senza data"));
    editor(2, [](Form3& e) {
        e.MonthView1->setSelectedDate(QDate(2020, 12, 1));
        EXPECT_EQ(e.Text10->text(), s("1"));
        EXPECT_FALSE(e.senzaData());
        e.Command2_Click();
    });
    EXPECT_EQ(scalar(db, s("SELECT \"Data Prova\"") + dove).toString(), s("1/12/2020"));
}

TEST_F(Ondaret, WindowScrollsBelowItsDesignAndSpreadsAboveIt) {
    carica();
    usability::expectReachableAt(form.get(), QSize(800, 600), QStringLiteral("ondaret_main_800x600.png"));
    usability::expectReachableAt(form.get(), QSize(640, 480), QStringLiteral("ondaret_main_640x480.png"));
    usability::expectReachableAt(form.get(), QSize(1920, 1080), QStringLiteral("ondaret_main_1920x1080.png"));
    // Above the design the list and the description take the room.
    EXPECT_GT(form->List1->width(), ui::twipsToPixels(5895));
}

TEST_F(Ondaret, TabMovesThroughTheRecordEditorInScreenOrder) {
    ui::ordinaTabDeiDialoghi(); // as the program's start does
    carica();
    int aperti = 0;
    editor(1, [&aperti](Form3& e) {
        ++aperti;
        usability::expectTabInScreenOrder(&e, QStringLiteral("Form3"));
    });
    EXPECT_EQ(aperti, 1);
}
