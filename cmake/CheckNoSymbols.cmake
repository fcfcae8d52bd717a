# Fails when the program defines a symbol (demangled) that matches the pattern:
#   cmake -DPROGRAM=<file> -DPATTERN=<extended regular expression, as grep -E reads it>
#         -DWHAT=<what must not be there, for the messages> [-DALLOWED=<extended regular expression>]
#         -P CheckNoSymbols.cmake
# With ALLOWED, each name the pattern matches (not the whole symbol) is judged on its own, and a name that
# ALLOWED matches whole is let through: a symbol naming an allowed class beside a refused one still fails.
# A check that must fail is given PASS_REGULAR_EXPRESSION "Found <WHAT> in ", so that it passes
# only on the symbols found, never on a pattern grep cannot read or a program nm cannot open.
foreach(required PROGRAM PATTERN WHAT)
  if("${${required}}" STREQUAL "")
    message(FATAL_ERROR "CheckNoSymbols.cmake needs -D${required}=...")
  endif()
endforeach()
find_program(NM nm REQUIRED)
find_program(GREP grep REQUIRED)
if("${ALLOWED}" STREQUAL "")
  execute_process(COMMAND ${NM} -C --defined-only ${PROGRAM}
                  COMMAND ${GREP} -E "${PATTERN}"
                  OUTPUT_VARIABLE found RESULTS_VARIABLE results)
else()
  execute_process(COMMAND ${NM} -C --defined-only ${PROGRAM}
                  COMMAND ${GREP} -o -E "${PATTERN}"
                  COMMAND ${GREP} -v -x -E "${ALLOWED}"
                  OUTPUT_VARIABLE found RESULTS_VARIABLE results)
endif()
list(GET results 0 nm_result)
if(NOT nm_result EQUAL 0)
  message(FATAL_ERROR "nm failed on ${PROGRAM}")
endif()
# grep ends with 0 when it found lines, 1 when none, 2 when it could not read the pattern.
list(GET results 1 grep_result)
if(grep_result GREATER 1)
  message(FATAL_ERROR "grep could not read the pattern ${PATTERN}")
endif()
if(NOT "${ALLOWED}" STREQUAL "")
  list(GET results 2 allowed_result)
  if(allowed_result GREATER 1)
    message(FATAL_ERROR "grep could not read the pattern ${ALLOWED}")
  endif()
  # Each refused name once.
  string(REGEX REPLACE "\n$" "" found "${found}")
  string(REPLACE "\n" ";" names "${found}")
  list(REMOVE_DUPLICATES names)
  list(JOIN names "\n" found)
endif()
if(NOT found STREQUAL "")
  # grep reads all of nm's output, so that nm ends normally; a few lines are enough to show.
  string(SUBSTRING "${found}" 0 1000 shown)
  # A status line is printed as it is (an error's text is wrapped): the line a check that must find them
  # looks for.
  message(STATUS "Found ${WHAT} in ${PROGRAM}, among them:\n${shown}")
  message(FATAL_ERROR "${PROGRAM} holds ${WHAT}")
endif()
message(STATUS "${PROGRAM} holds no ${WHAT}")
