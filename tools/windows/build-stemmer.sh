#!/usr/bin/env bash
# Builds the Snowball stemmer library (libstemmer.a with libstemmer.h), which the help viewer's
# search uses, for 64-bit Windows from Debian's own source of the version the Linux build uses,
# once, into a cache folder outside the checkout, and prints that folder. The Snowball compiler
# that writes the stemmers' C sources runs here; only the library is cross-built. A cache
# folder is only ever taken whole.
#   tools/windows/build-stemmer.sh   (cache: KORDEX_WINDOWS_CACHE, default ~/.cache/kordex)
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/ci/packages.sh
source tools/windows/debian-source.sh
require_packages make gcc dpkg-dev g++-mingw-w64-x86-64 libstemmer-dev

version=$(dpkg-query -W -f='${source:Version}' libstemmer-dev)
upstream=$(upstreamVersion libstemmer-dev)
startCachedBuild "stemmer-$upstream-mingw64" "$version"

fetchDebianSource "snowball=$version" "$work"
source=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name 'snowball-*' | head -n 1)
[ -n "$source" ] || { echo "the source package was not unpacked" >&2; exit 1; }
# Natively first: the compiler and the C sources it writes. Then the library's objects again,
# with the cross compiler.
make -C "$source" -j"$(nproc)" libstemmer.a >/dev/null
find "$source" \( -path "$source/compiler" -prune \) -o -name '*.o' -print0 | xargs -0 rm -f
rm -f "$source/libstemmer.a"
make -C "$source" -j"$(nproc)" libstemmer.a CC=x86_64-w64-mingw32-gcc-posix \
    AR=x86_64-w64-mingw32-ar >/dev/null
mkdir -p "$prefix.partial/lib" "$prefix.partial/include"
cp "$source/libstemmer.a" "$prefix.partial/lib/"
cp "$source/include/libstemmer.h" "$prefix.partial/include/"
finishCachedBuild
