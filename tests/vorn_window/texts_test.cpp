// What a user sees of each element type: every text whole in its control, no
// heading or caption left without the box it names, the start-up view, and a
// picture of every view (with VORN_SCREENSHOT_DIR).

#include "fixture.h"
#include "form1_page.h"
#include "righe/vorn.h"
#include "vorn/rules/catalogue.h"
#include "vorn/window/dialoghi/form_tabella_risultati.h"
#include "vorn/window/finestra/form1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace vorn::window;

namespace {

// Texts narrower than they need, on the controls `root` shows.
QStringList cutTexts(QWidget* root) {
    QStringList cut;
    for (QWidget* w : root->findChildren<QWidget*>()) {
        // Visibility is asked relative to `root`, so the check also works on a form that has not
        // been shown yet, as in the start-up test. Controls on a hidden page are passed over,
        // which is why a caller must bring each tab to the front first.
        if (!w->isVisibleTo(root))
            continue;
        QString text;
        if (auto* l = qobject_cast<QLabel*>(w)) {
            // A label that wraps must have room for all its lines.
            if (l->wordWrap()) {
                // Heights are in pixels: text that wraps to 48 in a label 32 high is listed, one
                // that needs exactly 32 passes. An empty label is left out.
                if (!l->text().isEmpty() && l->heightForWidth(l->width()) > l->height())
                    cut << QStringLiteral("\"%1\" %2 lines high < %3")
                               .arg(l->text())
                               .arg(l->height())
                               .arg(l->heightForWidth(l->width()));
                // A wrapped label ends here, because its width may rightly be less than its hint
                // and the width test below would list it wrongly.
                continue;
            }
            text = l->text();
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            text = b->text();
        }
        // Widgets that are neither labels nor buttons arrive here with an empty text and drop out,
        // as do blank captions.
        if (text.trimmed().isEmpty())
            continue;
        // A push button's hint holds the style's minimum width; its caption needs only its own.
        const int needed = qobject_cast<QPushButton*>(w) ? w->fontMetrics().horizontalAdvance(text) + 6
                                                         : w->sizeHint().width();
        // An exact fit passes: a push button caption 60 pixels wide needs 66, so a width of 66 is
        // accepted and 65 is listed.
        if (w->width() < needed)
            cut << QStringLiteral("\"%1\" %2 < %3").arg(text).arg(w->width()).arg(needed);
    }
    return cut;
}

// Both helpers return their findings as text instead of asserting, so one run can gather the
// faults of many views and the test reports them together.
class TextsTest : public fixture::LoadedForm1 {
protected:
    // Every tab the view shows, each brought to the front in turn.
    QStringList lookAtEveryTab(const QString& view) {
        Form1& f = *form;
        QStringList problems;
        // The tab in front is remembered and put back after the loop, so the inspection leaves the
        // view as the caller set it.
        const int current = fixture::Form1Page(f).currentTab();
        for (int t = 0; t < 9; ++t) {
            // With the tabs hidden every pass is skipped, and the branch after the loop checks the
            // form once as a whole.
            if (fixture::Form1Page(f).tabsHidden() || !fixture::Form1Page(f).tabShown(t))
                continue;
            fixture::Form1Page(f).showTab(t);
            for (const QString& c : cutTexts(&f))
                problems << view + QStringLiteral(", tab %1: cut ").arg(t) + c;
            problems << orphans(view + QStringLiteral(", tab %1").arg(t));
        }
        fixture::Form1Page(f).showTab(current);
        if (fixture::Form1Page(f).tabsHidden()) {
            for (const QString& c : cutTexts(&f))
                problems << view + QStringLiteral(": cut ") + c;
            problems << orphans(view);
        }
        return problems;
    }
    // A heading shown without what it heads.
    QStringList orphans(const QString& where) {
        Form1& f = *form;
        QStringList o;
        // The test goes one way only: a box without its heading is not reported, and a hidden
        // heading passes whatever its box does.
        auto pair = [&](QWidget* label, QWidget* box, const char* what) {
            if (label->isVisibleTo(&f) && !box->isVisibleTo(&f))
                o << where + QStringLiteral(": ") + QString::fromUtf8(what) +
                         QStringLiteral(" without its box");
        };
        // These headings are found by their text, not by a control name. The search stays with
        // direct children, so a like-worded label in a nested frame is not paired with these
        // boxes.
        for (QLabel* l : f.controllo<QWidget>(QStringLiteral("prnFrame1"))
                             ->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
            if (l->text() == u"S (mm):")
                pair(l, f.controllo<QLineEdit>(QStringLiteral("Text3")), "S (mm):");
            if (l->text().startsWith(u"m' ("))
                pair(l, f.controllo<QLineEdit>(QStringLiteral("Text4")), "m' (Kg/m²):");
        }
        pair(f.controllo<QLabel>(QStringLiteral("LabelMatNormaleSEA1(3)")),
             f.controllo<ui::LegacyCombo>(QStringLiteral("Combo9(0)")), "cavity heading Materiale:");
        pair(f.controllo<QLabel>(QStringLiteral("Label35")),
             f.controllo<QLineEdit>(QStringLiteral("Text26(0)")), "cavity heading Spes. (mm)");
        const bool seaRow = fixture::Form1Page(f).seaCavityThicknessShown();
        if (f.controllo<QLabel>(QStringLiteral("LabelSpessoreMatSEA1(2)"))->isVisibleTo(&f) && !seaRow)
            o << where + QStringLiteral(": SEA cavity thickness heading over no row");
        // Only a caption with the unit "s(mm)" promises a box; without the unit the same label may
        // stand alone.
        if (f.controllo<QLabel>(QStringLiteral("LabelItercapedine(1)"))->isVisibleTo(&f) &&
            f.controllo<QLabel>(QStringLiteral("LabelItercapedine(1)"))->text().contains(u"s(mm)") &&
            !f.controllo<QLineEdit>(QStringLiteral("Text31"))->isVisibleTo(&f))
            o << where + QStringLiteral(": fill caption with a unit and no box");
        const fixture::Form1Page strati(f);
        for (int leaf = 1; leaf <= 3; ++leaf) {
            // The parent of the first row's material box serves as the leaf's page, where the
            // headings are looked for.
            QWidget* page = strati.layerMaterialBox(leaf, 0)->parentWidget();
            bool anyRow = false;
            for (int i = 0; i < 10; ++i)
                anyRow = anyRow || strati.layerMaterialBox(leaf, i)->isVisibleTo(&f);
            // A heading is an orphan only when none of the ten rows shows. It is recognised by
            // comparing with the current texts of Label7 and Label1, so no wording is fixed here.
            for (QLabel* l : page->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
                if (l->isVisibleTo(&f) && !anyRow &&
                    (l->text() == f.controllo<QLabel>(QStringLiteral("Label7"))->text() ||
                     l->text() == f.controllo<QLabel>(QStringLiteral("Label1"))->text()))
                    o << where + QStringLiteral(": layer heading \"%1\" over no row").arg(l->text());
        }
        return o;
    }
};

// Turns a menu name into a file name without brackets: "Voce(3)" gives "vorn_view_Voce_3.png".
QString fileName(const QString& menu) {
    QString n = menu;
    n.replace(u'(', u'_').remove(u')');
    return QStringLiteral("vorn_view_") + n + QStringLiteral(".png");
}

} // namespace

TEST_F(TextsTest, StartUpShowsNoInputUntilATypeIsChosen) {
    Form1& f = *form;
    EXPECT_TRUE(fixture::Form1Page(f).tabsHidden());
    EXPECT_TRUE(f.controllo<QWidget>(QStringLiteral("Frame3"))->isHidden());
    EXPECT_TRUE(f.controllo<QRadioButton>(QStringLiteral("Option2(0)"))->isChecked());
    const QStringList problems = lookAtEveryTab(QStringLiteral("start-up"));
    EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
    f.resize(f.sizeHint());
    fixture::screenshot(&f, QStringLiteral("vorn_view_startup.png"));
}

TEST_F(TextsTest, EveryElementTypeShowsWholeTextsAndNoOrphanLabel) {
    Form1& f = *form;
    f.resize(f.sizeHint());
    f.show(); // laid out as a user sees it
    QStringList problems;
    for (const auto& r : catalogo::righe()) {
        const QString name = catalogo::nomeMenu(r);
        QAction* a = f.menu.at(name);
        // An entry hidden from the menu cannot be chosen by a user, so its view is not checked.
        if (!a->isVisible())
            continue;
        // The form is not reset between types, so each view is also checked for what the previous
        // one may have left behind.
        a->trigger();
        boxes.clear();
        EXPECT_FALSE(fixture::Form1Page(f).tabsHidden()) << name.toStdString();
        problems << lookAtEveryTab(name);
        QApplication::processEvents();
        fixture::screenshot(&f, fileName(name));
    }
    // The cavity with each fill of the generic double wall.
    f.TIPO_PARETE_DOPPIA_Click(0);
    // This tab stays in front for all three pictures, since lookAtEveryTab returns to the tab it
    // found.
    fixture::Form1Page(f).showTab(2);
    for (int k : {0, 1, 2}) {
        // A click emits the signals a user's choice does; setting the checked state alone would
        // not emit clicked.
        f.controllo<QRadioButton>(nomeControllo("Option2", static_cast<int>(static_cast<std::size_t>(k))))
            ->click();
        problems << lookAtEveryTab(QStringLiteral("generic double wall, fill %1").arg(k));
        fixture::screenshot(&f, QStringLiteral("vorn_view_cavity_fill_%1.png").arg(k));
    }
    // The hanger list of a ceiling is headed as such, whatever wall came before.
    f.TIPO_PARETE_DOPPIA_LEGGERA_LLPI_Click(3);
    f.mnuCalcoloControsoffittiScelta_Click(1);
    EXPECT_EQ(f.controllo<QLabel>(QStringLiteral("LabelTipoCollegamento(0)"))->text(),
              f.st.Messaggi(vorn::riga::kTipoCollegamento));
    // No resilient layer: no heading over the empty list.
    f.cal_solaio_Click();
    fixture::Form1Page(f).layerRowCountBox(3)->setListIndex(0);
    problems << lookAtEveryTab(QStringLiteral("floor without resilient layers"));
    // Asserted once at the end, so a failure lists the problems of all the views, one to a line.
    EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
}

TEST_F(TextsTest, ResultTableShowsWholeTexts) {
    Form1& f = *form;
    f.TIPO_PARETE_SINGOLA_Click(0);
    // The table is opened for a wall just chosen, with no layers entered by this test.
    f.Toolbar1_ButtonClick(12);
    FormTabellaRisultati& t = *f.Form4();
    const QStringList cut = cutTexts(&t);
    EXPECT_TRUE(cut.isEmpty()) << cut.join(u'\n').toStdString();
    // The window's title fits its width.
    EXPECT_GE(t.width(), t.fontMetrics().horizontalAdvance(t.windowTitle()) + 40);
    fixture::screenshot(&t, QStringLiteral("vorn_result_table.png"));
}
