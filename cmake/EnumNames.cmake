# Writes the value names of one enum of a schema file as C++ initialisers, {number, "Name"}, one a line in
# the schema's order, so that code can name the values without building the schema's descriptors.
#
#   cmake -DSCHEMA=<file.proto> -DENUM=<name> -DOUTPUT=<file> -P EnumNames.cmake
#
# The file is rewritten only when its text changes, so that its users rebuild only then.
file(READ ${SCHEMA} text)
string(REGEX REPLACE "//[^\n]*" "" text "${text}")
string(REGEX REPLACE "/\\*([^*]|\\*[^/])*\\*/" "" text "${text}")
string(REGEX MATCH "enum[ \t\r\n]+${ENUM}[ \t\r\n]*{[^}]*}" body "${text}")
if(NOT body)
  message(FATAL_ERROR "${SCHEMA} has no enum ${ENUM}")
endif()
string(REGEX MATCHALL "[A-Za-z_][A-Za-z0-9_]*[ \t\r\n]*=[ \t\r\n]*-?[0-9]+" values "${body}")
set(lines "// The value names of the enum ${ENUM}, written from the schema at build time.\n")
foreach(value IN LISTS values)
  string(REGEX REPLACE "^([A-Za-z0-9_]+)[ \t\r\n]*=[ \t\r\n]*(-?[0-9]+)$" "{\\2, \"\\1\"}," line "${value}")
  string(APPEND lines "${line}\n")
endforeach()
file(CONFIGURE OUTPUT ${OUTPUT} CONTENT "${lines}" @ONLY)
