#!/usr/bin/env bash
# uninstall_check.sh SOURCE CMAKE CPACK CXX
#
# Builds a copy of SOURCE in a folder whose path holds brackets, "$" and a
# letter beyond ASCII, and refuses to in one whose path CMake would
# misread. Then installs and uninstalls it as a user would: into prefixes
# with hostile names that hold files of the user's own beside and inside
# them, and in each situation of the table below. After each uninstall the
# place must be, byte for byte, what it was before; an install that can't
# be made faithfully, or that would write over a file that is not its
# own, must stop before it writes anything. Run by root, it also has root
# and a user share the build folder, which the user owns, and the user's
# half runs as nobody.
set -uo pipefail
source=$1 cmake=$2 cpack=$3 cxx=$4
# Root's own TMPDIR may be private (libpam-tmpdir makes it so), where
# nobody could not reach the test's folder.
((EUID == 0)) && export TMPDIR=/tmp
# shellcheck source=tests/check.sh
source "$(dirname "$0")/check.sh"

# Every entry under a folder with its type, and every file's checksum.
snapshot() {
	(cd "$1" && find . -printf '%y %p\n' | LC_ALL=C sort && find . -type f -exec sha256sum {} + 2>/dev/null | LC_ALL=C sort)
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
# dpkg-query as it answers once a package has taken over the file $OWNED,
# and strip as Ctrl-C would stop the install at it when $STOP is set.
mkdir "$tmp/places/fake"
cat >"$tmp/places/fake/dpkg-query" <<'EOF'
#!/bin/sh
[ "$2" = "$OWNED" ] && echo "other: $2"
EOF
cat >"$tmp/places/fake/strip" <<'EOF'
#!/bin/sh
if [ -n "$STOP" ]; then kill -INT "$PPID" && exit; fi
exec strip "$@"
EOF
chmod 755 "$tmp/places/fake/dpkg-query" "$tmp/places/fake/strip"
((EUID == 0)) && chown -R nobody: "$src" "$tmp/places"
if ! as_user "$cmake" -S "$src" -B "$build" -D CMAKE_CXX_COMPILER="$cxx" -D BUILD_TESTING=OFF \
	-D CMAKE_STRIP="$tmp/places/fake/strip" >/dev/null ||
	! as_user "$cmake" --build "$build" --target charinspect >/dev/null; then
	echo "FAIL: the build" >&2
	exit 1
fi
for bad in 'semi;colon' 'quote"' 'bracket ]==]'; do
	err=$(as_user "$cmake" -S "$src" -B "$tmp/places/$bad" -G "Unix Makefiles" 2>&1 >/dev/null)
	[[ $? == 1 && $err == *" charinspect: CMake can't build in "*"$tmp/places/$bad"* ]] ||
		fail "the build in $tmp/places/$bad is not refused: $err"
done
install() { as_user "$cmake" --install "$build" --prefix "$1" >/dev/null; }         # PREFIX
uninstall() { as_user "$cmake" -D "CMAKE_INSTALL_PREFIX=$1" -P "$build/uninstall.cmake"; } # PREFIX
# Whether COMMAND fails with status 1 and one line that names PATH.
refused() { # PATH COMMAND...
	local err
	err=$("${@:2}" 2>&1 >/dev/null)
	if (($? != 1)) || [[ $(grep -c ' charinspect: ' <<<"$err") != 1 || $err != *" charinspect: "*"$1"* ]]; then
		fail "not refused in one line naming $1: ${*:2}: $err"
	fi
}

# Root installs first from the user's build folder, then the user: each
# uninstall takes away its own install alone, and the user's, of root's
# install, removes nothing.
if ((EUID == 0)); then
	mine="$tmp/places/user's" roots="$tmp/root's"
	"$cmake" --install "$build" --prefix "$roots" >/dev/null || fail "root's install"
	install "$mine" || fail "the user's install after root's"
	before=$(snapshot "$roots")
	refused "$roots" uninstall "$roots"
	[[ $(snapshot "$roots") == "$before" ]] || fail "the user's uninstall of root's install changed it"
	"$cmake" -D "CMAKE_INSTALL_PREFIX=$roots" -P "$build/uninstall.cmake" >/dev/null || fail "root's uninstall"
	[[ ! -e $roots ]] || fail "root's uninstall left $roots"
	[[ -x $mine/bin/charinspect ]] || fail "root's uninstall took the user's files"
	uninstall "$mine" >/dev/null || fail "the user's uninstall"
	[[ ! -e $mine ]] || fail "the user's uninstall left $mine"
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
	uninstall "$prefix" >/dev/null || fail "uninstall from $prefix"
	[[ $(snapshot "$place") == "$before" ]] || fail "$prefix is not as it was before the install"
done

# Installing again over its own files works; a file changed since, and one
# that the user put into a folder that the install made, stay with the
# folders on their way, and the record goes.
prefix="$tmp/places/again/pre fix"
install "$prefix" || fail "install into $prefix"
install "$prefix" || fail "install again into $prefix"
put "$prefix/share/doc/charinspect/later.txt" later
put "$prefix/share/man/man1/charinspect.1" changed
# CPack can't package in this folder: it says so.
err=$(cd "$build" && as_user "$cpack" -G TGZ 2>&1 >/dev/null) && fail "CPack made a package in $build"
[[ $err == *" charinspect: CPack can't make a package in a folder whose path holds [ or ]: "* ]] ||
	fail "CPack's refusal: $err"
out=$(uninstall "$prefix") || fail "uninstall after CPack"
[[ $out == *"Left alone, changed since it was installed: $prefix/share/man/man1/charinspect.1"* ]] ||
	fail "the changed page is not named: $out"
left=$(cd "$tmp/places/again" && find . | LC_ALL=C sort)
[[ $left == $'.\n./pre fix\n./pre fix/share\n./pre fix/share/doc\n./pre fix/share/doc/charinspect\n./pre fix/share/doc/charinspect/later.txt\n./pre fix/share/man\n./pre fix/share/man/man1\n./pre fix/share/man/man1/charinspect.1' ]] ||
	fail "after the uninstall, $prefix holds: $left"
[[ $(uninstall "$prefix") == *"Nothing to uninstall"* ]] || fail "a second uninstall finds something"

# Refused before anything is written, in one line that names the path: a
# file that no install into that place put there, and a backslash, which
# CMake would read as a slash.
place="$tmp/places/refused"
as_user mkdir -p "$place/foreign/bin"
put "$place/foreign/bin/charinspect" mine
before=$(snapshot "$place")
for prefix in "$place/foreign" "$place/back\\slash"; do
	refused "$prefix" install "$prefix"
done
[[ $(snapshot "$place") == "$before" ]] || fail "a refused install wrote something"

# The situations of the table each run in a folder of their own, $place,
# which must be, after the uninstall, as it was before the install.
begin() { # NAME: a new $place, and the user's own file in it
	place="$tmp/places/$1"
	as_user mkdir -p "$place/work"
	put "$place/work/mine.txt" mine
}
same() { [[ $(snapshot "$place") == "$before" ]] || fail "$*: $place is not as it was"; }
in_place() { (cd "$place/$1" && as_user env "${@:2}"); } # FOLDER VAR=VALUE... COMMAND...

# The prefix / under DESTDIR: the files go into DESTDIR itself, and a file
# of the user's there is not written over.
begin slash
as_user mkdir -p "$place/dest/bin"
put "$place/dest/bin/charinspect" mine
before=$(snapshot "$place")
refused "$place/dest/bin/charinspect" in_place work DESTDIR="$place/dest" "$cmake" --install "$build" --prefix /
same "a refused install into /"
as_user rm "$place/dest/bin/charinspect"
before=$(snapshot "$place")
in_place work DESTDIR="$place/dest" "$cmake" --install "$build" --prefix / >/dev/null || fail "install into /"
[[ -x $place/dest/bin/charinspect && ! -e $place/work/bin ]] || fail "the install into / went elsewhere"
in_place work DESTDIR="$place/dest" "$cmake" -D CMAKE_INSTALL_PREFIX=/ -P "$build/uninstall.cmake" >/dev/null ||
	fail "uninstall from /"
same "install into / and uninstall"

# The prefix .., seen from a folder reached through a symlink, is the
# folder above where the symlink leads.
begin dotdot
as_user mkdir -p "$place/real/in/bin"
as_user ln -s real/in "$place/link"
put "$place/real/in/bin/charinspect" mine
before=$(snapshot "$place")
refused "$place/real/in/bin/charinspect" in_place link/bin "$cmake" --install "$build" --prefix ..
same "a refused install into .."
as_user rm "$place/real/in/bin/charinspect"
before=$(snapshot "$place")
in_place link/bin "$cmake" --install "$build" --prefix .. >/dev/null || fail "install into .."
[[ -f $place/real/in/share/man/man1/charinspect.1 ]] || fail "the install into .. went elsewhere"
in_place link/bin "$cmake" -D CMAKE_INSTALL_PREFIX=.. -P "$build/uninstall.cmake" >/dev/null || fail "uninstall from .."
same "install into .. and uninstall"

# A relative DESTDIR: an uninstall from another folder, which holds a copy
# of the program, finds no install there and removes nothing.
begin relative
as_user mkdir -p "$place/other/dest/usr/bin"
before=$(snapshot "$place")
in_place work DESTDIR=dest "$cmake" --install "$build" --prefix /usr >/dev/null || fail "install into a relative DESTDIR"
as_user cp "$place/work/dest/usr/bin/charinspect" "$place/other/dest/usr/bin/"
copy=$(snapshot "$place/other")
out=$(in_place other DESTDIR=dest "$cmake" -D CMAKE_INSTALL_PREFIX=/usr -P "$build/uninstall.cmake") ||
	fail "uninstall from another folder"
[[ $out == *"Nothing to uninstall"* && $(snapshot "$place/other") == "$copy" ]] ||
	fail "the uninstall from another folder took the user's copy: $out"
as_user rm "$place/other/dest/usr/bin/charinspect"
in_place work DESTDIR=dest "$cmake" -D CMAKE_INSTALL_PREFIX=/usr -P "$build/uninstall.cmake" >/dev/null ||
	fail "uninstall from a relative DESTDIR"
same "install into a relative DESTDIR and uninstall"

# An installed folder, and an installed file, swapped for a symlink to the
# user's own: the uninstall goes through neither.
begin symlinks
before=$(snapshot "$place")
install "$place/p" || fail "install before the swap"
as_user mv "$place/p/share/doc/charinspect" "$place/work/doc"
as_user ln -s ../../../work/doc "$place/p/share/doc/charinspect"
as_user cp "$place/p/bin/charinspect" "$place/work/program"
as_user ln -sf ../../work/program "$place/p/bin/charinspect"
out=$(uninstall "$place/p") || fail "uninstall after the swap"
[[ -f $place/work/doc/copyright && -f $place/work/program && ! -e $place/p/share/man ]] ||
	fail "the uninstall after the swap: $out"
[[ $out == *"Left alone, as a symlink is on its way now: $place/p/bin/charinspect"* &&
	$out == *"Left alone, as a symlink is on its way now: $place/p/share/doc/charinspect"* ]] ||
	fail "the uninstall does not name the symlinks: $out"

# An installed folder that is a symlink out of the prefix: refused.
begin outside
as_user mkdir -p "$place/p/share/doc" "$place/work/doc"
as_user ln -s ../../../work/doc "$place/p/share/doc/charinspect"
before=$(snapshot "$place")
refused "$place/work/doc/copyright" install "$place/p"
same "a refused install through a symlink out of the prefix"

# An install of the component alone is checked and kept on record too.
begin component
as_user mkdir -p "$place/p/share/man/man1"
put "$place/p/share/man/man1/charinspect.1" mine
before=$(snapshot "$place")
refused "$place/p/share/man/man1/charinspect.1" \
	as_user "$cmake" --install "$build" --component charinspect --prefix "$place/p"
same "a refused install of the component"
as_user "$cmake" --install "$build" --component charinspect --prefix "$place/q" >/dev/null ||
	fail "an install of the component"
uninstall "$place/q" >/dev/null || fail "uninstall of the component"
same "install of the component and uninstall"

# Installs, and an uninstall, at the same time: none is lost.
begin together
before=$(snapshot "$place")
for round in 1 2 3; do
	for _ in 1 2 3; do install "$place/p" & done
	wait
	[[ $(grep -c '^file ' "$place/p/share/charinspect/install-record.txt") == 3 ]] ||
		fail "round $round: the record is $(cat "$place/p/share/charinspect/install-record.txt")"
	uninstall "$place/p" >/dev/null &
	install "$place/p" &
	wait
	uninstall "$place/p" >/dev/null || fail "round $round: the uninstall"
	same "round $round of installs at once"
done

# An install that fails half way, at a folder of the user's that it can't
# write into: what it wrote, the uninstall takes away.
begin halfway
as_user mkdir -p "$place/p/share/man/man1"
as_user chmod 555 "$place/p/share/man/man1"
before=$(snapshot "$place")
install "$place/p" 2>/dev/null && fail "an install into a folder that can't be written"
[[ -x $place/p/bin/charinspect ]] || fail "the install did not fail half way"
uninstall "$place/p" >/dev/null || fail "uninstall after an install that failed"
same "an install that failed half way, and uninstall"

# An install stopped half way, as Ctrl-C would, once it wrote the program.
begin stopped
before=$(snapshot "$place")
as_user env STOP=1 "$cmake" --install "$build" --strip --prefix "$place/p" >/dev/null 2>&1 &&
	fail "the install did not stop"
[[ -x $place/p/bin/charinspect && ! -e $place/p/share/man ]] || fail "the install did not stop after the program"
uninstall "$place/p" >/dev/null || fail "uninstall after an install that was stopped"
same "an install stopped half way, and uninstall"

# A damaged record: the uninstall removes nothing and says so.
begin damaged
before=$(snapshot "$place")
install "$place/p" || fail "install before the damage"
record="$place/p/share/charinspect/install-record.txt"
as_user cp "$record" "$place/work/record"
for damage in 'echo junk >>' 'truncate -s -3' 'sed -i 1d' 'chmod 0'; do
	as_user sh -c "$damage \"\$1\"" - "$record"
	installed=$(snapshot "$place")
	refused "$record" uninstall "$place/p"
	[[ $(snapshot "$place") == "$installed" ]] || fail "the uninstall with a damaged record ($damage) removed something"
	as_user chmod 644 "$record"
	as_user cp "$place/work/record" "$record"
done
# A record that names a path out of the place is damaged too.
as_user sed -i "\$a file $(sha256sum <"$place/work/mine.txt" | cut -c1-64) ../work/mine.txt" "$record"
refused "$record" uninstall "$place/p"
as_user cp "$place/work/record" "$record"
as_user rm "$place/work/record"

# The build folder gone, moved out of the way, and configured again: the
# install is still on record, where it is.
as_user mv -- "$build" "$src/build, gone"
if ! as_user "$cmake" -S "$src" -B "$build" -D CMAKE_CXX_COMPILER="$cxx" -D BUILD_TESTING=OFF \
	-D CMAKE_STRIP="$tmp/places/fake/strip" >/dev/null ||
	! as_user "$cmake" --build "$build" --target charinspect >/dev/null; then
	fail "the build again"
fi
uninstall "$place/p" >/dev/null || fail "uninstall with a build configured again"
same "install, a new build folder and uninstall"

# A Debian package's file: an install that would write over one stops,
# and an uninstall leaves one that a package took over since.
begin packaged
before=$(snapshot "$place")
install "$place/p" || fail "install before the package"
owned="$place/p/share/doc/charinspect/copyright"
refused "$owned, which a Debian package owns" as_user env PATH="$tmp/places/fake:$PATH" OWNED="$owned" \
	"$cmake" --install "$build" --prefix "$place/p"
out=$(as_user env PATH="$tmp/places/fake:$PATH" OWNED="$owned" "$cmake" -D "CMAKE_INSTALL_PREFIX=$place/p" \
	-P "$build/uninstall.cmake") || fail "uninstall after a package took over"
[[ $out == *"Left alone, as a Debian package owns it now: $owned"* && $(find "$place/p" -type f) == "$owned" ]] ||
	fail "the uninstall after a package took over: $out"
if [[ $(dpkg-query -S /usr/share/doc/bash/copyright 2>/dev/null) == bash:* ]]; then
	# Run as the user, who can write nothing there, and only into
	# /usr/share/doc/bash/copyright through the symlink would it write over
	# a file.
	as_user ln -s /usr "$place/usr"
	as_user "$cmake" "$build" -D CMAKE_INSTALL_DOCDIR=share/doc/bash >/dev/null || fail "the configure for bash's copyright"
	refused "/usr/share/doc/bash/copyright, which a Debian package owns" install "$place/usr"
fi

exit $status
