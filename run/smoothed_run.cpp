// The smoothed run: the analysis repeated on smoothed copies of the chain
// until one classifies as the chain itself did.
#include "loop_analysis.h"
#include "pipeline.h"
#include "polygon.h"
#include "report_line.h"
#include "surface.h"

#include <iostream>
#include <utility>

int CalculateSmoothChainAndSurface(const std::vector<ChainAtom>& allchain, const RunSettings& s,
                                   std::ostream& out, const std::string& cl, MessageSink& msg) {
    // control_dist is not used: a smoothed chain is never rejected for its
    // bridge length; nor print_acids: neighbour lists are printed for the
    // unsmoothed run only.
    if (ResidueSpanTooWide(allchain, s.files, msg)) {
        return -1;
    }
    const int num_smoothing = s.smoothing_number;
    int k = (num_smoothing >= 1 && num_smoothing <= 100) ? num_smoothing : 16;
    std::string newcl = "OwsiANKA";  // equals no classification
    LoopAnalysis a;
    std::vector<ChainAtom> allchainCopy;
    while (newcl != cl) {
        if (k == 1) {
            return 0;
        }
        allchainCopy = allchain;
        SmoothChain(allchainCopy, k);
        a = LoopAnalysis{};
        if (AnalyseLoop(allchainCopy, s, 0, a, msg) < 0) {
            return -1;
        }
        newcl = a.cl;
        k = k / 2;
    }

    const LoopMeasures n{MeshArea(a.VP, a.VT), Length(a.VP, static_cast<int>(a.N), msg), 0.0};
    PrintSmoothedReport(s, out, a, n);
    // The matching attempt's files are written whatever the level: at 0 or
    // below the level-1 files. The stem inside the files stays the plain one.
    // The smoothed run is the last step of a run, so a file of it that cannot
    // be written fails the run, after its report and its other files.
    if (WriteLoopFiles(allchainCopy, a, s.protein, s.ch, s.files, "_smooth", msg) < 0) {
        return -1;
    }
    return 2 * k;
}

// The form with every setting a parameter of its own: it gathers them into
// RunSettings and hands them to the form above.

int CalculateSmoothChainAndSurface(const std::vector<ChainAtom>& allchain, int begin, int end,
                                   int control_dist, std::string protein, char ch, int output,
                                   int traj, int sframe, unsigned int m, int option,
                                   bool check_lenghts_edges, double min_lenght, double max_lenght,
                                   int uMIN_AMINO_DIST, int uMIN_AMINO_DIST_FROM_BRIDGE,
                                   int uMIN_AMINO_DIST_FROM_TAIL, int print_acids, int files,
                                   const std::string& cl, int num_smoothing) {
    RunSettings s =
        FrameSettings(begin, end, control_dist, std::move(protein), ch, output, traj, sframe, m,
                      option, check_lenghts_edges, min_lenght, max_lenght, uMIN_AMINO_DIST,
                      uMIN_AMINO_DIST_FROM_BRIDGE, uMIN_AMINO_DIST_FROM_TAIL, print_acids, files);
    s.smoothing_number = num_smoothing;
    return CalculateSmoothChainAndSurface(allchain, s, std::cout, cl, StandardMessages());
}
