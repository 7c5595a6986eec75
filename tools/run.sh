#!/usr/bin/env bash
# Builds Quentara (installing what the build needs) and starts it from its program folder.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
"$top/tools/install-deps.sh"
cmake -S "$top" -B "$top/build/release" -DCMAKE_BUILD_TYPE=Release -DQUENTARA_BUILD_TESTS=OFF > /dev/null
cmake --build "$top/build/release" -j"$(nproc)" --target quentara
exec "$top/build/release/Quentara/quentara" "$@"
