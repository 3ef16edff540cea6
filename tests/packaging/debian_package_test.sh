#!/usr/bin/env bash
# Builds the Debian package of the build and checks what apt will read from it: its name and version,
# the libraries it depends on (computed from the programs, and those opened at run time), and that it
# holds the installed tree.
# Usage: debian_package_test.sh CPACK BUILD_DIR PROJECT_VERSION
set -uo pipefail
cpack=$1 build=$2 version=$3

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$out" >"$out/cpack.log" 2>&1 || {
  cat "$out/cpack.log" >&2
  exit 1
}
package=$(find "$out" -maxdepth 1 -name '*.deb')
[[ -n $package ]] || {
  echo "FAIL: no package in $out" >&2
  exit 1
}

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
field() { dpkg-deb --field "$package" "$1"; }

[[ $(basename "$package") == "orvane-study_${version}_$(dpkg --print-architecture).deb" ]] ||
  fail "the package is named $(basename "$package")"
[[ $(field Package) == orvane-study ]] || fail "Package: $(field Package)"
[[ $(field Version) == "$version" ]] || fail "Version: $(field Version)"
[[ $(field Section) == education ]] || fail "Section: $(field Section)"
[[ -n $(field Maintainer) ]] || fail "no Maintainer"
# libcurl, libxml2 and libsecret are opened when calendar sync first needs them: no program's links
# name them.
for library in libqt6widgets6 libqt6svg6 libqt6dbus6 libsqlite3-0 libicu libc6 "libcurl4 (>= 7.85)" \
  "libxml2 (>= 2.9)" "libsecret-1-0 (>= 0.20)"; do
  [[ $(field Depends) == *"$library"* ]] || fail "Depends has no $library: $(field Depends)"
done

contents=$(dpkg-deb --contents "$package" | awk '{print $6}')
for path in ./usr/bin/Orvane_Study ./usr/bin/orvane ./usr/share/man/man1/orvane.1.gz \
  ./usr/share/doc/orvane-study/copyright ./usr/share/doc/orvane-study/changelog.gz \
  ./usr/share/bash-completion/completions/orvane; do
  grep -qx -- "$path" <<<"$contents" || fail "the package does not hold $path"
done
grep -q '^./usr/share/applications/.*\.desktop$' <<<"$contents" || fail "the package holds no desktop entry"
grep -q '^./usr/share/metainfo/.*\.metainfo\.xml$' <<<"$contents" || fail "the package holds no metainfo"

exit $((failures > 0))
