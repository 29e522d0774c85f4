#!/usr/bin/env bash
# Fails when a library folder includes a header of a library that the table
# "Folders and libraries" in docs/ARCHITECTURE.md does not let it link (the
# links count through each other: a library may include what the libraries
# it links may include), when a library kept free of widgets includes a
# widgets header, or when SQL runs outside the store.
#
#   check_layering.sh <source folder> [<QtWidgets include folder>]
set -euo pipefail

root=${1:?source folder}
widgets_dir=${2:-}
table="$root/docs/ARCHITECTURE.md"
[[ -f $table ]] || { echo "no $table"; exit 2; }

declare -A folder_of   # library -> folder
declare -A links       # library -> libraries it may link, space separated
declare -A widgets_ok  # library -> 1 when it may use Qt Widgets
libraries=()

# Table rows: | `folder/` | `library` | what it holds | may link |
while IFS='|' read -r _ folder library _ may _; do
    folder=$(grep -o '`[^`]*`' <<<"$folder" | head -1 | tr -d '`' | sed 's:/$::') || true
    library=$(grep -o '`[^`]*`' <<<"$library" | head -1 | tr -d '`') || true
    [[ -n $folder && -n $library && -d $root/$folder ]] || continue
    if grep -q 'all of the above' <<<"$may"; then
        linked="${libraries[*]}"
        widgets_ok[$library]=1
    else
        linked=$(grep -o '`[^`]*`' <<<"$may" | tr -d '`' | tr '\n' ' ') || true
        grep -q 'Qt Widgets' <<<"$may" && widgets_ok[$library]=1
    fi
    folder_of[$library]=$folder
    links[$library]=$linked
    libraries+=("$library")
done < <(sed -n '/^## Folders and libraries/,/^## /p' "$table" | grep '^| `')

(( ${#libraries[@]} > 0 )) || { echo "no libraries read from $table"; exit 2; }

# Everything a library reaches through its links, itself included.
reach() {
    local -A seen=()
    local todo=("$1") lib
    while (( ${#todo[@]} )); do
        lib=${todo[0]}; todo=("${todo[@]:1}")
        [[ -n ${seen[$lib]:-} ]] && continue
        seen[$lib]=1
        for next in ${links[$lib]:-}; do todo+=("$next"); done
    done
    echo "${!seen[@]}"
}

# The library whose folder is the longest that starts the included path.
owner_of() {
    local path=$1 best= best_len=0 lib f
    for lib in "${libraries[@]}"; do
        f=${folder_of[$lib]}
        if [[ $path == "$f"/* && ${#f} -gt $best_len ]]; then
            # Only the folder's own files: store/ui/x.h belongs to store/ui, not store.
            [[ ${path#"$f"/} == */* && -d $root/$(dirname "$path") && $(dirname "$path") != "$f" ]] && continue
            best=$lib; best_len=${#f}
        fi
    done
    echo "$best"
}

failures=0
fail() { echo "$1"; failures=$((failures + 1)); }

# Widgets come with any library linked that may use them.
may_use_widgets() {
    local dep
    for dep in $1; do [[ -n ${widgets_ok[$dep]:-} ]] && return 0; done
    return 1
}

for lib in "${libraries[@]}"; do
    folder=${folder_of[$lib]}
    reached=$(reach "$lib")
    allowed=" $reached "
    shopt -s nullglob
    for file in "$root/$folder"/*.cpp "$root/$folder"/*.h; do
        rel=${file#"$root"/}
        while IFS=: read -r line include; do
            target=$(owner_of "$include")
            [[ -z $target || $allowed == *" $target "* ]] && continue
            fail "$rel:$line: includes \"$include\" of $target, which $lib may not link"
        done < <(grep -n '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" | sed -E 's/^([0-9]+):.*"([^"]+)".*/\1:\2/')
        if [[ -n $widgets_dir ]] && ! may_use_widgets "$reached"; then
            while IFS=: read -r line header; do
                [[ -e $widgets_dir/$header ]] && fail "$rel:$line: includes <$header> of Qt Widgets, which $lib may not use"
            done < <(grep -n '^[[:space:]]*#[[:space:]]*include[[:space:]]*<' "$file" | sed -E 's/^([0-9]+):.*<([^>]+)>.*/\1:\2/')
        fi
        if [[ $folder != store && $folder != store/* ]]; then
            while IFS=: read -r line _; do
                fail "$rel:$line: runs SQL outside the store"
            done < <(grep -nE 'SQLite\(\)|\.Execute\(|sqlite3_' "$file" || true)
        fi
    done
done

if (( failures )); then
    echo "$failures layering fault(s); the table is in docs/ARCHITECTURE.md"
    exit 1
fi
echo "layering: ${#libraries[@]} libraries checked against docs/ARCHITECTURE.md"
