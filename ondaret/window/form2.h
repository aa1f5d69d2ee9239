#pragma once
// Form2: the read-only window of the shown record's test information and
// geometry; filled by the record view while hidden, opened by the browser's
// "Informazioni aggiuntive..." button. Form4: the record picture enlarged.

#include "platform/ui/controlarray.h"

#include <QDialog>
#include <QPixmap>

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

    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    ui::ControlArray<QLabel> Label1;   // 0 .. 11
    ui::ControlArray<QLineEdit> Text1; // 0 .. 11
    QCalendarWidget* MonthView1 = nullptr;
    QPushButton* Command2 = nullptr;

    void Command2_Click();

private:
    void InitMess(const dao::MessageTable& messaggi);
};

class Form4 : public QWidget {
public:
    explicit Form4(QWidget* parent = nullptr);
    QLabel* Image1 = nullptr;
    // Shows the picture, centred on `centro` when first shown.
    void mostra(const QPixmap& immagine, const QPoint& centro);

protected:
    void changeEvent(QEvent* event) override;
};

} // namespace ondaret::window
