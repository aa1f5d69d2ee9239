// The fixed texts of the shipped templates and formats against their table
// MODELLI: opened under English, no text of words may be left in Italian, so a
// template text added without its translation stops here.

#include "platform/dao/messages.h"
#include "platform/office/excel.h"
#include "platform/office/fixedtexts.h"
#include "platform/office/word.h"

#include <QtCore/QDir>
#include <QtCore/QRegularExpression>
#include <QtCore/QSet>

#include <gtest/gtest.h>

namespace {

QString dataDir() {
    // SUITE_DATA_DIR must be set for these tests. Unset, it gives an empty string and the paths
    // would start at the root.
    return qEnvironmentVariable("SUITE_DATA_DIR");
}

dao::MessageTable modelli(const char* lingua) {
    const auto t = dao::loadMessages(dataDir() + QStringLiteral("/Databases/InterfMess.db"),
                                     QStringLiteral("MODELLI"), QString::fromLatin1(lingua));
    // ASSERT cannot be used in a function that returns a value, so a failed load is recorded here
    // and an empty table goes back to the caller.
    EXPECT_TRUE(t.has_value());
    return t ? *t : dao::MessageTable();
}

const QRegularExpression& keys() {
    // Matches a bracketed name of letters, digits and underscores, such as [Rw_1], but not one
    // with a blank inside. Being static, it is compiled once.
    static const QRegularExpression re(QStringLiteral(R"(\[[A-Za-z0-9_]+\])"));
    return re;
}

// A text in words, which needs a row: one with a word of three small letters
// or more. Keys, numbers, band labels, units and symbols (Kij, Ctr, dB) need none.
bool inWords(QString text) {
    // Keys go first, since a name inside brackets would otherwise count as a word. The text is a
    // copy, so the caller's stays whole.
    text.remove(keys());
    // Word characters less digits and underscore leave runs of letters. Without the Unicode option
    // only ASCII letters match, so "Densità" is seen as "Densit", whose five small letters are
    // still enough.
    static const QRegularExpression word(QStringLiteral(R"([^\W\d_]+)"));
    // Both names have exactly three small letters and would be taken for words, yet they stay the
    // same in every language.
    static const QSet<QString> names{QStringLiteral("ZUMAROpro"), QStringLiteral("LASmax")};
    for (auto it = word.globalMatch(text); it.hasNext();) {
        const QString w = it.next().captured();
        const auto small = std::count_if(w.begin(), w.end(), [](QChar c) { return c.isLower(); });
        if (small >= 3 && !names.contains(w))
            return true;
    }
    return false;
}

// The texts of a Word paragraph as the office layer sees them: its text,
// split where a field code or a picture stands; a text box's paragraph is its own.
struct WordText {
    // The caller's list, which must outlive this object. The member text gathers the piece being
    // built until flush moves it there.
    QStringList& out;
    QString text;

    void flush() {
        // Trimmed because the rows of MODELLI carry no outer blanks; a piece of blanks alone is
        // dropped.
        if (!text.trimmed().isEmpty())
            out << text.trimmed();
        text.clear();
    }
    void collect(pugi::xml_node node) {
        for (pugi::xml_node c : node.children()) {
            const std::string name = c.name();
            // A nested paragraph is skipped because wordTexts visits it by itself, and would
            // otherwise give its text twice.
            if (name == "w:p" || name == "w:pPr" || name == "w:rPr")
                continue;
            // Outside a run the walk goes down, since runs can sit in wrappers such as
            // w:hyperlink. Text is not flushed between runs, so a sentence that Word split over
            // several comes out as one.
            if (node.name() != std::string("w:r")) {
                collect(c);
            } else if (name == "w:t") {
                text += QString::fromUtf8(c.text().get());
            } else if (name == "w:tab") {
                text += u'\t';
            } else if (name == "w:br" || name == "w:cr") {
                text += u'\n';
            } else if (name != "w:lastRenderedPageBreak" && name != "w:proofErr") {
                // Anything else in a run ends the piece: "a", a picture and "b" give two texts.
                // The two names excepted above are marks without content and must not split a
                // sentence.
                flush();
            }
        }
    }
};

void wordTexts(pugi::xml_node root, QStringList& out) {
    for (pugi::xpath_node p : root.select_nodes("//w:p")) {
        WordText w{out, {}};
        w.collect(p.node());
        // Needed for the last piece, as collect flushes only where something interrupts the text.
        w.flush();
    }
}

void workbookTexts(pugi::xml_node node, const char* item, QStringList& out) {
    for (pugi::xpath_node hit : node.select_nodes(item)) {
        QString text;
        // Rich text spreads one cell over several t elements, which are joined: "Livello " and
        // "totale" give "Livello totale". Matching on local-name() makes the namespace prefix
        // irrelevant.
        for (pugi::xpath_node t : hit.node().select_nodes(".//*[local-name()='t']"))
            text += QString::fromUtf8(t.node().text().get());
        if (!text.trimmed().isEmpty())
            out << text.trimmed();
    }
}

// Every text of the saved file's parts that carry texts.
QStringList texts(const std::string& bytes) {
    QStringList out;
    auto package = office::Package::fromBytes(bytes);
    EXPECT_TRUE(package);
    if (!package)
        return out;
    for (const std::string& name : package->names()) {
        // Relationship parts hold links between parts, not texts. Other XML parts that fit none of
        // the branches below add nothing.
        if (!name.ends_with(".xml") || name.find("_rels") != std::string::npos)
            continue;
        auto xml = package->xml(name);
        if (!xml)
            continue;
        if (name.starts_with("word/"))
            wordTexts((*xml)->document_element(), out);
        else if (name.ends_with("sharedStrings.xml"))
            workbookTexts((*xml)->document_element(), "//*[local-name()='si']", out);
        else if (name.find("/worksheets/") != std::string::npos)
            workbookTexts((*xml)->document_element(), "//*[local-name()='is']", out);
        else if (name.find("/charts/") != std::string::npos)
            workbookTexts((*xml)->document_element(), "//c:rich/a:p", out);
    }
    return out;
}

} // namespace

TEST(Modelli, EveryRowIsOnceAndKeepsItsKeys) {
    const dao::MessageTable italiano = modelli("Italiano");
    const dao::MessageTable inglese = modelli("English");
    // Without this, a table of Italian texts would agree with itself in the comparison of keys
    // below.
    ASSERT_EQ(inglese.language(), QStringLiteral("English"));
    ASSERT_GT(italiano.size(), 0);
    QSet<QString> visti;
    // Rows count from 1, so the last one is size() itself.
    for (int r = 1; r <= italiano.size(); ++r) {
        const QString it = italiano(r);
        EXPECT_FALSE(it.isEmpty()) << "row " << r;
        // The Italian text is what a translation is looked up by, so a repeated one would leave
        // two candidates.
        EXPECT_FALSE(visti.contains(it)) << "row " << r << " repeats " << it.toStdString();
        visti.insert(it);
        EXPECT_EQ(it, it.trimmed()) << "row " << r;
        const auto chiavi = [](const QString& s) {
            QStringList out;
            for (auto m = keys().globalMatch(s); m.hasNext();)
                out << m.next().captured();
            return out;
        };
        // Compared as lists, so number and order both count: "[A] e [B]" against "[B] and [A]"
        // fails.
        EXPECT_EQ(chiavi(inglese(r)), chiavi(it)) << "row " << r << ": " << it.toStdString();
    }
}

TEST(Modelli, EveryFixedTextOfTheShippedTemplatesHasARow) {
    const dao::MessageTable italiano = modelli("Italiano");
    const dao::MessageTable inglese = modelli("English");
    std::vector<std::pair<std::string, std::string>> coppie;
    QSet<QString> tradotti;
    for (int r = 1; r <= italiano.size(); ++r) {
        coppie.emplace_back(italiano(r).toStdString(), inglese(r).toStdString());
        // The English side is collected, because the files are read after translation. A text that
        // is the same in both languages passes through its own row.
        tradotti.insert(inglese(r));
    }
    // Must come before the files are opened, since their texts are expected in English from then
    // on. The pairs stay in force beyond this call, which is why the test ends by setting an empty
    // list.
    office::setFixedTexts(coppie);
    const QDir cartella(dataDir() + QStringLiteral("/Templates"));
    const QStringList file =
        cartella.entryList({QStringLiteral("*.docx"), QStringLiteral("*.xlsx")}, QDir::Files, QDir::Name);
    // A template added or removed has to change this number too, so a folder that is wrong or half
    // filled cannot pass unnoticed.
    ASSERT_EQ(file.size(), 9) << file.join(QStringLiteral(", ")).toStdString();
    for (const QString& nome : file) {
        const std::filesystem::path percorso = cartella.filePath(nome).toStdString();
        std::string bytes;
        if (nome.endsWith(QStringLiteral(".docx"))) {
            auto doc = office::WordDocument::open(percorso);
            ASSERT_TRUE(doc) << doc.error().message;
            // A failed save becomes an empty string, which yields no texts and so fails the count
            // at the end of the loop.
            bytes = doc->toBytes().value_or(std::string());
        } else {
            auto book = office::Workbook::open(percorso);
            ASSERT_TRUE(book) << book.error().message;
            bytes = book->toBytes().value_or(std::string());
        }
        int visti = 0;
        for (const QString& testo : texts(bytes)) {
            ++visti;
            // A text without a row stays Italian and is not among the English ones. ADD_FAILURE
            // does not stop the test, so one run names every text that lacks a row.
            if (inWords(testo) && !tradotti.contains(testo))
                ADD_FAILURE() << nome.toStdString() << ": no row of MODELLI for \"" << testo.toStdString()
                              << "\"";
        }
        // Guards against an empty pass: if texts() found nothing, the loop above would have
        // nothing to object to.
        EXPECT_GT(visti, 10) << nome.toStdString();
    }
    office::setFixedTexts({});
}
