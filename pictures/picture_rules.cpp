// The rainbow ramp, near-zero snapping and Python string texts of the picture files.
#include "picture_rules.h"

void RainbowRamp(int k, int I, ColourRGB& colour) {
    const int interval = I < 1 ? 1 : I;
    const int q = k / interval;
    const double f = static_cast<double>(k % interval) / static_cast<double>(interval);
    switch (q) {
    case 0:
        colour = {1.0, f, 0.0};
        break;
    case 1:
        colour = {1.0 - f, 1.0, 0.0};
        break;
    case 2:
        colour = {0.0, 1.0, f};
        break;
    case 3:
        colour = {0.0, 1.0 - f, 1.0};
        break;
    default:
        break;  // past the last band the element keeps the previous colour
    }
}

namespace {

void Snap(double& c) {
    if (CompareEq(c, 0.0)) {
        c = 0.0;
    }
}

}  // namespace

void SnapNearZero(std::vector<PointR3>& vp) {
    for (PointR3& p : vp) {
        Snap(p.x);
        Snap(p.y);
        Snap(p.z);
    }
}

void SnapNearZero(std::vector<PointR2>& vp) {
    for (PointR2& p : vp) {
        Snap(p.x);
        Snap(p.y);
    }
}

std::string PythonStringText(const std::string& s) {
    constexpr char kHex[] = "0123456789abcdef";
    std::string t;
    for (const char c : s) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (c == '\\' || c == '\'') {
            t += '\\';
            t += c;
        } else if (u < 0x20 || u == 0x7f) {
            t += "\\x";
            t += kHex[u >> 4];
            t += kHex[u & 0x0f];
        } else {
            t += c;
        }
    }
    return t;
}
