#include "dimensioni/window/testi.h"

#include "common/messaggi.h"

#include "platform/ui/messagebox.h"
#include "platform/ui/numbers.h"

namespace dimensioni {

std::optional<dao::MessageTable> CaricaMessaggi(QWidget* finestra) {
    // A data folder seeded before Dimensioni had its table takes the shipped one.
    auto letti = ZumaroCommonModule::CaricaMessaggi(QStringLiteral("DIMENSIONI"), kRigheMessaggi);
    if (!letti) {
        ui::msgCritical(letti.error().kind == dao::MessageError::Kind::MissingFile
                            ? QString::fromLatin1(dao::kMissingMessagesText)
                            : letti.error().text,
                        finestra);
        return std::nullopt;
    }
    return std::move(*letti);
}

QString Testo(const dao::MessageTable& messaggi, const Messaggio& messaggio) {
    QString testo = messaggi(messaggio.riga);
    // Each arg() fills the lowest %n still in the text; a blank row (no table) takes none.
    if (testo.contains(QLatin1Char('%')))
        for (const double valore : messaggio.valori)
            testo = testo.arg(ui::numberText(valore));
    return testo;
}

} // namespace dimensioni
