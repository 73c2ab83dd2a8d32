# The web build's output: a folder that any static server can serve, with the page, the program and its fonts.
set(site ${CMAKE_BINARY_DIR}/site)
set_target_properties(pantry PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${site})
target_link_options(pantry PRIVATE
    -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sSTACK_SIZE=1MB -sEXIT_RUNTIME=0
    -sEXPORTED_RUNTIME_METHODS=callMain "SHELL:--preload-file ${CMAKE_BINARY_DIR}/fonts@/fonts")
file(GLOB pageFiles CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/web/*)
foreach(file ${pageFiles})
    get_filename_component(name ${file} NAME)
    configure_file(${file} ${site}/${name} COPYONLY)
endforeach()

# What the browser's C++ calls in JavaScript lies beside it.
file(GLOB_RECURSE scripts CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*.js)
list(FILTER scripts INCLUDE REGEX "/browser/")
foreach(script ${scripts})
    target_link_options(pantry PRIVATE "SHELL:--js-library ${script}")
endforeach()
set_target_properties(pantry PROPERTIES LINK_DEPENDS "${scripts}")
