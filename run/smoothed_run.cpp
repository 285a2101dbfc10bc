// The smoothed run: the analysis repeated on smoothed copies of the chain
// until one classifies as the chain itself did.
#include "loop_analysis.h"
#include "output_files.h"
#include "pipeline.h"
#include "polygon.h"
#include "report_line.h"
#include "surface.h"

#include <iostream>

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
    if (WriteToFiles(allchainCopy, a, s.protein, s.ch, s.files,
                     MakeOutputNames(s.protein, "_smooth"), std::cerr, msg) < 0) {
        return -1;
    }
    return 2 * k;
}
