/*
 * Turns a Word report back into plain data that tests can compare. The document is packed to bytes
 * or read from disk, its main XML part is parsed, and a recursive walk collects text while XPath
 * queries collect picture sizes, page breaks and bookmarks. A package that can't be read gives an
 * empty view, not an error, so it shows as missing tables or as "?" cells. The template's keys are
 * gathered through the same reading and later looked for in a filled report.
 */
#include "report_view.h"

#include <regex>

namespace qextest {

namespace {

// Walks depth first and ends each paragraph with a newline after its content. In the body's text
// the cells of a table row therefore follow each other on lines of their own.
void testoDi(pugi::xml_node node, std::string& out) {
    for (pugi::xml_node child : node.children()) {
        const std::string name = child.name();
        if (name == "w:t") {
            out += child.text().get();
        } else if (name == "w:tab") {
            out += "\t";
        } else if (name == "w:br") {
            out += std::string(child.attribute("w:type").value()) == "page" ? "" : "\n";
        } else {
            testoDi(child, out);
            if (name == "w:p")
                out += "\n";
        }
    }
}

Vista vista(const pugi::xml_document& xml) {
    Vista v;
    pugi::xml_node body = xml.document_element().child("w:body");
    // Only direct children of the body count; a table nested in a cell adds its text to that cell.
    for (pugi::xml_node tbl : body.children("w:tbl")) {
        auto& t = v.tabelle.emplace_back();
        for (pugi::xml_node tr : tbl.children("w:tr")) {
            auto& r = t.emplace_back();
            for (pugi::xml_node tc : tr.children("w:tc")) {
                std::string s;
                testoDi(tc, s);
                // A cell with paragraphs A and B keeps the newline between them and loses the
                // last; an empty cell becomes "".
                while (!s.empty() && s.back() == '\n')
                    s.pop_back();
                r.push_back(s);
            }
        }
    }
    testoDi(body, v.testo);
    for (pugi::xpath_node hit : xml.select_nodes("//wp:extent"))
        v.immagini.emplace_back(hit.node().attribute("cx").as_llong(), hit.node().attribute("cy").as_llong());
    for (pugi::xpath_node hit : xml.select_nodes("//w:br"))
        v.interruzioni += std::string(hit.node().attribute("w:type").value()) == "page";
    for (pugi::xpath_node hit : xml.select_nodes("//w:bookmarkStart"))
        v.segnalibri.emplace_back(hit.node().attribute("w:name").value());
    return v;
}

Vista daPacchetto(office::Result<office::Package> pacchetto) {
    if (!pacchetto)
        return {};
    auto xml = pacchetto->xml("word/document.xml");
    if (!xml)
        return {};
    return vista(**xml);
}

} // namespace

std::string percorsoModello() {
    return qEnvironmentVariable("SUITE_DATA_DIR").toStdString() + "/Templates/Template_calcolo_qex.docx";
}

Vista leggi(office::WordDocument& documento) {
    // Packing and reopening shows what a saved file would hold.
    auto bytes = documento.toBytes();
    if (!bytes)
        return {};
    return daPacchetto(office::Package::fromBytes(*bytes));
}

Vista leggiFile(const std::string& percorso) {
    return daPacchetto(office::Package::fromFile(percorso));
}

std::set<std::string> chiaviModello() {
    auto documento = office::WordDocument::open(percorsoModello());
    if (!documento)
        return {};
    const Vista v = leggi(*documento);
    std::set<std::string> chiavi;
    // A unit such as [dB(A)] can't match because of its parentheses; the plain units do match and
    // are erased below.
    static const std::regex chiave(R"(\[[A-Za-z][A-Za-z0-9_]*\])");
    for (auto it = std::sregex_iterator(v.testo.begin(), v.testo.end(), chiave); it != std::sregex_iterator();
         ++it)
        chiavi.insert(it->str());
    for (const char* unita : {"[Hz]", "[dB]", "[s]", "[m]"})
        chiavi.erase(unita);
    return chiavi;
}

std::vector<std::string> chiaviRimaste(const Vista& v, const std::set<std::string>& chiavi) {
    std::vector<std::string> out;
    for (const auto& k : chiavi) {
        // Matching ignores case, as the replacement does.
        std::string basso = v.testo, cercato = k;
        for (auto* s : {&basso, &cercato})
            for (char& c : *s)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (basso.find(cercato) != std::string::npos)
            out.push_back(k);
    }
    return out;
}

std::string cella(const Vista& v, int t, int r, int c) {
    const auto ti = static_cast<std::size_t>(t - 1), ri = static_cast<std::size_t>(r - 1),
               ci = static_cast<std::size_t>(c - 1);
    // An index of 0 wraps to a huge unsigned value above, and each level is checked before the
    // next is indexed.
    if (t < 1 || ti >= v.tabelle.size() || r < 1 || ri >= v.tabelle[ti].size() || c < 1 ||
        ci >= v.tabelle[ti][ri].size())
        return "?";
    return v.tabelle[ti][ri][ci];
}

} // namespace qextest
