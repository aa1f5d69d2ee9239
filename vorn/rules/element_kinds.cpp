#include "vorn/rules/element_kinds.h"

#include <QAnyStringView>

#include <array>
#include <utility>

namespace vorn::kinds {

namespace {

// The keys as project files and result databases have always spelled them.
constexpr std::array<std::pair<TipoCalcolo, const char*>, 9> kTipi{{
    {TipoCalcolo::Singola, "SINGOLA"},
    {TipoCalcolo::SeaSingolo, "SEA SINGOLO"},
    {TipoCalcolo::Doppia, "DOPPIA"},
    {TipoCalcolo::Sharp, "SHARP"},
    {TipoCalcolo::Sea, "SEA"},
    {TipoCalcolo::Calpestio, "CALPESTIO"},
    {TipoCalcolo::Facciata, "FACCIATA"},
    {TipoCalcolo::Controplaccaggio, "CONTROPLACCAGGIO"},
    {TipoCalcolo::Controsoffitto, "CONTROSOFFITTO"},
}};

constexpr std::array<std::pair<Sottotipo, const char*>, 47> kSottotipi{{
    {Sottotipo::PareteSingolaGenerica, "Parete singola Generica"},
    {Sottotipo::PareteSingolaLaterizio, "Parete singola in laterizio"},
    {Sottotipo::PareteSingolaLaterizioOstrevan, "Parete singola in laterizio Ostrevan"},
    {Sottotipo::LaterizioSEASingola, "Laterizio SEA singola"},
    {Sottotipo::PareteCartongesso, "Parete in cartongesso"},
    {Sottotipo::PareteSingolaCalcestruzzo, "Parete singola in calcestruzzo"},
    {Sottotipo::PareteBlocchiH, "Parete blocchi ad H"},
    {Sottotipo::BlocchiArgillaEspansa, "Blocchi in argilla espansa"},
    {Sottotipo::BlocchiCalcestruzzo, "Blocchi in calcestruzzo"},
    {Sottotipo::BlocchiGesso, "Blocchi in gesso"},
    {Sottotipo::Gasbeton, "Gasbeton"},
    {Sottotipo::SolaioLaterocemento, "Solaio in laterocemento"},
    {Sottotipo::PareteDoppiaGenerica, "Parete doppia Generica"},
    {Sottotipo::PareteDoppiaLaterizio, "Parete doppia in laterizio"},
    {Sottotipo::PareteDoppiaLaterizioCalvenor, "Parete doppia in laterizio calvenor"},
    {Sottotipo::LaterizioSEA, "Laterizio SEA"},
    {Sottotipo::PareteDoppiaCalcestruzzo, "Parete doppia in calcestruzzo"},
    {Sottotipo::CartongessoSEAPuntuale, "Cartongesso SEA puntuale"},
    {Sottotipo::CartongessoSEALineare, "Cartongesso SEA lineare"},
    {Sottotipo::CartongessoOssaturaUnica, "Parete doppia in cartongesso con ossatura unica"},
    {Sottotipo::CartongessoOssatureSeparate, "Parete doppia in cartongesso con ossature separate"},
    {Sottotipo::CartongessoLastraSingolaOrdituraSemplice,
     "Parete doppia in cartongesso, lastra singola - orditura semplice"},
    {Sottotipo::CartongessoLastraMultiplaOrdituraSemplice,
     "Parete doppia in cartongesso, lastra multipla - orditura semplice"},
    {Sottotipo::CartongessoLastraMultiplaOrdituraDoppia,
     "Parete doppia in cartongesso, lastra multipla - orditura doppia"},
    {Sottotipo::LeggeraLineaLinea, "Parete leggera doppia collegata Linea - Linea"},
    {Sottotipo::LeggeraLineaPunto, "Parete leggera doppia collegata Linea - Punto"},
    {Sottotipo::LeggeraPuntoPunto, "Parete leggera doppia collegata Punto - Punto"},
    {Sottotipo::LeggeraPannelliIsolati, "Parete leggera doppia pannelli completamente isolati"},
    {Sottotipo::SolaioLaterocementoGalleggiante, "Solaio in laterocemento con pav. galleggiante"},
    {Sottotipo::ControplaccaggioGenerico, "Controplaccaggio generico"},
    {Sottotipo::ControplaccaggioDorvane, "Controplaccaggio dorvane"},
    {Sottotipo::ControplaccaggioOssatura, "Controplaccaggio ossatura"},
    {Sottotipo::ControsoffittoGenerico, "Controsoffitto generico"},
    {Sottotipo::ControsoffittoSEA, "Controsoffitto SEA"},
    {Sottotipo::VetroSingoloGenerico, "Vetro singolo generico"},
    {Sottotipo::VetroMonolitico, "Vetro monolitico"},
    {Sottotipo::VetroSingoloStratificato, "Vetro singolo stratificato"},
    {Sottotipo::VetrocameraGenerico, "Vetrocamera generico"},
    {Sottotipo::Vetrocamera, "Vetrocamera"},
    {Sottotipo::Vetrocamera1Stratificata, "Vetrocamera (1 lastra stratificata)"},
    {Sottotipo::Vetrocamera2Stratificate, "Vetrocamera (2 lastre stratificate)"},
    {Sottotipo::PareteComposta, "Parete composta"},
    {Sottotipo::SolaioPavimentoGalleggiante, "Solaio con pavimento galleggiante"},
    {Sottotipo::SolaioCementoArmato, "Solaio in cemento armato"},
    {Sottotipo::SolaioCalcestruzzoAlleggerito, "Solaio in calcestruzzo alleggerito"},
    {Sottotipo::SolaioLaterocementoLnw, "Solaio in laterocemento Lnw"},
    {Sottotipo::SolaioLaterocementoTavrik, "Solaio in laterocemento Tavrik"},
}};

constexpr std::array<std::pair<Struttura, const char*>, 7> kStrutture{{
    {Struttura::VerticaleSingola, "verticale singola"},
    {Struttura::VerticaleDoppia, "verticale doppia"},
    {Struttura::OrizzontaleSingola, "orizzontale singola"},
    {Struttura::OrizzontaleDoppia, "orizzontale doppia"},
    {Struttura::Controplaccaggio, "CONTROPLACCAGGIO"},
    {Struttura::Controsoffitto, "CONTROSOFFITTO"},
    {Struttura::PareteComposta, "Parete composta"},
}};

template <typename E, std::size_t N>
E daChiave(const std::array<std::pair<E, const char*>, N>& table, QStringView key) {
    for (const auto& [e, text] : table)
        if (QAnyStringView::equal(key, QUtf8StringView(text)))
            return e;
    return E{};
}

template <typename E, std::size_t N>
const char* testo(const std::array<std::pair<E, const char*>, N>& table, E e) {
    for (const auto& [k, text] : table)
        if (k == e)
            return text;
    return "";
}

} // namespace

TipoCalcolo tipoCalcolo(QStringView key) {
    return daChiave(kTipi, key);
}
Sottotipo sottotipo(QStringView key) {
    return daChiave(kSottotipi, key);
}
Struttura struttura(QStringView key) {
    return daChiave(kStrutture, key);
}

QString chiave(TipoCalcolo t) {
    return QString::fromUtf8(testo(kTipi, t));
}
QString chiave(Sottotipo s) {
    return QString::fromUtf8(testo(kSottotipi, s));
}
QString chiave(Struttura s) {
    return QString::fromUtf8(testo(kStrutture, s));
}
const char* chiaveUtf8(Sottotipo s) {
    return testo(kSottotipi, s);
}

} // namespace vorn::kinds
