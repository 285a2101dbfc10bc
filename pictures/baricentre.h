// Planar layout of the surface: the boundary pinned to a regular polygon,
// every interior vertex at the mean of its neighbours, then drawn in towards
// the centre.
#pragma once

#include "main_atan_zOgonem_Varen130715.h"

#include <vector>

// PrepareBaricentre: the planar position of every surface vertex.
//
// Inputs:
//   vt  the surface triangles
//   N   number of boundary vertices (0 to N-1, in boundary order)
//   m   number of surface vertices
// Returns:
//   m points, index-aligned with the vertex list, coordinates below EPS in
//   absolute value set to 0; empty when a linear system has no usable pivot
//   ("Problem z Gaussem.\n"), a solution cannot be read, or m <= N.
std::vector<PointR2> PrepareBaricentre(const std::vector<Triangle>& vt, int N, int m);

// EvenBarricentre: pulls every point towards the centroid along a tanh
// profile. Returns 0, or -1 (nothing changed) when vp2 has fewer than N points.
int EvenBarricentre(std::vector<PointR2>& vp2, int N);
