#include "common/messaggi.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <atomic>
#include <string>

namespace {

namespace Z = ZumaroCommonModule;

// A reader that answers "<file>:<language>" as the table's one row, counting its reads.
struct Lettore {
    std::atomic<int>* letture;
    Z::MessaggiInAnticipo::Lettura operator()(const QString& percorso, const QString& lingua) const {
        ++*letture;
        if (percorso.isEmpty())
            return std::unexpected(dao::MessageError{dao::MessageError::Kind::MissingFile, QString()});
        return dao::MessageTable(QStringList{percorso + u':' + lingua}, 0, lingua);
    }
};

// What the start takes is what a read at that moment gives: the table read ahead when the
// file and the language are still the ones read, another read when either changed.
TEST(MessaggiInAnticipo, TakesTheTableReadAheadOnlyForTheSameFileAndLanguage) {
    struct Caso {
        const char* nome;
        QString percorso, lingua; // what prendi() asks for
        QString atteso;
        int letture;
    };
    const Caso casi[] = {
        {"same file and language", "a.db", "Italiano", "a.db:Italiano", 1},
        {"language changed since", "a.db", "English", "a.db:English", 2},
        {"file changed since", "b.db", "Italiano", "b.db:Italiano", 2},
        {"no file now", "", "Italiano", "", 2},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        std::atomic<int> letture{0};
        Z::MessaggiInAnticipo anticipati(QStringLiteral("a.db"), QStringLiteral("Italiano"),
                                         Lettore{&letture});
        const auto preso = anticipati.prendi(c.percorso, c.lingua);
        EXPECT_EQ(letture.load(), c.letture);
        if (c.atteso.isEmpty()) {
            ASSERT_FALSE(preso);
            EXPECT_EQ(preso.error().kind, dao::MessageError::Kind::MissingFile);
        } else {
            ASSERT_TRUE(preso);
            EXPECT_EQ((*preso)(1), c.atteso);
            EXPECT_EQ(preso->language(), c.lingua);
        }
    }
}

// Taken once: a second prendi() reads again, and a read never taken ends with the object.
TEST(MessaggiInAnticipo, ASecondTakeReadsAgain) {
    std::atomic<int> letture{0};
    {
        Z::MessaggiInAnticipo anticipati(QStringLiteral("a.db"), QStringLiteral("Italiano"),
                                         Lettore{&letture});
        ASSERT_TRUE(anticipati.prendi(QStringLiteral("a.db"), QStringLiteral("Italiano")));
        ASSERT_TRUE(anticipati.prendi(QStringLiteral("a.db"), QStringLiteral("Italiano")));
        EXPECT_EQ(letture.load(), 2);
    }
    // Never taken: the object's end waits for its thread (read or not), and leaves nothing behind.
    { Z::MessaggiInAnticipo mai(QStringLiteral("a.db"), QStringLiteral("Italiano"), Lettore{&letture}); }
    EXPECT_LE(letture.load(), 3);
}

} // namespace
