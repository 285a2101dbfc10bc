// The rainbow ramp, near-zero snapping and number texts of the picture files.
#include "picture_rules.h"

#include <charconv>
#include <cmath>
#include <locale>
#include <sstream>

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

// Room for the longest text of a double at six significant digits
// ("-1.23457e-308").
constexpr std::size_t kNumberRoom = 32;

// The text of a finite x as a stream with the default format writes it in the
// classic locale: printf's "%.6g" in the C locale, which to_chars with the
// general format and precision 6 is defined to produce. Returns the end of the
// text in buf, or nullptr for an infinity or a NaN, whose spelling is left to
// a stream.
char* FormatDefault(double x, char (&buf)[kNumberRoom]) {
    if (!std::isfinite(x)) {
        return nullptr;
    }
    const std::to_chars_result r = std::to_chars(buf, buf + kNumberRoom, x,
                                                 std::chars_format::general, 6);
    return r.ec == std::errc() ? r.ptr : nullptr;
}

}  // namespace

// The files hold thousands of numbers: formatting each without a stream of
// its own (or the stream's printf round trip) keeps their writing cheap.
std::string DefaultText(double x) {
    char buf[kNumberRoom];
    if (char* end = FormatDefault(x, buf)) {
        return std::string(buf, end);
    }
    std::ostringstream s;
    s.imbue(std::locale::classic());
    s << x;
    return s.str();
}

void WriteDefaultNumber(std::ostream& f, double x) {
    const bool defaultFormat = f.flags() == (std::ios_base::dec | std::ios_base::skipws) &&
                               f.precision() == 6 && f.width() == 0 &&
                               f.getloc() == std::locale::classic();
    char buf[kNumberRoom];
    char* end = defaultFormat ? FormatDefault(x, buf) : nullptr;
    if (end != nullptr) {
        f.write(buf, end - buf);
    } else {
        f << x;
    }
}

std::string MathText(double x) {
    std::string t = DefaultText(x);
    const std::string::size_type e = t.find('e');
    if (e != std::string::npos) {
        t.replace(e, 1, "*^");
    }
    return t;
}

std::vector<std::string> PointTexts(const std::vector<PointR3>& vp, const char* sep, bool math) {
    const auto text = math ? MathText : DefaultText;
    std::vector<std::string> texts;
    texts.reserve(vp.size());
    for (const PointR3& p : vp) {
        texts.push_back(text(p.x) + sep + text(p.y) + sep + text(p.z));
    }
    return texts;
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
