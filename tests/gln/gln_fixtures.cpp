// Real structures for the linking-number tests, read and cut by the run's
// own reader and tail builder.
#include "gln_fixtures.h"

#include "main_atan_zOgonem_zOrientacja_Varen130715.h"

RealStructure ReadRealStructure(const std::string& file, int begin, int end) {
    RealStructure s;
    bool unable = false;
    s.ac = ChainRead(std::string(GLN_TEST_REAL_DIR) + "/" + file, unable);
    std::vector<ChainAtom> tail1, tail2;
    int error = 0;
    CreatePolygonAndTails(s.ac, tail1, tail2, begin, end, 1, error);
    s.n1 = static_cast<int>(tail1.size());
    s.n2 = static_cast<int>(tail2.size());
    return s;
}
