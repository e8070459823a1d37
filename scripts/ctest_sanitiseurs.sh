#!/usr/bin/env bash
# Runs ctest in a build folder, then runs once more the tests whose only fault was LeakSanitizer's own crash as the
# program ended ("Tracer caught signal": its thread that stops the others to look for leaks crashed, a known fault of
# the sanitizer on virtual machines). Such a test had passed and ended without the leak check; a leak found, a failed
# check or any other crash still fails at once.
#   bash scripts/ctest_sanitiseurs.sh BUILD_FOLDER [CTEST ARGUMENTS...]
set -euo pipefail
build=$1
shift
if ctest --test-dir "$build" "$@"; then
    exit 0
fi

journal="$build/Testing/Temporary/LastTest.log"
echoues=$(cut -d: -f2- "$build/Testing/Temporary/LastTestsFailed.log")
a_relancer=()
for nom in $echoues; do
    sortie=$(awk -v nom="$nom" '
        $0 ~ ("^[0-9]+/[0-9]+ Testing: " nom "$") { dedans = 1; next }
        dedans && /^<end of output>$/ { exit }
        dedans { print }' "$journal")
    if grep -q "^Tracer caught signal" <<<"$sortie" &&
        grep -q "LeakSanitizer has encountered a fatal error" <<<"$sortie" &&
        ! grep -qE "^FAIL!|^Totals: .* [1-9][0-9]* failed|ERROR: (Address|Leak|UndefinedBehavior)Sanitizer|runtime error:" \
            <<<"$sortie"; then
        a_relancer+=("$nom")
    else
        exit 1
    fi
done
[ ${#a_relancer[@]} -gt 0 ] || exit 1
echo "ctest_sanitiseurs: le traceur de LeakSanitizer a planté à la fin de ${a_relancer[*]}, relancé une fois" >&2
motif=$(IFS='|'; echo "^(${a_relancer[*]})\$")
exec ctest --test-dir "$build" "$@" -R "$motif"
