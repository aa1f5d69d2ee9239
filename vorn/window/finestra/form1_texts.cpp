// Form1: texts of the configured language from the message table.

#include "righe/vorn.h"
#include "vorn/rules/window_texts.h"
#include "vorn/window/comuni/righe_finestre.h"
#include "vorn/window/finestra/form1.h"

#include "platform/runtime/numbers.h"
#include "platform/ui/mnemonics.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QTabWidget>

namespace vorn::window {

namespace {

// Built-in texts that stand in several places (tabs, labels, check boxes,
// menu entries): each takes its row wherever it stands.
const std::pair<const char*, int> kDesign[] = {{"Parete 1", 476},
                                               {"Parete 2", 477},
                                               {"Intercapedine", 480},
                                               {"Parete base", 483},
                                               {"Componenti", 479},
                                               {"Parete 1 SEA", 489},
                                               {"Parete 2 SEA", 490},
                                               {"Intercapedine SEA", 491},
                                               {"Distanza tra i supporti (cm):", 492},
                                               {"Descrizione", 493},
                                               {"Lato dx", 494},
                                               {"Lato sx", 495},
                                               {"Dati sperimentali", 496},
                                               {"Dati di Rw", 497},
                                               {"Dati di Lnw", 498},
                                               {"Gestione database sperimentale", 499},
                                               {"Parete singola", 500},
                                               {"Parete doppia", 501},
                                               {"Solaio", 478},
                                               {"Facciata", 502},
                                               {"Controsoffitto", 488},
                                               {"Controplaccaggio", 487},
                                               {"Esci", 503},
                                               {"Gestione materiali", 504}};

QString testoFisso(const MessageTable& m, const QString& testo) {
    // A menu entry may already carry its mnemonic's "&".
    const QString nudo = QString(testo).remove(u'&');
    for (const auto& [italiano, riga] : kDesign)
        if (nudo == QString::fromUtf8(italiano) && !m(riga).isEmpty())
            return m(riga);
    return testo;
}

void traduciTestiFissi(const MessageTable& m, QWidget* radice) {
    for (QLabel* l : radice->findChildren<QLabel*>())
        l->setText(testoFisso(m, l->text()));
    for (QAbstractButton* b : radice->findChildren<QAbstractButton*>())
        b->setText(testoFisso(m, b->text()));
    for (QAction* a : radice->findChildren<QAction*>())
        a->setText(testoFisso(m, a->text()));
}

} // namespace

void Form1::InitMess() {
    const MessageTable& m = st.Messaggi;
    auto set = [this](const QString& name, const QString& text) {
        if (auto it = menu.find(name); it != menu.end())
            it->second->setText(text);
    };
    auto plain = [&](const QString& name, int n) { set(name, m(n)); };

    // Table 1: menus.
    plain(QStringLiteral("File"), riga::kFile);
    plain(QStringLiteral("Apri_Progetto"), riga::kApriProgetto);
    plain(QStringLiteral("Salva_Progetto"), riga::kSalvaProgetto);
    plain(QStringLiteral("Salva"), riga::kSalvaCalcolo);
    plain(QStringLiteral("mnuFileEsportaWord"), riga::kEsportaWord);
    plain(QStringLiteral("esp_excel"), riga::kEsportaExcel);
    plain(QStringLiteral("stampa"), riga::kStampa);
    plain(QStringLiteral("Anteprima_stampa"), riga::kAnteprimaStampa);
    plain(QStringLiteral("info_progetto"), riga::kInformazioniProgetto);
    plain(QStringLiteral("esci"), riga::kEsci);
    plain(QStringLiteral("Database"), riga::kDatabase);
    plain(QStringLiteral("DB_risultati"), riga::kRisultatiSalvati);
    plain(QStringLiteral("ges_database"), riga::kDatabase2);
    plain(QStringLiteral("mnuDatabaseVediMateriali"), riga::kVisualizzaListaMateriali);
    plain(QStringLiteral("geometria"), riga::kGeometria);
    plain(QStringLiteral("dim_pareti"), riga::kDimensioniPareti);
    plain(QStringLiteral("calcolo"), riga::kCalcolo);
    // The calculation menu's submenus and items, from their table; the hidden
    // items keep their design caption.
    for (const catalogo::Submenu* sub : catalogo::submenus())
        plain(QString::fromLatin1(sub->name), sub->row);
    for (const auto& r : catalogo::righe())
        if (r.caption.form != catalogo::CaptionForm::Design)
            set(catalogo::nomeMenu(r), r.captionText(m));
    plain(QStringLiteral("esegui_calcolo"), riga::kEseguiCalcolo);
    plain(QStringLiteral("confronta_risultati"), riga::kConfrontaRisultati);
    plain(QStringLiteral("tab_risultati"), riga::kVisualizzaTabellaRisultati);
    plain(QStringLiteral("help"), riga::kHelp);
    plain(QStringLiteral("tutorial"), riga::kTutorial);
    plain(QStringLiteral("Versione"), riga::kInformazioniZUMAROpro);
    plain(QStringLiteral("Contatta_m"), riga::kContatti);

    // Table 2: tooltips, a copy of the caption just given to the menu command.
    const std::array<std::pair<int, const char*>, 11> tips{{{1, "Apri_Progetto"},
                                                            {2, "Salva_Progetto"},
                                                            {3, "Salva"},
                                                            {5, "Anteprima_stampa"},
                                                            {6, "stampa"},
                                                            {9, "esp_excel"},
                                                            {8, "mnuFileEsportaWord"},
                                                            {11, "esegui_calcolo"},
                                                            {12, "tab_risultati"},
                                                            {13, "confronta_risultati"},
                                                            {15, "dim_pareti"}}};
    for (const auto& [button, name] : tips)
        Toolbar1[button]->setToolTip(ui::plainCaption(menu.at(QString::fromLatin1(name))->text()));

    // Chart legend and option.
    risultati_->testi(m);

    // Table 3: "Parete 1" to "Tab 3".
    for (const int g : {documento::kParete1, documento::kParete2, documento::kResilienti})
        pannelloStrati(g).lingua(runtime::numberLanguageOf(m.language().toStdString()));
    for (const int g : {documento::kParete1, documento::kParete2}) {
        pannelloStrati(g).testi(m(riga::kMateriale), m(riga::kNMateriali), m(riga::kTipologiaMateriale),
                                m(riga::kSpessoreMm), m(riga::kNStrati));
        pannelloStrati(g).quandoCostruito([](PannelloStrati& p) { p.listaParole()->clearKeepingText(); });
    }
    intercapedine_->testi(m);
    pannelloStrati(documento::kResilienti)
        .testi(m(riga::kMateriale), m(riga::kNMateriali), m(riga::kTipologiaMateriale), m(riga::kSpessoreMm),
               m(riga::kNStrati));

    // Table 4: "Parete base" and the component pages (table 5 with the component tabs).
    pannelloComponenti_->testi(m, [&m](QWidget* radice) { traduciTestiFissi(m, radice); });

    // Table 6: SEA pages.
    // The damping layers' captions until an element kind names them: the design's sides, as a page
    // made later shows them too.
    const runtime::NumberLanguage lingua = runtime::numberLanguageOf(m.language().toStdString());
    pannelloIntercapedineSEA().lingua(lingua);
    for (int foglia : {1, 2}) {
        pannelloSEA(foglia).lingua(lingua);
        pannelloSEA(foglia).testi(m(riga::kNMateriali), m(riga::kMateriale), m(riga::kSpessoreMm));
        pannelloSEA(foglia).didascalieSmorzanti(testoFisso(m, QStringLiteral("Lato sx")),
                                                testoFisso(m, QStringLiteral("Lato dx")));
    }
    pannelloIntercapedineSEA().testi(m(riga::kStratigrafia), m(riga::kSpessoreMm), m(riga::kMaterialeMassa),
                                     m(riga::kMaterialeSmorzante), m(riga::kMaterialeFibroso));

    // Table 7: drawing title and element frames.
    pannelloDisegno_->testi(m);
    pannelloGeometria_->testi(m);

    pannelloComponenti_->esempioNellaLingua(m);

    setWindowTitle(texts::newProjectCaption(m));
    for (int i = 0; i < SSTab1->count(); ++i)
        SSTab1->setTabText(i, testoFisso(m, SSTab1->tabText(i)));
    traduciTestiFissi(m, this);
    // A toolbar button without its picture shows its tip.
    for (int b = 1; b <= Toolbar1.count(); ++b)
        if (QAction* a = Toolbar1[b]; a && !a->isSeparator()) {
            a->setToolTip(testoFisso(m, a->toolTip()));
            a->setText(a->toolTip().isEmpty() ? testoFisso(m, a->text()) : a->toolTip());
            a->setIconText(a->text());
        }
}

} // namespace vorn::window
