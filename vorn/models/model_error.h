#pragma once
// Refusal of a model run on inputs under which its formulas have no value.

#include <string>

namespace vorn::models {

// The window shows message 230 for any of these; `dettaglio` says which input
// was wrong, for tests and diagnostics.
struct ErroreInput {
    std::string dettaglio;
};

} // namespace vorn::models
