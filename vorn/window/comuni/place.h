#pragma once
// Controls are laid out at their design geometry, given in twips.

#include "platform/ui/legacycombo.h"
#include "platform/ui/twips.h"

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QString>

namespace vorn::window {

// Moves and sizes `w` (each of the four values converted on its own) and hands it back,
// so that a control is made and placed in one line.
template <typename W> W* place(W* w, int left, int top, int width, int height) {
    w->setGeometry(ui::twipsToPixels(left), ui::twipsToPixels(top), ui::twipsToPixels(width),
                   ui::twipsToPixels(height));
    return w;
}

// The controls the main window's pages are made of, each made and placed in one call.
namespace costruisci {

// A caption in the window's navy. The colour goes through the palette: a style sheet
// on each of the many captions would be parsed and applied one by one at start.
inline QLabel* label(QWidget* parent, const QString& text, int l, int t, int w, int h = 255) {
    auto* lb = place(new QLabel(text, parent), l, t, w, h);
    QPalette p = lb->palette();
    p.setColor(QPalette::WindowText, QColor(22, 37, 75));
    lb->setPalette(p);
    return lb;
}

inline QLineEdit* box(QWidget* parent, const QString& text, int l, int t, int w, int h = 315) {
    return place(new QLineEdit(text, parent), l, t, w, h);
}

inline QLineEdit* box(QWidget* parent, int l, int t, int w, int h = 315) {
    return box(parent, QString(), l, t, w, h);
}

inline ui::LegacyCombo* combo(QWidget* parent, int l, int t, int w, int h = 315) {
    return place(new ui::LegacyCombo(parent), l, t, w, h);
}

// The "..." button beside a material row.
inline QPushButton* dots(QWidget* parent, int l, int t) {
    return place(new QPushButton(QStringLiteral("..."), parent), l, t, 375, 315);
}

// A heading: white bold on navy, over a frame of the main window.
inline QLabel* intestazione(QWidget* parent, const QString& text, int l, int t, int w, int h = 255) {
    auto* lb = place(new QLabel(text, parent), l, t, w, h);
    QPalette p = lb->palette();
    p.setColor(QPalette::WindowText, Qt::white);
    p.setColor(QPalette::Window, QColor(22, 37, 75));
    lb->setPalette(p);
    lb->setAutoFillBackground(true);
    QFont grassetto = lb->font();
    grassetto.setBold(true);
    lb->setFont(grassetto);
    return lb;
}

} // namespace costruisci

} // namespace vorn::window
