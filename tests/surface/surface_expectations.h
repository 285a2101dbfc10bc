// Expectations shared by the surface tests: exact triangles and exact points.
#pragma once

#include "main_atan_zOgonem_Varen130715.h"

#include <gtest/gtest.h>

// The triangle holds exactly (a, b, c) in this stored order.
inline void ExpectTriangle(const Triangle& t, int a, int b, int c) {
    EXPECT_EQ(t.pa, a);
    EXPECT_EQ(t.pb, b);
    EXPECT_EQ(t.pc, c);
}

// The two points are equal bit for bit.
inline void ExpectSamePoint(const PointR3& p, const PointR3& q) {
    EXPECT_EQ(p.x, q.x);
    EXPECT_EQ(p.y, q.y);
    EXPECT_EQ(p.z, q.z);
}
