#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks the tree as a desktop, a software centre and a
# shell would read it.
# Usage: installed_tree_test.sh CMAKE BUILD_DIR PROJECT_VERSION
set -uo pipefail
cmake=$1 build=$2 version=$3

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
"$cmake" --install "$build" --prefix "$prefix" >/dev/null || exit 1
export PATH="$prefix/bin:$PATH"

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
# The words of a section of `orvane --help` ("Commands" or "Options"), one a line.
help_section() {
  orvane --lang en --help | sed -n "/^$1:/,/^\$/s/^  \([a-z-][a-z-]*\).*/\1/p"
}

# Every program answers --version without a display, as it would in a terminal over ssh.
for program in "$prefix"/bin/*; do
  printed=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --version 2>&1)
  [[ $? -eq 0 && $printed == *" $version" ]] || fail "$(basename "$program") --version printed '$printed'"
done

# The launcher entry, its program and its icon in every size a launcher may pick.
shopt -s nullglob
entries=("$prefix"/share/applications/*.desktop)
[[ ${#entries[@]} -eq 1 ]] || fail "expected one desktop entry, found ${#entries[@]}"
entry=${entries[0]:-/dev/null}
app_id=$(basename "$entry" .desktop)
desktop-file-validate "$entry" || fail "desktop-file-validate rejects $entry"
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
[[ -x $prefix/bin/$exec_name ]] || fail "Exec=$exec_name is not an installed program"
[[ $(sed -n 's/^Icon=//p' "$entry") == "$app_id" ]] || fail "the entry's icon is not named $app_id"
icons=$prefix/share/icons/hicolor
[[ -f $icons/scalable/apps/$app_id.svg ]] || fail "no scalable icon"
for size in 48 128 256; do
  file "$icons/${size}x$size/apps/$app_id.png" | grep -q "PNG image data, $size x $size" ||
    fail "no $size px icon"
done

# The software centre's view: valid, about this entry, its programs installed, this version's release.
metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
appstreamcli validate --no-net "$metainfo" >/dev/null || fail "appstreamcli rejects $metainfo"
grep -q "<id>$app_id</id>" "$metainfo" || fail "the metainfo's id is not $app_id"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
  fail "the metainfo does not launch $app_id.desktop"
for binary in $(sed -n 's|.*<binary>\(.*\)</binary>.*|\1|p' "$metainfo"); do
  [[ -x $prefix/bin/$binary ]] || fail "the metainfo provides $binary, which is not installed"
done
newest=$(grep -m1 -o '<release version="[^"]*"' "$metainfo" | cut -d'"' -f2)
[[ $newest == "$version" ]] || fail "the metainfo's newest release is $newest, not $version"
changelog=$(find "$prefix/share/doc" -name changelog.gz)
[[ $(zcat "$changelog" | head -1) == *"($version)"* ]] || fail "the changelog's newest entry is not $version"

# Man pages: one per program, clean for man, and orvane's documents every command and option.
for program in "$prefix"/bin/*; do
  page=$prefix/share/man/man1/$(basename "$program").1.gz
  [[ -f $page ]] || {
    fail "no man page for $(basename "$program")"
    continue
  }
  warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
  [[ -z $warnings ]] || fail "man warns about $page: $warnings"
done
manual=$(MANWIDTH=200 man -l "$prefix/share/man/man1/orvane.1.gz" 2>/dev/null | col -b)
documented=$(sed -n '/^COMMANDS/,/^[A-Z]/s/^       \([a-z-]*\).*/\1/p' <<<"$manual")
for command in $(help_section Commands); do
  grep -qx -- "$command" <<<"$documented" || fail "the man page does not document the command $command"
done
for option in $(help_section Options); do
  grep -q -- "^       $option\b" <<<"$manual" || fail "the man page does not document the option $option"
done

# Completion: the commands at the start, a command's own options after it.
completions() {
  bash -c 'source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); _orvane; printf "%s\n" "${COMPREPLY[@]}"' \
    - "$prefix/share/bash-completion/completions/orvane" "$@" | sort
}
[[ $(completions orvane '') == "$(help_section Commands | sort)" ]] ||
  fail "completing a command offers '$(completions orvane '' | tr '\n' ' ')'"
[[ $(completions orvane --data-dir /tmp sessions --f) == --from ]] ||
  fail "completing sessions --f offers '$(completions orvane --data-dir /tmp sessions --f)'"
[[ $(completions orvane --la) == --lang ]] || fail "completing --la offers '$(completions orvane --la)'"
[[ $(completions orvane --lang '') == $'en\nes\nfr' ]] ||
  fail "completing --lang offers '$(completions orvane --lang '' | tr '\n' ' ')'"
# The help speaks the language chosen in the window; the completion reads the same words in any.
mkdir -p "$prefix/home/.local/share/orvane-study"
echo '{"language_code": "fr"}' >"$prefix/home/.local/share/orvane-study/preferences.json"
[[ $(HOME=$prefix/home XDG_DATA_HOME='' orvane --help) == *"Commandes :"* ]] ||
  fail "orvane --help does not follow the language chosen in the window"
[[ $(HOME=$prefix/home XDG_DATA_HOME='' completions orvane '') == "$(help_section Commands | sort)" ]] ||
  fail "completing a command in French offers '$(HOME=$prefix/home XDG_DATA_HOME='' completions orvane '' | tr '\n' ' ')'"

exit $((failures > 0))
