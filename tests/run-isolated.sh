#!/usr/bin/env bash
# Runs one test process with a temporary folder of its own, so tests that ctest runs side by
# side (and test runs of other build folders) never share scratch files.
set -u
scratch=$(mktemp -d "${KESTROVA_TEST_TMP_ROOT:-/tmp}/kestrova-test.XXXXXX") || exit 1
trap 'rm -rf "$scratch"' EXIT
TMPDIR="$scratch" "$@"
