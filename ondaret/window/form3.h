#pragma once
// Form3: the record editor of the experimental database, for a new record or
// the record the browser shows. Modal; a successful save closes it and
// reloads the browser's list, a refused or failed one keeps it open.

#include "platform/ui/controlarray.h"
#include "platform/ui/controlli.h"

#include <QDialog>
#include <QVariantList>

class QCalendarWidget;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

#include <optional>

namespace ondaret {
struct DatiEditor;
}

namespace ondaret::window {

class EditorHost;
class Form1Services;

// Full path of the user's experimental database.
[[nodiscard]] QString PercorsoSperimentale();

class Form3 : public QDialog {
public:
    // `servizi` answers the picture chooser; both outlive the editor.
    Form3(EditorHost& browser, Form1Services& servizi);

    QString Tag; // "0" new record, "1" modify the shown record

    QString CampoCorrente;
    // The picture chosen in this opening of the editor ("" when none): only
    // this choice is ever copied.
    QString PercorsoImmagineScelta;

    void InitMateriale();
    void ResetLabels();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

    // The structure box 10 to 14.
    [[nodiscard]] QLineEdit* struttura(int i) const;
    // True while the record being modified has no test date and the user has
    // not picked one: the save keeps it without a date.
    [[nodiscard]] bool senzaData() const { return senzaData_; }

    // A control by its control name ("Text2(3)"), as `kControlliForm3` lists them.
    template <class T> [[nodiscard]] T* controllo(const QString& nome) const {
        return ui::controlloDi<T>(*this, nome);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void costruisci();
    void InitMess();
    void segna(bool rosso, int controllo, bool etichetta);
    // Every number box the record keeps holds a number it may; the first
    // that does not is named in a message. False then.
    bool numeriValidi(const DatiEditor& d);

    ui::ControlArray<QLabel> Label1; // field captions 0 .. 15
    QLabel *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr, *Label6 = nullptr;
    QFrame *FrameInfogenerali = nullptr, *FrameCertificato = nullptr, *Frame1 = nullptr,
           *FrameMateriale = nullptr;
    QLineEdit *Text15 = nullptr, *Text3 = nullptr, *Text8 = nullptr, *Text9 = nullptr, *Text16 = nullptr;
    QComboBox* Combo1 = nullptr;
    QPushButton* Command1 = nullptr; // "..." picture chooser
    QLineEdit *Text4 = nullptr, *Text6 = nullptr, *Text7 = nullptr;
    QCalendarWidget* MonthView1 = nullptr;
    QLineEdit *Text10 = nullptr, *Text11 = nullptr, *Text12 = nullptr, *Text13 = nullptr, *Text14 = nullptr;
    ui::ControlArray<QLineEdit> Text1; // 0 .. 20 band labels, 21 .. 23 index captions
    ui::ControlArray<QLineEdit> Text2; // 0 .. 20 band values, 21 .. 23 index values
    QPushButton *Command2 = nullptr, *Command3 = nullptr;

    EditorHost& browser_;
    Form1Services& servizi_;
    bool senzaData_ = false;
    bool preparazione_ = false;
    // The record as read when the editor opened on it: the save writes only over that.
    std::optional<QVariantList> comeLetto_;
};

} // namespace ondaret::window
