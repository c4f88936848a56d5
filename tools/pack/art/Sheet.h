#pragma once

#include "base/Files.h"

#include <pugixml.hpp>

#include <map>

namespace pack {

/// One SVG file, with its elements found by id and its class styles written into the elements that have them.
class Sheet final {
public:
    explicit Sheet(fs::path file);

    const fs::path& file() const { return file_; }
    const std::map<std::string, pugi::xml_node>& elements() const { return elements_; }

    /// The file and line of a node, for messages.
    std::string where(pugi::xml_node node) const { return where(node.offset_debug()); }

private:
    std::string where(ptrdiff_t offset) const;
    void inlineStyles();

    fs::path file_;
    std::string text_;
    pugi::xml_document document_;
    std::map<std::string, pugi::xml_node> elements_;
};

/// A node and the sheet it is on.
struct Element {
    const Sheet* sheet = nullptr;
    pugi::xml_node node;

    std::string where() const { return sheet->where(node); }
};

} // namespace pack
