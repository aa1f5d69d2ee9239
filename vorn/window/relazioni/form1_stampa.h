#pragma once
// Form1: the print and print-preview commands of the element report (toolbar
// buttons 6 and 5, File menu "Stampa" and "Anteprima stampa").

#include "vorn/reports/print/grafico_stampa.h"
#include "vorn/reports/print/pagina.h"

namespace vorn::window {

class Form1;
class Form12;
class Form1Services;

// What the report reads of the window, at the moment of the command.
[[nodiscard]] stampa::DatiPagina datiPagina(const Form1& f);

// The curves of the reports' chart: the result, its reference, the base
// element of linings and ceilings and the comparisons shown.
[[nodiscard]] stampa::DatiGraficoStampa datiGraficoStampa(const Form1& f);

// Whether an accepted result is on show, the only state a report may be made in;
// otherwise says so with the one message of every report command.
[[nodiscard]] bool risultatoDaRiportare(Form1& f);

// The project captions for a report made now: a caption the program gave (in
// either language) in the language of the window, a renamed one as typed.
[[nodiscard]] QString etichettaProgetto(const Form1& f, std::size_t i);

// Button 5: draws the page on the preview window at the scale that fits and shows it.
void AnteprimaStampa(Form1& f);
// Button 6: asks `services` for the printer and prints the page.
void StampaReport(Form1& f, Form1Services& services);
// The preview window while it is open.
[[nodiscard]] Form12* form12(const Form1& f);

// The printer's paper, inches (the preview fits it into its box).
[[nodiscard]] QSizeF cartaStampante();

} // namespace vorn::window
