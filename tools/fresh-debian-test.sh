#!/usr/bin/env bash
# Runs a README command in a brand-new minimal Debian root, as a newcomer's
# machine would: nothing installed beyond debootstrap's minbase, a clean clone
# of this checkout's HEAD, run as root.
#
#   tools/fresh-debian-test.sh SUITE [test|run]   e.g. bookworm, trixie
#   tools/fresh-debian-test.sh SUITE prepare      only make the bare root
#
# The bare root of each suite is made once and kept in
# ${CYLINDER_LAB_ROOT_CACHE:-~/.cache/cylinder-lab/debian-roots}; every run
# works in a throw-away copy of it. The mirror is the one this machine's apt
# uses. Needs root, debootstrap and git. This is a maintainer's tool: the
# test command does not call it.
set -euo pipefail

SUITE="${1:-}"
COMMAND="${2:-test}"
if [[ -z "$SUITE" || ! "$COMMAND" =~ ^(test|run|prepare)$ ]]; then
    echo "usage: tools/fresh-debian-test.sh SUITE [test|run|prepare]" >&2
    exit 2
fi
if ((EUID != 0)); then
    echo "fresh-debian-test: needs root (debootstrap, mount, chroot)" >&2
    exit 2
fi
for tool in debootstrap git; do
    if ! command -v "$tool" >/dev/null; then
        echo "fresh-debian-test: $tool is missing (apt-get install $tool)" >&2
        exit 2
    fi
done

SOURCE="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
CACHE="${CYLINDER_LAB_ROOT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/cylinder-lab/debian-roots}"
BARE="$CACHE/$SUITE"

apt_mirror() {
    local uri
    uri="$(grep -hs '^URIs:' /etc/apt/sources.list.d/*.sources | awk '{print $2}' | grep -v security | head -n1)"
    if [[ -z "$uri" ]]; then
        uri="$(grep -hs '^deb ' /etc/apt/sources.list /etc/apt/sources.list.d/*.list |
            awk '{print $2}' | grep -v security | head -n1)"
    fi
    echo "${uri:-http://deb.debian.org/debian}"
}

if [[ ! -f "$BARE/.complete" ]]; then
    MIRROR="$(apt_mirror)"
    echo "Making a bare $SUITE root from $MIRROR (once; kept in $BARE)"
    rm -rf "$BARE"
    mkdir -p "$BARE"
    debootstrap --variant=minbase "$SUITE" "$BARE" "$MIRROR"
    # apt inside the root reads the same mirror, and its security updates.
    cat >"$BARE/etc/apt/sources.list" <<SOURCES
deb $MIRROR $SUITE main
deb $MIRROR $SUITE-updates main
SOURCES
    touch "$BARE/.complete"
fi
if [[ "$COMMAND" == prepare ]]; then
    exit 0
fi

WORK="$(mktemp -d "${TMPDIR:-/tmp}/cylinder-lab-$SUITE.XXXXXX")"
ROOTFS="$WORK/root"
MOUNTED=()

cleanup() {
    local status=$?
    # Unmount in reverse order; lazily, so a process the run left behind
    # cannot keep the copy from being removed.
    for ((i = ${#MOUNTED[@]} - 1; i >= 0; i--)); do
        umount -l "${MOUNTED[i]}" 2>/dev/null || true
    done
    if grep -qs " $ROOTFS" /proc/mounts; then
        echo "fresh-debian-test: something under $ROOTFS is still mounted; left in place" >&2
    else
        rm -rf "$WORK"
    fi
    exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

mkdir -p "$ROOTFS"
cp -a "$BARE/." "$ROOTFS/"
cp /etc/resolv.conf "$ROOTFS/etc/resolv.conf"
# The root reaches the network as this machine does: where this machine
# trusts a certificate authority of its own (a company's TLS proxy, say),
# npm inside the root trusts it too.
HOST_CA=()
if [[ -n "${NODE_EXTRA_CA_CERTS:-}" && -r "$NODE_EXTRA_CA_CERTS" ]]; then
    HOST_CA+=("$NODE_EXTRA_CA_CERTS")
fi
HOST_CA+=(/usr/local/share/ca-certificates/*.crt)
CA_ENV=()
for certificate in "${HOST_CA[@]}"; do
    if [[ -r "$certificate" ]]; then
        cat "$certificate" >>"$ROOTFS/etc/host-extra-ca.pem"
        CA_ENV=(NODE_EXTRA_CA_CERTS=/etc/host-extra-ca.pem)
    fi
done

mount_in_root() { # target, mount arguments...
    local target="$ROOTFS/$1"
    shift
    mkdir -p "$target"
    mount "$@" "$target"
    MOUNTED+=("$target")
}
mount_in_root dev --bind /dev
mount_in_root dev/pts --bind /dev/pts
mount_in_root dev/shm -t tmpfs tmpfs -o mode=1777
mount_in_root proc -t proc proc
mount_in_root sys -t sysfs sysfs

# A clean clone of what is committed, as CI takes it, with the shared
# folder beside it.
git clone -q --no-hardlinks "$SOURCE" "$ROOTFS/src/cylinder-lab"
if [[ -d "$SOURCE/../shared" ]]; then
    cp -r "$SOURCE/../shared" "$ROOTFS/src/shared"
fi

echo "Running tools/setup.sh $COMMAND in a fresh $SUITE root ($(git -C "$SOURCE" rev-parse --short HEAD))"
chroot "$ROOTFS" /usr/bin/env -i HOME=/root TERM="${TERM:-dumb}" \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    LANG=C.UTF-8 "${CA_ENV[@]}" \
    /bin/bash -c "cd /src/cylinder-lab && tools/setup.sh $COMMAND"
