#pragma once
// The noise-source manager (FormGestioneSorgente) and the picker
// (FormSceltaSorgente): one layout, a list of sources and the shown source's
// name, level, bands, picture and spectrum graph.
#include "platform/ui/controlarray.h"
#include "qex/sorgenti/classsorgente.h"
#include "qex/sorgenti/graficosorgente.h"
#include "qex/window/immagine_sorgente.h"
#include "qex/window/source_library_host.h"

#include <QDialog>
#include <QWidget>

#include <functional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace qex::window {

// The spectrum graph: x 0..20 (band index), y 0..90 from the bottom.
class GraficoSorgenteWidget : public QWidget {
public:
    explicit GraficoSorgenteWidget(QWidget* parent = nullptr);
    void Disegna(const GraficoSorgente& g);
    void Pulisci();
    [[nodiscard]] const GraficoSorgente& Grafico() const { return grafico_; }
    [[nodiscard]] bool Disegnato() const { return disegnato_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    GraficoSorgente grafico_;
    bool disegnato_ = false;
};

class PannelloSorgente : public QDialog {
public:
    // The list's item key (the library key) of an item.
    [[nodiscard]] static QString Chiave(const QTreeWidgetItem* item);
    // Fills `lista` with one item per source of `sorgenti` (key and text the
    // name), only those whose inside flag is `interne` when it is given.
    static void Compila(QTreeWidget* lista, const ClassSorgentiLista& sorgenti, std::optional<bool> interne);

    // ItemClick: shows the source of `item` (nothing when it is not in the library).
    void ListViewSorgentiItemClic(QTreeWidgetItem* item);
    // Draws the spectrum of the levels shown in Text1.
    void AggiornaGrafico();
    // Selects the first item and shows its source; nothing on an empty list.
    void SelezionaPrimo();
    // Removes the selected item; selects and shows the one now at its place,
    // or the first when it was the last or the second-to-last.
    void RimuoviSelezionato();

    // The shown source's level at band k (0 = 50 Hz .. 20 = 5000 Hz), as its box shows it.
    [[nodiscard]] QString livelloBanda(int k) const;
    // Whether the spectrum graph shows a source.
    [[nodiscard]] bool graficoDisegnato() const { return Picture1->Disegnato(); }

    QLabel *LabelNomeSorgente, *LabelTipoSorgente, *LabelLpA;
    QTreeWidget* ListViewSorgenti;
    QLabel* ImageSorgente;
    QGroupBox* FrameCaratteristicheAcustiche;
    ui::ControlArray<QPushButton> CommandScelta;
    // The shown source's library key ("" for none).
    QString ChiaveMostrata;

protected:
    PannelloSorgente(SourceLibraryHost& host, bool gestione);
    // Called after a source is shown (the manager switches its commands).
    virtual void SorgenteMostrata(const ClassSorgente& s);
    QString M(int n, const char* italiano) const;
    SourceLibraryHost& host_;

private:
    // Captions, the band boxes (Text1, by band), the graph's scale (Label10) and the graph.
    QLabel *Label1, *Label2, *Label3, *Label8;
    ui::ControlArray<QLineEdit> Text1;
    ui::ControlArray<QLabel> Label36, Label32, Label33, Label10;
    GraficoSorgenteWidget* Picture1;
};

class FormGestioneSorgente : public PannelloSorgente {
public:
    explicit FormGestioneSorgente(SourceLibraryHost& host);
    void CommandScelta_Click(int index);
    void EliminaSorgente();
    // The source on view (a copy of the library's record).
    ClassSorgente ClassSorgenteSelezionata;

protected:
    void SorgenteMostrata(const ClassSorgente& s) override;
};

class FormSceltaSorgente : public PannelloSorgente {
public:
    explicit FormSceltaSorgente(SourceLibraryHost& host);
    void CommandScelta_Click(int index);
    void ScriviSorgenteNelCalcolo();
};

} // namespace qex::window
