#!/usr/bin/env bash
# uninstall_check.sh SOURCE CMAKE CPACK CXX
#
# Builds a copy of SOURCE in a folder whose path holds brackets, "$" and a
# letter beyond ASCII, and refuses to in one whose path CMake would
# misread. Then installs and uninstalls it as a user would, into prefixes
# with hostile names that hold files of the user's own beside and inside
# them. After each uninstall the place must be, byte
# for byte, what it was before; an install that can't be made faithfully,
# or that would write over a file that is not its own, must stop before it
# writes anything. Run by root, it also has root and a user share the
# build folder, which the user owns.
set -uo pipefail
source=$1 cmake=$2 cpack=$3 cxx=$4
# shellcheck source=tests/check.sh
source "$(dirname "$0")/check.sh"

# Every entry under a folder with its type, and every file's checksum.
snapshot() {
	(cd "$1" && find . -printf '%y %p\n' | LC_ALL=C sort && find . -type f -exec sha256sum {} + | LC_ALL=C sort)
}

user=()
if ((EUID == 0)); then
	user=(setpriv --reuid="$(id -u nobody)" --regid="$(id -g nobody)" --clear-groups -- env HOME="$tmp")
	chmod 755 "$tmp"
fi
as_user() { "${user[@]}" "$@"; }
put() { as_user tee -a -- "$1" >/dev/null <<<"$2"; } # FILE TEXT

src="$tmp/src [1] \$x é"
build="$src/build"
mkdir "$src" "$tmp/places"
tar -C "$source" --exclude='./build*' --exclude=./.git -cf - . | tar -xf - -C "$src"
((EUID == 0)) && chown -R nobody: "$src" "$tmp/places"
if ! as_user "$cmake" -S "$src" -B "$build" -D CMAKE_CXX_COMPILER="$cxx" -D BUILD_TESTING=OFF >/dev/null ||
	! as_user "$cmake" --build "$build" --target charinspect >/dev/null; then
	echo "FAIL: the build" >&2
	exit 1
fi
for bad in 'semi;colon' 'quote"' 'bracket ]==]'; do
	err=$(as_user "$cmake" -S "$src" -B "$tmp/places/$bad" -G "Unix Makefiles" 2>&1 >/dev/null)
	[[ $? == 1 && $err == *" charinspect: CMake can't build in "*"$tmp/places/$bad"* ]] ||
		fail "the build in $tmp/places/$bad is not refused: $err"
done
install() { as_user "$cmake" --install "$build" --prefix "$1" >/dev/null; }
uninstall() { as_user "$cmake" -P "$build/uninstall.cmake"; }

# Root installs first from the user's build folder, then the user: each takes
# away only its own, and the user is told, once, that root's is left.
if ((EUID == 0)); then
	mine="$tmp/places/user's" roots="$tmp/root's"
	"$cmake" --install "$build" --prefix "$roots" >/dev/null || fail "root's install"
	install "$mine" || fail "the user's install after root's"
	out=$(uninstall) || fail "the user's uninstall"
	[[ ! -e $mine ]] || fail "the user's uninstall left $mine"
	[[ -x $roots/bin/charinspect ]] || fail "the user's uninstall took root's files"
	[[ $(grep -c "^-- Left in place: the install in $roots," <<<"$out") == 1 && $out != *"Removed: $roots"* ]] ||
		fail "the user's uninstall says: $out"
	"$cmake" -P "$build/uninstall.cmake" >/dev/null || fail "root's uninstall"
	[[ ! -e $roots ]] || fail "root's uninstall left $roots"
fi

# Each prefix either holds a file of the user's already or is made by the
# install; a file of the user's lies beside it.
names=('apps [1]' 'semi;colon' "quotes \" and '" 'star * and ?' "dollar \$HOME" 'bracket ]==]' '-leading' 'chär ünï')
for i in "${!names[@]}"; do
	place="$tmp/places/$i"
	prefix="$place/${names[i]}"
	as_user mkdir "$place"
	put "$place/beside.txt" beside
	if ((i % 2)); then
		as_user mkdir -p -- "$prefix/share/doc"
		put "$prefix/share/doc/mine.txt" mine
	fi
	before=$(snapshot "$place")
	install "$prefix" || fail "install into $prefix"
	[[ $(printf 'A~' | "$prefix/bin/charinspect") == *'ASCII: 65'* ]] || fail "the program installed into $prefix"
	uninstall >/dev/null || fail "uninstall from $prefix"
	[[ $(snapshot "$place") == "$before" ]] || fail "$prefix is not as it was before the install"
done

# Installing again over its own files works; a file changed since, and one
# that the user put into a folder that the install made, stay with the
# folders on their way, and so does the record of neither.
prefix="$tmp/places/again/pre fix"
install "$prefix" || fail "install into $prefix"
install "$prefix" || fail "install again into $prefix"
put "$prefix/share/doc/charinspect/later.txt" later
put "$prefix/share/man/man1/charinspect.1" changed
as_user "$cmake" --install "$build" --component charinspect --prefix "$tmp/places/files alone" >/dev/null ||
	fail "an install of the files alone"
# CPack can't package in this folder: it says so, and leaves the record.
err=$(cd "$build" && as_user "$cpack" -G TGZ 2>&1 >/dev/null) && fail "CPack made a package in $build"
[[ $err == *" charinspect: CPack can't make a package in a folder whose path holds [ or ]: "* ]] ||
	fail "CPack's refusal: $err"
out=$(uninstall) || fail "uninstall after an install of the files alone and CPack"
[[ $out == *"Left alone, changed since it was installed: $prefix/share/man/man1/charinspect.1"* ]] ||
	fail "the changed page is not named: $out"
left=$(cd "$tmp/places/again" && find . | LC_ALL=C sort)
[[ $left == $'.\n./pre fix\n./pre fix/share\n./pre fix/share/doc\n./pre fix/share/doc/charinspect\n./pre fix/share/doc/charinspect/later.txt\n./pre fix/share/man\n./pre fix/share/man/man1\n./pre fix/share/man/man1/charinspect.1' ]] ||
	fail "after the uninstall, $prefix holds: $left"
[[ $(uninstall) == *"Nothing to uninstall"* ]] || fail "a second uninstall finds something"

# Refused before anything is written, in one line that names the path: a
# file that no install of this build put there, and a backslash, which
# CMake would read as a slash.
place="$tmp/places/refused"
as_user mkdir -p "$place/foreign/bin"
put "$place/foreign/bin/charinspect" mine
before=$(snapshot "$place")
record=$(cat "$build/install-record.txt")
for prefix in "$place/foreign" "$place/back\\slash"; do
	err=$(as_user "$cmake" --install "$build" --prefix "$prefix" 2>&1 >/dev/null)
	(($? == 1)) || fail "the install into $prefix did not fail"
	[[ $err == *" charinspect: will not "*"$prefix"* ]] || fail "the refusal does not name $prefix: $err"
done
[[ $(snapshot "$place") == "$before" ]] || fail "a refused install wrote something"
[[ $(cat "$build/install-record.txt") == "$record" ]] || fail "a refused install changed the record"

exit $status
