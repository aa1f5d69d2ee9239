// Work left until a window is painted runs once, after the paint, and not at
// all for a window that goes before it is shown.

#include "platform/ui/prima_pittura.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPainter>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A window covered by its label: the label is painted, the window itself is not.
class Finestra : public QMainWindow {
public:
    Finestra() {
        setCentralWidget(new Etichetta(&dipinta));
        resize(200, 100);
    }
    bool dipinta = false;

private:
    class Etichetta : public QLabel {
    public:
        explicit Etichetta(bool* dipinta) : QLabel(QStringLiteral("testo")), dipinta_(dipinta) {
            setAutoFillBackground(true);
        }

    protected:
        void paintEvent(QPaintEvent* e) override {
            QLabel::paintEvent(e);
            *dipinta_ = true;
        }

    private:
        bool* dipinta_;
    };
};

} // namespace

TEST(PrimaPittura, RunsOnceAfterTheWindowIsPainted) {
    Finestra w;
    int volte = 0;
    bool dopo = false;
    ui::dopoLaPrimaPittura(&w, [&] {
        ++volte;
        dopo = w.dipinta;
    });
    QApplication::processEvents();
    EXPECT_EQ(volte, 0); // not shown yet
    w.show();
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    EXPECT_EQ(volte, 1);
    EXPECT_TRUE(dopo);
    w.update();
    w.centralWidget()->repaint();
    QApplication::processEvents();
    EXPECT_EQ(volte, 1);
}

TEST(PrimaPittura, AnotherWindowsPaintIsNotItsOwn) {
    Finestra w;
    Finestra altra;
    int volte = 0;
    ui::dopoLaPrimaPittura(&w, [&] { ++volte; });
    altra.show();
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(volte, 0);
}

TEST(PrimaPittura, NothingRunsForAWindowGoneFirst) {
    int volte = 0;
    {
        auto w = std::make_unique<Finestra>();
        ui::dopoLaPrimaPittura(w.get(), [&] { ++volte; });
        w->show();
        w.reset(); // before the event loop paints it
    }
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(volte, 0);
}
