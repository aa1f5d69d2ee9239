// What a run checks, from the element's kind and the document alone: which
// fields, in which order, and which refusal comes first. The fields of each
// kind are those the window shows for it (its tabs, the rows in use, the
// connection box, the sides).

#include "vorn/documento/verifica.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace vorn;
using namespace vorn::documento;
using kinds::Sottotipo;
using kinds::TipoCalcolo;

namespace {

// Both halves of the kind go through kinds::chiave, so a test names a kind by its enumerators
// while the document is given the keys. The third member is left an empty string in every kind
// built here.
TipoElemento tipo(TipoCalcolo c, Sottotipo s) {
    return {kinds::chiave(c), kinds::chiave(s), QString()};
}

// A field as the tests name it: what, group or leaf, row.
struct Nome {
    Cosa cosa;
    // The defaults let an expected field be written short: {SpessoreStrato} means group 0, row 0,
    // which the single wall cases expect for kParete1. In the SEA leaves' fields the group is the
    // leaf, 1 or 2.
    int gruppo = 0;
    // Layer rows count from 0, but the components of a composite wall count from 1, so
    // {AreaComponente, 0, 3} is the third component.
    int riga = 0;
    // The defaulted comparison takes in all three members. Two vectors of Nome are therefore equal
    // when they hold the same fields in the same order, which is what makes the tables below check
    // order too.
    friend bool operator==(const Nome&, const Nome&) = default;
};

// Writes a list for a failure message, with cosa as its enumerator's number: group 1, row 0 ends
// in "/1/0 ". Each entry closes with a space, so the caller's "expected " needs none before it.
std::string testo(const std::vector<Nome>& v) {
    std::string s;
    for (const Nome& n : v)
        s += std::to_string(static_cast<int>(n.cosa)) + "/" + std::to_string(n.gruppo) + "/" +
             std::to_string(n.riga) + " ";
    return s;
}

// Keeps the order campiDelCalcolo gives and drops the rest of each Campo, such as its range, which
// has a test of its own further down.
std::vector<Nome> nomi(const DocumentoElemento& d) {
    std::vector<Nome> v;
    for (const Campo& c : campiDelCalcolo(d))
        v.push_back({c.cosa, c.gruppo, c.riga});
    return v;
}

// The SEA leaf with its first layer in use and its damping layers not ticked.
PareteSEA unoStrato() {
    PareteSEA p;
    p.strati[0] = {QStringLiteral("Lastra"), numeroDelTesto(QStringLiteral("12.5")), true};
    // The first two damping layers are in use but not ticked. A case that wants one checked has
    // only to set presente; on a layer past these two, presente alone brings no field.
    for (int j : {0, 1})
        p.smorzanti[static_cast<std::size_t>(j)].inUso = true;
    return p;
}

// The SEA cavity with one fibrous layer in use.
IntercapedineSEA unaFibra() {
    // No mass layer is put in use, so this cavity is expected to add ProfonditaSEA and one
    // FibraSEA at row 0, and no MassaSEA.
    IntercapedineSEA c;
    c.profondita = numeroDelTesto(QStringLiteral("50"));
    c.fibre[0] = {QStringLiteral("Lana"), numeroDelTesto(QStringLiteral("40")), true};
    return c;
}

// One row of the table: a new document gets the kind, then prepara fills it, and the fields found
// are compared with campi. Where prepara is empty, the expected fields are those of a document
// holding nothing but its kind.
struct Caso {
    const char* nome;
    TipoCalcolo calcolo;
    Sottotipo sottotipo;
    std::function<void(DocumentoElemento&)> prepara; // may be empty
    std::vector<Nome> campi;
};

using enum Cosa;
// The two sides close the list of most wall and floor kinds below. The lining, suspended ceiling
// and composite wall cases leave them out, and a side added there would fail the comparison.
const Nome kLarghezza{Larghezza}, kAltezza{Altezza};

std::vector<Caso> casi() {
    // The same filling serves several SEA kinds, so the differences between their expected lists
    // come from the kind alone. Both leaves are filled on purpose: the linings and the ceiling
    // must still leave leaf 1 out. The imposta overload with an index sets a leaf, the one without
    // sets the cavity.
    const auto sea = [](DocumentoElemento& d) {
        d.intercapedini().imposta(1, unoStrato());
        d.intercapedini().imposta(2, unoStrato());
        d.intercapedini().imposta(unaFibra());
    };
    return {
        {"single wall",
         TipoCalcolo::Singola,
         Sottotipo::PareteSingolaGenerica,
         {},
         {{SpessoreStrato}, kLarghezza, kAltezza}},
        {"single wall, three rows in use",
         TipoCalcolo::Singola,
         Sottotipo::PareteSingolaGenerica,
         [](DocumentoElemento& d) {
             GruppoStrati g;
             // For a group of layers inUso is a count, not a flag as in the SEA layers: 3 gives
             // rows 0, 1 and 2. A group never set gives one row, as the case above expects.
             g.inUso = 3;
             d.impostaStrati(kParete1, g);
         },
         {{SpessoreStrato, 0, 0}, {SpessoreStrato, 0, 1}, {SpessoreStrato, 0, 2}, kLarghezza, kAltezza}},
        {"single SEA wall",
         TipoCalcolo::SeaSingolo,
         Sottotipo::LaterizioSEASingola,
         [](DocumentoElemento& d) { d.intercapedini().imposta(1, unoStrato()); },
         {{SpessoreSEA, 1, 0}, kLarghezza, kAltezza}},
        {"double wall, empty cavity",
         TipoCalcolo::Doppia,
         Sottotipo::PareteDoppiaGenerica,
         {},
         {{SpessoreStrato, kParete1}, {SpessoreStrato, kParete2}, {Profondita}, kLarghezza, kAltezza}},
        {"double wall, fibrous fill with its thickness",
         TipoCalcolo::Doppia,
         Sottotipo::CartongessoOssaturaUnica,
         [](DocumentoElemento& d) {
             Intercapedine c;
             c.riempimento = Intercapedine::Fibroso;
             // The fibrous fill alone does not bring SpessoreRiempimento into the list; this flag
             // does. The next case leaves it unset and expects the depth with no fill thickness
             // after it.
             c.spessoreRiempimentoInUso = true;
             d.intercapedini().imposta(c);
         },
         {{SpessoreStrato, kParete1},
          {SpessoreStrato, kParete2},
          {Profondita},
          {SpessoreRiempimento},
          kLarghezza,
          kAltezza}},
        {"double wall, fibrous fill without a thickness box",
         TipoCalcolo::Doppia,
         Sottotipo::PareteDoppiaLaterizio,
         [](DocumentoElemento& d) {
             Intercapedine c;
             c.riempimento = Intercapedine::Fibroso;
             d.intercapedini().imposta(c);
         },
         {{SpessoreStrato, kParete1}, {SpessoreStrato, kParete2}, {Profondita}, kLarghezza, kAltezza}},
        {"double wall, two rows of generic fill",
         TipoCalcolo::Doppia,
         Sottotipo::PareteDoppiaGenerica,
         [](DocumentoElemento& d) {
             Intercapedine c;
             c.riempimento = Intercapedine::Generico;
             // Two rows in use give one RigheRiempimento, then a pair for each row: thickness and
             // LastreRiga of row 0, then both of row 1. Listing all thicknesses first would fail
             // the case.
             c.strati[0].inUso = c.strati[1].inUso = true;
             d.intercapedini().imposta(c);
         },
         {{SpessoreStrato, kParete1},
          {SpessoreStrato, kParete2},
          {Profondita},
          {RigheRiempimento},
          {SpessoreRiga, 0, 0},
          {LastreRiga, 0, 0},
          {SpessoreRiga, 0, 1},
          {LastreRiga, 0, 1},
          kLarghezza,
          kAltezza}},
        {"double glazing",
         TipoCalcolo::Doppia,
         Sottotipo::Vetrocamera,
         {},
         {{SpessoreStrato, kParete1}, {SpessoreStrato, kParete2}, {Profondita}, kLarghezza, kAltezza}},
        {"light double wall on line fixings",
         TipoCalcolo::Sharp,
         Sottotipo::LeggeraLineaLinea,
         {},
         {{Distanza},
          {SpessoreStrato, kParete1},
          {SpessoreStrato, kParete2},
          {Profondita},
          kLarghezza,
          kAltezza}},
        {"light double wall of isolated panels",
         TipoCalcolo::Sharp,
         Sottotipo::LeggeraPannelliIsolati,
         {},
         {{SpessoreStrato, kParete1}, {SpessoreStrato, kParete2}, {Profondita}, kLarghezza, kAltezza}},
        {"SEA plasterboard wall on point fixings",
         TipoCalcolo::Sea,
         Sottotipo::CartongessoSEAPuntuale,
         sea,
         {{Distanza},
          {SpessoreSEA, 1, 0},
          {SpessoreSEA, 2, 0},
          {ProfonditaSEA},
          {FibraSEA, 0, 0},
          kLarghezza,
          kAltezza}},
        {"SEA brick wall: no connection box",
         TipoCalcolo::Sea,
         Sottotipo::LaterizioSEA,
         sea,
         {{SpessoreSEA, 1, 0}, {SpessoreSEA, 2, 0}, {ProfonditaSEA}, {FibraSEA, 0, 0}, kLarghezza, kAltezza}},
        {"SEA wall, a damping layer ticked and one ticked on a layer not in use",
         TipoCalcolo::Sea,
         Sottotipo::CartongessoSEALineare,
         [](DocumentoElemento& d) {
             PareteSEA p = unoStrato();
             // Damping layer 1 is in use from unoStrato(), so the tick makes it a field,
             // {SmorzanteSEA, 1, 1}, although the leaf's only layer in use is layer 0. Ticked and
             // in use are both needed, which the next line shows from the other side.
             p.smorzanti[1].presente = true;
             p.smorzanti[2].presente = true; // layer 2 is not in use
             d.intercapedini().imposta(1, p);
             d.intercapedini().imposta(2, unoStrato());
             IntercapedineSEA c;
             // Mass layer 0 stays out of use, so the row in the expected fields is 1: rows keep
             // their position in the array and are not renumbered by what is in use.
             c.masse[1].inUso = true;
             // Both flags are set here, so the damping layer is listed right after its mass layer.
             // No fibrous layer is filled, hence no FibraSEA in this case.
             c.smorzanti[1] = {true, QStringLiteral("Gomma"), numeroDelTesto(QStringLiteral("2")), true};
             c.smorzanti[0].presente = true; // under a mass layer not in use
             d.intercapedini().imposta(c);
         },
         {{Distanza},
          {SpessoreSEA, 1, 0},
          {SmorzanteSEA, 1, 1},
          {SpessoreSEA, 2, 0},
          {ProfonditaSEA},
          {MassaSEA, 0, 1},
          {SmorzanteMassaSEA, 0, 1},
          kLarghezza,
          kAltezza}},
        {"floating floor on a brick and block floor",
         TipoCalcolo::Doppia,
         Sottotipo::SolaioLaterocementoGalleggiante,
         {},
         {{SpessoreStrato, kParete1},
          {SpessoreStrato, kParete2},
          {SpessoreStrato, kResilienti},
          kLarghezza,
          kAltezza}},
        {"impact sound of a floor",
         TipoCalcolo::Calpestio,
         Sottotipo::SolaioCementoArmato,
         {},
         {{SpessoreStrato, kParete1},
          {SpessoreStrato, kParete2},
          {SpessoreStrato, kResilienti},
          kLarghezza,
          kAltezza}},
        {"lining: no sides",
         TipoCalcolo::Controplaccaggio,
         Sottotipo::ControplaccaggioGenerico,
         sea,
         {{SpessoreSEA, 2, 0}, {ProfonditaSEA}, {FibraSEA, 0, 0}}},
        {"lining on studs",
         TipoCalcolo::Controplaccaggio,
         Sottotipo::ControplaccaggioOssatura,
         sea,
         {{Distanza}, {SpessoreSEA, 2, 0}, {ProfonditaSEA}, {FibraSEA, 0, 0}}},
        {"SEA suspended ceiling",
         TipoCalcolo::Controsoffitto,
         Sottotipo::ControsoffittoSEA,
         sea,
         {{SpessoreSEA, 2, 0}, {ProfonditaSEA}, {FibraSEA, 0, 0}}},
        {"composite wall of three components",
         TipoCalcolo::Facciata,
         Sottotipo::PareteComposta,
         [](DocumentoElemento& d) {
             SceltaComposta s;
             // The trailing space must not spoil the count: "3 " still reads as 3 and gives the
             // areas of components 1, 2 and 3.
             s.numeroComponenti = numeroDelTesto(QStringLiteral("3 "));
             d.impostaComposta(s);
         },
         {{AreaBase},
          {NumeroComponenti},
          {AreaComponente, 0, 1},
          {AreaComponente, 0, 2},
          {AreaComponente, 0, 3}}},
        {"composite wall, a count that is no number",
         TipoCalcolo::Facciata,
         Sottotipo::PareteComposta,
         [](DocumentoElemento& d) {
             SceltaComposta s;
             // With no readable count there are no component areas to list, but NumeroComponenti
             // itself stays in the list, so the unreadable text can still be refused there.
             s.numeroComponenti = numeroDelTesto(QStringLiteral("x"));
             d.impostaComposta(s);
         },
         {{AreaBase}, {NumeroComponenti}}},
        {"no kind", TipoCalcolo::Nessuno, Sottotipo::Nessuno, {}, {}},
    };
}

} // namespace

// Runs the table of casi() with a new document for each row, so nothing set by one case reaches
// the next. The check is an EXPECT, so one wrong kind does not hide the results of those after it.
TEST(Verifica, EachKindChecksTheFieldsItShowsInTheOrderTheUserMeetsThem) {
    for (const Caso& c : casi()) {
        DocumentoElemento d;
        d.impostaTipo(tipo(c.calcolo, c.sottotipo));
        // Calling an empty std::function throws std::bad_function_call, and several cases leave
        // prepara empty.
        if (c.prepara)
            c.prepara(d);
        const auto trovati = nomi(d);
        EXPECT_EQ(trovati, c.campi) << c.nome << ": " << testo(trovati) << "expected " << testo(c.campi);
    }
}

// One document is moved from kind to kind, and campiDelCalcolo is asked again after each change.
// front() relies on the spacing being the first field of these kinds; a field put before it would
// have its range compared instead.
TEST(Verifica, EachFieldTakesTheRangeOfItsBox) {
    DocumentoElemento d;
    d.impostaTipo(tipo(TipoCalcolo::Sea, Sottotipo::CartongessoSEAPuntuale));
    // The parentheses around Intervallo{...} are needed: the preprocessor would otherwise split
    // the macro's arguments at the commas inside the braces.
    EXPECT_EQ(campiDelCalcolo(d).front().intervallo, (Intervallo{1, 1000, true, true, true})); // whole cm
    d.impostaTipo(tipo(TipoCalcolo::Sea, Sottotipo::CartongessoSEALineare));
    EXPECT_EQ(campiDelCalcolo(d).front().intervallo, (Intervallo{0, 100, false})); // studs a metre
    d.impostaTipo(tipo(TipoCalcolo::Controplaccaggio, Sottotipo::ControplaccaggioOssatura));
    EXPECT_EQ(campiDelCalcolo(d).front().intervallo, (Intervallo{0, 100, false}));
    d.impostaTipo(tipo(TipoCalcolo::Sharp, Sottotipo::LeggeraLineaPunto));
    // The list is kept in a variable because the iterator found below is compared with end() and
    // then read. Two separate calls would give iterators into different vectors.
    const auto sharp = campiDelCalcolo(d);
    EXPECT_FALSE(sharp.front().intervallo.obbligatorio); // the model's spacing when empty
    // Searches by the cosa member through the projection, since the depth's place in the list
    // depends on the leaves before it.
    const auto profondita = std::ranges::find(sharp, Profondita, &Campo::cosa);
    // An ASSERT, because the next line reads through the iterator and must not run when the depth
    // is absent.
    ASSERT_NE(profondita, sharp.end());
    EXPECT_FALSE(profondita->intervallo.obbligatorio);
    // The last field is expected to be a side, as in the light walls of the table above.
    EXPECT_TRUE(sharp.back().intervallo == kLato);
}

namespace {

// One row of the refusal table. With campo empty the whole document must be taken, and motivo is
// then not compared.
struct CasoRifiuto {
    const char* nome;
    TipoCalcolo calcolo;
    Sottotipo sottotipo;
    // Called without a test for empty, unlike the one in Caso, so a new row must always give a
    // function.
    std::function<void(DocumentoElemento&)> prepara;
    std::optional<Nome> campo; // none: nothing refused
    Motivo motivo = Motivo::Vuoto;
};

// A single wall of 200 mm, 4 m x 3 m: every field taken.
void pareteValida(DocumentoElemento& d) {
    GruppoStrati g;
    // Only row 0 is filled. That is enough because a new GruppoStrati counts one row in use, so no
    // second thickness is asked for.
    g.riga[0].spessore = numeroDelTesto(QStringLiteral("200"));
    d.impostaStrati(kParete1, g);
    d.impostaLati(numeroDelTesto(QStringLiteral("4")), numeroDelTesto(QStringLiteral("3")));
}

// Reads the group, changes one thickness and writes the group back, so the other rows and the
// count in use stay as they were. It does not put the row in use: a text written to row 1 of a
// one-row group stays unread.
void spessore(DocumentoElemento& d, int gruppo, int riga, const QString& t) {
    GruppoStrati g = d.strati(gruppo);
    g.riga[static_cast<std::size_t>(riga)].spessore = numeroDelTesto(t); // as the box reads it
    d.impostaStrati(gruppo, g);
}

// A double wall of two 100 mm leaves, 4 m x 3 m, its cavity's depth `profondita`.
void doppia(DocumentoElemento& d, const QString& profondita) {
    // Supplies leaf 1 and the sides. Leaf 2 must be filled as well, since its thickness is checked
    // before the cavity and an empty one would be refused first.
    pareteValida(d);
    spessore(d, kParete2, 0, QStringLiteral("100"));
    Intercapedine c;
    c.profondita = numeroDelTesto(profondita);
    d.intercapedini().imposta(c);
}

// Builds a composite wall with the count as typed in `n`. The count and the number of areas are
// independent: with "3" and two areas, component 3 is left unset, which is how a missing area is
// tested.
void componenti(DocumentoElemento& d, const QString& n, const std::vector<QString>& aree) {
    SceltaComposta s;
    s.numeroComponenti = numeroDelTesto(n);
    d.impostaComposta(s);
    ElementoScelto base;
    // A valid base area, because AreaBase is checked first and would otherwise hide any refusal of
    // the count or the components.
    base.area = 10.0;
    d.imposta(0, base);
    for (std::size_t k = 0; k < aree.size(); ++k) {
        ElementoScelto e;
        // A "-" is told apart before any number is read, with spaces around it ignored. It sets
        // senzaArea and leaves the area empty; read as a number it would be refused, as the base
        // area case shows.
        e.senzaArea = aree[k].trimmed() == u"-";
        e.area = e.senzaArea ? Numero() : numeroDelTesto(aree[k]);
        // Index 0 is the base element, so the first area goes to index 1, matching the row numbers
        // of AreaComponente.
        d.imposta(static_cast<int>(k) + 1, e);
    }
}

} // namespace

// Each case starts from values that are taken and spoils what it is about, so the refusal can be
// traced to one field. Where nothing is refused, every field of the kind must be filled or
// optional.
TEST(Verifica, TheFirstRefusalNamesItsFieldAndWhy) {
    const std::vector<CasoRifiuto> casi{
        {"every field taken", TipoCalcolo::Singola, Sottotipo::PareteSingolaGenerica, pareteValida,
         std::nullopt},
        {"an empty thickness", TipoCalcolo::Singola, Sottotipo::PareteSingolaGenerica,
         [](DocumentoElemento& d) {
             pareteValida(d);
             // A box holding only a space counts as empty, not as text that is no number.
             spessore(d, kParete1, 0, QStringLiteral(" "));
         },
         Nome{SpessoreStrato}, Motivo::Vuoto},
        {"a thickness that is no number", TipoCalcolo::Singola, Sottotipo::PareteSingolaGenerica,
         [](DocumentoElemento& d) {
             pareteValida(d);
             // A comma is read as a decimal mark, so two of them leave no number to read. The
             // reason must differ from that of an empty box.
             spessore(d, kParete1, 0, QStringLiteral("1,2,3"));
         },
         Nome{SpessoreStrato}, Motivo::NessunNumero},
        {"a thickness of 0 mm (more than 0 taken)", TipoCalcolo::Singola, Sottotipo::PareteSingolaGenerica,
         [](DocumentoElemento& d) {
             pareteValida(d);
             spessore(d, kParete1, 0, QStringLiteral("0"));
         },
         Nome{SpessoreStrato}, Motivo::FuoriIntervallo},
        {"1000 mm, the most a layer takes, with a comma", TipoCalcolo::Singola,
         Sottotipo::PareteSingolaGenerica,
         [](DocumentoElemento& d) {
             pareteValida(d);
             // The upper bound itself is taken, and "1000,0" reads as 1000. The next case goes
             // half a millimetre past it and must be refused for its range, not for being a
             // fraction.
             spessore(d, kParete1, 0, QStringLiteral("1000,0"));
         },
         std::nullopt},
        {"1000.5 mm", TipoCalcolo::Singola, Sottotipo::PareteSingolaGenerica,
         [](DocumentoElemento& d) {
             pareteValida(d);
             spessore(d, kParete1, 0, QStringLiteral("1000.5"));
         },
         Nome{SpessoreStrato}, Motivo::FuoriIntervallo},
        {"a row not in use holds no number: not read", TipoCalcolo::Singola, Sottotipo::PareteSingolaGenerica,
         [](DocumentoElemento& d) {
             pareteValida(d);
             // Row 1 is filled but the count in use stays at one, so its "abc" never becomes a
             // field.
             spessore(d, kParete1, 1, QStringLiteral("abc"));
         },
         std::nullopt},
        {"a width of 0 m, after the layers", TipoCalcolo::Singola, Sottotipo::PareteSingolaGenerica,
         [](DocumentoElemento& d) {
             pareteValida(d);
             // Sets both sides again, the height to a valid 3, so the 0 is the only thing to
             // refuse. The layers are still valid and are passed on the way.
             d.impostaLati(numeroDelTesto(QStringLiteral("0")), numeroDelTesto(QStringLiteral("3")));
         },
         Nome{Larghezza}, Motivo::FuoriIntervallo},
        {"a height of 101 m", TipoCalcolo::Singola, Sottotipo::PareteSingolaGenerica,
         [](DocumentoElemento& d) {
             pareteValida(d);
             d.impostaLati(numeroDelTesto(QStringLiteral("4")), numeroDelTesto(QStringLiteral("101")));
         },
         Nome{Altezza}, Motivo::FuoriIntervallo},
        {"an empty depth is the model's default", TipoCalcolo::Doppia, Sottotipo::PareteDoppiaGenerica,
         [](DocumentoElemento& d) { doppia(d, QString()); }, std::nullopt},
        {"a depth that is no number", TipoCalcolo::Doppia, Sottotipo::PareteDoppiaGenerica,
         [](DocumentoElemento& d) { doppia(d, QStringLiteral("6-0")); }, Nome{Profondita},
         Motivo::NessunNumero},
        {"the second leaf before the cavity, in tab order", TipoCalcolo::Doppia,
         Sottotipo::PareteDoppiaGenerica,
         [](DocumentoElemento& d) {
             // The depth is changed and leaf 2 emptied in the same document, so the result depends
             // on the order of the fields: leaf 2 must be the one named.
             doppia(d, QStringLiteral("2000"));
             spessore(d, kParete2, 0, QString());
         },
         Nome{SpessoreStrato, kParete2}, Motivo::Vuoto},
        {"a half spacing of point fixings", TipoCalcolo::Sea, Sottotipo::CartongessoSEAPuntuale,
         [](DocumentoElemento& d) {
             // 20,5 lies within 1 to 1000, so it is refused for not being whole. The sides and the
             // cavity are not filled: the spacing is checked first and the refusal stops there.
             d.impostaDistanzaSupporti(numeroDelTesto(QStringLiteral("20,5")));
             d.intercapedini().imposta(1, PareteSEA{}); // no layer in use: the spacing comes first anyway
         },
         Nome{Distanza}, Motivo::NonIntero},
        {"an empty spacing of a light wall is the model's default", TipoCalcolo::Sharp,
         Sottotipo::LeggeraLineaLinea,
         [](DocumentoElemento& d) {
             // Fills both leaves, the depth and the sides, so that the empty spacing is the one
             // thing that could be refused.
             doppia(d, QStringLiteral("60"));
             d.impostaDistanzaSupporti(numeroDelTesto(QString()));
         },
         std::nullopt},
        {"a damping layer not ticked is not read", TipoCalcolo::SeaSingolo, Sottotipo::LaterizioSEASingola,
         [](DocumentoElemento& d) {
             d.impostaLati(numeroDelTesto(QStringLiteral("4")), numeroDelTesto(QStringLiteral("3")));
             PareteSEA p = unoStrato();
             // The layer is in use but not ticked, so its unreadable thickness is not among the
             // fields. The next case ticks the same layer and leaves the thickness empty, which is
             // then refused.
             p.smorzanti[0].spessore = numeroDelTesto(QStringLiteral("abc"));
             d.intercapedini().imposta(1, p);
         },
         std::nullopt},
        {"a damping layer ticked is", TipoCalcolo::SeaSingolo, Sottotipo::LaterizioSEASingola,
         [](DocumentoElemento& d) {
             d.impostaLati(numeroDelTesto(QStringLiteral("4")), numeroDelTesto(QStringLiteral("3")));
             PareteSEA p = unoStrato();
             p.smorzanti[0].presente = true;
             d.intercapedini().imposta(1, p);
         },
         Nome{SmorzanteSEA, 1, 0}, Motivo::Vuoto},
        {"a small component's \"-\" for no area", TipoCalcolo::Facciata, Sottotipo::PareteComposta,
         [](DocumentoElemento& d) {
             componenti(d, QStringLiteral("2"), {QStringLiteral("2"), QStringLiteral(" - ")});
         },
         std::nullopt},
        {"a component without its area", TipoCalcolo::Facciata, Sottotipo::PareteComposta,
         [](DocumentoElemento& d) {
             // Component 2 has its "-" and is passed. The count asks for a third, which has
             // neither an area nor the "-", so row 3 is refused as empty.
             componenti(d, QStringLiteral("3"), {QStringLiteral("2"), QStringLiteral("-")});
         },
         Nome{AreaComponente, 0, 3}, Motivo::Vuoto},
        {"\"-\" is no base area", TipoCalcolo::Facciata, Sottotipo::PareteComposta,
         [](DocumentoElemento& d) {
             componenti(d, QStringLiteral("1"), {QStringLiteral("2")});
             ElementoScelto base;
             // Here the "-" goes straight through numeroDelTesto, with senzaArea not set, and so
             // is text that is no number. This must come after componenti(), which writes a base
             // of 10 at index 0.
             base.area = numeroDelTesto(QStringLiteral("-"));
             d.imposta(0, base);
         },
         Nome{AreaBase}, Motivo::NessunNumero},
        {"ten components", TipoCalcolo::Facciata, Sottotipo::PareteComposta,
         [](DocumentoElemento& d) { componenti(d, QStringLiteral("10"), {}); }, Nome{NumeroComponenti},
         Motivo::FuoriIntervallo},
        {"one and a half components", TipoCalcolo::Facciata, Sottotipo::PareteComposta,
         [](DocumentoElemento& d) { componenti(d, QStringLiteral("1.5"), {}); }, Nome{NumeroComponenti},
         Motivo::NonIntero},
        {"an infinite thickness", TipoCalcolo::Singola, Sottotipo::PareteSingolaGenerica,
         [](DocumentoElemento& d) {
             pareteValida(d);
             // 1e999 is beyond the largest double, about 1.8e308. The expected reason is that it
             // is no number, not that it is out of range.
             spessore(d, kParete1, 0, QStringLiteral("1e999"));
         },
         Nome{SpessoreStrato}, Motivo::NessunNumero},
    };
    for (const CasoRifiuto& c : casi) {
        DocumentoElemento d;
        d.impostaTipo(tipo(c.calcolo, c.sottotipo));
        c.prepara(d);
        const auto r = primoRifiuto(d);
        // An ASSERT, because the lines below read both r and c.campo. A failure here ends the
        // whole test, so the cases after it are not run.
        ASSERT_EQ(r.has_value(), c.campo.has_value()) << c.nome;
        if (!r)
            continue;
        // Compares field, group and row together, so the right kind of field in the wrong leaf or
        // row still fails.
        EXPECT_EQ((Nome{r->campo.cosa, r->campo.gruppo, r->campo.riga}), *c.campo)
            << c.nome << ": " << testo({{r->campo.cosa, r->campo.gruppo, r->campo.riga}});
        EXPECT_EQ(r->motivo, c.motivo) << c.nome;
    }
}

// The check reads a field the same whether the document keeps it as typed or as a number.
TEST(Verifica, AFieldReadsAlikeAsTextOrAsNumber) {
    const Intervallo r = kSpessore;
    // valoreDi has to bring text and numbers to one form before motivo judges them: "12,5" typed
    // and 12.5 stored must get the same answer.
    EXPECT_EQ(motivo(valoreDi(QStringLiteral("12,5")), r), motivo(valoreDi(Numero(12.5)), r));
    EXPECT_EQ(motivo(valoreDi(QString()), r), motivo(valoreDi(Numero()), r));
    // The line above shows only that the two forms agree; this one fixes what they agree on.
    EXPECT_EQ(motivo(valoreDi(Numero()), r), Motivo::Vuoto);
    // Counts go through the same check, as an optional or a plain int: 3 rows are taken, 8 are too
    // many.
    EXPECT_EQ(motivo(valoreDi(std::optional<int>(3)), kRigheRiempimento), std::nullopt);
    EXPECT_EQ(motivo(valoreDi(8), kRigheRiempimento), Motivo::FuoriIntervallo);
}

namespace {

// An optional box (the cavity's depth: empty is the model's default) keeps apart what the
// user left empty from text that is no number, once both are numbers in the document.
TEST(VerificaNumero, TextThatIsNoNumberIsRefusedWhereAnEmptyOptionalBoxTakesTheDefault) {
    struct Testo {
        const char* testo;
        // Empty means the text is taken, either as a value or as the default.
        std::optional<Motivo> atteso;
    };
    for (const Testo& c :
         {Testo{"", std::nullopt}, Testo{"   ", std::nullopt}, Testo{"1,2,3", Motivo::NessunNumero},
          Testo{"2,5", std::nullopt}, Testo{"2.5", std::nullopt}, Testo{"0", Motivo::FuoriIntervallo},
          Testo{"1e9", Motivo::FuoriIntervallo}}) {
        // Read once and judged against two ranges. The Numero must therefore remember whether the
        // box was empty or unreadable, since the optional range takes the one and refuses the
        // other.
        const Numero n = numeroDelTesto(QString::fromUtf8(c.testo));
        EXPECT_EQ(motivo(valoreDi(n), kSpessoreFacoltativo), c.atteso) << c.testo;
        // The same field where a value is needed: empty is refused as empty, never as a number.
        if (QString::fromUtf8(c.testo).trimmed().isEmpty()) {
            EXPECT_EQ(motivo(valoreDi(n), kSpessore), Motivo::Vuoto) << c.testo;
        }
    }
    // The document tells a change from "" to unreadable text, so the run sees the latest.
    EXPECT_NE(numeroDelTesto(QStringLiteral("abc")), numeroDelTesto(QString()));
    // Equality goes by the value and not by the mark typed, so changing a comma to a point is no
    // change to the document.
    EXPECT_EQ(numeroDelTesto(QStringLiteral("2,5")), numeroDelTesto(QStringLiteral("2.5")));
    // Written to a project with a point, shown in the window's language.
    EXPECT_EQ(testoFile(numeroDelTesto(QStringLiteral("2,5"))), QStringLiteral("2.5"));
    EXPECT_EQ(testoDelNumero(2.5, runtime::NumberLanguage::Italian), QStringLiteral("2,5"));
    // No thousands separator is written: 1800 stays "1800", not "1,800", which would read back as
    // 1.8 where a comma is a decimal mark.
    EXPECT_EQ(testoDelNumero(1800, runtime::NumberLanguage::English), QStringLiteral("1800"));
}

} // namespace
