#pragma once

#include <span>
#include <vector>

#include "engine/render/draw_list.h"

namespace vantry {

/// Triangles gathered for one DrawList::DrawMesh.
struct Mesh {
    std::vector<MeshVertex> vertices;
    std::vector<int> indices;

    /// Adds a convex polygon.
    void AddFan(std::span<const MeshVertex> corners) {
        const int first = static_cast<int>(vertices.size());
        vertices.insert(vertices.end(), corners.begin(), corners.end());
        for (int i = 2; i < std::ssize(corners); ++i) indices.insert(indices.end(), {first, first + i - 1, first + i});
    }

    /// Adds the band of quads between two rows of equally many vertices.
    void AddBand(std::span<const MeshVertex> from, std::span<const MeshVertex> to) {
        const int a = static_cast<int>(vertices.size());
        const int b = a + static_cast<int>(from.size());
        vertices.insert(vertices.end(), from.begin(), from.end());
        vertices.insert(vertices.end(), to.begin(), to.end());
        for (int i = 1; i < std::ssize(from); ++i) {
            indices.insert(indices.end(), {a + i - 1, a + i, b + i, a + i - 1, b + i, b + i - 1});
        }
    }

    void Draw(DrawList& list, const Sprite& sprite = {}) const { list.DrawMesh(sprite, vertices, indices); }
};

}  // namespace vantry
