#pragma once
// A calculation window of Qex, one per open calculation, told apart by its Tag.
// It holds its inputs as the project file stores them; the input panels and
// the calculations are not built yet, and the window says so.
#include "qex/core/fileprogettoqex.h"
#include "qex/core/filerisultaticalcolo.h"

#include <QString>
#include <QWidget>

class QLabel;

class FormCalcolo : public QWidget {
public:
    // Type 0 to 4: the window class of that type.
    FormCalcolo(int tipo, QWidget* parent = nullptr);

    [[nodiscard]] static QString NomeFinestra(int tipo);

    QString Tag;
    QString NomeProgetto;
    bool B_AGGIORNATO = true;
    bool B_CALCOLO_VALIDO = false;

    [[nodiscard]] QString Get_InfoProgetto(int index) const;
    void Set_InfoProgetto(int index, const QString& val);
    // The facade variant: outdoor level from the source's sound power or as entered.
    void VisualizzaDatiSorgente(bool potenza);

    // What the project file holds of this window; Tag included.
    [[nodiscard]] qex::ProgettoQex DatiProgetto() const;
    void CaricaProgetto(const qex::ProgettoQex& progetto);
    void CaricaRisultati(const qex::RisultatiCalcolo& r, qex::Consegna::Cosa cosa);

    QLabel* LabelAvviso;

private:
    qex::ProgettoQex dati_;
};
