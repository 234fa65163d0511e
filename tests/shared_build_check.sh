#!/usr/bin/env bash
# shared_build_check.sh SOURCE CMAKE CXX
#
# Root installs from a build folder that a user, nobody, owns, which
# leaves CMake's list of what it wrote owned by root; the user's own
# install after it, whole or of the component charinspect, must still
# write its list there. Needs root: exits with 77, for skipped, without.
set -uo pipefail
source=$1 cmake=$2 cxx=$3
if ((EUID != 0)); then
	echo "skipped: only root can install as root and then as another user"
	exit 77
fi
# shellcheck source=tests/shell_test_helpers.sh
source "$(dirname "$0")/shell_test_helpers.sh"
cd "$tmp" || exit 1

build="$tmp/src/build"
build_as_user "$source" "$tmp/src" "$cmake" "$cxx" || { echo "FAIL: the build" >&2 && exit 1; }
mkdir "$tmp/places" && chown nobody: "$tmp/places"
for component in "" charinspect; do
	options=() manifest=install_manifest.txt
	if [[ $component ]]; then
		options=(--component "$component") manifest=install_manifest_$component.txt
	fi
	"$cmake" --install "$build" "${options[@]}" --prefix "$tmp/root's ${component:-whole}" >/dev/null || fail "root's install"
	[[ $(stat -c %U "$build/$manifest") == root ]] || fail "root's install left no $manifest of root's"
	as_user "$cmake" --install "$build" "${options[@]}" --prefix "$tmp/places/user's ${component:-whole}" >/dev/null ||
		fail "the user's install after root's (${options[*]})"
	[[ $(head -1 "$build/$manifest") == "$tmp/places/user's ${component:-whole}/bin/charinspect" ]] ||
		fail "$manifest is not the user's: $(cat "$build/$manifest")"
done
exit $status
