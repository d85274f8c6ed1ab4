# Test programs live in a folder of their own, beside the stand-in help viewer that records
# how it was started, so that the real viewer in the output folder is never touched.
set(KORDEX_TEST_BIN_DIR ${CMAKE_BINARY_DIR}/tests-bin)

# Qt Test's plain log goes to the debugger's output on Windows when the program has no console
# window of its own, as under Wine; its TAP log always goes to standard output. Wine hands no
# QT_ variable of the environment to Windows programs: tools/windows/qttests.sh sets the
# platform in the Wine prefix's environment, and a test that runs on another one names it on
# its command line.
if(WIN32)
    set(KORDEX_QT_TEST_ARGUMENTS -o -,tap)
endif()

# kordex_add_test(name SOURCES a.cpp ... LIBRARIES lib ... [WINDOWS_PLATFORM plug-in])
#
# WINDOWS_PLATFORM: the platform plug-in the test runs on in the Windows build, instead of
# offscreen, whose fonts there are not the system's.
#
# Every test program runs in a folder of its own, beside its own copy of the stand-in help
# viewer: the help calls it records then never mix with those of test programs that ctest runs
# at the same time.
function(kordex_add_test name)
    cmake_parse_arguments(ARG "" "WINDOWS_PLATFORM" "SOURCES;LIBRARIES" ${ARGN})
    set(folder ${KORDEX_TEST_BIN_DIR}/${name})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LIBRARIES})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${folder})
    set(arguments ${KORDEX_QT_TEST_ARGUMENTS})
    if(WIN32 AND ARG_WINDOWS_PLATFORM)
        set(arguments -platform ${ARG_WINDOWS_PLATFORM} -o -,tap)
    endif()
    add_test(NAME ${name} COMMAND ${name} ${arguments})
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
        TIMEOUT 300)
    if(WIN32 AND name IN_LIST KORDEX_NOT_UNDER_WINE)
        set_tests_properties(${name} PROPERTIES DISABLED TRUE)
    endif()
    if(TARGET pagelorn_standin)
        add_dependencies(${name} pagelorn_standin)
        add_custom_command(TARGET ${name} POST_BUILD
            COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:pagelorn_standin> ${folder}/
            VERBATIM)
    endif()
endfunction()
