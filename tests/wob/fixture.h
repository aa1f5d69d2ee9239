#pragma once
// A program folder with its Zumaro.ini and a data folder holding the built
// message database and templates, so the windows start as installed.

#include "platform/ui/messagebox.h"
#include "wob/form1.h"

#include <QTemporaryDir>

#include <memory>

namespace wobtest {

class Cartelle {
public:
    // `messaggi` false: no message database in the data folder.
    explicit Cartelle(bool messaggi = true, const QString& lingua = QStringLiteral("Italiano"));
    [[nodiscard]] QString dati() const { return dir_.path() + QStringLiteral("/dati"); }
    [[nodiscard]] bool pronte() const { return pronte_; }

private:
    QTemporaryDir dir_;
    bool pronte_ = false;
};

// Saves a picture of the widget for a person to look at.
void fotografa(QWidget* w, const QString& nome);

} // namespace wobtest
