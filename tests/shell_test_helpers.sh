# shellcheck shell=bash disable=SC2034
# Sourced by the tests written in bash: a temporary folder, $tmp, which
# goes when the test ends, and fail, which reports a failure and lets the
# test go on to the end, where it exits with $status.
tmp=$(mktemp -d)
trap 'rm -rf -- "$tmp"' EXIT
status=0
fail() {
	echo "FAIL: $*" >&2
	status=1
}
