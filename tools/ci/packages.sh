# Sourced by run.sh and the scripts under tools/ and bench/: installs those of the given Debian
# packages that are missing (apt-get, through sudo when not root). Where apt-get cannot get them
# (no network to the package source, a package the sources lack), it stops with the names of the
# packages still missing, before anything is built with what is not there.
missing_packages() {
    local package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
            || echo "$package"
    done
}

require_packages() {
    local missing
    mapfile -t missing < <(missing_packages "$@")
    [ ${#missing[@]} -eq 0 ] && return
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    echo "Installing: ${missing[*]}"
    # apt-get update only warns when a source cannot be reached; the install then fails.
    $sudo apt-get update || true
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}" \
        || true
    mapfile -t missing < <(missing_packages "$@")
    if [ ${#missing[@]} -ne 0 ]; then
        echo "Could not install these Debian packages: ${missing[*]}" >&2
        echo "apt-get's messages above tell why; is the package source (see /etc/apt/sources.list.d)" \
            "reachable? Install them, then run this command again." >&2
        exit 1
    fi
}

# This machine's Debian package sources (their deb lines, whatever file names them) in the
# deb822 form of /etc/apt/sources.list.d, as lines of the given type: deb, or deb-src for the
# source packages of the same suites.
machine_debian_sources() {
    local type=$1
    apt-get indextargets --format '$(TARGET_OF) $(REPO_URI) $(RELEASE) $(COMPONENT)' | sort -u \
        | awk -v type="$type" '$1 == "deb" {
            printf "Types: %s\nURIs: %s\nSuites: %s\nComponents: %s\n", type, $2, $3, $4
            printf "Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg\n\n"
        }'
}
