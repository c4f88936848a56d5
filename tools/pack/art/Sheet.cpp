/*
 * Loads an SVG file, indexes its elements by id and then writes its class rules into style
 * attributes. The text is kept beside the parsed document because where() turns an offset into a
 * line of it. The index holds handles into the document, which stay valid because inlineStyles()
 * changes attributes and leaves the nodes in place.
 */
#include "art/Sheet.h"

#include "base/SourceError.h"
#include "base/Text.h"

#include <algorithm>

namespace pack {

Sheet::Sheet(fs::path file) : file_(std::move(file)), text_(readFile(file_)) {
    const pugi::xml_parse_result parsed = document_.load_buffer(text_.data(), text_.size());
    if (!parsed)
        fail(where(parsed.offset), "{}", parsed.description());
    for (const pugi::xpath_node& found : document_.select_nodes("//*[@id]")) {
        const char* id = found.node().attribute("id").value();
        if (!elements_.emplace(id, found.node()).second)
            fail(where(found.node()), "the id \"{}\" is used twice", id);
    }
    inlineStyles();
}

std::string Sheet::where(ptrdiff_t offset) const {
    return fmt::format("{}:{}", file_.string(), lineAt(text_, static_cast<size_t>(offset)));
}

// Style rules would reach into whatever is borrowed from other sheets.
void Sheet::inlineStyles() {
    // The rules of all style elements are gathered first, so one that stands after the elements it
    // styles still counts.
    std::vector<std::pair<std::string, std::string>> rules;
    for (const pugi::xpath_node& style : document_.select_nodes("//style")) {
        for (const std::string& rule : split(style.node().text().get(), "}")) {
            const size_t brace = rule.find('{');
            for (const std::string& selector : split(rule.substr(0, brace), ",")) {
                // The last of these characters must be the leading dot: .a passes, while .a.b,
                // .a:hover and rect fail.
                if (brace == rule.npos || selector.find_last_of(". >:[#") != 0 || selector[0] != '.')
                    fail(where(style.node()), "only plain classes can be styled, not \"{}\"", selector);
                rules.emplace_back(selector.substr(1), rule.substr(brace + 1));
            }
        }
    }
    for (const pugi::xpath_node& found : document_.select_nodes("//*[@class]")) {
        pugi::xml_node node = found.node();
        const std::vector<std::string> classes = split(node.attribute("class").value());
        std::string style;
        // Rules apply in the order of the sheet, not of the class attribute. The element's own
        // style comes last and so wins: fill:red from a rule and fill:blue of its own give
        // fill:red;fill:blue, which paints blue.
        for (const auto& [name, declarations] : rules) {
            if (std::ranges::count(classes, name) > 0)
                style += declarations + ";";
        }
        style += node.attribute("style").value();
        // Appending alone would leave two style attributes, which Cutter refuses.
        node.remove_attribute("style");
        node.append_attribute("style") = style.c_str();
    }
}

} // namespace pack
