# The Debian package, as a Debian maintainer would have it: lintian finds no error and no warning in it.
set(CPACK_PACKAGE_NAME bon-de-commande)
set(CPACK_PACKAGE_VENDOR "Équipe Bon de commande")
# A maintainer address in a domain kept for examples: the project has no mailbox of its own yet.
set(CPACK_PACKAGE_CONTACT "Équipe Bon de commande <bon-de-commande@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "bon de commande de films")
# Debian shows each line of the description after one blank: no line may go beyond 79 characters.
set(CPACK_PACKAGE_DESCRIPTION "Petit programme de bureau pour dresser une commande de films : pour chaque
film, on saisit son nom, la quantité et le prix unitaire ; chaque ligne
s'ajoute en tête du tableau et peut en être retirée après confirmation.
Rien n'est enregistré ni calculé : la commande dure tant que le programme est
ouvert.")
set(CPACK_GENERATOR DEB)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION x11)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Control files with the modes dpkg-deb gives them, and folders 0755 whatever the umask of the build.
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
# Qt's own texts (menus of the fields and scroll bars) are shown in French from Qt's translations.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n")
# The program draws with the Windows style and the fonts chosen to match its layouts.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-core, fonts-karla, fonts-dejavu-extra, fonts-liberation2")
include(CPack)
