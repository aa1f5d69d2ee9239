#pragma once
// What the other windows of Vorn ask of the main window. They see the
// program's state, the document and these few requests; never its controls.

#include "vorn/window/documento.h"
#include "vorn/window/form1_state.h"

class QWidget;

namespace vorn::rules {
struct ComponentPick;
struct PickDestination;
} // namespace vorn::rules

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
};

} // namespace vorn::window
