#include "common/modulesstabcolor.h"

#include "platform/ui/colors.h"

#include <QEvent>
#include <QTabBar>
#include <QTabWidget>

namespace ModuleSSTabColor {

namespace {

constexpr const char* kStyle = "MyStyle";
constexpr const char* kColor = "MySolidColor";
constexpr const char* kHooked = "Hooked";

// Puts the stored colour where the widget's button face would show: the pane
// and pages (Window), the tabs (Button), and what is drawn on the pages
// without a background of its own (labels, frames, option and check boxes).
void applica(QTabWidget* tab) {
    const QVariant stored = tab->property(kColor);
    if (!stored.isValid() || tab->property(kStyle).toInt() != 0)
        return;
    const QColor colore = ui::colorFromBgr(stored.toUInt());
    QPalette palette = tab->palette();
    palette.setColor(QPalette::Window, colore);
    tab->setPalette(palette);
    tab->setAutoFillBackground(true);
    // The tabs only: buttons on the pages keep their own face.
    QPalette barPalette = tab->tabBar()->palette();
    barPalette.setColor(QPalette::Window, colore);
    barPalette.setColor(QPalette::Button, colore);
    tab->tabBar()->setPalette(barPalette);
    for (int i = 0; i < tab->count(); ++i) {
        if (QWidget* page = tab->widget(i)) {
            QPalette pagePalette = page->palette();
            pagePalette.setColor(QPalette::Window, colore);
            page->setPalette(pagePalette);
            page->setAutoFillBackground(true);
        }
    }
}

// Reapplies the colour when it or the pages change.
class Gancio : public QObject {
public:
    explicit Gancio(QTabWidget* tab) : QObject(tab), tab_(tab) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == tab_ && (event->type() == QEvent::DynamicPropertyChange ||
                                event->type() == QEvent::ChildAdded || event->type() == QEvent::Show))
            applica(tab_);
        return false;
    }

private:
    QTabWidget* tab_;
};

} // namespace

void SetTabStyle(QTabWidget* tab, int stile) {
    tab->setProperty(kStyle, stile);
}

void SetTabSolidColor(QTabWidget* tab, std::uint32_t colore) {
    const std::uint32_t rgb =
        (colore & ui::kSystemColorFlag) ? ui::bgrFromColor(ui::colorFromVb(colore)) : colore;
    tab->setProperty(kColor, static_cast<uint>(rgb));
}

void HookTab(QTabWidget* tab) {
    if (tab->property(kHooked).toInt() != 0)
        return;
    tab->setProperty(kHooked, -1);
    tab->installEventFilter(new Gancio(tab));
    applica(tab);
}

void ColoraTab(QTabWidget* tab) {
    SetTabStyle(tab, 0);
    SetTabSolidColor(tab, 15527148);
    HookTab(tab);
}

} // namespace ModuleSSTabColor
