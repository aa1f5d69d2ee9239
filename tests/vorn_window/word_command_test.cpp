// The Word report command of the main window: template lookup, save dialog,
// overwrite question, file name and the closing message.
#include "tests/vorn_window/fixture.h"
#include "vorn/reports/word/word_report.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace vorn::window;

namespace {

class WordCommandTest : public fixture::LoadedForm1 {
protected:
    void singleWall() {
        Form1& f = *form;
        f.TIPO_PARETE_SINGOLA_Click(0);
        auto* c = f.parete1.material[0];
        const int i = c->findText(QStringLiteral("Calcestruzzo"));
        ASSERT_GE(i, 0);
        c->setListIndex(i);
        f.parete1.thickness[0]->setText(QStringLiteral("200"));
        f.Toolbar1_ButtonClick(11);
        ASSERT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
        boxes.clear();
    }
    void installTemplate() {
        QDir(data->path()).mkpath(QStringLiteral("Templates"));
        const QString name = QStringLiteral("/Templates/Template_calcolo_vorn_calc.docx");
        ASSERT_TRUE(QFile::copy(qEnvironmentVariable("SUITE_DATA_DIR") + name, data->path() + name));
    }
};

TEST_F(WordCommandTest, MissingTemplateSaysSoAndAsksNothing) {
    singleWall();
    bool asked = false;
    form->DialogoSalvaWord = [&] { asked = true; return QString(); };
    form->menu.at(QStringLiteral("mnuFileEsportaWord"))->trigger();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0], form->st.Messaggi(261));
    EXPECT_FALSE(asked);
}

TEST_F(WordCommandTest, SavesUnderTheChosenNameAndAsksBeforeReplacing) {
    singleWall();
    installTemplate();
    const QString target = data->path() + QStringLiteral("/relazione.DOCX");
    form->DialogoSalvaWord = [&] { return target; };

    // Cancelled dialog: nothing written, nothing said.
    form->DialogoSalvaWord = [] { return QString(); };
    form->Toolbar1_ButtonClick(8);
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();

    form->DialogoSalvaWord = [&] { return target; };
    form->menu.at(QStringLiteral("mnuFileEsportaWord"))->trigger();
    ASSERT_EQ(boxes.size(), 1) << boxes.join('|').toStdString();
    EXPECT_EQ(boxes[0], form->st.Messaggi(262));
    EXPECT_TRUE(QFileInfo::exists(target));
    EXPECT_FALSE(QFileInfo::exists(target + QStringLiteral(".docx")));

    // An existing file is replaced only on Yes.
    QFile::remove(target);
    {
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("keep me");
    }
    boxes.clear();
    answer = ui::MsgResult::No;
    form->Toolbar1_ButtonClick(8);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0], form->st.Messaggi(vorn::word::kRigaSostituireFile));
    QFile f(target);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("keep me"));
    f.close();

    boxes.clear();
    answer = ui::MsgResult::Yes;
    form->Toolbar1_ButtonClick(8);
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_EQ(boxes[1], form->st.Messaggi(262));
    EXPECT_GT(QFileInfo(target).size(), 1000);
}

} // namespace
