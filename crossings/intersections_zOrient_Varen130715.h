// Crossings of the tails through the surface: the segment-triangle test and
// its direction, the crossings of a tail, surface distances and pruning, the
// classification string and the writers of crossing and neighbour lists.
#pragma once

#include "main_atan_zOgonem_Varen130715.h"

#include <ostream>
#include <string>
#include <vector>

// ---- segment-triangle test ----

int intersection(const double trian[3][3], const double la[3], const double lb[3], double P[3]);
int DirectionOfIntersection(const double trian[3][3], const double la[3], const double lb[3]);

// ---- crossings of a tail ----

int IntersectLoop_forBari(const std::vector<PointR3>& vp, const std::vector<Triangle>& vt,
                          const std::vector<ChainAtom>& tail, std::vector<Intersection>& vi);
int OrderIntersections(std::vector<Intersection>& vib, bool x_increasing);

// ---- surface distance and pruning ----

bool FindTheDistanseInTriangulationBellman(const std::vector<Triangle>& vt,
                                           const std::vector<PointR3>& vp, int pa, int pb,
                                           std::vector<double>& distance,
                                           std::vector<int>& parent);
double FindTheDistanseInTriangulationWeights(const std::vector<Triangle>& vt,
                                             const std::vector<PointR3>& vp, int t1, int t2,
                                             PointR3 PA, PointR3 PB);
int DeleteTheClosestPair(const std::vector<PointR3>& vp, const std::vector<Triangle>& vt,
                         std::vector<Intersection>& vi, int uMIN_AMINO_DIST);
int DeleteCloseIntersections(const std::vector<PointR3>& vp, const std::vector<Triangle>& vt,
                             std::vector<Intersection>& vi, int beginBr, int endBr, int beginPr,
                             int endPr, int uMIN_AMINO_DIST, int uMIN_AMINO_DIST_FROM_BRIDGE,
                             int uMIN_AMINO_DIST_FROM_TAIL);

// ---- classification ----

std::string GiveClassification(const std::vector<Intersection>& vi1,
                               const std::vector<Intersection>& vi2, int orient);

// ---- writers ----

int WriteIntersections(const std::vector<Intersection>& vi, int orient, int reducedAlso, int outf,
                       std::ostream& file, std::string sp);
int WriteIntersectionsSTDOUT(const std::vector<Intersection>& vi, int orient, int reducedAlso,
                             std::string sp);
int FindNeighAcids(const std::vector<ChainAtom>& allchain, std::vector<Intersection>& vi);
int WriteNeighbours(const std::vector<Intersection>& vi);
