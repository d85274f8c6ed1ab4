# Fails with the offending lines when a folder includes a header it must not use.
#   cmake -DROOT=<source folder> -P check_programs_apart.cmake
set(programs viewer editor helpviewer)
set(shared common helpformat)

# What each folder must not include: every program's folder but its own.
foreach(folder IN LISTS programs shared)
    set(forbidden ${programs})
    list(REMOVE_ITEM forbidden ${folder})
    set(forbidden_${folder} ${forbidden})
endforeach()
# The plain C++ libraries know no toolkit's helpers either.
list(APPEND forbidden_helpformat common/qt)

set(faults "")
foreach(folder IN LISTS programs shared)
    file(GLOB_RECURSE sources ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.cpp)
    foreach(source IN LISTS sources)
        file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
        foreach(line IN LISTS includes)
            foreach(other IN LISTS forbidden_${folder})
                if(line MATCHES "\"${other}/")
                    file(RELATIVE_PATH shown ${ROOT} ${source})
                    string(APPEND faults "  ${shown}: ${line}\n")
                endif()
            endforeach()
        endforeach()
    endforeach()
endforeach()

if(faults)
    message(FATAL_ERROR "A folder includes what it must not:\n${faults}")
endif()
message(STATUS "No program includes another program's code; the shared libraries include none.")
