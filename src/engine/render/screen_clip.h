#pragma once

#include <span>
#include <vector>

#include "engine/render/draw_list.h"

namespace vantry {

/// Cuts a draw call's triangles to the window, so that the graphics driver gets none that reach past it.
///
/// A software driver sends every draw call that holds one such triangle down a slow path, at a cost that grows with the
/// whole call's size: for a frame of a few thousand triangles, with a few wall tiles over the edge, that was more than
/// the rest of the frame's drawing. Triangles inside are kept as they are and those outside dropped; one that crosses
/// the edge becomes the polygon of its part inside, its corners' colours and texture places blended as the driver
/// would blend them.
class ScreenClip {
public:
    /// Cuts the triangles of `indices` (three a triangle, counted from the first of `vertices`) to `area`. Returns
    /// false, leaving nothing, if all of them lie inside already.
    bool Cut(std::span<const DrawList::Vertex> vertices, std::span<const int> indices, const Rect& area);

    /// After a Cut that returned true: what to draw in place of the call.
    const std::vector<DrawList::Vertex>& Vertices() const { return vertices_; }
    const std::vector<int>& Indices() const { return indices_; }

private:
    void CutTriangle(std::span<const DrawList::Vertex> vertices, const int* corners, const Rect& area);

    std::vector<unsigned> outcodes_;
    std::vector<DrawList::Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace vantry
