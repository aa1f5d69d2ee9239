#pragma once
// A temporary data folder for the Ondaret tests: the built message database,
// experimental database, database of calculated elements and placeholder
// picture, and a program folder whose Zumaro.ini points at it.

#include "platform/dao/messages.h"

#include <QString>
#include <QTemporaryDir>
#include <QVariant>

namespace ondaret::fixture {

class DataFolder {
public:
    explicit DataFolder(bool messages = true);
    [[nodiscard]] QString path() const { return dir_.path(); }
    [[nodiscard]] QString programFolder() const { return dir_.path() + QStringLiteral("/bin"); }
    [[nodiscard]] QString sperimentale() const;
    [[nodiscard]] QString teorico() const;
    // A collection database of `table`'s layout under the category folder.
    QString addCollection(const QString& folder, const QString& name, const QString& layoutTable);

private:
    QTemporaryDir dir_;
};

// The shipped Italian message table.
[[nodiscard]] dao::MessageTable messages();

// SQL on its own connection, as another program would run it.
void runSql(const QString& path, const QString& sql, const QVariantList& values = {});
[[nodiscard]] QVariant scalar(const QString& path, const QString& sql, const QVariantList& values = {});

// Saves a picture of a widget when ONDARET_SCREENSHOT_DIR names a folder.
void screenshot(class QWidget* w, const QString& name);

} // namespace ondaret::fixture
