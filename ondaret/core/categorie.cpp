/*
 * Resolves element codes and data kinds through two constant tables. A code leads to its category,
 * the category's tipoDato to a data kind, and that kind's prefix with a band index to a column
 * name, which is the path a record save takes. An unknown code or kind comes back as nullptr,
 * false or an empty list, whereas a band index out of range throws. The tables are constant, so
 * returned pointers stay valid for the whole run.
 */
#include "ondaret/core/categorie.h"

namespace ondaret {

namespace {

// dataType indexes this array instead of searching it, so each row must sit at the position equal
// to its numero. Kinds 2 and 5 share the prefix Ln but spell their third index field differently,
// which is why both exist.
constexpr std::array<TipoDato, 6> kTipiDato{{
    {0, {"Rw (dB)", "C (dB)", "Ctr (dB)"}, "R"},
    {1, {"DRw (dB)", "C (dB)", "Ctr (dB)"}, "DRi"},
    {2, {"Lnw (dB)", "Ci (dB)", "Ci 50_5000 (dB)"}, "Ln"},
    {3, {"DLnw (dB)", "Ci (dB)", "Ci 50-3150 (dB)"}, "DLn"},
    {4, {"Dnew (dB)", "C (dB)", "Ctr (dB)"}, "Dn"},
    {5, {"Lnw (dB)", "Ci (dB)", "C50_5000 (dB)"}, "Ln"},
}};

// Rows are found by codice, so their order carries no meaning and 10 may stand before 8. Where
// tipoDato is 0 or more, campiIndici and prefissoBanda repeat the strings of that data kind and
// have to change together with them.
constexpr std::array<Categoria, 11> kCategorie{{
    {1,
     "Rw",
     "Rw_laboratorio",
     "Partizioni verticali (Rw)",
     "Partizioni verticali (Rw)",
     0,
     "Rw(C,Ctr)= ",
     {"Rw (dB)", "C (dB)", "Ctr (dB)"},
     ", ",
     "R"},
    {2,
     "R'w",
     "Rw_in_opera",
     "Dati in opera_Rw",
     "Dati in opera_Rw",
     0,
     "R'w(C,Ctr)= ",
     {"Rw (dB)", "C (dB)", "Ctr (dB)"},
     ", ",
     "R"},
    {3,
     "DRw",
     "DRw_laboratorio",
     "Strati aggiuntivi verticali (DRw)",
     "Strati aggiuntivi verticali (DRw)",
     1,
     "DRw(C,Ctr)= ",
     {"DRw (dB)", "C (dB)", "Ctr (dB)"},
     ", ",
     "DRi"},
    {4,
     "Lnw",
     "Lnw_laboratorio",
     "Partizioni orizzontali (Lnw)",
     "Partizioni orizzontali (Lnw)",
     2,
     "Lnw(Ci,Ci 50-5000)= ",
     {"Lnw (dB)", "Ci (dB)", "Ci 50_5000 (dB)"},
     ",",
     "Ln"},
    {5,
     "L'nw",
     "Lnw_in_opera",
     "Dati in opera_Lnw",
     "Dati in opera_Lnw",
     5,
     "L'nw(Ci,Ci 50-5000)= ",
     {"Lnw (dB)", "Ci (dB)", "C50_5000 (dB)"},
     ",",
     "Ln"},
    {6,
     "DLw",
     "DLw_laboratorio",
     "Strati aggiuntivi orizzontali (DLw)",
     "Strati aggiuntivi orizzontali (DLw)",
     3,
     "DLw(Ci,C 50-3150)= ",
     {"DLnw (dB)", "Ci (dB)", "Ci 50-3150 (dB)"},
     ",",
     "DLn"},
    {7,
     "Infissi",
     "Infissi",
     "Infissi",
     "Infissi",
     0,
     "R'w(C,Ctr)= ",
     {"Rw (dB)", "C (dB)", "Ctr (dB)"},
     ", ",
     "R"},
    {10,
     "Piccoli elementi",
     "Dnew_laboratorio",
     "Piccoli elementi (Dnew)",
     "Piccoli elementi (Dnew)",
     4,
     "Dnew(C,Ctr)= ",
     {"Dnew (dB)", "C (dB)", "Ctr (dB)"},
     ", ",
     "Dn"},
    {8,
     "Rw",
     "Potere_fonoisolante",
     nullptr,
     "Partizioni verticali (Rw)",
     -1,
     "R'w(C,Ctr)= ",
     {"Rw (dB)", "C (dB)", "Ctr (dB)"},
     ", ",
     "R"},
    {9,
     "Lnw",
     "Livello_calpestio",
     nullptr,
     "Partizioni orizzontali (Lnw)",
     -1,
     "L'nw(Ci)= ",
     {"Lnw (dB)", "Ci (dB)", nullptr},
     "",
     "Ln"},
    {100, "DRw", "DRw", nullptr, nullptr, -1, "DRw(C,Ctr)= ", {"DRw (dB)", "C (dB)", "Ctr (dB)"}, ", ", "R"},
}};

} // namespace

QString bandLabel(int i) {
    // The cast turns a negative index into a huge one, so at() throws std::out_of_range below 0 as
    // well as above 20.
    return QString::number(FrequenzeBande.at(static_cast<std::size_t>(i))) + QStringLiteral(" Hz");
}

const TipoDato* dataType(int numero) {
    if (numero < 0 || numero >= static_cast<int>(kTipiDato.size()))
        return nullptr;
    return &kTipiDato[static_cast<std::size_t>(numero)];
}

QString bandFieldName(const char* prefisso, int banda) {
    // There is no blank before Hz, unlike in bandLabel: prefix Ln and band 3 give "Ln - 100Hz
    // (dB)".
    return QString::fromUtf8(prefisso) + QStringLiteral(" - ") +
           QString::number(FrequenzeBande.at(static_cast<std::size_t>(banda))) + QStringLiteral("Hz (dB)");
}

const Categoria* category(int codice) {
    for (const auto& c : kCategorie)
        if (c.codice == codice)
            return &c;
    return nullptr;
}

const std::vector<int>& measurementCodes() {
    static const std::vector<int> codici{1, 2, 3, 4, 5, 6, 7, 10};
    return codici;
}

bool isMeasurement(int codice) {
    const auto* c = category(codice);
    return c && c->tipoDato >= 0;
}

std::vector<CampoStruttura> structureFields(int codice) {
    // Boxes 13 and 14 change meaning with the category: 13 holds fc for codes 1, 4 and 10 but V
    // ricevente for 2 and 5, and 14 holds Eta int or V emittente. No list may use one box twice.
    const CampoStruttura massa{"m' (kg/m²)", 10, 59}, spessore{"s (mm)", 11, 60}, area{"Area (m²)", 12, 61},
        fc{"fc (Hz)", 13, 62}, eta{"Eta int", 14, 63}, emittente{"V emittente (m³)", 14, 64},
        ricevente{"V ricevente (m³)", 13, 65};
    switch (codice) {
    case 1:
        return {massa, spessore, area, fc, eta};
    case 2:
        return {massa, spessore, emittente, ricevente, area};
    case 3:
        return {massa, spessore};
    case 4:
        return {massa, spessore, fc, eta};
    case 5:
        return {massa, spessore, ricevente};
    case 6:
        return {massa, spessore};
    case 7:
        return {massa, area, spessore};
    case 10:
        return {spessore, fc};
    default:
        return {};
    }
}

bool hasBuildingSite(int codice) {
    return codice == 2 || codice == 5;
}

} // namespace ondaret
