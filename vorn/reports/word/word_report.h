#pragma once
// Content of Vorn's Word report: which template, which keys get which texts,
// which rows and tables go. Works on an office::WordDocument with values
// gathered from the window beforehand, so it runs without a window.

#include "platform/dao/messages.h"
#include "platform/office/word.h"
#include "vorn/scheda/scheda.h"

#include <QImage>
#include <QString>

#include <array>
#include <vector>

namespace vorn::word {

using MessageTable = dao::MessageTable;

// Our own message row: the question before an existing file is replaced.

// Template file name for the calculation type (exact comparison).
[[nodiscard]] QString modelloDelTipo(const QString& tipoCalcoloElemento);
// The name the user typed, trimmed, with ".docx" appended unless it already
// ends so in any letter case.
[[nodiscard]] QString nomeDocx(const QString& typed);

struct DatiParte1 {
    QString TipoCalcoloElemento, SottotipoCalcolo, TipoStruttura;
    QString note, codiceAllegato, descrizione;          // InfoProgetto values 5, 6, 7
    std::array<QString, 5> etichetteProgetto, progetto; // InfoProgetto labels and values 0-4
    QString teoria0, teoria1;                           // LabelTeoriaApplicata captions
    bool desolidarizza = false;
    bool legendaLaboratorio = false, legendaOpera = false;
    QString nomeLaboratorio, nomeOpera;
    QImage grafico; // the chart on a white background
};

// Fills part 1 with the sheet's results; returns the number of the last table
// it filled (4, or 2 when the band section is removed). Numbers are written in
// the language of `m`.
[[nodiscard]] office::Result<int> parte1(office::WordDocument& doc, const DatiParte1& d,
                                         const scheda::Scheda& s, const MessageTable& m);

// The cross-section and its legend (a legend apart only where the drawing has none of its own).
struct Disegni {
    QImage disegno, legendaParete, legendaSolaio;
};

// Wall and floor section: the sheet's layers into the table after `tabella`, one row a sheet
// numbered as the drawing, then the totals and the drawing.
[[nodiscard]] office::Result<void> parteStrati(office::WordDocument& doc, int tabella,
                                               const scheda::Scheda& s, const Disegni& disegni,
                                               const MessageTable& m);

// Lining and ceiling section: base element into the table after `tabella`,
// the layers into the next one, then the hanger passage (`tipoPendino`, the
// hanger picked for an SEA ceiling) and the drawing.
[[nodiscard]] office::Result<void> parteControparete(office::WordDocument& doc, int tabella,
                                                     const scheda::Scheda& s, const QString& tipoPendino,
                                                     const Disegni& disegni, const MessageTable& m);

// Composite-wall section, into the two tables after `tabella`.
[[nodiscard]] office::Result<void> parteComposta(office::WordDocument& doc, int tabella,
                                                 const scheda::Scheda& s, const MessageTable& m);

} // namespace vorn::word
