/*
 * Stores triangle data and what derives from it: the XY box and flatness, worked out whenever
 * vertices are set, and the rim, built on the first request and dropped when vertices or triangles
 * change. Setters check a list against the others before they store it, so stored indices always
 * lie within the vertices. Sub-meshes are only start positions in one shared index list. For the
 * rim, each edge becomes a sortable number, which brings shared edges together.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include <fmt/format.h>

namespace huevella {
namespace {

void CheckWholeTriangles(const std::vector<int>& indices) {
    if (indices.size() % 3 != 0) throw std::invalid_argument("A triangle needs three indices");
}

void CheckIndices(const std::vector<int>& triangles, std::size_t vertexCount) {
    for (const int index : triangles) {
        if (index < 0 || std::size_t(index) >= vertexCount) {
            throw std::out_of_range(
                fmt::format("A triangle uses vertex {} of a mesh with {}", index, vertexCount));
        }
    }
}

template <class T>
std::vector<T> OnePerVertex(std::vector<T> values, std::size_t vertexCount) {
    if (values.empty() || values.size() == vertexCount) return values;
    throw std::invalid_argument(
        fmt::format("{} values do not fit a mesh of {} vertices", values.size(), vertexCount));
}

// An edge as one number that sorts by its lower end, then its upper end, with its direction in
// the lowest bit. Indices are never negative, so both ends fit in 31 bits.
std::uint64_t KeyOf(int from, int to) {
    // KeyOf(7, 3) gives 3 in the upper half and 7 * 2 + 1 = 15 in the lower; EdgeOf turns that
    // back into 7 to 3.
    const auto [low, high] = std::minmax(from, to);
    return std::uint64_t(low) << 32 | std::uint64_t(high) << 1 | std::uint64_t(from > to);
}

Mesh::RimEdge EdgeOf(std::uint64_t key) {
    const int low = int(key >> 32);
    const int high = int(key >> 1 & 0x7fff'ffff);
    return key & 1 ? Mesh::RimEdge{high, low} : Mesh::RimEdge{low, high};
}

std::vector<std::uint64_t> ClockwiseEdges(const Mesh& mesh) {
    const std::vector<int>& triangles = mesh.Triangles();
    const std::vector<Vec3>& points = mesh.Vertices();
    std::vector<std::uint64_t> edges;
    edges.reserve(triangles.size());
    for (std::size_t i = 0; i < triangles.size(); i += 3) {
        int a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        // A positive cross product means counterclockwise, so two corners swap. Each edge then has
        // its triangle on the right, as RimEdge promises.
        if (Cross(points[b] - points[a], points[c] - points[a]) > 0) std::swap(b, c);
        edges.insert(edges.end(), {KeyOf(a, b), KeyOf(b, c), KeyOf(c, a)});
    }
    return edges;
}

}  // namespace

void Mesh::SetVertices(std::vector<Vec3> value) {
    // Checked before anything changes: fewer vertices than the triangles use throws and leaves the
    // mesh as it was.
    CheckIndices(triangles, value.size());
    if (value.size() != vertices.size()) {
        uvs.clear();
        normals.clear();
        colors.clear();
    }
    vertices = std::move(value);
    // An edge's direction depends on where the points lie, so moved vertices outdate the rim too.
    rim.reset();

    bounds = vertices.empty() ? Rect{} : Rect::At(vertices.front());
    flat = true;
    for (const Vec3& vertex : vertices) {
        bounds.Include(Vec2(vertex));
        flat = flat && vertex.z == vertices.front().z;
    }
}

void Mesh::SetTriangles(std::vector<int> value) {
    CheckWholeTriangles(value);
    CheckIndices(value, vertices.size());
    triangles = std::move(value);
    subMeshStarts.clear();
    rim.reset();
}

void Mesh::SetSubMeshes(const std::vector<std::vector<int>>& groups) {
    std::vector<int> all, starts;
    for (const std::vector<int>& group : groups) {
        CheckWholeTriangles(group);
        // Groups of 6, 3 and 3 indices give the starts 6 and 9; the first group's 0 is implied.
        if (&group != &groups.front()) starts.push_back(static_cast<int>(all.size()));
        all.insert(all.end(), group.begin(), group.end());
    }
    SetTriangles(std::move(all));
    // Only now, because SetTriangles clears the starts.
    subMeshStarts = std::move(starts);
}

std::vector<std::vector<int>> Mesh::SubMeshes() const {
    std::vector<std::vector<int>> groups;
    auto begin = triangles.begin();
    for (const int start : subMeshStarts) {
        groups.emplace_back(begin, triangles.begin() + start);
        begin = triangles.begin() + start;
    }
    // What follows the last start is a group as well, so an empty mesh gives one empty group.
    groups.emplace_back(begin, triangles.end());
    return groups;
}

void Mesh::SetUvs(std::vector<Vec2> value) {
    uvs = OnePerVertex(std::move(value), vertices.size());
}

void Mesh::SetNormals(std::vector<Vec3> value) {
    normals = OnePerVertex(std::move(value), vertices.size());
}

void Mesh::SetColors(std::vector<Color> value) {
    colors = OnePerVertex(std::move(value), vertices.size());
}

void Mesh::Clear() {
    // In this order, since removing vertices that triangles still use would throw.
    SetTriangles({});
    SetVertices({});
}

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vec3(0));
    for (std::size_t i = 0; i < triangles.size(); i += 3) {
        const int a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        // Left unnormalised: its length is twice the triangle's area, so larger triangles count
        // for more.
        const Vec3 facing = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        for (const int corner : {a, b, c}) normals[corner] += facing;
    }
    for (Vec3& normal : normals) {
        const float length = glm::length(normal);
        if (length > 0) normal /= length;
    }
}

const std::vector<Mesh::RimEdge>& Mesh::Rim() const {
    if (rim) return *rim;
    std::vector<std::uint64_t> edges = ClockwiseEdges(*this);
    std::ranges::sort(edges);

    // Each edge that two triangles share sits next to its twin, whichever way either runs.
    const auto sameEnds = [&](std::size_t i, std::size_t j) {
        return edges[i] >> 1 == edges[j] >> 1;
    };
    rim.emplace();
    for (std::size_t i = 0; i < edges.size(); ++i) {
        // Looks at both neighbours, so an edge of three or more triangles drops out entirely too.
        const bool shared =
            (i > 0 && sameEnds(i - 1, i)) || (i + 1 < edges.size() && sameEnds(i + 1, i));
        if (!shared) rim->push_back(EdgeOf(edges[i]));
    }
    return *rim;
}

}  // namespace huevella
