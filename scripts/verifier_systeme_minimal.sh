#!/usr/bin/env bash
# The Debian package on a minimal Debian 12: a minbase root made by mmdebstrap from the Debian mirror, the package
# installed there with `apt-get install --no-install-recommends`, nothing else. The program of that root and the same
# program on this machine (where scripts/preparer.sh installed the fonts of the test desktop) are started in turn on
# one virtual desktop (scripts/bureau_x.sh); their welcome windows must draw the same picture, pixel for pixel: every
# text whole, no scroll bar, the same fonts. The pictures stay in the scratch folder (bureau.png, minimal.png, and
# difference.png when they differ). Then, with the autopkgtest's tools added to the root (none of which brings any of
# Qt), the program of the root, with what its Depends brought alone, runs in a Wayland session without X
# (packaging/verifier_paquet_wayland.sh, weston on this machine, its socket in the root) and shows Qt's menus in
# French (packaging/verifier_paquet_francais.sh). Needs root (mmdebstrap's root mode) and the mirror; takes a few
# minutes.
#   bash scripts/verifier_systeme_minimal.sh PACKAGE.deb [SCRATCH_FOLDER]
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
script=$racine/scripts/$(basename "$0")
titre_bienvenue="Bienvenue sur le programme de gestion de commande de films"
miroir=${COMMANDE_MIROIR_DEBIAN:-http://deb.debian.org/debian}

echec() {
    echo "ÉCHEC : $*" >&2
    exit 1
}

# lancer_et_saisir IMAGE COMMAND...: starts the program with COMMAND, waits for its welcome window, saves the
# window's picture once two grabs half a second apart agree (the first paint done), and stops the program.
lancer_et_saisir() {
    local image=$1
    shift
    "$@" &
    local pid=$!
    local fenetre
    if ! fenetre=$(timeout 30 xdotool search --sync --onlyvisible --name "^$titre_bienvenue\$" | head -n 1) ||
        [ -z "$fenetre" ]; then
        kill "$pid" 2>/dev/null || true
        echec "la fenêtre « $titre_bienvenue » n'est pas apparue ($*)"
    fi
    local precedente=$image.precedente.png
    import -window "$fenetre" "$precedente"
    for _ in $(seq 20); do
        sleep 0.5
        import -window "$fenetre" "$image"
        if compare -metric AE "$precedente" "$image" null: 2>/dev/null; then
            break
        fi
        mv "$image" "$precedente"
    done
    rm -f "$precedente"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
}

# What the autopkgtest's checks of a Wayland session and of Qt's French need in the root.
outils_des_verifications="weston xwayland libgl1-mesa-dri bash at-spi2-core dbus-daemon gir1.2-atspi-2.0 python3-gi
    xdotool x11-utils"
verifications="$racine/packaging/verifier_paquet_wayland.sh $racine/packaging/verifier_paquet_francais.sh
    $racine/packaging/verifier_paquet_francais.py"

if [ "${1:-}" = --dans-la-racine ]; then
    # Run by mmdebstrap's hook, on the desktop: the root is ready, the package installed.
    systeme=$2 image=$3
    lancer_et_saisir "$image" chroot "$systeme" env -i DISPLAY="$DISPLAY" HOME=/root LANG=C.UTF-8 \
        XDG_RUNTIME_DIR=/tmp/xdg QT_QPA_PLATFORM=xcb sh -c 'mkdir -m 700 -p /tmp/xdg && exec Commande'
    exit 0
fi
if [ "${1:-}" = --verifier-dans-la-racine ]; then
    # Run by mmdebstrap's last hook, on the desktop: the checks' tools and scripts are in the root's /tmp. weston runs
    # here, its runtime folder in the root, where the root's program finds its socket.
    systeme=$2
    mkdir -m 700 "$systeme/tmp/wayland"
    XDG_RUNTIME_DIR="$systeme/tmp/wayland" bash "$racine/scripts/bureau_wayland.sh" sh -c 'exec chroot "$1" env -i \
        HOME=/root LANG=C.UTF-8 PATH=/usr/bin:/bin XDG_RUNTIME_DIR=/tmp/wayland WAYLAND_DISPLAY="$WAYLAND_DISPLAY" \
        bash /tmp/verifier_paquet_wayland.sh' sh "$systeme"
    chroot "$systeme" env -i DISPLAY="$DISPLAY" HOME=/root LANG=C.UTF-8 PATH=/usr/bin:/bin \
        bash /tmp/verifier_paquet_francais.sh
    exit 0
fi

paquet=$(realpath "$1")
dossier=$(realpath -m "${2:-"$racine/build/systeme-minimal"}")
if [ -z "${COMMANDE_BUREAU_X:-}" ]; then
    exec bash "$racine/scripts/bureau_x.sh" --gestionnaire openbox bash "$script" "$paquet" "$dossier"
fi

rm -rf "$dossier"
mkdir -p "$dossier/programme" "$dossier/maison" "$dossier/xdg"
chmod 700 "$dossier/xdg"

# On this machine: the program unpacked from the package, with this machine's libraries and fonts.
dpkg-deb -x "$paquet" "$dossier/programme"
lancer_et_saisir "$dossier/bureau.png" env -i DISPLAY="$DISPLAY" HOME="$dossier/maison" LANG=C.UTF-8 \
    XDG_RUNTIME_DIR="$dossier/xdg" QT_QPA_PLATFORM=xcb "$dossier/programme/usr/bin/Commande"

# In the minimal root, as a user would install it; the root is thrown away at the end (format null), so dpkg need not
# wait for each file to reach the disk.
debut=$SECONDS
mmdebstrap --mode=root --variant=minbase --format=null --dpkgopt=force-unsafe-io \
    --aptopt='Acquire::Languages "none"' \
    --customize-hook="copy-in $paquet /tmp" \
    --customize-hook="chroot \"\$1\" apt-get install -y --no-install-recommends /tmp/$(basename "$paquet")" \
    --customize-hook="chroot \"\$1\" dpkg-query -W -f='\${Package} \${Version}\n' > $dossier/paquets.txt" \
    --customize-hook="DISPLAY=$DISPLAY bash $script --dans-la-racine \"\$1\" $dossier/minimal.png" \
    --customize-hook="chroot \"\$1\" apt-get install -y --no-install-recommends $(echo $outils_des_verifications)" \
    --customize-hook="chroot \"\$1\" dpkg-query -W -f='\${Package} \${Version}\n' > $dossier/paquets-outils.txt" \
    --customize-hook="copy-in $(echo $verifications) /tmp" \
    --customize-hook="DISPLAY=$DISPLAY bash $script --verifier-dans-la-racine \"\$1\" >$dossier/verifications.log 2>&1" \
    bookworm /dev/null "$miroir" >"$dossier/mmdebstrap.log" 2>&1 || {
    tail -n 40 "$dossier/mmdebstrap.log" >&2
    [ -s "$dossier/verifications.log" ] && tail -n 20 "$dossier/verifications.log" >&2
    echec "mmdebstrap a échoué : $dossier/mmdebstrap.log"
}
echo "racine minimale : $(wc -l <"$dossier/paquets.txt") paquets, faite en $((SECONDS - debut)) s"
# What the checks found came with the package's Depends alone: the tools added after it brought nothing of Qt.
qt_des_outils=$(comm -13 <(cut -d' ' -f1 "$dossier/paquets.txt" | sort) \
    <(cut -d' ' -f1 "$dossier/paquets-outils.txt" | sort) | grep -E '^(lib)?qt6' || true)
[ -z "$qt_des_outils" ] || echec "les outils des vérifications ont apporté une part de Qt : $qt_des_outils"
for image in bureau minimal; do
    echo "$image.png : $(identify -format '%w × %h' "$dossier/$image.png")"
done

if ! difference=$(compare -metric AE "$dossier/bureau.png" "$dossier/minimal.png" "$dossier/difference.png" 2>&1); then
    echec "la fenêtre Bienvenue du système minimal diffère de celle du bureau de test : $difference pixels" \
        "(voir $dossier/bureau.png, minimal.png, difference.png)"
fi
rm -f "$dossier/difference.png"
echo "système minimal : fenêtre Bienvenue identique, pixel pour pixel, à celle du bureau de test"
echo "installés avec le seul paquet : $(grep -E '^(qt6-wayland|qt6-translations-l10n) ' "$dossier/paquets.txt" | tr '\n' ' ')"
cat "$dossier/verifications.log"
