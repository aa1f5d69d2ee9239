/*
 * Writes the calculation state in groups, so that the values, texts, flags and spectra of one
 * choice change in a single call, and turns mode and selection into their stored texts and back.
 * No setter here touches ProgettoSalvato or CalcoloValido, so marking the project as changed is a
 * separate step for the caller. The two static functions at the end supply the fixed labels and
 * path names that a new state starts with.
 */
#include "pirn/engine/stato_calcolo.h"

#include <utility>

namespace pirn::engine {

namespace {

// The order must match the Grandezza enum, since operator[] uses its values as positions here:
// index 2 (DeltaRwStrato) reaches the third entry. Swapping two entries would silently exchange
// two quantities wherever they are read by number.
constexpr std::array<double GrandezzeElemento::*, kGrandezze> kCampiGrandezze = {
    &GrandezzeElemento::MassaBase,        &GrandezzeElemento::RwBase,
    &GrandezzeElemento::DeltaRwStrato,    &GrandezzeElemento::MassaStrato,
    &GrandezzeElemento::FrequenzaCritica, &GrandezzeElemento::FattorePerdita,
    &GrandezzeElemento::SpessoreBase,     &GrandezzeElemento::SpessoreStrato};

} // namespace

// at() throws std::out_of_range for an index past 7, and for a negative one too, because the cast
// makes it a huge unsigned number.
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

// Compares against TestoModo instead of repeating the texts, so both directions stay in step. The
// match is exact, and an unknown text gives nullopt rather than a default mode.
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

// Unlike ModoDaTesto, an unknown text is not told apart from an empty one: both give Nessuna.
Selezione SelezioneDaTesto(std::string_view testo) {
    for (const Selezione s : {Selezione::MatBase, Selezione::StratiAdd})
        if (testo == TestoSelezione(s))
            return s;
    return Selezione::Nessuna;
}

void StatoCalcolo::ImpostaMisuraAmbiente(MisuraAmbiente misura, int ambiente, double valore) {
    auto& valori = misura == MisuraAmbiente::Lunghezza   ? LunghezzaAmbiente
                   : misura == MisuraAmbiente::Larghezza ? LarghezzaAmbiente
                                                         : AltezzaAmbiente;
    // Room 0 passes the bounds check but is the unused entry; valid rooms are 1 and 2.
    valori.at(static_cast<std::size_t>(ambiente)) = valore;
}

void StatoCalcolo::ImpostaScostamento(int vista, double valore) {
    (vista == 1 ? ScostamentoPianta : ScostamentoLaterale) = valore;
}

void StatoCalcolo::ImpostaDimensioneInModifica(std::string chiave) {
    DimensioneInModifica = std::move(chiave);
}

void StatoCalcolo::ImpostaBase(int e, const SceltaBase& b, bool completa) {
    DatiElemento& el = Elementi.at(static_cast<std::size_t>(e));
    el.Valori.MassaBase = b.massa;
    el.Valori.RwBase = b.rw;
    el.Valori.SpessoreBase = b.spessore;
    el.NomeBase = b.nome;
    el.InfoBase = b.info;
    // These three are skipped as a group, while the flags below are set either way.
    if (completa) {
        el.Valori.FrequenzaCritica = b.frequenzaCritica;
        el.Valori.FattorePerdita = b.fattorePerdita;
        el.SpettroR = b.spettro;
    }
    el.BaseScelta = true;
    el.BaseConSpettro = b.conSpettro;
}

// Marks the base as chosen without touching its mass, Rw, thickness or texts.
void StatoCalcolo::ImpostaSpettroBase(int e, const std::array<float, kBande>& spettro, bool conSpettro) {
    DatiElemento& el = Elementi.at(static_cast<std::size_t>(e));
    el.SpettroR = spettro;
    el.BaseScelta = true;
    el.BaseConSpettro = conSpettro;
}

void StatoCalcolo::ImpostaLnPavimento(const std::array<float, kBande>& ln) {
    // 88.97 = 38 + 30 lg 50 at band 0; the bands are a third of an octave apart.
    for (std::size_t b = 0; b < ln.size(); ++b) {
        SpettroLn[b] = ln[b];
        // The step 3.011 is about 30 lg of a third-octave ratio, that is 10 lg 2. At band 10 (500
        // Hz) an Ln of 70 dB gives 88.97 + 30.11 - 70 = 49.08 dB.
        const float r =
            static_cast<float>(88.97 + 3.011 * static_cast<double>(b) - static_cast<double>(ln[b]));
        Elementi[ElD].SpettroR[b] = r;
        Elementi[Eld].SpettroR[b] = r;
    }
}

void StatoCalcolo::ImpostaDeltaLPavimento(const std::array<float, kBande>& deltaL) {
    SpettroDeltaL = deltaL;
}

void StatoCalcolo::ImpostaStrato(int e, const SceltaStrato& strato, bool conBande) {
    DatiElemento& el = Elementi.at(static_cast<std::size_t>(e));
    el.Valori.MassaStrato = strato.massa;
    el.Valori.DeltaRwStrato = strato.deltaRw;
    el.NomeStrato = strato.nome;
    el.InfoStrato = strato.info;
    el.Valori.SpessoreStrato = strato.spessore;
    if (conBande)
        el.SpettroDeltaR = strato.spettro;
    el.StratoScelto = strato.scelto;
    // Without a chosen layer the flag stays false even if the choice claims a spectrum.
    el.StratoConSpettro = strato.scelto && strato.conSpettro;
}

void StatoCalcolo::ImpostaTipoGiunto(int k, int tipo, std::string descrizione) {
    Giunto& g = TabellaGiunti.at(static_cast<std::size_t>(k));
    g.Tipo = tipo;
    g.Descrizione = std::move(descrizione);
}

// The at() on the first write guards the unchecked indexing after it, since these tables all have
// 51 entries per opening. k = 0 passes that check but is the opaque wall's row, so callers must
// pass 1..50.
void StatoCalcolo::ImpostaApertura(int k, const SceltaApertura& a, bool nuova) {
    const auto i = static_cast<std::size_t>(k);
    TabellaAperture.at(i)[ApArea] = a.area;
    TabellaAperture[i][ApR] = a.rw;
    TestiAperture[i][0] = a.nome;
    TestiAperture[i][1] = a.descrizione;
    // A class outside 0..4 falls back to class 0, so 7 is treated as 0 and the table is never read
    // past its end.
    const int classe = a.classeTenutaAria >= 0 && a.classeTenutaAria < 5 ? a.classeTenutaAria : 0;
    CorrezioneTenutaAria[i] = ClassiTenutaAria[static_cast<std::size_t>(classe)];
    for (std::size_t b = 0; b < a.spettro.size(); ++b)
        SpettriAperture[b][i] = a.spettro[b];
    if (nuova)
        ++NumeroAperture;
    FlagAperture[i][0] = true;
    // Bands 10, 13 and 16 are 500, 1000 and 2000 Hz. The product is zero as soon as one of them is
    // zero, so a spectrum missing any of the three does not count as present.
    FlagAperture[i][1] =
        static_cast<float>(SpettriAperture[10][i] * SpettriAperture[13][i] * SpettriAperture[16][i]) > 0;
}

// Only the count changes; rows beyond n keep their old contents.
void StatoCalcolo::ImpostaNumeroAperture(int n) {
    NumeroAperture = static_cast<std::int16_t>(n);
}

void StatoCalcolo::ImpostaAzioneApertura(std::string azione) {
    AzioneApertura = std::move(azione);
}

void StatoCalcolo::ImpostaSceltaDatabase(std::string cartella, std::string database, std::string tabella) {
    CartellaCategoria = std::move(cartella);
    NomeDatabase = std::move(database);
    NomeTabella = std::move(tabella);
}

void StatoCalcolo::ImpostaSpettroGrafico(const std::array<float, kBande>& spettro) {
    SpettroGrafico = spettro;
}

void StatoCalcolo::ImpostaInfoRelazione(int i, std::string valore) {
    // Row 1 holds the values; row 0 is left alone.
    InfoRelazione[1].at(static_cast<std::size_t>(i)) = std::move(valore);
}

// Static because it initialises the member Elementi, before a complete state exists.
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
