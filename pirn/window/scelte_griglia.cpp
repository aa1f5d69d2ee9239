/*
 * Turns a grid cell into the dialog that belongs to it. ApriCella decides between nothing, the
 * junction sheet and the structure picker, which gets its caption and tag before it runs modally.
 */
#include "pirn/window/scelte_griglia.h"

#include "pirn/window/giunti.h"
#include "pirn/window/scelta_elementi.h"
#include "pirn/window/struttura.h"

namespace pirn::window {

void ApriSceltaCella(DocumentoPirn doc, int colonna, int riga) {
    auto& st = doc.st;
    const AperturaCella a = ApriCella(st.ModoCalcolo, st.TipologiaAmbienti, colonna, riga);
    // Stands before the switch, so even a cell that opens no dialog can change the kind of choice.
    if (a.tipoSelezione)
        st.ImpostaTipoSelezione(*a.tipoSelezione);
    switch (a.picker) {
    case AperturaCella::Picker::Nessuno:
        return;
    case AperturaCella::Picker::Giunti:
        ApriGiunti(doc, a.chiaveGiunto);
        return;
    case AperturaCella::Picker::Struttura:
        break;
    }
    // The picker reads the kind of choice while it loads.
    st.ImpostaElementoVerticale(a.elementoVerticale);
    struttura s(doc);
    QString caption = a.captionFissa;
    // The fixed caption wins, then the message row, then the tag.
    if (caption.isEmpty())
        caption = doc.Messaggi(a.rigaCaption);
    if (caption.isEmpty())
        caption = QStringLiteral("ZUMAROpro - ") + a.tag;
    s.setWindowTitle(caption);
    s.Tag = a.tag;
    s.PreparaCella(a.mostraStessaParete, a.stessaParete, a.etichetteImpatto);
    s.exec();
}

} // namespace pirn::window
