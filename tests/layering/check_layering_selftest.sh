#!/usr/bin/env bash
# Builds small source trees with one fault each and expects the layering
# check to refuse each of them, and to pass the tree without a fault.
set -uo pipefail

check=${1:?check_layering.sh}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0

# Two libraries, `high` above `low`, and a stand-in widgets folder.
make_tree() {
    local t=$1
    mkdir -p "$t/docs" "$t/low/sub" "$t/high" "$t/widgets"
    touch "$t/widgets/QWidget"
    cat >"$t/docs/ARCHITECTURE.md" <<'TABLE'
# Architecture

## Folders and libraries

| folder | library | what it holds | may link |
|---|---|---|---|
| `low/` | `low` | the bottom | Qt Core |
| `low/sub/` | `low_sub` | beside it | `low`, Qt Widgets |
| `high/` | `high` | the top | `low_sub` |

## Next section
TABLE
    printf '#include "low/a.h"\n#include <QString>\n' >"$t/low/a.cpp"
    printf '#pragma once\n' >"$t/low/a.h"
    printf '#include "low/a.h"\n#include <QWidget>\n' >"$t/low/sub/b.cpp"
    printf '#include "low/sub/b.h"\n#include "low/a.h"\n#include <QWidget>\n' >"$t/high/c.cpp"
}

expect() {
    local name=$1 want=$2 pattern=$3 tree=$4 out rc
    out=$("$check" "$tree" "$tree/widgets" 2>&1); rc=$?
    if [[ $rc -ne $want ]] || ! grep -q -- "$pattern" <<<"$out"; then
        echo "FAIL $name: exit $rc, wanted $want and \"$pattern\" in:"; echo "$out"; status=1
    else
        echo "ok   $name"
    fi
}

t="$work/clean"; make_tree "$t"
expect "a tree without a fault passes, links counted through each other" 0 "3 libraries checked" "$t"

t="$work/up"; make_tree "$t"
printf '#include "high/c.h"\n' >>"$t/low/a.cpp"
expect "an include up the table" 1 'low/a.cpp:3: includes "high/c.h" of high, which low may not link' "$t"

t="$work/sideways"; make_tree "$t"
printf '#include "low/sub/b.h"\n' >>"$t/low/a.cpp"
expect "a sub-folder's header is its own library's" 1 'of low_sub, which low may not link' "$t"

t="$work/widgets"; make_tree "$t"
printf '#include <QWidget>\n' >>"$t/low/a.cpp"
expect "widgets in a library that may not use them" 1 'includes <QWidget> of Qt Widgets, which low may not use' "$t"

t="$work/sql"; make_tree "$t"
printf 'void f() { ModMain::SQLite().Execute(q); }\n' >>"$t/high/c.cpp"
expect "SQL outside the store" 1 'high/c.cpp:4: runs SQL outside the store' "$t"

t="$work/notable"; make_tree "$t"
printf '# Architecture\n' >"$t/docs/ARCHITECTURE.md"
expect "a missing table is an error, not a pass" 2 'no libraries read' "$t"

exit $status
