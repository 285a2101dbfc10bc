// The rainbow ramp, near-zero snapping and Python string texts of the picture files.
#include "picture_rules.h"

#include "line_text.h"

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

namespace {

// The length of the well-formed UTF-8 sequence that starts at s[i] and is
// not plain ASCII, as Python's decoder takes it (no overlong form, no
// surrogate, nothing above U+10FFFF), or 0 when none starts there.
std::size_t Utf8SequenceLength(const std::string& s, std::size_t i) {
    const auto at = [&s](std::size_t k) {
        return k < s.size() ? static_cast<unsigned char>(s[k]) : 0u;
    };
    const unsigned lead = at(i);
    std::size_t length = 0;
    unsigned low = 0x80;  // the range of the second byte
    unsigned high = 0xbf;
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        low = lead == 0xe0 ? 0xa0 : 0x80;
        high = lead == 0xed ? 0x9f : 0xbf;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        low = lead == 0xf0 ? 0x90 : 0x80;
        high = lead == 0xf4 ? 0x8f : 0xbf;
    } else {
        return 0;
    }
    if (at(i + 1) < low || at(i + 1) > high) {
        return 0;
    }
    for (std::size_t k = 2; k < length; ++k) {
        if (at(i + k) < 0x80 || at(i + k) > 0xbf) {
            return 0;
        }
    }
    return length;
}

}  // namespace

std::string PythonStringText(const std::string& s) {
    constexpr char kHex[] = "0123456789abcdef";
    std::string t;
    for (std::size_t i = 0; i < s.size();) {
        const char c = s[i];
        const unsigned char u = static_cast<unsigned char>(c);
        if (c == '\\' || c == '\'') {
            t += '\\';
            t += c;
        } else if (IsControlByte(u)) {
            AppendHexEscape(t, u);
        } else if (u >= 0x80) {
            const std::size_t length = Utf8SequenceLength(s, i);
            if (length > 0) {
                t.append(s, i, length);
                i += length;
                continue;
            }
            // A byte that is not UTF-8 (a Latin-1 letter, say) would make the
            // whole script unreadable to Python; as the surrogate escape
            // U+DC80 + byte, the file name that cairo makes of the literal
            // holds the byte itself again.
            t += "\\udc";
            t += kHex[u >> 4];
            t += kHex[u & 0x0f];
        } else {
            t += c;
        }
        ++i;
    }
    return t;
}
