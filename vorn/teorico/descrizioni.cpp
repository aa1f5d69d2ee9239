#include "vorn/teorico/descrizioni.h"

#include "vorn/rules/numbers.h"

#include "platform/runtime/rounding.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace vorn::teorico {

using rules::services::formatGeneral;

namespace {

// A whole number read from a count text, rounded half to even; nothing when
// the text is no number or the count is negative.
std::optional<int> conteggio(const QString& testo) {
    const auto v = runtime::parseNumber(testo.trimmed().toStdString());
    if (!v || !std::isfinite(*v))
        return std::nullopt;
    const double r = runtime::roundHalfEven(*v);
    if (r < 0 || r > 32767)
        return std::nullopt;
    return static_cast<int>(r);
}

std::unexpected<ErroreDescrizione> errore(const QString& testo) {
    return std::unexpected(ErroreDescrizione{testo});
}

QString unDecimale(double v) {
    return rules::formatNumber(v, runtime::kOneDecimal);
}

// One shown item of a walk: its text, its count and whether it sits before
// the last row of its table.
struct Voce {
    QString testo;
    int conteggio = 1;
    bool primaDellUltima = false;
};

// Consecutive equal items form one group ("2 x A"); groups are joined by "; ".
Esito<QString> raggruppa(const std::vector<Voce>& voci) {
    QString corpo;
    const Voce* precedente = nullptr;
    int corrente = 0;
    auto gruppo = [](const Voce& v, int n, bool prefisso) {
        return prefisso ? QString::number(n) + QStringLiteral(" x ") + v.testo : v.testo;
    };
    for (const Voce& t : voci) {
        if (!precedente) {
            corrente = t.conteggio;
        } else if (t.testo != precedente->testo) {
            corpo += gruppo(*precedente, corrente, corrente != 1);
            corrente = t.conteggio;
            if (t.primaDellUltima)
                corpo += QStringLiteral("; ");
        } else {
            corrente += t.conteggio;
        }
        // A group counts in one byte.
        if (corrente > 255)
            return errore(QString::number(corrente));
        precedente = &t;
    }
    const QString ultimo = precedente ? gruppo(*precedente, corrente, corrente > 1) : QString();
    if (!corpo.endsWith(QStringLiteral("; ")))
        corpo += QStringLiteral("; ");
    if (corpo.startsWith(QStringLiteral("; ")))
        corpo.remove(0, 2);
    return corpo + ultimo;
}

} // namespace

int MapCheckSmorzanteSea(int position) {
    switch (position) {
    case 2:
        return 1;
    case 3:
        return 2;
    case 5:
        return 3;
    case 6:
        return 4;
    case 8:
        return 5;
    default:
        return 0;
    }
}

Esito<QString> descrizioneClassica(const TabellaClassica& t, const QString& m217) {
    const auto n = conteggio(t.righe);
    if (!n)
        return errore(t.righe);
    const int righe = std::min(*n, static_cast<int>(t.voci.size()));
    std::vector<Voce> voci;
    for (int i = 0; i < righe; ++i) {
        const RigaClassica& r = t.voci[static_cast<std::size_t>(i)];
        const auto c = conteggio(r.conteggio);
        if (!c)
            return errore(r.conteggio);
        voci.push_back({r.materiale + QStringLiteral(" (") + m217 + QStringLiteral(". ") +
                            formatGeneral(r.spessore) + QStringLiteral(" mm)"),
                        *c, i < *n - 1});
    }
    return raggruppa(voci);
}

Esito<QString> descrizioneFogliaSEA(const FogliaSEATesti& f, const QString& m217) {
    const auto m = conteggio(f.strati);
    if (!m)
        return errore(f.strati);
    const int strati = std::min(*m, 3);
    std::vector<Voce> voci;
    for (int p = 0; p <= 3 * strati - 1; ++p) {
        const bool prima = p < 3 * strati - 1;
        if (p == 1 || p == 4 || p == 7) {
            const auto j = static_cast<std::size_t>(p / 3);
            voci.push_back({f.materiale[j] + QStringLiteral(" (") + m217 + u' ' +
                                formatGeneral(f.spessore[j]) + QStringLiteral(" mm)"),
                            1, prima});
            continue;
        }
        const auto k = static_cast<std::size_t>(MapCheckSmorzanteSea(p));
        if (!f.smorzante[k])
            continue;
        voci.push_back(
            {f.materialeSmorzante[k] + u' ' + formatGeneral(f.spessoreSmorzante[k]) + QStringLiteral(" mm"),
             1, prima});
    }
    return raggruppa(voci);
}

Esito<QString> descrizioneIntercapedineSEA(const IntercapedineSEATesti& c, bool AriaInTesta,
                                           const QString& m217, const QString& m220) {
    if (c.tipo == 0) {
        const auto d = runtime::parseNumber(c.profondita.trimmed().toStdString());
        if (!d || !std::isfinite(*d))
            return errore(c.profondita);
        return QStringLiteral(" -- ") + m217 + QStringLiteral(" (") + m217 + u' ' + unDecimale(*d) +
               QStringLiteral(" mm); ");
    }
    QString testo = QStringLiteral(" -- ") + m217 + QStringLiteral(": ");
    float somma = 0; // single precision, as the thicknesses add up in the window
    auto voce = [&](const RigaIntercapedineSEA& r) {
        testo += r.materiale + QStringLiteral(" (") + m217 + QStringLiteral(". ") + r.spessoreTesto +
                 QStringLiteral(" mm); ");
        somma += static_cast<float>(r.spessore);
    };
    auto aria = [&] {
        if (c.profondita.isEmpty())
            return;
        const auto d = runtime::parseNumber(c.profondita.trimmed().toStdString());
        if (!d || !std::isfinite(*d) || !(*d > static_cast<double>(somma)))
            return;
        testo += m220 + QStringLiteral(" (") + m217 + QStringLiteral(". ") +
                 unDecimale(*d - static_cast<double>(somma)) + QStringLiteral(" mm); ");
    };
    const bool conFibre = c.tipo == 1 || c.tipo == 2 || c.tipo == 4 || c.tipo == 5 || c.tipo == 6;
    const bool ariaPrima = AriaInTesta && conFibre;
    if (ariaPrima) {
        // The rows shown with a thickness, counted before any is listed.
        for (const auto& r : c.fibra)
            if (r.visibile && !r.spessoreTesto.isEmpty())
                somma += static_cast<float>(r.spessore);
        for (std::size_t k = 0; k < 2; ++k) {
            const auto& r = c.massa[k];
            if (!r.visibile || r.spessoreTesto.isEmpty())
                continue;
            somma += static_cast<float>(r.spessore);
            const auto& s = c.smorzante[k];
            if (s.visibile && !s.spessoreTesto.isEmpty())
                somma += static_cast<float>(s.spessore);
        }
        aria();
    }
    auto massa = [&](std::size_t k) {
        voce(c.massa[k]);
        if (c.smorzante[k].visibile)
            voce(c.smorzante[k]);
    };
    if (conFibre) {
        voce(c.fibra[0]);
        if (c.tipo >= 2)
            massa(0);
        if (c.tipo >= 4)
            voce(c.fibra[1]);
        if (c.tipo >= 5)
            massa(1);
        if (c.tipo == 6)
            voce(c.fibra[2]);
    } else if (c.tipo == 3) {
        massa(0);
        voce(c.fibra[0]);
        massa(1);
    }
    if (!ariaPrima)
        aria();
    return testo;
}

} // namespace vorn::teorico
