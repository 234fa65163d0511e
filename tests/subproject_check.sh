#!/usr/bin/env bash
# subproject_check.sh SOURCE CMAKE CPACK CXX
#
# BUILDING.md's use within another project: the project in parent/, which
# holds charinspect from SOURCE, built, tested, packaged and installed, and
# installed again with charinspect's install rules asked for.
set -uo pipefail
source=$1 cmake=$2 cpack=$3 cxx=$4
# shellcheck source=tests/shell_test_helpers.sh
source "$(dirname "$0")/shell_test_helpers.sh"
build="$tmp/build"

if ! "$cmake" -S "$source/tests/parent" -B "$build" -D CHARINSPECT_SOURCE="$source" -D CMAKE_CXX_COMPILER="$cxx" \
	>/dev/null || ! "$cmake" --build "$build" >/dev/null; then
	echo "FAIL: the parent's build" >&2
	exit 1
fi
[[ -x $build/charinspect/charinspect ]] || fail "the program was not built"
[[ $(<"$build/charinspect-targets.txt") == "charinspect_core;charinspect" ]] ||
	fail "charinspect adds the targets $(<"$build/charinspect-targets.txt")"
ctest=$(dirname "$cmake")/ctest
[[ $(cd "$build" && "$ctest" -N | tail -1) == "Total Tests: 1" ]] || fail "tests other than the parent's: $(cd "$build" && "$ctest" -N)"
grep -qx 'set(CPACK_PACKAGE_NAME "parent")' "$build/CPackConfig.cmake" || fail "the parent's package is not its own"
(cd "$build" && "$cpack" -G TGZ >/dev/null) || fail "the parent's package"
[[ $(tar -tzf "$build/parent-2.0.0-Linux.tar.gz" | grep -v '/$') == parent-2.0.0-Linux/share/parent/parent.txt ]] ||
	fail "the parent's package holds: $(tar -tzf "$build/parent-2.0.0-Linux.tar.gz")"
"$cmake" --install "$build" --prefix "$tmp/plain" >/dev/null || fail "the parent's install"
[[ $(cd "$tmp/plain" && find . -type f) == ./share/parent/parent.txt ]] || fail "the parent's install holds more"

"$cmake" -D CHARINSPECT_INSTALL=ON "$build" >/dev/null || fail "the configure with charinspect's install"
"$cmake" --install "$build" --prefix "$tmp/both" >/dev/null || fail "the install with charinspect's"
[[ $(cd "$tmp/both" && find . -type f | LC_ALL=C sort) == \
	$'./bin/charinspect\n./share/doc/charinspect/copyright\n./share/man/man1/charinspect.1\n./share/parent/parent.txt' ]] ||
	fail "the install with charinspect's holds: $(cd "$tmp/both" && find . -type f)"
exit $status
