#!/usr/bin/env bash
# One entry point for a fresh Debian 12 machine:
#   ./build.sh run [ARGS...]   install what is missing, build, run the desktop app
#   ./build.sh gallery [DIR]   build, write a screenshot of every screen into DIR (build/gallery)
#   ./build.sh play-local [ARGS...]  start the local test peers and play the app against them
#   ./build.sh test            install what is missing, build, run every test
#   ./build.sh test --sanitize the same under AddressSanitizer and UBSan
#   ./build.sh fuzz [SECONDS]  build the fuzz targets with clang and run each briefly
#   ./build.sh bench           build and run the benchmarks
# JOBS=N sets the number of build and test jobs (default: the number of cores).
set -euo pipefail
cd "$(dirname "$0")"

command=${1:-test}
shift || true

jobs=${JOBS:-$(nproc)}
case "$jobs" in
  ''|*[!0-9]*|0) echo "$0: JOBS must be a positive whole number, not '$jobs'" >&2; exit 2 ;;
esac
bash scripts/install-deps.sh

configure() {
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
}

case "$command" in
  run)
    configure build -DCMAKE_BUILD_TYPE=RelWithDebInfo
    cmake --build build --target rummy -j "$jobs"
    exec ./build/tools/rummy/rummy "$@"
    ;;
  gallery)
    out=${1:-build/gallery}
    configure build -DCMAKE_BUILD_TYPE=RelWithDebInfo
    cmake --build build --target rummy -j "$jobs"
    ./build/tools/rummy/rummy --gallery "$out"
    echo "open $out/index.html"
    ;;
  play-local)
    configure build -DCMAKE_BUILD_TYPE=RelWithDebInfo
    cmake --build build --target rummy -j "$jobs"
    exec bash tools/rummy/play-local.sh "$@"
    ;;
  test)
    dir=build
    extra=()
    if [ "${1:-}" = "--sanitize" ]; then
      dir=build-asan
      extra=(-DRUMMY_SANITIZE=ON -DRUMMY_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug)
      export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
      export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    fi
    configure "$dir" "${extra[@]}"
    cmake --build "$dir" -j "$jobs"
    ctest --test-dir "$dir" --output-on-failure -j "$jobs" --timeout 300
    ;;
  fuzz)
    seconds=${1:-20}
    configure build-fuzz -DRUMMY_FUZZ=ON -DRUMMY_TESTS=ON -DRUMMY_BENCH=OFF \
      -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug
    cmake --build build-fuzz --target rummy_fuzz_all -j "$jobs"
    bash scripts/run-fuzzers.sh build-fuzz "$seconds"
    ;;
  bench)
    configure build -DCMAKE_BUILD_TYPE=Release
    cmake --build build -j "$jobs"
    for b in build/bench/*/bench_*; do
      [ -x "$b" ] && "$b"
    done
    ;;
  *)
    echo "usage: $0 run|gallery [DIR]|play-local|test [--sanitize]|fuzz [SECONDS]|bench" >&2
    exit 2
    ;;
esac
