#include "pirn/window/testi_calcolo.h"

#include <QtCore/QStringList>

namespace pirn::window {

namespace {

QString elenco(const auto& voci, const auto& testo) {
    QStringList parti;
    for (const auto& v : voci)
        parti << testo(v);
    return parti.join(QStringLiteral(", "));
}

} // namespace

QString TestoPercorsiEsclusi(const engine::EsitoDatiPercorsi& esito, const dao::MessageTable& messaggi) {
    QStringList righe;
    if (!esito.percorsiEsclusi.empty())
        righe << messaggi(RigaPercorsiEsclusi).arg(elenco(esito.percorsiEsclusi, [](int p) {
            return QString::fromLatin1(engine::NomiPercorsi[static_cast<std::size_t>(p)]);
        }));
    if (!esito.elementiMancanti.empty())
        righe << messaggi(RigaElementiMancanti).arg(elenco(esito.elementiMancanti, [](const std::string& e) {
            return QString::fromStdString(e);
        }));
    if (!esito.giuntiSenzaTipo.empty())
        righe << messaggi(RigaGiuntiSenzaTipo).arg(elenco(esito.giuntiSenzaTipo, [](int k) {
            return QString::number(k);
        }));
    return righe.join(QLatin1Char('\n'));
}

QString TestoRifiuto(const engine::EsitoCalcolo& esito, const dao::MessageTable& messaggi) {
    using engine::Rifiuto;
    using G = engine::SpettroMancante::Grandezza;
    switch (esito.rifiuto) {
    case Rifiuto::Nessuno:
        return QString();
    case Rifiuto::NumeroAperture:
        return messaggi(RigaNumeroAperture);
    case Rifiuto::ProfonditaAmbiente:
        return messaggi(RigaProfonditaAmbiente);
    case Rifiuto::SpettroMancante:
        break;
    }
    if (!esito.spettroMancante)
        return QString();
    const engine::SpettroMancante& m = *esito.spettroMancante;
    const QString elemento = QString::fromStdString(m.elemento);
    const QString banda =
        m.banda >= 0 && m.banda < engine::kBande ? QString::number(engine::FrequenzeBande[m.banda]) : QString();
    switch (m.grandezza) {
    case G::R:
        if (m.apertura > 0)
            return messaggi(RigaSpettroRApertura).arg(m.apertura).arg(banda);
        return messaggi(RigaSpettroR).arg(elemento, banda);
    case G::Ln:
        return messaggi(RigaSpettroLn).arg(banda);
    case G::DeltaR:
        return messaggi(RigaSpettroDeltaR).arg(elemento);
    case G::DeltaL:
        return messaggi(RigaSpettroDeltaL);
    }
    return QString();
}

} // namespace pirn::window
