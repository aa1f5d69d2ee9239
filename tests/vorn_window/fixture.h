#pragma once
// A small data folder for the window tests: message database from the shipped
// message source, a material database and a database of calculated elements.

#include <QString>
#include <QTemporaryDir>

#include <optional>
#include <vector>

namespace vorn::window::fixture {

// Rows of the shipped message source (data/messages/InterfMess/VORN.tsv), Italian column.
[[nodiscard]] std::vector<std::optional<QString>> shippedMessageRows();

struct FixtureOptions {
    bool messages = true;
    bool materials = true;
    bool storedElements = true;
    bool emptyStructural = false;
    bool corruptMaterials = false; // a file that is not a database
};

class DataFolder {
public:
    explicit DataFolder(FixtureOptions options = {});
    [[nodiscard]] QString path() const { return dir_.path(); }
    // Program folder whose Zumaro.ini points at this data folder.
    [[nodiscard]] QString programFolder() const { return dir_.path() + QStringLiteral("/bin"); }

private:
    QTemporaryDir dir_;
};

} // namespace vorn::window::fixture
