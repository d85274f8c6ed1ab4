# Sourced by the Windows scripts: fetches and unpacks a Debian source package into a folder,
# through an apt configuration of their own, so that the system's sources stay as they are.
#   fetchDebianSource <source package>=<version> <folder>
fetchDebianSource() {
    local package=$1 folder=$2
    local apt="$folder/apt"
    mkdir -p "$apt/sources.list.d" "$apt/lists/partial"
    apt-get indextargets --format '$(TARGET_OF) $(REPO_URI) $(RELEASE) $(COMPONENT)' | sort -u \
        | awk '$1 == "deb" { printf "Types: deb-src\nURIs: %s\nSuites: %s\nComponents: %s\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n\n", $2, $3, $4 }' \
            >"$apt/sources.list.d/debian-src.sources"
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
