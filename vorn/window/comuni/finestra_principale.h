#pragma once
// What the other windows of Vorn ask of the main window. They see the
// program's state, the document and these few requests; never its controls.

#include "vorn/documento/documento.h"
#include "vorn/rules/material_editor.h"
#include "vorn/window/comuni/form1_state.h"

#include <QString>

#include <optional>

class QWidget;

namespace vorn::rules {
struct ComponentPick;
struct PickDestination;
} // namespace vorn::rules

namespace vorn::window::grafico {
struct DatiGrafico;
}

namespace vorn::window {

class FinestraPrincipale {
public:
    virtual ~FinestraPrincipale() = default;
    // The window the others stand in front of.
    [[nodiscard]] virtual QWidget* finestra() = 0;
    [[nodiscard]] virtual Form1State& stato() = 0;
    [[nodiscard]] virtual DocumentoElemento& documento() = 0;
    // The input changed: 1 an earlier result no longer holds, 0 a new project.
    virtual void inputModificato(int index) = 0;
    // Totals of thickness and surface mass again (the base element under a lining changed).
    virtual void ricalcolaTotali() = 0;
    // How component k (1..9) shows a pick of its kind: area box, panel, captions.
    virtual void mostraSceltaComponente(int k, const rules::ComponentPick& cp) = 0;
    // Stored elements in the base element's list.
    [[nodiscard]] virtual int elementiMemorizzatiInElenco() const = 0;
    // A stored element picked for the base element or a component: its name, then its loader.
    virtual void prendiElementoSalvato(const rules::PickDestination& d, const QString& name) = 0;
    // A stored element deleted: it leaves the lists of the base element and the components.
    virtual void rimuoviElementoSalvato(const QString& name) = 0;

    // ---- the layer rows, for the material window and its editors ----
    // The material that row r (from 0) of a slot ("Parete 1" ... "Mat. resiliente")
    // shows; nothing when the slot has no such row.
    [[nodiscard]] virtual std::optional<QString> materialeNellaRiga(const QString& slot, int r) const = 0;
    // Copies `record` into layer r + 1 of the slot's set and into its row, with
    // the thickness `spessore` (the cavity fill takes the record's own); false
    // when the slot or the row is unknown.
    virtual bool copiaNellaRiga(const QString& slot, int r, const rules::DbRecord& record,
                                const QString& spessore) = 0;
    // The family's table changed: after an add (vecchio empty), a change (both
    // set) or a delete (nuovo empty) the lists, the rows and the tree follow.
    virtual void materialiCambiati(rules::materiali::Famiglia famiglia, const QString& vecchio,
                                   const std::optional<QString>& nuovo) = 0;
    // The material window is done; it goes once its own handler has returned.
    virtual void chiudiFinestraMateriali() = 0;

    // ---- the result chart, for the comparison window ----
    // Whether the legend shows the laboratory (true) or in-situ comparison curve.
    [[nodiscard]] virtual bool curvaConfrontoInLegenda(bool laboratorio) const = 0;
    // "Autoscala" ticked (or greyed).
    [[nodiscard]] virtual bool autoscala() const = 0;
    // The chart redrawn with the comparison curves `d` holds; their legend rows follow.
    virtual void disegnaGraficoConfronto(const grafico::DatiGrafico& d) = 0;
};

} // namespace vorn::window
