#pragma once
// What the tests drive and read of Pirn's print preview: the page number, the
// page scroller and the page as drawn, with its zoom. The caption beside the
// number is a control's own text, and its test names it.

#include "pirn/print/stampa.h"
#include "platform/ui/controlli.h"

#include <QImage>
#include <QLineEdit>
#include <QScrollBar>
#include <QString>
#include <QToolButton>

namespace pirn::window {

class PaginaAnteprima {
public:
    explicit PaginaAnteprima(print::Form4& f) : f_(f) {}

    [[nodiscard]] QString numeroPagina() const {
        return ui::controlloDi<QLineEdit>(f_, QStringLiteral("Text1"))->text();
    }
    [[nodiscard]] int ultimaPagina() const {
        return ui::controlloDi<QScrollBar>(f_, QStringLiteral("HScroll1"))->maximum();
    }
    void vaiAPagina(int n) { ui::controlloDi<QScrollBar>(f_, QStringLiteral("HScroll1"))->setValue(n); }
    [[nodiscard]] QImage pagina() const {
        return ui::controlloDi<pirn::print::AreaAnteprima>(f_, QStringLiteral("Picture1"))->immagine();
    }

    // The zoom: how the page fits, its factor, and the page against the view.
    [[nodiscard]] ui::PageView::Fit adattamento() const {
        return ui::controlloDi<pirn::print::AreaAnteprima>(f_, QStringLiteral("Picture1"))->fit();
    }
    [[nodiscard]] double zoom() const {
        return ui::controlloDi<pirn::print::AreaAnteprima>(f_, QStringLiteral("Picture1"))->zoom();
    }
    [[nodiscard]] int altezzaPagina() const {
        return ui::controlloDi<pirn::print::AreaAnteprima>(f_, QStringLiteral("Picture1"))
            ->shownSize()
            .height();
    }
    [[nodiscard]] int altezzaVista() const {
        return ui::controlloDi<pirn::print::AreaAnteprima>(f_, QStringLiteral("Picture1"))
            ->viewport()
            ->height();
    }
    void adattaLarghezza() { pulsante("fitWidth"); }
    void riduci() { pulsante("zoomOut"); }

private:
    void pulsante(const char* nome) { f_.findChild<QToolButton*>(QString::fromLatin1(nome))->click(); }
    print::Form4& f_;
};

} // namespace pirn::window
