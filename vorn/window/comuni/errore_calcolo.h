#pragma once
// Vorn words its calculation errors with the suite's one routine.

#include "common/errore_calcolo.h"
#include "vorn/rules/message_table.h"

namespace vorn::window {

using ZumaroCommonModule::MostraErrore;
using ZumaroCommonModule::TestoErrore;

} // namespace vorn::window
