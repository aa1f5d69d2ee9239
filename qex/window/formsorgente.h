#pragma once
// The noise-source editor: adds a source to the library or modifies one of
// the user's own ("Tag" "0" adds, anything else modifies).
#include "platform/ui/controlarray.h"
#include "qex/sorgenti/classsorgente.h"
#include "qex/sorgenti/editorsorgente.h"
#include "qex/window/source_library_host.h"

#include <QDialog>

#include <optional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qex::window {

class FormSorgente : public QDialog {
public:
    // Opens over `parent`, or over the host's window when it is null.
    FormSorgente(SourceLibraryHost& host, QWidget* parent);

    QString Tag = QStringLiteral("0");
    // The source being modified (a fresh empty one when adding).
    ClassSorgente ClassSorgenteP;
    // Full path of the picture to store with the source; "" for none.
    QString FileImmagine;
    // The source as last saved into the library; empty until a save succeeds.
    std::optional<ClassSorgente> Salvata;

    void SetClassSorgenteCorrente(const ClassSorgente& ClassP);
    void CaricaImmagine(const QString& NomeImmagine);
    bool SelezionaNomeImmagine(const QString& NomeF);
    bool InserisciSorgente();
    void CommandScelta_Click(int index);
    void CommandImmagine_Click(int index);
    // The texts of the window, as the save reads them.
    [[nodiscard]] TestiSorgente Testi() const;

    QLabel *Label4, *Label3, *Label2, *LabelImmagine;
    ui::ControlArray<QLabel> Label1;
    QLineEdit* TextNome;
    ui::ControlArray<QRadioButton> OptionTipoSorgente;
    QLabel* ImageSorgente;
    ui::ControlArray<QPushButton> CommandImmagine, CommandScelta;
    ui::ControlArray<QLineEdit> Text1, Text2;
    QLineEdit* TextLpA;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString M(int n, const char* italiano) const;
    SourceLibraryHost& host_;
};

} // namespace qex::window
