#include "vorn/rules/catalogue.h"

#include <array>

namespace vorn::window::catalogo {

QString TestoEtichetta::testo(const MessageTable& m) const {
    if (messaggio == 0)
        return QString::fromUtf8(letterale);
    return m(messaggio) + QString::fromUtf8(suffisso);
}

namespace {

constexpr TestoEtichetta msg(int n, const char* suffix = "") {
    return {n, suffix, ""};
}
constexpr TestoEtichetta lit(const char* text) {
    return {0, "", text};
}
constexpr TestoEtichetta rel(const char* bracket) {
    return {142, bracket, ""};
}

constexpr auto SIN = kinds::Struttura::VerticaleSingola;
constexpr auto DOP = kinds::Struttura::VerticaleDoppia;
constexpr auto ORS = kinds::Struttura::OrizzontaleSingola;
constexpr auto ORD = kinds::Struttura::OrizzontaleDoppia;

const std::array<RigaCatalogo, 47> kRighe{{
    {"TIPO_PARETE_SINGOLA", 0, kinds::TipoCalcolo::Singola, kinds::Sottotipo::PareteSingolaGenerica, SIN,
     msg(178), msg(23, ":"), 17},
    {"TIPO_PARETE_SINGOLA", 2, kinds::TipoCalcolo::Singola, kinds::Sottotipo::PareteSingolaLaterizio, SIN,
     rel(" [1]"), msg(179, ":"), 17},
    {"TIPO_PARETE_SINGOLA", 3, kinds::TipoCalcolo::Singola, kinds::Sottotipo::PareteSingolaLaterizioOstrevan,
     SIN, rel(" [2]"), msg(179, ":"), 17},
    {"TIPO_PARETE_SINGOLA", 4, kinds::TipoCalcolo::SeaSingolo, kinds::Sottotipo::LaterizioSEASingola, SIN,
     lit("SEA"), msg(179, ":"), 17},
    {"TIPO_PARETE_SINGOLA", 6, kinds::TipoCalcolo::Singola, kinds::Sottotipo::PareteCartongesso, SIN,
     rel(" [3]"), msg(180, ":"), 17},
    {"TIPO_PARETE_SINGOLA", 8, kinds::TipoCalcolo::Singola, kinds::Sottotipo::PareteSingolaCalcestruzzo, SIN,
     rel(" [3]"), msg(181, ":"), 17},
    {"TIPO_PARETE_SINGOLA", 10, kinds::TipoCalcolo::Singola, kinds::Sottotipo::PareteBlocchiH, SIN,
     rel(" [4]"), msg(182, ":"), 17},
    {"TIPO_PARETE_SINGOLA", 11, kinds::TipoCalcolo::Singola, kinds::Sottotipo::BlocchiArgillaEspansa, SIN,
     rel(" [5]"), msg(183, ":"), 17},
    {"TIPO_PARETE_SINGOLA", 12, kinds::TipoCalcolo::Singola, kinds::Sottotipo::BlocchiCalcestruzzo, SIN,
     rel(" [6]"), msg(184, ":"), 17},
    {"TIPO_PARETE_SINGOLA", 13, kinds::TipoCalcolo::Singola, kinds::Sottotipo::BlocchiGesso, SIN, rel(" [7]"),
     msg(185, ":"), 17},
    {"TIPO_PARETE_SINGOLA", 15, kinds::TipoCalcolo::Singola, kinds::Sottotipo::Gasbeton, SIN, rel(" [8]"),
     msg(186, ":"), 17},
    {"TIPO_PARETE_SINGOLA", 17, kinds::TipoCalcolo::Singola, kinds::Sottotipo::SolaioLaterocemento, ORS,
     rel(" [9]"), msg(187, ":"), 17},
    {"TIPO_PARETE_DOPPIA", 0, kinds::TipoCalcolo::Doppia, kinds::Sottotipo::PareteDoppiaGenerica, DOP,
     msg(154), msg(34, ":"), 18},
    {"TIPO_PARETE_DOPPIA", 2, kinds::TipoCalcolo::Doppia, kinds::Sottotipo::PareteDoppiaLaterizio, DOP,
     rel(" [10]"), msg(155, ":"), 18},
    {"TIPO_PARETE_DOPPIA", 3, kinds::TipoCalcolo::Doppia, kinds::Sottotipo::PareteDoppiaLaterizioCalvenor,
     DOP, rel(" [11]"), msg(155, ":"), 18},
    {"TIPO_PARETE_DOPPIA", 4, kinds::TipoCalcolo::Sea, kinds::Sottotipo::LaterizioSEA, DOP, lit("SEA"),
     msg(155, ":"), 18},
    {"TIPO_PARETE_DOPPIA2", -1, kinds::TipoCalcolo::Doppia, kinds::Sottotipo::PareteDoppiaCalcestruzzo, DOP,
     rel(" [3]"), lit("Parete doppia in calcestruzzo:"), 18},
    {"TIPO_PARETE_SEA", 0, kinds::TipoCalcolo::Sea, kinds::Sottotipo::CartongessoSEAPuntuale, DOP, lit("SEA"),
     msg(171, ":"), 18},
    {"TIPO_PARETE_SEA", 1, kinds::TipoCalcolo::Sea, kinds::Sottotipo::CartongessoSEALineare, DOP, lit("SEA"),
     msg(171, ":"), 18},
    {"TIPO_PARETE_DOPPIA_CARTONGESSO", 0, kinds::TipoCalcolo::Doppia,
     kinds::Sottotipo::CartongessoOssaturaUnica, DOP, rel(" [12]"), msg(152, ":"), 18},
    {"TIPO_PARETE_DOPPIA_CARTONGESSO", 1, kinds::TipoCalcolo::Doppia,
     kinds::Sottotipo::CartongessoOssatureSeparate, DOP, rel(" [13]"), msg(153, ":"), 18},
    {"TIPO_DOPPIO_CARTONGESSO_SPERIM", 0, kinds::TipoCalcolo::Doppia,
     kinds::Sottotipo::CartongessoLastraSingolaOrdituraSemplice, DOP, rel(" [14]"), msg(148, ":"), 18},
    {"TIPO_DOPPIO_CARTONGESSO_SPERIM", 1, kinds::TipoCalcolo::Doppia,
     kinds::Sottotipo::CartongessoLastraMultiplaOrdituraSemplice, DOP, rel(" [15]"), msg(149, ":"), 18},
    {"TIPO_DOPPIO_CARTONGESSO_SPERIM", 2, kinds::TipoCalcolo::Doppia,
     kinds::Sottotipo::CartongessoLastraMultiplaOrdituraDoppia, DOP, rel(" [16]"), msg(150, ":"), 18},
    {"TIPO_PARETE_DOPPIA_LEGGERA_LLPI", 0, kinds::TipoCalcolo::Sharp, kinds::Sottotipo::LeggeraLineaLinea,
     DOP, msg(162), msg(167, ":"), 18},
    {"TIPO_PARETE_DOPPIA_LEGGERA_LLPI", 1, kinds::TipoCalcolo::Sharp, kinds::Sottotipo::LeggeraLineaPunto,
     DOP, msg(163), msg(168, ":"), 18},
    {"TIPO_PARETE_DOPPIA_LEGGERA_LLPI", 2, kinds::TipoCalcolo::Sharp, kinds::Sottotipo::LeggeraPuntoPunto,
     DOP, msg(164), msg(169, ":"), 18},
    {"TIPO_PARETE_DOPPIA_LEGGERA_LLPI", 3, kinds::TipoCalcolo::Sharp,
     kinds::Sottotipo::LeggeraPannelliIsolati, DOP, msg(166), msg(170, ":"), 18},
    {"TIPO_SOLAIO_DOPPIO", -1, kinds::TipoCalcolo::Doppia, kinds::Sottotipo::SolaioLaterocementoGalleggiante,
     ORD, msg(188), msg(189, ":"), 19},
    {"mnuCalcoloControplaccaggiScelta", 0, kinds::TipoCalcolo::Controplaccaggio,
     kinds::Sottotipo::ControplaccaggioGenerico, kinds::Struttura::Controplaccaggio, rel(" [28]"),
     msg(294, ":"), 21},
    {"mnuCalcoloControplaccaggiScelta", 1, kinds::TipoCalcolo::Controplaccaggio,
     kinds::Sottotipo::ControplaccaggioDorvane, kinds::Struttura::Controplaccaggio, lit("SEA"), msg(112, ":"),
     21},
    {"mnuCalcoloControplaccaggiScelta", 2, kinds::TipoCalcolo::Controplaccaggio,
     kinds::Sottotipo::ControplaccaggioOssatura, kinds::Struttura::Controplaccaggio, lit("SEA"),
     msg(113, ":"), 21},
    {"mnuCalcoloControsoffittiScelta", 0, kinds::TipoCalcolo::Controsoffitto,
     kinds::Sottotipo::ControsoffittoGenerico, kinds::Struttura::Controsoffitto, rel(" [28]"), msg(295, ":"),
     22},
    {"mnuCalcoloControsoffittiScelta", 1, kinds::TipoCalcolo::Controsoffitto,
     kinds::Sottotipo::ControsoffittoSEA, kinds::Struttura::Controsoffitto, lit("SEA"), msg(115, ":"), 22},
    {"VETRATURE", 0, kinds::TipoCalcolo::Singola, kinds::Sottotipo::VetroSingoloGenerico, SIN, msg(178),
     msg(48, ":"), 17},
    {"VETRATURE", 1, kinds::TipoCalcolo::Singola, kinds::Sottotipo::VetroMonolitico, SIN, rel(" [18]"),
     msg(49, ":"), 17},
    {"VETRATURE", 2, kinds::TipoCalcolo::Singola, kinds::Sottotipo::VetroSingoloStratificato, SIN,
     rel(" [19]"), msg(50, ":"), 17},
    {"VETRATURE", 4, kinds::TipoCalcolo::Sharp, kinds::Sottotipo::VetrocameraGenerico, DOP, msg(162),
     msg(52, ":"), 18},
    {"VETRATURE", 5, kinds::TipoCalcolo::Doppia, kinds::Sottotipo::Vetrocamera, DOP, rel(" [18]"),
     msg(52, ":"), 18},
    {"VETRATURE", 6, kinds::TipoCalcolo::Doppia, kinds::Sottotipo::Vetrocamera1Stratificata, DOP,
     rel(" [20]"), msg(53, ":"), 18},
    {"VETRATURE", 7, kinds::TipoCalcolo::Doppia, kinds::Sottotipo::Vetrocamera2Stratificate, DOP,
     rel(" [21]"), msg(54, ":"), 18},
    {"cal_facciata", -1, kinds::TipoCalcolo::Facciata, kinds::Sottotipo::PareteComposta,
     kinds::Struttura::PareteComposta, lit("UNI EN 12354-3"), msg(55, ":"), 20},
    {"cal_solaio", -1, kinds::TipoCalcolo::Calpestio, kinds::Sottotipo::SolaioPavimentoGalleggiante, ORD,
     msg(140), msg(141), 19},
    {"cal_solaio_new", 0, kinds::TipoCalcolo::Calpestio, kinds::Sottotipo::SolaioCementoArmato, ORD, msg(144),
     msg(58, ":"), 19},
    {"cal_solaio_new", 1, kinds::TipoCalcolo::Calpestio, kinds::Sottotipo::SolaioCalcestruzzoAlleggerito, ORD,
     msg(145), msg(59, ":"), 19},
    {"cal_solaio_new", 2, kinds::TipoCalcolo::Calpestio, kinds::Sottotipo::SolaioLaterocementoLnw, ORD,
     msg(146), msg(60, ":"), 19},
    {"cal_solaio_new", 3, kinds::TipoCalcolo::Calpestio, kinds::Sottotipo::SolaioLaterocementoTavrik, ORD,
     msg(413), msg(32, ":"), 19},
}};

} // namespace

std::span<const RigaCatalogo> righe() {
    return kRighe;
}

const RigaCatalogo* rigaDelMenu(const QString& menu, int indice) {
    for (const auto& r : kRighe)
        if (menu == QLatin1String(r.menu) && r.indice == indice)
            return &r;
    return nullptr;
}

const RigaCatalogo* rigaDelSottotipo(const QString& sottotipo) {
    for (const auto& r : kRighe)
        if (r.SottotipoCalcolo == kinds::sottotipo(sottotipo))
            return &r;
    return nullptr;
}

QString nomeMenu(const RigaCatalogo& r) {
    const QString name = QString::fromLatin1(r.menu);
    return r.indice < 0 ? name : QStringLiteral("%1(%2)").arg(name).arg(r.indice);
}

QStringList tipiIntercapedineSEA(const MessageTable& m) {
    const QString F = m(160), M = m(161);
    const QString d = QStringLiteral("-");
    return {m(159),
            F,
            F + d + M,
            M + d + F + d + M,
            F + d + M + d + F,
            F + d + M + d + F + d + M,
            F + d + M + d + F + d + M + d + F};
}

QStringList tipiIntercapedineRivestimento(const MessageTable& m) {
    return {m(159), m(160)};
}

} // namespace vorn::window::catalogo
