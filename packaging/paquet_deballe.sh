# shellcheck shell=bash
# Sourced by the package's tests. paquet_deballe BUILD FOLDER builds the Debian package of the build folder BUILD
# (already built) into FOLDER, emptied first, and unpacks it there as dpkg would install it, without installing it
# on the machine. Sets paquet (the .deb) and racine (the unpacked tree).
paquet_deballe() {
    local construction=$1 dossier=$2
    rm -rf "$dossier"
    mkdir -p "$dossier"
    if ! cpack --config "$construction/CPackConfig.cmake" -B "$dossier" >"$dossier/cpack.log" 2>&1; then
        cat "$dossier/cpack.log" >&2
        echo "cpack a échoué" >&2
        return 1
    fi
    local paquets=("$dossier"/*.deb)
    if [ ${#paquets[@]} -ne 1 ] || [ ! -f "${paquets[0]}" ]; then
        echo "cpack devait produire un seul paquet : ${paquets[*]}" >&2
        return 1
    fi
    paquet=${paquets[0]}
    racine=$dossier/racine
    mkdir "$racine"
    dpkg-deb -x "$paquet" "$racine"
}
