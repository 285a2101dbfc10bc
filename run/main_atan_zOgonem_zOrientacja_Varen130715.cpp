// Entry point of loopsurf: reads the command line and takes the
// single-structure or the trajectory road.
#include "main_atan_zOgonem_zOrientacja_Varen130715.h"

#include <iostream>

int main(int argc, char** argv) {
    RunSettings s;
    const int parsed = ParseCommandLine(argc, argv, std::cout, std::cerr, s);
    if (parsed != 1) {
        return parsed;  // 0 after the usage text, -1 (status 255) after ERROR(9)
    }
    if (s.traj == 0) {
        return RunSingleStructure(argv[1], s, std::cerr);
    }
    return RunTrajectory(argv[1], s, std::cerr);
}
