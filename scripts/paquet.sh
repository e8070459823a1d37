#!/usr/bin/env bash
# Installs what is missing, builds the project in ./build (or in the folder given as first argument) and makes the
# Debian package there, in paquet/; prints the package's path, and only that, on standard output.
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$racine/build"}
"$racine/scripts/preparer.sh" >&2
# cpack builds the whole project before it installs it: the same build as scripts/construire.sh, on every core.
"$racine/scripts/construire.sh" "$build" >&2
rm -rf "$build/paquet"
cpack --config "$build/CPackConfig.cmake" -B "$build/paquet" >&2
ls "$build"/paquet/*.deb
