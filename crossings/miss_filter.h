// The miss filter of the crossing test: what the test computes from the
// triangles alone, kept per triangle, and a quick pass over a block of
// triangles that settles those a bond certainly misses.
#pragma once

#include "main_atan_zOgonem_Varen130715.h"

#include <array>
#include <cstddef>
#include <vector>

// What the crossing test computes from the triangles alone, one array per
// quantity so that the test below runs over many triangles at once: the
// rows A, B, C of each triangle, the system's columns B - A and C - A, the
// cofactors of the segment's column (which read only those two columns, as
// SolveComponent forms them for t), and the products of the determinant's
// negative terms that hold no segment component (Determinant multiplies left
// to right, and these come first).
struct TriangleSystems {
    std::vector<std::array<std::array<double, 3>, 3>> rows;
    std::vector<double> ax, ay, az;
    std::vector<double> ab0, ab1, ab2;
    std::vector<double> ac0, ac1, ac2;
    std::vector<double> cof0, cof1, cof2;
    std::vector<double> ac0ab1, ac1ab2, ab0ac2;
};

// The triangles are tested a block at a time; a block's answers go to an
// array of the caller's own, which no input array can overlap.
constexpr std::size_t kMissBlock = 64;

// The systems of the triangles of vt over the vertices vp, in list order.
TriangleSystems SystemsOf(const std::vector<PointR3>& vp, const std::vector<Triangle>& vt);

// The rows A, B, C of triangle i.
void TriangleRows(const TriangleSystems& s, std::size_t i, double rows[3][3]);

// Marks the triangles first .. first + count - 1 that a bond from la with
// seg = la - lb certainly misses (missed[k] = 1 for triangle first + k).
void MarkMissedTriangles(const TriangleSystems& s, std::size_t first, std::size_t count,
                         const double la[3], const double seg[3], double (&missed)[kMissBlock]);
