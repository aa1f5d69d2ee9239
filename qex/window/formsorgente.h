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

    // The level box of band k (0 = 50 Hz .. 20 = 5000 Hz).
    [[nodiscard]] QLineEdit* casellaBanda(int k) const { return Text2[k]; }
    // The band of a level box; -1 for any other widget.
    [[nodiscard]] int bandaDi(const QWidget* w) const {
        return Text2.indexOf(qobject_cast<const QLineEdit*>(w));
    }

    QLabel* LabelImmagine;
    QLineEdit* TextNome;
    ui::ControlArray<QRadioButton> OptionTipoSorgente;
    QLabel* ImageSorgente;
    ui::ControlArray<QPushButton> CommandImmagine, CommandScelta;
    QLineEdit* TextLpA;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Headings and captions; the band column (Text1) and its level boxes (Text2), by band.
    QLabel *Label4, *Label3, *Label2;
    ui::ControlArray<QLabel> Label1;
    ui::ControlArray<QLineEdit> Text1, Text2;
    QString M(int n, const char* italiano) const;
    SourceLibraryHost& host_;
    bool interna_ = true;
};

} // namespace qex::window
