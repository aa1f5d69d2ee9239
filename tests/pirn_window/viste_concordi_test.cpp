// One project, four views: the window's results, the Word report (through
// LibreOffice to text), the workbook (its cells read back) and the print (a
// PDF through pdftotext) carry the same numbers, and those are the hand values.

#include "common/traduzioni_qt.h"
#include "common/zumarocommonmodule.h"
#include "pirn/window/torbin.h"
#include "platform/office/excel.h"
#include "platform/office/package.h"
#include "platform/runtime/numbers.h"
#include "platform/ui/messagebox.h"
#include "righe/pirn.h"
#include "tests/pirn_engine/fixtures.h"
#include "tests/pirn_print/poppler.h"
#include "tests/pirn_window/app.h"
#include "tests/pirn_window/cartelle.h"
#include "tests/pirn_window/pagina_torbin.h"
#include "tests/support/fake_torbin_services.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTreeWidget>

#include "tests/support/sotto_lang.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <algorithm>
#include <array>
#include <cmath>
#include <iostream>

using pirn::engine::Modo;
using namespace pirn::window;
using namespace pirn::engine;

namespace {

// ---- The hand values ---------------------------------------------------------------

double lg(double x) {
    return std::log10(x);
}
double tau(double r) {
    return std::pow(10, -r / 10);
}

// A path row as every view lists it: name, Kij, 10 lg(S/l0 lf), ΔRij, (Ri+Rj)/2, Rij, share.
struct Percorso {
    std::string nome;
    double kij, geo, ri, rj; // ri, rj: the Rw of the two elements the path crosses
    [[nodiscard]] double rij() const { return (ri + rj) / 2 + kij + geo; }
};

// The flanking paths of the fixtures by EN 12354-1 Annex E: a rigid T junction (side walls,
// the separating element in the stem) and a rigid cross (floor and ceiling), M = lg(m'D/m'f).
std::vector<Percorso> percorsiTraAmbienti() {
    const double S = 4 * 2.7;
    std::vector<Percorso> p;
    for (int k = 1; k <= 4; ++k) {
        const bool parete = k <= 2;
        const double lf = parete ? 2.7 : 4, rf = parete ? 45 : 53, M = lg(400 / (parete ? 150.0 : 350.0));
        const double attraverso = parete ? 5.7 + 14.1 * M + 5.7 * M * M : 8.7 + 17.1 * M + 5.7 * M * M;
        const double angolo = parete ? 5.7 + 5.7 * M * M : 8.7 + 5.7 * M * M;
        const double geo = 10 * lg(S / lf);
        p.push_back({"Df" + std::to_string(k), angolo, geo, 55, rf});
        p.push_back({"Fd" + std::to_string(k), angolo, geo, rf, 55});
        p.push_back({"Ff" + std::to_string(k), attraverso, geo, rf, rf});
    }
    return p;
}

using Righe = std::vector<std::vector<std::string>>;

struct Atteso {
    Righe finestra;                        // the window's list, row by row
    std::vector<std::string> word, stampa; // lines of the Word report and the print, as token runs
    std::vector<std::pair<std::string, double>> celle; // workbook cells
    int indice = 0;
    std::size_t colonnaNumeri = 0; // the window's first column of numbers (the facade names its parts first)
};

std::string f(double v, int d, runtime::NumberLanguage l) {
    return runtime::formatValue(v, d, l);
}

std::string unisci(const std::vector<std::string>& t) {
    std::string out;
    for (const auto& x : t)
        out += (out.empty() ? "" : " ") + x;
    return out;
}

// Between rooms, side by side or one above the other: the same separating wall and flanking
// junctions (the drawing gives S = 10.8 m², lf 2.7 and 4 m either way); tests/reference/pirn_flanking.py
// prints these paths and R'w 51.36 -> 51 with the direct path carrying 43.24 %.
Atteso attesoAmbienti(runtime::NumberLanguage l, double vRic, double vEm, const std::string& dimRic,
                      const std::string& dimEm) {
    Atteso a;
    const std::vector<Percorso> lat = percorsiTraAmbienti();
    double somma = tau(55);
    for (const auto& p : lat)
        somma += tau(p.rij());
    const double rw = -10 * lg(somma);
    EXPECT_NEAR(rw, 51.358685, 1e-5);
    a.indice = static_cast<int>(std::lround(rw));
    a.finestra.push_back(
        {"Dd", "-", "-", f(0, 1, l), f(55, 1, l), f(55, 1, l), f(100 * tau(55) / somma, 1, l)});
    // The window and the reports list Df1..Df4 first, then Fd and Ff of each junction.
    for (std::size_t k = 0; k < 4; ++k) {
        const Percorso& p = lat[3 * k];
        a.finestra.push_back({p.nome, f(p.kij, 1, l), f(p.geo, 1, l), f(0, 1, l), f((p.ri + p.rj) / 2, 1, l),
                              f(p.rij(), 1, l), f(100 * tau(p.rij()) / somma, 1, l)});
    }
    for (std::size_t k = 0; k < 4; ++k)
        for (std::size_t j = 1; j <= 2; ++j) {
            const Percorso& p = lat[3 * k + j];
            a.finestra.push_back({p.nome, f(p.kij, 1, l), f(p.geo, 1, l), f(0, 1, l),
                                  f((p.ri + p.rj) / 2, 1, l), f(p.rij(), 1, l),
                                  f(100 * tau(p.rij()) / somma, 1, l)});
        }
    for (const auto& r : a.finestra) {
        a.word.push_back(unisci(r));
        a.stampa.push_back(unisci(r));
    }
    a.finestra.push_back({"R'w", "", "", "", "", std::to_string(a.indice), ""});
    a.word.push_back("R'w = " + std::to_string(a.indice) + " dB");
    a.word.push_back(dimRic);
    a.word.push_back(dimEm);
    a.stampa.push_back("R'w " + std::to_string(a.indice));
    a.celle = {{"E59", a.indice}, {"J58", 10.8}, {"J59", vRic}, {"J60", vEm}};
    return a;
}

// Impact by single numbers (EN 12354-2): Ln,w,eq = 164 - 35 lg(460) = 70.80 dB, ΔLw 30 dB,
// K = 2 dB for 460 kg/m² over flanking walls of 200 kg/m² (Table C.1); L'n,w = 42.80 -> 43.
Atteso attesoCalpestio(runtime::NumberLanguage l) {
    Atteso a;
    const double lnweq = 164 - 35 * lg(460);
    a.indice = static_cast<int>(std::lround(lnweq - 30 + 2));
    EXPECT_EQ(a.indice, 43);
    a.finestra = {{f(lnweq, 1, l), f(30, 1, l), "2"}};
    a.stampa = {unisci({"D", f(lnweq, 1, l), f(30, 1, l), "2", "43"})};
    a.word = {"L'n,w = 43 dB", f(lnweq, 1, l), f(30, 1, l)};
    a.celle = {{"E59", 43}, {"J58", 10.8}, {"J59", 4 * 2.7 * 4}};
    return a;
}

// A facade of 4 x 2.7 m, wall 300 kg/m² Rw 52, two windows of 1 m² and Rw 33, the flanking
// elements of the reference, a balcony of ΔLfs 3 dB and a room 4 m deep (EN 12354-3; the same
// facade with one window of 2 m² in tests/reference/pirn_flanking.py: wall with its flanking
// paths 50.40 dB, R'w 39.99, D2m,nT,w 44.24 -> 44, wall share 7.41 %).
Atteso attesoFacciata(runtime::NumberLanguage l) {
    Atteso a;
    const double S = 10.8, Sw = S - 2;
    struct Lat {
        double lf, rf, mf;
    };
    double tauParete = tau(52);
    std::vector<std::pair<double, Percorso>> righe = {{tau(52), {"Dd", 0, 0, 52, 52}}};
    int k = 1;
    for (const Lat x : {Lat{2.7, 45, 150}, Lat{2.7, 45, 150}, Lat{4, 53, 350}, Lat{4, 53, 350}}) {
        const double M = lg(x.mf / 300);
        const Percorso p{"Df" + std::to_string(k++), 5.7 + 5.7 * M * M, 10 * lg(S / x.lf), 52, x.rf};
        tauParete += tau(p.rij());
        righe.emplace_back(tau(p.rij()), p);
    }
    const double rParete = -10 * lg(tauParete);
    EXPECT_NEAR(rParete, 50.4039, 1e-4);
    const double tauTot = Sw / S * tauParete + 2 / S * tau(33);
    const double rw = -10 * lg(tauTot);
    EXPECT_NEAR(rw, 39.9897, 1e-4);
    const double termine = 10 * lg(4.0 / 3);
    a.indice = static_cast<int>(std::lround(3 + rw + termine));
    EXPECT_EQ(a.indice, 44);
    for (const auto& [t, p] : righe) {
        const bool dd = p.nome == "Dd";
        const std::vector<std::string> r = {p.nome,
                                            dd ? "-" : f(p.kij, 1, l),
                                            dd ? "-" : f(p.geo, 1, l),
                                            f(0, 1, l),
                                            f((p.ri + p.rj) / 2, 1, l),
                                            f(dd ? 52 : p.rij(), 1, l),
                                            f(100 * Sw / S * t / tauTot, 1, l)};
        a.word.push_back(unisci(r));
        a.stampa.push_back(unisci(r));
    }
    const std::vector<std::string> parete = {f(rParete, 1, l), f(100 * Sw / S * tauParete / tauTot, 1, l),
                                             f(Sw, 2, l), f(100 * Sw / S, 1, l)};
    const std::vector<std::string> finestra = {f(33, 1, l), f(100 / S * tau(33) / tauTot, 1, l), f(1, 2, l),
                                               f(100 / S, 1, l)};
    a.finestra = {parete, finestra, finestra};
    a.colonnaNumeri = 1;
    for (const auto& r : a.finestra) {
        a.word.push_back(unisci(r));
        a.stampa.push_back(unisci(r));
    }
    // Each opening is named alike in every view, in the view's language.
    const std::string apertura = l == runtime::NumberLanguage::Italian ? "Apertura " : "Opening ";
    for (const char* i : {"1", "2"}) {
        a.word.push_back(apertura + i + " " + unisci(finestra));
        a.stampa.push_back(apertura + i + " " + unisci(finestra));
    }
    // The terms that give the result, in the report's order.
    a.word.push_back("R'w " + f(rw, 1, l));
    a.word.push_back("ΔLfs " + f(3, 1, l));
    a.word.push_back("V [m³] " + f(43.2, 2, l));
    a.word.push_back("10 lg(V/(6 T0 S)) " + f(termine, 1, l));
    a.word.push_back("D2m,nT,w = 44 dB");
    a.stampa.push_back(unisci({f(rw, 1, l), "-", f(3, 1, l), f(43.2, 2, l), f(termine, 1, l), "44"}));
    a.celle = {{"E59", 44}, {"J58", 10.8}, {"J59", 43.2}, {"J25", 1}, {"J26", 1}, {"L25", 33}};
    return a;
}

// ---- The project states ---------------------------------------------------------------

StatoCalcolo affiancati() {
    StatoCalcolo s = fixtures::dueAmbienti();
    s.ModoCalcolo = Modo::Ambienti;
    return s;
}
// One above the other, the receiving room below: the boxes of a stacked pair read width,
// depth and height across, so the separating floor is 4 x 2.7 m again; V 43.2 and 48 m³.
StatoCalcolo sovrapposti() {
    StatoCalcolo s = fixtures::dueAmbienti();
    s.ModoCalcolo = Modo::Ambienti;
    s.TipologiaAmbienti = 1;
    s.LarghezzaAmbiente = {0, 4, 4};
    s.LunghezzaAmbiente = {0, 4, 4};
    s.AltezzaAmbiente = {0, 2.7, 3};
    return s;
}
StatoCalcolo calpestio() {
    StatoCalcolo s = sovrapposti();
    s.ModoCalcolo = Modo::Calpestio;
    s.AltezzaAmbiente = {0, 2.7, 2.7};
    s.Elementi[ElD].Valori.MassaBase = 460;
    s.Elementi[ElD].Valori.RwBase = 164 - 35 * std::log10(460.0); // Ln,w,eq
    s.Elementi[ElD].Valori.DeltaRwStrato = 30;                    // ΔLw
    for (int k = 1; k <= 8; ++k)
        s.Elementi[static_cast<std::size_t>(k)].Valori.MassaBase = 200;
    return s;
}
StatoCalcolo facciata() {
    StatoCalcolo s;
    s.ModoCalcolo = Modo::Facciata;
    s.LarghezzaDivisorio = 4;
    s.AltezzaDivisorio = 2.7;
    s.ProfonditaAmbiente = 4;
    s.DeltaLfs = 3;
    s.ImmagineFormaFacciata = "Balcone_3.jpg";
    auto& E = s.Elementi;
    E[ElD].Valori.MassaBase = 300;
    E[ElD].Valori.RwBase = 52;
    for (std::size_t k = 1; k <= 4; ++k) {
        E[k + 4].Valori.MassaBase = k <= 2 ? 150 : 350;
        E[k + 4].Valori.RwBase = k <= 2 ? 45 : 53;
        s.TabellaGiunti[k - 1].Tipo = 1;
    }
    s.NumeroAperture = 2;
    for (int i = 1; i <= 2; ++i) {
        s.TabellaAperture[static_cast<std::size_t>(i)][ApR] = 33;
        s.TabellaAperture[static_cast<std::size_t>(i)][ApArea] = 1;
        s.TestiAperture[static_cast<std::size_t>(i)][0] = "Finestra " + std::to_string(i);
    }
    return s;
}

struct Caso {
    const char* nome;
    StatoCalcolo (*stato)();
    int pulsante;
    Atteso (*atteso)(runtime::NumberLanguage);
};

Atteso attesoAffiancati(runtime::NumberLanguage l) {
    const bool it = l == runtime::NumberLanguage::Italian;
    return attesoAmbienti(l, 54, 54, it ? "4 x 5 x 2,7" : "4 x 5 x 2.7", it ? "4 x 5 x 2,7" : "4 x 5 x 2.7");
}
Atteso attesoSovrapposti(runtime::NumberLanguage l) {
    const bool it = l == runtime::NumberLanguage::Italian;
    return attesoAmbienti(l, 43.2, 48, it ? "4 x 2,7 x 4" : "4 x 2.7 x 4", "4 x 3 x 4");
}

const std::array<Caso, 4> kCasi = {Caso{"affiancati", affiancati, BtnAmbienti, attesoAffiancati},
                                   Caso{"sovrapposti", sovrapposti, BtnAmbienti, attesoSovrapposti},
                                   Caso{"calpestio", calpestio, BtnCalpestio, attesoCalpestio},
                                   Caso{"facciata", facciata, BtnFacciata, attesoFacciata}};

// ---- Making the views ------------------------------------------------------------------

// A text with its runs of white space made one space, line by line.
std::vector<std::string> righeCompatte(const QString& testo) {
    std::vector<std::string> out;
    for (const QString& r : testo.split(QLatin1Char('\n'))) {
        const QString s = r.simplified();
        if (!s.isEmpty())
            out.push_back(s.toStdString());
    }
    return out;
}

bool haRiga(const std::vector<std::string>& righe, const std::string& cercata) {
    return std::any_of(righe.begin(), righe.end(), [&](const std::string& r) {
        const auto at = r.find(cercata);
        // A whole run of tokens: no digit glued on either side.
        return at != std::string::npos && (at == 0 || r[at - 1] == ' ') &&
               (at + cercata.size() == r.size() || r[at + cercata.size()] == ' ');
    });
}

// The window of one language with its services answered: the file names asked, the printer a PDF.
class Finestra {
public:
    explicit Finestra(const QString& lingua) : cartelle_(true, lingua) {
        app();
        const QString modelli = ZumaroCommonModule::PercorsoTemplates();
        QDir().mkpath(modelli);
        for (const char* n : {"Formato_pirn.xlsx", "Template_calcolo_pirn.docx"})
            QFile::copy(qEnvironmentVariable("SUITE_DATA_DIR") + QStringLiteral("/Templates/") +
                            QString::fromLatin1(n),
                        QDir(modelli).filePath(QString::fromLatin1(n)));
        w = makeTorbin(fake_);
        fake_->onArrangement = [this] { return disposizione_; };
        fake_->onExportFile = [this](const QString&, const QString&) { return nome_; };
        fake_->onOpenDocument = [](const QString&) { return true; };
        fake_->onPrinter = [this](QPrinter& p) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setPageSize(QPageSize(QPageSize::A4));
            p.setOutputFileName(nome_ + QStringLiteral("_stampa.pdf"));
            return true;
        };
        // The templates' fixed texts in the language, as the program's start loads them.
        ZumaroCommonModule::CaricaTestiPiattaforma(ZumaroCommonModule::PercorsoMessaggi(), lingua);
        w->Form_Load();
        w->resize(w->sizeHint());
    }
    ~Finestra() {
        w.reset();
        ZumaroCommonModule::CaricaTestiPiattaforma(ZumaroCommonModule::PercorsoMessaggi(),
                                                   QStringLiteral("Italiano"));
    }
    Finestra(const Finestra&) = delete;
    Finestra& operator=(const Finestra&) = delete;

    // Runs the case and writes its Word report, workbook and print as `base`.docx, .xlsx, _stampa.pdf.
    Righe esegui(const Caso& c, const QString& base) {
        ui::ScopedMsgResponder risposte;
        const StatoCalcolo s = c.stato();
        disposizione_ = s.TipologiaAmbienti;
        w->documento().st.ProgettoSalvato = true;
        w->Toolbar1_ButtonClick(c.pulsante);
        w->documento().st = s;
        w->Disegno(0, 0);
        w->Toolbar1_ButtonClick(BtnEsegui);
        nome_ = base;
        w->Toolbar1_ButtonClick(BtnWord);
        w->Toolbar1_ButtonClick(BtnExcel);
        w->comando(QStringLiteral("Stampa"))->trigger();
        // The Word export says it is done; nothing else is said.
        const QString fatto =
            w->Messaggi(pirn::riga::kDocumentoWordCreato).section(QStringLiteral("%1"), 0, 0);
        for (const auto& q : risposte.requests())
            if (!q.text.startsWith(fatto))
                ADD_FAILURE() << c.nome << ": " << q.text.toStdString();
        Righe righe;
        const QTreeWidget* lv = w->controllo<QTreeWidget>(QStringLiteral("ListView1"));
        for (int i = 0; i < lv->topLevelItemCount(); ++i) {
            std::vector<std::string> r;
            r.reserve(static_cast<std::size_t>(lv->columnCount()));
            for (int k = 0; k < lv->columnCount(); ++k)
                r.push_back(lv->topLevelItem(i)->text(k).toStdString());
            righe.push_back(r);
        }
        return righe;
    }
    [[nodiscard]] QString risultato() const { return w->controllo<QLabel>(QStringLiteral("Label1"))->text(); }

    std::unique_ptr<TORBIN> w;

private:
    Cartelle cartelle_;
    FakeTorbinServices* fake_ = nullptr;
    QString nome_;
    int disposizione_ = 0;
};

// Every .docx of `cartella` to PDF in one LibreOffice start.
bool convertiTutti(const QString& cartella, const QStringList& docx) {
    QProcess p;
    QStringList argomenti = {QStringLiteral("-env:UserInstallation=file://") + cartella +
                                 QStringLiteral("/profilo"),
                             QStringLiteral("--headless"),
                             QStringLiteral("--norestore"),
                             QStringLiteral("--nologo"),
                             QStringLiteral("--convert-to"),
                             QStringLiteral("pdf"),
                             QStringLiteral("--outdir"),
                             cartella};
    argomenti << docx;
    p.start(QStringLiteral("soffice"), argomenti);
    return p.waitForFinished(240000) && p.exitCode() == 0;
}

QString testoPdf(const QString& pdf) {
    return EseguiStrumento(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"),
                                                         QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
}

} // namespace

// For each case and both languages: the window's list is the hand rows, and the Word report
// (LibreOffice's PDF of it), the print and the workbook carry the same numbers.
TEST(VisteConcordi, WindowWordWorkbookAndPrintCarryTheHandNumbers) {
    QTemporaryDir uscita;
    ASSERT_TRUE(uscita.isValid());
    // PIRN_VISTE_TENERE=1 keeps the files for a look at the pages.
    if (qEnvironmentVariableIsSet("PIRN_VISTE_TENERE")) {
        uscita.setAutoRemove(false);
        std::cerr << "views kept in " << uscita.path().toStdString() << "\n";
    }
    struct Fatto {
        const Caso* caso;
        runtime::NumberLanguage lingua;
        QString base, risultato;
        Righe finestra;
    };
    std::vector<Fatto> fatti;
    QStringList docx;
    for (const auto& [nomeLingua, lingua] :
         {std::pair{QStringLiteral("Italiano"), runtime::NumberLanguage::Italian},
          std::pair{QStringLiteral("English"), runtime::NumberLanguage::English}}) {
        Finestra fin(nomeLingua);
        for (const Caso& c : kCasi) {
            const QString base =
                uscita.filePath(QString::fromLatin1(c.nome) + QStringLiteral("_") + nomeLingua);
            Righe righe = fin.esegui(c, base);
            fatti.push_back({&c, lingua, base, fin.risultato(), std::move(righe)});
            docx << base + QStringLiteral(".docx");
        }
    }
    ASSERT_TRUE(convertiTutti(uscita.path(), docx));
    for (const Fatto& x : fatti) {
        SCOPED_TRACE(std::string(x.caso->nome) +
                     (x.lingua == runtime::NumberLanguage::Italian ? " it" : " en"));
        const Atteso a = x.caso->atteso(x.lingua);
        EXPECT_EQ(x.risultato.toStdString(), std::to_string(a.indice) + " dB");
        Righe finestra = x.finestra;
        for (auto& r : finestra)
            r.erase(r.begin(), r.begin() + static_cast<std::ptrdiff_t>(std::min(a.colonnaNumeri, r.size())));
        EXPECT_EQ(finestra, a.finestra);
        const auto word = righeCompatte(testoPdf(x.base + QStringLiteral(".pdf")));
        for (const auto& r : a.word)
            EXPECT_TRUE(haRiga(word, r)) << "Word lacks \"" << r << "\"";
        const auto stampa = righeCompatte(testoPdf(x.base + QStringLiteral("_stampa.pdf")));
        // The standards' symbols, one way: no "D" for a Δ, no "(dB)" beside "[dB]", no "Lnweq";
        // a thickness not given is no "0,0 mm".
        for (const auto* testo : {&word, &stampa})
            for (const auto& r : *testo)
                for (const char* vecchio :
                     {"DLfs", "DLw", "DRw", "DLnw", "(dB)", "Lnweq", "L'nw ", "[mm] 0,0", "[mm] 0.0"})
                    EXPECT_EQ(r.find(vecchio), std::string::npos)
                        << (testo == &word ? "Word: " : "print: ") << r;
        // An English report in English: none of the Italian headings.
        if (x.lingua == runtime::NumberLanguage::English) {
            for (const auto* testo : {&word, &stampa})
                for (const auto& r : *testo)
                    for (const char* italiano :
                         {"Dimensioni", "Giunto", "Percorso", "Infisso", "Parete", "Apertura"})
                        EXPECT_EQ(r.find(italiano), std::string::npos)
                            << (testo == &word ? "Word: " : "print: ") << r;
        }
        for (const auto& r : a.stampa)
            EXPECT_TRUE(haRiga(stampa, r)) << "print lacks \"" << r << "\"";
        auto wb = office::Workbook::open(QString(x.base + QStringLiteral(".xlsx")).toStdString());
        ASSERT_TRUE(wb);
        for (const auto& [cella, valore] : a.celle) {
            auto v = wb->value(1, cella);
            ASSERT_TRUE(v) << cella;
            EXPECT_EQ(v->kind, office::CellValue::Kind::Number) << cella;
            EXPECT_DOUBLE_EQ(v->number, valore) << cella;
        }
    }
}

namespace {

// What a run writes that a reader sees, as bytes to compare: the Word report's body, the
// workbook's sheet and its strings, the print's text and the window's list.
void scriviImpronta(const QString& base, const QString& risultato, const Righe& finestra) {
    auto scrivi = [&base](const char* parte, const QByteArray& testo) {
        QFile f(base + QLatin1Char('.') +
                QString::fromLatin1(parte).replace(QLatin1Char('/'), QLatin1Char('_')) +
                QStringLiteral(".impronta"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << f.fileName().toStdString();
        f.write(testo);
    };
    for (const auto& [file, parti] :
         {std::pair{QStringLiteral(".docx"), std::vector<const char*>{"word/document.xml"}},
          std::pair{QStringLiteral(".xlsx"),
                    std::vector<const char*>{"xl/worksheets/sheet1.xml", "xl/sharedStrings.xml"}}}) {
        auto p = office::Package::fromFile(QString(base + file).toStdString());
        ASSERT_TRUE(p) << file.toStdString();
        for (const char* parte : parti) {
            const std::string* b = p->rawBytes(parte);
            ASSERT_TRUE(b) << parte;
            scrivi(parte, QByteArray::fromStdString(*b));
        }
    }
    scrivi("stampa.txt", testoPdf(base + QStringLiteral("_stampa.pdf")).toUtf8());
    QString lista = risultato + QLatin1Char('\n');
    for (const auto& r : finestra)
        lista += QString::fromStdString(unisci(r)) + QLatin1Char('\n');
    scrivi("finestra.txt", lista.toUtf8());
}

} // namespace

// Run by the test below in a child process under one LANG: the four cases in both languages,
// their reports reduced to what a reader sees, written to the folder it names.
TEST(VisteConcordi, ImprontaSottoLang) {
    const QString cartella = qEnvironmentVariable("PIRN_VISTE_IMPRONTE");
    if (cartella.isEmpty())
        GTEST_SKIP() << "run by TheSameReportsUnderEveryLang";
    // The locale is the one LANG names: the run below is made under it.
    const QString lang = qEnvironmentVariable("LANG");
    EXPECT_EQ(QLocale().name(), lang.startsWith(QLatin1Char('C')) ? QStringLiteral("C") : lang.left(5));
    for (const QString& lingua : {QStringLiteral("Italiano"), QStringLiteral("English")}) {
        Finestra fin(lingua);
        for (const Caso& c : kCasi) {
            const QString base =
                QDir(cartella).filePath(QString::fromLatin1(c.nome) + QLatin1Char('_') + lingua);
            const Righe righe = fin.esegui(c, base);
            scriviImpronta(base, fin.risultato(), righe);
        }
    }
}

// Qt takes the number locale from LANG: the reports of one language made under C.UTF-8,
// it_IT.UTF-8 and en_US.UTF-8 are the same, byte for byte (Word body, workbook sheet and
// strings) and word for word (print, window list). Each LANG runs in a child process.
TEST(VisteConcordi, TheSameReportsUnderEveryLang) {
    QTemporaryDir uscita;
    ASSERT_TRUE(uscita.isValid());
    const QStringList lang = testsupport::langDiProva();
    for (const QString& l : lang) {
        const QString cartella = uscita.filePath(l);
        ASSERT_TRUE(QDir().mkpath(cartella));
        const auto p = testsupport::casoSottoLang(l, QStringLiteral("VisteConcordi.ImprontaSottoLang"),
                                                  "PIRN_VISTE_IMPRONTE", cartella, 120000);
        ASSERT_TRUE(p.finito) << l.toStdString();
        EXPECT_EQ(p.codice, 0) << l.toStdString() << ":\n" << p.uscita.toStdString();
    }
    const QStringList file =
        QDir(uscita.filePath(lang[0])).entryList({QStringLiteral("*.impronta")}, QDir::Files, QDir::Name);
    // Four cases, two languages, five texts each.
    EXPECT_EQ(file.size(), 4 * 2 * 5);
    auto leggi = [](const QString& percorso) {
        QFile f(percorso);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    };
    for (const QString& nome : file) {
        const QByteArray primo = leggi(QDir(uscita.filePath(lang[0])).filePath(nome));
        for (int i = 1; i < lang.size(); ++i) {
            const QByteArray altro = leggi(QDir(uscita.filePath(lang[i])).filePath(nome));
            if (altro == primo)
                continue;
            // Where they part, for the reader of the failure.
            qsizetype at = 0;
            while (at < primo.size() && at < altro.size() && primo[at] == altro[at])
                ++at;
            ADD_FAILURE() << nome.toStdString() << " differs under " << lang[i].toStdString() << " from "
                          << lang[0].toStdString() << " at byte " << at << ":\n"
                          << primo.mid(std::max<qsizetype>(0, at - 60), 120).toStdString() << "\n-- vs --\n"
                          << altro.mid(std::max<qsizetype>(0, at - 60), 120).toStdString();
        }
    }
}
