#!/usr/bin/env bash
# Every C++ file of the tree is laid out as clang-format lays it out with the
# repository's .clang-format; the files that are not are listed.
#
#   check_format.sh SOURCE_DIR MAJOR_VERSION
#
# Each major version of clang-format lays the same code out a little
# differently, so the check runs with the version the tree is formatted with,
# which Debian 12 and 13 both package (clang-format-MAJOR), and fails where it
# is missing.
set -euo pipefail
source_dir="$1"
major="$2"

clang_format=""
for candidate in "clang-format-$major" clang-format; do
    if command -v "$candidate" > /dev/null; then
        clang_format="$candidate"
        break
    fi
done
if [[ -z "$clang_format" ]]; then
    echo "clang-format $major is not installed (apt-get install clang-format-$major)."
    exit 1
fi
version="$("$clang_format" --version)"
if [[ ! "$version" =~ version\ ([0-9]+)\. || "${BASH_REMATCH[1]}" != "$major" ]]; then
    echo "The tree is formatted with clang-format $major, and another major version lays it" \
        "out differently; found: $version (apt-get install clang-format-$major)"
    exit 1
fi

# The files come from git, so that build folders inside the tree are not
# checked: those it tracks, and new ones it does not ignore.
if ! command -v git > /dev/null || [[ ! -e "$source_dir/.git" ]]; then
    echo "The list of the tree's files comes from git, and $source_dir is not a git checkout."
    exit 1
fi
if [[ ! -f "$source_dir/.clang-format" ]]; then
    echo "No .clang-format in $source_dir."
    exit 1
fi
mapfile -d '' files < <(git -C "$source_dir" ls-files -z --cached --others --exclude-standard -- \
    '*.cpp' '*.h' | sort -z)
if ((${#files[@]} == 0)); then
    echo "No C++ files found in $source_dir."
    exit 1
fi

checked=0
unformatted=()
for file in "${files[@]}"; do
    # Deleted, but not yet out of git's index.
    [[ -f "$source_dir/$file" ]] || continue
    checked=$((checked + 1))
    if ! output="$("$clang_format" --dry-run --Werror --style=file "$source_dir/$file" 2>&1)"; then
        if [[ "$output" != *clang-format-violations* ]]; then
            # Not a layout difference: clang-format itself failed.
            echo "$clang_format failed on $file:"
            echo "$output"
            exit 1
        fi
        unformatted+=("$file")
    fi
done

if ((${#unformatted[@]} > 0)); then
    echo "${#unformatted[@]} of $checked files differ from what $clang_format makes of them:"
    printf '  %s\n' "${unformatted[@]}"
    echo "To format them, from the source folder: $clang_format -i ${unformatted[*]}"
    exit 1
fi
echo "All $checked C++ files are formatted ($version)."
