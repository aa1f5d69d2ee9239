// Reader of Vorn's project files: any bytes give a project of some element or
// a refusal, and what was read writes and reads back, the same from then on.
#include "vorn/project/project_file.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

bool hasProgramHeader(QByteArray bytes) {
    // Every mark before the header, as the reader skips them.
    while (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    qsizetype i = 0;
    while (i < bytes.size() && (bytes[i] == ' ' || bytes[i] == '\t'))
        ++i;
    return bytes.mid(i).startsWith("ZUMARO");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (auto p = vorn::progetto::LeggiProgetto(bytes)) {
        // A file naming no element is no project, unless it carries the program's
        // header (saved before an element was chosen): opened, a save would overwrite it.
        if (vorn::progetto::famiglia(vorn::progetto::chiaveSezione(*p), p->SottotipoCalcolo) ==
                vorn::progetto::Famiglia::Nessuna &&
            !hasProgramHeader(bytes))
            std::abort();
        // The window writes the key its type menu set, not the file's own.
        p->TipoCalcoloElemento = vorn::progetto::chiaveSezione(*p);
        const QByteArray scritto =
            vorn::progetto::codificaRighe(vorn::progetto::ScriviProgetto(*p, {2, 1, 2}));
        const auto again = vorn::progetto::LeggiProgetto(scritto);
        if (!again)
            std::abort(); // a project the reader accepted must survive its own writer
        // and, once in the writer's form, read and write back byte for byte.
        if (vorn::progetto::codificaRighe(vorn::progetto::ScriviProgetto(*again, {2, 1, 2})) != scritto)
            std::abort();
    }
    return 0;
}
