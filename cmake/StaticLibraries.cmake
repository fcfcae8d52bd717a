# With VANDREL_STATIC_LIBRARIES (the optimised presets), the small libraries that only the program itself
# calls are linked from their Debian archives: pugixml, libjpeg-turbo and libvorbisfile. The start then maps
# and relocates three libraries fewer, and the link keeps only the parts the program calls. Libraries that
# SDL's own stack loads anyway (libpng, zlib, libvorbis, libogg) stay shared, as does OpenSSL, which the
# sanitizer and test builds share with the loopback servers.
if(NOT VANDREL_STATIC_LIBRARIES)
  return()
endif()

# pugixml's package names its archive target beside the shared one.
find_package(pugixml REQUIRED)
set_property(TARGET pugixml::pugixml PROPERTY INTERFACE_LINK_LIBRARIES pugixml::static)

# FindJPEG takes the library it is given (a variable of the name stands over its cached search).
find_library(VANDREL_JPEG_ARCHIVE NAMES libjpeg.a REQUIRED)
set(JPEG_LIBRARY_RELEASE ${VANDREL_JPEG_ARCHIVE})

# libvorbisfile's archive over the shared libvorbis and libogg; platform/engine links it in place of the
# pkg-config target.
find_package(PkgConfig REQUIRED)
pkg_check_modules(VORBIS REQUIRED IMPORTED_TARGET vorbis ogg)
find_library(VORBISFILE_ARCHIVE NAMES libvorbisfile.a REQUIRED)
add_library(vandrel_static_vorbisfile INTERFACE)
target_link_libraries(vandrel_static_vorbisfile INTERFACE ${VORBISFILE_ARCHIVE} PkgConfig::VORBIS)
