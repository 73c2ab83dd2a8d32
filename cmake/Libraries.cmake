# The outside libraries. Each is a Debian package named in packages.txt.
if(EMSCRIPTEN)
    include(cmake/WebLibraries.cmake)
else()
    find_package(PkgConfig REQUIRED)
    find_package(Threads REQUIRED)
    find_package(fmt REQUIRED)
    find_package(glm REQUIRED)
    find_package(GTest REQUIRED)
    find_package(nlohmann_json REQUIRED)

    pkg_check_modules(EngineLibraries REQUIRED IMPORTED_TARGET sdl2 glesv2 bullet openal freetype2 sqlite3 stb)
    pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)

    # Recast and Detour ship neither a CMake package nor a pkg-config file.
    find_path(RECAST_INCLUDE Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
    find_library(RECAST_LIBRARY Recast REQUIRED)
    find_library(DETOUR_LIBRARY Detour REQUIRED)
    add_library(Navigation INTERFACE IMPORTED)
    target_include_directories(Navigation INTERFACE ${RECAST_INCLUDE})
    target_link_libraries(Navigation INTERFACE ${RECAST_LIBRARY} ${DETOUR_LIBRARY})
endif()

# The two fonts go beside the program, so that it runs from any folder.
find_file(TEXT_FONT Quicksand-Bold.ttf PATHS /usr/share/fonts/truetype/quicksand NO_CMAKE_FIND_ROOT_PATH REQUIRED)
find_file(ICON_FONT MaterialIcons-Regular.ttf PATHS /usr/share/fonts/truetype/material-design-icons-iconfont NO_CMAKE_FIND_ROOT_PATH REQUIRED)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/fonts)
configure_file(${TEXT_FONT} ${CMAKE_BINARY_DIR}/fonts/text.ttf COPYONLY)
configure_file(${ICON_FONT} ${CMAKE_BINARY_DIR}/fonts/icons.ttf COPYONLY)
