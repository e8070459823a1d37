#!/usr/bin/env bash
# Configures and builds the project in ./build (or in the folder given as first argument).
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$racine/build"}
shift || true
cmake -S "$racine" -B "$build" "$@"
cmake --build "$build" --parallel "$(nproc)"
