#pragma once

namespace vantry {

class DrawList;

/// Fills a begun list with everything that the cameras and overlays show, in the order that Renderer describes.
void PaintScene(DrawList& list);

}  // namespace vantry
