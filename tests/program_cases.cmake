# What the built program writes for a given standard input, case by case.
# Texts are written with \n for a line end; on Windows each becomes CR LF.
#
# program_case(NAME
#   INPUT text | STDIN path     what standard input holds, or is
#   [ARGS arg...]               the command line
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

string(ASCII 26 ctrl_z)
answer(97 a)
answer(98 b)

# every_byte.input holds every byte but "~", then "~ never read". Windows'
# text mode takes Ctrl-Z (26) for the end of the input.
set(every_answer "")
foreach(code RANGE 0 255)
  if(code EQUAL 26)
    set(answers_before_ctrl_z "${every_answer}")
  endif()
  if(NOT (code GREATER_EQUAL 9 AND code LESS_EQUAL 13) AND NOT code EQUAL 32 AND NOT code EQUAL 126)
    answer(${code} this)
    string(APPEND every_answer "${this}")
  endif()
endforeach()

# The loop's own rules are the unit tests' table; these are what only the
# built program shows: the bytes as its platform reads them, its command
# line, its standard streams and what it leaves of them.
program_case(every_byte
  STDIN ${CMAKE_CURRENT_LIST_DIR}/every_byte.input
  OUTPUT "${every_answer}${prompt}${closing}"
  WINDOWS_OUTPUT "${answers_before_ctrl_z}${prompt}${closing}")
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
