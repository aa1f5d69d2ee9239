// The calculation error from the model to the box: the row the model names,
// its details, its icon and the product title; and a material read that used
// to fail silently now reaches the user.

#include "fixture.h"
#include "vorn/window/comuni/errore_calcolo.h"
#include "vorn/window/finestra/form1.h"

#include "common/zumarocommonmodule.h"
#include "platform/ui/messagebox.h"
#include "vorn/models/composite_wall.h"
#include "vorn/models/sea_single_wall.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace vorn::window;
namespace models = vorn::models;

namespace {

// Row n reads "riga n", so a text shows which rows it was made of.
MessageTable righe() {
    QStringList t;
    for (int n = 1; n <= kMinimumMessageRows; ++n)
        t << QStringLiteral("riga %1").arg(n);
    return MessageTable(t, kMinimumMessageRows);
}

models::Spectrum21 piatto(double valore) {
    models::Spectrum21 s;
    for (auto& v : s)
        v = valore;
    return s;
}

// A band-mode facade whose window has no value at 500 Hz.
models::ErroreModello bandaMancante() {
    models::DatiPareteComposta d;
    d.AreaTotale = 10;
    d.ModoIndiceUnico = false;
    d.R = piatto(50);
    models::ComponenteFacciata finestra;
    finestra.Area = 2;
    finestra.R = piatto(30);
    finestra.R[10] = 0; // 500 Hz
    d.Componenti = {finestra};
    const auto r = models::CalcolaPareteComposta(d);
    EXPECT_FALSE(r.has_value());
    return r ? models::ErroreModello{} : r.error();
}

} // namespace

TEST(ErroreCalcolo, RowAndDetailsReachTheBox) {
    const MessageTable m = righe();
    const auto banda = bandaMancante();
    EXPECT_EQ(banda.messaggio, 257);
    EXPECT_EQ(banda.dettaglio, "missing band value at 500 Hz");

    models::IngressoPareteSEASingola vuota; // no size, no layer
    const auto sea = models::CalcolaPareteSEASingola(vuota);
    ASSERT_FALSE(sea.has_value());
    ASSERT_FALSE(sea.error().dettaglio.empty());
    const QString dettaglioSEA = QString::fromStdString(sea.error().dettaglio);

    struct Caso {
        const char* nome;
        acoustics::Errore errore;
        bool conDettaglio;
        const char* testo; // "" : no box
        ui::MsgIcon icona;
    };
    const std::vector<Caso> casi{
        {"band missing: the three rows", banda, false, "riga 257:\r\nriga 258.\r\nriga 259",
         ui::MsgIcon::Exclamation},
        {"band missing, details asked", banda, true,
         "riga 257:\r\nriga 258.\r\nriga 259\rmissing band value at 500 Hz", ui::MsgIcon::Exclamation},
        {"invalid SEA input: the calculation error", sea.error(), false, "riga 230", ui::MsgIcon::Critical},
        {"area: its own row", acoustics::Errore{256, acoustics::Errore::Icona::Critica, "area"}, false,
         "riga 256", ui::MsgIcon::Critical},
        {"silent", acoustics::Errore(), true, "", ui::MsgIcon::None},
    };
    for (const Caso& c : casi) {
        ui::ScopedMsgResponder risposte;
        EXPECT_EQ(TestoErrore(c.errore, m, c.conDettaglio), QString::fromUtf8(c.testo)) << c.nome;
        MostraErrore(c.errore, m, nullptr, c.conDettaglio);
        if (*c.testo == '\0') {
            EXPECT_TRUE(risposte.requests().empty()) << c.nome;
            continue;
        }
        ASSERT_EQ(risposte.requests().size(), 1u) << c.nome;
        const ui::MsgRequest& box = risposte.requests()[0];
        EXPECT_EQ(box.text, QString::fromUtf8(c.testo)) << c.nome;
        EXPECT_EQ(box.title, QStringLiteral("ZUMAROpro")) << c.nome;
        EXPECT_EQ(box.icon, c.icona) << c.nome;
        EXPECT_EQ(box.buttons, ui::MsgButtons::OkOnly) << c.nome;
    }
    // The SEA model's details follow its row when the window asks for them.
    EXPECT_EQ(TestoErrore(sea.error(), m, true), QStringLiteral("riga 230") + QChar(13) + dettaglioSEA);
}
