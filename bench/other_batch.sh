# Sourced by the batch benchmarks: other_batch OTHER sets `other` to a gearcalc-batch to compare
# with. OTHER is such a program, or a commit that is checked out beside this worktree (git worktree,
# base-COMMIT) and built there with its own ci preset, without the windows, unless that build is
# there already.
other_batch() {
  other=$1
  [ -x "$other" ] && return 0
  local commit=$other repo base
  repo=$(git -C "$(dirname "${BASH_SOURCE[0]}")" rev-parse --show-toplevel)
  base=$(dirname "$repo")/base-$commit
  if [ ! -x "$base/build/gearcalc-batch" ]; then
    [ -d "$base" ] || git -C "$repo" worktree add --detach "$base" "$commit" >/dev/null || return 1
    (cd "$base" && cmake --preset ci -DGEARCALC_GUI=OFF >/dev/null && cmake --build --preset ci --target gearcalc-batch >/dev/null) ||
      { echo "cannot build gearcalc-batch at $commit in $base" >&2; return 1; }
  fi
  other=$base/build/gearcalc-batch
}
