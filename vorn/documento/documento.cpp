#include "vorn/documento/documento.h"

#include "vorn/documento/cambio.h"

#include "platform/runtime/rounding.h"

#include <stdexcept>
#include <utility>

namespace vorn::documento {

namespace {
std::size_t indice(int slot) {
    if (slot < 0 || slot > DocumentoElemento::kComponenti)
        throw std::out_of_range("element slot out of range");
    return static_cast<std::size_t>(slot);
}
std::size_t gruppoStrati(int gruppo) {
    if (gruppo < 0 || gruppo >= DocumentoElemento::kGruppiStrati)
        throw std::out_of_range("layer group out of range");
    return static_cast<std::size_t>(gruppo);
}
} // namespace

std::optional<int> conteggioDelTesto(const QString& testo) {
    const Numero v = numeroDelTesto(testo);
    if (!v)
        return std::nullopt;
    const auto n = runtime::toInt16(*v);
    return n ? std::optional<int>(*n) : std::nullopt;
}

QString testoDelConteggio(const std::optional<int>& n) {
    return n ? QString::number(*n) : QString();
}

const ElementoScelto& DocumentoElemento::componente(int k) const {
    if (k < 1)
        throw std::out_of_range("component out of range");
    return elementi_[indice(k)];
}

const ElementoScelto& DocumentoElemento::slot(int slot) const {
    return elementi_[indice(slot)];
}

// By value: the caller may pass a slot of this document, which the first observers may touch.
void DocumentoElemento::imposta(int slot, ElementoScelto e) {
    if (elementi_[indice(slot)] == e)
        return;
    for (const Osservatore& o : primaDelCambio_)
        o(slot);
    elementi_[indice(slot)] = std::move(e);
    for (const Osservatore& o : osservatori_)
        o(slot);
}

void DocumentoElemento::aggiornaDallaVista(int slot, const ElementoScelto& e) {
    elementi_[indice(slot)] = e;
}

const GruppoStrati& DocumentoElemento::strati(int gruppo) const {
    return strati_[gruppoStrati(gruppo)];
}

void DocumentoElemento::impostaStrati(int gruppo, GruppoStrati g) {
    cambia(strati_[gruppoStrati(gruppo)], std::move(g), osservatoriStrati_, gruppo);
}

void DocumentoElemento::aggiornaStratiDallaVista(int gruppo, const GruppoStrati& g) {
    strati_[gruppoStrati(gruppo)] = g;
}

void DocumentoElemento::impostaTipo(TipoElemento t) {
    cambia(tipo_, std::move(t), osservatoriTipo_);
}

void DocumentoElemento::impostaTotali(TotaliElemento t) {
    cambia(totali_, t, osservatoriTotali_);
}

void DocumentoElemento::impostaLati(Numero larghezza, Numero altezza) {
    MisureElemento m = misure_;
    m.larghezza = larghezza;
    m.altezza = altezza;
    impostaMisure(std::move(m));
}

void DocumentoElemento::impostaDistanzaSupporti(Numero distanza) {
    MisureElemento m = misure_;
    m.distanzaSupporti = distanza;
    impostaMisure(std::move(m));
}

void DocumentoElemento::impostaMisure(MisureElemento m) {
    cambia(misure_, std::move(m), osservatoriMisure_);
}

void DocumentoElemento::impostaComposta(SceltaComposta s) {
    cambia(composta_, s, osservatoriComposta_);
}

} // namespace vorn::documento
