/*
 * Lets a skeleton's slot show a canvas by covering the slot's atlas region with the canvas
 * texture. Before each stroke, and on each update, `follow` works out the attachment's vertices in
 * the world and lays the canvas over them. For a mesh, `unbend` then uses those same vertices to
 * find which point of the flat canvas is seen under the touch, so it must come after `follow`.
 * Canvases made with a name are also held in a cache shared by the whole class until they are
 * removed from it.
 */
#include "Scribble/ScribbleSpineNode.h"

#include "animation/SkeletonNode.h"
#include "core/Singleton.h"
#include "scene/RenderTexture.h"

#include <limits>

namespace velmira {
namespace {

using Kind = Attachment::Kind;

constexpr auto kPageName = "ScribbleSpineAtlasPage";

RefMap<ScribbleSpineNode>& cache() {
    return immortal<RefMap<ScribbleSpineNode>>();
}

/// The transform that takes (0, 0), (1, 0) and (0, 1) to the three points.
Affine spanning(Vec2 origin, Vec2 right, Vec2 up) {
    // The edges from the origin become the columns, and the origin the translation. Origin (2, 3),
    // right (6, 3) and up (2, 5) give {4, 0, 0, 2, 2, 3}, which takes (0.5, 0.5) to (4, 4).
    return {right.x - origin.x, right.y - origin.y, up.x - origin.x, up.y - origin.y, origin.x, origin.y};
}

/// The uv of a mesh at a point, by the triangle that holds the point or else the one that it is least
/// outside.
Vec2 uvAt(Vec2 point, const AttachmentShape& mesh, std::span<const Vec2> vertices) {
    // Starting from the lowest float lets a point outside the whole mesh still get a triangle,
    // since its depths are all negative.
    float deepest = std::numeric_limits<float>::lowest();
    Vec2 uv;
    for (auto corner = mesh.triangles.begin(); corner != mesh.triangles.end(); corner += 3) {
        const auto triangle = [&](std::span<const Vec2> points) {
            return spanning(points[corner[0]], points[corner[1]], points[corner[2]]);
        };
        const Vec2 inner = triangle(vertices).inverse() * point;
        // The three numbers are the weights of the triangle's corners, and the smallest is
        // negative outside it. An inner point of (0.2, 0.3) has depth 0.2, while (0.7, 0.6) has
        // depth -0.3.
        if (const float depth = std::min({inner.x, inner.y, 1 - inner.x - inner.y}); depth > deepest) {
            deepest = depth;
            // The same weights, applied to the triangle's corners in the texture, carry the point
            // over to its uv.
            uv = triangle(mesh.uvs) * inner;
        }
    }
    return uv;
}

} // namespace

ScribbleSpineNode* ScribbleSpineNode::create(Size size) {
    return createAndInit<ScribbleSpineNode>(size);
}

bool ScribbleSpineNode::init(Size size) {
    if (!ScribbleTouchNode::init(size))
        return false;
    setSwallowsTouches(false);
    // Updating keeps the canvas over a moving slot between strokes as well.
    scheduleUpdate();
    return true;
}

ScribbleSpineNode* ScribbleSpineNode::create(Size size, std::string_view name) {
    // The size counts only for a new canvas; one found under the name keeps its own. A canvas that
    // could not be made is not cached, so a later call tries again.
    ScribbleSpineNode* canvas = getScribbleNodeIncache(name);
    if (!canvas && (canvas = create(size)))
        cache().emplace(name, canvas);
    return canvas;
}

ScribbleSpineNode* ScribbleSpineNode::getScribbleNodeIncache(std::string_view name) {
    const auto found = cache().find(name);
    return found == cache().end() ? nullptr : found->second.get();
}

void ScribbleSpineNode::removeScribbleNodeInCache(std::string_view name) {
    cache().erase(std::string(name));
}

void ScribbleSpineNode::clearScribbleNodeInCache(std::string_view) {
    cache().clear();
}

SkeletonNode* ScribbleSpineNode::getSkeletonAnimation() const {
    return skeleton_;
}

void ScribbleSpineNode::setSkeletonAnimation(SkeletonNode* skeleton) {
    skeleton_ = skeleton;
}

void ScribbleSpineNode::displaySkin() {
    AtlasRegion* region = skeleton_ && slot_ ? slot_->region() : nullptr;
    if (!region)
        return;
    displayScribbleAtlasPage(createScribbleAtlasPage(), region);
    // A render texture holds its bottom row first.
    region->flipVertically();
}

RefPtr<AtlasPage> ScribbleSpineNode::createScribbleAtlasPage() const {
    // The page takes the canvas's own texture, not a copy, so later strokes show in the slot
    // without another call.
    return makeRef<AtlasPage>(kPageName, getCanvas()->texture());
}

void ScribbleSpineNode::displayScribbleAtlasPage(AtlasPage* page, AtlasRegion* region) {
    region->cover(page);
}

void ScribbleSpineNode::paint(Vec2 point) {
    // `follow` comes first because it refreshes the vertices that `unbend` reads. With nothing to
    // follow, the point is painted as it is.
    ScribbleTouchNode::paint(follow() ? unbend(point) : point);
}

void ScribbleSpineNode::paint(Vec2 from, Vec2 to) {
    // Only the two ends are unbent, so the stroke between them is straight on the flat canvas,
    // even where the mesh bends.
    if (follow())
        ScribbleTouchNode::paint(unbend(from), unbend(to));
    else
        ScribbleTouchNode::paint(from, to);
}

void ScribbleSpineNode::paint(const std::vector<Vec2>& points) {
    for (const Vec2 point : points)
        paint(point);
}

void ScribbleSpineNode::update(float) {
    follow();
}

bool ScribbleSpineNode::follow() {
    if (!skeleton_ || !slot_ || !slot_->region())
        return false;
    // The slot gives its vertices in the skeleton's space; the loop below takes them on into the
    // world.
    slot_->computeVertices(vertices_);
    const Affine skeletonToWorld = skeleton_->toWorldTransform();
    for (Vec2& vertex : vertices_)
        vertex = skeletonToWorld * vertex;

    const Affine worldToParent = parent() ? parent()->toWorldTransform().inverse() : Affine{};
    // A region is a parallelogram, so one transform fits the canvas to it exactly, with any
    // rotation or skew. A bent mesh has no such transform: the canvas is only centred on its box
    // at the bone's scale, and `unbend` makes up the difference.
    if (slot_->attachment()->kind() == Kind::Region) {
        const Size size = getCanvasSize();
        // Canvas coordinates have their origin in the middle. On a 200 by 100 canvas, (-100, -50)
        // goes to (0, 0) and (100, 50) to (1, 1), ready for `toCorners`.
        const Affine toUnitSquare{1 / size.width, 0, 0, 1 / size.height, 0.5f, 0.5f};
        const Affine toCorners =
            spanning(vertices_[AttachmentShape::BottomLeft], vertices_[AttachmentShape::BottomRight],
                     vertices_[AttachmentShape::TopLeft]);
        setTransform(worldToParent * toCorners * toUnitSquare);
    } else {
        const Vec2 boneScale = slot_->bone().pose.scale;
        setPosition(worldToParent * boxAround(vertices_).centre());
        setScale(boneScale.x, boneScale.y);
        setRotation(0);
    }
    return true;
}

Vec2 ScribbleSpineNode::unbend(Vec2 point) const {
    // The canvas already lies exactly over a region, so the point needs no change.
    const AttachmentShape& shape = slot_->attachment()->shape();
    if (shape.kind == Kind::Region)
        return point;
    const Vec2 uv = uvAt(point, shape, vertices_);
    // The uv runs down from the upper left, the canvas up from its middle. On a 200 by 100 canvas,
    // uv (0.25, 0.25) becomes (-0.25, 0.25) and then (-50, 25), which goes to the world because
    // strokes are given there.
    return toWorld(getCanvasSize().pointAt({uv.x - 0.5f, 0.5f - uv.y}));
}

} // namespace velmira
