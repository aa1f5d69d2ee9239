// Form1: the material window, loaded by its openers and unloaded by its own commands.

#include "vorn/window/form1.h"
#include "vorn/window/form2.h"

namespace vorn::window {

Form2* Form1::form2() {
    if (!form2_) {
        form2_ = new Form2(*this);
        form2_->Form_Load();
    }
    return form2_;
}

Form2* Form1::form2IfLoaded() const {
    return form2_;
}

void Form1::unloadForm2() {
    if (!form2_)
        return;
    // Called from the window's own handlers: deleted once they have returned.
    form2_->hide();
    form2_->deleteLater();
    form2_ = nullptr;
}

void Form1::DB_base_Click() {
    // Browsing and editing only: the options choose the table, "Seleziona" stays off.
    st.DestinazioneMateriale = QStringLiteral("menu");
    const bool loaded = form2_ != nullptr;
    Form2* w = form2();
    for (auto* o : w->Option1)
        o->setEnabled(true);
    if (loaded) {
        w->CmdSeleziona->setEnabled(false);
        w->Option1_Click(w->Option1[1]->isChecked() ? 1 : w->Option1[2]->isChecked() ? 2 : 0);
    }
    w->show();
    w->raise();
    w->activateWindow();
}

} // namespace vorn::window
