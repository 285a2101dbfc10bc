#!/usr/bin/env bash
# Runs the recipes of the README exactly as printed there, on real files, and
# checks what they give. A recipe is the fenced block that follows a line
# "<!-- recipe: NAME -->" in README.md (both may be indented alike, inside a
# list item); where the README shows the output of a recipe, that is the next
# fenced block, and the run must print it. A recipe whose lines start with
# "$ " is a command with its output: the lines after "$ " run, the others are
# what they print.
#
# The recipes run as a user runs them: in a work directory of their own, with
# loopsurf on the path and the checkout in LOOPSURF_SRC.
#
# usage: readme_recipes.sh LOOPSURF SOURCE_DIR SCRATCH PART
#   PART  running   the examples of "Running it" (a structure, the two-line
#                   report of -o 1, a trajectory) and the pipe of "Input"
#         input     the PDB, mmCIF and SG-pair recipes on tests/data/pdb/bpti.pdb
#                   (and its mmCIF form), compared with tests/data/real/2ptc_I.txt
#                   and its bridges, then the reports of those bridges; the
#                   recipes on a copy whose chain identifier is blank, on a
#                   chain that the file lacks, on compressed copies and on
#                   files without bridges; the recipes on the synthetic
#                   tests/data/pdb/features.pdb; the models recipe on
#                   tests/data/pdb/2sdf_models.pdb (and its mmCIF form, and
#                   a file of its first model), compared with
#                   examples/2sdf_A_t.txt, then the trajectory of the result
#         pictures  a report with picture files, the Jmol rendering and the
#                   SVG drawing turned into PNG
#         renumber  the check of the bridge residues and the renumbering of a
#                   chain whose numbers decrease
#         many      the many-structures recipe on the bundled real cases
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

# run NAME DIR: writes the recipe into DIR and runs it there with bash;
# standard output goes to DIR/NAME.out. A recipe of "$ " lines must print the
# other lines of its block.
run() {
    block "$1" 1 > "$2/block_$1.txt"
    if [ ! -s "$2/block_$1.txt" ]; then
        problem "no recipe '$1' in the README"
        return 1
    fi
    if grep -q '^\$ ' "$2/block_$1.txt"; then
        sed -n 's/^\$ //p' "$2/block_$1.txt" > "$2/recipe_$1.sh"
    else
        cp "$2/block_$1.txt" "$2/recipe_$1.sh"
    fi
    if ! (cd "$2" && bash -e "recipe_$1.sh" > "$1.out" 2> "$1.err"); then
        problem "recipe '$1' failed:"
        cat "$2/$1.err"
        return 1
    fi
    if grep -q '^\$ ' "$2/block_$1.txt"; then
        diff <(grep -v '^\$ ' "$2/block_$1.txt") "$2/$1.out" ||
            problem "recipe '$1' printed other lines than the README's"
    fi
}

# same_output NAME DIR: the recipe's output is the README's next block.
same_output() {
    diff <(block "$1" 2) "$2/$1.out" || problem "recipe '$1' printed other lines than the README's"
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

case $part in
running)
    dir=$(workdir running)
    run single "$dir"
    # -o 1: the two lines, with the pruned pairs in their spans.
    run o1 "$dir" && same_output o1 "$dir"
    # Every second frame of the bundled trajectory; the table's first lines
    # as the README shows them.
    if run trajectory "$dir"; then
        table=$dir/traj_2sdf_A_t_9_34.txt
        diff <(block trajectory 2) <(grep -v '^#' "$table" | head -n 2) ||
            problem "the trajectory's first lines differ from the README's"
        diff <(table_of 9.34 | awk -F'\t' '/^#/ || $1 % 2 == 0') <(tail -n +2 "$table") ||
            problem "-step 2 did not give every second frame of the bundled table"
    fi
    # A compressed trajectory, unpacked on the way in; given directly, it is
    # refused as no text.
    dir=$(workdir pipe)
    if run pipe "$dir"; then
        for table in traj_stdin_9_34.txt traj_63_9_34.txt; do
            diff <(table_of 9.34) <(tail -n +2 "$dir/$table") ||
                problem "$table differs from the bundled table"
        done
        (cd "$dir" && loopsurf 2sdf_A_t.txt.gz 9 34 -traj 1 > direct.out)
        grep -q '^ERROR(18): Problem with data - line 1 holds a NUL byte' "$dir/direct.out" ||
            problem "a compressed trajectory given directly: $(cat "$dir/direct.out")"
    fi
    ;;
input)
    dir=$(workdir pdb)
    cp "$pdb" "$dir/"
    # The file itself is no chain file: the tool says so.
    (cd "$dir" && loopsurf bpti.pdb 30 51 > direct.out)
    grep -q '^ERROR(4): Empty file bpti.pdb ' "$dir/direct.out" ||
        problem "a PDB file given directly: $(cat "$dir/direct.out")"
    if run pdb "$dir"; then
        # The coordinates are copied as written, so the trace is the bundled one.
        cmp "$dir/2ptc_I.txt" "$real/2ptc_I.txt" || problem "PDB recipe: trace differs"
        check_bridges "$dir/2ptc_I_bridges.txt"
        if run reports "$dir"; then
            block reports 2 > "$dir/reports.expected"
            diff "$dir/reports.expected" "$dir/reports.out" ||
                problem "the reports differ from the README's"
        fi
    fi

    dir=$(workdir mmcif)
    /usr/bin/python3 - "$pdb" "$dir/bpti.cif" <<'EOF' || problem "gemmi could not write bpti.cif"
import sys
import gemmi
structure = gemmi.read_structure(sys.argv[1])
structure.setup_entities()
structure.make_mmcif_document().write_file(sys.argv[2])
EOF
    if run mmcif "$dir"; then
        same_numbers "$dir/2ptc_I.txt" || problem "mmCIF recipe: trace differs"
        check_bridges "$dir/2ptc_I_bridges.txt"
    fi

    # The SG pairs of a file without SSBOND records: the same bridges, and the
    # pairs with their distances as the README shows them.
    dir=$(workdir sg-pairs)
    grep -v '^SSBOND' "$pdb" > "$dir/bpti.pdb"
    if run sg-pairs "$dir"; then
        check_bridges "$dir/2ptc_I_bridges.txt"
        diff <(block sg-pairs 2) "$dir/sg-pairs.out" || problem "the SG pairs differ from the README's"
    fi

    # A blank chain identifier, in the ATOM records and the SSBOND records:
    # given as a blank or as nothing, every recipe finds the chain.
    dir=$(workdir blank)
    awk '/^(ATOM  |HETATM|ANISOU|TER   )/ { $0 = substr($0, 1, 21) " " substr($0, 23) }
         /^SSBOND/ { $0 = substr($0, 1, 15) " " substr($0, 17, 13) " " substr($0, 31) }
         { print }' "$pdb" > "$dir/blank.pdb"
    block pdb 1 | sed '1s/^pdb=bpti.pdb chain=I out=2ptc_I$/pdb=blank.pdb chain=" " out=awk_blank/' \
        > "$dir/pdb_blank.sh"
    block pdb 1 | sed '1s/^pdb=bpti.pdb chain=I out=2ptc_I$/pdb=blank.pdb chain= out=awk_empty/' \
        > "$dir/pdb_empty.sh"
    block mmcif 1 | sed "1s/ bpti.cif I 2ptc_I / blank.pdb ' ' gemmi_blank /" > "$dir/mmcif_blank.sh"
    block mmcif 1 | sed "1s/ bpti.cif I 2ptc_I / blank.pdb '' gemmi_empty /" > "$dir/mmcif_empty.sh"
    block sg-pairs 1 | sed "1s/ bpti.pdb I 2ptc_I / blank.pdb ' ' sg_blank /" > "$dir/sg_blank.sh"
    for recipe in pdb_blank pdb_empty mmcif_blank mmcif_empty sg_blank; do
        (cd "$dir" && bash -e "$recipe.sh" > "$recipe.out" 2> "$recipe.err") ||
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
    block pdb 1 | sed '1s/^pdb=bpti.pdb chain=I out=2ptc_I$/pdb=bpti.pdb chain=A out=awk_A/' \
        > "$dir/pdb_A.sh"
    block mmcif 1 | sed '1s/ bpti.cif I 2ptc_I / bpti.pdb A gemmi_A /' > "$dir/mmcif_A.sh"
    for recipe in pdb_A mmcif_A; do
        if (cd "$dir" && bash -e "$recipe.sh" > "$recipe.out" 2> "$recipe.err"); then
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
    block pdb 1 | sed '1s/^pdb=bpti.pdb chain=I out=2ptc_I$/pdb=features.pdb chain=A out=awk_A/' \
        > "$dir/recipe_pdb.sh"
    block mmcif 1 | sed '1s/ bpti.cif I 2ptc_I / features.pdb A gemmi_A /' > "$dir/recipe_mmcif.sh"
    block sg-pairs 1 | sed '1s/ bpti.pdb I 2ptc_I / features.pdb A sg_A /' > "$dir/recipe_sg.sh"
    (cd "$dir" && bash -e recipe_pdb.sh && bash -e recipe_mmcif.sh && bash -e recipe_sg.sh > sg.out) ||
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
    cp "$scratch/$part/mmcif/bpti.cif" "$dir/" && gzip "$dir/bpti.cif"
    grep -v '^SSBOND' "$pdb" | gzip -c > "$dir/bare.pdb.gz"
    block pdb 1 | sed '1s/^pdb=bpti.pdb chain=I out=2ptc_I$/pdb=bpti.pdb.gz chain=I out=awk_gz/' \
        > "$dir/pdb_gz.sh"
    block mmcif 1 | sed '1s/ bpti.cif I 2ptc_I / bpti.cif.gz I gemmi_gz /' > "$dir/mmcif_gz.sh"
    block sg-pairs 1 | sed '1s/ bpti.pdb I 2ptc_I / bare.pdb.gz I sg_gz /' > "$dir/sg_gz.sh"
    for recipe in pdb_gz mmcif_gz sg_gz; do
        (cd "$dir" && bash -e "$recipe.sh" > "$recipe.out" 2> "$recipe.err" && [ ! -s "$recipe.err" ]) ||
            problem "$recipe failed or said: $(cat "$dir/$recipe.err")"
    done
    cmp "$dir/awk_gz.txt" "$real/2ptc_I.txt" || problem "compressed file: trace of awk_gz differs"
    same_numbers "$dir/gemmi_gz.txt" || problem "compressed file: trace of gemmi_gz differs"
    for out in awk_gz gemmi_gz sg_gz; do
        check_bridges "$dir/${out}_bridges.txt"
    done

    # Files without bridges: the PDB and mmCIF recipes say that they found no
    # SSBOND records or disulf rows, the SG recipe that no two SG atoms lie
    # close enough (a file of alpha carbons has none); every bridge list is
    # empty. The PDB recipe on an mmCIF file finds no alpha carbon record.
    dir=$(workdir no-bridge)
    grep -v '^SSBOND' "$pdb" > "$dir/bare.pdb"
    cp "$src/tests/data/pdb/2sdf_models.pdb" "$scratch/$part/mmcif/bpti.cif" "$dir/"
    block pdb 1 | sed '1s/^pdb=bpti.pdb chain=I out=2ptc_I$/pdb=bare.pdb chain=I out=awk_bare/' \
        > "$dir/pdb_bare.sh"
    block mmcif 1 | sed '1s/ bpti.cif I 2ptc_I / bare.pdb I gemmi_bare /' > "$dir/mmcif_bare.sh"
    block sg-pairs 1 | sed '1s/ bpti.pdb I 2ptc_I / 2sdf_models.pdb A sg_ca /' > "$dir/sg_ca.sh"
    for recipe in pdb_bare mmcif_bare sg_ca; do
        (cd "$dir" && bash -e "$recipe.sh" > "$recipe.out" 2> "$recipe.err") ||
            problem "$recipe failed: $(cat "$dir/$recipe.err")"
    done
    grep -qxF 'no SSBOND record within chain "I" in bare.pdb' "$dir/pdb_bare.err" ||
        problem "pdb_bare said: $(cat "$dir/pdb_bare.err")"
    grep -qxF 'no disulf row of struct_conn (SSBOND record) within chain "I" in bare.pdb' \
        "$dir/mmcif_bare.err" || problem "mmcif_bare said: $(cat "$dir/mmcif_bare.err")"
    grep -qxF 'no two SG atoms of chain "A" closer than 2.5 in 2sdf_models.pdb (0 cysteines with an SG atom)' \
        "$dir/sg_ca.err" || problem "sg_ca said: $(cat "$dir/sg_ca.err")"
    cmp "$dir/awk_bare.txt" "$real/2ptc_I.txt" || problem "no bridges: trace of awk_bare differs"
    for out in awk_bare gemmi_bare sg_ca; do
        [ -f "$dir/${out}_bridges.txt" ] && [ ! -s "$dir/${out}_bridges.txt" ] ||
            problem "no bridges: ${out}_bridges.txt is missing or not empty"
    done
    block pdb 1 | sed '1s/^pdb=bpti.pdb chain=I out=2ptc_I$/pdb=bpti.cif chain=I out=awk_cif/' \
        > "$dir/pdb_cif.sh"
    if (cd "$dir" && bash -e pdb_cif.sh > pdb_cif.out 2> pdb_cif.err); then
        problem "the PDB recipe did not fail on an mmCIF file"
    fi
    grep -qF 'the chains of its alpha carbons: none (is it a PDB file?)' "$dir/pdb_cif.err" ||
        problem "pdb_cif said: $(cat "$dir/pdb_cif.err")"

    # The SG recipe on a chain that the file lacks fails and names the chains.
    dir=$(workdir sg-no-chain)
    cp "$pdb" "$dir/"
    block sg-pairs 1 | sed '1s/ bpti.pdb I 2ptc_I / bpti.pdb A sg_A /' > "$dir/sg_A.sh"
    if (cd "$dir" && bash -e sg_A.sh > sg_A.out 2> sg_A.err); then
        problem "sg_A: no failure for a chain that the file lacks"
    fi
    grep -qxF 'no chain "A" in bpti.pdb; its chains: "I"' "$dir/sg_A.err" ||
        problem "sg_A said: $(cat "$dir/sg_A.err")"

    # The models recipe: the five models of 2SDF become the first five frames
    # of the bundled trajectory, from the PDB file, its mmCIF form and a
    # compressed copy; the trajectory gives the bundled table's lines.
    dir=$(workdir models)
    cp "$src/tests/data/pdb/2sdf_models.pdb" "$dir/"
    awk '$1 == "t" && ++frames > 5 { exit } { print }' "$src/examples/2sdf_A_t.txt" > "$dir/expected.txt"
    if run models "$dir"; then
        [ ! -s "$dir/models.err" ] || problem "the models recipe said: $(cat "$dir/models.err")"
        cmp "$dir/expected.txt" "$dir/2sdf_A_t.txt" ||
            problem "models recipe: the trajectory differs from examples/2sdf_A_t.txt"
        if run models-run "$dir"; then
            same_output models-run "$dir"
            diff <(table_of 9.34 | head -n 12) <(tail -n +2 "$dir/traj_2sdf_A_t_9_34.txt") ||
                problem "the trajectory of the models differs from the bundled table"
        fi
    fi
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
        block models 1 | sed "1s/ 2sdf_models.pdb A 2sdf_A_t / $input A from_$input /" \
            > "$dir/models_$input.sh"
        (cd "$dir" && bash -e "models_$input.sh" > "models_$input.out" 2> "models_$input.err") ||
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
    block pdb 1 | sed '1s/^pdb=bpti.pdb chain=I out=2ptc_I$/pdb=2sdf_models.pdb chain=A out=awk_2sdf/' \
        > "$dir/pdb_2sdf.sh"
    block mmcif 1 | sed '1s/ bpti.cif I 2ptc_I / 2sdf_models.pdb A gemmi_2sdf /' > "$dir/mmcif_2sdf.sh"
    for recipe in pdb_2sdf mmcif_2sdf; do
        (cd "$dir" && bash -e "$recipe.sh" > "$recipe.out" 2> "$recipe.err" && [ ! -s "$recipe.err" ]) ||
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
    block models 1 | sed '1s/ 2sdf_models.pdb A 2sdf_A_t / 2sdf_models.pdb B models_B /' > "$dir/models_B.sh"
    if (cd "$dir" && bash -e models_B.sh > models_B.out 2> models_B.err); then
        problem "models_B: no failure for a chain that the file lacks"
    fi
    grep -qxF 'no alpha carbon of chain "B" in 2sdf_models.pdb; the chains of its alpha carbons: "A"' \
        "$dir/models_B.err" || problem "models_B said: $(cat "$dir/models_B.err")"
    ;;
pictures)
    dir=$(workdir pictures)
    cp "$pdb" "$dir/"
    if run pdb "$dir" && run pictures "$dir"; then
        for png in 2ptc_I_30_51_jmol.png barycentric_2ptc_I_30_51.png; do
            is_png "$dir/$png" || problem "$png is no PNG picture"
        done
        grep -q '<svg' "$dir/barycentric_2ptc_I_30_51.svg" || problem "no SVG drawing"
        # The first picture file the run writes and the report line.
        grep -q '^2ptc_I_30_51 30 51 .* L-1N ' "$dir/pictures.out" || problem "no report line"
    fi
    ;;
renumber)
    dir=$(workdir check)
    cp "$real/2ptc_I.txt" "$dir/"
    if run check "$dir"; then
        diff <(block check 2) "$dir/check.out" || problem "the check printed other lines than the README's"
    fi
    dir=$(workdir renumber)
    cp "$real/1dix_A.txt" "$dir/"
    if run renumber "$dir"; then
        [ "$(cat "$dir/renumber.out")" = "$(printf '21\n27')" ] ||
            problem "renumbering printed: $(cat "$dir/renumber.out")"
        # Numbers 1, 2, 3, ...; coordinates and names unchanged.
        awk 'NR == FNR { want[FNR] = $2 " " $3 " " $4 " " $5; next }
             $1 != FNR || $2 " " $3 " " $4 " " $5 != want[FNR] { bad = 1 }
             END { exit bad }' "$dir/1dix_A.txt" "$dir/1dix_A_renumbered.txt" ||
            problem "renumbered file is not the chain numbered 1, 2, 3, ..."
        (cd "$dir" && loopsurf 1dix_A.txt 18 24 > before.out)
        grep -q '^ERROR(3)' "$dir/before.out" || problem "1dix_A.txt 18 24: $(cat "$dir/before.out")"
        (cd "$dir" && loopsurf 1dix_A_renumbered.txt 21 27 > after.out)
        status=$?
        [ "$status" = 0 ] && grep -q '^1dix_A_renumbered_21_27 21 27 XX ' "$dir/after.out" ||
            problem "renumbered run (status $status): $(cat "$dir/after.out")"
    fi
    ;;
many)
    dir=$(workdir many)
    if run many "$dir"; then
        jobs=$(wc -l < "$dir/jobs.txt")
        [ "$jobs" -gt 100 ] || problem "only $jobs jobs"
        # One line per job, in job order, starting with the job line.
        cut -f1 "$dir/reports.txt" | cmp -s - "$dir/jobs.txt" ||
            problem "reports.txt does not pair every job line in order"
        awk -F'\t' 'NF != 3 || ($2 == 255) != ($3 ~ /^ERROR\(/) || ($2 == 0 && $3 == "") { print; bad = 1 }
                    END { exit bad }' "$dir/reports.txt" ||
            problem "a line without its status and first output line"
        grep -c $'\t255\t' "$dir/reports.txt" | grep -qx 29 || problem "not 29 refused structures"
        block many 2 > "$dir/sample.txt"
        grep -qxFf "$dir/sample.txt" "$dir/reports.txt" || problem "the README's sample line is missing"
    fi
    ;;
*)
    echo "unknown part: $part"
    exit 2
    ;;
esac
exit "$fail"
