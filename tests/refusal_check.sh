#!/usr/bin/env bash
# refusal_check.sh SOURCE CMAKE
#
# The configure refuses, in one line, a build folder whose path CMake or
# GoogleTest would misread, and for a Makefile generator such a source
# folder.
set -uo pipefail
source=$1 cmake=$2
# shellcheck source=tests/shell_test_helpers.sh
source "$(dirname "$0")/shell_test_helpers.sh"

# -S marks a source folder, -T a build folder with the tests; the others
# are build folders.
for bad in 'semi;colon' 'quote"' "dollar \${x}" "dollar \$(x)" $'line\nend' -T'tests [' -S'colon:' -S$'tab\tx' \
	-S'bracket ]==]' -S'open ['; do
	dirs=(-S "$source" -B "$tmp/$bad")
	if [[ $bad == -T* ]]; then
		bad=${bad#-T}
		dirs=(-S "$source" -B "$tmp/$bad" -D BUILD_TESTING=ON)
	elif [[ $bad == -S* ]]; then
		bad=${bad#-S}
		copy_source "$source" "$tmp/$bad"
		dirs=(-S "$tmp/$bad" -B "$tmp/$bad/build")
	fi
	err=$("$cmake" "${dirs[@]}" -G "Unix Makefiles" 2>&1 >/dev/null)
	# The message breaks a line end in the path, as CMake does.
	[[ $? == 1 && $err == *" charinspect: CMake can't build in "*"$tmp/${bad%%$'\n'*}"* ]] ||
		fail "the build in $tmp/$bad is not refused: $err"
done
exit $status
