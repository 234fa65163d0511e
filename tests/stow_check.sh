#!/usr/bin/env bash
# stow_check.sh home|usr-local SOURCE CMAKE CXX
#
# The README's install and removal lines, run as they stand there, for
# ~/.local or for /usr/local: a folder of the test's mounted there in a
# mount namespace of its own, without which the test exits with 77, for
# skipped.
set -uo pipefail
way=$1 source=$2 cmake=$3 cxx=$4
readme=$source/README.md
if [[ $way == usr-local && -z ${STOW_CHECK_IN_NAMESPACE-} ]]; then
	# A mapped root where the caller is not root: files keep their owner.
	unshare=(unshare --mount --propagation private)
	((EUID == 0)) || unshare+=(--map-root-user)
	if ! "${unshare[@]}" true 2>/dev/null; then
		echo "skipped: no mount namespace can be made here, to mount a folder of the test's on /usr/local"
		exit 77
	fi
	STOW_CHECK_IN_NAMESPACE=1 exec "${unshare[@]}" "$BASH" "$0" "$@"
fi
# shellcheck source=tests/shell_test_helpers.sh
source "$(dirname "$0")/shell_test_helpers.sh"
# The user may not reach the folder that the test started in.
cd "$tmp" || exit 1

src="$tmp/src [1] \$x é"
build_as_user "$source" "$src" "$cmake" "$cxx" || { echo "FAIL: the build" >&2 && exit 1; }
mkdir "$tmp/places" && { ((EUID != 0)) || chown nobody: "$tmp/places"; }

# The README's code block that holds every TEXT.
readme_block() { # TEXT...
	local block text
	while IFS= read -r -d '' block; do
		for text; do
			[[ $block == *"$text"* ]] || continue 2
		done
		printf '%s' "$block"
		return
	done < <(awk '/^```/ { if (inside) printf "%c", 0; inside = !inside; next } inside' "$readme")
	fail "the README has no block with $*"
}
# What a folder holds but for its folders: each file with its checksum,
# each link with where it leads.
snapshot() { # FOLDER
	(cd "$1" && find . ! -type d -printf '%y %p %l\n' | LC_ALL=C sort && find . -type f -exec sha256sum {} + | LC_ALL=C sort)
}
# Who writes in the prefix: the user in ~/.local, root in /usr/local.
owner=(as_user)
[[ $way == home ]] || owner=()
put() { "${owner[@]}" mkdir -p -- "$(dirname "$1")" && "${owner[@]}" tee -- "$1" >/dev/null <<<"$2"; } # FILE TEXT
# Another package in stow's usual folder, PREFIX/stow, stowed or taken out
# with stow's defaults, which fold what they can.
make_other() { put "$1/stow/other/bin/other" other && put "$1/stow/other/share/man/man1/other.1" other; } # PREFIX
stow_other() { (cd "$1/stow" && "${owner[@]}" stow "${@:2}" other) || fail "stow ${*:2} other in $1"; } # PREFIX [OPTION...]
# Runs a README block in bash, from DIR, as the user types it, with the
# user's aliases where $aliases names a file of them. bash expands the
# name, so it may hold no "$".
aliases=
run() { # DIR BLOCK
	(cd "$1" && "${owner[@]}" env PATH="$(dirname "$cmake"):$PATH" BASH_ENV="$aliases" bash -c "$2")
}
# The program and its page are found from the prefix, and what the install
# made there is no link to a folder, so that what others install there
# later stays out of charinspect's folder.
check_found() { # PREFIX
	[[ $(printf 'A~' | as_user env PATH="$1/bin:$PATH" charinspect) == *'ASCII: 65'* ]] ||
		fail "the program is not found in $1/bin"
	cmp -s "$(as_user env -u MANPATH PATH="$1/bin:$PATH" man -w charinspect)" "$src/build/charinspect.1" ||
		fail "the manual page is not found from $1/bin"
	folded=$(find "$1" -path "$1/stow" -prune -o -type l -xtype d -print)
	[[ -z $folded ]] || fail "folders are links in $1: $folded"
	put "$1/bin/later" later && put "$1/share/man/man1/later.1" later
	for later in bin/later share/man/man1/later.1; do
		[[ $(realpath -- "$1/$later") == "$(realpath -- "$1")/$later" ]] || fail "$1/$later went into a stowed package"
	done
	"${owner[@]}" rm -- "$1/bin/later" "$1/share/man/man1/later.1"
}

# The removal, where the user's FILE is in the way: stow 2.4 passes over
# it; stow 2.3 refuses, and then the removal does nothing, and with the
# file moved away takes charinspect out, and the file goes back.
refused_removal_then_removal() { # PREFIX FILE
	local kept
	kept=$(snapshot "$1")
	run / "$removal" 2>/dev/null && return
	[[ $(snapshot "$1") == "$kept" ]] || fail "the refused removal changed $1"
	as_user mv -- "$1/$2" "$tmp/places/moved" && { run / "$removal" || fail "the removal from $1"; }
	as_user mv -- "$tmp/places/moved" "$1/$2"
}
if [[ $way == home ]]; then
	install=$(readme_block 'cmake --install build --prefix ~/.local')
	# shellcheck disable=SC2088 # the README's own words
	removal=$(readme_block '~/.local' ' -D ')
	# Each HOME: a name, and what the user has there.
	cases=("apps [1]; \"q\" 'q' ü|folding" 'star * and ?|files' "dollar \$HOME ]==]|adopt" '-leading|folded')
	for i in "${!cases[@]}"; do
		export HOME_FOR_USER="$tmp/places/$i/${cases[i]%|*}"
		has=${cases[i]#*|} prefix=$HOME_FOR_USER/.local
		as_user mkdir -p -- "$prefix"
		if [[ $has == *files* ]]; then
			put "$prefix/bin/mine" mine
			put "$prefix/share/doc/mine.txt" mine
		fi
		# --adopt, common among those who keep their dotfiles with stow,
		# in a .stowrc and an alias, over the user's own program of the
		# same name.
		if [[ $has == adopt ]]; then
			put "$HOME_FOR_USER/.stowrc" --adopt
			aliases=$tmp/places/aliases
			put "$aliases" "shopt -s expand_aliases; alias stow='stow --adopt'"
			put "$prefix/bin/charinspect" mine
		fi
		# Another package, stowed first, holds bin as a link: stow refuses,
		# until that package is stowed again without folding.
		[[ $has == fold* ]] && make_other "$prefix"
		[[ $has == folded ]] && stow_other "$prefix"
		before=$(snapshot "$prefix")
		if [[ $has == adopt ]]; then
			run "$src" "$install" >/dev/null 2>&1 && fail "the install over the user's own charinspect in $prefix"
			[[ ! -L $prefix/bin/charinspect && $(<"$prefix/bin/charinspect") == mine ]] ||
				fail "the refused install changed the user's $prefix/bin/charinspect"
			# The removal too is refused while the user's file is in the way,
			# and once it is moved away, takes away charinspect's files.
			refused_removal_then_removal "$prefix" bin/charinspect
		elif [[ $has == folded ]]; then
			err=$(run "$src" "$install" 2>&1) && fail "the install into $prefix, where bin is another package's link"
			[[ $err == *"not owned by stow"*bin* ]] || fail "stow's refusal: $err"
			stow_other "$prefix" --no-folding -R
			before=$(snapshot "$prefix" | grep -vF ' ./charinspect/')
			run "$src" "$install" >/dev/null || fail "the install into $prefix once the other package is restowed"
			check_found "$prefix"
		else
			run "$src" "$install" >/dev/null || fail "the install into $prefix"
			check_found "$prefix"
		fi
		# A file of the user's where a link of charinspect's was, as pip
		# leaves one.
		if [[ $has == files ]]; then
			as_user rm -- "$prefix/share/man/man1/charinspect.1" && put "$prefix/share/man/man1/charinspect.1" mine
			refused_removal_then_removal "$prefix" share/man/man1/charinspect.1
			as_user rm -- "$prefix/share/man/man1/charinspect.1"
		fi
		if [[ $has == folding ]]; then
			stow_other "$prefix"
			stow_other "$prefix" -D
			check_found "$prefix"
		fi
		# After a refused install, the removal's stow finds the user's file
		# in its way, and its rm takes charinspect's own files.
		[[ $has == adopt || $has == files ]] || run / "$removal" || fail "the removal from $prefix"
		aliases=
		[[ $(snapshot "$prefix") == "$before" ]] || fail "$prefix is not as it was before"
	done
else
	install=$(readme_block 'cmake --install build --prefix /usr/local')
	removal=$(readme_block '/usr/local' ' -D ')
	umask 022
	mount_point=/usr/local fake="$tmp/usr local"
	mkdir -p "$fake/bin" "$fake/share" && chmod -R 755 "$fake"
	mount --bind "$fake" "$mount_point" || { echo "FAIL: mount on $mount_point" >&2 && exit 1; }
	# sudo stands for root here, with root's .stowrc of --adopt.
	mkdir "$tmp/sudo" "$tmp/root"
	printf '#!/bin/sh\nexec env HOME="%s" "$@"\n' "$tmp/root" >"$tmp/sudo/sudo" && chmod 755 "$tmp/sudo/sudo"
	echo --adopt >"$tmp/root/.stowrc"
	echo mine >"$fake/bin/mine"
	make_other "$mount_point"
	before=$(snapshot "$mount_point")
	export PATH="$tmp/sudo:$PATH"
	(umask 077 && run "$src" "$install" >/dev/null) || fail "the install into $mount_point"
	check_found "$mount_point"
	wrong=$(find "$mount_point" \( -type d ! -perm 755 \) -o \( -type f ! -perm 644 ! -path '*/bin/charinspect' \) -o \
		\( -type f -path '*/bin/charinspect' ! -perm 755 \))
	[[ -z $wrong ]] || fail "under umask 077, not open to all: $wrong"
	stow_other "$mount_point"
	stow_other "$mount_point" -D
	check_found "$mount_point"
	run / "$removal" || fail "the removal from $mount_point"
	[[ $(snapshot "$mount_point") == "$before" ]] || fail "$mount_point is not as it was before"
fi
exit $status
