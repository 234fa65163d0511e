# Runs PROGRAM under STRACE on a long input and counts its calls: four
# writes for each character answered (the prompt and the three lines of the
# answer, each flushed), two more a run, and reads of whole blocks.
set(characters 5000)
string(REPEAT "a" ${characters} input)
file(WRITE cost.input "${input}~")
execute_process(COMMAND ${STRACE} -o cost.trace -e trace=read,write ${PROGRAM}
  INPUT_FILE cost.input OUTPUT_FILE cost.output RESULT_VARIABLE failed TIMEOUT 60)
if(failed)
  message(FATAL_ERROR "the program failed: ${failed}")
endif()
file(STRINGS cost.trace writes REGEX "^write\\(1,")
file(STRINGS cost.trace reads REGEX "^read\\(0,")
list(LENGTH writes writes)
list(LENGTH reads reads)
math(EXPR expected "4 * ${characters} + 2")
if(NOT writes EQUAL expected)
  message(SEND_ERROR "${writes} write calls for ${characters} characters, where ${expected} are needed")
endif()
if(reads GREATER 10)
  message(SEND_ERROR "${reads} read calls for ${characters} bytes: the input is not read in blocks")
endif()
