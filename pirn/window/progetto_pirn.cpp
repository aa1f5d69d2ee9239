/*
 * Holds the decisions behind opening, naming and checking a project, as functions that work on the
 * calculation state and on text without touching a widget. RigheLavoroProgetto turns the state
 * into an ordered list of table edits, while EtichetteInfoNellaLingua rewrites the program's own
 * texts inside the state itself. RequisitoCategoria supplies the kind of limit that
 * RequisitoVerificato then compares with the result of the current mode.
 */
#include "pirn/window/progetto_pirn.h"

#include "pirn/window/scelta_elementi.h"
#include "platform/runtime/rounding.h"

#include <algorithm>
#include <array>

namespace pirn::window {

using engine::StatoCalcolo;

QString NomeProgetto(const QString& percorso) {
    // left() returns the whole string for a negative length, so a path shorter than five
    // characters is clamped to an empty name. The extension itself is not checked.
    const QString senza = percorso.left(std::max<qsizetype>(0, percorso.size() - 5));
    const qsizetype taglio =
        std::max(senza.lastIndexOf(QLatin1Char('/')), senza.lastIndexOf(QLatin1Char('\\')));
    // Without a separator taglio is -1 and mid(0) keeps the whole text; "lavori/villa.pirn" gives
    // taglio 6 and "villa".
    return senza.mid(taglio + 1);
}

QString ConEstensione(const QString& percorso, const QString& estensione) {
    return percorso.endsWith(estensione, Qt::CaseSensitive) ? percorso : percorso + estensione;
}

std::vector<ScritturaRiga> RigheLavoroProgetto(const StatoCalcolo& s) {
    const engine::Modo modo = s.ModoCalcolo;
    struct Chiave {
        const char* nome;
        int elemento;
    };
    // Keys differ by case alone, and the same key can mean another element in another mode: "f1"
    // is element 5 in Ambienti but element 1 in Calpestio and Facciata. An unknown mode yields no
    // edits at all, not even the junctions.
    std::vector<Chiave> chiavi;
    if (modo == engine::Modo::Ambienti)
        chiavi = {{"D", 0},  {"F1", 1}, {"F2", 2}, {"F3", 3}, {"F4", 4},
                  {"f1", 5}, {"f2", 6}, {"f3", 7}, {"f4", 8}, {"d", 9}};
    else if (modo == engine::Modo::Calpestio)
        chiavi = {{"D", 0}, {"f1", 1}, {"f2", 2}, {"f3", 3}, {"f4", 4}, {"dr", 9}};
    else if (modo == engine::Modo::Facciata)
        chiavi = {{"D", 0}, {"f1", 1}, {"f2", 2}, {"f3", 3}, {"f4", 4}};
    else
        return {};

    auto base = [&s](int e) { return QString::fromStdString(s.Elementi[e].NomeBase); };
    auto strato = [&s](int e) {
        const std::string& t = s.Elementi[e].NomeStrato;
        return t == "senza" ? QString(QLatin1String("")) : QString::fromStdString(t);
    };
    auto decimo = [](double v) { return QVariant(runtime::roundHalfEven(v, 1)); };

    std::vector<ScritturaRiga> r;
    for (const Chiave& c : chiavi) { // pass "Mat base"
        const int e = c.elemento;
        const QString k = QString::fromLatin1(c.nome);
        // In Ambienti elements 0 to 4 (D, F1..F4) belong to the emitting room and 5 to 9 (f1..f4,
        // d) to the receiving one.
        if (modo == engine::Modo::Ambienti)
            r.push_back({k,
                         {{e <= 4 ? QStringLiteral("Camera emittente") : QStringLiteral("Camera ricevente"),
                           base(e)}}});
        else if (modo == engine::Modo::Calpestio) {
            // "dr" has no base structure to show; its row is filled in the layer pass only.
            if (k == QLatin1String("dr"))
                continue;
            ScritturaRiga w{k,
                            {{QStringLiteral("Camera ricevente"), base(e)},
                             {QStringLiteral("m' (kg/m²)"), decimo(s.Elementi[e].Valori.MassaBase)}}};
            // In this mode the RwBase field of element 0 is what fills the Lni column.
            if (k == QLatin1String("D"))
                w.campi[QStringLiteral("Lni (dB)")] = decimo(s.Elementi[0].Valori.RwBase);
            r.push_back(std::move(w));
        } else
            r.push_back({k,
                         {{QStringLiteral("Camera ricevente"), base(e)},
                          {QStringLiteral("Rwi"), decimo(s.Elementi[e].Valori.RwBase)}}});
    }
    for (const Chiave& c : chiavi) { // pass "Strati add"
        const int e = c.elemento;
        const QString k = QString::fromLatin1(c.nome);
        if (modo == engine::Modo::Ambienti)
            r.push_back({k,
                         {{e <= 4 ? QStringLiteral("Strati addizionali emitt")
                                  : QStringLiteral("Strati addizionali ric"),
                           strato(e)}}});
        else if (modo == engine::Modo::Calpestio)
            r.push_back({k, {{QStringLiteral("Strati addizionali"), strato(e)}}});
        else
            r.push_back({k,
                         {{QStringLiteral("Strati addizionali"), strato(e)},
                          {QStringLiteral("Rwi"), decimo(s.Elementi[e].Valori.RwBase)}}});
    }
    // Junction k goes to the lowercase row, so index 0 writes "f1" in each of the three modes.
    for (int k = 0; k < engine::kGiunti; ++k)
        r.push_back(
            {QStringLiteral("f%1").arg(k + 1), {{QStringLiteral("Giunto"), s.TabellaGiunti[k].Tipo}}});
    return r;
}

Requisito RequisitoCategoria(const QString& categoria, engine::Modo modo) {
    // DPCM 5/12/97, Table B: R'w, D2m,nT,w and L'n,w by the categories A..G of Table A.
    struct Riga {
        int amb, fac, cal;
    };
    static constexpr std::array<Riga, 7> kTabella = {{
        {50, 40, 63}, // A residential
        {50, 42, 55}, // B offices
        {50, 40, 63}, // C hotels
        {55, 45, 58}, // D hospitals
        {50, 48, 58}, // E schools
        {50, 42, 55}, // F recreation, worship
        {50, 42, 55}, // G commerce
    }};
    // Index 0 is the fallback to category A, which also catches an empty text and lowercase
    // letters. The size is tested first so that categoria[0] is never read from an empty string.
    // "D" gives index 3, so a facade gets ">= 45 dB" and 45.
    int i = 0;
    if (categoria.size() == 1 && categoria[0] >= QLatin1Char('A') && categoria[0] <= QLatin1Char('G'))
        i = categoria[0].unicode() - 'A';
    const Riga& r = kTabella[static_cast<std::size_t>(i)];
    if (modo == engine::Modo::Facciata)
        return {QStringLiteral(">= %1 dB").arg(r.fac), static_cast<float>(r.fac)};
    if (modo == engine::Modo::Calpestio)
        return {QStringLiteral("<= %1 dB").arg(r.cal), static_cast<float>(r.cal)};
    return {QStringLiteral(">= %1 dB").arg(r.amb), static_cast<float>(r.amb)};
}

// The sign of the difference depends on the mode: insulation fails below the limit, impact level
// above it. With a limit of 63, an LnwPrimo of 63.5 gives -0.5 and fails, while 63 gives 0 and
// passes. Other modes have nothing to check and pass.
bool RequisitoVerificato(const StatoCalcolo& s, float limite) {
    if (s.ModoCalcolo == engine::Modo::Ambienti)
        return !(limite - s.RwPrimo > 0.0f);
    if (s.ModoCalcolo == engine::Modo::Facciata)
        return !(limite - s.D2mnTw > 0.0f);
    if (s.ModoCalcolo == engine::Modo::Calpestio)
        return !(static_cast<double>(limite) - s.LnwPrimo < 0.0);
    return true;
}

void EtichetteInfoNellaLingua(StatoCalcolo& s, const dao::MessageTable& attuale,
                              const std::vector<dao::MessageTable>& lingue) {
    // Replaces the text only if it equals, character for character, the same row in one of the
    // languages. A row of 0 or less, or one with no text in the running language, leaves it as it
    // is.
    auto traduci = [&](std::string& testo, int riga) {
        const QString nuovo = riga > 0 ? attuale(riga) : QString();
        if (nuovo.isEmpty())
            return;
        for (const dao::MessageTable& t : lingue)
            if (!t(riga).isEmpty() && testo == t(riga).toStdString()) {
                testo = nuovo.toStdString();
                return;
            }
    };
    // A label the program wrote, at any place: the defaults of today and the
    // labels projects of earlier releases hold (Località, Data, Progettista,
    // Committente, Oggetto, Note).
    for (std::string& etichetta : s.InfoRelazione[0])
        for (const int r : kRigheEtichetteInfo) {
            const std::string prima = etichetta;
            traduci(etichetta, r);
            // Stops at the first row that changed the label; otherwise the new text could match a
            // later row and be replaced again.
            if (etichetta != prima)
                break;
        }
    // The row depends on the junction type and on whether the mode is Facciata, so both must
    // already be set in s.
    for (engine::Giunto& g : s.TabellaGiunti)
        traduci(g.Descrizione, RigaDescrizioneGiunto(s.ModoCalcolo == engine::Modo::Facciata, g.Tipo));
}

} // namespace pirn::window
