// TORBIN: the element grid bound to the working table, the Delete key and
// the double click that opens the pickers.

#include "pirn/window/torbin.h"
#include "righe/pirn.h"

#include "pirn/geometria/evidenziazione.h"
#include "pirn/window/scelte_griglia.h"
#include "pirn/window/stato_finestra.h"
#include "pirn/window/tabella_lavoro.h"
#include "platform/dao/dao.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/numbers.h"
#include "platform/ui/twips.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QStatusBar>
#include <QTableWidget>

namespace pirn::window {

namespace {

// A null database value gives an empty cell. Doubles and floats go through ui::numberText, as the
// width and height in the facade panel do, and the other types use QVariant's own text.
QString testoCella(const QVariant& v) {
    if (v.isNull())
        return QString();
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return ui::numberText(v.toDouble());
    default:
        return v.toString();
    }
}

} // namespace

// The secondary windows' view of this one: its status bar, grid, results,
// views and window picker.
class TORBIN::Ospite : public WindowHost {
public:
    // Holds a plain reference to the window. The window owns this object through ospite_, so the
    // reference must not be used once the window is gone.
    explicit Ospite(TORBIN& w) : w_(w) {}
    QWidget* owner() override { return &w_; }
    void showStatus(const QString& text) override {
        if (text.isEmpty())
            w_.statusBar()->clearMessage();
        else
            w_.statusBar()->showMessage(text);
    }
    void workingTableChanged() override { w_.AggiornaGriglia(); }
    void inputChanged() override { w_.AzzeraRisultati(); }
    int runModal(QDialog& dialog) override { return w_.services_->runModal(dialog); }
    bool gridShown() override { return w_.viste.CheckGriglia->isChecked(); }
    // In facade mode Disegno also refreshes the facade values kept in st, so it runs before the
    // boxes are filled from st. The mode check also keeps pannelloFacciata() from building the
    // facade panel when another mode is active.
    void geometryChanged() override {
        w_.Disegno(0, 0);
        if (w_.st.ModoCalcolo == engine::Modo::Facciata)
            w_.aggiornaCaselleFacciata();
    }
    void facadeSceneChanged() override {
        w_.colori3d = geometria::ColoriFacciata3d(0, 0);
        w_.ricostruisciScena3d(true);
    }
    bool pickWindow(int n) override { return w_.mostraInfissi(n); }

private:
    TORBIN& w_;
};

// The host is made at the first call and reused by later ones, so the dialogs that get a
// DocumentoPirn all report back to the same object.
DocumentoPirn TORBIN::documento() {
    if (!ospite_)
        ospite_ = std::make_unique<Ospite>(*this);
    return {st, Messaggi, percorsoRisultati, *ospite_};
}

void TORBIN::AggiornaGriglia() {
    const engine::Modo modo = st.ModoCalcolo;
    ContenutoTabella c;
    try {
        // If the read throws, c keeps its empty default and the code below leaves a grid with no
        // rows and no columns.
        c = LeggiTabellaLavoro(percorsoRisultati, modo);
    } catch (const dao::DaoError& e) {
        ui::msgCritical(e.text(), this);
    }
    Grid1->clear();
    Grid1->verticalHeader()->setDefaultSectionSize(ui::twipsToPixels(285));
    Grid1->setColumnCount(static_cast<int>(c.campi.size()));
    Grid1->setRowCount(static_cast<int>(c.righe.size()));
    // clear() has dropped the old headers, and Qt sets labels only for columns that exist, so the
    // column count must be set first.
    Grid1->setHorizontalHeaderLabels(IntestazioniGrigliaRisultati(modo, Messaggi, c.campi));
    for (int r = 0; r < c.righe.size(); ++r)
        for (int col = 0; col < c.righe[r].size(); ++col) {
            auto* item = new QTableWidgetItem(testoCella(c.righe[r][col]));
            // Centres column 3 and everything to its right. Columns 0 to 2 keep the default
            // alignment.
            if (col == 3 || col >= 4)
                item->setTextAlignment(Qt::AlignCenter);
            Grid1->setItem(r, col, item);
        }
}

// Asks for confirmation, clears the element in the working table and in st, drops the results
// computed with it, then blanks the affected cells by hand instead of reading the table again.
void TORBIN::CancellaElemento() {
    const engine::Modo modo = st.ModoCalcolo;
    const int colonna = Grid1->currentColumn();
    const int riga = Grid1->currentRow() + 1; // row 0 of the grid is its header
    // An empty caption means that the cell holds nothing to delete, and the command ends without a
    // question.
    const CellaElemento cella = CaptionCellaCancella(modo, st.TipologiaAmbienti, colonna, riga);
    if (cella.caption.isEmpty() || riga > Grid1->rowCount())
        return;
    st.TipoSelezioneStruttura = cella.tipo;
    QString domanda =
        Messaggi(riga::kEliminareScelta) + QStringLiteral(" ") + TestoCaption(cella.caption, Messaggi);
    if (cella.tipo == engine::Selezione::StratiAdd)
        domanda += QStringLiteral(" ") + Messaggi(riga::kStratoAddizionale);
    domanda += QStringLiteral(" ") + Messaggi(riga::kCalcolo2);
    if (ui::msgBox(domanda, ui::MsgButtons::YesNo, ui::MsgIcon::None, ui::kProductTitle, this) !=
        ui::MsgResult::Yes)
        return;

    // AggiornaRigaElemento: working table, state, invalidation.
    const QString chiave = ChiaveDaCaption(cella.caption, modo);
    try {
        ScriviRigaElemento(percorsoRisultati, modo, chiave, CampiCancellazione(modo, cella.tipo, chiave));
    } catch (const dao::DaoError& e) {
        ui::msgCritical(e.text(), this);
    }
    SvuotaElementoStato(st, chiave, cella.tipo);
    AzzeraRisultati();

    // Takes the row counted from 1, like riga, and the column counted from 0. A cell without an
    // item is left alone.
    auto svuota = [this](int r, int c) {
        if (QTableWidgetItem* it = Grid1->item(r - 1, c))
            it->setText(QString());
    };
    svuota(riga, colonna);
    if (modo == engine::Modo::Facciata)
        svuota(riga, 4);
    else if (modo == engine::Modo::Calpestio) {
        // An impact-sound element also has text in column 4 and, in the first row, in column 5.
        // Deleting from row 1, column 2 therefore blanks columns 2, 4 and 5 of that row.
        svuota(riga, 4);
        if (riga == 1)
            svuota(1, 5);
    }
}

void TORBIN::Grid1_DblClick() {
    // Row 0 of the grid is its header: the element rows start at 1.
    ApriSceltaCella(documento(), Grid1->currentColumn(), Grid1->currentRow() + 1);
}

} // namespace pirn::window
