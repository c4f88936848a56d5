/*
 * Turns a skeleton file into a SkeletonData in which names of bones and slots have become
 * positions in its lists. SkeletonReader reads bones, slots, skins and animations in that order,
 * because the later parts refer to bones or slots that must already be there. Lengths are scaled
 * as they are read. A reference to an unknown name makes RigJson give up on the whole file, and
 * load then drops the half-filled data and returns null.
 */
#include "animation/SkeletonData.h"

#include "animation/RigJson.h"

#include <limits>

namespace engine {
namespace {

using Kind = AttachmentShape::Kind;

// Triangles hold 16-bit indices. With at most 65535 vertices the highest index is 65534, which
// fits.
constexpr std::size_t kMostVertices = std::numeric_limits<std::uint16_t>::max();

template <class Item>
const Item* findNamed(const std::vector<Item>& items, std::string_view name) {
    // With duplicate names the first wins. The pointer leads into the list, so it holds only while
    // the list is not changed.
    const auto found = std::ranges::find(items, name, &Item::name);
    return found == items.end() ? nullptr : &*found;
}

class SkeletonReader final {
public:
    SkeletonReader(SkeletonData& data, float scale) : data_(data), scale_(scale) {}

    void read(const RigJson& root) {
        for (const RigJson& json : root["bones"].elements())
            data_.bones.push_back(bone(json));
        root["bones"].require(!data_.bones.empty(), "is empty");
        for (const RigJson& json : root["slots"].elements())
            data_.slots.push_back(slot(json));
        for (const RigJson& json : root["skins"].members())
            data_.skins.push_back(skin(json));
        for (const RigJson& json : root["animations"].members())
            data_.animations.push_back(animation(json));
    }

private:
    SkeletonData::Bone bone(const RigJson& json) const {
        // Only the bones read so far are searched, so a bone can name neither itself nor a later
        // one as its parent. This rules out cycles and gives the parents-first order that
        // SkeletonNode::placeBones needs.
        const RigJson parent = json["parent"];
        return {json["name"].text(),
                parent.exists() ? parent.placeOf(parent.text(), data_.bones) : SkeletonData::kNoParent,
                json.pose(scale_)};
    }

    SkeletonData::Slot slot(const RigJson& json) const {
        return {json["name"].text(), json.placeOf(json["bone"].text(), data_.bones),
                json["attachment"].textOr({}), json["color"].color(), json["additive"].flagOr(false)};
    }

    SkeletonData::Skin skin(const RigJson& json) const {
        SkeletonData::Skin skin{std::string(json.name()), {}};
        // The nesting is skin, slot, attachment. The member names are the names of the slot and
        // the attachment, and the levels are flattened here into one list of entries.
        for (const RigJson& slot : json.members())
            for (const RigJson& attachment : slot.members())
                skin.entries.push_back(skinEntry(json.placeOf(slot.name(), data_.slots), attachment));
        return skin;
    }

    SkeletonData::SkinEntry skinEntry(int slot, const RigJson& json) const {
        SkeletonData::SkinEntry entry{slot, std::string(json.name()), shape(json), {}};
        if (entry.shape->kind != Kind::BoundingBox) {
            entry.region = json["region"].text();
            // Checked at loading, so that the SkeletonNode constructor finds the region when it
            // looks in its own copy of the atlas.
            json.require(data_.atlas->findRegion(entry.region), "names a region that the atlas lacks");
        }
        return entry;
    }

    RefPtr<AttachmentShape> shape(const RigJson& json) const {
        const std::string type = json["type"].text();
        if (type == "region")
            return AttachmentShape::rectangle(json.pose(scale_), size(json));
        if (type == "mesh")
            return mesh(json, Kind::Mesh);
        if (type == "skinnedmesh")
            return mesh(json, Kind::SkinnedMesh);
        json.require(type == "boundingbox", "is of an unknown type");
        auto box = makeRef<AttachmentShape>();
        box->kind = Kind::BoundingBox;
        box->vertices = vertices(json);
        return box;
    }

    RefPtr<AttachmentShape> mesh(const RigJson& json, Kind kind) const {
        auto mesh = makeRef<AttachmentShape>();
        mesh->kind = kind;
        mesh->size = size(json);
        mesh->uvs = json["uvs"].points();
        if (kind == Kind::Mesh)
            mesh->vertices = vertices(json);
        else
            for (const RigJson& vertex : json["weights"].elements())
                mesh->weights.push_back(weights(vertex));

        const std::size_t count = mesh->uvs.size();
        // Only one of the two lists is filled, depending on the kind, so the sum is the vertex
        // count. SkeletonNode::draw relies on this when it pairs positions and uvs by index.
        json.require(mesh->vertices.size() + mesh->weights.size() == count, "needs one uv for each vertex");
        json.require(count <= kMostVertices, "has too many vertices");
        // Each corner must be the index of an existing vertex, and the limit on the count above
        // keeps the narrowing cast exact.
        for (const RigJson& corner : json["triangles"].elements())
            mesh->triangles.push_back(static_cast<std::uint16_t>(corner.index(count)));
        json.require(!mesh->triangles.empty() && mesh->triangles.size() % 3 == 0, "needs whole triangles");
        return mesh;
    }

    Size size(const RigJson& json) const {
        return Size{json["width"].number(), json["height"].number()} * scale_;
    }

    std::vector<Vec2> vertices(const RigJson& json) const {
        std::vector<Vec2> points = json["vertices"].points();
        for (Vec2& point : points)
            point = point * scale_;
        return points;
    }

    std::vector<AttachmentShape::Weight> weights(const RigJson& vertex) const {
        std::vector<AttachmentShape::Weight> weights;
        for (const RigJson& json : vertex.elements()) {
            // A weight is [bone, x, y, share]. The count is checked first, so front has an
            // element; the bone is read again through index because it must be whole and in range.
            const auto values = json.numbers(4);
            const int bone = json.elements().front().index(data_.bones.size());
            weights.push_back({bone, Vec2{values[1], values[2]} * scale_, values[3]});
        }
        return weights;
    }

    SkeletonData::Animation animation(const RigJson& json) const {
        SkeletonData::Animation animation{std::string(json.name()), json["duration"].number(), {}, {}};
        json.require(animation.duration >= 0, "has a negative duration");
        for (const RigJson& bone : json["bones"].members())
            animation.bones.push_back({json.placeOf(bone.name(), data_.bones), bone.poseTimelines(scale_)});
        // An attachment key without a name gives an empty text, which stands for no attachment.
        for (const RigJson& slot : json["slots"].members())
            animation.slots.push_back(
                {json.placeOf(slot.name(), data_.slots), slot["color"].colorTimeline(),
                 slot["attachment"].timeline([](const RigJson& key) { return key["name"].textOr({}); })});
        return animation;
    }

    SkeletonData& data_;
    float scale_ = 1;
};

} // namespace

RefPtr<SkeletonData> SkeletonData::load(std::string_view file, Atlas* atlas, float scale) {
    if (!atlas)
        return nullptr;
    auto data = makeRef<SkeletonData>();
    data->file = file;
    data->atlas = atlas;
    const bool sound =
        RigJson::read(file, [&](const RigJson& root) { SkeletonReader(*data, scale).read(root); });
    return sound ? data : nullptr;
}

const SkeletonData::Skin* SkeletonData::findSkin(std::string_view name) const {
    return findNamed(skins, name);
}

const SkeletonData::Animation* SkeletonData::findAnimation(std::string_view name) const {
    return findNamed(animations, name);
}

} // namespace engine
