#!/usr/bin/env bash
# Measures the desktop binary under Xvfb at a 1280 x 1024 window: time to the first drawn frame (from
# the process's start, as the kernel records it in /proc/self/stat, with a clock tick's resolution, and
# from main(), which leaves out loading the shared libraries), CPU used over 10 s on the menu
# (utime + stime from /proc/PID/stat, sampled after the 5 s splash) and peak resident memory (VmHWM).
# Goals: first frame <= 80 ms, CPU <= 0.33 s over 10 s, peak RSS <= 50 MB.
# usage: bench/desktop_bench.sh [path/to/tessamor]   (run inside xvfb-run, or it starts one itself)
set -euo pipefail

binary="${1:-$(dirname "$0")/../build/tessamor}"
binary="$(realpath "$binary")"
if [ -z "${DISPLAY:-}" ] || [ -z "${TESSAMOR_BENCH_IN_XVFB:-}" ]; then
    exec env TESSAMOR_BENCH_IN_XVFB=1 xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$binary"
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy TESSAMOR_REPORT_FIRST_FRAME=1
options=(--data-dir "$work/data" --window-size 1280x1024)

ticks=$(getconf CLK_TCK)
cpu_ticks() { awk '{ sub(/.*\) /, ""); print $12 + $13 }' "/proc/$1/stat"; }

# The first frame, five starts; the medians are reported, from the process's start and from main().
firsts=()
mains=()
for _ in 1 2 3 4 5; do
    "$binary" "${options[@]}" --quit-after 500 2>"$work/first.log" >/dev/null
    firsts+=("$(sed -n "s/^first frame after \([0-9]*\) ms.*/\1/p" "$work/first.log")")
    mains+=("$(sed -n "s/^first frame after .* (\([0-9]*\) ms after main)$/\1/p" "$work/first.log")")
done
median() { printf '%s\n' "$@" | sort -n | sed -n 3p; }
echo "first frame after $(median "${firsts[@]}") ms from the process's start (runs: ${firsts[*]}; goal <= 80)"
echo "first frame after $(median "${mains[@]}") ms from main() (runs: ${mains[*]})"

# Ten seconds on the menu, after the splash.
"$binary" "${options[@]}" --quit-after 17000 2>"$work/run.log" >/dev/null &
pid=$!
sleep 6
before=$(cpu_ticks "$pid")
sleep 10
after=$(cpu_ticks "$pid")
hwm_kb=$(awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status")
wait "$pid"
awk -v t=$((after - before)) -v hz="$ticks" 'BEGIN { printf "cpu on the menu: %.2f s over 10 s (goal <= 0.33)\n", t / hz }'
awk -v kb="$hwm_kb" 'BEGIN { printf "peak resident memory: %.1f MB (goal <= 50)\n", kb / 1024 }'
