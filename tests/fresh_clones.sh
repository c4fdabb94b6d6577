#!/usr/bin/env bash
# Builds the committed tree in two fresh clones whose paths differ in length, and runs the first test of
# every test program in each: a program that loads at one path but not at another fails here, by name.
set -euo pipefail

root=$(git -C "$(dirname "$0")" rev-parse --show-toplevel)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy LP_NUM_THREADS=2

for place in a "a-clone-at-a-path-of-quite-another-length/with/$(printf 'x%.0s' {1..37})"; do
  clone=$scratch/$place
  mkdir -p "$(dirname "$clone")"
  git clone --quiet --no-hardlinks "$root" "$clone"
  echo "== $clone"
  (cd "$clone" && ./dev build >/dev/null)
  for program in "$clone"/build/release/bin/*_tests; do
    # awk reads the whole list: leaving early would end the program by a broken pipe.
    first=$("$program" --gtest_list_tests | awk '/^[^ ]/ {suite = $1} /^  / && !first {first = suite $1} END {print first}')
    "$program" --gtest_filter="$first" --gtest_brief=1 >"$scratch/out" 2>&1 || {
      cat "$scratch/out" >&2
      echo "fresh clone: $(basename "$program") fails at $clone" >&2
      exit 1
    }
    echo "$(basename "$program"): $first"
  done
done
