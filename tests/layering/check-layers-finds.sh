#!/usr/bin/env bash
# The layering check on a small tree (upward/) with headers included from above and from
# below: it must fail and name exactly the upward includes.
set -uo pipefail
here=$(dirname "$0")
output=$("$here/check-layers.sh" "$here/upward")
status=$?
expected='editor/Upward.cpp:4: editor includes tests/TestFolder.h; it may include only: editor model platform
installer/Upward.cpp:3: installer includes platform/Surface.h; it may include only: installer translations platform/RegularFile.h platform/Result.h
model/Upward.h:2: model includes editor/uEditor.h; it may include only: model platform
platform/Upward.h:2: platform includes model/uVar.h; it may include only: platform
platform/Upward.h:4: platform includes editor/uEditor.h; it may include only: platform'
if [ "$status" -ne 1 ] || [ "$output" != "$expected" ]; then
  printf 'exit status %s (1 expected); output:\n%s\nexpected:\n%s\n' "$status" "$output" "$expected"
  exit 1
fi
