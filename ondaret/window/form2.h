#pragma once
// Form2: the read-only window of the shown record's test information and
// geometry: it shows what the record view keeps, and is made when the browser's
// "Informazioni aggiuntive..." button first opens it. Form4: the record picture enlarged.

#include "ondaret/window/scheda.h"
#include "platform/ui/controlarray.h"
#include "platform/ui/controlli.h"

#include <QDate>
#include <QDialog>
#include <QPixmap>

#include <functional>

class QCalendarWidget;
class QLabel;
class QLineEdit;
class QPushButton;

namespace dao {
class MessageTable;
}

namespace ondaret::window {

class Form2 : public QDialog {
public:
    Form2(const dao::MessageTable& messaggi, QWidget* parent = nullptr);

    // Shows `scheda` whole.
    void mostra(const SchedaInformazioni& scheda);
    // `giornoScelto` hears each day chosen on the calendar, by the user or by `mostra`.
    void seguiGiorno(std::function<void(const QDate&)> giornoScelto);

    void Command2_Click();

    // Field k as shown (0 certificate, 1 test date, 4 notes, 5 picture, 6 .. 10 structure, 11 site).
    [[nodiscard]] QString campo(int k) const;
    // The test date on the calendar.
    [[nodiscard]] QDate giorno() const;

    // A control by its control name ("Text1(3)"), as `kControlliForm2` lists them.
    template <class T> [[nodiscard]] T* controllo(const QString& nome) const {
        return ui::controlloDi<T>(*this, nome);
    }

private:
    void InitMess(const dao::MessageTable& messaggi);

    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    ui::ControlArray<QLabel> Label1;   // 0 .. 11
    ui::ControlArray<QLineEdit> Text1; // 0 .. 11
    QCalendarWidget* MonthView1 = nullptr;
    QPushButton* Command2 = nullptr;
};

class Form4 : public QWidget {
public:
    explicit Form4(QWidget* parent = nullptr);
    // Shows the picture, centred on `centro` when first shown.
    void mostra(const QPixmap& immagine, const QPoint& centro);
    template <class T> [[nodiscard]] T* controllo(const QString& nome) const {
        return ui::controlloDi<T>(*this, nome);
    }

protected:
    void changeEvent(QEvent* event) override;

private:
    QLabel* Image1 = nullptr;
};

} // namespace ondaret::window
