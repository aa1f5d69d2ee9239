#pragma once
// A small data folder for the window tests: message database from the shipped
// message source, a material database and a database of calculated elements.

#include "form1_page.h"
#include "platform/ui/messagebox.h"
#include "tests/support/fake_form1_services.h"
#include "vorn/documento/intercapedini.h"
#include "vorn/window/finestra/form1.h"

#include <QApplication>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

#include <optional>
#include <vector>

namespace vorn::window::fixture {

struct FixtureOptions {
    bool messages = true;
    bool materials = true;
    bool storedElements = true;
    bool emptyStructural = false;
    bool corruptMaterials = false; // a file that is not a database
};

class DataFolder {
public:
    explicit DataFolder(FixtureOptions options = {});
    [[nodiscard]] QString path() const { return dir_.path(); }
    // Program folder whose Zumaro.ini points at this data folder.
    [[nodiscard]] QString programFolder() const { return dir_.path() + QStringLiteral("/bin"); }
    // The shipped message database in place of the fixture's, and the program
    // set to `lingua` on this folder; false when a file could not be written.
    [[nodiscard]] bool usaMessaggiSpediti(const QString& lingua) const;

private:
    QTemporaryDir dir_;
};

// The one application of the test program (never destroyed: tearing Qt down
// among the static destructors crashes at exit).
QApplication& app();

// Saves a picture of `w` when VORN_SCREENSHOT_DIR names a folder.
void screenshot(QWidget* w, const QString& name);

// Form1 loaded on a fixture data folder; every message box is answered with
// `answer` and its text recorded in `boxes` (cleared after the load).
class LoadedForm1 : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::unique_ptr<DataFolder> data;
    std::unique_ptr<ui::ScopedMsgResponder> responder;
    std::unique_ptr<CountingForm1> form;
    FakeForm1Services* services = nullptr; // the window's, answering for the user
    QStringList boxes;
    // A material of the list into row `row` of leaf 1, leaf 2 or the resilient layers (3), and its thickness.
    void layer(int leaf, int row, const QString& material, const QString& thickness);
    // An SEA leaf of one 12.5 mm plasterboard in `set`.
    template <typename Set> static void plasterboard(Set& set) {
        auto& row = set.row(1);
        row.Spessore = 12.5;
        row.Densita = 720;
        row.ModuloYoung = 2.5;
        row.FattorePerdita = 0.01;
        row.Poisson = 0.3;
    }
    // The SEA cavity empty (no fibre, no mass layer) and `depth` mm deep.
    void emptySeaCavity(const QString& depth) {
        Form1Page(*form).hideSeaCavityLayers();
        form->controllo<QLineEdit>(QStringLiteral("TextSpessoreIntercSEA"))->setText(depth);
    }
    ui::MsgResult answer = ui::MsgResult::Yes;
};

// A generic cavity fill of two rows, one 100 mm layer and two 20 mm layers (140 mm in all),
// in a cavity given as 20 mm deep.
inline void riempimentoGenerico140(documento::Intercapedine& c) {
    c.riempimento = documento::Intercapedine::Generico;
    c.righe = 2;
    c.profondita = 20;
    c.strati[0].spessore = 100;
    c.lastre[0] = 1;
    c.strati[1].spessore = 20;
    c.lastre[1] = 2;
}

} // namespace vorn::window::fixture
