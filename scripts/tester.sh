#!/usr/bin/env bash
# Installs what is missing, builds and runs every test, with no display needed.
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
"$racine/scripts/preparer.sh"
"$racine/scripts/construire.sh" "$racine/build"

export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
chmod 700 "$XDG_RUNTIME_DIR"
ctest --test-dir "$racine/build" --output-on-failure --timeout 600
