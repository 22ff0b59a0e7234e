#!/usr/bin/env bash
# Fails when a C++ file of the repository differs from what clang-format makes of it with the
# repository's .clang-format; lists those files. "scripts/check-format.sh --fix" formats them.
set -euo pipefail
cd "$(dirname "$0")/.."

fix=0
if [ "${1:-}" = "--fix" ]; then
    fix=1
fi

differing=()
while IFS= read -r -d '' file; do
    [ -f "$file" ] || continue
    if ! clang-format --style=file "$file" | cmp -s - "$file"; then
        differing+=("$file")
    fi
done < <(git ls-files -z --cached --others --exclude-standard -- '*.cpp' '*.h')

if [ ${#differing[@]} -eq 0 ]; then
    exit 0
fi
if [ $fix -eq 1 ]; then
    clang-format -i --style=file "${differing[@]}"
    printf 'Formatted %s\n' "${differing[@]}"
    exit 0
fi
printf '%s differs from clang-format\n' "${differing[@]}"
echo "check-format: ${#differing[@]} file(s) to format (scripts/check-format.sh --fix)"
exit 1
