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

} // namespace pirn::window
