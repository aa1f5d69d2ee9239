#pragma once
// Small XML helpers shared by the Word and Excel writers.

#include <initializer_list>
#include <string>
#include <string_view>

#include <pugixml.hpp>

namespace office::xmltext {

// Text made safe for an XML text node: invalid UTF-8 becomes U+FFFD, and the
// control characters XML 1.0 cannot carry are dropped (tab, LF and CR stay).
[[nodiscard]] std::string cleanText(std::string_view utf8);

// The child `name` of `parent`, created when missing at the place `order`
// gives it among its siblings (Office rejects elements out of schema order).
pugi::xml_node child(pugi::xml_node parent, const char* name, std::initializer_list<const char*> order);

// Inserts a new `name` child before the first sibling that `order` lists after it.
pugi::xml_node insertOrdered(pugi::xml_node parent, const char* name,
                             std::initializer_list<const char*> order);

// Sets or replaces an attribute.
void setAttribute(pugi::xml_node node, const char* name, std::string_view value);

} // namespace office::xmltext
