#!/usr/bin/env bash
# Installs the build into a fresh prefix, as a user would, and checks what a Linux desktop
# reads there: the executable with its version strings, the desktop entry, the icons and the
# AppStream metainfo, each value equal to the version information's.
# Usage: install_test.sh CMAKE BUILD_DIR
# The expected values come in the environment, from resources/VersionInfo.cmake.
set -euo pipefail

cmake=$1
build=$2
prefix=$(mktemp -d "${TMPDIR:-/tmp}/velmora-install.XXXXXX")
trap 'rm -rf "$prefix"' EXIT

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

output=$("$cmake" --install "$build" --prefix "$prefix" 2>&1) ||
  { echo "$output" >&2; echo "FAIL: cmake --install" >&2; exit 1; }

executable="$prefix/bin/$VELMORA_ORIGINAL_FILENAME"
desktop="$prefix/share/applications/$VELMORA_APP_ID.desktop"
icon="$prefix/share/icons/hicolor/32x32/apps/$VELMORA_APP_ID.png"
metainfo="$prefix/share/metainfo/$VELMORA_APP_ID.metainfo.xml"

for file in "$executable" "$desktop" "$icon" "$metainfo"; do
  [[ -f $file ]] || { echo "FAIL: not installed: ${file#"$prefix"/}" >&2; exit 1; }
done
[[ -x $executable ]] || fail "bin/$VELMORA_ORIGINAL_FILENAME is not executable"

# The version information as a file inspector finds it: every key and value a string of its
# own, ended by a NUL. What comes before one is the linker's choice: it may share the tail of
# a longer string.
missing=$(python3 - "$executable" "$VELMORA_STRING_TABLE" \
  CompanyName "$VELMORA_COMPANY_NAME" \
  FileDescription "$VELMORA_FILE_DESCRIPTION" \
  FileVersion "$VELMORA_FILE_VERSION" \
  InternalName "$VELMORA_INTERNAL_NAME" \
  LegalTrademarks "$VELMORA_LEGAL_TRADEMARKS" \
  OriginalFilename "$VELMORA_ORIGINAL_FILENAME" \
  ProductName "$VELMORA_PRODUCT_NAME" \
  ProductVersion "$VELMORA_PRODUCT_VERSION" <<'PY'
import sys
data = open(sys.argv[1], "rb").read()
for text in sys.argv[2:]:
    if text.encode() + b"\0" not in data:
        print(text)
PY
)
while read -r text; do
  [[ -z $text ]] || fail "the executable lacks the string '$text'"
done <<<"$missing"

# Validators: a clean report, not merely no errors.
report=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $report"
[[ -z $report ]] || fail "desktop-file-validate: $report"
# AppStream before 1.0 has no <developer> yet and says so as a hint: that one is let pass.
if ! report=$(appstreamcli validate --no-net --strict "$metainfo" 2>&1); then
  issues=$(grep -E '^[EWI]: ' <<<"$report" | grep -vE '^I: [^ ]+ unknown-tag developer$' || true)
  [[ -z $issues ]] && grep -q 'unknown-tag developer' <<<"$report" || fail "appstreamcli: $report"
fi

desktop_value() { awk -v key="$1" 'index($0, key "=") == 1 { print substr($0, length(key) + 2) }' "$desktop"; }
check_desktop() {
  local value
  value=$(desktop_value "$1")
  [[ $value == "$2" ]] || fail "desktop entry: $1 is '$value', not '$2'"
}
check_desktop Name "$VELMORA_PRODUCT_NAME"
check_desktop 'GenericName[it]' "$VELMORA_FILE_DESCRIPTION"
check_desktop Comment "$VELMORA_SUMMARY"
check_desktop 'Comment[it]' "$VELMORA_SUMMARY_IT"
check_desktop Exec "$VELMORA_ORIGINAL_FILENAME"
check_desktop Icon "$VELMORA_APP_ID"
check_desktop StartupWMClass "$VELMORA_WINDOW_CLASS"
check_desktop Categories "Utility;Clock;"

check_metainfo() {
  grep -qF -- "$1" "$metainfo" || fail "metainfo lacks $1"
}
check_metainfo "<id>$VELMORA_APP_ID</id>"
check_metainfo "<name>$VELMORA_PRODUCT_NAME</name>"
check_metainfo "<summary>$VELMORA_SUMMARY</summary>"
check_metainfo "<summary xml:lang=\"it\">$VELMORA_SUMMARY_IT</summary>"
check_metainfo "<release version=\"$VELMORA_PRODUCT_VERSION\" date=\"$VELMORA_RELEASE_DATE\"/>"
check_metainfo "<launchable type=\"desktop-id\">$VELMORA_APP_ID.desktop</launchable>"
check_metainfo "<binary>$VELMORA_ORIGINAL_FILENAME</binary>"
check_metainfo "<developer id=\"$VELMORA_DEVELOPER_ID\">"
check_metainfo "<name>$VELMORA_DEVELOPER_NAME</name>"
check_metainfo "<url type=\"homepage\">$VELMORA_HOMEPAGE</url>"
check_metainfo "<project_license>$VELMORA_PROJECT_LICENSE</project_license>"
check_metainfo "<metadata_license>CC0-1.0</metadata_license>"
check_metainfo "<content_rating type=\"oars-1.1\"/>"
# Every version number in the two files is the product version.
for file in "$desktop" "$metainfo"; do
  while read -r stray; do
    fail "${file##*/} holds version $stray"
  done < <(grep -oE '[0-9]+(\.[0-9]+){2,}' "$file" | grep -vxF -- "$VELMORA_PRODUCT_VERSION")
done

# The theme's icon: a PNG of 32 x 32 (the IHDR chunk's width and height, big-endian).
[[ $(head -c 8 "$icon" | od -An -tx1 | tr -d ' \n') == 89504e470d0a1a0a ]] || fail "the icon is no PNG"
[[ $(od -An -j16 -N8 -tx1 "$icon" | tr -d ' \n') == 0000002000000020 ]] || fail "the icon is not 32 x 32"

# Every size a software centre or a panel looks for, and the drawing they are rendered from.
for size in 16 24 32 48 64 128 256; do
  sized="$prefix/share/icons/hicolor/${size}x$size/apps/$VELMORA_APP_ID.png"
  [[ -f $sized ]] || { fail "no ${size}x$size icon"; continue; }
  [[ $(head -c 8 "$sized" | od -An -tx1 | tr -d ' \n') == 89504e470d0a1a0a ]] || fail "the ${size}x$size icon is no PNG"
  [[ $(od -An -j16 -N8 -tx1 "$sized" | tr -d ' \n') == "$(printf '%08x%08x' "$size" "$size")" ]] ||
    fail "the ${size}x$size icon has another size"
done
scalable="$prefix/share/icons/hicolor/scalable/apps/$VELMORA_APP_ID.svg"
[[ -f $scalable ]] || fail "no scalable icon"
[[ -f $scalable ]] && { grep -q '<svg' "$scalable" || fail "the scalable icon is no SVG"; }

# The manual page, with the version it documents.
manual="$prefix/share/man/man1/$VELMORA_ORIGINAL_FILENAME.1"
[[ -f $manual ]] || fail "no manual page"
[[ -f $manual ]] && { grep -q "^\.TH $VELMORA_ORIGINAL_FILENAME 1 .*$VELMORA_PRODUCT_VERSION" "$manual" || fail "the manual page's title line"; }

((failures == 0)) || exit 1
echo "installed and valid"
