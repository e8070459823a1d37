#!/usr/bin/env bash
# Checks the Debian package as a Debian maintainer and a software centre would: builds it from the build folder
# given (already built), runs lintian and the AppStream and menu-entry validators on it, unpacks it into a scratch
# folder and checks that every file its menu entry and AppStream entry name is there, that its manual page renders
# without a warning, and that the package, its changelog, its AppStream release and its manual page give one
# version.
#   bash verifier_paquet.sh BUILD SCRATCH_FOLDER
set -euo pipefail
construction=$1
dossier=$2
id=fr.bondecommande.Commande

echec() {
    echo "ÉCHEC : $*" >&2
    exit 1
}

# shellcheck source=packaging/paquet_deballe.sh
source "$(dirname "$0")/paquet_deballe.sh"
paquet_deballe "$construction" "$dossier"
echo "paquet : $paquet"

# Informational tags are shown too; errors and warnings fail.
lintian --display-info --fail-on error,warning "$paquet" || echec "lintian signale des erreurs ou des avertissements"

entree=$racine/usr/share/applications/$id.desktop
metainfo=$racine/usr/share/metainfo/$id.metainfo.xml
page=$racine/usr/share/man/man1/Commande.1.gz
for fichier in "$entree" "$metainfo" "$page" "$racine/usr/share/doc/bon-de-commande/copyright" \
    "$racine/usr/share/doc/bon-de-commande/changelog.gz"; do
    [ -f "$fichier" ] || echec "absent du paquet : ${fichier#"$racine"}"
done

desktop-file-validate "$entree" || echec "desktop-file-validate refuse l'entrée de menu"
# The AppStream entry with the tree it comes in, as a software centre reads it (its launcher must be there too).
# Fails on errors and warnings; the pedantic notes are shown.
appstreamcli validate-tree --no-net --pedantic "$racine" || echec "appstreamcli refuse l'entrée AppStream"

# What the menu entry names.
cle() { sed -n "s/^$1=//p" "$entree" | head -n 1; }
programme_present() { # programme_present COMMAND_LINE: its program is an executable file of the package
    local nom=${1%% *}
    case $nom in
    /*) [ -x "$racine$nom" ] && [ -f "$racine$nom" ] ;;
    *) [ -x "$racine/usr/bin/$nom" ] && [ -f "$racine/usr/bin/$nom" ] ;;
    esac
}
programme_present "$(cle Exec)" || echec "le programme de Exec= n'est pas dans le paquet : $(cle Exec)"
programme_present "$(cle TryExec)" || echec "le programme de TryExec= n'est pas dans le paquet : $(cle TryExec)"
icone=$(cle Icon)
# The icon theme specification asks every application icon of the hicolor theme to exist at 48×48.
[ -f "$racine/usr/share/icons/hicolor/48x48/apps/$icone.png" ] || echec "icône $icone absente en 48×48"
[ -f "$racine/usr/share/icons/hicolor/scalable/apps/$icone.svg" ] || echec "icône $icone absente en SVG"
[ -n "$(cle StartupWMClass)" ] || echec "l'entrée de menu ne dit pas la classe de fenêtre du programme"

# What the AppStream entry names: its id is the menu entry's, its launcher and its program are in the package.
balise() { sed -n "s|.*<$1>\(.*\)</${1%% *}>.*|\1|p" "$metainfo" | head -n 1; }
[ "$(balise id)" = "$id" ] || echec "l'identifiant AppStream n'est pas $id : $(balise id)"
lanceur=$(balise 'launchable type="desktop-id"')
[ -f "$racine/usr/share/applications/$lanceur" ] || echec "le lanceur AppStream n'est pas dans le paquet : $lanceur"
[ "$lanceur" = "$id.desktop" ] || echec "le lanceur AppStream n'est pas l'entrée de menu : $lanceur"
programme_present "$(balise binary)" || echec "le programme AppStream n'est pas dans le paquet : $(balise binary)"
[ -f "$racine/usr/share/man/man1/$(balise binary).1.gz" ] || echec "le programme n'a pas sa page de manuel"

# The manual page renders in French without a warning.
avertissements=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
[ -z "$avertissements" ] || echec "man signale : $avertissements"
# Justified text: blanks are widened and lines broken anywhere between words.
rendu=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$page" 2>/dev/null | tr -s '[:space:]' ' ')
for texte in "Commande - bon de commande de films" "Acceuil du bon de commande" "CODE DE RETOUR" "FICHIERS"; do
    grep -qF -- "$texte" <<<"$rendu" || echec "la page de manuel rendue ne contient pas « $texte »"
done

# One version everywhere.
version=$(dpkg-deb -f "$paquet" Version)
journal=$(zcat "$racine/usr/share/doc/bon-de-commande/changelog.gz" | dpkg-parsechangelog -l - -S Version)
[ "$journal" = "$version" ] || echec "le journal des changements dit $journal, le paquet $version"
publication=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$metainfo" | head -n 1)
[ "$publication" = "$version" ] || echec "la dernière publication AppStream est $publication, le paquet $version"
zcat "$page" | grep -q "^\.TH .*\"Bon de commande $version\"" || echec "la page de manuel ne dit pas la version $version"

echo "paquet conforme : $paquet"
