#include "finestre.h"
#include "platform/ui/controlli.h"

#include "common/traduzioni_qt.h"
#include "common/zumarocommonmodule.h"
#include "dimensioni/window/dimensioni2.h"
#include "ondaret/window/form1.h"
#include "pirn/window/torbin.h"
#include "pirn/window/torbin_services.h"
#include "platform/ui/legacycombo.h"
#include "platform/ui/messagebox.h"
#include "qex/window/formcalcolo.h"
#include "qex/window/mdiformmain.h"
#include "vorn/window/dialoghi/form_loader_iniziale.h"
#include "vorn/window/finestra/form1.h"
#include "wob/form1.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QWidget>

#include <memory>

namespace manuale {

namespace {

namespace Z = ZumaroCommonModule;

// The windows drawn for the manual run unattended: the loader does its work
// unseen and a project file dialog is answered as cancelled.
class UnattendedServices : public vorn::window::DesktopForm1Services {
public:
    void runLoader(vorn::window::FormLoaderIniziale& loader) override { loader.runActivation(); }
    QString projectFile(QWidget*, bool) override { return {}; }
};

// Qex's frame likewise: its file dialogs are answered as cancelled.
class UnattendedMdiServices : public qex::window::DesktopMdiServices {
public:
    QString saveFile(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    QString openFile(QWidget*, const QString&, const QString&) override { return {}; }
};

// Pirn's likewise: the rooms side by side as its arrangement dialog first offers them.
class UnattendedTorbinServices : public pirn::window::DesktopTorbinServices {
public:
    int roomArrangement(pirn::window::FormSceltaDisposizione&) override { return 0; }
    QString projectFile(QWidget*, const QString&, const QString&, bool) override { return {}; }
};

// A program folder whose Zumaro.ini names a data folder seeded from the
// defaults: the windows work on copies, never on the shipped tree.
class WindowScene {
public:
    explicit WindowScene(const Folders& c) {
        const QDir radice(dir_.path());
        radice.mkpath(QStringLiteral("bin"));
        QFile ini(radice.filePath(QStringLiteral("bin/Zumaro.ini")));
        if (ini.open(QIODevice::WriteOnly))
            ini.write(QStringLiteral("[Configurazione]\r\nLingua=%1\r\nCartellaDati=%2\r\n")
                          .arg(c.lingua, radice.filePath(QStringLiteral("dati")))
                          .toUtf8());
        ini.close();
        // Folders named from the working directory hold once the programs' folder moves.
        QFile::link(QDir(c.programma).absoluteFilePath(QStringLiteral("immagine")),
                    radice.filePath(QStringLiteral("bin/immagine")));
        Z::ImpostaCartellaProgramma(radice.filePath(QStringLiteral("bin")));
        const auto esito = Z::SeminaCartellaDati(QDir(c.predefiniti).absolutePath(),
                                                 radice.filePath(QStringLiteral("dati")));
        errori = esito.errori;
        // Qt's own texts and the office layer's, as a program's start gives them.
        Z::CaricaTraduzioniQt(c.lingua);
        Z::CaricaTestiPiattaforma(Z::PercorsoMessaggi(), c.lingua);
    }
    ~WindowScene() { Z::ImpostaCartellaProgramma(QString()); }
    QStringList errori;

private:
    QTemporaryDir dir_;
};

// The window drawn at 300 pixels per inch of its on-screen size, so that the
// printed page shows it sharp whatever width the page gives it. It is drawn
// at least at the size its content asks for: a picture cut by scroll bars
// would show less than the window does when it opens.
QImage snapshot(QWidget* w, QSize dimensione) {
    w->resize(dimensione.expandedTo(w->sizeHint()));
    w->show();
    QApplication::processEvents();
    // The window's own scroll area (not a list or a chart inside it), and Qex's
    // frame around its calculation, scroll no more.
    for (int giro = 0; giro < 3; ++giro) {
        QList<QAbstractScrollArea*> aree;
        for (auto* a : w->findChildren<QScrollArea*>(QStringLiteral("scrollArea")))
            aree << a;
        for (auto* a : w->findChildren<QMdiArea*>())
            aree << a;
        QSize manca;
        for (auto* area : aree)
            manca = manca.expandedTo(
                {area->horizontalScrollBar()->maximum(), area->verticalScrollBar()->maximum()});
        if (manca.width() <= 0 && manca.height() <= 0)
            break;
        // A bar that shows takes room of its own from the other side.
        const int barra = w->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        w->resize(w->size() + QSize(manca.width() > 0 ? manca.width() + barra : 0,
                                    manca.height() > 0 ? manca.height() + barra : 0));
        QApplication::processEvents();
    }
    constexpr double kScala = 300.0 / 96.0;
    QImage img(w->size() * kScala, QImage::Format_RGB32);
    img.setDevicePixelRatio(kScala);
    img.fill(Qt::white);
    w->render(&img);
    return img;
}

void chooseText(ui::LegacyCombo* c, const QString& testo) {
    const int i = c->findText(testo);
    if (i >= 0)
        c->setListIndex(i);
}

void vorn(Figure& figure, QStringList& mancati) {
    using vorn::window::Form1;
    auto f = std::make_unique<Form1>(std::make_unique<UnattendedServices>());
    f->Form_Load();
    // The first calculation of the manual: 200 mm of normal concrete.
    f->TIPO_PARETE_SINGOLA_Click(0);
    vorn::window::PannelloStrati& parete1 = f->pannelloStrati(vorn::documento::kParete1);
    chooseText(parete1.listaMateriali(0), QStringLiteral("Calcestruzzo normale 200 mm"));
    parete1.scriviSpessore(0, QStringLiteral("200"));
    f->Toolbar1_ButtonClick(11);
    if (f->documentoElemento.risultati().IndiceRw <= 0)
        mancati << QStringLiteral("Vorn: the example wall gave no Rw");
    figure[QStringLiteral("vorn_parete_singola.png")] = snapshot(f.get(), {1100, 760});
    // The window as the chapter opens on it: a double plasterboard wall with its result.
    f->TIPO_PARETE_DOPPIA_Click(0);
    for (const int gruppo : {vorn::documento::kParete1, vorn::documento::kParete2}) {
        vorn::window::PannelloStrati& foglia = f->pannelloStrati(gruppo);
        chooseText(foglia.listaMateriali(0), QStringLiteral("Lastra in cartongesso 12,5 mm"));
        foglia.scriviSpessore(0, QStringLiteral("12.5"));
    }
    f->Toolbar1_ButtonClick(11);
    if (f->documentoElemento.risultati().IndiceRw <= 0)
        mancati << QStringLiteral("Vorn: the example double wall gave no Rw");
    figure[QStringLiteral("vorn_finestra.png")] = snapshot(f.get(), {1100, 760});
}

void pirn(Figure& figure) {
    pirn::window::TORBIN f(std::make_unique<UnattendedTorbinServices>());
    f.Form_Load();
    // The worked example of the manual: two rooms 5 x 4 x 2.7 m side by side, a separating
    // wall of 400 kg/m² (Rw 55 dB), side walls of 150 kg/m² (Rw 45 dB) on rigid T junctions,
    // floor and ceiling of 350 kg/m² (Rw 53 dB) on rigid cross junctions.
    f.Toolbar1_ButtonClick(pirn::window::BtnAmbienti);
    namespace E = pirn::engine;
    E::StatoCalcolo s = f.stato();
    s.ModoCalcolo = E::Modo::Ambienti;
    s.AreaDivisorio = 4 * 2.7;
    s.LunghezzeGiunti = {2.7, 2.7, 4, 4};
    s.LarghezzaDivisorio = 4;
    s.AltezzaDivisorio = 2.7;
    s.LunghezzaAmbiente = {0, 5, 5};
    s.LarghezzaAmbiente = {0, 4, 4};
    s.AltezzaAmbiente = {0, 2.7, 2.7};
    s.Elementi[E::ElD].Valori.MassaBase = 400;
    s.Elementi[E::ElD].Valori.RwBase = 55;
    for (int k = 1; k <= 4; ++k) {
        const bool parete = k <= 2;
        for (const int e : {k, k + 4}) {
            s.Elementi[static_cast<std::size_t>(e)].Valori.MassaBase = parete ? 150 : 350;
            s.Elementi[static_cast<std::size_t>(e)].Valori.RwBase = parete ? 45 : 53;
        }
        s.TabellaGiunti[static_cast<std::size_t>(k - 1)].Tipo = parete ? 2 : 1;
    }
    f.documento().st = s;
    f.documento().st.ProgettoSalvato = true;
    f.Disegno(0, 0);
    f.Eseg_calcolo_Click();
    figure[QStringLiteral("pirn_avvio.png")] = snapshot(&f, {1100, 760});
}

void qex(Figure& figure, QStringList& mancati) {
    qex::window::MDIFormMain f(std::make_unique<UnattendedMdiServices>());
    f.resize(1100, 760);
    f.show();
    // The worked example of the manual: adjacent rooms, single numbers.
    auto* w = f.ApriNuovoCalcolo(0, false);
    if (!w) {
        mancati << QStringLiteral("Qex: no calculation window");
        return;
    }
    w->TextRw->setText(QStringLiteral("50"));
    w->TextTdr1->setText(QStringLiteral("0.5"));
    w->TextRumoreFondo1->setText(QStringLiteral("30"));
    w->TextLpA->setText(QStringLiteral("90"));
    f.EseguiCalcolo();
    if (w->TextRisultato->text().isEmpty())
        mancati << QStringLiteral("Qex: the example gave no result");
    if (auto* sub = f.findChild<QMdiArea*>() ? f.findChild<QMdiArea*>()->activeSubWindow() : nullptr)
        sub->showMaximized();
    figure[QStringLiteral("qex_locali_adiacenti.png")] = snapshot(&f, {1100, 760});
}

void ondaret(Figure& figure, QStringList& mancati) {
    ondaret::window::Form1 f;
    f.Form_Load();
    // A record of a calculated collection the suite ships (windows computed by the suite's
    // models, with their bands), with its spectrum and rating.
    auto* albero = f.controllo<QTreeWidget>(QStringLiteral("TreeView1"));
    auto* elenco = f.controllo<QListWidget>(QStringLiteral("List1"));
    QTreeWidgetItem* calcolate = nullptr;
    for (const QString& nome : {QStringLiteral("Vetrate calcolate"), QStringLiteral("ZUMAROpro - ")})
        for (QTreeWidgetItemIterator it(albero); *it && !calcolate; ++it)
            if ((*it)->childCount() == 0 && (*it)->text(0).contains(nome))
                calcolate = *it;
    if (calcolate) {
        albero->setCurrentItem(calcolate);
        f.TreeView1_NodeClick(calcolate);
    }
    if (elenco->count() == 0) {
        mancati << QStringLiteral("Ondaret: no calculated collection with records");
    } else {
        elenco->setCurrentRow(0);
        f.List1_Click();
    }
    figure[QStringLiteral("ondaret_avvio.png")] = snapshot(&f, {1000, 700});
}

void wob(Figure& figure, QStringList& mancati) {
    wob::Form1 f;
    f.Toolbar1_ButtonClick(1); // airborne sound insulation, the first measurement type
    auto casella = [&f](std::string_view nome, int indice = -1) {
        return f.controllo<QLineEdit>(ui::nomeControllo(nome, indice));
    };
    // A measured case: 95 dB in the source room, the receiving room's level rising in
    // insulation from 35 dB at 50 Hz by 1.3 dB a band, 0.8 s of reverberation, a 10 m²
    // partition between rooms of 50 m³, background noise left out.
    for (int b = 0; b < 21; ++b) {
        casella("Text3", b)->setText(QStringLiteral("95"));
        casella("Text1", b)->setText(QString::number(95 - (35 + 1.3 * b), 'f', 1));
        casella("Text5", b)->setText(QStringLiteral("0.8"));
    }
    casella("Text7")->setText(QStringLiteral("10"));
    casella("Text8")->setText(QStringLiteral("50"));
    f.controllo<QCheckBox>(QStringLiteral("CheckRumoreFondo"))->setChecked(true);
    f.Toolbar1_ButtonClick(5);
    if (f.controllo<QLabel>(QStringLiteral("Label12"))->text().isEmpty())
        mancati << QStringLiteral("Wob: the example measurement gave no rating");
    figure[QStringLiteral("wob_avvio.png")] = snapshot(&f, f.sizeHint().expandedTo({900, 650}));
}

void dimensioni(Figure& figure, const Folders& c) {
    dimensioni::Dimensioni2 f(c.programma);
    figure[QStringLiteral("dimensioni_avvio.png")] = snapshot(&f, f.size());
}

void listMenus(QWidget* finestra, const QString& programma, QStringList& righe) {
    for (auto* barra : finestra->findChildren<QMenuBar*>()) {
        std::function<void(QMenu*, const QString&)> giro = [&](QMenu* m, const QString& via) {
            for (QAction* a : m->actions()) {
                if (a->isSeparator())
                    continue;
                const QString nome = via + QStringLiteral(" > ") + a->text();
                righe << nome;
                if (a->menu())
                    giro(a->menu(), nome);
            }
        };
        for (QAction* a : barra->actions())
            if (a->menu())
                giro(a->menu(), programma + QStringLiteral(": ") + a->text());
    }
}

} // namespace

Figure photographWindows(const Folders& cartelle, QStringList& problemi, QStringList& mancati) {
    Figure figure;
    WindowScene scena(cartelle);
    problemi << scena.errori;
    // Every box a window raises is noted and answered with its first button.
    ui::ScopedMsgResponder risposte([&problemi](const ui::MsgRequest& r) {
        problemi << QStringLiteral("message box: ") + r.text;
        return ui::defaultResult(r.buttons);
    });
    vorn(figure, mancati);
    pirn(figure);
    qex(figure, mancati);
    ondaret(figure, mancati);
    wob(figure, mancati);
    dimensioni(figure, cartelle);
    return figure;
}

QStringList listWindowMenus(const Folders& cartelle) {
    QStringList righe;
    WindowScene scena(cartelle);
    ui::ScopedMsgResponder risposte([](const ui::MsgRequest& r) { return ui::defaultResult(r.buttons); });
    {
        vorn::window::Form1 f(std::make_unique<UnattendedServices>());
        f.Form_Load();
        listMenus(&f, QStringLiteral("Vorn"), righe);
    }
    {
        pirn::window::TORBIN f;
        f.Form_Load();
        listMenus(&f, QStringLiteral("Pirn"), righe);
    }
    {
        qex::window::MDIFormMain f;
        listMenus(&f, QStringLiteral("Qex"), righe);
    }
    {
        ondaret::window::Form1 f;
        f.Form_Load();
        listMenus(&f, QStringLiteral("Ondaret"), righe);
    }
    {
        wob::Form1 f;
        listMenus(&f, QStringLiteral("Wob"), righe);
    }
    return righe;
}

} // namespace manuale
