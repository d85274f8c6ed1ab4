#!/usr/bin/env bash
# Tries the README's commands where a new user would: in a minimal Debian 12 root (debootstrap
# --variant=minbase bookworm, with only git, ca-certificates and sudo added), from the same
# package sources as this machine, with the commit cloned into /root/project. There it runs
# "./run.sh test" exactly as the README writes it and fails when a test fails or is skipped
# (a test skips where a tool it needs is missing, so a skip means run.sh left a package out),
# then starts Kordex and Quirnal with "./run.sh Kordex" and "./run.sh Quirnal" on a virtual
# display and checks that each shows its main window and stays open. Before that, a start
# without network must name the packages it could not get.
# The bare root is cached as a tarball (KORDEX_CI_CACHE, default /var/cache/kordex-ci); what
# run.sh installs never is: each run unpacks the bare root anew.
#   tools/ci/fresh-machine.sh [commit]     (default: HEAD; what is not committed is not tried)
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/ci/packages.sh
require_packages debootstrap git

checkout=$(pwd)
commit=""
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    commit=$(git rev-parse --verify "${1:-HEAD}^{commit}")
fi
cache=${KORDEX_CI_CACHE:-/var/cache/kordex-ci}
added=git,ca-certificates,sudo
# The Linux distribution's own path, as a login shell of root has it; nothing of this shell's.
rootPath=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

work=$(mktemp -d "${TMPDIR:-/var/tmp}/kordex-fresh.XXXXXX")
root="$work/root"
cleanup() {
    # Programs left running in the root keep its mounts busy.
    if [ -d "$root/proc" ]; then
        for proc in /proc/[0-9]*; do
            [ "$(readlink "$proc/root" 2>/dev/null)" = "$root" ] && kill -9 "${proc#/proc/}" 2>/dev/null
        done
        sleep 0.5
    fi
    for mount in $(findmnt --list --noheadings --output TARGET | grep -F "$root/" | sort -r); do
        umount --lazy "$mount" 2>/dev/null || true
    done
    rm -rf --one-file-system "$work"
}
trap cleanup EXIT

# What the machine sets for reaching its package sources.
acquireSettings() {
    apt-config dump | grep -E '^Acquire::(Check-Valid-Until|Check-Date|https?::Proxy|Retries) ' || true
}
firstMirror() {
    apt-get indextargets --format '$(TARGET_OF) $(REPO_URI) $(RELEASE)' \
        | awk '$1 == "deb" && $3 == "bookworm" { print $2; exit }'
}

# Makes the bare root, or unpacks it from the cache, into $root.
bareRoot() {
    local mirror key tarball
    mirror=$(firstMirror)
    [ -n "$mirror" ] || fail "this machine has no package source for bookworm"
    key=$(printf '%s %s %s' "$mirror" "$added" "$(acquireSettings)" | sha256sum | cut -c1-16)
    tarball="$cache/bookworm-minbase-$key.tar"
    if [ -s "$tarball" ]; then
        echo "== bare root from the cache: $tarball"
        mkdir "$root"
        tar --extract --file "$tarball" --directory "$root" --numeric-owner
        return
    fi
    echo "== debootstrap --variant=minbase --include=$added bookworm ($mirror)"
    local started=$SECONDS
    debootstrap --variant=minbase --include="$added" bookworm "$root" "$mirror" \
        >"$work/debootstrap.log" 2>&1 || {
        tail -n 30 "$work/debootstrap.log"
        fail "debootstrap"
    }
    echo "   $((SECONDS - started)) s"
    rm -f "$root"/etc/apt/sources.list
    machine_debian_sources deb >"$root/etc/apt/sources.list.d/debian.sources"
    acquireSettings >"$root/etc/apt/apt.conf.d/50machine"
    rm -rf "$root"/var/cache/apt/archives/*.deb "$root"/var/lib/apt/lists/*
    if mkdir -p "$cache" 2>/dev/null; then
        tar --create --file "$tarball.new" --directory "$root" --numeric-owner . \
            && mv "$tarball.new" "$tarball" || rm -f "$tarball.new"
    fi
}

mountSystem() {
    mount -t proc proc "$root/proc"
    mount -t sysfs sys "$root/sys"
    mount --rbind /dev "$root/dev"
    mount --make-rslave "$root/dev"
    mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"
    cp --dereference /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true
}

# Runs a command as root's login would in the fresh root, in /root/project.
inRoot() {
    chroot "$root" /usr/bin/env -i HOME=/root TERM=dumb LANG=C.UTF-8 PATH="$rootPath" \
        /bin/bash -c "cd /root/project && $1"
}

# The commit as a clone has it; a tree that is no clone (an exported one) as its files are,
# without what earlier builds left.
cloneCommit() {
    if [ -n "$commit" ]; then
        git clone --quiet --no-hardlinks --no-checkout "$checkout" "$root/root/project"
        git -C "$root/root/project" checkout --quiet --detach "$commit"
    else
        mkdir "$root/root/project"
        tar --create --directory "$checkout" --exclude='./build*' . \
            | tar --extract --directory "$root/root/project"
    fi
}

# Without network, run.sh must stop at its install step and name the packages it lacks.
checkWithoutNetwork() {
    echo "== ./run.sh test without network"
    local output status=0
    output=$(unshare --net chroot "$root" /usr/bin/env -i HOME=/root TERM=dumb LANG=C.UTF-8 \
        PATH="$rootPath" /bin/bash -c 'cd /root/project && ./run.sh test' 2>&1) || status=$?
    [ "$status" -ne 0 ] || fail "run.sh succeeded without network on a fresh machine"
    grep -q 'Could not install these Debian packages: .*qt6-base-dev' <<<"$output" || {
        echo "$output" | tail -n 20
        fail "run.sh without network does not name the packages it could not get"
    }
    echo "   stopped at the install step, naming the packages"
}

runTests() {
    echo "== ./run.sh test in /root/project"
    local started=$SECONDS
    inRoot './run.sh test' || fail "./run.sh test on a fresh machine"
    echo "   $((SECONDS - started)) s"
    local log="$root/root/project/build/Testing/Temporary/LastTest.log"
    [ -s "$log" ] || fail "ctest left no log"
    # ctest's own skips (exit code 77) and Qt Test's QSKIP.
    local skipped
    skipped=$(grep -E '^SKIP +:|^SKIP: |Test Skipped' "$log" || true)
    if [ -n "$skipped" ]; then
        echo "$skipped"
        fail "tests were skipped on a fresh machine: a tool they need is not installed by run.sh"
    fi
}

# Starts one program with the README's command on a virtual display; its main window, found by
# its title, must show and the program must still run five seconds later.
checkStart() {
    local program=$1 title=$2
    echo "== ./run.sh $program"
    inRoot "
        source tools/ci/xvfb.sh
        startXvfb /tmp/display
        ./run.sh $program >/tmp/$program.out 2>&1 &
        pid=\$!
        window=''
        for _ in \$(seq 300); do
            window=\$(xdotool search --onlyvisible --name '$title' 2>/dev/null | head -n 1) || true
            [ -n \"\$window\" ] && break
            kill -0 \$pid 2>/dev/null || break
            sleep 0.2
        done
        [ -n \"\$window\" ] || { cat /tmp/$program.out; echo 'no main window'; exit 1; }
        sleep 5
        kill -0 \$pid 2>/dev/null || { cat /tmp/$program.out; echo 'ended after showing its window'; exit 1; }
        kill \$pid
        kill %1
        rm -f /tmp/display
    " || fail "./run.sh $program on a fresh machine"
    echo "   shows its main window and stays open"
}

started=$SECONDS
bareRoot
mountSystem
cloneCommit
checkWithoutNetwork
runTests
checkStart Kordex '^Ironvale 1 - Gebäude und Einheiten Betrachter$'
checkStart Quirnal '^Quirnal$'
echo "Fresh machine: passed in $((SECONDS - started)) s"
