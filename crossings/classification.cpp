// The classification string built from the kept crossings of the two tails.
#include "intersections_zOrient_Varen130715.h"

#include <cstddef>

const char* CrossingSign(const Intersection& e, int orient) {
    if (orient == 0) {
        return "*";
    }
    if (e.dir == 1) {
        return "+";
    }
    if (e.dir == -1) {
        return "-";
    }
    return "";
}

namespace {

// True when two neighbouring crossings have the same direction (0 included).
bool HasEqualNeighbours(const std::vector<Intersection>& v) {
    for (std::size_t i = 0; i + 1 < v.size(); ++i) {
        if (v[i].dir == v[i + 1].dir) {
            return true;
        }
    }
    return false;
}

// The crossings of one non-empty tail in the code: the count followed by
// every sign when neighbours repeat a direction, else the first sign
// followed by the count.
std::string CountAndSigns(const std::vector<Intersection>& v, int orient) {
    const std::string count = std::to_string(v.size());
    if (!HasEqualNeighbours(v)) {
        return CrossingSign(v.front(), orient) + count;
    }
    std::string s = count;
    for (const Intersection& e : v) {
        s += CrossingSign(e, orient);
    }
    return s;
}

// The letters of one tail: "LS" when neighbours repeat a direction, else "L".
std::string Letters(const std::vector<Intersection>& v) {
    return HasEqualNeighbours(v) ? "LS" : "L";
}

}  // namespace

std::string GiveClassification(const std::vector<Intersection>& vi1,
                               const std::vector<Intersection>& vi2, int orient) {
    if (vi1.empty() && vi2.empty()) {
        return " L0";
    }
    if (vi2.empty()) {
        return Letters(vi1) + CountAndSigns(vi1, orient) + "N";
    }
    if (vi1.empty()) {
        return Letters(vi2) + CountAndSigns(vi2, orient) + "C";
    }
    return Letters(vi1) + Letters(vi2) + CountAndSigns(vi1, orient) + "," +
           CountAndSigns(vi2, orient);
}
