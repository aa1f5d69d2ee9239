#pragma once
// The About window of Vorn, Pirn and Qex: product title and the suite's
// version, the program's notice text from its message table, the maker's
// notice line, and where to find help: the user manual of the language and
// the README beside the programs (both open on click; where no program opens
// them, a box gives their paths). No title bar: the
// window is moved by dragging its surface.

#include <QDialog>
#include <QPoint>

#include <functional>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace ModuleURL {
// Opens a web address, a mailto or a file link with the desktop's default
// program. Returns 1 when a program took it, 0 otherwise.
int ApriCollegamento(const QString& target);
} // namespace ModuleURL

class About_ZUMARO : public QDialog {
public:
    enum class Programma { Vorn, Pirn, Qex };
    // Row n (1-based) of the program's message table; "" for a missing row.
    using Messaggi = std::function<QString(int)>;
    struct Versione {
        int major = 0, minor = 0, revision = 0;
    };
    // Message rows of one program.
    struct Righe {
        int versione, sottotitolo, sito, assistenza, chiudi;
        int disclaimer[8];
    };
    [[nodiscard]] static Righe righeDi(Programma programma);

    // Form_Load happens here. Without a version the application's is used.
    About_ZUMARO(Programma programma, const Messaggi& messaggi, QWidget* parent = nullptr);
    About_ZUMARO(Programma programma, const Messaggi& messaggi, Versione versione, QWidget* parent = nullptr);

    // Opens the window modally over `parent`, with the hourglass while it loads.
    static void Mostra(Programma programma, const Messaggi& messaggi, QWidget* parent);

    // What the two links open: the manual and the README, as file links.
    [[nodiscard]] QString collegamentoManuale() const;
    [[nodiscard]] QString collegamentoLeggimi() const;

    // The notice text as set, lines joined by CR LF.
    [[nodiscard]] const QString& testoDisclaimer() const { return disclaimer_; }

    QLabel* LabelVersione;
    QLabel* Label1;
    QLabel* lblCopyright;
    QPlainTextEdit* TextDisclaimer;
    QLabel* LabelSito;
    QLabel* LbWebSite; // LabelWebSite in Pirn
    QLabel* Label4;
    QLabel* LabelMail;
    QPushButton* CommandChiudi;

    void CommandChiudi_Click();
    void LbWebSite_Click();
    void LabelMail_Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load(Programma programma, const Messaggi& messaggi, Versione versione);

    QString disclaimer_;
    QString manuale_; // file name of the program's manual
    bool trascina_ = false;
    QPoint presa_; // where the surface was taken, relative to the window
};
