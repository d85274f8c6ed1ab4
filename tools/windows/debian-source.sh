# Sourced, after tools/ci/packages.sh, by the Windows scripts that build, from Debian's own source packages, what Debian has
# no Windows build of: fetching a source package, and a cache folder outside the checkout that
# is only ever taken whole.

# Where a build of the given name lies in the cache. When a complete one of the version is there,
# prints it and ends the script; otherwise prepares an empty work folder ($work), sets $prefix
# and sends all further output but the folder's name (on descriptor 3) to standard error. The
# build installs into $prefix.partial and ends with finishCachedBuild.
#   startCachedBuild <name> <version>
startCachedBuild() {
    local name=$1
    cachedVersion=$2
    local cache=${KORDEX_WINDOWS_CACHE:-$HOME/.cache/kordex}
    prefix="$cache/$name"
    if [ -f "$prefix/.complete" ] && [ "$(cat "$prefix/.complete")" = "$cachedVersion" ]; then
        echo "$prefix"
        exit 0
    fi
    mkdir -p "$cache"
    work="$prefix.build"
    rm -rf "$work" "$prefix.partial"
    mkdir -p "$work"
    exec 3>&1 1>&2
}

finishCachedBuild() {
    echo "$cachedVersion" >"$prefix.partial/.complete"
    rm -rf "$prefix"
    mv "$prefix.partial" "$prefix"
    rm -rf "$work"
    echo "$prefix" >&3
}

# Fetches and unpacks a Debian source package into a folder, through an apt configuration of
# its own, so that the system's sources stay as they are.
#   fetchDebianSource <source package>=<version> <folder>
fetchDebianSource() {
    local package=$1 folder=$2
    local apt="$folder/apt"
    mkdir -p "$apt/sources.list.d" "$apt/lists/partial"
    machine_debian_sources deb-src >"$apt/sources.list.d/debian-src.sources"
    local options=(-o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$apt/sources.list.d"
        -o Dir::State::Lists="$apt/lists" -o Dir::Cache="$apt/cache")
    apt-get "${options[@]}" update >/dev/null
    (cd "$folder" && apt-get "${options[@]}" source "$package") \
        || { echo "Cannot get Debian's source of $package" >&2; exit 1; }
}

# The upstream part of an installed package's Debian version (6.4.2 of 6.4.2+dfsg-10).
upstreamVersion() {
    local version
    version=$(dpkg-query -W -f='${Version}' "$1")
    version=${version%%-*}
    version=${version#*:}
    echo "${version%%+*}"
}
