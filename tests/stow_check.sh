#!/usr/bin/env bash
# stow_check.sh SOURCE CMAKE CXX
#
# BUILDING.md's lines that stow an install into ~/.local and take it out,
# run as they stand there, in homes of hostile names that hold what users
# keep in them, and with what users set.
set -uo pipefail
source=$1 cmake=$2 cxx=$3
# shellcheck source=tests/shell_test_helpers.sh
source "$(dirname "$0")/shell_test_helpers.sh"
# The user may not reach the folder that the test started in.
cd "$tmp" || exit 1

src="$tmp/src [1] \$x é"
build_as_user "$source" "$src" "$cmake" "$cxx" || { echo "FAIL: the build" >&2 && exit 1; }
mkdir "$tmp/places" && { ((EUID != 0)) || chown nobody: "$tmp/places"; }

# The code block of BUILDING.md that holds every TEXT.
doc_block() { # TEXT...
	local block text
	while IFS= read -r -d '' block; do
		for text; do
			[[ $block == *"$text"* ]] || continue 2
		done
		printf '%s' "$block"
		return
	done < <(awk '/^```/ { if (inside) printf "%c", 0; inside = !inside; next } inside' "$source/BUILDING.md")
	fail "BUILDING.md has no block with $*"
}
# shellcheck disable=SC2088 # BUILDING.md's own words
install=$(doc_block 'cmake --install build --prefix ~/.local') removal=$(doc_block '~/.local' ' -D ')
# What a folder holds but for its folders: each file with its checksum,
# each link with where it leads.
snapshot() { # FOLDER
	(cd "$1" && find . ! -type d -printf '%y %p %l\n' | LC_ALL=C sort && find . -type f -exec sha256sum {} + | LC_ALL=C sort)
}
# What each file of a folder is, links followed, but in the stow folders:
# its path, and the path that it resolves to.
resolved() { # FOLDER
	(cd "$1" && find -L . \( -path ./stow -o -path ./charinspect \) -prune -o ! -type d -print0 |
		while IFS= read -r -d '' file; do printf '%s %s\n' "$file" "$(realpath -- "$file")"; done | LC_ALL=C sort)
}
put() { as_user mkdir -p -- "$(dirname "$1")" && as_user tee -- "$1" >/dev/null <<<"$2"; } # FILE TEXT
# A package of the user's in stow's folder DIR, stowed or taken out with
# stow's defaults, which fold what they can.
stow_other() { (cd "$1" && as_user stow "${@:3}" "$2") || fail "stow ${*:3} $2 in $1"; } # DIR PACKAGE [OPTION...]
# Runs a block in bash, from DIR, as the user types it, with the user's
# aliases where $aliases names a file of them, and the user's variables
# of $environment. bash expands the name, so it may hold no "$".
aliases='' environment=()
run() { # DIR BLOCK
	(cd "$1" && as_user env PATH="$(dirname "$cmake"):$PATH" BASH_ENV="$aliases" "${environment[@]}" bash -c "$2")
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
	as_user rm -- "$1/bin/later" "$1/share/man/man1/later.1"
}
# The removal, where the user's FILE is in the way, as BUILDING.md tells of
# stow 2.3 and 2.4; then with the file moved away, and the file back.
stow_2_3=$(stow --version | grep -c ' 2\.3\.')
refused_removal_then_removal() { # PREFIX FILE
	local kept
	kept=$(snapshot "$1")
	if run / "$removal" 2>/dev/null; then
		((!stow_2_3)) || fail "stow 2.3 took charinspect out past $1/$2"
		return
	fi
	((stow_2_3)) || fail "stow $(stow --version) refused the removal past $1/$2"
	[[ $(snapshot "$1") == "$kept" ]] || fail "the refused removal changed $1"
	as_user mv -- "$1/$2" "$tmp/places/moved" && { run / "$removal" || fail "the removal from $1"; }
	as_user mv -- "$tmp/places/moved" "$1/$2"
}

# Each home: a name, and what the user has there.
cases=("apps [1]; \"q\" 'q' ü|folding" 'star * and ?|files' "dollar \$HOME ]==]|environment" '-leading|folded'
	'dots é|dotfiles' 'my (bin)|own_link' "marked 'x'|marked" 'deep; & marked|marked_deep')
for i in "${!cases[@]}"; do
	export HOME_FOR_USER="$tmp/places/$i/${cases[i]%|*}"
	has=${cases[i]#*|} prefix=$HOME_FOR_USER/.local
	if [[ $has == dotfiles ]]; then
		# ~/.local a link into the user's dotfiles, as stow folds it: the
		# user restows them without folding first.
		dotfiles=$HOME_FOR_USER/dotfiles
		put "$dotfiles/local/.local/bin/script" script
		stow_other "$dotfiles" local -t ..
		[[ -L $prefix ]] || fail "the dotfiles did not fold ~/.local"
		stow_other "$dotfiles" local -t .. --no-folding -R
		dotfiles_before=$(snapshot "$dotfiles")
	fi
	as_user mkdir -p -- "$prefix"
	if [[ $has == own_link ]]; then
		# ~/.local/bin a link of the user's own: stow refuses, and the
		# removal takes out what the install wrote.
		as_user mkdir -- "$HOME_FOR_USER/bin" && as_user ln -s ../bin "$prefix/bin"
		before=$(snapshot "$prefix")
		err=$(run "$src" "$install" 2>&1) && fail "the install through the user's own link $prefix/bin"
		[[ $err == *"not owned by stow"*bin* ]] || fail "stow's refusal: $err"
		refused_removal_then_removal "$prefix" bin
		[[ $(snapshot "$prefix") == "$before" && -z $(ls -A "$HOME_FOR_USER/bin") ]] || fail "$prefix is not as it was before"
		continue
	fi
	if [[ $has == files ]]; then
		put "$prefix/bin/mine" mine
		put "$prefix/share/doc/mine.txt" mine
	fi
	# --adopt, common among those who keep their dotfiles with stow, in a
	# .stowrc and an alias, over the user's own program of the same name,
	# and a DESTDIR left from a package's build.
	if [[ $has == environment ]]; then
		put "$HOME_FOR_USER/.stowrc" --adopt
		aliases=$tmp/places/aliases
		put "$aliases" "shopt -s expand_aliases; alias stow='stow --adopt'"
		put "$prefix/bin/charinspect" mine
		environment=(DESTDIR="$tmp/places/destdir")
	fi
	# Another package in stow's usual folder, ~/.local/stow; stowed first,
	# it holds bin, and share but where marked, as links. Where a .stow
	# file marks that folder, stow splits bin alone, and stops at share
	# with an error.
	if [[ $has == @(folding|folded|marked|marked_deep) ]]; then
		put "$prefix/stow/other/bin/other" other
		[[ $has == marked ]] || put "$prefix/stow/other/share/man/man1/other.1" other
	fi
	[[ $has == marked* ]] && put "$prefix/stow/.stow" ''
	[[ $has == @(folded|marked|marked_deep) ]] && stow_other "$prefix/stow" other
	before=$(snapshot "$prefix") before_resolved=$(resolved "$prefix")
	if [[ $has == environment ]]; then
		# BUILDING.md's refusal, for the install and the removal.
		err=$(run "$src" "$install" 2>&1) && fail "the install over the user's own charinspect in $prefix"
		[[ $err == *bin/charinspect* ]] || fail "stow's refusal: $err"
		[[ ! -L $prefix/bin/charinspect && $(<"$prefix/bin/charinspect") == mine ]] ||
			fail "the refused install changed the user's $prefix/bin/charinspect"
		[[ ! -e $tmp/places/destdir ]] || fail "the install wrote under DESTDIR"
		refused_removal_then_removal "$prefix" bin/charinspect
		# Moved away, it no longer stands in the way.
		as_user mv -- "$prefix/bin/charinspect" "$tmp/places/mine"
	elif [[ $has == @(folded|marked_deep) ]]; then
		# BUILDING.md's refusal, and its remedy.
		err=$(run "$src" "$install" 2>&1) && fail "the install into $prefix, where bin is another package's link"
		[[ $err == *"not owned by stow"*bin* || ($has == marked_deep && $err == *ERROR*share*) ]] || fail "stow's refusal: $err"
		[[ $(snapshot "$prefix" | grep -vF ' ./charinspect/') == "$before" ]] || fail "the refused install changed $prefix"
		stow_other "$prefix/stow" other --no-folding -R
		before=$(snapshot "$prefix" | grep -vF ' ./charinspect/')
	fi
	run "$src" "$install" >/dev/null || fail "the install into $prefix"
	check_found "$prefix"
	case $has in
	folding)
		stow_other "$prefix/stow" other
		stow_other "$prefix/stow" other -D
		check_found "$prefix"
		# Cut short: a program written in part, or in whole without its
		# mode, or not at all; the removal and the install mend it.
		program=$prefix/charinspect/charinspect/bin/charinspect
		for cut in 'truncate -s 100' 'chmod 644' 'rm'; do
			read -ra cut <<<"$cut" && as_user "${cut[@]}" -- "$program"
			if [[ ${cut[0]} == truncate ]]; then
				# Written within a second of the build, CMake takes it for
				# up to date by its time alone, and the install keeps it.
				as_user touch -r "$src/build/charinspect" -- "$program"
				[[ $(run "$src" "$install") == *Up-to-date:*/bin/charinspect* && $(stat -c %s -- "$program") == 100 ]] ||
					fail "the install alone replaced a program cut short"
			fi
			{ run / "$removal" && run "$src" "$install" >/dev/null; } || fail "the removal and the install after ${cut[*]}"
			check_found "$prefix"
		done
		;;
	files)
		# A file of the user's where a link of charinspect's was, as pip
		# leaves one.
		as_user rm -- "$prefix/share/man/man1/charinspect.1" && put "$prefix/share/man/man1/charinspect.1" mine
		refused_removal_then_removal "$prefix" share/man/man1/charinspect.1
		as_user rm -- "$prefix/share/man/man1/charinspect.1"
		;;
	esac
	[[ $has == files ]] || run / "$removal" || fail "the removal from $prefix"
	[[ $has != environment ]] || as_user mv -- "$tmp/places/mine" "$prefix/bin/charinspect"
	aliases='' environment=()
	if [[ $has == marked ]]; then
		# Split, by stow 2.3 and 2.4 alike, bin stays a folder, of links
		# to what it held.
		[[ ! -L $prefix/bin && $(resolved "$prefix") == "$before_resolved" ]] || fail "$prefix is not as it was before, but for bin split"
	else
		[[ $(snapshot "$prefix") == "$before" ]] || fail "$prefix is not as it was before"
	fi
	[[ $has != dotfiles || $(snapshot "$dotfiles") == "$dotfiles_before" ]] || fail "the dotfiles are not as they were"
done
exit $status
