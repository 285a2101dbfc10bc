// The incidence index of a triangle list and the indexed forms of the
// triangle-list queries, which give the same results as the scans of the
// shared header while reading only the triangles listed for a vertex.
#pragma once

#include "main_atan_zOgonem_Varen130715.h"

#include <cstddef>
#include <vector>

// BuildTriangleIndex: the incidence index of vt for the vertices
// 0 .. vertexCount - 1, and further up to the largest vertex index that vt
// holds. Negative vertex indices are left out.
TriangleIndex BuildTriangleIndex(const std::vector<Triangle>& vt, std::size_t vertexCount);

// RebuildTriangleIndex: idx becomes BuildTriangleIndex(vt, vertexCount),
// reusing its storage.
void RebuildTriangleIndex(TriangleIndex& idx, const std::vector<Triangle>& vt,
                          std::size_t vertexCount);

// ReplaceTriangleInIndex: updates idx for triangle t of the list changing
// from before to after (t leaves the vertices of before that after lacks and
// joins those of after that before lacks, kept ascending). A vertex of after
// outside the index grows it.
void ReplaceTriangleInIndex(TriangleIndex& idx, int t, Triangle before, Triangle after);

// Indexed forms: the same results as the scans FindTrianglesWithTheEdge and
// FindNeighbours for an index that matches vt (the triangles listed for pa,
// respectively p, are read in ascending order with their current vertex
// order). A vertex outside the
// index holds no triangle: 0 with t1 = t2 = -1, respectively empty.
int FindTrianglesWithTheEdge(const std::vector<Triangle>& vt, const TriangleIndex& idx, int pa,
                             int pb, int& t1, int& t2);
std::vector<int> FindNeighbours(const std::vector<Triangle>& vt, const TriangleIndex& idx, int p);
