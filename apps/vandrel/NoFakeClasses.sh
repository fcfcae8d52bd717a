#!/bin/sh
# Fails when the program holds a class whose name starts with "Fake" (its members, vtable or type info):
# recording fakes belong to the *_testing libraries, which only tests and test programs link. A function of
# such a name (followed by its parenthesis) is not a class.
#   NoFakeClasses.sh <program>
set -eu
symbols=$(nm -C --defined-only "$1")
found=$(printf '%s\n' "$symbols" | grep -E '(^|[^A-Za-z0-9_])Fake[A-Z][A-Za-z0-9_]*($|[^A-Za-z0-9_(])' || true)
if [ -n "$found" ]; then
    echo "$1 holds $(printf '%s\n' "$found" | wc -l) symbols of Fake classes, among them:"
    printf '%s\n' "$found" | head -20
    exit 1
fi
echo "$1 holds no Fake class"
