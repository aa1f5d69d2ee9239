// Layout of the element's cross-section.

#include "vorn/window/comuni/form1_drawing_layout.h"

#include "vorn/rules/element_kinds.h"

#include <cmath>
#include <limits>

namespace vorn::window::disegno {

Forma formaDa(const QString& tipoStruttura, const QString& tipoCalcoloElemento) {
    using S = kinds::Struttura;
    const auto calcolo = kinds::tipoCalcolo(tipoCalcoloElemento);
    switch (kinds::struttura(tipoStruttura)) {
    case S::VerticaleSingola:
        return calcolo == kinds::TipoCalcolo::SeaSingolo ? Forma::SingolaSEA : Forma::Singola;
    case S::VerticaleDoppia:
        return calcolo == kinds::TipoCalcolo::Sea ? Forma::DoppiaSEA : Forma::Doppia;
    case S::Controplaccaggio:
        return Forma::Controplaccaggio;
    case S::Controsoffitto:
        return Forma::Controsoffitto;
    case S::OrizzontaleSingola:
        return Forma::SolaioSingolo;
    case S::OrizzontaleDoppia:
        return Forma::SolaioDoppio;
    case S::PareteComposta:
        return Forma::Composta;
    case S::Nessuna:
        break;
    }
    return Forma::Nessuna;
}

bool orizzontale(Forma forma) {
    return forma == Forma::Controsoffitto || forma == Forma::SolaioSingolo || forma == Forma::SolaioDoppio;
}

std::optional<int> intero16(double value) {
    if (!std::isfinite(value))
        return std::nullopt;
    const double r = std::nearbyint(value); // the default rounding mode: halves to even
    if (r < std::numeric_limits<short>::min() || r > std::numeric_limits<short>::max())
        return std::nullopt;
    return static_cast<int>(r);
}

std::optional<Schema> calcolaSchema(Forma forma, const std::vector<Banda>& bande, double totaleMm) {
    if (!std::isfinite(totaleMm) || totaleMm <= 0)
        return std::nullopt;
    Schema schema;
    schema.forma = forma;
    schema.scala = 990.0 / totaleMm;
    const double s = schema.scala;
    double x = 0;
    int primi = 0;
    for (const Banda& b : bande) {
        if (!std::isfinite(b.mm))
            return std::nullopt;
        BandaDisegnata d;
        d.inizio = static_cast<int>(x);
        const auto fine = intero16(x + s * (b.bordoAlMillimetro ? std::nearbyint(b.mm) : b.mm));
        const auto dopo = b.bordoAlMillimetro ? intero16(x + s * static_cast<float>(b.mm)) : fine;
        if (!fine || !dopo)
            return std::nullopt;
        d.fine = *fine;
        d.medio = static_cast<float>(x + (d.fine - x) / 2.0);
        d.primaMeta = b.sempreInAlto || d.medio < 500.0f;
        d.riempimento = b.riempimento;
        d.fuoriScala = b.fuoriScala;
        d.numero = QString::number(schema.bande.size() + 1);
        primi += d.primaMeta ? 1 : 0;
        schema.bande.push_back(d);
        x = *dopo;
    }
    // Each half of the strip is shared by the bands of its half of the picture;
    // when one half has no band, the other's bands share the whole strip.
    const int k = static_cast<int>(schema.bande.size());
    const int secondi = k - primi;
    const double passo1 = secondi == 0 ? (primi > 0 ? 990.0 / primi : 0.0) : 495.0 / std::max(primi, 1);
    const double passo2 = primi == 0 ? (secondi > 0 ? 990.0 / secondi : 0.0) : 495.0 / std::max(secondi, 1);
    float fineSlot = 0;
    for (BandaDisegnata& d : schema.bande) {
        const double t = d.primaMeta ? passo1 : passo2;
        fineSlot = static_cast<float>(fineSlot + t);
        d.posizioneTesto = static_cast<float>(fineSlot - t / 2.0);
    }
    return schema;
}

Richiamo calcolaRichiamo(bool sotto, double posizioneTesto, double posizioneStrato, double w, double h) {
    Richiamo r;
    if (sotto) {
        // Text standing on the bottom edge; the leader rises from 60 units
        // above it to the middle of the strip, then slants to the band.
        r.testoX = posizioneTesto;
        r.testoY = 1000 - h;
        r.x1 = r.x2 = posizioneTesto + w / 2;
        r.y1 = 1000 - (h + 60);
        r.y2 = 500;
        r.x3 = posizioneStrato * 582 / 1000 + 209;
        r.y3 = 0;
    } else {
        // Text against the right edge; the leader runs from 90 units short of
        // it to the middle of the strip, then slants to the band.
        r.testoX = 1000 - w;
        r.testoY = posizioneTesto;
        r.x1 = 1000 - (w + 90);
        r.y1 = r.y2 = posizioneTesto + h / 2;
        r.x2 = 500;
        r.x3 = 0;
        r.y3 = posizioneStrato * 501 / 1000 + 249;
    }
    return r;
}

} // namespace vorn::window::disegno
