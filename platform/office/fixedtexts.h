#pragma once
// The fixed texts of the shipped templates (headings, column heads, captions)
// in the user's language. The templates are written in Italian; with another
// language set, a paragraph, cell or chart title whose whole text is one of
// the Italian texts gets its translation when the file is opened, before any
// key is filled. A text that only contains one of them stays as it is.

#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace office {

// Pairs of (Italian text, its translation), compared after trimming the white
// space at their ends; an empty list, or none set, leaves every file as it is.
// Set once at a program's start, before any document is read.
void setFixedTexts(const std::vector<std::pair<std::string, std::string>>& texts);
// The same pairs, read by `source` when a document first asks for them: most
// starts open no document, and the texts come from a database.
void setFixedTextsSource(std::function<std::vector<std::pair<std::string, std::string>>()> source);

namespace fixedtexts {

[[nodiscard]] bool active();
// The translation of `text`, white space at its ends not counted.
[[nodiscard]] std::optional<QString> lookUp(const QString& text);

// A stretch of the original text in one formatting; a tab or a line break is a
// stretch of its own. One that cannot be rewritten (a field's result) must
// come back unchanged in the translation or the text is left as it is.
struct Stretch {
    QString text;
    bool movable = true;
};

// Stretches [from, to) of the original give way to `text`, in the formatting
// of stretch `format`; the stretches between gaps stay as they are.
struct Gap {
    int from = 0;
    int to = 0;
    QString text;
    int format = 0;
};

// How the translation is laid over the original's stretches: each stretch found
// again in it, in order (a symbol in subscript, a key, a tab), keeps its own
// formatting, and the words between take that of the words they replace.
// Empty when a stretch that cannot move is not found again.
[[nodiscard]] std::optional<std::vector<Gap>> layOut(const std::vector<Stretch>& original,
                                                     const QString& translation);

} // namespace fixedtexts
} // namespace office
