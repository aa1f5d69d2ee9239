#pragma once
// Each way a control can be handed out, once, beside what is no control or no public one.
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

class Finestra {
public:
    void Command1_Click();
    QLineEdit* Text5 = nullptr;
    std::array<QLabel*, 3> Label2{};
    QLabel *Label7 = nullptr, *Label8 = nullptr;
    int numeroDi(const QString& nome = "Text1;") const;
    struct Riga {
        QPushButton* Command4;
    };

private:
    QLineEdit* Text6 = nullptr;
    struct Interna {
        QLineEdit* Text9 = nullptr;
    };
};

struct Vista {
    QLineEdit* Text3 = nullptr; // a struct is public throughout
};

class Chiusa {
    QLabel* Label1 = nullptr; // a class is private until it says otherwise
};
