#!/usr/bin/env bash
# Installs what is missing, builds the program in ./build (or in the folder given as first argument) and makes its
# Debian package there, in paquet/; prints the package's path, and only that, on standard output.
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$racine/build"}
"$racine/scripts/preparer.sh" >&2
cmake -S "$racine" -B "$build" >&2
# The package holds the program and its documents alone: no need to build the tests and benchmarks for it.
cmake --build "$build" --parallel "$(nproc)" --target Commande documents_compresses >&2
rm -rf "$build/paquet"
cpack --config "$build/CPackConfig.cmake" -B "$build/paquet" >&2
ls "$build"/paquet/*.deb
