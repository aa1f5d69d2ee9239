// The geometry dialogs and the main window's arrangement drawing, driven as
// a user would; one screenshot per window and per drawing.

#include "pirn/window/dimensioni2.h"
#include "pirn/window/dimensioni3.h"
#include "pirn/window/torbin.h"
#include "platform/ui/controlli.h"
#include "platform/ui/inputs.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/numbers.h"
#include "tests/pirn_window/app.h"
#include "tests/pirn_window/cartelle.h"
#include "tests/pirn_window/pagina_geometria.h"
#include "tests/pirn_window/pagina_torbin.h"
#include "tests/support/fake_torbin_services.h"
#include "tests/support/fake_window_host.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QToolBar>

#include <gtest/gtest.h>

using pirn::engine::Modo;
using pirn::engine::Selezione;
using pirn::engine::TestoModo;

using namespace pirn::window;
using pirn::engine::StatoCalcolo;

namespace {

constexpr double kTol = 1e-9;

// Row n reads "<n>", so a test sees which rows a text is made of.
dao::MessageTable Righe() {
    QStringList t;
    for (int n = 1; n <= 350; ++n)
        t << QStringLiteral("<%1>").arg(n);
    return dao::MessageTable(t, 350);
}

void Salva(QWidget& w, const QString& nome) {
    w.show();
    QApplication::processEvents();
    const QString dir = qEnvironmentVariable("SUITE_BIN_DIR") + QStringLiteral("/../screenshots");
    QDir().mkpath(dir);
    EXPECT_TRUE(w.grab().save(QDir(dir).filePath(nome)));
}

StatoCalcolo Affiancati() {
    StatoCalcolo s;
    s.ModoCalcolo = Modo::Ambienti;
    s.LunghezzaAmbiente = {0, 5, 5};
    s.LarghezzaAmbiente = {0, 4, 4};
    s.AltezzaAmbiente = {0, 2.7, 2.7};
    return s;
}

class Geometria : public ::testing::Test {
protected:
    void SetUp() override {
        app();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        // The pictures are drawn by the build into the program folder.
        ZumaroCommonModule::ImpostaCartellaProgramma(qEnvironmentVariable("SUITE_BIN_DIR"));
    }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
    DocumentoPirn doc(StatoCalcolo& s) { return ospite.documento(s, m); }
    dao::MessageTable m = Righe();
    FakeWindowHost ospite;
};

} // namespace

TEST_F(Geometria, RoomDialogDrawsAtLoadAndChecksOffsets) {
    StatoCalcolo s = Affiancati();
    s.LarghezzaAmbiente[2] = 3.5;
    ui::ScopedMsgResponder r;
    Dimensioni2 d(doc(s));
    d.Prepara();
    PaginaAmbienti p(d);
    EXPECT_TRUE(d.dimensioniValide());
    EXPECT_NEAR(s.LarghezzaDivisorio, 3.5, kTol);
    EXPECT_EQ(ui::controlloDi<QLabel>(d, QStringLiteral("Label4"))->text(), "<82>");
    EXPECT_EQ(p.altezza(1), "2,7");

    // Sizes that do not fit are said by Aggiorna, not while a key is typed (the
    // message would take the keys that follow: "100" would stop at "10").
    p.scriviScostamento(1, "4");
    EXPECT_TRUE(r.requests().empty());
    EXPECT_FALSE(d.dimensioniValide());
    p.aggiorna();
    ASSERT_EQ(r.requests().size(), 1u);
    EXPECT_EQ(r.requests()[0].text, "<99> - <103>: 4\r\n<107>\r\n<108> 3.5<109> 4");
    EXPECT_EQ(r.requests()[0].icon, ui::MsgIcon::Exclamation);
    EXPECT_FALSE(d.dimensioniValide());
    // While the check fails, moving between boxes redraws nothing.
    p.entraInLunghezza(1);
    EXPECT_EQ(s.DimensioneInModifica, "SCOSTAMENTO1"); // not "LUNGHEZZA1"
    p.scriviScostamento(1, "3,99");
    EXPECT_TRUE(d.dimensioniValide());
    p.scriviScostamento(1, "-3,49");
    EXPECT_TRUE(d.dimensioniValide());
    p.scriviScostamento(1, "-3.5");
    EXPECT_FALSE(d.dimensioniValide());
    p.aggiorna();
    EXPECT_EQ(r.requests().size(), 2u);
    EXPECT_EQ(r.requests()[1].text, "<99> - <103>: -3.5\r\n<107>\r\n<108> 3.5<109> 4");
    // A text still being typed stores nothing: a lone separator, a lone minus sign, a
    // number with two separators; only a whole number reaches the state.
    for (const char* parziale : {",", "-", "1e", "-1,5,3"}) {
        p.scriviScostamento(1, QString::fromLatin1(parziale));
        EXPECT_NEAR(s.ScostamentoPianta, -3.5, kTol) << parziale;
        EXPECT_FALSE(d.dimensioniValide()) << parziale;
    }
    p.scriviScostamento(1, "0");
    EXPECT_NEAR(s.ScostamentoPianta, 0, kTol);
    EXPECT_TRUE(d.dimensioniValide());
}

TEST_F(Geometria, RoomDialogStoresZeroWithoutRedrawAndClosesOnlyWhenValid) {
    StatoCalcolo s = Affiancati();
    ui::ScopedMsgResponder r;
    ospite.griglia = true;
    Dimensioni2 d(doc(s));
    d.Prepara();
    PaginaAmbienti p(d);
    // What the box cannot take leaves the state as it was, and is named at Chiudi.
    for (const char* testo : {"0", "2,5,3", "abc"}) {
        p.scriviLunghezza(2, QString::fromLatin1(testo));
        EXPECT_EQ(s.LunghezzaAmbiente[2], 5) << testo;
    }
    EXPECT_TRUE(r.requests().empty()); // nothing is drawn nor checked while typed
    p.chiudi();
    ASSERT_EQ(r.requests().size(), 1u);
    EXPECT_EQ(r.requests()[0].text, "<83> - <80>: \"abc\" is not a number (allowed: from 0,1 to 1000).");
    EXPECT_EQ(ospite.geometrie, 0);
    EXPECT_EQ(d.result(), QDialog::Rejected);

    p.scriviLunghezza(2, "6");
    p.scriviLarghezza(2, "3");
    p.chiudi();
    EXPECT_EQ(ospite.geometrie, 1);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_NEAR(s.AreaDivisorio, 8.1, kTol);
    EXPECT_EQ(s.LunghezzeGiunti, (std::array<double, 4>{2.7, 2.7, 3, 3}));
}

// Each box of the room dialog: a refusal names the room and the size (or the
// offset), the text typed and the values allowed, never a value kept elsewhere.
TEST_F(Geometria, RoomDialogRefusalsNameTheBoxTheTypedValueAndTheRange) {
    struct Caso {
        int casella; // 1 length, 2 width, 3 height, 4 offset
        int i;       // room 1 or 2; offset 1 in plan, 2 in the side view
        const char* testo;
        const char* messaggio; // empty: taken, and the dialog closes
    };
    const Caso casi[] = {
        {1, 2, "0", "<83> - <80>: 0 is outside the allowed values (from 0,1 to 1000)."},
        {1, 1, "0,05", "<82> - <80>: 0,05 is outside the allowed values (from 0,1 to 1000)."},
        {2, 1, "2000", "<82> - <103>: 2000 is outside the allowed values (from 0,1 to 1000)."},
        {3, 1, "abc", "<82> - <81>: \"abc\" is not a number (allowed: from 0,1 to 1000)."},
        {3, 2, "", "<83> - <81>: no value given (allowed: from 0,1 to 1000)."},
        {2, 1, "1,5,3", "<82> - <103>: \"1,5,3\" is not a number (allowed: from 0,1 to 1000)."},
        {4, 1, "4", "<99> - <103>: 4\r\n<107>\r\n<108> 4<109> 4"},
        {4, 2, "abc", "<99> - <81>: \"abc\" is not a number (allowed: from -1000 to 1000)."},
        {1, 2, "6", ""},
        {2, 2, "3.5", ""},
        {4, 1, "-1,5", ""},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::to_string(c.casella) + "/" + std::to_string(c.i) + " \"" + c.testo + "\"");
        StatoCalcolo s = Affiancati();
        ui::ScopedMsgResponder r;
        Dimensioni2 d(doc(s));
        d.Prepara();
        ui::controlloDi<QLineEdit>(d, ui::nomeControllo("Text" + std::to_string(c.casella), c.i))
            ->setText(QString::fromUtf8(c.testo));
        PaginaAmbienti(d).chiudi();
        if (*c.messaggio == 0) {
            EXPECT_TRUE(r.requests().empty());
            EXPECT_EQ(d.result(), QDialog::Accepted);
            continue;
        }
        ASSERT_FALSE(r.requests().empty());
        for (const auto& q : r.requests())
            EXPECT_EQ(q.text, QString::fromUtf8(c.messaggio));
        EXPECT_EQ(d.result(), QDialog::Rejected);
        EXPECT_FALSE(d.dimensioniValide());
    }
}

TEST_F(Geometria, RoomDialogKeysOfRoomsOneAboveTheOther) {
    StatoCalcolo s;
    s.ModoCalcolo = Modo::Ambienti;
    s.TipologiaAmbienti = 1;
    s.LunghezzaAmbiente = {0, 2.7, 2.7};
    s.LarghezzaAmbiente = {0, 4, 4};
    s.AltezzaAmbiente = {0, 5, 5};
    Dimensioni2 d(doc(s));
    d.Prepara();
    EXPECT_EQ(ui::controlloDi<QLabel>(d, QStringLiteral("Label1"))->text(), "<81>");
    EXPECT_EQ(ui::controlloDi<QLabel>(d, QStringLiteral("Label7"))->text(), "<85>");
    EXPECT_EQ(ui::controlloDi<QLabel>(d, QStringLiteral("Label4"))->text(), "<83>");
    // The drawing uses the key up; the box's key is what the focus set.
    PaginaAmbienti p(d);
    p.entraInLarghezza(2);
    EXPECT_EQ(s.DimensioneInModifica, ""); // used by the redraw it caused
    // An offset past the rooms' edge fails the check, silently while it is typed.
    p.scriviScostamento(1, "4,5");
    EXPECT_FALSE(d.dimensioniValide());
    s.DimensioneInModifica = "x";
    p.entraInLarghezza(2);
    EXPECT_EQ(s.DimensioneInModifica, "x"); // no check passed: nothing happens
    EXPECT_NEAR(s.AreaDivisorio, 20, kTol);
    Salva(d, QStringLiteral("pirn_dimensioni2_sovrapposti.png"));
}

TEST_F(Geometria, RoomDialogShowsTheOffsetsItWasGiven) {
    StatoCalcolo s = Affiancati();
    s.ScostamentoPianta = -1;
    s.ScostamentoLaterale = 0.5;
    ospite.griglia = true;
    Dimensioni2 d(doc(s));
    d.Prepara();
    // Filling the boxes writes each back into the state: the offsets survive it.
    const PaginaAmbienti p(d);
    EXPECT_EQ(p.scostamento(1), ui::numberText(-1.0));
    EXPECT_EQ(p.scostamento(2), ui::numberText(0.5));
    EXPECT_EQ(s.ScostamentoPianta, -1);
    EXPECT_EQ(s.ScostamentoLaterale, 0.5);
    Salva(d, QStringLiteral("pirn_dimensioni2.png"));
    Scostamento sc(m);
    Salva(sc, QStringLiteral("pirn_scostamento.png"));
}

namespace {

StatoCalcolo Facciata() {
    StatoCalcolo s;
    s.ModoCalcolo = Modo::Facciata;
    s.LarghezzaDivisorio = 4;
    s.AltezzaDivisorio = 2.7;
    s.ProfonditaAmbiente = 5;
    return s;
}

void Aperture(StatoCalcolo& s, int n) {
    s.NumeroAperture = static_cast<std::int16_t>(n);
    for (int k = 1; k <= n; ++k) {
        s.LarghezzaApertura[k] = 0.8;
        s.AltezzaApertura[k] = 1.2;
        s.DistanzaXApertura[k] = 0.3 + (k - 1) * 1.2;
        s.DistanzaYApertura[k] = 0.9;
        s.FlagAperture[k][0] = true;
    }
}

} // namespace

TEST_F(Geometria, FacadeDialogSizesAboveZeroAndTheOpenings) {
    StatoCalcolo s = Facciata();
    ui::ScopedMsgResponder r;
    Dimensioni3 d(doc(s));
    PaginaFacciata p(d);
    EXPECT_EQ(p.volume(), "54,00");
    p.scriviLarghezza("-2");
    ASSERT_EQ(r.requests().size(), 1u);
    // The message names the box and the value typed; the box gets the last good one back.
    EXPECT_EQ(r.requests()[0].text,
              p.didascaliaLarghezza() + ": -2 is outside the allowed values (from 0,1 to 1000).");
    EXPECT_NEAR(s.LarghezzaDivisorio, 4, kTol);
    EXPECT_EQ(p.larghezza(), "4");
    p.scriviProfondita("0");
    EXPECT_NEAR(s.ProfonditaAmbiente, 5, kTol);
    p.scriviProfondita("6");
    EXPECT_EQ(p.volume(), "64,80");

    Aperture(s, 3); // the last right edge at 2.7 + 0.8 = 3.5 m
    d.disegna_facciata();
    p.scriviLarghezza("3");
    // Below the openings' extent: refused, saying what was typed and what the openings need.
    ASSERT_EQ(r.requests().size(), 3u);
    EXPECT_EQ(r.requests()[2].text,
              p.didascaliaLarghezza() + ": 3 is outside the allowed values (from 3,5 to 1000).\r\n<124>");
    EXPECT_EQ(p.larghezza(), "4");
    EXPECT_NEAR(s.LarghezzaDivisorio, 4, kTol);
    p.scriviLarghezza("3,5");
    EXPECT_EQ(r.requests().size(), 3u);
    EXPECT_NEAR(s.LarghezzaDivisorio, 3.5, kTol);
    EXPECT_NEAR(s.AreaDivisorio, 3.5 * 2.7, kTol);
}

// Each size box of the facade dialog: what is typed is taken as typed, or
// refused with a message naming the box, the text typed and the values allowed.
TEST_F(Geometria, FacadeDialogRefusalsNameTheBoxTheTypedValueAndTheRange) {
    struct Caso {
        int casella; // 0 width, 1 height, 2 depth
        const char* testo;
        double preso;          // the value in the state afterwards
        const char* messaggio; // after the box's name; empty: taken
    };
    // Openings reach 3.5 m across and 2.1 m up.
    const Caso casi[] = {
        {0, "0", 4, ": 0 is outside the allowed values (from 3,5 to 1000).\r\n<124>"},
        {0, "2", 4, ": 2 is outside the allowed values (from 3,5 to 1000).\r\n<124>"},
        {0, "abc", 4, ": \"abc\" is not a number (allowed: from 3,5 to 1000).\r\n<124>"},
        {0, "", 4, ": no value given (allowed: from 3,5 to 1000).\r\n<124>"},
        {0, "1e9", 4, ": 1e9 is outside the allowed values (from 3,5 to 1000).\r\n<124>"},
        {0, "4.5", 4.5, ""},
        {1, "1,5", 2.7, ": 1,5 is outside the allowed values (from 2,1 to 1000).\r\n<125>"},
        {1, "3,25", 3.25, ""},
        {2, "0", 5, ": 0 is outside the allowed values (from 0,1 to 1000)."},
        {2, "-2", 5, ": -2 is outside the allowed values (from 0,1 to 1000)."},
        {2, "1,5", 1.5, ""},
        {2, "1.5", 1.5, ""},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::to_string(c.casella) + " \"" + c.testo + "\"");
        StatoCalcolo s = Facciata();
        Aperture(s, 3);
        ui::ScopedMsgResponder r;
        Dimensioni3 d(doc(s));
        QLineEdit* caselle[] = {ui::controlloDi<QLineEdit>(d, QStringLiteral("Text1")),
                                ui::controlloDi<QLineEdit>(d, QStringLiteral("Text2")),
                                ui::controlloDi<QLineEdit>(d, QStringLiteral("Text4"))};
        const QLabel* etichette[] = {ui::controlloDi<QLabel>(d, ui::nomeControllo("Label1", 2)),
                                     ui::controlloDi<QLabel>(d, QStringLiteral("Label2")),
                                     ui::controlloDi<QLabel>(d, QStringLiteral("Label3"))};
        double* valori[] = {&s.LarghezzaDivisorio, &s.AltezzaDivisorio, &s.ProfonditaAmbiente};
        caselle[c.casella]->setText(QString::fromUtf8(c.testo));
        d.Text_LostFocus(caselle[c.casella]);
        EXPECT_NEAR(*valori[c.casella], c.preso, kTol);
        if (*c.messaggio == 0) {
            EXPECT_TRUE(r.requests().empty());
            continue;
        }
        ASSERT_EQ(r.requests().size(), 1u);
        EXPECT_EQ(r.requests()[0].text,
                  ui::boxName(etichette[c.casella]->text()) + QString::fromUtf8(c.messaggio));
        EXPECT_EQ(caselle[c.casella]->text(), ui::numberText(c.preso));
    }
}

TEST_F(Geometria, FacadeDialogNavigatorAndDelete) {
    StatoCalcolo s = Facciata();
    Aperture(s, 3);
    Dimensioni3 d(doc(s));
    PaginaFacciata p(d);
    p.aperturaPrecedente(); // at 0
    EXPECT_EQ(p.aperturaCorrente(), "0");
    EXPECT_EQ(ospite.scene, 0);
    p.ultimaApertura();
    EXPECT_EQ(p.aperturaCorrente(), "3");
    EXPECT_EQ(ospite.scene, 1);
    p.aperturaSuccessiva(); // at the last
    EXPECT_EQ(ospite.scene, 1);
    Salva(d, QStringLiteral("pirn_dimensioni3.png"));

    {
        ui::ScopedMsgResponder no(std::vector<ui::MsgResult>{ui::MsgResult::No});
        p.cancellaAperture();
        EXPECT_EQ(no.requests().at(0).text, "<118>");
    }
    EXPECT_EQ(s.NumeroAperture, 3);
    {
        ui::ScopedMsgResponder si(std::vector<ui::MsgResult>{ui::MsgResult::Yes});
        p.cancellaAperture();
    }
    EXPECT_EQ(s.NumeroAperture, 0);
    EXPECT_EQ(p.aperturaCorrente(), "0");
    EXPECT_EQ(s.LarghezzaApertura[2], 0);
    EXPECT_FALSE(s.FlagAperture[3][0]);
}

TEST_F(Geometria, FacadeDialogRefusesAFiftyFirstOpening) {
    StatoCalcolo s = Facciata();
    s.NumeroAperture = 50;
    Dimensioni3 d(doc(s));
    PaginaFacciata p(d);
    ui::ScopedMsgResponder r;
    p.nuovaApertura();
    EXPECT_EQ(ospite.modali, 0);
    ASSERT_EQ(r.requests().size(), 1u);
    EXPECT_TRUE(r.requests()[0].text.contains("50"));
    p.modificaApertura(); // no current opening: nothing
    EXPECT_EQ(ospite.modali, 0);
}

TEST_F(Geometria, FacadeDialogUnloadHandsTheSizesOver) {
    StatoCalcolo s = Facciata();
    {
        Dimensioni3 d(doc(s));
        s.AreaDivisorio = 0;
        PaginaFacciata(d).chiudi();
        EXPECT_EQ(ospite.geometrie, 1);
        EXPECT_NEAR(s.AreaDivisorio, 10.8, kTol);
        EXPECT_EQ(s.LunghezzeGiunti, (std::array<double, 4>{2.7, 2.7, 4, 4}));
    }
    EXPECT_EQ(ospite.geometrie, 1);
}

TEST_F(Geometria, OpeningDialogStoresOnlyWhatThePickerAccepts) {
    StatoCalcolo s = Facciata();
    s.AzioneApertura = "Nuovo";
    bool accetta = true;
    ospite.onPickWindow = [&](int) { return accetta; };
    {
        Dimensioni4 d(doc(s), 0);
        PaginaApertura p(d);
        EXPECT_EQ(p.numero(), "1");
        EXPECT_EQ(p.larghezza(), "0,5");
        p.ok();
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
    EXPECT_EQ(ospite.finestre, std::vector<int>{1});
    EXPECT_EQ(s.NumeroAperture, 1);
    EXPECT_NEAR(s.LarghezzaApertura[1], 0.5, kTol);

    // Picker cancelled: no opening counted, the slot as it was.
    accetta = false;
    {
        Dimensioni4 d(doc(s), 0);
        PaginaApertura p(d);
        p.scriviDistanzaX("2");
        p.ok();
    }
    EXPECT_EQ(s.NumeroAperture, 1);
    EXPECT_EQ(s.DistanzaXApertura[2], 0);

    // Without a window picked the opening is not stored.
    ospite.onPickWindow = nullptr;
    {
        Dimensioni4 d(doc(s), 0);
        PaginaApertura p(d);
        p.scriviDistanzaX("2");
        p.ok();
    }
    EXPECT_EQ(s.NumeroAperture, 1);
}

// Each box of the opening dialog on a 4 x 2.7 m facade: taken as typed, or
// refused naming the box, the text typed and what the facade allows.
TEST_F(Geometria, OpeningDialogRefusalsNameTheBoxTheTypedValueAndTheRange) {
    struct Caso {
        int casella; // 1 width, 2 height, 3 X, 4 Y
        const char* testo;
        const char* messaggio; // empty: taken
    };
    const Caso casi[] = {
        {1, "0", "<120>: 0 is outside the allowed values (greater than 0, up to 4)."},
        {1, "abc", "<120>: \"abc\" is not a number (allowed: greater than 0, up to 4)."},
        {2, "3", "<121>: 3 is outside the allowed values (greater than 0, up to 2,7)."},
        {3, "", "<122>: no value given (allowed: from 0 to 4)."},
        {4, "1e9", "<123>: 1e9 is outside the allowed values (from 0 to 2,7)."},
        {3, "3,8", "<122>: 3,8, <120>: 0,5\r\n<124>"},
        {4, "2", "<123>: 2, <121>: 1\r\n<125>"},
        {3, "0,0", ""},
        {1, "1.5", ""},
    };
    ospite.onPickWindow = [](int) { return true; };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::to_string(c.casella) + " \"" + c.testo + "\"");
        StatoCalcolo s = Facciata();
        s.AzioneApertura = "Nuovo";
        ui::ScopedMsgResponder r;
        Dimensioni4 d(doc(s), 0);
        QLineEdit* caselle[] = {nullptr, ui::controlloDi<QLineEdit>(d, QStringLiteral("Text1")),
                                ui::controlloDi<QLineEdit>(d, QStringLiteral("Text2")),
                                ui::controlloDi<QLineEdit>(d, QStringLiteral("Text3")),
                                ui::controlloDi<QLineEdit>(d, QStringLiteral("Text4"))};
        caselle[c.casella]->setText(QString::fromUtf8(c.testo));
        PaginaApertura(d).ok();
        if (*c.messaggio == 0) {
            EXPECT_TRUE(r.requests().empty());
            EXPECT_EQ(s.NumeroAperture, 1);
            continue;
        }
        ASSERT_EQ(r.requests().size(), 1u);
        EXPECT_EQ(r.requests()[0].text, QString::fromUtf8(c.messaggio));
        EXPECT_EQ(s.NumeroAperture, 0);
    }
}

TEST_F(Geometria, OpeningDialogRefusedChangeThenCancelKeepsTheOpening) {
    StatoCalcolo s = Facciata();
    Aperture(s, 2); // x 0.3..1.1 and 1.5..2.3
    s.AzioneApertura = "Modifica";
    ui::ScopedMsgResponder r;
    ospite.onPickWindow = [](int) { return true; };
    Dimensioni4 d(doc(s), 1);
    PaginaApertura p(d);
    EXPECT_EQ(p.numero(), "1");
    EXPECT_EQ(p.distanzaX(), "0,3");
    p.scriviDistanzaX("3,5"); // runs past the facade
    p.ok();
    p.scriviDistanzaX("1,2"); // overlaps opening 2, a higher number
    p.ok();
    ASSERT_EQ(r.requests().size(), 2u);
    EXPECT_EQ(r.requests()[0].text, "<122>: 3,5, <120>: 0,8\r\n<124>");
    EXPECT_EQ(r.requests()[1].text, "<130>");
    EXPECT_EQ(r.requests()[1].icon, ui::MsgIcon::Critical);
    p.annulla();
    EXPECT_NEAR(s.DistanzaXApertura[1], 0.3, kTol);
    EXPECT_EQ(s.NumeroAperture, 2);
    Salva(d, QStringLiteral("pirn_dimensioni4.png"));
}

// ---- the main window ------------------------------------------------------

namespace {

class Principale : public ::testing::Test {
protected:
    void SetUp() override {
        app();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        w = makeTorbin(fake);
        fake->onProjectFile = [this](bool) {
            return QDir(cartelle.dati()).filePath(QStringLiteral("progetto.pirn"));
        };
        fake->onArrangement = [this] { return disposizione; };
        w->Form_Load();
        w->resize(w->sizeHint());
    }
    void TearDown() override {
        w.reset();
        QLocale::setDefault(QLocale::c());
    }
    void screenshot(const QString& nome) { Salva(*w, nome); }
    // Runs the geometry command; `azione` works the dialog and closes it.
    template <class D> void Dialogo(std::function<void(D&)> azione) {
        bool visto = false;
        fake->onModal = [&](QDialog& d) {
            auto* dd = dynamic_cast<D*>(&d);
            ASSERT_NE(dd, nullptr);
            visto = true;
            azione(*dd);
        };
        w->pulsante(BtnModifica)->trigger();
        EXPECT_TRUE(visto);
    }

    Cartelle cartelle;
    PaginaTorbin pagina() const { return PaginaTorbin(*w); }
    FakeTorbinServices* fake = nullptr;
    std::unique_ptr<TORBIN> w;
    int disposizione = 0;
};

} // namespace

TEST_F(Principale, NewCalculationHandsTheSeparatingWallToTheEngine) {
    EXPECT_NEAR(w->stato().AreaDivisorio, 10.8, kTol);
    EXPECT_EQ(w->stato().LunghezzeGiunti, (std::array<double, 4>{2.7, 2.7, 4, 4}));
    disposizione = 1;
    w->Toolbar1_ButtonClick(BtnAmbienti);
    EXPECT_NEAR(w->stato().AreaDivisorio, 20, kTol);
    EXPECT_EQ(w->stato().LunghezzeGiunti, (std::array<double, 4>{5, 5, 4, 4}));
    screenshot(QStringLiteral("pirn_disegno_sovrapposti.png"));
    w->Toolbar1_ButtonClick(BtnCalpestio);
    EXPECT_NEAR(w->stato().AreaDivisorio, 20, kTol);
    pagina().selezionaCella(1, 1); // f1 in the impact mode
    screenshot(QStringLiteral("pirn_disegno_calpestio.png"));
}

TEST_F(Principale, GeometryCommandOpensTheRoomDialogAndInvalidates) {
    w->documento().st.ProgettoSalvato = true;
    Dialogo<Dimensioni2>([](Dimensioni2& d) {
        PaginaAmbienti p(d);
        p.scriviLarghezza(2, "3");
        p.scriviScostamento(2, "0,5");
        p.chiudi();
    });
    EXPECT_NEAR(w->stato().LarghezzaDivisorio, 3, kTol);
    EXPECT_NEAR(w->stato().AltezzaDivisorio, 2.2, kTol);
    EXPECT_NEAR(w->stato().AreaDivisorio, 6.6, kTol);
    EXPECT_EQ(w->stato().LunghezzeGiunti, (std::array<double, 4>{2.2, 2.2, 3, 3}));
    EXPECT_FALSE(w->stato().ProgettoSalvato); // results invalidated
    // The main window's drawing left its own points, not the dialog's.
    EXPECT_LT(w->stato().PuntiPiantaX[4], 3825 * 0.9866669 - 100);
}

TEST_F(Principale, GridCellLightsTheElementUp) {
    w->controllo<QTableWidget>(QStringLiteral("Grid1"))->setFocus();
    pagina().selezionaCella(2, 3); // row 3 of the grid: junction 2
    EXPECT_EQ(w->colori3d.ColoreParete[4], 0x7F573D);
    EXPECT_EQ(w->colori3d.AlphaParete[1], 0);
    w->controllo<QCheckBox>(QStringLiteral("CheckGriglia"))->setChecked(true);
    pagina().selezionaCella(0, 1);
    EXPECT_EQ(w->colori3d.ColoreParete[1], 0x2FDFFF);
    screenshot(QStringLiteral("pirn_disegno_affiancati.png"));
    QFocusEvent via(QEvent::FocusOut);
    QApplication::sendEvent(w->controllo<QTableWidget>(QStringLiteral("Grid1")), &via);
    EXPECT_EQ(w->colori3d.ColoreParete[1], 0x28ABE2);
}

TEST_F(Principale, FacadeDialogWritesTheMainWindowsFrame) {
    w->Toolbar1_ButtonClick(BtnFacciata);
    EXPECT_NEAR(w->stato().AreaDivisorio, 10.8, kTol);
    w->documento().st.NumeroAperture = 1;
    w->documento().st.LarghezzaApertura[1] = 1.2;
    w->documento().st.AltezzaApertura[1] = 1.4;
    w->documento().st.DistanzaXApertura[1] = 1;
    w->documento().st.DistanzaYApertura[1] = 0.8;
    Dialogo<Dimensioni3>([](Dimensioni3& d) {
        PaginaFacciata p(d);
        p.scriviLarghezza("5");
        p.chiudi();
    });
    EXPECT_EQ(pagina().larghezzaFacciata(), "5");
    EXPECT_EQ(pagina().volumeAmbiente(), "67,50");
    EXPECT_NEAR(w->stato().AreaDivisorio, 13.5, kTol);
    EXPECT_EQ(w->stato().LunghezzeGiunti, (std::array<double, 4>{2.7, 2.7, 5, 5}));
    w->Disegno(3, 5);
    EXPECT_EQ(w->colori3d.ColoreParete[10], 0x7F573D);
    screenshot(QStringLiteral("pirn_disegno_facciata.png"));
}
