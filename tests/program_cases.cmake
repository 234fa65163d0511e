# What the built program writes for a given standard input, case by case.
# Texts are written with \n for a line end; on Windows each becomes CR LF.
#
# program_case(NAME
#   INPUT text | STDIN path     what standard input holds, or is
#   [ARGS arg...]               the command line
#   [STDOUT path]               standard output goes there, unread
#   [NEXT_READER]               cat reads the same input after the program
#   [SILENT_FAILURE]            main over a loop that fails a stream ("r"
#                               the input, "w" the output) with errno at 0
#   [OUTPUT text] [ERROR text] [STATUS n]       what is expected, elsewhere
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

string(ASCII 11 vt)
string(ASCII 12 ff)
string(ASCII 26 ctrl_z)
answer(65 A)
answer(97 a)
answer(98 b)
answer(99 c)

# Every byte but NUL, which a CMake string can't hold, and "~"; Windows'
# text mode takes Ctrl-Z (26) for the end of the input.
set(every_byte "")
set(every_answer "")
foreach(code RANGE 1 255)
  if(code EQUAL 126)
    continue()
  endif()
  string(ASCII ${code} byte)
  string(APPEND every_byte "${byte}")
  if(code EQUAL 26)
    set(answers_before_ctrl_z "${every_answer}")
  endif()
  if(NOT (code GREATER_EQUAL 9 AND code LESS_EQUAL 13) AND NOT code EQUAL 32)
    answer(${code} this)
    string(APPEND every_answer "${this}")
  endif()
endforeach()

program_case(one_character_then_quit INPUT "A\n~\n" OUTPUT "${A}${prompt}${closing}")
program_case(quit_at_once INPUT "~\n" OUTPUT "${prompt}${closing}")
program_case(several_on_one_line INPUT "abc\n~\n" OUTPUT "${a}${b}${c}${prompt}${closing}")
program_case(white_space_and_crlf_are_skipped
  INPUT " \t\r\n\n${vt}${ff} a \t\r\n \t~"
  OUTPUT "${a}${prompt}${closing}")
program_case(nothing_after_the_tilde_is_read
  INPUT "ab~cd\n"
  OUTPUT "${a}${b}${prompt}${closing}")
program_case(every_byte
  INPUT "${every_byte}~ never read"
  OUTPUT "${every_answer}${prompt}${closing}"
  WINDOWS_OUTPUT "${answers_before_ctrl_z}${prompt}${closing}")
program_case(arguments_are_ignored ARGS --help -x INPUT "a~" OUTPUT "${a}${prompt}${closing}")
program_case(input_ends_before_the_tilde INPUT "ab" OUTPUT "${a}${b}${prompt}${closing}")
program_case(empty_input INPUT "" OUTPUT "${prompt}${closing}")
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
program_case(a_write_error_is_reported
  INPUT "ab~"
  STDOUT /dev/full
  ERROR "charinspect: write error: No space left on device\n"
  STATUS 1)
program_case(a_read_error_without_errno_is_reported SILENT_FAILURE
  INPUT "r"
  ERROR "charinspect: read error\n"
  STATUS 1)
program_case(a_write_error_without_errno_is_reported SILENT_FAILURE
  INPUT "w"
  ERROR "charinspect: write error\n"
  STATUS 1)
