# Sourced by the tests written in bash: $tmp, a temporary folder that goes
# when the test ends; fail, which reports a failure and lets the test go
# on to the end, where it exits with $status; and as_user and
# build_as_user, for a build by the user the test runs as, nobody where
# root runs it.
# shellcheck shell=bash disable=SC2034

# Root's own TMPDIR may be private (libpam-tmpdir makes it so), where
# nobody could not reach the test's folder.
((EUID == 0)) && export TMPDIR=/tmp
tmp=$(mktemp -d)
# Under make test, MAKEFLAGS names a jobserver that the tests can't reach:
# their own builds start afresh, with make's defaults.
unset MAKEFLAGS MFLAGS
trap 'rm -rf -- "$tmp"' EXIT
status=0
fail() {
	echo "FAIL: $*" >&2
	status=1
}

user=(env)
if ((EUID == 0)); then
	user=(setpriv --reuid="$(id -u nobody)" --regid="$(id -g nobody)" --clear-groups -- env)
	chmod 755 "$tmp"
fi
as_user() { "${user[@]}" HOME="${HOME_FOR_USER:-$tmp}" "$@"; }

# Copies what a build of the program reads from SOURCE into DEST, which
# must not exist: not the build folders, which other tests are writing.
# The copy is the test's own: it keeps no owner of the source's, which a
# user namespace may not map.
copy_source() { # SOURCE DEST
	mkdir -- "$2" && tar -C "$1" -cf - CMakeLists.txt LICENSE README.md cmake man packaging src |
		tar -xf - --no-same-owner -C "$2"
}
# Copies SOURCE into SRC and builds the program there as the user, in
# SRC/build.
build_as_user() { # SOURCE SRC CMAKE CXX
	copy_source "$1" "$2" || return
	((EUID != 0)) || chown -R nobody: "$2"
	as_user "$3" -S "$2" -B "$2/build" -D CMAKE_CXX_COMPILER="$4" -D BUILD_TESTING=OFF >/dev/null &&
		as_user "$3" --build "$2/build" --target charinspect >/dev/null
}
