// The layer list of the element report: leaf headers, layer lines, the
// cavities of double walls, SEA walls, linings and ceilings.

#include "righe/vorn.h"
#include "vorn/reports/print/pagina_stato.h"

namespace vorn::stampa::detail {

void Elenco::colloca(const QString& testo, double altezza, double gap) {
    const float sopra = s_.y;
    s_.y = static_cast<float>(s_.y + altezza + gap);
    const int i = indice_++;
    if (misura_) {
        fondi_.push_back(s_.y);
        return;
    }
    if (massimo_ >= 0 && i > massimo_)
        return;
    if (massimo_ >= 0 && i == massimo_) {
        // The first line that does not fit gives its place to the mark.
        s_.font(false, 8);
        s_.stampa(s_.x0, sopra, s_.M(riga::kElencoInterrotto));
        interrotto_ = true;
        return;
    }
    s_.stampa(s_.x0, sopra, testo);
}

void Elenco::intestazione(const QString& testo) {
    colloca(testo, s_.t.TextHeight(testo), 0);
}

void Elenco::riga(const QString& testo, const QString& misura) {
    // A line wider than the room left of the border goes on as many lines as it needs.
    const QString righe = aCapo(s_, testo, s_.W - 0.3 * s_.f - s_.m / 5 - s_.x0);
    colloca(righe, s_.t.TextHeight(righe == testo ? misura : righe), s_.m / 20);
}

namespace {

using R = std::expected<void, ErroreStampa>;
using scheda::Genere;
using scheda::Gruppo;

// The drawing's numbers of a layer: "3: ", "3-4: ", or nothing for a row of no sheet.
QString numeri(const scheda::Strato& st) {
    if (st.fogli <= 0)
        return {};
    const QString primo = QString::number(st.numero);
    return (st.fogli == 1 ? primo : primo + QLatin1Char('-') + QString::number(st.ultimo())) +
           QStringLiteral(": ");
}

// The list itself, from the result sheet; `e` places its lines.
class Strati {
public:
    Strati(Stato& s, Elenco& e) : s_(s), e_(e), f_(s.formato()) {}

    R esegui();

private:
    kinds::TipoCalcolo tipo() const { return s_.tipo(); }
    bool pavimentoGalleggiante() const {
        return kinds::sottotipo(s_.d.SottotipoCalcolo) == kinds::Sottotipo::SolaioLaterocementoGalleggiante;
    }
    void intestazione(const QString& testo) {
        s_.fontSenzaGrassetto(10);
        e_.intestazione(testo);
        s_.font(false, 8);
    }
    // The sheet's layers of group `g`, one line a row of sheets.
    void gruppo(Gruppo g);
    void riga(const scheda::Strato& st);

    Stato& s_;
    Elenco& e_;
    const scheda::Formato f_;
};

void Strati::riga(const scheda::Strato& st) {
    const QString mm = f_.mm(st.spessore) + QStringLiteral("mm");
    const QString spessore = s_.M(riga::kSpessore) + QLatin1Char(' ');
    switch (st.genere) {
    case Genere::Base:
        e_.riga(numeri(st) + st.nome);
        return;
    case Genere::Aria:
    case Genere::Riempimento: {
        const int nome = st.genere == Genere::Aria ? riga::kIntercapedineAria : riga::kMaterialeFibroso2;
        e_.riga(numeri(st) + s_.M(nome) + QLatin1Char(' ') + spessore + mm);
        return;
    }
    case Genere::Strutturale:
    case Genere::Resiliente:
    case Genere::Fibroso:
    case Genere::Smorzante:
        break;
    }
    // A row of sheets says how many; a layer of an SEA leaf or cavity is one.
    const bool sea = kinds::unoDi(tipo(), {kinds::TipoCalcolo::Sea, kinds::TipoCalcolo::SeaSingolo}) ||
                     kinds::rivestimento(tipo());
    e_.riga(numeri(st) + st.nome + QStringLiteral(". ") + spessore + mm +
                (sea ? QString() : QStringLiteral(" X ") + QString::number(st.fogli)),
            st.nome);
}

void Strati::gruppo(Gruppo g) {
    for (const scheda::Strato& st : s_.d.scheda.strati)
        if (st.gruppo == g)
            riga(st);
}

// The list follows the drawing: its leaves in the drawing's order (walls from
// leaf 1 to leaf 2, floors from the top down) and its lines numbered as the
// drawing numbers its bands.
R Strati::esegui() {
    const auto t = tipo();
    const bool singola = t == kinds::TipoCalcolo::Singola || t == kinds::TipoCalcolo::SeaSingolo;
    const bool doppia =
        t == kinds::TipoCalcolo::Doppia || t == kinds::TipoCalcolo::Sea || t == kinds::TipoCalcolo::Sharp;
    const bool rivest = kinds::rivestimento(t);
    const bool calpestio = t == kinds::TipoCalcolo::Calpestio;
    // Before a type is chosen there is no leaf to list.
    if (!singola && !doppia && !rivest && !calpestio)
        return {};
    const bool solaioSingolo = kinds::struttura(s_.d.TipoStruttura) == kinds::Struttura::OrizzontaleSingola;

    if (rivest) {
        intestazione(s_.M(t == kinds::TipoCalcolo::Controsoffitto ? riga::kSolaioBase : riga::kPareteBase));
        // The base element is layer 1, as the drawing and the Word report number it.
        gruppo(Gruppo::Base);
        intestazione(
            s_.M(t == kinds::TipoCalcolo::Controplaccaggio ? riga::kControparete4 : riga::kControsoffitto4));
        gruppo(Gruppo::Intercapedine);
        gruppo(Gruppo::Rivestimento);
        return {};
    }
    if (singola) {
        intestazione(kinds::sottotipo(s_.d.SottotipoCalcolo) == kinds::Sottotipo::SolaioLaterocemento
                         ? s_.M(riga::kSolaio)
                         : s_.M(riga::kParete));
        gruppo(Gruppo::Parete);
        return {};
    }
    if (calpestio && solaioSingolo) {
        intestazione(s_.M(riga::kSolaioBase));
        gruppo(Gruppo::SolaioBase);
        return {};
    }
    if (calpestio || pavimentoGalleggiante()) {
        // Screed, resilient layers and base floor, from the top down.
        intestazione(s_.M(riga::kPavimentoGalleggiante));
        gruppo(Gruppo::Massetto);
        intestazione(s_.M(riga::kStratiResilienti));
        gruppo(Gruppo::Resilienti);
        intestazione(s_.M(riga::kSolaioBase));
        gruppo(Gruppo::SolaioBase);
        return {};
    }
    intestazione(s_.M(riga::kParete) + QStringLiteral(" 1"));
    gruppo(Gruppo::Parete1);
    intestazione(s_.M(riga::kIntercapedine));
    gruppo(Gruppo::Intercapedine);
    intestazione(s_.M(riga::kParete) + QStringLiteral(" 2"));
    gruppo(Gruppo::Parete2);
    return {};
}

} // namespace

Esito ElencoStrati(Stato& s) {
    // First pass: where every line would end, with no border.
    const float y = s.y, x0 = s.x0;
    const short numero = s.numeroStrato;
    const Carattere carattere = s.t.font();
    Elenco misura(s, true);
    const Esito esito = Strati(s, misura).esegui();
    s.y = y;
    s.x0 = x0;
    s.numeroStrato = numero;
    s.t.FontName(carattere.nome);
    s.t.FontBold(carattere.grassetto);
    s.t.FontSize(carattere.punti);

    const float limite = static_cast<float>(s.H - 0.3 * s.f);
    int massimo = -1;
    const auto& fondi = misura.fondi();
    if (!fondi.empty() && fondi.back() > limite) {
        // Lines before the first that does not fit, and room under them for the mark.
        s.font(false, 8);
        const double marca = s.t.TextHeight(s.M(riga::kElencoInterrotto));
        s.t.FontName(carattere.nome);
        s.t.FontBold(carattere.grassetto);
        s.t.FontSize(carattere.punti);
        massimo = 0;
        while (massimo < static_cast<int>(fondi.size()) &&
               fondi[static_cast<std::size_t>(massimo)] <= limite &&
               fondi[static_cast<std::size_t>(massimo)] + marca <= limite)
            ++massimo;
    }
    Elenco disegno(s, false, massimo);
    const Esito fatto = Strati(s, disegno).esegui();
    return esito ? fatto : esito;
}

} // namespace vorn::stampa::detail
