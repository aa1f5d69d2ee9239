#pragma once
// Command line of Qex: arguments are separated by tab characters only, so a
// path holding spaces or quotes stays one argument.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Module7 {

struct RigaComando {
    std::vector<std::string> ArgomentiRiga{""}; // entry 0 stays empty
    int NumeroArgomenti = 0;
};

// Splits the arguments' text (without the program's name) at tabs; at most
// maxArgs arguments, the rest of the line dropped; runs of tabs give no empty
// arguments.
[[nodiscard]] RigaComando LeggiRigaComando(std::string_view riga, int maxArgs = 10);

// The project named by argument 1: one trailing, then one leading double
// quote dropped; nothing when there is no argument or it holds no ".qexf" in
// any letter case.
[[nodiscard]] std::optional<std::string> ProgettoDaRiga(const RigaComando& riga);

// True when the text holds ".qexf" in any letter case.
[[nodiscard]] bool NominaProgetto(std::string_view nome);

} // namespace Module7
