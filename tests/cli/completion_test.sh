#!/bin/bash
# The bash completion, sourced in bash: the words offered after a few
# command lines.
set -u
. "$1"

failures=0
# Outside a completion bash refuses compopt; here it records what was asked.
compopt() { asked_options="$*"; }

# completes_words EXPECTED WORD...: the words as bash gives them, the last
# the one being completed, quotes and all; EXPECTED has "|" after each word
# offered, so that a word split at its blanks shows.
completes_words() {
  local expected=$1
  shift
  COMP_WORDS=("$@")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMP_LINE="$*"
  COMPREPLY=()
  asked_options=""
  _brasswick
  local got
  got=$(printf '%s|' "${COMPREPLY[@]}")
  if [[ $got != "$expected" ]]; then
    echo "$*: offered \"$got\", expected \"$expected\"" >&2
    failures=$((failures + 1))
  fi
}
# completes LINE EXPECTED: LINE is split as bash splits it for completion
# ("=" a word of its own), the last word the one being completed.
completes() {
  local line=$1 expected=$2
  COMP_LINE=$line
  read -r -a COMP_WORDS <<< "${line//=/ = }"
  [[ $line == *" " || $line == *= ]] && COMP_WORDS+=("")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMPREPLY=()
  _brasswick
  local got="${COMPREPLY[*]}"
  if [[ $got != "$expected" ]]; then
    echo "\"$line\": offered \"$got\", expected \"$expected\"" >&2
    failures=$((failures + 1))
  fi
}

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
touch "$folder/book.pdf"
completes "brasswick book --pdf $folder/bo" "$folder/book.pdf"
completes "brasswick " "page arc table book sight track fix"
completes "brasswick ta" "table"
completes "brasswick --v" "--version"
completes "brasswick arc " "haversine hav sine sin cosecant csc cosec tangent tan cotangent cot cotan secant sec cosine cos"
completes "brasswick arc co" "cosecant cosec cotangent cot cotan cosine cos"
completes "brasswick arc -p 7 s" "sine sin secant sec"
completes "brasswick arc sine 0.5 " ""
completes "brasswick arc sine 0.5 -n " "natural log tabular log10"
completes "brasswick arc sine 0.5 --notation=l" "log log10"
completes "brasswick arc sine --" "--notation --places --csv --help"
completes "brasswick page 47 -p 1" "10 11"
completes "brasswick page --p" "--places"
completes "brasswick table --s" "--step"
completes "brasswick table -- -47 " ""
completes "brasswick table sin 0 1 -s " ""
completes "brasswick -p 7 b" "book"
completes "brasswick book " ""
completes "brasswick book 30 --h" "--haversine --help"
completes "brasswick book -f sin,co" "sin,cosecant sin,cosec sin,cotangent sin,cot sin,cotan sin,cosine sin,cos"
completes "brasswick book --functions=ta" "tangent tan"
completes "brasswick book -p 7 -s " "1 0.5 0.1"
completes "brasswick book --paper " "a4 letter"
completes "brasswick sight 50N 20S --l" "--lha --lon --limb"
# An option's value given with "=" or shortened, and the end of options.
completes "brasswick --places=7 " "page arc table book sight track fix"
completes "brasswick --places=7 ta" "table"
completes "brasswick --pl 7 " "page arc table book sight track fix"
completes "brasswick arc --notation=log10 s" "sine sin secant sec"
completes "brasswick page -p=7 --p" "--places"
completes "brasswick -- " "page arc table book sight track fix"
completes "brasswick page -- -" ""
completes "brasswick arc sine -- --" ""
completes "brasswick --batch " ""
completes "brasswick --batch --" ""
# File names with blanks stay whole, quoted or not, and folders are file
# names for bash to finish with "/".
mkdir "$folder/my dir"
touch "$folder/my book.pdf"
completes_words "$folder/my book.pdf|$folder/my dir|" brasswick book --pdf "$folder/my"
completes_words "$folder/my book.pdf|" brasswick book --pdf "$folder/my\\ b"
completes_words "$folder/my book.pdf|" brasswick book --pdf "'$folder/my b"
completes_words "$folder/my book.pdf|" brasswick book --pdf = "\"$folder/my b"
[[ $asked_options == "-o filenames" ]] || {
  echo "--pdf: compopt asked \"$asked_options\", not \"-o filenames\"" >&2
  failures=$((failures + 1))
}
completes "brasswick sight --lha 10 --" "--lha --gha --lon --ho --hs --ic --eye --limb --sd --hp --temp --pressure --places --csv --help"
completes "brasswick fix $folder/bo" "$folder/book.pdf"
completes "brasswick fix --" "--places --csv --pdf --paper --help"
completes "brasswick fix lines --paper " "a4 letter"
completes "brasswick sight 50N 20S --hs 30 --limb " "lower upper centre"
completes "brasswick sight 50N --eye 3 " ""
completes "brasswick sight 50N --ho " ""
completes "brasswick track -- -50 " ""
completes "brasswick track --" "--waypoints --places --csv --help"
completes "brasswick track --waypoints 5 " ""

complete -p brasswick > /dev/null || { echo "no completion for brasswick" >&2; exit 1; }
exit $((failures > 0))
