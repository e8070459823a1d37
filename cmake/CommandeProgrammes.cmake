# A program of the build's own (a test, a benchmark, a tool): a console program started from a shell or by CTest,
# never a bundle nor a program without a console.
function(commande_programme nom)
    qt_add_executable(${nom} ${ARGN})
    set_target_properties(${nom} PROPERTIES MACOSX_BUNDLE OFF WIN32_EXECUTABLE OFF)
endfunction()
