#!/usr/bin/env bash
# Runs a command in a Wayland session of its own: weston, with Xwayland beside it, started here and stopped by its
# process id when the command ends, whatever its outcome. The command sees Wayland alone, as a program does in a
# Wayland session that it was not given an X server in: WAYLAND_DISPLAY is set and DISPLAY is not; the X server that
# Xwayland offers is in COMMANDE_XWAYLAND, for what the command starts in the session's X11 side.
#
# weston runs headless, without input devices, so that no window gets the keyboard unless the program gives it; with
# --clavier it runs instead as a window on the X server in DISPLAY (that scripts/bureau_x.sh gives), with a seat that
# has a keyboard and a pointer, and gives the keyboard to the windows it activates.
#   bash scripts/bureau_wayland.sh [--clavier] COMMAND [ARGUMENTS...]
set -euo pipefail

moteur=headless-backend.so
if [ "${1:-}" = --clavier ]; then
    moteur=x11-backend.so
    shift
    if [ -z "${DISPLAY:-}" ]; then
        echo "bureau_wayland: --clavier demande un serveur X (DISPLAY)" >&2
        exit 1
    fi
fi

# shellcheck source=scripts/attente.sh
source "$(dirname "$0")/attente.sh"
exiger weston:weston Xwayland:xwayland

dossier=$(mktemp -d)
pid_compositeur=
arreter() {
    [ -n "$pid_compositeur" ] && kill "$pid_compositeur" 2>/dev/null && wait "$pid_compositeur" 2>/dev/null
    rm -rf "$dossier"
}
trap arreter EXIT
trap 'exit 130' INT TERM

journal() { # what weston said, when it does not answer
    [ -s "$dossier/weston.log" ] && cat "$dossier/weston.log" >&2
    exit 1
}

# Wayland's sockets live in the user's runtime folder, which must belong to the user alone.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    export XDG_RUNTIME_DIR="$dossier/execution"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
fi
socket="commande-$$"

# weston tells in its log the X display it has Xwayland listen on; Xwayland itself starts with its first client.
weston --backend="$moteur" --socket="$socket" --xwayland --no-config --idle-time=0 --width=1280 --height=1024 \
    --log="$dossier/weston.log" >"$dossier/weston.out" 2>&1 &
pid_compositeur=$!
attendre "weston" test -S "$XDG_RUNTIME_DIR/$socket" || journal
attendre "Xwayland" grep -q "xserver listening on display" "$dossier/weston.log" || journal

export WAYLAND_DISPLAY=$socket
COMMANDE_XWAYLAND=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$dossier/weston.log" | head -n 1)
export COMMANDE_XWAYLAND
unset DISPLAY COMMANDE_BUREAU_X
"$@"
