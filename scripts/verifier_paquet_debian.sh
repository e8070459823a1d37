#!/usr/bin/env bash
# The Debian package checked as the archive and a maintainer check it, each stage timed:
#  1. built by dpkg-buildpackage -us -uc -b (scripts/paquet.sh), its offscreen tests run, in build/paquet/;
#  2. built again with its source package and without the tests, in another folder, later, under another umask, time
#     zone and locale, without network: the .deb files (the program's and its debug symbols') must be byte-identical
#     to the first ones;
#  3. lintian --pedantic -I on the first build's .changes and .deb and on the source package: no error, no warning
#     (an informational tag that stays is overridden in debian/, with why);
#  4. blhc --all on the first build's log: nothing; hardening-check on the program: PIE, stack protector, read-only
#     relocations, immediate binding, and Fortify Source's checked functions in use;
#  5. autopkgtest with the null runner: installs the package on this machine (and removes it afterwards unless it was
#     installed before) and runs debian/tests;
#  6. the minimal Debian 12 (scripts/verifier_systeme_minimal.sh).
# Needs root (autopkgtest installs, mmdebstrap), and Debian's mirror for the last two stages.
#   bash scripts/verifier_paquet_debian.sh [FOLDER]
# FOLDER (default build/) receives paquet/, paquet-reproduit/, paquet-programme/, autopkgtest/ and systeme-minimal/.
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${1:-"$racine/build"}")
premier=$build/paquet
# A longer path, so that a path left in the build would show.
second=$build/paquet-reproduit/construit/ailleurs
# The package's builds and tests set the platform they need.
unset QT_QPA_PLATFORM

echec() {
    echo "ÉCHEC : $*" >&2
    exit 1
}

declare -a durees
etape() { # etape NAME COMMAND...: runs one stage and notes its time
    local nom=$1 debut=$SECONDS
    shift
    echo "=== $nom"
    "$@"
    durees+=("$(printf '%-48s %4d s' "$nom" $((SECONDS - debut)))")
}

construire() {
    deb=$(bash "$racine/scripts/paquet.sh" "$premier")
    echo "paquet : $deb"
    grep -E "tests passed|tests failed" "$premier/construction.log"
}

reconstruire() {
    # Other folder, umask, time zone and locale, and no network where the system lets a process leave it (a network
    # namespace of its own); the dates in the package come from debian/changelog.
    local sans_reseau=()
    if unshare --net true 2>/dev/null; then
        sans_reseau=(unshare --net)
        echo "seconde construction sans réseau"
    else
        echo "seconde construction avec le réseau (unshare --net refusé)"
    fi
    (umask 0077 && TZ=Pacific/Kiritimati LC_ALL=C.UTF-8 DEB_BUILD_OPTIONS=nocheck \
        "${sans_reseau[@]}" bash "$racine/scripts/paquet.sh" --avec-source "$second" >/dev/null)
    local noms
    noms=$(cd "$premier" && find . -maxdepth 1 -name '*.deb' -printf '%f\n' | sort)
    [ "$noms" = "$(cd "$second" && find . -maxdepth 1 -name '*.deb' -printf '%f\n' | sort)" ] ||
        echec "les deux constructions n'ont pas donné les mêmes paquets : $premier, $second"
    local differents=0 nom
    for nom in $noms; do
        if cmp "$premier/$nom" "$second/$nom"; then
            echo "identiques : $nom (sha256 $(sha256sum <"$premier/$nom" | cut -c1-16)…)"
        else
            differents=1
            if command -v diffoscope >/dev/null; then
                diffoscope --text "$build/paquet-reproduit/diffoscope-$nom.txt" "$premier/$nom" "$second/$nom" || true
                head -n 80 "$build/paquet-reproduit/diffoscope-$nom.txt"
            fi
        fi
    done
    [ "$differents" = 0 ] || echec "deux constructions des mêmes sources diffèrent"
}

linter() {
    lintian --pedantic -I --show-overrides --fail-on error,warning \
        "$premier"/*.changes "$deb" "$second"/*.dsc ||
        echec "lintian signale des erreurs ou des avertissements"
}

durcissement() {
    local rapport
    rapport=$(blhc --all "$premier/construction.log") || echec "blhc : drapeaux de construction absents :"$'\n'"$rapport"
    [ -z "$rapport" ] || echec "blhc : $rapport"
    echo "blhc --all : rien à signaler"
    local programme=$build/paquet-programme
    rm -rf "$programme"
    dpkg-deb -x "$deb" "$programme"
    rapport=$(hardening-check -v "$programme/usr/bin/Commande" || true)
    echo "$rapport"
    # What dpkg-buildflags gives Debian 12's builds. Stack clash protection and control-flow protection are not among
    # them (the system's own programs show neither), so the last two lines of the report are shown, not required.
    local attendu
    for attendu in "Position Independent Executable: yes" "Stack protected: yes" "Read-only relocations: yes" \
        "Immediate binding: yes"; do
        grep -qxF " $attendu" <<<"$rapport" || echec "hardening-check ne dit pas « $attendu »"
    done
    # Some calls of the program go through the checked variants (the compiler keeps the unchecked ones where it
    # proved the lengths, or cannot know them).
    grep -qE "^ Fortify Source functions: yes( \(some protected functions found\))?$" <<<"$rapport" ||
        echec "hardening-check : Fortify Source absent"
}

tester_installe() {
    local deja=no
    dpkg-query -W -f='${Status}' bon-de-commande 2>/dev/null | grep -q "install ok installed" && deja=yes
    rm -rf "$build/autopkgtest"
    local code=0
    autopkgtest --output-dir "$build/autopkgtest" "$second"/*.dsc "$deb" -- null >"$build/autopkgtest.log" 2>&1 ||
        code=$?
    if [ "$deja" = no ]; then
        apt-get purge -y -q bon-de-commande >/dev/null
    fi
    cat "$build/autopkgtest/summary" 2>/dev/null || true
    [ "$code" = 0 ] || { tail -n 60 "$build/autopkgtest.log" >&2; echec "autopkgtest : code $code ($build/autopkgtest.log)"; }
}

debut_total=$SECONDS
etape "construction (dpkg-buildpackage -b, tests)" construire
etape "seconde construction (nocheck), comparaison" reconstruire
etape "lintian --pedantic" linter
etape "blhc, hardening-check" durcissement
etape "autopkgtest (null)" tester_installe
etape "système minimal (mmdebstrap)" bash "$racine/scripts/verifier_systeme_minimal.sh" "$deb" \
    "$build/systeme-minimal"

echo "=== durées"
printf '%s\n' "${durees[@]}"
echo "total : $((SECONDS - debut_total)) s"
