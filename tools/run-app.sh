#!/usr/bin/env bash
# Installs what is missing, builds, and starts the application full screen.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
halovex_build "$top/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
exec "$top/build/app/halovex" "$@"
