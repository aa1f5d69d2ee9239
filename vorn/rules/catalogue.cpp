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

constexpr const char* SIN = "verticale singola";
constexpr const char* DOP = "verticale doppia";
constexpr const char* ORS = "orizzontale singola";
constexpr const char* ORD = "orizzontale doppia";

const std::array<RigaCatalogo, 47> kRighe{{
    {"TIPO_PARETE_SINGOLA", 0, "SINGOLA", "Parete singola Generica", SIN, msg(178), msg(23, ":"), 17},
    {"TIPO_PARETE_SINGOLA", 2, "SINGOLA", "Parete singola in laterizio", SIN, rel(" [1]"), msg(179, ":"), 17},
    {"TIPO_PARETE_SINGOLA", 3, "SINGOLA", "Parete singola in laterizio Ostrevan", SIN, rel(" [2]"),
     msg(179, ":"), 17},
    {"TIPO_PARETE_SINGOLA", 4, "SEA SINGOLO", "Laterizio SEA singola", SIN, lit("SEA"), msg(179, ":"), 17},
    {"TIPO_PARETE_SINGOLA", 6, "SINGOLA", "Parete in cartongesso", SIN, rel(" [3]"), msg(180, ":"), 17},
    {"TIPO_PARETE_SINGOLA", 8, "SINGOLA", "Parete singola in calcestruzzo", SIN, rel(" [3]"), msg(181, ":"),
     17},
    {"TIPO_PARETE_SINGOLA", 10, "SINGOLA", "Parete blocchi ad H", SIN, rel(" [4]"), msg(182, ":"), 17},
    {"TIPO_PARETE_SINGOLA", 11, "SINGOLA", "Blocchi in argilla espansa", SIN, rel(" [5]"), msg(183, ":"), 17},
    {"TIPO_PARETE_SINGOLA", 12, "SINGOLA", "Blocchi in calcestruzzo", SIN, rel(" [6]"), msg(184, ":"), 17},
    {"TIPO_PARETE_SINGOLA", 13, "SINGOLA", "Blocchi in gesso", SIN, rel(" [7]"), msg(185, ":"), 17},
    {"TIPO_PARETE_SINGOLA", 15, "SINGOLA", "Gasbeton", SIN, rel(" [8]"), msg(186, ":"), 17},
    {"TIPO_PARETE_SINGOLA", 17, "SINGOLA", "Solaio in laterocemento", ORS, rel(" [9]"), msg(187, ":"), 17},
    {"TIPO_PARETE_DOPPIA", 0, "DOPPIA", "Parete doppia Generica", DOP, msg(154), msg(34, ":"), 18},
    {"TIPO_PARETE_DOPPIA", 2, "DOPPIA", "Parete doppia in laterizio", DOP, rel(" [10]"), msg(155, ":"), 18},
    {"TIPO_PARETE_DOPPIA", 3, "DOPPIA", "Parete doppia in laterizio calvenor", DOP, rel(" [11]"),
     msg(155, ":"), 18},
    {"TIPO_PARETE_DOPPIA", 4, "SEA", "Laterizio SEA", DOP, lit("SEA"), msg(155, ":"), 18},
    {"TIPO_PARETE_DOPPIA2", -1, "DOPPIA", "Parete doppia in calcestruzzo", DOP, rel(" [3]"),
     lit("Parete doppia in calcestruzzo:"), 18},
    {"TIPO_PARETE_SEA", 0, "SEA", "Cartongesso SEA puntuale", DOP, lit("SEA"), msg(171, ":"), 18},
    {"TIPO_PARETE_SEA", 1, "SEA", "Cartongesso SEA lineare", DOP, lit("SEA"), msg(171, ":"), 18},
    {"TIPO_PARETE_DOPPIA_CARTONGESSO", 0, "DOPPIA", "Parete doppia in cartongesso con ossatura unica", DOP,
     rel(" [12]"), msg(152, ":"), 18},
    {"TIPO_PARETE_DOPPIA_CARTONGESSO", 1, "DOPPIA", "Parete doppia in cartongesso con ossature separate", DOP,
     rel(" [13]"), msg(153, ":"), 18},
    {"TIPO_DOPPIO_CARTONGESSO_SPERIM", 0, "DOPPIA",
     "Parete doppia in cartongesso, lastra singola - orditura semplice", DOP, rel(" [14]"), msg(148, ":"),
     18},
    {"TIPO_DOPPIO_CARTONGESSO_SPERIM", 1, "DOPPIA",
     "Parete doppia in cartongesso, lastra multipla - orditura semplice", DOP, rel(" [15]"), msg(149, ":"),
     18},
    {"TIPO_DOPPIO_CARTONGESSO_SPERIM", 2, "DOPPIA",
     "Parete doppia in cartongesso, lastra multipla - orditura doppia", DOP, rel(" [16]"), msg(150, ":"), 18},
    {"TIPO_PARETE_DOPPIA_LEGGERA_LLPI", 0, "SHARP", "Parete leggera doppia collegata Linea - Linea", DOP,
     msg(162), msg(167, ":"), 18},
    {"TIPO_PARETE_DOPPIA_LEGGERA_LLPI", 1, "SHARP", "Parete leggera doppia collegata Linea - Punto", DOP,
     msg(163), msg(168, ":"), 18},
    {"TIPO_PARETE_DOPPIA_LEGGERA_LLPI", 2, "SHARP", "Parete leggera doppia collegata Punto - Punto", DOP,
     msg(164), msg(169, ":"), 18},
    {"TIPO_PARETE_DOPPIA_LEGGERA_LLPI", 3, "SHARP", "Parete leggera doppia pannelli completamente isolati",
     DOP, msg(166), msg(170, ":"), 18},
    {"TIPO_SOLAIO_DOPPIO", -1, "DOPPIA", "Solaio in laterocemento con pav. galleggiante", ORD, msg(188),
     msg(189, ":"), 19},
    {"mnuCalcoloControplaccaggiScelta", 0, "CONTROPLACCAGGIO", "Controplaccaggio generico",
     "CONTROPLACCAGGIO", rel(" [28]"), msg(294, ":"), 21},
    {"mnuCalcoloControplaccaggiScelta", 1, "CONTROPLACCAGGIO", "Controplaccaggio dorvane", "CONTROPLACCAGGIO",
     lit("SEA"), msg(112, ":"), 21},
    {"mnuCalcoloControplaccaggiScelta", 2, "CONTROPLACCAGGIO", "Controplaccaggio ossatura",
     "CONTROPLACCAGGIO", lit("SEA"), msg(113, ":"), 21},
    {"mnuCalcoloControsoffittiScelta", 0, "CONTROSOFFITTO", "Controsoffitto generico", "CONTROSOFFITTO",
     rel(" [28]"), msg(295, ":"), 22},
    {"mnuCalcoloControsoffittiScelta", 1, "CONTROSOFFITTO", "Controsoffitto SEA", "CONTROSOFFITTO",
     lit("SEA"), msg(115, ":"), 22},
    {"VETRATURE", 0, "SINGOLA", "Vetro singolo generico", SIN, msg(178), msg(48, ":"), 17},
    {"VETRATURE", 1, "SINGOLA", "Vetro monolitico", SIN, rel(" [18]"), msg(49, ":"), 17},
    {"VETRATURE", 2, "SINGOLA", "Vetro singolo stratificato", SIN, rel(" [19]"), msg(50, ":"), 17},
    {"VETRATURE", 4, "SHARP", "Vetrocamera generico", DOP, msg(162), msg(52, ":"), 18},
    {"VETRATURE", 5, "DOPPIA", "Vetrocamera", DOP, rel(" [18]"), msg(52, ":"), 18},
    {"VETRATURE", 6, "DOPPIA", "Vetrocamera (1 lastra stratificata)", DOP, rel(" [20]"), msg(53, ":"), 18},
    {"VETRATURE", 7, "DOPPIA", "Vetrocamera (2 lastre stratificate)", DOP, rel(" [21]"), msg(54, ":"), 18},
    {"cal_facciata", -1, "FACCIATA", "Parete composta", "Parete composta", lit("UNI EN 12354-3"),
     msg(55, ":"), 20},
    {"cal_solaio", -1, "CALPESTIO", "Solaio con pavimento galleggiante", ORD, msg(140), msg(141), 19},
    {"cal_solaio_new", 0, "CALPESTIO", "Solaio in cemento armato", ORD, msg(144), msg(58, ":"), 19},
    {"cal_solaio_new", 1, "CALPESTIO", "Solaio in calcestruzzo alleggerito", ORD, msg(145), msg(59, ":"), 19},
    {"cal_solaio_new", 2, "CALPESTIO", "Solaio in laterocemento Lnw", ORD, msg(146), msg(60, ":"), 19},
    {"cal_solaio_new", 3, "CALPESTIO", "Solaio in laterocemento Tavrik", ORD, msg(413), msg(32, ":"), 19},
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
        if (sottotipo == QString::fromUtf8(r.SottotipoCalcolo))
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
