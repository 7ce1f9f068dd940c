#!/usr/bin/env bash
# linkage.sh <library> <header>: the library exports exactly what the header declares, needs no library but the C
# library, and runs nothing when it is loaded.
set -euo pipefail

exported=$(nm -D --defined-only --format=just-symbols "$1" | sort)
declared=$(grep -oE '\bnux(s\w+|kaGetLibVersion)\(' "$2" | tr -d '(' | sort)
diff <(echo "$declared") <(echo "$exported")

if readelf -d "$1" | grep -E 'NEEDED|INIT|FINI' | grep -v 'libc\.so'; then exit 1; fi
