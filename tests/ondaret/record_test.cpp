// Saving records of the experimental database on a temporary copy of the shipped one.

#include "fixture.h"
#include "righe/ravenel.h"

#include "ondaret/core/record.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace ondaret;
using fixture::scalar;

namespace {

// GoogleTest builds a new object for each test, so each one gets its own database copy and row
// counts start from the shipped state.
class Salva : public ::testing::Test {
protected:
    fixture::DataFolder data;
    dao::MessageTable m = fixture::messages();

    // A complete input that a save accepts. Tests spoil or clear a single field of it, so a
    // refusal can be traced to that field.
    DatiEditor nuovo(int codice, const QString& nome) const {
        DatiEditor d;
        d.codice = codice;
        d.nome = nome;
        d.parolaChiave = QStringLiteral("muratura");
        d.immagine = m(ondaret::riga::kSenza);
        d.dataProva = QDate(2019, 3, 5);
        // Slots 0 to 4 stand for the editor's boxes 10 to 14, and their meaning follows the
        // category: the 180 in slot 3 is fc for code 1 but the receiving room's volume for code 2.
        // Numbers are typed with a decimal comma.
        d.struttura = {QStringLiteral("250"), QStringLiteral("120"), QStringLiteral("10,5"),
                       QStringLiteral("180"), QStringLiteral("0,01")};
        // Band i gets 30 + i, so the values differ and a band stored in its neighbour's column
        // would show: 50 Hz holds 30, 1000 Hz holds 43 and 5000 Hz holds 50.
        for (int i = 0; i < 21; ++i)
            d.valori[static_cast<std::size_t>(i)] = QString::number(30 + i);
        // Slots 21 to 23 follow the 21 bands and hold the three indices in the order of the
        // category's index fields.
        d.valori[21] = QStringLiteral("52,3");
        d.valori[22] = QStringLiteral("-1,5");
        d.valori[23] = QStringLiteral("-4");
        return d;
    }
    // Without a picture argument no file is copied, and the record just stores the name in
    // d.immagine.
    std::expected<void, ErroreSalva> salva(const DatiEditor& d, const std::optional<CopiaImmagine>& c = {}) {
        return saveRecord(data.sperimentale(), d, m, c);
    }
    // SQL can't bind column or table names, so these go into the text in double quotes, while the
    // record's name is bound. The names are read as UTF-8 because some contain characters such as
    // ² and ³.
    QVariant valore(const char* tabella, const char* campo, const QString& nome) const {
        return scalar(data.sperimentale(),
                      QStringLiteral("SELECT \"%1\" FROM \"%2\" WHERE \"Nome\" = ?")
                          .arg(QString::fromUtf8(campo), QString::fromUtf8(tabella)),
                      {nome});
    }
    // Counting rows after a refusal shows that nothing was stored, which the returned error alone
    // doesn't prove.
    int righe(const char* tabella) const {
        return scalar(data.sperimentale(),
                      QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(QString::fromUtf8(tabella)))
            .toInt();
    }
};

} // namespace

TEST_F(Salva, NewRecordStoresEveryFieldOfItsCategory) {
    auto d = nuovo(1, QStringLiteral("Tramezzo 12"));
    // An empty band is allowed, unlike an empty structure box. It must reach the column as NULL,
    // since a stored 0 would look like a measurement.
    d.valori[4].clear(); // 125 Hz not given
    d.descrizione = QStringLiteral("due\r\nrighe");
    ASSERT_TRUE(salva(d).has_value());
    EXPECT_EQ(righe("Rw_laboratorio"), 1);
    // The date is stored as day/month/year text without leading zeros, not in SQLite's sortable
    // form.
    EXPECT_EQ(valore("Rw_laboratorio", "Data Prova", d.nome).toString(), QStringLiteral("5/3/2019"));
    EXPECT_DOUBLE_EQ(valore("Rw_laboratorio", "Rw (dB)", d.nome).toDouble(), 52.3);
    EXPECT_DOUBLE_EQ(valore("Rw_laboratorio", "C (dB)", d.nome).toDouble(), -1.5);
    EXPECT_DOUBLE_EQ(valore("Rw_laboratorio", "Ctr (dB)", d.nome).toDouble(), -4);
    EXPECT_DOUBLE_EQ(valore("Rw_laboratorio", "Area (m²)", d.nome).toDouble(), 10.5);
    EXPECT_DOUBLE_EQ(valore("Rw_laboratorio", "Eta int", d.nome).toDouble(), 0.01);
    EXPECT_DOUBLE_EQ(valore("Rw_laboratorio", "R - 5000Hz (dB)", d.nome).toDouble(), 50);
    EXPECT_TRUE(valore("Rw_laboratorio", "R - 125Hz (dB)", d.nome).isNull());
    // The line break typed in the description becomes one space, so the stored text is a single
    // line.
    EXPECT_EQ(valore("Rw_laboratorio", "Descrizione", d.nome).toString(), QStringLiteral("due righe"));
    EXPECT_EQ(valore("Rw_laboratorio", "Immagine", d.nome).toString(), QStringLiteral("senza"));
    EXPECT_EQ(valore("Rw_laboratorio", "Parola chiave", d.nome).toString(), QStringLiteral("muratura"));
}

TEST_F(Salva, FieldsOfTheOtherKinds) {
    auto d2 = nuovo(2, QStringLiteral("In opera"));
    d2.cantiere = QStringLiteral("Via Roma 3");
    ASSERT_TRUE(salva(d2).has_value());
    // Box 13 holds the receiving room's volume, box 14 the source room's.
    EXPECT_DOUBLE_EQ(valore("Rw_in_opera", "V ricevente (m³)", d2.nome).toDouble(), 180);
    EXPECT_DOUBLE_EQ(valore("Rw_in_opera", "V emittente (m³)", d2.nome).toDouble(), 0.01);
    EXPECT_EQ(valore("Rw_in_opera", "Cantiere", d2.nome).toString(), QStringLiteral("Via Roma 3"));

    auto d5 = nuovo(5, QStringLiteral("Solaio in opera"));
    ASSERT_TRUE(salva(d5).has_value());
    // The third index, -4 in this input, goes to a column whose name depends on the category:
    // C50_5000 here, Ci 50-3150 for code 6 and Ctr for code 1.
    EXPECT_DOUBLE_EQ(valore("Lnw_in_opera", "C50_5000 (dB)", d5.nome).toDouble(), -4);
    EXPECT_DOUBLE_EQ(valore("Lnw_in_opera", "Ln - 50Hz (dB)", d5.nome).toDouble(), 30);

    auto d6 = nuovo(6, QStringLiteral("Massetto"));
    ASSERT_TRUE(salva(d6).has_value());
    EXPECT_DOUBLE_EQ(valore("DLw_laboratorio", "Ci 50-3150 (dB)", d6.nome).toDouble(), -4);
    EXPECT_DOUBLE_EQ(valore("DLw_laboratorio", "DLnw (dB)", d6.nome).toDouble(), 52.3);

    auto d10 = nuovo(10, QStringLiteral("Presa d'aria"));
    ASSERT_TRUE(salva(d10).has_value());
    // Code 10 stores just boxes 11 and 13. The other boxes are filled too, but have no column in
    // this table and must not make the save fail.
    EXPECT_DOUBLE_EQ(valore("Dnew_laboratorio", "fc (Hz)", d10.nome).toDouble(), 180);
    EXPECT_DOUBLE_EQ(valore("Dnew_laboratorio", "Dn - 1000Hz (dB)", d10.nome).toDouble(), 43);
}

TEST_F(Salva, NamesAreRefusedWhenEmptyOrTakenInAnotherCase) {
    ASSERT_TRUE(salva(nuovo(1, QStringLiteral("Tramezzo"))).has_value());
    auto vuoto = salva(nuovo(1, QString()));
    ASSERT_FALSE(vuoto.has_value());
    // riga tells the kind of refusal: 56 for an empty name, 57 for a name already taken, 58 for a
    // selected record that isn't found and 67 for data that can't be stored.
    EXPECT_EQ(vuoto.error().riga, 56);
    auto doppio = salva(nuovo(1, QStringLiteral("TRAMEZZO")));
    ASSERT_FALSE(doppio.has_value());
    EXPECT_EQ(doppio.error().riga, 57);
    EXPECT_EQ(doppio.error().testo(m), m(ondaret::riga::kTabellaEsisteGiaElemento));
    // Accented letters fold too.
    ASSERT_TRUE(salva(nuovo(1, QStringLiteral("Perchè"))).has_value());
    // SQLite's built-in NOCASE folds only the ASCII letters, so it would take è and È as
    // different. The name check has to fold them itself.
    EXPECT_EQ(salva(nuovo(1, QStringLiteral("PERCHÈ"))).error().riga, 57);
    // Another table may hold the same name.
    EXPECT_TRUE(salva(nuovo(7, QStringLiteral("TRAMEZZO"))).has_value());
    // A name of blanks is not empty.
    EXPECT_TRUE(salva(nuovo(1, QStringLiteral("  "))).has_value());
    // Tramezzo, Perchè and the name of blanks make three. The refused saves added nothing, and the
    // second TRAMEZZO went to the table of code 7.
    EXPECT_EQ(righe("Rw_laboratorio"), 3);
}

TEST_F(Salva, ModifyFindsTheRecordByTheSelectedName) {
    ASSERT_TRUE(salva(nuovo(1, QStringLiteral("Tramezzo"))).has_value());
    ASSERT_TRUE(salva(nuovo(1, QStringLiteral("Parete"))).has_value());
    // nomeSelezionato is the name the record had when it was picked and finds the row; nome is the
    // name it shall get.
    auto d = nuovo(1, QStringLiteral("TRAMEZZO"));
    d.modifica = true;
    d.nomeSelezionato = QStringLiteral("Tramezzo");
    // The new name matches the record's own old one when case is ignored, so the check for taken
    // names must leave out the record being modified.
    ASSERT_TRUE(salva(d).has_value()); // only the letter case changes
    EXPECT_EQ(
        scalar(data.sperimentale(), QStringLiteral("SELECT \"Nome\" FROM \"Rw_laboratorio\" WHERE \"Nome\" "
                                                   "= 'TRAMEZZO' COLLATE BINARY"))
            .toString(),
        QStringLiteral("TRAMEZZO"));
    // Here the match is another record, Parete, so the rename is refused despite the different
    // case.
    d.nome = QStringLiteral("parete");
    d.nomeSelezionato = QStringLiteral("TRAMEZZO");
    EXPECT_EQ(salva(d).error().riga, 57);
    // The new name is free, but no row has the selected name. The save must report that instead of
    // adding a record, and an empty selected name counts the same.
    d.nome = QStringLiteral("Nuovo nome");
    d.nomeSelezionato = QStringLiteral("Sparito");
    EXPECT_EQ(salva(d).error().riga, 58);
    d.nomeSelezionato.clear();
    EXPECT_EQ(salva(d).error().riga, 58);
    EXPECT_EQ(righe("Rw_laboratorio"), 2);
}

TEST_F(Salva, TwoEditorsOnOneRecordNeverLoseAnEditSilently) {
    ASSERT_TRUE(salva(nuovo(1, QStringLiteral("Tramezzo"))).has_value());
    // Editors A and B open the same record.
    auto a = nuovo(1, QStringLiteral("Tramezzo"));
    a.modifica = true;
    a.nomeSelezionato = QStringLiteral("Tramezzo");
    // comeLetto keeps the record as the editor read it. On saving, it is compared with what the
    // table holds now, so a change made in between is noticed without locking the row while the
    // editor is open.
    a.comeLetto = leggiRecord(data.sperimentale(), 1, QStringLiteral("Tramezzo"));
    ASSERT_TRUE(a.comeLetto.has_value());
    // Copied after the read, so both editors start from the same earlier state. A's save makes B's
    // copy of it out of date.
    auto b = a;
    a.descrizione = QStringLiteral("descrizione di A");
    b.note = QStringLiteral("nota di B");
    ASSERT_TRUE(salva(a).has_value());
    const auto refused = salva(b);
    ASSERT_FALSE(refused.has_value());
    EXPECT_EQ(refused.error().riga, ondaret::riga::kRecordCambiato);
    EXPECT_EQ(valore("Rw_laboratorio", "Descrizione", a.nome).toString(), QStringLiteral("descrizione di A"));
    EXPECT_NE(valore("Rw_laboratorio", "Informazione addizionale", a.nome).toString(),
              QStringLiteral("nota di B"));
    // Read again, B's note goes in and A's description stays.
    b.comeLetto = leggiRecord(data.sperimentale(), 1, QStringLiteral("Tramezzo"));
    // B's data still has the description from before A's save. It is set to A's text, as an editor
    // opened again would show it; otherwise B would send the old one.
    b.descrizione = QStringLiteral("descrizione di A");
    ASSERT_TRUE(salva(b).has_value());
    EXPECT_EQ(valore("Rw_laboratorio", "Informazione addizionale", a.nome).toString(),
              QStringLiteral("nota di B"));
    // A record deleted meanwhile is refused the same way.
    fixture::runSql(data.sperimentale(), QStringLiteral("DELETE FROM \"Rw_laboratorio\""));
    // With comeLetto set, a vanished row counts as a changed record. Without it, as in the rename
    // test, the same situation gives 58.
    EXPECT_EQ(salva(b).error().riga, ondaret::riga::kRecordCambiato);
    // The refused modify must not bring the deleted record back as a new one.
    EXPECT_EQ(righe("Rw_laboratorio"), 0);
}

TEST_F(Salva, ValuesNotGivenStayNullOnModify) {
    auto d = nuovo(1, QStringLiteral("Parete"));
    // Clears bands and indices but keeps the structure boxes filled, because an empty one of those
    // would refuse the save.
    for (auto& v : d.valori)
        v.clear();
    d.dataProva.reset();
    ASSERT_TRUE(salva(d).has_value());
    // The second save takes the modify path, which must write NULL again and not turn a missing
    // value into 0 or a missing date into empty text.
    d.modifica = true;
    d.nomeSelezionato = d.nome;
    ASSERT_TRUE(salva(d).has_value());
    for (const char* campo : {"R - 63Hz (dB)", "Rw (dB)", "C (dB)", "Data Prova"})
        EXPECT_TRUE(valore("Rw_laboratorio", campo, d.nome).isNull()) << campo;
}

TEST_F(Salva, AnEmptyPhysicalDataBoxRefusesTheSaveAndNamesItsField) {
    // Box, field label row and label index of each category's first and last physical field.
    struct Caso {
        int codice;
        std::size_t casella;
        int riga;
        int etichetta;
        const char* tabella;
    };
    // casella counts from 0 for box 10, and the label index is that number plus 6: slot 3 of code
    // 2 gives label 9. That slot holds a room volume there, so its text comes from row 65 and not
    // from the run starting at 59.
    for (const Caso& c : {Caso{1, 0, 59, 6, "Rw_laboratorio"}, Caso{1, 4, 63, 10, "Rw_laboratorio"},
                          Caso{2, 3, 65, 9, "Rw_in_opera"}, Caso{7, 2, 61, 8, "Infissi"},
                          Caso{10, 1, 60, 7, "Dnew_laboratorio"}}) {
        auto d = nuovo(c.codice, QStringLiteral("Senza dati"));
        // Blanks count as empty in a number box, though a record's name may consist of them.
        d.struttura[c.casella] = QStringLiteral("  ");
        auto e = salva(d);
        ASSERT_FALSE(e.has_value()) << c.codice << " " << c.casella;
        EXPECT_EQ(e.error().riga, 67);
        EXPECT_EQ(e.error().campo, m(c.riga));
        // The refusal carries a control as well as a text, so the editor can mark the place.
        // Structure data are pointed at through their label, bands and indices through a Testo1
        // control.
        EXPECT_EQ(e.error().controllo.value(), (Controllo{Controllo::Tipo::Etichetta, c.etichetta}));
        EXPECT_EQ(righe(c.tabella), 0);
    }
}

TEST_F(Salva, AFieldThatCannotBeStoredNamesItselfAndStoresNothing) {
    auto d = nuovo(1, QStringLiteral("Parete"));
    // 125 Hz is band 4, so the refusal must name that frequency and point at control 4.
    d.valori[4] = QStringLiteral("abc");
    auto e = salva(d);
    ASSERT_FALSE(e.has_value());
    EXPECT_EQ(e.error().riga, 67);
    EXPECT_EQ(e.error().campo, m(ondaret::riga::kBanda) + QStringLiteral(" 125 Hz"));
    ASSERT_TRUE(e.error().controllo.has_value());
    EXPECT_EQ(e.error().controllo.value(), (Controllo{Controllo::Tipo::Testo1, 4}));
    EXPECT_TRUE(e.error().testo(m).startsWith(m(ondaret::riga::kErroreDuranteSalvataggioDell) +
                                              QStringLiteral("\r\n") + e.error().campo +
                                              QStringLiteral("\r\n(")));
    // The other values were valid, yet no partial record may remain.
    EXPECT_EQ(righe("Rw_laboratorio"), 0);

    d = nuovo(3, QStringLiteral("Controparete"));
    // Two commas make no number. Slot 21 is the first index, which is called DRw for code 3, so
    // the label follows the category and the control number continues after the bands.
    d.valori[21] = QStringLiteral("1,2,3");
    e = salva(d);
    ASSERT_FALSE(e.has_value());
    EXPECT_EQ(e.error().campo, m(ondaret::riga::kIndice) + QStringLiteral(" ") + m(ondaret::riga::kDRw));
    EXPECT_EQ(e.error().controllo.value(), (Controllo{Controllo::Tipo::Testo1, 21}));

    d = nuovo(1, QStringLiteral("Parete"));
    // One character more than the 50 this field takes. The text is refused, not cut short.
    d.certificato = QString(51, QLatin1Char('x'));
    e = salva(d);
    ASSERT_FALSE(e.has_value());
    EXPECT_EQ(e.error().campo, m(ondaret::riga::kCertificato2));
    EXPECT_EQ(e.error().controllo.value(), (Controllo{Controllo::Tipo::Etichetta, 12}));

    d = nuovo(1, QStringLiteral("Parete"));
    // A minus sign alone is neither empty nor a number. Slot 1 is the thickness, so the label
    // index is 1 + 6 = 7.
    d.struttura[1] = QStringLiteral("-");
    e = salva(d);
    EXPECT_EQ(e.error().campo, m(ondaret::riga::kSpessoreSMm));
    EXPECT_EQ(e.error().controllo.value(), (Controllo{Controllo::Tipo::Etichetta, 7}));
    EXPECT_EQ(righe("Rw_laboratorio"), 0);
}

TEST_F(Salva, ACategoryOutsideTheUsersDatabaseIsRefused) {
    // Code 8 is a known category but has no editor data kind, so the save has to refuse it even
    // though the input is otherwise complete.
    auto e = salva(nuovo(8, QStringLiteral("Calcolato")));
    ASSERT_FALSE(e.has_value());
    EXPECT_EQ(e.error().riga, 67);
    // SQLite creates a missing file on opening by default. The save must report the missing
    // database instead of leaving an empty one behind.
    auto mancante =
        saveRecord(data.path() + QStringLiteral("/nessuno.db"), nuovo(1, QStringLiteral("x")), m, {});
    ASSERT_FALSE(mancante.has_value());
    EXPECT_EQ(mancante.error().riga, 67);
    EXPECT_TRUE(mancante.error().campo.isEmpty());
    // No field failed: the message names the database and why, with no empty field label.
    const QString testo = mancante.error().testo(m);
    EXPECT_TRUE(testo.contains(QStringLiteral("nessuno.db"))) << testo.toStdString();
    EXPECT_TRUE(testo.contains(QStringLiteral("file not found"))) << testo.toStdString();
    EXPECT_FALSE(testo.contains(QStringLiteral("Campo:"))) << testo.toStdString();
    // Only the first 20 characters are compared, since the message without a field may go on
    // differently from the one with a field.
    EXPECT_TRUE(testo.startsWith(m(ondaret::riga::kErroreDuranteSalvataggioDell).left(20)));
}

TEST_F(Salva, PictureCopyNeverOverwritesAndAFailureStoresNothing) {
    QTemporaryDir sorgenti;
    const QString foto = sorgenti.filePath(QStringLiteral("muro.jpg"));
    {
        // The block closes the file, so its content is on disk before the save copies it.
        QFile f(foto);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("nuova");
    }
    // The test doesn't create this folder, so the copy has to do it.
    const QString cartella = data.path() + QStringLiteral("/immagine/Partizioni verticali (Rw)");
    auto d = nuovo(1, QStringLiteral("Con foto"));
    d.immagine = QStringLiteral("muro.jpg");
    ASSERT_TRUE(salva(d, CopiaImmagine{foto, cartella, d.immagine}).has_value());
    QFile copiata(cartella + QStringLiteral("/muro.jpg"));
    ASSERT_TRUE(copiata.open(QIODevice::ReadOnly));
    EXPECT_EQ(copiata.readAll(), QByteArray("nuova"));
    // Closed here because a QFile that is still open can't be opened again below.
    copiata.close();

    // A file of that name already there is kept, and the record is still stored.
    {
        // The source gets other bytes, so the next read tells whether the earlier copy was kept or
        // replaced.
        QFile f(foto);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("altra");
    }
    auto d2 = nuovo(1, QStringLiteral("Stessa foto"));
    d2.immagine = QStringLiteral("muro.jpg");
    // Two records may share one picture: the existing file counts as success, and the record
    // refers to it by name.
    ASSERT_TRUE(salva(d2, CopiaImmagine{foto, cartella, d2.immagine}).has_value());
    ASSERT_TRUE(copiata.open(QIODevice::ReadOnly));
    EXPECT_EQ(copiata.readAll(), QByteArray("nuova"));

    // A source that is gone: reported, nothing stored.
    auto d3 = nuovo(1, QStringLiteral("Foto persa"));
    d3.immagine = QStringLiteral("persa.jpg");
    // The source was never written. The copy must fail before the row is kept, or the record would
    // name a picture that doesn't exist.
    auto e = salva(d3, CopiaImmagine{sorgenti.filePath(QStringLiteral("persa.jpg")), cartella, d3.immagine});
    ASSERT_FALSE(e.has_value());
    EXPECT_EQ(e.error().campo, m(ondaret::riga::kImmagine2));
    // Said in the table's words, with the path.
    EXPECT_TRUE(e.error().descrizione.startsWith(
        m(ondaret::riga::kCopiaImmagineFallita).arg(m(ondaret::riga::kFileInesistente).arg(QString()))))
        << e.error().descrizione.toStdString();
    // Con foto and Stessa foto are the two records; Foto persa left none.
    EXPECT_EQ(righe("Rw_laboratorio"), 2);
    EXPECT_FALSE(QFile::exists(cartella + QStringLiteral("/persa.jpg")));

    // A name that is not a bare file name never leaves its folder.
    const auto fuori = copyImage({foto, cartella, QStringLiteral("../fuori.jpg")}, m);
    ASSERT_FALSE(fuori.has_value());
    // The name would resolve to the folder above cartella. copyImage refuses it whole and doesn't
    // shorten it to fuori.jpg, as bareFileName would.
    EXPECT_EQ(fuori.error(), m(ondaret::riga::kNomeFileNonValido).arg(QStringLiteral("../fuori.jpg")));
    EXPECT_FALSE(QFile::exists(data.path() + QStringLiteral("/immagine/fuori.jpg")));
}

TEST(Testi, LinesDatesAndPictureNames) {
    EXPECT_EQ(firstLine(QStringLiteral("  prima  \r\nseconda")), QStringLiteral("prima"));
    EXPECT_EQ(firstLine(QStringLiteral("a\nb")), QStringLiteral("a"));
    // Text without a line break comes back unchanged, outer blanks included. Trimming happens only
    // when a first line is cut off, as in the first case.
    EXPECT_EQ(firstLine(QStringLiteral("  intatta  ")), QStringLiteral("  intatta  "));
    // Only the pair \r\n becomes a space; a lone \n or \r stays in the text.
    EXPECT_EQ(joinLines(QStringLiteral("a\r\nb\nc\rd")), QStringLiteral("a b\nc\rd"));
    EXPECT_EQ(dateText(QDate(2020, 12, 1)), QStringLiteral("1/12/2020"));
    EXPECT_EQ(dateText(QDate(2019, 3, 5)), QStringLiteral("5/3/2019"));
    EXPECT_EQ(parseDate(QStringLiteral("5/3/2019")), QDate(2019, 3, 5));
    EXPECT_EQ(parseDate(QStringLiteral("05/03/2019")), QDate(2019, 3, 5));
    // Checked against the calendar, not just the pattern: February has no 31st, so the result is
    // an invalid date and not one moved into March.
    EXPECT_FALSE(parseDate(QStringLiteral("31/2/2019")).isValid());
    EXPECT_FALSE(parseDate(QStringLiteral("ieri")).isValid());
    EXPECT_FALSE(parseDate(QString()).isValid());
    // Both slash directions end a folder part, so a Windows path is cut on any platform. A last
    // part of two dots names a folder and gives an empty name.
    const std::pair<const char*, const char*> nomi[] = {{"muro.jpg", "muro.jpg"},
                                                        {"C:\\Foto\\muro.jpg", "muro.jpg"},
                                                        {"../../etc/passwd", "passwd"},
                                                        {"..", ""},
                                                        {"a/..", ""},
                                                        {"", ""}};
    for (const auto& [dentro, fuori] : nomi)
        EXPECT_EQ(bareFileName(QString::fromUtf8(dentro)), QString::fromUtf8(fuori)) << dentro;
}

TEST(Messaggi, EveryRowHasItsItalianAndEnglishText) {
    const QString file = qEnvironmentVariable("SUITE_DATA_DIR") + QStringLiteral("/Databases/InterfMess.db");
    for (const char* lingua : {"Italiano", "English"}) {
        auto m = dao::loadMessages(file, QStringLiteral("RAVENEL"), QString::fromLatin1(lingua));
        ASSERT_TRUE(m.has_value()) << lingua;
        EXPECT_EQ(m->size(), kUltimaRigaMessaggi) << lingua;
        // Rows are counted from 1, and an empty text in either language would leave a control or
        // message blank.
        for (int n = 1; n <= kUltimaRigaMessaggi; ++n)
            EXPECT_FALSE((*m)(n).isEmpty()) << lingua << " row " << n;
        // The children of the user's database are recognised by these texts in every language.
        EXPECT_EQ((*m)(20), QStringLiteral("Rw"));
        // The same symbols are expected in both languages; translating them in one column would
        // break the recognition.
        EXPECT_EQ((*m)(24), QStringLiteral("R'w"));
        EXPECT_EQ((*m)(66), QStringLiteral("senza"));
    }
}

TEST(Messaggi, AFieldsReasonIsInTheTablesLanguage) {
    const QString file = qEnvironmentVariable("SUITE_DATA_DIR") + QStringLiteral("/Databases/InterfMess.db");
    struct Lingua {
        const char* colonna;
        const char* lungo;
        const char* mancante;
        const char* nonNumero;
    };
    for (const Lingua& l : {Lingua{"Italiano", "testo troppo lungo: al massimo 50 caratteri",
                                   "valore mancante: serve un numero", "\"abc\" non è un numero"},
                            Lingua{"English", "text too long: at most 50 characters",
                                   "value missing: a number is needed", "\"abc\" is not a number"}}) {
        auto m = dao::loadMessages(file, QStringLiteral("RAVENEL"), QString::fromLatin1(l.colonna));
        ASSERT_TRUE(m.has_value()) << l.colonna;
        // Three fields are wrong at once: the certificate, the first structure box and the 125 Hz
        // band. recordWrites gives a reason per field and opens no database, so one call covers
        // all three.
        DatiEditor d;
        d.codice = 1;
        d.nome = QStringLiteral("Parete");
        d.certificato = QString(51, QLatin1Char('x'));
        d.struttura = {QString(), QStringLiteral("120"), QStringLiteral("10"), QStringLiteral("180"),
                       QStringLiteral("0,01")};
        d.valori[4] = QStringLiteral("abc");
        const auto w = recordWrites(d, *m);
        // Looks a field up by its label in the language under test. An unknown label returns a
        // text naming it, so the comparison fails with a readable message instead of an empty one.
        const auto errore = [&](const QString& etichetta) {
            for (const auto& s : w)
                if (s.etichetta == etichetta)
                    return s.errore;
            return QStringLiteral("no field %1").arg(etichetta);
        };
        EXPECT_EQ(errore((*m)(70)), QString::fromUtf8(l.lungo)) << l.colonna;
        EXPECT_EQ(errore((*m)(59)), QString::fromUtf8(l.mancante)) << l.colonna;
        EXPECT_EQ(errore((*m)(78) + QStringLiteral(" 125 Hz")), QString::fromUtf8(l.nonNumero)) << l.colonna;
    }
}
