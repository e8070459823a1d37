#!/usr/bin/env bash
# Starts the installed program on the desktop of DISPLAY and checks that it is the program its menu entry announces:
# its welcome window comes up under the window class that the entry's StartupWMClass names (so that docks and window
# lists match the running program with the entry and its icon), and QUITTER ends the program with exit code 0, as its
# manual page says. Run by autopkgtest (debian/tests/control) on a desktop of scripts/bureau_x.sh.
set -euo pipefail
id=fr.bondecommande.Commande
titre_bienvenue="Bienvenue sur le programme de gestion de commande de films"

echec() {
    echo "ÉCHEC : $*" >&2
    exit 1
}

entree=/usr/share/applications/$id.desktop
cle() { sed -n "s/^$1=//p" "$entree" | head -n 1; }
programme=$(cle Exec)
classe=$(cle StartupWMClass)

# Started as the menu starts it: by its name, found in PATH.
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
chmod 700 "$XDG_RUNTIME_DIR"
QT_QPA_PLATFORM=xcb "$programme" &
pid=$!
arreter() { kill "$pid" 2>/dev/null || true; }
trap arreter EXIT

fenetre=$(timeout 20 xdotool search --sync --onlyvisible --pid "$pid" --name "^$titre_bienvenue\$" | head -n 1) ||
    echec "la fenêtre « $titre_bienvenue » n'est pas apparue"
echo "fenêtre Bienvenue : $fenetre"

# WM_CLASS holds the instance name and then the class name (ICCCM 4.1.2.5).
wm_class=$(xprop -id "$fenetre" WM_CLASS)
echo "$wm_class"
[[ $wm_class == *", \"$classe\"" ]] || echec "la classe de fenêtre n'est pas StartupWMClass=$classe : $wm_class"

# QUITTER, at 712, 448 in the window, 129 × 33.
xdotool mousemove --sync --window "$fenetre" 776 464 click 1
for _ in $(seq 200); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$pid" 2>/dev/null && echec "le programme tourne encore après QUITTER"
trap - EXIT
code=0
wait "$pid" || code=$?
[ "$code" -eq 0 ] || echec "le programme s'est terminé avec le code $code"
echo "programme installé démarré et fermé sans erreur"
