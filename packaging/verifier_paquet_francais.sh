#!/usr/bin/env bash
# Qt's own texts in the installed program are French (packaging/verifier_paquet_francais.py), read through the
# accessibility bus as a screen reader would read them: a session bus of its own, which starts that bus, stopped with
# the check. Run by autopkgtest (debian/tests/control) on a desktop of scripts/bureau_x.sh.
set -euo pipefail
export XDG_RUNTIME_DIR
XDG_RUNTIME_DIR=$(mktemp -d)
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
# Debian's Python, which has the AT-SPI bindings, whatever else comes first in PATH.
dbus-run-session -- /usr/bin/python3 "$(dirname "$0")/verifier_paquet_francais.py"
