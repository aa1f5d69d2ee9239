#include "pirn/geometria/evidenziazione.h"

namespace pirn::geometria {

namespace {

constexpr std::int32_t kDivisorio3d = 0x28ABE2;
constexpr std::int32_t kSorgente3d = 0x40392;
constexpr std::int32_t kRicevente3d = 0x49280;
constexpr std::int32_t kDivisorioScelto = 0x2FDFFF;
constexpr std::int32_t kSorgenteScelto = 0x7D7DFD;
constexpr std::int32_t kRiceventeScelto = 0x7F3D5;
constexpr std::int32_t kGiuntoScelto = 0x7F573D;

Colori3d Predefiniti() {
    Colori3d c;
    for (int e = 1; e <= 10; ++e) {
        c.AlphaParete[e] = 0.2f;
        c.ColoreParete[e] = e <= 2 ? kDivisorio3d : e <= 6 ? kSorgente3d : kRicevente3d;
    }
    return c;
}

Rettangolo R(const std::array<Punto, 17>& P, int xa, int ya, int xb, int yb) {
    return {{P[xa].x, P[ya].y}, {P[xb].x, P[yb].y}};
}

bool una(const std::string& k, std::initializer_list<const char*> chiavi) {
    for (const char* c : chiavi)
        if (k == c)
            return true;
    return false;
}

} // namespace

ChiaveElemento ChiaveCella(engine::Modo modo, int tipologia, int colonna, int riga) {
    const bool regolaB = tipologia == 1 && modo == engine::Modo::Calpestio;
    const std::string r = std::to_string(riga);
    ChiaveElemento k;
    switch (colonna) {
    case 1:
        k = {(regolaB ? "ric" : "emitt") + r, kRosso};
        break;
    case 2:
        k = {(regolaB ? "str ric" : "str emitt") + r, kRosa};
        break;
    case 3:
        k = {"giunto" + std::to_string(riga - 1), kVerdeChiaro, riga > 1};
        break;
    case 4:
        if (!regolaB)
            k = {"ric" + r, kRosso};
        break;
    case 5:
        if (!regolaB)
            k = {"str ric" + r, kRosa};
        break;
    default:
        break;
    }
    return k;
}

std::vector<Evidenziato> EvidenziaAmbienti(const DisegnoAmbienti& d, engine::Modo modo, int tipologia,
                                           int colonna, int riga) {
    std::vector<Evidenziato> out;
    if (tipologia != 0 && tipologia != 1)
        return out;
    const ChiaveElemento k = ChiaveCella(modo, tipologia, colonna, riga);
    const auto& P1 = d.viste[0].P;
    const auto& P2 = d.viste[1].P;
    auto aggiungi = [&](int vista, const Rettangolo& r) { out.push_back({vista, r, k.colore}); };
    auto banda = [&](int vista, int xa, int ya, int xb, int yb) {
        aggiungi(vista, R(vista == 0 ? P1 : P2, xa, ya, xb, yb));
    };
    const std::string& c = k.chiave;
    const bool giunto = k.RigaGiunto;
    // Flanking element j = 2..5 of the source room (F) and of the receiving
    // room (f): the key of its base structure, of its layer, or its junction.
    auto scelto = [&c](const char* stanza, int j) {
        const std::string n = std::to_string(j);
        return c == stanza + n || c == std::string("str ") + stanza + n ||
               c == "giunto" + std::to_string(j - 1);
    };

    if (tipologia == 0) {
        auto r1 = [&](int v) { banda(v, 10, 10, 13, 11); };
        auto r2 = [&](int v) { banda(v, 10, 13, 16, 16); };
        if (una(c, {"emitt1", "ric1"})) {
            r1(0), r1(1), r2(0), r2(1);
        }
        if (c == "str emitt1" || giunto) {
            r1(0), r1(1);
        }
        // F1/F3 lower, F2/F4 upper walls of room 1; f likewise of room 2.
        for (int j = 2; j <= 5; ++j)
            if (scelto("emitt", j))
                j % 2 == 0 ? banda(j < 4 ? 0 : 1, 9, 1, 10, 10) : banda(j < 4 ? 0 : 1, 12, 8, 11, 11);
        if (c == "str ric1" || giunto) {
            r2(0), r2(1);
        }
        for (int j = 2; j <= 5; ++j)
            if (scelto("ric", j))
                j % 2 == 0 ? banda(j < 4 ? 0 : 1, 13, 13, 14, 4) : banda(j < 4 ? 0 : 1, 16, 16, 15, 5);
        return out;
    }

    auto r1 = [&](int v) { banda(v, 10, 10, 11, 13); };
    auto r2 = [&](int v) { banda(v, 13, 10, 16, 16); };
    // The left and right walls of the lower room (f) and of the upper room
    // (F); elements 2, 3 in the first view, 4, 5 in the second.
    auto f = [&](int j) {
        j % 2 == 0 ? banda(j < 4 ? 0 : 1, 1, 9, 10, 10) : banda(j < 4 ? 0 : 1, 8, 12, 11, 11);
    };
    auto F = [&](int j) {
        j % 2 == 0 ? banda(j < 4 ? 0 : 1, 4, 13, 14, 14) : banda(j < 4 ? 0 : 1, 16, 16, 5, 15);
    };
    const bool calpestio = modo == engine::Modo::Calpestio;
    if (c == (calpestio ? "ric1" : "emitt1")) {
        r1(0), r1(1), r2(0), r2(1);
    }
    if (c == (calpestio ? "str ric1" : "str emitt1") || (calpestio && c == "str ric6") || giunto) {
        r2(0), r2(1);
    }
    if (!calpestio)
        for (int j = 2; j <= 5; ++j)
            if (scelto("emitt", j))
                F(j);
    if (!calpestio && (c == "str ric1" || giunto)) {
        r1(0), r1(1);
    }
    for (int j = 2; j <= 5; ++j)
        if (scelto("ric", j))
            f(j);
    // In the impact mode a junction lights the upper room's wall too.
    if (calpestio)
        for (int j = 2; j <= 5; ++j)
            if (c == "giunto" + std::to_string(j - 1))
                F(j);
    return out;
}

Colori3d ColoriAmbienti3d(const ChiaveElemento& k) {
    Colori3d c = Predefiniti();
    const std::string& s = k.chiave;
    if (s == "emitt1" || s == "ric1" || s == "str emitt1" || k.RigaGiunto)
        c.ColoreParete[1] = c.ColoreParete[2] = kDivisorioScelto;
    for (int j = 1; j <= 4; ++j)
        if (s == "giunto" + std::to_string(j)) {
            c.ColoreParete[1] = c.ColoreParete[2] = kGiuntoScelto;
            c.ColoreParete[2 + j] = c.ColoreParete[6 + j] = kGiuntoScelto;
        }
    for (int j = 2; j <= 5; ++j) {
        if (s == "emitt" + std::to_string(j) || s == "str emitt" + std::to_string(j))
            c.ColoreParete[j + 1] = kSorgenteScelto;
    }
    if (s == "str ric1" || k.RigaGiunto)
        c.AlphaParete[1] = c.AlphaParete[2] = 0;
    for (int j = 2; j <= 5; ++j)
        if (s == "ric" + std::to_string(j) || s == "str ric" + std::to_string(j))
            c.ColoreParete[j + 5] = kRiceventeScelto;
    return c;
}

Colori3d ColoriFacciata3d(int colonna, int riga) {
    Colori3d c = Predefiniti();
    c.AlphaParete[1] = 0.2f;
    c.ColoreParete[1] = kDivisorio3d;
    if (colonna == 3) {
        if (riga != 1)
            c.ColoreParete[1] = kGiuntoScelto;
        if (riga >= 2 && riga <= 5)
            c.ColoreParete[riga + 5] = kGiuntoScelto;
    } else if (colonna == 1 || colonna == 2) {
        if (riga == 1)
            c.ColoreParete[1] = kDivisorioScelto;
        else if (riga >= 2 && riga <= 5)
            c.ColoreParete[riga + 5] = kRiceventeScelto;
    }
    return c;
}

} // namespace pirn::geometria
