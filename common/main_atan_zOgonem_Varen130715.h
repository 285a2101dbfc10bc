// Shared types, constants and numeric helpers: tolerance comparisons, distances,
// centroids and 3x3 vector algebra used by every part of loopsurf.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// A point or vector in space, in the length unit of the input coordinates.
struct PointR3 {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

// A point of the planar layout of the surface.
struct PointR2 {
    double x = 0.0;
    double y = 0.0;
};

// One surface triangle: indices into the vertex vector. The stored order is
// the triangle's orientation (right-hand normal of pa -> pb -> pc).
struct Triangle {
    int pa = 0;
    int pb = 0;
    int pc = 0;
};

// One residue of the chain: residue number, residue name (empty for
// trajectory frames) and alpha-carbon position.
struct ChainAtom {
    int id = 0;
    std::string ac;
    PointR3 A;
};

// One crossing of a tail bond through the surface. Every field has a defined
// value from construction on: records are copied before pruning sets
// dist and reduced.
struct Intersection {
    int T = 0;                       // index of the pierced triangle
    int B = 0;                       // residue number of the bond's first atom
    std::string ac1;                 // residue name of the bond's first atom
    std::string ac2;                 // residue name of the bond's second atom
    std::vector<std::string> acids;  // neighbouring residues, number then name
    int dir = 0;                     // +1 along the triangle normal, -1 against, 0 degenerate
    double dist = -1.0;              // surface distance to the next kept crossing
    PointR3 P;                       // crossing point on the bond
    int reduced = 0;                 // 0 kept, 1 near an end, 2/3 members of a dropped pair
};

// A crossing of the surface with itself: edge E (0 pa-pb, 1 pb-pc, 2 pc-pa)
// of triangle T, at relative position p along the edge.
struct SelfIntersection {
    int T = 0;
    int E = 0;
    double p = 0.0;
};

// Tolerance of every comparison of doubles.
constexpr double EPS = 1e-05;

// Area-decrease thresholds of the minimisation: single structures, coarse
// trajectories, detailed trajectories.
constexpr double CHANGE1 = 0.01;
constexpr double CHANGE2 = 0.01;
constexpr double CHANGE1_TRAJ = 1.0;
constexpr double CHANGE2_TRAJ = 1.0;
constexpr double CHANGE1_TRAJ_DET = 0.1;
constexpr double CHANGE2_TRAJ_DET = 0.1;

// Accepted length of the bridge between the two bridge residues.
constexpr double MIN_CYST = 3.3;
constexpr double MAX_CYST = 10.0;

// Accepted distances of consecutive alpha carbons.
constexpr double MIN_AC_DIST = 2.0;
constexpr double MAX_AC_DIST = 4.2;
constexpr double ABS_MIN_AC_DIST = 0.1;

// Default pruning distances, in residues.
constexpr int MIN_AMINO_DIST = 10;
constexpr int MIN_AMINO_DIST_FROM_BRIDGE = 3;
constexpr int MIN_AMINO_DIST_FROM_TAIL = 3;

// Surface distance below which a close pair of crossings may be dropped.
constexpr double MIN_TR_DIST = 40.0;

// Radius of the residue neighbourhood of a crossing.
constexpr double NEIGHBOURHOOD = 10.0;

// Bounds that the -cl edge lengths must respect.
constexpr double Min_MAX_LENGHT_EDGE = 3.0;
constexpr double Max_MIN_LENGHT_EDGE = 3.0;

// CompareEq: |d1 - d2| < EPS. False when either operand is NaN.
bool CompareEq(double d1, double d2);

// CompareGt: d1 >= d2 + EPS (greater by at least the tolerance).
bool CompareGt(double d1, double d2);

// CompareGeq: d1 > d2 - EPS (not smaller by the tolerance or more).
bool CompareGeq(double d1, double d2);

// PointsR3Eq: CompareEq on x, then y, then z; stops at the first failure.
bool PointsR3Eq(PointR3 A, PointR3 B);

// Dist: Euclidean distance; exactly 0 when the squared distance q, summed
// x, y, z in this order, is below EPS. NaN coordinates give NaN.
double Dist(PointR3 A, PointR3 B);

// DistR2: the same in the plane.
double DistR2(PointR2 A, PointR2 B);

// CentreOfPoints_inChain: mean of the alpha-carbon positions, coordinates
// summed in chain order; the origin for an empty chain.
PointR3 CentreOfPoints_inChain(const std::vector<ChainAtom>& chain);

// CentreOfPointsR2: mean of the points in list order; the origin when empty.
PointR2 CentreOfPointsR2(const std::vector<PointR2>& vp2);

// ScalarProduct: (v1[0]*v2[0] + v1[1]*v2[1]) + v1[2]*v2[2].
double ScalarProduct(const double vec1[3], const double vec2[3]);

// VectorProduct: v = vec1 x vec2. v must not alias the inputs.
void VectorProduct(const double vec1[3], const double vec2[3], double v[3]);

// Determinant of the matrix with rows vec1, vec2, vec3 by the rule of Sarrus.
// The grouping is fixed (callers test the result for exact zero):
// (v1[0]v2[1]v3[2] + v2[0]v3[1]v1[2] + v3[0]v1[1]v2[2])
//   - (v1[2]v2[1]v3[0] + v2[2]v3[1]v1[0] + v1[1]v3[2]v2[0]).
double Determinant(const double vec1[3], const double vec2[3], const double vec3[3]);

// InverseMatrix: M2[i][j] = cofactor(i, j) of M1 / det(M1), cofactors taken
// by cyclic indices. For a symmetric M1 this is the inverse. A singular M1
// gives non-finite entries. Always returns 0. M2 must not alias M1.
int InverseMatrix(const double M1[3][3], double M2[3][3]);

// The same with det = Determinant(M1[0], M1[1], M1[2]) already at hand.
int InverseMatrix(const double M1[3][3], double det, double M2[3][3]);

// DoubleToInt: truncation toward zero; NaN or a value whose truncation does
// not fit an int gives INT_MIN (what x86-64 yields), without undefined behaviour.
int DoubleToInt(double d);

// WrapToInt: a long reduced modulo 2^32 into the range of int.
int WrapToInt(long v);
