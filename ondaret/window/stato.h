#pragma once
// Program-wide state of Ondaret, owned by the browser window: the message
// table, the band labels, the selection of the tree and what the record view
// leaves for the record editor.

#include "ondaret/core/curva.h"
#include "platform/dao/messages.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

namespace ondaret::window {

// Rows of the message table the windows read; a shorter table reads "" beyond its end.
inline constexpr int kRigheMessaggi = 89;

struct StatoOndaret {
    dao::MessageTable Messaggi{kRigheMessaggi};
    bool messaggiCaricati = false;
    QStringList EtichetteBanda; // "50 Hz" .. "5000 Hz", built at start-up

    // Selection of the tree.
    int TipoCategoria = 0;
    QString CartellaCategoria; // "/" or "/<collection folder>/"
    QString NomeDatabase;      // file name without ".db"
    QString NomeTabella;

    // The shown record, cleared before each record is shown: a Null field
    // leaves its value empty instead of the previous record's.
    Spettro ValoriSpettro{};
    std::optional<double> Materiale_Rw, Materiale_DRw, Materiale_Lnw, Materiale_DLnw, Materiale_Dnew,
        Materiale_Ci, Materiale_C, Materiale_Ctr, Materiale_Ci50_5000, Materiale_Ci50_3150;
    std::optional<QDate> Dataprova;
    QString ParolaChiave; // keyword of the shown record, for the editor

    void azzeraRecord() {
        ValoriSpettro.fill(0.0f);
        for (auto* v :
             {&Materiale_Rw, &Materiale_DRw, &Materiale_Lnw, &Materiale_DLnw, &Materiale_Dnew, &Materiale_Ci,
              &Materiale_C, &Materiale_Ctr, &Materiale_Ci50_5000, &Materiale_Ci50_3150})
            v->reset();
        Dataprova.reset();
        ParolaChiave.clear();
    }
};

} // namespace ondaret::window
