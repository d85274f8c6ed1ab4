# Test programs without Qt, for the parts that also build without it: they run natively and,
# in the Windows cross-build, under Wine. They live beside the stand-in help viewer.
if(NOT DEFINED KORDEX_TEST_BIN_DIR)
    set(KORDEX_TEST_BIN_DIR ${CMAKE_BINARY_DIR}/tests-bin)
endif()

# kordex_add_plain_test(name SOURCES a.cpp ... LIBRARIES lib ...)
function(kordex_add_plain_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${KORDEX_TEST_BIN_DIR})
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES TIMEOUT 300)
    if(TARGET pagelorn_standin)
        add_dependencies(${name} pagelorn_standin)
    endif()
endfunction()
