#!/usr/bin/env bash
# Qt's own texts in the installed program are French (packaging/verifier_paquet_francais.py), read through the
# accessibility bus as a screen reader would read them: a session bus of its own, which starts that bus, stopped with
# the check. What the buses say on their error output (they cannot raise their file limit in a test bed) goes to a log,
# shown with the check's own messages when it fails. Run by autopkgtest (debian/tests/control) on a desktop of
# scripts/bureau_x.sh.
set -euo pipefail
dossier=$(mktemp -d)
trap 'rm -rf "$dossier"' EXIT
export XDG_RUNTIME_DIR=$dossier/execution
mkdir -m 700 "$XDG_RUNTIME_DIR"
# Debian's Python, which has the AT-SPI bindings, whatever else comes first in PATH.
if ! dbus-run-session -- /usr/bin/python3 "$(dirname "$0")/verifier_paquet_francais.py" 2>"$dossier/erreurs.log"; then
    cat "$dossier/erreurs.log" >&2
    exit 1
fi
