// The calculation menu as built from its table: the tree, the captions, and
// every item running its own type handler.

#include "fixture.h"
#include "vorn/rules/catalogue.h"

#include <QMenu>

#include "platform/ui/mnemonics.h"

#include <gtest/gtest.h>

using namespace vorn::window;
namespace kinds = vorn::kinds;

namespace {

class CalculationMenu : public fixture::LoadedForm1 {
protected:
    // A menu as text: names in order, "-" for a separator, a submenu's items in
    // braces, "!hidden" after an item no one sees.
    QString outline(const QMenu* m) const {
        QStringList parts;
        for (const QAction* a : m->actions()) {
            if (a->isSeparator()) {
                parts << QStringLiteral("-");
                continue;
            }
            QString name = QStringLiteral("?");
            for (const auto& [n, action] : form->menu)
                if (action == a)
                    name = n;
            if (a->menu())
                parts << name + u'{' + outline(a->menu()) + u'}';
            else
                parts << name + (a->isVisible() ? QString() : QStringLiteral("!hidden"));
        }
        return parts.join(u' ');
    }
};

} // namespace

TEST_F(CalculationMenu, BuiltMenusMatchTheTable) {
    Form1& f = *form;
    auto items = [](const char* name, std::initializer_list<int> indexes) {
        QStringList l;
        for (int i : indexes)
            l << (i < 0 ? QStringLiteral("-") : QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i));
        return l.join(u' ');
    };
    const QString expected =
        QStringLiteral("tipo_di_calcolo{tipo_calcolo_potere_fonoisolante{cal_parete_singola{") +
        items("TIPO_PARETE_SINGOLA", {0, -1, 2, 3, 4, -1, 6, -1}) +
        QStringLiteral(" TIPO_PARETE_SINGOLA(8)!hidden ") +
        items("TIPO_PARETE_SINGOLA", {-1, 10, 11, 12, 13, -1, 15, -1, 17}) +
        QStringLiteral("} cal_parete_doppia{") + items("TIPO_PARETE_DOPPIA", {0, -1, 2, 3, 4}) +
        QStringLiteral(" TIPO_PARETE_DOPPIA2!hidden - ParDoppiaSEA{") + items("TIPO_PARETE_SEA", {0, 1}) +
        QStringLiteral("} TIPO_DOPPIO_CARTONGESSO{") + items("TIPO_PARETE_DOPPIA_CARTONGESSO", {0, 1}) +
        QStringLiteral("} TIPO_DOPPIO_CARTONGESSO_2{") + items("TIPO_DOPPIO_CARTONGESSO_SPERIM", {0, 1, 2}) +
        QStringLiteral("} PARETE_DOPPIA_LEGGERA{") + items("TIPO_PARETE_DOPPIA_LEGGERA_LLPI", {0, 1, 2, 3}) +
        QStringLiteral("} - TIPO_SOLAIO_DOPPIO} mnuCalcoloControplaccaggi{") +
        items("mnuCalcoloControplaccaggiScelta", {0, 1, 2}) + QStringLiteral("} mnuCalcoloControsoffitto{") +
        items("mnuCalcoloControsoffittiScelta", {0, 1}) + QStringLiteral("} PARETE_SINGOLA_VETRATE{") +
        items("VETRATURE", {0, 1, 2, -1, 4, 5, 6, 7}) +
        QStringLiteral("} cal_facciata} tipo_calcolo_calpestio{cal_solaio ") +
        items("cal_solaio_new", {0, 1, 2, 3}) +
        QStringLiteral("}} - esegui_calcolo confronta_risultati tab_risultati");
    EXPECT_EQ(outline(f.menu.at(QStringLiteral("calcolo"))->menu()).toStdString(), expected.toStdString());

    // Each row's item stands in its submenu with the caption the table gives it.
    for (const auto& r : catalogo::righe()) {
        const QString name = catalogo::nomeMenu(r);
        ASSERT_TRUE(f.menu.contains(name)) << name.toStdString();
        const QAction* a = f.menu.at(name);
        const QMenu* parent = f.menu.at(QString::fromLatin1(r.submenu->name))->menu();
        EXPECT_TRUE(parent->actions().contains(a)) << name.toStdString();
        EXPECT_EQ(a->isVisible(), !r.hidden()) << name.toStdString();
        EXPECT_EQ(ui::plainCaption(a->text()).toStdString(), r.captionText(f.st.Messaggi).toStdString())
            << name.toStdString();
    }
    for (const catalogo::Submenu* s : catalogo::submenus())
        EXPECT_EQ(ui::plainCaption(f.menu.at(QString::fromLatin1(s->name))->text()), f.st.Messaggi(s->row))
            << s->name;
    EXPECT_EQ(ui::plainCaption(f.menu.at(QStringLiteral("TIPO_PARETE_DOPPIA2"))->text()),
              QStringLiteral("Calcestruzzo (IEN)"));
}

// Every item runs its handler: the keys and theory labels of its row, whichever
// row came before; a hidden item runs when the project reader enables it.
TEST_F(CalculationMenu, EveryItemRunsItsRow) {
    Form1& f = *form;
    for (const auto& r : catalogo::righe()) {
        const QString name = catalogo::nomeMenu(r);
        QAction* a = f.menu.at(name);
        const bool enabled = a->isEnabled();
        a->setEnabled(true);
        a->trigger();
        a->setEnabled(enabled);
        EXPECT_EQ(f.documentoElemento.tipo().sottotipo, kinds::chiave(r.SottotipoCalcolo))
            << name.toStdString();
        EXPECT_EQ(f.documentoElemento.tipo().calcolo, kinds::chiave(r.TipoCalcoloElemento))
            << name.toStdString();
        EXPECT_EQ(f.documentoElemento.tipo().struttura, kinds::chiave(r.TipoStruttura)) << name.toStdString();
        EXPECT_EQ(f.controllo<QLabel>(QStringLiteral("LabelTeoriaApplicata(1)"))->text(),
                  r.etichettaTeoria(f.st.Messaggi))
            << name.toStdString();
        EXPECT_EQ(f.controllo<QLabel>(QStringLiteral("LabelTeoriaApplicata(0)"))->text(),
                  r.etichettaTipo(f.st.Messaggi))
            << name.toStdString();
        EXPECT_TRUE(f.menu.at(QStringLiteral("esegui_calcolo"))->isEnabled()) << name.toStdString();
    }
    // A structure-kind button pressed on a row of another kind runs the row the table gives it.
    for (int button : {17, 18, 19, 20, 21, 22}) {
        f.VETRATURE_Click(button == 17 ? 4 : 0); // a row of another button
        f.barra()[button]->trigger();
        const auto* r = catalogo::rigaDelPulsante(button);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(f.documentoElemento.tipo().sottotipo, kinds::chiave(r->SottotipoCalcolo)) << button;
    }
}
