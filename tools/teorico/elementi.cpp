#include "tools/teorico/elementi.h"

#include "tools/teorico/tabella_materiali.h"

#include "vorn/models/double_wall.h"
#include "vorn/models/impact_floor.h"
#include "vorn/models/light_double_wall.h"
#include "vorn/models/single_wall.h"
#include "vorn/rules/layer_records.h"
#include "vorn/rules/numbers.h"
#include "vorn/rules/relation_checks.h"

#include "platform/dao/dao.h"

#include <QtCore/QFile>

#include <cmath>
#include <map>

namespace teorico_iniziale {

using namespace vorn;
using rules::services::DbRecord;
using rules::services::formatGeneral;

namespace {

// A row of a leaf or of the resilient layers: a catalogue material and its count.
struct Layer {
    const char* materiale;
    int conteggio = 1;
};

struct Misurato {
    double Rw = 0;
    const char* fonte = nullptr;
};

struct ElementDefinition {
    const char* nome;
    const char* tipo;      // TipoCalcoloElemento
    const char* sottotipo; // SottotipoCalcolo: the model and its relation
    std::vector<Layer> parete1;
    std::vector<Layer> parete2;
    std::vector<Layer> resilienti;
    double cavita = 0; // mm, double walls
    int opzione = -1;  // cavity fill of a double wall: 0 empty, 1 fibrous
    double Lx = 4.0, Ly = 2.7;
    double riempimento = 0; // mm of fibrous fill, read by the plasterboard relations
    // A laboratory value published for the same construction, and where (none: 0).
    Misurato misurato{};
    // Said in the description after the layers: which model, and why it may differ.
    const char* nota = nullptr;
};

// Bies, Hansen & Howard, Engineering Noise Control 5th ed. (2017), Table 7.6, measured octave bands
// 125..2000 Hz rated by the octave rule of ISO 717-1 (tests/reference/rating.py, rw_octaves).
constexpr const char* kBies76 = "Bies, Hansen & Howard, Engineering Noise Control 5th ed. (2017), Table 7.6";

// No laboratory value for these exact build-ups could be cited from a public source.
constexpr const char* kNotaCartongesso =
    "Rw dalla relazione empirica delle pareti doppie in cartongesso; nessun valore di laboratorio "
    "pubblicato e citabile per questa stratigrafia.";

// Names begin with the product's name, so a user tells them from his own.
const std::vector<ElementDefinition>& definitions() {
    static const std::vector<ElementDefinition> d{
        {"ZUMAROpro - Parete in calcestruzzo 200 mm",
         "SINGOLA",
         "Parete singola Generica",
         {{"Calcestruzzo normale 200 mm"}},
         {},
         {},
         0,
         -1,
         4.0,
         2.7,
         0,
         {54, kBies76}}, // 200 mm reinforced concrete, 460 kg/m2: 42 41 50 57 60 dB
        {"ZUMAROpro - Parete in calcestruzzo 100 mm",
         "SINGOLA",
         "Parete singola Generica",
         {{"Calcestruzzo normale 100 mm"}},
         {},
         {},
         0,
         -1,
         4.0,
         2.7,
         0,
         {49, kBies76}}, // 100 mm reinforced concrete, 230 kg/m2: 37 36 45 52 59 dB
        {"ZUMAROpro - Muratura in mattoni pieni 120 mm",
         "SINGOLA",
         "Parete singola Generica",
         {{"Mattone pieno 120 mm"}},
         {},
         {}},
        {"ZUMAROpro - Muratura in mattoni pieni 240 mm",
         "SINGOLA",
         "Parete singola Generica",
         {{"Mattone pieno 120 mm", 2}},
         {},
         {}},
        {"ZUMAROpro - Muratura in laterizio forato 250 mm",
         "SINGOLA",
         "Parete singola Generica",
         {{"Laterizio forato 250 mm"}},
         {},
         {}},
        {"ZUMAROpro - Muratura in blocchi di calcestruzzo 200 mm",
         "SINGOLA",
         "Parete singola Generica",
         {{"Blocchi di calcestruzzo 100 mm", 2}},
         {},
         {}},
        {"ZUMAROpro - Lastre in cartongesso 2 x 12,5 mm",
         "SINGOLA",
         "Parete singola Generica",
         {{"Lastra in cartongesso 12,5 mm", 2}},
         {},
         {}},
        // Plasterboard on one row of studs, as a consultant computes it: the suite's empirical
        // relation for such walls (the double-wall model gives the spectrum's shape).
        {"ZUMAROpro - Parete in cartongesso 12,5 + 75 + 12,5 mm con lana minerale",
         "DOPPIA",
         "Parete doppia in cartongesso, lastra singola - orditura semplice",
         {{"Lastra in cartongesso 12,5 mm"}},
         {{"Lastra in cartongesso 12,5 mm"}},
         {},
         75,
         1,
         4.0,
         2.7,
         75,
         {},
         kNotaCartongesso},
        {"ZUMAROpro - Parete in cartongesso 2 x 12,5 + 75 + 2 x 12,5 mm con lana minerale",
         "DOPPIA",
         "Parete doppia in cartongesso, lastra multipla - orditura semplice",
         {{"Lastra in cartongesso 12,5 mm", 2}},
         {{"Lastra in cartongesso 12,5 mm", 2}},
         {},
         75,
         1,
         4.0,
         2.7,
         75,
         {},
         kNotaCartongesso},
        {"ZUMAROpro - Parete doppia in mattoni pieni 120 + 50 + 120 mm",
         "DOPPIA",
         "Parete doppia Generica",
         {{"Mattone pieno 120 mm"}},
         {{"Mattone pieno 120 mm"}},
         {},
         50,
         0},
        {"ZUMAROpro - Solaio in calcestruzzo 200 mm con massetto 50 mm",
         "SINGOLA",
         "Parete singola Generica",
         {{"Calcestruzzo normale 200 mm"}, {"Massetto sabbia-cemento 50 mm"}},
         {},
         {},
         0,
         -1,
         5.0,
         4.0},
        {"ZUMAROpro - Solaio in calcestruzzo alleggerito 150 mm",
         "SINGOLA",
         "Parete singola Generica",
         {{"Calcestruzzo alleggerito 150 mm"}},
         {},
         {},
         0,
         -1,
         5.0,
         4.0},
        {"ZUMAROpro - Solaio in calcestruzzo 200 mm con massetto galleggiante",
         "CALPESTIO",
         "Solaio in cemento armato",
         {{"Calcestruzzo normale 200 mm"}},
         {{"Massetto sabbia-cemento 50 mm"}},
         {{"EPS elasticizzato 20 mm"}},
         0,
         -1,
         5.0,
         4.0},
        {"ZUMAROpro - Solaio in calcestruzzo 200 mm senza massetto",
         "CALPESTIO",
         "Solaio in cemento armato",
         {{"Calcestruzzo normale 200 mm"}},
         {},
         {},
         0,
         -1,
         5.0,
         4.0},
    };
    return d;
}

using Catalogue = tabella_materiali::CatalogoMateriali;

struct Materials {
    Catalogue strutturali, resilienti;
};

// Rows of a leaf with their description rows and totals.
struct LeafRows {
    std::vector<models::RigaStrato> righe;
    teorico::TabellaClassica testi;
    double spessore = 0, massa = 0;
};

std::expected<LeafRows, QString> leafOf(const Materials& m, const std::vector<Layer>& strati) {
    LeafRows f;
    f.testi.righe = QString::number(strati.size());
    for (const Layer& s : strati) {
        const auto it = m.strutturali.find(QString::fromUtf8(s.materiale));
        if (it == m.strutturali.end())
            return std::unexpected<QString>(QStringLiteral("material not in the catalogue: ") +
                                            QString::fromUtf8(s.materiale));
        const rules::StratoMateriale r = rules::toStratoMateriale(it->second);
        f.righe.push_back({{r.Spessore, r.Densita, r.ModuloYoung, r.FattorePerdita, r.Poisson}, s.conteggio});
        f.testi.voci.push_back({r.NomeMateriale, QString::number(s.conteggio), r.Spessore});
        f.spessore += s.conteggio * r.Spessore;
        f.massa += s.conteggio * r.Spessore * r.Densita / 1000.0;
    }
    return f;
}

// The element's result as the window keeps it after an accepted run.
teorico::ValoriRisultato resultValues(const models::RisultatoElemento& r) {
    teorico::ValoriRisultato v;
    v.IndiceRw = r.IndiceRw;
    v.AdattamentoC = r.AdattamentoC;
    v.AdattamentoCtr = r.AdattamentoCtr;
    v.FrequenzaCritica = r.FrequenzaCritica;
    v.FattorePerditaInterno = r.FattorePerditaInterno;
    v.AreaElemento = r.AreaElemento;
    v.MassaSuperficialeElemento = r.MassaSuperficialeElemento;
    v.SpettroRisultato = r.SpettroRisultato;
    return v;
}

// The wall relation check, refusing a result outside its range: a starter
// element must lie inside the range of its own model.
models::VerificaRelazione relationCheck(const ElementDefinition& d, double spessore, bool& rifiutato) {
    return [&d, spessore, &rifiutato](models::CalcoloInCorso& c) {
        rules::verifiche::DatiVerificaPareti dati;
        dati.SottotipoCalcolo = QString::fromUtf8(d.sottotipo);
        dati.Text3 = static_cast<float>(spessore);
        dati.Text9 = static_cast<float>(d.cavita);
        dati.Text31 = static_cast<float>(d.riempimento);
        dati.opzioneIntercapedine = std::max(0, d.opzione);
        const auto esito = rules::verifiche::VerificaRelazionePareti(c, dati, [](int) { return false; });
        rifiutato = !esito || !esito->RisultatoAccettato;
        return esito && esito->RisultatoAccettato;
    };
}

namespace disegno = vorn::window::disegno;

void aggiungiFoglia(std::vector<disegno::Banda>& bande, const LeafRows& foglia) {
    for (const auto& r : foglia.righe)
        for (int c = 0; c < r.conteggio; ++c)
            bande.push_back({r.materiale.Spessore, disegno::colore::Nessuno});
}

// The section as the element window draws it for the same type; a floor computed
// as a single plate is drawn as a floor.
sezione_png::Sezione sezioneDi(const ElementDefinition& d, const QString& tipo, const LeafRows& p1,
                               const LeafRows& p2, const Materials& m) {
    sezione_png::Sezione s;
    if (tipo == u"CALPESTIO") {
        std::vector<disegno::Banda> resilienti;
        for (const Layer& l : d.resilienti)
            if (const auto it = m.resilienti.find(QString::fromUtf8(l.materiale)); it != m.resilienti.end())
                for (int c = 0; c < l.conteggio; ++c)
                    resilienti.push_back(
                        {rules::toStratoResiliente(it->second).Spessore, disegno::colore::Resiliente});
        const bool galleggiante = !p2.righe.empty() || !resilienti.empty();
        s.forma = galleggiante ? disegno::Forma::SolaioDoppio : disegno::Forma::SolaioSingolo;
        aggiungiFoglia(s.bande, p2);
        s.bande.insert(s.bande.end(), resilienti.begin(), resilienti.end());
        aggiungiFoglia(s.bande, p1);
    } else if (tipo == u"SINGOLA") {
        const bool solaio = QString::fromUtf8(d.nome).contains(u"Solaio");
        s.forma = solaio ? disegno::Forma::SolaioSingolo : disegno::Forma::Singola;
        aggiungiFoglia(s.bande, p1);
    } else {
        s.forma = disegno::Forma::Doppia;
        aggiungiFoglia(s.bande, p1);
        s.bande.push_back({d.cavita, d.opzione == 1 ? disegno::colore::Fibroso : disegno::colore::Bianco});
        aggiungiFoglia(s.bande, p2);
    }
    return s;
}

std::expected<CalculatedElement, QString> calculateElement(const ElementDefinition& d, const Materials& m,
                                                           const rules::MessageTable& M) {
    const QString nome = QString::fromUtf8(d.nome);
    auto fallito = [&nome](const QString& perche) {
        return std::unexpected<QString>(QString(nome + QStringLiteral(": ") + perche));
    };
    const auto p1 = leafOf(m, d.parete1);
    const auto p2 = leafOf(m, d.parete2);
    if (!p1)
        return fallito(p1.error());
    if (!p2)
        return fallito(p2.error());
    const QString tipo = QString::fromUtf8(d.tipo);
    const models::Geometria g{d.Lx, d.Ly};

    teorico::IngressoDescrizione in;
    in.TipoCalcoloElemento = tipo;
    in.parete1 = p1->testi;
    in.parete2 = p2->testi;
    in.opzioneIntercapedine = d.opzione;
    in.resilienti.righe = QString::number(d.resilienti.size());

    double spessore = p1->spessore + p2->spessore + d.cavita;
    double massa = p1->massa + p2->massa;
    teorico::ValoriRisultato v;
    double indice = 0;
    bool rifiutato = false;
    if (tipo == u"SINGOLA") {
        const auto r = models::CalcolaPareteSingola({p1->righe, g}, relationCheck(d, spessore, rifiutato));
        if (!r || !r->RisultatoAccettato)
            return fallito(rifiutato ? QStringLiteral("outside the range of its relation")
                                     : QStringLiteral("model failed"));
        v = resultValues(*r);
        indice = r->IndiceRw;
    } else if (tipo == u"DOPPIA") {
        models::PareteDoppiaInput pd;
        pd.geometria = g;
        pd.ProfonditaIntercapedine = d.cavita;
        pd.riempimento = d.opzione == 1 ? models::RiempimentoIntercapedine::Fibroso
                                        : models::RiempimentoIntercapedine::Vuoto;
        pd.Parete1 = p1->righe;
        pd.Parete2 = p2->righe;
        pd.SpessoreTotale = spessore;
        const auto r = models::CalcolaPareteDoppia(pd, relationCheck(d, spessore, rifiutato));
        if (!r || !r->elemento.RisultatoAccettato)
            return fallito(rifiutato ? QStringLiteral("outside the range of its relation")
                                     : QStringLiteral("model failed"));
        v = resultValues(r->elemento);
        indice = r->elemento.IndiceRw;
    } else if (tipo == u"SHARP") {
        models::PareteLeggeraDoppiaInput pl;
        pl.Larghezza = d.Lx;
        pl.Altezza = d.Ly;
        pl.DistanzaSupporti = 60; // cm, the usual stud spacing
        pl.ProfonditaIntercapedine = d.cavita;
        pl.Parete1 = p1->righe;
        pl.Parete2 = p2->righe;
        pl.IntercapedineVuota = d.opzione == 0;
        const auto c = models::CollegamentoDaSottotipo(d.sottotipo);
        if (!c)
            return fallito(QStringLiteral("unknown connection"));
        pl.Collegamento = *c;
        pl.SpessoreTotale = spessore;
        const auto r = models::CalcolaPareteLeggeraDoppia(pl);
        if (!r)
            return fallito(QStringLiteral("model failed"));
        v = resultValues(r->elemento);
        indice = r->elemento.IndiceRw;
    } else if (tipo == u"CALPESTIO") {
        models::CalpestioInput ci;
        ci.geometria = g;
        ci.SolaioBase = p1->righe;
        ci.Massetto = p2->righe;
        ci.SottotipoCalcolo = d.sottotipo;
        for (const Layer& s : d.resilienti) {
            const auto it = m.resilienti.find(QString::fromUtf8(s.materiale));
            if (it == m.resilienti.end())
                return fallito(QStringLiteral("resilient material not in the catalogue: ") +
                               QString::fromUtf8(s.materiale));
            const rules::StratoResiliente r = rules::toStratoResiliente(it->second);
            ci.StratiResilienti.push_back({r.Spessore, r.Densita, r.RigidezzaDinamica, s.conteggio});
            in.resilienti.voci.push_back({r.NomeMateriale, QString::number(s.conteggio), r.Spessore});
            spessore += s.conteggio * r.Spessore;
            massa += s.conteggio * r.Spessore * r.Densita / 1000.0;
        }
        const std::string sottotipo = d.sottotipo;
        const auto r = models::CalcolaCalpestio(ci, [&sottotipo](models::CalpestioInCorso& c) {
            return models::VerificaRelazioneSolai(c, sottotipo, [](int) { return false; });
        });
        if (!r || !r->RisultatoAccettato)
            return fallito(QStringLiteral("outside the range of its relation"));
        v.IndiceLnw = r->IndiceLnw;
        v.AdattamentoCi = r->AdattamentoCi;
        v.SpettroRisultato = r->SpettroRisultato;
        v.FrequenzaCritica = r->FrequenzaCritica;
        v.FattorePerditaInterno = r->FattorePerditaInterno;
        v.AreaElemento = r->AreaElemento;
        indice = r->IndiceLnw;
    } else {
        return fallito(QStringLiteral("no model for ") + tipo);
    }
    // The totals as the element window shows them.
    v.Text3 = formatGeneral(spessore);
    v.Text4 = formatGeneral(std::nearbyint(massa * 1e4) / 1e4);

    const auto famiglia = teorico::famigliaDi(tipo);
    if (!famiglia)
        return fallito(QStringLiteral("no table for ") + tipo);
    const auto descrizione = teorico::componiDescrizione(in, M);
    if (!descrizione)
        return fallito(QStringLiteral("description: ") + descrizione.error().testo);
    QString testo = *descrizione;
    if (d.nota)
        testo += QStringLiteral(" -- ") + QString::fromUtf8(d.nota);
    auto campi = teorico::campiRecord(*famiglia, testo, nome, v);
    if (!campi)
        return fallito(QStringLiteral("not a number: ") + campi.error());
    for (auto& [campo, valore] : *campi)
        if (campo == u"Immagine")
            valore = QString(nome + QStringLiteral(".png"));
    return CalculatedElement{*famiglia, nome, *campi, indice, sezioneDi(d, tipo, *p1, *p2, m)};
}

} // namespace

QString cartellaImmagini(const teorico::Famiglia& famiglia) {
    return famiglia.tabella == teorico::Tabella::LivelloCalpestio
               ? QStringLiteral("Partizioni orizzontali (Lnw)")
               : QStringLiteral("Partizioni verticali (Rw)");
}

std::vector<PublishedValue> publishedValues() {
    std::vector<PublishedValue> out;
    for (const ElementDefinition& d : definitions())
        if (d.misurato.fonte)
            out.push_back({QString::fromUtf8(d.nome), d.misurato.Rw, QString::fromUtf8(d.misurato.fonte)});
    return out;
}

std::expected<std::vector<CalculatedElement>, QString>
calculateStarterSet(const QString& materiali, const rules::MessageTable& messaggi) {
    Materials m;
    try {
        const dao::Database db = dao::Database::open(materiali, dao::OpenMode::ReadOnly);
        m.strutturali = tabella_materiali::leggiTabellaMateriali(db, QStringLiteral("Modulo_A1"));
        m.resilienti = tabella_materiali::leggiTabellaMateriali(db, QStringLiteral("Modulo_A3"));
    } catch (const dao::DaoError& e) {
        return std::unexpected(e.text());
    }
    std::vector<CalculatedElement> out;
    for (const ElementDefinition& d : definitions()) {
        auto e = calculateElement(d, m, messaggi);
        if (!e)
            return std::unexpected(e.error());
        out.push_back(std::move(*e));
    }
    return out;
}

std::expected<int, QString> writeStarterDatabase(const QString& modello, const QString& uscita,
                                                 const std::vector<CalculatedElement>& elementi) {
    const QString temporaneo = uscita + QStringLiteral(".part");
    QFile::remove(temporaneo);
    if (!QFile::copy(modello, temporaneo))
        return std::unexpected<QString>(QStringLiteral("cannot copy ") + modello + QStringLiteral(" to ") +
                                        temporaneo);
    QFile::setPermissions(temporaneo,
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    try {
        for (const CalculatedElement& e : elementi)
            if (teorico::salvaRecord(temporaneo, e.famiglia.tabella, e.campi) !=
                teorico::EsitoSalvataggio::Salvato)
                return std::unexpected<QString>(QStringLiteral("name stored twice: ") + e.nome);
    } catch (const dao::DaoError& e) {
        QFile::remove(temporaneo);
        return std::unexpected(e.text());
    }
    QFile::remove(uscita);
    if (!QFile::rename(temporaneo, uscita))
        return std::unexpected<QString>(QStringLiteral("cannot write ") + uscita);
    return static_cast<int>(elementi.size());
}

} // namespace teorico_iniziale
