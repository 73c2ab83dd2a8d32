# The outside libraries of the web build, made by tools/web-toolchain from the same Debian sources as the desktop's
# packages. OpenGL ES (as WebGL 2), OpenAL (as Web Audio) and the browser's fetch come with emscripten.
set(prefix ${PANTRY_WEB_LIBRARIES})
function(web_library name)
    add_library(${name} INTERFACE IMPORTED)
    target_include_directories(${name} INTERFACE ${prefix}/include)
    foreach(library ${ARGN})
        target_link_libraries(${name} INTERFACE ${prefix}/lib/lib${library}.a)
    endforeach()
endfunction()

web_library(Threads::Threads)
web_library(glm::glm)
web_library(fmt::fmt fmt)
web_library(nlohmann_json::nlohmann_json)
web_library(PkgConfig::EngineLibraries SDL2 BulletSoftBody BulletDynamics BulletCollision LinearMath freetype sqlite3 stb)
target_include_directories(PkgConfig::EngineLibraries INTERFACE ${prefix}/include/SDL2 ${prefix}/include/bullet
                                                                 ${prefix}/include/freetype2 ${prefix}/include/stb)
target_link_options(PkgConfig::EngineLibraries INTERFACE -lopenal -lidbfs.js -sMAX_WEBGL_VERSION=2
                                                         -sMIN_WEBGL_VERSION=2)
web_library(PkgConfig::Curl)
target_link_options(PkgConfig::Curl INTERFACE -sFETCH=1)
web_library(Navigation Recast Detour)
target_include_directories(Navigation INTERFACE ${prefix}/include/recastnavigation)

# A change to what goes into the toolchain makes a new one, and so a new configuration.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/web-toolchain)
