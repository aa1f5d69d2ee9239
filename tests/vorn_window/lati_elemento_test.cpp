// The element's width and height enter most calculations, yet are typed in a
// dialog of their own: where they enter, the main window shows them, and a type
// that sets them says so (fault mended: the SEA plasterboard wall set 1.2 x 2.8 m,
// kept for every later type and saved, and a 200 mm concrete wall then rated
// differently with nothing on screen to say why).

#include "fixture.h"
#include "form1_page.h"
#include "vorn/rules/catalogue.h"
#include "vorn/window/finestra/form1.h"

#include "platform/ui/inputs.h"
#include "righe/vorn.h"
#include "vorn/documento/numero.h"

#include <gtest/gtest.h>

using namespace vorn::window;

namespace {

class LatiElemento : public fixture::LoadedForm1 {
protected:
    QString shown() const { return form->pannelloGeometria().latiMostrati(); }
    // Rw of a 200 mm concrete single wall.
    double concreteWall() {
        form->TIPO_PARETE_SINGOLA_Click(0);
        layer(1, 0, QStringLiteral("Calcestruzzo"), QStringLiteral("200"));
        boxes.clear();
        fixture::Form1Page(*form).calculate();
        EXPECT_TRUE(boxes.isEmpty()) << boxes.join(u'|').toStdString();
        return form->documentoElemento.risultati().IndiceRw;
    }
    // The sides as the window shows them: in its language, Italian here.
    static QString sides(double w, double h) {
        auto testo = [](double x) {
            return vorn::documento::testoDelNumero(x, runtime::NumberLanguage::Italian);
        };
        return testo(w) + QStringLiteral(" × ") + testo(h);
    }
};

} // namespace

TEST_F(LatiElemento, TheSizeACalculationTakesIsShownAndATypeThatSetsItSaysSo) {
    const double fresh = concreteWall();
    EXPECT_TRUE(shown().contains(sides(4, 3))) << shown().toStdString();
    EXPECT_FALSE(shown().contains(QStringLiteral("4 × 3 (")));

    // The SEA plasterboard wall sets its own size: the window names the type and the size before.
    form->TIPO_PARETE_SEA_Click(1);
    const QString sea = form->pannelloGeometria().tipoParete();
    EXPECT_TRUE(shown().startsWith(form->st.Messaggi(vorn::riga::kDimensioniElementoCalcolo)
                                       .arg(QStringLiteral("1,2"), QStringLiteral("2,8"))))
        << shown().toStdString();
    EXPECT_TRUE(shown().contains(sides(4, 3))) << shown().toStdString();
    EXPECT_TRUE(shown().contains(ui::boxName(sea))) << shown().toStdString();

    // Kept for the concrete wall, which then rates on it: on screen, with where it came from.
    const double kept = concreteWall();
    EXPECT_NE(kept, fresh);
    EXPECT_TRUE(shown().contains(sides(1.2, 2.8))) << shown().toStdString();
    EXPECT_TRUE(shown().contains(ui::boxName(sea))) << shown().toStdString();
    fixture::screenshot(form.get(), QStringLiteral("form1_dimensioni_dal_tipo.png"));

    // Sides the user gives again end the note; the same size rates as at the start.
    form->documentoElemento.impostaLati(4.0, 3.0);
    EXPECT_EQ(shown(), form->st.Messaggi(vorn::riga::kDimensioniElementoCalcolo)
                           .arg(QStringLiteral("4"), QStringLiteral("3")));
    EXPECT_EQ(concreteWall(), fresh);
}

TEST_F(LatiElemento, AKindThatTakesNoSizeShowsNone) {
    namespace catalogo = vorn::rules::catalogo;
    for (const auto& r : catalogo::righe()) {
        if (r.hidden() || (r.TipoCalcoloElemento != vorn::kinds::TipoCalcolo::Facciata &&
                           !vorn::kinds::rivestimento(r.TipoCalcoloElemento)))
            continue;
        form->menu.at(catalogo::nomeMenu(r))->trigger();
        EXPECT_EQ(shown(), QString()) << catalogo::nomeMenu(r).toStdString();
    }
}
