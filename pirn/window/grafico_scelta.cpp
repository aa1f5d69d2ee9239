#include "pirn/window/grafico_scelta.h"

#include "pirn/window/scelta_elementi.h"
#include "platform/ui/canvas.h"
#include "platform/ui/numbers.h"

#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>

#include <algorithm>

namespace pirn::window {

void DisegnaGraficoScelta(ui::Canvas* Picture1, QLabel* massimo, QLabel* minimo,
                          const std::array<float, engine::kBande>& SpettroGrafico) {
    const GraficoScelta g = CalcolaGraficoScelta(SpettroGrafico);
    massimo->setText(ui::formatNumber(g.massimo, "###,#0"));
    minimo->setText(ui::formatNumber(g.minimo, "###,#0"));
    Picture1->setScale(ui::UserScale{0, 90, 20, -90});
    Picture1->setDrawing([g](ui::CanvasPainter& c) {
        for (int x : {1, 4, 7, 10, 13, 16, 19})
            c.line(x, 0, x, 100, QColor(0xE0, 0xE0, 0xE0));
        for (int y : {10, 45, 80})
            c.line(0, y, 20, y, QColor(0xE9, 0xE9, 0xE9));
        const QColor viola(0xA9, 0x03, 0x84);
        for (std::size_t i = 1; i < g.punti.size(); ++i)
            c.line(g.punti[i - 1].first, g.punti[i - 1].second, g.punti[i].first, g.punti[i].second, viola);
        c.setDrawWidth(3);
        for (const auto& [banda, y] : g.punti)
            c.pset(banda, y, viola);
        c.setDrawWidth(1);
    });
}

void mostraTestiInteri(QTreeWidget* albero) {
    albero->setHeaderHidden(true);
    albero->setIndentation(14);
    albero->setTextElideMode(Qt::ElideNone);
    albero->setWordWrap(true);
    albero->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    albero->header()->setStretchLastSection(true);
}

namespace {

void adattaVoce(QTreeWidget* albero, QTreeWidgetItem* voce) {
    int livello = 1;
    for (QTreeWidgetItem* p = voce->parent(); p; p = p->parent())
        ++livello;
    const int larghezza = albero->width() - 2 * albero->frameWidth() - livello * albero->indentation() - 8;
    const QFontMetrics fm(voce->font(0));
    const QRect r =
        fm.boundingRect(QRect(0, 0, std::max(larghezza, 20), 10000), Qt::TextWordWrap, voce->text(0));
    voce->setSizeHint(0, QSize(larghezza, r.height() + 4));
    for (int i = 0; i < voce->childCount(); ++i)
        adattaVoce(albero, voce->child(i));
}

} // namespace

void adattaAlbero(QTreeWidget* albero) {
    for (int i = 0; i < albero->topLevelItemCount(); ++i)
        adattaVoce(albero, albero->topLevelItem(i));
}

} // namespace pirn::window
