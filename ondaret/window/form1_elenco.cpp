// Form1: record list, keyword filter, record view, band curve and record commands.

#include "ondaret/window/form1.h"
#include "righe/ravenel.h"

#include "common/zumarocommonmodule.h"
#include "ondaret/core/categorie.h"
#include "ondaret/core/record.h"
#include "ondaret/window/form2.h"
#include "ondaret/window/form3.h"
#include "ondaret/window/immagini.h"
#include "platform/dao/dao.h"
#include "platform/dao/stored_values.h"
#include "platform/files/files.h"
#include "platform/ui/canvas.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/numbers.h"
#include "platform/ui/toolbar.h"

#include <algorithm>
#include <array>
#include <vector>

#include <QCalendarWidget>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>

namespace ondaret::window {

namespace {

// Field names and captions here hold characters outside ASCII ("Società richiedente", "Area
// (m²)"), so the literals have to be decoded as UTF-8 for a lookup by name to match.
QString t(const char* s) {
    return QString::fromUtf8(s);
}

// A field of the current record; a field the table lacks reads as Null.
QVariant campo(const dao::Recordset& rs, const QString& nome) {
    // Giving Null for an absent field lets leggiRecord use one path for tables with different
    // columns: its Null tests cover both an absent column and an empty cell.
    return rs.hasField(nome) ? rs.field(nome) : QVariant();
}
QVariant campo(const dao::Recordset& rs, const char* nome) {
    return campo(rs, t(nome));
}

// List entries sort alphabetically without regard to letter case.
class VoceLista : public QListWidgetItem {
public:
    using QListWidgetItem::QListWidgetItem;
    bool operator<(const QListWidgetItem& altra) const override {
        const int c = text().compare(altra.text(), Qt::CaseInsensitive);
        // Names equal but for case fall back to the exact comparison, so the order is total:
        // "Muro" comes before "muro" because 'M' has the lower code. riempiLista sorts by the same
        // rule, and the two must change together.
        return c != 0 ? c < 0 : text() < altra.text();
    }
};

// The name and keyword of every record, read in one query: columns 0 and 1 (Null where the table has none).
struct Colonne {
    static constexpr qsizetype nome = 0;
    static constexpr qsizetype chiave = 1;
    [[nodiscard]] static QVariant valore(const QVariantList& riga, qsizetype i) {
        // A row shorter than expected reads as Null instead of being indexed past its end.
        return i < riga.size() ? riga[i] : QVariant();
    }
};
std::vector<QVariantList> nomiEChiavi(const dao::Recordset& rs) {
    if (!rs.hasField(t("Nome")))
        (void)rs.field(t("Nome")); // a table without names fails, naming the field, as a walk of it did
    // The order of these two names is what Colonne::nome (0) and Colonne::chiave (1) index;
    // swapping them would fill the list with keywords.
    return rs.readColumns({t("Nome"), t("Parola chiave")});
}

// The list filled in one step: a table of 100 000 records is read in one query and sorted once, not
// one query and one sorted insertion per record.
// The names of a table's records in the list: sorted once as the list sorts its
// entries, then added in that order, so a large table is not sorted item by item.
void aggiungiNome(std::vector<QString>& nomi, const QVariant& nome) {
    // A record with a Null name gets no row, as the list finds records by name alone.
    if (!nome.isNull())
        nomi.push_back(nome.toString());
}
// Appends to whatever the list holds, so the callers clear List1 first. The names are taken by
// value because they are sorted in place.
void riempiLista(QListWidget* lista, std::vector<QString> nomi) {
    lista->setUpdatesEnabled(false);
    // With sorting on, each added entry would be placed by a search of its own; it stays off until
    // all the entries are in.
    lista->setSortingEnabled(false);
    std::stable_sort(nomi.begin(), nomi.end(), [](const QString& x, const QString& y) {
        const int c = x.compare(y, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : x < y;
    });
    // The list widget takes ownership of each entry and deletes it when it is cleared.
    for (const QString& nome : nomi)
        lista->addItem(new VoceLista(nome));
    // Turning sorting back on makes Qt sort the list at once; the entries are already in VoceLista
    // order, so nothing moves.
    lista->setSortingEnabled(true);
    lista->setUpdatesEnabled(true);
}

// Writes a numeric value through ui::numberText and passes other content on as its own text.
// Callers rule out Null beforehand.
QString testoNumero(const QVariant& v) {
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok ? ui::numberText(d) : v.toString();
}

// The record's rating line, "Rw(C,Ctr)= 52,3(-1,5, -4) dB", naming only the terms the record
// holds; nothing when it holds none.
QString rigaIndici(const QString& prefisso, const QString& indice, const QStringList& termini,
                   const std::array<bool, 3>& presente, const QString& separatore) {
    // With prefix "Rw(C,Ctr)= ", index "52,3", terms "-1,5" and "-4" and separator ", ", the
    // result is "Rw(C,Ctr)= 52,3(-1,5, -4) dB". If the record has no Ctr, the third flag is false
    // and one term is passed, which gives "Rw(C)= 52,3(-1,5) dB".
    if (indice.isEmpty() && termini.isEmpty())
        return {};
    const qsizetype apre = prefisso.indexOf(u'(');
    const qsizetype chiude = prefisso.lastIndexOf(u')');
    // A prefix without a bracket pair has no names to filter, so the line is the prefix, the index
    // and the unit; the terms are not shown.
    if (apre < 0 || chiude < apre)
        return prefisso + indice + QStringLiteral(" dB");
    const QStringList nomi = prefisso.mid(apre + 1, chiude - apre - 1).split(u',');
    QStringList nomiPresenti;
    // Slot 0 of `presente` is the index itself, so the bracket name at j belongs to slot j + 1:
    // "C" at 0 goes with slot 1, "Ctr" at 1 with slot 2. The second condition keeps the access
    // inside the three slots, however many names the prefix lists.
    for (qsizetype j = 0; j < nomi.size() && j + 1 < 3; ++j)
        if (presente[static_cast<std::size_t>(j + 1)])
            nomiPresenti << nomi[j];
    QString riga = prefisso.left(apre);
    // Without a present term the brackets go as well, so no empty "()" is left in the line.
    if (!nomiPresenti.isEmpty())
        riga += u'(' + nomiPresenti.join(u',') + u')';
    riga += prefisso.mid(chiude + 1) + indice;
    if (!termini.isEmpty())
        riga += u'(' + termini.join(separatore) + u')';
    return riga + QStringLiteral(" dB");
}

struct Intestazioni {
    QString caricamento; // Label3 after the load
    QString righe;       // Label33(3..5) after the load
    QString filtro;      // Label3 after a keyword choice ("" keeps it)
};

// Chooses the captions by category code. CaricaElenco uses the load captions and Combo1_Click the
// filter one; an unlisted code gives three empty texts, which blanks the row heads.
Intestazioni intestazioni(int codice, const dao::MessageTable& m) {
    const QString u = t(" = "), f = t("= "), db = t(" [dB]");
    switch (codice) {
    case 1:
        return {m(riga::kRwCCtr) + u, m(riga::kRiDB), m(riga::kRwCCtr) + f};
    case 2:
        return {m(riga::kRWCCtr) + u, m(riga::kR) + db, m(riga::kRWCCtr) + f};
    case 3:
        return {m(riga::kDRwCCtr) + u, m(riga::kDRi) + db, m(riga::kDRwCCtr) + f};
    case 4:
        return {m(riga::kLnw) + u, m(riga::kLnDB), m(riga::kLnw) + f};
    case 5:
        return {m(riga::kLnw) + u, m(riga::kLnDB), m(riga::kNw) + f};
    case 6:
        return {m(riga::kDLw) + u, m(riga::kDLn) + db, m(riga::kDLw) + f};
    case 7:
        return {m(riga::kRwCCtr) + u, m(riga::kRiDB), m(riga::kRwCCtr) + f};
    case 10:
        return {m(riga::kDnewCCtr) + u, m(riga::kDn) + db, m(riga::kRwCCtr) + f};
    case 8:
        return {m(riga::kRwCCtr) + u, m(riga::kRiDB), m(riga::kRwCCtr) + f};
    case 9:
        return {m(riga::kLnw) + u, m(riga::kLnDB), m(riga::kLnw) + f};
    case 100:
        return {m(riga::kDRwCCtr) + u, m(riga::kDRi) + t(" [dB] = "), {}};
    default:
        return {};
    }
}

// Geometry of the information window per category: field of each box 6 to 11
// (nullptr: none), and the captions of labels 9 and 10 it sets.
struct Geometria {
    std::array<const char*, 6> campi;
    const char* etichetta9;
    const char* etichetta10;
};

// Position k in the field array stands for box 6 + k of the information window. A null caption
// leaves the label as it is; in each such case the box with that number has no field either.
Geometria geometria(int codice) {
    // These are the column names as the tables spell them, units and accents included. campo finds
    // a column by this exact text, so a changed character makes the value read as Null and the box
    // stay empty.
    const char *m = "m' (kg/m²)", *s = "s (mm)", *a = "Area (m²)", *fc = "fc (Hz)", *eta = "Eta int",
               *vr = "V ricevente (m³)", *ve = "V emittente (m³)", *cant = "Cantiere";
    // Captions for the labels, not column names: they can be reworded without affecting the
    // lookup.
    const char *lfc = "fc [Hz]", *leta = "Eta int", *lvr = "Vr [m³]", *lve = "Ve [m³]";
    switch (codice) {
    case 1:
        return {{m, s, a, fc, eta, nullptr}, lfc, leta};
    case 2:
        return {{m, s, a, vr, ve, cant}, lvr, lve};
    case 3:
        return {{m, s, nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr};
    case 4:
        return {{m, s, nullptr, fc, eta, nullptr}, lfc, leta};
    case 5:
        return {{m, s, nullptr, vr, nullptr, cant}, lvr, nullptr};
    case 6:
        return {{m, s, nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr};
    case 7:
        return {{m, s, a, nullptr, nullptr, nullptr}, nullptr, nullptr};
    case 10:
        return {{nullptr, s, nullptr, fc, nullptr, nullptr}, lfc, leta};
    case 8:
    case 9:
        return {{m, s, a, fc, eta, nullptr}, lfc, leta};
    case 100:
        return {{m, s, a, nullptr, nullptr, nullptr}, lfc, leta};
    default:
        return {{}, nullptr, nullptr};
    }
}

} // namespace

// Rebuilds the list and the keyword filter from the selected file and table. It also runs after
// the editor has saved a record and after a deletion. Both controls are emptied first, so a failed
// read leaves no names of the previous table.
void Form1::CaricaElenco() {
    List1->clear();
    Combo1->clear();
    const auto& m = st.Messaggi;
    const auto* cat = category(st.TipoCategoria);
    // The row heads name the chosen table's quantity even when it holds no
    // record or cannot be read: never the previous table's.
    const auto h = intestazioni(st.TipoCategoria, m);
    for (int i = 3; i <= 5; ++i)
        Label33[i]->setText(h.righe);
    try {
        // The file is opened even when the code has no category, so an unreadable database is
        // still reported.
        auto db = dao::Database::open(fileSelezionato(), dao::OpenMode::ReadOnly);
        if (cat) {
            auto rs = db.openTable(st.NomeTabella);
            // An empty table is handled apart, before moveFirst or a column read: the views are
            // cleared and the filter stays without entries.
            if (rs.recordCount() == 0) {
                ResetValoriForm2();
                ResetValoriForm1();
            } else if (isMeasurement(st.TipoCategoria)) {
                Text2->clear();
                // This entry has to be the first: Combo1_Click takes index 0 as "no filter" and
                // paroleChiave skips it when it hands the keywords to the editor.
                Combo1->addItem(m(riga::kTuttiElementi));
                Combo1->setCurrentIndex(0);
                QStringList chiavi;
                // The set answers whether a keyword was met, while `chiavi` keeps the order of
                // first appearance: "Muro", "Solaio", "Muro" gives the two entries "Muro",
                // "Solaio".
                QSet<QString> viste;
                std::vector<QString> nomi;
                for (const QVariantList& riga : nomiEChiavi(rs)) {
                    aggiungiNome(nomi, Colonne::valore(riga, Colonne::nome));
                    const QVariant chiave = Colonne::valore(riga, Colonne::chiave);
                    // Exact comparison: keywords that differ in case are two entries.
                    if (!chiave.isNull() && chiave.toString() != m(riga::kTuttiElementi) &&
                        !viste.contains(chiave.toString())) {
                        viste.insert(chiave.toString());
                        chiavi << chiave.toString();
                    }
                }
                riempiLista(List1, std::move(nomi));
                Combo1->addItems(chiavi);
                Label3->setText(h.caricamento);
            } else {
                // The description shown at this point is that of the table's first record, which
                // need not be the first name in the sorted list.
                rs.moveFirst();
                Text2->setPlainText(campo(rs, "Descrizione").toString());
                std::vector<QString> nomi;
                for (const QVariantList& riga : nomiEChiavi(rs))
                    aggiungiNome(nomi, Colonne::valore(riga, Colonne::nome));
                riempiLista(List1, std::move(nomi));
                Label3->setText(h.caricamento);
                // These categories have no keyword filter, so the box offers just the entry for
                // all elements.
                Combo1->addItem(m(riga::kTuttiElementi));
                Combo1->setCurrentIndex(0);
            }
        }
    } catch (const dao::DaoError& e) {
        // The lists are filled after their whole read has succeeded, so on an error List1 is still
        // empty and the code below takes the branch without a record.
        mostraErrore(e.text());
        ResetValoriForm2();
        ResetValoriForm1();
    }
    if (List1->count() > 0)
        List1->setCurrentRow(0);
    else
        svuotaGrafico(); // an empty table leaves the band boxes empty too
    // Comes last because modify and delete depend on the selection just made.
    aggiornaComandiSelezione();
}

void Form1::Combo1_Click() {
    List1->clear();
    aggiornaComandiSelezione();
    Command2->setEnabled(false);
    form2_.reset(); // unloaded: its next use loads it in its design state
    // The information data goes back to its initial state together with the window, or a newly
    // made window would show the previous record's data.
    informazioni_ = SchedaInformazioni::iniziale(st.Messaggi);
    const auto& m = st.Messaggi;
    const auto* cat = category(st.TipoCategoria);
    // Index -1, a filter box without a current entry, counts as "all" too.
    const bool tutti = Combo1->currentIndex() <= 0;
    const QString scelta = Combo1->currentText();
    try {
        auto db = dao::Database::open(fileSelezionato(), dao::OpenMode::ReadOnly);
        if (cat) {
            auto rs = db.openTable(st.NomeTabella);
            const auto h = intestazioni(st.TipoCategoria, m);
            if (isMeasurement(st.TipoCategoria)) {
                Label3->setText(h.filtro);
                Text2->clear();
                std::vector<QString> nomi;
                for (const QVariantList& riga : nomiEChiavi(rs)) {
                    const QVariant chiave = Colonne::valore(riga, Colonne::chiave);
                    // The match is exact, case included, in line with how CaricaElenco tells
                    // keywords apart. A record without a keyword is listed under "all" and under
                    // no other choice.
                    if (tutti || (!chiave.isNull() && chiave.toString() == scelta))
                        aggiungiNome(nomi, Colonne::valore(riga, Colonne::nome));
                }
                riempiLista(List1, std::move(nomi));
            } else {
                rs.moveFirst();
                // The record count is not tested in this method, so an empty table can get here;
                // without the check a field would be read with no current record.
                if (!rs.eof())
                    Text2->setPlainText(joinLines(campo(rs, "Descrizione").toString()));
                std::vector<QString> nomi;
                for (const QVariantList& riga : nomiEChiavi(rs))
                    aggiungiNome(nomi, Colonne::valore(riga, Colonne::nome));
                riempiLista(List1, std::move(nomi));
                // Code 100 has an empty filter caption, so its load captions are left standing.
                if (st.TipoCategoria != 100) {
                    Label3->setText(h.filtro);
                    for (int i = 3; i <= 5; ++i)
                        Label33[i]->setText(h.righe);
                }
            }
        }
    } catch (const dao::DaoError& e) {
        mostraErrore(e.text());
    }
    if (List1->count() > 0)
        List1->setCurrentRow(0);
    // Called whatever the list holds: with no selection it empties the chart and puts "0" in the
    // band boxes.
    DisegnaSpettro();
}

void Form1::List1_Click() {
    const QString nome = testoLista();
    // Without a selected name the record view keeps its content.
    if (nome.isEmpty())
        return;
    aggiornaComandiSelezione();
    // The order matters: leggiRecord fills the information and st.ValoriSpettro, which the next
    // two calls show and draw.
    leggiRecord(nome);
    // The information window is made when first opened: until then only what it will show is kept.
    mostraInformazioni();
    DisegnaSpettro();
}

void Form1::leggiRecord(const QString& nome) {
    const auto& m = st.Messaggi;
    SchedaInformazioni& f2 = informazioni_;
    const QDate giorno = f2.giorno;
    // The calendar goes to the first day of the month it was on (17 March becomes 1 March) and
    // stays there if the record has no readable date.
    f2.scegliGiorno(QDate(giorno.year(), giorno.month(), 1));
    f2.svuotaCampi();
    // Every value of the previous record goes before this one is read, so a
    // Null field shows empty and the editor never takes an old value over.
    st.azzeraRecord();
    ResetValoriForm1();
    const int codice = st.TipoCategoria;
    const auto* cat = category(codice);
    try {
        auto db = dao::Database::open(fileSelezionato(), dao::OpenMode::ReadOnly);
        auto rs = db.openTable(st.NomeTabella);
        if (cat) {
            // seek searches the current index, so the index on the name must be chosen first.
            rs.setIndex(t("Nome"));
            // The name may no longer be in the table. The record view was cleared above, so it
            // stays empty beside the placeholder picture.
            if (!rs.seek(nome)) {
                mostraSegnaposto();
                return;
            }
            // Picture: a stored name is reduced to a bare file name inside the category's folder.
            const QVariant immagine = codice == 100 ? QVariant() : campo(rs, "Immagine");
            const QString file = bareFileName(immagine.toString());
            QString percorso;
            // The path stays empty when the category has no picture folder, the field is Null, it
            // holds the "no picture" marker, or no file name is left after the reduction.
            // caricaImmagine then shows the placeholder.
            if (cat->cartellaImmagini && !immagine.isNull() && immagine.toString() != m(riga::kSenza) &&
                !file.isEmpty())
                percorso = PercorsoImmagine(t(cat->cartellaImmagini) + QStringLiteral("/") + file);
            caricaImmagine(percorso);

            // A stored number the models cannot use shows empty and goes to no editor, named once.
            std::optional<dao::DaoError> danno;
            auto numero = [&](const QString& nomeCampo) {
                QVariant v = campo(rs, nomeCampo);
                if (!dao::isDamaged(nomeCampo, v))
                    return v;
                if (!danno)
                    danno = dao::damagedValue(fileSelezionato(), st.NomeTabella, nome, nomeCampo, v);
                return QVariant();
            };

            const QVariant descrizione = campo(rs, "Descrizione");
            if (!descrizione.isNull())
                Text2->setPlainText(joinLines(descrizione.toString()));

            // Single-number values kept for the editor.
            std::array<std::optional<double>*, 3> variabili{};
            // The three slots follow the order of cat->campiIndici: the index first, then its two
            // terms. Codes not listed keep null pointers, so their values are shown in the rating
            // line but not stored in the state.
            switch (codice) {
            case 1:
            case 2:
            case 7:
                variabili = {&st.Materiale_Rw, &st.Materiale_C, &st.Materiale_Ctr};
                break;
            case 3:
                variabili = {&st.Materiale_DRw, &st.Materiale_C, &st.Materiale_Ctr};
                break;
            case 4:
            case 5:
                variabili = {&st.Materiale_Lnw, &st.Materiale_Ci, &st.Materiale_Ci50_5000};
                break;
            case 6:
                variabili = {&st.Materiale_DLnw, &st.Materiale_Ci, &st.Materiale_Ci50_3150};
                break;
            case 10:
                variabili = {&st.Materiale_Dnew, &st.Materiale_C, &st.Materiale_Ctr};
                break;
            default:
                break;
            }
            QString indice;
            QStringList termini;
            std::array<bool, 3> presente{};
            for (int j = 0; j < 3; ++j) {
                const char* nomeCampo = cat->campiIndici[static_cast<std::size_t>(j)];
                if (!nomeCampo)
                    continue;
                const QVariant v = numero(t(nomeCampo));
                bool ok = false;
                const double d = v.toDouble(&ok);
                if (variabili[static_cast<std::size_t>(j)] && !v.isNull() && ok)
                    *variabili[static_cast<std::size_t>(j)] = d;
                // An empty text counts as absent like a Null, so neither its value nor its name
                // gets into the rating line.
                presente[static_cast<std::size_t>(j)] = !v.isNull() && !v.toString().isEmpty();
                if (!presente[static_cast<std::size_t>(j)])
                    continue;
                // Slot 0 is the index and the others are terms. Appending them in slot order keeps
                // each value under its name in the brackets that rigaIndici builds from
                // `presente`.
                if (j == 0)
                    indice = testoNumero(v);
                else
                    termini << testoNumero(v);
            }
            Label3->setText(
                rigaIndici(t(cat->prefissoIndici), indice, termini, presente, t(cat->separatore)));

            for (int i = 0; i < kBande; ++i) {
                const QVariant v = numero(bandFieldName(cat->prefissoBanda, i));
                bool ok = false;
                const float valore = static_cast<float>(v.toDouble(&ok));
                // A band without value reads empty, not 0 dB.
                st.ValoriSpettro[static_cast<std::size_t>(i)] = v.isNull() || !ok ? 0.0f : valore;
                Text1[i]->setText(v.isNull() || !ok ? QString() : ui::singleText(valore));
            }

            if (isMeasurement(codice)) {
                st.ParolaChiave = campo(rs, "Parola chiave").toString();
                // Each number is the box of the information window that takes the field. Box 1 is
                // not in the table because the test date needs the treatment further down.
                const std::pair<const char*, int> testi[] = {{"Certificato", 0},
                                                             {"Ente di prova", 2},
                                                             {"Società richiedente", 3},
                                                             {"Informazione addizionale", 4},
                                                             {"Immagine", 5}};
                for (const auto& [nomeCampo, casella] : testi) {
                    const QVariant v = campo(rs, nomeCampo);
                    // A Null writes nothing, and the box stays as svuotaCampi left it.
                    if (!v.isNull())
                        f2.scriviCampo(casella, v.toString());
                }
                // The stored marker of a record without picture, in the table's words.
                if (f2.campo(5) == m(riga::kSenza))
                    f2.scriviCampo(5, m(riga::kSenzaImmagine));
                const QVariant dataProva = campo(rs, "Data Prova");
                const QDate letta = parseDate(dataProva.toString());
                // The date is shown as stored even when parseDate cannot read it. In that case box
                // 1 is enabled, the calendar is not, and st.Dataprova keeps its reset value.
                const bool conData = !dataProva.isNull() && !dataProva.toString().isEmpty();
                f2.scriviCampo(1, conData ? dataProva.toString() : QString());
                if (letta.isValid()) {
                    st.Dataprova = letta;
                    f2.scegliGiorno(letta);
                }
                f2.abilitaCampo(1, conData);
                f2.abilitaCalendario(letta.isValid());
            } else {
                // Elements that are not measurements get a dash in the boxes for test data; box 4,
                // the additional information, stays cleared.
                for (int i : {0, 1, 2, 3, 5})
                    f2.scriviCampo(i, QStringLiteral("-"));
            }

            const auto g = geometria(codice);
            for (int k = 0; k < 6; ++k) {
                const char* nomeCampo = g.campi[static_cast<std::size_t>(k)];
                const int casella = 6 + k;
                if (nomeCampo) {
                    // Box 11 (k = 5) holds text, the "Cantiere" field of codes 2 and 5, so it
                    // skips the check for damaged numbers and the number formatting.
                    const QVariant v = casella == 11 ? campo(rs, nomeCampo) : numero(t(nomeCampo));
                    if (!v.isNull())
                        f2.scriviCampo(casella, casella == 11 ? v.toString() : testoNumero(v));
                }
                // Visibility depends on the category, not on the value: a box whose field is Null
                // is shown empty.
                f2.mostraCampo(casella, nomeCampo != nullptr);
            }
            if (g.etichetta9)
                f2.scriviDidascalia(9, t(g.etichetta9));
            if (g.etichetta10)
                f2.scriviDidascalia(10, t(g.etichetta10));
            // Reported at the end, when the rest of the record is already in place: one damaged
            // value does not stop the others from being read.
            if (danno)
                mostraErrore(danno->text());
        }
    } catch (const dao::DaoError& e) {
        // What was read before the error stays in the view; the rest is empty from the reset at
        // the start.
        mostraErrore(e.text());
    }
}

void Form1::caricaImmagine(const QString& percorso) {
    QPixmap p;
    // An empty path and a file that cannot be loaded both end at the placeholder.
    if (!percorso.isEmpty() && p.load(percorso)) {
        // The pixmap, its path and the label change together, because immagine() and
        // percorsoImmagine() must describe what Image1 shows. Loading into a local first keeps all
        // three untouched on failure.
        immagine_ = p;
        percorsoImmagine_ = percorso;
        Image1->setPixmap(p);
        return;
    }
    mostraSegnaposto();
}

void Form1::mostraSegnaposto() {
    const QString segnaposto = PercorsoImmagine(QStringLiteral("senza.jpg"));
    QPixmap p;
    if (segnaposto.isEmpty() || !p.load(segnaposto))
        return; // no placeholder: the picture stays as it is
    immagine_ = p;
    percorsoImmagine_ = segnaposto;
    Image1->setPixmap(p);
}

namespace {
// The pale top-to-bottom gradient behind the curve.
void sfondo(ui::CanvasPainter& c) {
    // The colours run along the left edge from top to bottom, so the gradient follows the box's
    // height. It serves as the whole drawing of an empty chart and as the first layer under a
    // curve.
    QLinearGradient g(c.target().topLeft(), c.target().bottomLeft());
    g.setColorAt(0, QColor(250, 250, 252));
    g.setColorAt(1, QColor(224, 226, 232));
    c.painter().fillRect(c.target(), g);
}
} // namespace

void Form1::svuotaGrafico() {
    Image1->clear();
    immagine_ = QPixmap();
    percorsoImmagine_.clear();
    // Label 4 is the lower end of the scale and label 3 the upper, as in DisegnaSpettro.
    Label4[4]->setText(QStringLiteral("min"));
    Label4[3]->setText(QStringLiteral("max"));
    Picture1->setDrawing(sfondo);
}

void Form1::DisegnaSpettro() {
    // Horizontally the units run from 0 to 20, the numbers of the band boxes; vertically 90 is at
    // the top and 0 at the bottom, so larger values are drawn higher.
    Picture1->setScale(ui::UserScale::fromCorners(0, 90, 20, 0));
    if (testoLista().isEmpty()) {
        // With no selection the boxes show "0" here, whereas CaricaElenco calls svuotaGrafico
        // directly for an empty list and leaves them blank.
        for (int i = 0; i < kBande; ++i)
            Text1[i]->setText(QStringLiteral("0"));
        svuotaGrafico();
        return;
    }
    const Curva curva = computeCurve(st.ValoriSpettro);
    Label4[3]->setText(ui::formatNumber(curva.alto, runtime::kGroupedOneDecimal));
    Label4[4]->setText(ui::formatNumber(curva.basso, runtime::kGroupedOneDecimal));
    // The curve is captured by value, so the stored drawing depends neither on this call's locals
    // nor on later changes to the state. Later strokes cover earlier ones: background, grid,
    // curve, points.
    Picture1->setDrawing([curva](ui::CanvasPainter& c) {
        sfondo(c);
        c.setDrawWidth(1);
        for (int x : kBandeGriglia)
            c.line(x, 0, x, 90, Qt::black);
        for (int y : kAltezzeGriglia)
            c.line(0, y, 20, y, Qt::black);
        const QColor colore(169, 3, 132);
        // Starting at 1 joins each point to the one before it; with fewer than two points no
        // segment is drawn.
        for (std::size_t i = 1; i < curva.punti.size(); ++i)
            c.line(curva.punti[i - 1].x(), curva.punti[i - 1].y(), curva.punti[i].x(), curva.punti[i].y(),
                   colore);
        // The wider pen is set after the segments, so the points stand out as dots on a thin line.
        c.setDrawWidth(3);
        for (const auto& p : curva.punti)
            c.pset(p.x(), p.y(), colore);
    });
}

// Clears the texts of the record view and nothing else: the picture, the chart and the values in
// `st` have their own resets.
void Form1::ResetValoriForm1() {
    for (int i = 0; i < kBande; ++i)
        Text1[i]->clear();
    Label3->clear();
    Text2->clear();
}

void Form1::ResetValoriForm2() {
    // The data is emptied before the window is refreshed from it.
    informazioni_.svuotaCampi();
    mostraInformazioni();
}

void Form1::Toolbar1_ButtonClick(int index) {
    switch (index) {
    case 1:
        // Tag "0" opens the editor for a new record, "1" for modifying the selected one.
        apriEditor(QStringLiteral("0"));
        break;
    case 2:
        apriEditor(QStringLiteral("1"));
        break;
    case 3:
        Cancella_Materiale();
        break;
    default:
        break;
    }
}

QStringList Form1::paroleChiave() const {
    QStringList parole;
    // Starts at 1 to leave out the entry for all elements, which is not a keyword.
    for (int i = 1; i < Combo1->count(); ++i)
        parole << Combo1->itemText(i);
    return parole;
}

QString Form1::descrizioneRecord() const {
    return Text2->toPlainText();
}

QString Form1::valoreBanda(int i) const {
    // Gives the text of the box, not the number in the state, so a band without value reaches the
    // editor as empty and not as 0.
    return Text1[i]->text();
}

void Form1::apriEditor(const QString& tag) {
    // The editor is a local that works on this window through EditorHost, so it must be finished
    // when runModal returns. The tag is set before InitMateriale prepares it.
    Form3 editor(ospiteEditor(), *services_);
    editor.Tag = tag;
    editor.InitMateriale();
    services_->runModal(editor);
}

void Form1::List1_DblClick() {
    // A double click obeys the state of the modify button, so it cannot open the editor where the
    // toolbar would not.
    if (pulsanti->button(2)->isEnabled())
        Toolbar1_ButtonClick(2);
}

void Form1::Cancella_Materiale() {
    // Records are deleted only from the user's database and the database of calculated elements.
    if (st.CartellaCategoria != QStringLiteral("/") || !category(st.TipoCategoria))
        return;
    const QString nome = testoLista();
    // Any answer other than Yes, a closed box included, leaves the record alone.
    if (ui::msgBox(st.Messaggi(riga::kEliminareElemento).arg(nome), ui::MsgButtons::YesNo,
                   ui::MsgIcon::Exclamation, ui::kProductTitle, this) != ui::MsgResult::Yes)
        return;
    const auto* cat = category(st.TipoCategoria);
    QString immagine; // the record's own picture, which goes with it
    bool cancellato = false;
    try {
        // The picture's name is stored in the record, so it has to be fetched before the deletion.
        immagine = ownImage(fileSelezionato(), st.TipoCategoria, nome, st.Messaggi(riga::kSenza),
                            {PercorsoSperimentale(), ZumaroCommonModule::PercorsoDatabases() +
                                                         QStringLiteral("/Database/Database_teorico.db")});
        auto db = dao::Database::open(fileSelezionato(), dao::OpenMode::ReadWrite);
        auto rs = db.openTable(st.NomeTabella);
        if (rs.recordCount() > 0 && !nome.isEmpty()) {
            rs.setIndex(QStringLiteral("Nome"));
            if (rs.seek(nome)) {
                rs.deleteCurrent();
                // Set after deleteCurrent has returned: if it throws, the flag stays false and the
                // picture of the surviving record is kept.
                cancellato = true;
            }
        }
    } catch (const dao::DaoError& e) {
        mostraErrore(e.text());
    }
    // Only a picture the user added, in the data folder: the shipped ones stay.
    if (cancellato && !immagine.isEmpty() && cat->cartellaImmagini) {
        const QString percorso =
            QDir(CartellaImmaginiDati(QString::fromUtf8(cat->cartellaImmagini))).filePath(immagine);
        // A picture file that is already gone is passed over silently. One that cannot be removed
        // is reported with its path and the error, but the record stays deleted.
        if (QFileInfo(percorso).isFile())
            if (const auto tolta = files::removeFile(percorso); !tolta)
                mostraErrore(st.Messaggi(riga::kImmagineNonEliminata)
                                 .arg(QDir::toNativeSeparators(percorso), tolta.error()));
    }
    // Reloaded after a failure too, so the list shows what the table really holds.
    CaricaElenco();
}

} // namespace ondaret::window
