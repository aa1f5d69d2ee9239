// Pirn's windows keep their controls private and give each its control name on
// the widget: what finds a control by name (a test, ui::controlloDi) must find
// the one control of that window, so no name is given twice in one window,
// and a window's control names are not those of a window it opens.

#include "pirn/window/dimensioni2.h"
#include "pirn/window/dimensioni3.h"
#include "pirn/window/form11.h"
#include "pirn/window/form3.h"
#include "pirn/window/form_forma_facciata.h"
#include "pirn/window/form_informazioni_relazione.h"
#include "pirn/window/giunti.h"
#include "pirn/window/infissi.h"
#include "pirn/window/struttura.h"
#include "pirn/window/torbin.h"
#include "platform/ui/controlli.h"
#include "platform/ui/messagebox.h"
#include "tests/pirn_window/app.h"
#include "tests/pirn_window/cartelle.h"
#include "tests/support/fake_torbin_services.h"

#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QRegularExpression>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace pirn::window;

namespace {

// A control's name: a kind and a number, an index in brackets for a control array.
const QRegularExpression kNomeControllo(
    QStringLiteral("^(Text|Combo|Check|Command|Label|Frame|Option|List|Picture|Image|VScroll|HScroll|"
                   "Toolbar)\\d+(\\(\\d+\\))?$"));

// How many of `finestra`'s own widgets (not a dialog's it opened) carry each control name.
QMap<QString, int> NomiControlli(const QWidget& finestra) {
    QMap<QString, int> nomi;
    for (const QWidget* w : finestra.findChildren<QWidget*>())
        if (w->window() == &finestra && kNomeControllo.match(w->objectName()).hasMatch())
            ++nomi[w->objectName()];
    return nomi;
}

void OgniNomeUnaVolta(const QWidget& finestra, const char* quale, int almeno) {
    const QMap<QString, int> nomi = NomiControlli(finestra);
    EXPECT_GE(nomi.size(), almeno) << quale;
    for (auto it = nomi.cbegin(); it != nomi.cend(); ++it)
        EXPECT_EQ(it.value(), 1) << quale << " " << it.key().toStdString();
}

class Controlli : public ::testing::Test {
protected:
    void SetUp() override {
        app();
        w = makeTorbin(fake);
        fake->onArrangement = [] { return 0; };
        w->Form_Load();
        ASSERT_TRUE(w->messaggiCaricati);
    }
    Cartelle cartelle;
    FakeTorbinServices* fake = nullptr;
    std::unique_ptr<TORBIN> w;
};

TEST_F(Controlli, MainWindowNamesEachControlOnceAndFindsItsOwn) {
    OgniNomeUnaVolta(*w, "TORBIN", 25);
    // The facade boxes, the result and the grid are found by their names.
    for (const char* nome : {"Text1", "Text2", "Text4", "Text5"})
        EXPECT_NE(w->controllo<QLineEdit>(QString::fromLatin1(nome)), nullptr) << nome;
    EXPECT_NE(w->controllo<QLabel>(ui::nomeControllo("Label3", 4)), nullptr);
    EXPECT_NE(w->controllo<QTableWidget>(QStringLiteral("Grid1")), nullptr);
    // A dialog over the window has a Text1 of its own: the window's is still its own.
    QLineEdit* larghezza = w->controllo<QLineEdit>(QStringLiteral("Text1"));
    Dimensioni3 d(w->documento(), w.get());
    EXPECT_EQ(w->controllo<QLineEdit>(QStringLiteral("Text1")), larghezza);
    EXPECT_NE(ui::controlloDi<QLineEdit>(d, QStringLiteral("Text1")), larghezza);
    EXPECT_EQ(ui::controlloDi<QLineEdit>(*w, QStringLiteral("NonCe")), nullptr);
}

TEST_F(Controlli, DialogsNameEachControlOnce) {
    ui::ScopedMsgResponder risposte; // what a picker says of a data folder without its database
    {
        Dimensioni2 d(w->documento());
        OgniNomeUnaVolta(d, "Dimensioni2", 20);
    }
    {
        Scostamento d(w->Messaggi);
        OgniNomeUnaVolta(d, "Scostamento", 3);
    }
    {
        Dimensioni3 d(w->documento());
        OgniNomeUnaVolta(d, "Dimensioni3", 12);
    }
    {
        Dimensioni4 d(w->documento(), 0);
        OgniNomeUnaVolta(d, "Dimensioni4", 12);
    }
    {
        Form3 d(w->Messaggi, w->documento().st, nullptr);
        OgniNomeUnaVolta(d, "Form3", 12);
    }
    {
        Form11 d(w->Messaggi, w->stato(), nullptr);
        OgniNomeUnaVolta(d, "Form11", 9);
    }
    {
        FormFormaFacciata d(w->Messaggi, {}, nullptr);
        OgniNomeUnaVolta(d, "FormFormaFacciata", 10);
    }
    {
        FormInformazioniGeneraliRelazione d(w->Messaggi, w->documento().st);
        OgniNomeUnaVolta(d, "FormInformazioniGeneraliRelazione", 13);
    }
    for (const bool facciata : {false, true}) {
        Giunti d(w->documento(), facciata);
        OgniNomeUnaVolta(d, "Giunti", facciata ? 9 : 26);
    }
    {
        w->documento().st.TipoSelezioneStruttura = pirn::engine::Selezione::MatBase;
        struttura d(w->documento());
        OgniNomeUnaVolta(d, "struttura", 30);
    }
    {
        w->documento().st.AzioneApertura = "Nuovo";
        infissi d(w->documento(), 1, true, {}, nullptr);
        OgniNomeUnaVolta(d, "infissi", 30);
    }
}

} // namespace
