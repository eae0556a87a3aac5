#!/usr/bin/env bash
# Typesets many calculation sheets strictly, as typeset-sheet.sh --strict
# does one, with several sheets to a XeLaTeX run (most of a run is XeLaTeX
# starting and loading ctex and its fonts).
#
#   bash scripts/typeset-sheets.sh [--shard K/N] [--known FILE] DIR
#
# DIR holds a folder per sheet, NAME/NAME.tex (GBK, as the program writes
# it; the tests keep their sheets so, in build/sheets). With --shard K/N only
# every Nth sheet from the Kth on, by name, is typeset, so that N runs of the
# script share them. Each sheet is checked by itself, on what XeLaTeX's log
# says while it typesets that sheet: a sheet fails when it does not typeset,
# loses a character the fonts lack or a picture line, circle or oval LaTeX
# cannot draw, or sets a line more than 5 pt wider than the text (the checks
# of sheet-checks.sh, each naming the sheet's own input line: for a missing
# character the lines that hold it). NAME/typeset.log
# says what was found, or on which pages of which PDF (in DIR/_pdf) the sheet
# was set.
#
# A sheet expected to fail (a test of these checks) has beside it a file
# NAME/expected-failure holding words the failure must say: it passes when
# it fails so, and fails otherwise. FILE lists sheets known to fail, one name
# a line at its start (# begins a comment): each is reported and passes while
# it fails, and fails once it typesets, to be taken off the list.
#
# Sheets whose preambles (everything up to "\begin{document}") are the same
# share a run: each sheet's body is input in a group of its own, its lines
# numbered as in the sheet, and a page break ends it. A run that stops at a
# sheet's error leaves that sheet to typeset-sheet.sh alone, which says what
# stopped it, and the sheets after it to another run; a sheet whose
# "\begin{document}" or "\end{document}" is not a line of its own is
# typeset alone too.
#
# Exit status: 0 every sheet as expected, 1 not (each failure on stdout,
# then a count), 2 usage, 77 this machine cannot typeset (the reason on
# stderr).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=scripts/sheet-checks.sh
. "$here/sheet-checks.sh"

usage() { echo "usage: typeset-sheets.sh [--shard K/N] [--known FILE] DIR" >&2; exit 2; }
shard_k=1 shard_n=1 known="" dir=""
while [ $# -gt 0 ]; do
  case "$1" in
    --shard)
      [[ "${2:-}" =~ ^([0-9]+)/([0-9]+)$ ]] || usage
      shard_k=${BASH_REMATCH[1]} shard_n=${BASH_REMATCH[2]}
      [ "$shard_n" -ge 1 ] && [ "$shard_k" -ge 1 ] && [ "$shard_k" -le "$shard_n" ] || usage
      shift 2 ;;
    --known) [ -n "${2:-}" ] || usage; known=$2; shift 2 ;;
    -*) usage ;;
    *) [ -z "$dir" ] || usage; dir=$1; shift ;;
  esac
done
[ -n "$dir" ] || usage
if [ ! -d "$dir" ]; then
  echo "typeset-sheets: no sheet kept: $dir is not there"
  exit 0
fi
dir=$(cd "$dir" && pwd)
[ -z "$known" ] || [ -f "$known" ] || { echo "typeset-sheets: no such list: $known"; exit 1; }
sheet_need_xelatex typeset-sheets

# Sheets known to fail, by name.
declare -A isKnown=()
if [ -n "$known" ]; then
  while read -r n _; do
    case "$n" in ''|'#'*) continue ;; esac
    isKnown[$n]=1
  done < "$known"
fi

# This shard's sheets, by name.
mapfile -t all < <(cd "$dir" && for d in */; do n=${d%/}; [ -f "$n/$n.tex" ] && echo "$n"; done | LC_ALL=C sort)
names=()
for i in "${!all[@]}"; do
  [ $((i % shard_n)) -eq $((shard_k - 1)) ] && names+=("${all[$i]}")
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$dir/_pdf"
pdfstem="shard-$shard_k-of-$shard_n"
rm -f "$dir/_pdf/$pdfstem"-*.pdf

# Each sheet in UTF-8 (s<i>.tex), its body (b<i>.tex: the preamble's lines
# blank, "\end{document}" a \par, nothing after it) and its preamble
# (p<i>.tex); the sheets with one preamble in one group. All of them go
# through one iconv and one sed, a line naming each sheet before it: a
# process to a sheet costs more than XeLaTeX's work on the sheet.
for i in "${!names[@]}"; do
  n=${names[$i]}
  printf '%s\t%s\n' "$i" "$dir/$n/$n.tex"
done > "$work/files"
# shellcheck disable=SC2016
split_awk='
  function start(i) {
    finish()
    cur = i; first = FNR; p = 0; e = 0; pretext = ""
    full = w "/s" i ".tex"; body = w "/b" i ".tex"; pre = w "/p" i ".tex"
    printf "" > full; printf "" > body; printf "" > pre
  }
  function finish() {
    if (cur == "") return
    close(full); close(body); close(pre)
    if (p && e) {
      if (!(pretext in group)) group[pretext] = ++groups
      print cur, group[pretext]
    } else print cur, 0
  }
  /^%WOJ-SHEET-FILE [0-9]+$/ { start($2); next }
  { line = $0; sub(/\r$/, "", line); print > full }
  !p && line == "\\begin{document}" { p = FNR - first; print "" > body; next }
  !p { print "" > body; print > pre; pretext = pretext $0 "\n"; next }
  !e && line == "\\end{document}" { e = FNR - first; print "\\par" > body; next }
  !e { print > body }
  END { finish() }'
declare -A group=()
alone=()
if ! LC_ALL=C awk -F '\t' '{ print "%WOJ-SHEET-FILE " $1; while ((getline l < $2) > 0) print l; close($2) }' \
       "$work/files" | iconv -f GBK -t UTF-8 > "$work/all-utf8.tex" 2>/dev/null; then
  # A sheet that is not GBK stops iconv: each sheet through it by itself,
  # and one it stops typeset alone, which says so.
  : > "$work/all-utf8.tex"
  for i in "${!names[@]}"; do
    n=${names[$i]}
    if iconv -f GBK -t UTF-8 "$dir/$n/$n.tex" > "$work/one.tex" 2>/dev/null; then
      { echo "%WOJ-SHEET-FILE $i"; cat "$work/one.tex"; echo; } >> "$work/all-utf8.tex"
    else
      alone+=("$i")
    fi
  done
fi
LC_ALL=C sed -E "$sheet_sed" "$work/all-utf8.tex" | LC_ALL=C awk -v w="$work" "$split_awk" > "$work/groups"
while read -r i g; do
  if [ "$g" = 0 ]; then alone+=("$i"); else group[$g]+="$i "; fi
done < "$work/groups"

# What each sheet came to: what it lost (or where it was set), and whether
# it failed.
declare -A said=() failed=()
batches=0 alone_runs=0

# typeset_alone I: the sheet by typeset-sheet.sh (its PDF beside it), which
# says what stops it.
typeset_alone() {
  local i=$1 n=${names[$1]} out status=0
  alone_runs=$((alone_runs + 1))
  out=$(bash "$here/typeset-sheet.sh" "$dir/$n/$n.tex" "$dir/$n" --strict 2>&1 >/dev/null) || status=$?
  if [ "$status" = 0 ]; then
    said[$i]="typeset alone: $n/$n.pdf"
  else
    said[$i]=$out failed[$i]=1
  fi
}

# typeset_batch I...: the sheets in one run, each in a group of its own and
# ended by a page break, between lines in the log that mark it; the sheet a
# run stops at alone, and those after it in another run.
typeset_batch() {
  local ids=("$@") job m i kind from to lost text pdf="" rest=()
  [ ${#ids[@]} -gt 0 ] || return 0
  batches=$((batches + 1))
  job="m$batches"
  m="$work/$job.tex"
  {
    cat "$work/p${ids[0]}.tex"
    echo '\begin{document}'
    for i in "${ids[@]}"; do
      printf '%s\n' "\\typeout{WOJ-SHEET-BEGIN $i \\the\\ReadonlyShipoutCounter}\\begingroup\\input{b$i}\\endgroup\\clearpage\\typeout{WOJ-SHEET-END $i \\the\\ReadonlyShipoutCounter}"
    done
    echo '\end{document}'
  } > "$m"
  (cd "$work" && xelatex -interaction=nonstopmode -halt-on-error -jobname="$job" \
     "$sheet_tex_wrapper"'\input{'"$job"'.tex}' >/dev/null 2>&1 </dev/null) || true
  if [ -f "$work/$job.pdf" ]; then
    pdf="$pdfstem-$batches.pdf"
    cp "$work/$job.pdf" "$dir/_pdf/$pdf"
  fi
  declare -A ended=() begun=()
  [ -f "$work/$job.log" ] || : > "$work/$job.log"
  while read -r kind i from to lost; do
    if [ "$kind" = begun ]; then begun[$i]=1; continue; fi
    ended[$i]=1
    if [ "$lost" = 0 ]; then
      if [ "$to" -ge "$from" ]; then said[$i]="typeset: pages $from-$to of _pdf/$pdf"
      else said[$i]="typeset: no page of its own"; fi
    else
      IFS= read -r -d '' text < "$work/said$i" || true
      said[$i]=${text%$'\n'} failed[$i]=1
    fi
  done < <(LC_ALL=C awk -v batch=1 -v most="$wide_pt" -v src="$work/s" -v said="$work/said" \
             "$sheet_lost_awk" "$work/$job.log")
  for i in "${ids[@]}"; do
    [ -n "${ended[$i]:-}" ] && continue
    if [ -n "${begun[$i]:-}" ]; then typeset_alone "$i"; else rest+=("$i"); fi
  done
  # A run that reached no sheet (its preamble stopped it): each alone, so
  # that none is lost.
  if [ ${#rest[@]} -eq ${#ids[@]} ]; then
    for i in "${rest[@]}"; do typeset_alone "$i"; done
    return 0
  fi
  typeset_batch "${rest[@]}"
}

# At most this many sheets to a run: a run stopped by an error redoes no
# more than that.
most=100
for g in "${!group[@]}"; do
  read -r -a ids <<<"${group[$g]}"
  for ((j = 0; j < ${#ids[@]}; j += most)); do
    typeset_batch "${ids[@]:j:most}"
  done
done
for i in "${alone[@]}"; do typeset_alone "$i"; done

# The verdicts: each sheet's findings in its folder, each failure on stdout.
bad=0 knownBad=0
for i in "${!names[@]}"; do
  n=${names[$i]}
  text=${said[$i]:-"typeset-sheets: not typeset"}
  printf '%s\n' "$text" > "$dir/$n/typeset.log"
  verdict=""
  if [ -f "$dir/$n/expected-failure" ]; then
    want=""
    IFS= read -r -d '' want < "$dir/$n/expected-failure" || true
    if [ -z "${failed[$i]:-}" ]; then
      verdict="was to fail saying \"$want\", but typesets"
    elif [[ "$text" != *"$want"* ]]; then
      verdict="was to fail saying \"$want\", but fails otherwise"
    fi
  elif [ -n "${isKnown[$n]:-}" ]; then
    if [ -z "${failed[$i]:-}" ]; then
      verdict="typesets now, though $known lists it as known to fail: take it off the list"
    else
      knownBad=$((knownBad + 1))
      printf 'known to fail (%s): %s/%s.tex\n%s\n\n' "$known" "$dir/$n" "$n" "$text"
    fi
  elif [ -n "${failed[$i]:-}" ]; then
    verdict="does not typeset cleanly"
  fi
  if [ -n "$verdict" ]; then
    bad=$((bad + 1))
    printf 'FAILED: the sheet %s/%s.tex %s:\n%s\n\n' "$dir/$n" "$n" "$verdict" "$text"
  fi
done
echo "typeset-sheets: ${#names[@]} sheets (shard $shard_k of $shard_n; $batches XeLaTeX runs of several, $alone_runs alone):" \
     "$bad failed, $knownBad known to fail"
[ "$bad" = 0 ]
