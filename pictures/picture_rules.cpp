// The rainbow ramp, near-zero snapping and number texts of the picture files.
#include "picture_rules.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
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
// ("-1.23457e-308"), with a margin for whole-word copies.
constexpr std::size_t kNumberRoom = 32;

// "00" "01" ... "99": two digits at a time.
constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// The six significant digits of |x| for 1e-4 <= |x| < 1e6, the range that
// "%.6g" writes without an exponent, written at out as "%.6g" writes them
// (sign, digits, a point only before a fraction, no trailing zeros); out has
// kNumberRoom chars of room. Returns the end of the text, or nullptr where
// the digits cannot be had this way.
//
// y = |x| 10^k with 1e5 <= y < 1e6 - 0.5: 10^k is exact for k <= 9, so y is
// within one rounding (below 1.2e-10) of the exact product, and its nearest
// integer is the exact product's whenever the fraction of y is not within
// 1e-9 of one half: then N = that integer gives the digits that printf rounds
// the exact value to. Near a half (the only exact ties lie at k = 0), near the
// ends of the range, or where y misses its window, the caller falls back to
// the full conversion.
char* FormatFixedSix(double x, char* out) {
    const double a = std::fabs(x);
    if (!(a >= 1e-4 && a < 1e6)) {
        return nullptr;
    }
    static constexpr double kTens[10] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
    static constexpr double kLower[9] = {1e5, 1e4, 1e3, 1e2, 1e1, 1e0, 1e-1, 1e-2, 1e-3};
    int k = 0;
    while (k < 9 && a < kLower[k]) {
        ++k;
    }
    const double y = a * kTens[k];
    if (!(y >= 1e5 && y < 999999.5)) {
        return nullptr;
    }
    const unsigned whole = static_cast<unsigned>(y);         // y > 0: truncation is floor
    const double fraction = y - static_cast<double>(whole);  // exact
    if (std::fabs(fraction - 0.5) <= 1e-9) {
        return nullptr;
    }
    const unsigned n = whole + (fraction > 0.5 ? 1U : 0U);
    char digits[6];
    const unsigned pairs[3] = {n / 10000, (n / 100) % 100, n % 100};
    for (int h = 0; h < 3; ++h) {
        digits[2 * h] = kDigitPairs[2 * pairs[h]];
        digits[2 * h + 1] = kDigitPairs[2 * pairs[h] + 1];
    }
    // The value is digits * 10^-k: 6 - k digits before the point, or, for
    // k >= 6, "0." and k - 6 zeros before them. The text is laid out in full,
    // then cut after its last digit that is not a trailing zero of the
    // fraction (and before the point when no fraction is left).
    char text[16] = {'0', '.', '0', '0', '0', '0', '0', '0',
                     '0', '0', '0', '0', '0', '0', '0', '0'};
    const int before = 6 - k;
    int point = 1;  // position of the point in text
    int first = 0;  // position of the first digit
    if (before > 0) {
        point = before;
        for (int d = 0; d < 6; ++d) {
            text[d < before ? d : d + 1] = digits[d];
        }
        text[point] = '.';
    } else {
        first = 2 - before;
        for (int d = 0; d < 6; ++d) {
            text[first + d] = digits[d];
        }
    }
    int end = before > 0 ? 7 : first + 6;  // one past the last digit
    while (end > point + 1 && text[end - 1] == '0') {
        --end;
    }
    if (end == point + 1) {
        end = point;  // no fraction: no point
    }
    char* p = out;
    if (std::signbit(x)) {
        *p++ = '-';
    }
    std::memcpy(p, text, sizeof text);
    return p + end;
}

// The text of a finite x as a stream with the default format writes it in the
// classic locale, at buf (kNumberRoom chars of room): printf's "%.6g" in the C
// locale, which to_chars with the general format and precision 6 is defined
// to produce (the fixed range has a shorter way above). Returns the end of
// the text, or nullptr for an infinity or a NaN, whose spelling is left to a
// stream.
char* FormatDefault(double x, char* buf) {
    if (!std::isfinite(x)) {
        return nullptr;
    }
    if (x == 0.0) {
        char* p = buf;
        if (std::signbit(x)) {
            *p++ = '-';
        }
        *p++ = '0';
        return p;
    }
    if (x == 1.0) {
        *buf = '1';  // the most frequent colour component
        return buf + 1;
    }
    if (char* end = FormatFixedSix(x, buf)) {
        return end;
    }
    const std::to_chars_result r =
        std::to_chars(buf, buf + kNumberRoom, x, std::chars_format::general, 6);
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

bool WritesDefaultNumbers(const std::ostream& f) {
    return f.flags() == (std::ios_base::dec | std::ios_base::skipws) && f.precision() == 6 &&
           f.width() == 0 && f.getloc() == std::locale::classic();
}

void AppendDefaultNumber(std::string& out, double x) {
    char buf[kNumberRoom];
    if (char* end = FormatDefault(x, buf)) {
        out.append(buf, end);
    } else {
        out += DefaultText(x);
    }
}

void WriteDefaultNumber(std::ostream& f, double x) {
    char buf[kNumberRoom];
    char* end = WritesDefaultNumbers(f) ? FormatDefault(x, buf) : nullptr;
    if (end != nullptr) {
        f.write(buf, end - buf);
    } else {
        f << x;
    }
}

void StartText(TextBuffer& b, std::ostream& f) {
    b.f = &f;
    b.plain = WritesDefaultNumbers(f);
    b.used = 0;
}

void Flush(TextBuffer& b) {
    if (b.used > 0) {
        b.f->write(b.data, static_cast<std::streamsize>(b.used));
        b.used = 0;
    }
}

void Put(TextBuffer& b, const char* text) {
    if (!b.plain) {
        *b.f << text;
        return;
    }
    const std::size_t n = std::strlen(text);
    if (b.used + n > sizeof b.data) {
        Flush(b);
        if (n > sizeof b.data) {
            b.f->write(text, static_cast<std::streamsize>(n));
            return;
        }
    }
    std::memcpy(b.data + b.used, text, n);
    b.used += n;
}

void Put(TextBuffer& b, char c) {
    if (!b.plain) {
        *b.f << c;
        return;
    }
    if (b.used == sizeof b.data) {
        Flush(b);
    }
    b.data[b.used++] = c;
}

void Put(TextBuffer& b, double x) {
    if (!b.plain) {
        *b.f << x;
        return;
    }
    if (b.used + kNumberRoom > sizeof b.data) {
        Flush(b);
    }
    if (char* end = FormatDefault(x, b.data + b.used)) {
        b.used = static_cast<std::size_t>(end - b.data);
    } else {
        Put(b, DefaultText(x).c_str());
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
        } else if (u < 0x20 || u == 0x7f) {
            t += "\\x";
            t += kHex[u >> 4];
            t += kHex[u & 0x0f];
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
