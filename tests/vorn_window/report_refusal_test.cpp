// A report made when no accepted result is on show would carry zeros and the
// terms of an earlier element under a finished-looking heading: print,
// preview, Word and Excel all refuse then, with one message, and write nothing.

#include "fixture.h"
#include "form1_page.h"
#include "righe/vorn.h"
#include "vorn/window/dialoghi/form12.h"
#include "vorn/window/finestra/form1.h"
#include "vorn/window/relazioni/form1_stampa.h"

#include "common/zumarocommonmodule.h"

#include <QDir>
#include <QFile>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vorn::window;

namespace {

class ReportRefusal : public fixture::LoadedForm1 {
protected:
    void SetUp() override {
        fixture::LoadedForm1::SetUp();
        QDir().mkpath(ZumaroCommonModule::PercorsoTemplates());
        for (const char* t : {"Template_calcolo_vorn_composta.docx", "Formato_vorn.xlsx"}) {
            const QString nome = QStringLiteral("/") + QString::fromLatin1(t);
            QFile::copy(qEnvironmentVariable("SUITE_DATA_DIR") + QStringLiteral("/Templates") + nome,
                        ZumaroCommonModule::PercorsoTemplates() + nome);
        }
        services->onChoosePrinter = [this](QPrinter& p) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(out.filePath(QStringLiteral("stampa.pdf")));
            p.setPageSize(QPageSize(QPageSize::A4));
            return true;
        };
        services->onWordReportFile = [this] { return out.filePath(QStringLiteral("relazione.docx")); };
        services->onExportFile = [this](const QString&, const QString&) {
            return out.filePath(QStringLiteral("foglio"));
        };
        services->onOpenDocument = [](const QString&) { return true; };
    }
    void TearDown() override {
        if (Form12* w = form12(*form))
            delete w;
        fixture::LoadedForm1::TearDown();
    }
    // Every report command, each through what the user presses.
    void ogniComando() {
        form->menu.at(QStringLiteral("stampa"))->trigger();
        form->menu.at(QStringLiteral("Anteprima_stampa"))->trigger();
        form->Toolbar1_ButtonClick(8);
        form->Toolbar1_ButtonClick(9);
    }
    QStringList scritti() const { return QDir(out.path()).entryList(QDir::Files); }

    QTemporaryDir out;
};

} // namespace

TEST_F(ReportRefusal, AFailedCalculationLeavesNothingToReport) {
    fixture::Form1Page page(*form);
    page.calculateFacadeOfSingleNumbers(QStringLiteral("10,8"), QStringLiteral("50"), QStringLiteral("4"),
                                        QStringLiteral("30"));
    ASSERT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
    // The print of the accepted result is made and says what was calculated.
    form->menu.at(QStringLiteral("stampa"))->trigger();
    ASSERT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
    ASSERT_EQ(scritti(), QStringList{QStringLiteral("stampa.pdf")});
    QFile::remove(out.filePath(QStringLiteral("stampa.pdf")));

    // The components now take the whole wall: the calculation fails and says so.
    page.typeComponentArea(1, QStringLiteral("12"));
    page.calculate();
    ASSERT_FALSE(boxes.isEmpty());
    boxes.clear();

    ogniComando();
    const QString rifiuto = form->st.Messaggi(vorn::riga::kNessunRisultato);
    ASSERT_FALSE(rifiuto.isEmpty());
    EXPECT_EQ(boxes, QStringList(4, rifiuto)) << boxes.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(scritti().isEmpty()) << scritti().join('|').toStdString();
    EXPECT_EQ(form12(*form), nullptr);
}

TEST_F(ReportRefusal, NothingIsReportedBeforeTheFirstCalculation) {
    form->TIPO_PARETE_SINGOLA_Click(0);
    layer(1, 0, QStringLiteral("Calcestruzzo"), QStringLiteral("200"));
    boxes.clear();
    ogniComando();
    const QString rifiuto = form->st.Messaggi(vorn::riga::kNessunRisultato);
    EXPECT_EQ(boxes, QStringList(4, rifiuto)) << boxes.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(scritti().isEmpty()) << scritti().join('|').toStdString();

    // Once calculated, every command works again.
    boxes.clear();
    form->Toolbar1_ButtonClick(11);
    ASSERT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
    form->menu.at(QStringLiteral("stampa"))->trigger();
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
    EXPECT_EQ(scritti(), QStringList{QStringLiteral("stampa.pdf")});
}
