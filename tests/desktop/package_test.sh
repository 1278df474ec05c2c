#!/usr/bin/env bash
# Builds the Debian package from the source tree as a Debian build does (dpkg-buildpackage,
# debian/), then installs it into a throwaway root and removes it again, as apt does: the
# files a desktop reads are there, the program runs, and nothing is left behind. lintian
# reports no error; its warnings are shown.
# Usage: package_test.sh SOURCE_DIR JOBS
# The expected values come in the environment, from resources/VersionInfo.cmake.
set -euo pipefail

source_dir=$1
jobs=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/velmora-package.XXXXXX")
trap 'rm -rf "$work"' EXIT

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# The source as a checkout holds it, without the build trees; the package is built beside it.
mkdir "$work/src"
tar -C "$source_dir" --exclude=./.git --exclude='./build*' --exclude='./obj-*' --exclude=./out -cf - . |
  tar -C "$work/src" -xf -
if ! (cd "$work/src" && DEB_BUILD_OPTIONS="parallel=$jobs noddebs" dpkg-buildpackage -b -uc -us) \
  >"$work/build.log" 2>&1; then
  tail -n 40 "$work/build.log" >&2
  echo "FAIL: dpkg-buildpackage" >&2
  exit 1
fi

# The changelog's entry is the release's.
changelog=$work/src/debian/changelog
[[ $(dpkg-parsechangelog -l "$changelog" -S Version) == "$VELMORA_PRODUCT_VERSION" ]] ||
  fail "debian/changelog is not at version $VELMORA_PRODUCT_VERSION"
[[ $(date -u -d "$(dpkg-parsechangelog -l "$changelog" -S Date)" +%F) == "$VELMORA_RELEASE_DATE" ]] ||
  fail "debian/changelog is not dated $VELMORA_RELEASE_DATE"

deb="$work/velmora_${VELMORA_PRODUCT_VERSION}_$(dpkg --print-architecture).deb"
[[ -f $deb ]] || { echo "FAIL: no package $(basename "$deb")" >&2; exit 1; }
[[ $(dpkg-deb -f "$deb" Package) == velmora ]] || fail "the package is not named velmora"
[[ $(dpkg-deb -f "$deb" Version) == "$VELMORA_PRODUCT_VERSION" ]] || fail "the package's version"
# The libraries it links, each by the package that ships it here (their names differ between
# releases: libqt6core6, libqt6core6t64), and the platform plugins Qt loads.
depends=$(dpkg-deb -f "$deb" Depends)
depends_on() { sed -E 's/ *\([^)]*\)//g; s/ *(,|\|) */\n/g' <<<"$depends" | grep -qxF -- "$1"; }
mkdir "$work/unpacked"
dpkg-deb -x "$deb" "$work/unpacked"
mapfile -t needed < <(readelf -d "$work/unpacked/usr/bin/$VELMORA_ORIGINAL_FILENAME" |
  sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
for library in libQt6Core.so.6 libQt6Gui.so.6 libQt6Widgets.so.6 libQt6DBus.so.6 libxcb.so.1; do
  printf '%s\n' "${needed[@]}" | grep -qx "$library" || fail "the executable does not link $library"
done
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
for library in "${needed[@]}"; do
  owner=$(dpkg-query -S "*/$multiarch/$library" 2>/dev/null | sed -n '1s/[:,].*//p')
  [[ -n $owner ]] || { fail "no package here ships $library"; continue; }
  depends_on "$owner" || fail "Depends lacks $owner, which ships $library: $depends"
done
depends_on qt6-qpa-plugins || fail "Depends lacks qt6-qpa-plugins: $depends"

icons=()
for size in 16 24 32 48 64 128 256; do
  icons+=("usr/share/icons/hicolor/${size}x$size/apps/$VELMORA_APP_ID.png")
done
icons+=("usr/share/icons/hicolor/scalable/apps/$VELMORA_APP_ID.svg")
expected=(
  "usr/bin/$VELMORA_ORIGINAL_FILENAME"
  "usr/share/applications/$VELMORA_APP_ID.desktop"
  "usr/share/metainfo/$VELMORA_APP_ID.metainfo.xml"
  "${icons[@]}"
  "usr/share/man/man1/$VELMORA_ORIGINAL_FILENAME.1.gz"
  usr/share/doc/velmora/copyright
  usr/share/doc/velmora/changelog.gz
)
# Every file the package holds is one of these, all under /usr.
listed=$(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sed 's|^\./||' | sort)
[[ $listed == "$(printf '%s\n' "${expected[@]}" | sort)" ]] ||
  fail "the package holds other files: $(diff <(printf '%s\n' "${expected[@]}" | sort) - <<<"$listed" | grep '^[<>]' | tr '\n' ' ')"

# Installed and removed in a root of its own, with a package database of its own.
root=$work/root
admin=$root/var/lib/dpkg
mkdir -p "$admin/info" "$admin/updates"
: >"$admin/status"
in_root() { dpkg --root="$root" --admindir="$admin" --log=/dev/null --force-not-root "$@"; }
# The libraries it depends on are the host's; this root holds only the package.
in_root --force-depends -i "$deb" >"$work/install.log" 2>&1 || { cat "$work/install.log" >&2; fail "dpkg -i"; }
[[ $(dpkg-query --admindir="$admin" -W -f='${db:Status-Abbrev}' velmora) == "ii " ]] || fail "not installed"
for file in "${expected[@]}"; do
  [[ -f $root/$file ]] || fail "not installed: /$file"
done
[[ $(stat -c %a "$root/usr/bin/$VELMORA_ORIGINAL_FILENAME") == 755 ]] || fail "the executable's mode"
version=$(env -u DISPLAY "$root/usr/bin/$VELMORA_ORIGINAL_FILENAME" --version | head -n 1)
[[ $version == *" $VELMORA_PRODUCT_VERSION" ]] || fail "the installed clock says '$version'"

in_root -r velmora >"$work/remove.log" 2>&1 || { cat "$work/remove.log" >&2; fail "dpkg -r"; }
status=$(dpkg-query --admindir="$admin" -W -f='${db:Status-Abbrev}' velmora 2>/dev/null || true)
[[ -z $status || $status == "un " ]] || fail "after removal the package is '$status', not gone"
left=$(cd "$root" && find . -mindepth 1 ! -path './var' ! -path './var/lib' ! -path './var/lib/dpkg*')
[[ -z $left ]] || fail "left behind: $(tr '\n' ' ' <<<"$left")"

# lintian: no error. Its other findings are shown, not failed on.
lintian_status=0
lintian --fail-on error "$deb" >"$work/lintian.log" 2>&1 || lintian_status=$?
report=$(grep -v '^running with root privileges' "$work/lintian.log" || true)
((lintian_status == 0)) || fail "lintian: $report"
[[ -z $report ]] || echo "lintian: $report"

((failures == 0)) || exit 1
echo "packaged, installed and removed"
