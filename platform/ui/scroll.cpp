#include "platform/ui/scroll.h"

#include <QMainWindow>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>

namespace ui {

namespace {

// A plain scroll area asks for a few hundred pixels; this one asks for its
// content's design size, so the window still opens at the size it was laid out for.
class DesignSizeScrollArea : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    [[nodiscard]] QSize sizeHint() const override {
        const QWidget* content = widget();
        if (!content)
            return QScrollArea::sizeHint();
        const int frame = 2 * frameWidth();
        return content->sizeHint().expandedTo(content->minimumSize()) + QSize(frame, frame);
    }
};

} // namespace

QScrollArea* setScrolledCentralWidget(QMainWindow* window, QWidget* content) {
    auto* area = new DesignSizeScrollArea(window);
    area->setObjectName(QStringLiteral("scrollArea"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(content);
    window->setCentralWidget(area);
    return area;
}

QWidget* scrollPlacedControls(QWidget* window, QSize design) {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("scrollPage"));
    page->setMinimumSize(design);
    page->resize(design);
    const QObjectList children = window->children();
    for (QObject* child : children) {
        auto* w = qobject_cast<QWidget*>(child);
        if (!w || w->isWindow())
            continue;
        // A control hidden on purpose stays hidden; the others show with the page.
        const bool hidden = w->isHidden() && w->testAttribute(Qt::WA_WState_ExplicitShowHide);
        const QRect where = w->geometry();
        w->setParent(page);
        w->setGeometry(where);
        w->setVisible(!hidden);
    }
    auto* area = new DesignSizeScrollArea(window);
    area->setObjectName(QStringLiteral("scrollArea"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(page);
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(area);
    return page;
}

QSize openingSize(const QWidget* window, QSize available) {
    // Title bar and borders, which the window's own size leaves out.
    constexpr int kBordo = 8;
    constexpr int kTitolo = 32;
    const QSize libero(std::max(available.width() - 2 * kBordo, 1),
                       std::max(available.height() - kTitolo - kBordo, 1));
    QSize voluto = window->sizeHint().expandedTo(window->minimumSize());
    if (!voluto.isValid())
        voluto = window->size();
    return voluto.boundedTo(libero).expandedTo(window->minimumSize());
}

void openAtContentSize(QWidget* window) {
    const QScreen* schermo = window->screen();
    if (!schermo)
        return;
    window->resize(openingSize(window, schermo->availableGeometry().size()));
}

QSize grownSize(QWidget* window, QSize available) {
    // The window's layout keeps the size the scroll area asked for when it was laid out; the
    // area asks again from its content as it is now.
    for (auto* area : window->findChildren<QScrollArea*>(QStringLiteral("scrollArea")))
        if (area->window() == window)
            area->updateGeometry();
    return window->size().expandedTo(openingSize(window, available));
}

void growToContent(QWidget* window) {
    const QScreen* schermo = window->screen();
    if (!schermo || !window->isVisible())
        return;
    const QSize voluto = grownSize(window, schermo->availableGeometry().size());
    if (voluto != window->size())
        window->resize(voluto);
}

} // namespace ui
