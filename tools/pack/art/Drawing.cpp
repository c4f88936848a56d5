/*
 * Cuts an element out of an SVG sheet and builds markup from it that needs nothing else from that
 * sheet. Each cut has a Cutter of its own: cut() rebuilds the ancestors as groups, copy() walks
 * down the element, and copyAttributes() sends references through borrow(), which calls copy()
 * again for what they name. Borrowed copies gather in one defs element ahead of the drawn tree.
 * Palettes are worked out on the way down and written into the attribute values, and drawing()
 * prints the result once the cutting is done.
 */
#include "art/Drawing.h"

#include "art/Art.h"
#include "base/SourceError.h"
#include "base/Text.h"

#include <algorithm>
#include <sstream>

namespace pack {
namespace {

/// Elements that draw nothing where they stand; they are copied when something refers to them.
const std::set<std::string_view> kUndrawn = {"defs",     "symbol", "linearGradient", "radialGradient",
                                             "clipPath", "mask",   "pattern",        "filter",
                                             "marker",   "style",  "title",          "desc"};

// Changes the node alone, so a descendant that is hidden on its own account stays hidden in the
// copy.
void reveal(pugi::xml_node node) {
    node.remove_attribute("display");
    node.remove_attribute("visibility");
    if (pugi::xml_attribute style = node.attribute("style"))
        style = replaceAll(replaceAll(style.value(), "display:none", ""), "display: none", "").c_str();
}

/// Copies elements into a document of its own, where whatever they refer to gets a fresh id.
class Cutter {
public:
    explicit Cutter(Art& art) : art_(art) {}

    /// Copies an element inside plain groups that pass on what its ancestors would.
    pugi::xml_node cut(const Element& element, Palette palette, const std::set<pugi::xml_node>& leftOut) {
        std::vector<pugi::xml_node> ancestors;
        // The loop stops at the document node, which has no parent, so the outermost svg is kept
        // and becomes a group too. Inserting at the front puts the outermost ancestor first.
        for (pugi::xml_node node = element.node.parent(); node.parent(); node = node.parent())
            ancestors.insert(ancestors.begin(), node);

        pugi::xml_node parent = document_;
        for (const pugi::xml_node& ancestor : ancestors) {
            parent = parent.append_child("g");
            // Gathers the swaps of the ancestors from the outside in. The element's own
            // data-palette is left to copy(), or it would apply twice.
            palette = paletteWithin({element.sheet, ancestor}, palette);
            copyAttributes({element.sheet, ancestor}, parent, palette);
            for (const char* layout : {"x", "y", "width", "height", "viewBox"})
                parent.remove_attribute(layout);
            reveal(parent);
        }
        pugi::xml_node copied = copy(element, parent, palette, leftOut);
        // A symbol draws nothing where it stands, so it has to become a group to show.
        if (copied.name() == std::string_view("symbol"))
            copied.set_name("g");
        reveal(copied);
        return copied;
    }

    Drawing drawing() const {
        std::ostringstream out;
        // Fresh ids are numbered in the order of borrowing, so cutting the same content again
        // prints the same markup.
        document_.save(out, "", pugi::format_raw | pugi::format_no_declaration);
        return {out.str()};
    }

private:
    // The names to skip are tested on children only, so the element asked for is copied even if it
    // is a gradient or a symbol. borrow() relies on this.
    pugi::xml_node copy(const Element& element, pugi::xml_node parent, const Palette& outer,
                        const std::set<pugi::xml_node>& leftOut) {
        const Palette palette = paletteWithin(element, outer);
        pugi::xml_node copied = parent.append_child(element.node.name());
        copyAttributes(element, copied, palette);
        for (const pugi::xml_node& child : element.node.children()) {
            const std::string_view name = child.name();
            if (child.type() != pugi::node_element)
                copied.append_copy(child);
            else if (!kUndrawn.contains(name) && name.find(':') == name.npos && !leftOut.contains(child))
                copy({element.sheet, child}, copied, palette, leftOut);
        }
        return copied;
    }

    void copyAttributes(const Element& element, pugi::xml_node to, const Palette& palette) {
        for (const pugi::xml_attribute& attribute : element.node.attributes()) {
            const std::string_view name = attribute.name();
            // pugixml does not reject a repeated attribute, so it is caught here, when the copy
            // already has one of that name.
            if (to.attribute(attribute.name()))
                fail(element.where(), "the attribute \"{}\" is given twice", name);
            // An old id is dropped because one element may be copied several times; borrow() gives
            // its copies new ones.
            if (name == "href" || name == "xlink:href")
                to.append_attribute("href") = borrow(attribute.value(), element, palette).c_str();
            else if (name != "id" && !name.starts_with("xmlns") && name.find(':') == name.npos)
                to.append_attribute(attribute.name()) = rewrite(attribute.value(), element, palette).c_str();
        }
    }

    std::string rewrite(std::string value, const Element& user, const Palette& palette) {
        constexpr std::string_view kOpening = "url(";
        // After a replacement the search resumes at the new reference, which holds no opening of
        // its own. If nothing was borrowed before, url('#a') becomes url(#r0).
        for (size_t at = value.find(kOpening); at != value.npos; at = value.find(kOpening, at)) {
            at += kOpening.size();
            const size_t length = value.find(')', at) - at;
            std::string reference = value.substr(at, length);
            std::erase_if(reference, [](char c) { return c == '"' || c == '\''; });
            value.replace(at, length, borrow(reference, user, palette));
        }
        // Colours come after references: a fresh id starts with r, which is no hex digit, so #r0
        // is not taken for a colour, while an old id such as #abc could be.
        return palette.recolour(value);
    }

    /// Copies what a reference names, once for each palette, and answers the reference to the copy.
    std::string borrow(const std::string& reference, const Element& user, const Palette& palette) {
        const std::optional<Element> target = art_.find(reference, *user.sheet);
        if (!target)
            fail(user.where(), "there is no \"{}\"", reference);
        // Holds the chain of targets being copied right now. Without this test a cycle would find
        // its id already in the map and come out as a reference to an element that contains it.
        if (std::ranges::count(borrowing_, target->node) > 0)
            fail(user.where(), "\"{}\" refers to itself", reference);
        // The id is claimed before the copy is made, so what is borrowed meanwhile gets the next
        // numbers: r0 for a pattern, r1 for a gradient that it uses. Those insertions leave the
        // map's iterators valid, so the entry can still be read afterwards.
        const auto [entry, isNew] =
            ids_.emplace(std::pair(target->node, palette), fmt::format("r{}", ids_.size()));
        if (isNew) {
            borrowing_.push_back(target->node);
            copy(*target, definitions_, palette, {}).append_attribute("id") = entry->second.c_str();
            borrowing_.pop_back();
        }
        return "#" + entry->second;
    }

    Palette paletteWithin(const Element& element, const Palette& outer) const {
        const pugi::xml_attribute name = element.node.attribute("data-palette");
        if (!name)
            return outer;
        const Palette* own = art_.findPalette(name.value());
        if (!own)
            fail(element.where(), "there is no palette \"{}\"", name.value());
        // The inner palette goes first and the outer one works on its result: with red to blue
        // inside and blue to green outside, red comes out green.
        return own->then(outer);
    }

    Art& art_;
    pugi::xml_document document_;
    // Has to be declared after the document it is added to. Being made before any cut, it stands
    // ahead of the drawn groups.
    pugi::xml_node definitions_ = document_.append_child("defs");
    std::map<std::pair<pugi::xml_node, Palette>, std::string> ids_;
    std::vector<pugi::xml_node> borrowing_;
};

} // namespace

Drawing Drawing::ofPicture(Art& art, const Element& picture) {
    Cutter cutter(art);
    pugi::xml_node node = cutter.cut(picture, {}, {});
    node.remove_attribute("x");
    node.remove_attribute("y");
    // Clears the transforms of the picture and of the groups above it, up to the document. With x
    // and y gone as well, a picture moved by these attributes keeps the same markup.
    for (; node; node = node.parent())
        node.remove_attribute("transform");
    return cutter.drawing();
}

// Unlike in ofPicture(), the transforms of the part and its ancestors stay.
Drawing Drawing::ofPart(Art& art, const Element& part, const Palette& palette,
                        const std::set<pugi::xml_node>& otherParts) {
    Cutter cutter(art);
    cutter.cut(part, palette, otherParts);
    return cutter.drawing();
}

// The defs element ends up inside the new group as well, where references still find it by id.
Drawing Drawing::transformed(const std::string& svgTransform) const {
    return {fmt::format("<g transform=\"{}\">{}</g>", svgTransform, markup)};
}

} // namespace pack
