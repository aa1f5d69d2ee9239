// Pirn's element pickers driven as a user would, on a data folder of their
// own: the structure picker over the experimental database, a collection and
// the calculated elements; the junction sheets; the window picker; the
// double click on the element grid that opens them. One screenshot each.

#include "common/pictures.h"
#include "common/zumarocommonmodule.h"
#include "pirn/window/giunti.h"
#include "pirn/window/infissi.h"
#include "pirn/window/scelte_griglia.h"
#include "pirn/window/struttura.h"
#include "pirn/window/tabella_lavoro.h"
#include "pirn/window/torbin.h"
#include "platform/dao/dao.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controlli.h"
#include "platform/ui/inputs.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/twips.h"
#include "righe/pirn.h"
#include "tests/pirn_window/app.h"
#include "tests/pirn_window/pagina_scelte.h"
#include "tests/pirn_window/pagina_torbin.h"
#include "tests/support/fake_torbin_services.h"
#include "tests/support/shipped_database.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <functional>

using pirn::engine::Modo;
using pirn::engine::Selezione;
using pirn::engine::TestoModo;

using namespace pirn::window;

// gtest finds PrintTo by argument-dependent lookup, so the overload has to stand in the namespace
// of QString, which these two macros open and close when Qt is built inside one. Without it a
// failed comparison would print the string as a run of character values instead of quoted text.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

using Riga = std::map<QString, QVariant>;

// Runs `sql` on a database file; the test fails on an error.
void esegui(const QString& file, const std::function<void(QSqlDatabase&)>& lavoro) {
    // The connection name carries the file path, so fixtures on different files do not replace one
    // another's connection. The same name is needed again below to drop it.
    const QString nome = QStringLiteral("fixture-") + file;
    {
        // The handle lives in an inner block because Qt wants every QSqlDatabase copy gone before
        // removeDatabase. With `db` still in scope Qt would warn that the connection is in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nome);
        db.setDatabaseName(file);
        // ASSERT_TRUE needs a function that returns void and leaves only that function. The caller
        // goes on with the failure recorded, so later checks may fail as a consequence of this
        // one.
        ASSERT_TRUE(db.open()) << file.toStdString();
        lavoro(db);
        db.close();
    }
    QSqlDatabase::removeDatabase(nome);
}

// Builds one INSERT per row from the keys of that row, so rows of one call may fill different
// columns. Columns a row does not name are left to the table's own default. An empty list opens
// and closes the file and changes nothing.
void inserisci(const QString& file, const QString& tabella, const std::vector<Riga>& righe) {
    esegui(file, [&](QSqlDatabase& db) {
        for (const Riga& r : righe) {
            QStringList campi, segni;
            for (const auto& [c, v] : r) {
                // Column names such as "Rw (dB)" hold spaces and parentheses and cannot be bound
                // as parameters, so they go quoted into the statement, while each value gets a
                // "?".
                campi << dao::quoteIdentifier(c);
                segni << QStringLiteral("?");
            }
            QSqlQuery q(db);
            // The three strings are given to a single arg() call, which replaces all markers in
            // one pass. With chained calls, a "%2" inside a name would be taken for a marker.
            q.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                          .arg(dao::quoteIdentifier(tabella), campi.join(QLatin1Char(',')),
                               segni.join(QLatin1Char(','))));
            // Binding is by position. It lines up with the column list because both loops walk the
            // same std::map, whose order is fixed by its keys.
            for (const auto& [c, v] : r)
                q.addBindValue(v);
            // The assertion leaves the lambda only: the rows after a failed one are not inserted,
            // but esegui still closes the file and removes the connection.
            ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
        }
    });
}

// A collection of walls as the data build makes it: one table named like the file.
void collezione(const QString& file, const QString& tabella, const std::vector<Riga>& righe) {
    // The table has to exist before inserisci, which only adds rows. With no rows the result is a
    // collection whose table is empty, as "Vuota" needs.
    testsupport::buildCollection(file, QStringLiteral("Rw_laboratorio"), tabella);
    inserisci(file, tabella, righe);
}

// Makes a wall whose bands rise by 1.5 dB from `base`, so that a test can work out any band. "Alfa
// muro" has base 35, hence band 10 is 35 + 1.5 * 10 = 50; "Zeta doppia" has base 40, hence 55. The
// line break in the description lets a test see how the picker shows it.
Riga parete(const char* nome, double rw, double base) {
    Riga r = {{"Nome", QString::fromUtf8(nome)},
              {"Descrizione", QStringLiteral("Muratura in laterizio\r\nintonacata")},
              {"Immagine", QStringLiteral("senza")},
              {"Rw (dB)", rw},
              {"C (dB)", -1.0},
              {"Ctr (dB)", -4.0},
              {QString::fromUtf8("m' (kg/m²)"), 250.0},
              {"s (mm)", 250.0},
              {"Eta int", 0.01},
              {"fc (Hz)", 110.0}};
    // Bands run from 0 to 20, and CampoBanda turns each number into its column name after the
    // given prefix. The prefix has to match the table: "R - " here, "Ln - " and "DLn - " for the
    // floor and its covering.
    for (int b = 0; b < 21; ++b)
        r[CampoBanda(QStringLiteral("R - "), b)] = base + 1.5 * b;
    return r;
}

// A program folder and a data folder with the shipped databases, filled with
// a few records of each kind.
class Cartelle {
public:
    // Lays out the folders, the ini and the copied databases first, then moves the program folder,
    // then adds the records. The ini names the temporary folder as data folder, so what the
    // pickers store lands in the copies and each test starts from the same content.
    Cartelle() {
        QDir root(dir_.path());
        root.mkpath(QStringLiteral("Databases/Database/Partizioni verticali (Rw)"));
        root.mkpath(QStringLiteral("Databases/Database/Infissi"));
        root.mkpath(QStringLiteral("bin"));
        QFile ini(root.filePath(QStringLiteral("bin/Zumaro.ini")));
        if (ini.open(QIODevice::WriteOnly))
            ini.write(QStringLiteral("[Configurazione]\r\nLingua=Italiano\r\nCartellaDati=%1\r\n")
                          .arg(dir_.path())
                          .toUtf8());
        ini.close();
        const QString dati = qEnvironmentVariable("SUITE_DATA_DIR") + QStringLiteral("/Databases/");
        for (const char* f : {"Risultati.db", "InterfMess.db", "Database/Database_sperimentale.db",
                              "Database/Database_teorico.db", "Database/Database.db"}) {
            const QString nome = QString::fromLatin1(f);
            QFile::copy(dati + nome, root.filePath(QStringLiteral("Databases/") + nome));
            // QFile::copy keeps the permissions of the source. The copies are made writable by
            // hand, or a read-only set of shipped databases would make every insert below fail.
            QFile::setPermissions(root.filePath(QStringLiteral("Databases/") + nome),
                                  QFile::ReadOwner | QFile::WriteOwner);
        }
        // The pictures are linked, not copied. Anything deleted through bin/immagine would
        // therefore be deleted from the shipped folder, so a test that removes pictures has to
        // build a program folder of its own.
        QFile::link(qEnvironmentVariable("SUITE_BIN_DIR") + QStringLiteral("/immagine"),
                    root.filePath(QStringLiteral("bin/immagine")));
        ZumaroCommonModule::ImpostaCartellaProgramma(root.filePath(QStringLiteral("bin")));

        // The walls go in out of order and one starts with a small letter. A plain code-point sort
        // would give Alfa, Zeta, blocco; the picker is expected to give Alfa, blocco, Zeta, so the
        // data tells the two apart.
        const QString sper = root.filePath(QStringLiteral("Databases/Database/Database_sperimentale.db"));
        inserisci(sper, QStringLiteral("Rw_laboratorio"),
                  {parete("blocco cls 20", 49.0, 32.0), parete("Alfa muro", 52.0, 35.0),
                   parete("Zeta doppia", 58.0, 40.0)});
        // The picture named here exists nowhere, unlike "senza" in the other records, so showing
        // this floor tests the placeholder. Its bands fall by half a decibel each: band 10 is 70 -
        // 0.5 * 10 = 65.
        Riga solaio = {{"Nome", QStringLiteral("Solaio laterocemento")},
                       {"Descrizione", QStringLiteral("Solaio 20+4")},
                       {"Immagine", QStringLiteral("manca.jpg")},
                       {"Lnw (dB)", 78.0},
                       {"Ci (dB)", -1.0},
                       {"Ci 50_5000 (dB)", 2.0},
                       {QString::fromUtf8("m' (kg/m²)"), 320.0},
                       {"s (mm)", 240.0},
                       {"Eta int", 0.015},
                       {"fc (Hz)", 95.0}};
        for (int b = 0; b < 21; ++b)
            solaio[CampoBanda(QStringLiteral("Ln - "), b)] = 70.0 - 0.5 * b;
        inserisci(sper, QStringLiteral("Lnw_laboratorio"), {solaio});
        // The index has two decimals on purpose: 27.24 has to appear as "27,2", which shows that
        // the picker rounds for display. The record has no loss factor, a value the picker keeps
        // disabled for layers.
        Riga massetto = {{"Nome", QStringLiteral("Massetto galleggiante")},
                         {"Descrizione", QStringLiteral("Massetto su materassino")},
                         {"Immagine", QStringLiteral("senza")},
                         {"DLnw (dB)", 27.24},
                         {"Ci 50-3150 (dB)", 1.0},
                         {QString::fromUtf8("m' (kg/m²)"), 90.0},
                         {"s (mm)", 60.0}};
        for (int b = 0; b < 21; ++b)
            massetto[CampoBanda(QStringLiteral("DLn - "), b)] = 2.0 * b;
        inserisci(sper, QStringLiteral("DLw_laboratorio"), {massetto});
        // Band b is 20 + b, so band 13 reads 33.
        Riga finestra = {{"Nome", QStringLiteral("Finestra 4/16/4")},
                         {"Descrizione", QStringLiteral("Vetrocamera\r\ntelaio in legno")},
                         {"Rw (dB)", 32.0}};
        for (int b = 0; b < 21; ++b)
            finestra[CampoBanda(QStringLiteral("R - "), b)] = 20.0 + b;
        // The door is a copy of the window, bands included. Only the name and Rw (35 against 32)
        // differ, so tests must tell the two apart by these and not by a band.
        Riga porta = finestra;
        porta["Nome"] = QStringLiteral("Porta finestra");
        porta["Rw (dB)"] = 35.0;
        inserisci(sper, QStringLiteral("Infissi"), {finestra, porta});

        const QString rw = root.filePath(QStringLiteral("Databases/Database/Partizioni verticali (Rw)/"));
        collezione(rw + QStringLiteral("Laterizi.db"), QStringLiteral("Laterizi"),
                   {parete("Laterizio forato 12", 45.0, 28.0)});
        // The empty collection gives the picker a table it can open but from which nothing can be
        // chosen. Adding a record here would break the test of the refused selection.
        collezione(rw + QStringLiteral("Vuota.db"), QStringLiteral("Vuota"), {});
    }
    // The program folder is a setting of the whole process, so it goes back to the shipped one for
    // the next test. The destructor body runs before dir_ is destroyed, hence the setting does not
    // point at a deleted folder in between.
    ~Cartelle() { ZumaroCommonModule::ImpostaCartellaProgramma(qEnvironmentVariable("SUITE_BIN_DIR")); }
    QString risultati() const { return dir_.filePath(QStringLiteral("Databases/Risultati.db")); }
    QString teorico() const {
        return dir_.filePath(QStringLiteral("Databases/Database/Database_teorico.db"));
    }
    // Copies a shipped collection file into the data folder.
    void aggiungiCollezioneFornita(const QString& relativo) const {
        // `relativo` is the path below Databases/Database, the same on both sides. Call this
        // before building the picker, whose tree is already filled when its constructor returns.
        const QString da =
            qEnvironmentVariable("SUITE_DATA_DIR") + QStringLiteral("/Databases/Database/") + relativo;
        const QString a = dir_.filePath(QStringLiteral("Databases/Database/") + relativo);
        // QFile::copy does not create folders, so the category folder has to be made first.
        QDir().mkpath(QFileInfo(a).path());
        ASSERT_TRUE(QFile::copy(da, a)) << da.toStdString();
        QFile::setPermissions(a, QFile::ReadOwner | QFile::WriteOwner);
    }

private:
    QTemporaryDir dir_;
};

// Reads one field of the work table straight from the file through its own read-only handle, so a
// test sees what was really stored and not what the window remembers. A key that is not found
// gives "<no row>", which cannot be mistaken for a field stored empty.
QVariant campo(const QString& file, pirn::engine::Modo modo, const QString& chiave, const QString& nome) {
    const auto db = dao::Database::open(file, dao::OpenMode::ReadOnly);
    auto rs = db.openTable(TabellaDelModo(modo));
    rs.setIndex(QStringLiteral("Elemento"));
    if (!rs.seek(chiave))
        return QStringLiteral("<no row>");
    return rs.field(nome);
}

// Shows the window and lets pending events run before the grab, so that layout and painting are
// done. The picture goes beside the program folder and not into the temporary one, so it outlasts
// the test. The window stays shown afterwards.
void screenshot(QWidget* w, const QString& nome) {
    w->show();
    QApplication::processEvents();
    const QString dir = qEnvironmentVariable("SUITE_BIN_DIR") + QStringLiteral("/../screenshots");
    QDir().mkpath(dir);
    EXPECT_TRUE(w->grab().save(QDir(dir).filePath(nome)));
}

// Acts on the modal window the next exec() shows, then lets it close.
template <class T> void allaProssimaFinestra(const std::function<void(T*)>& azione) {
    // The pending timer holds the check; the check itself only a weak link, so
    // nothing is left once the action has run.
    auto prova = std::make_shared<std::function<void()>>();
    *prova = [azione, debole = std::weak_ptr(prova)] {
        // The cast gives null both when no modal window is up yet and when another kind of window
        // is, and either case leads to a new try. The action itself has to close the window, or
        // the exec() that shows it does not return.
        if (auto* f = dynamic_cast<T*>(QApplication::activeModalWidget())) {
            azione(f);
            return;
        }
        // Tries again after 10 ms for as long as no window of type T appears. There is no limit on
        // the number of tries, so arm this only when such a window is sure to open.
        if (auto p = debole.lock())
            QTimer::singleShot(10, [p] { (*p)(); });
    };
    // The timer fires only once an event loop runs, which is the dialog's own exec(). So this is
    // called before the step that opens the dialog, and whatever the action captures by reference
    // must live until that step returns.
    QTimer::singleShot(0, [prova] { (*prova)(); });
}

// The fixture drives a real main window over a data folder of its own. `cartelle` is a member, so
// it is built before SetUp and the program folder is already redirected when the window is made.
// Tests set the mode, then the kind of selection, and only then build a picker on w->documento().
class Picker : public ::testing::Test {
protected:
    void SetUp() override {
        app();
        // The checks compare texts with a decimal comma, such as "52,0". Without a fixed Italian
        // locale they would depend on the machine's settings.
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        w = makeTorbin(fake);
        // makeTorbin has just filled `fake`, and both answers are set before Form_Load, so
        // whatever the window asks from then on has one. The project path lies in a temporary
        // folder, so that a save cannot touch the user's files.
        fake->onProjectFile = [this](bool) { return salvati.filePath(QStringLiteral("progetto.pirn")); };
        fake->onArrangement = [] { return 0; };
        w->Form_Load();
    }
    void TearDown() override {
        // The window goes first, while the data folder and the message responder, which are
        // members, still exist.
        w.reset();
        // The default locale belongs to the process, so it is put back for the tests that follow.
        QLocale::setDefault(QLocale::c());
    }
    // Presses a mode button with the project marked as saved, so the change of mode meets no
    // unsaved work. The flag is set again afterwards because tests later check that a stored
    // choice turns it to false, which proves something only if it was true.
    void modo(int pulsante) {
        w->documento().st.ProgettoSalvato = true;
        w->Toolbar1_ButtonClick(pulsante);
        w->documento().st.ProgettoSalvato = true;
    }
    // Sets by hand what a double click on the grid sets. It has to come before the picker is
    // built, since tree, captions and records depend on both values; changing them later is not
    // covered here.
    void scelta(Selezione tipo, bool verticale) {
        w->documento().st.TipoSelezioneStruttura = tipo;
        w->documento().st.ElementoVerticale = verticale;
    }

    // Answers the message boxes and records them, so no test waits for a click. Tests read text
    // and icon of the last request or count the requests.
    ui::ScopedMsgResponder risposte;
    Cartelle cartelle;
    QTemporaryDir salvati;
    PaginaTorbin pagina() const { return PaginaTorbin(*w); }
    FakeTorbinServices* fake = nullptr;
    std::unique_ptr<TORBIN> w;
};

} // namespace

TEST_F(Picker, StructurePickerTreeRecordAndStoreBetweenRooms) {
    scelta(Selezione::MatBase, true);
    struttura s(w->documento());
    PaginaStruttura p(s);
    ASSERT_EQ(p.radici(), 3);
    EXPECT_EQ(p.nodo(0)->text(0), "Database personalizzato");
    EXPECT_EQ(p.nodo(0, 0)->text(0), "Rw");
    EXPECT_EQ(p.nodo(1)->text(0), "Partizioni verticali (Rw)");
    ASSERT_EQ(p.nodo(1)->childCount(), 2);
    EXPECT_EQ(p.nodo(1, 0)->text(0), "Laterizi");
    EXPECT_EQ(p.nodo(2)->text(0), "Database teorico");
    EXPECT_EQ(p.nodo(2, 0)->text(0), "Rw");
    EXPECT_TRUE(p.fattorePerditaModificabile());

    // The first record of the experimental table, names sorted without case.
    EXPECT_EQ(p.voci(), (QStringList{"Alfa muro", "blocco cls 20", "Zeta doppia"}));
    EXPECT_EQ(p.databaseScelto(), "DB selezionato: Database personalizzato: Rw");
    EXPECT_EQ(p.voce(), "Alfa muro");
    EXPECT_EQ(p.indice(), "52,0");
    EXPECT_EQ(p.massa(), "250,0");
    EXPECT_EQ(p.fattorePerdita(), "0,010");
    EXPECT_EQ(p.descrizione(), "Muratura in laterizio intonacata");
    // 35 + 1.5 * 10, from the record of "Alfa muro".
    EXPECT_EQ(p.banda(10), "50,0");
    EXPECT_TRUE(p.conImmagine()); // senza.jpg
    // The spectrum in the state follows the record on show, before anything is confirmed.
    EXPECT_FLOAT_EQ(w->stato().SpettroGrafico[10], 50.0f);
    EXPECT_EQ(w->stato().NomeTabella, "Rw_laboratorio");

    // A collection root opens its first database; a pick shows another record.
    p.apri(p.nodo(1));
    EXPECT_EQ(p.databaseScelto(), "DB selezionato: Partizioni verticali (Rw): Laterizi");
    EXPECT_EQ(w->stato().CartellaCategoria, "\\Partizioni verticali (Rw)\\");
    EXPECT_EQ(p.voci(), QStringList{"Laterizio forato 12"});
    EXPECT_EQ(p.indice(), "45,0");
    p.apri(p.nodo(0, 0));
    p.scegliVoce(2);
    EXPECT_EQ(p.indice(), "58,0");
    EXPECT_EQ(p.suggerimentoVoce(), "Zeta doppia");

    s.setWindowTitle(w->Messaggi(pirn::riga::kZUMAROproSceltaPareteF2CameraEmittente));
    // The Tag tells ok() which element and which room to store into. The title set above is only
    // for show.
    s.Tag = QStringLiteral("Elemento laterale F2, camera emittente");
    p.mostraStessoElemento();
    screenshot(&s, QStringLiteral("pirn_struttura.png"));
    pagina().selezionaCella(2, 1);
    // A result on show and a saved project are planted before OK. Otherwise the checks that OK
    // clears the first and resets the second would pass without OK doing anything.
    pagina().lasciaRisultato(QStringLiteral("52 dB"));
    w->documento().st.ProgettoSalvato = true;
    p.ok();
    EXPECT_EQ(s.result(), QDialog::Accepted);
    EXPECT_EQ(campo(cartelle.risultati(), Modo::Ambienti, "F2", "Camera emittente"), "Zeta doppia");
    // The box for the same element was shown and is checked, so a single OK fills the receiving
    // room too.
    EXPECT_EQ(campo(cartelle.risultati(), Modo::Ambienti, "F2", "Camera ricevente"), "Zeta doppia");
    EXPECT_EQ(w->stato().Elementi[2].Valori.RwBase, 58);
    // F2 has two entries in the state, 2 for the source room and 2 + 4 = 6 for the receiving one.
    // Both must change, together with their spectra: 40 + 1.5 * 10 = 55 in band 10.
    EXPECT_EQ(w->stato().Elementi[6].Valori.RwBase, 58);
    EXPECT_FLOAT_EQ(w->stato().Elementi[6].SpettroR[10], 55.0f);
    EXPECT_FALSE(w->stato().ProgettoSalvato);
    EXPECT_TRUE(pagina().risultato().isEmpty());
    // The grid shows the stored name.
    EXPECT_EQ(pagina().cella(2, 1), "Zeta doppia");
}

TEST_F(Picker, AnEmptyTableRefusesSelezionaAndEscStoresNothing) {
    scelta(Selezione::MatBase, true);
    struttura s(w->documento());
    PaginaStruttura p(s);
    s.Tag = QStringLiteral("Elemento divisorio");
    p.apri(p.nodo(1, 1)); // "Vuota"
    EXPECT_EQ(p.numeroVoci(), 0);
    EXPECT_TRUE(p.massa().isEmpty());
    EXPECT_TRUE(p.indice().isEmpty());
    // The count is taken first because the responder keeps every request since the test began. OK
    // and Enter must add one message each, hence prima + 2.
    const auto prima = risposte.requests().size();
    p.ok();
    p.premiInvio();
    ASSERT_EQ(risposte.requests().size(), prima + 2);
    EXPECT_EQ(risposte.requests().back().text,
              w->Messaggi(pirn::riga::kImpossibileInserireStrutturaSelezionata));
    EXPECT_EQ(risposte.requests().back().icon, ui::MsgIcon::Critical);
    EXPECT_FALSE(w->stato().Elementi[0].BaseScelta);

    // Enter stores a negative m' that Seleziona refuses.
    p.apri(p.nodo(0));
    p.scriviMassa(QStringLiteral("-5,0"));
    p.ok();
    EXPECT_FALSE(w->stato().Elementi[0].BaseScelta);
    EXPECT_EQ(risposte.requests().back().text,
              w->Messaggi(pirn::riga::kImpossibileInserireStrutturaSelezionata));
    p.premiInvio();
    EXPECT_TRUE(w->stato().Elementi[0].BaseScelta);
    // The sign is dropped on the way: "-5,0" is stored as 5.
    EXPECT_EQ(w->stato().Elementi[0].Valori.MassaBase, 5);

    // A text is put in the status bar first, so that finding it empty after Esc shows that closing
    // cleared it.
    w->statusBar()->showMessage(QStringLiteral("descrizione"));
    scelta(Selezione::MatBase, true);
    struttura t(w->documento());
    t.Tag = QStringLiteral("Elemento laterale F1, camera emittente");
    PaginaStruttura(t).premiEsc();
    EXPECT_EQ(t.result(), QDialog::Rejected);
    EXPECT_FALSE(w->stato().Elementi[1].BaseScelta);
    EXPECT_TRUE(w->statusBar()->currentMessage().isEmpty());
}

TEST_F(Picker, ImpactFloorAndItsCovering) {
    modo(BtnCalpestio);
    scelta(Selezione::MatBase, false);
    {
        // The picker has a block of its own, so it is gone before the kind of selection changes
        // for the layer picker below.
        struttura s(w->documento());
        PaginaStruttura p(s);
        ASSERT_EQ(p.radici(), 3);
        EXPECT_EQ(p.nodo(0, 0)->text(0), "Lnw");
        EXPECT_EQ(p.nodo(1)->text(0), "Partizioni orizzontali (Lnw)");
        EXPECT_EQ(p.nodo(2, 0)->text(0), "Lnw");
        EXPECT_EQ(p.voce(), "Solaio laterocemento");
        EXPECT_EQ(p.indice(), "78,0");
        EXPECT_EQ(p.primoTermine(), "-1");
        EXPECT_EQ(p.secondoTermine(), "2");
        EXPECT_EQ(p.banda(10), "65,0");
        EXPECT_EQ(p.nomeBande(), "Ln [dB]"); // not "Ri [dB]": the floor's impact level
        // The picture file is missing from its folder: the placeholder.
        EXPECT_TRUE(p.conImmagine());
        s.Tag = QStringLiteral("Elemento divisorio");
        p.ok();
    }
    EXPECT_DOUBLE_EQ(campo(cartelle.risultati(), Modo::Calpestio, "D", "Lni (dB)").toDouble(), 78.0);
    EXPECT_EQ(campo(cartelle.risultati(), Modo::Calpestio, "D", "Camera ricevente"), "Solaio laterocemento");
    EXPECT_FLOAT_EQ(w->stato().SpettroLn[10], 65.0f);
    // The state also derives an R spectrum from the impact level of the floor. For band 10, with
    // Ln = 65, it is 88.97 + 30.11 - 65 = 54.08.
    EXPECT_NEAR(w->stato().Elementi[0].SpettroR[10], 88.97 + 30.11 - 65, 1e-4);

    scelta(Selezione::StratiAdd, false);
    struttura s(w->documento());
    PaginaStruttura p(s);
    ASSERT_EQ(p.radici(), 2); // no calculated layers of this kind
    EXPECT_EQ(p.nodo(0, 0)->text(0), "DLw");
    // "senza" is not in the table: the picker adds it after the records as the choice of no layer.
    EXPECT_EQ(p.voci(), (QStringList{"Massetto galleggiante", "senza"}));
    EXPECT_EQ(p.nomeIndice(), "DLw");
    EXPECT_EQ(p.nomePrimoTermine(), "Ci");
    EXPECT_EQ(p.nomeSecondoTermine(), "Ci50-5000");
    EXPECT_EQ(p.nomeBande(), "ΔL [dB]");
    EXPECT_EQ(p.indice(), "27,2");
    EXPECT_EQ(p.secondoTermine(), "1");
    EXPECT_FALSE(p.fattorePerditaModificabile());
    screenshot(&s, QStringLiteral("pirn_struttura_strati.png"));
    p.scegliVoce(1);
    EXPECT_EQ(p.descrizione(), "senza");
    EXPECT_EQ(p.indice(), "0");
    EXPECT_FALSE(p.conImmagine());
    s.Tag = QStringLiteral("Elemento divisorio");
    p.ok();
    // Choosing no layer is stored in two ways: an empty field in the work table, but the word
    // "senza" as the name in the state. StratoScelto is what says that there is no layer.
    EXPECT_EQ(campo(cartelle.risultati(), Modo::Calpestio, "D", "Strati addizionali"), "");
    EXPECT_EQ(w->stato().Elementi[0].NomeStrato, "senza");
    EXPECT_FALSE(w->stato().Elementi[0].StratoScelto);
}

TEST_F(Picker, LayoutRulesOfTheStructurePicker) {
    scelta(Selezione::StratiAdd, true);
    struttura s(w->documento());
    EXPECT_EQ(s.windowTitle(), "ZUMAROpro - Scelta degli strati addizionali");
    // Form_Resize takes twips and lays out without the window being shown. A height of 8985 gives
    // the same tree height, 5295, as 9495 does further down, while 9595 gives 100 more: the layout
    // does not follow the height down to 8985.
    s.Form_Resize(12495, 8985);
    EXPECT_EQ(ui::controlloDi<QTreeWidget>(s, QStringLiteral("TreeView1"))->geometry(),
              ui::twipsRect(120, 240, 2955, 5295));
    EXPECT_EQ(ui::controlloDi<QComboBox>(s, QStringLiteral("Combo1"))->geometry(),
              ui::twipsRect(3180, 960, 6555, 330));
    EXPECT_EQ(ui::controlloDi<QGroupBox>(s, QStringLiteral("FrameAcustica"))->geometry(),
              ui::twipsRect(3180, 4080, 9075, 4095));
    EXPECT_EQ(ui::controlloDi<QLabel>(s, QStringLiteral("Image1"))->geometry(),
              ui::twipsRect(9960, 960, 2295, 1830));
    EXPECT_EQ(ui::controlloDi<QPushButton>(s, QStringLiteral("ok"))->geometry(),
              ui::twipsRect(9720, 8400, 1215, 375));
    EXPECT_EQ(ui::controlloDi<QPushButton>(s, QStringLiteral("Annulla"))->geometry(),
              ui::twipsRect(11040, 8400, 1215, 375));
    s.Form_Resize(11910, 9595);
    EXPECT_EQ(ui::controlloDi<QTreeWidget>(s, QStringLiteral("TreeView1"))->geometry(),
              ui::twipsRect(120, 240, 2663, 5395)); // 7.5 to the even 8
    // The left edge takes the rounded half twice, 8 + 8, so the button stands at 9136 and not at
    // 9135.
    EXPECT_EQ(ui::controlloDi<QPushButton>(s, QStringLiteral("ok"))->geometry(),
              ui::twipsRect(9136, 8500, 1215, 375));
    s.Form_Resize(11895, 9495);
    EXPECT_EQ(ui::controlloDi<QGroupBox>(s, QStringLiteral("FrameFisiche"))->geometry(),
              ui::twipsRect(2880, 2880, 8775, 1095));
    EXPECT_EQ(ui::controlloDi<QTreeWidget>(s, QStringLiteral("TreeView1"))->geometry(),
              ui::twipsRect(120, 240, 2655, 5295));
}

TEST_F(Picker, WheelOverTheJunctionPicturesScrollsTheSheet) {
    modo(BtnCalpestio);
    Giunti g(w->documento(), false);
    PreparaGiunti(g, Modo::Calpestio, 1, QStringLiteral("f3"));
    ASSERT_NE(ui::controlloDi<QScrollBar>(g, QStringLiteral("VScroll1")), nullptr);
    EXPECT_EQ(ui::controlloDi<QScrollBar>(g, QStringLiteral("VScroll1"))->value(), 0);
    // A notch towards the user over a picture: the sheet moves down, as its bar would.
    const QPointF dove(10, 10);
    // An angle delta of 120 is one notch of a common wheel, and a negative one turns towards the
    // user. sendEvent delivers at once, so the bar can be read on the next line without running
    // the event loop.
    QWheelEvent giu(dove, ui::controlloDi<QLabel>(g, ui::nomeControllo("Image1", 0))->mapToGlobal(dove),
                    QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(ui::controlloDi<QLabel>(g, ui::nomeControllo("Image1", 0)), &giu);
    EXPECT_GT(ui::controlloDi<QScrollBar>(g, QStringLiteral("VScroll1"))->value(), 0);
    const int sceso = ui::controlloDi<QScrollBar>(g, QStringLiteral("VScroll1"))->value();
    QWheelEvent su(dove, ui::controlloDi<QLabel>(g, ui::nomeControllo("Image1", 0))->mapToGlobal(dove),
                   QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(ui::controlloDi<QLabel>(g, ui::nomeControllo("Image1", 0)), &su);
    // Only the direction is checked, against the place reached before, so the test holds whatever
    // distance a notch covers.
    EXPECT_LT(ui::controlloDi<QScrollBar>(g, QStringLiteral("VScroll1"))->value(), sceso);
}

// Fault mended: the sheet showed two rows and a part of the third. Its view
// holds whole rows at every step of the bar, down to the last row.
TEST_F(Picker, JunctionSheetShowsWholeRows) {
    modo(BtnAmbienti);
    Giunti g(w->documento(), false);
    PreparaGiunti(g, Modo::Ambienti, 0, QStringLiteral("f1"));
    auto* scorri = ui::controlloDi<QScrollBar>(g, QStringLiteral("VScroll1"));
    ASSERT_NE(scorri, nullptr);
    QList<QLabel*> immagini;
    // The loop ends at the first index without a picture, where the lookup gives null. It
    // therefore needs the indices to run without a gap.
    for (int i = 0; auto* img = ui::controlloDi<QLabel>(g, ui::nomeControllo("Image1", i)); ++i)
        immagini << img;
    for (int valore = scorri->minimum(); valore <= scorri->maximum(); valore += scorri->singleStep()) {
        scorri->setValue(valore);
        int intere = 0;
        for (int i = 0; i < immagini.size(); ++i) {
            // mapTo gives the picture's place within the sheet after scrolling, since the pictures
            // move with their frame. The visible part runs from the left edge to the bar and over
            // the full height.
            const QRect r(immagini[i]->mapTo(&g, QPoint(0, 0)), immagini[i]->size());
            const QRect vista(0, 0, scorri->x(), g.height());
            // A picture wholly outside the view does not count. One that is partly visible
            // intersects the view without being contained in it, and that is the cut row the test
            // looks for.
            if (!r.intersects(vista))
                continue;
            EXPECT_TRUE(vista.contains(r)) << "picture " << i << " cut at " << valore;
            ++intere;
        }
        EXPECT_EQ(intere, 12) << valore; // three rows of four
    }
    // Confirms that whole steps land exactly on the maximum. If they did not, the loop would have
    // ended without trying the position that shows the last row.
    EXPECT_EQ(scorri->value(), scorri->maximum());
}

// Fault mended: "receiving wall = source wal": the box is as wide as its text asks.
TEST_F(Picker, SameWallBoxShowsItsWholeText) {
    modo(BtnAmbienti);
    scelta(Selezione::MatBase, true);
    for (const char* lingua : {"Italiano", "English"}) {
        auto m = dao::loadMessages(ZumaroCommonModule::PercorsoMessaggi(), QStringLiteral("PIRN"),
                                   QString::fromLatin1(lingua));
        ASSERT_TRUE(m);
        // The messages are replaced before the picker is built, which takes its captions from
        // them. Both languages are tried because the texts differ in length.
        w->Messaggi = *m;
        struttura s(w->documento());
        auto* stessa = ui::controlloDi<QCheckBox>(s, QStringLiteral("Check1"));
        ASSERT_NE(stessa, nullptr);
        stessa->show();
        s.Form_Resize(11895, 9495);
        EXPECT_EQ(stessa->text(), m->operator()(pirn::riga::kPareteRicPareteEmitt));
        // The width is compared with what the box itself asks for in the current font, not with a
        // number of pixels, which would depend on the machine.
        EXPECT_GE(stessa->width(), stessa->sizeHint().width()) << lingua;
    }
}

TEST_F(Picker, JunctionSheetStoresTheTypeOfItsPosition) {
    modo(BtnCalpestio);
    pagina().lasciaRisultato(QStringLiteral("60 dB"));
    Giunti g(w->documento(), false);
    PreparaGiunti(g, Modo::Calpestio, 1, QStringLiteral("f3"));
    EXPECT_EQ(g.Tag, "Giunto f3");
    EXPECT_EQ(g.findChildren<QLabel*>(QRegularExpression(QStringLiteral("^Image1\\(\\d+\\)$"))).size(), 24);
    ASSERT_NE(ui::controlloDi<QScrollBar>(g, QStringLiteral("VScroll1")), nullptr);
    EXPECT_EQ(g.windowTitle(), w->Messaggi(pirn::riga::kZUMAROproTipoGiunto));
    for (int i = 0; i < 24; ++i)
        EXPECT_FALSE(ui::controlloDi<QLabel>(g, ui::nomeControllo("Image1", i))->pixmap().isNull()) << i;
    // The bar counts in twips, while the frame moves up by the same distance in pixels.
    ui::controlloDi<QScrollBar>(g, QStringLiteral("VScroll1"))->setValue(1545);
    EXPECT_EQ(ui::controlloDi<QWidget>(g, QStringLiteral("Frame1"))->y(), -ui::twipsToPixels(1545));
    ui::controlloDi<QScrollBar>(g, QStringLiteral("VScroll1"))->setValue(0);
    screenshot(&g, QStringLiteral("pirn_giunti.png"));
    g.Image1_MouseMove(6);
    EXPECT_EQ(w->statusBar()->currentMessage(),
              w->Messaggi(pirn::riga::kGiuntoStratiElasticiDivisorioLineaElementoLateraleRicevente));
    EXPECT_EQ(ui::controlloDi<QLabel>(g, ui::nomeControllo("Image1", 6))->toolTip(),
              w->Messaggi(pirn::riga::kGiuntoStratiElasticiDivisorioLineaElementoLateraleRicevente));
    // Pictures count from 0 and junction types from 1, so picture 6 stores type 7. The table in
    // the state counts from 0 as well: f3 is entry 2.
    g.Image1_Click(6);
    EXPECT_EQ(g.result(), QDialog::Accepted);
    EXPECT_EQ(campo(cartelle.risultati(), Modo::Calpestio, "f3", "Giunto").toInt(), 7);
    EXPECT_EQ(w->stato().TabellaGiunti[2].Tipo, 7);
    EXPECT_EQ(
        w->stato().TabellaGiunti[2].Descrizione,
        w->Messaggi(pirn::riga::kGiuntoStratiElasticiDivisorioLineaElementoLateraleRicevente).toStdString());
    EXPECT_EQ(pagina().cella(3, 3), "7");
    EXPECT_TRUE(w->statusBar()->currentMessage().isEmpty());
    // The new type makes the shown result stale and the project unsaved.
    EXPECT_TRUE(pagina().risultato().isEmpty());
    EXPECT_FALSE(w->stato().ProgettoSalvato);

    // Closing without a click writes nothing.
    const int tipo = w->stato().TabellaGiunti[0].Tipo;
    const QVariant riga = campo(cartelle.risultati(), Modo::Calpestio, "f1", "Giunto");
    Giunti h(w->documento(), false);
    PreparaGiunti(h, Modo::Calpestio, 1, QStringLiteral("f1"));
    h.Image1_MouseMove(3);
    EXPECT_FALSE(w->statusBar()->currentMessage().isEmpty());
    // Hovering has filled the status bar, and closing without a choice has to empty it as a click
    // does.
    h.reject();
    EXPECT_TRUE(w->statusBar()->currentMessage().isEmpty());
    EXPECT_EQ(w->stato().TabellaGiunti[0].Tipo, tipo);
    EXPECT_EQ(campo(cartelle.risultati(), Modo::Calpestio, "f1", "Giunto"), riga);
}

TEST_F(Picker, FacadeJunctionSheetHasEightTypes) {
    modo(BtnFacciata);
    // The second argument selects the facade sheet, with eight pictures and no scroll bar; the
    // other tests pass false and get the long sheet.
    Giunti g(w->documento(), true);
    PreparaGiunti(g, Modo::Facciata, 0, QStringLiteral("f2"));
    EXPECT_EQ(g.findChildren<QLabel*>(QRegularExpression(QStringLiteral("^Image1\\(\\d+\\)$"))).size(), 8);
    EXPECT_EQ(ui::controlloDi<QScrollBar>(g, QStringLiteral("VScroll1")), nullptr);
    EXPECT_EQ(g.windowTitle(), w->Messaggi(pirn::riga::kZUMAROproTipoGiuntoFacciata));
    screenshot(&g, QStringLiteral("pirn_giunti_facciata.png"));
    g.Image1_MouseMove(7);
    EXPECT_EQ(w->statusBar()->currentMessage(), w->Messaggi(pirn::riga::kGiuntoElementiLeggeriFacciataTipo8));
    g.Image1_Click(7);
    EXPECT_EQ(campo(cartelle.risultati(), Modo::Facciata, "f2", "Giunto").toInt(), 8);
    EXPECT_EQ(w->stato().TabellaGiunti[1].Tipo, 8);
}

TEST_F(Picker, GridDoubleClickOpensThePickerOfTheCell) {
    QString titolo, tag;
    // The start values are the opposite of what is expected, so the checks fail if the action did
    // not run.
    bool check1 = false, verticale = true;
    // Armed before the double click, which does not return until the picker closes. The values are
    // copied out while the picker is open, because it is gone by the time they are checked.
    allaProssimaFinestra<struttura>([&](struttura* s) {
        titolo = s->windowTitle();
        tag = s->Tag;
        PaginaStruttura p(*s);
        check1 = p.stessoElemento();
        verticale = w->stato().ElementoVerticale;
        p.annulla();
    });
    pagina().selezionaCella(3, 1); // row 4 of the grid: F3
    w->Grid1_DblClick();
    EXPECT_EQ(titolo, w->Messaggi(pirn::riga::kZUMAROproSceltaPavimentoCameraEmittente)); // F3 is the floor
    EXPECT_EQ(tag, "Solaio, camera emittente");
    EXPECT_TRUE(check1);
    EXPECT_FALSE(verticale);
    EXPECT_EQ(w->stato().TipoSelezioneStruttura, Selezione::MatBase);

    QString tagGiunto;
    allaProssimaFinestra<Giunti>([&](Giunti* g) {
        tagGiunto = g->Tag;
        g->Image1_Click(1);
    });
    pagina().selezionaCella(1, 3); // junction of F1/f1
    w->Grid1_DblClick();
    EXPECT_EQ(tagGiunto, "Giunto f1");
    EXPECT_EQ(campo(cartelle.risultati(), Modo::Ambienti, "f1", "Giunto").toInt(), 2);

    // The junction column of the separating element opens nothing.
    pagina().selezionaCella(0, 3);
    // No action is armed here, so a window that opened would wait for ever. That the call returns
    // is the check.
    w->Grid1_DblClick();
}

TEST_F(Picker, WindowPickerForANewOpening) {
    modo(BtnFacciata);
    auto& st = w->documento().st;
    st.LarghezzaDivisorio = 4;
    st.AltezzaDivisorio = 2.7;
    st.NumeroAperture = 3;
    for (int j = 1; j <= 4; ++j) {
        st.LarghezzaApertura[j] = 0.6;
        st.AltezzaApertura[j] = 1.2;
        // The openings stand 0.95 m apart: the fourth starts at 0.2 + 0.95 * 3 = 3.05 m and ends
        // at 3.65 m, inside the 4 m facade. The arrays count from 1, and the fourth is prepared
        // although NumeroAperture is still 3, since OK is what adds it.
        st.DistanzaXApertura[j] = 0.2 + 0.95 * (j - 1);
        st.DistanzaYApertura[j] = 0.9;
    }
    st.AzioneApertura = "Nuovo";
    int ridisegni = 0;
    infissi f(
        w->documento(), 4, true, [&] { ++ridisegni; }, nullptr);
    PaginaInfissi p(f);
    EXPECT_EQ(f.windowTitle(),
              w->Messaggi(pirn::riga::kInfissoN) + "4"); // the opening label of the facade dialog, then k
    EXPECT_EQ(p.apertura(), "4");
    // 0.6 * 1.2 = 0.72, with the decimal comma of the locale.
    EXPECT_EQ(p.area(), "0,72");
    EXPECT_EQ(p.voci(), (QStringList{"Finestra 4/16/4", "Porta finestra"}));
    EXPECT_EQ(p.rw(), "32");
    EXPECT_EQ(p.descrizione(), "Vetrocamera telaio in legno");
    EXPECT_EQ(p.banda(13), "33,0");
    EXPECT_EQ(p.classiTenuta().size(), 5);
    EXPECT_EQ(p.classiTenuta().value(0), "Classe 0 (nessuna correzione)");
    EXPECT_GT(st.ScalaFacciata, 0);
    EXPECT_EQ(p.radici(), 3);
    EXPECT_EQ(p.nodo(2)->childCount(), 0); // no window collection here
    screenshot(&f, QStringLiteral("pirn_infissi.png"));

    // Choosing a window puts the class back to 0 and the caption to its own.
    p.scegliClasseTenuta(3);
    p.scegliVoce(1);
    EXPECT_EQ(p.classeTenuta(), 0);
    EXPECT_EQ(f.windowTitle(), w->Messaggi(pirn::riga::kZUMAROproSceltaInfisso));
    EXPECT_EQ(p.rw(), "35");

    // The class is set after the window, because choosing a window has just put it back to 0.
    p.scegliClasseTenuta(2);
    // Typed with a point although the locale has a comma. It must be read as 36.5 and comes back
    // as "36,5" when the opening is opened again.
    p.scriviRw(QStringLiteral("36.5"));
    p.ok();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(ridisegni, 1);
    EXPECT_EQ(st.NumeroAperture, 4);
    EXPECT_DOUBLE_EQ(st.TabellaAperture[4][0], 36.5);
    EXPECT_EQ(st.TestiAperture[4][0], "Porta finestra");
    // The state holds the correction and not the class: class 2 is stored as 6, and opening the
    // window again has to find its way back from 6 to 2.
    EXPECT_EQ(st.CorrezioneTenutaAria[4], 6);
    EXPECT_TRUE(st.FlagAperture[4][0] && st.FlagAperture[4][1]);

    // Reopened to change it: the stored window and its class come back.
    st.AzioneApertura = "Modifica";
    infissi g(w->documento(), 4, false, {}, nullptr);
    PaginaInfissi q(g);
    EXPECT_EQ(q.voce(), "Porta finestra");
    EXPECT_EQ(q.rw(), "36,5");
    EXPECT_EQ(q.classeTenuta(), 2);
    q.cancellaRw();
    q.ok();
    // The expected text is taken from the same check with the range 0 to 100, so the test follows
    // a change of wording.
    EXPECT_EQ(risposte.requests().back().text,
              ui::checkNumber(QStringLiteral("Rwi [dB]"), QString(), {0, 100, false}).error());
    EXPECT_NE(g.result(), QDialog::Accepted);
    g.Form_Resize(12635, 8205);
    EXPECT_EQ(ui::controlloDi<QComboBox>(g, QStringLiteral("Combo2"))->geometry(),
              ui::twipsRect(2980, 360, 5515, 315));
    EXPECT_EQ(ui::controlloDi<ui::Canvas>(g, QStringLiteral("Disegno1"))->geometry(),
              ui::twipsRect(8720, 360, 3660, 2565));
    EXPECT_EQ(ui::controlloDi<QPushButton>(g, ui::nomeControllo("Command2", 0))->geometry(),
              ui::twipsRect(11240, 7680, 1095, 375));
    q.annulla();
    EXPECT_EQ(g.result(), QDialog::Rejected);
    EXPECT_EQ(st.NumeroAperture, 4);
}

// The calculated elements are mostly walls and floors: the window picker offers
// only those whose layers are window or door materials of the catalogue, and
// with none it selects nothing rather than a wall.
TEST_F(Picker, WindowPickerOffersOnlyCalculatedWindows) {
    modo(BtnFacciata);
    auto& st = w->documento().st;
    st.LarghezzaDivisorio = 4;
    st.AltezzaDivisorio = 2.7;
    st.LarghezzaApertura[1] = 1.2;
    st.AltezzaApertura[1] = 1.4;
    st.AzioneApertura = "Nuovo";
    // Opens the calculated table and returns what the list then offers. The page object only looks
    // controls up, so one made outside on the same window sees the same state.
    auto scegliTeorico = [](infissi& f) {
        PaginaInfissi p(f);
        p.apri(p.nodo(1)->child(0));
        return p.voci();
    };
    {
        infissi f(w->documento(), 1, true, {}, nullptr);
        const PaginaInfissi p(f);
        EXPECT_EQ(scegliTeorico(f), QStringList{}); // the shipped walls and floors are no windows
        EXPECT_EQ(p.rw(), "");
        EXPECT_EQ(p.banda(10), "");
    }
    Riga vetro = {{"Nome", QStringLiteral("Vetrata calcolata")},
                  {"Descrizione", QStringLiteral("Vetro float 6 mm (1 x 6 mm)")},
                  {"Rw (dB)", 31.0}};
    Riga muro = {{"Nome", QStringLiteral("Altra parete")},
                 {"Descrizione", QStringLiteral("Lastra in cartongesso 12,5 mm (2 x 12,5 mm)")},
                 {"Rw (dB)", 34.0}};
    for (int b = 0; b < 21; ++b)
        vetro[CampoBanda(QStringLiteral("R - "), b)] = muro[CampoBanda(QStringLiteral("R - "), b)] = 20.0 + b;
    // The records are added after the first picker has closed and before the second is built. The
    // wall goes in first and has a name that sorts first, so a picker that did not filter would
    // show it.
    inserisci(cartelle.teorico(), QStringLiteral("Potere_fonoisolante"), {muro, vetro});
    infissi f(w->documento(), 1, true, {}, nullptr);
    const PaginaInfissi p(f);
    EXPECT_EQ(scegliTeorico(f), QStringList{"Vetrata calcolata"});
    EXPECT_EQ(p.rw(), "31");
}

// The shipped calculated wall linings: the layer picker of a vertical element
// offers them between rooms and on a facade, with their ΔRw and ΔR bands.
TEST_F(Picker, LayerPickerOffersTheShippedWallLinings) {
    const QString cartella = QStringLiteral("Strati aggiuntivi verticali (DRw)");
    const QString nome = QStringLiteral("ZUMAROpro - Contropareti calcolate");
    cartelle.aggiungiCollezioneFornita(cartella + QStringLiteral("/") + nome + QStringLiteral(".db"));
    for (const int pulsante : {BtnAmbienti, BtnFacciata}) {
        modo(pulsante);
        scelta(Selezione::StratiAdd, true);
        struttura s(w->documento());
        PaginaStruttura p(s);
        // The root is looked up by its name, because its position depends on which other
        // collections apply to the mode.
        QTreeWidgetItem* radice = nullptr;
        for (int i = 0; i < p.radici(); ++i)
            if (p.nodo(i)->text(0) == cartella)
                radice = p.nodo(i);
        ASSERT_NE(radice, nullptr) << pulsante;
        ASSERT_EQ(radice->childCount(), 1);
        EXPECT_EQ(radice->child(0)->text(0), nome);
        p.apri(radice->child(0));
        const QStringList strati = p.voci();
        EXPECT_EQ(strati.filter(QStringLiteral("ZUMAROpro calcolato - Controparete")).size(), 5) << pulsante;
        EXPECT_EQ(p.nomeIndice(), "DRw");
        // The list also holds entries that are not calculated linings, so the index is taken from
        // the whole list and not from the filtered one.
        p.scegliVoce(static_cast<int>(strati.indexOf(strati.filter(QStringLiteral("ZUMAROpro")).first())));
        // On a heavy wall (Rw 56) EN 12354-1 Annex D credits a lining with a low
        // resonance with 35 - 56/2 = 7 dB at most; the table gives no bands, and
        // the picker shows them empty, not 0.
        const double DRw = p.indice().replace(u',', u'.').toDouble();
        EXPECT_GE(DRw, 4) << p.voce().toStdString();
        EXPECT_LE(DRw, 7) << p.voce().toStdString();
        for (const int b : {0, 3, 13, 20})
            EXPECT_TRUE(p.banda(b).isEmpty()) << p.voce().toStdString() << " band " << b;
    }
}

// Fault mended: an opening chosen from a record of single numbers only (the published
// insulating glass) showed its bands as "0" when opened again; they were never there.
TEST_F(Picker, AnOpeningOpenedAgainShowsBandsItNeverHadAsEmpty) {
    modo(BtnFacciata);
    auto& st = w->documento().st;
    st.LarghezzaDivisorio = 4;
    st.AltezzaDivisorio = 2.7;
    st.NumeroAperture = 1;
    st.LarghezzaApertura[1] = 1.2;
    st.AltezzaApertura[1] = 1.4;
    st.TestiAperture[1][0] = "ZUMAROpro pubblicato - Vetrocamera 4-20-4";
    st.TabellaAperture[1][pirn::engine::ApR] = 30;
    st.FlagAperture[1] = {true, false};
    // The band comes first and the opening second. One band with a value shows that the rest are
    // left empty one by one, and not the whole row together.
    st.SpettriAperture[13][1] = 33; // one band the record had
    st.AzioneApertura = "Modifica";
    infissi f(w->documento(), 1, false, {}, nullptr);
    const PaginaInfissi p(f);
    EXPECT_EQ(p.rw(), "30");
    for (const int b : {0, 3, 10, 20})
        EXPECT_EQ(p.banda(b), "") << b;
    EXPECT_EQ(p.banda(13), "33");
}

TEST_F(Picker, NoFiftyFirstOpening) {
    modo(BtnFacciata);
    w->documento().st.NumeroAperture = 50;
    w->documento().st.AzioneApertura = "Nuovo";
    // The refusal has to come before the picker is shown: nothing here would close a modal window.
    EXPECT_FALSE(MostraInfissi(w->documento(), 0, {}, nullptr));
    EXPECT_EQ(risposte.requests().back().text, w->Messaggi(pirn::riga::kFacciataHaGia50));
    EXPECT_EQ(w->stato().NumeroAperture, 50);
}

TEST_F(Picker, MissingJunctionPicturesFallBackAndStillSelectTheirType) {
    modo(BtnCalpestio);
    // A program folder with the placeholder alone, then with no picture at all.
    QTemporaryDir programma;
    QDir(programma.path()).mkpath(QStringLiteral("immagine"));
    QFile::copy(qEnvironmentVariable("SUITE_BIN_DIR") + QStringLiteral("/immagine/senza_giunti.gif"),
                programma.filePath(QStringLiteral("immagine/senza_giunti.gif")));
    // From here on pictures come from the new folder. The data folder in use is still the
    // fixture's, where the click below is read back, and the destructor of Cartelle puts the
    // program folder back.
    ZumaroCommonModule::ImpostaCartellaProgramma(programma.path());
    const QImage senza = ZumaroCommonModule::CaricaImmagine(QStringLiteral("senza_giunti.gif")).toImage();
    ASSERT_FALSE(senza.isNull());
    {
        Giunti g(w->documento(), false);
        PreparaGiunti(g, Modo::Calpestio, 1, QStringLiteral("f2"));
        // Pictures are compared as images, since QPixmap has no comparison of content. The first,
        // one in between and the last stand for the whole sheet.
        for (int i : {0, 4, 23})
            EXPECT_EQ(ui::controlloDi<QLabel>(g, ui::nomeControllo("Image1", i))->pixmap().toImage(), senza)
                << i;
        g.Image1_Click(4);
        EXPECT_EQ(w->stato().TabellaGiunti[1].Tipo, 5);
        EXPECT_EQ(campo(cartelle.risultati(), Modo::Calpestio, "f2", "Giunto").toInt(), 5);
    }
    // The placeholder goes only from this test's own folder. A new sheet is built afterwards, so
    // that it meets the folder without any picture.
    QFile::remove(programma.filePath(QStringLiteral("immagine/senza_giunti.gif")));
    Giunti g(w->documento(), false);
    PreparaGiunti(g, Modo::Calpestio, 1, QStringLiteral("f2"));
    EXPECT_EQ(g.Tag, "Giunto f2");
    EXPECT_FALSE(ui::controlloDi<QLabel>(g, ui::nomeControllo("Image1", 0))
                     ->pixmap()
                     .isNull()); // the sheet's own first picture
    // With the placeholder gone too, only picture 0 has something to fall back on; this one stays
    // empty and the sheet still opens.
    EXPECT_TRUE(ui::controlloDi<QLabel>(g, ui::nomeControllo("Image1", 1))->pixmap().isNull());
}
