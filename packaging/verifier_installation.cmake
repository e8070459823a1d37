cmake_minimum_required(VERSION 3.25)
# Installs the build CONSTRUCTION under the prefix DESTINATION and checks the installed tree.
file(REMOVE_RECURSE ${DESTINATION})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${CONSTRUCTION} --prefix ${DESTINATION} RESULT_VARIABLE resultat)
if(NOT resultat EQUAL 0)
    message(FATAL_ERROR "cmake --install a échoué (${resultat})")
endif()

set(attendus
    ${BINDIR}/Commande
    ${DATADIR}/applications/${ID}.desktop
    ${DATADIR}/metainfo/${ID}.metainfo.xml
    ${MANDIR}/man1/Commande.1
    ${DATADIR}/icons/hicolor/scalable/apps/${ID}.svg)
foreach(taille 16 32 48 64 128 256)
    list(APPEND attendus ${DATADIR}/icons/hicolor/${taille}x${taille}/apps/${ID}.png)
endforeach()

foreach(fichier IN LISTS attendus)
    if(NOT EXISTS ${DESTINATION}/${fichier})
        message(FATAL_ERROR "absent après installation : ${fichier}")
    endif()
endforeach()
execute_process(COMMAND test -x ${DESTINATION}/${BINDIR}/Commande RESULT_VARIABLE executable)
if(NOT executable EQUAL 0)
    message(FATAL_ERROR "le programme installé n'est pas exécutable")
endif()

# Nothing else: no library, header, test or benchmark goes along with the program and its documents.
file(GLOB_RECURSE installes RELATIVE ${DESTINATION} ${DESTINATION}/*)
list(SORT installes)
list(SORT attendus)
if(NOT installes STREQUAL attendus)
    message(FATAL_ERROR "installés : ${installes}\nattendus : ${attendus}")
endif()

# The entry names the installed program and the icon by the names under which they were installed.
file(STRINGS ${DESTINATION}/${DATADIR}/applications/${ID}.desktop entree)
foreach(ligne "Exec=Commande" "Icon=${ID}" "Terminal=false" "Type=Application")
    if(NOT ligne IN_LIST entree)
        message(FATAL_ERROR "ligne absente de l'entrée de menu : ${ligne}")
    endif()
endforeach()
