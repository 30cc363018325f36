#!/bin/sh
# cpack -G DEB builds a package of the stripped binary and the man page; its
# binary, extracted into an empty root, runs from there.
set -eu
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/package" > /dev/null
deb=$(ls "$work"/package/*.deb)
dpkg-deb -x "$deb" "$work/root"
test -f "$work/root/usr/share/man/man1/brasswick.1"
test -f "$work/root/usr/share/bash-completion/completions/brasswick"
"$work/root/usr/bin/brasswick" --version | grep -qx "brasswick $(dpkg-deb -f "$deb" Version)"
if readelf -S "$work/root/usr/bin/brasswick" | grep -q '\.symtab'; then
  echo "the packaged binary is not stripped" >&2
  exit 1
fi
echo "$(basename "$deb") holds the stripped binary and the man page"
