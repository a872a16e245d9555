#!/usr/bin/env bash
# What ./play says off screen and offline in a folder that keeps no picture: offline only a kept
# picture opens, so it says so at once instead of trying to play.
set -euo pipefail
play=$(dirname "$0")/../../play

empty=$(mktemp -d)
trap 'rm -rf "$empty"' EXIT

fail() {
  echo "$1" >&2
  exit 1
}

# refused OPTION...: ./play with those options says that there is nothing to play, and fails.
refused() {
  local shown
  if shown=$(env -u DISPLAY -u WAYLAND_DISPLAY timeout 10 "$play" "$@" 2>&1); then
    fail "./play $* succeeded with nothing to play"
  fi
  [ "$shown" = "Offline, only a picture kept from an earlier run opens, and $empty keeps none: run ./play --data-dir $empty once without --offline first." ] ||
    fail "./play $* showed: $shown"
}

refused --offline --data-dir "$empty"
refused "--data-dir=$empty" --offline
[ -z "$(ls -A "$empty")" ] || fail "./play wrote into the folder: $(ls -A "$empty")"
