# Without the fonts or the flags that Debian's packages bring, the game stops at start with one line naming them.
refused_without() {
  local package=$1
  shift
  if env "$@" "$bin/vantry-drive" --data-dir "$data" --offline </dev/null >"$work/out" 2>"$work/errors"; then
    fail "the game started without $package"
  fi
  [[ $(wc -l <"$work/errors") == 1 && ! -s $work/out ]] && grep -q "install the Debian package.* $package" "$work/errors" ||
    fail "without $package it said: $(cat "$work/errors")"
}

echo '<fontconfig></fontconfig>' >"$work/no-fonts.conf"
refused_without fonts-quicksand FONTCONFIG_FILE="$work/no-fonts.conf"
refused_without iso-flags-png-320x240 XDG_DATA_DIRS="$work/nowhere"
