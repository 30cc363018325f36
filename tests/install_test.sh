#!/bin/sh
# cmake --install puts the binary, its man page and its bash completion
# under the prefix given.
set -eu
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" > /dev/null
test -x "$prefix/bin/brasswick"
gzip -dc "$prefix/share/man/man1/brasswick.1.gz" | grep -q "^\.SH EXIT STATUS"
test -f "$prefix/share/bash-completion/completions/brasswick"
echo "installed under a settable prefix"
