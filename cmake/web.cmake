# The browser build (emcmake, driven by scripts/web.sh): the static libraries come from scripts/web.sh's
# prefix, the data folder and fonts are packed into convoy.data, and the page is src/platform/web/shell.html.

# The game catches exceptions (a table that does not parse, a failed file): every object must be built to
# catch them, not only the program.
add_compile_options(-sDISABLE_EXCEPTION_CATCHING=0)
add_link_options(-sDISABLE_EXCEPTION_CATCHING=0)

# Inside the page's file system.
set(CONVOY_SHIPPED_DATA_DIR "/data")

# SDL_image decodes PNG and JPEG with its own built-in decoder here, but its package file still asks
# for the system libraries; these stand in for them.
foreach(dependency PNG JPEG)
  if(NOT TARGET ${dependency}::${dependency})
    add_library(${dependency}::${dependency} INTERFACE IMPORTED)
  endif()
endforeach()

# HarfBuzz's package file asks for the threads library (single-threaded stubs in a page without workers).
find_package(Threads REQUIRED)

# Static builds of the SDL libraries name their targets NAME::NAME-static; the game links NAME::NAME.
foreach(library SDL2 SDL2_image SDL2_ttf SDL2_mixer)
  find_package(${library} REQUIRED)
  if(NOT TARGET ${library}::${library})
    add_library(${library}::${library} INTERFACE IMPORTED)
    target_link_libraries(${library}::${library} INTERFACE ${library}::${library}-static)
  endif()
endforeach()

# The JavaScript library functions SDL calls when it is not one of emscripten's own ports.
set(CONVOY_WEB_JS_FUNCTIONS "${CMAKE_BINARY_DIR}/library_functions.json")
file(WRITE "${CONVOY_WEB_JS_FUNCTIONS}" "[\"$autoResumeAudioContext\",\"$dynCall\",\"$UTF8ToString\"]\n")

# The fonts the desktop uses, copied into the build folder by scripts/web.sh, at the same paths here.
set(CONVOY_WEB_FONTS "${CMAKE_BINARY_DIR}/fonts")
set(CONVOY_WEB_FONT_DIR "/usr/share/fonts/truetype/noto")

function(convoy_web_page target)
  set(shell "${CMAKE_SOURCE_DIR}/src/platform/web/shell.html")
  target_link_libraries(${target} PRIVATE convoy_web)
  set_target_properties(${target} PROPERTIES SUFFIX ".html" LINK_DEPENDS "${shell}")
  target_link_options(${target} PRIVATE
    "--shell-file=${shell}"
    "--preload-file=${CMAKE_SOURCE_DIR}/data@${CONVOY_SHIPPED_DATA_DIR}"
    "--preload-file=${CONVOY_WEB_FONTS}@${CONVOY_WEB_FONT_DIR}"
    "--exclude-file=*.md"
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CONVOY_WEB_JS_FUNCTIONS}"
    "-lidbfs.js"
    "-sALLOW_MEMORY_GROWTH=1"
    "-sINITIAL_MEMORY=64MB"
    "-sSTACK_SIZE=1MB"
    "-sMINIFY_HTML=0")  # Debian's emscripten comes without the HTML minifier
endfunction()
