/*
 * Builds calculation states whose numbers can be recognised on a printed page, and the inputs a
 * report needs around them. A state starts as the two-room fixture, and fields not overwritten
 * keep the fixture's values. The facade state with many openings is made from the common one by
 * rewriting its openings. The report inputs then point at a state the caller owns.
 */
#pragma once
// Calculation states of the three report kinds, with values easy to find on
// the page, and the report inputs around them.

#include "pirn/print/relazioni.h"
#include "tests/pirn_engine/fixtures.h"

#include <QImage>
#include <QTemporaryDir>

namespace stato {

using namespace pirn::engine;

// Rises to 0 at the twelfth entry and stays there, while the impact curve starts at 0 and falls
// after the sixth.
inline constexpr std::array<std::int16_t, 16> kRiferimentoAereo = {-23, -20, -17, -14, -11, -8, -5, -4,
                                                                   -3,  -2,  -1,  0,   0,   0,  0,  0};
inline constexpr std::array<std::int16_t, 16> kRiferimentoCalpestio = {0,  0,  0,  0,  0,   0,   -1,  -2,
                                                                       -3, -4, -5, -8, -11, -14, -17, -20};

// Two rooms with names, junctions, paths and results filled in.
inline StatoCalcolo completo(pirn::engine::Modo modo) {
    StatoCalcolo s = fixtures::dueAmbienti();
    s.ModoCalcolo = modo;
    const char* basi[] = {"Laterizio 25", "Muro A", "Muro B",   "Solaio C", "Solaio D",
                          "Muro a",       "Muro b", "Solaio c", "Solaio d", ""};
    for (int i = 0; i < kElementi; ++i) {
        s.Elementi[i].NomeBase = basi[i];
        s.Elementi[i].NomeStrato = "senza";
    }
    s.Elementi[0].NomeStrato = "Controparete 5 cm";
    s.Elementi[9].NomeStrato = "Massetto galleggiante";
    s.Elementi[9].Valori.MassaStrato = 90;
    s.Elementi[9].Valori.DeltaRwStrato = 27;
    for (int k = 0; k < kGiunti; ++k) {
        s.TabellaGiunti[k].Massa1 = 150 + 50 * k;
        s.TabellaGiunti[k].Massa2 = 400;
        // The 150.0 keeps the division in floating point: junction 0 gives log10(150 / 400), about
        // -0.43, where whole numbers would give log10(0).
        s.TabellaGiunti[k].M = std::log10((150.0 + 50 * k) / 400);
        s.TabellaGiunti[k].Descrizione = "Giunto rigido a T";
    }
    for (int q = 0; q < kPercorsi; ++q) {
        s.TabellaPercorsi[q][PercKij] = 5.5 + q;
        s.TabellaPercorsi[q][PercRij] = 60 + q;
        s.TabellaPercorsi[q][PercRMedio] = 50 + q; // a path that took part
        // Equal shares, so the column adds up to 100 whatever the number of paths.
        s.TabellaPercorsi[q][PercQuota] = 100.0 / kPercorsi;
    }
    const char* info[] = {"Progetto", "Cliente", "Progetto n.", "Tecnico", "Dati di progetto", "Note"};
    for (int i = 0; i < 6; ++i)
        s.InfoRelazione[0][i] = info[i];
    s.InfoRelazione[1][0] = "Scuola media";
    s.InfoRelazione[1][5] = "Prima riga\r\nseconda riga";
    // Holds for the two room modes; facade mode replaces it below.
    s.RwPrimo = 53;
    s.AdattamentoC = -1;
    s.AdattamentoCtr = -4;
    s.LnwPrimo = 58;
    s.AdattamentoCi = -1;
    s.CorrezioneK = 2;
    // In impact mode the figures agree with LnwPrimo: 78 - 22 + CorrezioneK 2 = 58.
    s.Elementi[0].Valori.RwBase = modo == pirn::engine::Modo::Calpestio ? 78 : 55;
    s.Elementi[0].Valori.DeltaRwStrato = modo == pirn::engine::Modo::Calpestio ? 22 : 0;
    for (int b = 0; b < kBande; ++b)
        s.SpettroRisultato[b] = 40 + b;
    s.CurvaRiferimento = modo == pirn::engine::Modo::Calpestio ? kRiferimentoCalpestio : kRiferimentoAereo;
    s.TraslazioneRiferimento = modo == pirn::engine::Modo::Calpestio ? 60 : 52;
    // Facade: a wall and three windows.
    s.RwPrimo = modo == pirn::engine::Modo::Facciata ? 43.1f : s.RwPrimo;
    s.DeltaLfs = 2;
    s.ProfonditaAmbiente = 4;
    s.D2mnTw = 46;
    s.NumeroAperture = 3;
    // Row 0 is the wall and windows start at row 1, so NumeroAperture leaves the wall out. The
    // last column is the percentage of area: 8.4 of 8.4 + 3 x 0.8 = 10.8 is 77.8, and each window
    // has 7.4.
    s.TabellaAperture[0] = {47.3, 8.4, 0, 61.2, 77.8};
    for (int i = 1; i <= 3; ++i) {
        s.TabellaAperture[i] = {36.0 + i, 0.8, 0, 12.9, 7.4};
        s.TestiAperture[i][0] = "Finestra " + std::to_string(i);
    }
    return s;
}

// A facade with the most openings the calculation takes.
inline StatoCalcolo facciataLunga() {
    StatoCalcolo s = completo(pirn::engine::Modo::Facciata);
    s.NumeroAperture = kMaxAperture;
    for (int i = 1; i <= s.NumeroAperture; ++i) {
        // Rewrites the three windows and adds the rest, leaving the wall in row 0. The second
        // column cycles from 30 to 36: window 6 has 36, window 7 has 30.
        s.TabellaAperture[i] = {30.0 + i % 7, 1.2, 0, 1.5, 1.8};
        s.TestiAperture[i][0] = "Finestra " + std::to_string(i);
    }
    return s;
}

// Report inputs with messages "M<n>" and a logo that exists.
struct Ingressi {
    // Removes the folder and the logo in it when destroyed, so this object must live until the
    // report has been made.
    QTemporaryDir cartella;
    pirn::print::DatiRelazione d;
    explicit Ingressi(const StatoCalcolo& s, bool frequenza = false) {
        QImage logo(32, 32, QImage::Format_ARGB32);
        logo.fill(Qt::darkBlue);
        d.percorsoLogo = cartella.filePath(QStringLiteral("Zumaro_ico.png"));
        logo.save(d.percorsoLogo);
        // Only the address is kept: the state must outlive this object, so pass a named variable,
        // not a temporary.
        d.st = &s;
        d.messaggio = [](int n) { return QStringLiteral("M%1").arg(n); };
        d.modAppro = frequenza;
        d.modSemp = !frequenza;
        d.modApproAbilitato = !frequenza;
        d.didascaliaPianta = QStringLiteral("Vista in pianta");
        d.didascaliaLaterale = QStringLiteral("Vista laterale");
        d.vistaPianta = QImage(40, 30, QImage::Format_RGB32);
        d.vistaPianta.fill(Qt::white);
        d.vistaLaterale = d.vistaPianta;
        d.scalaLarghezza = 3825;
        d.scalaAltezza = -3400;
    }
};

} // namespace stato
