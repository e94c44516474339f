#!/usr/bin/env bash
# Installs what is missing, builds and starts Sorvanta.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

bash scripts/install-deps.sh
bash scripts/build.sh build
exec build/src/app/sorvanta
