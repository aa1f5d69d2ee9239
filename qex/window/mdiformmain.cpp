/*
 * Builds the main frame, its menus and toolbar, and routes their commands to the calculation
 * window that is current in the MDI area. The constructor sets up the controls with built-in
 * Italian captions, then loads the message table over them and reads the source library or
 * postpones it. Project files are read and parsed completely before a window is created for them,
 * and saving works on the current window, so a caller that wants another one saved must activate
 * it first. The sign and size of a window's Tag carry its calculation type and decide which
 * commands it gets. Closing passes through an event filter that can refuse it.
 */
#include "qex/window/mdiformmain.h"
#include "qex/window/righe_finestre.h"
#include "righe/qex.h"

#include "common/about_zumaro.h"
#include "common/moduletoolbarcolor.h"
#include "common/pictures.h"
#include "common/zumarocommonmodule.h"
#include "platform/runtime/text.h"
#include "platform/ui/inputs.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/mnemonics.h"
#include "platform/ui/prima_pittura.h"
#include "platform/ui/toolbar.h"
#include "qex/core/filerisultaticalcolo.h"
#include "qex/core/module7.h"
#include "qex/core/modulesort.h"
#include "qex/window/dialoghi.h"
#include "qex/window/formcalcolo.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMimeData>
#include <QScrollBar>
#include <QStyle>
#include <QToolBar>
#include <QUrl>

#include <exception>
#include <utility>

namespace qex::window {

namespace {

// A reader's reason in the window's language: its message row with its values
// (a long line shortened), or the reader's own words where the row is missing.
// The reader's reason: its row with the values in turn, then the range of a
// quantity out of range in the window's words.
QString Motivo(const QString& riga, const std::string& descrizione, const std::vector<std::string>& valori,
               std::optional<runtime::Quantity> grandezza = {}) {
    // Without a row there are no markers to fill, so the values and the range are left out and the
    // reader's description stands alone.
    if (riga.isEmpty())
        return QString::fromStdString(descrizione);
    QStringList v;
    for (const std::string& x : valori) {
        QString t = QString::fromStdString(x);
        // A value of up to 60 characters passes whole; one of 75 is cut to 57 plus three dots,
        // which makes 60 again.
        if (t.size() > 60)
            t = t.left(57) + QStringLiteral("...");
        v << t;
    }
    QString testo = riga;
    // QString::arg fills the lowest numbered marker still in the text, so the order of the values
    // must match the numbering in the row.
    for (const QString& x : v)
        testo = testo.arg(x);
    // The range comes last and therefore takes the marker left after the values: with two values
    // in the row it is %3.
    if (grandezza)
        testo = testo.arg(ui::rangeText(ui::rangeOf(*grandezza)));
    return testo;
}
// The separators come from the default QLocale at the moment of the call; ApriProgetto hands them
// to the project reader for the numbers in the file.
runtime::NumberLocale localeUtente() {
    const QLocale l;
    return {l.decimalPoint().toStdString(), l.groupSeparator().toStdString()};
}

// Every calculation window, new, opened or saved, is captioned the same way.
QString didascaliaCalcolo(const QString& nome) {
    return QStringLiteral("ZUMAROpro - ") + nome;
}
} // namespace

MDIFormMain::MDIFormMain(std::unique_ptr<MdiServices> services, QWidget* parent, Sorgenti sorgenti)
    : QMainWindow(parent), sorgenti_(sorgenti),
      services_(services ? std::move(services) : std::make_unique<DesktopMdiServices>()) {
    // The captions given from here on are what the user sees if the message table cannot be loaded
    // or lacks a row, since InitMess replaces a text only with a non-empty one.
    setObjectName(QStringLiteral("MDIFormMain"));
    setWindowTitle(QStringLiteral("ZUMAROpro - Calcolo attenuazione spettri"));
    setAcceptDrops(true);
    Area = new QMdiArea(this);
    // A calculation window larger than the frame is reached by scrolling.
    Area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(Area);
    connect(Area, &QMdiArea::subWindowActivated, this, [this] { AggiornaComandi(); });

    mnuFile = menuBar()->addMenu(QStringLiteral("File"));
    mnuFileNuovo = mnuFile->addAction(QStringLiteral("Nuovo"), this, [this] { ApriSceltaCalcolo(); });
    mnuFileApri = mnuFile->addAction(QStringLiteral("Apri"), this, [this] { ApriFileProgetto(); });
    mnuFleSalva =
        mnuFile->addAction(QStringLiteral("Salva progetto"), this, [this] { (void)SalvaProgettoCorrente(); });
    mnuFile->addSeparator();
    mnuFileInfoProgetto =
        mnuFile->addAction(QStringLiteral("Informazioni sul progetto"), this, [this] { ApriInfoProgetto(); });
    mnuFile->addSeparator();
    mnuFileWord =
        mnuFile->addAction(QStringLiteral("Esporta in Word"), this, [this] { EsportaWordFormCorrente(); });
    mnuFile->addSeparator();
    mnuFileImportaRisultato = mnuFile->addAction(QStringLiteral("Importa risultati di calcolo"), this,
                                                 [this] { ApriFileRisultati(); });
    mnuFile->addSeparator();
    mnuFileEsci = mnuFile->addAction(QStringLiteral("Esci"), this, [this] { mnuFileEsci_Click(); });
    mnuHelp = menuBar()->addMenu(QStringLiteral("Help"));
    mnuHelpTutorial = mnuHelp->addAction(QStringLiteral("Tutorial"), this, [this] {
        // The manual of the language the windows speak.
        const QString manuale = ZumaroCommonModule::PercorsoManuale(ZumaroCommonModule::Manuale::PirnQex);
        // A missing manual and a failed launch end in the same message, which shows the path that
        // was tried; openUrl is not called when the file is not there.
        if (!QFileInfo::exists(manuale) || !QDesktopServices::openUrl(QUrl::fromLocalFile(manuale)))
            ui::msgBox(Messaggi(riga::kManualeNonAperto) + u'\n' + QDir::toNativeSeparators(manuale),
                       ui::MsgButtons::OkOnly, ui::MsgIcon::Information, ui::kProductTitle, this);
    });
    mnuHelpAbout = mnuHelp->addAction(QStringLiteral("Informazioni su ZUMAROpro..."), this, [this] {
        About_ZUMARO::Mostra(
            About_ZUMARO::Programma::Qex, [this](int n) { return Messaggi(n); }, this);
    });
    mnuFileInfoProgetto->setEnabled(false);
    mnuFileWord->setEnabled(false);
    mnuFileImportaRisultato->setEnabled(false);
    mnuFileApri->setShortcut(QKeySequence::Open);
    mnuFleSalva->setShortcut(QKeySequence::Save);
    mnuHelpTutorial->setShortcut(QKeySequence::HelpContents);
    ui::keepMnemonics(menuBar());

    auto* bar = addToolBar(QStringLiteral("ToolbarMain"));
    bar->setObjectName(QStringLiteral("ToolbarMain"));
    ToolbarMain = std::make_unique<ui::ToolbarButtons>(bar);
    auto* s = style();
    // Buttons are addressed by place, counted from 1 with the separators included: Nuovo 1, Apri
    // 2, Salva 3, Info 4, separator 5, Word 6, separator 7, Database 8, Sorgente 9, separator 10,
    // Calcolo 11. Inserting or moving an entry shifts the numbers used in InitMess,
    // ToolbarMain_ButtonClick and wherever button(n) is called.
    ToolbarMain->add(QStringLiteral("Nuovo"), s->standardIcon(QStyle::SP_FileIcon),
                     QStringLiteral("Nuovo calcolo"));
    ToolbarMain->add(QStringLiteral("Apri"), s->standardIcon(QStyle::SP_DialogOpenButton),
                     QStringLiteral("Apri calcolo"));
    ToolbarMain->add(QStringLiteral("Salva"), s->standardIcon(QStyle::SP_DialogSaveButton),
                     QStringLiteral("Salva calcolo"));
    ToolbarMain->add(QStringLiteral("Info"), s->standardIcon(QStyle::SP_FileDialogInfoView),
                     QStringLiteral("Informazioni progetto"));
    ToolbarMain->addSeparator();
    ToolbarMain->add(QStringLiteral("Word"), s->standardIcon(QStyle::SP_FileDialogDetailedView),
                     QStringLiteral("Esporta relazione di calcolo in formato Microsoft Word"));
    ToolbarMain->addSeparator();
    ToolbarMain->add(QStringLiteral("Database"), s->standardIcon(QStyle::SP_DriveHDIcon),
                     QStringLiteral("Gestione database sorgenti"));
    ToolbarMain->add(QStringLiteral("Sorgente"), s->standardIcon(QStyle::SP_MediaVolume),
                     QStringLiteral("Inserisci sorgente sonora"));
    ToolbarMain->addSeparator();
    ToolbarMain->add(QStringLiteral("Calcolo"), s->standardIcon(QStyle::SP_MediaPlay),
                     QStringLiteral("Esegui calcolo"));
    ToolbarMain->onButtonClick([this](int i) { ToolbarMain_ButtonClick(i); });
    // Info, Word, Sorgente and Calcolo need a calculation window, and none is open yet.
    for (int i : {4, 6, 9, 11})
        ToolbarMain->button(i)->setEnabled(false);

    // Must stay last: InitMess writes into the menus, actions and toolbar buttons created above.
    MDIForm_Load();
}

MDIFormMain::~MDIFormMain() {
    // The children die after this body: their signals must not reach a frame half gone.
    // A window closed but not yet deleted is no longer in the area's list: every
    // child is looked at.
    disconnect(Area, nullptr, this, nullptr);
    // findChildren descends through all levels, so it reaches the calculation windows inside their
    // subwindows too. Their destroyed handler uses ToolbarMain, a member that is already gone when
    // the base class deletes the area.
    for (QObject* figlio : Area->findChildren<QObject*>()) {
        figlio->removeEventFilter(this);
        disconnect(figlio, nullptr, this, nullptr);
    }
}

// Either early return leaves the built-in captions in place and the source library unread, with
// sorgentiInAttesa_ still false, so AvviaDopoLaPittura does not read it later either.
void MDIFormMain::MDIForm_Load() {
    const QString percorso = ZumaroCommonModule::PercorsoDatabases() + QStringLiteral("/InterfMess_QEX.db");
    if (!ZumaroCommonModule::EsisteFile(percorso)) {
        // This text is compiled in because the table that would supply a translated one is the
        // very file that is missing.
        ui::msgCritical(QString::fromLatin1(dao::kMissingMessagesText), this);
        return;
    }
    auto tabella = dao::loadMessages(percorso, QStringLiteral("QEX"), ZumaroCommonModule::LeggiLingua());
    if (!tabella) {
        ui::msgCritical(tabella.error().text, this);
        return;
    }
    messaggi_ = *tabella;
    InitMess();

    ModuleToolbarColor::SetToolbarColor(
        ToolbarMain->bar(),
        ModuleToolbarColor::PennelloDaImmagine(
            ZumaroCommonModule::CaricaImmagine(QStringLiteral("icone/Sfondo_toolbar.bmp"))),
        1);

    // Postponing only raises a flag; the reading itself then depends on a later call to
    // AvviaDopoLaPittura.
    if (sorgenti_ == Sorgenti::DopoLaPittura)
        sorgentiInAttesa_ = true;
    else
        ApriDatabaseSorgenti();
}

void MDIFormMain::InitMess() {
    auto poni = [this](QAction* a, int n) {
        if (!Messaggi(n).isEmpty())
            a->setText(Messaggi(n));
    };
    if (!Messaggi(riga::kCalcoloAttenuazioneSpettri).isEmpty())
        setWindowTitle(QStringLiteral("ZUMAROpro - ") + Messaggi(riga::kCalcoloAttenuazioneSpettri));
    if (!Messaggi(riga::kFile).isEmpty())
        mnuFile->setTitle(Messaggi(riga::kFile));
    poni(mnuFileNuovo, riga::kNuovo);
    poni(mnuFileApri, riga::kApri);
    poni(mnuFleSalva, riga::kSalvaProgetto);
    poni(mnuFileInfoProgetto, riga::kInformazioniProgetto);
    poni(mnuFileWord, riga::kEsportaWord);
    poni(mnuFileImportaRisultato, riga::kImportaRisultatiCalcolo);
    poni(mnuFileEsci, riga::kEsci);
    if (!Messaggi(riga::kHelp).isEmpty())
        mnuHelp->setTitle(Messaggi(riga::kHelp));
    poni(mnuHelpTutorial, riga::kTutorial);
    poni(mnuHelpAbout, riga::kInformazioniZUMAROpro);
    // Toolbar buttons by their place, each with its tip's row.
    const std::array<std::pair<int, int>, 7> tips{{{1, riga::kNuovoCalcolo},
                                                   {2, riga::kApriCalcolo},
                                                   {3, riga::kSalvaCalcolo},
                                                   {6, riga::kEsportaRelazioneCalcoloFormato},
                                                   {8, riga::kGestioneDatabaseSorgenti},
                                                   {9, riga::kInserisciSorgenteSonora},
                                                   {11, riga::kEseguiCalcolo}}};
    for (auto [b, n] : tips)
        if (!Messaggi(n).isEmpty())
            ToolbarMain->button(b)->setToolTip(Messaggi(n));
    // The tip is derived from the menu entry's caption, so this line has to follow the poni call
    // that translates mnuFileInfoProgetto.
    ToolbarMain->button(4)->setToolTip(ui::plainCaption(mnuFileInfoProgetto->text()));
}

void MDIFormMain::ToolbarMain_ButtonClick(int index) {
    // The cases are the button places with separators counted, which is why 5, 7 and 10 do not
    // appear.
    switch (index) {
    case 1:
        ApriSceltaCalcolo();
        break;
    case 2:
        ApriFileProgetto();
        break;
    case 3:
        (void)SalvaProgettoCorrente();
        break;
    case 4:
        ApriInfoProgetto();
        break;
    case 6:
        EsportaWordFormCorrente();
        break;
    case 8:
        ApriGestioneSorgenti();
        break;
    case 9:
        ApriSceltaSorgente();
        break;
    case 11:
        EseguiCalcolo();
        break;
    default:
        break;
    }
}

namespace {

// A subwindow being destroyed is still listed by the area while its calculation window goes:
// it is no longer a subwindow, and its widget is not asked for.
bool sottofinestraViva(QMdiSubWindow* sub) {
    // The cast asks the object's metaobject at run time. Once the QMdiSubWindow destructor has
    // finished, the object answers as one of its base classes, the cast gives null, and the
    // callers skip sub->widget().
    return qobject_cast<QMdiSubWindow*>(static_cast<QObject*>(sub)) != nullptr;
}

} // namespace

FormCalcolo* MDIFormMain::FinestraAttiva() const {
    // currentSubWindow still names a window while another application has the focus, where
    // activeSubWindow would give null.
    auto* sub = Area->currentSubWindow();
    return sub && sottofinestraViva(sub) ? dynamic_cast<FormCalcolo*>(sub->widget()) : nullptr;
}

QList<FormCalcolo*> MDIFormMain::Finestre() const {
    QList<FormCalcolo*> out;
    for (auto* sub : Area->subWindowList())
        if (sottofinestraViva(sub))
            if (auto* f = dynamic_cast<FormCalcolo*>(sub->widget()))
                out << f;
    return out;
}

// Runs when the area reports a change of active subwindow. With no calculation window current it
// changes nothing; switching the commands off after the last window is the job of the destroyed
// handler set in ApriNuovoCalcolo.
void MDIFormMain::AggiornaComandi() {
    if (auto* f = FinestraAttiva()) {
        const int t = f->Tag.toInt();
        ToolbarMain->button(4)->setEnabled(true);
        ToolbarMain->button(11)->setEnabled(true);
        // A negative tag marks a calculation on sound power: "-2" gives t = -2 and the source
        // button goes off, while "2" leaves it on. Type 4 has it off with either sign.
        ToolbarMain->button(9)->setEnabled(t == 0 || t == 1 || t == 2 || t == 3);
        ToolbarMain->button(6)->setEnabled(f->B_CALCOLO_VALIDO);
        mnuFileInfoProgetto->setEnabled(true);
        f->Form_Activate();
    }
}

void MDIFormMain::ApriSceltaCalcolo() {
    FormSceltaCalcolo dialogo([this](int n) { return Messaggi(n); }, this);
    (void)Modale(dialogo);
    // A choice of 255 means no type was chosen: the last PotenzaSorgente is kept, and
    // ApriNuovoCalcolo turns the value away because it is above 4.
    Input_Tipocalcolo = dialogo.scelta;
    if (dialogo.scelta != 255)
        Input_PotenzaSorgente = dialogo.potenza;
    (void)ApriNuovoCalcolo(Input_Tipocalcolo, Input_PotenzaSorgente);
}

// Returns null for a type outside 0 to 4 before touching any command. Otherwise the window belongs
// to its subwindow, which deletes it on closing, so callers must not delete the pointer or keep it
// past that point.
FormCalcolo* MDIFormMain::ApriNuovoCalcolo(int TipoCalcolo, bool PotenzaSorgente) {
    if (TipoCalcolo < 0 || TipoCalcolo > 4)
        return nullptr;
    ToolbarMain->button(11)->setEnabled(true);
    ToolbarMain->button(4)->setEnabled(true);
    mnuFileImportaRisultato->setEnabled(true);
    auto* f = new FormCalcolo(TipoCalcolo, *this);
    FormNuovoCalcolo = f;
    auto* sub = Area->addSubWindow(f);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    // The filter lets eventFilter see the subwindow's Close event first and ask about unsaved
    // changes.
    sub->installEventFilter(this);
    f->show();
    // The position is corrected after show, when the area has placed the subwindow and given it
    // its size.
    DentroArea(sub);
    Area->setActiveSubWindow(sub);
    if (TipoCalcolo >= 2) {
        f->VisualizzaDatiSorgente(PotenzaSorgente);
        // The sign stores the kind of source together with the type: type 3 on sound power becomes
        // "-3", on a level "3". ApriProgetto undoes this when it reads a tag from a file.
        f->Tag = QString::number(PotenzaSorgente ? -TipoCalcolo : TipoCalcolo);
        if (TipoCalcolo == 2)
            f->LabelSorgenteLwLp->setText(PotenzaSorgente ? QStringLiteral("Lw [dB(A)]")
                                                          : QStringLiteral("L1,2m [dB(A)]"));
        // The source's position boxes, shown for the sound power, make the page taller.
        sub->adjustSize();
        DentroArea(sub);
    }
    // The activation above can run AggiornaComandi before the tag is set, so the source button is
    // settled again here from the arguments. Types 0 and 1 give true, type 2 or 3 gives true
    // unless on sound power, and type 4 gives false.
    const bool sorgente = TipoCalcolo <= 1 || (TipoCalcolo <= 3 && !PotenzaSorgente);
    ToolbarMain->button(9)->setEnabled(sorgente);
    f->NomeProgetto =
        (Messaggi(riga::kProgetto).isEmpty() ? QStringLiteral("Progetto") : Messaggi(riga::kProgetto)) +
        QLatin1Char(' ') + QString::number(ContatoreProgetti);
    f->setWindowTitle(didascaliaCalcolo(f->NomeProgetto));
    ++ContatoreProgetti;
    // When this fires, the calculation window is already reduced to a QObject, so the handler
    // captures the frame and not f. The dying subwindow may still be listed, hence the limit of 1
    // and not 0; Finestre() then tells whether that one entry is a living calculation window, in
    // which case the commands stay on.
    connect(f, &QObject::destroyed, this, [this] {
        if (Area->subWindowList().size() <= 1 && Finestre().isEmpty()) {
            DisabilitaCalcoli();
            ToolbarMain->button(6)->setEnabled(false);
            mnuFileWord->setEnabled(false);
        }
    });
    return f;
}

void MDIFormMain::DentroArea(QMdiSubWindow* sub) const {
    // Cascaded windows drift right and down: a new one starts where it is seen whole,
    // or at the top left corner when it is larger than the visible area.
    const QSize visibile = Area->viewport()->size();
    QRect g = sub->geometry();
    // QRect::right() is left + width - 1. In a view 1000 wide, a window 600 wide at 500 has its
    // right edge at 1099 and moves to 400; one 1200 wide would get -200, which max turns into 0.
    if (g.right() >= visibile.width())
        g.moveLeft(std::max(0, visibile.width() - g.width()));
    if (g.bottom() >= visibile.height())
        g.moveTop(std::max(0, visibile.height() - g.height()));
    sub->setGeometry(g);
    // The area keeps a window it cannot hold by its right or lower edge: its scroll bars go back
    // until the window's top left corner is in view.
    if (sub->x() < 0)
        Area->horizontalScrollBar()->setValue(Area->horizontalScrollBar()->value() + sub->x());
    if (sub->y() < 0)
        Area->verticalScrollBar()->setValue(Area->verticalScrollBar()->value() + sub->y());
}

// An index outside 0 to 3 is ignored, so the array is not written past its four texts.
void MDIFormMain::Set_InfoProgetto(int Index, const QString& val) {
    if (Index >= 0 && Index <= 3)
        TestiInfoProgetto[static_cast<std::size_t>(Index)] = val;
}

void MDIFormMain::ApriInfoProgetto() {
    auto* f = FinestraAttiva();
    if (!f)
        return;
    B_CambiaInfoProgetto = false;
    // Tags 0 and 1 have a fourth text. The dialog is built with this flag, and both loops below
    // must use the same count as the dialog.
    const bool emittente = f->Tag == QLatin1String("0") || f->Tag == QLatin1String("1");
    FormInfoProgetto dialogo([this](int n) { return Messaggi(n); }, emittente, this);
    for (int i = 0; i < (emittente ? 4 : 3); ++i)
        dialogo.TextInfoProgetto[i]->setText(f->Get_InfoProgetto(i));
    dialogo.setWindowTitle(Messaggi(riga::kInformazioniProgetto) + QStringLiteral(" - ") + f->NomeProgetto);
    (void)Modale(dialogo);
    B_CambiaInfoProgetto = dialogo.confermato;
    if (B_CambiaInfoProgetto)
        for (int i = 0; i < (emittente ? 4 : 3); ++i) {
            // Confirmed texts pass through the frame's own copy and from there into the window.
            // When the dialog is not confirmed, neither is touched.
            Set_InfoProgetto(i, dialogo.TestiSalvati[static_cast<std::size_t>(i)]);
            f->Set_InfoProgetto(i, TestiInfoProgetto[static_cast<std::size_t>(i)]);
        }
}

void MDIFormMain::Esportazione(bool attiva) {
    ToolbarMain->button(6)->setEnabled(attiva);
    mnuFileWord->setEnabled(attiva);
}

// The Word report of the active calculation window (its own in esportaword.cpp).
void MDIFormMain::EsportaWordFormCorrente() {
    auto* f = FinestraAttiva();
    if (!f)
        return;
    // Qt does not support exceptions passing through its event loop, so a failed export is turned
    // into a message here.
    try {
        f->Esporta_Word();
    } catch (const std::exception& e) {
        ui::msgCritical(Messaggi(riga::kErroreDuranteEsportazioneWord) + QStringLiteral("\r\n") +
                            QString::fromUtf8(e.what()),
                        this);
    }
}

void MDIFormMain::EseguiCalcolo() {
    if (auto* f = FinestraAttiva())
        f->EseguiCalcolo();
}

void MDIFormMain::DisabilitaCalcoli() {
    for (int i : {11, 9, 4})
        ToolbarMain->button(i)->setEnabled(false);
    mnuFileImportaRisultato->setEnabled(false);
    mnuFileInfoProgetto->setEnabled(false);
}

// Returns true only when the file has been written. No current window, a cancelled picker and a
// failed write all give false, and ChiudiFinestra then keeps the window open.
bool MDIFormMain::SalvaProgettoCorrente() {
    auto* f = FinestraAttiva();
    if (!f)
        return false;
    QString path =
        services_->saveFile(this, Messaggi(riga::kSalvaProgetto2), f->NomeProgetto,
                            Messaggi(riga::kProgettoCalcoloAttenuazione) + QStringLiteral(" (*.qexf)"));
    if (path.isEmpty())
        return false;
    // The suffix is added when the user typed a bare name: "casa" is saved as "casa.qexf".
    if (!path.endsWith(QLatin1String(".qexf")))
        path += QStringLiteral(".qexf");
    // The old file is replaced only by a complete new one.
    if (!ScriviProgetto(path))
        return false;
    const QString nome = QFileInfo(path).fileName();
    // Five is the length of ".qexf": "casa.qexf" has 9 characters and leaves "casa". The caption
    // is set on the parent, the MDI subwindow around the calculation window.
    if (nome.size() > 5)
        f->parentWidget()->setWindowTitle(didascaliaCalcolo(nome.left(nome.size() - 5)));
    return true;
}

bool MDIFormMain::ScriviProgetto(const QString& path) {
    auto* f = FinestraAttiva();
    if (!f)
        return false;
    // Only a file that was there before can be "unchanged".
    const bool cera = QFileInfo(path).isFile();
    // The window's data are turned into text lines and written in one call; a failure is shown
    // with the writer's own message and leaves B_AGGIORNATO as it was.
    auto scritto = runtime::writeTextLines(path.toStdString(), qex::ScriviProgettoQex(f->DatiProgetto()));
    if (!scritto) {
        ui::msgCritical(
            Messaggi(cera ? riga::kImpossibileSalvareProgettoFile : riga::kImpossibileSalvareProgettoNuovo) +
                QStringLiteral("\r\n") + QString::fromStdString(scritto.error().message),
            this);
        return false;
    }
    // Set after a successful write, so that ChiudiFinestra does not ask about changes already on
    // disk.
    f->B_AGGIORNATO = true;
    return true;
}

void MDIFormMain::ApriFileProgetto() {
    const QString path = services_->openFile(
        this, ui::kProductTitle, Messaggi(riga::kProgettoCalcoloAttenuazione2) + QStringLiteral(" (*.qexf)"));
    if (!path.isEmpty())
        (void)ApriProgetto(path);
}

// The file is read and parsed before any window is made, so an unreadable or damaged project
// leaves the desktop as it was. Null means that nothing was opened.
FormCalcolo* MDIFormMain::ApriProgetto(const QString& FName) {
    auto righe = runtime::readTextLines(FName.toStdString());
    if (!righe) {
        ui::msgCritical(QString::fromStdString(righe.error().message), this);
        return nullptr;
    }
    auto progetto = qex::LeggiProgettoQex(*righe, localeUtente());
    if (!progetto) {
        const auto& e = progetto.error();
        const QString dettaglio = Messaggi(riga::kRiga).arg(e.riga) + QLatin1Char(' ') +
                                  Motivo(Messaggi(e.motivo), e.descrizione, e.valori, e.grandezza);
        // A file of another format and a damaged project get different first lines; both then show
        // the path and the line where reading stopped.
        ui::msgCritical((e.tipo == qex::ErroreProgetto::Tipo::Formato
                             ? Messaggi(riga::kFileNonProgettoValido)
                             : Messaggi(riga::kFileProgettoDanneggiatoNessun)) +
                            QStringLiteral("\r\n") + FName + QStringLiteral("\r\n") + dettaglio,
                        this);
        return nullptr;
    }
    const int tag = progetto->tag;
    // The tag splits back into type and kind of source: -3 opens type 3 on sound power, 3 the same
    // type without it. A size above 4 makes ApriNuovoCalcolo return null.
    auto* f = ApriNuovoCalcolo(tag < 0 ? -tag : tag, tag < 0);
    if (!f)
        return nullptr;
    // conFondo is part of the loop condition, so either all four texts are copied or none.
    for (int i = 0; i < 4 && progetto->conFondo; ++i)
        Set_InfoProgetto(i, QString::fromStdString(progetto->info[static_cast<std::size_t>(i)]));
    f->CaricaProgetto(*progetto);
    // Filling the boxes counts as a change; the window now holds what its file holds.
    f->B_AGGIORNATO = true;
    QString nome = FName;
    // Both kinds of separator are accepted by turning backslashes into slashes first:
    // "C:\lavori\casa.qexf" ends as "casa.qexf", and dropping the last five characters gives
    // "casa".
    nome.replace(QLatin1Char('\\'), QLatin1Char('/'));
    nome = nome.mid(nome.lastIndexOf(QLatin1Char('/')) + 1);
    f->NomeProgetto = nome.left(std::max<qsizetype>(0, nome.size() - 5));
    f->setWindowTitle(didascaliaCalcolo(f->NomeProgetto));
    if (f->parentWidget())
        f->parentWidget()->setWindowTitle(didascaliaCalcolo(f->NomeProgetto));
    return f;
}

void MDIFormMain::MDIForm_OLEDragDrop(const QStringList& files) {
    if (files.isEmpty())
        return;
    if (files.size() == 1) {
        // A single dropped file that is not named like a project is ignored without a message.
        if (Module7::NominaProgetto(files.front().toStdString()))
            (void)ApriProgetto(files.front());
        return;
    }
    // With several files, the folder of the first one stands for all and the others contribute
    // just their names, so the list must come from one folder.
    const QString cartella = QFileInfo(files.front()).absolutePath();
    std::vector<std::string> nomi;
    for (const auto& f : files) {
        const QString nome = QFileInfo(f).fileName();
        if (Module7::NominaProgetto(nome.toStdString()))
            nomi.push_back(nome.toStdString());
    }
    // Sorting comes before opening, so the windows appear in the order of their names and not in
    // that of the drop.
    ModuleSort::NaturalSort(nomi);
    for (const auto& n : nomi)
        (void)ApriProgetto(QDir(cartella).filePath(QString::fromStdString(n)));
}

void MDIFormMain::LeggiRigaComando(const QString& riga) {
    const auto r = Module7::LeggiRigaComando(riga.toStdString());
    // At most one project is opened, and a command line that names none does nothing.
    if (auto p = Module7::ProgettoDaRiga(r))
        (void)ApriProgetto(QString::fromStdString(*p));
}

void MDIFormMain::AvviaDopoLaPittura(const QString& riga) {
    // riga is captured by value because the lambda runs after this call has returned.
    ui::dopoLaPrimaPittura(this, [this, riga] {
        // A start that stopped at the message table reads no library, as at once.
        if (std::exchange(sorgentiInAttesa_, false))
            ApriDatabaseSorgenti();
        LeggiRigaComando(riga);
    });
}

void MDIFormMain::ApriFileRisultati() {
    const QString path = services_->openFile(
        this, ui::kProductTitle, Messaggi(riga::kRisultatiCalcoloDellEdificio) + QStringLiteral(" (*.pqx)"));
    if (!path.isEmpty())
        ApriRisultati(path);
}

void MDIFormMain::ApriRisultati(const QString& FName) {
    // Results go into an existing calculation, so without a current one the file is not even read.
    auto* f = FinestraAttiva();
    if (!f)
        return;
    auto righe = runtime::readTextLines(FName.toStdString());
    if (!righe) {
        ui::msgCritical(QString::fromStdString(righe.error().message), this);
        return;
    }
    auto r = qex::LeggiRisultatiCalcolo(*righe);
    if (!r) {
        const auto& e = r.error();
        // Three failures are told apart: results of an impact calculation, a file that holds no
        // results, and a damaged one. The last also gets its line and reason below.
        const int perche = e.tipo == qex::ErroreRisultati::Tipo::Impatto ? riga::kFileContieneCalcoloCalpestio
                           : e.tipo == qex::ErroreRisultati::Tipo::Tipo
                               ? riga::kFileNonFileRisultati
                               : riga::kFileRisultatiIncompletoDanneggiato;
        QString testo = Messaggi(perche) + QStringLiteral("\r\n") + FName;
        if (e.tipo == qex::ErroreRisultati::Tipo::Danneggiato)
            testo += QStringLiteral("\r\n") + Messaggi(riga::kRiga).arg(e.riga) + QLatin1Char(' ') +
                     Motivo(Messaggi(e.motivo), e.descrizione, e.valori, e.grandezza);
        ui::msgCritical(testo, this);
        return;
    }
    // The signed tag decides whether these results suit the calculation. A message number other
    // than 0 is a refusal and the window stays unchanged; with 0, cosa tells CaricaRisultati what
    // to take.
    const auto consegna = qex::ConsegnaRisultati(*r, f->Tag.toInt());
    if (consegna.messaggio != 0) {
        ui::msgCritical(Messaggi(consegna.messaggio), this);
        return;
    }
    f->CaricaRisultati(*r, consegna.cosa);
}

// Returns true when the window may close: it had no unsaved changes, the user declined to save, or
// the save succeeded.
bool MDIFormMain::ChiudiFinestra(FormCalcolo* f) {
    if (!f->B_AGGIORNATO) {
        const auto risposta =
            ui::msgBox(f->NomeProgetto + QStringLiteral(" - ") + Messaggi(riga::kSalvareModificheProgetto),
                       ui::MsgButtons::YesNoCancel, ui::MsgIcon::Question, ui::kProductTitle, this);
        if (risposta == ui::MsgResult::Cancel)
            return false;
        if (risposta == ui::MsgResult::Yes) {
            // SalvaProgettoCorrente writes whichever window is current, so the one being closed is
            // made current first; otherwise another project could be saved in its place.
            Area->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(f->parentWidget()));
            if (!SalvaProgettoCorrente())
                return false;
        }
    }
    return true;
}

bool MDIFormMain::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Close) {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(watched)) {
            if (auto* f = dynamic_cast<FormCalcolo*>(sub->widget()); f && !ChiudiFinestra(f)) {
                // Returning true keeps the event from the subwindow, and ignore() makes its
                // close() return false, which is the answer closeEvent waits for.
                event->ignore();
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MDIFormMain::closeEvent(QCloseEvent* event) {
    for (auto* sub : Area->subWindowList()) {
        // close() sends each subwindow through eventFilter and its save question. Windows closed
        // before a Cancel stay closed; the loop stops at the first refusal.
        if (!sub->close()) {
            // A window that keeps itself open keeps the program running.
            event->ignore();
            return;
        }
    }
    event->accept();
}

void MDIFormMain::mnuFileEsci_Click() {
    // Cancel in a window's save question stops the exit, as for the close box.
    close();
}

void MDIFormMain::dragEnterEvent(QDragEnterEvent* event) {
    // Qt delivers a drop only after the enter event was accepted. Any URL is let in here, and the
    // selection is left to dropEvent and MDIForm_OLEDragDrop.
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void MDIFormMain::dropEvent(QDropEvent* event) {
    QStringList files;
    // URLs that are not local files are left out; if none remains, the empty list makes
    // MDIForm_OLEDragDrop return at once.
    for (const auto& url : event->mimeData()->urls())
        if (url.isLocalFile())
            files << url.toLocalFile();
    event->acceptProposedAction();
    MDIForm_OLEDragDrop(files);
}

} // namespace qex::window
