// The element kinds and the text that project files and databases store for them.

#include "vorn/rules/catalogue.h"
#include "vorn/rules/element_kinds.h"

#include <gtest/gtest.h>

#include <set>

using namespace vorn;

namespace {
// Walks the values 1 to last by number, so the enumerators must run without gaps and last must be
// the highest. Each key has to be non-empty, unique and read back by from as the same value.
template <typename E> void roundTrip(E last, E (*from)(QStringView)) {
    std::set<QString> seen;
    for (int i = 1; i <= static_cast<int>(last); ++i) {
        const auto e = static_cast<E>(i);
        const QString key = kinds::chiave(e);
        EXPECT_FALSE(key.isEmpty()) << i;
        // insert gives false in second when the key is already in the set, so two kinds that share
        // a key fail here.
        EXPECT_TRUE(seen.insert(key).second) << key.toStdString();
        EXPECT_EQ(from(key), e) << key.toStdString();
    }
    // E{} is the value 0, which stands for no kind and so has no key.
    EXPECT_TRUE(kinds::chiave(E{}).isEmpty());
}
} // namespace

// A kind added after one of these enumerators is covered only once it takes its place as the
// argument.
TEST(ElementKinds, EveryKindHasOneKeyAndReadsBack) {
    roundTrip(kinds::TipoCalcolo::Controsoffitto, kinds::tipoCalcolo);
    roundTrip(kinds::Sottotipo::SolaioLaterocementoTavrik, kinds::sottotipo);
    roundTrip(kinds::Struttura::PareteComposta, kinds::struttura);
}

TEST(ElementKinds, KeysAreExactAsStored) {
    // Older files and databases spell the keys so; any other spelling is no kind.
    struct Case {
        const char* key;
        kinds::TipoCalcolo tipo;
    };
    const Case cases[] = {
        {"SINGOLA", kinds::TipoCalcolo::Singola},
        {"SEA SINGOLO", kinds::TipoCalcolo::SeaSingolo},
        {"SEA", kinds::TipoCalcolo::Sea},
        {"CONTROPLACCAGGIO", kinds::TipoCalcolo::Controplaccaggio},
        {"controplaccaggio", kinds::TipoCalcolo::Nessuno},
        {"SEA ", kinds::TipoCalcolo::Nessuno},
        {"", kinds::TipoCalcolo::Nessuno},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kinds::tipoCalcolo(QString::fromUtf8(c.key)), c.tipo) << c.key;
    // This key starts with the whole of the next one, so a match on the beginning alone would
    // confuse the two sub-types.
    EXPECT_EQ(kinds::sottotipo(u"Solaio in laterocemento con pav. galleggiante"),
              kinds::Sottotipo::SolaioLaterocementoGalleggiante);
    EXPECT_EQ(kinds::sottotipo(u"Solaio in laterocemento"), kinds::Sottotipo::SolaioLaterocemento);
    EXPECT_EQ(kinds::struttura(u"CONTROSOFFITTO"), kinds::Struttura::Controsoffitto);
    EXPECT_EQ(kinds::struttura(u"Verticale singola"), kinds::Struttura::Nessuna);
}

// The set drops repeats and 0 is refused in the loop, so its size can equal the number of the last
// sub-type only when each value from 1 up has a row.
TEST(ElementKinds, EveryCatalogueSubtypeIsAKind) {
    std::set<kinds::Sottotipo> sottotipi;
    for (const auto& r : rules::catalogo::righe()) {
        EXPECT_NE(r.TipoCalcoloElemento, kinds::TipoCalcolo::Nessuno);
        EXPECT_NE(r.SottotipoCalcolo, kinds::Sottotipo::Nessuno);
        EXPECT_NE(r.TipoStruttura, kinds::Struttura::Nessuna);
        sottotipi.insert(r.SottotipoCalcolo);
    }
    // The catalogue names every sub-type once; no kind is left without its row.
    EXPECT_EQ(sottotipi.size(), static_cast<std::size_t>(kinds::Sottotipo::SolaioLaterocementoTavrik));
}

TEST(ElementKinds, Groups) {
    using enum kinds::TipoCalcolo;
    for (auto t : {Singola, SeaSingolo, Doppia, Sharp, Sea})
        EXPECT_TRUE(kinds::pareteAerea(t));
    for (auto t : {Nessuno, Calpestio, Facciata, Controplaccaggio, Controsoffitto})
        EXPECT_FALSE(kinds::pareteAerea(t));
    EXPECT_TRUE(kinds::rivestimento(Controplaccaggio));
    EXPECT_TRUE(kinds::rivestimento(Controsoffitto));
    EXPECT_FALSE(kinds::rivestimento(Facciata));
}
