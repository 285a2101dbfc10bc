#!/usr/bin/env bash
# Runs the recipes of the README exactly as printed there, on real files, and
# checks what they give. A recipe is the fenced block that follows a line
# "<!-- recipe: NAME -->" in README.md (both may be indented alike, inside a
# list item); where the README shows the output of a recipe, that is the next
# fenced block, and the run must print it. A recipe whose lines start with
# "$ " is a command with its output: the lines after "$ " run, the others are
# what they print.
#
# The recipes run as a newcomer pastes them into an interactive shell: with
# loopsurf on the path (as cmake --install leaves it) and the checkout in
# LOOPSURF_SRC, in a work directory of their own, with bash and without
# errexit. Each recipe joins its commands so that it stops at the first one
# that fails (&&, ||, |, a line continued with a backslash, or the closing
# line of a loop after it), and its status is then that command's.
#
# usage: readme_recipes.sh LOOPSURF SOURCE_DIR SCRATCH PART
#   PART  pasted    every recipe in the README's order, in one empty work
#                   directory into which the test puts no file: what a recipe
#                   reads comes from the checkout or from a recipe before it,
#                   no recipe writes over a file that an earlier one wrote,
#                   every recipe stops at its first failing command, and the
#                   outputs are those that the README shows, the traces and
#                   bridges those of tests/data/real/2ptc_I.txt, the models'
#                   trajectory the first five frames of examples/2sdf_A_t.txt,
#                   the tables those of the bundled trajectory; the install
#                   block of "Running it" (the recipe install, first) is
#                   checked for its form only: the test puts loopsurf on the
#                   path itself, scripts/fresh_debian.sh runs the block
#         input     the input recipes on other files: a copy of
#                   tests/data/pdb/bpti.pdb whose chain identifier is blank,
#                   a chain that the file lacks, the synthetic
#                   tests/data/pdb/features.pdb, compressed copies, files
#                   without bridges, and the models recipe on the mmCIF form
#                   of tests/data/pdb/2sdf_models.pdb and a file of its first
#                   model
set -u
bin=$1
src=$2
scratch=$3
part=$4
readme=$src/README.md
real=$src/tests/data/real
pdb=$src/tests/data/pdb/bpti.pdb

fail=0
problem() {
    echo "FAIL: $*"
    fail=1
}

# block NAME K: the K-th fenced block (1 the recipe, 2 its output) after the
# recipe's marker, without the indentation of its opening fence.
block() {
    awk -v marker="<!-- recipe: $1 -->" -v want="$2" '
        { line = $0; sub(/^ +/, "", line) }
        line == marker { found = 1; next }
        found && line ~ /^```/ {
            if (inside) { inside = 0; if (++count == want) exit; next }
            inside = 1; indent = length($0) - length(line); next
        }
        found && inside && count == want - 1 { print substr($0, indent + 1) }
    ' "$readme"
}

# loopsurf by its name, as cmake --install leaves it on a user's path, and
# the checkout where the README's commands find it.
mkdir -p "$scratch/$part/bin"
ln -sf "$bin" "$scratch/$part/bin/loopsurf"
export PATH="$scratch/$part/bin:$PATH" LOOPSURF_SRC=$src

# A fresh, empty work directory.
workdir() {
    local dir=$scratch/$part/$1
    rm -rf "$dir"
    mkdir -p "$dir"
    echo "$dir"
}

# What the test keeps of each recipe (its block, the script run, its
# standard output and error) stays out of the work directory.
meta=$scratch/$part/meta
rm -rf "$meta"
mkdir -p "$meta"

# recipe_names: the names of the recipes in the README's order.
recipe_names() {
    sed -n 's/^ *<!-- recipe: \(.*\) -->$/\1/p' "$readme"
}

# variant NAME FROM TO: recipe NAME from its first line that holds FROM on
# (the lines before it copy or make the README's example file), with FROM
# replaced by TO: the recipe on another file.
variant() {
    block "$1" 1 | awk -v from="$2" -v to="$3" '
        !found && (i = index($0, from)) {
            found = 1
            $0 = substr($0, 1, i - 1) to substr($0, i + length(from))
        }
        found { print }
        END { exit !found }' || problem "recipe '$1' holds no line with: $2"
}

# chained SCRIPT: every command of the script but its last ends its line with
# a joint (&&, ||, |, a backslash, do, then, else, {, () or is followed by
# the line that closes its loop or group, so that the script stops at its
# first failing command. Quoted text (an awk or sh -c program), here-documents
# and comments are passed over. Prints each line that breaks the rule.
chained() {
    awk '
        function code_end(line,    n, k, c, out) {
            out = ""
            n = length(line)
            for (k = 1; k <= n; k++) {
                c = substr(line, k, 1)
                if (quote == "\047") {
                    if (c == "\047") quote = ""
                } else if (quote == "\"") {
                    if (c == "\\") k++
                    else if (c == "\"") quote = ""
                } else if (c == "\\" && k < n) {
                    k++
                } else if (c == "\047" || c == "\"") {
                    quote = c
                } else if (c == "#" && (k == 1 || substr(line, k - 1, 1) ~ /[ \t]/)) {
                    break
                } else if (substr(line, k, 2) == "<<") {
                    doc = substr(line, k + 2)
                    sub(/^-/, "", doc)
                    sub(/^[ \t]*/, "", doc)
                    match(doc, /^[\047"]?[A-Za-z_]+/)
                    doc = substr(doc, 1, RLENGTH)
                    gsub(/[\047"]/, "", doc)
                    k++
                    continue
                }
                out = out c
            }
            sub(/[ \t]+$/, "", out)
            return out
        }
        {
            if (body != "") {
                if ($0 == body) body = ""
                next
            }
            starts = (quote == "")
            text = code_end($0)
            if (starts && text ~ /^[ \t]*$/ && quote == "") next
            if (starts && pending != "") {
                first = text
                sub(/^[ \t]+/, "", first)
                if (first !~ /^(done|fi|esac|[}]|[)]|else|elif)([ \t;<>|&]|$)/)
                    print "line " pending_line ": " pending
                pending = ""
            }
            if (quote == "") {
                joint = text ~ /(&&|\|\||\||\\|[{(])$/ || text ~ /(^|[ \t;])(do|then|else)$/
                if (!joint) { pending = text; pending_line = NR }
            }
            if (doc != "") { body = doc; doc = "" }
        }
    ' "$1"
}

# run NAME DIR: writes the recipe into the test's own directory and runs it
# with bash in DIR, as pasted; its standard output and error are kept beside
# the script (NAME.out, NAME.err). A recipe of "$ " lines must print the
# other lines of its block. The recipe must stop at its first failing
# command.
run() {
    block "$1" 1 > "$meta/block_$1.txt"
    if [ ! -s "$meta/block_$1.txt" ]; then
        problem "no recipe '$1' in the README"
        return 1
    fi
    if grep -q '^\$ ' "$meta/block_$1.txt"; then
        sed -n 's/^\$ //p' "$meta/block_$1.txt" > "$meta/recipe_$1.sh"
    else
        cp "$meta/block_$1.txt" "$meta/recipe_$1.sh"
    fi
    chained "$meta/recipe_$1.sh" > "$meta/$1.unchained"
    if [ -s "$meta/$1.unchained" ]; then
        problem "recipe '$1' goes on after a failing command:"
        cat "$meta/$1.unchained"
    fi
    if ! (cd "$2" && bash "$meta/recipe_$1.sh" > "$meta/$1.out" 2> "$meta/$1.err" < /dev/null); then
        problem "recipe '$1' failed:"
        cat "$meta/$1.err"
        return 1
    fi
    if grep -q '^\$ ' "$meta/block_$1.txt"; then
        diff <(grep -v '^\$ ' "$meta/block_$1.txt") "$meta/$1.out" ||
            problem "recipe '$1' printed other lines than the README's"
    fi
}

# same_output NAME: the recipe's output is the README's next block.
same_output() {
    diff <(block "$1" 2) "$meta/$1.out" || problem "recipe '$1' printed other lines than the README's"
}

# files DIR: every file below DIR with its inode, size and time of change.
files() {
    (cd "$1" && find . -type f -printf '%p\t%i\t%s\t%T@\n' | sort)
}

# table_of NAME: the trajectory table of the bundled 2SDF case NAME
# (9.34 or 11.50) without its first line, the path of the input.
table_of() {
    tail -n +2 "$real/expected/2sdf_A_t.txt.$1.table"
}

# The bridges of the bundled 2PTC chain I, one "begin end" pair per line.
expected_bridges() {
    awk -F'\t' '$1 == "2ptc_I.txt" && $4 == "structure" { print $2, $3 }' "$real/cases.tsv" |
        sort
}

check_bridges() {  # check_bridges FILE
    if ! diff <(expected_bridges) <(sort "$1") > /dev/null; then
        problem "bridges of $1 differ from cases.tsv:"
        diff <(expected_bridges) <(sort "$1")
    fi
}

# same_numbers FILE: numbers, names and order as in the bundled trace of
# 2PTC chain I, the coordinates as numbers (gemmi writes 0.800 where the PDB
# file has .800).
same_numbers() {
    awk 'NR == FNR { want[FNR] = $0; n = FNR; next }
         { split(want[FNR], w)
           if (NF != 5 || $1 != w[1] || $5 != w[5] || $2 != w[2] + 0 ||
               $3 != w[3] + 0 || $4 != w[4] + 0) { print "line " FNR ": " $0; bad = 1 } }
         END { if (FNR != n) { print FNR " lines, not " n; bad = 1 }; exit bad }' \
        "$real/2ptc_I.txt" "$1"
}

is_png() {  # is_png FILE
    [ "$(head -c 8 "$1" 2> /dev/null | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ]
}

# check NAME DIR: what recipe NAME, run in the work directory DIR after the
# recipes before it, must have given.
check() {
    local name=$1 dir=$2 side table jobs status
    case $name in
    single) ;;  # its output is in its block
    o1)
        # -o 1: the two lines, with the pruned pairs in their spans.
        same_output o1
        ;;
    trajectory)
        # Every second frame of the bundled trajectory; the table's first
        # lines as the README shows them.
        table=$dir/traj_2sdf_A_t_9_34.txt
        diff <(block trajectory 2) <(grep -v '^#' "$table" | head -n 2) ||
            problem "the trajectory's first lines differ from the README's"
        diff <(table_of 9.34 | awk -F'\t' '/^#/ || $1 % 2 == 0') <(tail -n +2 "$table") ||
            problem "-step 2 did not give every second frame of the bundled table"
        ;;
    pipe)
        # A compressed trajectory, unpacked on the way in; given directly, it
        # is refused as no text (in a directory of its own).
        for table in traj_stdin_9_34.txt traj_63_9_34.txt; do
            diff <(table_of 9.34) <(tail -n +2 "$dir/$table") ||
                problem "$table differs from the bundled table"
        done
        side=$(workdir side-pipe)
        cp "$dir/2sdf_A_t.txt.gz" "$side/"
        (cd "$side" && loopsurf 2sdf_A_t.txt.gz 9 34 -traj 1 > direct.out)
        grep -q '^ERROR(18): Problem with data - line 1 holds a NUL byte' "$side/direct.out" ||
            problem "a compressed trajectory given directly: $(cat "$side/direct.out")"
        ;;
    pdb)
        # The coordinates are copied as written, so the trace is the bundled one.
        cmp "$dir/2ptc_I.txt" "$real/2ptc_I.txt" || problem "PDB recipe: trace differs"
        check_bridges "$dir/2ptc_I_bridges.txt"
        ;;
    reports)
        same_output reports
        ;;
    mmcif)
        same_numbers "$dir/2ptc_I_cif.txt" || problem "mmCIF recipe: trace differs"
        check_bridges "$dir/2ptc_I_cif_bridges.txt"
        ;;
    sg-pairs)
        # The SG pairs: the same bridges, and the pairs with their distances
        # as the README shows them.
        check_bridges "$dir/2ptc_I_sg_bridges.txt"
        same_output sg-pairs
        ;;
    models)
        # The five models of 2SDF become the first five frames of the bundled
        # trajectory.
        [ ! -s "$meta/models.err" ] || problem "the models recipe said: $(cat "$meta/models.err")"
        awk '$1 == "t" && ++frames > 5 { exit } { print }' "$src/examples/2sdf_A_t.txt" |
            cmp - "$dir/2sdf_A_models.txt" ||
            problem "models recipe: the trajectory differs from examples/2sdf_A_t.txt"
        ;;
    models-run)
        same_output models-run
        diff <(table_of 9.34 | head -n 12) <(tail -n +2 "$dir/traj_2sdf_A_models_9_34.txt") ||
            problem "the trajectory of the models differs from the bundled table"
        ;;
    check)
        same_output check
        ;;
    renumber)
        [ "$(cat "$meta/renumber.out")" = "$(printf '21\n27')" ] ||
            problem "renumbering printed: $(cat "$meta/renumber.out")"
        # Numbers 1, 2, 3, ...; coordinates and names unchanged.
        awk 'NR == FNR { want[FNR] = $2 " " $3 " " $4 " " $5; next }
             $1 != FNR || $2 " " $3 " " $4 " " $5 != want[FNR] { bad = 1 }
             END { exit bad }' "$dir/1dix_A.txt" "$dir/1dix_A_renumbered.txt" ||
            problem "renumbered file is not the chain numbered 1, 2, 3, ..."
        # The runs that the README names, in a directory of their own.
        side=$(workdir side-renumber)
        cp "$dir/1dix_A.txt" "$dir/1dix_A_renumbered.txt" "$side/"
        (cd "$side" && loopsurf 1dix_A.txt 18 24 > before.out)
        grep -q '^ERROR(3)' "$side/before.out" || problem "1dix_A.txt 18 24: $(cat "$side/before.out")"
        (cd "$side" && loopsurf 1dix_A_renumbered.txt 21 27 > after.out)
        status=$?
        [ "$status" = 0 ] && grep -q '^1dix_A_renumbered_21_27 21 27 XX ' "$side/after.out" ||
            problem "renumbered run (status $status): $(cat "$side/after.out")"
        ;;
    many)
        jobs=$(wc -l < "$dir/jobs.txt")
        [ "$jobs" -gt 100 ] || problem "only $jobs jobs"
        # One line per job, in job order, starting with the job line.
        cut -f1 "$dir/reports.txt" | cmp -s - "$dir/jobs.txt" ||
            problem "reports.txt does not pair every job line in order"
        awk -F'\t' 'NF != 3 || ($2 == 255) != ($3 ~ /^ERROR\(/) || ($2 == 0 && $3 == "") { print; bad = 1 }
                    END { exit bad }' "$dir/reports.txt" ||
            problem "a line without its status and first output line"
        grep -c $'\t255\t' "$dir/reports.txt" | grep -qx 29 || problem "not 29 refused structures"
        grep -qxFf <(block many 2) "$dir/reports.txt" || problem "the README's sample line is missing"
        ;;
    pictures)
        for png in 2ptc_I_30_51_jmol.png barycentric_2ptc_I_30_51.png; do
            is_png "$dir/$png" || problem "$png is no PNG picture"
        done
        grep -q '<svg' "$dir/barycentric_2ptc_I_30_51.svg" || problem "no SVG drawing"
        grep -q '^2ptc_I_30_51 30 51 .* L-1N ' "$meta/pictures.out" || problem "no report line"
        ;;
    *)
        problem "recipe '$name' has no check of what it gives"
        ;;
    esac
}

case $part in
pasted)
    # Every recipe in the README's order, in one work directory that holds
    # only what the recipes made; a recipe that fails ends the run, as the
    # recipes after it would read what it did not make.
    dir=$(workdir work)
    names=$(recipe_names)
    for name in install single o1 trajectory pipe pdb reports mmcif sg-pairs models models-run \
        check renumber many pictures; do
        grep -qxF "$name" <<< "$names" || problem "no recipe '$name' in the README"
    done
    # The install block of "Running it" comes first: it puts loopsurf on the
    # path and moves into the work directory, which the test has done here
    # (scripts/fresh_debian.sh runs it on a fresh system).
    [ "$(head -n 1 <<< "$names")" = install ] || problem "the first recipe is not the install block"
    block install 1 > "$meta/recipe_install.sh"
    chained "$meta/recipe_install.sh" > "$meta/install.unchained"
    if [ -s "$meta/install.unchained" ]; then
        problem "the install block goes on after a failing command:"
        cat "$meta/install.unchained"
    fi
    for name in $names; do
        [ "$name" != install ] || continue
        files "$dir" > "$meta/files_before_$name"
        run "$name" "$dir" || break
        # A file that an earlier recipe wrote and this one wrote again; the
        # empty niewaznypliczek.txt of every single-structure run aside.
        files "$dir" | join -t $'\t' "$meta/files_before_$name" - |
            awk -F'\t' '$1 != "./niewaznypliczek.txt" && ($2 != $5 || $3 != $6 || $4 != $7) { print $1 }' \
                > "$meta/overwritten_$name"
        [ ! -s "$meta/overwritten_$name" ] ||
            problem "recipe '$name' wrote over $(paste -sd' ' "$meta/overwritten_$name")"
        check "$name" "$dir"
    done
    ;;
input)
    # The input recipes on files of the test's own: the mmCIF form of
    # bpti.pdb, as gemmi writes it, for the compressed and bridgeless files.
    cif=$(workdir cif)/bpti.cif
    /usr/bin/python3 - "$pdb" "$cif" <<'EOF' || problem "gemmi could not write bpti.cif"
import sys
import gemmi
structure = gemmi.read_structure(sys.argv[1])
structure.setup_entities()
structure.make_mmcif_document().write_file(sys.argv[2])
EOF

    # The file itself is no chain file: the tool says so.
    dir=$(workdir pdb)
    cp "$pdb" "$dir/"
    (cd "$dir" && loopsurf bpti.pdb 30 51 > direct.out)
    grep -q '^ERROR(4): Empty file bpti.pdb ' "$dir/direct.out" ||
        problem "a PDB file given directly: $(cat "$dir/direct.out")"

    # A blank chain identifier, in the ATOM records and the SSBOND records:
    # given as a blank or as nothing, every recipe finds the chain.
    dir=$(workdir blank)
    awk '/^(ATOM  |HETATM|ANISOU|TER   )/ { $0 = substr($0, 1, 21) " " substr($0, 23) }
         /^SSBOND/ { $0 = substr($0, 1, 15) " " substr($0, 17, 13) " " substr($0, 31) }
         { print }' "$pdb" > "$dir/blank.pdb"
    variant pdb 'pdb=bpti.pdb chain=I out=2ptc_I &&' 'pdb=blank.pdb chain=" " out=awk_blank &&' \
        > "$dir/pdb_blank.sh"
    variant pdb 'pdb=bpti.pdb chain=I out=2ptc_I &&' 'pdb=blank.pdb chain= out=awk_empty &&' \
        > "$dir/pdb_empty.sh"
    variant mmcif " bpti.cif I 2ptc_I_cif " " blank.pdb ' ' gemmi_blank " > "$dir/mmcif_blank.sh"
    variant mmcif " bpti.cif I 2ptc_I_cif " " blank.pdb '' gemmi_empty " > "$dir/mmcif_empty.sh"
    variant sg-pairs " bpti.pdb I 2ptc_I_sg " " blank.pdb ' ' sg_blank " > "$dir/sg_blank.sh"
    for recipe in pdb_blank pdb_empty mmcif_blank mmcif_empty sg_blank; do
        (cd "$dir" && bash "$recipe.sh" > "$recipe.out" 2> "$recipe.err") ||
            problem "$recipe failed: $(cat "$dir/$recipe.err")"
    done
    for out in awk_blank awk_empty; do
        cmp "$dir/$out.txt" "$real/2ptc_I.txt" || problem "blank chain: trace of $out differs"
    done
    for out in gemmi_blank gemmi_empty; do
        same_numbers "$dir/$out.txt" || problem "blank chain: trace of $out differs"
    done
    for out in awk_blank awk_empty gemmi_blank gemmi_empty sg_blank; do
        check_bridges "$dir/${out}_bridges.txt"
    done

    # A chain that the file lacks: each recipe that writes the trace fails
    # and names the chains that the file has.
    dir=$(workdir no-chain)
    cp "$pdb" "$dir/"
    variant pdb 'pdb=bpti.pdb chain=I out=2ptc_I &&' 'pdb=bpti.pdb chain=A out=awk_A &&' \
        > "$dir/pdb_A.sh"
    variant mmcif ' bpti.cif I 2ptc_I_cif ' ' bpti.pdb A gemmi_A ' > "$dir/mmcif_A.sh"
    for recipe in pdb_A mmcif_A; do
        if (cd "$dir" && bash "$recipe.sh" > "$recipe.out" 2> "$recipe.err"); then
            problem "$recipe: no failure for a chain that the file lacks"
        fi
        grep -qF 'no alpha carbon of chain "A" in bpti.pdb; the chains of its alpha carbons: "I"' \
            "$dir/$recipe.err" || problem "$recipe said: $(cat "$dir/$recipe.err")"
    done

    # The rules of both recipes on a synthetic file: the first model, the
    # first alternate location, a residue with an insertion code under its
    # number, a modified residue (HETATM MSE) kept, the calcium ion, the
    # water and the other chain left out, a bridge to the other chain left out.
    dir=$(workdir features)
    cp "$src/tests/data/pdb/features.pdb" "$dir/"
    printf '%s\n' '1 1.000 0.000 0.000 ALA' '2 4.800 0.000 0.000 GLY' '3 8.600 0.000 0.000 CYS' \
        '3 12.400 0.000 0.000 SER' '4 16.200 0.000 0.000 MSE' '5 16.200 3.800 -0.125 CYS' \
        > "$dir/expected.txt"
    echo '3 5' > "$dir/expected_bridges.txt"
    variant pdb 'pdb=bpti.pdb chain=I out=2ptc_I &&' 'pdb=features.pdb chain=A out=awk_A &&' \
        > "$dir/recipe_pdb.sh"
    variant mmcif ' bpti.cif I 2ptc_I_cif ' ' features.pdb A gemmi_A ' > "$dir/recipe_mmcif.sh"
    variant sg-pairs ' bpti.pdb I 2ptc_I_sg ' ' features.pdb A sg_A ' > "$dir/recipe_sg.sh"
    (cd "$dir" && bash recipe_pdb.sh && bash recipe_mmcif.sh && bash recipe_sg.sh > sg.out) ||
        problem "the recipes failed on features.pdb"
    for out in awk_A gemmi_A; do
        cmp "$dir/expected.txt" "$dir/$out.txt" || problem "features.pdb: trace of $out differs"
    done
    # The SG pair of the bridge to chain B is not one of chain A's.
    for out in awk_A gemmi_A sg_A; do
        cmp "$dir/expected_bridges.txt" "$dir/${out}_bridges.txt" ||
            problem "features.pdb: bridges of $out differ"
    done

    # Compressed files: every recipe reads them as they are.
    dir=$(workdir compressed)
    gzip -c "$pdb" > "$dir/bpti.pdb.gz"
    cp "$cif" "$dir/" && gzip "$dir/bpti.cif"
    grep -v '^SSBOND' "$pdb" | gzip -c > "$dir/bare.pdb.gz"
    variant pdb 'pdb=bpti.pdb chain=I out=2ptc_I &&' 'pdb=bpti.pdb.gz chain=I out=awk_gz &&' \
        > "$dir/pdb_gz.sh"
    variant mmcif ' bpti.cif I 2ptc_I_cif ' ' bpti.cif.gz I gemmi_gz ' > "$dir/mmcif_gz.sh"
    variant sg-pairs ' bpti.pdb I 2ptc_I_sg ' ' bare.pdb.gz I sg_gz ' > "$dir/sg_gz.sh"
    for recipe in pdb_gz mmcif_gz sg_gz; do
        (cd "$dir" && bash "$recipe.sh" > "$recipe.out" 2> "$recipe.err" && [ ! -s "$recipe.err" ]) ||
            problem "$recipe failed or said: $(cat "$dir/$recipe.err")"
    done
    cmp "$dir/awk_gz.txt" "$real/2ptc_I.txt" || problem "compressed file: trace of awk_gz differs"
    same_numbers "$dir/gemmi_gz.txt" || problem "compressed file: trace of gemmi_gz differs"
    for out in awk_gz gemmi_gz sg_gz; do
        check_bridges "$dir/${out}_bridges.txt"
    done

    # Files without bridges: the PDB and mmCIF recipes say that they found no
    # SSBOND records or disulf rows, the SG recipe that no two SG atoms lie
    # close enough, with the number of cysteines that have an SG atom (none in
    # a file of alpha carbons, one in a copy of bpti.pdb without the other
    # SG atoms); every bridge list is empty. The PDB recipe on an mmCIF file
    # finds no alpha carbon record.
    dir=$(workdir no-bridge)
    grep -v '^SSBOND' "$pdb" > "$dir/bare.pdb"
    awk '!/^ATOM  / || substr($0, 13, 4) != " SG " || substr($0, 23, 4) + 0 == 5' "$pdb" \
        > "$dir/one_sg.pdb"
    cp "$src/tests/data/pdb/2sdf_models.pdb" "$cif" "$dir/"
    variant pdb 'pdb=bpti.pdb chain=I out=2ptc_I &&' 'pdb=bare.pdb chain=I out=awk_bare &&' \
        > "$dir/pdb_bare.sh"
    variant mmcif ' bpti.cif I 2ptc_I_cif ' ' bare.pdb I gemmi_bare ' > "$dir/mmcif_bare.sh"
    variant sg-pairs ' bpti.pdb I 2ptc_I_sg ' ' 2sdf_models.pdb A sg_ca ' > "$dir/sg_ca.sh"
    variant sg-pairs ' bpti.pdb I 2ptc_I_sg ' ' one_sg.pdb I sg_one ' > "$dir/sg_one.sh"
    for recipe in pdb_bare mmcif_bare sg_ca sg_one; do
        (cd "$dir" && bash "$recipe.sh" > "$recipe.out" 2> "$recipe.err") ||
            problem "$recipe failed: $(cat "$dir/$recipe.err")"
    done
    grep -qxF 'no SSBOND record within chain "I" in bare.pdb' "$dir/pdb_bare.err" ||
        problem "pdb_bare said: $(cat "$dir/pdb_bare.err")"
    grep -qxF 'no disulf row of struct_conn (SSBOND record) within chain "I" in bare.pdb' \
        "$dir/mmcif_bare.err" || problem "mmcif_bare said: $(cat "$dir/mmcif_bare.err")"
    grep -qxF 'no two SG atoms of chain "A" closer than 2.5 in 2sdf_models.pdb (0 cysteines with an SG atom)' \
        "$dir/sg_ca.err" || problem "sg_ca said: $(cat "$dir/sg_ca.err")"
    grep -qxF 'no two SG atoms of chain "I" closer than 2.5 in one_sg.pdb (1 cysteine with an SG atom)' \
        "$dir/sg_one.err" || problem "sg_one said: $(cat "$dir/sg_one.err")"
    cmp "$dir/awk_bare.txt" "$real/2ptc_I.txt" || problem "no bridges: trace of awk_bare differs"
    for out in awk_bare gemmi_bare sg_ca sg_one; do
        [ -f "$dir/${out}_bridges.txt" ] && [ ! -s "$dir/${out}_bridges.txt" ] ||
            problem "no bridges: ${out}_bridges.txt is missing or not empty"
    done
    variant pdb 'pdb=bpti.pdb chain=I out=2ptc_I &&' 'pdb=bpti.cif chain=I out=awk_cif &&' \
        > "$dir/pdb_cif.sh"
    if (cd "$dir" && bash pdb_cif.sh > pdb_cif.out 2> pdb_cif.err); then
        problem "the PDB recipe did not fail on an mmCIF file"
    fi
    grep -qF 'the chains of its alpha carbons: none (is it a PDB file?)' "$dir/pdb_cif.err" ||
        problem "pdb_cif said: $(cat "$dir/pdb_cif.err")"

    # The SG recipe on a chain that the file lacks fails and names the chains.
    dir=$(workdir sg-no-chain)
    cp "$pdb" "$dir/"
    variant sg-pairs ' bpti.pdb I 2ptc_I_sg ' ' bpti.pdb A sg_A ' > "$dir/sg_A.sh"
    if (cd "$dir" && bash sg_A.sh > sg_A.out 2> sg_A.err); then
        problem "sg_A: no failure for a chain that the file lacks"
    fi
    grep -qxF 'no chain "A" in bpti.pdb; its chains: "I"' "$dir/sg_A.err" ||
        problem "sg_A said: $(cat "$dir/sg_A.err")"

    # The models recipe on the mmCIF form of 2sdf_models.pdb and on a
    # compressed copy gives the first five frames of the bundled trajectory;
    # on a file of the first model, its first frame and a note.
    dir=$(workdir models)
    cp "$src/tests/data/pdb/2sdf_models.pdb" "$dir/"
    awk '$1 == "t" && ++frames > 5 { exit } { print }' "$src/examples/2sdf_A_t.txt" > "$dir/expected.txt"
    /usr/bin/python3 - "$dir/2sdf_models.pdb" "$dir/2sdf_models.cif" <<'EOF' ||
import sys
import gemmi
structure = gemmi.read_structure(sys.argv[1])
structure.setup_entities()
structure.make_mmcif_document().write_file(sys.argv[2])
EOF
        problem "gemmi could not write 2sdf_models.cif"
    gzip -c "$dir/2sdf_models.pdb" > "$dir/2sdf_models.pdb.gz"
    awk '{ print } /^ENDMDL/ { exit }' "$dir/2sdf_models.pdb" > "$dir/first_model.pdb"
    for input in 2sdf_models.cif 2sdf_models.pdb.gz first_model.pdb; do
        variant models " 2sdf_models.pdb A 2sdf_A_models " " $input A from_$input " \
            > "$dir/models_$input.sh"
        (cd "$dir" && bash "models_$input.sh" > "models_$input.out" 2> "models_$input.err") ||
            problem "models recipe on $input failed: $(cat "$dir/models_$input.err")"
    done
    for input in 2sdf_models.cif 2sdf_models.pdb.gz; do
        [ ! -s "$dir/models_$input.err" ] || problem "models recipe on $input said: $(cat "$dir/models_$input.err")"
        cmp "$dir/expected.txt" "$dir/from_$input.txt" || problem "models recipe on $input: trajectory differs"
    done
    grep -qxF 'one model only in first_model.pdb: a trajectory of one frame (for a single structure, the chain file of the mmCIF recipe)' \
        "$dir/models_first_model.pdb.err" || problem "first_model.pdb: $(cat "$dir/models_first_model.pdb.err")"
    awk '$1 == "t" && ++frames > 1 { exit } { print }' "$dir/expected.txt" |
        cmp - "$dir/from_first_model.pdb.txt" || problem "first_model.pdb: trajectory differs"
    # The bridges of the trajectory from the same file: the PDB and mmCIF
    # recipes read the first model, the bundled chain file of 2SDF.
    variant pdb 'pdb=bpti.pdb chain=I out=2ptc_I &&' 'pdb=2sdf_models.pdb chain=A out=awk_2sdf &&' \
        > "$dir/pdb_2sdf.sh"
    variant mmcif ' bpti.cif I 2ptc_I_cif ' ' 2sdf_models.pdb A gemmi_2sdf ' > "$dir/mmcif_2sdf.sh"
    for recipe in pdb_2sdf mmcif_2sdf; do
        (cd "$dir" && bash "$recipe.sh" > "$recipe.out" 2> "$recipe.err" && [ ! -s "$recipe.err" ]) ||
            problem "$recipe failed or said: $(cat "$dir/$recipe.err")"
    done
    cmp "$dir/awk_2sdf.txt" "$real/2sdf_A.txt" || problem "2sdf_models.pdb: trace of awk_2sdf differs"
    for out in awk_2sdf gemmi_2sdf; do
        awk '{ print $1, $2 + 0, $3 + 0, $4 + 0, $5 }' "$dir/$out.txt" |
            cmp -s - <(awk '{ print $1, $2 + 0, $3 + 0, $4 + 0, $5 }' "$real/2sdf_A.txt") ||
            problem "2sdf_models.pdb: trace of $out differs from 2sdf_A.txt"
        [ "$(cat "$dir/${out}_bridges.txt")" = "$(printf '9 34\n11 50')" ] ||
            problem "2sdf_models.pdb: bridges of $out: $(cat "$dir/${out}_bridges.txt")"
    done
    # A chain that no model holds.
    variant models ' 2sdf_models.pdb A 2sdf_A_models ' ' 2sdf_models.pdb B models_B ' > "$dir/models_B.sh"
    if (cd "$dir" && bash models_B.sh > models_B.out 2> models_B.err); then
        problem "models_B: no failure for a chain that the file lacks"
    fi
    grep -qxF 'no alpha carbon of chain "B" in 2sdf_models.pdb; the chains of its alpha carbons: "A"' \
        "$dir/models_B.err" || problem "models_B said: $(cat "$dir/models_B.err")"
    ;;
*)
    echo "unknown part: $part"
    exit 2
    ;;
esac
exit "$fail"
