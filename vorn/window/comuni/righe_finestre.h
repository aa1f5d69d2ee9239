#pragma once
// Rows of Vorn's message table (VORN) that the main window reads for its help, start and file
// messages.

namespace vorn::window {} // namespace vorn::window
