// The entry points with every setting or file name a parameter of their own:
// each gathers them into its struct form and hands them over.
#include "wide_forms.h"

#include "output_files.h"
#include "pipeline.h"

#include <iostream>
#include <utility>

namespace {

// The settings of one analysis from the parameters that the two per-frame
// entry points share, in this order.
RunSettings FrameSettings(int begin, int end, int control_dist, std::string protein, char ch,
                          int output, int traj, int sframe, unsigned int m, int option,
                          bool check_lenghts_edges, double min_lenght, double max_lenght,
                          int uMIN_AMINO_DIST, int uMIN_AMINO_DIST_FROM_BRIDGE,
                          int uMIN_AMINO_DIST_FROM_TAIL, int print_acids, int files) {
    // Each parameter goes into the field of the same name; any field not set here, such as
    // smoothing_number, keeps the value a default-constructed RunSettings gives it.
    RunSettings s;
    s.begin = begin;
    s.end = end;
    s.control_dist = control_dist;
    // protein was taken by value, so moving it here costs no copy of the caller's string.
    s.protein = std::move(protein);
    s.ch = ch;
    s.output = output;
    s.traj = traj;
    s.sframe = sframe;
    s.m = m;
    s.option = option;
    s.check_lenghts_edges = check_lenghts_edges;
    s.min_lenght = min_lenght;
    s.max_lenght = max_lenght;
    s.uMIN_AMINO_DIST = uMIN_AMINO_DIST;
    s.uMIN_AMINO_DIST_FROM_BRIDGE = uMIN_AMINO_DIST_FROM_BRIDGE;
    s.uMIN_AMINO_DIST_FROM_TAIL = uMIN_AMINO_DIST_FROM_TAIL;
    s.print_acids = print_acids;
    s.files = files;
    return s;
}

// Sets the name of the table row of key.
void SetName(OutputNames& names, const char* key, std::string name) {
    // A key with a negative index has no row in the table: names is then left as it was, and the
    // name passed in is dropped without a message.
    const int i = OutputFileIndex(key);
    if (i >= 0) {
        names.files[static_cast<std::size_t>(i)] = std::move(name);
    }
}

}  // namespace

// Delegates to the RunSettings form from pipeline.h. The report goes to standard output, f_traj
// takes the trajectory table lines, and cl receives the classification.
int ObrobJednaKlatke(const std::vector<ChainAtom>& allchain, int begin, int end, int control_dist,
                     std::string protein, char ch, int output, int traj, int sframe,
                     std::ostream& f_traj, unsigned int m, int option, bool check_lenghts_edges,
                     double min_lenght, double max_lenght, int uMIN_AMINO_DIST,
                     int uMIN_AMINO_DIST_FROM_BRIDGE, int uMIN_AMINO_DIST_FROM_TAIL,
                     int print_acids, int files, std::string& cl) {
    const RunSettings s =
        FrameSettings(begin, end, control_dist, std::move(protein), ch, output, traj, sframe, m,
                      option, check_lenghts_edges, min_lenght, max_lenght, uMIN_AMINO_DIST,
                      uMIN_AMINO_DIST_FROM_BRIDGE, uMIN_AMINO_DIST_FROM_TAIL, print_acids, files);
    // The result is passed through unchanged: RunSingleStructure and AnalyseFrame read a negative
    // value as failure and a positive one as a lost picture file.
    return ObrobJednaKlatke(allchain, s, std::cout, f_traj, cl, StandardMessages());
}

int CalculateSmoothChainAndSurface(const std::vector<ChainAtom>& allchain, int begin, int end,
                                   int control_dist, std::string protein, char ch, int output,
                                   int traj, int sframe, unsigned int m, int option,
                                   bool check_lenghts_edges, double min_lenght, double max_lenght,
                                   int uMIN_AMINO_DIST, int uMIN_AMINO_DIST_FROM_BRIDGE,
                                   int uMIN_AMINO_DIST_FROM_TAIL, int print_acids, int files,
                                   const std::string& cl, int num_smoothing) {
    // Not const, because smoothing_number is not among FrameSettings' parameters and is set
    // afterwards.
    RunSettings s =
        FrameSettings(begin, end, control_dist, std::move(protein), ch, output, traj, sframe, m,
                      option, check_lenghts_edges, min_lenght, max_lenght, uMIN_AMINO_DIST,
                      uMIN_AMINO_DIST_FROM_BRIDGE, uMIN_AMINO_DIST_FROM_TAIL, print_acids, files);
    // The struct form uses 1 to 100 as given and anything else as 16. For example, 0 gives
    // attempts at 16, 8, 4 and 2, then returns 0 at 1. A match at 16 returns 2*8 = 16, the level
    // that matched.
    s.smoothing_number = num_smoothing;
    return CalculateSmoothChainAndSurface(allchain, s, std::cout, cl, StandardMessages());
}

int WriteToFiles(const std::vector<ChainAtom>& allchain, const std::vector<PointR3>& VP,
                 std::vector<PointR2>& vpR2, const std::vector<Triangle>& VT,
                 const std::vector<Intersection>& vi1, const std::vector<Intersection>& vi1R,
                 const std::vector<SelfIntersection>& vsi, int N, int endbridge, int n1, int n2,
                 std::string protein, char ch, int files, std::string fnameBariPySvg,
                 std::string fnameJSMOL, std::string fnameMathSurf, std::string fnameMathBari,
                 std::string fnameTCL, std::string fnamePDB, std::string fnameGLN1_Math,
                 std::string fnameGLNt_Math, std::string fnameGLN1_list, std::string fnameGLNt_list,
                 std::string fnameGLNmatrix1, std::string fnameGLNmatrix2) {
    // Rows start with the names MakeOutputNames gives for protein with no suffix. Each SetName
    // below replaces one row, so a row without a parameter keeps that default.
    OutputNames names = MakeOutputNames(protein, "");
    SetName(names, "fnameBariPySvg", std::move(fnameBariPySvg));
    SetName(names, "fnameJSMOL", std::move(fnameJSMOL));
    SetName(names, "fnameMathSurf", std::move(fnameMathSurf));
    SetName(names, "fnameMathBari", std::move(fnameMathBari));
    SetName(names, "fnameTCL", std::move(fnameTCL));
    SetName(names, "fnamePDB", std::move(fnamePDB));
    SetName(names, "fnameGLN1_Math", std::move(fnameGLN1_Math));
    SetName(names, "fnameGLNt_Math", std::move(fnameGLNt_Math));
    SetName(names, "fnameGLN1_list", std::move(fnameGLN1_list));
    SetName(names, "fnameGLNt_list", std::move(fnameGLNt_list));
    SetName(names, "fnameGLNmatrix1", std::move(fnameGLNmatrix1));
    SetName(names, "fnameGLNmatrix2", std::move(fnameGLNmatrix2));
    // Aggregate initialisation follows the order of OutputScene's members, so the arguments must
    // keep this order.
    const OutputScene scene{allchain, VP,        vpR2, VT, vi1,     vi1R, vsi,
                            N,        endbridge, n1,   n2, protein, ch};
    // Files that cannot be written are named on standard error, and the dispatch's status is
    // returned as it is.
    return WriteToFiles(scene, files, names, std::cerr, StandardMessages());
}
