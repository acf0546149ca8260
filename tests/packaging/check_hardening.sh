#!/usr/bin/env bash
# Checks that each binary given is built as Debian builds its packages: a
# position-independent executable with read-only relocations bound at load
# time, no RUNPATH, the stack protector and fortified libc calls.
#
#   check_hardening.sh BINARY...
set -euo pipefail

status=0
for binary in "$@"; do
    name="$(basename "$binary")"
    problems=()
    header="$(readelf -hW "$binary")"
    dynamic="$(readelf -dW "$binary")"
    segments="$(readelf -lW "$binary")"
    symbols="$(readelf --dyn-syms -W "$binary")"

    grep -q 'Type:.*DYN' <<< "$header" || problems+=("not position-independent")
    grep -q 'GNU_RELRO' <<< "$segments" || problems+=("no RELRO")
    grep -Eq 'BIND_NOW|FLAGS.*NOW' <<< "$dynamic" || problems+=("no BIND_NOW")
    grep -Eq 'RUNPATH|RPATH' <<< "$dynamic" && problems+=("has a RUNPATH: $(grep -E 'RUNPATH|RPATH' <<< "$dynamic")")
    grep -q '__stack_chk_fail' <<< "$symbols" || problems+=("no stack protector")
    grep -Eq '__[a-z0-9_]+_chk(@|$| )' <<< "$symbols" || problems+=("no fortified libc call")

    if ((${#problems[@]})); then
        printf '%s: %s\n' "$name" "${problems[@]}"
        status=1
    else
        echo "$name: PIE, RELRO, BIND_NOW, stack protector, fortified, no RUNPATH"
    fi
done
exit "$status"
