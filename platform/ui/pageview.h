#pragma once
// A print preview's page: drawn once at a high resolution, shown at a zoom that
// follows the window (whole page, page width) or is chosen with zoom in and out.

#include <QImage>
#include <QScrollArea>

class QToolButton;

namespace ui {

class PageView : public QScrollArea {
public:
    enum class Fit { Page, Width, Free };

    explicit PageView(QWidget* parent = nullptr);

    // The page image, drawn into directly; pageChanged() shows what was drawn.
    [[nodiscard]] QImage& page() { return page_; }
    [[nodiscard]] const QImage& page() const { return page_; }
    void setPage(const QImage& page);
    void pageChanged();

    // Screen pixels per pixel of the page image.
    [[nodiscard]] double zoom() const { return zoom_; }
    [[nodiscard]] Fit fit() const { return fit_; }
    // The size the page is shown at now.
    [[nodiscard]] QSize shownSize() const;

    void fitPage();
    void fitWidth();
    void zoomIn();
    void zoomOut();

    // A row of the four buttons, for the window to place above the view; the keys
    // (Ctrl++ / Ctrl+=, Ctrl+-, Ctrl+0 whole page, Ctrl+2 page width, and + and -)
    // work anywhere in `window`.
    QWidget* makeControls(QWidget* window);

    // The page whole at a readable size: as tall as an A4 sheet at the screen's 96 dpi (1123
    // pixels), in the page's proportions, with the grey round it. A window that opens at its
    // content's size (ui::openingSize) gets that much of the screen, or all it has.
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void apply();
    void setZoom(double zoom);

    class Sheet;
    Sheet* sheet_ = nullptr;
    QImage page_;
    Fit fit_ = Fit::Page;
    double zoom_ = 1;
};

} // namespace ui
