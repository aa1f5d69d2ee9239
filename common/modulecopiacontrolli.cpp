/*
 * Paints a widget into an off-screen image and gives it to the caller as opaque RGB or puts it on
 * the clipboard, both through the same checks and error box.
 */
#include "common/modulecopiacontrolli.h"

#include "platform/ui/messagebox.h"

#include <QApplication>
#include <QClipboard>
#include <QPainter>
#include <QWidget>

namespace ModuleCopiaControlli {

namespace {

// Error numbers the messages use for the two ways this can fail.
constexpr int kOggettoMancante = 91;  // no control given
constexpr int kValoreNonValido = 380; // control of no size

// Returns false in every case, so a check can report and leave in one statement; 91 shows as
// "Errore 91" above the description.
bool errore(int numero, const QString& descrizione, const QString& origine) {
    ui::msgBox(QStringLiteral("Errore %1\r\n%2").arg(numero).arg(descrizione), ui::MsgButtons::OkOnly,
               ui::MsgIcon::Critical, QStringLiteral(" CopiaControllo/") + origine);
    return false;
}

} // namespace

bool CopiaControllo(QWidget* controllo, QImage& destinazione, bool conFigli) {
    if (controllo == nullptr)
        return errore(kOggettoMancante, QStringLiteral("Nessun controllo da copiare"),
                      QStringLiteral("ZUMAROpro"));
    const QString origine =
        controllo->objectName().isEmpty() ? QStringLiteral("ZUMAROpro") : controllo->objectName();
    // A QImage with a zero side is null, and no painter can draw on it.
    if (controllo->width() <= 0 || controllo->height() <= 0)
        return errore(kValoreNonValido, QStringLiteral("Il controllo non ha dimensioni"), origine);

    QImage immagine(controllo->size(), QImage::Format_ARGB32_Premultiplied);
    immagine.fill(Qt::transparent);
    QWidget::RenderFlags flags = QWidget::DrawWindowBackground;
    if (conFigli)
        flags |= QWidget::DrawChildren;
    {
        // The block ends the painter before the image is converted.
        QPainter painter(&immagine);
        controllo->render(&painter, QPoint(), QRegion(), flags);
    }
    // RGB32 has no alpha: pixels still transparent from the fill come out black.
    destinazione = immagine.convertToFormat(QImage::Format_RGB32);
    return true;
}

bool CopiaControlloNegliAppunti(QWidget* controllo, bool conFigli) {
    QImage immagine;
    // The user has already seen the error; the clipboard keeps what it held.
    if (!CopiaControllo(controllo, immagine, conFigli))
        return false;
    QApplication::clipboard()->setImage(immagine);
    return true;
}

} // namespace ModuleCopiaControlli
