#!/bin/sh
# The man page as man shows it: each synopsis and each command on a line of
# its own, the sections a user looks for, the build's version, and every
# option that a command's --help lists.
set -eu
page=$1
binary=$2
version=$3
text=$(mktemp)
trap 'rm -f "$text"' EXIT
mandoc -T ascii -O width=80 "$page" | col -b -x | sed "s/ *$//" > "$text"
failures=0
fail() {
  echo "$1" >&2
  failures=$((failures + 1))
}
has_line() {
  grep -Fqx -- "$1" "$text" || fail "no line \"$1\" in the rendered page"
}

for command in page arc table book sight track --batch --help; do
  grep -q -- "^       brasswick $command" "$text" || fail "the synopsis of $command runs into another"
done
for tag in "page ANGLE..." "arc FUNCTION VALUE..." "table FUNCTION FROM TO" "book [FROM [TO]]" \
  "sight LAT DEC" "track LAT1 LON1 LAT2 LON2" "--batch"; do
  has_line "       $tag"
done
for section in SYNOPSIS DESCRIPTION COMMANDS OPTIONS EXAMPLES "EXIT STATUS" ENVIRONMENT FILES \
  "SEE ALSO"; do
  has_line "$section"
done
tail -n 1 "$text" | grep -q "^BRASSWICK $version  *[0-9]\{4\}-[0-9][0-9]-[0-9][0-9]  *BRASSWICK(1)$" ||
  fail "the footer does not carry version $version and a date: $(tail -n 1 "$text")"
for command in page arc table book sight track; do
  for option in $("$binary" "$command" --help | grep -o -- '--[a-z][a-z0-9]*' | sort -u); do
    grep -q -- "$option" "$text" || fail "$command's $option is not in the man page"
  done
done
[ "$failures" -eq 0 ] || exit 1
echo "the rendered man page has every synopsis, command, section and option"
