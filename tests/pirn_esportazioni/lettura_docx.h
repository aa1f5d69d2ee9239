/*
 * Turns a document held in memory back into text and structure that a test can compare. The
 * constructor serializes it, reopens the bytes as a package and parses the main part, so a query
 * sees what a saved file would hold, not the writer's own state. The queries then walk the body's
 * nodes. Table, row and cell numbers count from 1. Nodes handed out are pugixml handles into the
 * parsed document, so keep the reader alive while using them.
 */
#pragma once
// Reading back a filled .docx for the tests: the body's text, its top-level
// tables with their rows and cells, pictures and the runs of a text.

#include "platform/office/package.h"
#include "platform/office/word.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

namespace esporttest {

class DocxLetto {
public:
    // Takes a snapshot: what is written to doc afterwards does not show here, so build a new
    // reader after further changes.
    explicit DocxLetto(office::WordDocument& doc) {
        auto bytes = doc.toBytes();
        EXPECT_TRUE(bytes);
        auto p = office::Package::fromBytes(*bytes);
        EXPECT_TRUE(p);
        package_ = std::make_unique<office::Package>(std::move(*p));
        auto x = package_->xml("word/document.xml");
        EXPECT_TRUE(x);
        body_ = (*x)->document_element().child("w:body");
        // Direct children of the body, in document order: a table nested in a cell gets no number
        // of its own.
        for (pugi::xml_node n : body_.children("w:tbl"))
            tabelle_.push_back(n);
    }

    // A w:p node comes before its own runs, so the newline is added when the next paragraph
    // starts: "A" and "B" give "A\nB" with no newline at the end. Successive empty paragraphs add
    // one newline between them.
    static std::string testo(pugi::xml_node n) {
        std::string out;
        pugi::xpath_node_set nodi = n.select_nodes(".//w:t|.//w:br|.//w:p");
        nodi.sort(); // a union comes back unordered
        for (pugi::xpath_node t : nodi) {
            const std::string nome = t.node().name();
            if (nome == "w:t")
                out += t.node().text().get();
            else if (nome == "w:br" || (nome == "w:p" && !out.empty() && out.back() != '\n'))
                out += "\n"; // a paragraph ends its line unless a break already did
        }
        return out;
    }
    [[nodiscard]] std::string testo() const { return testo(body_); }
    [[nodiscard]] int tabelle() const { return static_cast<int>(tabelle_.size()); }
    // Table 0 or one past the last makes at() throw std::out_of_range, which gtest reports as a
    // failure.
    [[nodiscard]] std::vector<pugi::xml_node> righe(int t) const {
        std::vector<pugi::xml_node> r;
        for (pugi::xml_node tr : tabelle_.at(static_cast<std::size_t>(t - 1)).children("w:tr"))
            r.push_back(tr);
        return r;
    }
    // Counts the w:tc elements, so a cell merged across columns counts once. Newlines left by
    // empty closing paragraphs are cut; a missing cell fails the test and reads as empty.
    [[nodiscard]] std::string cella(int t, int r, int c) const {
        auto tr = righe(t).at(static_cast<std::size_t>(r - 1));
        int k = 0;
        for (pugi::xml_node tc : tr.children("w:tc"))
            if (++k == c) {
                std::string s = testo(tc);
                while (!s.empty() && s.back() == '\n')
                    s.pop_back();
                return s;
            }
        ADD_FAILURE() << "no cell " << r << "," << c << " in table " << t;
        return {};
    }
    [[nodiscard]] int immagini(int t) const {
        return static_cast<int>(
            tabelle_.at(static_cast<std::size_t>(t - 1)).select_nodes(".//w:drawing").size());
    }
    [[nodiscard]] int immagini() const { return static_cast<int>(body_.select_nodes(".//w:drawing").size()); }
    // Keys left in the text: bracketed names, units such as [dB] aside.
    [[nodiscard]] std::vector<std::string> chiaviRimaste() const {
        static const std::set<std::string> unita = {"[dB]", "[Hz]", "[m]", "[mm]"};
        std::vector<std::string> out;
        const std::string t = testo();
        // A letter must follow the bracket and no other signs are matched, so "[dB(A)]" is no key.
        const std::regex chiave(R"(\[[A-Za-z][A-Za-z0-9_]*\])");
        for (auto it = std::sregex_iterator(t.begin(), t.end(), chiave); it != std::sregex_iterator(); ++it)
            if (!unita.contains(it->str()))
                out.push_back(it->str());
        return out;
    }
    // The run properties of the run holding `frammento`.
    [[nodiscard]] pugi::xml_node proprietaDi(const std::string& frammento) const {
        // Looks at one w:t at a time: a fragment split between runs is not found and gives a null
        // node.
        for (pugi::xpath_node t : body_.select_nodes(".//w:t"))
            if (std::string(t.node().text().get()).find(frammento) != std::string::npos)
                return t.node().parent().child("w:rPr");
        return {};
    }
    [[nodiscard]] pugi::xml_node body() const { return body_; }
    // The subscript text of the first run in subscript that follows a run
    // ending in `prima` (itself not in subscript).
    [[nodiscard]] std::string pediceDopo(const std::string& prima) const {
        auto pedice = [](pugi::xml_node r) {
            return std::string(r.child("w:rPr").child("w:vertAlign").attribute("w:val").value()) ==
                   "subscript";
        };
        for (pugi::xpath_node hit : body_.select_nodes(".//w:r")) {
            pugi::xml_node r = hit.node();
            const std::string t = r.child("w:t").text().get();
            // Compares the end of the run's text: "valore R'" matches "R'". A match whose next run
            // is not in subscript is passed over and the search goes on.
            if (t.size() < prima.size() || t.compare(t.size() - prima.size(), prima.size(), prima) != 0 ||
                pedice(r))
                continue;
            pugi::xml_node next = r.next_sibling("w:r");
            if (next && pedice(next))
                return next.child("w:t").text().get();
        }
        return {};
    }

private:
    // Kept as long as the nodes below, which point into what it parsed.
    std::unique_ptr<office::Package> package_;
    pugi::xml_node body_;
    std::vector<pugi::xml_node> tabelle_;
};

} // namespace esporttest
