// Every menu command and toolbar button of the main window does something a
// user can see; the program ends the same way from every exit.

#include "fixture.h"
#include "form1_page.h"
#include "righe/vorn.h"
#include "vorn/window/dialoghi/form_loader_iniziale.h"
#include "vorn/window/dialoghi/form_tabella_risultati.h"
#include "vorn/window/finestra/form1.h"

#include "platform/ui/messagebox.h"

#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QTimer>

#include <gtest/gtest.h>

#include <set>

using namespace vorn::window;

namespace {

class CommandsTest : public fixture::LoadedForm1 {
protected:
    // A fresh window on the fixture's data folder, with the hooks that stand
    // for what leaves the window (the end of the program, other programs).
    void fresh() {
        form.reset();
        form = makeForm1(services);
        form->Form_Load();
        form->resize(form->sizeHint());
        services->onEndProgram = [this] { ++ended; };
        services->onStartProgram = [this](const QString&) { return ++started, true; };
        services->onOpenDocument = [this](const QString&) { return ++opened, true; };
        services->onModal = [this](QDialog&) { ++modal; };
        boxes.clear();
    }
    // The commands that need a type, or a result, are reached the way a user reaches them.
    void prepare(int level) {
        Form1& f = *form;
        if (level >= 1) {
            f.TIPO_PARETE_SINGOLA_Click(0);
            auto* c = fixture::Form1Page(f).layerMaterialBox(1, 0);
            c->setListIndex(c->findText(QStringLiteral("Calcestruzzo")));
            fixture::Form1Page(f).layerThicknessBox(1, 0)->setText(QStringLiteral("200"));
        }
        if (level >= 2)
            f.Toolbar1_ButtonClick(11);
        boxes.clear();
    }
    struct Seen {
        QImage window;
        QString title;
        std::set<QWidget*> shown;
    };
    Seen look() const {
        Seen s{form->grab().toImage(), form->windowTitle(), {}};
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w != form.get())
                s.shown.insert(w);
        return s;
    }
    // Whether `trigger` did something visible: a message, a window, a change of
    // the main window, the end of the program or another program started.
    bool visible(const std::function<void()>& trigger) {
        const Seen before = look();
        const int b = static_cast<int>(boxes.size()), e = ended, s = started, o = opened, m = modal;
        bool dialog = false;
        // A modal window of its own (the About box) is closed as soon as it runs.
        QTimer::singleShot(0, [&dialog] {
            if (QWidget* w = QApplication::activeModalWidget()) {
                dialog = true;
                w->close();
            }
        });
        trigger();
        QApplication::processEvents();
        const Seen after = look();
        bool newWindow = false;
        for (QWidget* w : after.shown)
            newWindow = newWindow || !before.shown.contains(w);
        return dialog || newWindow || boxes.size() > b || ended > e || started > s || opened > o ||
               modal > m || after.title != before.title || after.window != before.window;
    }

    int ended = 0, started = 0, opened = 0, modal = 0;
};

} // namespace

TEST_F(CommandsTest, EveryMenuItemAndButtonDoesSomethingVisible) {
    answer = ui::MsgResult::Cancel; // the exit question keeps the program open
    std::vector<QString> items;
    fresh();
    for (const auto& [name, action] : form->menu)
        if (!action->menu() && !action->isSeparator() && action->isVisible())
            items.push_back(name);
    ASSERT_GT(items.size(), 50u);
    std::vector<QString> silent;
    for (const QString& name : items) {
        int level = 0;
        for (; level <= 2; ++level) {
            fresh();
            prepare(level);
            if (form->menu.at(name)->isEnabled())
                break;
        }
        ASSERT_LE(level, 2) << name.toStdString() << " is never enabled";
        if (!visible([&] { form->menu.at(name)->trigger(); }))
            silent.push_back(name);
    }
    for (int i = 1; i <= 23; ++i) {
        if (form->barra()[i]->isSeparator())
            continue;
        int level = 0;
        for (; level <= 2; ++level) {
            fresh();
            prepare(level);
            if (form->barra()[i]->isEnabled())
                break;
        }
        ASSERT_LE(level, 2) << "button " << i << " is never enabled";
        if (!visible([&] { form->barra()[i]->trigger(); }))
            silent.push_back(QStringLiteral("button %1").arg(i));
    }
    EXPECT_TRUE(silent.empty()) << QStringList(silent.begin(), silent.end()).join(u", ").toStdString();
}

TEST_F(CommandsTest, OneExitQuestionEverywhere) {
    // The toolbar's exit, the menu's and the close box ask the same question and act alike.
    const std::vector<std::pair<const char*, std::function<void(Form1&)>>> exits{
        {"button 23", [](Form1& f) { f.barra()[23]->trigger(); }},
        {"menu Esci", [](Form1& f) { f.menu.at(QStringLiteral("esci"))->trigger(); }},
        {"close box", [](Form1& f) { f.close(); }},
    };
    for (const auto& [name, exit] : exits) {
        fresh();
        form->show();
        form->st.ProgettoSalvato = false;
        answer = ui::MsgResult::Cancel;
        exit(*form);
        ASSERT_EQ(boxes.size(), 1) << name;
        EXPECT_EQ(boxes[0], form->st.Messaggi(vorn::riga::kSalvareModificheProgettoCorrente)) << name;
        EXPECT_EQ(ended, 0) << name;
        EXPECT_TRUE(form->isVisible()) << name;
        // Yes saves first; a save that does not complete keeps the program open.
        answer = ui::MsgResult::Yes;
        bool saved = false;
        services->onProjectFile = [&saved](bool save) { return saved = save, QString(); }; // cancelled
        exit(*form);
        EXPECT_TRUE(saved) << name;
        EXPECT_EQ(ended, 0) << name;
        // No ends without saving; so does a saved project, without a question.
        answer = ui::MsgResult::No;
        boxes.clear();
        exit(*form);
        EXPECT_EQ(boxes.size(), 1) << name;
        EXPECT_EQ(ended, 1) << name;
        ended = 0;
        fresh();
        form->show();
        form->st.ProgettoSalvato = true;
        exit(*form);
        EXPECT_TRUE(boxes.isEmpty()) << name;
        EXPECT_EQ(ended, 1) << name;
        ended = 0;
    }
}
