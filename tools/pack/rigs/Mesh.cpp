/*
 * Lays a grid of vertices over a frame and writes it as JSON. Vertices are numbered row by row,
 * and the uvs, the triangles and the vertices or weights all rely on that order. Without bones the
 * vertices are written in the space of the slot's bone; with bones each vertex is written once for
 * every bone that moves it, in that bone's space.
 */
#include "rigs/Mesh.h"

#include "base/JsonWriter.h"

#include <numeric>

namespace pack {
namespace {

// A bone with a smaller share of a vertex than this is left out, and the others make up for it.
constexpr double kLeastWeight = 0.01;

/// Each bone of a chain reaches to the next one's pivot, and the last as far again as the one before it.
Point middleOf(const Rig& rig, const std::vector<size_t>& chain, size_t link) {
    const Point pivot = rig.bones[chain[link]].pivot;
    // Pivots at 0, 10 and 30 give middles at 5, 20 and 40. A chain of one bone uses its own pivot,
    // since it is then its own neighbour.
    const bool isLast = link + 1 == chain.size();
    const Point other = rig.bones[chain[isLast ? link - std::min<size_t>(link, 1) : link + 1]].pivot;
    const double share = isLast ? -0.5 : 0.5;
    return {std::lerp(pivot.x, other.x, share), std::lerp(pivot.y, other.y, share)};
}

void normalise(std::vector<double>& weights) {
    const double total = std::accumulate(weights.begin(), weights.end(), 0.0);
    for (double& weight : weights)
        weight /= total;
}

void writeWeights(JsonWriter& out, const Rig& rig, const std::vector<size_t>& chain, Point vertex) {
    // Falling off with the fourth power keeps each bone's middle firm and blends only round the joints.
    std::vector<double> weights;
    for (size_t link = 0; link < chain.size(); ++link) {
        const Point middle = middleOf(rig, chain, link);
        // Adding 1 keeps the weight finite on the middle itself. Distances of 0 and 9 give 1 and
        // 0.0001, so the second bone is dropped below.
        weights.push_back(std::pow(1 + std::hypot(vertex.x - middle.x, vertex.y - middle.y), -4));
    }
    normalise(weights);
    std::ranges::replace_if(
        weights, [](double weight) { return weight < kLeastWeight; }, 0.0);
    // The dropped weights leave a gap, so the rest are scaled to add up to 1 again.
    normalise(weights);

    for (size_t link = 0; link < chain.size(); ++link) {
        const Point local = rig.inBone(chain[link], vertex);
        if (weights[link] > 0)
            out.value(std::vector{static_cast<double>(chain[link]), local.x, local.y, weights[link]});
    }
}

std::vector<double> trianglesOf(const Rig::Mesh& mesh) {
    std::vector<double> indices;
    for (int row = 0; row < mesh.rows; ++row) {
        for (int column = 0; column < mesh.columns; ++column) {
            const double upper = row * (mesh.columns + 1) + column;
            // With 2 columns a row has 3 vertices, so the first cell of row 1 has upper 3 and
            // lower 6, and its triangles are 3 6 4 and 4 6 7.
            const double lower = upper + mesh.columns + 1;
            indices.insert(indices.end(), {upper, lower, upper + 1, upper + 1, lower, lower + 1});
        }
    }
    return indices;
}

} // namespace

void writeMesh(JsonWriter& out, const Rig& rig, const Rig::Slot& slot, const Frame& frame) {
    // The slot must have a mesh; callers check that first.
    const Rig::Mesh& mesh = *slot.mesh;
    std::vector<double> uvs;
    std::vector<double> vertices;
    std::vector<Point> onSheet;
    // A grid has one more line of vertices than it has cells each way: 2 columns and 1 row make 6
    // vertices.
    for (int row = 0; row <= mesh.rows; ++row) {
        for (int column = 0; column <= mesh.columns; ++column) {
            const double u = static_cast<double>(column) / mesh.columns;
            const double v = static_cast<double>(row) / mesh.rows;
            // The place on the sheet is kept as well, because weights need the vertex in the space
            // of several bones.
            const Point local = rig.inBone(slot.bone, onSheet.emplace_back(frame.at(u, v)));
            uvs.insert(uvs.end(), {u, v});
            vertices.insert(vertices.end(), {local.x, local.y});
        }
    }

    out.key("type").value(mesh.bones.empty() ? "mesh" : "skinnedmesh");
    out.key("uvs").value(uvs);
    out.key("triangles").value(trianglesOf(mesh));
    if (mesh.bones.empty())
        return out.key("vertices").value(vertices);
    out.key("weights").list([&] {
        for (const Point vertex : onSheet)
            out.list([&] { writeWeights(out, rig, mesh.bones, vertex); });
    });
}

} // namespace pack
