#pragma once
// A drawing surface that records every operation, with text metrics simple
// enough to work positions out by hand: a character is half a point size
// wide, a line 1.2 point sizes high (in inches: /72).

#include "pirn/print/superficie.h"

#include <string>
#include <vector>

struct Operazione {
    enum Tipo { Testo, Linea, Rettangolo, RettangoloPieno, Immagine };
    Tipo tipo = Testo;
    int pagina = 1;
    std::string blocco; // the block being drawn
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    QString testo;
    double punti = 0;
    bool grassetto = false;
    double spessore = 0; // DrawWidth as asked, before rounding
    QColor colore;
    int occorrenza = 0; // blocks begun before it
};

class Registratore : public pirn::print::SuperficieStampa {
public:
    Registratore(double larghezza, double altezza, bool pagineOk = true)
        : w_(larghezza), h_(altezza), pagineOk_(pagineOk) {}

    std::vector<Operazione> ops;
    std::vector<std::pair<int, std::string>> blocchi; // (page, block) in order
    int pagina = 1;

    double larghezza() const override { return w_; }
    double altezza() const override { return h_; }
    void font(bool grassetto, double punti) override {
        grassetto_ = grassetto;
        punti_ = punti;
    }
    double larghezzaTesto(const QString& t) const override { return t.size() * 0.5 * punti_ / 72; }
    double altezzaTesto(const QString&) const override { return 1.2 * punti_ / 72; }
    void testo(double x, double y, const QString& t) override {
        Operazione o = base(Operazione::Testo, x, y, x, y);
        o.testo = t;
        ops.push_back(o);
    }
    void spessore(double pixel) override { spessore_ = pixel; }
    void linea(double x1, double y1, double x2, double y2, const QColor& c) override {
        Operazione o = base(Operazione::Linea, x1, y1, x2, y2);
        o.colore = c;
        ops.push_back(o);
    }
    void rettangolo(double x1, double y1, double x2, double y2) override {
        ops.push_back(base(Operazione::Rettangolo, x1, y1, x2, y2));
    }
    void rettangoloPieno(double x1, double y1, double x2, double y2, const QColor& c) override {
        Operazione o = base(Operazione::RettangoloPieno, x1, y1, x2, y2);
        o.colore = c;
        ops.push_back(o);
    }
    void immagine(const QImage&, double x, double y, double w, double h) override {
        ops.push_back(base(Operazione::Immagine, x, y, x + w, y + h));
    }
    bool nuovaPagina() override {
        if (!pagineOk_)
            return false;
        ++pagina;
        return true;
    }
    void blocco(const char* nome) override {
        blocco_ = nome;
        blocchi.emplace_back(pagina, blocco_);
    }

    // The operations drawn by the n-th occurrence (0-based) of a block,
    // optionally of one kind only.
    std::vector<Operazione> di(const std::string& blocco, int volta = 0, int tipo = -1) const {
        int marcatore = -1;
        for (std::size_t i = 0, n = 0; i < blocchi.size(); ++i)
            if (blocchi[i].second == blocco && static_cast<int>(n++) == volta) {
                marcatore = static_cast<int>(i) + 1;
                break;
            }
        std::vector<Operazione> r;
        for (const Operazione& o : ops)
            if (o.occorrenza == marcatore && (tipo < 0 || o.tipo == tipo))
                r.push_back(o);
        return r;
    }
    std::vector<QString> testi(const std::string& blocco, int volta = 0) const {
        std::vector<QString> r;
        for (const Operazione& o : di(blocco, volta, Operazione::Testo))
            r.push_back(o.testo);
        return r;
    }
    bool contiene(const QString& t) const {
        for (const Operazione& o : ops)
            if (o.tipo == Operazione::Testo && o.testo == t)
                return true;
        return false;
    }

private:
    Operazione base(Operazione::Tipo t, double x1, double y1, double x2, double y2) {
        Operazione o;
        o.tipo = t;
        o.pagina = pagina;
        o.blocco = blocco_;
        o.x1 = x1;
        o.y1 = y1;
        o.x2 = x2;
        o.y2 = y2;
        o.punti = punti_;
        o.grassetto = grassetto_;
        o.spessore = spessore_;
        o.occorrenza = static_cast<int>(blocchi.size());
        return o;
    }
    double w_, h_;
    bool pagineOk_;
    bool grassetto_ = false;
    double punti_ = 10;
    double spessore_ = 1;
    std::string blocco_;
};
