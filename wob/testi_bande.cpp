#include "wob/testi_bande.h"

#include <QEvent>
#include <QHash>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>

namespace wob {

TestiBande::TestiBande(Qt::Alignment allineamento, QWidget* parent)
    : QWidget(parent), allineamento_(allineamento) {}

void TestiBande::setRiga(int banda, QWidget* casella) {
    righe_.at(static_cast<std::size_t>(banda)) = casella;
}

void TestiBande::setTesto(int banda, const QString& testo) {
    QString& t = testi_.at(static_cast<std::size_t>(banda));
    if (t == testo)
        return;
    t = testo;
    if (QWidget* casella = righe_.at(static_cast<std::size_t>(banda)); descriveRighe_ && casella)
        casella->setAccessibleDescription(testo);
    misura_.reset();
    updateGeometry();
    update(cella(banda));
}

void TestiBande::setColore(int banda, std::optional<QColor> colore) {
    auto& c = colori_.at(static_cast<std::size_t>(banda));
    if (c == colore)
        return;
    c = colore;
    update(cella(banda));
}

QColor TestiBande::colore(int banda) const {
    return colori_.at(static_cast<std::size_t>(banda)).value_or(palette().color(QPalette::WindowText));
}

QRect TestiBande::cella(int banda) const {
    // The row's height is its box's: the cell a label beside the box would fill.
    const QWidget* casella = righe_.at(static_cast<std::size_t>(banda));
    if (!casella)
        return {};
    return {0, casella->y() - y(), width(), casella->height()};
}

QSize TestiBande::sizeHint() const {
    // As wide as the widest text, as a label holding it asks; the rows' height is the boxes'.
    if (!misura_) {
        // The columns show the same frequencies in the same font: each is measured once
        // for a font, screen resolution and alignment.
        static QHash<QString, int> larghezze;
        const QString carattere = font().key() + u' ' + QString::number(logicalDpiY()) + u' ' +
                                  QString::number(static_cast<int>(allineamento_)) + u'\n';
        int largo = 0;
        const QFontMetrics fm = fontMetrics();
        for (const QString& t : testi_) {
            if (t.isEmpty())
                continue;
            auto l = larghezze.constFind(carattere + t);
            if (l == larghezze.cend())
                l = larghezze.insert(
                    carattere + t,
                    fm.boundingRect(0, 0, 2000, 2000, static_cast<int>(allineamento_) | Qt::TextExpandTabs, t)
                        .width());
            largo = std::max(largo, *l);
        }
        misura_ = QSize(largo, 0);
    }
    return misura_->expandedTo(minimumSize());
}

void TestiBande::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    // The palette and the flags a label hands the style for its plain text.
    QStyleOption opzione;
    opzione.initFrom(this);
    QPalette tavolozza = opzione.palette;
    const QColor normale = tavolozza.color(QPalette::WindowText);
    const int bandiere =
        static_cast<int>(QStyle::visualAlignment(layoutDirection(), allineamento_)) | Qt::TextExpandTabs;
    for (int b = 0; b < kBande; ++b) {
        const QString& t = testi_.at(static_cast<std::size_t>(b));
        const QRect r = cella(b);
        if (t.isEmpty() || !r.intersects(e->rect()))
            continue;
        tavolozza.setColor(QPalette::WindowText, colori_.at(static_cast<std::size_t>(b)).value_or(normale));
        style()->drawItemText(&p, r, bandiere, tavolozza, isEnabled(), t, QPalette::WindowText);
    }
}

void TestiBande::changeEvent(QEvent* e) {
    if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange)
        misura_.reset();
    QWidget::changeEvent(e);
}

} // namespace wob
