#pragma once
// Form12: the print preview window. One picture box, Picture1, that keeps the
// page drawn on it as its image; the preview command draws and shows it.

#include <QImage>
#include <QLabel>
#include <QSizeF>
#include <QWidget>

namespace vorn::window {

class Form12 : public QWidget {
public:
    // A window of its owner (it closes with it), unloaded when closed.
    explicit Form12(QWidget* owner);

    // The picture box's usable size, inches.
    [[nodiscard]] static QSizeF Picture1Pollici();
    // Pixels per inch of the picture box's image.
    [[nodiscard]] double Picture1Dpi() const;
    // Cls: a white picture box of its own size.
    [[nodiscard]] QImage nuovaPagina() const;
    // Keeps `pagina` as the picture box's image.
    void mostraPagina(const QImage& pagina);
    [[nodiscard]] QImage pagina() const { return pagina_; }

    QLabel* Picture1 = nullptr;

private:
    QImage pagina_;
};

} // namespace vorn::window
