# A week of daily gifts, one a day and one of them by video, ends in the week's skin. Every run is killed.
day() { play --date "2023-05-$1T09:00"; }
claim() { printf '%s\n' 'tap btnDailyReward' "text txtCurrency" "= $2" 'tap btnClaim' kill | day "$1"; }

claim 01 0
day 01 <<'END'
tap btnDailyReward
until txtTomorrow
kill
END
claim 02 100
day 03 <<'END'
tap btnDailyReward
wait 1
tap btnClaimByVideo
until videoFinished
tap btnCloseVideo
kill
END
[[ $(grep -c daily_reward_claim_by_ad_reward "$data/analytics.jsonl") == 1 ]] || fail "the video was not reported once"
claim 04 1200
claim 05 1600
claim 09 2100
day 10 <<'END'
tap btnDailyReward
tap btnDay7
kill
END

day 11 <<'END'
tap btnDailyReward
text day1/txtDay
= DAY 8
until btnDay14
tap btnClaim
tap btnBack
text txtCoin
= 2950
END
[[ $(echo 'get savehero' | "$bin/vantry-drive" --data-dir "$data" | grep -o 'true\|false' | sed -n 5p) == true ]] ||
  fail "the week's skin was lost"
