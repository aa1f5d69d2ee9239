// Form1: result invalidation and the totals that precede it.

#include "vorn/window/form1.h"
#include "vorn/window/form_tabella_risultati.h"
#include "vorn/rules/layer_rules.h"
#include "vorn/window/result_chart.h"
#include "vorn/rules/window_texts.h"

#include "platform/ui/numbers.h"

#include <QLocale>

namespace vorn::window {

void Form1::Nuovo_modifica(int index) {
    for (int b : {12, 9})
        Toolbar1[static_cast<std::size_t>(b)]->setEnabled(false);
    for (const char* name : {"esp_excel", "mnuFileEsportaWord"})
        menu.at(QString::fromLatin1(name))->setEnabled(false);
    Toolbar1[8]->setEnabled(false);
    Check3->setEnabled(false);
    Toolbar1[13]->setEnabled(false);
    for (const char* name : {"confronta_risultati", "tab_risultati"})
        menu.at(QString::fromLatin1(name))->setEnabled(false);
    Picture1->setDrawing(grafico::disegnaSfondo);
    menu.at(QStringLiteral("Salva"))->setEnabled(false);
    Toolbar1[3]->setEnabled(false);
    if (form4_) {
        form4_->hide();
        form4_->deleteLater();
        form4_.clear();
    }
    auto& r = st.ris;
    r.IndiceRw = r.IndiceLnw = r.IndiceDeltaLw = r.IndiceDeltaRw = r.TraslazioneRiferimento = 0;
    Label4->clear();
    LabelDrw[1]->clear();
    Label20->clear();
    Label48[0]->setText(st.TipoCalcoloElemento == u"CALPESTIO" ? QStringLiteral("Ci=")
                                                               : QStringLiteral("C="));
    Label48[1]->setText(QStringLiteral("Ctr="));
    r.SpettroRisultato = {};
    r.SpettroDeltaR = {};
    if (index == 0) {
        st.ProgettoSalvato = true;
        setWindowTitle(texts::newProjectCaption(st.Messaggi));
    } else if (index == 1) {
        st.ProgettoSalvato = false;
    }
}

void Form1::calcolo_spessore() {
    ++calcoloSpessoreRuns;
    sommaTotali();
    Nuovo_modifica(1);
}

// Thickness (mm) and surface mass (kg/m2) of the rows counted by TipoStruttura:
// a row counts while its material combo is shown (a damping row only while ticked).
void Form1::sommaTotali() {
    double spessore = 0, massa = 0;
    auto aggiungi = [&](double s, double densita, int conteggio) {
        spessore += s * conteggio;
        massa += densita * s * conteggio / 1000.0;
    };
    auto conteggio = [](ui::LegacyCombo* c) { return std::max(1, rules::wholeNumber(c->text()).value_or(1)); };
    auto foglia = [&](LeafGroup& g, auto& set) {
        for (int i = 0; i < 10; ++i) {
            const auto u = static_cast<std::size_t>(i);
            if (g.material[u]->isHidden())
                continue;
            const auto& row = set.row(i + 1);
            aggiungi(row.Spessore, row.Densita, conteggio(g.count[u]));
        }
    };
    auto fogliaSEA = [&](const std::array<ui::LegacyCombo*, 3>& mats, auto& set,
                         const std::array<QCheckBox*, 6>& checks, const std::array<ui::LegacyCombo*, 6>& dmats,
                         auto& dset) {
        for (int i = 0; i < 3; ++i) {
            const auto u = static_cast<std::size_t>(i);
            if (mats[u]->isHidden())
                continue;
            aggiungi(set.row(i + 1).Spessore, set.row(i + 1).Densita, 1);
            for (int d = 2 * i; d <= 2 * i + 1; ++d) {
                const auto j = static_cast<std::size_t>(d);
                if (dmats[j]->isHidden() || !checks[j]->isChecked())
                    continue;
                aggiungi(dset.row(d + 1).Spessore, dset.row(d + 1).Densita, 1);
            }
        }
    };
    auto intercapedineSEA = [&] {
        spessore += ui::parseNumber(TextSpessoreIntercSEA->text()).value_or(0);
        auto& s = st.sets;
        for (int k = 0; k < 2; ++k) {
            const auto u = static_cast<std::size_t>(k);
            if (ComboMatMassaIntercSEA[u]->isHidden())
                continue;
            massa += s.StratiMassaIntercSEA.row(k + 1).Densita * s.StratiMassaIntercSEA.row(k + 1).Spessore /
                     1000.0;
            if (ChecklMatSmorzanteIntercSEA[u]->isChecked())
                massa += s.StratiSmorzantiIntercSEA.row(k + 1).Densita *
                         s.StratiSmorzantiIntercSEA.row(k + 1).Spessore / 1000.0;
        }
    };
    auto& s = st.sets;
    const QString& tipo = st.TipoStruttura;
    const bool sea = st.TipoCalcoloElemento == u"SEA" || st.TipoCalcoloElemento == u"SEA SINGOLO";
    if (tipo == u"verticale singola" || tipo == u"orizzontale singola") {
        if (sea)
            fogliaSEA(ComboMatNormaleSEA1, s.StratiSEA1, ChecklMatSmorzanteSEA1, ComboMatSmorzanteSEA1,
                      s.StratiSmorzantiSEA1);
        else
            foglia(parete1, s.StratiParete1);
    } else if (tipo == u"verticale doppia") {
        if (sea) {
            fogliaSEA(ComboMatNormaleSEA1, s.StratiSEA1, ChecklMatSmorzanteSEA1, ComboMatSmorzanteSEA1,
                      s.StratiSmorzantiSEA1);
            fogliaSEA(ComboMatNormaleSEA2, s.StratiSEA2, ChecklMatSmorzanteSEA2, ComboMatSmorzanteSEA2,
                      s.StratiSmorzantiSEA2);
            intercapedineSEA();
        } else {
            foglia(parete1, s.StratiParete1);
            foglia(parete2, s.StratiParete2);
            spessore += ui::parseNumber(Text9->text()).value_or(0);
        }
    } else if (tipo == u"orizzontale doppia") {
        foglia(parete1, s.StratiParete1);
        for (int i = 0; i < 10; ++i) {
            const auto u = static_cast<std::size_t>(i);
            if (resilienti.material[u]->isHidden())
                continue;
            const auto& row = s.StratiResilienti.row(i + 1);
            aggiungi(row.Spessore, row.Densita, conteggio(resilienti.count[u]));
        }
        foglia(parete2, s.StratiParete2);
    } else if (tipo == u"CONTROPLACCAGGIO" || tipo == u"CONTROSOFFITTO") {
        fogliaSEA(ComboMatNormaleSEA2, s.StratiSEA2, ChecklMatSmorzanteSEA2, ComboMatSmorzanteSEA2,
                  s.StratiSmorzantiSEA2);
        intercapedineSEA();
    }
    Text3->setText(ui::numberText(spessore));
    Text4->setText(ui::numberText(massa));
    Label10[0]->setText(QLocale().toString(spessore, 'f', 2) + QStringLiteral(" (mm)"));
}

} // namespace vorn::window
