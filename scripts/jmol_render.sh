#!/usr/bin/env bash
# Renders a JSmol script of loopsurf with Jmol into a PNG picture, without a
# screen: Jmol runs under a virtual X server (Xvfb), takes its commands
# from a script file and exits when done (-n), printing its console to
# standard output (-o). When a PDB file is given, Jmol loads it first, so the
# chain is drawn with the surface, and every ATOM record must become an atom.
#
# usage: jmol_render.sh JMS PNG [PDB [SIZE [VIEW]]]
#   JMS   the JSmol script (surface_<stem>.jms)
#   PNG   the picture to write
#   PDB   the chain (<stem>.pdb), optional
#   SIZE  width and height of the picture in pixels (default 500)
#   VIEW  Jmol commands run after the script, before the picture is taken
#         (such as "rotate y 90;"), optional
# Exit status 0 when Jmol ran within the time limit (JMOL_TIMEOUT seconds,
# default 120), reported no error and wrote the picture, and, with a PDB file,
# when Jmol read its every ATOM record as an atom and the picture holds pixels
# of the surface. Otherwise 1, after a line that says why and Jmol's console:
#   - a file name holds a double quote (nothing is run);
#   - the virtual X server did not start (three tries);
#   - "Jmol did not finish within ...s" (after a second try), "Jmol ended
#     with status N", "Jmol reported an error", "Jmol did not read the N ATOM
#     records of PDB as atoms", "Jmol wrote no picture PNG";
#   - "Jmol drew no pixel of the surface into PNG": the picture is written,
#     but it does not differ from the second one without the surface's
#     triangles (below), as when VIEW turns them off ("draw polygon* off").
# A picture written before a failure is left in place. The console is kept in
# PNG.log. The virtual X server has a limit of its own for starting
# (XVFB_TIMEOUT seconds, default 60), so that a short limit for Jmol does not
# fail a server that starts slowly on a busy machine.
#
# The surface check: after the picture, Jmol turns the surface's triangles
# (the script's "polygon" draw objects, pierced ones included) off and writes
# a second picture of the same view; the pixels in which the two differ are
# the surface's. Comparing two renderings of one scene is independent of the
# shading, of the colours Jmol gives the chain and of its mark in the corner.
# A picture in which they do not differ shows only the background, the chain,
# the bridge and the mark, and fails.
#
# Works with Jmol 14 on Java 17 (Debian 12) and Jmol 16 on Java 21 (Debian
# 13); the latter writes images only when java.desktop exports sun.awt.image.
set -u
jms=$(realpath "$1")
png=$(realpath -m "$2")
pdb=""
[ $# -ge 3 ] && [ -n "$3" ] && pdb=$(realpath "$3")
size=${4:-500}
view=${5:-}
limit=${JMOL_TIMEOUT:-120}
xvfb_limit=${XVFB_TIMEOUT:-60}
log=$png.log

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Jmol reads file names in double quotes; a name holding one cannot be passed.
for f in "$jms" "$png" "$pdb"; do
    case $f in *'"'*) echo "jmol_render.sh: file name with a double quote: $f"; exit 1 ;; esac
done

{
    if [ -n "$pdb" ]; then
        echo "load \"$pdb\";"
        echo "print \"loopsurf-atoms=\" + {*}.length;"
    fi
    echo "script \"$jms\";"
    [ -n "$view" ] && echo "$view"
    echo "write image $size $size png \"$png\";"
    if [ -n "$pdb" ]; then
        echo "draw polygon* off;"
        echo "write image $size $size png \"$work/without_surface.png\";"
    fi
    echo "print \"loopsurf-done\";"
} > "$work/render.spt"

# Jmol's image writer uses a class of java.desktop that Java 17 opens to the
# class path but Java 21 does not; the option is harmless on the former. Java
# announces the option on standard error ("NOTE: Picked up JDK_JAVA_OPTIONS:
# ..."), which the error check below passes over.
export JDK_JAVA_OPTIONS="${JDK_JAVA_OPTIONS:+$JDK_JAVA_OPTIONS }--add-exports=java.desktop/sun.awt.image=ALL-UNNAMED"

rm -f "$png"

# Jmol draws through an X display, a virtual X server of this run's own. Xvfb
# picks a free display number itself and writes it to a file descriptor once
# it accepts connections (-displayfd). xvfb-run is not used: it picks the
# number from the lock files in /tmp, which races with other servers starting
# at the same moment (and does not see the servers of another root file
# system, whose abstract sockets are shared), and it waits for the server's
# ready signal with a shell "wait" that, when the signal comes before the
# shell reaches it, waits for the server to end, that is until the time limit.
# The server accepts only clients holding this run's cookie.
auth=$work/Xauthority
cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
: > "$auth"
xauth -q -f "$auth" add :0 . "$cookie"
xvfb_pid=""
display=""

# start_server: starts Xvfb and sets display; 1 when it ended or did not
# report a display within its time limit.
start_server() {
    local waited=0
    : > "$work/display"
    Xvfb -displayfd 3 -nolisten tcp -auth "$auth" -screen 0 1280x1024x24 \
        3> "$work/display" >> "$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    while ! grep -q '^[0-9][0-9]*$' "$work/display"; do
        if ! kill -0 "$xvfb_pid" 2> /dev/null || [ "$waited" -ge $((xvfb_limit * 10)) ]; then
            stop_server
            return 1
        fi
        sleep 0.1
        waited=$((waited + 1))
    done
    display=:$(cat "$work/display")
    xauth -q -f "$auth" add "$display" . "$cookie"
}

# stop_server: ends Xvfb and waits for it, so that it leaves no lock file or
# socket behind.
stop_server() {
    local waited=0
    [ -n "$xvfb_pid" ] || return 0
    kill "$xvfb_pid" 2> /dev/null
    while kill -0 "$xvfb_pid" 2> /dev/null && [ "$waited" -lt 100 ]; do
        sleep 0.1
        waited=$((waited + 1))
    done
    kill -9 "$xvfb_pid" 2> /dev/null
    wait "$xvfb_pid" 2> /dev/null
    xvfb_pid=""
}
trap 'stop_server; rm -rf "$work"' EXIT

# run_jmol: runs Jmol on the script under the time limit and sets status.
# Jmol (-n) ends the script with its "exitJmol" (System.exit), and that exit
# has been seen not to end the process: now and then, on a busy machine, Java
# stayed after the last picture was written. The script's last command prints
# "loopsurf-done" once every picture is complete; a Jmol that has not exited
# ten seconds after it is ended here, after SIGQUIT has made Java print the
# stack of every thread into the console, and the run counts as finished. At
# the time limit (before that line) Java gets the same SIGQUIT and is killed
# ten seconds later.
run_jmol() {
    local pid waited=0 late=0
    # The console file exists before Jmol starts: the loop below reads it
    # from its first round on, before the background shell may have opened
    # it.
    : > "$log"
    (cd "$work" && DISPLAY=$display XAUTHORITY=$auth \
        exec timeout -s QUIT -k 10 "$limit" jmol -n -o -s "$work/render.spt") >> "$log" 2>&1 &
    pid=$!
    while kill -0 "$pid" 2> /dev/null; do
        if grep -qx "loopsurf-done" "$log"; then
            if [ "$waited" -ge 100 ]; then
                late=1
                # timeout leads a process group of its own: Jmol and Java.
                kill -QUIT -- "-$pid" 2> /dev/null
                sleep 1
                kill -KILL -- "-$pid" 2> /dev/null
                break
            fi
            waited=$((waited + 1))
        fi
        sleep 0.1
    done
    wait "$pid"
    status=$?
    if [ "$late" -eq 1 ]; then
        echo "loopsurf: Jmol did not exit 10 s after the script's end; ended" >> "$log"
        status=0
    fi
}

# A server that fails to start is tried again; so, once, is a Jmol that does
# not finish in time (its console then goes on in PNG.log.1).
status=1
for attempt in 1 2 3; do
    if ! start_server; then
        echo "Xvfb did not start: $(tail -n 3 "$work/xvfb.log" | tr '\n' ' ')" > "$log"
        status=1
        sleep "$attempt"
        continue
    fi
    run_jmol
    stop_server
    if [ "$status" = 124 ] || [ "$status" = 137 ]; then
        [ "$attempt" -eq 1 ] || break
        cp "$log" "$log.1"
        echo "jmol_render.sh: Jmol did not finish within ${limit}s, trying again (console in $log.1)"
        rm -f "$png"
        continue
    fi
    break
done

fail=0
if [ "$status" = 124 ] || [ "$status" = 137 ]; then
    echo "Jmol did not finish within ${limit}s"
    fail=1
elif [ "$status" -ne 0 ]; then
    echo "Jmol ended with status $status"
    fail=1
fi
# Up to the script's end: a Java process ended late leaves its threads'
# stacks after it.
if sed '/^loopsurf-done$/q' "$log" | grep -Ev '^(NOTE: )?Picked up JDK_JAVA_OPTIONS: ' |
        grep -q "ERROR\|Exception"; then
    echo "Jmol reported an error"
    fail=1
fi
if [ -n "$pdb" ]; then
    records=$(grep -c '^ATOM  ' "$pdb")
    if ! grep -q "^loopsurf-atoms=$records\$" "$log"; then
        echo "Jmol did not read the $records ATOM records of $pdb as atoms"
        fail=1
    fi
fi
if [ ! -s "$png" ]; then
    echo "Jmol wrote no picture $png"
    fail=1
elif [ -n "$pdb" ]; then
    if ! pixels=$(/usr/bin/python3 - "$png" "$work/without_surface.png" 2>&1 <<'EOF'
import sys
import cairo

def pixels(name):
    image = cairo.ImageSurface.create_from_png(name)
    image.flush()
    return image.get_width(), image.get_height(), image.get_stride(), bytes(image.get_data())

width, height, stride, picture = pixels(sys.argv[1])
bare_width, bare_height, bare_stride, bare = pixels(sys.argv[2])
if (bare_width, bare_height, bare_stride) != (width, height, stride):
    sys.exit("the two pictures differ in size")
# Jmol shades its spheres with a little noise that differs from one picture
# to the next (a few levels); a pixel counts when a channel moves by more.
count = 0
for y in range(height):
    row = y * stride
    a = picture[row:row + 4 * width]
    b = bare[row:row + 4 * width]
    if a != b:
        count += sum(1 for x in range(0, 4 * width, 4)
                     if max(abs(a[x + c] - b[x + c]) for c in range(4)) > 16)
print(count)
EOF
    ); then
        echo "could not compare the pictures with and without the surface: $pixels"
        fail=1
    else
        echo "loopsurf: $pixels pixels of the surface" >> "$log"
        if [ "$pixels" -eq 0 ]; then
            echo "Jmol drew no pixel of the surface into $png"
            fail=1
        fi
    fi
fi
if [ "$fail" -ne 0 ]; then
    echo "--- Jmol console:"
    cat "$log"
fi
exit "$fail"
