/*
 * Passes the style calls on to the common module and loads pictures by the format their file
 * suffix names, with the common loader as the fallback.
 */
#include "vorn/window/comuni/stile_avvio.h"

#include "common/pictures.h"
#include "common/stile_avvio.h"

#include <QFileInfo>
#include <QImageReader>

namespace vorn::window {

namespace {

// A picture read in the format given, with no probe of the image plugins.
QPixmap leggiNelFormato(const QString& percorso, const QByteArray& formato) {
    QImageReader lettore(percorso, formato);
    lettore.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(lettore.read());
}

} // namespace

QStyle* stileAvvio(QStyle* base) {
    return ZumaroCommonModule::StileAvvio(base);
}

void installaStileAvvio() {
    ZumaroCommonModule::InstallaStileAvvio();
}

QPixmap caricaImmagineNota(const QString& relativo) {
    const QString percorso = ZumaroCommonModule::PercorsoImmagine(relativo);
    if (percorso.isEmpty())
        return {};
    // The suffix is lower-cased into a format name, so "Logo.PNG" is read as "png". A null pixmap
    // falls through to the loader below.
    if (QPixmap immagine = leggiNelFormato(percorso, QFileInfo(percorso).suffix().toLower().toLatin1());
        !immagine.isNull())
        return immagine;
    return ZumaroCommonModule::CaricaImmagine(relativo);
}

} // namespace vorn::window
