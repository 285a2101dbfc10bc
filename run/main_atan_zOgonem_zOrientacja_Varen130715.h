// The run driver: chain and trajectory input, chain checks, the loop polygon
// and tails, the per-frame pipeline, the smoothed run and the command line.
#pragma once

#include "main_atan_zOgonem_Varen130715.h"

#include <istream>
#include <ostream>
#include <string>
#include <vector>

// ---- chain input and checks ----

std::vector<ChainAtom> ChainRead(const std::string& filename, bool& unable);
int T_ChainReadFirst(std::istream& file_to_read, std::string& timeS, double& time);
std::string T_ChainRead0(std::istream& file_to_read, bool& end, std::vector<ChainAtom>& chain);
int T_ChainRead1(std::istream& file_to_read, bool& end, std::vector<ChainAtom>& chain,
                 int& nr_of_atoms);
int ChainControl(const std::vector<ChainAtom>& chain, int cd);

// ---- loop polygon and tails ----

std::vector<PointR3> CreatePolygonAndTails(const std::vector<ChainAtom>& chain,
                                           std::vector<ChainAtom>& tail1,
                                           std::vector<ChainAtom>& tail2, int begin, int end,
                                           int control_dist, int& error);
int MakePolygonDense(std::vector<PointR3>& vp, double max_lenght);
double Length(const std::vector<PointR3>& vp, int N);
double RadiusGiration(const std::vector<ChainAtom>& chain);
int SmoothChain(std::vector<ChainAtom>& chain, int k);
