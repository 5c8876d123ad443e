# Third-party libraries, found once for every subsystem.
find_package(PkgConfig REQUIRED)
find_package(OpenGL REQUIRED COMPONENTS OpenGL)
find_package(SDL2 REQUIRED)
find_package(CURL REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(Freetype REQUIRED)
find_package(PNG REQUIRED)
find_package(JPEG REQUIRED)
find_package(Boost 1.74 REQUIRED COMPONENTS thread)
find_package(Threads REQUIRED)
find_package(GTest REQUIRED)
pkg_check_modules(FTGL REQUIRED IMPORTED_TARGET ftgl)

find_library(SOIL_LIBRARY NAMES SOIL PATHS /usr/lib REQUIRED)
find_path(SOIL_INCLUDE_DIR SOIL.h PATH_SUFFIXES SOIL REQUIRED)
add_library(Soil::Soil UNKNOWN IMPORTED)
set_target_properties(Soil::Soil PROPERTIES IMPORTED_LOCATION ${SOIL_LIBRARY}
                      INTERFACE_INCLUDE_DIRECTORIES ${SOIL_INCLUDE_DIR})

find_library(GLU_LIBRARY GLU REQUIRED)
