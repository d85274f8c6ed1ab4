# Cross-build for 64-bit Windows with mingw-w64 (Debian: g++-mingw-w64-x86-64):
#   cmake -S . -B build-windows -G Ninja -DKORDEX_WITH_QT=OFF \
#         -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
# or, with a Qt for Windows (tools/windows/build-qt.sh) and the libraries the programs use
# (tools/windows/build-stemmer.sh), the programs themselves:
#   ... -DKORDEX_QT_WINDOWS=<Qt's folder> -DKORDEX_WINDOWS_LIBRARIES=<folder>;...
# The posix flavour of the compiler, because the win32 one has no std::thread or std::mutex.
# Test programs run under Wine when it is installed.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(mingw_prefix x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingw_prefix}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw_prefix}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw_prefix}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${mingw_prefix})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

list(APPEND CMAKE_FIND_ROOT_PATH ${KORDEX_WINDOWS_LIBRARIES})
if(KORDEX_QT_WINDOWS)
    # Qt's tools (moc, rcc, uic) are the host's own.
    list(APPEND CMAKE_FIND_ROOT_PATH ${KORDEX_QT_WINDOWS})
    list(APPEND CMAKE_PREFIX_PATH ${KORDEX_QT_WINDOWS})
    set(QT_HOST_PATH /usr CACHE PATH "")
    set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "")
endif()
if(KORDEX_QT_WINDOWS OR KORDEX_WINDOWS_SHARED_RUNTIME)
    # Qt's DLLs and the programs share the compiler's runtime DLLs, which lie beside them.
else()
    # Programs that need no DLL of the compiler's runtime beside them.
    set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
endif()

find_program(KORDEX_WINE wine)
if(KORDEX_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${KORDEX_WINE})
endif()
