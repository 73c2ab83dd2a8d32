# The web build's output: build/web/site, a folder that any static server can serve, with the page, the program and
# its fonts, the icons, the manifest and the service worker. web/Assemble.cmake lays it out after each build.
set(site ${CMAKE_BINARY_DIR}/site)
set(program ${CMAKE_BINARY_DIR}/program)
set_target_properties(pantry PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${program})
target_link_options(pantry PRIVATE
    -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sSTACK_SIZE=1MB -sEXIT_RUNTIME=0
    # The page hands over the files it has downloaded, and the browser playtest reads the screen's report.
    -sEXPORTED_RUNTIME_METHODS=callMain,UTF8ToString,HEAPU8 -sEXPORTED_FUNCTIONS=_main,_pantry_screen
    "SHELL:--preload-file ${CMAKE_BINARY_DIR}/fonts@/fonts")

# The icons are painted by the game's own portrait painter, in a tool that the desktop build makes.
set(PANTRY_ICON_TOOL ${PROJECT_SOURCE_DIR}/build/release/pantry-icon CACHE FILEPATH
    "The desktop build's pantry-icon, which paints the page's icons")
set(icons ${CMAKE_BINARY_DIR}/icons)
add_custom_command(OUTPUT ${icons}/icon-192.png ${icons}/icon-512.png
                   COMMAND ${PANTRY_ICON_TOOL} ${icons} 192 512
                   DEPENDS ${PANTRY_ICON_TOOL}
                   COMMENT "Painting the page's icons")
file(GLOB pageFiles CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/web/*)
add_custom_target(site ALL
                  COMMAND ${CMAKE_COMMAND} -DBUILT=${program} -DSOURCE=${PROJECT_SOURCE_DIR}/web -DICONS=${icons}
                          -DPAGE=${site} -P ${PROJECT_SOURCE_DIR}/web/Assemble.cmake
                  DEPENDS pantry ${icons}/icon-192.png ${icons}/icon-512.png ${pageFiles}
                  COMMENT "Laying out the web page")

# What the browser's C++ calls in JavaScript lies beside it.
file(GLOB_RECURSE scripts CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*.js)
list(FILTER scripts INCLUDE REGEX "/browser/")
foreach(script ${scripts})
    target_link_options(pantry PRIVATE "SHELL:--js-library ${script}")
endforeach()
set_target_properties(pantry PROPERTIES LINK_DEPENDS "${scripts}")
