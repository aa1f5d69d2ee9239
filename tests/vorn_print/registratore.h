#pragma once
// A target that records what the page draws, with simple metrics that a test
// can work out by hand: a character is half an em wide, a line 1.2 em high.

#include "platform/dao/messages.h"
#include "tests/vorn_rules/shipped_messages.h"
#include "vorn/reports/print/bersaglio.h"

#include <QLocale>

#include <vector>

namespace vorn::stampa::test {

struct Operazione {
    enum class Tipo { Linea, Riquadro, Testo, Immagine } tipo;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0; // Testo: x1, y1 the top-left; Immagine: x2, y2 width and height
    QString testo;                         // Testo; the picture's name for Immagine
    Carattere carattere;
    int spessore = 1;
    std::optional<QColor> colore;
    bool pieno = false;
};

class Registratore : public Bersaglio {
public:
    Registratore(double w, double h) : w_(w), h_(h) {}

    double ScaleWidth() const override { return w_; }
    double ScaleHeight() const override { return h_; }
    void Line(double x1, double y1, double x2, double y2, std::optional<QColor> colore = {}) override {
        ops.push_back({Operazione::Tipo::Linea, x1, y1, x2, y2, {}, font(), DrawWidth(), colore, false});
    }
    void Box(double x1, double y1, double x2, double y2, std::optional<QColor> colore, bool pieno) override {
        ops.push_back({Operazione::Tipo::Riquadro, x1, y1, x2, y2, {}, font(), DrawWidth(), colore, pieno});
    }
    double TextWidth(const QString& testo) const override {
        qsizetype n = 0;
        for (const QString& r : righeTesto(testo))
            n = std::max(n, r.size());
        return 0.5 * font().punti / 72.0 * static_cast<double>(n);
    }
    double TextHeight(const QString& testo) const override {
        return 1.2 * font().punti / 72.0 * static_cast<double>(righeTesto(testo).size());
    }
    void Print(const QString& testo) override {
        ops.push_back(
            {Operazione::Tipo::Testo, CurrentX, CurrentY, 0, 0, testo, font(), DrawWidth(), {}, false});
        CurrentY += TextHeight(testo);
    }
    void PaintPicture(const Immagine& i, double x, double y, double w, double h) override {
        ops.push_back({Operazione::Tipo::Immagine, x, y, w, h, i.nome, font(), DrawWidth(), {}, false});
    }

    // The printed texts in order.
    [[nodiscard]] std::vector<const Operazione*> testi() const {
        std::vector<const Operazione*> out;
        for (const auto& o : ops)
            if (o.tipo == Operazione::Tipo::Testo)
                out.push_back(&o);
        return out;
    }
    [[nodiscard]] const Operazione* testo(const QString& t) const {
        for (const auto& o : ops)
            if (o.tipo == Operazione::Tipo::Testo && o.testo == t)
                return &o;
        return nullptr;
    }
    [[nodiscard]] std::vector<const Operazione*> di(Operazione::Tipo tipo) const {
        std::vector<const Operazione*> out;
        for (const auto& o : ops)
            if (o.tipo == tipo)
                out.push_back(&o);
        return out;
    }

    std::vector<Operazione> ops;

private:
    double w_, h_;
};

// The shipped Italian message texts.
inline const dao::MessageTable& messaggiSpediti() {
    static const dao::MessageTable t = [] {
        QStringList righe;
        for (const auto& r : vorn::rules::fixture::shippedMessageRows())
            righe << r.value_or(QString());
        return dao::MessageTable(righe, 440);
    }();
    return t;
}

// Italian number forms for the length of a test.
class LocaleItaliano {
public:
    LocaleItaliano() { QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy)); }
    ~LocaleItaliano() { QLocale::setDefault(salvato_); }
    LocaleItaliano(const LocaleItaliano&) = delete;
    LocaleItaliano& operator=(const LocaleItaliano&) = delete;

private:
    QLocale salvato_;
};

} // namespace vorn::stampa::test
