# A full progress bar offers a skin or, with none left, a gift. A kill straight after the video loses neither.
claim() {
  printf '%s\n' 'set win_progress 0.95' 'tap btnStartLevel' solve "until $1" 'tap btnClaim' 'until videoFinished' \
    'tap btnCloseVideo' "${@:2}"
}

started_once
claim popupNewSkin kill | play
hero=$(echo 'get currenthero' | "$bin/vantry-drive" --data-dir "$data")
((hero > 0)) || fail "the offered skin is not worn"

device collector
started_once
owned=$(printf '{"unlock":true},%.0s' {1..33})
{
  echo "set savehero [${owned%,}]"
  claim popupGift 'get totalcoin' '= 10200' 'tap btnContinue' 'tap btnTabNext' 'get win_progress' '= 0'
} | play
