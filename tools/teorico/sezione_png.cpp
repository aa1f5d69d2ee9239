#include "tools/teorico/sezione_png.h"

#include "platform/runtime/save.h"
#include "vorn/window/comuni/form1_drawing_paint.h"

#include <QtCore/QBuffer>
#include <QtCore/QDir>

namespace sezione_png {

namespace disegno = vorn::window::disegno;

std::expected<QByteArray, QString> disegna(const Sezione& sezione) {
    double totale = 0;
    for (const disegno::Banda& b : sezione.bande)
        totale += b.mm;
    disegno::Quadro q;
    q.forma = sezione.forma;
    q.schema = disegno::calcolaSchema(q.forma, sezione.bande, totale);
    if (!q.schema)
        return std::unexpected(QStringLiteral("section cannot be drawn"));
    const auto parti = disegno::immagineParti(
        q, {disegno::Parte::Figura, disegno::Parte::Striscia, disegno::Parte::Quota}, 96);
    QByteArray png;
    QBuffer buffer(&png);
    if (parti.immagine.isNull() || !buffer.open(QIODevice::WriteOnly) || !parti.immagine.save(&buffer, "PNG"))
        return std::unexpected(QStringLiteral("picture cannot be encoded"));
    return png;
}

std::expected<void, QString> salva(const Sezione& sezione, const QString& cartella, const QString& file) {
    const auto png = disegna(sezione);
    if (!png)
        return std::unexpected(file + QStringLiteral(": ") + png.error());
    if (!QDir().mkpath(cartella))
        return std::unexpected(QStringLiteral("cannot create ") + cartella);
    const QString percorso = QDir(cartella).filePath(file);
    if (!runtime::saveFile(percorso.toStdString(),
                           std::string_view(png->constData(), static_cast<std::size_t>(png->size()))))
        return std::unexpected(QStringLiteral("cannot write ") + percorso);
    return {};
}

} // namespace sezione_png
