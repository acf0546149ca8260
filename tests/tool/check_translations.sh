#!/bin/sh
# Every message of the tool has its Russian translation, and the catalog
# holds no message the code no longer has.
#
#   check_translations.sh SOURCE_DIR WORK_DIR
set -eu
source_dir="$1"
work_dir="$2"
mkdir -p "$work_dir"
xgettext --from-code=UTF-8 --language=C++ --keyword=Tr --keyword=TrNoop --keyword=TrPlural:1,2 --flag=TrPlural:1:c-format --flag=TrPlural:2:c-format --flag=Tr:1:c-format \
    --output="$work_dir/cylinder-lab-readings.pot" "$source_dir"/tool/*.cpp
catalog="$source_dir/tool/po/ru.po"
msgfmt --check --output-file=/dev/null "$catalog"
# Untranslated or fuzzy messages count as missing.
msgcmp "$catalog" "$work_dir/cylinder-lab-readings.pot"
msgcmp --use-untranslated "$work_dir/cylinder-lab-readings.pot" "$catalog"
