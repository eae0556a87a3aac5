#!/usr/bin/env bash
# Typesets a calculation sheet (GBK LaTeX, as the program writes it) with
# XeLaTeX, the road README "Typesetting a calculation sheet" describes.
#
#   bash scripts/typeset-sheet.sh SHEET.tex [OUTDIR] [--png] [--strict]
#
# gives OUTDIR/SHEET.pdf (OUTDIR: the sheet's own folder by default) and,
# with --png, its pages as OUTDIR/SHEET-1.png ... (drawn by pdftoppm).
# The sheet itself is left as it is. Exit status: 0 typeset, 1 the sheet does
# not typeset (its first errors on stderr), 77 this machine cannot do it
# (XeLaTeX, ctex or the Noto CJK fonts missing, or pdftoppm for --png; the
# reason on stderr, and nothing written).
# A character the fonts lack, and a picture line, circle or oval that
# LaTeX's picture fonts cannot draw, are left off the page with only a line
# in the log; a line wider than the text by more than 5 points (wide_pt) runs
# off the page's edge with only a line in the log too. All are said on
# stderr, and with --strict (as the tests call it) they make the status 1,
# the PDF written all the same.
set -euo pipefail
# How far a line may stand past the text before it is said to run off the
# page: a point or two is an italic's overhang or a hyphenless word, not a
# number printed past the edge.
wide_pt=5
png=0
strict=0
args=()
for a in "$@"; do
  case "$a" in
    --png) png=1 ;;
    --strict) strict=1 ;;
    *) args+=("$a") ;;
  esac
done
if [ ${#args[@]} -lt 1 ] || [ ${#args[@]} -gt 2 ]; then
  echo "usage: typeset-sheet.sh SHEET.tex [OUTDIR] [--png] [--strict]" >&2
  exit 2
fi
sheet=${args[0]}
out=${args[1]:-$(dirname "$sheet")}
[ -f "$sheet" ] || { echo "typeset-sheet: no such sheet: $sheet" >&2; exit 1; }
# Asked for pictures that cannot be drawn: say so before a minute of typesetting.
if [ "$png" = 1 ] && ! command -v pdftoppm >/dev/null 2>&1; then
  echo "typeset-sheet: --png needs pdftoppm, which is not installed (Debian package poppler-utils)" >&2
  exit 77
fi

cannot() { echo "typeset-sheet: cannot typeset here: $*" >&2; exit 77; }
command -v xelatex >/dev/null 2>&1 || cannot "XeLaTeX is not installed (see README: texlive-xetex ...)"
kpsewhich ctex.sty >/dev/null 2>&1 || cannot "ctex is not installed (texlive-lang-chinese)"
fonts=$(fc-list : family 2>/dev/null || true)
grep -q "Noto Serif CJK" <<<"$fonts" || cannot "the Noto CJK fonts are not installed (fonts-noto-cjk)"

mkdir -p "$out"
base=$(basename "${sheet%.*}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# ctex under XeLaTeX reads UTF-8; "{}" ends a command that a Chinese character
# follows (XeTeX would read "\indent日期" as one unknown command).
iconv -f GBK -t UTF-8 "$sheet" | LC_ALL=C sed -E 's/(\\[A-Za-z]+)([\x80-\xff])/\1{}\2/g' > "$work/$base-utf8.tex"
# fontset=ubuntu: the Noto CJK fonts, which have the circled item numbers;
# the character class sets those numbers as Chinese characters.
# shellcheck disable=SC2016
if ! (cd "$work" && xelatex -interaction=nonstopmode -halt-on-error -jobname="$base" \
      '\PassOptionsToPackage{fontset=ubuntu}{ctex}\AtBeginDocument{\xeCJKsetcharclass{"2460}{"24FF}{1}}\input{'"$base"'-utf8.tex}' \
      >/dev/null 2>&1 </dev/null); then
  echo "typeset-sheet: $sheet does not typeset; the first errors:" >&2
  grep -n -A3 '^!' "$work/$base.log" 2>/dev/null | head -n 20 >&2 || true
  exit 1
fi
cp "$work/$base.pdf" "$out/"
if [ "$png" = 1 ]; then
  pdftoppm -r 70 -png "$out/$base.pdf" "$out/$base"
fi
# A character the fonts lack is dropped from the page without an error: say which.
lost=0
miss=$(grep -o 'Missing character: There is no [^ ]* ([^)]*) in font [^!]*' "$work/$base.log" | sort | uniq -c | head -n 10 || true)
if [ -n "$miss" ]; then
  printf 'typeset-sheet: characters missing from the page:\n%s\n' "$miss" >&2
  lost=1
fi
# So is a sloped \line shorter than the line font draws, or a \circle or
# \oval larger than its font has: the sheet's input lines that asked for one.
size=$(grep -o 'size unavailable on input line [0-9]*' "$work/$base.log" | head -n 10 || true)
if [ -n "$size" ]; then
  printf 'typeset-sheet: picture lines, circles or ovals LaTeX cannot draw (\\line, \\circle or \\oval size unavailable):\n%s\n' "$size" >&2
  lost=1
fi
# A line wider than the text is set all the same, past the right margin or
# off the paper: the sheet's input lines, by how much, and how each begins.
wide=$(LC_ALL=C awk -v most="$wide_pt" '
  /^Overfull \\hbox \([0-9.]+pt too wide\)/ {
    pt = $3; sub(/^\(/, "", pt); sub(/pt$/, "", pt)
    if (pt + 0 <= most + 0) next
    at = "?"
    if (match($0, /lines [0-9]+--/)) at = substr($0, RSTART + 6, RLENGTH - 8)
    else if (match($0, /line [0-9]+/)) at = substr($0, RSTART + 5, RLENGTH - 5)
    printf "%s %.1f\n", at, pt
  }' "$work/$base.log" | head -n 10)
if [ -n "$wide" ]; then
  echo "typeset-sheet: lines wider than the text by more than ${wide_pt}pt (overfull \\hbox), run off the page:" >&2
  while read -r at pt; do
    text=""
    # its first 100 bytes, a character cut there dropped
    if [ "$at" != "?" ]; then
      text=$(sed -n "${at}{s/\r\$//;p;q}" "$work/$base-utf8.tex" | head -c 100 | iconv -f UTF-8 -t UTF-8 -c || true)
    fi
    printf 'input line %s, %spt too wide: %s\n' "$at" "$pt" "$text" >&2
  done <<<"$wide"
  lost=1
fi
echo "$out/$base.pdf"
if [ "$strict" = 1 ] && [ "$lost" = 1 ]; then exit 1; fi
