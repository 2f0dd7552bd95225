# On either back-end, a skip and multiplied coins are paid only for a video that was watched to its end.
watch_and_close_early() {
  started_once "$@"
  play "$@" <<'END'
tap btnStartLevel
wait 1
tap btnSkip
tap btnCloseVideo
wait 1
text txtQuestText
= <color=#FFBC01> LEVEL 01</color> SAVE THE PRINCESS
tap btnSkip
until videoFinished
tap btnCloseVideo
solve
tap btnx3Coin
tap btnCloseVideo
wait 1
text levelTextGameOver
= LEVEL 2
get totalcoin
= 200
tap btnx3Coin
until videoFinished
tap btnCloseVideo
kill
END
  play "$@" <<'END'
get totalcoin
= 1200
get current_level_play
= 2
END
}

watch_and_close_early
grep -q ad_network "$data/attribution.jsonl" || fail "the ad network showed no video"

device mediated
echo 'remote: {TURNON_ADS: true, ONLY_USE_ADMOB: false, ONLY_USE_MAX: true}' >"$work/server.yaml"
serve --config "$work/server.yaml"
watch_and_close_early --server "$server"
grep -q ad_mediation "$data/attribution.jsonl" || fail "the mediation service showed no video"
