#!/usr/bin/env bash
# Fails, naming the file and line, when a folder of causim includes a header of a layer above
# it. A layer may include its own headers and those of the layers below it (the libraries it
# links); extreg (installer/) shares only the choice of language, the bounded reading of
# files and the result type with causim.
#   check-layers.sh SOURCE_ROOT
set -euo pipefail
root=$(realpath "$1")

declare -A allowed=(
  [platform]="platform"
  [model]="model platform"
  [editor]="editor model platform"
  [image]="image editor model platform"
  [cli]="cli image editor model platform translations"
  [forms]="forms cli image editor model platform translations"
  [translations]="translations"
  [installer]="installer translations platform/RegularFile.h platform/Result.h"
)
# Folders of the tree a header may come from; anything else (Qt, the standard library, a
# header generated into the build folder) is not a layer's.
project_folders=" ${!allowed[*]} tests bench fuzz packaging "

permits() {
  local entry
  for entry in ${allowed[$1]}; do
    [[ $2 == "$entry" || $2 == "$entry"/* ]] && return 0
  done
  return 1
}

status=0
for layer in $(printf '%s\n' "${!allowed[@]}" | sort); do
  [ -d "$root/$layer" ] || continue
  while IFS= read -r match; do
    file=${match%%:*}
    rest=${match#*:}
    line=${rest%%:*}
    [[ ${rest#*:} =~ include[[:space:]]*[\"\<]([^\">]+) ]] || continue
    header=${BASH_REMATCH[1]}
    case $header in
    ../* | ./*) path=$(realpath -m --relative-to="$root" "$(dirname "$file")/$header") ;;
    */*) path=$header ;;
    *) continue ;; # beside the including file
    esac
    [[ $project_folders == *" ${path%%/*} "* ]] || continue
    if ! permits "$layer" "$path"; then
      echo "${file#"$root"/}:$line: $layer includes $path; it may include only: ${allowed[$layer]}"
      status=1
    fi
  done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<][^">]+[">]' "$root/$layer" \
             --include='*.h' --include='*.cpp' --include='*.in' | sort -t: -k1,1 -k2,2n)
done
exit $status
