// What a user types in Qex's numeric boxes is what is computed and saved, or
// the box is named in a refusal with its text and nothing is computed: every
// box of every calculation window, its geometry buttons and the noise-source
// editor, walked with the same texts.

#include "common/module4.h"
#include "common/traduzioni_qt.h"
#include "common/zumarocommonmodule.h"
#include "platform/runtime/numbers.h"
#include "platform/ui/inputs.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/numbers.h"
#include "qex/window/formcalcolo.h"
#include "qex/window/formsorgente.h"
#include "qex/window/mdiformmain.h"
#include "tests/qex_window/formcalcolo_page.h"
#include "tests/qex_window/programma_in_lingua.h"
#include "tests/qex_window/sorgente_page.h"
#include "tests/support/fake_mdi_services.h"
#include "tests/support/typing.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace qex::window;

namespace {

namespace Z = ZumaroCommonModule;

// Each test gets a fresh frame under the language given as its parameter. The usual round is
// azzera(), an action, then testi(), so that a verdict sees just the message boxes of that action
// and not those of earlier rounds.
class Inputs : public ProgrammaInLingua {
protected:
    // The base set-up comes first, because the frame is built under the language it prepares.
    // makeMdiFormMain fills servizi, which is null until then, so the answers to dialogs can be
    // installed only after that call.
    void SetUp() override {
        ProgrammaInLingua::SetUp();
        f = makeMdiFormMain(servizi);
        // No file dialog: a save question on closing a window is answered with no file.
        servizi->onSaveFile = [](const QString&, const QString&) { return QString(); };
        // A modal dialog is answered with 0 at once, so no test waits for a user who is not there.
        servizi->onModal = [](QDialog&) { return 0; };
        f->resize(1500, 900);
        f->show();
    }
    // The frame goes before the base class undoes its set-up, and while risposte still exists to
    // answer a question raised by a closing window.
    void TearDown() override {
        f.reset();
        ProgrammaInLingua::TearDown();
    }
    // The message boxes shown since the last call of azzera().
    QStringList testi() const {
        // Reads from the mark inizio to the end of the responder's list. The list itself is never
        // shortened; azzera() moves the mark to its end, after which this returns an empty list
        // until another box is shown.
        QStringList t;
        for (std::size_t i = inizio; i < risposte.requests().size(); ++i)
            t << risposte.requests()[i].text;
        return t;
    }
    void azzera() { inizio = risposte.requests().size(); }

    // A plain pointer that the fixture does not delete. Treat it as usable only while f lives.
    FakeMdiServices* servizi = nullptr;
    std::unique_ptr<MDIFormMain> f;
    ui::ScopedMsgResponder risposte;
    std::size_t inizio = 0;
};

// Gives each box of a control array the same text. setText writes straight into the box and sends
// no key events, which is enough for starting values; the texts under test go through typeKeys
// instead.
void colonna(const ui::ControlArray<QLineEdit>& c, const char* t) {
    for (const auto& [b, box] : c)
        box->setText(QString::fromLatin1(t));
}

// Every box that takes numbers has a rule, so that no numeric box escapes the walk.
void ogniCasellaNumericaHaUnaRegola(QWidget* finestra) {
    // The search goes down through all nested children. Read-only boxes and boxes without a
    // numeric key filter are left out, since neither takes a typed number.
    for (QLineEdit* box : finestra->findChildren<QLineEdit*>())
        if (!box->isReadOnly() && NumericKeyFilter::of(box)) {
            // EXPECT rather than ASSERT, so that one run lists all the boxes without a range by
            // their object names.
            EXPECT_TRUE(ui::boxRange(box).has_value()) << box->objectName().toStdString();
        }
}

// A window of each kind with values that compute.
struct Finestra {
    // One row of the walk: tipo and potenza go to ApriNuovoCalcolo, nome labels a failure, and
    // riempi must run before the first calculation because it writes the values that make the
    // window compute.
    const char* nome;
    int tipo;
    bool potenza;
    std::function<void(FormCalcolo&)> riempi;
};

// The helper lambdas are captured by copy, so the functions stored in the rows stay valid after
// this call has returned. Each call builds a new list.
std::vector<Finestra> finestre() {
    const auto stanze = [](FormCalcolo& w) {
        w.TextAreaD->setText(QStringLiteral("10"));
        w.TextVolumeRic->setText(QStringLiteral("40"));
    };
    const auto bande = [](FormCalcolo& w) {
        colonna(w.TextRi, "45");
        colonna(w.TextTdr, "0.5");
        colonna(w.TextRumoreFondo, "20");
        colonna(w.TextLp, "85");
    };
    const auto indice = [](FormCalcolo& w) {
        w.TextD2mntw->setText(QStringLiteral("40"));
        w.TextCorrezione[0]->setText(QStringLiteral("-1"));
        w.TextCorrezione[1]->setText(QStringLiteral("-3"));
        w.TextTdr1->setText(QStringLiteral("0.5"));
        w.TextRumoreFondo1->setText(QStringLiteral("30"));
        w.TextLpA->setText(QStringLiteral("80"));
    };
    // The overall kinds need both sets of values: the columns of the bands and the single A level.
    const auto unico = [bande](FormCalcolo& w) {
        bande(w);
        w.TextLpA->setText(QStringLiteral("80"));
    };
    return {
        {"rooms, single numbers", 0, false,
         [stanze](FormCalcolo& w) {
             stanze(w);
             w.TextRw->setText(QStringLiteral("50"));
             w.TextTdr1->setText(QStringLiteral("0.5"));
             w.TextRumoreFondo1->setText(QStringLiteral("30"));
             w.TextLpA->setText(QStringLiteral("90"));
         }},
        {"rooms, bands", 1, false,
         [stanze, bande](FormCalcolo& w) {
             stanze(w);
             bande(w);
         }},
        {"facade index, outdoor level", 2, false, indice},
        {"facade index, sound power", 2, true, indice},
        {"facade bands, outdoor level", 3, false, bande},
        {"facade bands, sound power", 3, true, bande},
        {"facade overall, outdoor level", 4, false, unico},
        {"facade overall, sound power", 4, true, unico},
    };
}

// Every numeric box of every calculation window, run by the toolbar's command.
TEST_P(Inputs, EveryBoxOfEveryCalculationWindowComputesOrIsNamed) {
    for (const auto& finestra : finestre()) {
        SCOPED_TRACE(finestra.nome);
        FormCalcolo* w = f->ApriNuovoCalcolo(finestra.tipo, finestra.potenza);
        ASSERT_NE(w, nullptr);
        fixture::FormCalcoloPage page(*w);
        finestra.riempi(*w);
        // Marks the start here so that the failure text two lines down quotes just the boxes of
        // this calculation.
        azzera();
        page.calculate();
        // The untouched values must compute first. Otherwise a refusal met during the walk could
        // come from another box than the one being typed into.
        ASSERT_TRUE(page.computed()) << testi().join(u'|').toStdString();
        ogniCasellaNumericaHaUnaRegola(w);
        const auto caselle = page.numberBoxes();
        ASSERT_FALSE(caselle.empty());
        for (QLineEdit* box : caselle) {
            // The accessible name is what walkVerdict receives as the name of the box, so an empty
            // one would leave nothing to look for in a refusal.
            ASSERT_FALSE(box->accessibleName().isEmpty());
            const QString prima = box->text();
            for (const QString& valore : test_support::walkValues()) {
                test_support::typeKeys(box, valore);
                // The key filter may drop keys, so the verdict is given the text the box really
                // shows and not the one that was sent. It is read before the calculation runs.
                const QString mostrato = box->text();
                azzera();
                page.calculate();
                // walkVerdict answers with an empty string when the outcome is right; otherwise
                // its text appears in the failure.
                EXPECT_EQ(
                    test_support::walkVerdict(box, box->accessibleName(), mostrato, testi(), page.computed()),
                    std::string());
                // Letters are the case where the keys themselves have to be refused, and the user
                // has to see it.
                if (valore == QStringLiteral("abc")) {
                    EXPECT_TRUE(test_support::keyRefusedVisibly(box)) << box->accessibleName().toStdString();
                }
                // Puts the good value back, so the next text or the next box is again the only
                // thing that differs from a window that computes.
                box->setText(prima);
            }
        }
        w->parentWidget()->close();
    }
}

// "1,5" and "1.5" typed key by key are the same 1.5 s under every number locale:
// 90 - 50 + 10 lg(10 / (0.16 x 40 / 1.5)) = 43.70 dB, never the 15 s a dropped separator gives (33.9 dB).
TEST_P(Inputs, EitherSeparatorIsTheSameNumberUnderEveryLocale) {
    // Copies the default locale in force now. setDefault acts on the whole process, so the last
    // line of the test has to restore it for the tests that follow.
    const QLocale prima;
    FormCalcolo* w = f->ApriNuovoCalcolo(0, false);
    fixture::FormCalcoloPage page(*w);
    finestre().front().riempi(*w);
    for (const QLocale& l : {QLocale(QLocale::Italian), QLocale(QLocale::English), QLocale::c()})
        for (const char* t : {"1,5", "1.5"}) {
            // Set before the typing, so that the keys, the calculation and the displayed result
            // all meet the same locale.
            QLocale::setDefault(l);
            test_support::typeKeys(w->TextTdr1, QString::fromLatin1(t));
            azzera();
            page.calculate();
            EXPECT_TRUE(testi().isEmpty()) << testi().join(u'|').toStdString();
            // Shown in the locale's own way.
            EXPECT_DOUBLE_EQ(runtime::parseNumber(page.result().toStdString()).value_or(0), 43.7)
                << t << " " << l.name().toStdString() << ": " << page.result().toStdString();
        }
    QLocale::setDefault(prima);
}

// The geometry boxes once more, taken by the geometry frame's "Update".
TEST_P(Inputs, EveryGeometryBoxIsTakenAsTypedOrNamed) {
    for (const auto& finestra : finestre()) {
        SCOPED_TRACE(finestra.nome);
        FormCalcolo* w = f->ApriNuovoCalcolo(finestra.tipo, finestra.potenza);
        ASSERT_NE(w, nullptr);
        fixture::FormCalcoloPage page(*w);
        finestra.riempi(*w);
        for (QLineEdit* box : page.geometryBoxes()) {
            const QString prima = box->text();
            for (const QString& valore : test_support::walkValues()) {
                test_support::typeKeys(box, valore);
                const QString mostrato = box->text();
                azzera();
                page.pressGeometry(0);
                // Taken: the geometry the window keeps (and draws and saves) is the number shown.
                std::array<float, 10> g{};
                w->GetGeometria(g);
                // Parsed as a float, the type of the stored geometry, so that the comparison below
                // can be exact: a typed 0.1 equals the stored 0.1f, which it would not as a
                // double.
                const auto v = runtime::parseSingle(mostrato.toStdString());
                // Counts as taken only if no box was shown, the text reads as a number and that
                // number is among the ten stored values.
                const bool preso = testi().isEmpty() && v && std::find(g.begin(), g.end(), *v) != g.end();
                EXPECT_EQ(test_support::walkVerdict(box, box->accessibleName(), mostrato, testi(), preso),
                          std::string());
                // Restoring the text is not enough here: the window keeps its geometry until the
                // button is pressed. Without the second press the value just tried would still be
                // stored and could be found in the next round.
                box->setText(prima);
                azzera();
                page.pressGeometry(0);
            }
        }
        w->parentWidget()->close();
    }
}

// The noise-source editor saves each level as typed, or names the box.
TEST_P(Inputs, EveryLevelOfTheSourceEditorIsSavedAsTypedOrNamed) {
    // Stops here when the source library could not be opened, since the saves below depend on it.
    ASSERT_TRUE(f->DatabaseSorgentiPresente);
    FormSorgente e(*f, nullptr);
    fixture::SourceEditorPage page(e);
    // Bands 0 to 20 are 21 boxes and the A level is one more, which gives the 22 asserted below.
    for (int k = 0; k <= 20; ++k)
        page.typeLevel(k, QStringLiteral("60"));
    page.typeLevelA(QStringLiteral("70"));
    ogniCasellaNumericaHaUnaRegola(&e);
    const auto caselle = page.numberBoxes();
    ASSERT_EQ(caselle.size(), 22u);
    int n = 0;
    for (QLineEdit* box : caselle) {
        const QString prima = box->text();
        for (const QString& valore : test_support::walkValues()) {
            // A new name for each save, so that no save meets a source stored by an earlier round.
            page.typeName(QStringLiteral("Prova %1").arg(++n));
            // Emptied so that a record left by the previous save cannot be taken for the result of
            // this one.
            e.Salvata.reset();
            test_support::typeKeys(box, valore);
            const QString mostrato = box->text();
            azzera();
            const bool salvata = page.save();
            bool esatto = salvata && e.Salvata;
            if (esatto) {
                // bandaDi gives the band of a box, and a negative number for the box of the A
                // level, which is read from its own field.
                const int k = e.bandaDi(box);
                const float letto = k >= 0 ? e.Salvata->GetLp(k) : e.Salvata->GetLpA();
                // Both sides are floats and are compared without tolerance: the level must be
                // stored exactly as shown.
                esatto = runtime::parseSingle(mostrato.toStdString()).value_or(-1) == letto;
            }
            EXPECT_EQ(test_support::walkVerdict(box, box->accessibleName(), mostrato, testi(), esatto),
                      std::string());
            if (valore == QStringLiteral("abc")) {
                EXPECT_TRUE(test_support::keyRefusedVisibly(box)) << box->accessibleName().toStdString();
            }
            box->setText(prima);
        }
    }
}

// Runs each test above once per language.
INSTANTIATE_TEST_SUITE_P(Lingue, Inputs, ::testing::Values("Italiano", "English"));

} // namespace
