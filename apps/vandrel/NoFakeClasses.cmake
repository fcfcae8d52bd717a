# Fails when the program (-DPROGRAM=<file>) holds a class whose name starts with "Fake" (its members, vtable
# or type info): the recording fakes live in the *_testing libraries, which only tests and test programs
# link. A function of such a name, followed by its parenthesis, is not a class.
find_program(NM nm REQUIRED)
find_program(GREP grep REQUIRED)
execute_process(COMMAND ${NM} -C --defined-only ${PROGRAM}
                COMMAND ${GREP} -E "(^|[^A-Za-z0-9_])Fake[A-Z][A-Za-z0-9_]*($|[^A-Za-z0-9_(])"
                OUTPUT_VARIABLE found RESULTS_VARIABLE results)
list(GET results 0 nm_result)
if(NOT nm_result EQUAL 0)
  message(FATAL_ERROR "nm failed on ${PROGRAM}")
endif()
if(NOT found STREQUAL "")
  # grep reads all of nm's output, so that nm ends normally; a few lines are enough to show.
  string(SUBSTRING "${found}" 0 1000 shown)
  message(FATAL_ERROR "${PROGRAM} holds Fake classes, among them:\n${shown}")
endif()
message(STATUS "${PROGRAM} holds no Fake class")
