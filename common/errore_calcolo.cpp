/*
 * Turns a calculation error into the text of a message box and shows it, both steps leaving a
 * silent error without a word.
 */
#include "common/errore_calcolo.h"

#include "platform/ui/messagebox.h"

namespace ZumaroCommonModule {

QString TestoErrore(const acoustics::Errore& e, const TestiMessaggi& messaggi, bool conDettaglio) {
    if (e.silenzioso())
        return {};
    // The lambda adapts the program's table, which gives QString, to the std::string lookup the
    // acoustics layer calls; it holds a reference, good for this call only.
    QString testo = QString::fromStdString(
        acoustics::TestoMessaggio(e, [&messaggi](int n) { return messaggi(n).toStdString(); }));
    if (conDettaglio && !e.dettaglio.empty())
        testo += QChar(13) + QString::fromStdString(e.dettaglio);
    return testo;
}

void MostraErrore(const acoustics::Errore& e, const TestiMessaggi& messaggi, QWidget* parent,
                  bool conDettaglio) {
    if (e.silenzioso())
        return;
    // Every icon other than Critica is shown as an exclamation.
    ui::msgBox(TestoErrore(e, messaggi, conDettaglio), ui::MsgButtons::OkOnly,
               e.icona == acoustics::Errore::Icona::Critica ? ui::MsgIcon::Critical
                                                            : ui::MsgIcon::Exclamation,
               ui::kProductTitle, parent);
}

} // namespace ZumaroCommonModule
