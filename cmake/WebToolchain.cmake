# The web build's compiler: emscripten, run inside the root that tools/web-toolchain makes once in a cache outside the
# clone, with the game's libraries already built for the browser under its /usr/local.
if(NOT DEFINED ENV{PANTRY_WEB_TOOLCHAIN})
    execute_process(COMMAND ${CMAKE_CURRENT_LIST_DIR}/../tools/web-toolchain
                    OUTPUT_VARIABLE folder RESULT_VARIABLE failed OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(failed)
        message(FATAL_ERROR "Could not make the web toolchain: see what tools/web-toolchain printed above.")
    endif()
    set(ENV{PANTRY_WEB_TOOLCHAIN} ${folder})
endif()
set(PANTRY_WEB_TOOLCHAIN $ENV{PANTRY_WEB_TOOLCHAIN})
set(PANTRY_WEB_LIBRARIES ${PANTRY_WEB_TOOLCHAIN}/root/usr/local)
set(EMSCRIPTEN_ROOT_PATH ${PANTRY_WEB_TOOLCHAIN}/bin)
include(${PANTRY_WEB_TOOLCHAIN}/bin/cmake/Modules/Platform/Emscripten.cmake)
