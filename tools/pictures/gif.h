#pragma once
// GIF89a writer: Qt reads GIF but cannot write it, and the suite ships its
// placeholder pictures as ".gif" files.

#include <QByteArray>
#include <QImage>

namespace immagini {

// One-frame GIF of the image, or an empty array when the image is null or
// has more than 256 colours (the pictures written here are flat drawings).
// Alpha is dropped: the picture is opaque.
[[nodiscard]] QByteArray encodeGif(const QImage& immagine);

} // namespace immagini
