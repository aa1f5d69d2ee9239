#pragma once
// What the tests drive and read of Pirn's results window, the spectra of the
// transmission paths: the graph's scale, the autoscale box and the legend of
// the flanking paths. The spectra themselves are read in the state; the tests
// of the legend's captions still name the control.

#include "pirn/window/form3.h"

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
        return f_.Label16[static_cast<std::size_t>(i)]->text();
    }
    [[nodiscard]] bool autoscala() const { return f_.Check3->isChecked(); }
    void cambiaAutoscala() { f_.Check3->click(); }
    // The Fd and Ff captions and their sample boxes, shown between rooms only.
    [[nodiscard]] QList<const QWidget*> legendaLaterali() const {
        return {f_.Label1, f_.Label2, f_.Picture6, f_.Picture7};
    }

private:
    Form3& f_;
};

} // namespace pirn::window
