// Stored results clipboard text, the comparison chart's range and labels, the
// purposes and destinations of the browsers, and the records they read.

#include "vorn/rules/comparison_scale.h"
#include "vorn/rules/reference_records.h"
#include "vorn/rules/stored_results.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace vorn::rules {
namespace {

using services::DbRecord;
using services::DbTable;

// Only the messages these tests expect to see have a text; the other rows of the 440 stay empty.
// Rows are set at n - 1 because message numbers start at 1.
MessageTable messages() {
    QStringList rows(440);
    rows[71 - 1] = QStringLiteral("Dati in opera");
    rows[72 - 1] = QStringLiteral("Frequenza [Hz]");
    rows[92 - 1] = QStringLiteral("Descrizione");
    rows[286 - 1] = QStringLiteral("Componente");
    rows[367 - 1] = QStringLiteral("tutti");
    rows[371 - 1] = QStringLiteral("Nome");
    rows[372 - 1] = QStringLiteral("Lnw");
    rows[373 - 1] = QStringLiteral("Area");
    rows[374 - 1] = QStringLiteral("Rw");
    // Each of these texts names its own number, so an expected "Rw=M381" in the tree tests shows
    // directly which message a root was labelled with.
    for (int n = 379; n <= 392; ++n)
        rows[n - 1] = QStringLiteral("M%1").arg(n);
    return MessageTable(rows, 440);
}

// Number formatting that follows the default locale would depend on the machine running the tests.
// This fixture sets Italian for the length of one test, which gives the decimal comma the expected
// texts contain.
class ItalianLocale : public ::testing::Test {
protected:
    void SetUp() override {
        // A default-constructed QLocale is the current default, so it has to be saved before
        // setDefault replaces it. The default applies to the whole process, and without the
        // restore in TearDown later tests would inherit Italian.
        saved_ = QLocale();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    }
    void TearDown() override { QLocale::setDefault(saved_); }
    QLocale saved_;
};

DbRecord airborne() {
    DbRecord r;
    r[QStringLiteral("Nome")] = QStringLiteral("Parete 1");
    r[QStringLiteral("Descrizione")] = QStringLiteral("mattone");
    r[QStringLiteral("Rw (dB)")] = 52.0;
    r[QStringLiteral("Area (m²)")] = 10.0;
    // The 21 bands hold 30 + i, so band 1 is 31 and band 20 is 50.
    for (int i = 0; i < 21; ++i)
        r[bandField(QStringLiteral("R"), i)] = 30.0 + i;
    // Overwrites band 0 with the only fraction in the record, which the clipboard test expects as
    // "45,5".
    r[bandField(QStringLiteral("R"), 0)] = 45.5;
    r[QStringLiteral("C (dB)")] = -1.0;
    r[QStringLiteral("Ctr (dB)")] = -5.0;
    return r;
}

using ClipboardText = ItalianLocale;

// The 28 lines are four head lines, one heading, 21 bands and two adaptation terms. Field names
// carry their unit in round brackets, while the copied text shows it in square ones.
TEST_F(ClipboardText, AirborneElementGivesTwentyEightTabSeparatedLines) {
    const QString text = clipboardText(airborne(), StoredTable::Airborne, messages());
    // A newline at the end would make the split below return a 29th, empty line.
    EXPECT_FALSE(text.endsWith(u'\n'));
    EXPECT_FALSE(text.contains(u'\r'));
    const QStringList lines = text.split(u'\n');
    ASSERT_EQ(lines.size(), 28);
    for (const QString& l : lines)
        EXPECT_EQ(l.count(u'\t'), 1) << l.toStdString();
    EXPECT_EQ(lines[0], "Nome\tParete 1");
    EXPECT_EQ(lines[1], "Descrizione\tmattone");
    EXPECT_EQ(lines[2], "Rw [dB]\t52");
    EXPECT_EQ(lines[3], "Area [m²]\t10");
    EXPECT_EQ(lines[4], "Frequenza [Hz]\tRi [dB]");
    EXPECT_EQ(lines[5], "50\t45,5"); // the locale's decimal comma
    EXPECT_EQ(lines[6], "63\t31");
    EXPECT_EQ(lines[25], "5000\t50");
    EXPECT_EQ(lines[26], "C [dB]\t-1");
    EXPECT_EQ(lines[27], "Ctr [dB]\t-5");
}

// A Null field and a missing one are treated alike: the label and tab stay and the value is empty.
// The line is never left out, so the position of the later lines does not depend on the record.
TEST_F(ClipboardText, FloorAndEmptyFieldsKeepTheShape) {
    DbRecord r;
    r[QStringLiteral("Nome")] = QStringLiteral("Solaio");
    r[QStringLiteral("Descrizione")] = QVariant(); // Null
    r[QStringLiteral("Lnw (dB)")] = 63.0;
    r[bandField(QStringLiteral("Ln"), 3)] = 60.25;
    r[QStringLiteral("Ci (dB)")] = -2.0;
    // "Ci 50_5000 (dB)" missing, "Area (m²)" missing
    const QStringList lines = clipboardText(r, StoredTable::Floors, messages()).split(u'\n');
    ASSERT_EQ(lines.size(), 28);
    EXPECT_EQ(lines[1], "Descrizione\t");
    EXPECT_EQ(lines[2], "Lnw [dB]\t63");
    EXPECT_EQ(lines[3], "Area [m²]\t");
    // The band heading is the same "Ri [dB]" as for airborne elements, although the values come
    // from the Ln fields.
    EXPECT_EQ(lines[4], "Frequenza [Hz]\tRi [dB]");
    EXPECT_EQ(lines[5], "50\t");
    EXPECT_EQ(lines[8], "100\t60,25");
    EXPECT_EQ(lines[26], "Ci [dB]\t-2");
    // This label is not derived from its field name: the field is "Ci 50_5000 (dB)", the label
    // "C50_5000 [dB]".
    EXPECT_EQ(lines[27], "C50_5000 [dB]\t");
}

// Plain browsing allows switching between floors and airborne elements but no selecting. Picking
// the base element is the reverse. Of the set-ups checked, only the pick for a component is modal.
TEST(StoredResultsBrowser, SetUpsAndDestinations) {
    const auto browse = form7Controls(Form7Setup::browse());
    EXPECT_TRUE(browse.floorsEnabled && browse.airborneEnabled);
    EXPECT_FALSE(browse.selectEnabled);
    EXPECT_FALSE(browse.modal);
    const auto base = form7Controls(Form7Setup::baseElement());
    EXPECT_FALSE(base.floorsEnabled || base.airborneEnabled);
    EXPECT_TRUE(base.selectEnabled);
    EXPECT_FALSE(base.modal);
    EXPECT_TRUE(form7Controls(Form7Setup::forComponent(3)).modal);

    using K = PickDestination::Kind;
    // baseCount is the number of entries in the base element's list. An expected value of {} means
    // that the pick goes nowhere.
    struct Case {
        Form7Setup setup;
        StoredTable shown;
        int baseCount;
        PickDestination expected;
    };
    // The base element takes a pick only from the airborne table and only if its list is not
    // empty. A component does not depend on that list: component 3 accepts with a count of 0.
    // Floors are refused for both targets, and component 10 is refused even with the airborne
    // table shown.
    const Case cases[] = {
        {Form7Setup::browse(), StoredTable::Airborne, 5, {}},
        {Form7Setup::baseElement(), StoredTable::Airborne, 5, {K::BaseElement, 0}},
        {Form7Setup::baseElement(), StoredTable::Airborne, 0, {}}, // empty list of the base element
        {Form7Setup::baseElement(), StoredTable::Floors, 5, {}},
        {Form7Setup::forComponent(3), StoredTable::Airborne, 0, {K::Component, 3}},
        {Form7Setup::forComponent(9), StoredTable::Floors, 5, {}},
        {Form7Setup::forComponent(10), StoredTable::Airborne, 5, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pickDestination(c.setup, c.shown, c.baseCount), c.expected);
    // The name column is moved in front of the description; the rating column keeps its place
    // after them.
    EXPECT_EQ(gridColumns({"Descrizione", "Nome", "Rw (dB)"}),
              (QStringList{"Nome", "Descrizione", "Rw (dB)"}));
}

// The smallest value is 20 and not 0, so bands without a value do not pull the scale down. On the
// chart the smallest value lands at 10 and the largest at 80.
TEST(RecordCurve, ScaleOfTheShownRecord) {
    models::Spectrum21 v;
    v[0] = 80; // band 0 counts for the largest value only
    v[5] = 20;
    v[6] = 40;
    RecordCurveScale s = recordCurveScale(v);
    EXPECT_DOUBLE_EQ(s.largest, 80);
    EXPECT_DOUBLE_EQ(s.smallest, 20);
    EXPECT_DOUBLE_EQ(s.y(80), 80);
    EXPECT_DOUBLE_EQ(s.y(20), 10);
    // Band 1 gives the smallest value and both bands the largest, 30 each. The span would be 0, so
    // the largest is raised to 31 to leave a scale to draw on.
    models::Spectrum21 one;
    one[1] = 30;
    one[0] = 30;
    s = recordCurveScale(one);
    EXPECT_DOUBLE_EQ(s.largest, 31); // equal values: raised by one
}

// ---- purposes and trees ----

QStringList texts(const std::vector<TreeRoot>& roots) {
    // Flattens a tree to one line per root, "key=text", and one indented line per child,
    // "text>folder|database|table". Comparing such lists checks the order and nesting as well as
    // the texts.
    QStringList out;
    for (const auto& r : roots) {
        out << r.key + u'=' + r.text;
        for (const auto& c : r.children)
            out << u"  " + c.text + u'>' + c.choice.folder + u'|' + c.choice.database + u'|' + c.choice.table;
    }
    return out;
}

// The purpose text opens the browser either for picking or for plain browsing, and the purpose
// also decides which roots and tables the tree offers.
TEST(ExperimentalBrowser, PurposeDecidesPickAndTree) {
    EXPECT_EQ(form9Purpose("parte opaca"), Form9Purpose::BaseElement);
    EXPECT_EQ(form9Purpose("infissi"), Form9Purpose::Component);
    EXPECT_EQ(form9Purpose("dati_Rw"), Form9Purpose::BrowseRw);
    EXPECT_EQ(form9Purpose("dati_Lnw"), Form9Purpose::BrowseLnw);
    EXPECT_TRUE(isPickPurpose(Form9Purpose::BaseElement));
    EXPECT_TRUE(isPickPurpose(Form9Purpose::Component));
    EXPECT_FALSE(isPickPurpose(Form9Purpose::BrowseRw));
    EXPECT_FALSE(isPickPurpose(Form9Purpose::BrowseLnw));

    const MessageTable m = messages();
    // Takes the place of a directory listing: only one folder contains a database, "Muri". A file
    // found this way becomes a child whose database and table both bear its name.
    const FolderLister list = [](const QString& folder) {
        return folder == u"Partizioni verticali (Rw)" ? QStringList{"Muri"} : QStringList{};
    };
    const QStringList basic{"personalizzato=M379", "  Rw>|Database_sperimentale|Rw_laboratorio", "Rw=M381",
                            "  Muri>Partizioni verticali (Rw)|Muri|Muri"};
    EXPECT_EQ(texts(form9Tree(Form9Purpose::BrowseRw, m, list)), basic);
    EXPECT_EQ(texts(form9Tree(Form9Purpose::BaseElement, m, list)), basic);
    // Picking a component adds two tables under the custom root and two more roots. Those roots
    // stay in the tree without children, because the lister returns nothing for their folders.
    EXPECT_EQ(
        texts(form9Tree(Form9Purpose::Component, m, list)),
        (QStringList{"personalizzato=M379", "  Rw>|Database_sperimentale|Rw_laboratorio",
                     "  Componente>|Database_sperimentale|Infissi",
                     "  M391>|Database_sperimentale|Dnew_laboratorio", "Rw=M381",
                     "  Muri>Partizioni verticali (Rw)|Muri|Muri", "Infissi=M382", "Piccoli elementi=M392"}));
    // "Dati di Lnw" shows the floors.
    EXPECT_EQ(
        texts(form9Tree(Form9Purpose::BrowseLnw, m, list)),
        (QStringList{"personalizzato=M379", "  Lnw>|Database_sperimentale|Lnw_laboratorio", "Lnw=M384"}));

    // A small element is recognised either by its table in the custom database or by the folder it
    // lies in. Window frames count as walls here, although their tree has a root of its own.
    EXPECT_EQ(recordKind({"", "Database_sperimentale", "Dnew_laboratorio"}), RecordKind::SmallElement);
    EXPECT_EQ(recordKind({"Piccoli elementi (Dnew)", "Porte", "Porte"}), RecordKind::SmallElement);
    EXPECT_EQ(recordKind({"", "Database_sperimentale", "Infissi"}), RecordKind::Wall);
    EXPECT_EQ(recordKind({"", "Database_sperimentale", "Lnw_laboratorio"}), RecordKind::Floor);
}

// The calculation type selects the trees for both sides, laboratory and in situ. "SINGOLA" and
// "CONTROSOFFITTO" share the airborne laboratory tree, "CALPESTIO" gets the impact one, and an
// empty type gives no roots at all.
TEST(ComparisonWindow, TreesByCalculationType) {
    const MessageTable m = messages();
    // Only the in-situ impact folder has an entry, so "Cantieri" may appear in that one tree and
    // nowhere else.
    const FolderLister list = [](const QString& folder) {
        return folder == u"Dati in opera_Lnw" ? QStringList{"Cantieri"} : QStringList{};
    };
    const ComparisonTrees a = comparisonTrees("SINGOLA", m, list);
    EXPECT_EQ(texts(a.laboratory),
              (QStringList{"personalizzato=M379", "  Rw>|Database_sperimentale|Rw_laboratorio",
                           "  Componente>|Database_sperimentale|Infissi", "teorico=M380",
                           "  Rw>|Database_teorico|Potere_fonoisolante", "Rw=M381", "Componente=M382"}));
    EXPECT_EQ(texts(a.inSitu),
              (QStringList{"personalizzato=M379", "  R'w>|Database_sperimentale|Rw_in_opera", "R'w=M383"}));
    EXPECT_EQ(texts(comparisonTrees("CONTROSOFFITTO", m, list).laboratory), texts(a.laboratory));
    const ComparisonTrees f = comparisonTrees("CALPESTIO", m, list);
    EXPECT_EQ(texts(f.laboratory),
              (QStringList{"personalizzato=M379", "  Lnw>|Database_sperimentale|Lnw_laboratorio",
                           "  DLw>|Database_sperimentale|DLw_laboratorio", "teorico=M380",
                           "  Lnw>|Database_teorico|Livello_calpestio", "Lnw=M384", "DLw=M385"}));
    EXPECT_EQ(texts(f.inSitu),
              (QStringList{"personalizzato=M379", "  L'nw>|Database_sperimentale|Lnw_in_opera", "L'nw=M386",
                           "  Cantieri>Dati in opera_Lnw|Cantieri|Cantieri"}));
    EXPECT_TRUE(comparisonTrees("", m, list).laboratory.empty());
    EXPECT_TRUE(comparisonTrees("", m, list).inSitu.empty());
    // The path is made of folder and database; the table name does not enter it. An empty folder
    // puts the file directly under Database, without a doubled slash.
    EXPECT_EQ(choicePath("/d", {"", "Database_teorico", "Livello_calpestio"}),
              "/d/Database/Database_teorico.db");
    EXPECT_EQ(choicePath("/d", {"Dati in opera_Lnw", "Cantieri", "Cantieri"}),
              "/d/Database/Dati in opera_Lnw/Cantieri.db");
}

// ---- lists ----

DbTable keywordTable() {
    // The rows differ in just the ways the keyword rules care about: the same word in two
    // spellings, a repeated word, a Null keyword and an empty one. The names are deliberately not
    // in alphabetical order, so sorting would be noticed.
    DbTable t;
    t.columns = {"Nome", "Descrizione", "Parola chiave"};
    auto row = [&t](const char* n, const char* d, QVariant k) {
        t.rows.push_back(
            {{"Nome", QString::fromUtf8(n)}, {"Descrizione", QString::fromUtf8(d)}, {"Parola chiave", k}});
    };
    row("B", "prima", QStringLiteral("muro"));
    row("A", "seconda", QStringLiteral("Muro"));
    row("C", "terza", QStringLiteral("muro"));
    row("D", "quarta", QVariant());         // no keyword at all
    row("E", "quinta", QStringLiteral("")); // the empty keyword
    return t;
}

// Names keep the order of the table, and the description shown first is that of its first row. The
// keyword list starts with the "all" entry, followed by the distinct keywords; case counts, the
// empty keyword is listed and Null is not.
TEST(RecordLists, KeywordsAndFilter) {
    const DbTable t = keywordTable();
    const RecordList l = recordList(t, "tutti");
    EXPECT_EQ(l.names, (QStringList{"B", "A", "C", "D", "E"}));
    EXPECT_EQ(l.firstDescription, "prima");
    EXPECT_EQ(l.keywords, (QStringList{"tutti", "muro", "Muro", ""}));
    // The filter compares exactly, so "muro" finds B and C but not A. The empty keyword finds E
    // only, since D has Null. D is therefore reachable only through "tutti", which returns all
    // five rows.
    EXPECT_EQ(filterNames(t, "muro", "tutti"), (QStringList{"B", "C"}));
    EXPECT_EQ(filterNames(t, "Muro", "tutti"), (QStringList{"A"}));
    EXPECT_EQ(filterNames(t, "", "tutti"), (QStringList{"E"}));
    EXPECT_EQ(filterNames(t, "tutti", "tutti").size(), 5);
    // A table without a keyword column still has to work: its list offers just "tutti", and that
    // entry returns every name.
    DbTable noKeyword;
    noKeyword.columns = {"Nome", "Descrizione"};
    noKeyword.rows.push_back({{"Nome", QStringLiteral("X")}, {"Descrizione", QVariant()}});
    EXPECT_EQ(recordList(noKeyword, "tutti").keywords, (QStringList{"tutti"}));
    EXPECT_EQ(filterNames(noKeyword, "tutti", "tutti"), (QStringList{"X"}));
    // The result points into the rows of the table and is compared by address, so the table must
    // outlive it and must not be changed while it is used.
    EXPECT_EQ(findRecord(t, "a"), &t.rows[1]); // without regard to case when no exact match
    EXPECT_EQ(findRecord(t, "Z"), nullptr);
}

// ---- the record view ----

DbRecord wall(bool full) {
    // With full set to false the named fields exist but are Null, and the band fields are not
    // there at all, so the empty record covers both ways of having no value.
    DbRecord r;
    r["Nome"] = QStringLiteral("W");
    r["Descrizione"] = full ? QVariant(QStringLiteral("muro")) : QVariant();
    for (const char* f :
         {"Rw (dB)", "C (dB)", "Ctr (dB)", "Area (m²)", "m' (kg/m²)", "s (mm)", "Certificato"})
        r[QString::fromUtf8(f)] = QVariant();
    if (full) {
        r["Rw (dB)"] = 50.0;
        r["C (dB)"] = -2.0;
        r["Ctr (dB)"] = -6.0;
        r["Area (m²)"] = 10.0;
        r["m' (kg/m²)"] = 200.0;
        r["s (mm)"] = 120.0;
        r["Certificato"] = QStringLiteral("C-1");
        for (int i = 0; i < 21; ++i)
            r[bandField("R", i)] = 40.0 + i;
    }
    return r;
}

// The full record is read first and the empty one after it, so nothing of the first may show in
// the second.
TEST(RecordView, NullFieldsAreAbsentNotCarriedOver) {
    const RecordView full = recordView(wall(true), RecordKind::Wall);
    EXPECT_EQ(full.ratingLine, "Rw(C,Ctr)= 50(-2, -6) dB");
    EXPECT_EQ(full.c, "-2");
    EXPECT_EQ(full.area, "10");
    EXPECT_DOUBLE_EQ(full.massa, 200);
    EXPECT_EQ(full.thickness, 120);
    EXPECT_DOUBLE_EQ(full.bands[20], 60);

    const RecordView empty = recordView(wall(false), RecordKind::Wall);
    // The rating line keeps its brackets, comma and unit when the numbers are absent.
    EXPECT_EQ(empty.ratingLine, "Rw(C,Ctr)= (, ) dB");
    EXPECT_FALSE(empty.rating || empty.c || empty.ctr || empty.area || empty.thickness);
    // Absent values are shown differently by field: the mass as "-", the thickness as an empty
    // text, a band as "0". The numeric mass is 0 in that case, so the text is what tells it from a
    // real value.
    EXPECT_EQ(empty.massText, "-");
    EXPECT_DOUBLE_EQ(empty.massa, 0);
    EXPECT_EQ(empty.thicknessText, "");
    EXPECT_EQ(empty.certificato, "");
    EXPECT_EQ(empty.bands, models::Spectrum21{});
    EXPECT_EQ(empty.bandTexts[0], "0");
}

// Small elements read their rating from "Dnew (dB)" and their bands from the Dn fields. The record
// has no area, yet the view gives "0", where a wall without one gives no value.
TEST(RecordView, SmallElementsAndComponentPicks) {
    DbRecord r;
    r["Dnew (dB)"] = 40.0;
    r["C (dB)"] = -1.0;
    r["Ctr (dB)"] = -3.0;
    r[bandField("Dn", 4)] = 33.0;
    const RecordView v = recordView(r, RecordKind::SmallElement);
    EXPECT_EQ(v.ratingLine, "Dnew(C,Ctr)= 40(-1, -3) dB");
    EXPECT_EQ(v.area, "0");
    EXPECT_EQ(v.bandCaption, "Dn [dB]");
    EXPECT_FALSE(v.showsMassAndArea);
    EXPECT_DOUBLE_EQ(v.massa, 0); // never a previous record's m'
    EXPECT_DOUBLE_EQ(v.bands[4], 33);
    // The pick replaces the "0" of the view by "-" and switches the area box off. An ordinary
    // element keeps its area text as it is, including the decimal comma.
    const ComponentPick small = componentPick(RecordKind::SmallElement, v.area);
    EXPECT_EQ(small.areaText, "-");
    EXPECT_FALSE(small.areaEnabled || small.panelVisible || small.writesMass);
    EXPECT_EQ(small.ratingCaption, "Dnew (dB)");
    EXPECT_EQ(small.bandCaption, "Dn [dB]");
    const ComponentPick ordinary = componentPick(RecordKind::Wall, QStringLiteral("1,5"));
    EXPECT_EQ(ordinary.areaText, "1,5");
    EXPECT_TRUE(ordinary.areaEnabled && ordinary.panelVisible && ordinary.writesMass);
    EXPECT_EQ(ordinary.ratingCaption, "Rw (dB)");
    EXPECT_EQ(ordinary.bandCaption, "Ri [dB]");
}

// ---- the comparison record read ----

TEST(ComparisonRecord, CasesAndCoveringBands) {
    // The three parts are folder, database and table. A covering can be named by its table in the
    // custom database or by the folder it was found in, and both must lead to the same case.
    const DatabaseChoice dlw{"", "Database_sperimentale", "DLw_laboratorio"};
    const DatabaseChoice dlwFolder{"Strati aggiuntivi orizzontali (DLw)", "X", "X"};
    const DatabaseChoice lnw{"", "Database_sperimentale", "Lnw_laboratorio"};
    // The airborne types ignore what was chosen, as the second check shows with an impact table.
    // Only "CALPESTIO" looks at the choice, and only on the laboratory side, which is the true
    // argument.
    EXPECT_EQ(comparisonCase("SINGOLA", true, dlw), ComparisonCase::Airborne);
    EXPECT_EQ(comparisonCase("CONTROPLACCAGGIO", true, lnw), ComparisonCase::Airborne);
    EXPECT_EQ(comparisonCase("CALPESTIO", true, dlw), ComparisonCase::Covering);
    EXPECT_EQ(comparisonCase("CALPESTIO", true, dlwFolder), ComparisonCase::Covering);
    EXPECT_EQ(comparisonCase("CALPESTIO", false, dlw), ComparisonCase::Impact); // in situ: never a covering
    EXPECT_EQ(comparisonCase("CALPESTIO", true, lnw), ComparisonCase::Impact);
    EXPECT_EQ(comparisonCase("", true, lnw), ComparisonCase::None);

    models::Spectrum21 ln, dl;
    for (int i = 0; i < 21; ++i) {
        ln[i] = 60;
        dl[i] = 20;
    }
    DbRecord r;
    r["Descrizione"] = QStringLiteral("massetto");
    r["DLnw (dB)"] = 25.5;
    r[bandField("DLn", 5)] = 18.0;
    r[bandField("DLn", 6)] = 0.0; // no value
    const auto c = comparisonRecord(r, ComparisonCase::Covering, ln, dl);
    ASSERT_TRUE(c);
    // A covering's band is added up from the two given spectra less the record's value: 60 + 20 -
    // 18 = 62.
    EXPECT_DOUBLE_EQ(c->bands[5], 60 + 20 - 18);
    // A record value of 0 counts as no value, like Null. The band stays 0 instead of becoming 60 +
    // 20 - 0 = 80, which would look like a real result.
    EXPECT_DOUBLE_EQ(c->bands[6], 0);
    EXPECT_DOUBLE_EQ(c->bands[7], 0); // Null
    EXPECT_EQ(c->description, "massetto");
    EXPECT_FALSE(comparisonRecord(r, ComparisonCase::None, ln, dl));

    DbRecord w;
    w["Rw (dB)"] = QVariant();
    // With a Null rating the caption keeps a blank before the unit, unlike the caption with a
    // number in the next test.
    EXPECT_EQ(comparisonRecord(w, ComparisonCase::Airborne, ln, dl)->caption, "Rw= dB");
}

using ComparisonCaption = ItalianLocale;
TEST_F(ComparisonCaption, LocaleNumberWithoutBlankBeforeDb) {
    DbRecord w;
    w["Rw (dB)"] = 52.5;
    EXPECT_EQ(comparisonRecord(w, ComparisonCase::Airborne, {}, {})->caption, "Rw= 52,5dB");
}

} // namespace
} // namespace vorn::rules
