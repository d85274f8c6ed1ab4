#!/usr/bin/env bash
# Builds the programs and the benchmarks in release mode (folder build-bench, or the one named
# by KORDEX_BENCH_BUILD) and prints the figures: start-up of Kordex, Quirnal and pagelorn against
# a minimal Qt program, the help viewer on a help file of 10,000 topics and on the help files
# that once stalled it, pagelorn beside a peer (Qt Assistant on Qt's documentation), and the
# editor's file operations on projects of 1,000 to 100,000 topics against a plain copy of the
# same bytes. Figures, not tests: they depend on the machine, the ratios much less.
#   bench/run.sh [start-up runs, default 21] [Google Benchmark options for the file operations]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-21}
shift || true

source tools/ci/packages.sh
require_packages cmake ninja-build g++ qt6-base-dev qt6-base-private-dev qt6-svg-dev \
    qt6-translations-l10n fonts-dejavu-core fonts-liberation2 fonts-liberation libbenchmark-dev \
    valgrind libstemmer-dev assistant-qt6 qt6-documentation-tools libqt6sql6-sqlite qtbase5-doc

build=${KORDEX_BENCH_BUILD:-build-bench}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKORDEX_BENCH=ON -DBUILD_TESTING=OFF
cmake --build "$build" --parallel
out=$PWD/$build/out
bench=$PWD/$build/bench

data=$(mktemp -d "${TMPDIR:-/tmp}/kordex-bench.XXXXXX")
trap 'rm -rf "$data"' EXIT
{ read -r bigHelp; read -r bigTopic; } < <("$bench/helpfilemaker" "$data/help" 10000)

echo
echo "== Start-up to the first window shown (and the help viewer on a large help file)"
"$bench/startup" "$runs" "$bench/libstartupprobe.so" \
    "minimal Qt:minimal:$bench/minimalqt" \
    "minimal+text:minimalText:$bench/minimaltext" \
    "Kordex:frmHaupt:$out/Kordex" \
    "Quirnal:frmHaupt:$out/Quirnal" \
    "pagelorn:frmHilfe:$out/pagelorn:$out/Kordex.pgl, Inhalt" \
    "pagelorn 10k:frmHilfe:$out/pagelorn:$bigHelp, $bigTopic"

# The help files that once stalled the viewer or took it a gigabyte: the time until the topic
# is shown (its window painted) and the peak memory, against the viewer on its own help.
echo
echo "== pagelorn on help files that once stalled it (tests/helpviewer/window/viewer-load)"
loads=()
for file in "$PWD"/tests/helpviewer/window/viewer-load/*.pgl; do
    loads+=("$(basename "$file" .pgl):frmHilfe:$out/pagelorn:$file:T")
done
"$bench/startup" "$(( (runs + 1) / 2 ))" "$bench/libstartupprobe.so" \
    "pagelorn:frmHilfe:$out/pagelorn:$out/Kordex.pgl, Inhalt" "${loads[@]}"

# A peer: Qt's own documentation viewer, Qt Assistant 6, on a collection of Qt's documentation
# (Debian packages Qt 5's, qtbase5-doc: 13 manuals), beside pagelorn on its own help and on the
# large help file. Assistant is started once beforehand, long enough to copy the collection into
# its data folder and to build its full-text index, as it has done on a user's machine after its
# first start; its files go to a folder of the benchmark's own. Its window has no object name:
# the first window it shows counts, its main window.
assistant=/usr/lib/qt6/bin/assistant
qtDocs() {
    local collection=$1
    {
        echo '<?xml version="1.0" encoding="utf-8"?>'
        echo '<QHelpCollectionProject version="1.0"><docFiles><register>'
        printf '<file>%s</file>\n' /usr/share/qt5/doc/*.qch
        echo '</register></docFiles></QHelpCollectionProject>'
    } > "$collection.qhcp"
    /usr/lib/qt6/libexec/qhelpgenerator "$collection.qhcp" -o "$collection.qhc" >/dev/null 2>&1
}
settleAssistant() {
    local index=$XDG_DATA_HOME/QtProject/Assistant/.qt/fts
    QT_QPA_PLATFORM=offscreen "$assistant" -collectionFile "$1" >/dev/null 2>&1 &
    local pid=$! size=-1 second
    # Done when the index has stopped growing for three seconds (some ten seconds in all).
    for second in $(seq 120); do
        sleep 1
        if (( second % 3 == 0 )); then
            local now
            now=$(du -sk "$index" 2>/dev/null | cut -f1) || now=""
            [[ -n $now && $now == "$size" ]] && break
            size=${now:-$size}
        fi
    done
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}
echo
echo "== pagelorn beside a peer: Qt Assistant on Qt's documentation (qtbase5-doc)"
qtDocs "$data/qt"
(
    export XDG_DATA_HOME=$data/xdg/data XDG_CONFIG_HOME=$data/xdg/config XDG_CACHE_HOME=$data/xdg/cache
    settleAssistant "$data/qt.qhc"
    "$bench/startup" "$runs" "$bench/libstartupprobe.so" \
        "minimal+text:minimalText:$bench/minimaltext" \
        "Assistant::$assistant:-collectionFile:$data/qt.qhc" \
        "pagelorn:frmHilfe:$out/pagelorn:$out/Kordex.pgl, Inhalt" \
        "pagelorn 10k:frmHilfe:$out/pagelorn:$bigHelp, $bigTopic"
)

# The same starts counted in instructions, once each under Callgrind: unlike times, the counts
# do not change with the machine's load (but they leave out the kernel's work, such as mapping
# libraries and faulting in pages).
instructions() {
    local window=$1
    shift
    # Valgrind hands a preload on to the program, beside its own.
    QT_QPA_PLATFORM=offscreen KORDEX_STARTUP_PROBE_WINDOW=$window \
        LD_PRELOAD="$bench/libstartupprobe.so" \
        valgrind --tool=callgrind --callgrind-out-file=/dev/null --log-fd=3 "$@" \
        3>&1 >/dev/null 2>&1 | sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
}
echo
echo "== Start-up in instructions (user space, Callgrind)"
# The second ratio is against the minimal program that shows text: any program that does pays
# for starting the font system (reading the fontconfig configuration), which the first does not.
printf '%-14s %14s %8s %12s\n' program instructions ratio "ratio +text"
minimal=
withText=
while IFS='|' read -r label window program argument; do
    count=$(instructions "$window" "$program" ${argument:+"$argument"})
    if [[ -z $minimal ]]; then
        minimal=$count
    elif [[ -z $withText ]]; then
        withText=$count
    fi
    awk -v l="$label" -v c="$count" -v m="$minimal" -v t="${withText:-$count}" \
        'BEGIN { printf "%-14s %14d %8.2f %12.2f\n", l, c, c / m, c / t }'
done <<PROGRAMS
minimal Qt|minimal|$bench/minimalqt|
minimal+text|minimalText|$bench/minimaltext|
Kordex|frmHaupt|$out/Kordex|
Quirnal|frmHaupt|$out/Quirnal|
pagelorn|frmHilfe|$out/pagelorn|$out/Kordex.pgl, Inhalt
pagelorn 10k|frmHilfe|$out/pagelorn|$bigHelp, $bigTopic
PROGRAMS

echo
echo "== The help viewer's search on the help file of 10,000 topics"
"$bench/searchbench" "$bigHelp"

echo
echo "== The editor's file operations"
"$bench/fileops" "$@"
