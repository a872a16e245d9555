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

// For each vertex, where the edges lead that leave it with the mesh on their right only. An edge
// that two triangles share is run in both directions, which cancel.
std::vector<std::vector<int>> RimEdgesFrom(const Mesh& mesh) {
    const std::vector<int>& triangles = mesh.Triangles();
    const std::vector<Vec3>& points = mesh.Vertices();
    std::vector<std::vector<int>> leaving(points.size());
    const auto add = [&leaving](int from, int to) {
        const auto back = std::ranges::find(leaving[to], from);
        if (back == leaving[to].end()) return leaving[from].push_back(to);
        leaving[to].erase(back);
    };
    for (std::size_t i = 0; i < triangles.size(); i += 3) {
        int a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        if (Cross(points[b] - points[a], points[c] - points[a]) > 0) std::swap(b, c);
        add(a, b);
        add(b, c);
        add(c, a);
    }
    return leaving;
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
    rims.reset();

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
    rims.reset();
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

const std::vector<std::vector<int>>& Mesh::Rims() const {
    if (rims) return *rims;
    rims.emplace();
    // As many edges reach a vertex as leave it, so a walk can only end where it began.
    std::vector<std::vector<int>> leaving = RimEdgesFrom(*this);
    for (int start = 0; start < std::ssize(leaving); ++start) {
        if (leaving[start].empty()) continue;
        std::vector<int>& rim = rims->emplace_back();
        for (int vertex = start; !leaving[vertex].empty();) {
            rim.push_back(vertex);
            vertex = leaving[vertex].back();
            leaving[rim.back()].pop_back();
        }
    }
    return *rims;
}

}  // namespace huevella
