// The entry points by their fixed names and argument lists, every setting or
// file name a parameter of its own: the analysis of one structure or frame,
// the smoothed run and the file dispatch. Each gathers its parameters into
// the struct that the form of the same name in pipeline.h or output_files.h
// takes, whose contract it shares, and hands them to that form with the
// report on standard output, messages on StandardMessages() and the names of
// files that cannot be written on standard error.
#pragma once

#include "main_atan_zOgonem_Varen130715.h"

#include <ostream>
#include <string>
#include <vector>

// ObrobJednaKlatke: the parameters are the fields of RunSettings of the same
// names.
int ObrobJednaKlatke(const std::vector<ChainAtom>& allchain, int begin, int end, int control_dist,
                     std::string protein, char ch, int output, int traj, int sframe,
                     std::ostream& f_traj, unsigned int m, int option, bool check_lenghts_edges,
                     double min_lenght, double max_lenght, int uMIN_AMINO_DIST,
                     int uMIN_AMINO_DIST_FROM_BRIDGE, int uMIN_AMINO_DIST_FROM_TAIL,
                     int print_acids, int files, std::string& cl);

// CalculateSmoothChainAndSurface: the parameters are the fields of
// RunSettings of the same names, num_smoothing its smoothing_number.
int CalculateSmoothChainAndSurface(const std::vector<ChainAtom>& allchain, int begin, int end,
                                   int control_dist, std::string protein, char ch, int output,
                                   int traj, int sframe, unsigned int m, int option,
                                   bool check_lenghts_edges, double min_lenght, double max_lenght,
                                   int uMIN_AMINO_DIST, int uMIN_AMINO_DIST_FROM_BRIDGE,
                                   int uMIN_AMINO_DIST_FROM_TAIL, int print_acids, int files,
                                   const std::string& cl, int num_smoothing);

// WriteToFiles: vi1 and vi1R are the scene's crossings and kept crossings;
// each fname parameter names the file of the output table row of that key
// (a row without such a parameter takes the name MakeOutputNames gives it
// for the stem protein).
int WriteToFiles(const std::vector<ChainAtom>& allchain, const std::vector<PointR3>& VP,
                 std::vector<PointR2>& vpR2, const std::vector<Triangle>& VT,
                 const std::vector<Intersection>& vi1, const std::vector<Intersection>& vi1R,
                 const std::vector<SelfIntersection>& vsi, int N, int endbridge, int n1, int n2,
                 std::string protein, char ch, int files, std::string fnameBariPySvg,
                 std::string fnameJSMOL, std::string fnameMathSurf, std::string fnameMathBari,
                 std::string fnameTCL, std::string fnamePDB, std::string fnameGLN1_Math,
                 std::string fnameGLNt_Math, std::string fnameGLN1_list, std::string fnameGLNt_list,
                 std::string fnameGLNmatrix1, std::string fnameGLNmatrix2);
