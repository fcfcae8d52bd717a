# Fails when a folder includes a header of a higher floor (README, "Layout"):
#   platform < protocol < framework < net < contracts < app < features < mocks, backend < apps
# where "contracts" are the contracts/ folders of app and the features (framework/contracts stands with
# framework). Tests and test libraries keep to their folder's floor too, but may talk to the local back end
# (backend/), which stands in for the server.
# On the features' floor, a feature reaches another only through that one's contracts/: an include of
# another feature's own code (its services or views) fails, naming both files. Tests, test libraries and
# benchmarks may put features together as the programs do, and are left out of that rule.
# One folder is let past it: host mode's views and scenes (host/views/mode) build on the live room's host panel
# and put host mode over the round engine's round screen and room installers, so they may include room/views/
# and bingo/.
# Run as: cmake -DROOT=<source dir> -P CheckLayers.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT ROOT)
  message(FATAL_ERROR "CheckLayers: ROOT is not set")
endif()

set(features bingo room lobby economy onboarding liveops collections social partners host slots)
set(top_floors mocks simulators backend)

# The floor of a path relative to the source root, in out_var; empty for a path outside the floors.
function(floor_of path out_var)
  string(REGEX MATCH "^[^/]+" top "${path}")
  set(floor "")
  if(top STREQUAL "platform")
    set(floor 0)
  elseif(top STREQUAL "protocol")
    set(floor 1)
  elseif(top STREQUAL "framework")
    set(floor 2)
  elseif(top STREQUAL "net")
    set(floor 3)
  elseif(path MATCHES "^[^/]+/contracts/" AND (top STREQUAL "app" OR top IN_LIST features))
    set(floor 4)
  elseif(top STREQUAL "app")
    set(floor 5)
  elseif(top IN_LIST features)
    set(floor 6)
  elseif(top IN_LIST top_floors)
    set(floor 7)
  elseif(top STREQUAL "apps")
    set(floor 8)
  endif()
  set(${out_var} "${floor}" PARENT_SCOPE)
endfunction()

set(floor_names platform protocol framework net contracts app features "mocks/backend" apps)
set(dirs platform protocol framework net app apps mocks simulators backend ${features})
set(sources "")
foreach(dir IN LISTS dirs)
  if(IS_DIRECTORY "${ROOT}/${dir}")
    file(GLOB_RECURSE found RELATIVE "${ROOT}" "${ROOT}/${dir}/*.h" "${ROOT}/${dir}/*.cpp" "${ROOT}/${dir}/*.h.in")
    list(APPEND sources ${found})
  endif()
endforeach()

# The feature a path belongs to (its top folder), in out_var; empty for a path outside the features.
function(feature_of path out_var)
  string(REGEX MATCH "^[^/]+" top "${path}")
  if(top IN_LIST features)
    set(${out_var} "${top}" PARENT_SCOPE)
  else()
    set(${out_var} "" PARENT_SCOPE)
  endif()
endfunction()

set(violations 0)
foreach(source IN LISTS sources)
  floor_of("${source}" from)
  if(from STREQUAL "")
    continue()
  endif()
  feature_of("${source}" from_feature)
  if(source MATCHES "/(tests|testing|benchmarks)/")
    set(from_feature "")
  endif()
  file(STRINGS "${ROOT}/${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+\"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" header "${line}")
    if(NOT EXISTS "${ROOT}/${header}")
      continue()
    endif()
    floor_of("${header}" to)
    if(header MATCHES "^backend/" AND source MATCHES "/(tests|testing)/")
      continue()
    endif()
    if(NOT to STREQUAL "" AND to GREATER from)
      list(GET floor_names ${from} from_name)
      list(GET floor_names ${to} to_name)
      message(SEND_ERROR "${source} (${from_name}) includes ${header} (${to_name})")
      math(EXPR violations "${violations} + 1")
      continue()
    endif()
    feature_of("${header}" to_feature)
    if(source MATCHES "^host/views/mode/" AND header MATCHES "^(room/views|bingo)/")
      continue()
    endif()
    if(NOT from_feature STREQUAL "" AND NOT to_feature STREQUAL "" AND NOT from_feature STREQUAL to_feature
       AND NOT header MATCHES "^[^/]+/contracts/")
      message(SEND_ERROR "${source} (${from_feature}) includes ${header}, the own code of ${to_feature}: "
                         "a feature reaches another only through its contracts/")
      math(EXPR violations "${violations} + 1")
    endif()
  endforeach()
endforeach()

list(LENGTH sources count)
if(violations GREATER 0)
  message(FATAL_ERROR "${violations} includes break the layers")
endif()
message(STATUS "${count} files keep to their floors")
