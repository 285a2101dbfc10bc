// The structural Mathematica check itself must catch the faults it is for.
#include "mathematica_check.h"

#include <gtest/gtest.h>

namespace {

// One scene text and whether MathematicaProblems must find nothing in it.
struct CheckCase {
    const char* name;
    const char* text;
    bool ok;
};

// Past the first three scenes, each breaks one rule: only the *^ exponent form is a number,
// brackets must close in order, a shown name must be assigned whole and not only as the end of a
// longer one, and the Show line must come last.
const CheckCase kCheckCases[] = {
    {"good scene", "l0=Line[{{1,2,3},{4,5,6}}];\ngl0=Graphics3D[{l0}];\nShow[gl0,PlotRange->All]\n",
     true},
    {"string with brackets", "a=Text[\"]\"];\nShow[a,PlotRange->All]\n", true},
    {"Mathematica exponent", "a=Point[{1.5*^-05,0,0}];\nShow[a,PlotRange->All]\n", true},
    {"e-notation", "a=Point[{1.5e-05,0,0}];\nShow[a,PlotRange->All]\n", false},
    {"unclosed bracket", "a=Point[{1,0,0};\nShow[a,PlotRange->All]\n", false},
    {"crossed brackets", "a=Point[{1,0,0]};\nShow[a,PlotRange->All]\n", false},
    {"undefined name", "a=Point[{1,0,0}];\nShow[a,b,PlotRange->All]\n", false},
    {"name defined only as a suffix", "xa=Point[{1,0,0}];\nShow[a,PlotRange->All]\n", false},
    {"no Show line", "a=Point[{1,0,0}];\n", false},
    {"text after Show", "a=Point[{1,0,0}];\nShow[a,PlotRange->All]\nb=1;\n", false},
};

TEST(MathematicaCheck, FindsTheFaultsItIsFor) {
    for (const CheckCase& c : kCheckCases) {
        SCOPED_TRACE(c.name);
        // The problems found are streamed after a failure, so a wrong verdict shows what the check
        // reported.
        EXPECT_EQ(MathematicaProblems(c.text).empty(), c.ok)
            << JoinProblems(MathematicaProblems(c.text));
    }
}

}  // namespace
