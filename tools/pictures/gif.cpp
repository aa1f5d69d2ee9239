/*
 * Turns a QImage into the bytes of a single-frame GIF. The pixels are first reduced to palette
 * indices, in order of first appearance, and the palette size then fixes the code width for the
 * header and the compressor. The LZW pass feeds codes to a bit packer, which holds the whole
 * stream until it is cut into sub-blocks. Any image the palette or the 16-bit size fields cannot
 * hold gives an empty array before a byte is written.
 */
#include "tools/pictures/gif.h"

#include <QHash>

#include <algorithm>

namespace immagini {

namespace {

void writeWord(QByteArray& out, int valore) {
    out.append(static_cast<char>(valore & 0xFF));
    out.append(static_cast<char>((valore >> 8) & 0xFF));
}

// Codes are packed least significant bit first, then cut into sub-blocks of
// at most 255 bytes.
class BitWriter {
public:
    // At most 7 bits wait between calls, so a 12-bit code brings the total to 19 and fits the
    // 32-bit accumulator. Codes 4, 0, 6, 5 at 3 bits each give 0x84 and leave 4 bits, 0x0B, for
    // finish.
    void writeCode(int c, int bit) {
        accumulo_ |= static_cast<quint32>(c) << quanti_;
        quanti_ += bit;
        while (quanti_ >= 8) {
            dati_.append(static_cast<char>(accumulo_ & 0xFF));
            accumulo_ >>= 8;
            quanti_ -= 8;
        }
    }
    void finish(QByteArray& out) {
        // The last partial byte goes out padded with zero bits, so this must follow the last code.
        if (quanti_ > 0)
            dati_.append(static_cast<char>(accumulo_ & 0xFF));
        // Each block starts with its length: 600 bytes go out as 255, 255 and 90. The zero length
        // after them ends the data.
        for (qsizetype i = 0; i < dati_.size(); i += 255) {
            const qsizetype n = std::min<qsizetype>(255, dati_.size() - i);
            out.append(static_cast<char>(n));
            out.append(dati_.constData() + i, n);
        }
        out.append('\0');
    }

private:
    QByteArray dati_;
    quint32 accumulo_ = 0;
    int quanti_ = 0;
};

// LZW with the variable code width of the format: the width grows once the
// next free code no longer fits, and the table starts again at 4095 codes.
void compressLzw(const QList<uchar>& indici, int bitMinimi, QByteArray& out) {
    const int pulisci = 1 << bitMinimi;
    const int fine = pulisci + 1;
    int prossimo = fine + 1;
    int bit = bitMinimi + 1;
    QHash<quint32, int> tabella;
    BitWriter flusso;
    const auto emetti = [&](int c) {
        flusso.writeCode(c, bit);
        // Tested before the caller inserts the new pair, when the table matches what a decoder has
        // built after the same code. Testing after the insertion would widen one code too early.
        if (prossimo >= (1 << bit) && bit < 12)
            ++bit;
    };
    emetti(pulisci);
    int corrente = indici.front();
    for (qsizetype i = 1; i < indici.size(); ++i) {
        const int pixel = indici[i];
        // Codes stay below 4095 and pixels below 256, so shifting by 8 gives each pair its own
        // key: code 6 with pixel 1 is 0x601.
        const quint32 chiave = (static_cast<quint32>(corrente) << 8) | static_cast<quint32>(pixel);
        const auto trovato = tabella.constFind(chiave);
        if (trovato != tabella.constEnd()) {
            corrente = trovato.value();
            continue;
        }
        emetti(corrente);
        corrente = pixel;
        if (prossimo >= 4095) {
            // The clear code still goes out at the old 12-bit width; only then may the width and
            // table be reset.
            emetti(pulisci);
            tabella.clear();
            prossimo = fine + 1;
            bit = bitMinimi + 1;
        } else {
            tabella.insert(chiave, prossimo++);
        }
    }
    emetti(corrente);
    emetti(fine);
    flusso.finish(out);
}

} // namespace

QByteArray encodeGif(const QImage& immagine) {
    if (immagine.isNull() || immagine.width() > 0xFFFF || immagine.height() > 0xFFFF)
        return {};
    const QImage rgb = immagine.convertToFormat(QImage::Format_RGB32);
    QList<QRgb> tavolozza;
    QHash<QRgb, int> posizione;
    QList<uchar> indici;
    indici.reserve(static_cast<qsizetype>(rgb.width()) * rgb.height());
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* riga = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb c = riga[x] | 0xFF000000u;
            auto it = posizione.constFind(c);
            if (it == posizione.constEnd()) {
                // Checked before inserting, so indices stop at 255 and fit a uchar; a 257th colour
                // gives up.
                if (tavolozza.size() == 256)
                    return {};
                it = posizione.insert(c, static_cast<int>(tavolozza.size()));
                tavolozza.append(c);
            }
            indici.append(static_cast<uchar>(it.value()));
        }
    }
    // Three colours need 2 bits and a table of four entries; a single colour still takes 1 bit.
    int bitTavolozza = 1;
    while ((1 << bitTavolozza) < tavolozza.size())
        ++bitTavolozza;
    // GIF does not allow an LZW code size below 2, even for a two-colour palette.
    const int bitMinimi = std::max(2, bitTavolozza);

    QByteArray out("GIF89a");
    writeWord(out, rgb.width());
    writeWord(out, rgb.height());
    // Global table flag, colour resolution and table size, both stored as bits minus one: 2 bits
    // give 0x91.
    out.append(static_cast<char>(0x80 | ((bitTavolozza - 1) << 4) | (bitTavolozza - 1)));
    out.append('\0'); // background colour index
    out.append('\0'); // square pixels
    // The header promises a power of two entries, so unused ones are filled with black.
    for (int i = 0; i < (1 << bitTavolozza); ++i) {
        const QRgb c = i < tavolozza.size() ? tavolozza[i] : qRgb(0, 0, 0);
        out.append(static_cast<char>(qRed(c)));
        out.append(static_cast<char>(qGreen(c)));
        out.append(static_cast<char>(qBlue(c)));
    }
    out.append(',');
    writeWord(out, 0);
    writeWord(out, 0);
    writeWord(out, rgb.width());
    writeWord(out, rgb.height());
    out.append('\0'); // no local table, not interlaced
    out.append(static_cast<char>(bitMinimi));
    compressLzw(indici, bitMinimi, out);
    out.append(';');
    return out;
}

} // namespace immagini
