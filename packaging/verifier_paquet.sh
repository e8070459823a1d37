#!/usr/bin/env bash
# Checks the installed Debian package as a software centre and a user would see it: the AppStream and menu-entry
# validators accept its entries, every file they name is installed, its manual page renders without a warning, and the
# package, its changelog, its AppStream release and its manual page give one version. Run by autopkgtest
# (debian/tests/control) on a system where the package is installed.
set -euo pipefail
paquet=bon-de-commande
id=fr.bondecommande.Commande

echec() {
    echo "ÉCHEC : $*" >&2
    exit 1
}

entree=/usr/share/applications/$id.desktop
metainfo=/usr/share/metainfo/$id.metainfo.xml
page=/usr/share/man/man1/Commande.1.gz
documentation=/usr/share/doc/$paquet
for fichier in "$entree" "$metainfo" "$page" "$documentation/copyright" "$documentation/changelog.gz"; do
    [ -f "$fichier" ] || echec "absent du système : $fichier"
    dpkg-query -S "$fichier" >/dev/null 2>&1 || echec "n'appartient à aucun paquet : $fichier"
done

desktop-file-validate "$entree" || echec "desktop-file-validate refuse l'entrée de menu"
# The AppStream entry with the tree it comes in (the package's files alone, not the other packages' entries), as a
# software centre reads it: its launcher must be there too. Fails on errors and warnings; the pedantic notes are shown.
arbre=$(mktemp -d)
trap 'rm -rf "$arbre"' EXIT
dpkg-query -L "$paquet" | while read -r fichier; do
    if [ -f "$fichier" ]; then cp --parents "$fichier" "$arbre"; fi
done
appstreamcli validate-tree --no-net --pedantic "$arbre" || echec "appstreamcli refuse l'entrée AppStream"

# What the menu entry names.
cle() { sed -n "s/^$1=//p" "$entree" | head -n 1; }
programme_present() { # programme_present COMMAND_LINE: its program is an installed executable file of the package
    local nom=${1%% *}
    case $nom in
    /*) ;;
    *) nom=/usr/bin/$nom ;;
    esac
    [ -x "$nom" ] && [ -f "$nom" ] && [ "$(dpkg-query -S "$nom" 2>/dev/null | cut -d: -f1)" = "$paquet" ]
}
programme_present "$(cle Exec)" || echec "le programme de Exec= n'est pas installé par le paquet : $(cle Exec)"
programme_present "$(cle TryExec)" || echec "le programme de TryExec= n'est pas installé par le paquet : $(cle TryExec)"
icone=$(cle Icon)
# The icon theme specification asks every application icon of the hicolor theme to exist at 48×48.
[ -f "/usr/share/icons/hicolor/48x48/apps/$icone.png" ] || echec "icône $icone absente en 48×48"
[ -f "/usr/share/icons/hicolor/scalable/apps/$icone.svg" ] || echec "icône $icone absente en SVG"
[ -n "$(cle StartupWMClass)" ] || echec "l'entrée de menu ne dit pas la classe de fenêtre du programme"

# What the AppStream entry names: its id is the menu entry's, its launcher and its program are installed.
balise() { sed -n "s|.*<$1>\(.*\)</${1%% *}>.*|\1|p" "$metainfo" | head -n 1; }
[ "$(balise id)" = "$id" ] || echec "l'identifiant AppStream n'est pas $id : $(balise id)"
lanceur=$(balise 'launchable type="desktop-id"')
[ -f "/usr/share/applications/$lanceur" ] || echec "le lanceur AppStream n'est pas installé : $lanceur"
[ "$lanceur" = "$id.desktop" ] || echec "le lanceur AppStream n'est pas l'entrée de menu : $lanceur"
programme_present "$(balise binary)" || echec "le programme AppStream n'est pas installé : $(balise binary)"
[ -f "/usr/share/man/man1/$(balise binary).1.gz" ] || echec "le programme n'a pas sa page de manuel"

# The manual page renders in French without a warning.
avertissements=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
[ -z "$avertissements" ] || echec "man signale : $avertissements"
# Justified text: blanks are widened and lines broken anywhere between words.
rendu=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$page" 2>/dev/null | tr -s '[:space:]' ' ')
for texte in "Commande - bon de commande de films" "Acceuil du bon de commande" "CODE DE RETOUR" "FICHIERS"; do
    grep -qF -- "$texte" <<<"$rendu" || echec "la page de manuel rendue ne contient pas « $texte »"
done

# One version everywhere.
version=$(dpkg-query -W -f='${Version}' "$paquet")
journal=$(zcat "$documentation/changelog.gz" | dpkg-parsechangelog -l - -S Version)
[ "$journal" = "$version" ] || echec "le journal des changements dit $journal, le paquet $version"
publication=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$metainfo" | head -n 1)
[ "$publication" = "$version" ] || echec "la dernière publication AppStream est $publication, le paquet $version"
zcat "$page" | grep -q "^\.TH .*\"Bon de commande $version\"" || echec "la page de manuel ne dit pas la version $version"

echo "paquet installé conforme : $paquet $version"
