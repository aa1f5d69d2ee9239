/*
 * Holds the calculations and checks behind the material editors, working on texts and returning
 * new texts, field lists or refusals. The two relation functions fill in dependent boxes when one
 * loses the focus, reading numbers without their sign and writing rounded texts. The three valida
 * functions check the name first, then parse the boxes through a Lettore that remembers the first
 * failure, and build the fields only when nothing was refused. Picture names from a record are
 * checked before they become part of a path.
 */
#include "vorn/rules/material_editor.h"
#include "righe/vorn.h"

#include "vorn/rules/layer_records.h"
#include "vorn/rules/numbers.h"

#include <QRegularExpression>

#include <cmath>

namespace vorn::rules::materiali {

std::optional<Famiglia> famigliaDelSlot(const QString& slot) {
    // Slot keys are compared exactly, including letter case, so a key spelled differently belongs
    // to no family.
    static const QStringList strutturali{
        QStringLiteral("Parete 1"),
        QStringLiteral("Parete 2"),
        QStringLiteral("Parete 1 normale SEA"),
        QStringLiteral("Parete 2 normale SEA"),
        QStringLiteral("Parete 1 smorzante SEA"),
        QStringLiteral("Parete 2 smorzante SEA"),
        QStringLiteral("Intercapedine massa SEA"),
        QStringLiteral("Intercapedine smorzante SEA"),
    };
    if (strutturali.contains(slot))
        return Famiglia::Strutturale;
    if (slot == u"Intercapedine" || slot == u"Intercapedine fibra SEA")
        return Famiglia::Fibrosa;
    if (slot == u"Mat. resiliente")
        return Famiglia::Resiliente;
    return std::nullopt;
}

QString tabella(Famiglia f) {
    switch (f) {
    case Famiglia::Strutturale:
        return QStringLiteral("Modulo_A1");
    case Famiglia::Fibrosa:
        return QStringLiteral("Modulo_A2");
    case Famiglia::Resiliente:
        return QStringLiteral("Modulo_A3");
    }
    return {};
}

QString radiceAlbero(Famiglia f) {
    switch (f) {
    case Famiglia::Strutturale:
        return QStringLiteral("Materiali strutturali");
    case Famiglia::Fibrosa:
        return QStringLiteral("Materiali fibrosi");
    case Famiglia::Resiliente:
        return QStringLiteral("Materiali resilienti");
    }
    return {};
}

QString prefissoNodo(Famiglia f) {
    switch (f) {
    case Famiglia::Strutturale:
        return QStringLiteral("MS");
    case Famiglia::Fibrosa:
        return QStringLiteral("MF");
    case Famiglia::Resiliente:
        return QStringLiteral("MR");
    }
    return {};
}

QString colonnaDescrizione(Famiglia f) {
    // The fibrous table keeps its description in a differently named column from the other two.
    return f == Famiglia::Fibrosa ? col::Descrizione : col::DescrizioneMateriale;
}

QString cartellaImmagini(Famiglia f) {
    switch (f) {
    case Famiglia::Strutturale:
        // The empty folder makes immagineRelativa answer with the placeholder picture for this
        // family, whatever the record names.
        return {};
    case Famiglia::Fibrosa:
        return QStringLiteral("intercapedine");
    case Famiglia::Resiliente:
        return QStringLiteral("Strati aggiuntivi orizzontali (DLw)");
    }
    return {};
}

// ---- relations ----

double massaSuperficiale(double spessoreMm, double densita) {
    // Dividing by 1000 turns millimetres into metres: 200 mm at 800 kg/m3 gives 160 kg/m2.
    return spessoreMm / 1000.0 * densita;
}
double f0DaRigidita(double rigidita) {
    // A stiffness of 25 gives 160 * 0.5 = 80 Hz. A negative stiffness would give NaN, which
    // relazioniResilienti avoids by reading absolute values.
    return 160.0 * std::sqrt(rigidita / 100.0);
}
double deltaLDaRigidita(double rigidita) {
    // A stiffness of 10 gives 15 * 1 + 18.3 = 33.3 dB. Zero gives infinity, so callers must rule
    // it out.
    return 15.0 * std::log10(100.0 / rigidita) + 18.3;
}
double rigiditaDaF0(double f0) {
    return 100.0 * (f0 / 160.0) * (f0 / 160.0);
}
double rigiditaDaDeltaL(double deltaL) {
    // Solves the dLw formula for the stiffness: 33.3 dB gives the exponent -1 and so 10.
    return 100.0 * std::pow(10.0, -(deltaL - 18.3) / 15.0);
}

namespace {

// Returns a reference into the given triple, so callers can clear or overwrite the box through it.
// Any index other than 0 and 1 means c; the relation functions check the range first.
QString& casella(Terna& t, int i) {
    return i == 0 ? t.a : i == 1 ? t.b : t.c;
}

bool vuota(const QString& s) {
    return s.trimmed().isEmpty();
}

// The sign is dropped, so "-12" counts as 12 in the relations. The typed text itself keeps its
// sign, because only computed boxes are rewritten.
std::optional<double> valoreAssoluto(const QString& s) {
    const auto v = runtime::parseNumber(s.trimmed().toStdString());
    if (!v)
        return std::nullopt;
    return std::abs(*v);
}

bool finito(double v) {
    return std::isfinite(v);
}

} // namespace

Terna relazioneStrutturale(int lasciata, Terna t) {
    if (lasciata < 0 || lasciata > 2)
        return t;
    // The remainder wraps round the triple: for box 2 the others are 0 and 1.
    const int altra1 = (lasciata + 1) % 3;
    const int altra2 = (lasciata + 2) % 3;
    // Two known values are needed to find the third, so nothing happens while the box left or both
    // of the others are blank.
    if (vuota(casella(t, lasciata)) || (vuota(casella(t, altra1)) && vuota(casella(t, altra2))))
        return t;
    const auto x = valoreAssoluto(casella(t, lasciata));
    // Which box is computed: m' from s and rho when both are there, else the missing one.
    int scritta = 2;
    double valore = 0;
    bool riuscito = false;
    if (x) {
        const Terna letto = t;
        auto leggi = [&letto](int i) {
            return valoreAssoluto(i == 0 ? letto.a : i == 1 ? letto.b : letto.c);
        };
        if (lasciata == 0 || lasciata == 1) {
            const int altra = lasciata == 0 ? 1 : 0; // the other of s and rho
            // With s and rho both present, m' is overwritten even if it already held a value: s =
            // 200 and rho = 800 always give "160.00".
            if (!vuota(casella(t, altra))) {
                scritta = 2;
                if (const auto y = leggi(altra)) {
                    valore = massaSuperficiale(lasciata == 0 ? *x : *y, lasciata == 0 ? *y : *x);
                    riuscito = true;
                }
            } else {
                scritta = altra;
                // The missing one of s and rho comes from m' and the box left: m' = 160 and s =
                // 200 give 160 / 0.2 = 800. The same division serves both directions because the
                // product is symmetric.
                if (const auto m = leggi(2); m && *x != 0) {
                    valore = *m / (*x / 1000.0);
                    riuscito = true;
                }
            }
        } else {
            // m' left: rho from s when s is there, else s from rho.
            scritta = vuota(t.a) ? 0 : 1;
            // When all three boxes are filled, s is kept and rho gives way: m' = 160 with s = 200
            // and rho = 900 rewrites rho as "800.00".
            const int nota = scritta == 0 ? 1 : 0;
            if (const auto y = leggi(nota); y && *y != 0) {
                valore = *x / (*y / 1000.0);
                riuscito = true;
            }
        }
    }
    // Covers a text that did not parse, a zero divisor and an overflow to infinity. Only the box
    // left is emptied; the other two keep their texts.
    if (!riuscito || !finito(valore)) {
        casella(t, lasciata).clear();
        return t;
    }
    casella(t, scritta) = rules::formatNumber(valore, "###0.00");
    return t;
}

// Every input is first converted to s', and the remaining quantities are derived from that.
// Leaving f0 = 80 gives s' = 25 and dLw = 15 lg 4 + 18.3, about 27.3, written as "25.0" and "27";
// leaving s' = 25 writes dLw as "27.3" instead.
Terna relazioniResilienti(int lasciata, Terna t) {
    if (lasciata < 0 || lasciata > 2 || vuota(casella(t, lasciata)))
        return t;
    const auto x = valoreAssoluto(casella(t, lasciata));
    double s = 0, dl = 0, f0 = 0;
    if (x) {
        switch (lasciata) {
        case 0:
            s = *x;
            break;
        case 1:
            s = rigiditaDaDeltaL(*x);
            dl = *x;
            break;
        default:
            s = rigiditaDaF0(*x);
            f0 = *x;
            break;
        }
        // The quantity that was typed is not derived back from s', so it stays exactly as entered.
        if (lasciata != 2)
            f0 = f0DaRigidita(s);
        if (lasciata != 1)
            dl = deltaLDaRigidita(s);
    }
    // This check runs before any box is filled, so a bad value empties its own box even when the
    // others are full. A dLw of 0 passes, since its s' is 100 * 10^1.22, about 1660; an s' or f0
    // of 0 does not.
    if (!x || s <= 0 || !finito(s) || !finito(dl) || !finito(f0)) {
        casella(t, lasciata).clear();
        return t;
    }
    // Fixed order and formats: f0 whole hertz; dLw one decimal from s', whole decibels from f0.
    switch (lasciata) {
    case 0:
        if (vuota(t.c))
            t.c = rules::formatNumber(f0, "###0");
        if (vuota(t.b))
            t.b = rules::formatNumber(dl, "###0.0");
        break;
    case 1:
        if (vuota(t.c))
            t.c = rules::formatNumber(f0, "###0");
        if (vuota(t.a))
            t.a = rules::formatNumber(s, "###0.0");
        break;
    default:
        if (vuota(t.b))
            t.b = rules::formatNumber(dl, "###0");
        if (vuota(t.a))
            t.a = rules::formatNumber(s, "###0.0");
        break;
    }
    return t;
}

// ---- texts ----

QString primaRiga(const QString& testo) {
    // The cut is at the first line break of either kind, so a text that begins with one yields an
    // empty line and, as a name, counts as missing.
    const qsizetype i = testo.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
    if (i < 0)
        return testo;
    return testo.left(i).trimmed();
}

QString nomePulito(const QString& testo) {
    QString s = primaRiga(testo);
    // Needed for one-line texts, which primaRiga returns untrimmed. Only plain spaces are removed
    // here, not tabs.
    while (!s.isEmpty() && s.back() == u' ')
        s.chop(1);
    return s;
}

// ---- checks ----

namespace {

// A blank-only name is no name.
bool nomeMancante(const QString& nome) {
    // The extra trim matters for a one-line name of blanks, which primaRiga would hand back
    // unchanged.
    return primaRiga(nome).trimmed().isEmpty();
}

// Lets a check read all its boxes in sequence and test for failure once at the end. After the
// first failure every further numero call returns 0 without parsing, so the order of the calls
// decides which box is reported, and no value may be used before rifiuto has been tested.
struct Lettore {
    std::optional<Rifiuto> rifiuto;
    // The value of a box that must hold a number; the first failure is kept.
    double numero(const QString& testo, int box, const QString& cosa) {
        if (rifiuto)
            return 0;
        if (const auto v = runtime::parseNumber(testo.trimmed().toStdString()))
            return *v;
        rifiuto =
            Rifiuto{riga::kDatiNonValidiMateriale, box, {}, cosa + QStringLiteral(": \"") + testo + u'"'};
        return 0;
    }
    double numeroOZero(const QString& testo, int box, const QString& cosa) {
        // Blank is allowed for an optional box and counts as 0, but a filled box that does not
        // parse is still refused.
        return vuota(testo) ? 0.0 : numero(testo, box, cosa);
    }
};

} // namespace

std::expected<Campi, Rifiuto> validaStrutturale(const InputStrutturale& in, const QString& generale) {
    if (nomeMancante(in.nome))
        return std::unexpected(Rifiuto{riga::kInserireNomeMateriale, kNome, {}, {}});
    std::vector<int> mancanti;
    // Pairs each required box with the message row that names it. The coincidence frequency and
    // Poisson boxes are absent because they may stay blank and are then stored as 0.
    const std::array<std::pair<const QString*, int>, 5> richiesti{
        {{&in.s, 349}, {&in.densita, 350}, {&in.massa, 351}, {&in.young, 352}, {&in.perdita, 353}}};
    for (const auto& [testo, riga] : richiesti)
        if (vuota(*testo))
            mancanti.push_back(riga);
    // All missing boxes are reported together, before any parsing, so a blank is not reported as
    // an invalid number. No single box is named, hence -1.
    if (!mancanti.empty())
        return std::unexpected(Rifiuto{riga::kDatiObbligatoriMancanti, -1, mancanti, {}});
    Lettore l;
    const double s = l.numero(in.s, kS, col::Spessore);
    const double rho = l.numero(in.densita, kRho, col::Densita);
    const double e = l.numero(in.young, kYoung, col::ModuloYoung);
    const double fc = l.numeroOZero(in.fc, kFc, col::FrequenzaCoincidenza);
    const double eta = l.numero(in.perdita, kPerdita, col::FattorePerdita);
    const double nu = l.numeroOZero(in.poisson, kPoisson, col::Poisson);
    // The surface mass is taken from its own box and is not recomputed from s and rho, nor
    // compared with them.
    const double m = l.numero(in.massa, kMassa, col::MassaSuperficiale);
    if (l.rifiuto)
        return std::unexpected(*l.rifiuto);
    // Only this editor replaces a blank keyword with the general one; the other two store it as
    // entered.
    const QString parola = primaRiga(in.parolaChiave);
    return Campi{
        {col::Materiale, nomePulito(in.nome)},
        {col::DescrizioneMateriale, primaRiga(in.descrizione)},
        {col::Spessore, s},
        {col::Densita, rho},
        {col::MassaSuperficiale, m},
        {col::ModuloYoung, e},
        {col::FrequenzaCoincidenza, fc},
        {col::FattorePerdita, eta},
        {col::Poisson, nu},
        {col::ParolaChiave, vuota(parola) ? generale : parola},
    };
}

std::expected<Campi, Rifiuto> validaResiliente(const InputResiliente& in, Azione azione) {
    if (nomeMancante(in.nome))
        return std::unexpected(Rifiuto{riga::kInserireNomeMateriale, kNome, {}, {}});
    Terna t{in.rigidita, in.deltaL, in.f0};
    // Each pass treats one box as just left, so whichever value is present fills the blanks. With
    // only f0 = 80, the first two passes change nothing and the third writes s' and dLw. The work
    // is done on a copy, so the caller's boxes stay as they were.
    for (int i = 0; i < 3; ++i)
        t = relazioniResilienti(i, t);
    Lettore l;
    // Density is optional but read first, so an invalid text there is reported ahead of the other
    // boxes.
    const double rho = l.numeroOZero(in.densita, 7, col::Densita);
    const double s1 = l.numero(t.a, 3, col::RigidezzaDinamica);
    const double dl = l.numero(t.b, 4, col::DeltaLnw);
    const double f0 = l.numero(t.c, 5, col::FrequenzaRisonanza);
    const double s = l.numero(in.s, 6, col::Spessore);
    if (l.rifiuto)
        return std::unexpected(*l.rifiuto);
    Campi c{
        {col::Materiale, nomePulito(in.nome)},
        {col::DescrizioneMateriale, primaRiga(in.descrizione)},
        {col::RigidezzaDinamica, s1},
        {col::DeltaLnw, dl},
        {col::FrequenzaRisonanza, f0},
        {col::Spessore, s},
        {col::Densita, rho},
    };
    // A modified record keeps the picture it names.
    if (azione == Azione::Nuovo)
        c.emplace_back(QStringLiteral("Immagine"), QStringLiteral("senza"));
    c.emplace_back(col::ParolaChiave, primaRiga(in.parolaChiave));
    return c;
}

std::expected<Campi, Rifiuto> validaFibroso(const InputFibroso& in, Azione azione) {
    if (nomeMancante(in.nome))
        return std::unexpected(Rifiuto{riga::kInserireNomeMateriale, kNome, {}, {}});
    Lettore l;
    const double s = l.numero(in.s, kF_S, col::Spessore);
    const double rho = l.numero(in.densita, kF_Rho, col::Densita);
    // Thickness and density failures are returned before the absorption table is looked at, which
    // in turn is checked before the remaining boxes.
    if (l.rifiuto)
        return std::unexpected(*l.rifiuto);
    bool tabellaPiena = false;
    std::array<float, 19> alfa{};
    if (in.fonoassorbente) {
        // The absorption table is all or nothing: one filled entry makes all 19 required. If only
        // Alfa3 is filled, the record is refused at Alfa0, box 100; if all are blank, no Alfa
        // field is produced.
        for (const QString& a : in.alfa)
            tabellaPiena = tabellaPiena || !vuota(a);
        for (int i = 0; tabellaPiena && i < 19; ++i) {
            const QString& testo = in.alfa[static_cast<std::size_t>(i)];
            const auto v = runtime::parseNumber(testo.trimmed().toStdString());
            // Zero is refused and 1 accepted; written as a negated range, the test refuses NaN as
            // well.
            if (!v || !(*v > 0.0 && *v <= 1.0))
                return std::unexpected(
                    Rifiuto{riga::kDatiNonValidiMateriale,
                            kF_Alfa + i,
                            {},
                            QStringLiteral("Alfa%1: \"%2\" (0 < alfa <= 1)").arg(i).arg(testo)});
            alfa[static_cast<std::size_t>(i)] = static_cast<float>(*v);
        }
    }
    // Only the boxes of the chosen kind are parsed. The other kind's values stay 0, and leftover
    // text in its boxes cannot cause a refusal.
    double e = 0, eta = 0, nu = 0, rs = 0;
    if (in.fonoassorbente) {
        rs = l.numero(in.resistivita, kF_Rs, col::ResistivitaFlusso);
    } else {
        e = l.numero(in.young, kF_Young, col::ModuloYoung);
        eta = l.numero(in.perdita, kF_Perdita, col::FattorePerdita);
        nu = l.numero(in.poisson, kF_Poisson, col::Poisson);
    }
    if (l.rifiuto)
        return std::unexpected(*l.rifiuto);
    Campi c{
        {col::Materiale, nomePulito(in.nome)},
        {col::Descrizione, primaRiga(in.descrizione)},
        {col::Spessore, s},
        {col::Densita, rho},
    };
    if (azione == Azione::Nuovo)
        c.emplace_back(QStringLiteral("Immagine"), QStringLiteral("senza"));
    c.emplace_back(col::ParolaChiave, primaRiga(in.parolaChiave));
    c.emplace_back(col::Fonoassorbente, in.fonoassorbente);
    // A new record receives only the fields of its own kind. A modified one receives both groups,
    // the unused one as zeros, so that a record switched to sound-absorbing does not keep its old
    // Young modulus, loss factor and Poisson ratio.
    const bool modifica = azione == Azione::Modifica;
    if (!in.fonoassorbente || modifica) {
        c.emplace_back(col::ModuloYoung, in.fonoassorbente ? 0.0 : e);
        c.emplace_back(col::FattorePerdita, in.fonoassorbente ? 0.0 : eta);
        c.emplace_back(col::Poisson, in.fonoassorbente ? 0.0 : nu);
    }
    if (in.fonoassorbente || modifica)
        c.emplace_back(col::ResistivitaFlusso, in.fonoassorbente ? rs : 0.0);
    // Reached with a full table only for a sound-absorbing material, since the flag is never set
    // otherwise. The fields run from Alfa0 to Alfa18 and hold single-precision values.
    if (tabellaPiena)
        for (int i = 0; i < 19; ++i)
            c.emplace_back(QStringLiteral("Alfa%1").arg(i), alfa[static_cast<std::size_t>(i)]);
    return c;
}

// ---- pictures ----

std::optional<QString> nomeImmagine(const QVariant& campo) {
    if (campo.isNull())
        return std::nullopt;
    QString nome = campo.toString().trimmed();
    if (nome.isEmpty() || nome.compare(QStringLiteral("senza"), Qt::CaseInsensitive) == 0)
        return std::nullopt;
    // A bare file name: no folder, drive, parent or control character.
    if (nome == u"." || nome == u".." || nome.contains(u'/') || nome.contains(u'\\') || nome.contains(u':'))
        return std::nullopt;
    for (const QChar ch : nome)
        if (ch.unicode() < 0x20 || ch.unicode() == 0x7f)
            return std::nullopt;
    return nome;
}

QString immagineRelativa(Famiglia f, const QVariant& campo) {
    const auto nome = nomeImmagine(campo);
    // A rejected or absent name and a family without a folder end in the same placeholder;
    // otherwise a fibrous record naming "x.jpg" gives "intercapedine/x.jpg".
    if (!nome || cartellaImmagini(f).isEmpty())
        return QStringLiteral("senza.jpg");
    return cartellaImmagini(f) + u'/' + *nome;
}

} // namespace vorn::rules::materiali
