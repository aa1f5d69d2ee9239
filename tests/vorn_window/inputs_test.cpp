// What a user types in Vorn's numeric boxes is what is computed, or the box
// is named in a refusal and nothing is computed: either decimal separator,
// no silent corrections, no earlier result left on screen as if current.

#include "fixture.h"
#include "form1_page.h"
#include "tests/support/typing.h"
#include "vorn/window/form1.h"

#include "platform/ui/numbers.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <functional>

using namespace vorn::window;

namespace {

class InputsTest : public fixture::LoadedForm1 {
protected:
    // The SEA plasterboard wall on line studs, one board a side, empty 50 mm cavity.
    void seaStudWall() {
        Form1& f = *form;
        f.TIPO_PARETE_SEA_Click(1);
        plasterboard(f.st.sets.StratiSEA1);
        plasterboard(f.st.sets.StratiSEA2);
        f.pareteSEA1.ComboMatSEA->setText(QStringLiteral("1"));
        f.pareteSEA2.ComboMatSEA->setText(QStringLiteral("1"));
        f.pareteSEA1.TextSpessoreMatSEA[0]->setText(QStringLiteral("12.5"));
        f.pareteSEA2.TextSpessoreMatSEA[0]->setText(QStringLiteral("12.5"));
        emptySeaCavity(QStringLiteral("50"));
    }
    // Rw of the SEA wall with `studs` typed key by key.
    double rwWithStuds(const QString& studs) {
        fixture::Form1Page page(*form);
        test_support::typeKeys(page.studBox(), studs);
        boxes.clear();
        page.calculate();
        EXPECT_TRUE(boxes.isEmpty()) << studs.toStdString() << ": " << boxes.join('|').toStdString();
        return form->st.ris.IndiceRw;
    }
};

struct WithLocale {
    explicit WithLocale(const QLocale& l) { QLocale::setDefault(l); }
    ~WithLocale() { QLocale::setDefault(saved); }
    WithLocale(const WithLocale&) = delete;
    WithLocale& operator=(const WithLocale&) = delete;
    QLocale saved;
};

} // namespace

TEST_F(InputsTest, StudsPerMetreTakeEitherSeparatorUnderEveryLocale) {
    seaStudWall();
    fixture::Form1Page page(*form);
    const double one = rwWithStuds(QStringLiteral("1"));
    const double two = rwWithStuds(QStringLiteral("2"));
    ASSERT_GT(one, two); // more studs, more bridging
    for (const QLocale& l : {QLocale(QLocale::Italian), QLocale(QLocale::English), QLocale::c()}) {
        WithLocale locale(l);
        for (const char* typed : {"1,67", "1.67"}) {
            const double rw = rwWithStuds(QString::fromLatin1(typed));
            EXPECT_EQ(ui::parseNumber(page.studBox()->text()).value_or(0), 1.67)
                << typed << " shown as " << page.studBox()->text().toStdString();
            // Between one and two studs a metre, never the 167 a dropped separator gives.
            EXPECT_LE(rw, one) << typed;
            EXPECT_GE(rw, two) << typed;
        }
    }
}

TEST_F(InputsTest, AZeroOrEmptyLayerIsNamedNotReplacedOrRemembered) {
    Form1& f = *form;
    fixture::Form1Page page(f);
    f.TIPO_PARETE_SINGOLA_Click(0);
    layer(f.parete1, 0, QStringLiteral("Calcestruzzo"), QStringLiteral("200"));
    page.calculate();
    ASSERT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
    ASSERT_FALSE(page.result().isEmpty());
    QLineEdit* box = page.layerThicknessBox(1, 0);
    for (const QString& typed : {QStringLiteral("0"), QString()}) {
        test_support::typeKeys(box, typed);
        QKeyEvent invio(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(box, &invio);
        EXPECT_EQ(box->text(), typed); // never "10"
        boxes.clear();
        page.calculate();
        ASSERT_EQ(boxes.size(), 1) << typed.toStdString();
        EXPECT_TRUE(boxes[0].contains(box->accessibleName())) << boxes[0].toStdString();
        EXPECT_TRUE(box->accessibleName().contains(f.Label7->text())) << box->accessibleName().toStdString();
        // Neither 10 mm nor the earlier 200 mm: no result at all.
        EXPECT_EQ(page.result(), QString()) << typed.toStdString();
        EXPECT_FALSE(page.toolbarEnabled(12));
    }
}

TEST_F(InputsTest, ChangingToACompositeWallClearsTheEarlierResult) {
    Form1& f = *form;
    fixture::Form1Page page(f);
    f.TIPO_PARETE_SINGOLA_Click(0);
    layer(f.parete1, 0, QStringLiteral("Calcestruzzo"), QStringLiteral("200"));
    page.calculate();
    ASSERT_FALSE(page.result().isEmpty());
    ASSERT_TRUE(page.toolbarEnabled(12));
    f.cal_facciata_Click();
    EXPECT_EQ(page.result(), QString());
    EXPECT_FALSE(page.toolbarEnabled(12));
    EXPECT_EQ(f.st.ris.IndiceRw, 0);
}

// Every numeric box of each element kind, walked with the same texts.
TEST_F(InputsTest, WalkOfEveryNumericBox) {
    Form1& f = *form;
    fixture::Form1Page page(f);
    struct Kind {
        const char* name;
        std::function<void()> set;
    };
    const std::vector<Kind> kinds{
        {"single wall",
         [&] {
             f.TIPO_PARETE_SINGOLA_Click(0);
             layer(f.parete1, 0, QStringLiteral("Calcestruzzo"), QStringLiteral("200"));
         }},
        {"double wall",
         [&] {
             f.TIPO_PARETE_DOPPIA_Click(0);
             layer(f.parete1, 0, QStringLiteral("Mattone pieno"), QStringLiteral("100"));
             layer(f.parete2, 0, QStringLiteral("Mattone pieno"), QStringLiteral("100"));
         }},
        {"light double wall",
         [&] {
             f.TIPO_PARETE_DOPPIA_LEGGERA_LLPI_Click(0);
             layer(f.parete1, 0, QStringLiteral("Cartongesso"), QStringLiteral("12.5"));
             layer(f.parete2, 0, QStringLiteral("Cartongesso"), QStringLiteral("12.5"));
         }},
        {"floor with floating screed",
         [&] {
             f.TIPO_SOLAIO_DOPPIO_Click();
             layer(f.parete1, 0, QStringLiteral("Mattone pieno"), QStringLiteral("120"));
             layer(f.parete2, 0, QStringLiteral("Calcestruzzo"), QStringLiteral("50"));
             layer(f.resilienti, 0, QStringLiteral("Gomma granulare"), QStringLiteral("8"));
         }},
        {"SEA stud wall", [&] { seaStudWall(); }},
    };
    for (const auto& kind : kinds) {
        kind.set();
        boxes.clear();
        page.calculate();
        ASSERT_TRUE(boxes.isEmpty()) << kind.name << ": " << boxes.join('|').toStdString();
        const auto walked = page.numberBoxes();
        ASSERT_FALSE(walked.empty()) << kind.name;
        for (std::size_t b = 0; b < walked.size(); ++b) {
            for (const QString& value : test_support::walkValues()) {
                kind.set();
                QLineEdit* box = page.numberBoxes()[b];
                test_support::typeKeys(box, value);
                const QString shown = box->text();
                boxes.clear();
                page.calculate();
                const bool computed =
                    !page.result().isEmpty(); // a notice answered by going on still computes
                EXPECT_EQ(test_support::walkVerdict(box, box->accessibleName(), shown, boxes, computed),
                          std::string())
                    << kind.name;
                if (value == QStringLiteral("abc")) {
                    EXPECT_TRUE(test_support::keyRefusedVisibly(box)) << kind.name;
                }
            }
        }
    }
}
