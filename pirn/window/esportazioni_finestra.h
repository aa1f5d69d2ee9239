#pragma once
// The Word and Excel commands of Pirn's main window: the Excel workbook, the
// calculation report behind its progress window, the descriptive report and
// the report-information window. The filling itself is pirn/reports; the
// file dialogs and the showing of a saved workbook are the window's export
// services (TORBIN::exportServices).

#include "pirn/reports/esportazioni/dati_esportazione.h"

#include <QDialog>
#include <QString>

class QLabel;
class QProgressBar;

namespace pirn::window {

class TORBIN;

// What the exports read of the window, with the requirement of the category
// in force and the verdict on the last results worked out again.
[[nodiscard]] esportazioni::DatiEsportazione DatiDaFinestra(const TORBIN& w);

// Excel workbook from "Formato_pirn.xlsx".
void EsportaExcel(TORBIN& w);
// The calculation report: the progress window runs it and closes itself.
void MostraRelazioneCalcolo(TORBIN& w);
void EsportaCalcoloWord(TORBIN& w, QProgressBar* avanzamento);
// The descriptive report from "Template_relazione_word_pirn.docx".
void EsportaRelazioneWord(TORBIN& w);

// Progress window of the calculation report.
class DialogCompletamento : public QDialog {
public:
    explicit DialogCompletamento(TORBIN& principale);
    QLabel* Label1 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Form_Activate();
    TORBIN& principale_;
    bool avviato_ = false;
};

} // namespace pirn::window
