// Form1: result invalidation and the totals that precede it.

#include "platform/runtime/numbers.h"
#include "vorn/rules/layer_rules.h"
#include "vorn/rules/window_texts.h"
#include "vorn/window/dialoghi/form8.h"
#include "vorn/window/dialoghi/form_tabella_risultati.h"
#include "vorn/window/finestra/form1.h"

#include "platform/ui/numbers.h"

#include <QLocale>

#include <cmath>
#include <limits>

namespace vorn::window {

void Form1::Nuovo_modifica(int index) {
    documentoElemento.risultati().RisultatoCorrente = false;
    for (int b : {12, 9})
        Toolbar1[b]->setEnabled(false);
    for (const char* name : {"esp_excel", "mnuFileEsportaWord"})
        menu.at(QString::fromLatin1(name))->setEnabled(false);
    Toolbar1[8]->setEnabled(false);
    Toolbar1[13]->setEnabled(false);
    for (const char* name : {"confronta_risultati", "tab_risultati"})
        menu.at(QString::fromLatin1(name))->setEnabled(false);
    risultati_->svuotaGrafico();
    menu.at(QStringLiteral("Salva"))->setEnabled(false);
    Toolbar1[3]->setEnabled(false);
    if (form8_)
        form8_->close();
    if (form4_) {
        form4_->hide();
        form4_->deleteLater();
        form4_.clear();
    }
    auto& r = documentoElemento.risultati();
    r.IndiceRw = r.IndiceLnw = r.IndiceDeltaLw = r.IndiceDeltaRw = r.TraslazioneRiferimento = 0;
    risultati_->svuotaValori(tipoCalcolo(documentoElemento.tipo()) == kinds::TipoCalcolo::Calpestio);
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
    const bool tipoScelto = sommaTotali();
    // Layers typed before a type is chosen are still unsaved input.
    Nuovo_modifica(1);
    if (tipoScelto)
        DisegnaStruttura();
}

// Thickness (mm) and surface mass (kg/m2) of the layers of the element's kind into
// the document's totals; false when no kind is chosen.
bool Form1::sommaTotali() {
    using disegno::Forma;
    double spessore = 0, massa = 0;
    // The mass is kept to 4 decimals after every step, as its box shows it.
    auto aggiungiMassa = [&](double m, double* coppia) {
        massa = std::nearbyint((massa + m) * 1e4) / 1e4;
        if (coppia)
            *coppia += m;
    };
    auto aggiungi = [&](double s, double densita, int conteggio, double* coppiaS = nullptr,
                        double* coppiaM = nullptr) {
        spessore += conteggio * s;
        if (coppiaS)
            *coppiaS += conteggio * s;
        aggiungiMassa(densita * s * conteggio / 1000.0, coppiaM);
    };
    auto numeroStrati = [](const std::optional<int>& n) { return n.value_or(0); };
    // Rows in use (shown) with their count of identical sheets; a count of 0 adds nothing.
    auto foglia = [&](int gruppo, auto& set) {
        const documento::GruppoStrati& g = documentoElemento.strati(gruppo);
        for (int i = 0; i < g.inUso; ++i) {
            if (const int n = numeroStrati(g[i].numero); n > 0)
                aggiungi(set.row(i + 1).Spessore, set.row(i + 1).Densita, n);
        }
    };
    auto fogliaSEA = [&](int numero, double* coppiaS = nullptr, double* coppiaM = nullptr) {
        const documento::PareteSEA& parete = intercapedini().pareteSEA(numero);
        const auto& set = numero == 1 ? st.sets.StratiSEA1 : st.sets.StratiSEA2;
        const auto& dset = numero == 1 ? st.sets.StratiSmorzantiSEA1 : st.sets.StratiSmorzantiSEA2;
        for (int i = 0; i < 3; ++i) {
            const auto u = static_cast<std::size_t>(i);
            if (!parete.strati[u].inUso)
                continue;
            aggiungi(set.row(i + 1).Spessore, set.row(i + 1).Densita, 1, coppiaS, coppiaM);
            // A grey (third-state) box counts as ticked.
            for (int d = 2 * i; d <= 2 * i + 1; ++d)
                if (parete.smorzanti[static_cast<std::size_t>(d)].presente)
                    aggiungi(dset.row(d + 1).Spessore, dset.row(d + 1).Densita, 1, coppiaS, coppiaM);
        }
    };
    // Masses of the SEA cavity rows shown; their depth is added once, from TextSpessoreIntercSEA.
    const documento::IntercapedineSEA& cavitaDoc = intercapedini().intercapedineSEA();
    auto intercapedineSEA = [&](double* coppiaM = nullptr) {
        auto& s = st.sets;
        for (int k = 0; k < 3; ++k) {
            const auto u = static_cast<std::size_t>(k);
            if (cavitaDoc.fibre[u].inUso)
                aggiungiMassa(s.StratiFibraIntercSEA.row(k + 1).Densita *
                                  s.StratiFibraIntercSEA.row(k + 1).Spessore / 1000.0,
                              coppiaM);
            if (k == 2 || !cavitaDoc.masse[u].inUso)
                continue;
            aggiungiMassa(s.StratiMassaIntercSEA.row(k + 1).Densita *
                              s.StratiMassaIntercSEA.row(k + 1).Spessore / 1000.0,
                          coppiaM);
            if (cavitaDoc.smorzanti[u].presente)
                aggiungiMassa(s.StratiSmorzantiIntercSEA.row(k + 1).Densita *
                                  s.StratiSmorzantiIntercSEA.row(k + 1).Spessore / 1000.0,
                              coppiaM);
        }
    };
    // Totals of the SEA walls, linings and ceilings are single precision.
    std::optional<float> singolo;
    bool baseIgnota = false;
    totaleDisegnato_.reset();
    // A depth in single precision; none, or one beyond its range, adds nothing.
    auto singola = [](const documento::Numero& n) {
        return n && std::abs(*n) <= static_cast<double>(std::numeric_limits<float>::max())
                   ? static_cast<float>(*n)
                   : 0.0f;
    };
    auto profonditaSEA = [&] { return singola(cavitaDoc.profondita); };
    auto& s = st.sets;
    switch (formaElemento()) {
    case Forma::Nessuna:
        documentoElemento.impostaTotali({0.0, 0.0});
        return false;
    case Forma::Composta:
        break;
    case Forma::SingolaSEA:
        fogliaSEA(1);
        break;
    case Forma::Singola:
    case Forma::SolaioSingolo:
        foglia(documento::kParete1, s.StratiParete1);
        break;
    case Forma::DoppiaSEA:
        fogliaSEA(1);
        fogliaSEA(2);
        intercapedineSEA();
        singolo = profonditaSEA() + static_cast<float>(spessore);
        break;
    case Forma::Doppia: {
        const documento::Intercapedine& cavita = intercapedini().intercapedine();
        foglia(documento::kParete1, s.StratiParete1);
        foglia(documento::kParete2, s.StratiParete2);
        if (cavita.riempimento == documento::Intercapedine::Generico) {
            // A generic fill adds its mass; its depth is the cavity's, counted once below.
            for (int i = 0; i < 7; ++i) {
                const auto u = static_cast<std::size_t>(i);
                if (i >= cavita.righe.intero().value_or(0))
                    break;
                const auto& row = s.StratiIntercapedine.row(i + 1);
                if (const int n = cavita.lastre[u].intero().value_or(0); n > 0)
                    aggiungiMassa(row.Densita * row.Spessore * n / 1000.0, nullptr);
            }
        }
        spessore += singola(cavita.profondita);
        break;
    }
    case Forma::SolaioDoppio: {
        foglia(documento::kParete1, s.StratiParete1);
        foglia(documento::kParete2, s.StratiParete2);
        const documento::GruppoStrati& resilienti = documentoElemento.strati(documento::kResilienti);
        for (int i = 0; i < resilienti.inUso; ++i) {
            const int n = numeroStrati(resilienti[i].numero);
            if (n <= 0)
                continue;
            // The typed thickness, taken positive, for the depth; the stored one for the mass.
            const auto& row = s.StratiResilienti.row(i + 1);
            spessore += n * std::abs(resilienti[i].spessore.value_or(0.0));
            aggiungiMassa(row.Spessore * row.Densita * n / 1000.0, nullptr);
        }
        break;
    }
    case Forma::Controplaccaggio:
    case Forma::Controsoffitto: {
        const bool lining = formaElemento() == Forma::Controplaccaggio;
        double& coppiaS = lining ? st.SpessoreControplaccaggio : st.SpessoreControsoffitto;
        double& coppiaM = lining ? st.MassaControplaccaggio : st.MassaControsoffitto;
        coppiaS = coppiaM = 0;
        // The drawing's stand-in for a base of unknown thickness, never stored as its thickness.
        baseIgnota = !(st.SpessoreParteBase > 0);
        spessore = baseIgnota ? disegno::kSpessoreBaseIgnoto : st.SpessoreParteBase;
        massa = std::nearbyint(static_cast<double>(st.MassaComponenti[0]));
        fogliaSEA(2, &coppiaS, &coppiaM);
        intercapedineSEA(&coppiaM);
        const float d = profonditaSEA();
        singolo = d + static_cast<float>(spessore);
        coppiaS += d;
        break;
    }
    }
    if (baseIgnota) {
        // The total is not known: the dash, never a figure with the stand-in in it.
        if (const auto t = runtime::parseNumber(ui::singleText(*singolo).toStdString()))
            totaleDisegnato_ = *t;
        documentoElemento.impostaTotali({std::nullopt, massa, true});
        pannelloDisegno_->didascalia(QStringLiteral("- (mm)"));
        return true;
    }
    // A single-precision total is the number its 7 digits show.
    documentoElemento.impostaTotali(
        {singolo ? documento::numeroDelTesto(
                       QString::fromStdString(runtime::singleToText(*singolo, runtime::NumberLocale::file())))
                 : documento::Numero(spessore),
         massa});
    const float mostrato = singolo ? *singolo : static_cast<float>(spessore);
    pannelloDisegno_->didascalia(QLocale().toString(static_cast<double>(mostrato), 'f', 2) +
                                 QStringLiteral(" (mm)"));
    return true;
}

} // namespace vorn::window
