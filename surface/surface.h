// The minimal surface over the loop polygon: triangle measures and
// triangle-list queries, the initial triangulation, area minimisation and
// consistent orientation. FindTrianglesWithTheEdge and FindNeighbours are
// declared in the shared header.
#pragma once

#include "main_atan_zOgonem_Varen130715.h"

#include <vector>

// ---- triangle measures and queries ----

PointR3 CentreOfPoints(const std::vector<PointR3>& vp);
double TriangleArea(PointR3 A, PointR3 B, PointR3 C);
double MeshArea(const std::vector<PointR3>& vp, const std::vector<Triangle>& vt);
double Cosinus(PointR3 A, PointR3 B, PointR3 C);
bool OneLine(PointR3 A, PointR3 B, PointR3 C);
bool AlmostOneLine(PointR3 A, PointR3 B, PointR3 C, double prec);
double FindCotangentInTheTriangle(Triangle T, int a, int b, const std::vector<PointR3>& vp);
std::vector<int> FindTrianglesWithThePoint(const std::vector<Triangle>& vt, int p);

// Add: appends value to v unless v already holds it. Always 0.
int Add(std::vector<int>& v, int value);

int TriangleExists(const std::vector<Triangle>& vt, int a, int b, int c, int& t);
bool IsTriangle(const std::vector<Triangle>& vt, int a, int b, int c);

// ---- initial triangulation ----

int Initialize_DiffMiddle(std::vector<PointR3>& vp, std::vector<Triangle>& vt,
                          const unsigned int N, unsigned int m, int ile);

// ---- minimisation ----

int MinimalizeSurface(std::vector<PointR3>& VP, std::vector<Triangle>& VT, int N, int option,
                      double CH1, double CH2, bool check_lenghts, double minL, double maxL);
int EdgeSwapping(std::vector<PointR3>& vp, std::vector<Triangle>& vt, unsigned int N);
int RemoveDoubleTriangles(std::vector<Triangle>& vt);
int Laplasian(std::vector<PointR3>& vp, std::vector<Triangle>& vt, int N, int option);
int AreaMinimazing(std::vector<PointR3>& vp, std::vector<Triangle>& vt, int N);

// ---- orientation ----

int AddOrientation(std::vector<Triangle>& vt);
int PropageOrientation(std::vector<Triangle>& vt, int t, std::vector<bool>& done);
Triangle Orient(Triangle T1, Triangle T2, int a, int b);
bool TheSameOrientation(Triangle T1, Triangle T2);
