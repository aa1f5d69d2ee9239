// The shipped message table of Vorn: the rows whose text the element window's
// design quotes, the rows that describe a refused input, the About box rows,
// and the English column.

#include "platform/dao/dao.h"
#include "platform/dao/messages.h"
#include "righe/vorn.h"

#include <gtest/gtest.h>

namespace {

QString s(const char* utf8) {
    return QString::fromUtf8(utf8);
}

dao::MessageTable tabellaVorn(const char* lingua) {
    const auto t = dao::loadMessages(qEnvironmentVariable("SUITE_DATA_DIR") + s("/Databases/InterfMess.db"),
                                     s("VORN"), s(lingua));
    EXPECT_TRUE(t.has_value());
    return t ? *t : dao::MessageTable();
}

// The raw cells of one language column, without the fallback of the loader.
QStringList colonna(const char* lingua) {
    QStringList righe;
    dao::Database db = dao::Database::open(
        qEnvironmentVariable("SUITE_DATA_DIR") + s("/Databases/InterfMess.db"), dao::OpenMode::ReadOnly);
    dao::Recordset rs = db.openTable(s("VORN"));
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        righe << rs.field(s(lingua)).toString();
    return righe;
}

} // namespace

// Rows whose Italian text the element window's layout and behaviour quote.
TEST(VornMessages, QuotedRowsHoldTheirText) {
    const dao::MessageTable m = tabellaVorn("Italiano");
    const struct {
        int riga;
        const char* testo;
    } righe[] = {
        {65, "Tutorial"},
        {67, "Informazioni su ZUMAROpro..."},
        {72, "Frequenza [Hz]"},
        {73, "Autoscala"},
        {79, "Tipo di parete:"},
        {80, "Tipo della teoria:"},
        {85, "Spessore [mm]"},
        {89, "Dati sperimentali"},
        {90, "Area (m²)"},
        {91, "Calcolo semplificato"},
        {93, "N° componenti:"},
        {94, "Correzione tenuta aria serramento secondo UNI 12207:2000"},
        {117, "Rw parete base"},
        {132, "Materiali strutturali"},
        {133, "Materiali fibrosi"},
        {134, "Materiali resilienti"},
        {297, "Calcolo previsionale di elementi di edifici"},
        {309, "Per ciò che i programmi non fanno ancora consultare il file"},
        {318, "Chiudi"},
        {320, "Annulla"},
        {332, "Materiale selezionato:"},
        {335, "Larghezza (m):"},
        {337, "Copia i dati"},
        {338, "Spettro"},
        {339, "Risultati calcolo"},
        {342, "Densità [kg/m³]"},
        {344, "Modulo di Young [GPa]"},
        {357, "Rigidità dinamica s' [MN/m³]:"},
        {365, "Resistenza specifica al flusso [Pa s/m]"},
        {367, "tutti"},
        {371, "Nome"},
        {415, "Controsoffitto in aderenza"},
        {416, "Pendino ad attacco semplice"},
        {417, "Pendino a molla"},
        {418, "Inizializzazione database, attendere prego..."},
        {505, "Il file non contiene alcun elemento costruttivo: non è un progetto."},
    };
    for (const auto& r : righe)
        EXPECT_EQ(m(r.riga), s(r.testo)) << r.riga;
}

// Fault mended: rows 245 and 246 held each other's reason, and row 233 a
// condition that is not its own. 233: the cavity depth box is empty and the
// cavity layers total 0; 245: a cavity depth of 1 mm or less; 246: a base
// band from 100 to 3150 Hz missing.
TEST(VornMessages, RefusedInputRowsDescribeTheirOwnCondition) {
    for (const char* lingua : {"Italiano", "English"}) {
        const dao::MessageTable m = tabellaVorn(lingua);
        const bool it = QByteArray(lingua) == "Italiano";
        EXPECT_TRUE(
            m(vorn::riga::kSpessoreDellIntercapedineNonIndicato).contains(s(it ? "intercapedine" : "cavity")))
            << lingua;
        EXPECT_TRUE(m(vorn::riga::kSpessoreDellIntercapedineNonIndicato)
                        .contains(s(it ? "nessuno strato" : "no layer")))
            << lingua;
        EXPECT_TRUE(m(vorn::riga::kSpessoreDellIntercapedineDeveEssereMaggiore1)
                        .contains(s(it ? "intercapedine" : "cavity")))
            << lingua;
        EXPECT_TRUE(m(vorn::riga::kSpessoreDellIntercapedineDeveEssereMaggiore1).contains(s("1 mm")))
            << lingua;
        EXPECT_TRUE(m(vorn::riga::kSpettroStrutturaBaseIncompleto).contains(s("100"))) << lingua;
        EXPECT_TRUE(m(vorn::riga::kSpettroStrutturaBaseIncompleto).contains(s("3150 Hz"))) << lingua;
        EXPECT_FALSE(
            m(vorn::riga::kSpettroStrutturaBaseIncompleto).contains(s(it ? "intercapedine" : "cavity")))
            << lingua;
    }
}

// Fault mended: the About box's notice rows held the field names of a test
// record ("Note", "Tipo di prova", a certificate line).
TEST(VornMessages, AboutBoxRowsHoldTheNotice) {
    const dao::MessageTable m = tabellaVorn("Italiano");
    for (int n = 300; n <= 309; ++n) {
        EXPECT_GT(m(n).size(), 20) << n;
        for (const char* campo :
             {"Certificato", "Laboratorio", "Data di prova", "Committente", "Tipo di prova"})
            EXPECT_FALSE(m(n).startsWith(s(campo))) << n;
    }
    EXPECT_EQ(m(vorn::riga::kUsoProgrammiConsultareManuale),
              s("Per l'uso dei programmi consultare il manuale")); // help is the manual, not a web site
}

// Fault mended: Lingua=English gave blank menus and labels. Every row with an
// Italian text has its English one, no longer than the controls sized for the
// Italian allow (three characters more on a short caption, a sixth more and two
// characters on a sentence), except row 325: it
// is compared with the keyword values stored in the material database and so
// stays Italian.
TEST(VornMessages, EnglishColumnIsCompleteAndFitsTheControls) {
    const QStringList it = colonna("Italiano");
    const QStringList en = colonna("English");
    ASSERT_EQ(it.size(), en.size());
    ASSERT_GE(it.size(), 419);
    for (int i = 0; i < it.size(); ++i) {
        const int n = i + 1;
        if (it[i].isEmpty())
            continue;
        if (n == 325) {
            EXPECT_TRUE(en[i].isEmpty());
            continue;
        }
        EXPECT_FALSE(en[i].isEmpty()) << n << " " << it[i].toStdString();
        const double limite = it[i].size() <= 20 ? it[i].size() + 3 : it[i].size() * 1.15 + 2;
        EXPECT_LE(en[i].size(), limite) << n << " " << en[i].toStdString();
    }
    // Through the loader, an untranslated row reads as its Italian text.
    EXPECT_EQ(tabellaVorn("English")(vorn::riga::kGenerale), s("generale"));
    EXPECT_EQ(tabellaVorn("English")(vorn::riga::kApriProgetto), s("Open project"));
}
