#!/usr/bin/env bash
# Builds the Debian package, unpacks it into a temporary root and checks what it installs:
# the validators of the desktop entry, the metainfo and the MIME XML, that every name they
# match on has its file, the icons, manual pages and examples, and an installed example run
# headless by the installed program.
#   check-package.sh BUILD_DIR SOURCE_DIR VERSION
set -euo pipefail
build=$1 source=$2 version=$3
fail() { echo "check-package: $*" >&2; exit 1; }

# The package of this version: those of earlier versions stay in the build folder.
cmake --build "$build" --target package >/dev/null
deb=$build/causim_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "no $(basename "$deb") in $build, found: $(cd "$build" && echo causim_*.deb)"

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
dpkg-deb -e "$deb" "$root/DEBIAN"

# Control: computed library dependencies, the font, no maintainer scripts (the caches are
# the triggers' business), and nothing outside /usr.
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6gui6 libqt6core6 libfreetype6 libc6 fonts-liberation2; do
  grep -q "$needed" <<<"$depends" || fail "Depends lacks $needed: $depends"
done
for script in preinst postinst prerm postrm config; do
  [ ! -e "$root/DEBIAN/$script" ] || fail "the package has a $script script"
done
outside=$(cd "$root" && find . -mindepth 1 -maxdepth 1 ! -name usr ! -name DEBIAN)
[ -z "$outside" ] || fail "files outside /usr: $outside"

share=$root/usr/share
for program in causim extreg; do
  [ -x "$root/usr/bin/$program" ] || fail "no executable /usr/bin/$program"
done

# Desktop entry.
desktop=$share/applications/causim.desktop
desktop-file-validate "$desktop" || fail "desktop-file-validate refuses $desktop"
exec_line=$(grep '^Exec=' "$desktop")
[ "$exec_line" = "Exec=/usr/bin/causim %f" ] || fail "unexpected $exec_line"
icon=$(sed -n 's/^Icon=//p' "$desktop")
mime=$(sed -n 's/^MimeType=\(.*\);$/\1/p' "$desktop")
[ -n "$mime" ] || fail "no MimeType in the desktop entry"

# Shared MIME package: well-formed, defines the entry's type with the .csm glob.
mimexml=$share/mime/packages/causim.xml
xmllint --noout "$mimexml" || fail "xmllint refuses $mimexml"
grep -q "<mime-type type=\"$mime\">" "$mimexml" || fail "$mimexml does not define $mime"
grep -q '<glob pattern="\*.csm"/>' "$mimexml" || fail "$mimexml has no *.csm glob"

# Metainfo: valid, and it names the entry, the type and the icon the package carries.
metainfos=("$share"/metainfo/*.metainfo.xml)
[ ${#metainfos[@]} -eq 1 ] || fail "expected one metainfo file: ${metainfos[*]}"
metainfo=${metainfos[0]}
appstreamcli validate --no-net "$metainfo" >/dev/null || {
  appstreamcli validate --no-net "$metainfo" >&2 || true
  fail "appstreamcli refuses $metainfo"
}
grep -q "<launchable type=\"desktop-id\">causim.desktop</launchable>" "$metainfo" || fail "metainfo launchable"
grep -q "<mediatype>$mime</mediatype>" "$metainfo" || fail "metainfo lacks $mime"
grep -q "<icon type=\"stock\">$icon</icon>" "$metainfo" || fail "metainfo icon is not $icon"
id=$(sed -n 's:.*<id>\(.*\)</id>.*:\1:p' "$metainfo")
[ "$(basename "$metainfo")" = "$id.metainfo.xml" ] || fail "metainfo file is not named after $id"

# Icons: the program's under its name, the model type's under the type's name, each as SVG
# and as PNGs of the side their folder says.
hicolor=$share/icons/hicolor
for entry in "apps/$icon" "mimetypes/${mime/\//-}"; do
  context=${entry%%/*} name=${entry#*/}
  xmllint --noout "$hicolor/scalable/$context/$name.svg" || fail "no valid $context/$name.svg"
  for side in 16 22 24 32 48 64 128 256; do
    png=$hicolor/${side}x${side}/$context/$name.png
    [ -f "$png" ] || fail "no $png"
    [ "$(head -c 8 "$png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "$png is not a PNG"
    width=$(od -An -tu4 --endian=big -j16 -N4 "$png" | tr -d ' ')
    height=$(od -An -tu4 --endian=big -j20 -N4 "$png" | tr -d ' ')
    [ "$width" = "$side" ] && [ "$height" = "$side" ] || fail "$png is ${width}x$height"
  done
done
cmp -s "$hicolor/scalable/apps/$icon.svg" "$hicolor/scalable/mimetypes/${mime/\//-}.svg" &&
  fail "the model type has the program's icon, not its own"

# Manual pages: filled in, gzip'd, naming every headless option of the program's help.
for page in causim extreg; do
  gz=$share/man/man1/$page.1.gz
  gzip -t "$gz" || fail "$gz is not gzip"
  text=$(zcat "$gz")
  grep -q "^\.TH ${page^^} 1" <<<"$text" || fail "$gz has no title line"
  ! grep -q '@[A-Z_]*@' <<<"$text" || fail "$gz has unfilled fields"
done
help=$("$root/usr/bin/causim" --help)
for option in $(grep -o '^ *--[a-z-]*' <<<"$help" | tr -d ' '); do
  zcat "$share/man/man1/causim.1.gz" | grep -q -- "${option//-/\\\\-}" || fail "causim.1 does not document $option"
done

# Examples, byte for byte, and one of them run by the installed program.
for model in "$source"/examples/*.csm; do
  cmp "$model" "$share/causim/examples/$(basename "$model")" || fail "example $(basename "$model") differs"
done
[ "$(ls "$share/causim/examples" | wc -l)" = "$(ls "$source"/examples/*.csm | wc -l)" ] || fail "extra examples"
csv=$(QT_QPA_PLATFORM=offscreen "$root/usr/bin/causim" --simulate "$share/causim/examples/chuva-represa-rio.csm" --ticks 5 --csv -)
[ "$(wc -l <<<"$csv")" = 7 ] || fail "installed causim wrote $(wc -l <<<"$csv") CSV lines, not 7"
head -1 <<<"$csv" | grep -q '^tick,' || fail "installed causim's CSV has no header"
echo "check-package: $(basename "$deb") ok"
