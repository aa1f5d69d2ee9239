#include "platform/office/xmltext.h"

#include <QString>

#include <cstring>

namespace office::xmltext {

std::string cleanText(std::string_view utf8) {
    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const char16_t u = c.unicode();
        if (u < 0x20 && u != '\t' && u != '\n' && u != '\r')
            continue;
        if (u == 0xFFFE || u == 0xFFFF)
            continue;
        if (c.isHighSurrogate()) {
            if (i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
                out += c;
                out += text.at(++i);
            }
            continue;
        }
        if (c.isLowSurrogate())
            continue;
        out += c;
    }
    return out.toStdString();
}

namespace {

int rank(const char* name, std::initializer_list<const char*> order) {
    int i = 0;
    for (const char* entry : order) {
        if (std::strcmp(entry, name) == 0)
            return i;
        ++i;
    }
    return -1;
}

} // namespace

pugi::xml_node insertOrdered(pugi::xml_node parent, const char* name,
                             std::initializer_list<const char*> order) {
    const int own = rank(name, order);
    for (pugi::xml_node sibling : parent.children()) {
        if (sibling.type() != pugi::node_element)
            continue;
        const int other = rank(sibling.name(), order);
        if (own >= 0 && other > own)
            return parent.insert_child_before(name, sibling);
    }
    return parent.append_child(name);
}

pugi::xml_node child(pugi::xml_node parent, const char* name, std::initializer_list<const char*> order) {
    if (pugi::xml_node found = parent.child(name))
        return found;
    return insertOrdered(parent, name, order);
}

void setAttribute(pugi::xml_node node, const char* name, std::string_view value) {
    pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute)
        attribute = node.append_attribute(name);
    attribute.set_value(std::string(value).c_str());
}

} // namespace office::xmltext
