#!/bin/bash
# Checks that core's rooms and the units in them include only what stands
# below them, and that core includes nothing of Qt, of the I/O library or of
# the floors above it. Lists each wrong include and exits non-zero when there
# is any. Run by the test core_rooms.
#   scripts/check-rooms.sh [source folder]     (default: this checkout)
set -uo pipefail

root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root/core" || exit 2

# The rooms of core, lowest first, and in each its units lowest first. A unit
# is a header and its sources, named by the header (science/lightnesspath.cpp
# belongs to science/oklab). A unit may include units before it in its own
# room and any unit of a room it stands on: css and science each stand on
# base alone, top on all three.
base_units="text words errors color schemetypes scheme channeltext"
css_units="tokenizer htmlscan common calc colorspace colorsyntax values media selectors stylesheet
    cascade"
science_units="oklab contrast simulate solver rowtext ink sliderspace track colornames"
top_units="declarations paste pastecolor notation"
declare -A stands_on=([base]="" [css]="base" [science]="base" [top]="base css science")
# Sources that belong to another file's unit.
declare -A unit_of_file=([namedcolors]=scheme [oklabmath]=oklab [lightnesspath]=oklab)

declare -A room_of place_of
place=0
for room in base css science top; do
    units_var=${room}_units
    for unit in ${!units_var}; do
        key=$unit
        [ "$room" = css ] || [ "$room" = science ] && key=$room/$unit
        room_of[$key]=$room
        place_of[$key]=$((place++))
    done
done

# The unit key of a path below core/ ("css/values.cpp" -> "css/values"), or
# nothing for a file no room holds.
unit_key() {
    local path=$1 dir= name
    name=$(basename "$path")
    name=${name%.*}
    [ -n "${unit_of_file[$name]:-}" ] && name=${unit_of_file[$name]}
    case $path in
    css/*) dir=css/ ;;
    science/*) dir=science/ ;;
    */*) echo ""; return ;;
    esac
    local key=$dir$name
    [ -n "${room_of[$key]:-}" ] && echo "$key"
}

wrong=0
report() {
    echo "$1"
    wrong=$((wrong + 1))
}

files=$(find . -type f \( -name '*.h' -o -name '*.cpp' \) | sed 's|^\./||' | sort)
for file in $files; do
    key=$(unit_key "$file")
    if [ -z "$key" ]; then
        report "core/$file: in no room of core (add it to scripts/check-rooms.sh)"
        continue
    fi
    room=${room_of[$key]}
    while IFS= read -r line; do
        number=${line%%:*}
        include=${line#*:}
        where="core/$file:$number"
        if [[ $include =~ ^\<(Q|q[a-z]|iostream|fstream|cstdio|stdio\.h|filesystem) ]]; then
            report "$where: $include: core has no Qt and no I/O"
            continue
        fi
        [[ $include =~ ^\"(.*)\"$ ]] || continue
        target=${BASH_REMATCH[1]}
        if [[ $target != core/* ]]; then
            report "$where: $include: core includes only core"
            continue
        fi
        target_key=$(unit_key "${target#core/}")
        if [ -z "$target_key" ]; then
            report "$where: $include: no such unit of core"
            continue
        fi
        [ "$target_key" = "$key" ] && continue
        target_room=${room_of[$target_key]}
        if [ "$target_room" = "$room" ]; then
            if [ "${place_of[$target_key]}" -gt "${place_of[$key]}" ]; then
                report "$where: $include: $target_key stands above $key in the room $room"
            fi
        elif [[ " ${stands_on[$room]} " != *" $target_room "* ]]; then
            report "$where: $include: the room $room does not stand on $target_room"
        fi
    done < <(grep -n -E '^[[:space:]]*#[[:space:]]*include' "$file" |
        sed -E 's/^([0-9]+):[[:space:]]*#[[:space:]]*include[[:space:]]*([<"][^>"]*[>"]).*/\1:\2/')
done

if [ "$wrong" -gt 0 ]; then
    echo "$wrong include(s) run against core's rooms" >&2
    exit 1
fi
echo "rooms: every include in core runs down"
