#pragma once
// What the tests drive and read of Pirn's main window, by what it means to a
// user rather than by control name: the commands, the element grid, the
// result panel and the facade boxes. A change of layout changes this file
// only; what a run computed is read in the window's state.

#include "pirn/window/torbin.h"
#include "platform/ui/controlli.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTableWidgetItem>

namespace pirn::window {

class PaginaTorbin {
public:
    explicit PaginaTorbin(TORBIN& w) : w_(w) {}

    // Commands: a toolbar button, a menu entry.
    void premi(int pulsante) { w_.Toolbar1_ButtonClick(pulsante); }
    [[nodiscard]] QAction* voce(const char* nome) const { return w_.comando(QString::fromLatin1(nome)); }

    // The element grid; rows and columns as the grid counts them (row 0: the first element).
    [[nodiscard]] int righe() const {
        return w_.controllo<QTableWidget>(QStringLiteral("Grid1"))->rowCount();
    }
    [[nodiscard]] int colonne() const {
        return w_.controllo<QTableWidget>(QStringLiteral("Grid1"))->columnCount();
    }
    [[nodiscard]] QString intestazione(int colonna) const {
        return w_.controllo<QTableWidget>(QStringLiteral("Grid1"))->horizontalHeaderItem(colonna)->text();
    }
    [[nodiscard]] QString cella(int riga, int colonna) const {
        const QTableWidgetItem* i = w_.controllo<QTableWidget>(QStringLiteral("Grid1"))->item(riga, colonna);
        return i ? i->text() : QString();
    }
    void selezionaCella(int riga, int colonna) {
        w_.controllo<QTableWidget>(QStringLiteral("Grid1"))->setCurrentCell(riga, colonna);
    }
    // The Delete key on the selected cell.
    void cancellaCella() {
        w_.controllo<QTableWidget>(QStringLiteral("Grid1"))->setFocus();
        QKeyEvent canc(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
        QApplication::sendEvent(w_.controllo<QTableWidget>(QStringLiteral("Grid1")), &canc);
    }

    // The result panel.
    [[nodiscard]] QString risultato() const { return w_.controllo<QLabel>(QStringLiteral("Label1"))->text(); }
    // What an earlier run left on show, for a run that must replace or clear it.
    void lasciaRisultato(const QString& testo) {
        w_.controllo<QLabel>(QStringLiteral("Label1"))->setText(testo);
    }
    [[nodiscard]] QString normaDelModo() const {
        return w_.controllo<QLabel>(QStringLiteral("Label4"))->text();
    }
    [[nodiscard]] QString valoreRichiesto() const {
        return w_.controllo<QLabel>(QStringLiteral("LabelValoreRichiestoNorma"))->text();
    }
    [[nodiscard]] QString categoria() const {
        return w_.controllo<QLabel>(QStringLiteral("LabelCategoria"))->text();
    }
    // The verdict on the requirement, with its colours; hidden when there is none.
    [[nodiscard]] const QLabel& verifica() const {
        return *w_.controllo<QLabel>(QStringLiteral("LabelVerificato"));
    }
    // The top of the result graph's scale ("max" when it shows nothing).
    [[nodiscard]] QString massimoGrafico() const {
        return w_.controllo<QLabel>(ui::nomeControllo("Label10", 3))->text();
    }

    // The views and the facade boxes.
    [[nodiscard]] bool pannelloFacciata() const {
        return !w_.controllo<QFrame>(QStringLiteral("Frame1"))->isHidden();
    }
    [[nodiscard]] bool vistaLaterale() const {
        return !w_.controllo<ui::Canvas>(QStringLiteral("Disegno2"))->isHidden();
    }
    [[nodiscard]] QString titoloVistaPianta() const {
        return w_.controllo<QLabel>(QStringLiteral("Label7"))->text();
    }
    [[nodiscard]] QString titoloVistaLaterale() const {
        return w_.controllo<QLabel>(QStringLiteral("Label8"))->text();
    }
    [[nodiscard]] QString titoloFacciata() const {
        return w_.controllo<QLabel>(QStringLiteral("Label9"))->text();
    }
    [[nodiscard]] QString larghezzaFacciata() const {
        return w_.controllo<QLineEdit>(QStringLiteral("Text1"))->text();
    }
    [[nodiscard]] QString altezzaFacciata() const {
        return w_.controllo<QLineEdit>(QStringLiteral("Text2"))->text();
    }
    [[nodiscard]] QString profonditaAmbiente() const {
        return w_.controllo<QLineEdit>(QStringLiteral("Text4"))->text();
    }
    [[nodiscard]] QString volumeAmbiente() const {
        return w_.controllo<QLineEdit>(QStringLiteral("Text5"))->text();
    }

private:
    TORBIN& w_;
};

} // namespace pirn::window
