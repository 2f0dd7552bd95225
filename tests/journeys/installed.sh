# The game installs into any folder, with what a desktop needs, and runs from there with the current folder elsewhere.
prefix=$work/prefix
id=org.vantry.Vantry
cmake --install "$bin" --prefix "$prefix" >/dev/null || fail "the install failed"

icons=()
for size in 16 22 24 32 48 64 128 256 512; do icons+=("share/icons/hicolor/${size}x$size/apps/$id.png"); done
for file in bin/vantry bin/vantry-server share/vantry/assets/server.yaml "share/applications/$id.desktop" \
  "share/metainfo/$id.metainfo.xml" share/man/man6/vantry.6 share/man/man8/vantry-server.8 \
  "share/icons/hicolor/scalable/apps/$id.svg" "${icons[@]}" share/doc/Vantry/LICENSE; do
  [[ -s $prefix/$file ]] || fail "the install has no $file"
done
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >"$work/validation" ||
  fail "the metadata is not valid: $(cat "$work/validation")"
grep -qx "StartupWMClass=$id" "$prefix/share/applications/$id.desktop" || fail "the launcher names another window class"
grep -qx "Icon=$id" "$prefix/share/applications/$id.desktop" || fail "the launcher names another icon"
# A PNG's size is in its header: width and height as 32-bit numbers from byte 16.
for file in "${icons[@]}"; do
  size=${file#share/icons/hicolor/}
  size=${size%%x*}
  [[ $(od -An -tx1 -j16 -N8 "$prefix/$file" | tr -d ' \n') == $(printf '%08x%08x' "$size" "$size") ]] ||
    fail "$file is not $size pixels square"
done

mkdir "$work/elsewhere"
cd "$work/elsewhere"
for program in "$prefix/bin/vantry" "$prefix/bin/vantry-server" "$bin"/vantry-{drive,levels,bench,poses,icon}; do
  [[ $("$program" --version) == "${program##*/} "[0-9]* ]] || fail "$program has no --version"
done

# The game starts, runs and closes on a signal as it does when its window is closed, with nothing to complain of.
"$prefix/bin/vantry" --data-dir "$work/data" 2>"$work/errors" &
game=$!
for _ in $(seq 600); do
  [[ -s $work/data/prefs.db ]] && break
  kill -0 "$game" 2>/dev/null || break
  sleep 0.1
done
sleep 3
kill -TERM "$game" 2>/dev/null || fail "the installed game ended by itself: $(cat "$work/errors")"
wait "$game" || fail "the installed game failed: $(cat "$work/errors")"
[[ -s $work/data/prefs.db ]] || fail "the installed game saved nothing"
[[ ! -s $work/errors ]] || fail "the installed game complained: $(cat "$work/errors")"
