#include "platform/ui/tab_order.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QMainWindow>
#include <QWidget>

#include <algorithm>
#include <cstdlib>

namespace ui {

namespace {

// A control made of parts that hands its focus to one of them (a calendar, a spin box).
bool composto(const QWidget* w) {
    const QWidget* proxy = w->focusProxy();
    return proxy && w->isAncestorOf(proxy);
}

// A control's own parts (a combo's edit box, a spin box's text, a calendar's grid) go with the control.
bool parteDiUnControllo(const QWidget* w, const QWidget* window) {
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p) || composto(p))
            return true;
    return false;
}

struct Posto {
    QWidget* w;
    QRect r; // in the window's coordinates
};

} // namespace

bool stessaRiga(const QRect& a, const QRect& b) {
    // Tops aligned, or middles aligned for controls of about one height (a label beside a box);
    // a tall list beside a column of boxes shares its row with the first of them only.
    const int meta = std::min(a.height(), b.height()) / 2;
    if (std::abs(a.top() - b.top()) < meta)
        return true;
    return std::abs(a.center().y() - b.center().y()) < meta &&
           std::max(a.height(), b.height()) <= 2 * std::min(a.height(), b.height());
}

namespace {

constexpr const char* kPerColonne = "ui.tabPerColonne";

bool fermata(const QWidget* w, const QWidget* window) {
    return w->window() == window && (w->focusPolicy() & Qt::TabFocus) && (!w->focusProxy() || composto(w)) &&
           !parteDiUnControllo(w, window);
}

bool contieneFermate(const QWidget* w, const QWidget* window) {
    const auto figli = w->findChildren<QWidget*>();
    return std::any_of(figli.begin(), figli.end(), [window](const QWidget* f) { return fermata(f, window); });
}

// The places sorted in rows, each row left to right.
std::vector<Posto> perRighe(std::vector<Posto> posti) {
    std::stable_sort(posti.begin(), posti.end(), [](const Posto& a, const Posto& b) {
        return a.r.top() != b.r.top() ? a.r.top() < b.r.top() : a.r.left() < b.r.left();
    });
    std::vector<Posto> ordine;
    std::vector<bool> preso(posti.size(), false);
    for (std::size_t i = 0; i < posti.size(); ++i) {
        if (preso[i])
            continue;
        std::vector<Posto> riga{posti[i]};
        preso[i] = true;
        for (std::size_t j = i + 1; j < posti.size() && posti[j].r.top() <= posti[i].r.bottom(); ++j)
            if (!preso[j] && stessaRiga(posti[i].r, posti[j].r)) {
                riga.push_back(posti[j]);
                preso[j] = true;
            }
        std::stable_sort(riga.begin(), riga.end(),
                         [](const Posto& a, const Posto& b) { return a.r.left() < b.r.left(); });
        ordine.insert(ordine.end(), riga.begin(), riga.end());
    }
    return ordine;
}

// The stops inside `contenitore`, column by column: its children that are stops or hold
// some are grouped where their spans across overlap; columns go left to right, each
// top to bottom, and a child holding stops is walked the same way.
void perColonne(QWidget* contenitore, QWidget* window, std::vector<QWidget*>& ordine) {
    std::vector<Posto> posti;
    for (QWidget* w : contenitore->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (fermata(w, window) || contieneFermate(w, window))
            posti.push_back({w, QRect(w->mapTo(window, QPoint(0, 0)), w->size())});
    std::vector<std::vector<Posto>> colonne;
    for (const Posto& p : posti) {
        std::vector<Posto> unita{p};
        for (auto c = colonne.begin(); c != colonne.end();) {
            const bool tocca = std::any_of(c->begin(), c->end(), [&p](const Posto& q) {
                return q.r.left() <= p.r.right() && p.r.left() <= q.r.right();
            });
            if (tocca) {
                unita.insert(unita.end(), c->begin(), c->end());
                c = colonne.erase(c);
            } else {
                ++c;
            }
        }
        colonne.push_back(std::move(unita));
    }
    auto sinistra = [](const std::vector<Posto>& c) {
        return std::min_element(c.begin(), c.end(),
                                [](const Posto& a, const Posto& b) { return a.r.left() < b.r.left(); })
            ->r.left();
    };
    std::stable_sort(colonne.begin(), colonne.end(),
                     [&](const auto& a, const auto& b) { return sinistra(a) < sinistra(b); });
    for (const auto& colonna : colonne)
        for (const Posto& p : perRighe(colonna)) {
            if (fermata(p.w, window))
                ordine.push_back(p.w);
            else
                perColonne(p.w, window, ordine);
        }
}

} // namespace

std::vector<QWidget*> ordineSchermo(QWidget* window) {
    if (window->property(kPerColonne).toBool()) {
        std::vector<QWidget*> ordine;
        perColonne(window, window, ordine);
        return ordine;
    }
    std::vector<Posto> posti;
    // A compound control takes its place whole: Qt moves its parts with it.
    for (QWidget* w : window->findChildren<QWidget*>())
        if (fermata(w, window))
            posti.push_back({w, QRect(w->mapTo(window, QPoint(0, 0)), w->size())});
    std::vector<QWidget*> ordine;
    for (const Posto& p : perRighe(std::move(posti)))
        ordine.push_back(p.w);
    return ordine;
}

void ordinaTab(QWidget* window) {
    const std::vector<QWidget*> ordine = ordineSchermo(window);
    for (std::size_t i = 1; i < ordine.size(); ++i)
        QWidget::setTabOrder(ordine[i - 1], ordine[i]);
}

void ordinaTabPerColonne(QWidget* window) {
    window->setProperty(kPerColonne, true);
    ordinaTab(window);
}

namespace {

// Dialogs and the other windows a program opens over its main window (many are plain
// widgets made windows); not the main windows, menus or pop-ups.
bool dialogo(const QWidget* w) {
    return w->isWindow() && (w->windowType() == Qt::Dialog || w->windowType() == Qt::Window) &&
           !qobject_cast<const QMainWindow*>(w);
}

class OrdineDialoghi : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (!o->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(o);
        if (e->type() == QEvent::Show && dialogo(w))
            ordinaTab(w);
        else if (e->type() == QEvent::KeyPress) {
            // Controls shown, hidden or moved while the dialog is open take their new places.
            const int k = static_cast<QKeyEvent*>(e)->key();
            if ((k == Qt::Key_Tab || k == Qt::Key_Backtab) && dialogo(w->window()))
                ordinaTab(w->window());
        }
        return false;
    }
};

} // namespace

void ordinaTabDeiDialoghi() {
    static OrdineDialoghi* filtro = nullptr;
    if (filtro || !qApp)
        return;
    filtro = new OrdineDialoghi(qApp);
    qApp->installEventFilter(filtro);
}

} // namespace ui
