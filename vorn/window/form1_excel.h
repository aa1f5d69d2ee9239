#pragma once
// The Excel export's file dialog and the opening of the saved workbook,
// replaceable by tests.

#include <QString>

#include <functional>

class QWidget;

namespace vorn::window {

using SceltaFileExcel = std::function<QString(QWidget* owner, const QString& titolo)>;
using ApriFileExcel = std::function<void(const QString& percorso)>;
void ImpostaDialoghiExcel(SceltaFileExcel scelta, ApriFileExcel apri);

} // namespace vorn::window
