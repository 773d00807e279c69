#!/usr/bin/env bash
# Checks what an installation gives a desktop: the program in games/ with its files in share/games,
# a valid desktop entry that names the program and the icon without a path, the icon at every size,
# and valid AppStream metainfo that launches that entry.
#
#   check_installation.sh PREFIX
set -euo pipefail
prefix=$1

fail() {
    echo "check_installation: $*" >&2
    exit 1
}

entries=("$prefix"/share/applications/*.desktop)
[ ${#entries[@]} -eq 1 ] && [ -f "${entries[0]}" ] || fail "not one desktop entry: ${entries[*]}"
entry=${entries[0]}
id=$(basename "$entry" .desktop)
desktop-file-validate "$entry" || fail "$entry is not valid"

key() { sed -n "s/^$1=//p" "$entry"; }
program=$(key Exec)
icon=$(key Icon)
[[ $program != */* && $icon != */* ]] || fail "the entry names a path: Exec=$program Icon=$icon"
[ -x "$prefix/games/$program" ] || fail "no program $prefix/games/$program"
[ "$icon" = "$id" ] || fail "the icon is named $icon, not $id"
for folder in content resources; do
    [ -d "$prefix/share/games/$program/$folder" ] || fail "no $folder in share/games/$program"
done

for size in 16 32 48 64 128 256 512; do
    png=$prefix/share/icons/hicolor/${size}x$size/apps/$icon.png
    [ -f "$png" ] || fail "no icon $png"
    # The width and height are the two big-endian words after the PNG signature and IHDR's header.
    [ "$(od -An -tx1 -j16 -N8 "$png" | tr -d ' \n')" = "$(printf '%08x%08x' "$size" "$size")" ] ||
        fail "$png is not $size by $size"
done

metainfo=$prefix/share/metainfo/$id.metainfo.xml
[ -f "$metainfo" ] || fail "no $metainfo"
appstreamcli validate --no-net --pedantic "$metainfo" || fail "$metainfo is not valid"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not launch $id.desktop"
echo "check_installation: passed"
