#!/usr/bin/env bash
# How clearly the voice-overs come across. Debian's offline recogniser listens to each line of
# Assets/sound/voices.xml, and the words it hears are compared with the line's own. It only measures:
# nothing of it is baked into the game or called by it.
#
#   Tools/scripts/voice-clarity.sh           the baked lines in build/assets/Sounds
#   Tools/scripts/voice-clarity.sh FOLDER    the baked lines in another folder of sounds
#   Tools/scripts/voice-clarity.sh --raw     the lines as the voice speaks them, before the effects
#
# Prints each line's word errors (words substituted, dropped or added, against the words of the line)
# and the total.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")/../..
recipes=$root/Assets/sound/voices.xml

raw=false
if [[ ${1-} == --raw ]]; then
    raw=true
    shift
fi
sounds=${1:-$root/build/assets/Sounds}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The voice's settings on <sounds>, split into words as the baker splits them.
read -ra voice <<<"$(sed -n 's/.*<sounds[^>]* voice="\([^"]*\)".*/\1/p' "$recipes")"

# Lower case, without punctuation; the recogniser's dictionary spells "let's" and "can't" so too.
words() {
    tr '[:upper:]' '[:lower:]' | tr -c "a-z'\n" ' ' | tr -s ' ' | sed 's/^ //; s/ $//'
}

lines=0
while IFS=$'\t' read -r name text; do
    lines=$((lines + 1))
    if $raw; then
        printf '%s\n' "$text" >"$work/text"
        text2wave "${voice[@]}" "$work/text" -o "$work/spoken.wav"
        input=$work/spoken.wav
    else
        input=$sounds/$name.wav
    fi
    sox "$input" -r 16000 -c 1 -b 16 "$work/16k.wav"
    heard=$(pocketsphinx_continuous -infile "$work/16k.wav" -logfn /dev/null | tr '\n' ' ' | words)
    printf '%s\t%s\t%s\n' "$name" "$(words <<<"$text")" "$heard"
done < <(sed -n 's|.*<sound export="Sounds/\([^"]*\)\.wav"><say>\([^<]*\)</say>.*|\1\t\2|p' "$recipes" |
    sed "s/&apos;/'/g; s/&quot;/\"/g; s/&amp;/\\&/g") >"$work/heard"

((lines > 0)) || { echo "no spoken lines found in $recipes" >&2; exit 1; }

# Word errors are the edit distance between the line's words and the words heard.
awk -F '\t' '
{
    n = split($2, said, " "); m = split($3, heard, " ")
    for (j = 0; j <= m; ++j) row[j] = j
    for (i = 1; i <= n; ++i) {
        diagonal = row[0]; row[0] = i
        for (j = 1; j <= m; ++j) {
            above = row[j]
            best = diagonal + (said[i] != heard[j])
            if (above + 1 < best) best = above + 1
            if (row[j - 1] + 1 < best) best = row[j - 1] + 1
            row[j] = best; diagonal = above
        }
    }
    printf "%-18s %2d of %2d   heard: %s\n", $1, row[m], n, $3
    errors += row[m]; total += n
}
END { printf "%d of %d words wrong: %.1f %%\n", errors, total, 100 * errors / total }
' "$work/heard"
