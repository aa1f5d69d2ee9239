/*
 * Shows a source's picture in a label, or a placeholder when there is no source or its picture has
 * no name, no path or cannot be decoded, and returns the path used, empty when the label was left
 * untouched.
 */
#include "qex/window/immagine_sorgente.h"

#include "common/pictures.h"

#include <QLabel>
#include <QPixmap>

namespace qex::window {

QString PercorsoNonDisponibile() {
    return ZumaroCommonModule::PercorsoImmagine(QStringLiteral("sorgenti_rumore/nondisponibile.gif"));
}

QString MostraImmagineSorgente(QLabel* box, const ClassSorgente* s) {
    QString percorso;
    if (s) {
        const QString nome = NomeImmagineSorgente(*s);
        if (!nome.isEmpty())
            percorso = ZumaroCommonModule::PercorsoImmagine(QLatin1String(kSottocartellaImmagini) +
                                                            QLatin1Char('/') + nome);
    }
    if (percorso.isEmpty())
        percorso = PercorsoNonDisponibile();
    if (percorso.isEmpty())
        return {};
    const QPixmap immagine(percorso);
    if (immagine.isNull()) {
        // A picture the system cannot decode shows the placeholder.
        QString riserva = PercorsoNonDisponibile();
        // If the placeholder is what failed to decode, loading it again would fail too.
        if (riserva.isEmpty() || riserva == percorso)
            return {};
        box->setPixmap(QPixmap(riserva));
        return riserva;
    }
    box->setPixmap(immagine);
    return percorso;
}

} // namespace qex::window
