#pragma once
// The Word report of one Qex calculation window, told apart by its Tag (0, 1,
// ±2, ±3, ±4; negative when the outdoor level comes from the source's sound
// power). The window hands over its result sheet and project information; the
// three steps drop from the one template the tables, rows and sections that do
// not apply to that Tag and fill the keys of the rest.
#include "platform/office/word.h"
#include "platform/runtime/numbers.h"
#include "qex/reports/foglio.h"

#include <QImage>
#include <QString>

#include <array>
#include <functional>
#include <optional>

namespace qex::relazione {

// The template's file name in the data folder's Templates.
inline constexpr const char* kNomeModello = "Template_calcolo_qex.docx";

struct DatiRelazione {
    int tag = 0;
    std::function<QString(int)> messaggi; // row n of the message table
    // The report's language (that of the message table): it alone sets how numbers are written.
    runtime::NumberLanguage lingua = runtime::NumberLanguage::Italian;
    // Project information: attachment code, kind of source, receiving room, source room.
    std::array<QString, 4> info;
    // What the calculation read and gave; every number of the report comes from it.
    foglio::Foglio foglio;
    QString ponderazione; // the chosen adaptation spectrum (Tags ±4); empty when none

    QImage grafico, vista3d; // the band chart and the 3D view
};

// Whether the template holds the keys every Tag fills: one edited for an
// earlier release that lacks one would lose its text without a word. A
// TemplateForm error naming the key when it does not.
[[nodiscard]] office::Result<void> ControllaModello(office::WordDocument& documento);

// The three fill steps, in this order; each stops at its first failure (a
// missing table, row, cell or bookmark) and says what it was.
[[nodiscard]] office::Result<void> CompilaDatiGenerali(office::WordDocument& documento,
                                                       const DatiRelazione& d);
[[nodiscard]] office::Result<void> CompilaRisultati(office::WordDocument& documento, const DatiRelazione& d);
[[nodiscard]] office::Result<void> CompilaGeometria(office::WordDocument& documento, const DatiRelazione& d);

// The band chart of the report: L1, L'2 and L2 with background by band (0 =
// 50 Hz), with their legend entries, drawn at 300 dpi so that the 104 % the
// template places it at prints it 160 mm wide, with its scale and band labels.
using CurvaBande = std::array<std::optional<double>, 21>;
[[nodiscard]] QImage GraficoBande(const std::array<CurvaBande, 3>& curve, const std::array<QString, 3>& voci,
                                  const QString& didascalia);

// The path the report is saved at: the chosen name with blanks and trailing
// NULs trimmed, ".docx" appended unless it already ends so in any case.
// Empty when nothing is left.
[[nodiscard]] QString NomeFileRelazione(const QString& scelto);

} // namespace qex::relazione
