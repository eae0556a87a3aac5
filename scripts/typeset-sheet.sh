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
# off the page's edge with only a line in the log too (the checks are in
# sheet-checks.sh, which typeset-sheets.sh shares). All are said on
# stderr, and with --strict they make the status 1, the PDF written all the
# same. The tests typeset their sheets with typeset-sheets.sh, several to a
# XeLaTeX run, and with this one a sheet that stops such a run.
set -euo pipefail
here=$(dirname "$0")
# shellcheck source=scripts/sheet-checks.sh
. "$here/sheet-checks.sh"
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
sheet_need_xelatex typeset-sheet

mkdir -p "$out"
base=$(basename "${sheet%.*}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if ! said=$(sheet_to_utf8 "$sheet" "$work/$base-utf8.tex" 2>&1); then
  echo "typeset-sheet: $sheet does not typeset: it is not GBK text ($said)" >&2
  exit 1
fi
if ! (cd "$work" && xelatex -interaction=nonstopmode -halt-on-error -jobname="$base" \
      "$sheet_tex_wrapper"'\input{'"$base"'-utf8.tex}' >/dev/null 2>&1 </dev/null); then
  echo "typeset-sheet: $sheet does not typeset; the first errors:" >&2
  grep -n -A3 '^!' "$work/$base.log" 2>/dev/null | head -n 20 >&2 || true
  exit 1
fi
cp "$work/$base.pdf" "$out/"
if [ "$png" = 1 ]; then
  pdftoppm -r 70 -png "$out/$base.pdf" "$out/$base"
fi
lost=0
sheet_lost "$work/$base.log" "$work/$base-utf8.tex" >&2 || lost=1
echo "$out/$base.pdf"
if [ "$strict" = 1 ] && [ "$lost" = 1 ]; then exit 1; fi
