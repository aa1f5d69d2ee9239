/*
 * Opens the file dialogs and keeps one folder for the whole run, shared by opening and saving.
 * Each dialog starts from CartellaDialogo and hands its answer to RicordaCartellaDialogo, so a
 * choice in one moves the start of the next.
 */
#include "common/dialoghi_file.h"

#include "common/zumarocommonmodule.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace ZumaroCommonModule {

namespace {

QString& ultimaCartella() {
    static QString cartella; // dialogs run on the one GUI thread
    return cartella;
}

} // namespace

// The remembered folder is tested at each call, as it may have been removed or unmounted since;
// then Documents, then the home folder.
QString CartellaDialogo() {
    if (!ultimaCartella().isEmpty() && QFileInfo(ultimaCartella()).isDir())
        return ultimaCartella();
    const QString documenti = CartellaDocumenti();
    return !documenti.isEmpty() && QFileInfo(documenti).isDir() ? documenti : QDir::homePath();
}

void RicordaCartellaDialogo(const QString& file) {
    if (!file.isEmpty())
        ultimaCartella() = QFileInfo(file).absolutePath();
}

QString ScegliFileDaAprire(QWidget* owner, const QString& titolo, const QString& filtro) {
    const QString file = QFileDialog::getOpenFileName(owner, titolo, CartellaDialogo(), filtro);
    RicordaCartellaDialogo(file);
    return file;
}

QString ScegliFileDaSalvare(QWidget* owner, const QString& titolo, const QString& filtro,
                            const QString& proposta) {
    // With /home/u/Documents as start folder, "a.xlsx" becomes /home/u/Documents/a.xlsx; an
    // absolute proposal passes unchanged, and an empty one leaves just the folder.
    const QString inizio = proposta.isEmpty() || QFileInfo(proposta).isAbsolute()
                               ? proposta
                               : QDir(CartellaDialogo()).filePath(proposta);
    QFileDialog dialogo(owner, titolo, inizio.isEmpty() ? CartellaDialogo() : inizio, filtro);
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    // Qt would ask about the name as typed, say "x", while the file written may be "x.xlsx".
    dialogo.setOption(QFileDialog::DontConfirmOverwrite);
    if (!inizio.isEmpty())
        dialogo.selectFile(inizio);
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return QString();
    const QString file = dialogo.selectedFiles().first();
    RicordaCartellaDialogo(file);
    return file;
}

} // namespace ZumaroCommonModule
