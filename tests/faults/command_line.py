# Deliberate slips in the command line (run/command_line.cpp) that the suite
# must catch: the bridge residue arguments read whole and trimmed for the
# stem, the option scan, the known values of each option and the value named
# as used, the warnings and the forcing rules.
F = "run/command_line.cpp"

MUTANTS = [
    # Bridge residue arguments.
    ("residue-read-in-part", F,
     "return ReadPrefix(word, value, complete) && complete;",
     "return ReadPrefix(word, value, complete);"),
    ("stem-untrimmed", F,
     "MakeStem(argv[1], Trimmed(argv[2]), Trimmed(argv[3]), s.ch);",
     "MakeStem(argv[1], argv[2], Trimmed(argv[3]), s.ch);"),
    ("trim-drops-last-character", F,
     "return word.substr(first, word.find_last_not_of(kBlanks) - first + 1);",
     "return word.substr(first, word.find_last_not_of(kBlanks) - first);"),
    ("trim-keeps-trailing-blanks", F,
     "return word.substr(first, word.find_last_not_of(kBlanks) - first + 1);",
     "return word.substr(first);"),
    ("blanks-only-space-and-tab", F,
     'constexpr const char* kBlanks = " \\t\\n\\v\\f\\r";',
     'constexpr const char* kBlanks = " \\t";'),
    ("residues-not-ordered", F, "if (s.begin > s.end) {", "if (s.begin < s.end) {"),

    # -d with a minus sign.
    ("wrap-not-warned", F,
     "KnownValue(o, read, used, known_values) && !(o == Opt::D && WrappedAround(value, s.m));",
     "KnownValue(o, read, used, known_values);"),
    ("wrap-of-zero-warned", F,
     "return value != 0 && first != std::string::npos && word[first] == '-';",
     "return first != std::string::npos && word[first] == '-';"),
    ("wrap-sign-only-first-character", F,
     "return value != 0 && first != std::string::npos && word[first] == '-';",
     "return value != 0 && word[0] == '-';"),
    ("wrap-sign-after-space-only", F,
     "    const std::size_t first = word.find_first_not_of(kBlanks);\n    return value != 0",
     "    const std::size_t first = word.find_first_not_of(' ');\n    return value != 0"),
    ("wrap-sign-after-space-and-tab", F,
     "    const std::size_t first = word.find_first_not_of(kBlanks);\n    return value != 0",
     "    const std::size_t first = word.find_first_not_of(\" \\t\");\n    return value != 0"),
    ("negative-switch-used-as-0", F,
     "        used = v != 0 ? 1 : 0;\n        return v == 0 || v == 1;\n    case Opt::Sm:",
     "        used = v > 0 ? 1 : 0;\n        return v == 0 || v == 1;\n    case Opt::Sm:"),
    ("wrap-checked-for-every-option", F,
     "!(o == Opt::D && WrappedAround(value, s.m));",
     "!(WrappedAround(value, s.m));"),

    # -cl and its second value.
    ("cl-second-value-warning-dropped", F,
     '''err << "WARNING(25): option '" << name << "' has no second value; the maximum "
                    << s.max_lenght << " is kept.\\n";''',
     ""),
    ("cl-second-value-warning-names-min", F,
     '''<< s.max_lenght << " is kept.\\n";''',
     '''<< s.min_lenght << " is kept.\\n";'''),
    ("cl-second-value-read-past-end", F, "if (i + 2 < argc) {", "if (i + 2 <= argc) {"),
    ("cl-advances-by-two", F, "i += 3;", "i += 2;"),
    ("cl-check-2min-not-below-max", F,
     "(2 * s.min_lenght < s.max_lenght)", "(2 * s.min_lenght <= s.max_lenght)"),
    ("cl-check-max-strictly-above", F,
     "(s.max_lenght >= Min_MAX_LENGHT_EDGE)", "(s.max_lenght > Min_MAX_LENGHT_EDGE)"),
    ("cl-check-min-strictly-below", F,
     "(s.min_lenght <= Max_MIN_LENGHT_EDGE)", "(s.min_lenght < Max_MIN_LENGHT_EDGE)"),
    ("cl-first-value-error-goes-on", F,
     '''            if (!ReadPrefix(value, s.min_lenght, complete)) {
                PrintInvalidNumber(err, value, name);
                return false;''',
     '''            if (!ReadPrefix(value, s.min_lenght, complete)) {
                PrintInvalidNumber(err, value, name);'''),
    ("cl-partial-value-not-warned", F,
     'WarnAboutValue(err, name, value, true, complete, "a number", s.min_lenght);', ""),

    # The scan.
    ("unknown-word-skips-two", F,
     '''            WarnUnknownWord(err, name);
            ++i;''',
     '''            WarnUnknownWord(err, name);
            i += 2;'''),
    ("unknown-word-not-warned", F,
     '''            WarnUnknownWord(err, name);
            ++i;''',
     '''            ++i;'''),
    ("value-error-goes-on", F,
     '''        if (!ok) {
            PrintInvalidNumber(err, value, name);
            return false;
        }''',
     '''        if (!ok) {
            PrintInvalidNumber(err, value, name);
        }'''),
    ("step-fix-below-0", F, "if (o == Opt::Step && s.step < 1) {", "if (o == Opt::Step && s.step < 0) {"),
    ("laplacian-fix-takes-3", F, "(s.option < 0 || s.option > 3)", "(s.option < 0 || s.option >= 3)"),
    ("laplacian-fix-keeps-negative", F, "(s.option < 0 || s.option > 3)", "(s.option > 3)"),
    ("last-word-not-examined", F, "if (i + 1 == argc) {", "if (i + 1 == argc && false) {"),
    ("last-option-name-called-unknown", F,
     "if (OptionOf(last) == Opt::None) {", "if (OptionOf(last) != Opt::Cl) {"),
    ("warn-only-when-both-wrong", F, "if (known && complete) {", "if (known || complete) {"),
    ("warn-ignores-partial-read", F, "if (known && complete) {", "if (known) {"),

    # Known values and the value named as used.
    ("f-negative-used-as-1", F,
     'known = "0, 1, 2 or 3";\n        used = v < 0 ? 0 : (v > 3 ? 3 : v);',
     'known = "0, 1, 2 or 3";\n        used = v < 0 ? 1 : (v > 3 ? 3 : v);'),
    ("f-above-used-as-2", F,
     'known = "0, 1, 2 or 3";\n        used = v < 0 ? 0 : (v > 3 ? 3 : v);',
     'known = "0, 1, 2 or 3";\n        used = v < 0 ? 0 : (v > 3 ? 2 : v);'),
    ("f-negative-known", F,
     'known = "0, 1, 2 or 3";\n        used = v < 0 ? 0 : (v > 3 ? 3 : v);\n        return v >= 0 && v <= 3;',
     'known = "0, 1, 2 or 3";\n        used = v < 0 ? 0 : (v > 3 ? 3 : v);\n        return v <= 3;'),
    ("switch-negative-used-as-0", F,
     '''        // Every value but 0 switches these on.
        known = "0 or 1";
        used = v != 0 ? 1 : 0;''',
     '''        // Every value but 0 switches these on.
        known = "0 or 1";
        used = v > 0 ? 1 : 0;'''),
    ("switch-1-unknown", F,
     '''        used = v != 0 ? 1 : 0;
        return v == 0 || v == 1;
    case Opt::Sm:''',
     '''        used = v != 0 ? 1 : 0;
        return v == 0;
    case Opt::Sm:'''),
    ("sm-negative-used-as-1", F, "used = v > 0 ? 1 : 0;", "used = v != 0 ? 1 : 0;"),
    ("sm-0-unknown", F,
     '''        used = v > 0 ? 1 : 0;
        return v == 0 || v == 1;''',
     '''        used = v > 0 ? 1 : 0;
        return v == 1;'''),
    ("l-negative-used-as-itself", F, "used = (v < 0 || v > 3) ? 1 : v;", "used = (v > 3) ? 1 : v;"),
    ("l-3-unknown", F,
     '''        used = (v < 0 || v > 3) ? 1 : v;
        return v >= 0 && v <= 3;''',
     '''        used = (v < 0 || v > 3) ? 1 : v;
        return v >= 0 && v < 3;'''),
    ("d-above-used-as-2", F, "used = v > 2 ? 1 : v;", "used = v > 2 ? 2 : v;"),
    ("d-2-unknown", F,
     '''        used = v > 2 ? 1 : v;
        return v <= 2;''',
     '''        used = v > 2 ? 1 : v;
        return v < 2;'''),
    ("o-negative-used-as-itself", F, "used = (v < 0 || v > 5) ? 5 : v;", "used = (v > 5) ? 5 : v;"),
    ("o-above-used-as-itself", F, "used = (v < 0 || v > 5) ? 5 : v;", "used = (v < 0) ? 5 : v;"),
    ("o-5-unknown", F, "return v >= 0 && v <= 5;", "return v >= 0 && v <= 4;"),
    ("traj-above-used-as-itself", F, "used = v > 3 ? 3 : v;", "used = v;"),
    ("traj-3-unknown", F,
     '''        used = v > 3 ? 3 : v;
        return v <= 3;''',
     '''        used = v > 3 ? 3 : v;
        return v <= 2;'''),
    ("traj-negative-unknown", F,
     '''        used = v > 3 ? 3 : v;
        return v <= 3;''',
     '''        used = v > 3 ? 3 : v;
        return v >= 0 && v <= 3;'''),
    ("sframe-negative-used-as-itself", F,
     'triangulation)";\n        used = v < 0 ? 0 : (v > 3 ? 3 : v);',
     'triangulation)";\n        used = v > 3 ? 3 : v;'),
    ("sframe-above-used-as-itself", F,
     'triangulation)";\n        used = v < 0 ? 0 : (v > 3 ? 3 : v);',
     'triangulation)";\n        used = v < 0 ? 0 : v;'),
    ("sframe-3-unknown", F,
     'triangulation)";\n        used = v < 0 ? 0 : (v > 3 ? 3 : v);\n        return v >= 0 && v <= 3;',
     'triangulation)";\n        used = v < 0 ? 0 : (v > 3 ? 3 : v);\n        return v >= 0 && v <= 2;'),
    ("step-0-used-as-itself", F, "used = v < 1 ? 1 : v;", "used = v;"),
    ("step-1-unknown", F, "return v >= 1;", "return v > 1;"),
    ("smnr-above-used-as-100", F, "used = v < 0 ? 0 : (v > 100 ? 16 : v);", "used = v < 0 ? 0 : (v > 100 ? 100 : v);"),
    ("smnr-negative-used-as-itself", F, "used = v < 0 ? 0 : (v > 100 ? 16 : v);", "used = v > 100 ? 16 : v;"),
    ("smnr-100-unknown", F, "return v >= 0 && v <= 100;", "return v >= 0 && v < 100;"),
    ("red-negative-used-as-itself", F, "used = v < 0 ? 0 : v;", "used = v;"),
    ("red-0-unknown", F, "return v >= 0;\n    case Opt::Adv:", "return v > 0;\n    case Opt::Adv:"),
    ("adv-used-as-itself", F,
     '''        // Read and unused: the known value 1 stands for every other one.
        known = "0 or 1";
        used = v != 0 ? 1 : 0;''',
     '''        // Read and unused: the known value 1 stands for every other one.
        known = "0 or 1";'''),
    ("adv-1-unknown", F,
     '''        used = v != 0 ? 1 : 0;
        return v == 0 || v == 1;
    default:''',
     '''        used = v != 0 ? 1 : 0;
        return v == 0;
    default:'''),

    # Forcing after the scan.
    ("negative-traj-forces", F, "    if (s.traj > 0) {\n        s.m = 0;", "    if (s.traj != 0) {\n        s.m = 0;"),
    ("trajout-forms-swapped", F, "s.output = (s.trajout != 0) ? 3 : 4;", "s.output = (s.trajout != 0) ? 4 : 3;"),
    ("sframe-0-forces-rings", F, "if (s.sframe > 0) {", "if (s.sframe >= 0) {"),

    # ---- what the run does with a negative -cd, warned about as 1 ----
    ("negative-cd-skips-bridge-check", "run/polygon.cpp",
     "if (control_dist != 0 && !vp.empty()) {", "if (control_dist > 0 && !vp.empty()) {"),
    ("negative-cd-skips-big-steps", "run/chain_checks.cpp",
     "if (cd != 0 && max_dist > MAX_AC_DIST) {", "if (cd > 0 && max_dist > MAX_AC_DIST) {"),
    ("negative-cd-takes-absolute-minimum", "run/chain_checks.cpp",
     "const double min_allowed = (cd == 0) ? ABS_MIN_AC_DIST : MIN_AC_DIST;",
     "const double min_allowed = (cd <= 0) ? ABS_MIN_AC_DIST : MIN_AC_DIST;"),
]
