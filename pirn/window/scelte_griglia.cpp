#include "pirn/window/scelte_griglia.h"

#include "pirn/window/giunti.h"
#include "pirn/window/scelta_elementi.h"
#include "pirn/window/struttura.h"

#include <QCheckBox>
#include <QLabel>

namespace pirn::window {

void ApriSceltaCella(DocumentoPirn doc, int colonna, int riga) {
    auto& st = doc.st;
    const AperturaCella a = ApriCella(st.ModoCalcolo, st.TipologiaAmbienti, colonna, riga);
    if (a.tipoSelezione)
        st.TipoSelezioneStruttura = *a.tipoSelezione;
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
    st.ElementoVerticale = a.elementoVerticale;
    struttura s(doc);
    QString caption = a.captionFissa;
    if (caption.isEmpty())
        caption = doc.Messaggi(a.rigaCaption);
    if (caption.isEmpty())
        caption = QStringLiteral("ZUMAROpro - ") + a.tag;
    s.setWindowTitle(caption);
    s.Tag = a.tag;
    if (a.check1Visibile)
        s.Check1->show();
    s.Check1->setChecked(a.check1Spuntato);
    if (a.etichetteImpatto) {
        s.Label4->setText(QStringLiteral("Lnw"));
        s.Label5->setText(QStringLiteral("Ci"));
        s.Label6->setText(QStringLiteral("C50-5000"));
    }
    s.exec();
}

} // namespace pirn::window
