#!/usr/bin/env bash
# `cmake --install` into a scratch prefix puts every file where the desktop
# looks for it, the scalable icon is the one the icon generator writes, and
# the installed tool runs.
#
#   check_install.sh BUILD_DIR VERSION APP_ID "ICON SIZES" DRAW_ICON
set -euo pipefail
build="$1"
version="$2"
id="$3"
read -r -a sizes <<< "$4"
draw_icon="$5"
prefix="$(mktemp -d)"
drawn="$(mktemp -d)"
trap 'rm -rf "$prefix" "$drawn"' EXIT

cmake --install "$build" --prefix "$prefix" > /dev/null
icons=()
for size in "${sizes[@]}"; do
    icons+=("share/icons/hicolor/${size}x${size}/apps/$id.png")
done
for file in bin/cylinder-lab bin/cylinder-lab-readings \
    share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
    share/icons/hicolor/scalable/apps/$id.svg \
    share/doc/cylinder-lab/copyright share/doc/cylinder-lab/changelog.gz \
    share/man/man1/cylinder-lab-readings.1.gz \
    share/man/ru/man1/cylinder-lab-readings.1.gz \
    share/locale/ru/LC_MESSAGES/cylinder-lab-readings.mo \
    share/bash-completion/completions/cylinder-lab-readings \
    "${icons[@]}"; do
    [[ -f "$prefix/$file" ]] || { echo "missing: $file"; exit 1; }
done
# The SVG is written from the icon's shape list as text, the same on any
# machine (the PNGs are painted, and may differ by a level here and there).
"$draw_icon" "$drawn" "$id"
cmp "$drawn/hicolor/scalable/apps/$id.svg" "$prefix/share/icons/hicolor/scalable/apps/$id.svg" ||
    { echo "the installed scalable icon is not the one draw-icon writes"; exit 1; }
shown="$("$prefix/bin/cylinder-lab-readings" --version)"
[[ "$shown" == "cylinder-lab-readings $version" ]] || { echo "version: $shown"; exit 1; }
zcat "$prefix/share/doc/cylinder-lab/changelog.gz" | head -n1 | grep -qF "cylinder-lab ($version)" ||
    { echo "changelog does not start with this version"; exit 1; }
# The manual page is the tool's help, and the completion completes.
man_page="$(zcat "$prefix/share/man/man1/cylinder-lab-readings.1.gz")"
for option in format=xlsx output=FILE input-encoding=NAME check=FILE; do
    grep -qF -- "--$option" <<< "$man_page" || { echo "the manual page lacks --$option"; exit 1; }
done
# The Russian page is the help in Russian, and the installed tool finds its
# catalog under a Russian locale, built here as the machine may have none.
russian_page="$(zcat "$prefix/share/man/ru/man1/cylinder-lab-readings.1.gz")"
for text in '.SH ПАРАМЕТРЫ' '--check=ФАЙЛ' '.SH ПРИМЕРЫ'; do
    grep -qF -- "$text" <<< "$russian_page" || { echo "the Russian manual page lacks $text"; exit 1; }
done
localedef -i ru_RU -f UTF-8 "$drawn/ru_RU.UTF-8"
russian_help="$(LOCPATH="$drawn" LC_ALL=ru_RU.UTF-8 "$prefix/bin/cylinder-lab-readings" --help)"
grep -qF -- '--check=ФАЙЛ' <<< "$russian_help" || { echo "the installed tool's help is not in Russian"; exit 1; }
completions="$(bash -c '
    source /usr/share/bash-completion/bash_completion
    source "$1"
    compopt() { :; } # works only inside a completion that bash itself started
    complete_words() {
        COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); COMP_LINE="$*"; COMP_POINT=${#COMP_LINE}
        COMPREPLY=(); _cylinder_lab_readings cylinder-lab-readings; echo "[${COMPREPLY[*]}]"
    }
    complete -p cylinder-lab-readings > /dev/null
    complete_words cylinder-lab-readings --form
    complete_words cylinder-lab-readings --format x
    complete_words cylinder-lab-readings --input-encoding windows-12
    complete_words cylinder-lab-readings -- --f
' _ "$prefix/share/bash-completion/completions/cylinder-lab-readings")"
[[ "$completions" == $'[--format=]\n[xlsx]\n[windows-1251]\n[]' ]] ||
    { echo "bash completion gave: $completions"; exit 1; }
echo "installed files complete"
