// The matrix scripts of a real structure, loaded by Debian's python3 with
// matplotlib: draw_gln_matrices draws on a real axis saved as PNG, and the
// standalone script runs to its end.
#include "GLN.h"
#include "gln_fixtures.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace {

// Loads each script as a module, draws into a fresh figure of the Agg
// backend and checks the patches, the texts, the axes, one square's colour
// and the outlines of the marker circles; then runs the standalone script and asks its status-text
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
for k in range(0, len(args) - 1, 8):
    path, png, n, x_min, x_max, r, g, b = args[k:k + 8]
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
    face = square.get_facecolor()
    for got, want in zip(face[:3], (float(r), float(g), float(b))):
        assert abs(got - want) < 1e-6, (path, face, r, g, b)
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

std::string Text(double x) {
    std::ostringstream s;
    s << x;
    return s.str();
}

TEST(MatrixScripts, DrawUnderMatplotlib) {
    const RealStructure real = ReadRealStructure("1crn_A.txt", 16, 26);
    ASSERT_EQ(real.ac.size(), 46u);
    ASSERT_GT(real.n1, 2);
    ASSERT_GT(real.n2, 2);
    const std::string dir = "gln_matplotlib";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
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

    std::string command = "/usr/bin/python3 " + dir + "/driver.py";
    const GlnFragmentMatrix* matrices[] = {&links1, &links2};
    const std::string paths[] = {t1, t2};
    for (int k = 0; k < 2; ++k) {
        const GlnFragmentMatrix& m = *matrices[k];
        const ColourRGB c = GlnAbsoluteColour(m.t[0]);
        command += " " + paths[k] + " " + paths[k] + ".png " + std::to_string(m.t.size()) + " " +
                   Text(m.row_id.front()) + " " + Text(m.row_id.back()) + " " + Text(c.r) + " " +
                   Text(c.g) + " " + Text(c.b);
    }
    command += " " + standalone + " > " + dir + "/driver.log 2>&1";
    const int status = std::system(command.c_str());
    EXPECT_EQ(status, 0) << ReadAll(dir + "/driver.log");
    for (const std::string& path : paths) {
        const std::string png = ReadAll(path + ".png");
        EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n") << path;
        EXPECT_GT(png.size(), 1000u) << path;
    }
    if (!HasFailure()) {
        std::filesystem::remove_all(dir);  // kept for a look when something failed
    }
}

}  // namespace
