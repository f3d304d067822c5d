#!/usr/bin/env bash
# tools/install-packages.sh against stand-ins of id, sudo, dpkg-query and apt-get: as root it runs
# apt-get itself; as another user it goes through sudo (which, like the real one, drops the
# environment); without sudo it says that root is needed and installs nothing.
#   install_packages_test.sh SCRIPT
set -euo pipefail
script=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Stand-ins: packages named missing-* are not installed; apt-get and sudo record their calls.
stubs() {
    local bin=$1 with_sudo=$2
    mkdir -p "$bin"
    for tool in grep env; do ln -s "$(command -v "$tool")" "$bin/$tool"; done
    printf '#!/bin/bash\necho "$FAKE_UID"\n' > "$bin/id"
    printf '#!/bin/bash\ncase "$3" in missing-*) exit 1 ;; esac\necho -n "install ok installed"\n' > "$bin/dpkg-query"
    printf '#!/bin/bash\necho "apt-get $* frontend=${DEBIAN_FRONTEND:-}" >> "$CALLS"\n' > "$bin/apt-get"
    if [ "$with_sudo" = yes ]; then
        printf '#!/bin/bash\necho "sudo" >> "$CALLS"\nexec env -i PATH="$PATH" CALLS="$CALLS" "$@"\n' > "$bin/sudo"
    fi
    chmod +x "$bin"/*
}

failures=0
# name | uid | sudo there | packages | expected exit | expected calls (one per line)
check() {
    local name=$1 uid=$2 with_sudo=$3 packages=$4 exit_expected=$5 calls_expected=$6
    local case_dir=$work/$name
    stubs "$case_dir/bin" "$with_sudo"
    : > "$case_dir/calls"
    local status=0
    # shellcheck disable=SC2086
    env -i PATH="$case_dir/bin" FAKE_UID="$uid" CALLS="$case_dir/calls" /bin/bash "$script" $packages \
        > "$case_dir/out" 2> "$case_dir/err" || status=$?
    if [ "$status" != "$exit_expected" ] || [ "$(cat "$case_dir/calls")" != "$calls_expected" ]; then
        echo "FAIL $name: exit $status (expected $exit_expected)"
        echo "  calls:"; sed 's/^/    /' "$case_dir/calls"
        echo "  stderr:"; sed 's/^/    /' "$case_dir/err"
        failures=$((failures + 1))
    fi
    if [ "$exit_expected" != 0 ] && ! grep -q "needs root" "$case_dir/err"; then
        echo "FAIL $name: no line saying that root is needed"
        failures=$((failures + 1))
    fi
}

check root 0 yes "present missing-a" 0 "apt-get update -q frontend=
apt-get install -y -q missing-a frontend=noninteractive"
check user-with-sudo 1000 yes "missing-a missing-b" 0 "sudo
apt-get update -q frontend=
sudo
apt-get install -y -q missing-a missing-b frontend=noninteractive"
check user-without-sudo 1000 no "present missing-a" 1 ""
check nothing-missing 1000 no "present" 0 ""

[ "$failures" -eq 0 ] || exit 1
echo "install-packages: 4 cases passed"
