# Sourced by typeset-sheet.sh and typeset-sheets.sh: whether this machine
# can typeset a sheet, how a GBK sheet is made ready for XeLaTeX, and what
# XeLaTeX's log says each sheet lost.

# How far a line may stand past the text before it is said to run off the
# page: a point or two is an italic's overhang or a hyphenless word, not a
# number printed past the edge.
wide_pt=5

# XeLaTeX's command line before the \input of a sheet (or of a file of
# several) in UTF-8: fontset=ubuntu, the Noto CJK fonts, which have the
# circled item numbers; the character class sets those numbers as Chinese
# characters.
# shellcheck disable=SC2016
sheet_tex_wrapper='\PassOptionsToPackage{fontset=ubuntu}{ctex}\AtBeginDocument{\xeCJKsetcharclass{"2460}{"24FF}{1}}'

# The log's lines unwrapped, so that what is looked for below is found whole
# however long a font's name or a line's text.
export max_print_line=100000

# Says why this machine cannot typeset, as PROGRAM, and exits 77; nothing
# when it can.
sheet_need_xelatex() {
  cannot() { echo "$1: cannot typeset here: $2" >&2; exit 77; }
  command -v xelatex >/dev/null 2>&1 || cannot "$1" "XeLaTeX is not installed (see README: texlive-xetex ...)"
  kpsewhich ctex.sty >/dev/null 2>&1 || cannot "$1" "ctex is not installed (texlive-lang-chinese)"
  local fonts
  fonts=$(fc-list : family 2>/dev/null || true)
  grep -q "Noto Serif CJK" <<<"$fonts" || cannot "$1" "the Noto CJK fonts are not installed (fonts-noto-cjk)"
}

# What the sheet's text goes through after GBK becomes UTF-8 (ctex under
# XeLaTeX reads UTF-8): "{}" ends a command that a Chinese character follows
# (XeTeX would read "\indent日期" as one unknown command).
sheet_sed='s/(\\[A-Za-z]+)([\x80-\xff])/\1{}\2/g'

# sheet_to_utf8 SHEET OUT: the GBK sheet as XeLaTeX reads it.
sheet_to_utf8() {
  iconv -f GBK -t UTF-8 "$1" | LC_ALL=C sed -E "$sheet_sed" > "$2"
}

# What the page lost, read from XeLaTeX's log (awk, in the C locale):
#  - a character the fonts lack is dropped from the page without an error:
#    the sheet's input lines that hold it (the first three), each with how
#    it begins, as for a line too wide;
#  - so is a sloped \line shorter than the line font draws, or a \circle or
#    \oval larger than its font has: the sheet's input lines that asked;
#  - a line wider than the text by more than wide_pt is set all the same,
#    past the right margin or off the paper: the sheet's input lines, by how
#    much, and how each begins (its first 100 bytes, a character cut there
#    dropped), from the sheet's UTF-8 text, whose lines are the sheet's.
# With batch=0 the whole log is one sheet's, whose text is the file `src`:
# what it lost goes to stdout, and the status is 1 when it lost anything.
# With batch=1 the log is a run of several sheets, each between the lines
# "WOJ-SHEET-BEGIN I PAGES" and "WOJ-SHEET-END I PAGES" (PAGES: the pages
# shipped out so far), whose text is src I ".tex": what sheet I lost goes to
# the file said I, and stdout has "begun I" as it begins and
# "ended I FROM TO LOST" (its pages, LOST 1 when it lost anything) as it ends.
# shellcheck disable=SC2016
sheet_lost_awk='
function reset() { nmiss = 0; nsize = 0; nwide = 0; split("", seen); split("", count) }
function utf8cut(t,    n, k, c, need) {
  n = length(t); k = n
  while (k > 0 && code[substr(t, k, 1)] >= 128 && code[substr(t, k, 1)] < 192) k--
  if (k > 0 && code[substr(t, k, 1)] >= 192) {
    c = code[substr(t, k, 1)]
    need = c >= 240 ? 4 : c >= 224 ? 3 : 2
    if (n - k + 1 < need) t = substr(t, 1, k - 1)
  }
  return t
}
function hexValue(h,    v, i) {
  v = 0; h = toupper(h)
  for (i = 1; i <= length(h); i++) v = v * 16 + index("0123456789ABCDEF", substr(h, i, 1)) - 1
  return v
}
function utf8(cp) {
  if (cp < 128) return sprintf("%c", cp)
  if (cp < 2048) return sprintf("%c%c", 192 + int(cp / 64), 128 + cp % 64)
  if (cp < 65536) return sprintf("%c%c%c", 224 + int(cp / 4096), 128 + int(cp / 64) % 64, 128 + cp % 64)
  return sprintf("%c%c%c%c", 240 + int(cp / 262144), 128 + int(cp / 4096) % 64, 128 + int(cp / 64) % 64, 128 + cp % 64)
}
# The input lines of the sheet that hold the character ch, the first three.
function linesWith(file, ch,    l, n, out, found) {
  n = 0; found = 0; out = ""
  while ((getline l < file) > 0) {
    n++
    if (ch != "" && index(l, ch) > 0 && found < 3) {
      sub(/\r$/, "", l)
      out = out sprintf("        input line %d: %s\n", n, utf8cut(substr(l, 1, 100)))
      found++
    }
  }
  close(file)
  return found ? out : "        input line ?: not in the text of the sheet (a command sets it)\n"
}
function lineOf(file, at,    l, n, got) {
  n = 0; got = ""
  while ((getline l < file) > 0) if (++n == at) { got = l; break }
  close(file)
  sub(/\r$/, "", got)
  return utf8cut(substr(got, 1, 100))
}
function findings(file,    out, i, j, t) {
  out = ""
  if (nmiss > 0) {
    # by the message, as sort | uniq -c gives them
    for (i = 2; i <= nmiss; i++) for (j = i; j > 1 && miss[j - 1] > miss[j]; j--) {
      t = miss[j]; miss[j] = miss[j - 1]; miss[j - 1] = t
    }
    out = out "typeset-sheet: characters missing from the page:\n"
    for (i = 1; i <= nmiss && i <= 10; i++)
      out = out sprintf("%7d %s\n", count[miss[i]], miss[i]) linesWith(file, missChar[miss[i]])
  }
  if (nsize > 0) {
    out = out "typeset-sheet: picture lines, circles or ovals LaTeX cannot draw (\\line, \\circle or \\oval size unavailable):\n"
    for (i = 1; i <= nsize; i++) out = out size[i] "\n"
  }
  if (nwide > 0) {
    out = out "typeset-sheet: lines wider than the text by more than " most "pt (overfull \\hbox), run off the page:\n"
    for (i = 1; i <= nwide; i++)
      out = out sprintf("input line %s, %spt too wide: %s\n", wideAt[i], widePt[i],
                        wideAt[i] == "?" ? "" : lineOf(file, wideAt[i] + 0))
  }
  return out
}
BEGIN { for (i = 1; i < 256; i++) code[sprintf("%c", i)] = i; reset(); cur = batch ? "" : "one" }
batch && /^WOJ-SHEET-BEGIN [0-9]+ [0-9]+$/ { cur = $2; from = $3 + 1; reset(); print "begun", cur; next }
batch && /^WOJ-SHEET-END [0-9]+ [0-9]+$/ {
  if ($2 == cur) {
    out = findings(src cur ".tex")
    printf "%s", out > (said cur); close(said cur)
    print "ended", cur, from, $3, (out == "" ? 0 : 1)
  }
  cur = ""; next
}
cur == "" { next }
match($0, /Missing character: There is no [^ ]* \([^)]*\) in font [^!]*/) {
  m = substr($0, RSTART, RLENGTH)
  if (!(m in seen)) {
    seen[m] = 1; miss[++nmiss] = m
    missChar[m] = match(m, /\(U\+[0-9A-Fa-f]+\)/) ? utf8(hexValue(substr(m, RSTART + 3, RLENGTH - 4))) : ""
  }
  count[m]++
}
match($0, /size unavailable on input line [0-9]*/) {
  if (nsize < 10) size[++nsize] = substr($0, RSTART, RLENGTH)
}
/^Overfull \\hbox \([0-9.]+pt too wide\)/ {
  pt = $3; sub(/^\(/, "", pt); sub(/pt$/, "", pt)
  if (pt + 0 > most + 0 && nwide < 10) {
    at = "?"
    if (match($0, /lines [0-9]+--/)) at = substr($0, RSTART + 6, RLENGTH - 8)
    else if (match($0, /line [0-9]+/)) at = substr($0, RSTART + 5, RLENGTH - 5)
    wideAt[++nwide] = at; widePt[nwide] = sprintf("%.1f", pt)
  }
}
END {
  if (!batch) { out = findings(src); printf "%s", out; exit (out == "" ? 0 : 1) }
}'

# sheet_lost LOG SOURCE: what the page of the sheet whose UTF-8 text is
# SOURCE lost, by XeLaTeX's log LOG, on stdout; status 1 when it lost
# anything.
sheet_lost() {
  LC_ALL=C awk -v batch=0 -v most="$wide_pt" -v src="$2" "$sheet_lost_awk" "$1"
}
