# Run by CTest before the tests (the play program's TEST_INCLUDE_FILES): a test for each group of the hosts'
# tour, as the built program lists them (--host --tour-groups), each within five minutes. Given: program,
# screenshots (the pictures' folder) and groups_file (the list kept while the program is unchanged).
if(NOT EXISTS "${program}")
  add_test(vandrel_play.host_tour_NOT_BUILT "${program}")
  return()
endif()
if(NOT EXISTS "${groups_file}" OR "${program}" IS_NEWER_THAN "${groups_file}")
  execute_process(COMMAND "${program}" --host --tour-groups OUTPUT_VARIABLE listed RESULT_VARIABLE code
                  ERROR_VARIABLE listing_error)
  if(NOT code EQUAL 0)
    add_test(vandrel_play.host_tour_groups_NOT_LISTED "${program}" --host --tour-groups)
    return()
  endif()
  file(WRITE "${groups_file}" "${listed}")
endif()
file(STRINGS "${groups_file}" groups)
foreach(group IN LISTS groups)
  string(REGEX MATCH "^[^,]+" first "${group}")
  add_test(vandrel_play.host_tour.${first} "${program}" --host --tour "${screenshots}/host-tour" --stops "${group}")
  set_tests_properties(vandrel_play.host_tour.${first} PROPERTIES TIMEOUT 300 LABELS vandrel_play COST 1000)
endforeach()
