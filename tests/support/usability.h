#pragma once
// Checks shared by the windows' tests: a main window at a small and a large
// screen's size keeps everything reachable, its menus answer Alt+letter, and
// Tab moves through a dialog in screen order.

#include "platform/ui/mnemonics.h"
#include "platform/ui/tab_order.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QWidget>

#include <gtest/gtest.h>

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

// Tab pressed over and over reaches every control Tab can stop at, each once, and each one after
// the last in reading order (on the same row further right, or lower) but for the step round from
// the last to the first.
inline void expectTabInScreenOrder(QWidget* window, const QString& name) {
    SCOPED_TRACE(name.toStdString());
    window->show();
    QApplication::processEvents();
    window->activateWindow();
    QApplication::processEvents();
    // A part that a compound control hands its focus to (a calendar's grid) stands at the control's place.
    auto posto = [window](const QWidget* w) {
        for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
            if (p->focusProxy() == w)
                w = p;
        return QRect(w->mapTo(window, QPoint(0, 0)), w->size());
    };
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
    QList<QWidget*> fermate;
    for (QWidget* w : window->findChildren<QWidget*>())
        if (!altraScelta(w) && w->window() == window && (w->focusPolicy() & Qt::TabFocus) &&
            !w->focusProxy() && !parte(w) && w->isVisibleTo(window) && w->isEnabled())
            fermate << w;
    if (fermate.size() < 2)
        return;
    fermate.first()->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    QList<QWidget*> visti{QApplication::focusWidget()};
    for (qsizetype n = 0; n < fermate.size() + 1; ++n) {
        QWidget* f = QApplication::focusWidget();
        if (!f)
            break;
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QApplication::sendEvent(f, &tab);
        QApplication::processEvents();
        if (QApplication::focusWidget() == visti.first() || QApplication::focusWidget() == f)
            break;
        visti << QApplication::focusWidget();
    }
    for (QWidget* w : fermate)
        EXPECT_TRUE(visti.contains(w))
            << "Tab never reaches " << w->metaObject()->className() << " " << w->objectName().toStdString()
            << " at " << posto(w).y() << "," << posto(w).x();
    // Round the whole ring: one step only goes back, from the last control to the first.
    int indietro = 0;
    for (qsizetype i = 0; i < visti.size(); ++i) {
        const QWidget* da = visti[i];
        const QWidget* a = visti[(i + 1) % visti.size()];
        if (!da || !a)
            continue;
        const QRect p = posto(da), q = posto(a);
        if (!(ui::stessaRiga(p, q) ? q.left() > p.left() : q.top() > p.top())) {
            ++indietro;
            EXPECT_LE(indietro, 1) << "Tab goes back from " << da->metaObject()->className() << " at "
                                   << p.y() << "," << p.x() << " to " << a->metaObject()->className()
                                   << " at " << q.y() << "," << q.x();
        }
    }
}

} // namespace usability
