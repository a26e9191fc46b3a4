#!/usr/bin/env bash
# Usage: update-translations.sh [file.ts ...] (all of translations/ by default)
# Brings the translations up to date with the texts of the code and the form:
# new texts come in unfinished, texts gone from the code are dropped. The
# panel's own form holds no text, only pictures, and stays out.
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=${LUPDATE:-/usr/lib/qt5/bin/lupdate}
files=("$@")
[[ ${#files[@]} -eq 0 ]] && files=(translations/*.ts)
"$lupdate" -silent -no-obsolete -locations none core ui pages shell/*.cpp shell/*.h shell/forms \
    resources/Instructions.qml -ts "${files[@]}"
