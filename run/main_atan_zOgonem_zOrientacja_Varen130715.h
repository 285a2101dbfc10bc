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

// ---- per-frame pipeline and smoothed run ----

// ObrobJednaKlatke: analyses one structure or trajectory frame and prints its
// report (to standard output when traj is 0, otherwise partly to f_traj).
// Stores the classification in cl. Returns 0, or -1 when the loop polygon has
// fewer than three points (cl then keeps its value).
int ObrobJednaKlatke(const std::vector<ChainAtom>& allchain, int begin, int end, int control_dist,
                     std::string protein, char ch, int output, int traj, int sframe,
                     std::ostream& f_traj, unsigned int m, int option, bool check_lenghts_edges,
                     double min_lenght, double max_lenght, int uMIN_AMINO_DIST,
                     int uMIN_AMINO_DIST_FROM_BRIDGE, int uMIN_AMINO_DIST_FROM_TAIL,
                     int print_acids, int files, std::string& cl);

// Reverse: replaces vi by copies of its elements in reverse order. Always 0.
int Reverse(std::vector<Intersection>& vi);

// CalculateSmoothChainAndSurface: repeats the analysis on smoothed copies of
// the chain with k, k/2, ... passes (k from num_smoothing when it lies in
// 1..100, else 16) until a classification equals cl; reports that attempt.
// Returns 2*k after the halving that followed the match, 0 when no attempt
// matched, -1 when an attempt's loop polygon has fewer than three points.
int CalculateSmoothChainAndSurface(const std::vector<ChainAtom>& allchain, int begin, int end,
                                   int control_dist, std::string protein, char ch, int output,
                                   int traj, int sframe, unsigned int m, int option,
                                   bool check_lenghts_edges, double min_lenght, double max_lenght,
                                   int uMIN_AMINO_DIST, int uMIN_AMINO_DIST_FROM_BRIDGE,
                                   int uMIN_AMINO_DIST_FROM_TAIL, int print_acids, int files,
                                   const std::string& cl, int num_smoothing);

// ---- command line and run modes ----

// Every setting of the command line, with its default.
struct RunSettings {
    int files = 0;        // -f
    int print_acids = 0;  // -pa
    int option = 1;       // -l
    unsigned int m = 1;   // -d
    double min_lenght = 0.0;  // -cl, first value
    double max_lenght = 5.0;  // -cl, second value
    bool check_lenghts_edges = false;
    int output = 0;        // -o
    int control_dist = 1;  // -cd
    int traj = 0;          // -traj
    int sframe = 0;        // -sframe
    int step = 1;          // -step
    int trajout = 0;       // -trajout
    int smooth = 0;        // -sm
    int smoothing_number = 0;  // -sm_nr
    int uMIN_AMINO_DIST = MIN_AMINO_DIST;                          // -redAC
    int uMIN_AMINO_DIST_FROM_BRIDGE = MIN_AMINO_DIST_FROM_BRIDGE;  // -redBr
    int uMIN_AMINO_DIST_FROM_TAIL = MIN_AMINO_DIST_FROM_TAIL;      // -redEnd
    int adv = 0;                                                   // -adv, read and unused
    int begin = 0;  // first bridge residue (after ordering)
    int end = 0;    // second bridge residue
    std::string protein;  // output name stem
    char ch = ' ';        // chain letter
};

// ParseCommandLine: turns argv into settings, the stem and the chain letter.
// Returns 1 when the run goes on; 0 when it must end with exit status 0
// after the usage text (on out) or an ERROR(9) message (on err).
int ParseCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
                     RunSettings& s);

// MakeStem: the name stem and chain letter from the three typed arguments.
// Any '/' or '\' of the two residue arguments becomes '_', so every output
// file stays in the working directory.
std::string MakeStem(const std::string& file, const std::string& arg2, const std::string& arg3,
                     char& ch);

// RunSingleStructure / RunTrajectory: the two roads of a run. Return the
// process's status: 0, or -1 (exit status 255) on the failures that end a run.
int RunSingleStructure(const std::string& file, const RunSettings& s);
int RunTrajectory(const std::string& file, const RunSettings& s);
