#include "engine/render/Mesh.h"

#include <algorithm>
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

std::pair<int, int> EndsOf(Mesh::RimEdge edge) {
    return std::minmax(edge.from, edge.to);
}

std::vector<Mesh::RimEdge> ClockwiseEdges(const Mesh& mesh) {
    const std::vector<int>& triangles = mesh.Triangles();
    const std::vector<Vec3>& points = mesh.Vertices();
    std::vector<Mesh::RimEdge> edges;
    edges.reserve(triangles.size());
    for (std::size_t i = 0; i < triangles.size(); i += 3) {
        int a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        if (Cross(points[b] - points[a], points[c] - points[a]) > 0) std::swap(b, c);
        edges.insert(edges.end(), {{a, b}, {b, c}, {c, a}});
    }
    return edges;
}

}  // namespace

void Mesh::SetVertices(std::vector<Vec3> value) {
    CheckIndices(triangles, value.size());
    if (value.size() != vertices.size()) {
        uvs.clear();
        normals.clear();
        colors.clear();
    }
    vertices = std::move(value);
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
        if (&group != &groups.front()) starts.push_back(static_cast<int>(all.size()));
        all.insert(all.end(), group.begin(), group.end());
    }
    SetTriangles(std::move(all));
    subMeshStarts = std::move(starts);
}

std::vector<std::vector<int>> Mesh::SubMeshes() const {
    std::vector<std::vector<int>> groups;
    auto begin = triangles.begin();
    for (const int start : subMeshStarts) {
        groups.emplace_back(begin, triangles.begin() + start);
        begin = triangles.begin() + start;
    }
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
    SetTriangles({});
    SetVertices({});
}

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vec3(0));
    for (std::size_t i = 0; i < triangles.size(); i += 3) {
        const int a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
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
    std::vector<RimEdge> edges = ClockwiseEdges(*this);
    std::ranges::sort(edges, {}, EndsOf);

    rim.emplace();
    for (std::size_t i = 0; i < edges.size(); ++i) {
        const bool shared = (i > 0 && EndsOf(edges[i - 1]) == EndsOf(edges[i])) ||
                            (i + 1 < edges.size() && EndsOf(edges[i + 1]) == EndsOf(edges[i]));
        if (!shared) rim->push_back(edges[i]);
    }
    return *rim;
}

}  // namespace huevella
