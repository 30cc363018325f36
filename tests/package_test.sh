#!/bin/sh
# cpack -G DEB builds the calculator's package (the stripped binary, the
# compressed man page, the completion, the copyright) and, where cairo was
# found, the PDF writer's, which alone declares cairo; the binary, extracted
# into an empty root, runs from there.
set -eu
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "$1" >&2
  failures=$((failures + 1))
}

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/package" > /dev/null
deb=$(ls "$work"/package/brasswick_*.deb)
dpkg-deb -x "$deb" "$work/root"
for file in usr/bin/brasswick usr/share/man/man1/brasswick.1.gz \
  usr/share/bash-completion/completions/brasswick usr/share/doc/brasswick/copyright; do
  test -f "$work/root/$file" || fail "$(basename "$deb") has no /$file"
done
gzip -t "$work/root/usr/share/man/man1/brasswick.1.gz" || fail "the man page is not gzip"
"$work/root/usr/bin/brasswick" --version | grep -qx "brasswick $(dpkg-deb -f "$deb" Version)" ||
  fail "the packaged binary is not of the package's version"
if readelf -S "$work/root/usr/bin/brasswick" | grep -q '\.symtab'; then
  fail "the packaged binary is not stripped"
fi
# cairo belongs to the PDF writer; the calculator, linked statically (not
# in a sanitizer's build), depends on nothing at all.
case $(dpkg-deb -f "$deb" Depends) in
  *cairo* | *fontconfig*) fail "brasswick declares $(dpkg-deb -f "$deb" Depends)" ;;
esac
if ! readelf -d "$work/root/usr/bin/brasswick" | grep -q NEEDED &&
  dpkg-deb -I "$deb" | grep -q '^ Depends:'; then
  fail "brasswick, linked statically, declares $(dpkg-deb -f "$deb" Depends)"
fi

if [ -x "$build/brasswick-pdf" ]; then
  pdf=$(ls "$work"/package/brasswick-pdf_*.deb)
  dpkg-deb -I "$deb" | grep -qx ' Recommends: brasswick-pdf' || fail "brasswick does not recommend brasswick-pdf"
  depends=$(dpkg-deb -I "$pdf" | sed -n 's/^ Depends: //p')
  for library in libc6 libcairo2 libfontconfig1 "brasswick (= $(dpkg-deb -f "$deb" Version))"; do
    case ", $depends," in
      *", $library"[\ ,]*) ;;
      *) fail "brasswick-pdf does not declare $library: $depends" ;;
    esac
  done
  dpkg-deb -x "$pdf" "$work/pdf"
  for file in usr/libexec/brasswick/brasswick-pdf usr/share/doc/brasswick-pdf/copyright; do
    test -f "$work/pdf/$file" || fail "$(basename "$pdf") has no /$file"
  done
fi
[ "$failures" -eq 0 ] || exit 1
echo "the packages hold their files and declare what they need"
