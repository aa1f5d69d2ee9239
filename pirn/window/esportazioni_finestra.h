#pragma once
// The Word and Excel commands of Pirn's main window: the Excel workbook, the
// calculation report behind its progress window, the descriptive report and
// the report-information window. The filling itself is pirn/reports; the
// main window gathers what they read (TORBIN::datiEsportazione), and the
// file dialogs and the showing of a saved workbook go through its export
// services. Message boxes and dialogs belong to `owner`.

#include "pirn/engine/stato_calcolo.h"
#include "pirn/reports/esportazioni/dati_esportazione.h"
#include "platform/dao/messages.h"

#include <QDialog>
#include <QString>

class QLabel;
class QProgressBar;
class QWidget;

namespace ZumaroCommonModule {
class ExportServices;
}

namespace pirn::window {

// Excel workbook from "Formato_pirn.xlsx".
void EsportaExcel(const esportazioni::DatiEsportazione& dati, const dao::MessageTable& Messaggi,
                  ZumaroCommonModule::ExportServices& servizi, QWidget* owner);
// The calculation report: the progress window runs it and closes itself.
void MostraRelazioneCalcolo(const esportazioni::DatiEsportazione& dati, const dao::MessageTable& Messaggi,
                            ZumaroCommonModule::ExportServices& servizi, QWidget* owner);
void EsportaCalcoloWord(const esportazioni::DatiEsportazione& dati, const dao::MessageTable& Messaggi,
                        ZumaroCommonModule::ExportServices& servizi, QWidget* owner,
                        QProgressBar* avanzamento);
// The descriptive report from "Template_relazione_word_pirn.docx": the state alone.
void EsportaRelazioneWord(const engine::StatoCalcolo& st, const dao::MessageTable& Messaggi,
                          ZumaroCommonModule::ExportServices& servizi, QWidget* owner);

// Progress window of the calculation report; the report's dialogs belong to
// the window's parent, as the export was asked of it.
class DialogCompletamento : public QDialog {
public:
    DialogCompletamento(esportazioni::DatiEsportazione dati, const dao::MessageTable& Messaggi,
                        ZumaroCommonModule::ExportServices& servizi, QWidget* parent);

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Controls, each named on its widget (ui::nomina), as tests find them.
    QLabel* Label1 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    void nominaControlli();

    void Form_Activate();
    esportazioni::DatiEsportazione dati_;
    const dao::MessageTable& messaggi_;
    ZumaroCommonModule::ExportServices& servizi_;
    bool avviato_ = false;
};

} // namespace pirn::window
