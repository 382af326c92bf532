#!/bin/sh
# Checks an installation of Util_Ked, either a scratch installation of a build tree
# or the Debian package unpacked:
#   check-package.sh --source SRC --bin BUILD/bin --install BUILD DEST
#   check-package.sh --source SRC --bin BUILD/bin --deb util-ked_*.deb
#   check-package.sh --source SRC --bin BUILD/bin --cpack BUILD OUTDIR   (makes the .deb first)
# The layout must be exactly: both programs and every installation file of the
# program's folder (everything of SRC/install/ and the template archive, the same
# bytes as in BUILD/bin) under lib/util-ked/, links to the two programs in bin/, the
# menu entry (which desktop-file-validate accepts) and the icon in every size, the
# AppStream metadata (which appstreamcli accepts), the copyright file, the changelog
# and the two manuals.
# Nothing else: no test, benchmark or tool. Last, ked-cli started through its link
# must find its report template in the program's folder.
set -eu
export LC_ALL=C

usage() {
  echo "usage: $0 --source SRC --bin BIN (--install BUILD DEST | --deb FILE | --cpack BUILD OUTDIR)" >&2
  exit 64
}

source_dir="" bin_dir="" build_dir="" dest="" deb="" package_dir=""
while [ $# -gt 0 ]; do
  case "$1" in
    --source) source_dir=$2; shift 2 ;;
    --bin) bin_dir=$2; shift 2 ;;
    --install) build_dir=$2; dest=$3; shift 3 ;;
    --deb) deb=$2; shift 2 ;;
    --cpack) build_dir=$2; package_dir=$3; shift 3 ;;
    *) usage ;;
  esac
done
if [ -z "$source_dir" ] || [ -z "$bin_dir" ]; then usage; fi
[ -n "$dest" ] || [ -n "$deb" ] || [ -n "$package_dir" ] || usage

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if [ -n "$package_dir" ]; then
  rm -rf "$package_dir"
  cpack --config "$build_dir/CPackConfig.cmake" -B "$package_dir"
  deb=$(ls "$package_dir"/util-ked_*.deb)
fi

# The root to check: the installation prefix (/usr in the package).
if [ -n "$deb" ]; then
  dpkg-deb -x "$deb" "$work/deb"
  root=$work/deb/usr
  outside=$(cd "$work/deb" && find . -mindepth 1 ! -path ./usr ! -path './usr/*')
  [ -z "$outside" ] || fail "files outside /usr: $outside"
  [ "$(dpkg-deb -f "$deb" Package)" = util-ked ] || fail "package name is not util-ked"
  # The version of the build, as its ked-cli tells it.
  version=$("$bin_dir/ked-cli" --version)
  [ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "version is not $version"
  depends=$(dpkg-deb -f "$deb" Depends)
  for library in libqt6widgets6 libqt6printsupport6 zlib1g libc6 fonts-dejavu-core; do
    case "$depends" in
      *"$library"*) ;;
      *) fail "Depends lacks $library: $depends" ;;
    esac
  done
else
  rm -rf "$dest"
  cmake --install "$build_dir" --prefix "$dest" >"$work/install.log" || {
    cat "$work/install.log" >&2
    fail "cmake --install failed"
    exit 1
  }
  root=$dest
fi

folder=lib/util-ked
icon_sizes="16 32 48 64 128 256"

# What the layout must hold, from the sources rather than from the install rules.
{
  echo "$folder/Util_Ked"
  echo "$folder/ked-cli"
  echo "$folder/Util_Ked.bck"
  (cd "$source_dir/install" && find . -type f | sed "s|^\./|$folder/|")
  echo bin/Util_Ked
  echo bin/ked-cli
  echo share/applications/util-ked.desktop
  for size in $icon_sizes; do echo "share/icons/hicolor/${size}x${size}/apps/util-ked.png"; done
  echo share/icons/hicolor/scalable/apps/util-ked.svg
  echo share/metainfo/fr.bridge_belmorie.util_ked.metainfo.xml
  echo share/doc/util-ked/copyright
  echo share/doc/util-ked/changelog.gz
  echo share/man/man1/Util_Ked.1.gz
  echo share/man/man1/ked-cli.1.gz
} | sort >"$work/expected"
(cd "$root" && find . \( -type f -o -type l \) | sed 's|^\./||' | sort) >"$work/actual"

comm -23 "$work/expected" "$work/actual" | while IFS= read -r path; do
  echo "FAIL: missing $path" >&2
done
comm -13 "$work/expected" "$work/actual" | while IFS= read -r path; do
  echo "FAIL: unexpected $path" >&2
done
cmp -s "$work/expected" "$work/actual" || fail "the installed files differ from the expected list"

# The installation files are those of the program's folder of the build.
while IFS= read -r path; do
  case "$path" in
    "$folder/Util_Ked" | "$folder/ked-cli") ;;
    "$folder"/*)
      [ -f "$root/$path" ] && { cmp -s "$root/$path" "$bin_dir/${path#"$folder"/}" ||
        fail "$path differs from the build's copy"; } ;;
  esac
done <"$work/expected"

for program in Util_Ked ked-cli; do
  [ -x "$root/$folder/$program" ] || fail "$folder/$program is not an executable"
  [ -L "$root/bin/$program" ] || fail "bin/$program is not a link"
  [ "$(readlink -f "$root/bin/$program")" = "$(readlink -f "$root/$folder/$program")" ] ||
    fail "bin/$program does not lead to $folder/$program"
done

# Each PNG has the size of its folder: width and height are bytes 16 to 23 (IHDR).
png_dimension() {
  od -An -tu1 -j"$2" -N4 "$1" | awk '{ print ($1 * 16777216) + ($2 * 65536) + ($3 * 256) + $4 }'
}
for size in $icon_sizes; do
  png=$root/share/icons/hicolor/${size}x${size}/apps/util-ked.png
  [ -f "$png" ] || continue
  width=$(png_dimension "$png" 16)
  height=$(png_dimension "$png" 20)
  if [ "$width" != "$size" ] || [ "$height" != "$size" ]; then
    fail "the ${size}x${size} icon measures ${width}x${height}"
  fi
done

entry=$root/share/applications/util-ked.desktop
if [ -f "$entry" ]; then
  if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$entry" || fail "desktop-file-validate refuses the menu entry"
  else
    fail "desktop-file-validate is missing (Debian package desktop-file-utils; ./ked test installs it)"
  fi
  exec_program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
  [ -e "$root/bin/$exec_program" ] || fail "the entry starts '$exec_program', which is not in bin/"
  icon=$(sed -n 's/^Icon=//p' "$entry")
  [ "$icon" = util-ked ] || fail "the entry shows the icon '$icon' instead of util-ked"
  grep -qx 'Name=Util_Ked' "$entry" || fail "the entry is not named Util_Ked"
fi

# Software centres list it (AppStream metadata that appstreamcli accepts, naming
# the menu entry); the manuals read as manuals.
metainfo=$root/share/metainfo/fr.bridge_belmorie.util_ked.metainfo.xml
if [ -f "$metainfo" ]; then
  if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net --pedantic "$metainfo" >"$work/appstream.log" 2>&1 ||
      fail "appstreamcli refuses the metadata: $(cat "$work/appstream.log")"
  else
    fail "appstreamcli is missing (Debian package appstream; ./ked test installs it)"
  fi
  grep -q '<launchable type="desktop-id">util-ked.desktop</launchable>' "$metainfo" ||
    fail "the metadata does not name the menu entry util-ked.desktop"
fi
for page in Util_Ked ked-cli; do
  manual=$root/share/man/man1/$page.1.gz
  [ -f "$manual" ] || continue
  gzip -t "$manual" || fail "$page.1.gz is not gzip"
  zcat "$manual" | grep -q '^\.SH NOM' || fail "$page.1.gz has no NOM section"
done

# Started through its link, ked-cli finds the VP scale's template in its folder.
if [ -x "$root/bin/ked-cli" ]; then
  QT_QPA_PLATFORM=offscreen "$root/bin/ked-cli" vp 16 --pdf "$work/bareme.pdf" >"$work/vp.log" 2>&1 ||
    fail "bin/ked-cli vp 16 --pdf failed: $(cat "$work/vp.log")"
  [ "$(head -c 5 "$work/bareme.pdf" 2>/dev/null)" = "%PDF-" ] || fail "bin/ked-cli vp wrote no PDF"
fi

if [ "$failures" -gt 0 ]; then
  echo "$failures check(s) failed on $root" >&2
  exit 1
fi
echo "OK: $(wc -l <"$work/expected") files in place under ${deb:-$root}"
