/*
 * Holds one process-wide dictionary of texts and their translations, and works out how a
 * translation is laid over formatted stretches. Both setters replace what was there; active() and
 * lookUp() go through dictionary(), which runs a pending source under the same lock. layOut() uses
 * none of that state and only computes from its arguments.
 */
#include "platform/office/fixedtexts.h"

#include <QHash>

#include <mutex>

namespace office {

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

struct Dictionary {
    std::mutex mutex;
    QHash<QString, QString> texts;
    std::function<Pairs()> source;
};

Dictionary& store() {
    static Dictionary d;
    return d;
}

QHash<QString, QString> toDictionary(const Pairs& texts) {
    QHash<QString, QString> out;
    for (const auto& [from, to] : texts) {
        const QString key = QString::fromStdString(from).trimmed();
        const QString value = QString::fromStdString(to).trimmed();
        // Pairs that change nothing are dropped, so a list of only such pairs leaves active()
        // false. Of two pairs with the same trimmed key the later one wins.
        if (!key.isEmpty() && !value.isEmpty() && key != value)
            out.insert(key, value);
    }
    return out;
}

// The texts, read from their source the first time they are asked for.
const QHash<QString, QString>& dictionary() {
    Dictionary& d = store();
    const std::lock_guard lock(d.mutex);
    if (d.source) {
        // Emptied before the call, so the source runs once even if it throws. It runs with the
        // mutex held and must not call back into these functions.
        const auto source = std::move(d.source);
        d.source = nullptr;
        d.texts = toDictionary(source());
    }
    return d.texts;
}

bool isBreak(const QString& text) {
    return text == u"\t" || text == u"\n";
}

} // namespace

void setFixedTexts(const Pairs& texts) {
    Dictionary& d = store();
    const std::lock_guard lock(d.mutex);
    d.source = nullptr;
    d.texts = toDictionary(texts);
}

void setFixedTextsSource(std::function<Pairs()> source) {
    Dictionary& d = store();
    const std::lock_guard lock(d.mutex);
    d.texts.clear();
    d.source = std::move(source);
}

namespace fixedtexts {

bool active() {
    return !dictionary().isEmpty();
}

std::optional<QString> lookUp(const QString& text) {
    const auto& texts = dictionary();
    if (texts.isEmpty())
        return std::nullopt;
    const auto at = texts.constFind(text.trimmed());
    if (at == texts.constEnd())
        return std::nullopt;
    return *at;
}

std::optional<std::vector<Gap>> layOut(const std::vector<Stretch>& original, const QString& translation) {
    struct Anchor {
        int stretch;
        qsizetype at;
    };
    if (original.empty())
        return std::nullopt;
    // "Peso ", "x", " (kg)" with "Weight x (kg)" anchors stretch 1 at 7 and stretch 2 at 8; the
    // one gap is [0, 1) with "Weight ".
    std::vector<Anchor> anchors;
    qsizetype from = 0;
    for (int i = 0; i < static_cast<int>(original.size()); ++i) {
        const Stretch& s = original[static_cast<std::size_t>(i)];
        // Blank stretches would hold on to any space of the translation.
        if (s.movable && s.text.trimmed().isEmpty() && !isBreak(s.text))
            continue;
        const qsizetype at = s.text.isEmpty() ? -1 : translation.indexOf(s.text, from);
        if (at >= 0) {
            anchors.push_back({i, at});
            // The search goes on behind the match, so anchors keep the order of the original.
            from = at + s.text.size();
        } else if (!s.movable) {
            return std::nullopt;
        }
    }
    // An end anchor, so the words after the last match get a gap too.
    anchors.push_back({static_cast<int>(original.size()), translation.size()});
    std::vector<Gap> gaps;
    int stretch = 0;
    qsizetype text = 0;
    for (const Anchor& a : anchors) {
        Gap gap{stretch, a.stretch, translation.mid(text, a.at - text), stretch};
        if (gap.from == gap.to)
            gap.format = stretch > 0 ? stretch - 1 : a.stretch; // new words take a neighbour's look
        if (gap.from < gap.to || !gap.text.isEmpty())
            gaps.push_back(std::move(gap));
        if (a.stretch < static_cast<int>(original.size())) {
            stretch = a.stretch + 1;
            text = a.at + original[static_cast<std::size_t>(a.stretch)].text.size();
        }
    }
    return gaps;
}

} // namespace fixedtexts
} // namespace office
