// Form1's table of control names against the window as built: every listed
// control is there under its name, once.

#include "fixture.h"
#include "vorn/window/comuni/controlli_form1.h"

#include <QTabWidget>

#include <algorithm>

#include <gtest/gtest.h>

using namespace vorn::window;
using vorn::window::fixture::LoadedForm1;

namespace {

class ControlliForm1 : public LoadedForm1 {};

TEST_F(ControlliForm1, EveryListedControlIsBuiltUnderItsNameOnce) {
    auto& f = *form;
    // Pages built when first shown: show each, and the component tabs.
    auto* schede = f.controllo<QTabWidget>(QStringLiteral("SSTab1"));
    ASSERT_NE(schede, nullptr);
    for (int i = 0; i < schede->count(); ++i)
        schede->setCurrentIndex(i);
    f.costruisciSchedeComponenti();
    // The material window is Form1's child and names its own boxes "Text1", "Text2", ...: it must not
    // count, nor be found, as Form1's.
    ASSERT_NE(f.form2(), nullptr);

    for (const auto& voce : kControlliForm1) {
        const int n = voce.indici == 0 ? 1 : voce.indici;
        for (int i = 0; i < n; ++i) {
            const QString nome = nomeControllo(voce.nome, voce.indici == 0 ? -1 : i);
            const auto trovati = f.findChildren<QWidget*>(nome);
            EXPECT_EQ(
                std::count_if(trovati.begin(), trovati.end(), [&](QWidget* w) { return w->window() == &f; }),
                1)
                << nome.toStdString();
            const QWidget* w = f.controllo<QWidget>(nome);
            ASSERT_NE(w, nullptr) << nome.toStdString();
            EXPECT_EQ(w->window(), &f) << nome.toStdString();
        }
    }
}

} // namespace
