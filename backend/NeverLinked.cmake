# Fails when the program (-DPROGRAM=<file>) holds a symbol of the local back end or of net_testing's
# loopback servers.
find_program(NM nm REQUIRED)
find_program(GREP grep REQUIRED)
execute_process(COMMAND ${NM} -C ${PROGRAM}
                COMMAND ${GREP} -E "Tovak::(Backend|Net::Testing)::"
                OUTPUT_VARIABLE found RESULTS_VARIABLE results)
list(GET results 0 nm_result)
if(NOT nm_result EQUAL 0)
  message(FATAL_ERROR "nm failed on ${PROGRAM}")
endif()
if(NOT found STREQUAL "")
  # grep reads all of nm's output (stopping early would fail nm), and only the first lines are shown.
  string(SUBSTRING "${found}" 0 600 shown)
  message(FATAL_ERROR "${PROGRAM} holds symbols of the back end or the loopback servers, among them:\n${shown}")
endif()
message(STATUS "${PROGRAM} holds no symbol of the back end or the loopback servers")
