#pragma once
// What the tests drive and read of Pirn's results window, the spectra of the
// transmission paths: the graph's scale, the autoscale box and the legend of
// the flanking paths. The spectra themselves are read in the state; the tests
// of the legend's captions still name the control.

#include "pirn/window/form3.h"
#include "platform/ui/controlli.h"

#include <QCheckBox>
#include <QLabel>
#include <QList>
#include <QString>
#include <QWidget>

#include <cstddef>

namespace pirn::window {

class PaginaRisultati {
public:
    explicit PaginaRisultati(Form3& f) : f_(f) {}

    // Level i of the scale, 0 the bottom .. 7 the top.
    [[nodiscard]] QString livelloScala(int i) const {
        return ui::controlloDi<QLabel>(f_, ui::nomeControllo("Label16", i))->text();
    }
    [[nodiscard]] bool autoscala() const {
        return ui::controlloDi<QCheckBox>(f_, QStringLiteral("Check3"))->isChecked();
    }
    void cambiaAutoscala() { ui::controlloDi<QCheckBox>(f_, QStringLiteral("Check3"))->click(); }
    // The Fd and Ff captions and their sample boxes, shown between rooms only.
    [[nodiscard]] QList<const QWidget*> legendaLaterali() const {
        return {ui::controlloDi<QLabel>(f_, QStringLiteral("Label1")),
                ui::controlloDi<QLabel>(f_, QStringLiteral("Label2")),
                ui::controlloDi<QWidget>(f_, QStringLiteral("Picture6")),
                ui::controlloDi<QWidget>(f_, QStringLiteral("Picture7"))};
    }

private:
    Form3& f_;
};

} // namespace pirn::window
