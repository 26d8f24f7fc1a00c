#!/usr/bin/env bash
# Compiles extreg's Windows registry back end with mingw-w64 into an object: its Windows and
# Qt calls are checked against the real declarations, though it runs only on Windows. Skipped
# (77) when the cross compiler is missing.
#   windows-registry-compiles.sh SOURCE_DIR OUTPUT_DIR QT_INCLUDE_DIR...
set -euo pipefail
source_dir=$1
output_dir=$2
shift 2
compiler=
for candidate in x86_64-w64-mingw32-g++-posix x86_64-w64-mingw32-g++; do
  if command -v "$candidate" >/dev/null; then
    compiler=$candidate
    break
  fi
done
if [ -z "$compiler" ]; then
  echo "skipped: no mingw-w64 C++ compiler (Debian's g++-mingw-w64-x86-64)"
  exit 77
fi
includes=(-I "$source_dir/installer" -I "$source_dir")
for dir in "$@"; do
  includes+=(-I "$dir")
done
mkdir -p "$output_dir"
"$compiler" -std=c++20 -Wall -Wextra -Werror "${includes[@]}" \
  -c "$source_dir/installer/WindowsRegistry.cpp" -o "$output_dir/WindowsRegistry.obj"
echo "compiled with $compiler"
