# Renders the manual page PAGE with GROFF: with every warning on, groff
# must say nothing; and at 40, 60 and 80 columns each of the program's own
# texts must stand whole on one line, no line may be stretched, no
# sentence may be taken to end where it goes on, and no word may be broken
# at a line's end.
execute_process(COMMAND ${GROFF} -man -Tutf8 -ww -z ${PAGE} OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT out STREQUAL "" OR NOT err STREQUAL "")
  message(SEND_ERROR "groff says:\n${out}${err}")
endif()
foreach(width 40 60 80)
  execute_process(COMMAND ${GROFF} -man -Tutf8 -P-cbou -rLL=${width}n ${PAGE} OUTPUT_VARIABLE page ERROR_QUIET)
  foreach(text "Enter character (~ to quit): " "ASCII: " "Binary: " "Program terminated." "charinspect: read error:"
      "charinspect: write error:" "SIGPIPE" "SIGXFSZ")
    string(FIND "${page}" "${text}" at)
    if(at EQUAL -1)
      message(SEND_ERROR "\"${text}\" is not whole on one line at ${width} columns")
    endif()
  endforeach()
  # The header and footer are spread across the width by design.
  string(REGEX REPLACE "[^\n]*(CHARINSPECT\\(1\\)|charinspect [0-9.]+  )[^\n]*" "" body "${page}")
  string(REGEX MATCH "[^\n]*[a-zA-Z.,;:”)]   +[^ \n][^\n]*" stretched "${body}")
  if(stretched)
    message(SEND_ERROR "a line is stretched at ${width} columns:\n${stretched}")
  endif()
  # groff sets two blanks where it takes a sentence to end.
  string(REGEX MATCH "[^\n]*[^ \n]  [a-z][^\n]*" sentence "${body}")
  if(sentence)
    message(SEND_ERROR "a sentence ends too soon at ${width} columns:\n${sentence}")
  endif()
  string(REGEX MATCH "[^\n]*‐\n[^\n]*" broken "${page}")
  if(broken)
    message(SEND_ERROR "a word is broken at ${width} columns:\n${broken}")
  endif()
endforeach()
