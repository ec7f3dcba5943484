#pragma once
// Draws clip trees on the page's canvas through the browser's Canvas 2D API
// (the web build's counterpart of the SDL renderer, same picture rules):
//
//  * The stage is stretched over the whole canvas in both directions.
//  * Each clip's display list is drawn bottom to top with its transform
//    after its parent's; hidden clips and all under them are skipped; alpha
//    multiplies down the tree and applies to each shape.
//  * Shapes are canvas paths in the clip's own units under the clip's
//    transform: rects, rounded rects, ellipses, polygons (non-zero fill),
//    outlines (mitred, centred on the edge) and lines (round ends).
//  * Text uses the page's web font (the same DejaVu faces as the desktop),
//    left, centre or right in its box, centred vertically; '\n' starts a line.
//  * Images come from the pack's folder, decoded by the browser the first
//    time they are asked for; until then (or when they fail) they draw nothing.
//  * Glows are worked out on the CPU with the desktop's filter (glow.hpp) from
//    the clip's coverage, read back from an offscreen canvas.

#include <string>
#include <vector>

#include "platform/art.hpp"
#include "platform/clip.hpp"

namespace vm::web {

class CanvasRenderer {
 public:
  explicit CanvasRenderer(const art::Pack& pack);

  // Clears the canvas to opaque black and draws each layer, first at the bottom.
  void draw(const std::vector<const Clip*>& layers);

 private:
  void emit_clip(const Clip& clip, const Affine& parent, float parent_alpha);
  void emit_children(const Clip& clip, const Affine& t, float alpha);
  void emit_glowing(const Clip& clip, const Affine& t, float alpha);
  void emit_shape(const Clip& owner, const art::Shape& s, const Affine& t, float alpha);

  const art::Pack& pack_;
  float px_x_ = 1, px_y_ = 1;
  std::vector<std::uint8_t> coverage_;
};

}  // namespace vm::web
