#include "pirn/window/scelta_elementi.h"

#include "platform/runtime/numbers.h"
#include "platform/runtime/rounding.h"
#include "platform/ui/numbers.h"

#include <QtCore/QCollator>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>

#include <algorithm>
#include <cmath>

namespace pirn::window {

namespace {

using engine::StatoCalcolo;

// One line of the opening tables of the structure cells.
struct Voce {
    int colonna, riga;
    bool base, verticale;
    int caption;       // message row (rooms side by side, or the only one)
    int captionSopra;  // message row with the rooms one above the other (0: fixed text or the same)
    const char* fissa; // fixed caption with the rooms one above the other
    const char* tag;
    bool mostraStessaParete;
    bool stessaParete;
};

constexpr const char* kDiv = "Elemento divisorio";
constexpr const char* kF1 = "Elemento laterale F1, camera emittente";
constexpr const char* kF2 = "Elemento laterale F2, camera emittente";
constexpr const char* kSolaioEm = "Solaio, camera emittente";
constexpr const char* kPavEm = "Pavimento, camera emittente";
constexpr const char* kf1 = "Elemento laterale f1, camera ricevente";
constexpr const char* kf2 = "Elemento laterale f2, camera ricevente";
constexpr const char* kf3 = "Elemento laterale f3, camera ricevente";
constexpr const char* kf4 = "Elemento laterale f4, camera ricevente";
constexpr const char* kSolaioRic = "Solaio, camera ricevente";
constexpr const char* kPavRic = "Pavimento, camera ricevente";
constexpr const char* kDivRic = "Elemento divisorio ric";

// Rooms side by side: F3 and f3 are the floors, F4 and f4 the ceilings, as
// the side view and the reports name them.
constexpr Voce kAmbienti[] = {
    {1, 1, true, true, 50, 0, nullptr, kDiv, false, true},
    {1, 2, true, true, 51, 0, nullptr, kF1, true, true},
    {1, 3, true, true, 53, 0, nullptr, kF2, true, true},
    {1, 4, true, false, 55, 0, "ZUMAROpro - scelta parete F3, camera emittente", kSolaioEm, true, true},
    {1, 5, true, false, 58, 0, "ZUMAROpro - scelta parete F4, camera emittente", kPavEm, true, true},
    {2, 1, false, true, 61, 0, nullptr, kDiv, true, true},
    {2, 2, false, true, 62, 0, nullptr, kF1, true, true},
    {2, 3, false, true, 64, 0, nullptr, kF2, true, true},
    {2, 4, false, false, 66, 0, "ZUMAROpro - scelta parete F3, camera emittente (strati addizionali)",
     kSolaioEm, true, true},
    {2, 5, false, false, 69, 0, "ZUMAROpro - scelta parete F4, camera emittente (strati addizionali)", kPavEm,
     true, true},
    {4, 2, true, true, 52, 0, nullptr, kf1, true, false},
    {4, 3, true, true, 54, 0, nullptr, kf2, true, false},
    {4, 4, true, false, 56, 57, nullptr, kSolaioRic, true, false},
    {4, 5, true, false, 59, 60, nullptr, kPavRic, true, false},
    {5, 1, false, true, 72, 0, nullptr, kDivRic, true, false},
    {5, 2, false, true, 63, 0, nullptr, kf1, true, false},
    {5, 3, false, true, 65, 0, nullptr, kf2, true, false},
    {5, 4, false, false, 67, 68, nullptr, kSolaioRic, true, false},
    {5, 5, false, false, 70, 71, nullptr, kPavRic, true, false},
};

constexpr Voce kCalpestio[] = {
    {1, 1, true, false, 50, 0, nullptr, kDiv, false, true},
    {1, 2, true, true, 52, 0, nullptr, kf1, false, true},
    {1, 3, true, true, 54, 0, nullptr, kf2, false, true},
    {1, 4, true, true, 57, 0, nullptr, kf3, false, true},
    {1, 5, true, true, 60, 0, nullptr, kf4, false, true},
    {2, 1, false, false, 61, 0, nullptr, kDiv, false, true},
    {2, 2, false, true, 63, 0, nullptr, kf1, false, true},
    {2, 3, false, true, 65, 0, nullptr, kf2, false, true},
    {2, 4, false, true, 68, 0, nullptr, kf3, false, true},
    {2, 5, false, true, 71, 0, nullptr, kf4, false, true},
    {2, 6, false, true, 72, 0, nullptr, kDivRic, false, true},
};

constexpr Voce kFacciata[] = {
    {1, 1, true, true, 50, 0, nullptr, kDiv, false, true},
    {1, 2, true, true, 52, 0, nullptr, kf1, false, true},
    {1, 3, true, true, 54, 0, nullptr, kf2, false, true},
    {1, 4, true, false, 56, 0, nullptr, kSolaioRic, false, true},
    {1, 5, true, false, 59, 0, nullptr, kPavRic, false, true},
    {2, 1, false, true, 61, 0, nullptr, kDiv, false, true},
    {2, 2, false, true, 63, 0, nullptr, kf1, false, true},
    {2, 3, false, true, 65, 0, nullptr, kf2, false, true},
    {2, 4, false, false, 67, 0, nullptr, kSolaioRic, false, true},
    {2, 5, false, false, 70, 0, nullptr, kPavRic, false, true},
};

template <std::size_t N> const Voce* cerca(const Voce (&tabella)[N], int colonna, int riga) {
    for (const Voce& v : tabella)
        if (v.colonna == colonna && v.riga == riga)
            return &v;
    return nullptr;
}

// A name that stays inside its folder: no separators, no "..", not empty.
bool nomeNudo(const QString& nome) {
    return !nome.isEmpty() && !nome.contains(QLatin1Char('/')) && !nome.contains(QLatin1Char('\\')) &&
           nome != QLatin1String(".") && nome != QLatin1String("..") && !nome.contains(QLatin1Char(':'));
}

QString testoNumero(const QVariant& v) {
    if (v.isNull())
        return QString();
    bool ok = false;
    const double x = v.toDouble(&ok);
    return ok ? ui::numberText(x) : v.toString();
}

QString testoFormato(const QVariant& v, std::string_view pattern) {
    if (v.isNull())
        return QString();
    bool ok = false;
    const double x = v.toDouble(&ok);
    return ok ? ui::formatNumber(x, pattern) : QString();
}

QString testoOTrattino(const QVariant& v) {
    return v.isNull() ? QStringLiteral("-") : testoNumero(v);
}

// Bands 500, 1000 and 2000 Hz hold a value: the spectrum is there.
bool bandePresenti(const std::array<QString, engine::kBande>& bande) {
    for (int b : {10, 13, 16}) {
        const QString t = bande[static_cast<std::size_t>(b)].trimmed();
        if (t.isEmpty() || t == QLatin1String("-") || !runtime::parseNumber(t.toStdString()))
            return false;
    }
    return true;
}

int chiaveK(const QString& chiave) {
    // "F1".."F4" or "f1".."f4" -> 1..4.
    if (chiave.size() == 2 && (chiave[0] == QLatin1Char('F') || chiave[0] == QLatin1Char('f'))) {
        const int k = chiave[1].digitValue();
        if (k >= 1 && k <= 4)
            return k;
    }
    return 0;
}

struct Numeri {
    double Rw = 0, m1 = 0, d = 0, fattorePerdita = 0, frequenzaCritica = 0;
    std::array<float, engine::kBande> bande{};
    bool spettro = false;
};

engine::SceltaBase SceltaBaseDi(const IngressoStruttura& in, const Numeri& n) {
    engine::SceltaBase b;
    b.nome = in.nome.toStdString();
    b.info = UnaRiga(in.info).toStdString();
    b.massa = std::fabs(n.m1);
    b.rw = std::fabs(n.Rw);
    b.spessore = n.d;
    b.frequenzaCritica = n.frequenzaCritica;
    b.fattorePerdita = n.fattorePerdita;
    b.spettro = n.bande;
    b.conSpettro = n.spettro;
    return b;
}

engine::SceltaStrato SceltaStratoDi(const IngressoStruttura& in, const Numeri& n) {
    engine::SceltaStrato strato;
    strato.nome = in.nome.toStdString();
    strato.info = UnaRiga(in.info).toStdString();
    strato.massa = std::fabs(n.m1);
    strato.deltaRw = std::fabs(n.Rw);
    strato.spessore = n.d;
    strato.spettro = n.bande;
    strato.scelto = in.nome != kSenza;
    strato.conSpettro = n.spettro;
    return strato;
}

} // namespace

// ---- Opening ---------------------------------------------------------------

AperturaCella ApriCella(engine::Modo modo, int tipologia, int colonna, int riga) {
    AperturaCella a;
    if (colonna == 3) {
        if (riga >= 2 && riga <= 5) {
            a.picker = AperturaCella::Picker::Giunti;
            a.chiaveGiunto = QStringLiteral("f%1").arg(riga - 1);
            a.tag = QStringLiteral("Giunto ") + a.chiaveGiunto;
        }
        return a;
    }
    if (colonna != 1 && colonna != 2 && colonna != 4 && colonna != 5)
        return a;
    if ((colonna == 4 || colonna == 5) && modo != engine::Modo::Ambienti)
        return a;
    a.tipoSelezione =
        (colonna == 1 || colonna == 4) ? engine::Selezione::MatBase : engine::Selezione::StratiAdd;
    const Voce* v = nullptr;
    if (modo == engine::Modo::Ambienti)
        v = cerca(kAmbienti, colonna, riga);
    else if (modo == engine::Modo::Calpestio)
        v = cerca(kCalpestio, colonna, riga);
    else if (modo == engine::Modo::Facciata)
        v = cerca(kFacciata, colonna, riga);
    if (!v)
        return a;
    a.picker = AperturaCella::Picker::Struttura;
    a.elementoVerticale = v->verticale;
    a.rigaCaption = v->caption;
    if (modo == engine::Modo::Ambienti && tipologia == 1) {
        if (v->fissa)
            a.captionFissa = QString::fromUtf8(v->fissa);
        else if (v->captionSopra)
            a.rigaCaption = v->captionSopra;
    }
    a.tag = QString::fromUtf8(v->tag);
    a.mostraStessaParete = v->mostraStessaParete;
    a.stessaParete = v->stessaParete;
    a.etichetteImpatto = modo == engine::Modo::Calpestio && colonna == 1 && riga == 1;
    return a;
}

// ---- Junctions -------------------------------------------------------------

int RigaDescrizioneGiunto(bool facciata, int tipo) {
    const int n = facciata ? kTipiGiuntoFacciata : kTipiGiunto;
    if (tipo < 1 || tipo > n)
        return 0;
    return (facciata ? 176 : 152) + tipo;
}

int IndiceGiunto(const QString& chiave) {
    static const QStringList kChiavi = {QStringLiteral("f1"), QStringLiteral("f2"), QStringLiteral("f3"),
                                        QStringLiteral("f4")};
    return static_cast<int>(kChiavi.indexOf(chiave));
}

QString ChiaveDaTagGiunto(const QString& tag) {
    const QString prefisso = QStringLiteral("Giunto ");
    if (!tag.startsWith(prefisso))
        return QString();
    const QString chiave = tag.mid(prefisso.size());
    return IndiceGiunto(chiave) >= 0 ? chiave : QString();
}

ImmaginiGiunti ImmaginiDelGiunto(engine::Modo modo, int tipologia, const QString& chiave) {
    ImmaginiGiunti g;
    const bool dispari = chiave == QLatin1String("f1") || chiave == QLatin1String("f3");
    const QString conDue = QStringLiteral("_2.jpg"), semplice = QStringLiteral(".jpg");
    if (modo == engine::Modo::Facciata) {
        g.facciata = true;
        g.numero = kTipiGiuntoFacciata;
        g.cartella = QStringLiteral("Giunti facciata");
        g.suffisso = dispari ? semplice : conDue;
    } else if (modo == engine::Modo::Calpestio) {
        g.cartella = QStringLiteral("Giunti calpestio");
        g.suffisso = dispari ? semplice : conDue;
    } else {
        g.cartella = tipologia == 1 ? QStringLiteral("Giunti sovrapposti") : QStringLiteral("Giunti");
        g.suffisso = dispari ? conDue : semplice;
    }
    return g;
}

QString FileImmagineGiunto(const ImmaginiGiunti& immagini, int n) {
    return immagini.cartella + QStringLiteral("/g%1").arg(n) + immagini.suffisso;
}

bool ApplicaTipoGiunto(engine::StatoCalcolo& s, const QString& chiave, int tipo, bool facciata,
                       const QString& descrizione) {
    const int k = IndiceGiunto(chiave);
    if (k < 0 || RigaDescrizioneGiunto(facciata, tipo) == 0)
        return false;
    s.ImpostaTipoGiunto(k, tipo, descrizione.toStdString());
    return true;
}

// ---- Kinds -----------------------------------------------------------------

TipoStruttura TipoDiScelta(engine::Selezione tipoSelezione, engine::Modo modo, bool elementoVerticale) {
    const bool impatto = modo == engine::Modo::Calpestio && !elementoVerticale;
    if (tipoSelezione == engine::Selezione::StratiAdd)
        return impatto ? TipoStruttura::DLw : TipoStruttura::DRw;
    return impatto ? TipoStruttura::Lnw : TipoStruttura::Rw;
}

QString TestoTipo(TipoStruttura t) {
    switch (t) {
    case TipoStruttura::Rw:
        return QStringLiteral("Rw");
    case TipoStruttura::Lnw:
        return QStringLiteral("Lnw");
    case TipoStruttura::DRw:
        return QStringLiteral("DRw");
    case TipoStruttura::DLw:
        return QStringLiteral("DLw");
    }
    return QString();
}

bool TipoStrato(TipoStruttura t) {
    return t == TipoStruttura::DRw || t == TipoStruttura::DLw;
}

bool TipoImpatto(TipoStruttura t) {
    return t == TipoStruttura::Lnw || t == TipoStruttura::DLw;
}

QString CartellaCollezione(TipoStruttura t) {
    switch (t) {
    case TipoStruttura::Rw:
        return QStringLiteral("Partizioni verticali (Rw)");
    case TipoStruttura::Lnw:
        return QStringLiteral("Partizioni orizzontali (Lnw)");
    case TipoStruttura::DRw:
        return QStringLiteral("Strati aggiuntivi verticali (DRw)");
    case TipoStruttura::DLw:
        return QStringLiteral("Strati aggiuntivi orizzontali (DLw)");
    }
    return QString();
}

int RigaRadiceCollezione(TipoStruttura t) {
    switch (t) {
    case TipoStruttura::Rw:
        return 277;
    case TipoStruttura::DRw:
        return 278;
    case TipoStruttura::Lnw:
        return 279;
    case TipoStruttura::DLw:
        return 280;
    }
    return 0;
}

QString TabellaSperimentale(TipoStruttura t) {
    return TestoTipo(t) + QStringLiteral("_laboratorio");
}

QString TabellaTeorico(TipoStruttura t) {
    switch (t) {
    case TipoStruttura::Rw:
        return QStringLiteral("Potere_fonoisolante");
    case TipoStruttura::Lnw:
        return QStringLiteral("Livello_calpestio");
    case TipoStruttura::DRw:
        return QStringLiteral("DRw");
    case TipoStruttura::DLw:
        return QString();
    }
    return QString();
}

QString CartellaImmaginiTipo(TipoStruttura t) {
    return CartellaCollezione(t);
}

SelezioneDatabase SelezioneStruttura(Radice radice, TipoStruttura t, const QString& figlio) {
    SelezioneDatabase s;
    switch (radice) {
    case Radice::Personale:
        s = {QStringLiteral("\\"), QStringLiteral("Database_sperimentale"), TabellaSperimentale(t)};
        break;
    case Radice::Teorico:
        s = {QStringLiteral("\\"), QStringLiteral("Database_teorico"), TabellaTeorico(t)};
        break;
    case Radice::Collezione:
        s = {QStringLiteral("\\") + CartellaCollezione(t) + QStringLiteral("\\"), figlio, figlio};
        break;
    case Radice::Infissi:
        s = SelezioneInfissi(radice, figlio);
        break;
    }
    return s;
}

SelezioneDatabase SelezioneInfissi(Radice radice, const QString& figlio) {
    switch (radice) {
    case Radice::Personale:
        return {QStringLiteral("\\"), QStringLiteral("Database_sperimentale"), QStringLiteral("Infissi")};
    case Radice::Teorico:
        return {QStringLiteral("\\"), QStringLiteral("Database_teorico"),
                QStringLiteral("Potere_fonoisolante")};
    case Radice::Infissi:
    case Radice::Collezione:
        return {QStringLiteral("\\Infissi\\"), figlio, figlio};
    }
    return {};
}

QString PercorsoDatabaseScelto(const QString& percorsoDatabases, const SelezioneDatabase& sel) {
    if (!nomeNudo(sel.NomeDatabase))
        return QString();
    QString cartella = sel.CartellaCategoria;
    if (!cartella.startsWith(QLatin1Char('\\')) || !cartella.endsWith(QLatin1Char('\\')))
        return QString();
    cartella = cartella.mid(1, cartella.size() - 2);
    QDir dir(percorsoDatabases + QStringLiteral("/Database"));
    if (!cartella.isEmpty()) {
        if (!nomeNudo(cartella))
            return QString();
        dir.setPath(dir.filePath(cartella));
    }
    return dir.filePath(sel.NomeDatabase + QStringLiteral(".db"));
}

QStringList ElencoCollezioni(const QString& percorsoDatabases, const QString& cartella) {
    if (!nomeNudo(cartella))
        return {};
    const QDir dir(percorsoDatabases + QStringLiteral("/Database/") + cartella);
    QStringList nomi;
    for (const QFileInfo& f : dir.entryInfoList({QStringLiteral("*.db")}, QDir::Files | QDir::Readable))
        nomi << f.completeBaseName();
    QCollator ordine;
    ordine.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(nomi.begin(), nomi.end(), ordine);
    return nomi;
}

QString NomeImmagineNudo(const QString& nome) {
    QString n = nome.trimmed();
    n.replace(QLatin1Char('\\'), QLatin1Char('/'));
    n = n.mid(n.lastIndexOf(QLatin1Char('/')) + 1);
    return nomeNudo(n) ? n : QString();
}

// ---- Record view -----------------------------------------------------------

QString CampoBanda(const QString& prefisso, int banda) {
    return prefisso + QString::number(engine::FrequenzeBande[static_cast<std::size_t>(banda)]) +
           QStringLiteral("Hz (dB)");
}

QString UnaRiga(const QString& testo) {
    QString t = testo;
    t.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    return t;
}

namespace {

QString immagineRecord(const QVariant& campo, const QString& cartella) {
    if (campo.isNull())
        return QStringLiteral("senza.jpg");
    const QString nome = campo.toString();
    if (nome == kSenza)
        return QStringLiteral("senza.jpg");
    const QString nudo = NomeImmagineNudo(nome);
    // An unusable name fails to load like a missing file: the placeholder.
    return nudo.isEmpty() ? QStringLiteral("senza.jpg") : cartella + QLatin1Char('/') + nudo;
}

} // namespace

VistaStruttura VistaBase(const LeggiCampo& campo, bool impatto) {
    VistaStruttura v;
    v.Rw = testoFormato(campo(impatto ? QStringLiteral("Lnw (dB)") : QStringLiteral("Rw (dB)")),
                        runtime::kOneDecimal);
    v.info = UnaRiga(campo(QStringLiteral("Descrizione")).toString());
    v.d = testoOTrattino(campo(QStringLiteral("s (mm)")));
    if (impatto) {
        v.C = testoNumero(campo(QStringLiteral("Ci (dB)")));
        v.Ctr = testoNumero(campo(QStringLiteral("Ci 50_5000 (dB)")));
    } else {
        v.C = testoOTrattino(campo(QStringLiteral("C (dB)")));
        v.Ctr = testoOTrattino(campo(QStringLiteral("Ctr (dB)")));
    }
    v.m1 = testoFormato(campo(QStringLiteral("m' (kg/m²)")), runtime::kOneDecimal);
    v.fattorePerdita = testoFormato(campo(QStringLiteral("Eta int")), runtime::kThreeDecimals);
    v.frequenzaCritica = testoFormato(campo(QStringLiteral("fc (Hz)")), runtime::kOneDecimal);
    const QString prefisso = impatto ? QStringLiteral("Ln - ") : QStringLiteral("R - ");
    for (int b = 0; b < engine::kBande; ++b)
        v.bande[static_cast<std::size_t>(b)] =
            testoFormato(campo(CampoBanda(prefisso, b)), runtime::kOneDecimal);
    v.immagine = immagineRecord(campo(QStringLiteral("Immagine")),
                                CartellaImmaginiTipo(impatto ? TipoStruttura::Lnw : TipoStruttura::Rw));
    return v;
}

VistaStruttura VistaStrato(const LeggiCampo& campo, TipoStruttura t, bool verticale, bool teorico) {
    VistaStruttura v;
    v.tieniPerditaEFrequenza = true;
    const bool dlw = t == TipoStruttura::DLw;
    if (dlw) {
        v.Rw = testoFormato(campo(QStringLiteral("DLnw (dB)")), runtime::kOneDecimal);
        // Its "Ci (dB)" is shown too, so the box under the label "Ci" never
        // keeps the value of an earlier record.
        v.C = testoNumero(campo(QStringLiteral("Ci (dB)")));
        v.Ctr = testoNumero(campo(QStringLiteral("Ci 50-3150 (dB)")));
        v.m1 = testoFormato(campo(QStringLiteral("m' (kg/m²)")), runtime::kOneDecimal);
    } else {
        v.Rw = testoNumero(campo(QStringLiteral("DRw (dB)")));
        const QVariant c = campo(QStringLiteral("C (dB)")), ctr = campo(QStringLiteral("Ctr (dB)"));
        v.C = verticale ? testoNumero(c) : testoOTrattino(c);
        v.Ctr = verticale ? testoNumero(ctr) : testoOTrattino(ctr);
        v.m1 = testoNumero(campo(QStringLiteral("m' (kg/m²)")));
    }
    v.info = UnaRiga(campo(QStringLiteral("Descrizione")).toString());
    v.d = testoNumero(campo(QStringLiteral("s (mm)")));
    const QString prefisso =
        dlw ? QStringLiteral("DLn - ") : (teorico ? QStringLiteral("R - ") : QStringLiteral("DRi - "));
    for (int b = 0; b < engine::kBande; ++b)
        v.bande[static_cast<std::size_t>(b)] =
            testoFormato(campo(CampoBanda(prefisso, b)), runtime::kOneDecimal);
    v.immagine = teorico ? QStringLiteral("senza.jpg")
                         : immagineRecord(campo(QStringLiteral("Immagine")), CartellaImmaginiTipo(t));
    return v;
}

VistaStruttura VistaSenza() {
    VistaStruttura v;
    v.tieniPerditaEFrequenza = true;
    v.info = kSenza;
    v.Rw = v.C = v.Ctr = v.m1 = v.d = QStringLiteral("0");
    v.bande.fill(QStringLiteral("0"));
    return v;
}

std::array<float, engine::kBande> SpettroDaBox(const std::array<QString, engine::kBande>& bande) {
    std::array<float, engine::kBande> s{};
    for (std::size_t b = 0; b < s.size(); ++b)
        s[b] = static_cast<float>(NumeroBox(bande[b]));
    return s;
}

// ---- Store -----------------------------------------------------------------

ElementoScelto ElementoDaTag(const QString& tag, engine::Modo modo) {
    struct Riga {
        const char* tag;
        const char* chiave;
        int elemento, specchio;
    };
    static constexpr Riga kRighe[] = {
        {kDiv, "D", 0, 9},    {kF1, "F1", 1, 5},     {kF2, "F2", 2, 6}, {kSolaioEm, "F3", 3, 7},
        {kPavEm, "F4", 4, 8}, {kf1, "f1", 5, 1},     {kf2, "f2", 6, 2}, {kSolaioRic, "f3", 7, 3},
        {kf3, "f3", 7, 3},    {kPavRic, "f4", 8, 4}, {kf4, "f4", 8, 4}, {kDivRic, "d", 9, 0},
    };
    for (const Riga& r : kRighe)
        if (tag == QString::fromUtf8(r.tag)) {
            ElementoScelto e{QString::fromLatin1(r.chiave), r.elemento, r.specchio};
            if (e.chiave == QLatin1String("d") && modo == engine::Modo::Calpestio)
                e.chiave = QStringLiteral("dr");
            return e;
        }
    return {};
}

double NumeroBox(const QString& testo) {
    const auto n = runtime::parseNumber(testo.toStdString());
    return n ? *n : 0.0;
}

bool ValoriAccettabili(const QString& m1, const QString& Rw, bool controllaSegno) {
    if (m1.isEmpty() || Rw.isEmpty())
        return false;
    if (!controllaSegno)
        return true;
    const auto m = runtime::parseNumber(m1.toStdString());
    return m && *m >= 0;
}

EsitoStruttura SalvaStruttura(engine::StatoCalcolo& s, const IngressoStruttura& in) {
    EsitoStruttura esito;
    const bool base = in.tipoSelezione == engine::Selezione::MatBase;
    if (!base && in.tipoSelezione != engine::Selezione::StratiAdd)
        return esito;
    const ElementoScelto el = ElementoDaTag(in.tag, in.modo);
    if (el.chiave.isEmpty())
        return esito;
    const QString& chiave = el.chiave;
    const QString nomeStrato = in.nome == kSenza ? QString() : in.nome;

    // Row of the working table.
    esito.chiave = chiave;
    auto scrivi = [&esito](std::map<QString, QVariant> campi) {
        esito.scritture.push_back(std::move(campi));
    };
    static const QStringList kEmittente = {QStringLiteral("D"), QStringLiteral("F1"), QStringLiteral("F2"),
                                           QStringLiteral("F3"), QStringLiteral("F4")};
    const bool emittente = kEmittente.contains(chiave, Qt::CaseSensitive);
    if (in.modo == engine::Modo::Ambienti) {
        if (base) {
            if (in.stessaParete) {
                scrivi({{QStringLiteral("Camera emittente"), in.nome}});
                if (chiave != QLatin1String("D"))
                    scrivi({{QStringLiteral("Camera ricevente"), in.nome}});
            } else {
                scrivi({{emittente ? QStringLiteral("Camera emittente") : QStringLiteral("Camera ricevente"),
                         in.nome}});
            }
        } else if (in.stessaParete) {
            scrivi({{QStringLiteral("Strati addizionali emitt"), nomeStrato}});
            scrivi({{QStringLiteral("Strati addizionali ric"), nomeStrato}});
        } else {
            scrivi({{emittente ? QStringLiteral("Strati addizionali emitt")
                               : QStringLiteral("Strati addizionali ric"),
                     nomeStrato}});
        }
    } else if (in.modo == engine::Modo::Facciata) {
        // "Rwi" is the wall's index: a lining chosen for the wall leaves it alone.
        if (base)
            scrivi({{QStringLiteral("Camera ricevente"), in.nome},
                    {QStringLiteral("Rwi"), runtime::roundHalfEven(NumeroBox(in.Rw), 1)}});
        else
            scrivi({{QStringLiteral("Strati addizionali"), nomeStrato}});
    } else if (in.modo == engine::Modo::Calpestio) {
        if (base) {
            std::map<QString, QVariant> campi = {
                {QStringLiteral("Camera ricevente"), in.nome},
                {QStringLiteral("m' (kg/m²)"), runtime::roundHalfEven(std::fabs(NumeroBox(in.m1)), 1)}};
            if (chiave == QLatin1String("D"))
                campi[QStringLiteral("Lni (dB)")] = runtime::roundHalfEven(std::fabs(NumeroBox(in.Rw)), 1);
            scrivi(std::move(campi));
        } else {
            scrivi({{QStringLiteral("Strati addizionali"), nomeStrato}});
        }
    } else {
        esito.chiave.clear();
        return esito;
    }

    // Calculation state.
    Numeri n;
    n.Rw = NumeroBox(in.Rw);
    n.m1 = NumeroBox(in.m1);
    n.d = NumeroBox(in.d);
    if (base) {
        n.fattorePerdita = NumeroBox(in.fattorePerdita);
        n.frequenzaCritica = NumeroBox(in.frequenzaCritica);
    }
    n.bande = SpettroDaBox(in.bande);
    n.spettro = bandePresenti(in.bande);

    const int k = chiaveK(chiave);
    const bool ricevente = k > 0 && chiave[0] == QLatin1Char('f');
    const engine::SceltaBase sceltaBase = SceltaBaseDi(in, n);
    const engine::SceltaStrato sceltaStrato = SceltaStratoDi(in, n);
    if (in.modo == engine::Modo::Ambienti || in.modo == engine::Modo::Facciata) {
        if (base) {
            if (chiave == QLatin1String("D")) {
                s.ImpostaBase(engine::ElD, sceltaBase);
                s.ImpostaSpettroBase(engine::Eld, n.bande, n.spettro);
            } else if (k > 0) {
                s.ImpostaBase(el.elemento, sceltaBase);
                if (in.stessaParete)
                    s.ImpostaBase(el.specchio, sceltaBase);
            }
        } else if (chiave != QLatin1String("dr")) {
            s.ImpostaStrato(el.elemento, sceltaStrato);
            if (in.stessaParete)
                s.ImpostaStrato(el.specchio, sceltaStrato);
        }
        return esito;
    }

    // Mode "cal".
    if (base) {
        if (chiave == QLatin1String("D")) {
            // The floor's picked bands are its Ln: R(f) is derived from them.
            s.ImpostaBase(engine::ElD, sceltaBase);
            s.ImpostaLnPavimento(n.bande);
        } else if (ricevente) {
            s.ImpostaBase(4 + k, sceltaBase);
            s.ImpostaBase(k, sceltaBase, false);
        }
    } else {
        if (chiave == QLatin1String("D")) {
            s.ImpostaStrato(engine::ElD, sceltaStrato, false);
            s.ImpostaDeltaLPavimento(n.bande);
        } else if (ricevente) {
            s.ImpostaStrato(4 + k, sceltaStrato);
            s.ImpostaStrato(k, sceltaStrato, false);
        } else if (chiave == QLatin1String("dr")) {
            s.ImpostaStrato(engine::Eld, sceltaStrato);
        }
    }
    return esito;
}

// ---- Window picker ---------------------------------------------------------

int ClasseDaCorrezione(double correzione) {
    static constexpr double kCorrezioni[] = {0, 8, 6, 4, 2};
    for (int i = 0; i < 5; ++i)
        if (correzione == kCorrezioni[i])
            return i;
    return 0;
}

VistaInfisso LeggiInfisso(const LeggiCampo& campo) {
    VistaInfisso v;
    v.Rw = testoNumero(campo(QStringLiteral("Rw (dB)")));
    v.descrizione = UnaRiga(campo(QStringLiteral("Descrizione")).toString());
    for (int b = 0; b < engine::kBande; ++b)
        v.bande[static_cast<std::size_t>(b)] =
            testoFormato(campo(CampoBanda(QStringLiteral("R - "), b)), runtime::kOneDecimal);
    return v;
}

std::optional<int> AperturaDaRiempire(const engine::StatoCalcolo& s, bool nuovo, int corrente) {
    const int k = nuovo ? s.NumeroAperture + 1 : corrente;
    if (k < 1 || k > engine::kMaxAperture)
        return std::nullopt;
    if (!nuovo && k > s.NumeroAperture)
        return std::nullopt;
    return k;
}

EsitoInfisso SalvaInfisso(engine::StatoCalcolo& s, const IngressoInfisso& in) {
    if (in.rw.trimmed().isEmpty())
        return EsitoInfisso::RwMancante;
    const auto rw = runtime::parseNumber(in.rw.toStdString());
    if (!rw)
        return EsitoInfisso::RwNonNumero;
    const bool nuovo = in.nuovo;
    if (in.k < 1 || in.k > engine::kMaxAperture || (nuovo && in.k != s.NumeroAperture + 1) ||
        (!nuovo && in.k > s.NumeroAperture))
        return EsitoInfisso::TroppeAperture;
    engine::SceltaApertura a;
    a.area = NumeroBox(in.area);
    a.rw = *rw;
    a.nome = in.nome.toStdString();
    a.descrizione = UnaRiga(in.descrizione).toStdString();
    a.classeTenutaAria = in.classe;
    for (int b = 0; b < engine::kBande; ++b)
        a.spettro[static_cast<std::size_t>(b)] = NumeroBox(in.bande[static_cast<std::size_t>(b)]);
    s.ImpostaApertura(in.k, a, nuovo);
    return EsitoInfisso::Salvato;
}

// ---- Graph -----------------------------------------------------------------

GraficoScelta CalcolaGraficoScelta(const std::array<float, engine::kBande>& spettro) {
    GraficoScelta g;
    float mx = spettro[10], mn = spettro[10];
    for (float v : spettro) {
        if (v > mx)
            mx = v; // an empty band counts for the top
        if (v != 0.0f && v < mn)
            mn = v;
    }
    if (mn == mx)
        mx += 1;
    g.massimo = mx;
    g.minimo = mn;
    const double k = 70.0 / (static_cast<double>(mx) - mn);
    for (int b = 0; b < engine::kBande; ++b) {
        const float v = spettro[static_cast<std::size_t>(b)];
        if (v != 0.0f)
            g.punti.emplace_back(b, 80.0 - k * (static_cast<double>(mx) - v));
    }
    return g;
}

} // namespace pirn::window
