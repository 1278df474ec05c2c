#!/usr/bin/env bash
# The installer under Wine, quietly: it puts the program under Program Files with a Start-menu
# shortcut and an uninstall entry bearing the version and the publisher; a newer version
# replaces it, keeping one entry; uninstalling removes it all.
#   msi_test.sh PREFIX_TEMPLATE WINE MSI WXS EXE_DIR
set -euo pipefail
here=$(dirname "$0")
source "$here/../e2e/lib.sh"
source "$here/wine.sh"
template=$1 WINE=$2 msi=$3 wxs=$4 exe_dir=$5

wine_prefix "$template"
drive_c="$WINEPREFIX/drive_c"
program="$drive_c/Program Files/Velmora/Velmora_3.exe"
# The Start menu's programs: all users', where Windows puts a machine-wide install's, or the
# user's, where Wine's installer puts them.
shortcuts=("$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Velmora/Velmora.lnk"
  "$drive_c/users/$(id -un)/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Velmora/Velmora.lnk")
shortcut_count() {
  local n=0 s
  for s in "${shortcuts[@]}"; do [[ -e $s || -e ${s%/*} ]] && n=$((n + 1)); done
  echo "$n"
}
uninstall='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'

msiexec() { "$WINE" msiexec "$@" >>"$E2E_TMP/msiexec.log" 2>&1; }
# "Version Publisher" of each uninstall entry named Velmora, one a line.
entries() {
  "$WINE" reg query "$uninstall" /s 2>/dev/null | tr -d '\r' | awk '
    /^HKEY/ { if (name == "Velmora") print version, publisher; name = version = publisher = "" }
    $1 == "DisplayName" { name = $3 }
    $1 == "DisplayVersion" { version = $3 }
    $1 == "Publisher" { publisher = $3 }
    END { if (name == "Velmora") print version, publisher }'
}

msiexec /i "$msi" /qn || fail "msiexec /i failed"
[[ -f $program ]] || fail "no $program"
cmp -s "$program" "$exe_dir/Velmora_3.exe" || fail "the installed program differs from the build's"
[[ $(shortcut_count) == 1 ]] || fail "no Start-menu shortcut at ${shortcuts[*]}"
[[ $(entries) == "1.1.3.3 orologiaio@example.org" ]] || fail "uninstall entries: $(entries)"

# The same installer a version on, in the first three parts, the only ones an installer
# compares: it takes the older one's place.
sed 's/Version="1\.1\.3\.3"/Version="1.1.4.0"/' "$wxs" >"$E2E_TMP/newer.wxs"
(cd "$exe_dir" && wixl --arch x64 -D Program=Velmora_3.exe \
  -D Icon="resources/windows/icons/MAINICON.ico" -o "$E2E_TMP/newer.msi" "$E2E_TMP/newer.wxs") ||
  fail "wixl could not build the newer installer"
msiexec /i "$E2E_TMP/newer.msi" /qn || fail "msiexec /i of the newer version failed"
[[ $(entries) == "1.1.4.0 orologiaio@example.org" ]] || fail "after the upgrade: $(entries)"
[[ -f $program ]] || fail "no program after the upgrade"

msiexec /x "$E2E_TMP/newer.msi" /qn || fail "msiexec /x failed"
[[ ! -e $program ]] || fail "the program is still there"
[[ ! -e "$drive_c/Program Files/Velmora" ]] || fail "its folder is still there"
[[ $(shortcut_count) == 0 ]] || fail "the shortcut or its folder is still there"
[[ -z $(entries) ]] || fail "uninstall entries left: $(entries)"
echo "msi: passed"
