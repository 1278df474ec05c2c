# shellcheck shell=bash
# Wine for the Windows tests, after tests/e2e/lib.sh. Source it from a bash test script:
#
#   wine_prefix TEMPLATE       a prefix of the test's own, copied from the build's (made once
#                              by wineboot), with Wine's fonts linked into C:\windows\Fonts,
#                              which a fresh prefix lacks; exports WINEPREFIX
#   start_wine NAME EXE ARG... start EXE under Wine like start_process
#
# Wine's ways the tests allow for: winebus.sys polls for devices (some 0.7 s of CPU a
# minute), so it is left out; its ANSI code page follows LANG.

wine_prefix() {
  local template=$1
  [[ -f $template/system.reg ]] || fail "no Wine prefix at $template (built by velmora_wine_prefix)"
  # The build's server saves the template's registry when it ends, a few seconds after its
  # last program: the copy takes what it saved.
  WINEPREFIX="$template" wineserver -w
  # Linked, not copied: Wine writes its registry anew rather than in place. Links need the
  # template's file system, so the test's prefix sits beside it, not in the test's files.
  WINEPREFIX=$(mktemp -d "$template.test.XXXXXX")
  test_prefix=$WINEPREFIX
  cp -al "$template/." "$WINEPREFIX/"
  rm -f "$WINEPREFIX"/*.reg
  cp "$template"/*.reg "$WINEPREFIX"/
  local fonts="$WINEPREFIX/drive_c/windows/Fonts" font
  mkdir -p "$fonts"
  for font in /usr/share/wine/fonts/*; do ln -sf "$font" "$fonts/"; done
  export WINEPREFIX WINEDEBUG=-all
  export WINEDLLOVERRIDES="winebus.sys,mscoree,mshtml,winemenubuilder.exe=d"
}

test_prefix=
stop_wine() {
  [[ -n ${WINEPREFIX:-} ]] && wineserver -k 2>/dev/null || true
  [[ -z $test_prefix ]] || rm -rf "$test_prefix"
}
# The prefix's server goes before the test's files do.
trap 'stop_wine; stop_all' EXIT

start_wine() {
  local name=$1
  shift
  start_process "$name" "$WINE" "$@"
}
