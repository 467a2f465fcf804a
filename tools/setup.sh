#!/usr/bin/env bash
# Installs what the build needs (only what is missing) and defines
# halovex_build DIR [CMAKE ARGS...], which configures and builds into DIR.
# Sourced by run-app.sh and run-tests.sh.
set -euo pipefail

packages=(g++ cmake make qtbase5-dev libqcustomplot-dev fonts-liberation libbenchmark-dev xvfb xauth)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi

top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

halovex_build() {
    local dir="$1"
    shift
    cmake -S "$top" -B "$dir" "$@" > /dev/null
    cmake --build "$dir" --parallel "$(nproc)"
}
