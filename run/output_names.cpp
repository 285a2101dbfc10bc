// The names of the files that a run writes: those of one analysed structure
// at each level of -f, from the output file table, the trajectory table, and
// every file of a run.
#include "output_names.h"

#include <algorithm>

bool WrittenAtLevel(const OutputFileRow& row, int files) {
    // A level of 0 or below is raised to 1, so at -f -3 a row of level 1 is written and one of
    // level 2 is not.
    return row.level <= std::max(files, 1);
}

int OutputFileIndex(const std::string& key) {
    const std::vector<OutputFileRow>& table = OutputFileTable();
    // A linear search that stops at the first match, so a duplicated key gives its lowest index.
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (key == table[i].key) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

OutputNames MakeOutputNames(const std::string& protein, const std::string& suffix) {
    OutputNames n;
    for (const OutputFileRow& row : OutputFileTable()) {
        // Names are pushed in table order, so files[i] stays aligned with row i, which
        // OutputFilesOfLevel relies on.
        n.files.push_back(row.prefix + protein + row.infix + suffix + row.extension);
    }
    return n;
}

std::vector<std::string> OutputFilesOfLevel(const OutputNames& names, int files) {
    const std::vector<OutputFileRow>& table = OutputFileTable();
    std::vector<std::string> list;
    // Stops at the shorter of the two lists, so names with fewer entries than the table yield only
    // rows they cover.
    for (std::size_t i = 0; i < table.size() && i < names.files.size(); ++i) {
        if (WrittenAtLevel(table[i], files)) {
            list.push_back(names.files[i]);
        }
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
    // Any non-zero traj, a negative one included, selects the trajectory table.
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
    // This is not guarded by files > 0, so at -f 0 the smoothed run still lists its level-1 files.
    if (s.traj == 0 && (s.smooth > 0 || s.smoothing_number > 0)) {
        const std::vector<std::string> smoothed =
            OutputFilesOfLevel(MakeOutputNames(s.protein, "_smooth"), s.files);
        list.insert(list.end(), smoothed.begin(), smoothed.end());
    }
    return list;
}
