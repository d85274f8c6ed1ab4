# The programs' versions and their descriptions in the file properties, read by the Windows
# resource scripts and the Linux package.
set(KORDEX_Kordex_MAJOR 1)
set(KORDEX_Kordex_MINOR 1)
set(KORDEX_Kordex_DESCRIPTION "Kordex - Bilderkatalog der Einheiten von GDI und Nod")
set(KORDEX_Quirnal_MAJOR 2)
set(KORDEX_Quirnal_MINOR 5)
set(KORDEX_Quirnal_DESCRIPTION "Quirnal - Editor für Hilfeprojekte")

# The version header of a program's About dialog, "<folder of the target>/version.h" below the
# build's generated folder, made from cmake/programversion.h.in with the program's numbers.
#   kordex_add_version_header(target PROGRAM Kordex)
function(kordex_add_version_header target)
    cmake_parse_arguments(ARG "" "PROGRAM" "" ${ARGN})
    set(VERSION_PROGRAM ${ARG_PROGRAM})
    set(VERSION_MAJOR ${KORDEX_${ARG_PROGRAM}_MAJOR})
    set(VERSION_MINOR ${KORDEX_${ARG_PROGRAM}_MINOR})
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    set(generated ${PROJECT_BINARY_DIR}/generated)
    configure_file(${PROJECT_SOURCE_DIR}/cmake/programversion.h.in
        ${generated}/${folder}/version.h @ONLY)
    target_sources(${target} PRIVATE ${generated}/${folder}/version.h)
    target_include_directories(${target} PUBLIC ${generated})
endfunction()
