#!/usr/bin/env bash
# stow_check.sh SOURCE CMAKE CXX
#
# Builds a copy of SOURCE in a folder whose path holds brackets, "$" and a
# letter beyond ASCII, and refuses to in one whose path CMake would
# misread. Then installs it as the README shows: into a folder of its own,
# PREFIX/stow/charinspect, which GNU Stow links into PREFIX and takes out
# again. Each PREFIX has a hostile name and files of the user's, which
# must stay as they were. Run by root, the user is nobody; a .stowrc of
# the user's own is never read.
set -uo pipefail
source=$1 cmake=$2 cxx=$3
# Root's own TMPDIR may be private (libpam-tmpdir makes it so), where
# nobody could not reach the test's folder.
((EUID == 0)) && export TMPDIR=/tmp
# shellcheck source=tests/shell_test_helpers.sh
source "$(dirname "$0")/shell_test_helpers.sh"
# The user may not reach the folder that the test started in.
cd "$tmp" || exit 1

user=(env HOME="$tmp")
if ((EUID == 0)); then
	user=(setpriv --reuid="$(id -u nobody)" --regid="$(id -g nobody)" --clear-groups -- env HOME="$tmp")
	chmod 755 "$tmp"
fi
as_user() { "${user[@]}" "$@"; }
put() { as_user mkdir -p -- "$(dirname "$1")" && as_user tee -- "$1" >/dev/null <<<"$2"; } # FILE TEXT
# What PREFIX holds but for its folders: each file with its checksum,
# each link with where it leads.
snapshot() { # PREFIX
	(cd "$1" && find . ! -type d -printf '%y %p %l\n' | LC_ALL=C sort && find . -type f -exec sha256sum {} + | LC_ALL=C sort)
}
install() { as_user "$cmake" --install "$build" --prefix "$1/stow/charinspect" >/dev/null; } # PREFIX
stow_() { as_user stow --no-folding -d "$1/stow" -t "$1" "${@:2}" charinspect; }        # PREFIX [OPTION...]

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
# Folders that CMake would misread, as build folders and as sources.
for bad in 'semi;colon' 'quote"' "dollar \${x}" -S'colon:' -S'bracket ]==]' -S'open ['; do
	dirs=(-S "$src" -B "$tmp/places/$bad")
	if [[ $bad == -S* ]]; then
		bad=${bad#-S}
		as_user mkdir -- "$tmp/places/$bad" && tar -C "$src" --exclude=./build -cf - . | as_user tar -xf - -C "$tmp/places/$bad"
		dirs=(-S "$tmp/places/$bad" -B "$tmp/places/$bad/build")
	fi
	err=$(as_user "$cmake" "${dirs[@]}" -G "Unix Makefiles" 2>&1 >/dev/null)
	[[ $? == 1 && $err == *" charinspect: CMake can't build in "*"$tmp/places/$bad"* ]] ||
		fail "the build in $tmp/places/$bad is not refused: $err"
done

# Stowed, the program and its manual page are found through the prefix's
# bin, and every folder on their way is the prefix's own, so that what
# other programs install there later stays out of charinspect's folder.
# Taken out again, the prefix is as it was but for empty folders, and no
# folder of it has become a link into another stowed package.
names=("apps [1]; \"q\" 'q' ü" 'star * and ?' "dollar \$HOME ]==]" '-leading')
for i in "${!names[@]}"; do
	prefix="$tmp/places/$i/${names[i]}"
	as_user mkdir -p -- "$prefix"
	if ((i % 2)); then
		put "$prefix/bin/mine" mine
		put "$prefix/share/doc/mine.txt" mine
		put "$prefix/stow/other/bin/other" other
		put "$prefix/stow/other/share/man/man1/other.1" other
		as_user stow --no-folding -d "$prefix/stow" -t "$prefix" other || fail "stow other into $prefix"
	fi
	before=$(snapshot "$prefix")
	install "$prefix" || fail "install into $prefix/stow/charinspect"
	stow_ "$prefix" || fail "stow into $prefix"
	[[ $(printf 'A~' | as_user env PATH="$prefix/bin:$PATH" charinspect) == *'ASCII: 65'* ]] ||
		fail "the program is not found in $prefix/bin"
	# man finds the page through the prefix's share/man, and names the file
	# that the link leads to.
	[[ $(as_user env -u MANPATH PATH="$prefix/bin:$PATH" man -w charinspect) == \
		"$prefix/stow/charinspect/share/man/man1/charinspect.1" ]] ||
		fail "the manual page is not found in $prefix"
	links=$(cd "$prefix" && find . -path ./stow -prune -o -lname '*/charinspect/*' -printf '%p %l\n' | LC_ALL=C sort)
	[[ $links == "./bin/charinspect ../stow/charinspect/bin/charinspect
./share/doc/charinspect/copyright ../../../stow/charinspect/share/doc/charinspect/copyright
./share/man/man1/charinspect.1 ../../../stow/charinspect/share/man/man1/charinspect.1" ]] ||
		fail "$prefix holds other links: $links"
	folded=$(find "$prefix" -path "$prefix/stow" -prune -o -type l -xtype d -print)
	[[ -z $folded ]] || fail "stow folded folders into links: $folded"
	put "$prefix/bin/later" later
	put "$prefix/share/man/man1/later.1" later
	[[ -z $(find "$prefix/stow/charinspect" -name 'later*') ]] || fail "a later file went into charinspect's folder"
	as_user rm -- "$prefix/bin/later" "$prefix/share/man/man1/later.1"
	# The README's removal: the links, then the files that the install wrote.
	stow_ "$prefix" -D || fail "stow -D from $prefix"
	(cd "$prefix/stow/charinspect" &&
		as_user rm bin/charinspect share/man/man1/charinspect.1 share/doc/charinspect/copyright) ||
		fail "the removal of the installed files"
	[[ $(snapshot "$prefix") == "$before" ]] || fail "$prefix is not as it was before"
done

# Stowed over a file of the user's, stow refuses and changes nothing.
prefix="$tmp/places/mine"
put "$prefix/bin/charinspect" mine
install "$prefix" || fail "install into $prefix/stow/charinspect"
before=$(snapshot "$prefix")
err=$(stow_ "$prefix" 2>&1) && fail "stow over the user's $prefix/bin/charinspect"
[[ $err == *conflicts*bin/charinspect* ]] || fail "stow's refusal: $err"
[[ $(snapshot "$prefix") == "$before" ]] || fail "the refused stow changed $prefix"

# A DESTDIR, relative too, is where the files go.
place="$tmp/places/dest"
as_user mkdir -p "$place"
(cd "$place" && as_user env DESTDIR=staged "$cmake" --install "$build" --prefix /usr >/dev/null) ||
	fail "install into a relative DESTDIR"
[[ $(cd "$place" && find . -type f | LC_ALL=C sort) == \
	$'./staged/usr/bin/charinspect\n./staged/usr/share/doc/charinspect/copyright\n./staged/usr/share/man/man1/charinspect.1' ]] ||
	fail "the DESTDIR install holds: $(cd "$place" && find .)"

exit $status
