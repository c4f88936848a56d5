/*
 * Turns a rig's JSON into a Rig, with names resolved to indices and parts to elements of the
 * sheet. Bones, slots, skins and pictures are read in that order, since each looks up names among
 * those read before it. What cannot be resolved fails with its place in the source, except an
 * optional slot without its part: it is dropped along with its pictures. Patterns with {n} or
 * {skin} are expanded here, so the pictures in the result are concrete.
 */
#include "rigs/Rig.h"

#include "art/Art.h"
#include "base/Json.h"
#include "base/SourceError.h"
#include "base/Text.h"

namespace pack {
namespace {

constexpr int kMostMeshCells = 20;

Point toPoint(const Json& json) {
    const std::vector<double> numbers = json.numbers(2);
    return {numbers[0], numbers[1]};
}

// No frame at all is allowed and gives none, but a frame without area is an error.
std::optional<Frame> frameOf(const Json& owner) {
    const Json* json = owner.find("frame");
    if (!json)
        return std::nullopt;
    const std::vector<double> numbers = json->numbers(4);
    const Frame frame = Frame::covering(numbers[0], numbers[1], numbers[2], numbers[3]);
    if (frame.empty())
        fail(json->where(), "has no area");
    return frame;
}

// Unlike indexOf this fails on an unknown name. It takes the name as Json so that the error can
// say where it stands.
template <typename Named>
size_t lookUp(const std::vector<Named>& items, const Json& name, const char* kind) {
    const std::optional<size_t> index = indexOf(items, name.text());
    if (!index)
        fail(name.where(), "there is no {} \"{}\"", kind, name.text());
    return *index;
}

// Builds up one Rig. It only refers to the source and the art, so both must outlive it.
class Reader {
public:
    Reader(const Json& source, Art& art)
        : source_(source), art_(art), sheet_(art.findSheet(source["sheet"].text())) {
        // Everything below dereferences the sheet without asking again.
        if (!sheet_)
            fail(source["sheet"].where(), "there is no sheet \"{}\"", source["sheet"].text());
    }

    Rig read() {
        // The root has index 0, which addSlot falls back on for a slot without a bone.
        rig_.bones.push_back({"root", std::nullopt, toPoint(source_["origin"])});
        for (const Json& bone : source_.members("bones"))
            addBone(bone, 0);
        for (const Json& slot : source_.items("slots"))
            addSlot(slot);
        // The figure as drawn has to be skin 0: pictures use it unless they name another, and
        // addForEachSkin starts after it.
        rig_.skins.push_back({"default", {}, {}});
        for (const Json& skin : source_.members("skins"))
            addSkin(skin);
        for (const Json& picture : source_.items("pictures"))
            addPictures(picture);
        return rig_;
    }

private:
    // Adds a bone after its ancestors, whatever their order in the source. If hand hangs on arm
    // but is listed first, the result is root, arm, hand.
    void addBone(const Json& json, size_t depth) {
        if (json.key() == "root")
            fail(json.where(), "the root is always there, at the origin");
        if (json.items().size() != 3)
            fail(json.where(), "must be [parent, x, y]");
        // A chain of parents longer than the list of bones must repeat one. Without this a loop
        // would recurse for ever, as a bone is only added once its parents are.
        if (depth > source_["bones"].members().size())
            fail(json.where(), "is its own ancestor");
        // It was already added as the parent of an earlier bone.
        if (indexOf(rig_.bones, json.key()))
            return;
        const Json::List& fields = json.items();
        // A parent that is not listed is either the root or unknown, and the lookup below tells
        // which.
        if (const Json* parent = source_["bones"].find(fields[0].text()))
            addBone(*parent, depth + 1);
        rig_.bones.push_back(
            {json.key(), lookUp(rig_.bones, fields[0], "bone"), {fields[1].number(), fields[2].number()}});
    }

    void addSlot(const Json& json) {
        json.allowOnly({"name", "bone", "part", "parts", "frame", "blank", "hidden", "color", "alpha",
                        "additive", "offset", "detail", "mesh", "box", "optional"});
        Rig::Slot slot;
        slot.where = json.where();
        slot.name = json["name"].text();
        // Only the first part decides. The name is noted so that addPictures can skip pictures of
        // this slot instead of failing on them.
        if (json.flag("optional", false) && !art_.find(firstPartName(json), *sheet_)) {
            rig_.droppedSlots.insert(slot.name);
            return;
        }
        if (indexOf(rig_.slots, slot.name))
            fail(json.where(), "there are two slots named \"{}\"", slot.name);

        // Without a bone of its own the slot takes the bone of the same name, or else the root.
        slot.bone = json.find("bone") ? lookUp(rig_.bones, json["bone"], "bone")
                                      : indexOf(rig_.bones, slot.name).value_or(0);
        readShape(json, slot);
        readLook(json, slot);
        readAttachments(json, slot);
        rig_.slots.push_back(slot);
    }

    static std::string firstPartName(const Json& slot) {
        const Json::List& parts = slot.items("parts");
        return parts.empty() ? slot.text("part", slot["name"].text()) : parts.front().text();
    }

    void readShape(const Json& json, Rig::Slot& slot) const {
        slot.frame = frameOf(json);
        if (const Json* offset = json.find("offset"))
            slot.offset = toPoint(*offset);
        if (const Json* mesh = json.find("mesh"))
            slot.mesh = readMesh(*mesh);
        if (const Json* box = json.find("box")) {
            slot.box = box->numbers();
            if (slot.box.size() < 6 || slot.box.size() % 2 != 0)
                fail(box->where(), "must be three or more pairs of numbers");
        }
    }

    static void readLook(const Json& json, Rig::Slot& slot) {
        slot.blank = json.flag("blank", false);
        slot.hidden = json.flag("hidden", false);
        slot.additive = json.flag("additive", false);
        slot.detail = json.number("detail", 1);
        if (const Json* colour = json.find("color"))
            slot.colour = colour->colour();
        // Read after the colour, so it replaces the alpha given there. Values are held to 0 to 1,
        // and 0.5 becomes 128.
        if (const Json* alpha = json.find("alpha"))
            slot.colour.alpha =
                static_cast<uint8_t>(std::lround(255 * std::clamp(alpha->number(), 0.0, 1.0)));
    }

    void readAttachments(const Json& json, Rig::Slot& slot) {
        // An attachment is named by what follows the sheet: "hands#left" gives "left". Without a #
        // the search ends at npos, and adding 1 wraps to 0, which keeps the whole name.
        for (const Json& name : json.items("parts"))
            slot.attachments.push_back(
                {name.text().substr(name.text().find('#') + 1), part(name.text(), name)});
        if (!slot.attachments.empty())
            return;
        // A slot can do without a part if it has a box, or if it is blank, has a frame and the
        // sheet has nothing by its name. A part that is named outright is looked up all the same.
        const bool needsNone =
            !slot.box.empty() || (slot.blank && slot.frame && !art_.find(slot.name, *sheet_));
        // Every slot ends up with at least one attachment, even if it has no part. Others take the
        // first one without checking.
        slot.attachments.push_back({slot.name, std::nullopt});
        if (json.find("part") || !needsNone)
            slot.attachments.back().part = part(firstPartName(json), json);
    }

    Rig::Mesh readMesh(const Json& json) const {
        json.allowOnly({"grid", "bones"});
        const Point grid = toPoint(json["grid"]);
        if (std::min(grid.x, grid.y) < 1 || std::max(grid.x, grid.y) > kMostMeshCells)
            fail(json.where(), "a grid has 1 to {} cells each way", kMostMeshCells);
        Rig::Mesh mesh{static_cast<int>(grid.x), static_cast<int>(grid.y), {}};
        // The order matters: the weights treat neighbours in this list as links of a chain.
        for (const Json& bone : json.items("bones"))
            mesh.bones.push_back(lookUp(rig_.bones, bone, "bone"));
        return mesh;
    }

    void addSkin(const Json& json) {
        json.allowOnly({"palette", "replace"});
        if (indexOf(rig_.skins, json.key()))
            fail(json.where(), "this name is taken by the figure as drawn");
        Rig::Skin skin{json.key(), paletteOf(json), {}};
        // Replacements are keyed by the element and not by its name, so they apply however a slot
        // refers to the part.
        for (const Json& swap : json.members("replace"))
            skin.replacements[part(swap.key(), swap).node] = part(swap.text(), swap);
        rig_.skins.push_back(skin);
    }

    void addPictures(const Json& json) {
        json.allowOnly({"file", "slot", "frame", "part", "transform", "figure", "skin", "palette",
                        "silhouette", "hd", "icon"});
        // This has to come before readPicture, whose lookup would fail on a dropped slot.
        if (rig_.droppedSlots.contains(json.text("slot", "")))
            return;
        const Rig::Picture pattern = readPicture(json);
        const std::string partPattern = json.text("part", "");
        // One entry makes a picture for each number found: "arm{n}" on a sheet with arm1 and arm2
        // makes two. Without {n} in the part the loop runs once with an empty text.
        for (const std::string& n : matches(partPattern, json)) {
            Rig::Picture picture = pattern;
            picture.file = replaceAll(picture.file, "{n}", n);
            if (!partPattern.empty())
                picture.part = part(replaceAll(partPattern, "{n}", n), json);
            // The icon is expanded separately, so its own file name decides whether it is made for
            // each skin.
            addForEachSkin(picture);
            if (const Json* icon = json.find("icon"))
                addForEachSkin(iconOf(picture, *icon, n));
        }
    }

    // Works on a copy that keeps the picture's part, skin and palette. The transform is dropped,
    // as the icon is fitted to its ink anyway.
    static Rig::Picture iconOf(Rig::Picture picture, const Json& json, const std::string& n) {
        json.allowOnly({"file", "size"});
        picture.file = replaceAll(json["file"].text(), "{n}", n);
        picture.iconSide = static_cast<int>(json["size"].number());
        picture.transform.clear();
        return picture;
    }

    Rig::Picture readPicture(const Json& json) const {
        Rig::Picture picture;
        picture.file = json["file"].text();
        picture.frame = frameOf(json);
        // Either a slot or a frame is required, so a picture without a frame always has a slot to
        // take one from.
        if (json.find("slot") || !picture.frame) {
            picture.slot = lookUp(rig_.slots, json["slot"], "slot");
            // Only a default: addPictures puts the entry's own part over it.
            picture.part = rig_.slots[*picture.slot].attachments.front().part;
        }
        picture.transform = json.text("transform", "");
        picture.figure = json.flag("figure", false);
        picture.palette = paletteOf(json);
        picture.withTwin = json.flag("hd", true);
        if (const Json* skin = json.find("skin"))
            picture.skin = lookUp(rig_.skins, *skin, "skin");
        if (const Json* silhouette = json.find("silhouette"))
            picture.silhouette = silhouette->colour();
        return picture;
    }

    void addForEachSkin(const Rig::Picture& picture) {
        // One picture with the skin it already has. Otherwise there is one for each named skin,
        // and none if the rig names no skins.
        if (picture.file.find("{skin}") == std::string::npos)
            return rig_.pictures.push_back(picture);
        for (size_t skin = 1; skin < rig_.skins.size(); ++skin) {
            Rig::Picture& added = rig_.pictures.emplace_back(picture);
            added.file = replaceAll(picture.file, "{skin}", rig_.skins[skin].name);
            added.skin = skin;
        }
    }

    /// The numbers that can stand for {n} in a part's name; one empty text if it has no {n}.
    std::vector<std::string> matches(const std::string& pattern, const Json& owner) const {
        const size_t mark = pattern.find('#');
        const std::string id = pattern.substr(mark + 1);
        const size_t hole = id.find("{n}");
        // A hole in the part of the pattern before the # does not count.
        if (hole == id.npos)
            return {""};
        std::vector<std::string> numbers;
        if (const Sheet* sheet =
                mark == pattern.npos ? sheet_ : art_.findSheet(pattern.substr(0, mark), sheet_)) {
            for (const auto& [other, node] : sheet->elements()) {
                // The hole can lie past the end of a shorter id, where substr would throw, hence
                // the limit.
                const std::string rest = other.substr(std::min(hole, other.size()));
                const std::string number = rest.substr(0, rest.find_first_not_of("0123456789"));
                // Only the digits at the hole were read, so putting them back checks the text on
                // both sides. For "arm{n}_a" the id "arm12_a" gives 12, while "arm12_b" fails the
                // comparison.
                if (!number.empty() && replaceAll(id, "{n}", number) == other)
                    numbers.push_back(number);
            }
        }
        if (numbers.empty())
            fail(owner.where(), "no id fits \"{}\"", pattern);
        return numbers;
    }

    // Elements that go into the rig are looked up here, because this also enters them in the rig's
    // parts, which drawing a part needs.
    Element part(const std::string& reference, const Json& owner) {
        const std::optional<Element> element = art_.find(reference, *sheet_);
        if (!element)
            fail(owner.where(), "there is no part \"{}\" for {}", reference,
                 sheet_->file().filename().string());
        rig_.parts.insert(element->node);
        return *element;
    }

    Palette paletteOf(const Json& owner) const {
        const Json* json = owner.find("palette");
        // A text names a palette known to the art, anything else is a palette written in place,
        // and none gives an empty one.
        if (!json || !json->isText())
            return json ? Palette(*json) : Palette();
        const Palette* named = art_.findPalette(json->text());
        if (!named)
            fail(json->where(), "there is no palette \"{}\"", json->text());
        return *named;
    }

    const Json& source_;
    Art& art_;
    const Sheet* sheet_;
    Rig rig_;
};

} // namespace

Rig Rig::read(const Json& source, Art& art) {
    return Reader(source, art).read();
}

} // namespace pack
