/*
 * Words the warning about what a run had to leave out: excluded paths, missing elements and
 * junctions without a type. TestoPercorsiEsclusi narrows the first two lists for impact sound,
 * then elenco joins each non-empty list with commas into the %1 of its message row. The sentences
 * are joined by line breaks, so three empty lists give an empty text.
 */
#include "pirn/window/testi_calcolo.h"

#include <QtCore/QStringList>

#include <string>
#include <vector>

namespace pirn::window {

namespace {

QString elenco(const auto& voci, const auto& testo) {
    QStringList parti;
    for (const auto& v : voci)
        parti << testo(v);
    return parti.join(QStringLiteral(", "));
}

} // namespace

QString TestoPercorsiEsclusi(const engine::EsitoDatiPercorsi& esito, const dao::MessageTable& messaggi,
                             bool calpestio) {
    // Impact sound runs from the floor (D) straight down or into a flanking element f1..f4 below.
    constexpr int kUltimoPercorsoCalpestio = 4; // Df4
    std::vector<int> percorsi;
    for (int p : esito.percorsiEsclusi)
        if (!calpestio || p <= kUltimoPercorsoCalpestio)
            percorsi.push_back(p);
    std::vector<std::string> elementi;
    // The empty test comes first because front() on an empty string is undefined. For impact "f1"
    // stays, while "F1" is dropped.
    for (const std::string& e : esito.elementiMancanti)
        if (!calpestio || (!e.empty() && e.front() == 'f'))
            elementi.push_back(e);
    QStringList righe;
    if (!percorsi.empty())
        righe << messaggi(RigaPercorsiEsclusi).arg(elenco(percorsi, [](int p) {
            return QString::fromLatin1(engine::NomiPercorsi[static_cast<std::size_t>(p)]);
        }));
    if (!elementi.empty())
        righe << messaggi(RigaElementiMancanti).arg(elenco(elementi, [](const std::string& e) {
            return QString::fromStdString(e);
        }));
    if (!esito.giuntiSenzaTipo.empty())
        righe << messaggi(RigaGiuntiSenzaTipo).arg(elenco(esito.giuntiSenzaTipo, [](int k) {
            return QString::number(k);
        }));
    return righe.join(QLatin1Char('\n'));
}

} // namespace pirn::window
