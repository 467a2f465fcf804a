#!/usr/bin/env bash
# Installs what is missing, builds, and starts the application full screen.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
exec "$build/app/halovex" "$@"
