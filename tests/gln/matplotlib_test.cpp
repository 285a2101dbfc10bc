// The matrix scripts of a real structure, loaded by Debian's python3 with
// matplotlib: draw_gln_matrices draws on a real axis saved as PNG, and the
// standalone script runs to its end.
#include "GLN.h"
#include "gln_extras.h"
#include "gln_fixtures.h"
#include "scratch_directory.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace {

// Loads each script as a module, draws into a fresh figure of the Agg
// backend and checks the patches, the texts, the axes, the colours of two
// squares (the first fragment, cell (0, 1), and the whole tail, cell
// (0, n - 1)) and the outlines of the marker circles; then runs the
// standalone script and asks its status-text
// formatter about a point above and a point below the diagonal.
const char* kDriver = R"(import importlib.util, runpy, sys, warnings
import matplotlib
matplotlib.use('Agg')
from matplotlib import pyplot as plt

# The two markers and the two legend circles close the patch list; each must
# have a black outline, or a marker vanishes on the square of its own colour.
def check_markers(axis, path):
    for circle in axis.patches[-4:]:
        assert type(circle).__name__ == 'Circle', (path, circle)
        assert tuple(circle.get_edgecolor()) == (0.0, 0.0, 0.0, 1.0), (path, circle.get_edgecolor())
        assert circle.get_linewidth() == 0.7, (path, circle.get_linewidth())

def load(path):
    spec = importlib.util.spec_from_file_location('gln_matrix', path)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module

args = sys.argv[1:]
for k in range(0, len(args) - 1, 11):
    path, png, n, x_min, x_max = args[k:k + 5]
    first = [float(v) for v in args[k + 5:k + 8]]
    whole = [float(v) for v in args[k + 8:k + 11]]
    n = int(n)
    fig = plt.figure()
    axis = fig.add_subplot(111)
    load(path).draw_gln_matrices(axis)
    fig.savefig(png)
    assert len(axis.patches) == n * n + 4, (path, len(axis.patches))
    assert len(axis.texts) == 2, path
    assert axis.texts[0].get_text().startswith('min GLN = '), path
    assert axis.get_xlim() == (float(x_min), float(x_max)), (path, axis.get_xlim())
    assert axis.get_ylim() == (float(x_max), float(x_min)), (path, axis.get_ylim())
    square = axis.patches[1]  # cell (0, 1): the first fragment
    assert square.get_xy() == (float(x_min), float(x_min)), (path, square.get_xy())
    for cell, want in ((1, first), (n - 1, whole)):
        face = axis.patches[cell].get_facecolor()
        for got, w in zip(face[:3], want):
            assert abs(got - w) < 1e-6, (path, cell, face, want)
    check_markers(axis, path)
    plt.close(fig)

with warnings.catch_warnings():
    warnings.simplefilter('ignore')
    scope = runpy.run_path(args[-1])
x_min = scope['x_min']
check_markers(scope['currentAxis'], args[-1])
status = scope['currentAxis'].format_coord(x_min + 0.5, x_min + 1.5)
assert status.startswith('segm from %d to %d, GLN = ' % (x_min, x_min + 2)), status
assert scope['currentAxis'].format_coord(x_min + 1.5, x_min + 0.5) == '', 'below the diagonal'
print('ok')
)";

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(MatrixScripts, DrawUnderMatplotlib) {
    const RealStructure real = ReadRealStructure("1crn_A.txt", 16, 26);
    ASSERT_EQ(real.ac.size(), 46u);
    ASSERT_GT(real.n1, 2);
    ASSERT_GT(real.n2, 2);
    ScratchDirectory scratch("gln_matplotlib");
    const std::string dir = scratch.path();
    ASSERT_FALSE(dir.empty());
    const std::string t1 = dir + "/matrixGLN_1crn_A_16_26_t1.py";
    const std::string t2 = dir + "/matrixGLN_1crn_A_16_26_t2.py";
    const std::string standalone = dir + "/matrixGLN_1crn_A_16_26_t1_standalone.py";
    {
        std::ofstream f1(t1), f2(t2);
        PrintGLNmatrixesPY({}, {}, real.ac, f1, f2, 0, 0, real.n1, real.n2, {}, {});
    }
    GlnFragmentMatrix links1, links2;
    GlnFragmentMatricesOf(real.ac, real.n1, real.n2, links1, links2);
    {
        std::ofstream f(standalone);
        PrintGLNmatrixPY_toFile(links1, f, static_cast<int>(links1.t.size()));
    }
    std::ofstream(dir + "/driver.py") << kDriver;

    // Per tail: the fragment count, the first and last residue of the axis,
    // the colour of the first fragment and that of the whole tail (white at
    // 0, red below, blue above; tail 1 winds slightly negatively, tail 2
    // positively around the loop 16-26).
    const char* expected[] = {"15 1 15 1 0.983767 0.983767 1 0.958271 0.958271",
                              "20 26 45 0.927858 0.927858 1 0.843203 0.843203 1"};
    std::string command = "/usr/bin/python3 " + dir + "/driver.py";
    const std::string paths[] = {t1, t2};
    for (int k = 0; k < 2; ++k) {
        command += " " + paths[k] + " " + paths[k] + ".png " + expected[k];
    }
    command += " " + standalone + " > " + dir + "/driver.log 2>&1";
    const int status = std::system(command.c_str());
    EXPECT_EQ(status, 0) << ReadAll(dir + "/driver.log");
    for (const std::string& path : paths) {
        const std::string png = ReadAll(path + ".png");
        EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n") << path;
        EXPECT_GT(png.size(), 1000u) << path;
    }
    if (HasFailure()) {
        scratch.Keep();  // for a look at what was drawn
    }
}

}  // namespace
