# The program's cases: what it writes for a given standard input. Each runs
# as run_case.cmake runs it. Texts are written with \n for a line end; on
# Windows each becomes CR LF.
#
# program_case(NAME
#   [INPUT text | STDIN path]   what standard input holds (else nothing), or is
#   [ARGS arg...]               the command line
#   [SHELL line]                or a POSIX shell's command line, in which
#                               charinspect is the program, run in a folder
#                               of the case's own, whence the PATH finds it
#                               (a line that leaves the folder loses it):
#                               run only where the host has the shell and
#                               runs the program natively
#   [NEXT_READER]               cat reads the same input after the program
#   [SILENT_FAILURE]            charinspect_silent_failure in its place,
#                               as silent_failure.cpp tells
#   [WATCH_CLOSED_STDOUT]       with closed_stdout_watch.c preloaded, which
#                               reports on standard error each stdio call
#                               on stdout after its fclose: run only in a
#                               native build on Linux
#   [NEEDS path | program]      skipped where there is no such file, or no
#                               such program on the PATH
#   [ANSWERS code...]           the output: a prompt and an answer for each
#                               code, then the last prompt and the closing line
#   [OUTPUT text] [ERROR text]  or the output as it is; the error expected
#   [STATUS n | SIGNAME]        the exit status, 0 unless given; a signal's
#                               name for a shell's 128 + its number
#   [WINDOWS_OUTPUT text] [WINDOWS_ERROR text]  and where it differs on Windows
# )
set(prompt "Enter character (~ to quit): ")
set(closing "\nProgram terminated.")

function(answer code result)
  set(bits "")
  foreach(weight 128 64 32 16 8 4 2 1)
    math(EXPR bit "${code} / ${weight} % 2")
    string(APPEND bits ${bit})
  endforeach()
  set(${result} "${prompt}ASCII: ${code}\nBinary: ${bits}\n\n" PARENT_SCOPE)
endfunction()

string(ASCII 26 ctrl_z)
string(ASCII 11 12 vertical_tab_form_feed)
answer(97 a)
answer(98 b)

# The loop's rules.
program_case(one_character_then_quit INPUT "A\n~\n" ANSWERS 65)
program_case(quit_at_once INPUT "~\n" OUTPUT "${prompt}${closing}")
program_case(several_on_one_line INPUT "abc\n~\n" ANSWERS 97 98 99)
program_case(white_space_is_skipped INPUT " \t\n${vertical_tab_form_feed}\r\n\nA \t\r\n \t~" ANSWERS 65)
program_case(quit_in_mid_line INPUT "ab~cd\n" ANSWERS 97 98)
program_case(a_utf8_letter_is_two_bytes INPUT "é~" ANSWERS 195 169)
program_case(the_input_ends_before_the_tilde INPUT "ab" ANSWERS 97 98)
program_case(empty_input OUTPUT "${prompt}${closing}")
program_case(only_white_space INPUT " \n\t\n" OUTPUT "${prompt}${closing}")

# every_byte.input holds every byte but "~" and Ctrl-Z (26), then Ctrl-Z and
# "~ never read": each is answered as itself, but white space. Windows'
# text mode takes Ctrl-Z for the end of the input.
set(every_answer "")
foreach(code RANGE 0 255)
  if(NOT (code GREATER_EQUAL 9 AND code LESS_EQUAL 13) AND NOT code EQUAL 32 AND NOT code EQUAL 26 AND NOT code EQUAL 126)
    answer(${code} this)
    string(APPEND every_answer "${this}")
  endif()
endforeach()
answer(26 ctrl_z_answer)
program_case(every_byte
  STDIN ${CMAKE_CURRENT_LIST_DIR}/every_byte.input
  OUTPUT "${every_answer}${ctrl_z_answer}${prompt}${closing}"
  WINDOWS_OUTPUT "${every_answer}${prompt}${closing}")

# What only the built program shows: the bytes as its platform reads them,
# its command line, its standard streams and what it leaves of them.
program_case(arguments_are_ignored ARGS --help -x INPUT "a~" OUTPUT "${a}${prompt}${closing}")
program_case(ctrl_z_is_a_character_but_on_windows
  INPUT "a${ctrl_z}b~"
  OUTPUT "${a}${prompt}ASCII: 26\nBinary: 00011010\n\n${b}${prompt}${closing}"
  WINDOWS_OUTPUT "${a}${prompt}${closing}")
program_case(the_next_reader_starts_after_the_tilde NEXT_READER
  INPUT "a~bc\r\nde\r\n"
  OUTPUT "${a}${prompt}${closing}bc\r\nde\r\n"
  WINDOWS_OUTPUT "${a}${prompt}${closing}")
program_case(a_read_error_is_reported
  STDIN /
  OUTPUT "${prompt}${closing}"
  ERROR "charinspect: read error: Is a directory\n"
  WINDOWS_ERROR "charinspect: read error: Invalid argument\n"
  STATUS 1)
program_case(a_read_error_without_errno_is_reported SILENT_FAILURE
  INPUT "r"
  ERROR "charinspect: read error\n"
  STATUS 1)
program_case(a_write_error_without_errno_is_reported SILENT_FAILURE
  INPUT "w"
  ERROR "charinspect: write error\n"
  STATUS 1)
# Standard output once closed is left alone, by the C++ library too as the
# program exits.
program_case(nothing_touches_the_closed_output WATCH_CLOSED_STDOUT INPUT "a~" OUTPUT "${a}${prompt}${closing}")

# Failures that only a shell can set up: a closed input, a reader that goes
# away without a SIGPIPE, a file that fills up part way through, and two
# failures in one run, each with a reason of its own. The first failed
# write ends the loop, and cat gets all that the program did not read.
program_case(a_closed_input_is_a_read_error
  SHELL "charinspect <&-"
  OUTPUT "${prompt}${closing}"
  ERROR "charinspect: read error: Bad file descriptor\n"
  STATUS 1)
program_case(a_pipe_keeps_nothing_for_the_next_reader
  SHELL "printf 'a~bc' | { charinspect; cat; }"
  OUTPUT "${a}${prompt}${closing}")
program_case(the_read_error_follows_the_closing_line
  SHELL "charinspect < / 2>&1"
  OUTPUT "${prompt}${closing}charinspect: read error: Is a directory\n"
  STATUS 1)
string(SUBSTRING "${prompt}" 0 3 prompt_start)
program_case(a_reader_gone_without_sigpipe_is_a_write_error
  SHELL "trap '' PIPE; yes a 2>/dev/null | { charinspect; echo status $? >&2; } | head -c 60"
  OUTPUT "${a}${prompt_start}"
  ERROR "charinspect: write error: Broken pipe\nstatus 1\n")

# Runs the program with its output appended to a file that already holds
# filled bytes and may not grow past 512, then cat on what is left of the
# input, then shows what the program wrote. With SIGXFSZ ignored, a write
# past the limit fails; at its default (XFSZ_AT_DEFAULT), it ends the
# program, and the shell's own words for that are left out.
function(into_small_file result filled redirects)
  set(line "f=$(mktemp) && head -c ${filled} /dev/zero >\"$f\" && (ulimit -c 0 && ulimit -f 1 && exec charinspect ${redirects} >>\"$f\"")
  if(ARGN STREQUAL "XFSZ_AT_DEFAULT")
    set(line "exec 3>&2 2>/dev/null; ${line} 2>&3)")
  else()
    set(line "trap '' XFSZ; ${line})")
  endif()
  math(EXPR kept "${filled} + 1")
  set(${result} "${line}; s=$?; cat; tail -c +${kept} \"$f\"; rm \"$f\"; exit $s" PARENT_SCOPE)
endfunction()
# Eight answers, a prompt and two lines of the ninth fill the 512 bytes;
# cat gets the rest, unless the signal ended the program.
set(full "")
foreach(i RANGE 1 9)
  string(APPEND full "${a}")
endforeach()
string(REGEX REPLACE "\n$" "" full "${full}")
string(REPEAT "a" 500 many_a)
string(REPEAT "a" 491 unread_a)
into_small_file(line 0 "")
program_case(the_first_failed_write_ends_the_loop
  SHELL "${line}"
  INPUT "${many_a}~"
  OUTPUT "${unread_a}~${full}"
  ERROR "charinspect: write error: File too large\n"
  STATUS 1)
into_small_file(line 0 "" XFSZ_AT_DEFAULT)
program_case(sigxfsz_at_its_default_ends_the_program
  SHELL "${line}"
  INPUT "${many_a}~"
  OUTPUT "${full}"
  STATUS SIGXFSZ)
# Room for the prompt, none for the closing line.
string(LENGTH "${prompt}" prompt_length)
math(EXPR filled "512 - ${prompt_length}")
into_small_file(line ${filled} "")
program_case(no_room_for_the_closing_line
  SHELL "${line}"
  INPUT "~"
  OUTPUT "${prompt}"
  ERROR "charinspect: write error: File too large\n"
  STATUS 1)
into_small_file(line ${filled} "< /")
program_case(a_read_error_and_a_write_error_in_one_run
  SHELL "${line}"
  OUTPUT "${prompt}"
  ERROR "charinspect: read error: Is a directory\ncharinspect: write error: File too large\n"
  STATUS 1)

program_case(a_full_output_leaves_the_input_unread NEEDS /dev/full
  SHELL "charinspect > /dev/full; s=$?; cat; exit $s"
  INPUT "abc~de"
  OUTPUT "abc~de"
  ERROR "charinspect: write error: No space left on device\n"
  STATUS 1)
program_case(a_full_output_ends_the_program_before_any_read NEEDS /dev/full
  SHELL "charinspect < / > /dev/full"
  ERROR "charinspect: write error: No space left on device\n"
  STATUS 1)

# Under strace: four write calls for each character answered and two a run,
# as each line is written as soon as it is complete, and the input read in
# blocks; and a close of standard output that fails: the close that a first
# run makes of it is the one that a second run's fails. A sanitized build's LeakSanitizer can't
# run under strace.
set(strace "env ASAN_OPTIONS=detect_leaks=0 strace -o trace")
string(REPEAT "a" 5000 long_input)
program_case(each_line_is_one_write_and_the_input_is_read_in_blocks NEEDS strace
  SHELL "${strace} -e trace=read,write charinspect >/dev/null && awk '/^write\\(1,/ { w++ } /^read\\(0,/ { r++ }
    END { print w \" write calls, \" (r < 10 ? \"the input read in blocks\" : r \" reads\") }' trace"
  INPUT "${long_input}~"
  OUTPUT "20002 write calls, the input read in blocks\n")
program_case(a_failed_close_is_a_write_error NEEDS strace
  SHELL "${strace} -e trace=close charinspect </dev/null >/dev/null && n=$(grep -n '^close(1)' trace | cut -d: -f1) &&
    ${strace} -e trace=close -e inject=close:error=EIO:when=$n charinspect"
  INPUT "~"
  OUTPUT "${prompt}${closing}"
  ERROR "charinspect: write error: Input/output error\n"
  STATUS 1)
