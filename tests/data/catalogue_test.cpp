// The shipped material catalogue: what the programs require of it, and its
// derived columns checked against outside figures.

#include "platform/dao/dao.h"

#include <QtCore/QSet>

#include <cmath>
#include <gtest/gtest.h>

using namespace dao;

namespace {

QString s(const char* utf8) {
    return QString::fromUtf8(utf8);
}

QString catalogue() {
    return qEnvironmentVariable("SUITE_DATA_DIR") + s("/Databases/Database/Database.db");
}

TEST(MaterialCatalogue, StructuralTableHasWhatTheElementWindowNeeds) {
    Database db = Database::open(catalogue(), OpenMode::ReadOnly);
    Recordset rs = db.openTable(s("Modulo_A1"));
    EXPECT_GE(rs.recordCount(), 25);
    // The first stored record is every layer row's default.
    EXPECT_EQ(rs.field(s("Materiale")).toString(), s("Mattone pieno 120 mm"));

    QSet<QString> keywords;
    for (; !rs.eof(); rs.moveNext()) {
        const QString name = rs.field(s("Materiale")).toString();
        const QString keyword = rs.field(s("Parola chiave")).toString();
        EXPECT_FALSE(keyword.isEmpty()) << name.toStdString();
        keywords << keyword;
        const double thickness = rs.field(s("s (mm)")).toDouble();
        const double density = rs.field(s("Densità (kg/m³)")).toDouble();
        EXPECT_GT(thickness, 0.0) << name.toStdString();
        EXPECT_GT(rs.field(s("Modulo di Young E (GPa)")).toDouble(), 0.0) << name.toStdString();
        EXPECT_GT(rs.field(s("Fattore di perdita interna")).toDouble(), 0.0) << name.toStdString();
        // m' = rho * s / 1000 (surface mass of one sheet).
        EXPECT_NEAR(rs.field(s("m' (kg/m²)")).toDouble(), density * thickness / 1000.0, 0.001)
            << name.toStdString();
        // Only the delivered catalogue may fill these; this one leaves them Null.
        EXPECT_TRUE(rs.isNull(s("Lambda (W/m K)"))) << name.toStdString();
    }
    for (const char* k : {"generale", "vetrate", "porte"})
        EXPECT_TRUE(keywords.contains(s(k))) << k;
}

TEST(MaterialCatalogue, CoincidenceFrequenciesMatchPublishedThicknessProducts) {
    // Hopkins (2007) gives h * fc in m Hz: concrete 17.1 (2200 kg/m3; ours is
    // 2300, so sqrt(2300/2200) * 17.1 = 17.5), brick 24.0, glass 12.5, steel
    // 12.3 and plasterboard 35.8 to 43.5.
    const struct {
        const char* name;
        double hfc;
        double tolerance;
    } cases[] = {
        {"Calcestruzzo normale 200 mm", 17.5, 0.5},
        {"Mattone pieno 120 mm", 24.0, 0.5},
        {"Vetro float 6 mm", 12.5, 0.5},
        {"Lamiera d'acciaio 1,5 mm", 12.3, 0.5},
        {"Lastra in cartongesso 12,5 mm", 39.6, 3.9},
    };
    Database db = Database::open(catalogue(), OpenMode::ReadOnly);
    Recordset rs = db.openTable(s("Modulo_A1"));
    rs.setIndex(s("Materiale"));
    for (const auto& c : cases) {
        ASSERT_TRUE(rs.seek(s(c.name))) << c.name;
        const double h = rs.field(s("s (mm)")).toDouble() / 1000.0;
        EXPECT_NEAR(h * rs.field(s("Frequenza di coincidenza fc (Hz)")).toDouble(), c.hfc, c.tolerance)
            << c.name;
    }
}

TEST(MaterialCatalogue, FibrousTableIsAbsorbingWithAirflowAndBands) {
    Database db = Database::open(catalogue(), OpenMode::ReadOnly);
    Recordset rs = db.openTable(s("Modulo_A2"));
    EXPECT_GE(rs.recordCount(), 10);
    for (; !rs.eof(); rs.moveNext()) {
        const std::string name = rs.field(s("Materiale")).toString().toStdString();
        EXPECT_FALSE(rs.field(s("Parola chiave")).toString().isEmpty()) << name;
        EXPECT_EQ(rs.field(s("Immagine")).toString(), s("senza")) << name;
        ASSERT_TRUE(rs.field(s("fonoassorbente")).toBool()) << name;
        // An absorbing material is described by its airflow resistance, not by elastic data.
        EXPECT_GT(rs.field(s("Resistenza specifica al flusso Rs (Pa sec/m)")).toDouble(), 0.0) << name;
        EXPECT_TRUE(rs.isNull(s("Modulo di Young E (GPa)"))) << name;
        for (int band = 0; band <= 18; ++band) {
            const QVariant a = rs.field(s("Alfa") + QString::number(band));
            ASSERT_FALSE(a.isNull()) << name << " band " << band;
            EXPECT_GE(a.toDouble(), 0.0);
            EXPECT_LE(a.toDouble(), 1.0);
        }
    }
    // Rs = r * d: 7 kPa s/m2 over 50 mm is 350 Pa s/m.
    rs.setIndex(s("Materiale"));
    ASSERT_TRUE(rs.seek(s("lana di vetro 16 kg/m³ 50 mm")));
    EXPECT_DOUBLE_EQ(rs.field(s("Resistenza specifica al flusso Rs (Pa sec/m)")).toDouble(), 350.0);
    EXPECT_DOUBLE_EQ(rs.field(s("Alfa7")).toDouble(), 0.80); // 500 Hz octave value of Bies Table 6.2
}

TEST(MaterialCatalogue, ResilientLayersKeepStiffnessResonanceAndImprovementConsistent) {
    Database db = Database::open(catalogue(), OpenMode::ReadOnly);
    Recordset rs = db.openTable(s("Modulo_A3"));
    EXPECT_GE(rs.recordCount(), 8);
    for (; !rs.eof(); rs.moveNext()) {
        const std::string name = rs.field(s("Materiale")).toString().toStdString();
        EXPECT_FALSE(rs.field(s("Parola chiave")).toString().isEmpty()) << name;
        const double stiffness = rs.field(s("s' (MN/m³)")).toDouble();
        ASSERT_GT(stiffness, 0.0) << name;
        // The editor's relations for a 100 kg/m2 screed; f0 kept to 1 Hz, Delta Lw to 0.1 dB.
        EXPECT_NEAR(rs.field(s("f0 (Hz)")).toDouble(), 160.0 * std::sqrt(stiffness / 100.0), 0.5) << name;
        EXPECT_NEAR(rs.field(s("Delta Ln,w (dB)")).toDouble(), 15.0 * std::log10(100.0 / stiffness) + 18.3,
                    0.05)
            << name;
    }
    // By hand: s' = 30 MN/m3 gives f0 = 160 * sqrt(0.3) = 87.6 -> 88 Hz and
    // Delta Lw = 15 * lg(3.333) + 18.3 = 26.14 -> 26.1 dB.
    rs.setIndex(s("Materiale"));
    ASSERT_TRUE(rs.seek(s("EPS elasticizzato 20 mm")));
    EXPECT_DOUBLE_EQ(rs.field(s("f0 (Hz)")).toDouble(), 88.0);
    EXPECT_DOUBLE_EQ(rs.field(s("Delta Ln,w (dB)")).toDouble(), 26.1);
}

} // namespace
