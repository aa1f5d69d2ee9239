#pragma once
// What the main window does to the calculation state, kept apart from the
// widgets so that it can be checked on its own: the reset of a new
// calculation, the invalidation of results, the path list, the element of a
// grid cell and the clearing of an element.

#include "pirn/engine/scheda_risultati.h"
#include "pirn/engine/stato_calcolo.h"
#include "platform/dao/messages.h"

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>
#include <QtCore/QVector>

#include <map>

namespace pirn::window {

// Reset of the state for a new calculation of s.ModoCalcolo with
// s.TipologiaAmbienti (both kept). Also sets the requirement of category A.
void NuovoCalcoloStato(engine::StatoCalcolo& s, const dao::MessageTable& m);

// Requirement of category A by mode: the caption and LIMITE.
struct Requisito {
    QString testo;
    float limite = 0;
};
[[nodiscard]] Requisito RequisitoCategoriaA(engine::Modo modo);

// The state part of the invalidation of results; marks the project changed.
void AzzeraRisultatiStato(engine::StatoCalcolo& s);

// The path list of a single-number run: headers, widths in twips, centred
// columns and the lines. Empty (no columns) for the impact calculation.
struct ListaPercorsi {
    QStringList intestazioni;
    QVector<int> larghezze;
    QVector<bool> centrate;
    QVector<QStringList> righe;
};
// The language a window's numbers are written in: the message table's.
[[nodiscard]] runtime::NumberLanguage LinguaNumeri(const dao::MessageTable& m);
// The note that the result holds no flanking transmission, naming the
// elements missing; empty when a flanking path took part.
[[nodiscard]] QString TestoLateraliNonModellati(const engine::SchedaRisultati& k, const dao::MessageTable& m);
// The lines are the result sheet's, formatted in the table's language.
[[nodiscard]] ListaPercorsi CompilaListaPercorsi(const engine::StatoCalcolo& s, const dao::MessageTable& m);

// The element of a grid cell (column, row 1..6): its caption (the picker's
// tag) and the kind, base structure or additional layers; an empty caption
// where the cell holds no element.
struct CellaElemento {
    QString caption;
    engine::Selezione tipo = engine::Selezione::Nessuna;
};
[[nodiscard]] CellaElemento CaptionCellaCancella(engine::Modo modo, int tipologia, int colonna, int riga);

// The caption as the user reads it, in the table's language ("Flanking
// element F1, source room"); an unknown caption as it is.
[[nodiscard]] QString TestoCaption(const QString& caption, const dao::MessageTable& m);

// Element key of the working table for a caption; "" for an unknown caption.
[[nodiscard]] QString ChiaveDaCaption(const QString& caption, engine::Modo modo);

// Fields of the working-table row written when an element is cleared.
[[nodiscard]] std::map<QString, QVariant> CampiCancellazione(engine::Modo modo, engine::Selezione tipo,
                                                             const QString& chiave);

// Empties the element's entries in the state (keys compared with case).
void SvuotaElementoStato(engine::StatoCalcolo& s, const QString& chiave, engine::Selezione tipo);

// Band method only: an element or opening is chosen whose spectrum is missing.
[[nodiscard]] bool InputBandeIncompleto(const engine::StatoCalcolo& s);
// What InputBandeIncompleto finds, one line each: the element, the layer or the
// opening and the record chosen for it.
[[nodiscard]] QStringList InputSenzaBande(const engine::StatoCalcolo& s, const dao::MessageTable& m);

// The unsaved-work question: rows 44 to 47 joined by CR LF.
[[nodiscard]] QString TestoDomandaSalvataggio(const dao::MessageTable& m);

} // namespace pirn::window
