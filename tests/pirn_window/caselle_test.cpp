// Every numeric box of Pirn's windows, walked in each language with the same
// texts typed key by key: each is computed with exactly the number typed (the
// state holds it) or refused with a message that names the box and the text.
// The main window's facade boxes, the pickers' record values and the print
// preview's page number only show numbers; the junction and path tables are
// filled by the pickers and the engine, never typed.

#include "common/traduzioni_qt.h"
#include "common/zumarocommonmodule.h"
#include "pirn/geometria/facciata.h"
#include "pirn/window/dimensioni2.h"
#include "pirn/window/dimensioni3.h"
#include "pirn/window/form_informazioni_relazione.h"
#include "pirn/window/infissi.h"
#include "pirn/window/struttura.h"
#include "pirn/window/torbin.h"
#include "platform/runtime/numbers.h"
#include "platform/ui/controlli.h"
#include "platform/ui/inputs.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/numbers.h"
#include "tests/pirn_window/app.h"
#include "tests/pirn_window/cartelle.h"
#include "tests/pirn_window/pagina_geometria.h"
#include "tests/pirn_window/pagina_scelte.h"
#include "tests/support/fake_torbin_services.h"
#include "tests/support/fake_window_host.h"
#include "tests/support/testi_piattaforma.h"
#include "tests/support/typing.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

using pirn::engine::Modo;
using pirn::engine::Selezione;
using pirn::engine::TestoModo;

using namespace pirn::window;
using pirn::engine::StatoCalcolo;

namespace {

// What one typing and one command made of a box.
struct Esito {
    bool calcolato = false; // the window took the value and went on
    double nelloStato = 0;  // what the state then holds for the box
};

class Caselle : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        app();
        w = makeTorbin(fake);
        fake->onArrangement = [] { return 0; };
        w->Form_Load();
        ASSERT_TRUE(w->messaggiCaricati);
        ASSERT_TRUE(
            ZumaroCommonModule::CaricaTestiPiattaforma(ZumaroCommonModule::PercorsoMessaggi(), lingua()));
        QLocale::setDefault(inglese() ? QLocale(QLocale::English, QLocale::UnitedKingdom)
                                      : QLocale(QLocale::Italian, QLocale::Italy));
    }
    void TearDown() override {
        w.reset();
        QLocale::setDefault(QLocale::c());
        testsupport::azzeraTestiPiattaforma();
    }
    [[nodiscard]] static QString lingua() { return QString::fromLatin1(GetParam()); }
    [[nodiscard]] static bool inglese() { return lingua() == QLatin1String("English"); }
    DocumentoPirn doc(StatoCalcolo& s) { return ospite.documento(s, w->Messaggi); }

    using Scrivi = std::function<void(QLineEdit*)>;
    using Giudica = std::function<void(const Esito&)>;
    using Prova = std::function<void(std::size_t b, const Scrivi& scrivi,
                                     const ui::ScopedMsgResponder& risposte, const Giudica& giudica)>;
    // Walks each of the `attese` boxes a fresh window lists: `prova` makes the
    // window, picks box `b`, has `scrivi` type the text into it, runs the
    // window's command and hands what came of it to `giudica` while the window
    // is still there; the messages it showed are in `risposte`.
    void cammina(const char* finestra, std::size_t attese, const Prova& prova) {
        for (std::size_t b = 0; b < attese; ++b)
            for (const QString& valore : test_support::walkValues()) {
                QLineEdit* casella = nullptr;
                QString mostrato;
                ui::ScopedMsgResponder risposte;
                bool giudicato = false;
                prova(
                    b,
                    [&](QLineEdit* box) {
                        casella = box;
                        test_support::typeKeys(box, valore);
                        mostrato = box->text();
                    },
                    risposte,
                    [&](const Esito& e) {
                        giudicato = true;
                        giudica(finestra, casella, valore, mostrato, risposte, e);
                    });
                EXPECT_TRUE(giudicato) << finestra;
            }
    }

    static void giudica(const char* finestra, QLineEdit* casella, const QString& valore,
                        const QString& mostrato, const ui::ScopedMsgResponder& risposte, const Esito& e) {
        ASSERT_NE(casella, nullptr);
        const std::string dove = std::string(finestra) + ", " + casella->accessibleName().toStdString() +
                                 " <- \"" + valore.toStdString() + "\"";
        ASSERT_FALSE(casella->accessibleName().isEmpty()) << dove;
        QStringList messaggi;
        for (const auto& q : risposte.requests())
            messaggi << q.text;
        EXPECT_EQ(
            test_support::walkVerdict(casella, casella->accessibleName(), mostrato, messaggi, e.calcolato),
            std::string())
            << dove;
        // A key the box did not take was refused where the user sees it, never dropped:
        // the box shows what was typed, with the locale's separator.
        auto comeNumero = [](QString t) { return t.replace(QLatin1Char(','), QLatin1Char('.')).toUpper(); };
        if (test_support::keyRefusedVisibly(casella))
            EXPECT_EQ(valore, QStringLiteral("abc")) << dove;
        else
            EXPECT_EQ(comeNumero(mostrato), comeNumero(valore)) << dove;
        if (e.calcolato && !mostrato.trimmed().isEmpty()) {
            const auto v = runtime::parseNumber(mostrato.toStdString());
            ASSERT_TRUE(v.has_value()) << dove;
            EXPECT_EQ(e.nelloStato, *v) << dove;
        }
    }

    Cartelle cartelle{true, QString::fromLatin1(GetParam())};
    FakeTorbinServices* fake = nullptr;
    std::unique_ptr<TORBIN> w;
    FakeWindowHost ospite;
};

StatoCalcolo Affiancati() {
    StatoCalcolo s;
    s.ModoCalcolo = Modo::Ambienti;
    s.LunghezzaAmbiente = {0, 5, 5};
    s.LarghezzaAmbiente = {0, 4, 4};
    s.AltezzaAmbiente = {0, 2.7, 2.7};
    return s;
}

StatoCalcolo Facciata() {
    StatoCalcolo s;
    s.ModoCalcolo = Modo::Facciata;
    s.LarghezzaDivisorio = 4;
    s.AltezzaDivisorio = 2.7;
    s.ProfonditaAmbiente = 5;
    return s;
}

// The room dialog, rooms side by side and one above the other: Chiudi takes the values.
TEST_P(Caselle, RoomDialog) {
    for (int tipologia : {0, 1}) {
        cammina(
            tipologia == 0 ? "rooms side by side" : "rooms one above the other", 8,
            [&](std::size_t b, const Scrivi& scrivi, const ui::ScopedMsgResponder&, const Giudica& giudica) {
                StatoCalcolo s = Affiancati();
                s.TipologiaAmbienti = tipologia;
                Dimensioni2 d(doc(s));
                d.Prepara();
                PaginaAmbienti p(d);
                const auto caselle = p.caselleNumeriche();
                EXPECT_EQ(caselle.size(), 8u);
                QLineEdit* box = caselle.at(b);
                scrivi(box);
                p.chiudi();
                giudica(Esito{d.result() == QDialog::Accepted, p.valoreNelloStato(s, box)});
            });
    }
}

// The facade dialog: a size is taken when its box is left, and kept at Chiudi.
TEST_P(Caselle, FacadeDialog) {
    cammina("facade", 3,
            [&](std::size_t b, const Scrivi& scrivi, const ui::ScopedMsgResponder& risposte,
                const Giudica& giudica) {
                StatoCalcolo s = Facciata();
                Dimensioni3 d(doc(s));
                PaginaFacciata p(d);
                const auto caselle = p.caselleNumeriche();
                EXPECT_EQ(caselle.size(), 3u);
                QLineEdit* box = caselle.at(b);
                scrivi(box);
                p.lascia(box);
                const bool preso = risposte.requests().empty();
                p.chiudi();
                giudica(Esito{preso, p.valoreNelloStato(s, box)});
            });
}

// One opening of a 4 x 2.7 m facade: OK hands it to the window picker, which takes it.
TEST_P(Caselle, OpeningDialog) {
    ospite.onPickWindow = [](int) { return true; };
    cammina("opening", 4,
            [&](std::size_t b, const Scrivi& scrivi, const ui::ScopedMsgResponder&, const Giudica& giudica) {
                StatoCalcolo s = Facciata();
                s.AzioneApertura = "Nuovo";
                Dimensioni4 d(doc(s), 0);
                PaginaApertura p(d);
                const auto caselle = p.caselleNumeriche();
                EXPECT_EQ(caselle.size(), 4u);
                QLineEdit* box = caselle.at(b);
                scrivi(box);
                p.ok();
                giudica(Esito{d.result() == QDialog::Accepted && s.NumeroAperture == 1,
                              p.valoreNelloStato(s, box)});
            });
}

// The window picker's Rwi, which a user may type over the record's.
TEST_P(Caselle, WindowPicker) {
    cammina("window picker", 1,
            [&](std::size_t b, const Scrivi& scrivi, const ui::ScopedMsgResponder&, const Giudica& giudica) {
                StatoCalcolo& s = w->documento().st;
                s = Facciata();
                s.AzioneApertura = "Nuovo";
                pirn::geometria::ScriviApertura(s, 1, {1, 1, 0, 0});
                // The data folder holds no window database: what the picker says of it at
                // opening is no answer to the typing.
                auto apertura = std::make_unique<ui::ScopedMsgResponder>();
                infissi f(w->documento(), 1, true, {}, nullptr);
                apertura.reset();
                PaginaInfissi p(f);
                const auto caselle = p.caselleNumeriche();
                EXPECT_EQ(caselle.size(), 1u);
                QLineEdit* box = caselle.at(b);
                scrivi(box);
                p.ok();
                giudica(Esito{f.result() == QDialog::Accepted && s.NumeroAperture == 1,
                              s.TabellaAperture[1][pirn::engine::ApR]});
            });
}

// The structure picker shows a record's values: none of its boxes takes typing.
TEST_P(Caselle, StructurePickerOnlyShows) {
    ui::ScopedMsgResponder risposte;
    w->documento().st.TipoSelezioneStruttura = Selezione::MatBase;
    struttura f(w->documento());
    EXPECT_TRUE(ui::ruledBoxes(&f).empty());
    for (QLineEdit* e : f.findChildren<QLineEdit*>())
        EXPECT_TRUE(e->isReadOnly()) << e->objectName().toStdString();
}

// The main window shows the facade's sizes and volume, which the facade dialog
// takes: in no mode does it offer a box to type a number into.
TEST_P(Caselle, MainWindowOnlyShows) {
    for (int modo : {BtnAmbienti, BtnCalpestio, BtnFacciata}) {
        w->documento().st.ProgettoSalvato = true;
        w->Toolbar1_ButtonClick(modo);
        for (QLineEdit* e : w->findChildren<QLineEdit*>())
            EXPECT_TRUE(e->isReadOnly() || !e->isEnabled()) << modo << " " << e->objectName().toStdString();
    }
}

// Fault mended: the report information's date box holds several lines, and Tab typed a tab
// character into the date instead of going on to the next box.
TEST_P(Caselle, TabLeavesTheDateOfTheReportInformation) {
    FormInformazioniGeneraliRelazione f(w->Messaggi, w->documento().st, w.get());
    EXPECT_EQ(ui::controlloDi<QLineEdit>(f, ui::nomeControllo("Text2", 5))->text(),
              inglese() ? QStringLiteral("Date") : QStringLiteral("Data"));
    ui::controlloDi<QPlainTextEdit>(f, QStringLiteral("Text1Note"))->setPlainText(QStringLiteral("1/2/2024"));
    ui::controlloDi<QPlainTextEdit>(f, QStringLiteral("Text1Note"))->moveCursor(QTextCursor::End);
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
    QApplication::sendEvent(ui::controlloDi<QPlainTextEdit>(f, QStringLiteral("Text1Note")), &tab);
    EXPECT_EQ(f.valore(5), QStringLiteral("1/2/2024"));
    EXPECT_TRUE(ui::controlloDi<QPlainTextEdit>(f, QStringLiteral("Text1Note"))->tabChangesFocus());
}

INSTANTIATE_TEST_SUITE_P(Pirn, Caselle, ::testing::Values("Italiano", "English"));

} // namespace
