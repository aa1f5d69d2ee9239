#pragma once
// FormInformazioniGeneraliRelazione: the general information of the reports
// (six label and value pairs) and the improvement works carried out, ticked
// in a tree of six categories. Loads the stored state on every opening and
// writes it back only on Ok.

#include "pirn/engine/stato_calcolo.h"
#include "platform/dao/messages.h"

#include <QDialog>

#include <array>

class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace pirn::window {

class FormInformazioniGeneraliRelazione : public QDialog {
public:
    FormInformazioniGeneraliRelazione(const dao::MessageTable& messaggi, engine::StatoCalcolo& st,
                                      QWidget* parent = nullptr);

    void Command1_Click(int indice);
    void ResetDimensioni(bool Orizzontale);
    // The text of value box i (5: the note, line breaks as CR LF).
    [[nodiscard]] QString valore(int i) const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Controls, each named on its widget (ui::nomina), as tests find them.
    QGroupBox* FrameInfo = nullptr;
    QGroupBox* FrameImpianti = nullptr;
    std::array<QLineEdit*, 6> Text2{};   // labels
    std::array<QLineEdit*, 5> Text1{};   // values 0..4
    QPlainTextEdit* Text1Note = nullptr; // value 5, several lines
    QTreeWidget* TreeViewImpianti = nullptr;
    std::array<QPushButton*, 2> Command1{}; // 0 Annulla, 1 Ok
    void nominaControlli();

    void Form_Load();
    void TreeViewImpianti_NodeCheck(QTreeWidgetItem* node);
    const dao::MessageTable& m_;
    engine::StatoCalcolo& st_;
    bool inControllo_ = false;
};

// Opens the window modally over the main window's state; true after Ok.
// Ok marks the project changed, so that the edits are not lost unasked.
bool MostraInformazioniRelazione(const dao::MessageTable& messaggi, engine::StatoCalcolo& st, QWidget* owner);

} // namespace pirn::window
