// The command line: usage text, bridge residues, option scanning, forcing
// rules, the output name stem and the chain letter.
#include "command_line.h"

#include "line_text.h"

#include <sstream>
#include <utility>

namespace {

void PrintUsage(std::ostream& out, const char* program) {
    out << "Te argumenty do podmianki. Ma byc opcja -in, zeby moc dac 2 pliki oddzielne, jeden z "
           "petla, drugi z ogonem. Patrz zakomentowany opis w main(). To jest do zrobienia.\n";
    out << "\nERROR(5) Wrong arguments.\nUsage of the program: ";
    out << program;
    out << "<file> <begin_of_loop> <end_of_loop> (-x <arg(x)>)*\n";
    out << "ADDITIONAL (instead of \"-x\" one can use):\n";
    out << "   -o  --- 0,1,2 (...) - type of output, 0-full, 1-do bazy, 2-skrótowy - implicitly "
           "o=0;\n";
    out << "   -f --- 0,1,2 - if you want to create FLES to draw pictures, 1: (JSMol and py for "
           ".svg with bari), 2: (Mathematica, VMD and PDB as well), implicitly f=0;\n";
    out << "   -cd --- 0 or 1 - if you want to Control Distances between atoms in a chain and in "
           "the bridge - implicitly cd=1;\n";
    out << "   -sm --- 0 or 1 - if we want to create surface for more smooth chain - we will "
           "produce second se of files for pictures - implicitly sm=0;\n";
    out << "   -redAC -- any natural number - minimal number of acids between next intersections "
           "to not reduce them, implicitly redAC=10;\n";
    out << "   -redBr -- any natural number - minimal number of acids between intersection and "
           "bridge to not reduce it, implicitly redBr=3;\n";
    out << "   -redEnd - any natural number - minimal number of acids between intersection and "
           "end of chain to not reduce it, implicitly redEnd=3;\n";
    out << "   -traj - 0,1,2 - if we work with trajectories (for now only trajectories in the xyz "
           "format): 0 - NOT trajectory, 1 - traj. and not very detailed results, 2 - traj., more "
           "detailed - implicitly traj=0;\n";
    out << "   -step - any positive integer - option important for trajectiories - if we check "
           "all 'klatki' or one in every step ;) - implicitly step=1;\n";
    out << "   -trajout - 0,1 - output for trajectories, 0 - less detailed, 1 -more detailed, "
           "implicitly trajout=0;\n";
    out << "   -sframe - 0,1,2 - if single structure should be analized with such precision as "
           "trajectory - arguments are consistent with precision for traj, 0 - single structure "
           "precision, 1 -less detailed trajectory precision, 2- more detailed trajectory "
           "precision; implicitly sframe=0;\n";
    out << "   -sm_nr --- 0 to 100 - if we want the surface to be more refined (how many "
           "iterations of smooothing);\n";
    out << "   -pa --- 0 or 1 - if you want to print on the screen aminoacids that are close to "
           "each crossing - implicitly pa=0;\n";
    out << "   -l  --- 0,1,2 or 3 - type of laplasian that is used in the algorithm, you can read "
           "more about it in README file - implicitly l=1;\n";
    out << "   -d  --- 0,1 or 2 - density of the triangulation (0 is the fastest and not so dense) "
           "- implicitly d=1;\n";
    out << "   -cl --- Check Lenghts of edges in the triangulation, this parameter should be "
           "followed by two positive numbers, minL and maxL, where maxL > 2*minL and "
           "maxL>Min_MAX_LENGHT_EDGE and minL<Max_MIN_LENGHT_EDGE (constants in the file main...h, "
           "probably both are 3 now - safety check) (if the numbers are wrong, the option would "
           "not be turned on);\n";
    out << "   -adv --- 0 or 1 - advanced option - to have the surface more smooth, implicitly "
           "adv=0 - IT DOESN'T WORK!\n";
    out << "INNE - do zrobienia... Nie wiem, czy wspólne dla trajektorii\n\n";
}

// Reads a value of type T from the start of word the way a stream extraction
// does: leading white space skipped, reading stops at the first character
// that cannot continue the number. False when nothing can be read or the
// value does not fit T. complete tells whether nothing but white space
// follows the number ("2", " 2 " and "02" are complete, "2.5" and "1e0" are
// not for an integer, "1e0" is for a double).
template <typename T> bool ReadPrefix(const std::string& word, T& value, bool& complete) {
    std::istringstream in(word);
    T v{};
    in >> v;
    if (in.fail()) {
        return false;
    }
    value = v;
    if (!in.eof()) {
        in >> std::ws;
    }
    complete = in.eof();
    return true;
}

// The white space that a stream extraction skips before a number, and that a
// bridge residue argument may carry around its number.
constexpr const char* kBlanks = " \t\n\v\f\r";

// word without the white space at its two ends.
std::string Trimmed(const std::string& word) {
    const std::size_t first = word.find_first_not_of(kBlanks);
    if (first == std::string::npos) {
        return "";
    }
    return word.substr(first, word.find_last_not_of(kBlanks) - first + 1);
}

// A bridge residue argument must read completely as an int, white space
// around it aside: a typo such as "5l" or "51.9" would otherwise analyse
// another loop, or the loop meant under a name the user did not type.
bool ReadResidue(const std::string& word, int& value) {
    bool complete = false;
    return ReadPrefix(word, value, complete) && complete;
}

// True when word, read as an unsigned number, had a minus sign that wrapped
// a value other than 0 around ("-1" reads as 4294967295).
bool WrappedAround(const std::string& word, unsigned int value) {
    const std::size_t first = word.find_first_not_of(kBlanks);
    return value != 0 && first != std::string::npos && word[first] == '-';
}

// Option names in the order they are compared.
enum class Opt {
    F,
    Pa,
    L,
    D,
    Cl,
    O,
    Cd,
    Traj,
    Sframe,
    Step,
    Trajout,
    Sm,
    SmNr,
    RedAC,
    RedBr,
    RedEnd,
    Adv,
    None
};

Opt OptionOf(const std::string& w) {
    static constexpr std::pair<const char*, Opt> kNames[] = {
        {"-f", Opt::F},           {"-pa", Opt::Pa},           {"-l", Opt::L},
        {"-d", Opt::D},           {"-cl", Opt::Cl},           {"-o", Opt::O},
        {"-cd", Opt::Cd},         {"-traj", Opt::Traj},       {"-sframe", Opt::Sframe},
        {"-step", Opt::Step},     {"-trajout", Opt::Trajout}, {"-sm", Opt::Sm},
        {"-sm_nr", Opt::SmNr},    {"-redAC", Opt::RedAC},     {"-redBr", Opt::RedBr},
        {"-redEnd", Opt::RedEnd}, {"-adv", Opt::Adv},
    };
    for (const auto& n : kNames) {
        if (w == n.first) {
            return n.second;
        }
    }
    return Opt::None;
}

void PrintInvalidNumber(std::ostream& err, const std::string& value, const std::string& name) {
    err << "ERROR(9): Invalid number " << LineText(value) << " after '" << name << "'.\n";
}

// The int-valued setting that an option writes, or nullptr for -d and -cl.
int* IntSetting(Opt o, RunSettings& s) {
    switch (o) {
    case Opt::F:
        return &s.files;
    case Opt::Pa:
        return &s.print_acids;
    case Opt::L:
        return &s.option;
    case Opt::O:
        return &s.output;
    case Opt::Cd:
        return &s.control_dist;
    case Opt::Traj:
        return &s.traj;
    case Opt::Sframe:
        return &s.sframe;
    case Opt::Step:
        return &s.step;
    case Opt::Trajout:
        return &s.trajout;
    case Opt::Sm:
        return &s.smooth;
    case Opt::SmNr:
        return &s.smoothing_number;
    case Opt::RedAC:
        return &s.uMIN_AMINO_DIST;
    case Opt::RedBr:
        return &s.uMIN_AMINO_DIST_FROM_BRIDGE;
    case Opt::RedEnd:
        return &s.uMIN_AMINO_DIST_FROM_TAIL;
    case Opt::Adv:
        return &s.adv;
    default:
        return nullptr;
    }
}

// The values that an integer option knows, as its warning names them, and
// the value that the run uses for v: the known value with the same effect.
// True when v is a known value.
bool KnownValue(Opt o, long long v, long long& used, const char*& known) {
    used = v;
    switch (o) {
    case Opt::F:
        // A level above 3 writes the files of level 3, one below 1 none.
        known = "0, 1, 2 or 3";
        used = v < 0 ? 0 : (v > 3 ? 3 : v);
        return v >= 0 && v <= 3;
    case Opt::Pa:
    case Opt::Cd:
    case Opt::Trajout:
        // Every value but 0 switches these on.
        known = "0 or 1";
        used = v != 0 ? 1 : 0;
        return v == 0 || v == 1;
    case Opt::Sm:
        // A value above 0 starts the smoothed run.
        known = "0 or 1";
        used = v > 0 ? 1 : 0;
        return v == 0 || v == 1;
    case Opt::L:
        // The range fix of the scan makes any other value 1.
        known = "0, 1, 2 or 3";
        used = (v < 0 || v > 3) ? 1 : v;
        return v >= 0 && v <= 3;
    case Opt::D:
        // The triangulation takes more than 2 rings as 1; v is the value
        // after any wrap of a minus sign, which the scan warns about too.
        known = "0, 1 or 2";
        used = v > 2 ? 1 : v;
        return v <= 2;
    case Opt::O:
        // Every form but 0 to 4 prints no report line, only the empty line,
        // which 5 stands for.
        known = "0, 1, 2, 3, 4 or 5 (no report line)";
        used = (v < 0 || v > 5) ? 5 : v;
        return v >= 0 && v <= 5;
    case Opt::Traj:
        // A negative value is a trajectory run that forces nothing; one above
        // 2 a trajectory run with the single-structure precision, which 3
        // stands for.
        known = "0, 1, 2, 3 (the single-structure precision) or a negative integer";
        used = v > 3 ? 3 : v;
        return v <= 3;
    case Opt::Sframe:
        // A value below 0 changes nothing; one above 2 only drops the rings,
        // with the single-structure precision, which 3 stands for.
        known = "0, 1, 2 or 3 (the single-structure precision on the coarsest triangulation)";
        used = v < 0 ? 0 : (v > 3 ? 3 : v);
        return v >= 0 && v <= 3;
    case Opt::Step:
        // The range fix of the scan makes a value below 1 into 1.
        known = "a positive integer";
        used = v < 1 ? 1 : v;
        return v >= 1;
    case Opt::SmNr:
        // A value above 0 starts the smoothed run; one above 100 with 16
        // passes, as -sm 1 alone does.
        known = "an integer from 0 to 100";
        used = v < 0 ? 0 : (v > 100 ? 16 : v);
        return v >= 0 && v <= 100;
    case Opt::RedAC:
    case Opt::RedBr:
    case Opt::RedEnd:
        // A negative distance prunes as 0 does.
        known = "an integer of 0 or more";
        used = v < 0 ? 0 : v;
        return v >= 0;
    case Opt::Adv:
        // Read and unused: the known value 1 stands for every other one.
        known = "0 or 1";
        used = v != 0 ? 1 : 0;
        return v == 0 || v == 1;
    default:
        known = "a number";
        return true;
    }
}

// An option value that does not read completely as the option's number, or
// that the option does not know, is warned about with the value the run
// uses: it would otherwise change the run in silence ("-cd 0.5" reads as 0).
template <typename T>
void WarnAboutValue(std::ostream& err, const std::string& name, const std::string& word, bool known,
                    bool complete, const char* known_values, T used) {
    if (known && complete) {
        return;
    }
    err << "WARNING(26): option '" << name << "' value '" << LineText(word) << "' is not "
        << known_values << "; used as " << used << ".\n";
}

// A word in the place of an option name that names no option is skipped
// alone, so that the word after it is read as a name: a typo must not drop
// an option in silence.
void WarnUnknownWord(std::ostream& err, const std::string& word) {
    err << "WARNING(24): '" << LineText(word) << "' is not an option; skipped.\n";
}

// Scans the option words from argv[4] on. Returns false after printing an
// ERROR(9) message for a value that cannot be read.
bool ScanOptions(int argc, const char* const* argv, std::ostream& err, RunSettings& s) {
    int i = 4;
    while (i + 1 < argc) {
        const std::string name = argv[i];
        const Opt o = OptionOf(name);
        if (o == Opt::None) {
            WarnUnknownWord(err, name);
            ++i;
            continue;
        }
        const std::string value = argv[i + 1];
        bool complete = false;
        if (o == Opt::Cl) {
            if (!ReadPrefix(value, s.min_lenght, complete)) {
                PrintInvalidNumber(err, value, name);
                return false;
            }
            WarnAboutValue(err, name, value, true, complete, "a number", s.min_lenght);
            if (i + 2 < argc) {
                const std::string second = argv[i + 2];
                if (!ReadPrefix(second, s.max_lenght, complete)) {
                    PrintInvalidNumber(err, second, name);
                    return false;
                }
                WarnAboutValue(err, name, second, true, complete, "a number", s.max_lenght);
            } else {
                // The maximum of an earlier occurrence, or the default, enters
                // the check: the user may have meant another.
                err << "WARNING(25): option '" << name << "' has no second value; the maximum "
                    << s.max_lenght << " is kept.\n";
            }
            s.check_lenghts_edges = (2 * s.min_lenght < s.max_lenght) &&
                                    (s.max_lenght >= Min_MAX_LENGHT_EDGE) &&
                                    (s.min_lenght <= Max_MIN_LENGHT_EDGE);
            i += 3;
            continue;
        }
        const bool ok = (o == Opt::D) ? ReadPrefix(value, s.m, complete)
                                      : ReadPrefix(value, *IntSetting(o, s), complete);
        if (!ok) {
            PrintInvalidNumber(err, value, name);
            return false;
        }
        const long long read = (o == Opt::D) ? static_cast<long long>(s.m) : *IntSetting(o, s);
        long long used = read;
        const char* known_values = "";
        const bool known =
            KnownValue(o, read, used, known_values) && !(o == Opt::D && WrappedAround(value, s.m));
        WarnAboutValue(err, name, value, known, complete, known_values, used);
        if (o == Opt::Step && s.step < 1) {
            s.step = 1;
        }
        if (o == Opt::L && (s.option < 0 || s.option > 3)) {
            s.option = 1;
        }
        i += 2;
    }
    // A last word with nothing after it is read by nothing.
    if (i + 1 == argc) {
        const std::string last = argv[i];
        if (OptionOf(last) == Opt::None) {
            WarnUnknownWord(err, last);
        } else {
            err << "WARNING(25): option '" << last << "' has no value; ignored.\n";
        }
    }
    return true;
}

}  // namespace

std::string MakeStem(const std::string& file, const std::string& arg2, const std::string& arg3,
                     char& ch) {
    std::string core = file;
    const std::size_t slash = core.find_last_of("/\\");
    if (slash != std::string::npos) {
        core.erase(0, slash + 1);
    }
    const std::size_t dot = core.find_last_of('.');
    if (dot != std::string::npos) {
        core.erase(dot);
    }
    ch = core.empty() ? ' ' : core.back();
    std::string a2 = arg2;
    std::string a3 = arg3;
    for (std::string* a : {&a2, &a3}) {
        for (char& c : *a) {
            if (c == '/' || c == '\\') {
                c = '_';
            }
        }
    }
    return core + "_" + a2 + "_" + a3;
}

int ParseCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
                     RunSettings& s) {
    if (argc < 4) {
        PrintUsage(out, argc > 0 ? argv[0] : "");
        return 0;
    }
    if (!ReadResidue(argv[2], s.begin)) {
        err << "ERROR(9) Wrong arguments - 2nd one: " << LineText(argv[2])
            << " should be an integer number (it is index of the begin of the loop).\n";
        return -1;
    }
    if (!ReadResidue(argv[3], s.end)) {
        err << "ERROR(9) Wrong arguments - 3rd one: " << LineText(argv[3])
            << " should be an integer number (it is index of the end of the loop).\n";
        return -1;
    }
    if (s.begin > s.end) {
        std::swap(s.begin, s.end);
    }
    if (!ScanOptions(argc, argv, err, s)) {
        return -1;
    }
    if (s.traj > 0) {
        s.m = 0;
        s.files = 0;
        s.print_acids = 0;
        s.output = (s.trajout != 0) ? 3 : 4;
    }
    if (s.sframe > 0) {
        s.m = 0;
    }
    // The stem carries the residue arguments as typed, without the white
    // space around them, which would end up in the report and file names.
    s.protein = MakeStem(argv[1], Trimmed(argv[2]), Trimmed(argv[3]), s.ch);
    return 1;
}
