/*
 * Builds art packs in memory through chained calls. A SymbolBuilder gathers one symbol's frames,
 * labels, stops, shapes and children, and its destructor stores the result in the pack under the
 * symbol's name. Used as a temporary, it has stored the symbol by the end of the statement; a
 * named builder does so only when its scope ends. The pack is held by reference and must outlive
 * the builder.
 */
#pragma once
// Small art packs built in code for runtime tests.

#include <string>
#include <utility>
#include <vector>

#include "platform/art.hpp"

namespace vm::test {

inline art::Shape box(float x, float y, float w, float h, int first = 1, int last = 1000) {
  art::Shape s;
  s.kind = art::ShapeKind::Rect;
  s.x = x;
  s.y = y;
  s.w = w;
  s.h = h;
  s.fill = art::Color{200, 40, 40, 255};
  s.first_frame = first;
  s.last_frame = last;
  return s;
}

class SymbolBuilder {
 public:
  SymbolBuilder(art::Pack& pack, std::string name, int frames = 1) : pack_(pack) {
    sym_.name = std::move(name);
    sym_.frames = frames;
  }
  SymbolBuilder& label(int frame, std::string l) {
    sym_.labels[frame] = std::move(l);
    return *this;
  }
  SymbolBuilder& stop_at(int frame) {
    sym_.stops.push_back(frame);
    return *this;
  }
  SymbolBuilder& shape(art::Shape s) {
    // Cuts the box default of 1000 down to the symbol's length, so a shape in a one-frame symbol
    // ends on frame 1.
    s.last_frame = std::min(s.last_frame, sym_.frames);
    // The size before the push is the index the new shape is about to get.
    sym_.items.push_back({art::Item::Kind::Shape, sym_.shapes.size()});
    sym_.shapes.push_back(std::move(s));
    return *this;
  }
  SymbolBuilder& text(std::string field, std::string value, float x, float y, float w, float h) {
    art::Shape s;
    s.kind = art::ShapeKind::Text;
    s.name = std::move(field);
    s.text = std::move(value);
    s.x = x;
    s.y = y;
    s.w = w;
    s.h = h;
    s.last_frame = sym_.frames;
    return shape(std::move(s));
  }
  // A child on frames first..last (0: to the end), at (x, y).
  SymbolBuilder& child(std::string symbol, std::string name, float x = 0, float y = 0, int first = 1,
                       int last = 0) {
    art::Placement p;
    p.symbol = std::move(symbol);
    p.name = std::move(name);
    p.first_frame = first;
    p.last_frame = last == 0 ? sym_.frames : last;
    art::Keyframe k;
    k.frame = first;
    k.x = x;
    k.y = y;
    p.keys.push_back(k);
    sym_.items.push_back({art::Item::Kind::Child, sym_.children.size()});
    sym_.children.push_back(std::move(p));
    return *this;
  }
  // Adds a keyframe to the last child placed.
  SymbolBuilder& key(int frame, float x, float y, bool tween = false) {
    art::Keyframe k;
    k.frame = frame;
    k.x = x;
    k.y = y;
    // The flag goes on the key before the new one, so a child must already have been placed.
    sym_.children.back().keys.back().tween = tween;
    sym_.children.back().keys.push_back(k);
    return *this;
  }
  ~SymbolBuilder() { pack_.symbols[sym_.name] = std::move(sym_); }

 private:
  art::Pack& pack_;
  art::Symbol sym_;
};

}  // namespace vm::test
