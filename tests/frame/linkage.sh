#!/usr/bin/env bash
# linkage.sh <library> <header> <objdump>: the library holds no writable data, and on Linux it also exports exactly
# what the header declares, needs no library but the C library, and runs nothing when it is loaded.
set -euo pipefail
library=$1 header=$2 objdump=$3

# Every constant is read-only, so any bytes in these sections are a constant that a store could change. Data that
# the loader relocates and then protects, such as the dispatch table, stands elsewhere.
writable=$("$objdump" -h "$library" | awk '$2 ~ /^\.(data|bss|tdata|tbss)$/ && $3 !~ /^0+$/')
if [[ -n $writable ]]; then
    echo "Writable data in $library:" >&2
    echo "$writable" >&2
    exit 1
fi

[[ $("$objdump" -f "$library") == *elf* ]] || exit 0

exported=$(nm -D --defined-only --format=just-symbols "$library" | sort)
declared=$(grep -oE '\bnux(s\w+|kaGetLibVersion)\(' "$header" | tr -d '(' | sort)
diff <(echo "$declared") <(echo "$exported")

if readelf -d "$library" | grep -E 'NEEDED|INIT|FINI' | grep -v 'libc\.so'; then exit 1; fi
