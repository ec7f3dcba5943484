/*
 * Checks rectangle overlap at touching edges and with empty rectangles, then applies a composed
 * transform and undoes it on the point.
 */
#include "platform/geometry.hpp"

#include <gtest/gtest.h>

namespace vm {
namespace {

TEST(Geometry, EmptyRectanglesNeverOverlap) {
  const Rect box{0, 0, 10, 10};
  EXPECT_TRUE(box.overlaps(Rect{5, 5, 10, 10}));
  EXPECT_TRUE(box.overlaps(Rect{10, 10, 4, 4}));  // touching edges count
  EXPECT_FALSE(box.overlaps(Rect{11, 0, 4, 4}));
  EXPECT_FALSE(box.overlaps(Rect{}));
  EXPECT_FALSE(Rect{}.overlaps(Rect{}));
}

TEST(Geometry, TransformsComposeAndInvert) {
  // The rightmost factor acts first: (10, 0) scales to (20, 0), turns to (0, 20) and moves to
  // (100, 70).
  const Affine t = Affine::translate(100, 50) * Affine::rotate_degrees(90) * Affine::scale(2, 2);
  const Point p = t.apply(Point{10, 0});
  EXPECT_NEAR(p.x, 100, 1e-3);
  EXPECT_NEAR(p.y, 70, 1e-3);
  const Point back = t.inverse().apply(p);
  EXPECT_NEAR(back.x, 10, 1e-3);
  EXPECT_NEAR(back.y, 0, 1e-3);
  const Rect r = t.apply(Rect{0, 0, 10, 5});
  EXPECT_NEAR(r.w, 10, 1e-3);
  EXPECT_NEAR(r.h, 20, 1e-3);
}

}  // namespace
}  // namespace vm
