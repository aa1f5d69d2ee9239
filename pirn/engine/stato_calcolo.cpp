#include "pirn/engine/stato_calcolo.h"

namespace pirn::engine {

namespace {

constexpr std::array<double GrandezzeElemento::*, kGrandezze> kCampiGrandezze = {
    &GrandezzeElemento::MassaBase,        &GrandezzeElemento::RwBase,
    &GrandezzeElemento::DeltaRwStrato,    &GrandezzeElemento::MassaStrato,
    &GrandezzeElemento::FrequenzaCritica, &GrandezzeElemento::FattorePerdita,
    &GrandezzeElemento::SpessoreBase,     &GrandezzeElemento::SpessoreStrato};

} // namespace

double& GrandezzeElemento::operator[](int q) {
    return this->*kCampiGrandezze.at(static_cast<std::size_t>(q));
}

double GrandezzeElemento::operator[](int q) const {
    return this->*kCampiGrandezze.at(static_cast<std::size_t>(q));
}

const char* TestoModo(Modo m) {
    switch (m) {
    case Modo::Calpestio:
        return "cal";
    case Modo::Facciata:
        return "fac";
    case Modo::Ambienti:
        break;
    }
    return "amb";
}

std::optional<Modo> ModoDaTesto(std::string_view testo) {
    for (const Modo m : {Modo::Ambienti, Modo::Calpestio, Modo::Facciata})
        if (testo == TestoModo(m))
            return m;
    return std::nullopt;
}

const char* TestoSelezione(Selezione s) {
    switch (s) {
    case Selezione::MatBase:
        return "Mat base";
    case Selezione::StratiAdd:
        return "Strati add";
    case Selezione::Nessuna:
        break;
    }
    return "";
}

Selezione SelezioneDaTesto(std::string_view testo) {
    for (const Selezione s : {Selezione::MatBase, Selezione::StratiAdd})
        if (testo == TestoSelezione(s))
            return s;
    return Selezione::Nessuna;
}

std::array<DatiElemento, kElementi> StatoCalcolo::elementiIniziali() {
    // "D " and "d " end in a blank: the reports align the labels on it.
    static const std::array<const char*, kElementi> etichette = {"D ", "F1", "F2", "F3", "F4",
                                                                 "f1", "f2", "f3", "f4", "d "};
    std::array<DatiElemento, kElementi> elementi{};
    for (int e = 0; e < kElementi; ++e)
        elementi[e].Etichetta = etichette[e];
    return elementi;
}

std::array<VoceGrafico, kPercorsi> StatoCalcolo::nomiPercorsi() {
    std::array<VoceGrafico, kPercorsi> voci{};
    for (int p = 0; p < kPercorsi; ++p)
        voci[p].Nome = NomiPercorsi[p];
    return voci;
}

} // namespace pirn::engine
