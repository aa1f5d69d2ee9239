#pragma once
// What a filled report holds, read back from its XML: the top-level tables
// with their rows and cells as text, the body's text, the pictures and the
// page breaks. Keys are the bracketed names of the shipped template.
#include "platform/office/package.h"
#include "platform/office/word.h"

#include <QString>

#include <set>
#include <string>
#include <vector>

namespace qextest {

struct Vista {
    std::vector<std::vector<std::vector<std::string>>> tabelle; // [table][row][cell]
    std::string testo;                                          // every text run, paragraphs on lines
    std::vector<std::pair<long long, long long>> immagini;      // extents in EMU, in document order
    int interruzioni = 0;                                       // page breaks
    std::vector<std::string> segnalibri;                        // bookmark names left
};

std::string percorsoModello();
Vista leggi(office::WordDocument& documento);
Vista leggiFile(const std::string& percorso);
// The template's keys: every "[NAME]" of its body but the units ([Hz], [dB], [s], [m]).
std::set<std::string> chiaviModello();
// The keys of `chiavi` still in the text.
std::vector<std::string> chiaviRimaste(const Vista& v, const std::set<std::string>& chiavi);
// The text of cell (r, c) of table t, counted from 1; "?" when it is not there.
std::string cella(const Vista& v, int t, int r, int c);

} // namespace qextest
