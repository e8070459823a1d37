#!/usr/bin/env bash
# Starts the installed program in a Wayland session that has no X server (the one scripts/bureau_wayland.sh gives:
# WAYLAND_DISPLAY set, DISPLAY not), as a user of such a session would, and checks that it runs there: it opens its
# welcome window on Wayland (its memory holds Qt's Wayland platform and the shared memory a Wayland window's picture
# goes to the compositor in), prints nothing, and ends with code 0 on SIGTERM. Without Qt's Wayland platform, the
# program could only abort. Run by autopkgtest (debian/tests/control).
set -euo pipefail
id=fr.bondecommande.Commande

echec() {
    echo "ÉCHEC : $*" >&2
    exit 1
}

[ -n "${WAYLAND_DISPLAY:-}" ] && [ -z "${DISPLAY:-}" ] || echec "à lancer dans une session Wayland sans serveur X"
programme=$(sed -n 's/^Exec=//p' "/usr/share/applications/$id.desktop" | head -n 1)
erreurs=$(mktemp)
trap 'rm -f "$erreurs"' EXIT

# As the menu starts it, in the session's environment; no platform chosen.
env -u QT_QPA_PLATFORM "$programme" 2>"$erreurs" &
pid=$!
peint() {
    grep -q "/platforms/libqwayland" "/proc/$pid/maps" 2>/dev/null && grep -q "wayland-shm" "/proc/$pid/maps"
}
for _ in $(seq 200); do
    peint && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
if ! peint; then
    kill "$pid" 2>/dev/null || true
    code=0
    wait "$pid" || code=$?
    echec "le programme n'a pas ouvert de fenêtre sur Wayland (code $code) : $(cat "$erreurs")"
fi
echo "fenêtre Bienvenue peinte sur Wayland"

kill -TERM "$pid"
code=0
wait "$pid" || code=$?
[ "$code" -eq 0 ] || echec "le programme s'est terminé avec le code $code sur SIGTERM"
[ ! -s "$erreurs" ] || echec "le programme a écrit sur sa sortie d'erreur : $(cat "$erreurs")"
echo "programme installé lancé sous Wayland seul et fermé sans erreur"
