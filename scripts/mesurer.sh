#!/usr/bin/env bash
# Builds the benchmarks in ./build (or in the folder given as first argument), runs each of them and prints one
# table: every figure, its bound and whether it holds. What each benchmark printed is kept in <build>/mesures/.
# Figures of time need a quiet machine: run nothing else meanwhile. Ends in error when a bound is not held.
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$racine/build"}
sorties="$build/mesures"

export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
chmod 700 "$XDG_RUNTIME_DIR"

cmake -S "$racine" -B "$build" -DCOMMANDE_BENCH=ON >/dev/null
bancs=(bench_tableaucommande bench_grille bench_croissance bench_textes_longs bench_demarrage)
cmake --build "$build" --parallel "$(nproc)" --target "${bancs[@]}" >/dev/null

mkdir -p "$sorties"
for banc in "${bancs[@]}"; do
    echo "running $banc..." >&2
    # A benchmark whose bound is not held ends in error; the table below says which figure.
    "$build/bench/$banc" >"$sorties/$banc.txt" 2>"$sorties/$banc.err" || true
done

# The number that follows `motif` on the line of `banc`'s output that starts with `debut`.
nombre() {
    local banc=$1 debut=$2 motif=$3
    grep -E "^$debut" "$sorties/$banc.txt" | head -n 1 | sed -nE "s|.*$motif *([0-9]+(\.[0-9]+)?).*|\1|p"
}

tenus=0
manques=0
ligne() {
    local figure=$1 valeur=$2 borne=$3 condition=$4
    local etat
    if [[ -z $valeur ]]; then
        etat="NOT MEASURED"
        manques=$((manques + 1))
    elif [[ $condition == "-" ]]; then
        etat="-"
    elif awk "BEGIN { exit !($valeur $condition) }"; then
        etat="yes"
        tenus=$((tenus + 1))
    else
        etat="NO"
        manques=$((manques + 1))
    fi
    printf "%-52s %10s  %-28s %s\n" "$figure" "${valeur:-?}" "$borne" "$etat"
}

# The first show line ends with half the program's own start-up on the X server, in the same launches.
moitie=$(nombre bench_demarrage "first show:" "in the same launches,")
memeImage=$(grep -c "same picture, .*: yes" "$sorties/bench_demarrage.txt" || true)

printf "%-52s %10s  %-28s %s\n" "Figure" "Value" "Bound" "Holds"
ligne "order table insert cost ratio 100000/1000" "$(nombre bench_tableaucommande "insert cost ratio" "100000/1000:")" "<= 1.5" "<= 1.5"
ligne "grid insert cost ratio 100000/1000" "$(nombre bench_grille "grid insert cost ratio" "100000/1000:")" "<= 1.5" "<= 1.5"
ligne "handler insert cost ratio 100000/1000" "$(nombre bench_croissance "handler insert cost ratio" "100000/1000:")" "<= 1.5" "<= 1.5"
for place in oldest middle newest; do
    ligne "handler remove cost ratio ($place) 100000/1000" \
        "$(nombre bench_croissance "handler remove cost ratio \\($place\\)" "100000/1000:")" "<= 1.5" "<= 1.5"
done
ligne "memory per line at 100000 lines (bytes)" "$(nombre bench_croissance "memory per line" "lines:")" "<= 250" "<= 250"
ligne "long texts: grid repaint (ms)" "$(nombre bench_textes_longs "long texts:" "grid repaint")" "<= 100" "<= 100"
ligne "long texts: removal list opening (ms)" "$(nombre bench_textes_longs "long texts:" "removal list opening")" "<= 100" "<= 100"
ligne "start-up: same picture as the yardstick (platforms)" "$memeImage" "2 (offscreen, X)" "== 2"
ligne "offscreen startup ratio" "$(nombre bench_demarrage "offscreen startup ratio" "ratio:")" "<= 1.15" "<= 1.15"
ligne "startup ratio (X server)" "$(nombre bench_demarrage "startup ratio" "ratio:")" "<= 1.15" "<= 1.15"
for fenetre in home entry removal; do
    ligne "first show, $fenetre (ms, X server)" "$(nombre bench_demarrage "first show:" "$fenetre")" "< ${moitie:-?} (half start-up)" \
        "< ${moitie:-0}"
done
echo "outputs in $sorties"
[[ $manques -eq 0 ]]
