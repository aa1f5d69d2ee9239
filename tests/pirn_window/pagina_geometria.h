#pragma once
// What the tests drive and read of Pirn's geometry dialogs: the two rooms, the
// facade with its openings, and one opening. Named by what a user types and
// presses; the sizes a dialog handed over are read in the state. The tests of
// a caption still name the control.

#include "pirn/geometria/facciata.h"
#include "pirn/window/dimensioni2.h"
#include "pirn/window/dimensioni3.h"
#include "platform/ui/controlli.h"
#include "platform/ui/inputs.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>

#include <vector>

namespace pirn::window {

// The two rooms: room 1 the source, room 2 the receiving one.
class PaginaAmbienti {
public:
    explicit PaginaAmbienti(Dimensioni2& d) : d_(d) {}

    [[nodiscard]] QString lunghezza(int ambiente) const {
        return ui::controlloDi<QLineEdit>(d_, ui::nomeControllo("Text1", ambiente))->text();
    }
    [[nodiscard]] QString larghezza(int ambiente) const {
        return ui::controlloDi<QLineEdit>(d_, ui::nomeControllo("Text2", ambiente))->text();
    }
    [[nodiscard]] QString altezza(int ambiente) const {
        return ui::controlloDi<QLineEdit>(d_, ui::nomeControllo("Text3", ambiente))->text();
    }
    void scriviLunghezza(int ambiente, const QString& t) {
        ui::controlloDi<QLineEdit>(d_, ui::nomeControllo("Text1", ambiente))->setText(t);
    }
    void scriviLarghezza(int ambiente, const QString& t) {
        ui::controlloDi<QLineEdit>(d_, ui::nomeControllo("Text2", ambiente))->setText(t);
    }
    // Offset 1 in plan, 2 in the side view.
    [[nodiscard]] QString scostamento(int i) const {
        return ui::controlloDi<QLineEdit>(d_, ui::nomeControllo("Text4", i))->text();
    }
    void scriviScostamento(int i, const QString& t) {
        ui::controlloDi<QLineEdit>(d_, ui::nomeControllo("Text4", i))->setText(t);
    }
    // The focus coming into a box, as a click or Tab brings it.
    void entraInLunghezza(int ambiente) {
        fuoco(ui::controlloDi<QLineEdit>(d_, ui::nomeControllo("Text1", ambiente)));
    }
    void entraInLarghezza(int ambiente) {
        fuoco(ui::controlloDi<QLineEdit>(d_, ui::nomeControllo("Text2", ambiente)));
    }
    void aggiorna() { ui::controlloDi<QPushButton>(d_, QStringLiteral("Command1"))->click(); }
    void chiudi() { ui::controlloDi<QPushButton>(d_, QStringLiteral("Command5"))->click(); }

    // The numeric boxes in the order of the Tab key, and what the state holds for one.
    [[nodiscard]] std::vector<QLineEdit*> caselleNumeriche() const { return ui::ruledBoxes(&d_); }
    [[nodiscard]] double valoreNelloStato(const engine::StatoCalcolo& s, const QLineEdit* casella) const {
        for (int i = 1; i <= 2; ++i) {
            if (casella == ui::controlloDi<QLineEdit>(d_, ui::nomeControllo("Text1", i)))
                return s.LunghezzaAmbiente[i];
            if (casella == ui::controlloDi<QLineEdit>(d_, ui::nomeControllo("Text2", i)))
                return s.LarghezzaAmbiente[i];
            if (casella == ui::controlloDi<QLineEdit>(d_, ui::nomeControllo("Text3", i)))
                return s.AltezzaAmbiente[i];
        }
        return casella == ui::controlloDi<QLineEdit>(d_, ui::nomeControllo("Text4", 1))
                   ? s.ScostamentoPianta
                   : s.ScostamentoLaterale;
    }

private:
    static void fuoco(QLineEdit* casella) {
        QFocusEvent e(QEvent::FocusIn);
        QApplication::sendEvent(casella, &e);
    }
    Dimensioni2& d_;
};

// The facade: its sizes, the volume behind it and the openings' navigator.
class PaginaFacciata {
public:
    explicit PaginaFacciata(Dimensioni3& d) : d_(d) {}

    [[nodiscard]] QString larghezza() const {
        return ui::controlloDi<QLineEdit>(d_, QStringLiteral("Text1"))->text();
    }
    [[nodiscard]] QString volume() const {
        return ui::controlloDi<QLineEdit>(d_, QStringLiteral("Text5"))->text();
    }
    // A value typed and the box left, which is when the dialog takes it.
    void scriviLarghezza(const QString& t) {
        scrivi(ui::controlloDi<QLineEdit>(d_, QStringLiteral("Text1")), t);
    }
    void scriviProfondita(const QString& t) {
        scrivi(ui::controlloDi<QLineEdit>(d_, QStringLiteral("Text4")), t);
    }
    // The caption a refusal names the width by.
    [[nodiscard]] QString didascaliaLarghezza() const {
        return ui::controlloDi<QLabel>(d_, ui::nomeControllo("Label1", 2))->text();
    }

    // The navigator: "0" when no opening is current.
    [[nodiscard]] QString aperturaCorrente() const {
        return ui::controlloDi<QLineEdit>(d_, QStringLiteral("Text3"))->text();
    }
    void aperturaPrecedente() { d_.Command4_Click(1); }
    void aperturaSuccessiva() { d_.Command4_Click(2); }
    void ultimaApertura() { d_.Command4_Click(3); }
    // The openings' toolbar: a new one, the current one changed, all deleted.
    void nuovaApertura() { d_.ToolbarFinestra_ButtonClick(1); }
    void modificaApertura() { d_.ToolbarFinestra_ButtonClick(2); }
    void cancellaAperture() { d_.ToolbarFinestra_ButtonClick(3); }
    void chiudi() { ui::controlloDi<QPushButton>(d_, QStringLiteral("Command2"))->click(); }

    // The size boxes in the order of the Tab key; the focus leaving one, which takes
    // its value; what the state holds for one.
    [[nodiscard]] std::vector<QLineEdit*> caselleNumeriche() const { return ui::ruledBoxes(&d_); }
    void lascia(QLineEdit* casella) {
        QFocusEvent e(QEvent::FocusOut);
        QApplication::sendEvent(casella, &e);
    }
    [[nodiscard]] double valoreNelloStato(const engine::StatoCalcolo& s, const QLineEdit* casella) const {
        return casella == ui::controlloDi<QLineEdit>(d_, QStringLiteral("Text1"))   ? s.LarghezzaDivisorio
               : casella == ui::controlloDi<QLineEdit>(d_, QStringLiteral("Text2")) ? s.AltezzaDivisorio
                                                                                    : s.ProfonditaAmbiente;
    }

private:
    void scrivi(QLineEdit* casella, const QString& t) {
        casella->setText(t);
        d_.Text_LostFocus(casella);
    }
    Dimensioni3& d_;
};

// One opening of the facade.
class PaginaApertura {
public:
    explicit PaginaApertura(Dimensioni4& d) : d_(d) {}

    [[nodiscard]] QString numero() const {
        return ui::controlloDi<QLineEdit>(d_, QStringLiteral("Text5"))->text();
    }
    [[nodiscard]] QString larghezza() const {
        return ui::controlloDi<QLineEdit>(d_, QStringLiteral("Text1"))->text();
    }
    // Distance from the facade's left edge.
    [[nodiscard]] QString distanzaX() const {
        return ui::controlloDi<QLineEdit>(d_, QStringLiteral("Text3"))->text();
    }
    void scriviDistanzaX(const QString& t) {
        ui::controlloDi<QLineEdit>(d_, QStringLiteral("Text3"))->setText(t);
    }
    void ok() { ui::controlloDi<QPushButton>(d_, QStringLiteral("Command1"))->click(); }
    void annulla() { ui::controlloDi<QPushButton>(d_, QStringLiteral("Command2"))->click(); }

    // The four boxes in the order of the Tab key, and what the opening's slot holds for one.
    [[nodiscard]] std::vector<QLineEdit*> caselleNumeriche() const { return ui::ruledBoxes(&d_); }
    [[nodiscard]] double valoreNelloStato(const engine::StatoCalcolo& s, const QLineEdit* casella) const {
        const geometria::Apertura a = geometria::AperturaStato(
            s, ui::controlloDi<QLineEdit>(d_, QStringLiteral("Text5"))->text().toInt());
        return casella == ui::controlloDi<QLineEdit>(d_, QStringLiteral("Text1"))   ? a.larghezza
               : casella == ui::controlloDi<QLineEdit>(d_, QStringLiteral("Text2")) ? a.altezza
               : casella == ui::controlloDi<QLineEdit>(d_, QStringLiteral("Text3")) ? a.x
                                                                                    : a.y;
    }

private:
    Dimensioni4& d_;
};

} // namespace pirn::window
