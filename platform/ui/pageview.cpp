#include "platform/ui/pageview.h"

#include <QHBoxLayout>
#include <QKeySequence>
#include <QPainter>
#include <QScrollBar>
#include <QShortcut>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace ui {

namespace {
constexpr int kMargin = 8;     // grey round the sheet
constexpr double kStep = 1.25; // one zoom step
constexpr double kMinZoom = 0.05;
constexpr double kMaxZoom = 4.0; // beyond the image's own pixels nothing more can be read
} // namespace

// The sheet: the page image scaled to the widget's size.
class PageView::Sheet : public QWidget {
public:
    explicit Sheet(PageView* view) : QWidget(view), view_(view) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        const QImage& img = view_->page();
        if (!img.isNull()) {
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawImage(rect(), img);
        }
        p.setPen(QColor(128, 128, 128));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }

private:
    PageView* view_;
};

PageView::PageView(QWidget* parent) : QScrollArea(parent), sheet_(new Sheet(this)) {
    setObjectName(QStringLiteral("PageView"));
    setAlignment(Qt::AlignCenter);
    setBackgroundRole(QPalette::Dark);
    setWidgetResizable(false);
    setWidget(sheet_);
    setFocusPolicy(Qt::StrongFocus);
}

void PageView::setPage(const QImage& page) {
    page_ = page;
    pageChanged();
}

void PageView::pageChanged() {
    apply();
    sheet_->update();
}

QSize PageView::shownSize() const {
    return sheet_->size();
}

void PageView::fitPage() {
    fit_ = Fit::Page;
    apply();
}

void PageView::fitWidth() {
    fit_ = Fit::Width;
    apply();
}

void PageView::zoomIn() {
    fit_ = Fit::Free;
    setZoom(zoom_ * kStep);
}

void PageView::zoomOut() {
    fit_ = Fit::Free;
    setZoom(zoom_ / kStep);
}

QSize PageView::sizeHint() const {
    constexpr double kReadableHeight = 1123;
    const QSizeF page = page_.isNull() ? QSizeF(210, 297) : QSizeF(page_.size());
    const double width = kReadableHeight * page.width() / page.height();
    const int edge = 2 * (kMargin + frameWidth());
    return {static_cast<int>(std::lround(width)) + edge,
            static_cast<int>(std::lround(kReadableHeight)) + edge};
}

void PageView::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    if (fit_ != Fit::Free)
        apply();
}

void PageView::apply() {
    if (page_.isNull())
        return;
    const QSize room = maximumViewportSize() - QSize(2 * kMargin, 2 * kMargin);
    const double w = page_.width(), h = page_.height();
    switch (fit_) {
    case Fit::Page:
        setZoom(std::min(room.width() / w, room.height() / h));
        break;
    case Fit::Width: {
        // The page is taller than wide: leave room for the vertical scroll bar.
        const int bar = verticalScrollBar()->sizeHint().width();
        setZoom((room.width() - bar) / w);
        break;
    }
    case Fit::Free:
        setZoom(zoom_);
        break;
    }
}

void PageView::setZoom(double zoom) {
    zoom_ = std::clamp(zoom, kMinZoom, kMaxZoom);
    if (page_.isNull())
        return;
    sheet_->resize(std::max(1, static_cast<int>(std::lround(page_.width() * zoom_))),
                   std::max(1, static_cast<int>(std::lround(page_.height() * zoom_))));
    sheet_->update();
}

QWidget* PageView::makeControls(QWidget* window) {
    auto* row = new QWidget(window);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(kMargin, 2, kMargin, 2);
    layout->setSpacing(4);
    struct Command {
        const char* name;
        QString text;
        QList<QKeySequence> keys;
        void (PageView::*run)();
    };
    const Command commands[] = {
        {"zoomOut",
         QStringLiteral("\u2212"),
         {QKeySequence(Qt::CTRL | Qt::Key_Minus), QKeySequence(Qt::Key_Minus)},
         &PageView::zoomOut},
        {"zoomIn",
         QStringLiteral("+"),
         {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal),
          QKeySequence(Qt::Key_Plus)},
         &PageView::zoomIn},
        {"fitPage", QStringLiteral("\u25AF"), {QKeySequence(Qt::CTRL | Qt::Key_0)}, &PageView::fitPage},
        {"fitWidth", QStringLiteral("\u2194"), {QKeySequence(Qt::CTRL | Qt::Key_2)}, &PageView::fitWidth},
    };
    for (const Command& c : commands) {
        auto* b = new QToolButton(row);
        b->setObjectName(QString::fromLatin1(c.name));
        b->setText(c.text);
        b->setToolTip(c.keys.front().toString(QKeySequence::NativeText));
        b->setMinimumWidth(32);
        b->setFocusPolicy(Qt::NoFocus);
        const auto run = c.run;
        connect(b, &QToolButton::clicked, this, [this, run] { (this->*run)(); });
        for (const QKeySequence& k : c.keys) {
            auto* s = new QShortcut(k, window);
            connect(s, &QShortcut::activated, this, [this, run] { (this->*run)(); });
        }
        layout->addWidget(b);
    }
    layout->addStretch(1);
    return row;
}

} // namespace ui
