#pragma once
// Form12: the print preview window. One picture box, Picture1, that keeps the
// page drawn on it as its image; the preview command draws and shows it. The
// page is drawn finer than the screen, so it can be zoomed and read.

#include "platform/ui/pageview.h"

#include <QImage>
#include <QSizeF>
#include <QWidget>

namespace vorn::window {

class Form12 : public QWidget {
public:
    // A window of its owner (it closes with it), unloaded when closed.
    explicit Form12(QWidget* owner);

    // The picture box's usable size, inches.
    [[nodiscard]] static QSizeF paginaPollici();
    // Pixels per inch of the picture box's image.
    [[nodiscard]] double paginaDpi() const;
    // Cls: a white picture box of its own size.
    [[nodiscard]] QImage nuovaPagina() const;
    // Keeps `pagina` as the picture box's image.
    void mostraPagina(const QImage& pagina);
    [[nodiscard]] QImage pagina() const { return foglio_->page(); }

protected:
    // Esc closes the preview, as it does a dialog.
    void keyPressEvent(QKeyEvent* event) override;

private:
    ui::PageView* foglio_ = nullptr; // Picture1
};

} // namespace vorn::window
