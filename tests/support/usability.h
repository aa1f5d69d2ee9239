#pragma once
// Checks shared by the windows' tests: a main window at a small and a large
// screen's size keeps everything reachable, and its menus answer Alt+letter.

#include "platform/ui/mnemonics.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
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

} // namespace usability
