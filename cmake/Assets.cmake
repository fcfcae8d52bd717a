# The build's assets folder, VANDREL_ASSETS_DIR (<build>/assets): the source assets/ folder copied, plus the
# clips that scripts/make-sounds makes from sounds/sounds.txt into Audio/{Sounds,Voices,Music} and the video
# clips that scripts/make-clips makes into Video/ and StreamingAssets/. The programs and the tests take their
# built-in resources from it; the target "assets" (in the default target) keeps it up to date, and a target
# that reads it depends on that target. The video tests' own clips (refused ones among them) go to
# VANDREL_TEST_CLIPS_DIR (<build>/test-clips), never into the assets.

set(sounds_missing "")
foreach(program espeak-ng sox ffmpeg)
  string(MAKE_C_IDENTIFIER "VANDREL_${program}" variable)
  find_program(${variable} ${program})
  if(NOT ${variable})
    list(APPEND sounds_missing ${program})
  endif()
endforeach()
if(sounds_missing)
  list(JOIN sounds_missing " and " sounds_missing)
  message(FATAL_ERROR
    "No ${sounds_missing} here: the game's voices and sounds are made at build time by espeak-ng and sox. "
    "Install the Debian packages espeak-ng, sox and ffmpeg (scripts/install-deps): the video clips are made by "
    "ffmpeg.")
endif()

set(VANDREL_ASSETS_DIR ${CMAKE_BINARY_DIR}/assets)
set(VANDREL_TEST_CLIPS_DIR ${CMAKE_BINARY_DIR}/test-clips)

set(assets_source ${PROJECT_SOURCE_DIR}/assets)
set(assets_outputs "")
file(GLOB_RECURSE assets_files CONFIGURE_DEPENDS RELATIVE ${assets_source} ${assets_source}/*)
foreach(file IN LISTS assets_files)
  add_custom_command(
    OUTPUT ${VANDREL_ASSETS_DIR}/${file}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${assets_source}/${file} ${VANDREL_ASSETS_DIR}/${file}
    DEPENDS ${assets_source}/${file}
    VERBATIM)
  list(APPEND assets_outputs ${VANDREL_ASSETS_DIR}/${file})
endforeach()

set(sounds_stamp ${CMAKE_BINARY_DIR}/sounds.stamp)
add_custom_command(
  OUTPUT ${sounds_stamp}
  COMMAND ${PROJECT_SOURCE_DIR}/scripts/make-sounds --table ${PROJECT_SOURCE_DIR}/sounds/sounds.txt
          ${VANDREL_ASSETS_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${sounds_stamp}
  DEPENDS ${PROJECT_SOURCE_DIR}/scripts/make-sounds ${PROJECT_SOURCE_DIR}/sounds/sounds.txt
  COMMENT "Making the game's sounds and voices"
  VERBATIM)

set(clips_stamp ${CMAKE_BINARY_DIR}/clips.stamp)
add_custom_command(
  OUTPUT ${clips_stamp}
  COMMAND ${PROJECT_SOURCE_DIR}/scripts/make-clips ${VANDREL_ASSETS_DIR} ${VANDREL_TEST_CLIPS_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${clips_stamp}
  DEPENDS ${PROJECT_SOURCE_DIR}/scripts/make-clips
  COMMENT "Making the game's and the tests' video clips"
  VERBATIM)

add_custom_target(assets ALL DEPENDS ${sounds_stamp} ${clips_stamp} ${assets_outputs})
