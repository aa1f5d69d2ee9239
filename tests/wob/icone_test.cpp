// The toolbar pictures come from the program folder, drawn when it is built: the
// buttons show the very drawing, and without the files they show their texts.

#include "fixture.h"

#include "platform/ui/toolbar.h"
#include "tests/support/fake_export_services.h"
#include "tools/pictures/pulsanti_wob.h"
#include "tools/pictures/tabella.h"
#include "wob/form1.h"
#include "wob/form2.h"
#include "wob/module1.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

// The program folder is a sibling of the data folder; cleanPath folds the ".." by text alone, so
// "/x/dati" gives "/x/bin" even before that folder exists.
QString cartellaBin(const wobtest::Cartelle& c) {
    return QDir::cleanPath(c.dati() + QStringLiteral("/../bin"));
}

// The built pictures copied into the fixture's program folder.
bool copiaPulsanti(const wobtest::Cartelle& c) {
    const QString da = qEnvironmentVariable("SUITE_BIN_DIR") + QStringLiteral("/immagine/icone/wob/");
    const QString a = cartellaBin(c) + QStringLiteral("/immagine/icone/wob/");
    // QFile::copy does not create folders, so the whole path is made first; mkpath also succeeds
    // when it is already there.
    if (!QDir().mkpath(a))
        return false;
    // QFile::copy refuses to overwrite, so a picture already present in the target makes the
    // helper return false, as a missing source does.
    for (const QString& nome : immagini::wobButtonNames())
        if (!QFile::copy(da + nome + QStringLiteral(".png"), a + nome + QStringLiteral(".png")))
            return false;
    return true;
}

// A name absent from the table gives a null image, which the caller has to check.
QImage disegno(const QString& nome) {
    for (const immagini::Entry& v : immagini::pictureTable())
        if (v.disegno == immagini::Disegno::PulsanteWob && v.nome == nome)
            return immagini::drawPicture(v).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return {};
}

// Largest difference of a channel; the file keeps straight alpha, so an edge
// pixel may come back one step off.
int scarto(const QImage& a, const QImage& b) {
    // Channels differ by 255 at most, so 256 fails whatever tolerance the caller sets.
    if (a.size() != b.size())
        return 256;
    int peggiore = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            peggiore = std::max({peggiore, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                 std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    return peggiore;
}

// An action without an icon yields a null image, which scarto reports as 256 against a real
// drawing.
QImage mostrata(const QAction* a) {
    return a->icon()
        .pixmap(immagini::kPulsanteWob)
        .toImage()
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

TEST(WobPulsanti, ButtonsShowTheDrawingsOfTheProgramFolder) {
    wobtest::Cartelle dirs;
    ASSERT_TRUE(dirs.pronte());
    // Done before the window is built, so the files are in place whenever it loads its icons.
    ASSERT_TRUE(copiaPulsanti(dirs));
    wob::Form1 form;
    const std::vector<std::pair<int, QString>> principali = {
        {1, QStringLiteral("Aereo")},   {2, QStringLiteral("Calpestio")}, {3, QStringLiteral("Facciata")},
        {5, QStringLiteral("Calcolo")}, {7, QStringLiteral("Risultati")}, {8, QStringLiteral("Excel")}};
    for (const auto& [b, nome] : principali) {
        SCOPED_TRACE(nome.toStdString());
        const QImage atteso = disegno(nome);
        // Two null images have equal sizes and no pixels, so scarto would return 0 and the
        // comparison below would pass on nothing.
        ASSERT_FALSE(atteso.isNull());
        // Not an empty tile: the drawing has ink.
        QImage vuota(atteso.size(), atteso.format());
        vuota.fill(Qt::transparent);
        EXPECT_GT(scarto(atteso, vuota), 100);
        EXPECT_LE(scarto(mostrata(form.pulsante(b)), atteso), 1);
    }
    // Declared before the graph window that receives it, and so destroyed after it.
    ZumaroCommonModule::FakeExportServices servizi;
    wob::Form2 grafico(form.stato(), servizi);
    for (const auto& [b, nome] :
         std::vector<std::pair<int, QString>>{{1, QStringLiteral("Excel")}, {2, QStringLiteral("Copia")}}) {
        SCOPED_TRACE(nome.toStdString());
        EXPECT_LE(scarto(mostrata(grafico.pulsante(b)), disegno(nome)), 1);
    }
}

// The fixture's folder is left without copiaPulsanti, so no icon may appear; iconText falls back
// to the action's text when none was set.
TEST(WobPulsanti, WithoutThePicturesTheButtonsShowTheirTexts) {
    wobtest::Cartelle dirs;
    ASSERT_TRUE(dirs.pronte());
    wob::Form1 form;
    for (int b : {1, 2, 3, 5, 7, 8}) {
        EXPECT_TRUE(form.pulsante(b)->icon().isNull()) << b;
        EXPECT_FALSE(form.pulsante(b)->iconText().isEmpty()) << b;
    }
}
