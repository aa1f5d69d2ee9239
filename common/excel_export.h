#pragma once
// The end of an Excel export, the same in Vorn and Wob: the save dialog, the
// name with its extension, the save of the filled workbook and the showing of
// the saved file. Each program opens and fills its own template before.

#include "common/export_services.h"

#include <QString>

#include <expected>

namespace office {
class Workbook;
}

namespace ZumaroCommonModule {

// The workbook's file name as chosen: trimmed, NULs dropped from its end,
// ".xlsx" appended unless it already ends so (letter case counts: "x.XLSX"
// becomes "x.XLSX.xlsx", so a name never changes case without a word).
[[nodiscard]] QString excelFileName(QString name);

// Asks `services` for the file (`title` on the dialog), saves `workbook` there
// and shows it (or says where it is, when nothing opens it); the old file is replaced only by a complete new
// one. With a `replaceQuestion` (%1: the file) an existing file is replaced only after Yes. Nothing is
// written when the user cancels or says No; an error text when the save failed.
[[nodiscard]] std::expected<void, QString> saveExcelExport(office::Workbook& workbook,
                                                           ExportServices& services, QWidget* owner,
                                                           const QString& title,
                                                           const QString& replaceQuestion = {});

} // namespace ZumaroCommonModule
