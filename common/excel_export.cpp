/*
 * Carries a filled workbook from the choice of its name to its showing. The name is completed
 * once, before the question, so that the question, the save and the showing all concern the same
 * file.
 */
#include "common/excel_export.h"

#include "common/export_services.h"
#include "platform/office/excel.h"
#include "platform/ui/messagebox.h"

#include <QFileInfo>

namespace ZumaroCommonModule {

QString excelFileName(QString name) {
    name = name.trimmed();
    // A trailing NUL would hide the extension from the test below: "x.xlsx" plus a NUL would get a
    // second ".xlsx".
    while (name.endsWith(QChar(0)))
        name.chop(1);
    if (!name.endsWith(QStringLiteral(".xlsx")))
        name += QStringLiteral(".xlsx");
    return name;
}

std::expected<void, QString> saveExcelExport(office::Workbook& workbook, ExportServices& services,
                                             QWidget* owner, const QString& title,
                                             const QString& replaceQuestion) {
    const QString chosen = services.exportFile(owner, title, QStringLiteral("Excel (*.xlsx)"));
    if (chosen.trimmed().isEmpty())
        return {}; // cancelled: nothing is written
    const QString name = excelFileName(chosen);
    // A No returns the same empty success as a cancelled dialog, so the caller cannot tell either
    // from a finished export.
    if (!replaceQuestion.isEmpty() && QFileInfo::exists(name) &&
        ui::msgBox(replaceQuestion.arg(name), ui::MsgButtons::YesNo, ui::MsgIcon::Question, ui::kProductTitle,
                   owner) != ui::MsgResult::Yes)
        return {};
    if (auto saved = workbook.saveAs(name.toStdString()); !saved)
        return std::unexpected(QString::fromStdString(saved.error().message));
    showSavedExport(services, owner, name);
    return {};
}

} // namespace ZumaroCommonModule
