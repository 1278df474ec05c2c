#!/usr/bin/env bash
# The Windows executable as a file: a windowed x86-64 program, well under 3 MB, that imports
# only DLLs Windows ships, the C++ run-time linked in.
#   executable_test.sh OBJDUMP EXE
set -euo pipefail
objdump=$1 exe=$2
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
headers=$("$objdump" -p "$exe")
grep -q 'file format pei-x86-64' <<<"$headers" || fail "not an x86-64 program"
grep -qE '^Subsystem\s+00000002' <<<"$headers" || fail "not a windowed program"
size=$(stat -c %s "$exe")
((size < 3 * 1024 * 1024)) || fail "$size bytes"
system='^(KERNEL32|USER32|GDI32|COMCTL32|UxTheme|WINMM|msvcrt|ADVAPI32)\.dll$'
while read -r dll; do
  [[ $dll =~ $system ]] || fail "imports $dll"
done < <(awk '/DLL Name:/ {print $3}' <<<"$headers")
echo "executable: passed ($size bytes)"
