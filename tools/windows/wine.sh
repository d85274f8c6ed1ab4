# Sourced by the Windows scripts: a fresh Wine prefix of their own, removed when the script
# ends, in which Windows programs built against Qt find Qt's and the compiler's DLLs.
#   startWine <Qt for Windows folder>
startWine() {
    local qt=$1
    WINEPREFIX=$(mktemp -d "${TMPDIR:-/tmp}/kordex-wine.XXXXXX")
    # Mono and Gecko are not wanted, so Wine does not offer them.
    export WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    trap stopWine EXIT
    # One wineserver with its helper processes for everything, started here so that the
    # helpers hold none of a caller's output pipes.
    wineserver -p
    wine wineboot --init </dev/null >/dev/null 2>&1
    local runtime
    runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
    local pthread
    pthread=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libwinpthread-1.dll)")
    WINEPATH="$(winepath -w "$qt/bin");$(winepath -w "$runtime");$(winepath -w "$pthread")"
    export WINEPATH QT_PLUGIN_PATH="$(winepath -w "$qt/plugins")"
}

stopWine() {
    wineserver -k 2>/dev/null || true
    rm -rf "$WINEPREFIX"
}
