#include "qex/reports/moduleesporta.h"

namespace ModuleEsporta {

office::Result<void> SostituisciTesto(office::WordDocument& selezione, std::string_view chiave,
                                      const QString& valore, office::ReplaceMode modo) {
    auto fatto = selezione.replace(chiave, valore.toStdString(), modo);
    if (!fatto)
        return std::unexpected(fatto.error());
    return {};
}

std::string ChiaveBanda(std::string_view prefisso, int banda) {
    return std::string(prefisso) + std::to_string(banda) + "]";
}

office::Result<void> EliminaSezione(office::WordDocument& documento, std::string_view inizio,
                                    std::string_view fine) {
    return documento.deleteBookmarkRange(inizio, fine);
}

office::Result<void> InserisciImmagine(office::WordDocument& documento, int tabella, int riga, int colonna,
                                       const QImage& immagine, double percentuale) {
    return documento.insertImage(tabella, riga, colonna, immagine, percentuale / 100.0, percentuale / 100.0);
}

} // namespace ModuleEsporta
