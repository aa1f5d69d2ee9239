#pragma once
// Form3 "Visualizza risultati": the result spectrum of the last band-method run
// with its ISO 717 reference curve and the spectra of the four path groups Dd,
// Df, Fd and Ff, on the fixed scale 10..80 dB or scaled to the data. Modeless;
// it keeps the picture it drew until Check3 is clicked.

#include "pirn/engine/stato_calcolo.h"
#include "platform/dao/messages.h"
#include "platform/ui/canvas.h"

#include <QDialog>
#include <QLineF>

#include <array>
#include <vector>

class QCheckBox;
class QLabel;

namespace pirn::window {

struct CurvaPercorsi {
    QColor colore;
    int larghezza = 1;
    ui::DrawStyle stile = ui::DrawStyle::Solid;
    std::vector<QLineF> linee;
};

struct GraficoPercorsi {
    double massimo = 80, minimo = 10;
    std::array<QString, 8> livelli; // Label16(0..7), bottom to top
    // Reference, result, Dd, Fd, Df, Ff, in drawing order.
    std::array<CurvaPercorsi, 6> curve;
    [[nodiscard]] double y(double livello) const {
        return 80 - 70 / (massimo - minimo) * (massimo - livello);
    }
};

// The graph of s.SpettroGrafico (the result), the path groups and the last
// reference; `autoscala` is Check3.
[[nodiscard]] GraficoPercorsi CalcolaGraficoPercorsi(const engine::StatoCalcolo& s, bool autoscala);

class Form3 : public QDialog {
public:
    // `st` is the main window's state: the window copies the result into
    // SpettroGrafico before each drawing, as the pickers reuse it.
    Form3(const dao::MessageTable& messaggi, engine::StatoCalcolo& st, QWidget* parent);

    void DisegnaGraficoPercorsi();
    void Check3_Click();

private:
    // Controls, each named on its widget (ui::nomina), as tests find them.
    ui::Canvas* Picture1 = nullptr;
    QCheckBox* Check3 = nullptr;
    std::array<QLabel*, 8> Label16{};
    QLabel *Label41 = nullptr, *Label42 = nullptr, *Label43 = nullptr, *Label44 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr;      // Fd and Ff, mode "amb" only
    QWidget *Picture6 = nullptr, *Picture7 = nullptr; // their sample boxes
    void nominaControlli();

    void InitMess(const dao::MessageTable& m);
    engine::StatoCalcolo& st_;
};

} // namespace pirn::window
