// Pirn's start leaves the new calculation's grid and drawing until its window is
// painted: once up, the window is the one the whole start makes, texts, grid,
// drawing and commands alike.

#include "common/messaggi.h"
#include "common/moduletoolbarcolor.h"
#include "common/pictures.h"
#include "common/zumarocommonmodule.h"
#include "pirn/window/torbin.h"
#include "platform/ui/canvas.h"
#include "platform/ui/mnemonics.h"
#include "platform/ui/twips.h"
#include "righe/pirn.h"
#include "tests/pirn_window/app.h"
#include "tests/pirn_window/cartelle.h"
#include "tests/support/fake_torbin_services.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QHeaderView>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QTableWidget>
#include <QToolBar>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace pirn::window;

namespace {

QString tabella(const QTableWidget& t) {
    QString s = QStringLiteral("%1x%2:").arg(t.rowCount()).arg(t.columnCount());
    for (int c = 0; c < t.columnCount(); ++c) {
        const QTableWidgetItem* h = t.horizontalHeaderItem(c);
        s += (h ? h->text() : QString()) + u'/' + QString::number(t.columnWidth(c)) + u';';
    }
    for (int r = 0; r < t.rowCount(); ++r)
        for (int c = 0; c < t.columnCount(); ++c)
            s += (t.item(r, c) ? t.item(r, c)->text() : QString()) + u'|';
    return s;
}

// What each control of the window shows, one line per control, in the order they were made.
QStringList stato(const TORBIN& w) {
    QStringList righe{w.windowTitle()};
    for (const QWidget* c : w.findChildren<QWidget*>()) {
        QString riga = QString::fromLatin1(c->metaObject()->className()) + u' ' + c->objectName() + u' ' +
                       (c->isVisibleTo(&w) ? u'v' : u'h') + (c->isEnabled() ? u'e' : u'd') + u' ' +
                       QString::number(c->width()) + u'x' + QString::number(c->height()) + u' ';
        if (const auto* combo = qobject_cast<const QComboBox*>(c))
            riga += combo->currentText();
        else if (const auto* edit = qobject_cast<const QLineEdit*>(c))
            riga += edit->text();
        else if (const auto* label = qobject_cast<const QLabel*>(c))
            riga += label->text();
        else if (const auto* button = qobject_cast<const QAbstractButton*>(c))
            riga += button->text() + (button->isChecked() ? u'x' : u'-');
        else if (const auto* griglia = qobject_cast<const QTableWidget*>(c))
            riga += tabella(*griglia);
        else if (const auto* albero = qobject_cast<const QTreeWidget*>(c))
            riga += QString::number(albero->topLevelItemCount());
        righe << riga;
    }
    for (const QAction* a : w.findChildren<QAction*>())
        righe << a->text() + u' ' + (a->isEnabled() ? u'e' : u'd') + (a->isVisible() ? u'v' : u'h');
    return righe;
}

class AvvioDopoLaPittura : public ::testing::Test {
protected:
    void SetUp() override { app(); }
    std::unique_ptr<TORBIN> finestra() { return makeTorbin(fake); }
    Cartelle cartelle;
    FakeTorbinServices* fake = nullptr;
};

} // namespace

TEST_F(AvvioDopoLaPittura, OnceUpTheWindowIsTheOneTheWholeStartMakes) {
    auto intera = finestra();
    intera->Form_Load();
    intera->show();
    QApplication::processEvents();
    const QStringList attesa = stato(*intera);
    const QImage disegnoAtteso = intera->controllo<ui::Canvas>(QStringLiteral("Disegno1"))->renderImage();
    intera.reset();

    auto w = finestra();
    w->Form_LoadDopoLaPittura();
    const QString grigliaPrima = tabella(*w->controllo<QTableWidget>(QStringLiteral("Grid1")));
    w->show();
    QApplication::processEvents();
    QApplication::processEvents();
    // Left for after the paint: before it the grid was not yet the new calculation's.
    EXPECT_NE(grigliaPrima, tabella(*w->controllo<QTableWidget>(QStringLiteral("Grid1"))));
    const QStringList ottenuta = stato(*w);
    ASSERT_EQ(ottenuta.size(), attesa.size());
    for (qsizetype i = 0; i < attesa.size(); ++i)
        EXPECT_EQ(ottenuta[i].toStdString(), attesa[i].toStdString()) << i;
    EXPECT_EQ(w->controllo<ui::Canvas>(QStringLiteral("Disegno1"))->renderImage(), disegnoAtteso);
    EXPECT_TRUE(w->messaggiCaricati);
}

// A window never shown keeps its work for later: nothing runs, nothing fails.
TEST_F(AvvioDopoLaPittura, AWindowClosedBeforeItsPaintRunsNothing) {
    auto w = finestra();
    w->Form_LoadDopoLaPittura();
    const QString grigliaPrima = tabella(*w->controllo<QTableWidget>(QStringLiteral("Grid1")));
    QApplication::processEvents();
    EXPECT_EQ(tabella(*w->controllo<QTableWidget>(QStringLiteral("Grid1"))), grigliaPrima);
    w.reset();
    QApplication::processEvents();
}

// The facade panel, made after the first paint or when first asked for, is the
// whole start's: in the facade mode it shows the same texts, sizes and shape,
// under the result panel and in the same place of the tab order.
TEST_F(AvvioDopoLaPittura, TheFacadePanelMadeLateIsTheWholeStartsInTheFacadeMode) {
    const auto catena = [](const TORBIN& w) {
        QStringList nomi;
        const QWidget* primo = w.controllo<QWidget>(QStringLiteral("CheckGriglia"));
        const QWidget* c = primo;
        for (int i = 0; i < 6 && c; ++i, c = c->nextInFocusChain())
            nomi << c->objectName();
        return nomi;
    };
    // The panel's place among its siblings: drawn over the side view, under the result panel.
    const auto fratelli = [](const TORBIN& w) {
        const QWidget* pannello = w.controllo<QWidget>(QStringLiteral("Frame1"));
        QStringList nomi;
        const QObjectList figli = pannello->parentWidget()->children();
        const auto i = figli.indexOf(pannello);
        for (auto k = std::max<qsizetype>(i - 1, 0); k <= i + 1 && k < figli.size(); ++k)
            nomi << figli[k]->objectName();
        return nomi;
    };
    const auto facciata = [](TORBIN& w) {
        w.documento().st.ProgettoSalvato = true; // nothing to ask before the change of mode
        w.Toolbar1_ButtonClick(BtnFacciata);
        QApplication::processEvents();
        return w.controllo<QLabel>(QStringLiteral("Image2"))->pixmap().toImage();
    };
    auto intera = finestra();
    intera->Form_Load();
    intera->show();
    QApplication::processEvents();
    const QStringList catenaAttesa = catena(*intera);
    EXPECT_EQ(fratelli(*intera), (QStringList{"CheckGriglia", "Frame1", "Frame2"}));
    const QImage formaAttesa = facciata(*intera);
    const QStringList attesa = stato(*intera);
    intera.reset();
    EXPECT_EQ(catenaAttesa, (QStringList{"CheckGriglia", "Text1", "Text2", "Text4", "Text5", "Frame2"}));
    ASSERT_FALSE(formaAttesa.isNull());

    // Made after the paint.
    auto w = finestra();
    w->Form_LoadDopoLaPittura();
    w->show();
    QApplication::processEvents();
    QApplication::processEvents();
    ASSERT_NE(w->controllo<QLineEdit>(QStringLiteral("Text1")), nullptr);
    EXPECT_FALSE(w->controllo<QFrame>(QStringLiteral("Frame1"))->isVisible());
    EXPECT_EQ(catena(*w), catenaAttesa);
    EXPECT_EQ(fratelli(*w), (QStringList{"CheckGriglia", "Frame1", "Frame2"}));
    EXPECT_EQ(facciata(*w), formaAttesa);
    EXPECT_EQ(stato(*w), attesa);
    w.reset();

    // Asked for before any paint: the mode's own change makes it.
    auto prima = finestra();
    prima->Form_LoadDopoLaPittura();
    EXPECT_EQ(prima->controllo<QLineEdit>(QStringLiteral("Text1")), nullptr);
    EXPECT_EQ(facciata(*prima), formaAttesa);
    prima->show();
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(catena(*prima), catenaAttesa);
    EXPECT_EQ(stato(*prima), attesa);
}

// The title bars and the result's symbol and value draw as the style sheets of their look
// would: the same blue, white or blue text, weight and size, pixel for pixel.
TEST_F(AvvioDopoLaPittura, TitleBarsAndResultLabelsDrawAsTheirStyleSheets) {
    const QString barra = QStringLiteral("background: #16254B; color: white; font-weight: bold;");
    const struct {
        const char* nome;
        QString foglio;
        QString testo; // empty: the label's own
    } casi[] = {
        {"Label7", barra, {}},
        {"Label8", barra, {}},
        {"Label6", barra, {}},
        {"LabelRisultato", barra, {}},
        {"LabelVerifica", barra, {}},
        {"Label9", barra, {}},
        {"ImageRisultato", QStringLiteral("font-weight: bold; font-size: 12pt; color: #16254B;"), {}},
        {"Label1", QStringLiteral("font-weight: bold; font-size: 20pt; color: #16254B;"),
         QStringLiteral("52 dB")},
    };
    auto w = finestra();
    w->Form_LoadDopoLaPittura();
    w->show();
    QApplication::processEvents();
    QApplication::processEvents();
    w->documento().st.ProgettoSalvato = true;
    w->Toolbar1_ButtonClick(BtnFacciata); // the facade panel's title in view
    QApplication::processEvents();
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        auto* l = w->controllo<QLabel>(QString::fromLatin1(c.nome));
        ASSERT_NE(l, nullptr);
        if (!c.testo.isEmpty())
            l->setText(c.testo);
        ASSERT_FALSE(l->text().isEmpty());
        QLabel atteso(l->text(), l->parentWidget());
        atteso.setGeometry(l->geometry());
        atteso.setAlignment(l->alignment());
        atteso.setStyleSheet(c.foglio);
        atteso.show();
        QApplication::processEvents();
        // Compared as opaque pictures: an opaque label grabs without an alpha channel.
        const auto immagine = [](QWidget* x) {
            return x->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        };
        EXPECT_EQ(immagine(l), immagine(&atteso));
        EXPECT_EQ(l->font().pointSize(), atteso.font().pointSize());
    }
}

// The grid's rows are the design's 285 twips high whichever start filled them, and after a
// change of mode fills them again.
TEST_F(AvvioDopoLaPittura, TheGridsRowsKeepTheDesignsHeight) {
    const auto altezze = [](const TORBIN& w) {
        const auto* g = w.controllo<QTableWidget>(QStringLiteral("Grid1"));
        QList<int> h;
        for (int r = 0; r < g->rowCount(); ++r)
            h << g->rowHeight(r);
        return h;
    };
    for (const bool dopo : {false, true}) {
        SCOPED_TRACE(dopo ? "after the paint" : "whole start");
        auto w = finestra();
        if (dopo)
            w->Form_LoadDopoLaPittura();
        else
            w->Form_Load();
        w->show();
        QApplication::processEvents();
        QApplication::processEvents();
        const QList<int> prima = altezze(*w);
        ASSERT_FALSE(prima.isEmpty());
        EXPECT_EQ(prima, QList<int>(prima.size(), ui::twipsToPixels(285)));
        w->documento().st.ProgettoSalvato = true;
        w->Toolbar1_ButtonClick(BtnCalpestio);
        QApplication::processEvents();
        const QList<int> dopoCambio = altezze(*w);
        ASSERT_FALSE(dopoCambio.isEmpty());
        EXPECT_EQ(dopoCambio, QList<int>(dopoCambio.size(), ui::twipsToPixels(285)));
    }
}

// The toolbar's pictures, read on a second thread as the window is made, are the ones
// the picture folder gives each button; a picture that does not read as its name says
// is still read, by the probe of every format; the method buttons have none.
TEST_F(AvvioDopoLaPittura, TheToolbarShowsThePicturesOfItsButtonsAndBothBarsTheirBackgrounds) {
    // Salva.png of the data folder, written as a BMP.
    QImage scritta(24, 24, QImage::Format_RGB32);
    scritta.fill(qRgb(200, 30, 40));
    ASSERT_TRUE(QDir(cartelle.dati()).mkpath(QStringLiteral("immagine/icone/toolbar")));
    ASSERT_TRUE(scritta.save(cartelle.dati() + QStringLiteral("/immagine/icone/toolbar/Salva.png"), "BMP"));

    const auto immagine = [](const QIcon& i) { return i.pixmap(24, 24).toImage(); };
    const struct {
        int pulsante;
        const char* file; // nullptr: no picture
    } casi[] = {
        {BtnNuovo, "Nuovo"},         {BtnApri, "Apri"},
        {BtnSalvaProgetto, "Salva"}, {BtnExcel, "Excel"},
        {BtnWord, "Word"},           {BtnAnteprima, "Anteprima"},
        {BtnStampa, "Stampa"},       {BtnAmbienti, "PareteDoppia"},
        {BtnCalpestio, "Solaio"},    {BtnFacciata, "Facciata"},
        {BtnIndiceUnico, nullptr},   {BtnFrequenza, nullptr},
        {BtnModifica, "Dimensioni"}, {BtnFormaFacciata, "Modifica"},
        {BtnOndaret, "Confronta"},   {BtnEsegui, "Calcola"},
        {BtnRisultati, "Tabella"},
    };
    auto w = finestra();
    for (const auto& c : casi) {
        SCOPED_TRACE(c.pulsante);
        const QIcon icona = w->pulsante(c.pulsante)->icon();
        if (!c.file) {
            EXPECT_TRUE(icona.isNull());
            continue;
        }
        const QIcon attesa = ZumaroCommonModule::CaricaIcona(
            QStringLiteral("icone/toolbar/%1.png").arg(QLatin1String(c.file)));
        ASSERT_FALSE(attesa.isNull());
        EXPECT_EQ(immagine(icona), immagine(attesa));
    }
    EXPECT_EQ(immagine(w->pulsante(BtnSalvaProgetto)->icon()).pixel(3, 3), qRgb(200, 30, 40));

    // The backgrounds, read with them, each where it belongs.
    w->Form_LoadDopoLaPittura();
    const auto sfondo = [](const char* nome) {
        return ZumaroCommonModule::CaricaImmagine(QString::fromLatin1(nome)).toImage();
    };
    ASSERT_NE(sfondo("icone/Sfondo_toolbar.bmp"), sfondo("icone/Sfondo_menu.bmp"));
    EXPECT_EQ(ModuleToolbarColor::PennelloCorrente(w->findChild<QToolBar*>()).textureImage(),
              sfondo("icone/Sfondo_toolbar.bmp"));
    EXPECT_EQ(w->menuBar()->palette().brush(QPalette::Window).textureImage(),
              sfondo("icone/Sfondo_menu.bmp"));
}

// The message table is read on a second thread from the window's making: the start takes
// the table of the language in force, whichever it is, and a language changed between the
// window's making and its start is the one the start shows.
TEST_F(AvvioDopoLaPittura, TheStartShowsTheMessagesOfTheLanguageInForceAtItsStart) {
    const auto scriviLingua = [this](const char* lingua) {
        QFile ini(ZumaroCommonModule::CartellaProgramma() + QStringLiteral("/Zumaro.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(QStringLiteral("[Configurazione]\r\nLingua=%1\r\nCartellaDati=%2\r\n")
                      .arg(QString::fromLatin1(lingua), cartelle.dati())
                      .toUtf8());
        ini.close();
        ZumaroCommonModule::AzzeraMemoria();
    };
    const auto tabella = [] {
        const auto t = ZumaroCommonModule::CaricaMessaggi(QStringLiteral("PIRN"), 350);
        return t ? *t : dao::MessageTable();
    };
    const struct {
        const char* allaCreazione;
        const char* allAvvio;
    } casi[] = {
        {"Italiano", "Italiano"}, {"English", "English"}, {"Italiano", "English"}, {"English", "Italiano"}};
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.allaCreazione) + " -> " + c.allAvvio);
        scriviLingua(c.allaCreazione);
        auto w = finestra();
        scriviLingua(c.allAvvio);
        const dao::MessageTable attesa = tabella();
        ASSERT_EQ(attesa.language(), QString::fromLatin1(c.allAvvio));
        w->Form_LoadDopoLaPittura();
        ASSERT_TRUE(w->messaggiCaricati);
        EXPECT_EQ(w->Messaggi.language(), attesa.language());
        for (int r = 1; r <= 350; ++r)
            ASSERT_EQ(w->Messaggi(r), attesa(r)) << r;
        EXPECT_EQ(ui::plainCaption(w->comando(QStringLiteral("Nuovo"))->text()), attesa(pirn::riga::kNuovo));
    }
}
