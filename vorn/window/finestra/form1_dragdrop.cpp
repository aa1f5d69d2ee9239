// Form1: drops of materials from the material tree and the V key of the rows.

#include "vorn/window/dialoghi/form_scelta_materiali.h"
#include "vorn/window/finestra/form1.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>

namespace vorn::window {

namespace {

// Lets the user fill a material row by dropping a node of the material tree on it, or run the
// row's selection again by releasing the V key. An event filter on each row forwards these events
// to Form1 with the row's target and index. Form1 finds the combo, checks that the dragged
// material belongs to the family the row takes, writes its name and then calls the row's usual
// selection handler. The order matters: that handler receives only the index, so the name must
// already be in the row.
const QString kStructural = QStringLiteral("Materiali strutturali");
const QString kFibrous = QStringLiteral("Materiali fibrosi");
const QString kResilient = QStringLiteral("Materiali resilienti");

// Gives the tree root whose materials a row takes. The text is compared with the key of the node's
// parent, so the constants must match the tree's keys letter for letter. Layer, damping and mass
// rows fall to the default, and so would a newly added target: give it a case if it takes another
// family.
QString acceptedRoot(Form1::DropTarget t) {
    using T = Form1::DropTarget;
    switch (t) {
    case T::Combo11:
        return kResilient;
    case T::Combo9:
    case T::ComboMatFibraIntercSEA:
        return kFibrous;
    default:
        return kStructural;
    }
}

} // namespace

// Routes the drop and key-release events of one material row to the window.
class MaterialRowEvents : public QObject {
public:
    MaterialRowEvents(Form1* form, Form1::DropTarget target, int index, QObject* parent)
        : QObject(parent), form_(form), target_(target), index_(index) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both events.
            auto* e = static_cast<QDragMoveEvent*>(event);
            if (e->mimeData() && e->mimeData()->hasFormat(kMaterialNodeMime))
                e->acceptProposedAction();
            else
                e->ignore();
            // True stops the event here; the combo's own drag handling would otherwise decide
            // again whether to accept it.
            return true;
        }
        case QEvent::Drop: {
            auto* e = static_cast<QDropEvent*>(event);
            form_->materialDragDrop(target_, index_, e->mimeData());
            e->acceptProposedAction();
            return true;
        }
        case QEvent::KeyRelease: {
            auto* e = static_cast<QKeyEvent*>(event);
            // A held key produces repeated releases; only the real one counts, so the selection
            // runs once per key press. Returning false lets the combo handle the key as well.
            if (!e->isAutoRepeat())
                form_->materialKeyUp(target_, index_, e->key());
            return false;
        }
        default:
            return QObject::eventFilter(watched, event);
        }
    }

private:
    Form1* form_;
    Form1::DropTarget target_;
    int index_;
};

// Call this once for each row: every call adds another filter, and two of them would handle each
// drop twice. The filter is a child of the row and is destroyed with it.
void installMaterialRowEvents(Form1* form, Form1::DropTarget target, int index, ui::LegacyCombo* row) {
    row->setAcceptDrops(true);
    // The text part takes no drops of its own: plain text from anywhere would land in it.
    row->lineEdit()->setAcceptDrops(false);
    row->installEventFilter(new MaterialRowEvents(form, target, index, row));
}

namespace {

// Maps a target to its combo; the SEA1 and SEA2 targets become leaf numbers 1 and 2. A value
// outside the enumeration gives null, which both callers take as nothing to do. Keep the cases
// aligned with selectRow, or a row would receive a name that is never selected.
ui::LegacyCombo* rowOf(Form1& f, Form1::DropTarget t, int i) {
    using T = Form1::DropTarget;
    switch (t) {
    case T::Combo3:
        return f.pannelloStrati(documento::kParete1).listaMateriali(i);
    case T::Combo4:
        return f.pannelloStrati(documento::kParete2).listaMateriali(i);
    case T::Combo11:
        return f.pannelloStrati(documento::kResilienti).listaMateriali(i);
    case T::Combo9:
        return f.pannelloIntercapedine().listaMateriali(i);
    case T::ComboMatNormaleSEA1:
        return f.pannelloSEA(1).listaMateriali(PannelloSEA::Fila::Strato, i);
    case T::ComboMatNormaleSEA2:
        return f.pannelloSEA(2).listaMateriali(PannelloSEA::Fila::Strato, i);
    case T::ComboMatSmorzanteSEA1:
        return f.pannelloSEA(1).listaMateriali(PannelloSEA::Fila::Smorzante, i);
    case T::ComboMatSmorzanteSEA2:
        return f.pannelloSEA(2).listaMateriali(PannelloSEA::Fila::Smorzante, i);
    case T::ComboMatMassaIntercSEA:
        return f.pannelloIntercapedineSEA().listaMateriali(PannelloIntercapedineSEA::Fila::Massa, i);
    case T::ComboMatSmorzIntercSEA:
        return f.pannelloIntercapedineSEA().listaMateriali(PannelloIntercapedineSEA::Fila::Smorzante, i);
    case T::ComboMatFibraIntercSEA:
        return f.pannelloIntercapedineSEA().listaMateriali(PannelloIntercapedineSEA::Fila::Fibra, i);
    }
    return nullptr;
}

void selectRow(Form1& f, Form1::DropTarget t, int i) {
    using T = Form1::DropTarget;
    switch (t) {
    case T::Combo3:
        f.Combo3_Click(i);
        break;
    case T::Combo4:
        f.Combo4_Click(i);
        break;
    case T::Combo11:
        f.Combo11_Click(i);
        break;
    case T::Combo9:
        f.pannelloIntercapedine().prendiMateriale(i);
        break;
    case T::ComboMatNormaleSEA1:
        f.ComboMatNormaleSEA_Click(1, i);
        break;
    case T::ComboMatNormaleSEA2:
        f.ComboMatNormaleSEA_Click(2, i);
        break;
    case T::ComboMatSmorzanteSEA1:
        f.ComboMatSmorzanteSEA_Click(1, i);
        break;
    case T::ComboMatSmorzanteSEA2:
        f.ComboMatSmorzanteSEA_Click(2, i);
        break;
    case T::ComboMatMassaIntercSEA:
        f.ComboMatMassaIntercSEA_Click(i);
        break;
    case T::ComboMatSmorzIntercSEA:
        f.ComboMatSmorzIntercSEA_Click(i);
        break;
    case T::ComboMatFibraIntercSEA:
        f.ComboMatFibraIntercSEA_Click(i);
        break;
    }
}

} // namespace

void Form1::materialDragDrop(DropTarget target, int index, const QMimeData* mime) {
    ui::LegacyCombo* row = rowOf(*this, target, index);
    if (!row)
        return;
    // Only the suite's own material tree carries this format.
    if (!mime || !mime->hasFormat(kMaterialNodeMime))
        return;
    // The drag data serves only as a mark of origin. The material itself is the node currently
    // selected in the tree.
    QTreeWidgetItem* node = formSceltaMateriali()->nodoSelezionato();
    // A root is a family heading, not a material, so a node without a parent is refused.
    if (!node || !node->parent())
        return;
    // Only direct children of the accepted root pass. A node under "Materiali resilienti" dropped
    // on a Combo3 row, which wants "Materiali strutturali", leaves the row as it was.
    if (FormSceltaMateriali::keyOf(node->parent()) != acceptedRoot(target))
        return;
    row->setText(node->text(0));
    selectRow(*this, target, index);
}

void Form1::materialKeyUp(DropTarget target, int index, int keyCode) {
    // Modifiers are not looked at, so releasing V after a Ctrl+V paste also runs the selection, on
    // the text the row then holds.
    if (keyCode != Qt::Key_V || !rowOf(*this, target, index))
        return;
    selectRow(*this, target, index);
}

} // namespace vorn::window
