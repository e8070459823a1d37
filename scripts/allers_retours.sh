#!/usr/bin/env bash
# Counts the round trips to the X server that the program's start-up waits for, and those of the welcome window built
# by hand in plain Qt (the start-up benchmark's two programs, each up to its first paint, then its end), with xtrace.
# Each program talks to xtrace, which passes every request on at once to the benchmarks' slow link
# (bench_liaison_lente, 50 ms each way: longer than any stretch of work between two requests) to an X server of this
# script's own: the replies to requests sent together come back together, after them, and a client that waited for a
# reply sends its next request only after it. A round trip is counted each time the client sends again after replies
# came back to it. The counts do not depend on the machine's load. Prints both counts, and the requests the program waited on that the hand-built window did
# not (a diff of the two lists, in <build>/mesures/allers_retours/).
#   bash scripts/allers_retours.sh [BUILD_FOLDER]
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$racine/build"}
sorties="$build/mesures/allers_retours"
mkdir -p "$sorties"
cmake --build "$build" --target bench_demarrage_programme bench_demarrage_temoin bench_liaison_lente >/dev/null

export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
chmod 700 "$XDG_RUNTIME_DIR"
dossier=$(mktemp -d)
pid_serveur=
pid_liaison=
arreter() {
    if [ -n "$pid_liaison" ]; then kill "$pid_liaison" 2>/dev/null; wait "$pid_liaison" 2>/dev/null || true; fi
    if [ -n "$pid_serveur" ]; then kill "$pid_serveur" 2>/dev/null; wait "$pid_serveur" 2>/dev/null || true; fi
    rm -rf "$dossier"
}
trap arreter EXIT
trap 'exit 130' INT TERM

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dossier/numero" 2>/dev/null &
pid_serveur=$!
for _ in $(seq 100); do [ -s "$dossier/numero" ] && break; sleep 0.1; done
numero=$(head -n 1 "$dossier/numero")
"$build/bench/bench_liaison_lente" "/tmp/.X11-unix/X$numero" 50 600 >"$dossier/liaison" &
pid_liaison=$!
for _ in $(seq 100); do [ -s "$dossier/liaison" ] && break; sleep 0.1; done
liaison=$(head -n 1 "$dossier/liaison")

compter() { # compter LOG: the round trips, then one line per request waited on
    awk '
        /^[0-9]+:>:[0-9a-f]+:[0-9]+: Reply/ { split($0, c, ":"); repondu[c[1]] = 1; next }
        /^[0-9]+:<:[0-9a-f]+:/ {
            split($0, c, ":")
            if (repondu[c[1]]) { tours++; print "  " derniere; repondu[c[1]] = 0 }
            # The request and what it names (an atom, a property), without the ids that change from run to run.
            derniere = $0; sub(/^[^:]*:[^:]*:[^:]*: *[0-9]+: [^:]*: /, "", derniere); sub(/ .*/, "", derniere)
            if (match($0, /name=\x27[^\x27]*\x27/) || match($0, /property=[^ ]*/)) {
                derniere = derniere " " substr($0, RSTART, RLENGTH)
            }
        }
        END { print tours + 0 > "/dev/stderr" }' "$1"
}

# xtrace's own display: a free one.
faux=200
while [ -e "/tmp/.X11-unix/X$faux" ] || [ -e "/tmp/.X$faux-lock" ]; do faux=$((faux + 1)); done
for programme in programme temoin; do
    # Shared memory off, as over any remote display (the link is TCP).
    rm -f "$sorties/$programme.xtrace" # xtrace adds to its file
    xtrace -n -d "$liaison" -D ":$faux" -o "$sorties/$programme.xtrace" -- \
        env QT_QPA_PLATFORM=xcb QT_XCB_NO_MITSHM=1 "$build/bench/bench_demarrage_$programme" >/dev/null
    compter "$sorties/$programme.xtrace" >"$sorties/$programme.attentes" 2>"$sorties/$programme.compte"
done
echo "round trips to the X server, start-up to the first paint and the end:"
echo "  the program: $(cat "$sorties/programme.compte")"
echo "  the welcome window built by hand in plain Qt: $(cat "$sorties/temoin.compte")"
echo "requests the program waited on beyond the hand-built window's:"
diff "$sorties/temoin.attentes" "$sorties/programme.attentes" | sed -n 's/^> //p' || true
