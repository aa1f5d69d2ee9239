#pragma once
// The element kinds as types. Project files, databases and reports store the
// keys as text; every decision on a kind is made on these enums, converted
// from and to that text by the one table in element_kinds.cpp.

#include <QString>
#include <QStringView>

#include <initializer_list>

namespace vorn::kinds {

// TipoCalcoloElemento: which calculation runs.
enum class TipoCalcolo {
    Nessuno, // empty or unknown key
    Singola,
    SeaSingolo,
    Doppia,
    Sharp,
    Sea,
    Calpestio,
    Facciata,
    Controplaccaggio,
    Controsoffitto,
};

// SottotipoCalcolo: the catalogue row, i.e. the model or relation.
enum class Sottotipo {
    Nessuno, // empty or unknown key
    PareteSingolaGenerica,
    PareteSingolaLaterizio,
    PareteSingolaLaterizioOstrevan,
    LaterizioSEASingola,
    PareteCartongesso,
    PareteSingolaCalcestruzzo,
    PareteBlocchiH,
    BlocchiArgillaEspansa,
    BlocchiCalcestruzzo,
    BlocchiGesso,
    Gasbeton,
    SolaioLaterocemento,
    PareteDoppiaGenerica,
    PareteDoppiaLaterizio,
    PareteDoppiaLaterizioCalvenor,
    LaterizioSEA,
    PareteDoppiaCalcestruzzo,
    CartongessoSEAPuntuale,
    CartongessoSEALineare,
    CartongessoOssaturaUnica,
    CartongessoOssatureSeparate,
    CartongessoLastraSingolaOrdituraSemplice,
    CartongessoLastraMultiplaOrdituraSemplice,
    CartongessoLastraMultiplaOrdituraDoppia,
    LeggeraLineaLinea,
    LeggeraLineaPunto,
    LeggeraPuntoPunto,
    LeggeraPannelliIsolati,
    SolaioLaterocementoGalleggiante,
    ControplaccaggioGenerico,
    ControplaccaggioDorvane,
    ControplaccaggioOssatura,
    ControsoffittoGenerico,
    ControsoffittoSEA,
    VetroSingoloGenerico,
    VetroMonolitico,
    VetroSingoloStratificato,
    VetrocameraGenerico,
    Vetrocamera,
    Vetrocamera1Stratificata,
    Vetrocamera2Stratificate,
    PareteComposta,
    SolaioPavimentoGalleggiante,
    SolaioCementoArmato,
    SolaioCalcestruzzoAlleggerito,
    SolaioLaterocementoLnw,
    SolaioLaterocementoTavrik,
};

// TipoStruttura: the structure drawn and the report's wording.
enum class Struttura {
    Nessuna, // empty or unknown key
    VerticaleSingola,
    VerticaleDoppia,
    OrizzontaleSingola,
    OrizzontaleDoppia,
    Controplaccaggio,
    Controsoffitto,
    PareteComposta,
};

// Key text to kind (exact, case-sensitive, as stored); Nessuno for anything else.
[[nodiscard]] TipoCalcolo tipoCalcolo(QStringView key);
[[nodiscard]] Sottotipo sottotipo(QStringView key);
[[nodiscard]] Struttura struttura(QStringView key);

// Kind to the key text stored; empty for Nessuno.
[[nodiscard]] QString chiave(TipoCalcolo t);
[[nodiscard]] QString chiave(Sottotipo s);
[[nodiscard]] QString chiave(Struttura s);
// The same as UTF-8, for the models' string keys.
[[nodiscard]] const char* chiaveUtf8(Sottotipo s);

template <typename E> [[nodiscard]] constexpr bool unoDi(E v, std::initializer_list<E> set) {
    for (E e : set)
        if (v == e)
            return true;
    return false;
}

// The airborne walls (single, double, light double, SEA).
[[nodiscard]] constexpr bool pareteAerea(TipoCalcolo t) {
    using enum TipoCalcolo;
    return unoDi(t, {Singola, SeaSingolo, Doppia, Sharp, Sea});
}
// A lining or a suspended ceiling.
[[nodiscard]] constexpr bool rivestimento(TipoCalcolo t) {
    return t == TipoCalcolo::Controplaccaggio || t == TipoCalcolo::Controsoffitto;
}

} // namespace vorn::kinds
