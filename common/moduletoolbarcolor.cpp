#include "common/moduletoolbarcolor.h"

#include <QEvent>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QToolBar>

namespace ModuleToolbarColor {

namespace {

// Paints the toolbar's background with the brush in place of the style's
// panel; the buttons are widgets of their own and paint over it.
class SfondoToolbar : public QObject {
public:
    SfondoToolbar(QWidget* toolbar, const QBrush& pennello)
        : QObject(toolbar), toolbar_(toolbar), pennello_(pennello) {
        setObjectName(QStringLiteral("SfondoToolbar"));
        toolbar->installEventFilter(this);
    }
    void setPennello(QBrush pennello) {
        pennello_ = std::move(pennello); // the previous brush is released here
        toolbar_->update();
    }
    [[nodiscard]] const QBrush& pennello() const { return pennello_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != toolbar_ || event->type() != QEvent::Paint)
            return false;
        QPainter painter(toolbar_);
        painter.fillRect(toolbar_->rect(), pennello_);
        return true;
    }

private:
    QWidget* toolbar_;
    QBrush pennello_;
};

SfondoToolbar* sfondo(const QWidget* widget) {
    return widget->findChild<SfondoToolbar*>(QStringLiteral("SfondoToolbar"), Qt::FindDirectChildrenOnly);
}

} // namespace

void SetToolbarColor(QWidget* Oggetto, const QBrush& Pennello, int Modo) {
    if (Oggetto == nullptr)
        return;
    QWidget* bersaglio = nullptr;
    if (Modo == 1)
        bersaglio = Oggetto;
    else if (Modo == 2)
        bersaglio = Oggetto->findChild<QToolBar*>();
    if (bersaglio == nullptr)
        return;
    if (auto* esistente = sfondo(bersaglio))
        esistente->setPennello(Pennello);
    else
        new SfondoToolbar(bersaglio, Pennello);
}

void SetMenuBarBrush(QMenuBar* menu, const QBrush& Pennello) {
    if (menu == nullptr)
        return;
    // Only the bar: its drop-down menus are windows of their own and do not
    // take the bar's palette.
    QPalette palette = menu->palette();
    palette.setBrush(QPalette::Window, Pennello);
    palette.setBrush(QPalette::Button, Pennello);
    menu->setPalette(palette);
    menu->setAutoFillBackground(true);
    menu->update();
}

QBrush PennelloDaImmagine(const QPixmap& immagine) {
    // No picture: no brush, so the toolbar is left empty rather than black.
    return immagine.isNull() ? QBrush() : QBrush(immagine);
}

QBrush PennelloCorrente(const QWidget* widget) {
    if (auto* s = sfondo(widget))
        return s->pennello();
    return widget->palette().brush(QPalette::Window);
}

} // namespace ModuleToolbarColor
