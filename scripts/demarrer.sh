#!/usr/bin/env bash
# Installs what is missing, builds and starts the program.
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
"$racine/scripts/preparer.sh"
"$racine/scripts/construire.sh" "$racine/build"
exec "$racine/build/app/Commande"
