// The project commands, the exchange export, the requirement check with
// Form11 and the path spectra window of Pirn's main window, driven as a user
// would with the file dialogs replaced.

#include "pirn/engine/fileprogettopirn.h"
#include "pirn/window/form11.h"
#include "pirn/window/form3.h"
#include "pirn/window/progetto_pirn.h"
#include "pirn/window/tabella_lavoro.h"
#include "pirn/window/torbin.h"
#include "platform/runtime/save.h"
#include "platform/runtime/text.h"
#include "platform/ui/controlli.h"
#include "platform/ui/messagebox.h"
#include "righe/pirn.h"
#include "tests/pirn_engine/fixtures.h"
#include "tests/pirn_window/app.h"
#include "tests/pirn_window/cartelle.h"
#include "tests/pirn_window/pagina_dialoghi.h"
#include "tests/pirn_window/pagina_risultati.h"
#include "tests/pirn_window/pagina_torbin.h"
#include "tests/support/fake_torbin_services.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>

using pirn::engine::Modo;
using pirn::engine::Selezione;
using pirn::engine::TestoModo;

using namespace pirn::window;
using pirn::engine::StatoCalcolo;

// The printer sits in Qt's own namespace because GoogleTest finds PrintTo by argument-dependent
// lookup on QString. Without it a failed comparison would print the characters one by one rather
// than the text in quotes.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

// Caption of a project that has no file yet. Tests compare against it after BtnNuovo, and after an
// export to show that exporting does not rename the project.
const QString kNuovo = QStringLiteral("ZUMAROpro - Calcolo previsionale edifici - Nuovo");

// Each test gets a fresh window whose file dialogs and arrangement question are answered from the
// fixture's fields. A test sets nomeSalva, nomeApri, nomeEsporta or disposizione and then clicks.
// Files go to a temporary folder, so nothing carries over between tests.
class Progetto : public ::testing::Test {
protected:
    // Order matters here: the application object must exist before any widget, the Italian locale
    // is set before the window is built so that numbers show a decimal comma ("4,5"), and the
    // fake's answers are in place before Form_Load runs.
    void SetUp() override {
        app();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        // The fake pointer is null until this call fills it in, so the handlers below can be
        // installed only afterwards.
        w = makeTorbin(fake);
        // The lambda captures the fixture, not the value: the answer is read when the question is
        // asked, so a test may change disposizione between two opens. The counter shows whether
        // the question was put at all.
        fake->onArrangement = [this] {
            ++domandeDisposizione;
            return disposizione;
        };
        // One handler serves both dialogs, told apart by the flag. Only the save branch counts its
        // calls, which is how a test tells "Salva" in place from "Salva" with a name dialog. An
        // empty name stands for a cancelled dialog.
        fake->onProjectFile = [this](bool save) {
            if (!save)
                return nomeApri;
            ++dialoghiSalva;
            return nomeSalva;
        };
        fake->onExchangeFile = [this] { return nomeEsporta; };
        w->Form_Load();
    }
    // The default locale is global to the process, so it is put back to C here; otherwise later
    // tests in the same program would format numbers the Italian way.
    void TearDown() override {
        w.reset();
        QLocale::setDefault(QLocale::c());
    }
    // Builds a path inside the temporary folder without creating anything, so it also serves for
    // files that must be missing.
    QString file(const QString& nome) const { return cartella.filePath(nome); }
    QAction* voce(const char* n) const { return w->comando(QString::fromLatin1(n)); }
    // The engine's worked example with names, in the current mode.
    void esempio() {
        // The assignment below replaces the whole state, so the mode and the report texts are set
        // aside first and put back after it. This lets a test choose the mode with a toolbar
        // button and then load the example.
        const Modo modo = w->stato().ModoCalcolo;
        const auto info = w->stato().InfoRelazione;
        w->documento().st = fixtures::dueAmbienti();
        w->documento().st.ModoCalcolo = modo;
        w->documento().st.InfoRelazione = info;
        // Limit and category are set as a matching pair: category A between rooms asks for 50 dB.
        // In another mode the limit stays 50 until something in the window recomputes it.
        w->documento().st.LIMITE = 50;
        w->documento().st.CategoriaEdificio = "A";
        for (int e = 0; e < 10; ++e) {
            // Even elements get a named layer and odd ones "senza", which the grid shows as an
            // empty cell. Element 4 becomes "muro 4" with "cappotto 4", element 5 "muro 5" with
            // "senza".
            w->documento().st.Elementi[e].NomeBase = "muro " + std::to_string(e);
            w->documento().st.Elementi[e].NomeStrato = e % 2 ? "senza" : "cappotto " + std::to_string(e);
            // Only elements to which the fixture gives a mass count as having a chosen base; the
            // others keep the flag the fixture gave them.
            if (w->stato().Elementi[e].Valori.MassaBase > 0)
                w->documento().st.Elementi[e].BaseScelta = true;
        }
        w->documento().st.InfoProgetto = {"All. 1", "camera", "soggiorno"};
        // Left unsaved on purpose: BtnNuovo or BtnApri would now ask the save question. Tests that
        // do not want it set the flag to true afterwards.
        w->documento().st.ProgettoSalvato = false;
    }
    // Uses EXPECT because the ASSERT macros need a function that returns void. An unreadable file
    // marks the test as failed and yields an empty list.
    std::vector<std::string> righe(const QString& f) {
        auto r = runtime::readTextLines(f.toStdString());
        EXPECT_TRUE(r.has_value());
        return r ? *r : std::vector<std::string>{};
    }
    QString grid(int riga, int colonna) const { return pagina().cella(riga, colonna); }

    Cartelle cartelle;
    QTemporaryDir cartellaTemp;
    // Initialised from cartellaTemp, so it must stay declared after it; members are built in the
    // order of declaration.
    QDir cartella{cartellaTemp.path()};
    // Built anew at each call around the current window, so a reading taken after a click shows
    // the widgets as they are then.
    PaginaTorbin pagina() const { return PaginaTorbin(*w); }
    FakeTorbinServices* fake = nullptr;
    std::unique_ptr<TORBIN> w;
    // The answer to the arrangement question, how often it was asked, and how often the save
    // dialog was opened. A test that has already saved resets the last one before counting.
    int disposizione = 0, domandeDisposizione = 0, dialoghiSalva = 0;
    QString nomeSalva, nomeApri, nomeEsporta;
};

} // namespace

TEST_F(Progetto, SaveThenOpenBringsTheProjectBack) {
    esempio();
    // A line break and braces inside one text: the file is read as lines, so the break has to be
    // stored in a form that comes back as part of the same entry.
    w->documento().st.InfoRelazione[1][5] = "prima\r\n{seconda}";
    // The written form of the state serves as its fingerprint. Comparing these lines after the
    // reopen covers every field the file stores, with no list of fields to keep up to date here.
    const auto prima = pirn::engine::ScriviProgettoPirn(w->stato());
    // Given without an extension; the save adds ".pirn" and the state must then hold the completed
    // name.
    nomeSalva = file(QStringLiteral("villa"));
    ui::ScopedMsgResponder r;
    w->Toolbar1_ButtonClick(BtnSalvaProgetto);
    const QString salvato = file(QStringLiteral("villa.pirn"));
    EXPECT_EQ(righe(salvato).size(), 637u);
    EXPECT_EQ(w->stato().NomeFileCorrente, salvato.toStdString());
    EXPECT_TRUE(w->stato().ProgettoSalvato);
    EXPECT_EQ(w->windowTitle(), "ZUMAROpro - Calcolo previsionale edifici - villa");

    // A new project, then the open: state, grid and caption of the file.
    w->Toolbar1_ButtonClick(BtnNuovo);
    EXPECT_EQ(w->windowTitle(), kNuovo);
    nomeApri = salvato;
    w->Toolbar1_ButtonClick(BtnApri);
    // Covers both clicks: the project was saved before BtnNuovo and the new one is untouched at
    // BtnApri, so neither asks to save.
    EXPECT_TRUE(r.requests().empty());
    EXPECT_EQ(pirn::engine::ScriviProgettoPirn(w->stato()), prima);
    EXPECT_EQ(w->stato().InfoRelazione[1][5], "prima\r\n{seconda}");
    EXPECT_EQ(w->stato().NomeFileCorrente, salvato.toStdString());
    EXPECT_TRUE(w->stato().ProgettoSalvato);
    EXPECT_EQ(w->stato().TipoSelezioneStruttura, Selezione::StratiAdd);
    EXPECT_EQ(w->windowTitle(), "ZUMAROpro - Calcolo previsionale edifici - villa");
    EXPECT_EQ(grid(0, 1), "muro 0");
    EXPECT_EQ(grid(0, 2), "cappotto 0");
    // The grid lays several elements on a row: element 0 has its base in column 1 and its layer in
    // column 2 of row 0, element 5 has them in columns 4 and 5 of row 1.
    EXPECT_EQ(grid(1, 4), "muro 5");
    EXPECT_EQ(grid(1, 5), "");  // "senza": no layer
    EXPECT_EQ(grid(1, 3), "2"); // junction type of F1/f1
    // Results are not stored: none is shown after the open.
    EXPECT_FALSE(voce("mnuFileEsportaRisultati")->isEnabled());
}

TEST_F(Progetto, SaveNamesAndTheSaveCommand) {
    struct Caso {
        const char* scelto;
        const char* scritto;
        const char* titolo;
    };
    // The extension is recognised only in lower case. "villa.PIRN" therefore becomes
    // "villa.PIRN.pirn", and the caption, which drops the last five characters, reads
    // "villa.PIRN".
    for (const Caso& c : {Caso{"villa", "villa.pirn", "villa"}, Caso{"villa.pirn", "villa.pirn", "villa"},
                          Caso{"villa.PIRN", "villa.PIRN.pirn", "villa.PIRN"}}) {
        nomeSalva = file(QString::fromLatin1(c.scelto));
        // An empty argument makes the window ask for the name through the dialog; a name given
        // here is written to directly.
        ASSERT_TRUE(w->SalvaProgettoConNome(QString()));
        EXPECT_TRUE(QFileInfo::exists(file(QString::fromLatin1(c.scritto)))) << c.scritto;
        EXPECT_EQ(w->windowTitle(), QStringLiteral("ZUMAROpro - Calcolo previsionale edifici - ") +
                                        QString::fromLatin1(c.titolo));
    }
    EXPECT_EQ(NomeProgetto(QStringLiteral("/progetti/villa.txt")), "vill"); // five characters are always cut
    // A backslash is taken as a folder separator too, so a Windows path gives the bare name on any
    // platform. Here the five characters cut are exactly ".pirn".
    EXPECT_EQ(NomeProgetto(QStringLiteral("C:\\progetti\\villa.pirn")), "villa");

    // "Salva" on a project without a file asks for the name; on a saved one it writes in place.
    w->Toolbar1_ButtonClick(BtnNuovo);
    // The loop above has already gone through the dialog three times, so the count starts again
    // from zero.
    dialoghiSalva = 0;
    nomeSalva = file(QStringLiteral("casa"));
    voce("Salva")->trigger();
    EXPECT_EQ(dialoghiSalva, 1);
    w->documento().st.InfoProgetto[0] = "cambiato";
    w->documento().st.ProgettoSalvato = false;
    voce("Salva")->trigger();
    EXPECT_EQ(dialoghiSalva, 1);
    EXPECT_EQ(righe(file(QStringLiteral("casa.pirn")))[14], "cambiato");
    EXPECT_TRUE(w->stato().ProgettoSalvato);
    EXPECT_TRUE(voce("Salva")->isEnabled());

    // A cancelled dialog changes nothing.
    w->documento().st.ProgettoSalvato = false;
    nomeSalva.clear();
    EXPECT_FALSE(w->SalvaProgettoConNome(QString()));
    EXPECT_FALSE(w->stato().ProgettoSalvato);
}

// The save has to be all or nothing: when writing fails, the bytes on disk, the caption and the
// unsaved mark must be as they were before the attempt.
TEST_F(Progetto, AFailedSaveKeepsTheOldFileAndStaysUnsaved) {
    nomeSalva = file(QStringLiteral("villa.pirn"));
    ASSERT_TRUE(w->SalvaProgettoConNome(QString()));
    const auto vecchio = runtime::readFileBytes(nomeSalva.toStdString());
    // Changes the state after the first save, so that a write that did get through would alter the
    // bytes compared below.
    esempio();
    const QString titolo = w->windowTitle();
    // The table of system calls is shared by the whole process and is changed through this
    // reference. The copy is what restores the real calls; without that, later saves would fail
    // too.
    auto& calls = runtime::saveSystemCalls();
    const auto reali = calls;
    // Behaves like a full disk: the call returns -1 with errno set to ENOSPC and nothing is
    // written.
    calls.write = [](int, const void*, size_t) -> ssize_t {
        errno = ENOSPC;
        return -1;
    };
    {
        ui::ScopedMsgResponder r;
        // nomeSalva still names villa.pirn, so the attempt is aimed at that file whether the name
        // comes from the state or, were it empty, from the dialog.
        EXPECT_FALSE(w->SalvaProgettoConNome(QString::fromStdString(w->stato().NomeFileCorrente)));
        ASSERT_EQ(r.requests().size(), 1u);
        EXPECT_EQ(r.requests()[0].icon, ui::MsgIcon::Critical);
        // Yes to the save question with a save that fails: the work is kept.
        ui::ScopedMsgResponder r2(std::vector{ui::MsgResult::Yes, ui::MsgResult::Ok});
        w->Toolbar1_ButtonClick(BtnNuovo);
        // "camera" comes from the example. It would be gone if BtnNuovo had gone on to clear the
        // project after the failed save.
        EXPECT_EQ(w->stato().InfoProgetto[1], "camera");
    }
    // The real calls come back before the next check, so that the missing folder is the sole
    // reason for the failure there.
    calls = reali;
    ASSERT_TRUE(vecchio.has_value());
    EXPECT_EQ(runtime::readFileBytes(nomeSalva.toStdString()).value(), *vecchio);
    EXPECT_FALSE(w->stato().ProgettoSalvato);
    EXPECT_EQ(w->windowTitle(), titolo);
    // A folder that is not there.
    ui::ScopedMsgResponder r;
    EXPECT_FALSE(w->SalvaProgettoConNome(file(QStringLiteral("manca/villa.pirn"))));
    EXPECT_EQ(r.requests().size(), 1u);
    EXPECT_FALSE(w->stato().ProgettoSalvato);
}

TEST_F(Progetto, ACancelledOrRefusedOpenKeepsTheProject) {
    esempio();
    nomeSalva = file(QStringLiteral("villa"));
    ASSERT_TRUE(w->SalvaProgettoConNome(QString()));
    // Edited after the save, so the project differs from its file. If a failed open had reloaded
    // or cleared anything, this text would be missing from the comparison with prima.
    w->documento().st.InfoProgetto[1] = "modificato";
    w->documento().st.ProgettoSalvato = false;
    const auto prima = pirn::engine::ScriviProgettoPirn(w->stato());
    const QString titolo = w->windowTitle();

    // Writes the lines and returns the full path, so that the table of cases can create each file
    // right where it names it.
    auto scrivi = [this](const char* nome, const std::vector<std::string>& r) {
        EXPECT_TRUE(runtime::writeTextLines(file(QString::fromLatin1(nome)).toStdString(), r).has_value());
        return file(QString::fromLatin1(nome));
    };
    auto v5 = pirn::engine::ScriviProgettoPirn(fixtures::dueAmbienti());
    auto vecchio = v5;
    // Only the header changes and the other lines stay valid, so the refusal can come from the
    // version alone. It has its own message and title, unlike a damaged file.
    vecchio[0] = "ZUMARO 1.3";
    // A lambda called on the spot gives an otherwise default state in facade mode. The file is
    // well formed until the single line replaced below, written with blanks around the number as
    // the format does, so that line is what gets it refused.
    auto troppe = pirn::engine::ScriviProgettoPirn([] {
        StatoCalcolo s;
        s.ModoCalcolo = Modo::Facciata;
        return s;
    }());
    troppe[23] = " 51 ";
    // The header and the first 300 lines are intact and the rest is missing: the reader must
    // notice the early end and not leave a half-filled project behind.
    const std::vector<std::string> corto(v5.begin(), v5.begin() + 300);
    struct Caso {
        QString nome;
        QString testo; // start of the message
        QString titolo;
    };
    const Caso casi[] = {
        {QString(), QString(), QString()}, // the dialog cancelled: no message
        {file(QStringLiteral("manca.pirn")), w->Messaggi(pirn::riga::kFileNonTrovato),
         QStringLiteral("ZUMAROpro")},
        {scrivi("vecchio.pirn", vecchio), w->Messaggi(pirn::riga::kVersioneFileNonSupportata),
         QStringLiteral("Errore")},
        {scrivi("troppe.pirn", troppe), QStringLiteral("Il file non è un progetto leggibile"),
         QStringLiteral("ZUMAROpro")},
        {scrivi("corto.pirn", corto), QStringLiteral("Il file non è un progetto leggibile"),
         QStringLiteral("ZUMAROpro")},
    };
    for (const Caso& c : casi) {
        nomeApri = c.nome;
        // No to the save question, then the open fails.
        ui::ScopedMsgResponder r(std::vector{ui::MsgResult::No, ui::MsgResult::Ok});
        // Answering No gives up the changes only if the open succeeds. The old project must
        // therefore survive until the new file has been read and accepted.
        w->Toolbar1_ButtonClick(BtnApri);
        // One request is the save question alone, two are the question and the error. ASSERT stops
        // the test here, since the lines below index the second request.
        ASSERT_EQ(r.requests().size(), c.testo.isEmpty() ? 1u : 2u) << c.nome.toStdString();
        if (!c.testo.isEmpty()) {
            EXPECT_TRUE(r.requests()[1].text.startsWith(c.testo)) << r.requests()[1].text.toStdString();
            EXPECT_EQ(r.requests()[1].title, c.titolo);
            EXPECT_EQ(r.requests()[1].icon, ui::MsgIcon::Critical);
        }
        EXPECT_EQ(pirn::engine::ScriviProgettoPirn(w->stato()), prima);
        EXPECT_EQ(w->windowTitle(), titolo);
        // The loop depends on this too: the project has to stay unsaved for the next case to be
        // asked the save question again.
        EXPECT_FALSE(w->stato().ProgettoSalvato);
        EXPECT_EQ(w->stato().NomeFileCorrente, file(QStringLiteral("villa.pirn")).toStdString());
    }
}

// The reader's reason is told in the window's language, with its values.
TEST_F(Progetto, ARefusedFileSaysWhyInTheWindowsLanguage) {
    const QString nome = file(QStringLiteral("garbage.pirn"));
    ASSERT_TRUE(runtime::writeTextLines(nome.toStdString(), {"garbage"}).has_value());
    nomeApri = nome;
    ui::ScopedMsgResponder r;
    w->Toolbar1_ButtonClick(BtnApri);
    // A fresh window has nothing to save, so the single request is the error itself.
    ASSERT_EQ(r.requests().size(), 1u);
    EXPECT_EQ(r.requests()[0].text,
              QStringLiteral("Il file non è un progetto leggibile e non è stato aperto:\n") +
                  QDir::toNativeSeparators(nome) +
                  QStringLiteral("\nriga 1: \"garbage\" non è l'intestazione di un progetto"));

    auto righe = pirn::engine::ScriviProgettoPirn(fixtures::dueAmbienti());
    // The reader counts lines from 1 for the user: index 19 here is "riga 20" in the message.
    righe[19] = "calpestio";
    ASSERT_TRUE(runtime::writeTextLines(nome.toStdString(), righe).has_value());
    // The inner responder takes over while the outer one is still alive, so its list holds the
    // second message alone.
    ui::ScopedMsgResponder r2;
    w->Toolbar1_ButtonClick(BtnApri);
    ASSERT_EQ(r2.requests().size(), 1u);
    EXPECT_TRUE(
        r2.requests()[0].text.endsWith(QStringLiteral("riga 20: \"calpestio\" non è un tipo di calcolo")))
        << r2.requests()[0].text.toStdString();
}

TEST_F(Progetto, OpeningSwitchesToTheModeOfTheFile) {
    // Impact: rooms one above the other, the working table of the mode.
    StatoCalcolo cal = fixtures::dueAmbienti();
    cal.ModoCalcolo = Modo::Calpestio;
    // 78.25 is exact in binary and lies halfway between 78.2 and 78.3. Rounding half to even gives
    // 78.2 in the working table, while the state has to keep the full value.
    cal.Elementi[0].Valori.RwBase = 78.25;
    cal.Elementi[0].NomeBase = "solaio";
    cal.Elementi[9].NomeStrato = "massetto";
    const QString fCal = file(QStringLiteral("impatto.pirn"));
    ASSERT_TRUE(
        runtime::writeTextLines(fCal.toStdString(), pirn::engine::ScriviProgettoPirn(cal)).has_value());
    nomeApri = fCal;
    w->Toolbar1_ButtonClick(BtnApri);
    EXPECT_EQ(w->stato().ModoCalcolo, Modo::Calpestio);
    EXPECT_EQ(w->stato().TipologiaAmbienti, 1);
    EXPECT_EQ(w->stato().Elementi[0].Valori.RwBase, 78.25);
    // Read back from the results folder rather than from the state: this checks that opening the
    // file also wrote the table of the new mode.
    const auto tabella = LeggiTabellaLavoro(cartelle.risultati(), Modo::Calpestio);
    const int massa = static_cast<int>(tabella.campi.indexOf(QStringLiteral("m' (kg/m²)")));
    const int lni = static_cast<int>(tabella.campi.indexOf(QStringLiteral("Lni (dB)")));
    // indexOf gives -1 for a heading that is not there; without these two checks the lines below
    // would index a row with it.
    ASSERT_GE(massa, 0);
    ASSERT_GE(lni, 0);
    EXPECT_EQ(tabella.righe[0][massa].toDouble(), 400);
    EXPECT_EQ(tabella.righe[0][lni].toDouble(), 78.2); // one decimal, half to even
    EXPECT_EQ(grid(0, 1), "solaio");

    // Facade: dimensions in the facade panel, the shape picture named in the file.
    StatoCalcolo fac;
    fac.ModoCalcolo = Modo::Facciata;
    fac.LarghezzaDivisorio = 6;
    fac.AltezzaDivisorio = 3;
    fac.ProfonditaAmbiente = 4.5;
    fac.NumeroAperture = 1;
    // The file carries a relative path with folders in it; after the open only the bare file name
    // may remain in the state.
    fac.ImmagineFormaFacciata = "../../Facciata piatta.jpg";
    fac.TabellaAperture[1][0] = 32;
    const QString fFac = file(QStringLiteral("facciata.pirn"));
    ASSERT_TRUE(
        runtime::writeTextLines(fFac.toStdString(), pirn::engine::ScriviProgettoPirn(fac)).has_value());
    nomeApri = fFac;
    w->Toolbar1_ButtonClick(BtnApri);
    EXPECT_EQ(w->stato().ModoCalcolo, Modo::Facciata);
    EXPECT_EQ(pagina().larghezzaFacciata(), "6");
    EXPECT_EQ(pagina().profonditaAmbiente(), "4,5");
    // Width 6 times height 3 times depth 4.5 is 81, shown with two decimals and a comma. The
    // volume is not set in the state above.
    EXPECT_EQ(pagina().volumeAmbiente(), "81,00");
    EXPECT_EQ(w->stato().ImmagineFormaFacciata, "Facciata piatta.jpg");
    EXPECT_EQ(w->stato().NumeroAperture, 1);
    EXPECT_EQ(w->stato().TabellaAperture[1][0], 32);
    EXPECT_EQ(w->windowTitle(), "ZUMAROpro - Calcolo previsionale edifici - facciata");

    // A bare "amb" asks for the arrangement; one above the other swaps length and height.
    auto amb = pirn::engine::ScriviProgettoPirn(fixtures::dueAmbienti());
    amb[19] = "amb";
    amb[21] = " 5 ";   // length of room 1
    amb[22] = " 2.7 "; // height of room 1
    const QString fAmb = file(QStringLiteral("vecchio.pirn"));
    ASSERT_TRUE(runtime::writeTextLines(fAmb.toStdString(), amb).has_value());
    disposizione = 1;
    nomeApri = fAmb;
    w->Toolbar1_ButtonClick(BtnApri);
    // The count runs from the start of the test, so it also shows that the impact and facade files
    // opened without the question.
    EXPECT_EQ(domandeDisposizione, 1);
    EXPECT_EQ(w->stato().ModoCalcolo, Modo::Ambienti);
    EXPECT_EQ(w->stato().TipologiaAmbienti, 1);
    // Room 1 was written with length 5 and height 2.7. With answer 1 the two change places: length
    // 2.7, height 5.
    EXPECT_EQ(w->stato().LunghezzaAmbiente[1], 2.7);
    EXPECT_EQ(w->stato().AltezzaAmbiente[1], 5);
}

TEST_F(Progetto, ExchangeFileForQex) {
    esempio();
    w->documento().st.ProgettoSalvato = true;
    ui::ScopedMsgResponder r;
    voce("Eseg_calcolo")->trigger();
    ASSERT_TRUE(voce("mnuFileEsportaRisultati")->isEnabled());
    nomeEsporta = file(QStringLiteral("risultati"));
    voce("mnuFileEsportaRisultati")->trigger();
    const auto pqx = righe(file(QStringLiteral("risultati.pqx")));
    ASSERT_EQ(pqx.size(), 28u);
    EXPECT_EQ(pqx[1], "amb");
    EXPECT_EQ(pqx[22], " 51 ");
    // The R'w of the run, 51 dB, written with a blank on either side as numbers are in these
    // files.
    EXPECT_EQ(pqx[23], "FreqOff");
    EXPECT_EQ(pqx[25], "All. 1");
    // The export changes neither the caption nor the project's state.
    EXPECT_EQ(w->windowTitle(), kNuovo);
    EXPECT_TRUE(w->stato().ProgettoSalvato);
    // As with projects, the extension is matched in lower case only, so ".PQX" gets ".pqx" added
    // after it.
    nomeEsporta = file(QStringLiteral("risultati.PQX"));
    voce("mnuFileEsportaRisultati")->trigger();
    EXPECT_TRUE(QFileInfo::exists(file(QStringLiteral("risultati.PQX.pqx"))));
    nomeEsporta = file(QStringLiteral("manca/risultati.pqx"));
    voce("mnuFileEsportaRisultati")->trigger();
    // The responder has been listening since the first export, so one request in all means that
    // the two good exports said nothing and the missing folder was reported once.
    ASSERT_EQ(r.requests().size(), 1u);
    EXPECT_EQ(r.requests()[0].icon, ui::MsgIcon::Critical);

    // An impact run does not offer the export: Qex would misread its file.
    w->Toolbar1_ButtonClick(BtnCalpestio);
    esempio();
    w->documento().st.ModoCalcolo = Modo::Calpestio;
    w->documento().st.Elementi[0].Valori.RwBase = 60;
    w->documento().st.ProgettoSalvato = true;
    voce("Eseg_calcolo")->trigger();
    // Shows that the run did produce results: the exchange export is off because of the mode, not
    // for want of something to export.
    EXPECT_TRUE(voce("Esporte_Excel")->isEnabled());
    EXPECT_FALSE(voce("mnuFileEsportaRisultati")->isEnabled());
    nomeEsporta = file(QStringLiteral("impatto"));
    // Called directly, past the disabled menu entry, with a usable name ready. The method itself
    // has to refuse the impact mode, not just the menu.
    w->EsportaCalcolo();
    EXPECT_FALSE(QFileInfo::exists(file(QStringLiteral("impatto.pqx"))));
}

// Rooms and facade have a minimum to reach, impact noise a maximum not to exceed, so the sign in
// the text and the sense of the comparison turn round with the mode.
TEST(RequisitoDPCM, TableByCategoryAndMode) {
    struct Caso {
        const char* categoria;
        int amb, fac, cal;
    };
    // "Z" is no category: an unknown letter gets the values of A instead of an error.
    const Caso casi[] = {{"A", 50, 40, 63}, {"B", 50, 42, 55}, {"C", 50, 40, 63}, {"D", 55, 45, 58},
                         {"E", 50, 48, 58}, {"F", 50, 42, 55}, {"G", 50, 42, 55}, {"Z", 50, 40, 63}};
    for (const Caso& c : casi) {
        const QString cat = QString::fromLatin1(c.categoria);
        EXPECT_EQ(RequisitoCategoria(cat, Modo::Ambienti).limite, c.amb) << c.categoria;
        EXPECT_EQ(RequisitoCategoria(cat, Modo::Facciata).limite, c.fac) << c.categoria;
        EXPECT_EQ(RequisitoCategoria(cat, Modo::Calpestio).limite, c.cal) << c.categoria;
        EXPECT_EQ(RequisitoCategoria(cat, Modo::Calpestio).testo, QStringLiteral("<= %1 dB").arg(c.cal));
        EXPECT_EQ(RequisitoCategoria(cat, Modo::Facciata).testo, QStringLiteral(">= %1 dB").arg(c.fac));
    }
    // Equality passes in every mode.
    struct Verifica {
        Modo modo;
        double valore;
        float limite;
        bool passa;
    };
    // The 54.9 case against 55 shows that the value is compared as it is, with no rounding up to
    // the limit first. For impact, 54 passes and 56 does not.
    const Verifica verifiche[] = {{Modo::Ambienti, 55, 55, true},    {Modo::Ambienti, 54, 55, false},
                                  {Modo::Ambienti, 54.9, 55, false}, {Modo::Calpestio, 55, 55, true},
                                  {Modo::Calpestio, 56, 55, false},  {Modo::Calpestio, 54, 55, true},
                                  {Modo::Facciata, 47, 48, false},   {Modo::Facciata, 48, 48, true}};
    for (const Verifica& v : verifiche) {
        StatoCalcolo s;
        s.ModoCalcolo = v.modo;
        // The value goes into the result field of each mode, so a case only has to name the mode
        // and the check picks the field that belongs to it.
        s.RwPrimo = static_cast<float>(v.valore);
        s.D2mnTw = static_cast<float>(v.valore);
        s.LnwPrimo = v.valore;
        EXPECT_EQ(RequisitoVerificato(s, v.limite), v.passa) << TestoModo(v.modo) << " " << v.valore;
    }
}

TEST_F(Progetto, RequirementCheckFollowsTheCategory) {
    esempio();
    ui::ScopedMsgResponder r;
    voce("Eseg_calcolo")->trigger(); // R'w 51 dB against category A, 50 dB
    // The page object is a temporary, but the label belongs to the window, so one pointer can be
    // kept and read again after each step.
    const QLabel* esito = &pagina().verifica();
    // isHidden rather than isVisible: the window is not shown in this test, and isVisible is false
    // for any child of a window that is not on screen.
    EXPECT_FALSE(esito->isHidden());
    EXPECT_EQ(esito->text(), w->Messaggi(pirn::riga::kVerificato));
    EXPECT_EQ(esito->palette().color(QPalette::Window), QColor(0, 0xFF, 0));

    // Form11: category D; the verdict on screen is checked again at once.
    fake->onForm11 = [](Form11& f) {
        // The handler stands in for the user at the dialog. The form arrives already filled from
        // the state, and returning true means it was accepted.
        EXPECT_EQ(f.Categoria(), "A");
        PaginaProprietaProgetto p(f);
        EXPECT_TRUE(p.categoria(0));
        // The buttons count from 0 in the order of the letters, so 3 is category D. Its limit
        // between rooms is 55 dB, which turns the 51 dB result from passed to failed without a new
        // calculation.
        p.scegliCategoria(3);
        p.scriviAllegato(QStringLiteral("All. 7"));
        return true;
    };
    voce("Info_Progetto")->trigger();
    EXPECT_EQ(w->stato().CategoriaEdificio, "D");
    EXPECT_EQ(w->stato().LIMITE, 55);
    EXPECT_EQ(w->stato().InfoProgetto[0], "All. 7");
    EXPECT_EQ(pagina().valoreRichiesto(), ">= 55 dB");
    EXPECT_EQ(pagina().categoria(),
              "Categoria D: edifici adibiti ad ospedali, cliniche, case di cura e assimilabili");
    EXPECT_EQ(esito->text(), "NON VERIFICATO");
    EXPECT_EQ(esito->palette().color(QPalette::Window), QColor(0xC0, 0, 0));
    EXPECT_EQ(esito->palette().color(QPalette::WindowText), QColor(Qt::white));

    // "Annulla" changes nothing.
    fake->onForm11 = [](Form11& f) {
        // Picks category G and then cancels: the choice lives in the form alone until it is
        // accepted, so D and 55 dB must remain.
        PaginaProprietaProgetto(f).scegliCategoria(6);
        return false;
    };
    voce("Info_Progetto")->trigger();
    EXPECT_EQ(w->stato().CategoriaEdificio, "D");
    EXPECT_EQ(w->stato().LIMITE, 55);

    // An input change hides the verdict; a new category does not bring it back.
    w->Toolbar1_ButtonClick(BtnIndiceUnico);
    EXPECT_TRUE(esito->isHidden());
    fake->onForm11 = [](Form11& f) {
        // Category A asks for 50 dB, which the old 51 dB would meet. The verdict must stay hidden
        // all the same, because that result no longer belongs to the current input.
        PaginaProprietaProgetto(f).scegliCategoria(0);
        return true;
    };
    voce("Info_Progetto")->trigger();
    EXPECT_TRUE(esito->isHidden());
    // A new calculation returns to category A.
    w->documento().st.ProgettoSalvato = true;
    w->Toolbar1_ButtonClick(BtnNuovo);
    EXPECT_EQ(w->stato().CategoriaEdificio, "A");
    EXPECT_EQ(w->stato().LIMITE, 50);
    EXPECT_TRUE(r.requests().empty());
}

// The building category is part of the project: a reopened project keeps
// it, its requirement and its verdict.
TEST_F(Progetto, ReopenedProjectKeepsItsBuildingCategory) {
    esempio();
    fake->onForm11 = [](Form11& f) {
        PaginaProprietaProgetto(f).scegliCategoria(3);
        return true;
    };
    voce("Info_Progetto")->trigger();
    ASSERT_EQ(w->stato().CategoriaEdificio, "D");
    nomeSalva = file(QStringLiteral("ospedale"));
    ui::ScopedMsgResponder r;
    w->Toolbar1_ButtonClick(BtnSalvaProgetto);
    w->Toolbar1_ButtonClick(BtnNuovo);
    // Makes the check below meaningful: the window is back at A, so a D after the open can only
    // have come from the file.
    ASSERT_EQ(w->stato().CategoriaEdificio, "A");
    nomeApri = file(QStringLiteral("ospedale.pirn"));
    w->Toolbar1_ButtonClick(BtnApri);
    EXPECT_TRUE(r.requests().empty());
    EXPECT_EQ(w->stato().CategoriaEdificio, "D");
    EXPECT_EQ(w->stato().LIMITE, 55);
    EXPECT_EQ(pagina().valoreRichiesto(), ">= 55 dB");
    EXPECT_EQ(pagina().categoria(),
              "Categoria D: edifici adibiti ad ospedali, cliniche, case di cura e assimilabili");
    voce("Eseg_calcolo")->trigger(); // R'w 51 dB against 55 dB
    EXPECT_EQ(pagina().verifica().text(), "NON VERIFICATO");
    fake->onForm11 = [](Form11& f) {
        // The form has to start from the category read from the file; otherwise accepting it
        // unchanged would put the project back to A.
        EXPECT_EQ(f.Categoria(), "D");
        return false;
    };
    voce("Info_Progetto")->trigger();
}

// Fault mended: switching between rooms, impact and facade reset the building
// category to A, and the project was then saved with A. The category stays; the
// requirement is the new mode's (DPCM 5/12/97, Table B, category D: R'w >= 55,
// L'n,w <= 58, D2m,nT,w >= 45 dB).
TEST_F(Progetto, SwitchingModeKeepsTheBuildingCategory) {
    fake->onForm11 = [](Form11& f) {
        PaginaProprietaProgetto(f).scegliCategoria(3);
        return true;
    };
    voce("Info_Progetto")->trigger();
    ASSERT_EQ(w->stato().CategoriaEdificio, "D");
    const QString ospedali =
        QStringLiteral("Categoria D: edifici adibiti ad ospedali, cliniche, case di cura e assimilabili");
    struct Passo {
        int pulsante;
        const char* requisito;
        float limite;
    };
    // Each step is a switch from a different mode, and the last one leaves the window in the
    // facade mode, which the saved project below must keep along with its 45 dB limit.
    for (const Passo& p : {Passo{BtnCalpestio, "<= 58 dB", 58}, Passo{BtnFacciata, ">= 45 dB", 45},
                           Passo{BtnAmbienti, ">= 55 dB", 55}, Passo{BtnFacciata, ">= 45 dB", 45}}) {
        // Marks the project as saved before each switch so that no save question comes up; no
        // responder is in place yet to answer one.
        w->documento().st.ProgettoSalvato = true;
        w->Toolbar1_ButtonClick(p.pulsante);
        EXPECT_EQ(w->stato().CategoriaEdificio, "D") << p.pulsante;
        EXPECT_EQ(w->stato().LIMITE, p.limite) << p.pulsante;
        EXPECT_EQ(pagina().valoreRichiesto(), QString::fromLatin1(p.requisito)) << p.pulsante;
        EXPECT_EQ(pagina().categoria(), ospedali) << p.pulsante;
    }
    // The project holds what the user chose.
    nomeSalva = file(QStringLiteral("facciata"));
    ui::ScopedMsgResponder r;
    w->Toolbar1_ButtonClick(BtnSalvaProgetto);
    w->Toolbar1_ButtonClick(BtnNuovo);
    ASSERT_EQ(w->stato().CategoriaEdificio, "A");
    nomeApri = file(QStringLiteral("facciata.pirn"));
    w->Toolbar1_ButtonClick(BtnApri);
    // The streamed text is evaluated only when the check fails, that is when the list has a first
    // element; front() is not reached on an empty list.
    EXPECT_TRUE(r.requests().empty()) << r.requests().front().text.toStdString();
    EXPECT_EQ(w->stato().CategoriaEdificio, "D");
    EXPECT_EQ(w->stato().LIMITE, 45);
}

TEST_F(Progetto, Form11InTheFacadeModeHasNoSourceRoom) {
    w->Toolbar1_ButtonClick(BtnFacciata);
    w->documento().st.InfoProgetto = {"a", "b", "c"};
    w->documento().st.CategoriaEdificio = "E";
    // Built directly instead of through the fake, so that its controls can be examined. It is a
    // local with the window as parent and is destroyed before TearDown removes the window, so it
    // is not deleted twice.
    Form11 f(w->Messaggi, w->stato(), w.get());
    EXPECT_TRUE(ui::controlloDi<QLineEdit>(f, QStringLiteral("TextEmit"))->isHidden());
    // Only the input field goes; its label stays in place.
    EXPECT_FALSE(ui::controlloDi<QLabel>(f, QStringLiteral("LabelEmit"))->isHidden());
    EXPECT_EQ(ui::controlloDi<QLineEdit>(f, QStringLiteral("TextEmit"))->text(), "");
    // Index 4 is category E, taken from the state. The two colour checks below tell the chosen row
    // from the others.
    EXPECT_TRUE(PaginaProprietaProgetto(f).categoria(4));
    EXPECT_EQ(
        ui::controlloDi<QLabel>(f, ui::nomeControllo("LabelCategoria", 4))->palette().color(QPalette::Window),
        QColor(0xFF, 0xFF, 0xFC));
    EXPECT_EQ(
        ui::controlloDi<QLabel>(f, ui::nomeControllo("LabelCategoria", 0))->palette().color(QPalette::Window),
        QColor(0xF0, 0xF0, 0xF0));
    EXPECT_EQ(f.windowTitle(), "ZUMAROpro - Proprietà del progetto");
    fake->onForm11 = [](Form11&) { return true; };
    w->Info_Progetto_Click();
    // The third text was "c". Accepting the form in the facade mode empties it, since the field
    // behind it is hidden and blank.
    EXPECT_EQ(w->stato().InfoProgetto[2], "");
    EXPECT_EQ(pagina().valoreRichiesto(), ">= 48 dB");
    f.show();
    QApplication::processEvents();
    // SUITE_BIN_DIR has to be set by whoever runs the tests; the pictures go to a screenshots
    // folder beside that directory, created if it is missing.
    const QString dir = qEnvironmentVariable("SUITE_BIN_DIR") + QStringLiteral("/../screenshots");
    QDir().mkpath(dir);
    EXPECT_TRUE(f.grab().save(QDir(dir).filePath(QStringLiteral("pirn_form11.png"))));
}

TEST_F(Progetto, BandRunDrawsTheGraphAndOpensThePathSpectra) {
    w->Toolbar1_ButtonClick(BtnFrequenza);
    esempio();
    for (int e = 0; e < 10; ++e)
        w->documento().st.Elementi[e].BaseConSpettro = w->documento().st.Elementi[e].BaseScelta;
    // Comes after esempio(), which replaces the whole state and would wipe out spectra set
    // earlier.
    fixtures::spettriPiatti(w->documento().st);
    w->documento().st.ProgettoSalvato = true;
    ui::ScopedMsgResponder r;
    w->Toolbar1_ButtonClick(BtnEsegui);
    ASSERT_TRUE(w->pulsante(BtnRisultati)->isEnabled());
    // "max" is the placeholder on the graph's axis. Any other text means that a real scale has
    // been drawn; after BtnNuovo the placeholder must be back.
    EXPECT_NE(pagina().massimoGrafico(), "max");
    const QString dir = qEnvironmentVariable("SUITE_BIN_DIR") + QStringLiteral("/../screenshots");
    QDir().mkpath(dir);
    w->resize(w->sizeHint());
    w->show();
    QApplication::processEvents();
    EXPECT_TRUE(w->grab().save(QDir(dir).filePath(QStringLiteral("pirn_amb_bande.png"))));

    // A picker's record in SpettroGrafico does not show: the result is copied back.
    w->documento().st.SpettroGrafico.fill(1);
    w->Toolbar1_ButtonClick(BtnRisultati);
    ASSERT_TRUE(w->form3);
    Form3* f = w->form3;
    PaginaRisultati risultati(*f);
    // The fill with 1 just above would still be there if opening the window did not copy the run's
    // result over it first.
    EXPECT_EQ(w->stato().SpettroGrafico, w->stato().SpettroRisultato);
    // The fixed scale has 10 at mark 0 and 80 at mark 7. Autoscale fits the marks to the data
    // instead, so the check further down only asks that the top one is no longer 80.
    EXPECT_EQ(risultati.livelloScala(0), "10");
    EXPECT_EQ(risultati.livelloScala(7), "80");
    for (const QWidget* x : risultati.legendaLaterali())
        EXPECT_FALSE(x->isHidden());
    QApplication::processEvents();
    EXPECT_TRUE(f->grab().save(QDir(dir).filePath(QStringLiteral("pirn_form3.png"))));
    risultati.cambiaAutoscala();
    EXPECT_TRUE(risultati.autoscala());
    EXPECT_NE(risultati.livelloScala(7), "80");
    QApplication::processEvents();
    EXPECT_TRUE(f->grab().save(QDir(dir).filePath(QStringLiteral("pirn_form3_autoscala.png"))));
    // A second opening brings the same window to the front.
    voce("Visualizza_risultati")->trigger();
    // Compares addresses: a second window would have left a different pointer here.
    EXPECT_EQ(w->form3, f);
    // A new calculation closes it.
    w->Toolbar1_ButtonClick(BtnNuovo);
    // Closing may be completed by the event loop, so pending events run first. The check then
    // accepts either a cleared pointer or a hidden window, and f must not be used any more.
    QApplication::processEvents();
    EXPECT_TRUE(!w->form3 || !w->form3->isVisible());
    EXPECT_EQ(pagina().massimoGrafico(), "max");
}

TEST_F(Progetto, PathSpectraLegendFollowsTheMode) {
    struct Caso {
        Modo modo;
        const char *risultato, *diretto, *laterale;
        // Whether the two extra side-path entries of the legend are shown: they are in the mode
        // between rooms and not in the other two.
        bool fdFf;
    };
    for (const Caso& c :
         {Caso{Modo::Ambienti, "R'", "RDd", "RDf", true}, Caso{Modo::Facciata, "D2m,nT", "RDd", "RDf", false},
          Caso{Modo::Calpestio, "L'n", "LnDd", "LnDf", false}}) {
        w->documento().st.ModoCalcolo = c.modo;
        // A new form for each case, built after the mode is set, because the legend is checked as
        // it stands right after construction.
        Form3 f(w->Messaggi, w->documento().st, w.get());
        EXPECT_EQ(ui::controlloDi<QLabel>(f, QStringLiteral("Label41"))->text(),
                  QString::fromUtf8(c.risultato));
        EXPECT_EQ(ui::controlloDi<QLabel>(f, QStringLiteral("Label43"))->text(),
                  QString::fromUtf8(c.diretto));
        EXPECT_EQ(ui::controlloDi<QLabel>(f, QStringLiteral("Label44"))->text(),
                  QString::fromUtf8(c.laterale));
        EXPECT_EQ(ui::controlloDi<QLabel>(f, QStringLiteral("Label42"))->text(), "Curva di rif.");
        EXPECT_EQ(ui::controlloDi<QCheckBox>(f, QStringLiteral("Check3"))->text(), "Autoscala");
        const PaginaRisultati risultati(f);
        EXPECT_FALSE(risultati.autoscala());
        for (const QWidget* x : risultati.legendaLaterali())
            EXPECT_EQ(x->isHidden(), !c.fdFf) << TestoModo(c.modo);
    }
}

TEST_F(Progetto, ACancelledExportWritesNothing) {
    esempio();
    w->documento().st.ProgettoSalvato = true;
    ui::ScopedMsgResponder r;
    voce("Eseg_calcolo")->trigger();
    nomeEsporta.clear();
    voce("mnuFileEsportaRisultati")->trigger();
    // The calculation keeps its own tables in other folders, so a single file here would mean that
    // the cancelled export had written something.
    EXPECT_TRUE(QDir(cartellaTemp.path()).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(r.requests().empty());
}
