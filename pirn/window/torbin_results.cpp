// TORBIN: new calculation, result display, path list and invalidation.

#include "pirn/window/torbin.h"
#include "righe/pirn.h"

#include "common/pictures.h"
#include "pirn/print/stampa.h"
#include "pirn/window/form3.h"
#include "pirn/window/stato_finestra.h"
#include "pirn/window/tabella_lavoro.h"
#include "platform/dao/dao.h"
#include "platform/ui/canvas.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/numbers.h"
#include "platform/ui/twips.h"

#include <QAction>

#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QTreeWidget>
#include <algorithm>

namespace pirn::window {

// The mode is read before the state is reset, so the table, grid and controls are set up for the
// mode chosen at the call. Disegno comes last because nuovoCalcoloFinestra changes the width of
// Disegno1.
void TORBIN::NuovoCalcolo() {
    const engine::Modo modo = st.ModoCalcolo;
    NuovoCalcoloStato(st, Messaggi);
    nuovaGriglia(modo);
    nuovoCalcoloFinestra(modo);
    Disegno(0, 0);
}

// The same reset with the grid and the drawing left out. The deferred start-up uses it and runs
// nuovaGriglia and Disegno once the window has been painted.
void TORBIN::nuovoCalcoloSenzaGriglia() {
    const engine::Modo modo = st.ModoCalcolo;
    NuovoCalcoloStato(st, Messaggi);
    nuovoCalcoloFinestra(modo);
}

// Empties the working table of this mode first, then reloads the grid. A database error is
// reported and goes no further, so the caller's reset still runs to its end.
void TORBIN::nuovaGriglia(engine::Modo modo) {
    try {
        AzzeraTabellaLavoro(percorsoRisultati, modo);
    } catch (const dao::DaoError& e) {
        // The grid stays empty; the calculation works without it.
        ui::msgCritical(e.text(), this);
    }
    AggiornaGriglia();
    adattaColonne(modo, Grid1->viewport()->width());
}

void TORBIN::adattaColonne(engine::Modo modo, int pixel) {
    // Each column's head gives the width it needs, measured from the grid as it now stands, so
    // AggiornaGriglia has to run first.
    QVector<int> teste;
    for (int c = 0; c < Grid1->columnCount(); ++c)
        teste << Grid1->horizontalHeader()->sectionSizeHint(c);
    const QVector<int> larghezze = ColonneConTesteIntere(LarghezzeColonnePixel(modo, pixel), teste);
    // Both bounds are needed: the width list and the grid need not have the same number of
    // columns.
    for (int c = 0; c < larghezze.size() && c < Grid1->columnCount(); ++c)
        Grid1->setColumnWidth(c, larghezze[c]);
}

void TORBIN::nuovoCalcoloFinestra(engine::Modo modo) {
    const bool fac = modo == engine::Modo::Facciata;
    const bool cal = modo == engine::Modo::Calpestio;
    // Widths in twips, 1440 to the inch: at 96 dpi the facade plan takes 4500 / 15 = 300 pixels
    // and the other modes 3825 / 15 = 255. The caption gets the same width as its view.
    const int pianta = fac ? 4500 : 3825;
    viste.Disegno1->resize(ui::twipsToPixels(pianta), viste.Disegno1->height());
    viste.Label7->resize(ui::twipsToPixels(pianta), viste.Label7->height());
    risultato.Label1->clear();
    risultato.ImageRisultato->setText(fac   ? QStringLiteral("D2m,nT,w")
                                      : cal ? QStringLiteral("L'n,w")
                                            : QStringLiteral("R'w"));
    risultato.Label2->setText(Messaggi(fac ? 284 : cal ? 285 : 283));

    risultato.Picture1->cls();
    risultato.Label10[3]->setText(QStringLiteral("max"));
    risultato.Label10[4]->setText(QStringLiteral("min"));
    toolbar->button(BtnRisultati)->setEnabled(false);
    risultato.LabelVerificato->hide();
    // Cleared together with the label, so that a change of category in the project properties does
    // not bring back a verdict without a result.
    verdettoMostrato_ = false;
    const Requisito req = RequisitoCategoriaA(modo);
    risultato.LabelValoreRichiestoNorma->setText(req.testo);
    risultato.LabelCategoria->setText(Messaggi(riga::kCategoria) + QStringLiteral(" A: ") +
                                      Messaggi(riga::kEdificiAdibitiResidenzaAssimilabili));

    risultato.ListView1->clear();
    // clear() removes the rows but keeps the header, so the columns are dropped separately.
    risultato.ListView1->setColumnCount(0);
    if (form3)
        form3->close();
    if (form4)
        form4->close();
    mostraFormaFacciata(QStringLiteral("Forma facciata/Facciata piatta.jpg"));
    menu.at(QStringLiteral("Salva"))->setEnabled(true);
    abilitaEsportazioni(false);
    // Without the message table there are no rows to build the title from, so a fixed text is
    // used.
    setWindowTitle(messaggiCaricati
                       ? Messaggi(riga::kZUMAROproCalcoloPrevisionaleEdifici) + Messaggi(riga::kNuovo2)
                       : QStringLiteral("ZUMAROpro - Calcolo previsionale edifici - Nuovo"));
}

// Withdraws a result without starting a new project: unlike nuovoCalcoloFinestra it leaves the
// title, the category, the requirement and the facade shape on screen.
void TORBIN::AzzeraRisultati() {
    risultato.Label1->clear();
    AzzeraRisultatiStato(st);
    risultato.Picture1->cls();
    risultato.Label10[3]->setText(QStringLiteral("max"));
    risultato.Label10[4]->setText(QStringLiteral("min"));
    toolbar->button(BtnRisultati)->setEnabled(false);
    menu.at(QStringLiteral("Visualizza_risultati"))->setEnabled(false);
    risultato.LabelVerificato->hide();
    verdettoMostrato_ = false;
    abilitaEsportazioni(false);
    risultato.ListView1->clear();
    risultato.ListView1->setColumnCount(0);
}

// Rebuilds the list from the current state. The widths and alignments are indexed by column, so
// CompilaListaPercorsi must give one of each per heading, and no row may be longer than the
// alignments.
void TORBIN::MostraListaPercorsi() {
    const ListaPercorsi l = CompilaListaPercorsi(st, Messaggi);
    QTreeWidget* lv = risultato.ListView1;
    lv->clear();
    lv->setColumnCount(static_cast<int>(l.intestazioni.size()));
    lv->setHeaderLabels(l.intestazioni);
    for (int c = 0; c < l.intestazioni.size(); ++c) {
        // At least as wide as its head ("10 lg(S/l0 lf) [dB]" was cut); the list scrolls.
        lv->setColumnWidth(c, std::max(ui::twipsToPixels(l.larghezze[c]), lv->header()->sectionSizeHint(c)));
        lv->headerItem()->setTextAlignment(c, l.centrate[c] ? Qt::AlignCenter : Qt::AlignLeft);
    }
    for (const QStringList& riga : l.righe) {
        // Constructed with the tree as parent, the item adds itself as the last row and belongs to
        // the tree, which deletes it on the next clear().
        auto* item = new QTreeWidgetItem(lv, riga);
        for (int c = 0; c < riga.size(); ++c)
            item->setTextAlignment(c, l.centrate[c] ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter));
    }
}

// Applies the outcome of a calculation to the window, each flag on its own. A label kind other
// than Vuota or Valore leaves the text of Label1 as it was.
void TORBIN::mostraEsito(const engine::EsitoCalcolo& esito) {
    using E = engine::EsitoCalcolo::Etichetta;
    if (esito.etichetta == E::Vuota)
        risultato.Label1->clear();
    else if (esito.etichetta == E::Valore)
        risultato.Label1->setText(ui::formatValue(esito.valore, 0, LinguaNumeri(Messaggi)) +
                                  QStringLiteral(" dB"));
    // Clearing precedes drawing; the other way round, an outcome that asks for both would end with
    // an empty graph.
    if (esito.pulisciGrafico)
        risultato.Picture1->cls();
    // A count above one still gives a single drawing, since each would show the same state.
    if (esito.disegniGrafico > 0)
        DisegnaGrafico();
    if (esito.abilitaSalva)
        menu.at(QStringLiteral("Salva"))->setEnabled(true);
    if (esito.compilaListaPercorsi)
        MostraListaPercorsi();
    // Uses the same list as the paths, so it replaces them if both are asked for.
    if (esito.rigaCalpestio) {
        QTreeWidget* lv = risultato.ListView1;
        lv->clear();
        lv->setColumnCount(3);
        lv->setHeaderLabels(
            {QStringLiteral("Ln,w,eq [dB]"), QString::fromUtf8("ΔLw [dB]"), QStringLiteral("K [dB]")});
        // A third of the list less a small margin; a very narrow list would give a negative width,
        // which is raised to 0.
        const int larghezza = std::max(0, lv->width() / 3 - ui::twipsToPixels(25));
        for (int c = 0; c < 3; ++c) {
            lv->setColumnWidth(c, larghezza);
            if (c > 0)
                lv->headerItem()->setTextAlignment(c, Qt::AlignCenter);
        }
        // The sheet's terms, as the reports print them.
        const engine::SchedaRisultati k = engine::SchedaDi(st, engine::Metodo::IndiceUnico);
        const runtime::NumberLanguage lingua = LinguaNumeri(Messaggi);
        auto t = [lingua](const engine::Numero& n) {
            return QString::fromStdString(engine::TestoNumero(n, lingua));
        };
        // Without impact terms the row is still added, filled from default values.
        const engine::TerminiCalpestio c = k.calpestio.value_or(engine::TerminiCalpestio{});
        // The order of the terms must follow the three headings set above.
        auto* item = new QTreeWidgetItem(lv, QStringList{t(c.lnweq), t(c.deltaLw), t(c.correzioneK)});
        item->setTextAlignment(1, Qt::AlignCenter);
        item->setTextAlignment(2, Qt::AlignCenter);
    }
}

} // namespace pirn::window
