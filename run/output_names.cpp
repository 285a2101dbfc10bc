// The names of the files that a run writes: those of one analysed structure
// at each level of -f, the trajectory table, and every file of a run.
#include "output_names.h"

OutputNames MakeOutputNames(const std::string& protein, const std::string& suffix) {
    OutputNames n;
    n.fnameBariPySvg = "F_PYsvgBari_" + protein + suffix + ".py";
    n.fnameJSMOL = "surface_" + protein + suffix + ".jms";
    n.fnameMathSurf = "surface_" + protein + suffix + ".m";
    n.fnameMathBari = "barycentric_" + protein + suffix + ".m";
    n.fnameTCL = "surface_" + protein + suffix + ".tcl";
    n.fnamePDB = protein + suffix + ".pdb";
    n.fnameGLN1_Math = "surface_" + protein + "_GLN1" + suffix + ".nb";
    n.fnameGLNt_Math = "surface_" + protein + "_GLNt" + suffix + ".nb";
    n.fnameGLN1_list = "surface_" + protein + "_GLN1" + suffix + ".txt";
    n.fnameGLNt_list = "surface_" + protein + "_GLNt" + suffix + ".txt";
    n.fnameGLNmatrix1 = "matrixGLN_" + protein + "_t1" + suffix + ".py";
    n.fnameGLNmatrix2 = "matrixGLN_" + protein + "_t2" + suffix + ".py";
    return n;
}

std::vector<std::string> OutputFilesOfLevel(const OutputNames& names, int files) {
    std::vector<std::string> list = {names.fnameBariPySvg, names.fnameJSMOL};
    if (files <= 1) {
        return list;
    }
    list.push_back(names.fnameMathSurf);
    if (files != 2) {
        for (const std::string* n :
             {&names.fnameGLN1_Math, &names.fnameGLNt_Math, &names.fnameGLN1_list,
              &names.fnameGLNt_list, &names.fnameGLNmatrix1, &names.fnameGLNmatrix2}) {
            list.push_back(*n);
        }
    }
    for (const std::string* n : {&names.fnameMathBari, &names.fnameTCL, &names.fnamePDB}) {
        list.push_back(*n);
    }
    return list;
}

std::string TrajectoryTableName(const std::string& protein) {
    return "traj_" + protein + ".txt";
}

std::string SingleStructureTableName() {
    return "niewaznypliczek.txt";
}

std::vector<std::string> RunOutputFiles(const RunSettings& s) {
    std::vector<std::string> list;
    if (s.traj == 0) {
        list.push_back(SingleStructureTableName());
    } else {
        list.push_back(TrajectoryTableName(s.protein));
    }
    if (s.files > 0) {
        const std::vector<std::string> plain =
            OutputFilesOfLevel(MakeOutputNames(s.protein, ""), s.files);
        list.insert(list.end(), plain.begin(), plain.end());
    }
    if (s.traj == 0 && (s.smooth > 0 || s.smoothing_number > 0)) {
        const std::vector<std::string> smoothed =
            OutputFilesOfLevel(MakeOutputNames(s.protein, "_smooth"), s.files);
        list.insert(list.end(), smoothed.begin(), smoothed.end());
    }
    return list;
}
