#include "common/zumarocommonmodule.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/toolbar.h"
#include "qex/window/formcalcolo.h"
#include "qex/window/graficorisultati.h"
#include "qex/window/mdiformmain.h"
#include "qex/window/vistastanza.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
QT_END_NAMESPACE

using namespace qex::window;

namespace {

namespace Z = ZumaroCommonModule;

class Calcolo : public ::testing::Test {
protected:
    void SetUp() override {
        QFile ini(programma.filePath(QStringLiteral("Zumaro.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(QStringLiteral("[Configurazione]\r\nLingua=Italiano\r\nCartellaDati=%1\r\n")
                      .arg(qEnvironmentVariable("SUITE_DATA_DIR"))
                      .toUtf8());
        ini.close();
        Z::ImpostaCartellaProgramma(programma.path());
        f = std::make_unique<MDIFormMain>();
        f->resize(1500, 900);
        f->show();
    }
    void TearDown() override {
        f.reset();
        Z::ImpostaCartellaProgramma(QString());
    }
    QString M(int n) const { return f->Messaggi(n); }
    QString rifiuto(std::initializer_list<int> righe) const {
        QString t = M(87) + QStringLiteral("\r\n\r\n");
        for (int n : righe)
            t += QStringLiteral("- ") + M(n) + QStringLiteral("\r\n");
        return t;
    }
    static void colonna(const ui::ControlArray<QLineEdit>& c, const QString& t) {
        for (const auto& [b, box] : c)
            box->setText(t);
    }
    static void tasto(QWidget* w, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier,
                      const QString& testo = {}) {
        QKeyEvent e(QEvent::KeyPress, k, m, testo);
        QApplication::sendEvent(w, &e);
    }
    bool parolaEsporta() const {
        return f->ToolbarMain->button(6)->isEnabled() && f->mnuFileWord->isEnabled();
    }

    QTemporaryDir programma;
    std::unique_ptr<MDIFormMain> f;
};

TEST_F(Calcolo, AdjacentRoomsSingleNumbersHandWorked) {
    ui::ScopedMsgResponder risposte;
    auto* w = f->ApriNuovoCalcolo(0, false);
    EXPECT_TRUE(w->B_AGGIORNATO); // a loaded window is unchanged
    EXPECT_EQ(w->TextAreaD->text(), "10");
    EXPECT_EQ(w->TextVolumeRic->text(), "40");
    w->TextRw->setText(QStringLiteral("50"));
    w->TextTdr1->setText(QStringLiteral("0.5"));
    w->TextRumoreFondo1->setText(QStringLiteral("30"));
    w->TextLpA->setText(QStringLiteral("90"));
    EXPECT_FALSE(w->B_AGGIORNATO);
    f->EseguiCalcolo(); // toolbar button 11
    EXPECT_TRUE(risposte.requests().empty());
    EXPECT_EQ(w->TextRisultato->text(), "38.9");
    EXPECT_EQ(w->TextRisultatoFondo->text(), "39.4");
    EXPECT_TRUE(w->B_CALCOLO_VALIDO);
    EXPECT_TRUE(parolaEsporta());
    // Any change makes the result stale and turns the export off at once.
    w->TextLpA->setText(QStringLiteral("91"));
    EXPECT_FALSE(w->B_CALCOLO_VALIDO);
    EXPECT_FALSE(parolaEsporta());
    EXPECT_EQ(w->TextRisultato->text(), "38.9"); // window "0" keeps the shown values
}

TEST_F(Calcolo, RefusalListsInCheckOrderOneBox) {
    auto* w0 = f->ApriNuovoCalcolo(0, false);
    w0->TextAreaD->setText(QStringLiteral("0"));
    w0->TextVolumeRic->clear();
    {
        ui::ScopedMsgResponder risposte;
        f->EseguiCalcolo();
        ASSERT_EQ(risposte.requests().size(), 1u);
        EXPECT_EQ(risposte.requests()[0].icon, ui::MsgIcon::Critical);
        EXPECT_EQ(risposte.requests()[0].text, rifiuto({80, 81, 104, 106, 108, 110}));
    }
    auto* w1 = f->ApriNuovoCalcolo(1, false);
    {
        ui::ScopedMsgResponder risposte;
        f->EseguiCalcolo();
        ASSERT_EQ(risposte.requests().size(), 1u);
        EXPECT_EQ(risposte.requests()[0].text, rifiuto({83, 84, 85, 86}));
        EXPECT_FALSE(w1->B_CALCOLO_VALIDO);
    }
    auto* w2 = f->ApriNuovoCalcolo(2, true);
    w2->TextDimensioniEdificio[0]->clear();
    {
        ui::ScopedMsgResponder risposte;
        f->EseguiCalcolo();
        ASSERT_EQ(risposte.requests().size(), 1u);
        EXPECT_EQ(risposte.requests()[0].text, rifiuto({125, 151, 153, 108, 139}));
        // The geometry boxes show the last accepted values again.
        EXPECT_EQ(w2->TextDimensioniEdificio[0]->text(), "10");
    }
    auto* w4 = f->ApriNuovoCalcolo(4, false);
    w4->TextLpA->setText(QStringLiteral("0"));
    ui::ScopedMsgResponder risposte;
    f->EseguiCalcolo();
    ASSERT_EQ(risposte.requests().size(), 1u);
    EXPECT_EQ(risposte.requests()[0].text, rifiuto({124, 84, 85, 140}));
    EXPECT_FALSE(w4->B_AGGIORNATO);
}

TEST_F(Calcolo, AdjacentBandsFiveHundredHertzRuleAndSkippedBand) {
    ui::ScopedMsgResponder risposte;
    auto* w = f->ApriNuovoCalcolo(1, false);
    colonna(w->TextRi, QStringLiteral("50"));
    colonna(w->TextLp, QStringLiteral("90"));
    colonna(w->TextRumoreFondo, QStringLiteral("0"));
    w->TextTdr[10]->setText(QStringLiteral("0.5"));
    // A band without source and insulation is left out; the graph skips it.
    w->TextRi[3]->setText(QStringLiteral("0"));
    w->TextLp[3]->setText(QStringLiteral("0"));
    f->EseguiCalcolo();
    EXPECT_TRUE(risposte.requests().empty());
    EXPECT_TRUE(w->B_CALCOLO_VALIDO);
    EXPECT_EQ(w->MSFlexGridRisultati->item(0, 1)->text(), "38.9");
    EXPECT_EQ(w->MSFlexGridRisultati->item(3, 1)->text(), "");
    EXPECT_EQ(w->MSFlexGridRisultati->item(3, 0)->text(), "100");
    EXPECT_EQ(w->TextRisulLivello[0]->text(), "49.9"); // tests/reference/qex_attenuazione.py
    EXPECT_TRUE(w->Picture1->disegnato());
    EXPECT_EQ(w->LabelScalaMax->text(), "90");
    EXPECT_EQ(w->LabelScalaMin->text(), "39");
    EXPECT_EQ(w->LabelCalcoloOverall->text(), "103.0"); // 20 bands at 90 dB: 90 + 10 lg 20
    // 500 Hz and 1000 Hz filled: every band is needed.
    w->TextTdr[13]->setText(QStringLiteral("1"));
    f->EseguiCalcolo();
    ASSERT_EQ(risposte.requests().size(), 1u);
    EXPECT_EQ(risposte.requests()[0].text, rifiuto({84}));
    EXPECT_FALSE(w->Picture1->disegnato()); // the change cleared the graph
}

TEST_F(Calcolo, FailureMidwayKeepsTheBandsComputedBeforeIt) {
    auto* w = f->ApriNuovoCalcolo(1, false);
    colonna(w->TextRi, QStringLiteral("50"));
    colonna(w->TextLp, QStringLiteral("90"));
    colonna(w->TextRumoreFondo, QStringLiteral("0"));
    colonna(w->TextTdr, QStringLiteral("0.5"));
    w->TextTdr[7]->setText(QStringLiteral("0")); // passes the check, cannot be divided by
    ui::ScopedMsgResponder risposte;
    f->EseguiCalcolo();
    ASSERT_EQ(risposte.requests().size(), 1u);
    EXPECT_EQ(risposte.requests()[0].text, M(87) + QLatin1Char(' ') + M(88));
    EXPECT_EQ(w->MSFlexGridRisultati->item(6, 1)->text(), "38.9");
    EXPECT_EQ(w->MSFlexGridRisultati->item(7, 1)->text(), "");
    EXPECT_EQ(w->TextRisulLivello[0]->text(), "");
    EXPECT_FALSE(w->B_CALCOLO_VALIDO);
    EXPECT_FALSE(w->Picture1->disegnato());
}

TEST_F(Calcolo, FacadeIndexSoundPowerAtDefaultPositions) {
    ui::ScopedMsgResponder risposte;
    auto* w = f->ApriNuovoCalcolo(2, true);
    EXPECT_EQ(w->Tag, "-2");
    EXPECT_FALSE(w->B_AGGIORNATO); // the default positions are an input change
    EXPECT_EQ(w->LabelSorgenteLwLp->text(), "Lw [dB(A)]");
    EXPECT_EQ(w->TextPosSorgente[1]->text(), "5");
    w->TextD2mntw->setText(QStringLiteral("40"));
    w->TextTdr1->setText(QStringLiteral("0.5"));
    w->TextRumoreFondo1->setText(QStringLiteral("20"));
    w->TextLpA->setText(QStringLiteral("100"));
    f->EseguiCalcolo();
    EXPECT_TRUE(risposte.requests().empty());
    EXPECT_NEAR(w->LivelloL1, 100 - 25.719, 1e-3); // r = v118 m
    EXPECT_EQ(w->TextRisulLivello[0]->text(), "34.3");
    EXPECT_EQ(w->TextRisulLivello[1]->text(), "34.3"); // empty C and Ctr count 0
    EXPECT_EQ(w->TextRisulLivello[2]->text(), "34.4");
    auto* l = f->ApriNuovoCalcolo(2, false);
    EXPECT_EQ(l->LabelSorgenteLwLp->text(), "L1,2m [dB(A)]");
    l->TextD2mntw->setText(QStringLiteral("25"));
    l->TextCorrezione[1]->setText(QStringLiteral("-2"));
    l->TextTdr1->setText(QStringLiteral("0.5"));
    l->TextRumoreFondo1->setText(QStringLiteral("20"));
    l->TextLpA->setText(QStringLiteral("70"));
    f->EseguiCalcolo();
    EXPECT_EQ(l->TextRisulLivello[0]->text(), "45.0"); // fixed format: one decimal always
    EXPECT_EQ(l->TextRisulLivello[1]->text(), "47.0");
}

TEST_F(Calcolo, FacadeOverallLevelHandWorkedAfterTheWeightingMend) {
    ui::ScopedMsgResponder risposte;
    auto* w = f->ApriNuovoCalcolo(4, false);
    EXPECT_EQ(w->MSFlexGridRisultati->rowCount(), 18);
    EXPECT_EQ(w->MSFlexGridRisultati->item(0, 0)->text(), "100");
    colonna(w->TextRi, QStringLiteral("30"));
    w->TextTdr[10]->setText(QStringLiteral("0.5"));
    colonna(w->TextRumoreFondo, QStringLiteral("0"));
    w->TextLpA->setText(QStringLiteral("70"));
    f->EseguiCalcolo();
    EXPECT_TRUE(risposte.requests().empty());
    EXPECT_EQ(w->TextRisulLivello[0]->text(), "40.2");             // 40 + 10 lg of the road spectrum's energy
    EXPECT_EQ(w->MSFlexGridRisultati->item(0, 1)->text(), "39.1"); // 100 Hz: 70 - 20 + 19.1 - 30
    EXPECT_EQ(w->MSFlexGridRisultati->item(10, 1)->text(), "32");  // 1000 Hz: 70 - 8 - 30
    EXPECT_FLOAT_EQ(w->SpettroL1[10], 62.0f);
    w->OptionPonderazione[1]->click();
    EXPECT_FALSE(w->B_CALCOLO_VALIDO);
    f->EseguiCalcolo();
    EXPECT_EQ(w->MSFlexGridRisultati->item(0, 1)->text(), "24.1"); // 70 - 35 + 19.1 - 30
    // After an input change column 1 is empty and column 2 keeps its values.
    w->TextRi[5]->setText(QStringLiteral("31"));
    EXPECT_EQ(w->MSFlexGridRisultati->item(0, 1)->text(), "");
    EXPECT_EQ(w->MSFlexGridRisultati->item(0, 2)->text(), "24.1");
}

TEST_F(Calcolo, PasteOfColumnsRowsAndLineFeedsAlone) {
    ui::ScopedMsgResponder risposte;
    auto* w = f->ApriNuovoCalcolo(1, false);
    auto* clip = QApplication::clipboard();
    clip->setText(QStringLiteral("12,5\r\n13\r\n14\r\n"));
    tasto(w->TextRi[3], Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(w->TextRi[3]->text(), "12,5");
    EXPECT_EQ(w->TextRi[4]->text(), "13");
    EXPECT_EQ(w->TextRi[5]->text(), "14");
    EXPECT_EQ(w->TextRi[6]->text(), "");
    clip->setText(QStringLiteral("1\t2\t3"));
    tasto(w->TextLp[10], Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(w->TextLp[12]->text(), "3");
    // Line feeds alone keep every digit of every value.
    clip->setText(QStringLiteral("7\n8\n9\n"));
    tasto(w->TextTdr[0], Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(w->TextTdr[0]->text(), "7");
    EXPECT_EQ(w->TextTdr[1]->text(), "8");
    EXPECT_EQ(w->TextTdr[2]->text(), "9");
    // A heading is no number: its band stays empty.
    clip->setText(QStringLiteral("Rw\r\n40"));
    tasto(w->TextRumoreFondo[19], Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(w->TextRumoreFondo[19]->text(), "");
    EXPECT_EQ(w->TextRumoreFondo[20]->text(), "40");
    // Typed text that is no number is dropped.
    w->TextRi[0]->setText(QStringLiteral(","));
    EXPECT_EQ(w->TextRi[0]->text(), "");
    w->TextRi[0]->setText(QStringLiteral("1E"));
    EXPECT_EQ(w->TextRi[0]->text(), "1E");
    EXPECT_TRUE(risposte.requests().empty());
}

TEST_F(Calcolo, EnterAndArrowsGoAlongTheColumn) {
    // The focus child of the frame: offscreen windows are never active.
    auto* w = f->ApriNuovoCalcolo(4, false);
    w->TextTdr[20]->setFocus();
    tasto(w->TextTdr[20], Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    EXPECT_EQ(f->focusWidget(), w->TextTdr[3]);
    tasto(w->TextTdr[3], Qt::Key_Up);
    EXPECT_EQ(f->focusWidget(), w->TextTdr[20]);
    tasto(w->TextTdr[20], Qt::Key_Up);
    EXPECT_EQ(f->focusWidget(), w->TextTdr[19]);
    auto* w0 = f->ApriNuovoCalcolo(0, false);
    w0->TextLpA->setFocus();
    tasto(w0->TextLpA, Qt::Key_Down);
    EXPECT_EQ(f->focusWidget(), w0->TextAreaD);
    tasto(w0->TextAreaD, Qt::Key_Up);
    EXPECT_EQ(f->focusWidget(), w0->TextLpA);
    tasto(w0->TextTdr1, Qt::Key_Down);
    EXPECT_EQ(f->focusWidget(), w0->TextRumoreFondo1);
}

TEST_F(Calcolo, SpectrumShiftAndOverall) {
    auto* w = f->ApriNuovoCalcolo(3, false);
    w->TextLp[0]->setText(QStringLiteral("0"));
    w->TextLp[1]->setText(QStringLiteral("0.5"));
    w->TextLp[2]->setText(QStringLiteral("60"));
    EXPECT_EQ(w->LabelCalcoloOverall->text(), "60.0");
    w->VScrollLp->setValue(-3); // up: one step of 1 dB
    EXPECT_EQ(w->TextLp[0]->text(), "1");
    EXPECT_EQ(w->TextLp[2]->text(), "61");
    EXPECT_EQ(w->TextLp[3]->text(), "");
    w->VScrollLp->setValue(0); // down: bands above 0 only
    w->VScrollLp->setValue(1);
    EXPECT_EQ(w->TextLp[0]->text(), "0");
    EXPECT_EQ(w->TextLp[1]->text(), "-0.5");
    EXPECT_EQ(w->TextLp[2]->text(), "59");
}

TEST_F(Calcolo, ResultGridCopyAndResultFields) {
    ui::ScopedMsgResponder risposte;
    auto* w = f->ApriNuovoCalcolo(3, false);
    colonna(w->TextRi, QStringLiteral("30"));
    colonna(w->TextTdr, QStringLiteral("0.5"));
    colonna(w->TextRumoreFondo, QStringLiteral("20"));
    colonna(w->TextLp, QStringLiteral("60"));
    f->EseguiCalcolo();
    ASSERT_TRUE(w->B_CALCOLO_VALIDO);
    w->MSFlexGridRisultati->setRangeSelected(QTableWidgetSelectionRange(0, 0, 1, 1), true);
    EXPECT_EQ(w->ClipStr, "50\t30\r63\t30");
    tasto(w->MSFlexGridRisultati, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "50\t30\r\n63\t30\r\n");
    tasto(w->TextRisulLivello[0], Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), w->TextRisulLivello[0]->text());
    tasto(w->TextRisulLivello[0], Qt::Key_1, Qt::NoModifier, QStringLiteral("1"));
    EXPECT_NE(w->TextRisulLivello[0]->text(), "1");
}

TEST_F(Calcolo, GeometryButtonsOfTheRooms) {
    auto* w = f->ApriNuovoCalcolo(1, false);
    w->TextAreaD->setText(QStringLiteral("0"));
    w->TextVolumeRic->clear();
    {
        ui::ScopedMsgResponder risposte;
        w->CommandAggiorna[0]->click();
        ASSERT_EQ(risposte.requests().size(), 1u);
        EXPECT_EQ(risposte.requests()[0].text, M(75) + QStringLiteral("\r\n\r\n- ") + M(76) +
                                                   QStringLiteral("\r\n- ") + M(77) + QStringLiteral("\r\n"));
    }
    EXPECT_FLOAT_EQ(w->AreaDivisorio, 10.0f);
    ui::ScopedMsgResponder risposte;
    w->TextAreaD->setText(QStringLiteral("10.8"));
    w->TextVolumeRic->setText(QStringLiteral("40"));
    w->CommandAggiorna[0]->click();
    EXPECT_NEAR(w->LarghezzaAmbiente[2], 4.0f, 1e-5);
    w->OptionTipoAdiacente[1]->click();
    EXPECT_FLOAT_EQ(w->LunghezzaAmbiente[1], 2.7f);
    EXPECT_NEAR(w->LarghezzaAmbiente[1], 3.286f, 1e-3);
    // "Default" brings area, volume and nominal sizes back at once.
    w->AggiornaGeometriaAmbienti(false, {4, 5}, {3, 3.7f}, {2.5f, 2.7f}, 1, 0.5f, 12, -1);
    EXPECT_EQ(w->TextVolumeRic->text(), "49.95");
    EXPECT_EQ(w->TextAreaD->text(), "12.00");
    w->AggiornaGeometriaAmbienti(false, {4, 5}, {3, 3.7f}, {2.5f, 2.7f}, 1, 0.5f, 12, 60);
    EXPECT_EQ(w->TextVolumeRic->text(), "60.00");
    w->CommandAggiorna[1]->click();
    EXPECT_EQ(w->TextAreaD->text(), "10");
    EXPECT_EQ(w->TextVolumeRic->text(), "40");
    EXPECT_FLOAT_EQ(w->LunghezzaAmbiente[2], 5.0f);
    EXPECT_FLOAT_EQ(w->ScostamentoPianta, 0.0f);
    EXPECT_FALSE(w->B_AGGIORNATO);
    EXPECT_FALSE(parolaEsporta());
    EXPECT_TRUE(risposte.requests().empty());
}

TEST_F(Calcolo, FacadeGeometryButtonAndExchange) {
    auto* w = f->ApriNuovoCalcolo(3, true);
    w->TextPosSorgente[1]->setText(QStringLiteral("2"));
    {
        ui::ScopedMsgResponder risposte;
        w->CommandAggiorna[0]->click();
        ASSERT_EQ(risposte.requests().size(), 1u);
        EXPECT_EQ(risposte.requests()[0].text,
                  M(75) + QStringLiteral("\r\n\r\n- ") + M(126) + QStringLiteral("\r\n"));
    }
    EXPECT_EQ(w->TextPosSorgente[1]->text(), "5"); // the stored value comes back
    w->TextDimensioniEdificio[0]->setText(QStringLiteral("12"));
    w->CommandAggiorna[0]->click();
    std::array<float, 10> g{};
    g[8] = 7;
    w->GetGeometria(g);
    EXPECT_FLOAT_EQ(g[0], 12.0f);
    EXPECT_FLOAT_EQ(g[4], 5.0f);
    EXPECT_FLOAT_EQ(g[8], 7.0f); // not written by a facade window
    auto* l = f->ApriNuovoCalcolo(2, false);
    l->GetGeometria(g);
    for (int i = 3; i <= 7; ++i)
        EXPECT_FLOAT_EQ(g[static_cast<std::size_t>(i)], -1.0f);
    l->CaricaRisultatiCalcolo(43.5f, -1, -4);
    EXPECT_EQ(l->TextD2mntw->text(), "43.5");
    EXPECT_EQ(l->TextCorrezione[0]->text(), "-1");
    EXPECT_EQ(l->TextCorrezione[1]->text(), "-4");
    auto* b = f->ApriNuovoCalcolo(4, false);
    b->CommandRumoreFondo->click();
    EXPECT_EQ(b->TextRumoreFondo[3]->text(), "34");
    EXPECT_EQ(b->TextRumoreFondo[20]->text(), "13.6");
    EXPECT_FALSE(b->TextRumoreFondo.contains(2));
}

TEST_F(Calcolo, ActivationFollowsTheValidResult) {
    ui::ScopedMsgResponder risposte;
    auto* a = f->ApriNuovoCalcolo(0, false);
    a->TextRw->setText(QStringLiteral("50"));
    a->TextTdr1->setText(QStringLiteral("0.5"));
    a->TextRumoreFondo1->setText(QStringLiteral("30"));
    a->TextLpA->setText(QStringLiteral("90"));
    f->EseguiCalcolo();
    auto* b = f->ApriNuovoCalcolo(1, false);
    EXPECT_FALSE(f->ToolbarMain->button(6)->isEnabled());
    f->Area->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(a->parentWidget()));
    EXPECT_TRUE(f->ToolbarMain->button(6)->isEnabled());
    f->Area->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(b->parentWidget()));
    EXPECT_FALSE(f->ToolbarMain->button(6)->isEnabled());
}

TEST_F(Calcolo, ClosingAsksOnlyAfterChanges) {
    auto* nuovo = f->ApriNuovoCalcolo(3, false);
    {
        ui::ScopedMsgResponder risposte;
        nuovo->parentWidget()->close();
        EXPECT_TRUE(risposte.requests().empty());
    }
    auto* lw = f->ApriNuovoCalcolo(3, true);
    ui::ScopedMsgResponder risposte(std::vector<ui::MsgResult>{ui::MsgResult::Cancel});
    EXPECT_FALSE(lw->parentWidget()->close());
    ASSERT_EQ(risposte.requests().size(), 1u);
    EXPECT_EQ(risposte.requests()[0].text, lw->NomeProgetto + QStringLiteral(" - ") + M(78));
}

TEST_F(Calcolo, ProjectRoundTripOfTheOverallFacade) {
    ui::ScopedMsgResponder risposte;
    auto* w = f->ApriNuovoCalcolo(4, true);
    colonna(w->TextRi, QStringLiteral("31.5"));
    w->TextTdr[10]->setText(QStringLiteral("0.6"));
    w->TextLpA->setText(QStringLiteral("95"));
    w->OptionPonderazione[2]->click();
    w->TextPosRicevitore[0]->setText(QStringLiteral("7"));
    w->CommandAggiorna[0]->click();
    const auto p = w->DatiProgetto();
    EXPECT_EQ(p.tag, -4);
    EXPECT_EQ(p.pond, 2);
    EXPECT_FLOAT_EQ(p.geometria[6], 7.0f);
    auto* letto = f->ApriNuovoCalcolo(4, true);
    letto->CaricaProgetto(p);
    EXPECT_EQ(letto->TextRi[3]->text(), "31.5");
    EXPECT_EQ(letto->TextTdr[10]->text(), "0.6");
    EXPECT_TRUE(letto->OptionPonderazione[2]->isChecked());
    EXPECT_EQ(letto->TextPosRicevitore[0]->text(), "7");
    EXPECT_FLOAT_EQ(letto->Vista.OrbitRadius, 367.0f); // a project resets the view
    auto senza = p;
    senza.pond = 5; // outside 0..2: none chosen, and the calculation fails plainly
    letto->CaricaProgetto(senza);
    for (const auto& [i, o] : letto->OptionPonderazione)
        EXPECT_FALSE(o->isChecked());
    colonna(letto->TextRumoreFondo, QStringLiteral("10"));
    f->Area->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(letto->parentWidget()));
    f->EseguiCalcolo();
    ASSERT_EQ(risposte.requests().size(), 1u);
    EXPECT_EQ(risposte.requests()[0].text, M(87) + QLatin1Char(' ') + M(88));
}

// Counts the frames painted in the widget it watches.
class ContaFotogrammi : public QObject {
public:
    int fotogrammi = 0;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++fotogrammi;
        return QObject::eventFilter(watched, event);
    }
};

TEST_F(Calcolo, ViewTurnsByRepaintsWithoutALoop) {
    auto* w = f->ApriNuovoCalcolo(3, false);
    auto* vista = w->PictureStanza;
    ContaFotogrammi conta;
    vista->installEventFilter(&conta);
    QCoreApplication::processEvents();
    const int prima = conta.fotogrammi;
    auto mouse = [&](QEvent::Type t, QPointF p, Qt::MouseButton b, Qt::MouseButtons bs,
                     Qt::KeyboardModifiers m = {}) {
        QMouseEvent e(t, p, vista->mapToGlobal(p), b, bs, m);
        QApplication::sendEvent(vista, &e);
    };
    mouse(QEvent::MouseButtonPress, {100, 100}, Qt::LeftButton, Qt::LeftButton);
    EXPECT_TRUE(vista->PulsantePremuto3d); // the press returns: no loop runs inside it
    mouse(QEvent::MouseMove, {90, 100}, Qt::NoButton, Qt::LeftButton);
    EXPECT_NEAR(w->Vista.OrbitLongitude, 0.56, 1e-6);
    mouse(QEvent::MouseMove, {90, 90}, Qt::NoButton, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_FLOAT_EQ(w->Vista.m_OFFSET_ALTEZZA, 5.0f);
    mouse(QEvent::MouseButtonRelease, {90, 90}, Qt::LeftButton, Qt::NoButton);
    EXPECT_FALSE(vista->PulsantePremuto3d);
    QCoreApplication::processEvents();
    EXPECT_GT(conta.fotogrammi, prima);
}

TEST_F(Calcolo, ScreenshotsOfTheFiveWindows) {
    ui::ScopedMsgResponder risposte;
    const QString uscita = QCoreApplication::applicationDirPath();
    const std::array<std::pair<int, bool>, 5> tipi{
        {{0, false}, {1, false}, {2, true}, {3, true}, {4, false}}};
    for (auto [tipo, potenza] : tipi) {
        auto* w = f->ApriNuovoCalcolo(tipo, potenza);
        if (tipo == 1 || tipo == 3) {
            colonna(w->TextRi, QStringLiteral("35"));
            colonna(w->TextTdr, QStringLiteral("0.5"));
            colonna(w->TextRumoreFondo, QStringLiteral("25"));
            for (const auto& [b, box] : w->TextLp)
                box->setText(QString::number(80 - b));
            f->EseguiCalcolo();
        }
        if (tipo == 4) {
            colonna(w->TextRi, QStringLiteral("30"));
            w->TextTdr[10]->setText(QStringLiteral("0.5"));
            w->CommandRumoreFondo->click();
            w->TextLpA->setText(QStringLiteral("70"));
            f->EseguiCalcolo();
        }
        w->parentWidget()->adjustSize();
        QCoreApplication::processEvents();
        EXPECT_TRUE(w->grab().save(uscita + QStringLiteral("/qex_calcolo_%1.png").arg(tipo)));
    }
}

} // namespace

// The 3D box shows each window's scene: the rooms, or the facade with the
// source; the height shift lifts the facade scene.
TEST_F(Calcolo, ViewShowsTheWindowsScene) {
    ui::ScopedMsgResponder risposte;
    auto colorati = [](const QImage& img) {
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                n += (img.pixel(x, y) & 0xFFFFFF) != 0 && (img.pixel(x, y) & 0xFFFFFF) != 0x808080;
        return n;
    };
    for (auto [tipo, potenza] : std::array<std::pair<int, bool>, 2>{{{0, false}, {2, true}}}) {
        auto* w = f->ApriNuovoCalcolo(tipo, potenza);
        w->Ridisegna3d();
        const QImage img = w->PictureStanza->grab().toImage();
        EXPECT_GT(colorati(img), img.width() * img.height() / 10) << tipo;
        img.save(QCoreApplication::applicationDirPath() + QStringLiteral("/qex_vista3d_%1.png").arg(tipo));
        if (tipo == 2) {
            // Building and panel merged, two dimension lines and labels, source, its label, three lines.
            EXPECT_EQ(w->Renderer3d.MeshRange().Count, 10);
            w->Vista.m_OFFSET_ALTEZZA = 45;
            w->DisegnaScena3d();
            EXPECT_EQ(w->Renderer3d.MeshRange().Count, 10);
        } else {
            EXPECT_EQ(w->Renderer3d.MeshRange().Count, 1); // ten pieces, one mesh
        }
    }
    EXPECT_TRUE(risposte.requests().empty());
}
