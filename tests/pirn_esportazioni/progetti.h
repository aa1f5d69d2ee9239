#pragma once
// Calculation states for the export tests: the project fixtures of each mode
// read from their files and run through the engine, and the message table.

#include "pirn/engine/calcolo_percorso.h"
#include "pirn/engine/fileprogettopirn.h"
#include "pirn/geometria/ambienti.h"
#include "platform/dao/messages.h"
#include "platform/office/fixedtexts.h"
#include "platform/runtime/text.h"

#include <gtest/gtest.h>

#include <QString>

#include <string>
#include <utility>
#include <vector>

namespace esporttest {

using namespace pirn::engine;

inline dao::MessageTable messaggi() {
    auto t =
        dao::loadMessages(qEnvironmentVariable("SUITE_DATA_DIR") + QStringLiteral("/Databases/InterfMess.db"),
                          QStringLiteral("PIRN"), QStringLiteral("Italiano"), 500);
    EXPECT_TRUE(t);
    return t ? *t : dao::MessageTable(600);
}

// The templates' fixed texts in English, as a program started under English sets them.
inline void testiModelliInglesi() {
    const QString db = qEnvironmentVariable("SUITE_DATA_DIR") + QStringLiteral("/Databases/InterfMess.db");
    auto modelli = [&db](const char* lingua) {
        auto t = dao::loadMessages(db, QStringLiteral("MODELLI"), QString::fromLatin1(lingua));
        EXPECT_TRUE(t);
        return t ? *t : dao::MessageTable(0);
    };
    const dao::MessageTable it = modelli("Italiano"), en = modelli("English");
    std::vector<std::pair<std::string, std::string>> testi;
    for (int r = 1; r <= it.size(); ++r)
        if (!it(r).isEmpty())
            testi.emplace_back(it(r).toStdString(), en(r).toStdString());
    office::setFixedTexts(testi);
}

inline std::string modello(const char* nome) {
    const QString percorso =
        qEnvironmentVariable("SUITE_DATA_DIR") + QStringLiteral("/Templates/") + QString::fromLatin1(nome);
    return percorso.toStdString();
}

// The fixture project of `modo` ("amb", "fac", "cal"), calculated by `metodo`.
inline StatoCalcolo progetto(pirn::engine::Modo modo, Metodo metodo) {
    auto righe =
        runtime::readTextLines(std::string(PIRN_GOLDEN_DIR) + "/" + pirn::engine::TestoModo(modo) + ".pirn");
    EXPECT_TRUE(righe);
    auto letto = LeggiProgettoPirn(*righe);
    EXPECT_TRUE(letto) << (letto ? "" : letto.error().descrizione);
    StatoCalcolo s = letto->dati;
    s.ModoCalcolo = modo;
    if (modo == pirn::engine::Modo::Ambienti && letto->tipologia >= 0)
        s.TipologiaAmbienti = static_cast<std::uint8_t>(letto->tipologia);
    // The geometry as the main window registers it from the drawings.
    if (modo == pirn::engine::Modo::Facciata) {
        pirn::geometria::RegistraDivisorio(s);
    } else {
        const auto scala = pirn::geometria::ScalaDaTwips(4000, 4000);
        pirn::geometria::RegistraAmbienti(s, pirn::geometria::DisegnaAmbienti(s, scala, scala, false));
    }
    using namespace Calcolo_percorso;
    if (modo == pirn::engine::Modo::Facciata) {
        CalcolaDatiPercorsiFacciata(s);
        (void)CalcolaD2mnTw(s, metodo);
    } else {
        (void)CalcolaDatiPercorsiAmbienti(s);
        (void)(modo == pirn::engine::Modo::Calpestio ? CalcolaLnwPrimo(s, metodo)
                                                     : CalcolaRwPrimo(s, metodo));
    }
    if (s.CategoriaEdificio.empty())
        s.CategoriaEdificio = "A";
    return s;
}

} // namespace esporttest
