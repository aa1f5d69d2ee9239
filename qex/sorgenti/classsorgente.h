#pragma once
// A noise source of the library and the library itself: ordered by insertion,
// keyed by the source's name without regard to letter case. The list has no
// size limit.
#include <QString>
#include <QStringList>

#include <array>
#include <expected>
#include <vector>

class ClassSorgente {
public:
    float GetLpA() const { return LpA_; }
    void SetLpA(float v) { LpA_ = v; }
    // Band k (0 = 50 Hz ... 20 = 5000 Hz); an index outside 0..20 reads 0 and stores nothing.
    float GetLp(int k) const { return k >= 0 && k <= 20 ? Lp_[static_cast<std::size_t>(k)] : 0.0f; }
    void SetLp(int k, float v) {
        if (k >= 0 && k <= 20)
            Lp_[static_cast<std::size_t>(k)] = v;
    }
    bool GetSorgenteInterna() const { return SorgenteInterna_; }
    void SetSorgenteInterna(bool v) { SorgenteInterna_ = v; }
    const QString& GetImmaginePercorso() const { return ImmaginePercorso_; }
    void SetImmaginePercorso(const QString& v) { ImmaginePercorso_ = v; }
    const QString& GetImmagineNome() const { return ImmagineNome_; }
    void SetImmagineNome(const QString& v) { ImmagineNome_ = v; }
    const QString& GetNomeSorgente() const { return NomeSorgente_; }
    void SetNomeSorgente(const QString& v) { NomeSorgente_ = v; }
    bool GetModifica() const { return Modifica_; }
    void SetModifica(bool v) { Modifica_ = v; }

private:
    QString NomeSorgente_;
    float LpA_ = 0;
    std::array<float, 21> Lp_{};
    bool SorgenteInterna_ = false;
    QString ImmaginePercorso_;
    QString ImmagineNome_;
    bool Modifica_ = false;
};

class ClassSorgentiLista {
public:
    // False, and nothing added, when the key is already present.
    bool Add(const QString& key, const ClassSorgente& sorgente);
    // 1-based position; nullptr outside the list.
    const ClassSorgente* Item(int posizione) const;
    const ClassSorgente* Item(const QString& key) const;
    int Count() const { return static_cast<int>(voci_.size()); }
    void Remove(int posizione);
    void Remove(const QString& key);
    auto begin() const { return voci_.begin(); }
    auto end() const { return voci_.end(); }

private:
    int trova(const QString& key) const;
    std::vector<std::pair<QString, ClassSorgente>> voci_; // folded key, record
};

// Loads table `CaratteristicheSorgenti` in its stored order. A record whose
// name is already present (any letter case) is left out; a record with a
// Null name, level, band or flag, or a level that is no number from 0 to
// 200 dB (the source editor's range), is left out too, counted in `scartati`
// and named in `danneggiati` with the field and the stored value.
struct CaricamentoSorgenti {
    ClassSorgentiLista lista;
    int scartati = 0;
    QStringList danneggiati; // "Name: field = value", one per record left out
};
[[nodiscard]] std::expected<CaricamentoSorgenti, QString> CaricaDatabaseSorgenti(const QString& percorso);
namespace dao {
class Database;
}
[[nodiscard]] std::expected<CaricamentoSorgenti, QString> CaricaDatabaseSorgenti(const dao::Database& db);

// The pictures of the sources live in one folder, below "immagine" of the data
// folder (the user's) or of the program folder (the delivered ones). The
// folder text the database stores is written as this and never followed.
inline constexpr const char* kCartellaImmaginiSorgenti = "immagine\\sorgenti_rumore\\";
inline constexpr const char* kSottocartellaImmagini = "sorgenti_rumore";
inline constexpr int kLunghezzaMassimaNome = 255;

// The picture's file name of a source reduced to a bare name (the text after
// the last "/" or backslash), so a database row cannot point elsewhere; empty
// when the source has no picture or the name is "."/"..", holds a NUL or is
// longer than kLunghezzaMassimaNome.
[[nodiscard]] QString NomeImmagineSorgente(const ClassSorgente& s);
// `cartellaBase`/immagine/sorgenti_rumore/<bare name>, or "" as above.
[[nodiscard]] QString PercorsoImmagineSorgente(const QString& cartellaBase, const ClassSorgente& s);
