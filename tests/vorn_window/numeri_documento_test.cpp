// The element's size, its layer thicknesses and its totals are numbers in the
// document: typed with either separator they are one number, the model takes it,
// the project file writes it with a point, and a project read shows it in the
// window's own separator (fault mended: a thickness read from the file showed
// "12.5" in an Italian window, and a size typed "2,7" was saved as typed).

#include "controllo_per_nome.h"
#include "fixture.h"
#include "form1_page.h"
#include "vorn/project/project_file.h"
#include "vorn/window/dialoghi/form_dimensioni_elemento.h"
#include "vorn/window/finestra/form1.h"

#include "common/zumarocommonmodule.h"
#include "platform/ui/messagebox.h"

#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vorn::window;

namespace {

class NumeriDocumento : public ::testing::Test {
protected:
    void SetUp() override { fixture::app(); }
    void TearDown() override {
        form.reset();
        responder.reset();
        ZumaroCommonModule::AzzeraMemoria();
    }
    // The window under Lingua=`lingua`, with the shipped message table.
    void avvia(const QString& lingua) {
        TearDown(); // the window before, its answers and what the program kept of it
        data = std::make_unique<fixture::DataFolder>();
        ASSERT_TRUE(data->usaMessaggiSpediti(lingua));
        ZumaroCommonModule::ImpostaCartellaProgramma(data->programFolder());
        responder = std::make_unique<ui::ScopedMsgResponder>([this](const ui::MsgRequest& r) {
            boxes << r.text;
            return ui::MsgResult::Ok;
        });
        form = makeForm1(services);
        services->onProjectFile = [this](bool) { return scelto; };
        form->Form_Load();
        boxes.clear();
    }
    // The size typed in the dimensions dialog and accepted.
    void lati(const QString& larghezza, const QString& altezza) {
        services->onModal = [&](QDialog& d) {
            fixture::controlloDi<QLineEdit>(d, "Text1")->setText(larghezza);
            fixture::controlloDi<QLineEdit>(d, "Text2")->setText(altezza);
            static_cast<FormDimensioniElemento&>(d).Command1_Click();
        };
        form->Toolbar1_ButtonClick(15);
        services->onModal = nullptr;
    }
    static QByteArray bytes(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    std::unique_ptr<fixture::DataFolder> data;
    std::unique_ptr<ui::ScopedMsgResponder> responder;
    std::unique_ptr<CountingForm1> form;
    FakeForm1Services* services = nullptr;
    QStringList boxes;
    QString scelto;
};

TEST_F(NumeriDocumento, EitherSeparatorIsOneNumberSavedWithAPointAndShownInTheWindowsOwn) {
    struct Caso {
        const char* lingua;
        const char* spessore; // typed in the first row of leaf 1, mm
        const char* altezza;  // typed in the dimensions dialog, m
    };
    const Caso casi[] = {
        {"Italiano", "12,5", "2,7"},
        {"Italiano", "12.5", "2.7"},
        {"English", "12.5", "2.7"},
        {"English", "12,5", "2,7"},
    };
    // 12.5 mm and 4 x 2.7 m as a window of each language shows them.
    auto mostrato = [](const QString& lingua) {
        return lingua == u"English" ? QStringLiteral("12.5") : QStringLiteral("12,5");
    };
    auto latiMostrati = [](const QString& lingua) {
        return lingua == u"English" ? QStringLiteral("4 × 2.7") : QStringLiteral("4 × 2,7");
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.lingua) + " " + c.spessore);
        const QString lingua = QString::fromUtf8(c.lingua);
        avvia(lingua);
        {
            Form1& f = *form;
            fixture::Form1Page page(f);
            f.TIPO_PARETE_SINGOLA_Click(0);
            auto* materiale = page.layerMaterialBox(1, 0);
            const int i = materiale->findText(QStringLiteral("Calcestruzzo"));
            ASSERT_GE(i, 0);
            materiale->setListIndex(i);
            page.layerThicknessBox(1, 0)->setText(QString::fromUtf8(c.spessore));
            lati(QStringLiteral("4"), QString::fromUtf8(c.altezza));
            ASSERT_TRUE(boxes.isEmpty()) << boxes.join(u'|').toStdString();

            // One number in the document and in the model's layer.
            EXPECT_EQ(f.documentoElemento.strati(vorn::documento::kParete1)[0].spessore, 12.5);
            EXPECT_DOUBLE_EQ(f.st.sets.StratiParete1.row(1).Spessore, 12.5);
            EXPECT_EQ(f.documentoElemento.misure().altezza, 2.7);
            // The totals and the size beside them in the window's separator; the typed box as typed.
            EXPECT_EQ(page.totalThickness(), mostrato(lingua));
            EXPECT_TRUE(f.pannelloGeometria().latiMostrati().contains(latiMostrati(lingua)))
                << f.pannelloGeometria().latiMostrati().toStdString();
            EXPECT_EQ(page.layerThicknessBox(1, 0)->text(), QString::fromUtf8(c.spessore));
        }

        // The file writes a point whatever the language and the separator typed.
        QTemporaryDir dir;
        scelto = dir.filePath(QStringLiteral("parete.vorn"));
        form->Salva_Progetto_Click();
        const auto salvato = vorn::progetto::LeggiProgetto(bytes(scelto));
        ASSERT_TRUE(salvato);
        EXPECT_EQ(salvato->altezza.testo(), "2.7");
        ASSERT_EQ(salvato->parete1.size(), 1U);
        EXPECT_DOUBLE_EQ(salvato->parete1[0].r.Spessore, 12.5);

        // Read in a window of either language: every box it fills shows that window's separator.
        for (const QString& altra : {QStringLiteral("Italiano"), QStringLiteral("English")}) {
            SCOPED_TRACE(altra.toStdString());
            avvia(altra);
            Form1& f = *form;
            const fixture::Form1Page page(f);
            f.Apri_Progetto_Click();
            ASSERT_TRUE(boxes.isEmpty()) << boxes.join(u'|').toStdString();
            EXPECT_EQ(page.layerThicknessBox(1, 0)->text(), mostrato(altra));
            EXPECT_EQ(page.totalThickness(), mostrato(altra));
            EXPECT_TRUE(f.pannelloGeometria().latiMostrati().contains(latiMostrati(altra)))
                << f.pannelloGeometria().latiMostrati().toStdString();
            EXPECT_DOUBLE_EQ(f.st.sets.StratiParete1.row(1).Spessore, 12.5);
            EXPECT_EQ(f.documentoElemento.misure().altezza, 2.7);
        }
    }
}

// Fault a box rewritten from the document would have: the spacing typed as no number
// became empty when the sides changed, and the run took the model's default for it.
TEST_F(NumeriDocumento, ASpacingThatIsNoNumberStaysWhenTheSidesChange) {
    avvia(QStringLiteral("Italiano"));
    Form1& f = *form;
    fixture::Form1Page page(f);
    f.TIPO_PARETE_DOPPIA_LEGGERA_LLPI_Click(0);
    page.typeStudSpacing(QStringLiteral("6-0"));
    lati(QStringLiteral("4"), QStringLiteral("2,7"));
    EXPECT_EQ(f.documentoElemento.misure().altezza, 2.7);
    EXPECT_EQ(f.controllo<QLineEdit>(QStringLiteral("Text8"))->text(), "6-0");
    EXPECT_TRUE(f.documentoElemento.misure().distanzaSupporti.nonNumero());
    // A number from elsewhere replaces it, in the window's separator.
    f.documentoElemento.impostaDistanzaSupporti(12.5);
    EXPECT_EQ(f.controllo<QLineEdit>(QStringLiteral("Text8"))->text(), "12,5");
}

} // namespace
