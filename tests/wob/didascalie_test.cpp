// The wrapping labels keep the heights they worked out, width by width: each must still
// be the height a plain wrapping label gives after any change to what it shows.
#include "wob/didascalie.h"

#include <QFont>
#include <QLabel>

#include <functional>

#include <gtest/gtest.h>

namespace {

// A plain wrapping label set as `l` is, for the height it gives.
int altezzaAttesa(const QLabel& l, int larghezza) {
    QLabel atteso(l.text());
    atteso.setWordWrap(l.wordWrap());
    atteso.setFont(l.font());
    atteso.setMargin(l.margin());
    atteso.setIndent(l.indent());
    atteso.setContentsMargins(l.contentsMargins());
    atteso.setMinimumSize(l.minimumSize());
    atteso.setAlignment(l.alignment());
    return atteso.heightForWidth(larghezza);
}

} // namespace

TEST(WobWrappingLabel, HeightsFollowEachChange) {
    wob::EtichettaACapo l;
    l.setWordWrap(true);
    l.setText(QStringLiteral("Livello della camera ricevente"));
    struct Caso {
        const char* cosa;
        std::function<void(wob::EtichettaACapo&)> cambia;
    };
    const Caso casi[] = {
        {"a longer text",
         [](auto& e) {
             e.setText(QStringLiteral("** Livello della camera ricevente tra 6 e 10 dB sopra il rumore di "
                                      "fondo: corretto sottraendo il rumore di fondo"));
         }},
        {"a larger font",
         [](auto& e) {
             QFont f = e.font();
             f.setPointSizeF(f.pointSizeF() * 2);
             e.setFont(f);
         }},
        {"a margin", [](auto& e) { e.setMargin(7); }},
        {"an indent", [](auto& e) { e.setIndent(30); }},
        {"contents margins", [](auto& e) { e.setContentsMargins(3, 9, 3, 11); }},
        {"a minimum height", [](auto& e) { e.setMinimumHeight(400); }},
        {"no wrapping", [](auto& e) { e.setWordWrap(false); }},
        {"a shorter text", [](auto& e) { e.setText(QStringLiteral("Frequenza")); }},
    };
    const int larghezze[] = {60, 150, 400};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.cosa);
        // Asked before and after the change, at the widths a layout would ask again.
        for (int w : larghezze)
            ASSERT_EQ(l.heightForWidth(w), altezzaAttesa(l, w)) << w;
        c.cambia(l);
        for (int w : larghezze)
            EXPECT_EQ(l.heightForWidth(w), altezzaAttesa(l, w)) << w;
    }
}
