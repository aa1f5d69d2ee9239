#include "pirn/window/controlli_geometria.h"

#include "common/module4.h"
#include "pirn/window/disegni_geometria.h"
#include "platform/ui/twips.h"

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace pirn::window {

void PreparaDialogo(QDialog* d, const char* nome, const QString& titolo, bool chiusura, int w, int h) {
    d->setObjectName(QString::fromLatin1(nome));
    d->setWindowTitle(titolo);
    Qt::WindowFlags f = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (chiusura)
        f |= Qt::WindowCloseButtonHint;
    d->setWindowFlags(f);
    d->setStyleSheet(QStringLiteral("QDialog { background: #F0F0F0; }"));
    d->setFixedSize(ui::twipsToPixels(w), ui::twipsToPixels(h));
}

QLabel* EtichettaGeometria(QWidget* parent, const QString& testo, int x, int y, int w, int h) {
    auto* l = new QLabel(testo, parent);
    l->setFont(QFont(QStringLiteral("Verdana"), 8, QFont::Bold));
    l->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(QLatin1String(kBluScuro)));
    ui::placeTwips(l, x, y, w, h);
    return l;
}

QLabel* TitoloVista(QWidget* parent, const QString& testo, int x, int y, int w, int h) {
    auto* l = new QLabel(testo, parent);
    l->setFont(QFont(QStringLiteral("Verdana"), 8, QFont::Bold));
    l->setAlignment(Qt::AlignCenter);
    l->setStyleSheet(QStringLiteral("color: white; background: %1;").arg(QLatin1String(kBluScuro)));
    ui::placeTwips(l, x, y, w, h);
    return l;
}

QLineEdit* CasellaGeometria(QWidget* parent, const QString& testo, int x, int y, int w, int h) {
    auto* t = new QLineEdit(testo, parent);
    // Letters are refused where the user sees it; signs and both separators pass to the box's check.
    NumericKeyFilter::install(t, NumericKeyFilter::Tipo::Numerico, true);
    t->setFont(QFont(QStringLiteral("Arial"), 8));
    t->setAlignment(Qt::AlignCenter);
    t->setStyleSheet(QStringLiteral("color: %1;").arg(QLatin1String(kBluScuro)));
    ui::placeTwips(t, x, y, w, h);
    return t;
}

QGroupBox* Cornice(QWidget* parent, const QString& testo, int x, int y, int w, int h) {
    auto* g = new QGroupBox(testo, parent);
    QFont f(QStringLiteral("Verdana"), 8);
    f.setItalic(true);
    g->setFont(f);
    g->setStyleSheet(QStringLiteral("QGroupBox { color: %1; }").arg(QLatin1String(kBluScuro)));
    ui::placeTwips(g, x, y, w, h);
    return g;
}

QPushButton* Pulsante(QWidget* parent, const QString& testo, int x, int y, int w, int h) {
    auto* b = new QPushButton(testo, parent);
    b->setFont(QFont(QStringLiteral("Verdana"), 8));
    ui::placeTwips(b, x, y, w, h);
    return b;
}

ui::Canvas* PicturaGeometria(QWidget* parent, int x, int y, int w, int h) {
    auto* c = new ui::Canvas(parent);
    c->setBackColor(Qt::white);
    c->setScale(ScalaDisegno(w, h));
    ui::placeTwips(c, x, y, w, h);
    return c;
}

} // namespace pirn::window
