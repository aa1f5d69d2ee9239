#pragma once
// Vorn's document as the other windows, the project file and the reports see
// it: the base element and the composite wall's components as picked or
// typed. Form1 shows and edits it; a change made here reaches Form1's controls
// through the notification, and a user's edit there comes back here.

#include "platform/runtime/rounding.h"
#include "vorn/documento/intercapedini.h"
#include "vorn/documento/numero.h"
#include "vorn/documento/risultati.h"
#include "vorn/models/spectrum.h"

#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace vorn::documento {

// One picked or typed element: the base element (0) or component k (1..9).
struct ElementoScelto {
    QString nome;        // Combo14 / Combo16(k)
    QString descrizione; // Text11 / Text22(k)
    Numero area;         // Text7 / Text23(k), m2
    // Component k only: a small element rated by its Dn,e,w, without an area ("-" in its box).
    bool senzaArea = false;
    Numero indice;                                // Text25 / Text24(k): Rw, or Dn,e,w of a small element, dB
    Numero c, ctr;                                // Text27, Text28 / Text29(k), Text30(k), dB
    std::array<Numero, models::kBandCount> bande; // Text13 / the component's spectrum, dB
    friend bool operator==(const ElementoScelto&, const ElementoScelto&) = default;
};

// One layer row of leaf 1, leaf 2 or the resilient layers.
struct RigaStrato {
    QString materiale; // Combo3 / Combo4 / Combo11
    Numero spessore;   // Text5 / Text6 / Text10, mm
    std::optional<int>
        numero; // Combo2 / Combo6 / Combo13: sheets of the material; none while no whole number
    friend bool operator==(const RigaStrato&, const RigaStrato&) = default;
};

// A count as its combo holds it: the whole number (16-bit, half to even), none for an empty
// combo or one that holds no whole number.
[[nodiscard]] std::optional<int> conteggioDelTesto(const QString& testo);
// How a combo shows a count: empty for none.
[[nodiscard]] QString testoDelConteggio(const std::optional<int>& n);

// The rows of one group: "Parete 1", "Parete 2" or "Tab 3" (resilient layers).
struct GruppoStrati {
    static constexpr int kRighe = 10;
    std::optional<int> righe; // Combo1 / Combo5 / Combo12: rows asked for; none while no whole number
    int inUso = 1;            // rows laid out on the page: the first `inUso` count
    std::array<RigaStrato, kRighe> riga{};
    [[nodiscard]] const RigaStrato& operator[](int i) const { return riga.at(static_cast<std::size_t>(i)); }
    friend bool operator==(const GruppoStrati&, const GruppoStrati&) = default;
};

// The groups of layer rows, by index.
inline constexpr int kParete1 = 0;
inline constexpr int kParete2 = 1;
inline constexpr int kResilienti = 2;

// The composite wall's choices as the user made them on "Parete base" and "Componenti".
struct SceltaComposta {
    // Combo15: the number of components as typed; the run refuses one that is not whole, 0..9.
    Numero numeroComponenti = 1.0;
    // The count the tabs, the file and the sheet take: the number as a whole number (rounded, as
    // its box's text always was read), nothing for no number or one out of a whole's range.
    [[nodiscard]] std::optional<int> componenti() const {
        if (!numeroComponenti)
            return std::nullopt;
        const auto n = runtime::toInt16(*numeroComponenti);
        return n ? std::optional<int>(*n) : std::nullopt;
    }
    bool numeriUnici = true; // Check2 (Check1 in step): single numbers, no spectra
    // ComboTenutaAria(k - 1): the air-tightness class of component k as its list index, -1 none.
    std::array<int, 9> tenutaAria{-1, -1, -1, -1, -1, -1, -1, -1, -1};
    friend bool operator==(const SceltaComposta&, const SceltaComposta&) = default;
};

// The element's sides and the connection of its leaves, as typed or picked.
struct MisureElemento {
    Numero larghezza, altezza;  // Text1, Text2, m
    Numero distanzaSupporti;    // Text8, cm
    int tipoAppendino = -1;     // ComboTipoAppendino's list index
    QString testoAppendino;     // and the text it shows
    bool desolidarizza = false; // CheckDesolidarizza
    friend bool operator==(const MisureElemento&, const MisureElemento&) = default;
};

// The kind of element and its model, as the project file stores the keys.
struct TipoElemento {
    QString calcolo;   // TipoCalcoloElemento
    QString sottotipo; // SottotipoCalcolo
    QString struttura; // TipoStruttura
    friend bool operator==(const TipoElemento&, const TipoElemento&) = default;
};

// The element's totals as "Caratteristiche parete" shows them: counted from the layers, or typed
// where the element takes them (a lining's or ceiling's base).
struct TotaliElemento {
    Numero spessore;             // Text3, mm
    Numero massa;                // Text4, kg/m2
    bool spessoreIgnoto = false; // the thickness cannot be known (a base of unknown thickness): "-"
    friend bool operator==(const TotaliElemento&, const TotaliElemento&) = default;
};

class DocumentoElemento {
public:
    static constexpr int kComponenti = 9;
    // Called with the slot that changed: 0 the base element, 1..9 a component.
    using Osservatore = std::function<void(int slot)>;

    [[nodiscard]] const ElementoScelto& parteOpaca() const { return elementi_[0]; }
    // Component k, 1..9.
    [[nodiscard]] const ElementoScelto& componente(int k) const;
    [[nodiscard]] const ElementoScelto& slot(int slot) const;

    // A new value for a slot; the observers hear of it when it differs.
    void imposta(int slot, ElementoScelto e);
    // What the view already shows: stored without telling the observers.
    void aggiornaDallaVista(int slot, const ElementoScelto& e);
    void osserva(Osservatore o) { osservatori_.push_back(std::move(o)); }
    // Called before a slot takes a new value, while it still holds the old one
    // (a view built late builds itself then, so its change handling runs on the change).
    void osservaPrima(Osservatore o) { primaDelCambio_.push_back(std::move(o)); }

    // ---- the layer rows: kParete1, kParete2, kResilienti ----
    static constexpr int kGruppiStrati = 3;
    [[nodiscard]] const GruppoStrati& strati(int gruppo) const;
    // New rows for a group; the observers of the layers hear of it when they differ.
    void impostaStrati(int gruppo, GruppoStrati g);
    // What the page already shows: stored without telling the observers.
    void aggiornaStratiDallaVista(int gruppo, const GruppoStrati& g);
    // Called with the group whose rows changed.
    void osservaStrati(Osservatore o) { osservatoriStrati_.push_back(std::move(o)); }
    // The cavity and the SEA pages, with their own notification.
    [[nodiscard]] DocumentoIntercapedini& intercapedini() { return intercapedini_; }
    [[nodiscard]] const DocumentoIntercapedini& intercapedini() const { return intercapedini_; }

    // The composite wall's choices: a new value tells `osservaComposta`'s observers when it differs;
    // what the view already shows is stored without telling them.
    [[nodiscard]] const SceltaComposta& composta() const { return composta_; }
    void impostaComposta(SceltaComposta s);
    void aggiornaCompostaDallaVista(const SceltaComposta& s) { composta_ = s; }
    void osservaComposta(std::function<void()> o) { osservatoriComposta_.push_back(std::move(o)); }

    // The sides and the connection, as `composta`.
    [[nodiscard]] const MisureElemento& misure() const { return misure_; }
    void impostaMisure(MisureElemento m);
    // The sides alone, m; the connection kept.
    void impostaLati(Numero larghezza, Numero altezza);
    // The supports' spacing alone, cm; the rest kept.
    void impostaDistanzaSupporti(Numero distanza);
    void aggiornaMisureDallaVista(const MisureElemento& m) { misure_ = m; }
    void osservaMisure(std::function<void()> o) { osservatoriMisure_.push_back(std::move(o)); }

    // The kind and the model, as `composta`.
    [[nodiscard]] const TipoElemento& tipo() const { return tipo_; }
    void impostaTipo(TipoElemento t);
    void osservaTipo(std::function<void()> o) { osservatoriTipo_.push_back(std::move(o)); }

    // The totals, as `composta`.
    [[nodiscard]] const TotaliElemento& totali() const { return totali_; }
    void impostaTotali(TotaliElemento t);
    void aggiornaTotaliDallaVista(const TotaliElemento& t) { totali_ = t; }
    void osservaTotali(std::function<void()> o) { osservatoriTotali_.push_back(std::move(o)); }

    // The results of the last run, as the models left them.
    [[nodiscard]] StatoRisultati& risultati() { return risultati_; }
    [[nodiscard]] const StatoRisultati& risultati() const { return risultati_; }

private:
    TipoElemento tipo_;
    std::vector<std::function<void()>> osservatoriTipo_;
    TotaliElemento totali_;
    std::vector<std::function<void()>> osservatoriTotali_;
    StatoRisultati risultati_;
    std::array<ElementoScelto, kComponenti + 1> elementi_{};
    std::array<GruppoStrati, kGruppiStrati> strati_{};
    std::vector<Osservatore> osservatoriStrati_;
    MisureElemento misure_;
    std::vector<std::function<void()>> osservatoriMisure_;
    SceltaComposta composta_;
    std::vector<std::function<void()>> osservatoriComposta_;
    std::vector<Osservatore> osservatori_;
    std::vector<Osservatore> primaDelCambio_;
    DocumentoIntercapedini intercapedini_;
};

} // namespace vorn::documento
