// Triangle-list queries that the crossing and picture code use too: the
// scans FindTrianglesWithTheEdge and FindNeighbours over the whole list, the
// incidence index of a list, and the indexed forms of the queries, which give
// the same results as the scans while reading only the triangles listed for a
// vertex. Code that asks many queries of one list builds the index once and
// uses the indexed forms.
#pragma once

#include "main_atan_zOgonem_Varen130715.h"

#include <cstddef>
#include <vector>

// TriangleIndex: incidence index of a triangle list. incident[v] holds, in
// ascending order and each once, the indices of the triangles that have v as
// pa, pb or pc. It records which triangles hold a vertex, not where, so
// rewriting the vertex order of a triangle (a swap, an orientation) keeps it
// valid; any other change of the list must be mirrored by
// ReplaceTriangleInIndex or followed by RebuildTriangleIndex. Vertex indices
// outside 0 .. incident.size() - 1 are not indexed.
struct TriangleIndex {
    std::vector<std::vector<int>> incident;
};

// FindTrianglesWithTheEdge: number of triangles holding the undirected edge
// {pa, pb}, scanned in index order; t1, t2 the first two of them (-1 where
// there is none).
int FindTrianglesWithTheEdge(const std::vector<Triangle>& vt, int pa, int pb, int& t1, int& t2);

// FindNeighbours: the distinct vertices sharing a triangle with p, in
// first-seen order over the triangles in index order; for p == pa adds pb, pc;
// p == pb adds pa, pc; p == pc adds pb, pa. Empty when p is in no triangle.
std::vector<int> FindNeighbours(const std::vector<Triangle>& vt, int p);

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
