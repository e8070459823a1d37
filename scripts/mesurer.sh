#!/usr/bin/env bash
# Builds the benchmarks in ./build (or in the folder given as first argument), runs each of them and prints one
# table: every figure, its bound and whether it holds. Each benchmark prints the figures it checks, one a line,
# as `<figure>: <value> (bound <bound>)`; the bounds are written there, in the benchmarks, and only read here. What
# each benchmark printed is kept in <build>/mesures/. Figures of time need a quiet machine: run nothing else
# meanwhile. Ends in error when a figure is over its bound, or when a benchmark printed no figure or ended in error.
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$racine/build"}
sorties="$build/mesures"

export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
chmod 700 "$XDG_RUNTIME_DIR"

cmake -S "$racine" -B "$build" -DCOMMANDE_BENCH=ON >/dev/null
bancs=(bench_tableaucommande bench_grille bench_croissance bench_liste bench_textes_longs bench_pressepapiers
    bench_impression bench_champ_long bench_demarrage)
cmake --build "$build" --parallel "$(nproc)" --target "${bancs[@]}" >/dev/null

mkdir -p "$sorties"
declare -A etats
for banc in "${bancs[@]}"; do
    echo "running $banc..." >&2
    etat=0
    "$build/bench/$banc" >"$sorties/$banc.txt" 2>"$sorties/$banc.err" || etat=$?
    etats[$banc]=$etat
done

figure_lue='^(.+): ([^ ]+) \(bound ([^)]+)\)$'
nombre='^[0-9]+(\.[0-9]+)?$'

# Whether `valeur` holds `borne`: a number when it is not over its bound, a yes-or-no check when it says the same.
tient() {
    local valeur=$1 borne=$2
    if [[ $valeur =~ $nombre && $borne =~ $nombre ]]; then
        awk -v v="$valeur" -v b="$borne" 'BEGIN { exit !(v + 0 <= b + 0) }'
    else
        [[ ($valeur == yes || $valeur == no) && $valeur == "$borne" ]]
    fi
}

printf "%-60s %10s  %-10s %s\n" "Figure" "Value" "Bound" "Holds"
tenus=0
manques=0
problemes=()
for banc in "${bancs[@]}"; do
    lues=0
    depassees=0
    while IFS= read -r ligne; do
        [[ $ligne =~ $figure_lue ]] || continue
        figure=${BASH_REMATCH[1]} valeur=${BASH_REMATCH[2]} borne=${BASH_REMATCH[3]}
        lues=$((lues + 1))
        if tient "$valeur" "$borne"; then
            tenu=yes
            tenus=$((tenus + 1))
        else
            tenu=NO
            manques=$((manques + 1))
            depassees=$((depassees + 1))
        fi
        [[ $borne =~ $nombre ]] && borne="<= $borne"
        printf "%-60s %10s  %-10s %s\n" "$figure" "$valeur" "$borne" "$tenu"
    done <"$sorties/$banc.txt"
    # A benchmark ends with status 1 when a figure is over its bound, which the table shows; any other end in error
    # means it could not measure everything, possibly after printing some figures.
    if ((lues == 0)); then
        problemes+=("$banc printed no figure (status ${etats[$banc]}): see $sorties/$banc.err")
    elif ((etats[$banc] > 1 || (etats[$banc] == 1 && depassees == 0))); then
        problemes+=("$banc ended in error (status ${etats[$banc]}) after the figures above: see $sorties/$banc.err")
    fi
done
for probleme in "${problemes[@]}"; do
    echo "$probleme"
done
echo "$tenus figures held, $manques over their bound; outputs in $sorties"
[[ $manques -eq 0 && ${#problemes[@]} -eq 0 ]]
