#pragma once
// What the information window shows of the record, kept by the browser whether the window was
// made or not: the record view fills it, the window shows it when made, and the record editor
// reads it without making the window.

#include <QDate>
#include <QString>

#include <array>
#include <cstddef>

namespace dao {
class MessageTable;
}

namespace ondaret::window {

struct SchedaInformazioni {
    // Field k: 0 certificate, 1 test date, 2 laboratory, 3 applicant, 4 notes, 5 picture,
    // 6 .. 10 structure, 11 site.
    static constexpr std::size_t kCampi = 12;
    std::array<QString, kCampi> testi;
    std::array<bool, kCampi> mostrati{};
    std::array<bool, kCampi> abilitati{};
    std::array<QString, kCampi> didascalie; // "" keeps the window's own caption
    QDate giorno;                           // the day on the calendar
    bool calendarioAbilitato = true;

    // As the window is made: the date box's sample date and a record without picture.
    [[nodiscard]] static SchedaInformazioni iniziale(const dao::MessageTable& messaggi);

    [[nodiscard]] const QString& campo(int k) const { return testi.at(indice(k)); }
    void scriviCampo(int k, const QString& testo) { testi.at(indice(k)) = testo; }
    void svuotaCampi() { testi.fill(QString()); }
    // A field that the record's category has not: its box and caption go.
    void mostraCampo(int k, bool mostrato) { mostrati.at(indice(k)) = mostrato; }
    void abilitaCampo(int k, bool abilitato) { abilitati.at(indice(k)) = abilitato; }
    void scriviDidascalia(int k, const QString& testo) { didascalie.at(indice(k)) = testo; }
    void abilitaCalendario(bool abilitato) { calendarioAbilitato = abilitato; }
    // An invalid day leaves the calendar where it is, as the calendar itself does.
    void scegliGiorno(const QDate& d) {
        if (d.isValid())
            giorno = d;
    }

private:
    static std::size_t indice(int k) { return static_cast<std::size_t>(k); }
};

} // namespace ondaret::window
