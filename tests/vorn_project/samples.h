/*
 * Builds complete Progetto values in code, with one named entry per element family or variant. The
 * small builders at the top each return one piece by value: a structural layer, a SEA sheet row, a
 * fibre, the base part or a window. Each lambda in tutti() first calls testa() for the labels,
 * kind texts and size, then assigns the walls, cavity or components its case needs. Many
 * quantities are held twice, as a number and as the text typed for it, so a changed value has to
 * be changed in both places.
 */
#pragma once
// One small project per element family and sub-variant, for the golden files
// and the round trips.

#include "vorn/project/project_file.h"

#include <functional>
#include <string>
#include <vector>

namespace vorn::progetto::campioni {

// Only the name, the thickness and what derives from them vary; the other properties are fixed, so
// layers made here differ in the files just by name, description, thickness and mass.
inline StratoMateriale strutturale(const char* nome, double s) {
    StratoMateriale r;
    r.NomeMateriale = QString::fromUtf8(nome);
    r.Descrizione = QStringLiteral("descrizione di ") + r.NomeMateriale;
    r.Spessore = s;
    r.Densita = 1800;
    r.ModuloYoung = 3.5;
    r.FrequenzaCoincidenza = 190.25;
    r.FattorePerdita = 0.015;
    r.Poisson = 0.2;
    // Density in kg/m³ times thickness in mm, divided by 1000, gives kg/m²: 80 mm yields 1800 * 80
    // / 1000 = 144.
    r.MassaSuperficiale = 1800 * s / 1000;
    r.Lambda = 0.72;
    r.ConduttanzaC = 3.6;
    r.SigmaA = 18;
    r.SigmaU = 9;
    r.ResistenzaTermica = 0.125;
    return r;
}

// Lighter counterpart of strutturale() for the SEA sheets. Lambda, SigmaA, SigmaU and
// ResistenzaTermica are not assigned here, so they keep whatever StratoSEA starts with.
inline StratoSEA sea(const char* nome, double s) {
    StratoSEA r;
    r.NomeMateriale = QString::fromUtf8(nome);
    r.Descrizione = QStringLiteral("SEA ") + r.NomeMateriale;
    r.Spessore = s;
    r.Densita = 900;
    r.ModuloYoung = 2.5;
    r.FrequenzaCoincidenza = 2500;
    r.FattorePerdita = 0.01;
    r.Poisson = 0.3;
    // Same mm to kg/m² rule as in strutturale(): 12.5 mm at 900 kg/m³ gives 11.25.
    r.MassaSuperficiale = 900 * s / 1000;
    r.ConduttanzaC = -1.5; // a negative value: its line starts with the sign
    return r;
}

// A fibre of the shipped materials, named as the database names it: its absorption comes from there.
inline FibraSEA fibra(const char* nome, double s, double densita) {
    FibraSEA f;
    f.r.NomeMateriale = QString::fromUtf8(nome);
    f.r.Descrizione = QStringLiteral("fibra");
    f.r.Spessore = s;
    // Density is a parameter because it has to go with the material named: 16 for the glass wool,
    // 60 for the rock wool.
    f.r.Densita = densita;
    f.r.ModuloYoung = 0.0001;
    f.r.FattorePerdita = 0.1;
    f.r.Poisson = 0;
    // The text is produced from the same s as the numeric thickness, so the two cannot disagree:
    // 40 gives "40".
    f.spessoreLetto = QString::number(s);
    return f;
}

// Fills what every sample has in common and must run on a fresh Progetto before the case adds its
// own parts. InfoProgetto needs at least eight columns; row 0 takes the labels and row 1 the
// values.
inline void testa(Progetto& p, const char* tipo, const char* sottotipo, const char* struttura) {
    for (std::size_t i = 0; i < 8; ++i) {
        p.InfoProgetto[0][i] = QStringLiteral("Etichetta %1").arg(i);
        p.InfoProgetto[1][i] = QStringLiteral("Valore %1").arg(i);
    }
    // Has to follow the loop, which would otherwise overwrite it with "Valore 5". The embedded
    // line breaks make one field span three lines of text.
    p.InfoProgetto[1][5] = QStringLiteral("prima riga\r\nseconda riga\r\nterza");
    p.TipoCalcoloElemento = QString::fromUtf8(tipo);
    p.SottotipoCalcolo = QString::fromUtf8(sottotipo);
    p.TipoStruttura = QString::fromUtf8(struttura);
    p.larghezza = NumeroCasella(QStringLiteral("4"));
    // Written with a decimal comma, while the area in base() uses a point, so both spellings occur
    // in the samples.
    p.altezza = NumeroCasella(QStringLiteral("2,7"));
}

// Pairs the layer with its thickness as text. QString::number writes a decimal point whatever the
// locale, so 12.5 becomes "12.5". The last value, lastre, is 1 unless the caller passes a count.
inline RigaStrutturale rigaStrutturale(const char* nome, double s, int lastre = 1) {
    return {strutturale(nome, s), QString::number(s), lastre};
}

// Makes righe rows, and none for 0. With smorzato the damping depends on the row: the first has it
// on one side, the second on both, later ones on neither. Three rows are therefore needed to see
// all the combinations.
inline std::vector<RigaSEA> foglio(int righe, bool smorzato) {
    std::vector<RigaSEA> out;
    for (int k = 0; k < righe; ++k) {
        RigaSEA r;
        // Thickness grows by 1 mm per row, 12.5, 13.5, 14.5, so rows that share a name can still
        // be told apart and a swapped order shows.
        r.strato = {sea("Cartongesso", 12.5 + k), QString::number(12.5 + k)};
        if (smorzato && k == 0)
            r.lati[1] = BloccoSEA{sea("Gomma", 2), QStringLiteral("2")};
        // The two sides get 3 and 4 mm, so exchanging them on a round trip would be noticed. A
        // sheet of one row never gets here.
        if (smorzato && k == 1) {
            r.lati[0] = BloccoSEA{sea("Bitume", 3), QStringLiteral("3")};
            r.lati[1] = BloccoSEA{sea("Bitume", 4), QStringLiteral("4")};
        }
        out.push_back(r);
    }
    return out;
}

// Part behind a lining, above a ceiling or around the windows. composta switches just two fields:
// a description over two lines, and a total thickness text of "240,0".
inline ParteBase base(bool composta) {
    ParteBase b;
    b.nome = QStringLiteral("mattone 200 mm.");
    b.descrizione = composta ? QStringLiteral("muratura\r\nintonacata") : QStringLiteral("Mattone 200 mm.");
    b.indice = NumeroCasella(QStringLiteral("48"));
    // Equals the element size set by testa(): 4 * 2.7 = 10.8.
    b.area = NumeroCasella(QStringLiteral("10.8"));
    b.spessoreTotale = NumeroCasella(composta ? QStringLiteral("240,0") : QString());
    b.spessore = 200;
    // 245.5 is exactly representable as a float, so number and text agree without rounding.
    b.massa = 245.5F;
    b.massaLetta = QStringLiteral("245.5");
    // Rising values, 30 in the first band to 50 in the last, make a shifted or dropped band
    // visible.
    for (std::size_t i = 0; i < 21; ++i)
        b.bande[i] = NumeroCasella(QString::number(30 + static_cast<int>(i)));
    b.c = NumeroCasella(QStringLiteral("-1"));
    b.ctr = NumeroCasella(QStringLiteral("-4"));
    return b;
}

// k runs through the name, index, mass and bands, so no two components of a project are equal. For
// k = 2 the index is 32, the mass 27.25 and the bands run from 22 to 42.
inline Componente componente(int k, bool piccolo) {
    Componente c;
    c.nome = QStringLiteral("finestra %1").arg(k);
    // Ends in a line break with nothing after it, a different case from the break inside the text
    // in base().
    c.descrizione = QStringLiteral("serramento\r\n");
    c.indice = NumeroCasella(QStringLiteral("%1").arg(30 + k));
    // A small component has a dash in place of a number, so code reading the area must accept text
    // that does not parse.
    c.area = NumeroCasella(piccolo ? QStringLiteral("-") : QStringLiteral("1.5"));
    c.massa = 25.25F + static_cast<float>(k);
    for (std::size_t i = 0; i < 21; ++i)
        c.bande[i] = NumeroCasella(QString::number(20 + k + static_cast<int>(i)));
    c.c = NumeroCasella(QStringLiteral("-1"));
    c.ctr = NumeroCasella(QStringLiteral("-3"));
    return c;
}

// The project is built on demand, not stored, so every call of crea hands out an independent value
// that a test may change freely.
struct Campione {
    std::string nome;
    std::function<Progetto()> crea;
};

// Names are the handle on each sample and must stay distinct, because the golden files belong to
// single samples.
inline std::vector<Campione> tutti() {
    std::vector<Campione> c;
    // Smallest case: the head alone, with no layers, cavity or components assigned.
    c.push_back({"senza_tipo", [] {
                     Progetto p;
                     testa(p, "", "", "");
                     return p;
                 }});
    c.push_back(
        {"singola", [] {
             Progetto p;
             testa(p, "SINGOLA", "Parete singola in laterizio", "verticale singola");
             p.parete1 = {rigaStrutturale("Intonaco", 15), rigaStrutturale("Laterizio forato", 80, 2)};
             // Replaces just the name, after the layer has been built, so Descrizione still holds
             // the one-line form "descrizione di Laterizio forato".
             p.parete1[1].r.NomeMateriale = QStringLiteral("Laterizio forato\r\nseconda riga");
             return p;
         }});
    c.push_back({"doppia_vuota", [] {
                     Progetto p;
                     testa(p, "DOPPIA", "Parete doppia Generica", "verticale doppia");
                     p.parete1 = {rigaStrutturale("Laterizio", 80)};
                     p.parete2 = {rigaStrutturale("Laterizio", 120)};
                     // An empty cavity needs its depth only; secondaDimensione stays unassigned,
                     // unlike in the absorbing cases.
                     p.cavita = Cavita::Vuoto;
                     p.profonditaIntercapedine = NumeroCasella(QStringLiteral("50"));
                     return p;
                 }});
    c.push_back({"doppia_cartongesso_assorbente", [] {
                     Progetto p;
                     testa(p, "DOPPIA", "Parete doppia in cartongesso, lastra singola - orditura semplice",
                           "verticale doppia");
                     p.parete1 = {rigaStrutturale("Lastra in cartongesso", 12.5)};
                     p.parete2 = {rigaStrutturale("Lastra in cartongesso", 12.5, 2)};
                     p.cavita = Cavita::Fonoassorbente;
                     p.profonditaIntercapedine = NumeroCasella(QStringLiteral("75"));
                     // The absorbing cavity takes a second dimension, here 50 within a depth of
                     // 75.
                     p.secondaDimensione = NumeroCasella(QStringLiteral("50"));
                     return p;
                 }});
    c.push_back({"doppia_generica", [] {
                     Progetto p;
                     testa(p, "DOPPIA", "Parete doppia in laterizio", "verticale doppia");
                     p.parete1 = {rigaStrutturale("Laterizio", 80)};
                     p.parete2 = {rigaStrutturale("Laterizio", 80)};
                     p.cavita = Cavita::Generico;
                     // The generic cavity is described by rows of its own. This one is marked as
                     // absorbing and carries a flow resistivity; the next is a stiff board and
                     // carries elastic constants instead.
                     RigaFibrosa assorbente{{}, QStringLiteral("40"), 1};
                     assorbente.r.NomeMateriale = QStringLiteral("Lana di roccia");
                     assorbente.r.Descrizione = QStringLiteral("pannello");
                     assorbente.r.Spessore = 40;
                     assorbente.r.Densita = 70;
                     assorbente.r.Fonoassorbente = true;
                     assorbente.r.ResistivitaFlusso = 12500;
                     RigaFibrosa rigida{{}, QStringLiteral("20"), 2};
                     rigida.r.NomeMateriale = QStringLiteral("Polistirene");
                     rigida.r.Spessore = 20;
                     rigida.r.Densita = 25;
                     rigida.r.ModuloYoung = 0.005;
                     rigida.r.FattorePerdita = 0.02;
                     rigida.r.Poisson = 0.1;
                     p.intercapedine = {assorbente, rigida};
                     // Matches the rows above: 40 * 1 + 20 * 2 = 80. Change it together with them.
                     p.profonditaIntercapedine = NumeroCasella(QStringLiteral("80"));
                     return p;
                 }});
    c.push_back({"doppia_calvenor", [] {
                     Progetto p;
                     testa(p, "DOPPIA", "Parete doppia in laterizio calvenor", "verticale doppia");
                     p.parete1 = {rigaStrutturale("Laterizio", 80)};
                     p.parete2 = {rigaStrutturale("Laterizio", 120)};
                     p.cavita = Cavita::Fonoassorbente;
                     p.profonditaIntercapedine = NumeroCasella(QStringLiteral("60"));
                     p.secondaDimensione = NumeroCasella(QStringLiteral("40"));
                     return p;
                 }});
    c.push_back({"solaio_galleggiante", [] {
                     Progetto p;
                     testa(p, "DOPPIA", "Solaio in laterocemento con pav. galleggiante",
                           "orizzontale doppia");
                     // Floating floor with two structural parts and no resilient rows, in contrast
                     // to the impact sample that follows.
                     p.parete1 = {rigaStrutturale("Laterocemento", 240)};
                     p.parete2 = {rigaStrutturale("Massetto", 50)};
                     return p;
                 }});
    c.push_back({"calpestio", [] {
                     Progetto p;
                     testa(p, "CALPESTIO", "Solaio con pavimento galleggiante", "orizzontale doppia");
                     p.parete1 = {rigaStrutturale("Laterocemento", 240)};
                     p.parete2 = {rigaStrutturale("Massetto", 50), rigaStrutturale("Piastrelle", 10)};
                     // Two resilient rows alike in everything but the number in the name, so their
                     // order can still be checked.
                     for (int i = 0; i < 2; ++i) {
                         RigaResiliente r{{}, QStringLiteral("5"), NumeroCasella(QStringLiteral("1"))};
                         r.r.NomeMateriale = QStringLiteral("Polietilene %1").arg(i + 1);
                         r.r.Descrizione = QStringLiteral("materassino");
                         r.r.Spessore = 5;
                         r.r.Densita = 30;
                         r.r.RigidezzaDinamica = 22.5;
                         r.r.DeltaLnw = 19;
                         r.r.FrequenzaRisonanza = 86.5;
                         p.resilienti.push_back(r);
                     }
                     return p;
                 }});
    c.push_back({"sea_singola", [] {
                     Progetto p;
                     testa(p, "SEA SINGOLO", "Laterizio SEA singola", "verticale singola");
                     // Three damped rows, the fewest that show each damping case of foglio(), and
                     // no second sheet.
                     p.sea1 = foglio(3, true);
                     return p;
                 }});
    c.push_back({"sea_laterizio", [] {
                     Progetto p;
                     testa(p, "SEA", "Laterizio SEA", "verticale doppia");
                     p.desolidarizza = true;
                     p.sea1 = foglio(2, true);
                     p.tipoIntercapedine = 5;
                     // The name has to stay as the database spells it. Its "50 mm" belongs to that
                     // name and does not set the thickness, which is the 40 passed here.
                     p.intercSEA.fibra[0] = fibra("Lana di vetro 16 kg/m³ 50 mm", 40, 16);
                     p.intercSEA.fibra[1] = fibra("Lana di roccia 60 kg/m³ 50 mm", 30, 60);
                     // m0 has a damping block and m1 has none, so both states of the optional
                     // block occur in one project.
                     MassaSEA m0{{sea("Cartongesso", 12.5), QStringLiteral("12.5")},
                                 BloccoSEA{sea("Gomma", 2), QStringLiteral("2")}};
                     MassaSEA m1{{sea("Gessofibra", 10), QStringLiteral("10")}, std::nullopt};
                     p.intercSEA.massa = {m0, m1};
                     p.sea2 = foglio(1, false);
                     // The filling adds up to 40 + 30 + 12.5 + 2 + 10 = 94.5, which fits in the 95
                     // given here.
                     p.spessoreIntercSEA = NumeroCasella(QStringLiteral("95"));
                     return p;
                 }});
    c.push_back({"sea_cartongesso", [] {
                     Progetto p;
                     testa(p, "SEA", "Cartongesso SEA lineare", "verticale doppia");
                     p.distanzaSupporti = NumeroCasella(QStringLiteral("60"));
                     p.sea1 = foglio(1, false);
                     // In these samples type 0 comes without fibre or mass, and type 1 with one
                     // fibre.
                     p.tipoIntercapedine = 0;
                     p.sea2 = foglio(2, false);
                     p.spessoreIntercSEA = NumeroCasella(QStringLiteral("30"));
                     return p;
                 }});
    c.push_back({"controplaccaggio_ossatura", [] {
                     Progetto p;
                     testa(p, "CONTROPLACCAGGIO", "Controplaccaggio ossatura", "CONTROPLACCAGGIO");
                     p.distanzaSupporti = NumeroCasella(QStringLiteral("60"));
                     // Linings put a base part where the double SEA walls have sea1; the added
                     // sheet goes into sea2.
                     p.base = base(false);
                     p.tipoIntercapedine = 1;
                     p.intercSEA.fibra[0] = fibra("Lana di vetro 16 kg/m³ 50 mm", 40, 16);
                     p.sea2 = foglio(2, true);
                     p.spessoreIntercSEA = NumeroCasella(QStringLiteral("50"));
                     return p;
                 }});
    c.push_back({"controplaccaggio_generico", [] {
                     Progetto p;
                     testa(p, "CONTROPLACCAGGIO", "Controplaccaggio generico", "CONTROPLACCAGGIO");
                     p.base = base(false);
                     p.tipoIntercapedine = 0;
                     p.sea2 = foglio(1, false);
                     p.spessoreIntercSEA = NumeroCasella(QStringLiteral("30"));
                     return p;
                 }});
    c.push_back({"controsoffitto_sea", [] {
                     Progetto p;
                     testa(p, "CONTROSOFFITTO", "Controsoffitto SEA", "CONTROSOFFITTO");
                     // Set in this sample alone, which otherwise follows the framed lining with a
                     // deeper cavity.
                     p.tipoAppendino = 2;
                     p.base = base(false);
                     p.tipoIntercapedine = 1;
                     p.intercSEA.fibra[0] = fibra("Lana di vetro 16 kg/m³ 50 mm", 60, 16);
                     p.sea2 = foglio(1, false);
                     p.spessoreIntercSEA = NumeroCasella(QStringLiteral("150"));
                     return p;
                 }});
    c.push_back({"composta_zero", [] {
                     Progetto p;
                     testa(p, "FACCIATA", "Parete composta", "Parete composta");
                     p.numeriUnici = Spunta::Si;
                     p.base = base(true);
                     // The count text says 0 although the list below holds one component, so the
                     // two must be treated as separate data.
                     p.numeroComponenti = NumeroCasella(QStringLiteral("0"));
                     p.componenti = {componente(1, false)};
                     return p;
                 }});
    c.push_back({"composta_due", [] {
                     Progetto p;
                     testa(p, "FACCIATA", "Parete composta", "Parete composta");
                     p.numeriUnici = Spunta::No;
                     p.base = base(true);
                     // The trailing space is deliberate input: the text is kept as typed, and a
                     // reader of the count has to cope with it.
                     p.numeroComponenti = NumeroCasella(QStringLiteral("2 "));
                     p.componenti = {componente(1, false), componente(2, true)};
                     // One value per component, in the order of componenti.
                     p.tenuta = {3, 0};
                     return p;
                 }});
    c.push_back({"composta_nove", [] {
                     Progetto p;
                     testa(p, "FACCIATA", "Parete composta", "Parete composta");
                     p.numeriUnici = Spunta::Si;
                     p.base = base(true);
                     // Must come after base(), which sets 10.8: the eight windows alone take 8 *
                     // 1.5 = 12.
                     p.base.area = NumeroCasella(QStringLiteral("20")); // room for eight windows of 1.5 m²
                     p.numeroComponenti = NumeroCasella(QStringLiteral("9"));
                     // Only the ninth is small, so its area is a dash and adds nothing to the sum.
                     for (int k = 1; k <= 9; ++k)
                         p.componenti.push_back(componente(k, k == 9));
                     // Nine entries for nine components, cycling through 0 to 4 so that each of
                     // these values appears.
                     p.tenuta = {0, 1, 2, 3, 4, 0, 1, 2, 3};
                     return p;
                 }});
    return c;
}

} // namespace vorn::progetto::campioni
