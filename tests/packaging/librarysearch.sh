#!/usr/bin/env bash
# Every program finds its shared libraries where the system keeps them, never in the folder it
# is started from: a copy of a library the program needs, lying in the working directory, is not
# the one loaded. The dynamic loader resolves the libraries and stops before main.
#   librarysearch.sh <program>...
set -euo pipefail

work=$(mktemp -d "${TMPDIR:-/tmp}/kordex libraries.XXXXXX")
trap 'rm -rf "$work"' EXIT

failed=0
for program in "$@"; do
    resolved=$(LD_TRACE_LOADED_OBJECTS=1 "$program")
    # A decoy of every library the program links: a real copy, which the loader would accept.
    while read -r name path; do
        [[ -f $path ]] && cp -n "$path" "$work/$name"
    done < <(awk '$2 == "=>" && $3 ~ /^\// { print $1, $3 }' <<<"$resolved")
    if ! compgen -G "$work/*.so*" >/dev/null; then
        echo "FAIL: $program: no shared library found to stand in for"
        failed=1
        continue
    fi
    fromWorkingDir=$(cd "$work" && LD_TRACE_LOADED_OBJECTS=1 "$program" \
        | awk '$1 !~ /^linux-vdso/ {
                   # A library found through a relative search path shows no "=>".
                   path = ($2 == "=>") ? $3 : $1
                   if (path !~ /^\// || index(path, work) == 1) print $1, path
               }' work="$work")
    if [[ -n $fromWorkingDir ]]; then
        echo "FAIL: $program loads libraries from the working directory:"
        echo "$fromWorkingDir"
        failed=1
    else
        echo "ok: $program"
    fi
done
exit $failed
