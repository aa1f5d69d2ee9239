#pragma once
// Checks shared by the windows' tests: a main window at a small and a large
// screen's size keeps everything reachable, its menus answer Alt+letter, and
// Tab moves through a dialog in screen order, or down its columns.

#include "platform/ui/mnemonics.h"
#include "platform/ui/scroll.h"
#include "platform/ui/tab_order.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QTabBar>
#include <QToolBar>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

namespace usability {

// Every visible menu and item, submenus included, has a mnemonic unique in its menu.
inline void expectMnemonics(const QWidget* menu, const QString& path = {}) {
    QSet<QChar> used;
    for (const QAction* a : menu->actions()) {
        if (a->isSeparator() || !a->isVisible() || a->text().isEmpty())
            continue;
        const QString where = path + u'/' + a->text();
        const QChar key = ui::mnemonicOf(a->text());
        EXPECT_FALSE(key.isNull()) << "no mnemonic: " << where.toStdString();
        EXPECT_FALSE(used.contains(key)) << "mnemonic taken twice: " << where.toStdString();
        used.insert(key);
        if (a->menu())
            expectMnemonics(a->menu(), where);
    }
}

// Saves the window's picture beside the other screenshots of the build.
inline void screenshot(QWidget* w, const QString& name) {
    const QString folder = qEnvironmentVariable("SUITE_BIN_DIR") + QStringLiteral("/../screenshots");
    QDir().mkpath(folder);
    w->grab().save(QDir(folder).filePath(name));
}

// At `size` the window's scroll area shows scroll bars where its content is larger,
// and the content's far corner can be scrolled into view; a picture is kept.
inline void expectReachableAt(QWidget* window, QSize size, const QString& picture) {
    window->resize(size);
    window->show();
    QApplication::processEvents();
    auto* area = window->findChild<QScrollArea*>(QStringLiteral("scrollArea"));
    ASSERT_NE(area, nullptr) << "no scroll area";
    QWidget* content = area->widget();
    ASSERT_NE(content, nullptr);
    const QSize view = area->viewport()->size();
    if (content->minimumSizeHint().width() > view.width() || content->minimumWidth() > view.width()) {
        EXPECT_TRUE(area->horizontalScrollBar()->isVisible());
    }
    if (content->minimumSizeHint().height() > view.height() || content->minimumHeight() > view.height()) {
        EXPECT_TRUE(area->verticalScrollBar()->isVisible());
    }
    screenshot(window, picture);
    // Scrolled to the end, the content's far corner is in view: nothing is cut off.
    area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    QApplication::processEvents();
    const QPoint corner =
        content->mapTo(area->viewport(), QPoint(content->width() - 1, content->height() - 1));
    EXPECT_TRUE(area->viewport()->rect().contains(corner))
        << "corner " << corner.x() << "," << corner.y() << " outside " << view.width() << "x"
        << view.height();
    // The content is never narrower than the room it has.
    EXPECT_GE(content->width(), std::min(view.width(), content->maximumWidth()));
    area->horizontalScrollBar()->setValue(0);
    area->verticalScrollBar()->setValue(0);
}

// On a screen whose free area is `screen` the window opens at its opening size, and every
// control it shows lies inside its parent (a scroll area's page may run past the view: it
// scrolls) with its text whole; a picture is kept.
inline void expectControlsWhole(QWidget* window);

inline void expectOpensWholeOn(QWidget* window, QSize screen, const QString& picture) {
    SCOPED_TRACE(picture.toStdString());
    const QSize apre = ui::openingSize(window, screen);
    window->resize(apre);
    window->show();
    QApplication::processEvents();
    EXPECT_LE(window->width(), screen.width());
    EXPECT_LE(window->height(), screen.height());
    screenshot(window, picture);
    expectControlsWhole(window);
}

// Every control `window` shows lies inside its parent (a scroll area's page may run past the
// view: it scrolls), with its text whole, and no two controls side by side cover each other.
inline void expectControlsWhole(QWidget* window) {
    // A layout given less room than it needs lays its controls over each other.
    QList<QWidget*> tutti = window->findChildren<QWidget*>();
    tutti << window;
    for (QWidget* w : tutti)
        if (w->layout() && w->isVisibleTo(window) && w->window() == window) {
            const QSize minimo = w->layout()->minimumSize();
            EXPECT_GE(w->width() + 1, minimo.width())
                << w->metaObject()->className() << " " << w->objectName().toStdString() << " squeezed";
            EXPECT_GE(w->height() + 1, minimo.height())
                << w->metaObject()->className() << " " << w->objectName().toStdString() << " squeezed";
        }
    auto nome = [window](const QWidget* w) {
        const QPoint p = w->mapTo(window, QPoint(0, 0));
        return QStringLiteral("%1 %2 at %3,%4 (%5x%6)")
            .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName())
            .arg(p.x())
            .arg(p.y())
            .arg(w->width())
            .arg(w->height())
            .toStdString();
    };
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->isWindow() || w->window() != window || !w->isVisibleTo(window))
            continue;
        QWidget* p = w->parentWidget();
        // What a scroll area's view holds is scrolled into view; a control's own parts are its own business.
        const bool vista = p && p->parentWidget() && qobject_cast<QAbstractScrollArea*>(p->parentWidget()) &&
                           static_cast<QAbstractScrollArea*>(p->parentWidget())->viewport() == p;
        bool parte = false;
        for (const QWidget* q = p; q && q != window; q = q->parentWidget())
            if (qobject_cast<const QComboBox*>(q) || qobject_cast<const QAbstractSpinBox*>(q) ||
                qobject_cast<const QAbstractScrollArea*>(q) || qobject_cast<const QTabBar*>(q) ||
                qobject_cast<const QToolBar*>(q) || qobject_cast<const QCalendarWidget*>(q))
                parte = true;
        if (vista || parte || !p)
            continue;
        EXPECT_TRUE(p->rect().contains(w->geometry())) << nome(w) << " runs out of " << nome(p);
        if (const auto* l = qobject_cast<const QLabel*>(w);
            l && !l->text().isEmpty() && !l->wordWrap() && l->pixmap().isNull()) {
            EXPECT_GE(l->width() + 1, l->sizeHint().width())
                << nome(w) << " cuts \"" << l->text().toStdString() << "\"";
        }
        if (const auto* b = qobject_cast<const QAbstractButton*>(w); b && !b->text().isEmpty()) {
            const QString testo = QString(b->text()).remove(u'&');
            int largo = 0;
            for (const QString& riga : testo.split(u'\n'))
                largo = std::max(largo, b->fontMetrics().horizontalAdvance(riga));
            EXPECT_GE(b->width(), largo) << nome(w) << " cuts \"" << b->text().toStdString() << "\"";
        }
        // A control drawn over another: a caption over a view, a box under a caption.
        const auto foglia = [](const QWidget* c) {
            return qobject_cast<const QLabel*>(c) || qobject_cast<const QLineEdit*>(c) ||
                   qobject_cast<const QAbstractButton*>(c) || qobject_cast<const QComboBox*>(c) ||
                   qobject_cast<const QAbstractSpinBox*>(c);
        };
        if (!foglia(w))
            continue;
        for (QWidget* altro : p->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (altro != w && altro->isVisibleTo(window) && !altro->isWindow() &&
                (foglia(altro) || altro->children().isEmpty()) && !(foglia(altro) && altro < w) &&
                w->geometry().intersected(altro->geometry()).width() > 2 &&
                w->geometry().intersected(altro->geometry()).height() > 2)
                ADD_FAILURE() << nome(w) << " covers " << nome(altro);
    }
}

// The controls of `window` that Tab can stop at, and the ones Tab reaches pressed over and over
// from the first of them, in the order reached.
struct TabWalk {
    QList<QWidget*> fermate;
    QList<QWidget*> visti;
};

// Where a control stands in the window; a part that a compound control hands its focus to (a
// calendar's grid) stands at the control's place.
inline QRect tabPlace(QWidget* window, const QWidget* w) {
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (p->focusProxy() == w)
            w = p;
    return {w->mapTo(window, QPoint(0, 0)), w->size()};
}

inline TabWalk walkTab(QWidget* window) {
    window->show();
    QApplication::processEvents();
    window->activateWindow();
    QApplication::processEvents();
    auto parte = [window](const QWidget* w) {
        for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
            if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p))
                return true;
        return false;
    };
    // Tab stops at the chosen one of a group of radio buttons; the arrow keys move within the group.
    auto altraScelta = [](const QWidget* w) {
        const auto* r = qobject_cast<const QRadioButton*>(w);
        return r && r->autoExclusive() && !r->isChecked();
    };
    TabWalk walk;
    for (QWidget* w : window->findChildren<QWidget*>())
        if (!altraScelta(w) && w->window() == window && (w->focusPolicy() & Qt::TabFocus) &&
            !w->focusProxy() && !parte(w) && w->isVisibleTo(window) && w->isEnabled())
            walk.fermate << w;
    if (walk.fermate.size() < 2)
        return walk;
    walk.fermate.first()->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    walk.visti << QApplication::focusWidget();
    for (qsizetype n = 0; n < walk.fermate.size() + 1; ++n) {
        QWidget* f = QApplication::focusWidget();
        if (!f)
            break;
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QApplication::sendEvent(f, &tab);
        QApplication::processEvents();
        if (QApplication::focusWidget() == walk.visti.first() || QApplication::focusWidget() == f)
            break;
        walk.visti << QApplication::focusWidget();
    }
    for (QWidget* w : walk.fermate)
        EXPECT_TRUE(walk.visti.contains(w))
            << "Tab never reaches " << w->metaObject()->className() << " " << w->objectName().toStdString()
            << " at " << tabPlace(window, w).y() << "," << tabPlace(window, w).x();
    return walk;
}

// Tab pressed over and over reaches every control Tab can stop at, each once, and each one after
// the last in reading order (on the same row further right, or lower) but for the step round from
// the last to the first.
inline void expectTabInScreenOrder(QWidget* window, const QString& name) {
    SCOPED_TRACE(name.toStdString());
    const TabWalk walk = walkTab(window);
    const QList<QWidget*>& visti = walk.visti;
    // Round the whole ring: one step only goes back, from the last control to the first.
    int indietro = 0;
    for (qsizetype i = 0; i < visti.size(); ++i) {
        const QWidget* da = visti[i];
        const QWidget* a = visti[(i + 1) % visti.size()];
        if (!da || !a)
            continue;
        const QRect p = tabPlace(window, da), q = tabPlace(window, a);
        if (!(ui::stessaRiga(p, q) ? q.left() > p.left() : q.top() > p.top())) {
            ++indietro;
            EXPECT_LE(indietro, 1) << "Tab goes back from " << da->metaObject()->className() << " at "
                                   << p.y() << "," << p.x() << " to " << a->metaObject()->className()
                                   << " at " << q.y() << "," << q.x();
        }
    }
}

// For a window laid out in columns of fields: Tab reaches every control, runs down each column
// (boxes of one frame with the same left edge and width) from top to bottom without leaving it,
// and goes through each frame of the window before the next.
inline void expectTabDownColumns(QWidget* window, const QString& name) {
    SCOPED_TRACE(name.toStdString());
    const TabWalk walk = walkTab(window);
    const QList<QWidget*>& visti = walk.visti;
    auto insieme = [&](const QList<QWidget*>& gruppo, const QString& cosa) {
        QList<qsizetype> posti;
        for (QWidget* w : gruppo)
            posti << visti.indexOf(w);
        std::sort(posti.begin(), posti.end());
        EXPECT_EQ(posti.last() - posti.first() + 1, posti.size())
            << cosa.toStdString() << " at " << tabPlace(window, gruppo.first()).y() << ","
            << tabPlace(window, gruppo.first()).x() << " is left and come back to";
    };
    QMap<std::tuple<const QWidget*, int, int>, QList<QWidget*>> colonne;
    for (QWidget* w : walk.fermate) {
        const QRect r = tabPlace(window, w);
        colonne[{w->parentWidget(), r.left(), r.width()}] << w;
    }
    for (const QList<QWidget*>& colonna : colonne) {
        if (colonna.size() < 2)
            continue;
        insieme(colonna, QStringLiteral("column"));
        QList<QWidget*> ordinata = colonna;
        std::sort(ordinata.begin(), ordinata.end(),
                  [&](QWidget* a, QWidget* b) { return visti.indexOf(a) < visti.indexOf(b); });
        for (qsizetype i = 1; i < ordinata.size(); ++i)
            EXPECT_GT(tabPlace(window, ordinata[i]).top(), tabPlace(window, ordinata[i - 1]).top())
                << "Tab goes up a column at " << tabPlace(window, ordinata[i]).y() << ","
                << tabPlace(window, ordinata[i]).x();
    }
    for (QWidget* figlio : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        QList<QWidget*> dentro;
        for (QWidget* w : walk.fermate)
            if (figlio->isAncestorOf(w))
                dentro << w;
        if (dentro.size() >= 2)
            insieme(dentro, QStringLiteral("frame ") + figlio->objectName());
    }
}

} // namespace usability
