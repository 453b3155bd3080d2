#!/usr/bin/env bash
# The job file's test (job_session_test) in a real X server under openbox: 1× on 1366×768, 2× on
# 3840×2160. SHOTS=DIR keeps its screenshots.
# usage: xvfb_job_session.sh BUILD_DIR SCALE
set -euo pipefail
build=$1
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'kill ${wm_pid:-} ${xvfb_pid:-} 2>/dev/null || true; rm -rf "$work"' EXIT
source "$source_dir/tests/ui/x11_helpers.sh"
start_session "$2"
HOME="$work/home" XDG_CONFIG_HOME="$work/config" "$build/job_session_test" "${@:3}"
