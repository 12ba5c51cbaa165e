#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang (address and undefined-behaviour sanitisers) in
# build/fuzz and runs each for SECONDS seconds, starting from its seeds in fuzz/corpus/<target>/.
#   scripts/fuzz.sh SECONDS [TARGET...]      e.g. scripts/fuzz.sh 60 catalogue deep_links
# Inputs that crash, hang or break a check land in build/fuzz/crashes/<target>/; the script then ends
# with status 1. Not part of scripts/test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -lt 1 ] || ! [[ "$1" =~ ^[0-9]+$ ]]; then
  echo "usage: scripts/fuzz.sh SECONDS [TARGET...]" >&2
  exit 2
fi
seconds=$1
shift
all_targets=(catalogue english_table preferences nbjs1 deep_links asset_paths translation_answer translation_cache
  collection_file progress_store address_rules)
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=("${all_targets[@]}")
for t in "${targets[@]}"; do
  if [ ! -d "fuzz/corpus/$t" ]; then
    echo "numbara: unknown fuzz target '$t' (known: ${all_targets[*]})" >&2
    exit 2
  fi
done

# The project's own dependencies first, then clang and its runtime (libFuzzer), only when missing.
scripts/install-deps.sh
packages=(clang libclang-rt-dev)
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null 2>&1; then
      echo "numbara: missing packages (${missing[*]}); run this script as root to install them" >&2
      exit 1
    fi
    SUDO=sudo
  fi
  echo "numbara: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

build=build/fuzz
# Debug keeps Qt's and our assertions; -O1 keeps the targets fast enough to be worth running.
cmake -S fuzz -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" >/dev/null
nice cmake --build "$build" -j "$(nproc)" --target $(printf 'fuzz_%s ' "${targets[@]}")

# libFuzzer checks each input for leaks itself; any sanitiser report stops the run with a stack.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:symbolize=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export QT_QPA_PLATFORM=offscreen
export NUMBARA_TRANSLATE_BASE_URL=http://127.0.0.1:9/

failed=()
for t in "${targets[@]}"; do
  work="$build/corpus/$t"
  crashes="$build/crashes/$t"
  mkdir -p "$work" "$crashes"
  echo "numbara: fuzzing $t for ${seconds}s"
  # New inputs go to the working corpus in the build folder; the committed seeds stay as they are.
  # Standard output is closed: the code under test prints a diagnostic line for many inputs.
  if ! "$build/bin/fuzz_$t" -max_total_time="$seconds" -max_len=20000 -timeout=10 -rss_limit_mb=3072 \
      -close_fd_mask=1 -print_final_stats=1 -artifact_prefix="$crashes/" "$work" "fuzz/corpus/$t" \
      >"$build/$t.log" 2>&1; then
    failed+=("$t")
    echo "numbara: $t FAILED, see $build/$t.log and $crashes/" >&2
    grep -E 'ERROR|runtime error|check failed|SUMMARY' "$build/$t.log" | head -5 >&2 || true
  else
    grep -E '^stat::number_of_executed_units' "$build/$t.log" || true
  fi
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "numbara: fuzzing found failures in: ${failed[*]}" >&2
  exit 1
fi
echo "numbara: every fuzz target ran ${seconds}s without a failure"
