#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite twice: as
# built for use, and built with AddressSanitizer and UndefinedBehaviorSanitizer,
# where any report fails the run.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
export QT_QPA_PLATFORM=offscreen

halovex_build "$top/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
(cd "$top/build" && ctest --output-on-failure --parallel "$(nproc)")

halovex_build "$top/build-sanitize" -DCMAKE_BUILD_TYPE=Debug -DHALOVEX_SANITIZE=ON
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS="suppressions=$top/tests/lsan.supp"
(cd "$top/build-sanitize" && ctest --output-on-failure --parallel "$(nproc)")
